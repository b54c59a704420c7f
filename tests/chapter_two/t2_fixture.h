#pragma once
// Scene tests of chapter two: the real scene "Tindrel2" (without the interface, which is another
// library) on an engine with a fake clock. A test may restart the program later on the same
// save file, as a returning player does; the chapter's statics are reset at every start.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "chapter_two/core/ChapterTwoComponents.h"
#include "chapter_two/core/T2AutoAdd.h"
#include "chapter_two/core/T2Controller.h"
#include "chapter_two/core/T2CtrBuild.h"
#include "chapter_two/core/T2CtrVillager.h"
#include "chapter_two/core/T2Json.h"
#include "chapter_two/core/T2MSGManager.h"
#include "chapter_two/core/T2Save.h"
#include "chapter_two/core/T2UIStatics.h"
#include "engine/FileSystem.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Register.h"

namespace t2_test {

using namespace tindrel2;

inline void ResetChapterTwoStatics() {
    T2Save::Instance.reset();
    T2UIStatics::ResetForTests();
}

// 2024-03-01 09:00 local time: well after the chapter's epoch.
inline const engine::DateTime kStart(2024, 3, 1, 9, 0, 0);

class T2Scene : public ::testing::Test {
protected:
    T2Scene() { Boot(kStart); }
    ~T2Scene() override {
        harness_.reset();
        ResetChapterTwoStatics();
    }

    // A fresh program at `start`: new engine, empty data folder, random source seeded with `seed`.
    void Boot(engine::DateTime start, const std::filesystem::path& assets = {}, std::uint64_t seed = 12345) {
        harness_.reset();
        ResetChapterTwoStatics();
        engine::testing::EngineHarness::Options o;
        o.start = start;
        o.assetsRoot = assets;
        o.randomSeed = seed;
        harness_ = std::make_unique<engine::testing::EngineHarness>(o);
        engine::ui::RegisterUiComponents();
        RegisterChapterTwoComponents();
    }

    // The chapter's scene: creation steps, then the first frame.
    void StartScene() {
        ASSERT_TRUE(harness_->LoadScene("Tindrel2"));
        harness_->Step(1);
    }

    // Quits this program and starts the scene again at `at` on the same save file (the text
    // `file`, when given, replaces it).
    void Restart(engine::DateTime at, const std::string* file = nullptr) {
        const bool had = engine::File::Exists(T2Save::FilePath());
        const std::string text = file ? *file : had ? FileText() : std::string();
        Boot(at);
        if (file || had) WriteFile(text);
        StartScene();
    }

    std::string FileText() const { return engine::File::ReadAllText(T2Save::FilePath()); }
    void WriteFile(const std::string& text) const {
        engine::Directory::CreateDirectory(T2Save::Path());
        engine::File::WriteAllText(T2Save::FilePath(), text);
    }

    engine::testing::EngineHarness& harness() { return *harness_; }
    T2Save& save() { return *T2Save::Instance; }
    T2Controller& controller() { return *T2Controller::Instance(); }
    T2Json& tables() { return *T2Json::Instance(); }

    // The log's lines without their "[stamp] " (the first, empty line left out).
    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        const T2MSGManager* log = T2MSGManager::Instance();
        if (!log) return lines;
        const std::string& text = log->CurrentText;
        std::size_t at = 0;
        while (at < text.size()) {
            std::size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(at, end - at);
            if (const std::size_t close = line.find("] "); line.starts_with("[") && close != std::string::npos)
                line = line.substr(close + 2);
            if (!line.empty()) lines.push_back(line);
            at = end + 1;
        }
        return lines;
    }
    bool LogHas(const std::string& line) const {
        for (const auto& l : LogLines())
            if (l == line) return true;
        return false;
    }

private:
    std::unique_ptr<engine::testing::EngineHarness> harness_;
};

}  // namespace t2_test
