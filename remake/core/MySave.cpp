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
#include "platform/json/Json.h"
#include "platform/settings/Settings.h"
#include "remake/core/GameController.h"
#include "remake/core/TimeSystem.h"

namespace Tindrel1EX {

using engine::Debug;

namespace {

foundation::SaveFile File() { return {MySave::SavePathDirectory(), MySave::SavePath()}; }

}  // namespace

std::string MySave::SavePathDirectory() { return engine::Application::persistentDataPath() + "/第一章重制/"; }
std::string MySave::SavePath() { return engine::Application::persistentDataPath() + "/第一章重制/Save1Ex.txt"; }

std::string MySave::Serialize(const MySave& save) {
    return platform::json::write(save, platform::json::Layout::Indented);
}

std::string MySave::ComputeCrc(const MySave& save) {
    return foundation::SaveChecksumOf(Serialize(save), foundation::SaveLayout::Indented);
}

bool MySave::SetAcceptedCheckText(const std::string& text) { return acceptedCheckText_.Set(text); }

void MySave::ClearAcceptedCheckText() { acceptedCheckText_.Clear(); }

bool MySave::PassesCheck(const MySave& save, const std::string& computed) {
    return save.crc == computed || acceptedCheckText_.Accepts(save.crc);
}

void MySave::Init() {
    Debug::Log("MySave Init");
    writeFailed_ = false;
    writeFailureTold_ = false;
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
    if (!File().Write(*text)) {
        writeFailed_ = true;
        return false;
    }
    writeFailed_ = false;
    writeFailureTold_ = false;
    Debug::Log("存档已写入");
    return true;
}

bool MySave::TakeUntoldWriteFailure() {
    if (!writeFailed_ || writeFailureTold_) return false;
    writeFailureTold_ = true;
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
