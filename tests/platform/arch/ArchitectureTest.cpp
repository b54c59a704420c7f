/*
 * Checks a container that registers its parts on first use and then initialises them, models ahead
 * of systems. The parts and commands append lines to the shared `trace`, so one expected list
 * states both what ran and in which order. Game holds the parts under test, Other is a second
 * container with nothing in it, and Controller reaches Game as outside code would. The fixture
 * destroys both containers and empties `trace` before each test, so that every test begins with
 * nothing built.
 */
#include "platform/arch/Architecture.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace platform::arch;

namespace {

std::vector<std::string> trace;

// Interfaces are plain abstract classes.
struct IStore {
    virtual ~IStore() = default;
    virtual int Stored() const = 0;
};
struct ICounterModel {
    virtual ~ICounterModel() = default;
    virtual BindableProperty<int>& Count() = 0;
};
struct IOtherModel {
    virtual ~IOtherModel() = default;
};
struct ITickSystem {
    virtual ~ITickSystem() = default;
    virtual void Tick() = 0;
};
struct ILateSystem {
    virtual ~ILateSystem() = default;
};

struct Store : IUtility, IStore {
    int Stored() const override { return 41; }
};

class Game;
struct CounterModel : AbstractModel, ICounterModel {
    BindableProperty<int> count;
    BindableProperty<int>& Count() override { return count; }
    // Defined further down, after Game, because the body calls Game::Interface() and needs the
    // complete class for it.
    void OnInit() override;
};
struct OtherModel : AbstractModel, IOtherModel {
    void OnInit() override { trace.push_back("OtherModel init"); }
};

struct AddCommand : AbstractCommand {
    explicit AddCommand(int n) : n(n) {}
    int n;
    // Each run adds n and then sends a command for n - 1, down to 1, so sending 3 adds 3 + 2 + 1 =
    // 6. The "done" lines come out in reverse order, since a nested command finishes before its
    // sender goes on.
    void OnExecute() override {
        trace.push_back("add " + std::to_string(n));
        auto& count = GetModel<ICounterModel>().Count();
        count.SetValue(count.Value() + n);
        if (n > 1) SendCommand(AddCommand(n - 1));  // nested: runs before this one returns
        trace.push_back("add " + std::to_string(n) + " done");
    }
};

struct TickSystem : AbstractSystem, ITickSystem {
    void OnInit() override;
    void Tick() override { SendCommand<AddCommand>(10); }
};
struct LateSystem : AbstractSystem, ILateSystem {
    void OnInit() override { trace.push_back("LateSystem init"); }
};

struct Ping {
    int value = 0;
};
struct Pong {};

class Game : public Architecture<Game> {
    // The base class has to construct the one Game, and the constructor is private, so it needs
    // this friendship.
    friend class Architecture<Game>;
    Game() = default;

protected:
    void Init() override {
        trace.push_back("Game registration");
        RegisterUtility<IStore>(std::make_shared<Store>());
        // Systems and models are mixed here on purpose: the trace can then tell initialising by
        // kind from initialising in order of registration.
        RegisterSystem<ITickSystem>(std::make_shared<TickSystem>());
        RegisterModel<ICounterModel>(std::make_shared<CounterModel>());  // after the system
        RegisterSystem<ILateSystem>(std::make_shared<LateSystem>());
        RegisterModel<IOtherModel>(std::make_shared<OtherModel>());
    }
};

// Reading the store here requires utilities to be reachable before the first model is initialised.
void CounterModel::OnInit() {
    // The container is already reachable while it is being built, and is the same one.
    trace.push_back("CounterModel init, store " + std::to_string(GetUtility<IStore>().Stored()) +
                    (&Game::Interface() == &GetArchitecture() ? ", same container" : ", OTHER"));
}
void TickSystem::OnInit() { trace.push_back("TickSystem init"); }

class Other : public Architecture<Other> {
protected:
    void Init() override { trace.push_back("Other registration"); }
};

struct Controller : IController {
    IArchitecture& GetArchitecture() const override { return Game::Interface(); }
};

class ArchitectureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The containers belong to their classes and not to the fixture, so a count or a handler
        // left from an earlier test would still be there without this.
        Game::DestroyForTests();
        Other::DestroyForTests();
        trace.clear();
    }
    void TearDown() override {
        // Handlers in these tests capture locals by reference, so no container still holding them
        // may be sent to once the test body has ended.
        Game::DestroyForTests();
        Other::DestroyForTests();
    }
};

TEST_F(ArchitectureTest, FirstUseRegistersThenInitialisesModelsThenSystemsInOrder) {
    EXPECT_FALSE(Game::IsBuilt());
    Controller controller;
    // The container is not built yet, so this fetch runs the whole registration and initialisation
    // before it returns.
    controller.GetSystem<ITickSystem>();
    EXPECT_EQ(trace, (std::vector<std::string>{"Game registration", "CounterModel init, store 41, same container",
                                               "OtherModel init", "TickSystem init", "LateSystem init"}));
    // Built once: later fetches initialise nothing again.
    trace.clear();
    controller.GetModel<ICounterModel>();
    Game::Interface();
    EXPECT_TRUE(trace.empty());
}

