#pragma once
// Tests of the V2 prototype: an engine with a fake clock and an empty data folder, the statics of
// the variant reset around each test (they live for the whole run in the game), and helpers to
// place save files and start the real scene "TindrelV2".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/FileSystem.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Register.h"
#include "engine/ui/testing/UiDriver.h"
#include "platform/format/Convert.h"
#include "platform/panels/UIKit.h"
#include "platform/settings/Settings.h"
#include "platform/store/SignedInAccount.h"
#include "v2_prototype/AreaPanelController.h"
#include "v2_prototype/GameController.h"
#include "v2_prototype/PanelViews.h"
#include "v2_prototype/TimeSystem.h"
#include "v2_prototype/V2Components.h"
#include "v2_prototype/V2Global.h"
#include "v2_prototype/V2Save.h"
#include "v2_statics.h"

namespace v2_test {

using namespace TindrelV2;

inline std::string ReadText(const std::filesystem::path& p) { return engine::File::ReadAllText(p); }

// A save file kept beside the tests.
inline std::string DataFile(const std::string& name) {
    return ReadText(std::filesystem::path(V2_TEST_DATA_DIR) / name);
}

// `text` with the first `from` replaced by `to`.
inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at == std::string::npos) return text;
    return text.replace(at, from.size(), to);
}

class V2Test : public ::testing::Test {
protected:
    V2Test() : ui(harness) {
        ResetV2Statics();
        engine::ui::RegisterUiComponents();
        RegisterV2Components();
    }
    ~V2Test() override { ResetV2Statics(); }

    static void WriteSaveFile(const std::string& text) {
        std::filesystem::create_directories(V2Save::SavePathDirectory());
        std::ofstream(V2Save::SavePath(), std::ios::binary) << text;
    }

    // The scene as the title's V2 button opens it: creation steps, then the first frame.
    void StartScene() {
        ASSERT_TRUE(harness.LoadScene("TindrelV2"));
        harness.Step(1);
    }

    V2Save& save() { return *V2Save::Instance; }
    ITimeSystem& time() { return V2Global::Interface().GetSystem<ITimeSystem>(); }
    TimeSystem& clock() { return dynamic_cast<TimeSystem&>(time()); }

    std::vector<std::string> Log() { return harness.log().messages(); }
    bool Logged(const std::string& line) {
        for (const auto& m : Log())
            if (m == line) return true;
        return false;
    }
    // Files beside the save named "Save2.damaged-…".
    static std::vector<std::filesystem::path> KeptAside() {
        std::vector<std::filesystem::path> found;
        if (!std::filesystem::exists(V2Save::SavePathDirectory())) return found;
        for (const auto& e : std::filesystem::directory_iterator(V2Save::SavePathDirectory()))
            if (e.path().filename().string().starts_with("Save2.damaged-")) found.push_back(e.path());
        return found;
    }

    // Paths of the scene's panels once they are placed under "MainPanel".
    static constexpr const char* kMap = "Canvas/MainPanel/V2AreaPanel";
    static constexpr const char* kRegions = "Canvas/MainPanel/V2AreaPanel/AreaPanel";
    static constexpr const char* kDetails = "Canvas/MainPanel/V2AreaPanel/DetailPanel";
    static constexpr const char* kMenus = "Canvas/MainPanel/V2MainMenu/Menus";
    static constexpr const char* kTop = "Canvas/MainPanel/V2TopPanel";

    std::string DateLine() { return ui.Label(std::string(kTop) + "/TopText"); }
    std::string Location() { return ui.Label(std::string(kTop) + "/DownText"); }
    std::string HourLog() { return ui.Label(std::string(kTop) + "/MessageView/Viewport/Content/MessageText"); }
    // The labels of the buttons in a container, in order (the ones still alive after the frame).
    std::vector<std::string> Labels(const std::string& container) {
        std::vector<std::string> labels;
        for (engine::GameObject* child : harness.Require(container).children())
            if (!child->destroyPending()) labels.push_back(ui.Label(container + "/" + child->name()));
        return labels;
    }
    std::vector<std::string> Names(const std::string& container) {
        std::vector<std::string> names;
        for (engine::GameObject* child : harness.Require(container).children())
            if (!child->destroyPending()) names.push_back(child->name());
        return names;
    }
    // A tap as the page sends it, then the frame that carries out its destructions.
    void Tap(const std::string& path) {
        ui.Press(path);
        harness.Step(1);
    }

    engine::testing::EngineHarness harness;
    engine::ui::testing::UiDriver ui;
};

}  // namespace v2_test
