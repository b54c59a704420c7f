// The typed event bus: registration order, equal handlers, removal during a trigger.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "classic/rules/Event.h"

namespace classic_test {
namespace {

// Each event passes itself as the template argument and so gets a handler list of its own, which
// is why triggering OtherEvent leaves these handlers alone.
class ProbeEvent : public tindrel1::Event<ProbeEvent> {};
class OtherEvent : public tindrel1::Event<OtherEvent> {};

struct Probe {
    // Points to the fixture's list, shared by both probes, so the order of calls across objects
    // can be checked.
    std::vector<std::string>* calls;
    std::string name;
    void A() { calls->push_back(name + ".A"); }
    void B() { calls->push_back(name + ".B"); }
    void RemoveSelf() {
        calls->push_back(name + ".RemoveSelf");
        ProbeEvent::UnRegister(this, &Probe::RemoveSelf);
    }
    void Throw() { throw std::runtime_error("handler failed"); }
};

class EventBus : public ::testing::Test {
protected:
    ~EventBus() override {
        // The lists live for the whole program: leave them as found.
        for (Probe* p : {&x, &y})
            for (auto m : {&Probe::A, &Probe::B, &Probe::RemoveSelf, &Probe::Throw})
                while (ProbeEvent::Count() > 0 && Remove(p, m)) {}
    }
    // Reports whether the count fell. The destructor repeats the call until it returns false,
    // which also clears handlers registered more than once.
    static bool Remove(Probe* p, void (Probe::*m)()) {
        const std::size_t before = ProbeEvent::Count();
        ProbeEvent::UnRegister(p, m);
        return ProbeEvent::Count() < before;
    }
    // Declared before the probes, which take its address when they are constructed.
    std::vector<std::string> calls;
    Probe x{&calls, "x"};
    Probe y{&calls, "y"};
};

TEST_F(EventBus, TriggerWithoutHandlersDoesNothing) {
    ProbeEvent::Trigger();
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventBus, HandlersRunInRegistrationOrderOnTheirOwnEventOnly) {
    ProbeEvent::Register(&y, &Probe::B);
    ProbeEvent::Register(&x, &Probe::A);
    OtherEvent::Trigger();
    EXPECT_TRUE(calls.empty());
    ProbeEvent::Trigger();
    EXPECT_EQ(calls, (std::vector<std::string>{"y.B", "x.A"}));
}

TEST_F(EventBus, TwiceRegisteredRunsTwiceAndOneRemovalLeavesOne) {
    ProbeEvent::Register(&x, &Probe::A);
    ProbeEvent::Register(&x, &Probe::A);
    ProbeEvent::Trigger();
    EXPECT_EQ(calls.size(), 2u);
    ProbeEvent::UnRegister(&x, &Probe::A);
    calls.clear();
    ProbeEvent::Trigger();
    EXPECT_EQ(calls, (std::vector<std::string>{"x.A"}));
}

TEST_F(EventBus, RemovalNeedsTheSameObjectAndTheSameMemberAndTakesTheLast) {
    ProbeEvent::Register(&x, &Probe::A);
    ProbeEvent::Register(&y, &Probe::A);
    ProbeEvent::Register(&x, &Probe::B);
    ProbeEvent::Register(&x, &Probe::A);
    ProbeEvent::UnRegister(&y, &Probe::B);  // not there: nothing changes
    ProbeEvent::UnRegister(&x, &Probe::A);  // the last x.A goes
    ProbeEvent::Trigger();
    // Had the first x.A been removed instead, the order would be y.A, x.B, x.A.
    EXPECT_EQ(calls, (std::vector<std::string>{"x.A", "y.A", "x.B"}));
}

TEST_F(EventBus, AHandlerRemovingItselfDuringATriggerIsSafe) {
    ProbeEvent::Register(&x, &Probe::RemoveSelf);
    ProbeEvent::Register(&y, &Probe::A);
    ProbeEvent::Trigger();
    ProbeEvent::Trigger();
    // In the first trigger y.A still runs after x has left the list, so the removal skips no one.
    // The second trigger reaches only y.
    EXPECT_EQ(calls, (std::vector<std::string>{"x.RemoveSelf", "y.A", "y.A"}));
}

TEST_F(EventBus, AFailingHandlerEndsTheTriggerAndReachesTheCaller) {
    ProbeEvent::Register(&x, &Probe::Throw);
    ProbeEvent::Register(&y, &Probe::A);
    EXPECT_THROW(ProbeEvent::Trigger(), std::runtime_error);
    // Throw records nothing before it fails, so an empty list shows that y.A, registered after it,
    // never ran.
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace classic_test
