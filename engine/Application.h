#pragma once
// Application: persistent data folder and quitting.
//
// Rules:
// - persistentDataPath(): the folder set for the engine, else $XDG_DATA_HOME/tindrel, else
//   ~/.local/share/tindrel. It is created (owner only) when first asked for, and the temporary
//   files that interrupted writes left in it are removed then. No trailing slash, so game code
//   appends "/第一章/Save1.txt" and the like.
// - Quit() asks to quit; it is idempotent. At the end of the frame in which it was first asked
//   (after destruction and scene change) the quit steps run once: OnApplicationQuit() of every
//   live behaviour in creation order, then the quit hooks in the order added. Asking again,
//   also from inside a quit step, changes nothing.
// - isQuitting() is true from the first Quit() on. After the quit steps the engine keeps running
//   completions (delays, posted work) for a short grace time so that a quit step may await, and
//   then reports finished(); behaviours get no more fixed steps, updates or delayed calls.

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class Application {
public:
    static std::string persistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& folder);
    static std::filesystem::path DefaultPersistentDataPath();

    static void Quit();
    static bool isQuitting();
    // Returns an id for RemoveQuitHook.
    static int AddQuitHook(std::function<void()> hook);
    static void RemoveQuitHook(int id);
};

}  // namespace engine
