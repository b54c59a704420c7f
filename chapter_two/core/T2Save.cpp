/*
 * Loads, checks and writes the single record in T2Save::Instance. LoadData parses the file, puts
 * the record into Instance and then either compares its checksum or, for versions 1 to 6, has
 * TakeOverOldLayout check the same text with the older layout. SaveData stamps a fresh checksum
 * and writes. LoadCloud applies stricter rules to a downloaded text and replaces Instance only
 * after all of them hold.
 */
#include "chapter_two/core/T2Save.h"

#include "chapter_two/core/Event.h"
#include "chapter_two/core/T2Controller.h"
#include "chapter_two/core/T2OldSaves.h"
#include "chapter_two/core/T2UIStatics.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileSystem.h"
#include "foundation/SaveChecksum.h"
#include "foundation/SaveFile.h"
#include "platform/json/Finite.h"
#include "platform/json/Json.h"

namespace tindrel2 {

using engine::Debug;

std::string T2Save::Path() { return engine::Application::persistentDataPath() + "/第二章/"; }
std::string T2Save::FilePath() { return Path() + "/T2Data.txt"; }

namespace {
foundation::SaveFile File() { return {T2Save::Path(), T2Save::FilePath()}; }

// The pointer leads into the record's own map, so it must not be kept across Init, LoadData or
// LoadCloud, which can replace Instance and destroy that map.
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
    return foundation::SaveChecksumOf(Serialize(save), foundation::SaveLayout::Indented);
}

void T2Save::Init() { Instance = std::make_unique<T2Save>(); }

void T2Save::NewData() { Debug::Log("新建存档"); }

T2Save::LoadResult T2Save::LoadData() {
    using Kind = foundation::LoadedSave<T2Save>::Kind;
    foundation::LoadedSave<T2Save> loaded = foundation::LoadSave<T2Save>(File());
    // Every kind but Record returns here with Instance untouched, so the code below can rely on
    // having a record.
    switch (loaded.kind) {
        case Kind::Record: break;
        case Kind::Missing: Debug::LogError("存档不是文件：" + FilePath()); return LoadResult::Unreadable;
        case Kind::Unreadable: Debug::LogError(loaded.error); return LoadResult::Unreadable;
        case Kind::NoRecord: Debug::LogError("存档不是记录：" + FilePath()); return LoadResult::Unreadable;
        case Kind::NotARecord: Debug::LogError("存档无法读取：" + loaded.error); return LoadResult::Unreadable;
    }
    // A number that is not finite spreads through every rate and into every later save.
    if (const std::string at = platform::json::first_non_finite(*loaded.record); !at.empty()) {
        Debug::LogError("存档无法读取：" + at + "不是有限数");
        return LoadResult::Unreadable;
    }
    // Only the record is moved out of loaded, so this reference stays valid for the older-layout
    // check.
    const std::string& text = loaded.text;
    // The record is installed before its version and checksum are judged, so after Refused or
    // Failed Instance holds the record just read.
    Instance = std::move(loaded.record);
    T2Save& save = *Instance;
    T2Controller* controller = T2Controller::Instance();

    // Older layouts must branch off before the comparison below: their checksum covers compact
    // text with their own fields, which this class's indented output would not match.
    if (save.version >= 1 && save.version <= 6) return TakeOverOldLayout(text);
    if (save.version != kVersion) return LoadResult::Refused;

    const bool passed = ChecksumsAgree(ComputeCrc(save), save.crc);
    if (controller) controller->crcCheck = passed;
    if (!passed) T2UIStatics::MC.Execute("6号检测不通过");
    // loadtime is part of the checksummed text, so it may rise only after the comparison. It rises
    // on a failed check too, and crc no longer matches the record until SaveData renews it.
    save.loadtime += 1;
    return passed ? LoadResult::Passed : LoadResult::Failed;
}

// An older layout is checked by its own layout class on the text just read (not on a file of
// that layout elsewhere, which a genuine old save may lack); a pass takes the record as read, each
// field the layout lacks at its value after construction, and relabels it.
T2Save::LoadResult T2Save::TakeOverOldLayout(const std::string& text) {
    T2Save& save = *Instance;
    // The number is copied because version is overwritten before the message is built; a layout 4
    // save is announced as going from 4 to 7.
    const int old = save.version;
    switch (CheckOldLayout(old, text)) {
        case OldLayoutCheck::Passed: break;
        case OldLayoutCheck::Failed: return LoadResult::Failed;
        case OldLayoutCheck::OtherVersion: return LoadResult::Refused;
        case OldLayoutCheck::Unreadable: return LoadResult::Unreadable;
    }
    // Only the label changes here; the record keeps the checksum of its old layout until SaveData
    // computes a new one.
    save.version = kVersion;
    T2UIStatics::MC.Execute("存档版本" + std::to_string(old) + "已升级到" + std::to_string(kVersion));
    return LoadResult::Passed;
}

bool T2Save::SaveData() {
    // Instance must already exist, since it is dereferenced without a test.
    T2Save& save = *Instance;
    save.crc = ComputeCrc(save);
    if (!File().Write(Serialize(save) + "\n")) return false;
    Debug::Log("已保存" + save.crc);
    return true;
}

bool T2Save::LoadCloud() {
    const T2Controller* controller = T2Controller::Instance();
    if (!controller) return false;
    foundation::ParsedSave<T2Save> parsed = foundation::ParseSave<T2Save>(controller->CloudText);
    if (!parsed.holdsRecord()) {
        Debug::LogError(parsed.error.empty() ? std::string("云存档不是记录，未采用")
                                             : "云存档无法读取，未采用：" + parsed.error);
        return false;
    }
    // The candidate stays in a local until it has passed, so a refused text leaves the running
    // game's record as it was.
    std::unique_ptr<T2Save> record = std::move(parsed.record);
    if (const std::string at = platform::json::first_non_finite(*record); !at.empty()) {
        Debug::LogError("云存档未采用：" + at + "不是有限数");
        return false;
    }
    // Unlike LoadData, this takes no older layout: a version 6 text is refused even if its own
    // checksum agrees. The version is tested first, so other layouts are not serialised at all.
    if (record->version != kVersion || ComputeCrc(*record) != record->crc) {
        Debug::LogError("云存档未通过检测，未采用");
        return false;
    }
    T2UIStatics::MC.Execute("存档已下载");
    Instance = std::move(record);
    // The event must follow the replacement, because its listener saves whatever Instance holds.
    ExitGameEvent::Trigger();
    return true;
}

}  // namespace tindrel2
