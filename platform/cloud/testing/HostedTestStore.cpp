/*
 * Reads the file named by the environment variable into a server description, builds store options
 * from it, and signs up throwaway accounts there. Waiting is done by stepping the engine's frames
 * against a real clock, and sign-up is built on that same wait. A missing setting is reported as
 * an empty result, while a broken one throws.
 */
#include "platform/cloud/testing/HostedTestStore.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

namespace platform::cloud::testing {

HostedCloudStore::Options HostedServer::Options(int timeout_seconds) const {
    std::string problem;
    // The url is checked here, not in FromEnvironment, so a badly formed one throws only once
    // options are built.
    auto address = settings::ParseServiceAddress(url, &problem);
    if (!address) throw std::runtime_error("hosted store url in " + std::string(kHostedStoreEnv) + ": " + problem);
    return HostedCloudStore::Options{*address, app_id, timeout_seconds};
}

std::optional<HostedServer> FromEnvironment(std::string* why_none) {
    const char* path = std::getenv(kHostedStoreEnv);
    if (!path || !*path) {
        if (why_none) *why_none = std::string(kHostedStoreEnv) + " is not set: no hosted store to test against";
        return std::nullopt;
    }
    std::ifstream in(path);
    if (!in) throw std::runtime_error(std::string("cannot read the hosted store's ") + path);
    HostedServer server;
    // Other lines are ignored, and the last of repeated ones wins. Without an app_id line the
    // struct's default stays.
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("url=")) server.url = line.substr(4);
        if (line.starts_with("app_id=")) server.app_id = line.substr(7);
    }
    if (server.url.empty()) throw std::runtime_error(std::string("no url= in ") + path);
    return server;
}

std::string FreshNickname(const std::string& prefix) {
    static std::mt19937_64 random{std::random_device{}()};
    static const char* digits = "0123456789abcdef";
    std::string name = prefix;
    for (int i = 0; i < 10; ++i) name += digits[random() % 16];
    return name;
}

bool StepUntil(engine::testing::EngineHarness& harness, const std::function<bool()>& done, double seconds) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        harness.Step(1, 0.0f);
        // Asks again after the step, so a finished wait returns without one more sleep.
        if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

AccountSession SignUpFresh(engine::testing::EngineHarness& harness, HostedCloudStore& store, const std::string& prefix,
                           const std::string& password) {
    engine::Task<AccountSession> signing_up = store.SignUp(FreshNickname(prefix), password);
    // Await takes the task by reference, hence the named variable. If it throws, no session is put
    // in use.
    AccountSession session = Await(harness, signing_up);
    store.UseSession(session.account.ObjectId(), session.token);
    return session;
}

}  // namespace platform::cloud::testing
