#include "v2_prototype/V2Save.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileSystem.h"
#include "foundation/Pallurmono.h"
#include "foundation/SaveChecksum.h"
#include "platform/format/Convert.h"
#include "platform/json/Json.h"
#include "platform/settings/Settings.h"
#include "v2_prototype/GameController.h"

namespace TindrelV2 {

using engine::Debug;

namespace {

// The checksum covers the text from character 21 on (counted in UTF-16 units, as the text is).
constexpr std::size_t kCheckedFrom = 21;
// A text shorter than this counts as damaged.
constexpr std::size_t kShortestSave = 41;

}  // namespace

std::string V2Save::SavePathDirectory() { return engine::Application::persistentDataPath() + "/Tindrel2/"; }
std::string V2Save::SavePath() { return engine::Application::persistentDataPath() + "/Tindrel2/Save2.txt"; }

std::string V2Save::Serialize(const V2Save& save) { return platform::json::write(save, platform::json::Layout::Indented); }

std::string V2Save::ComputeCrc(const V2Save& save) {
    return foundation::Pallurmono::ToCRC16(platform::format::Utf16DropPrefix(Serialize(save), kCheckedFrom));
}

bool V2Save::SetAcceptedCheckText(const std::string& text) { return acceptedCheckText_.Set(text); }

void V2Save::ClearAcceptedCheckText() { acceptedCheckText_.Clear(); }

void V2Save::Init() {
    Debug::Log("V2Save Init");
    acceptedCheckText_.Configure(platform::settings::Current().V2AcceptedChecksum(), "v2.accepted_checksum");
    Instance = std::make_unique<V2Save>();
    if (engine::File::Exists(SavePath())) {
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
    if (!engine::File::Exists(SavePath())) return;
    Debug::Log("发现存档文件");
    std::string text;
    try {
        text = platform::json::decode_file_text(engine::File::ReadAllText(SavePath()));
    } catch (const engine::IOError& e) {
        StartOver(nullptr, e.what());
        return;
    }

    auto record = std::make_unique<V2Save>();
    bool yielded = false;
    try {
        yielded = platform::json::read_into(*record, text);
    } catch (const platform::json::ReadError& e) {
        // Not JSON, or a list or the clock null, or a value of the wrong kind: nothing of it can be played.
        StartOver(nullptr, e.what());
        return;
    }
    if (platform::format::Utf16Length(text) < kShortestSave) {
        StartOver(yielded ? std::move(record) : nullptr, "不足41个字符");
        return;
    }

    Instance = std::move(record);
    CRCCheck();
    if (GameController::CRCCheck) {
        Debug::Log("存档已读取");
        VersionUpdate();
    }
}

void V2Save::StartOver(std::unique_ptr<V2Save> record, const std::string& why) {
    Debug::LogError("存档无法使用：" + why);
    bool keptAside = false;
    try {
        const auto aside = engine::File::MoveAside(SavePath(), "damaged");
        Debug::LogWarning("存档已移到一旁：" + aside.string());
        keptAside = true;
    } catch (const engine::IOError& e) {
        Debug::LogError(e.what());
    }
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
    if (save.Version == 5) {
        save.Version = 6;
        Debug::Log("存档版本已升级至：" + std::to_string(save.Version));
    }
}

bool V2Save::Save() {
    if (!GameController::CRCCheck || !GameController::TimeCheck) return false;
    V2Save& save = *Instance;
    save.crc = ComputeCrc(save);
    Debug::Log("当前CRC为：" + save.crc);
    try {
        if (!engine::Directory::Exists(SavePathDirectory())) engine::Directory::CreateDirectory(SavePathDirectory());
        engine::File::WriteAllText(SavePath(), Serialize(save) + "\n");
    } catch (const engine::IOError& e) {
        Debug::LogError(std::string("存档写入失败：") + e.what());
        return false;
    }
    Debug::Log("存档已写入");
    return true;
}

}  // namespace TindrelV2
