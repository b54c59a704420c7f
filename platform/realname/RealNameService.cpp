/*
 * Answers real-name checks from a local policy code and passes each result to the registered
 * handler through a task posted to the main thread. The calls share one static state, which the
 * posted task looks up again when it runs. A generation number ties a result to the service start
 * it was asked under.
 */
#include "platform/realname/RealNameService.h"

#include "engine/Engine.h"
#include "platform/settings/Settings.h"

namespace platform::realname {

namespace {

struct State {
    bool initialised = false;
    std::string game_id;
    bool switch_account = false;
    ResultHandler handler;
    bool entered = false;
    std::string last_user;
    bool last_store_user = false;
    std::optional<int> policy_override;
    // Results of a service started again must not reach the new handler.
    int generation = 0;
};

State& S() {
    static State state;
    return state;
}

void Deliver(int code, std::string message) {
    const int generation = S().generation;
    engine::Engine::PostToMainThread([generation, code, message = std::move(message)] {
        // A check asked under generation 1 is dropped if Init has made it 2 meanwhile. An empty
        // handler is skipped too, since calling an empty std::function throws.
        if (generation != S().generation || !S().handler) return;
        // A copy: the handler may start the service again.
        ResultHandler handler = S().handler;
        handler(code, message);
    });
}

}  // namespace

void RealNameService::Init(std::string game_id, bool switch_account, ResultHandler handler) {
    ++S().generation;
    S().initialised = true;
    S().game_id = std::move(game_id);
    S().switch_account = switch_account;
    S().handler = std::move(handler);
    S().entered = false;
}

bool RealNameService::IsInitialised() { return S().initialised; }
const std::string& RealNameService::GameId() { return S().game_id; }
bool RealNameService::SwitchAccount() { return S().switch_account; }

void RealNameService::StartCheck(const std::string& user_name, bool is_store_user) {
    if (!S().initialised) return;  // no handler to tell
    // The local policy treats every user alike; who asked is only kept.
    S().last_user = user_name;
    S().last_store_user = is_store_user;
    // Read anew at each check, so changed settings count from the next one; an override wins over
    // them.
    const int code = S().policy_override.value_or(settings::Current().RealNameResultCode());
    Deliver(code, code == kPassed ? "实名认证通过" : "实名认证未通过");
}

void RealNameService::EnterGame() { S().entered = true; }
bool RealNameService::GameEntered() { return S().entered; }
const std::string& RealNameService::LastCheckedUser() { return S().last_user; }
bool RealNameService::LastCheckWasStoreUser() { return S().last_store_user; }

void RealNameService::SetPolicyForTests(std::optional<int> code) { S().policy_override = code; }

void RealNameService::ResetForTests() {
    // The count carries on across the reset. Restarting at 0 would let the next Init reach 1
    // again, and a result still queued from the first generation 1 would reach the new handler.
    const int generation = S().generation + 1;
    S() = State{};
    S().generation = generation;
}

}  // namespace platform::realname
