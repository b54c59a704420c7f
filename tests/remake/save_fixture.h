#pragma once
// A fresh engine (fake clock, empty data folder) and fresh save statics for every save test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/FileSystem.h"
#include "engine/testing/EngineHarness.h"
#include "platform/json/Json.h"
#include "platform/settings/Settings.h"
#include "remake/core/GameController.h"
#include "remake/core/MySave.h"

namespace save_test {

using Tindrel1EX::GameController;
using Tindrel1EX::MySave;

class SaveTest : public ::testing::Test {
protected:
    SaveTest() {
        platform::settings::SetCurrent(platform::settings::Settings{});
        MySave::Instance.reset();
        MySave::ClearAcceptedCheckText();
        GameController::CRCCheck = false;
        GameController::SaveCheck = true;
    }
    ~SaveTest() override {
        platform::settings::SetCurrent(platform::settings::Settings{});
        MySave::Instance.reset();
        MySave::ClearAcceptedCheckText();
    }

    engine::testing::EngineHarness harness;

    std::vector<std::string> Log() { return harness.log().messages(); }
    bool Logged(const std::string& line) {
        for (const auto& m : Log())
            if (m == line) return true;
        return false;
    }
    static std::string ReadFile(const std::filesystem::path& p) { return engine::File::ReadAllText(p); }
    static void WriteFile(const std::filesystem::path& p, const std::string& text) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // Files beside the save whose names start with "Save1Ex." and hold `what` ("damaged", "backup").
    static std::vector<std::filesystem::path> Beside(const std::string& what) {
        std::vector<std::filesystem::path> found;
        if (!std::filesystem::exists(MySave::SavePathDirectory())) return found;
        for (const auto& e : std::filesystem::directory_iterator(MySave::SavePathDirectory()))
            if (e.path().filename().string().starts_with("Save1Ex." + what + "-")) found.push_back(e.path());
        return found;
    }
    // A new game written to the file, then the statics as a fresh start finds them.
    std::string WriteNewGame() {
        MySave::Init();
        const std::string text = ReadFile(MySave::SavePath());
        MySave::Instance.reset();
        GameController::CRCCheck = false;
        GameController::SaveCheck = true;
        harness.log().Clear();
        return text;
    }
    // Replaces the first occurrence of `from` in the text.
    static std::string Replace(std::string text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    }
};

}  // namespace save_test
