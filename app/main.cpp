// tindrel: runs the game in real time and serves the page that plays it on 127.0.0.1.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <spawn.h>
#include <string>
#include <thread>
#include <vector>

#include "app/Components.h"
#include "app/Options.h"
#include "app/PageServer.h"
#include "app/PageToken.h"
#include "app/RequestGuard.h"
#include "app/Runner.h"
#include "app/StartScene.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/ui/UiPublisher.h"
#include "foundation/Pallurmono.h"
#include "platform/cloud/CloudStore.h"
#include "platform/cloud/ConfiguredStore.h"
#include "platform/settings/Settings.h"

extern char** environ;

namespace {

tindrel::app::Runner* gRunner = nullptr;

void OnSignal(int) {
    if (gRunner) gRunner->RequestQuit();
}

// Opens the page in the desktop's browser when there is a desktop; a failure is only a note.
void OpenBrowser(const std::string& url) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
    std::signal(SIGCHLD, SIG_IGN);  // nobody waits for the opener
    pid_t pid;
    std::string prog = "xdg-open";
    char* argv[] = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0)
        std::cerr << "Could not open a browser; open the address above yourself.\n";
}

}  // namespace

int main(int argc, char** argv) {
    namespace settings = platform::settings;
    using namespace tindrel::app;

    settings::CommandLine commandLine;
    Options options;
    try {
        commandLine = settings::ParseCommandLine(argc, argv);
        options = ParseOptions(commandLine.rest, TINDREL_ASSETS_DIR, TINDREL_WEB_DIR);
    } catch (const std::exception& e) {
        std::cerr << "tindrel: " << e.what() << "\n" << UsageText();
        return 2;
    }
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }

    std::filesystem::path data =
        options.dataFolder ? *options.dataFolder : engine::Application::DefaultPersistentDataPath();
    try {
        engine::Directory::CreateDirectory(data);  // for its owner only, like every file in it
    } catch (const engine::IOError& e) {
        std::cerr << "tindrel: cannot create the data folder: " << e.what() << "\n";
        return 1;
    }
    try {
        settings::SetCurrent(settings::LoadForRun(commandLine, data));
    } catch (const std::exception& e) {
        std::cerr << "tindrel: settings: " << e.what() << "\n";
        return 2;
    }

    const settings::Settings& run = settings::Current();
    foundation::Pallurmono::SetNetTimeAddress(run.NetTimeAddress());

    RegisterAllComponents();
    engine::EngineOptions engineOptions;
    engineOptions.assetsRoot = options.assets;
    engineOptions.persistentDataPath = data;
    engine::Engine engine(engineOptions);
    // Store accounts and cloud records live in the store the settings name: this machine's own or a shared one.
    platform::cloud::InstallStore(platform::cloud::OpenConfiguredStore(run, data));
    if (!OpenStartScene(engine, options.scene)) {
        std::cerr << "tindrel: no scene named \"" << options.scene.value_or(kStartScene) << "\" in " << options.assets
                  << "\n";
        return 1;
    }

    engine::ui::UiPublisher publisher;
    Runner runner(engine, publisher);
    PageServerOptions serverOptions;
    serverOptions.host = options.listen;
    serverOptions.port = options.port;
    serverOptions.webRoot = options.web;
    serverOptions.fontFile = TINDREL_CJK_FONT;
    if (!std::filesystem::exists(serverOptions.fontFile))
        std::cerr << "tindrel: no Chinese font at " << serverOptions.fontFile.string()
                  << " (Debian's fonts-droid-fallback): a browser without one of its own draws boxes\n";
    // Kept in the data folder: a page left open gets back in after a restart on the same port.
    serverOptions.token = PageToken(data, options.newToken);
    serverOptions.onScreen = [&runner](ScreenSize s) { runner.SetScreen(s.width, s.height); };
    PageServer server(serverOptions, publisher.store(),
                      [&runner](engine::ui::UiInput in) { runner.Submit(std::move(in)); });
    std::string error;
    if (!server.Start(&error)) {
        std::cerr << "tindrel: " << error << "\n";
        return 1;
    }
    std::cout << "Tindrel is running. Open " << server.Url() << "\n" << std::flush;
    if (options.listen != "127.0.0.1" && options.listen != "localhost" && options.listen != "::1")
        std::cerr << "tindrel: listening on " << options.listen
                  << ": anyone who can reach it and has the address above can play\n";
    if (options.open) OpenBrowser(server.Url());

    gRunner = &runner;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    runner.Run();
    gRunner = nullptr;
    platform::cloud::InstallStore(nullptr);

    // Let open pages hear that the game has ended before the server goes.
    for (int i = 0; i < 30 && server.openStreams() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server.Stop();
    std::cout << "Tindrel has ended.\n";
    return 0;
}
