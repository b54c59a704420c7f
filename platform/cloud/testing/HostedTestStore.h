#pragma once
// Tests and benchmarks against a real hosted store: the one named by the environment variable
// TINDREL_HOSTED_STORE_ENV (the path of the store's server.env: "url=..." and "app_id=..."
// lines), fresh accounts on it, and waiting for its answers.
//
// Rules:
// - Without the variable there is no store: FromEnvironment() is none with the reason, and the
//   tests skip. A variable naming a file that cannot be read, or lacks "url=", is an error.
// - Fresh accounts have random nicknames (prefix + 10 hex digits), so tests never share one and
//   nothing on the store has to be wiped between runs.
// - Await() steps frames that take no game time, with short real sleeps, until the task is done
//   (the store answers in real time while the game's clock is fake); it gives up after 30 s.
#include <optional>
#include <string>

#include "engine/Task.h"
#include "engine/testing/EngineHarness.h"
#include "platform/cloud/HostedCloudStore.h"

namespace platform::cloud::testing {

inline constexpr const char* kHostedStoreEnv = "TINDREL_HOSTED_STORE_ENV";

struct HostedServer {
    std::string url;
    std::string app_id = "tindrel";
    HostedCloudStore::Options Options(int timeout_seconds = 10) const;
};

std::optional<HostedServer> FromEnvironment(std::string* why_none);

std::string FreshNickname(const std::string& prefix);

// Steps until `done()` or the time is up; false when it never came.
bool StepUntil(engine::testing::EngineHarness& harness, const std::function<bool()>& done, double seconds = 30);

template <class T>
T Await(engine::testing::EngineHarness& harness, engine::Task<T>& task) {
    if (!StepUntil(harness, [&] { return task.IsCompleted(); }))
        throw std::runtime_error("the hosted store did not answer in time");
    return task.Result();
}

// A new account on `store`, its session in use there.
AccountSession SignUpFresh(engine::testing::EngineHarness& harness, HostedCloudStore& store, const std::string& prefix,
                           const std::string& password = "pw-Tindrel-1");

}  // namespace platform::cloud::testing
