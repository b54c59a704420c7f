#pragma once
// The real-name verification and play-time service, local: a policy from the settings decides
// the result of every check, so both outcomes can be played and tested.
//
// Rules:
// - Init(game_id, switch_account, handler) starts the service; the handler receives every
//   result (code, message) on the main thread, later than the call that asked.
// - StartCheck(user_name, is_store_user): one result per call. The policy is the settings'
//   realname.result_code: 500 passes ("实名认证通过"); any other code fails with that code
//   ("实名认证未通过"). A check before Init does nothing: there is no handler to tell.
// - EnterGame(): tells the service that play has begun (it keeps the fact; nothing is timed
//   locally).
// - SetPolicyForTests(code) overrides the settings.
#include <functional>
#include <optional>
#include <string>

namespace platform::realname {

inline constexpr int kPassed = 500;

using ResultHandler = std::function<void(int code, const std::string& message)>;

class RealNameService {
public:
    static void Init(std::string game_id, bool switch_account, ResultHandler handler);
    static bool IsInitialised();
    static const std::string& GameId();
    static bool SwitchAccount();

    static void StartCheck(const std::string& user_name, bool is_store_user);
    static void EnterGame();
    static bool GameEntered();
    // The user name and store-user flag of the last check started.
    static const std::string& LastCheckedUser();
    static bool LastCheckWasStoreUser();

    static void SetPolicyForTests(std::optional<int> code);
    // Tests only: back to the state before Init.
    static void ResetForTests();
};

}  // namespace platform::realname
