// The static facades of the engine (Time, Application) over the current engine.
#include <cstdlib>
#include <string>
#include <pwd.h>
#include <unistd.h>

#include "EngineImpl.h"
#include "PrefsStore.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileSystem.h"
#include "engine/Screen.h"
#include "engine/SceneChanges.h"
#include "engine/Time.h"

namespace engine {

float Time::deltaTime() {
    const Engine::Impl& i = CurrentImpl();
    // Inside FixedUpdate code gets the fixed step length, so the same formula works in both kinds
    // of update.
    return i.inFixedStep ? fixedDeltaTime() : i.deltaTime;
}
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return static_cast<double>(CurrentImpl().timeNs) / 1e9; }
std::uint64_t Time::frameCount() { return CurrentImpl().frameCount; }

int Screen::width() { return CurrentImpl().screenWidth; }
int Screen::height() { return CurrentImpl().screenHeight; }
void Screen::SetSize(int width, int height) {
    constexpr int kMost = 100000;
    // Sizes outside 1 to 100000 are ignored without an error, and the old size stays.
    if (width < 1 || height < 1 || width > kMost || height > kMost) return;
    Engine::Impl& i = CurrentImpl();
    // An unchanged size returns early, so it does not count as a scene change.
    if (i.screenWidth == width && i.screenHeight == height) return;
    i.screenWidth = width;
    i.screenHeight = height;
    NoteSceneChange();
}

std::filesystem::path Application::DefaultPersistentDataPath() {
    // Used only when it is an absolute path; an empty or relative value falls through to the home
    // folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "tindrel";
    const char* home = std::getenv("HOME");
    // Without a usable HOME the user database is asked; if that gives nothing either, the path
    // starts at the current folder.
    if (!home || !*home) {
        if (const passwd* pw = ::getpwuid(::getuid())) home = pw->pw_dir;
    }
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "tindrel";
}

std::string Application::persistentDataPath() {
    Engine::Impl& i = CurrentImpl();
    if (i.dataPath.empty()) i.dataPath = DefaultPersistentDataPath();
    // The preparation runs once per chosen folder. The flag is set after CreateDirectory, so if
    // that throws, the next call tries again.
    if (!i.dataPathReady) {
        Directory::CreateDirectory(i.dataPath);
        i.dataPathReady = true;
        // Writes cut short by an earlier crash leave their temporary files; nothing reads them.
        if (const int removed = File::RemoveStaleTemporaries(i.dataPath); removed > 0)
            Debug::Log("Removed " + std::to_string(removed) + " temporary files of interrupted writes from " +
                       i.dataPath.string());
    }
    // Trailing slashes are cut so that callers can append "/name"; a lone "/" stays as it is.
    std::string text = i.dataPath.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

void Application::SetPersistentDataPath(const std::filesystem::path& folder) {
    Engine::Impl& i = CurrentImpl();
    i.dataPath = folder;
    // The new folder is created and cleared on the next call of persistentDataPath, not here.
    i.dataPathReady = false;
    i.prefs.reset();  // the preference file lives in the data folder
}

void Application::Quit() {
    // Just records the wish: the current frame goes on and runs the quit steps at its end. Without
    // an engine the call does nothing.
    if (Engine::Impl* i = TryCurrentImpl()) i->quitRequested = true;
}

bool Application::isQuitting() {
    Engine::Impl* i = TryCurrentImpl();
    // True from the call of Quit on, so also during the rest of that frame, before
    // OnApplicationQuit has run.
    return i && i->quitRequested;
}

int Application::AddQuitHook(std::function<void()> hook) {
    Engine::Impl& i = CurrentImpl();
    const int id = i.nextQuitHook++;
    // Appended, so hooks run in the order they were added.
    i.quitHooks.emplace_back(id, std::move(hook));
    return id;
}

void Application::RemoveQuitHook(int id) {
    Engine::Impl& i = CurrentImpl();
    // An unknown id is ignored, so removing a hook twice does no harm.
    std::erase_if(i.quitHooks, [id](const auto& h) { return h.first == id; });
}

}  // namespace engine
