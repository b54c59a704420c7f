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
#include "platform/format/Convert.h"
#include "platform/format/Format.h"
#include "platform/json/Json.h"

namespace tindrel1 {

using engine::Debug;

std::unique_ptr<SingleSave> SingleSave::Instance;

namespace {

engine::DateTime Now() { return engine::Clock::Current().Now(); }

// Older or edited files may hold shorter lock arrays; the pages index them by the new-game length.
void PadTo(std::vector<int>& lock, const std::vector<int>& defaults) {
    for (std::size_t i = lock.size(); i < defaults.size(); ++i) lock.push_back(defaults[i]);
}

void PadLocks(SingleSave& save) {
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
    int replaced = 0;
    template <class F>
    void field(std::string_view, F& value) {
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

// "Save1.damaged-<local time>.txt" beside the save, under a name no file has yet.
std::filesystem::path AsideName() {
    const engine::DateTime now = Now();
    const std::string stamp = platform::format::Format("{0:D4}{1:D2}{2:D2}-{3:D2}{4:D2}{5:D2}", now.Year(),
                                                       now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second());
    const std::filesystem::path folder = SingleSave::Path0();
    std::filesystem::path name = folder / ("Save1.damaged-" + stamp + ".txt");
    for (int n = 2; engine::File::Exists(name); ++n)
        name = folder / ("Save1.damaged-" + stamp + "-" + std::to_string(n) + ".txt");
    return name;
}

// The record a text holds, or null when it holds none that can be read.
std::unique_ptr<SingleSave> Parse(const std::string& text, std::string& why) {
    auto record = std::make_unique<SingleSave>();
    try {
        if (!platform::json::read_into(*record, text)) {
            why = "不是存档";
            return nullptr;
        }
    } catch (const std::exception& e) {
        why = e.what();
        return nullptr;
    }
    PadLocks(*record);
    return record;
}

}  // namespace

std::string SingleSave::Path0() { return engine::Application::persistentDataPath() + "/第一章"; }
std::string SingleSave::Path() { return Path0() + "/Save1.txt"; }

std::string SingleSave::Serialize(const SingleSave& save) {
    return platform::json::write(save, platform::json::Layout::EngineUtility);
}

void SingleSave::Init() { Instance = std::make_unique<SingleSave>(); }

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
    Instance->visit(guard);
    if (guard.replaced > 0)
        Debug::LogWarning("存档中有" + std::to_string(guard.replaced) + "个数值不是有限数，已按0写入");
    try {
        engine::Directory::CreateDirectory(Path0());
        engine::File::WriteAllText(Path(), Serialize(*Instance));
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("存档写入失败：") + e.what());
        return false;
    }
}

SingleSave::LoadResult SingleSave::Load() {
    if (!engine::File::Exists(Path())) {
        Save();
        return LoadResult::Written;
    }
    std::string text;
    try {
        text = engine::File::ReadAllText(Path());
    } catch (const std::exception& e) {
        // Not readable at all (permissions, a folder in its place): keep it and do not write over it.
        Debug::LogError(std::string("存档无法读取：") + e.what());
        Main::SaveCheck = false;
        Init();
        return LoadResult::Unreadable;
    }
    if (text.empty()) return LoadResult::Loaded;
    std::string why;
    std::unique_ptr<SingleSave> record = Parse(text, why);
    if (record) {
        Instance = std::move(record);
        return LoadResult::Loaded;
    }
    Init();
    const std::filesystem::path aside = AsideName();
    std::error_code ec;
    std::filesystem::rename(Path(), aside, ec);
    if (ec) {
        Debug::LogError("存档无法读取（" + why + "），也无法移到一旁（" + ec.message() + "），本次不再存档");
        Main::SaveCheck = false;
        return LoadResult::Unreadable;
    }
    Debug::LogWarning("存档无法读取（" + why + "），已移到一旁：" + aside.string());
    return LoadResult::KeptAside;
}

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

void SingleSave::SetBackup() {
    engine::PlayerPrefs::SetString("T1Instance", Serialize(*Instance));
    const std::string when = platform::format::Format("{0:g}", Now());
    engine::PlayerPrefs::SetString("T1SaveTime", std::string(platform::format::Utf16DropPrefix(when, 2)));
    MSGManager::Post(platform::format::Format("{0:T} 当前存档已备份", Now()));
}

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