TEST_F(ArchitectureTest, EachContainerClassHasItsOwnInstanceAndTeardownRebuilds) {
    Game& first = Game::Interface();
    Other::Interface();
    // Game and Other are unrelated types whose pointers cannot be compared directly, hence the
    // casts to their common base.
    EXPECT_NE(static_cast<IArchitecture*>(&first), static_cast<IArchitecture*>(&Other::Interface()));
    first.GetModel<ICounterModel>().Count().SetValue(5);

    Game::DestroyForTests();
    trace.clear();
    // The 5 belonged to the model that was destroyed; the rebuilt container has a new model, which
    // starts at 0.
    EXPECT_EQ(Game::Interface().GetModel<ICounterModel>().Count().Value(), 0);
    EXPECT_EQ(trace.front(), "Game registration");
}

TEST_F(ArchitectureTest, FetchingByInterfaceReturnsTheRegisteredObject) {
    Controller c;
    EXPECT_EQ(c.GetUtility<IStore>().Stored(), 41);
    auto& model = c.GetModel<ICounterModel>();
    // Equal addresses show that the controller and the container give out one object, not copies.
    EXPECT_EQ(&model, &Game::Interface().GetModel<ICounterModel>());
    EXPECT_NE(dynamic_cast<CounterModel*>(&model), nullptr);
    // Asking for what nothing registered is a clear error, whatever the kind.
    EXPECT_THROW(c.GetSystem<ICounterModel>().Count(), std::logic_error);  // registered as model
    // Other registers nothing, so the model that Game holds must not be found through it.
    EXPECT_THROW(Other::Interface().GetModel<ICounterModel>(), std::logic_error);
}

TEST_F(ArchitectureTest, CommandsRunInsideTheSendIncludingNestedOnes) {
    Controller c;
    // This fetch builds Game, and the clear below drops the lines of that build so that only the
    // commands' lines are compared.
    auto& count = c.GetModel<ICounterModel>().Count();
    trace.clear();
    c.SendCommand(AddCommand(3));
    EXPECT_EQ(count.Value(), 6);
    EXPECT_EQ(trace, (std::vector<std::string>{"add 3", "add 2", "add 1", "add 1 done", "add 2 done", "add 3 done"}));
    // From a system, and the constructing form.
    c.GetSystem<ITickSystem>().Tick();
    // Tick sends 10, which adds 10 + 9 + ... + 1 = 55 to the 6 from before.
    EXPECT_EQ(count.Value(), 6 + 55);
    c.SendCommand<AddCommand>(1);
    EXPECT_EQ(count.Value(), 62);
}

TEST_F(ArchitectureTest, EventsReachTheirOwnClassHandlersInOrder) {
    Controller c;
    std::vector<std::string> got;
    auto first = c.RegisterEvent<Ping>([&](const Ping& p) { got.push_back("a" + std::to_string(p.value)); });
    // The returned handle is dropped here, yet the handler is still called below: letting go of a
    // handle does not end its registration.
    c.RegisterEvent<Ping>([&] { got.push_back("b"); });
    c.RegisterEvent<Pong>([&] { got.push_back("pong"); });

    c.SendEvent(Ping{7});
    EXPECT_EQ(got, (std::vector<std::string>{"a7", "b"}));
    got.clear();
    first.UnRegister();
    first.UnRegister();  // twice is harmless
    c.SendEvent<Ping>();
    c.SendEvent<Pong>();
    EXPECT_EQ(got, (std::vector<std::string>{"b", "pong"}));
    // An event nobody registered for is fine.
    Other::Interface().SendEvent(Ping{});
}

TEST_F(ArchitectureTest, HandlersChangedDuringASendTakeEffectSafely) {
    Controller c;
    std::vector<std::string> got;
    // Declared ahead of the first handler, which captures it by reference; it is filled in before
    // the first send, when that handler uses it.
    Unregistration second;
    c.RegisterEvent<Ping>([&] {
        got.push_back("first");
        second.UnRegister();                                    // removed while the send runs: not called any more
        c.RegisterEvent<Ping>([&] { got.push_back("late"); });  // not called in this send
    });
    second = c.RegisterEvent<Ping>([&] { got.push_back("second"); });
    c.SendEvent<Ping>();
    EXPECT_EQ(got, (std::vector<std::string>{"first"}));
    got.clear();
    c.SendEvent<Ping>();
    // The "late" heard here was registered during the first send. The second send registers
    // another one, which again has to wait for the next.
    EXPECT_EQ(got, (std::vector<std::string>{"first", "late"}));
}

struct SceneThing : engine::Object {};

TEST_F(ArchitectureTest, RegistrationEndsWhenItsObjectIsDestroyed) {
    Controller c;
    int calls = 0;
    auto thing = std::make_unique<SceneThing>();
    c.RegisterEvent<Pong>([&] { ++calls; }).UnRegisterWhenGameObjectDestroyed(*thing);
    c.SendEvent<Pong>();
    EXPECT_EQ(calls, 1);
    thing.reset();
    c.SendEvent<Pong>();
    EXPECT_EQ(calls, 1);
    // A count of 0 shows that the handler was removed, not just skipped when the event came.
    EXPECT_EQ(Game::Interface().EventHandlerCount<Pong>(), 0u);
}

TEST_F(ArchitectureTest, AHandlerThatThrowsReachesTheSender) {
    Controller c;
    int after = 0;
    c.RegisterEvent<Ping>([] { throw std::runtime_error("boom"); });
    c.RegisterEvent<Ping>([&] { ++after; });
    // The exception leaves SendEvent and cuts the send short, so the handler registered second is
    // not reached.
    EXPECT_THROW(c.SendEvent<Ping>(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

}  // namespace
