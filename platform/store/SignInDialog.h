#pragma once
// The store's sign-in dialog, built in code over the current scene (the store layer's own UI).
//
//   StoreSignIn                      root (Canvas drawn above the scene's own UI)
//     Shade                          dims the scene, catches taps
//       Dialog/Title                 "账号登录"
//       Dialog/Nickname              one-line input, placeholder "请输入昵称"
//       Dialog/Password              (with a password only) password input, placeholder "请输入密码"
//       Dialog/Hint                  what is wrong with the nickname, empty while nothing is
//       Dialog/Confirm, Dialog/Cancel  buttons "确定" and "取消"
//
// Rules:
// - A nickname has 1 to kMaxNicknameLength characters once the blanks around it are dropped.
//   The field takes whatever is typed (nothing is cut behind the player's back); a nickname that
//   is too long is named in the hint as soon as it is typed, an empty one after a confirm, and
//   the hint clears as soon as the nickname is fine again.
// - Confirm with a fine nickname calls on_confirm once and closes the dialog; otherwise it only
//   shows the hint. Submitting the field (Enter) confirms.
// - Cancel calls on_cancel once and closes it. A dialog destroyed any other way (its scene ends)
//   counts as cancelled, unless it already answered.
// - With a password (ShowWithPassword, for accounts kept by a shared store): confirm also needs a
//   password ("密码不能为空"), then calls on_confirm with both and waits, showing "正在登录…"
//   with the fields and the confirm button shut, until the caller answers: Accept() closes it,
//   Refuse(text) shows the text and lets the player try again (the password stays as typed: the
//   page keeps what the player typed in a password field and is never told its text). Cancel
//   stays open while it waits. The password field is a password field: the page draws dots and
//   its text never goes into the page's UI tree.
#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine::ui {
class Button;
class InputField;
class Text;
}  // namespace engine::ui

namespace platform::store {

class SignInDialog : public engine::Behaviour {
public:
    static constexpr const char* kRootName = "StoreSignIn";
    static constexpr std::size_t kMaxNicknameLength = 16;
    static constexpr const char* kEmptyHint = "昵称不能为空";
    static constexpr const char* kTooLongHint = "昵称最多16个字，请改短一些";
    static constexpr const char* kEmptyPasswordHint = "密码不能为空";
    static constexpr const char* kCheckingHint = "正在登录…";
    using Confirmed = std::function<void(const std::string& nickname)>;
    using PasswordConfirmed = std::function<void(const std::string& nickname, const std::string& password)>;
    using Cancelled = std::function<void()>;

    static SignInDialog* Show(Confirmed on_confirm, Cancelled on_cancel);
    static SignInDialog* ShowWithPassword(PasswordConfirmed on_confirm, Cancelled on_cancel);

    // With a password: the caller's answer to a confirm.
    void Accept();
    void Refuse(const std::string& why);

    void OnDestroy() override;

    // What a press of the buttons does (the page presses them through the controls).
    void Confirm();
    void Cancel();

private:
    static SignInDialog* Make(Cancelled on_cancel);
    void Build(bool with_password);
    void Finish();
    void SetWaiting(bool waiting);
    enum class Problem { None, Empty, TooLong, NoPassword };
    static Problem ProblemOf(const std::string& nickname);
    void ShowHint(Problem problem);

    Confirmed on_confirm_;
    PasswordConfirmed on_password_confirm_;
    Cancelled on_cancel_;
    bool answered_ = false;
    bool waiting_ = false;
    engine::ui::InputField* nickname_ = nullptr;
    engine::ui::InputField* password_ = nullptr;
    engine::ui::Text* hint_ = nullptr;
    engine::ui::Button* confirm_ = nullptr;
};

}  // namespace platform::store
