// Each variant's real scene starting on a save path that holds no regular file within the cap:
// the start goes on at once, the error names the file and why, and the thing is left where it
// is or kept aside, never written over.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/Components.h"
#include "chapter_two/core/T2Save.h"
#include "chapter_two/core/T2UIStatics.h"
#include "chapter_two/interface/T2FightManager.h"
#include "classic/rules/Main.h"
#include "classic/rules/SingleSave.h"
#include "engine/Clock.h"
#include "engine/FileSystem.h"
#include "engine/Task.h"
#include "engine/testing/BadFiles.h"
#include "engine/testing/EngineHarness.h"
#include "remake/core/TimeSystem.h"
#include "remake_statics.h"
#include "v2_statics.h"

namespace {

using engine::testing::BadFile;
namespace fs = std::filesystem;

struct Variant {
    const char* scene;
    std::function<std::string()> save;
    std::function<void()> reset;
};

const Variant kVariants[] = {
    {"Tindrel1", [] { return tindrel1::SingleSave::Path(); },
     [] {
         tindrel1::SingleSave::Instance.reset();
         tindrel1::Main::SaveCheck = true;
         tindrel1::Main::ResetCloudCheckForTests();
     }},
    {"Tindrel1EX", [] { return Tindrel1EX::MySave::SavePath(); }, [] { remake_test::ResetRemakeStatics(); }},
    {"TindrelV2", [] { return TindrelV2::V2Save::SavePath(); }, [] { v2_test::ResetV2Statics(); }},
    {"Tindrel2", [] { return tindrel2::T2Save::FilePath(); },
     [] {
         tindrel2::T2UIStatics::ResetForTests();
         tindrel2::T2FightManager::ResetForTests();
         tindrel2::T2Save::Instance.reset();
     }},
};

// The thing is at `path`, or kept aside beside it, with the type it was made with.
bool LeftOrKeptAside(const fs::path& path, fs::file_type type) {
    if (fs::symlink_status(path).type() == type) return true;
    for (const auto& e : fs::directory_iterator(path.parent_path()))
        if (e.path().filename().string().find(".damaged-") != std::string::npos &&
            fs::symlink_status(e.path()).type() == type)
            return true;
    return false;
}

TEST(BadSaveFiles, EveryVariantStartsAtOnceSaysWhichFileAndWhyAndWritesNothingOverIt) {
    Tindrel1EX::TimeSystem::SetNetTimeSource(
        []() -> engine::Task<engine::DateTime> { co_return engine::Clock::Current().Now(); });
    for (const Variant& v : kVariants) {
        for (const auto& c : engine::testing::BadFiles()) {
            if (c.kind == BadFile::Folder) continue;  // a folder is no save at all: a new game that cannot be written
            SCOPED_TRACE(std::string(v.scene) + ", " + c.name);
            v.reset();
            {
                engine::testing::EngineHarness harness;
                tindrel::app::RegisterAllComponents();
                const fs::path save = v.save();
                engine::testing::MakeBadFile(c.kind, save, engine::File::kMaxReadBytes);
                const fs::file_type type = fs::symlink_status(save).type();
                ASSERT_TRUE(harness.LoadScene(v.scene));
                harness.StepSeconds(2, 0.25f);
                EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Error, c.why));
                EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Error, save.string()));
                EXPECT_TRUE(LeftOrKeptAside(save, type));
            }
            v.reset();
        }
    }
    Tindrel1EX::TimeSystem::SetNetTimeSource(nullptr);
}

}  // namespace
