// The event bus and the message log.
#include "t2_fixture.h"

#include "chapter_two/core/Event.h"
#include "chapter_two/core/MsgCommand.h"
#include "engine/ui/testing/UiDriver.h"
#include "platform/format/Convert.h"

namespace t2_test {
namespace {

// Records handler calls in a shared list to show how events are delivered, then checks how the
// message log stamps, shows, trims and falls back. Handlers are registered as an object with one
// of its methods, and the registrations outlive a single test, so the event fixture has to empty
// them afterwards. The log tests post through the scene's message command or append directly, and
// read the result from the log manager or its label.
struct Probe {
    std::vector<std::string>* calls;
    std::string name;
    void Hit() { calls->push_back(name); }
    void Other() { calls->push_back(name + "-other"); }
    void Throw() { throw std::runtime_error("handler failed"); }
};

struct ProbeEvent : Event<ProbeEvent> {};

class T2Events : public ::testing::Test {
protected:
    std::vector<std::string> calls;
    Probe a{&calls, "a"};
    Probe b{&calls, "b"};
    // UnRegister takes away one registration per call, so the loop repeats until doubles are gone
    // too. It ends only if what remains is one of these four pairs; a test that registers another
    // pair has to remove it itself.
    ~T2Events() override {
        while (ProbeEvent::HandlerCount() > 0) {
            ProbeEvent::UnRegister(&a, &Probe::Hit);
            ProbeEvent::UnRegister(&b, &Probe::Hit);
            ProbeEvent::UnRegister(&a, &Probe::Other);
            ProbeEvent::UnRegister(&a, &Probe::Throw);
        }
    }
};

TEST_F(T2Events, TriggerCallsInRegistrationOrderAndTwiceForTwoRegistrations) {
    ProbeEvent::Trigger();  // nobody listens: nothing happens
    ProbeEvent::Register(&a, &Probe::Hit);
    ProbeEvent::Register(&b, &Probe::Hit);
    ProbeEvent::Register(&a, &Probe::Hit);
    ProbeEvent::Trigger();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
}

// The list is a, a-other, b, a. Removing the last a leaves a, a-other, b; removing the first would
// have given a-other, b, a. Object and method must both match, so the unregistering of b with
// Other finds nothing.
TEST_F(T2Events, UnRegisterRemovesTheLastEqualRegistrationOnly) {
    ProbeEvent::Register(&a, &Probe::Hit);
    ProbeEvent::Register(&a, &Probe::Other);
    ProbeEvent::Register(&b, &Probe::Hit);
    ProbeEvent::Register(&a, &Probe::Hit);
    ProbeEvent::UnRegister(&a, &Probe::Hit);
    ProbeEvent::UnRegister(&b, &Probe::Other);  // never registered: nothing happens
    ProbeEvent::Trigger();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a-other", "b"}));
}

// The exception is caught around the single handler and logged as an error, so b, registered
// later, is still called.
TEST_F(T2Events, AThrowingHandlerEndsOnlyItsOwnCall) {
    engine::LogCapture log;
    ProbeEvent::Register(&a, &Probe::Throw);
    ProbeEvent::Register(&b, &Probe::Hit);
    ProbeEvent::Trigger();
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "handler failed"));
}

struct SelfRemover {
    std::vector<std::string>* calls;
    void Hit() {
        calls->push_back("self");
        ProbeEvent::UnRegister(this, &SelfRemover::Hit);
    }
};

// The first trigger calls self and b although self leaves the list during its own call; the second
// finds only b. The removal also matters for the fixture, since r is gone before its destructor
// runs and the loop there does not know it.
TEST_F(T2Events, AHandlerChangingTheListDoesNotChangeTheRunningTrigger) {
    SelfRemover r{&calls};
    ProbeEvent::Register(&r, &SelfRemover::Hit);
    ProbeEvent::Register(&b, &Probe::Hit);
    ProbeEvent::Trigger();
    ProbeEvent::Trigger();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "b", "b"}));
}

class T2Log : public T2Scene {};

// Only the beginning is compared, so further text after the greeting does no harm.
TEST_F(T2Log, TheFirstLineIsALineFeedTheStampAndTheText) {
    StartScene();
    // 2024/3/1 9:00 without "2024/".
    EXPECT_EQ(T2MSGManager::Instance()->CurrentText.substr(0, std::string("\n[3/1 9:00] 欢迎来到Tindrel！").size()),
              "\n[3/1 9:00] 欢迎来到Tindrel！");
}

TEST_F(T2Log, PostingShowsTheHiddenLogAndItsText) {
    ASSERT_TRUE(harness().LoadScene("Tindrel2"));
    engine::ui::testing::UiDriver ui(harness());
    const std::string panel = "Canvas/MainPanel/MsgScrollView";
    EXPECT_FALSE(ui.Visible(panel));
    // Emptied so that the label holds just the posted line.
    T2MSGManager::Instance()->CurrentText.clear();
    T2UIStatics::MC.Execute("你好");
    EXPECT_TRUE(ui.Visible(panel));
    EXPECT_EQ(ui.Label(panel + "/Viewport/Content/MsgText"), "\n[3/1 9:00] 你好");
}

TEST_F(T2Log, TheLogKeepsTwoThousandUnitsAndCutsTheFirstThousandBeyond) {
    const std::string line = "\n[3/1 9:00] x";  // 13 units
    std::string text(1987, 'a');
    // 1987 + 13 = 2000 is still kept whole. One unit more makes 2001, and the first 1000 go,
    // leaving 1001.
    EXPECT_EQ(T2MSGManager::Appended(text, line).size(), 2000u);
    text.push_back('b');
    const std::string longer = text + line;  // 2001
    EXPECT_EQ(T2MSGManager::Appended(text, line), longer.substr(1000));
    // Chinese characters count one unit each.
    std::string chinese;
    for (int i = 0; i < 1000; ++i) chinese += "字";
    // 2000 characters and the line make 2013 units, less 1000. Counted in UTF-8 bytes the text
    // would be about three times as long.
    const std::string cut = T2MSGManager::Appended(chinese + chinese, line);
    EXPECT_EQ(platform::format::Utf16Length(cut), 1013u);
}

TEST_F(T2Log, AddMsgCutsThroughTheScene) {
    StartScene();
    T2MSGManager& log = *T2MSGManager::Instance();
    log.CurrentText = std::string(1987, 'a');
    EXPECT_EQ(log.AddMsg("x").size(), 2000u);
    // The first line fills the log to 2000 exactly; the second makes 2013, so 1000 of the 1987
    // leading letters are dropped and both lines survive.
    EXPECT_EQ(log.AddMsg("y"), std::string(987, 'a') + "\n[3/1 9:00] x\n[3/1 9:00] y");
}

TEST_F(T2Log, TextsArePostedAsGivenBracesIncluded) {
    StartScene();
    // Unpaired braces and placeholders would be errors or substitutions if the text were taken as
    // a format string.
    for (const std::string text : {"铁矿场已解锁", "{", "}", "{0}", "{{x}}", "名字{坏"}) {
        T2UIStatics::MC.Execute(text);
        EXPECT_EQ(LogLines().back(), text);
    }
}

TEST(T2LogHeadless, WithoutALogTheTextGoesToTheDebugLog) {
    // The capture has to exist before the command runs, or the line would be missed.
    engine::LogCapture log;
    MsgCommand().Execute("无日志");
    EXPECT_TRUE(log.Contains("无日志"));
}

}  // namespace
}  // namespace t2_test
