#include "remake/core/MySave.h"

#include <filesystem>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/FileSystem.h"
#include "foundation/SaveChecksum.h"
#include "foundation/SaveFile.h"
#include "platform/format/Convert.h"
#include "platform/format/Format.h"
#include "platform/json/Finite.h"
#include "platform/json/Json.h"
#include "platform/settings/Settings.h"
#include "remake/core/AchievementSystem.h"
#include "remake/core/GameController.h"
#include "remake/core/TimeSystem.h"
#include "remake/core/UpgradeSystem.h"

namespace Tindrel1EX {

using engine::Debug;

namespace {

foundation::SaveFile File() { return {MySave::SavePathDirectory(), MySave::SavePath()}; }

}  // namespace

std::string MySave::SavePathDirectory() { return engine::Application::persistentDataPath() + "/第一章重制/"; }
std::string MySave::SavePath() { return engine::Application::persistentDataPath() + "/第一章重制/Save1Ex.txt"; }

std::string MySave::Serialize(const MySave& save) { return platform::json::write(save, platform::json::Layout::Indented); }

std::string MySave::ComputeCrc(const MySave& save) {
    return foundation::SaveChecksumOf(Serialize(save), foundation::SaveLayout::Indented);
}

bool MySave::SetAcceptedCheckText(const std::string& text) { return acceptedCheckText_.Set(text); }

void MySave::ClearAcceptedCheckText() { acceptedCheckText_.Clear(); }

bool MySave::PassesCheck(const MySave& save, const std::string& computed) {
    return save.crc == computed || acceptedCheckText_.Accepts(save.crc);
}

namespace {

bool Within(int value, int count) { return value >= 0 && value < count; }

// The numbers the rules index tables and lists by (the tier's population building Rank x 6,
// a device's resource building, the rows by ID): out of range, every tick would fail.
std::string IndexProblem(const MySave& save) {
    constexpr int kTiers = 4;
    for (std::size_t n = 0; n < save.Builds.size(); ++n) {
        const BuildItem& b = save.Builds[n];
        if (!Within(b.Rank, kTiers)) return "建筑" + std::to_string(n) + "的Rank超出范围";
        if (!Within(b.ID, MySave::kBuildCount)) return "建筑" + std::to_string(n) + "的ID超出范围";
    }
    for (std::size_t n = 0; n < save.Machines.size(); ++n) {
        const MachineItem& m = save.Machines[n];
        if (!Within(m.Rank, kTiers)) return "设备" + std::to_string(n) + "的Rank超出范围";
        if (!Within(m.ID, MySave::kMachineCount)) return "设备" + std::to_string(n) + "的ID超出范围";
        if (!Within(m.ResID, MySave::kBuildCount)) return "设备" + std::to_string(n) + "的ResID超出范围";
    }
    for (std::size_t n = 0; n < save.Achievements.size(); ++n)
        if (!Within(save.Achievements[n].ID, MySave::kAchievementCount)) return "成就" + std::to_string(n) + "的ID超出范围";
    for (std::size_t n = 0; n < save.UpgradeItems.size(); ++n)
        if (!Within(save.UpgradeItems[n].ID, MySave::kUpgradeCount)) return "升级" + std::to_string(n) + "的ID超出范围";
    return {};
}

}  // namespace

std::string MySave::Problem(const MySave& save) {
    if (save.Builds.size() < kBuildCount) return "建筑少于24个";
    if (save.Machines.size() < kMachineCount) return "设备少于4个";
    if (save.Achievements.size() < kAchievementCount) return "成就少于8个";
    if (save.UpgradeItems.size() < kUpgradeCount) return "升级少于6个";
    // A number that is not finite spreads through every rate and into every later save.
    if (const std::string at = platform::json::first_non_finite(save); !at.empty()) return at + "不是有限数";
    if (std::string index = IndexProblem(save); !index.empty()) return index;
    for (int k = 0; k < kAchievementCount; ++k) {
        const int level = save.Achievements[k].Level;
        if (level < 0 || level > static_cast<int>(AchievementSystem::Achieves[k].size()))
            return "成就" + std::to_string(k) + "的等级超出范围";
    }
    for (int k = 0; k < kUpgradeCount; ++k) {
        const int level = save.UpgradeItems[k].Level;
        if (level < 0 || level >= static_cast<int>(UpgradeSystem::Upgardes[k].size()))
            return "升级" + std::to_string(k) + "的等级超出范围";
    }
    return {};
}

void MySave::Init() {
    Debug::Log("MySave Init");
    // The text that stands in for the checksum is a setting of the run; unset, none does.
    acceptedCheckText_.Configure(platform::settings::Current().RemakeAcceptedChecksum(), "remake.accepted_checksum");
    // One record object for the whole run: later entries load into it, so whatever holds it or
    // its lists (the model holds the building list) never holds a freed one.
    if (!Instance) Instance = std::make_unique<MySave>();
    else *Instance = MySave();
    if (File().Exists()) {
        Load();
        return;
    }
    NewData();  // its write makes the folder
}

namespace {

// A complete new game in memory, for a file the run must not touch.
MySave DefaultRecord() {
    MySave record;
    MySave::FillNewGame(record);
    MySave::Migrate(record);
    return record;
}

// What a damaged (short) text holds, when it reads as a record that a new game can be played on.
std::optional<MySave> ShortTextRecord(foundation::LoadedSave<MySave>& loaded) {
    if (loaded.kind != foundation::LoadedSave<MySave>::Kind::Record) return std::nullopt;
    MySave trial = *loaded.record;
    MySave::FillNewGame(trial);
    if (const std::string problem = MySave::Problem(trial); !problem.empty()) {
        Debug::LogWarning("损坏存档的内容无法使用（" + problem + "），新游戏从默认记录开始");
        return std::nullopt;
    }
    return std::move(*loaded.record);
}

}  // namespace

void MySave::Load() {
    using Kind = foundation::LoadedSave<MySave>::Kind;
    const foundation::SaveFile file = File();
    foundation::LoadedSave<MySave> loaded = foundation::LoadSave<MySave>(file);
    if (loaded.kind == Kind::Missing) return;
    if (loaded.kind == Kind::Unreadable) {
        // Nothing can be kept aside or replaced: play on a default record and write nothing.
        Debug::LogError(loaded.error);
        Debug::Log("存档校验失败，文件已被修改");
        *Instance = DefaultRecord();
        GameController::CRCCheck = false;
        GameController::SaveCheck = false;
        return;
    }

    if (foundation::IsShortSave(loaded.text)) {
        // The file is kept aside; the new game starts from what the text holds, when it reads.
        Debug::LogWarning("存档不足41个字符");
        const bool aside = static_cast<bool>(file.KeepAside());
        *Instance = ShortTextRecord(loaded).value_or(MySave());
        if (aside) {
            NewData();
        } else {
            GameController::CRCCheck = true;
            GameController::SaveCheck = false;  // never write over the file we could not keep
            FillNewGame(*Instance);
            VersionUpdate();
        }
        Debug::Log("存档损坏，重新创建");
        return;
    }

    std::string problem;
    if (loaded.kind == Kind::NotARecord) problem = loaded.error;
    else if (loaded.kind == Kind::NoRecord) problem = "不是存档记录";
    else problem = Problem(*loaded.record);
    if (!problem.empty()) {
        // Not a save record the game can play: keep the file, run on a complete default record
        // in memory with both flags cleared, so nothing is written and nothing indexes past an end.
        Debug::Log("存档校验失败，文件已被修改");
        Debug::LogError("存档无法读取：" + problem);
        (void)file.KeepAside();  // kept or not, nothing writes over it in this run
        *Instance = DefaultRecord();
        GameController::CRCCheck = false;
        GameController::SaveCheck = false;
        return;
    }

    *Instance = std::move(*loaded.record);
    CrcCheck();
    if (GameController::CRCCheck) {
        Debug::Log("存档已读取");
        VersionUpdate();
    }
}

void MySave::CrcCheck() {
    const MySave& save = *Instance;
    GameController::CRCCheck = foundation::TestSaveChecksum(save.crc, ComputeCrc(save), acceptedCheckText_);
}

namespace {

// Save steps 1 to 3: stamp, fresh checksum, and the text to write (null when saving is barred).
std::optional<std::string> PrepareSave() {
    if (!GameController::CRCCheck || !GameController::SaveCheck) return std::nullopt;
    MySave& save = *MySave::Instance;
    save.TimeData.LastTimeStamp = TimeSystem::GetTotalSeconds();
    save.crc = MySave::ComputeCrc(save);
    Debug::Log("当前CRC为：" + save.crc);
    return MySave::Serialize(save);
}

}  // namespace

bool MySave::Save() {
    const std::optional<std::string> text = PrepareSave();
    if (!text) return false;
    if (!File().Write(*text)) return false;
    Debug::Log("存档已写入");
    return true;
}

std::optional<std::string> MySave::SaveCloud() { return PrepareSave(); }

bool MySave::LoadCloud(const std::string& jsonString) {
    foundation::ParsedSave<MySave> parsed = foundation::ParseSave<MySave>(jsonString);
    std::string problem;
    if (parsed.kind == foundation::ParsedSave<MySave>::Kind::NotARecord) problem = parsed.error;
    else if (!parsed.holdsRecord()) problem = "不是存档记录";
    else problem = Problem(*parsed.record);
    if (problem.empty() && !PassesCheck(*parsed.record, ComputeCrc(*parsed.record))) problem = "校验未通过";
    if (!problem.empty()) {
        Debug::LogError("云存档未写入：" + problem);
        return false;
    }
    const foundation::SaveFile file = File();
    if (file.Exists()) {
        // The copy keeps the file's own bytes.
        try {
            const std::filesystem::path backup = engine::File::AsideName(SavePath(), "backup");
            engine::File::WriteAllText(backup, engine::File::ReadAllText(SavePath()));
            Debug::Log("当前存档已备份：" + backup.string());
        } catch (const engine::IOError& e) {
            Debug::LogError(std::string("云存档未写入：") + e.what());
            return false;
        }
    }
    if (!file.Write(jsonString)) {
        Debug::LogError("云存档未写入");
        return false;
    }
    return true;
}

}  // namespace Tindrel1EX
