/*
 * Moves the live record between memory, the save file, the cloud text and a backup in the
 * preferences. Text from all three sources passes through Parse, and Instance is replaced only by
 * a record that Parse accepted or by a fresh one. Writing goes through Serialize, and
 * Main::SaveCheck decides whether the file may be touched at all. Instance must exist before Save,
 * New2 or SetBackup, which use it without a test.
 */
#include "classic/rules/SingleSave.h"

#include <cmath>
#include <filesystem>
#include <type_traits>

#include "classic/rules/MSGManager.h"
#include "classic/rules/Main.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/FileSystem.h"
#include "engine/PlayerPrefs.h"
#include "foundation/SaveFile.h"
#include "platform/format/Convert.h"
#include "platform/format/Format.h"
#include "platform/json/Json.h"

namespace tindrel1 {

using engine::Debug;

// Null until Init or a load fills it. Replacing it destroys the old record, so pointers into the
// record must not be kept across a load.
std::unique_ptr<SingleSave> SingleSave::Instance;

namespace {

engine::DateTime Now() { return engine::Clock::Current().Now(); }

// Older or edited files may hold shorter lock arrays; the pages index them by the new-game length.
void PadTo(std::vector<int>& lock, const std::vector<int>& defaults) {
    // Starts at the present length, so stored entries stay: a list of 4 against a default of 6
    // gains default entries 4 and 5.
    for (std::size_t i = lock.size(); i < defaults.size(); ++i) lock.push_back(defaults[i]);
}

void PadLocks(SingleSave& save) {
    // A default-built record supplies the new-game lengths and values, so they are not repeated
    // here.
    const SingleSave fresh;
    PadTo(save.resLock100, fresh.resLock100);
    PadTo(save.resLock110, fresh.resLock110);
    PadTo(save.resLock120, fresh.resLock120);
    PadTo(save.resLock130, fresh.resLock130);
    PadTo(save.page200Lock, fresh.page200Lock);
    PadTo(save.page210Lock, fresh.page210Lock);
    PadTo(save.page220Lock, fresh.page220Lock);
    PadTo(save.page400Lock, fresh.page400Lock);
}

// A NaN or an infinity would be written as a string the file's readers do not expect; such a
// value can only come from a damaged record, and 0 is the value every rule starts from.
struct FiniteGuard {
    // Counts over the whole record, nested ones included, as the same guard is passed down.
    int replaced = 0;
    template <class F>
    void field(std::string_view, F& value) {
        // Strings, integers and lock arrays match neither branch and are left alone.
        if constexpr (std::is_floating_point_v<F>) {
            if (!std::isfinite(value)) {
                value = 0;
                ++replaced;
            }
        } else if constexpr (platform::json::Record<F>) {
            value.visit(*this);
        }
    }
};

foundation::SaveFile File() { return {SingleSave::Path0(), SingleSave::Path()}; }

// The record a text holds, or null when it holds none that can be read or played.
std::unique_ptr<SingleSave> Parse(const std::string& text, std::string& why) {
    // Checks in order: the text must hold a record before it is dereferenced, and Problem must
    // find nothing before the locks are padded. On success why ends up empty.
    foundation::ParsedSave<SingleSave> parsed = foundation::ParseSave<SingleSave>(text);
    if (!parsed.holdsRecord()) {
        why = parsed.error.empty() ? "不是存档" : parsed.error;
        return nullptr;
    }
    why = SingleSave::Problem(*parsed.record);
    if (!why.empty()) return nullptr;
    PadLocks(*parsed.record);
    // The move is needed: a member of a local is not moved implicitly, and a unique_ptr cannot be
    // copied.
    return std::move(parsed.record);
}

}  // namespace

std::string SingleSave::Path0() { return engine::Application::persistentDataPath() + "/第一章"; }
std::string SingleSave::Path() { return Path0() + "/Save1.txt"; }

std::string SingleSave::Serialize(const SingleSave& save) {
    return platform::json::write(save, platform::json::Layout::EngineUtility);
}

void SingleSave::Init() { Instance = std::make_unique<SingleSave>(); }

// The number under PLID1 is drawn once and then reused. A time1 of 0 counts as not set, so a
// record that already carries a number keeps it.
void SingleSave::New2() {
    if (!engine::PlayerPrefs::HasKey("PLID1")) {
        engine::PlayerPrefs::SetInt("PLID1", engine::Random::Current().Next());
        Debug::Log(std::to_string(engine::PlayerPrefs::GetInt("PLID1")));
    }
    if (Instance->time1 == 0) Instance->time1 = engine::PlayerPrefs::GetInt("PLID1");
}

bool SingleSave::Save() {
    if (!Main::SaveCheck) return false;
    FiniteGuard guard;
    // Works on the live record, not a copy, so play goes on with the same zeros that are written.
    Instance->visit(guard);
    if (guard.replaced > 0)
        Debug::LogWarning("存档中有" + std::to_string(guard.replaced) + "个数值不是有限数，已按0写入");
    return static_cast<bool>(File().Write(Serialize(*Instance)));
}

SingleSave::LoadResult SingleSave::Load() {
    const foundation::SaveFile file = File();
    if (!file.Exists()) {
        (void)Save();  // the record in hand; a refused write is logged and the next save tries again
        return LoadResult::Written;
    }
    const foundation::SaveFile::Text read = file.Read();
    if (!read) {
        // Not readable at all (permissions): keep it and do not write over it.
        Debug::LogError("存档无法读取：" + read.error);
        // A fresh record is about to be in hand; with saving off, it cannot replace the file that
        // would not open.
        Main::SaveCheck = false;
        Init();
        return LoadResult::Unreadable;
    }
    if (read.text.empty()) return LoadResult::Loaded;
    std::string why;
    std::unique_ptr<SingleSave> record = Parse(read.text, why);
    if (record) {
        Instance = std::move(record);
        return LoadResult::Loaded;
    }
    // Done before the move is tried, so both outcomes below leave a playable record.
    Init();
    Debug::LogWarning("存档无法读取（" + why + "）");
    // Once the file is moved, its path is free and saving can go on; if the move fails, saving
    // stops so the old content stays.
    if (!file.KeepAside()) {
        Debug::LogError("存档无法移到一旁，本次不再存档");
        Main::SaveCheck = false;
        return LoadResult::Unreadable;
    }
    return LoadResult::KeptAside;
}

// A rejected text leaves the current record in place and the game running; an accepted one is
// saved and the application quits.
void SingleSave::LoadCloud() {
    Main* main = Main::Instance();
    if (!main) return;
    std::string why;
    std::unique_ptr<SingleSave> record = Parse(main->CloudText, why);
    if (!record) {
        Debug::LogError("云存档无法读取：" + why);
        return;
    }
    Instance = std::move(record);
    Save();
    engine::Application::Quit();
}

// Stores the record as it stands, without the finite-number pass that Save makes, and keeps the
// time of the backup beside it.
void SingleSave::SetBackup() {
    engine::PlayerPrefs::SetString("T1Instance", Serialize(*Instance));
    const std::string when = platform::format::Format("{0:g}", Now());
    // Drops the first two UTF-16 units of the date text; a date starting with 2031 would start
    // with 31.
    engine::PlayerPrefs::SetString("T1SaveTime", std::string(platform::format::Utf16DropPrefix(when, 2)));
    MSGManager::Post(platform::format::Format("{0:T} 当前存档已备份", Now()));
}

// Replaces only the record in memory; the save file keeps its content until the next Save.
void SingleSave::ReadBackup() {
    if (!engine::PlayerPrefs::HasKey("T1Instance")) return;
    std::string why;
    std::unique_ptr<SingleSave> record = Parse(engine::PlayerPrefs::GetString("T1Instance"), why);
    if (!record) {
        Debug::LogError("备份存档无法读取：" + why);
        return;
    }
    Instance = std::move(record);
    MSGManager::Post(platform::format::Format("{0:T} 已加载备份存档", Now()));
}

}  // namespace tindrel1
