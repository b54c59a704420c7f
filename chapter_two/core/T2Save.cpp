#include "chapter_two/core/T2Save.h"

#include "chapter_two/core/Event.h"
#include "chapter_two/core/T2Controller.h"
#include "chapter_two/core/T2OldSaves.h"
#include "chapter_two/core/T2UIStatics.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileSystem.h"
#include "foundation/Pallurmono.h"
#include "platform/format/Convert.h"
#include "platform/json/Json.h"

namespace tindrel2 {

using engine::Debug;

std::string T2Save::Path() { return engine::Application::persistentDataPath() + "/第二章/"; }
std::string T2Save::FilePath() { return Path() + "/T2Data.txt"; }

namespace {
template <class T>
T* Lookup(IntMap<T>& map, int key) {
    return map.contains(key) ? &map.at(key) : nullptr;
}
}  // namespace

BuildData* T2Save::Build(int key) { return Lookup(BuildList, key); }
ResData* T2Save::Res(int key) { return Lookup(ResList, key); }
UnlockData* T2Save::Unlock(int key) { return Lookup(UnlockList, key); }
UpgradeData* T2Save::Upgrade(int key) { return Lookup(UpgradeList, key); }
double T2Save::Stock(int key) const { return ResList.contains(key) ? ResList.at(key).Amount : 0; }

std::string T2Save::Serialize(const T2Save& save) {
    return platform::json::write(save, platform::json::Layout::Indented);
}

std::string T2Save::ComputeCrc(const T2Save& save) {
    const std::string text = Serialize(save);
    return foundation::Pallurmono::ToCRC16(platform::format::Utf16DropPrefix(text, kCheckedFrom));
}

void T2Save::Init() { Instance = std::make_unique<T2Save>(); }

void T2Save::NewData() { Debug::Log("新建存档"); }

T2Save::LoadResult T2Save::LoadData() {
    auto record = std::make_unique<T2Save>();
    std::string text;
    try {
        text = platform::json::decode_file_text(engine::File::ReadAllText(FilePath()));
        if (!platform::json::read_into(*record, text)) {
            Debug::LogError("存档不是记录：" + FilePath());
            return LoadResult::Unreadable;
        }
    } catch (const engine::IOError& e) {
        Debug::LogError(e.what());
        return LoadResult::Unreadable;
    } catch (const platform::json::ReadError& e) {
        Debug::LogError(std::string("存档无法读取：") + e.what());
        return LoadResult::Unreadable;
    }
    Instance = std::move(record);
    T2Save& save = *Instance;
    T2Controller* controller = T2Controller::Instance();

    if (save.version >= 1 && save.version <= 6) return TakeOverOldLayout(text);
    if (save.version != kVersion) return LoadResult::Refused;

    const std::string computed = ComputeCrc(save);
    Debug::Log(computed);
    Debug::Log(save.crc);
    const bool passed = computed == save.crc;
    if (controller) controller->crcCheck = passed;
    if (!passed) T2UIStatics::MC.Execute("6号检测不通过");
    save.loadtime += 1;
    return passed ? LoadResult::Passed : LoadResult::Failed;
}

// An older layout is checked by its own layout class on the text just read (not on a file of
// that layout elsewhere, which a genuine old save may lack); a pass takes the record as read, each
// field the layout lacks at its value after construction, and relabels it.
T2Save::LoadResult T2Save::TakeOverOldLayout(const std::string& text) {
    T2Save& save = *Instance;
    const int old = save.version;
    switch (CheckOldLayout(old, text)) {
        case OldLayoutCheck::Passed: break;
        case OldLayoutCheck::Failed: return LoadResult::Failed;
        case OldLayoutCheck::OtherVersion: return LoadResult::Refused;
        case OldLayoutCheck::Unreadable: return LoadResult::Unreadable;
    }
    save.version = kVersion;
    T2UIStatics::MC.Execute("存档版本" + std::to_string(old) + "已升级到" + std::to_string(kVersion));
    return LoadResult::Passed;
}

bool T2Save::SaveData() {
    T2Save& save = *Instance;
    save.crc = ComputeCrc(save);
    const std::string text = Serialize(save);
    try {
        if (!engine::Directory::Exists(Path())) engine::Directory::CreateDirectory(Path());
        engine::File::WriteAllText(FilePath(), text + "\n");
    } catch (const engine::IOError& e) {
        Debug::LogError(std::string("存档写入失败：") + e.what());
        return false;
    }
    Debug::Log("已保存" + save.crc);
    return true;
}

bool T2Save::LoadCloud() {
    const T2Controller* controller = T2Controller::Instance();
    if (!controller) return false;
    auto record = std::make_unique<T2Save>();
    try {
        if (!platform::json::read_into(*record, controller->CloudText)) {
            Debug::LogError("云存档不是记录，未采用");
            return false;
        }
    } catch (const platform::json::ReadError& e) {
        Debug::LogError(std::string("云存档无法读取，未采用：") + e.what());
        return false;
    }
    if (record->version != kVersion || ComputeCrc(*record) != record->crc) {
        Debug::LogError("云存档未通过检测，未采用");
        return false;
    }
    T2UIStatics::MC.Execute("存档已下载");
    Instance = std::move(record);
    ExitGameEvent::Trigger();
    return true;
}

}  // namespace tindrel2
