/*
 * Init creates a default record, then either loads the existing file or builds a new world. Load
 * sends unusable text to StartOver; otherwise it installs the record and tests its checksum, and
 * only a pass leads to the version step. The two GameController flags carry the outcome to Save,
 * which refuses to write unless both are true.
 */
#include "v2_prototype/V2Save.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileSystem.h"
#include "foundation/SaveChecksum.h"
#include "foundation/SaveFile.h"
#include "platform/json/Json.h"
#include "platform/settings/Settings.h"
#include "v2_prototype/GameController.h"

namespace TindrelV2 {

using engine::Debug;

namespace {

foundation::SaveFile File() { return {V2Save::SavePathDirectory(), V2Save::SavePath()}; }

}  // namespace

std::string V2Save::SavePathDirectory() { return engine::Application::persistentDataPath() + "/Tindrel2/"; }
std::string V2Save::SavePath() { return engine::Application::persistentDataPath() + "/Tindrel2/Save2.txt"; }

std::string V2Save::Serialize(const V2Save& save) {
    return platform::json::write(save, platform::json::Layout::Indented);
}

std::string V2Save::ComputeCrc(const V2Save& save) {
    return foundation::SaveChecksumOf(Serialize(save), foundation::SaveLayout::Indented);
}

bool V2Save::SetAcceptedCheckText(const std::string& text) { return acceptedCheckText_.Set(text); }

void V2Save::ClearAcceptedCheckText() { acceptedCheckText_.Clear(); }

void V2Save::Init() {
    Debug::Log("V2Save Init");
    // Comes before Load, whose checksum test consults this text.
    acceptedCheckText_.Configure(platform::settings::Current().V2AcceptedChecksum(), "v2.accepted_checksum");
    Instance = std::make_unique<V2Save>();
    if (File().Exists()) {
        Load();
        return;
    }
    try {
        if (!engine::Directory::Exists(SavePathDirectory())) engine::Directory::CreateDirectory(SavePathDirectory());
    } catch (const engine::IOError& e) {
        Debug::LogError(e.what());  // nothing is written here; the world is in memory only
    }
    NewData();
}

void V2Save::Load() {
    using Kind = foundation::LoadedSave<V2Save>::Kind;
    const foundation::SaveFile file = File();
    if (!file.Exists()) return;
    Debug::Log("发现存档文件");
    foundation::LoadedSave<V2Save> loaded = foundation::LoadSave<V2Save>(file);
    // Unreadable, or not JSON, or a list or the clock null, or a value of the wrong kind:
    // nothing of it can be played.
    if (loaded.kind == Kind::Unreadable || loaded.kind == Kind::NotARecord) {
        StartOver(nullptr, loaded.error);
        return;
    }
    if (foundation::IsShortSave(loaded.text)) {
        // A short text that still parsed keeps its record; otherwise null makes StartOver use a
        // default one.
        StartOver(loaded.kind == Kind::Record ? std::move(loaded.record) : nullptr, "不足41个字符");
        return;
    }

    // Installed before the test because CRCCheck reads Instance. On a mismatch the record stays in
    // use, but the false flag skips the upgrade and blocks Save.
    Instance = std::move(loaded.record);
    CRCCheck();
    if (GameController::CRCCheck) {
        Debug::Log("存档已读取");
        VersionUpdate();
    }
}

void V2Save::StartOver(std::unique_ptr<V2Save> record, const std::string& why) {
    Debug::LogError("存档无法使用：" + why);
    const bool keptAside = static_cast<bool>(File().KeepAside());
    Instance = record ? std::move(record) : std::make_unique<V2Save>();
    NewData();
    // A file that could not be kept aside must never be written over.
    if (!keptAside) GameController::TimeCheck = false;
    Debug::Log("存档损坏，重新创建");
}

void V2Save::CRCCheck() {
    const V2Save& save = *Instance;
    GameController::CRCCheck = foundation::TestSaveChecksum(save.crc, ComputeCrc(save), acceptedCheckText_);
}

void V2Save::VersionUpdate() {
    V2Save& save = *Instance;
    // Only exactly 5 is raised; a default record's version 1 stays 1.
    if (save.Version == 5) {
        save.Version = 6;
        Debug::Log("存档版本已升级至：" + std::to_string(save.Version));
    }
}

bool V2Save::Save() {
    if (!GameController::CRCCheck || !GameController::TimeCheck) return false;
    V2Save& save = *Instance;
    // Set before serialising so the file carries the new checksum. The old crc value does not
    // affect the result, since its digits are not covered.
    save.crc = ComputeCrc(save);
    Debug::Log("当前CRC为：" + save.crc);
    // The closing line feed is added after the checksum is taken, so it is not part of the summed
    // text.
    if (!File().Write(Serialize(save) + "\n")) return false;
    Debug::Log("存档已写入");
    return true;
}

}  // namespace TindrelV2
