#pragma once
// Scene tests of the classic rules: the real scene "Tindrel1" on an engine with a fake clock and
// a fresh data folder. The statics of the chapter (the record, SaveCheck) live for the whole run
// in the game, so each test resets them, as a program start would.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "classic/rules/AutoAddScripts.h"
#include "classic/rules/Event.h"
#include "classic/rules/MSGManager.h"
#include "classic/rules/Main.h"
#include "classic/rules/SingleSave.h"
#include "engine/FileSystem.h"
#include "engine/Scene.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Register.h"
#include "engine/ui/testing/UiDriver.h"

namespace classic_test {

using namespace tindrel1;

inline void ResetClassicStatics() {
    SingleSave::Instance.reset();
    Main::SaveCheck = true;
}

inline engine::testing::EngineHarness::Options HarnessAt(engine::DateTime start) {
    engine::testing::EngineHarness::Options o;
    o.start = start;
    return o;
}

// A full disk while it lives: writes past 200 bytes fail.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old_;
        small.rlim_cur = 200;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    struct rlimit old_ {};
    void (*previous_)(int) = nullptr;
};

class ClassicScene : public ::testing::Test {
protected:
    explicit ClassicScene(engine::DateTime start = engine::DateTime(2024, 3, 1, 9, 0, 0))
        : harness(HarnessAt(start)), ui(harness) {
        ResetClassicStatics();
        Main::ResetCloudCheckForTests();
        engine::ui::RegisterUiComponents();
        RegisterClassicRulesComponents();
    }
    ~ClassicScene() override {
        ResetClassicStatics();
        Main::ResetCloudCheckForTests();
    }

    static int Stamp(engine::DateTime t) { return Main::GetTimeStamp(t); }
    int NowStamp() { return Stamp(harness.clock().Now()); }

    // A save file as a new game makes it, changed by `change`; the statics are reset afterwards.
    void WriteSave(const std::function<void(SingleSave&)>& change) {
        SingleSave::Init();
        change(*SingleSave::Instance);
        engine::Directory::CreateDirectory(SingleSave::Path0());
        engine::File::WriteAllText(SingleSave::Path(), SingleSave::Serialize(*SingleSave::Instance));
        ResetClassicStatics();
    }
    // A loaded game whose last tick was `ago` seconds before now, the file written at that tick.
    void WriteSaveAgo(int ago, const std::function<void(SingleSave&)>& change = {}) {
        const int last = NowStamp() - ago;
        WriteSave([&](SingleSave& s) {
            s.firstTimeStamp = last - 1000;
            s.lastTimeStamp = last;
            s.timeStamp = last;
            if (change) change(s);
        });
        SetFileTime(last);
    }
    // The save file's write time, as the stamp it reads as.
    void SetFileTime(int stamp) {
        const auto local = engine::DateTime(2022, 1, 1) + engine::TimeSpan::FromSeconds(stamp);
        const auto utc = local - engine::TimeSpan::FromSeconds(harness.clock().UtcOffsetSeconds());
        const auto sinceEpoch =
            std::chrono::seconds((utc - engine::DateTime(1970, 1, 1)).Ticks() / engine::TimeSpan::TicksPerSecond);
        const auto sys = std::chrono::sys_seconds(sinceEpoch);
        std::filesystem::last_write_time(SingleSave::Path(), std::chrono::file_clock::from_sys(sys));
    }

    // The classic scene as the title's button opens it: creation steps, then the first frame
    // (the bootstrap adds Main and the log, whose first frames follow in the same pass).
    void StartScene() {
        ASSERT_TRUE(harness.LoadScene("Tindrel1"));
        harness.Step(1, 0.0f);
    }
    // Another scene, as the title would be.
    void LeaveScene() {
        engine::SceneManager::RegisterScene("Elsewhere", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Elsewhere");
        harness.Step(2, 0.0f);
    }
    // One tick `seconds` of device time after the clock's current time.
    void TickAfter(double seconds) {
        harness.clock().AdvanceSeconds(seconds);
        main().TimerSecond();
    }

    SingleSave& save() { return *SingleSave::Instance; }
    Main& main() { return *Main::Instance(); }

    std::string LogText() { return MSGManager::Instance()->CurrentText; }
    // The log's lines without their "{0:T} " time.
    std::vector<std::string> LogLines() {
        std::vector<std::string> lines;
        const std::string text = LogText();
        std::size_t at = 0;
        while (at <= text.size()) {
            std::size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(at, end - at);
            const std::size_t blank = line.find(' ');
            if (!line.empty()) lines.push_back(blank == std::string::npos ? line : line.substr(blank + 1));
            at = end + 1;
        }
        return lines;
    }
    bool LogHas(const std::string& line) {
        for (const auto& l : LogLines())
            if (l == line) return true;
        return false;
    }
    int LogCount(const std::string& line) {
        int n = 0;
        for (const auto& l : LogLines()) n += l == line;
        return n;
    }
    std::vector<std::string> DebugLines() { return harness.log().messages(engine::LogLevel::Info); }
    bool DebugHas(const std::string& line) {
        for (const auto& l : DebugLines())
            if (l == line) return true;
        return false;
    }
    std::string FileText() { return engine::File::ReadAllText(SingleSave::Path()); }

    engine::testing::EngineHarness harness;
    engine::ui::testing::UiDriver ui;
};

}  // namespace classic_test
