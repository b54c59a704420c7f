#pragma once
// The store's sign-in dialog, built in code over the current scene (the store layer's own UI).
//
//   StoreSignIn                      root (Canvas drawn above the scene's own UI)
//     Shade                          dims the scene, catches taps
//       Dialog/Title                 "账号登录"
//       Dialog/Nickname              one-line input, placeholder "请输入昵称", 16 characters at most
//       Dialog/Hint                  "昵称不能为空" after a confirm without a nickname
//       Dialog/Confirm, Dialog/Cancel  buttons "确定" and "取消"
//
// Rules:
// - Confirm with a nickname (blanks around it dropped) calls on_confirm once and closes the
//   dialog; confirm without one only shows the hint. Submitting the field (Enter) confirms.
// - Cancel calls on_cancel once and closes it. A dialog destroyed any other way (its scene ends)
//   counts as cancelled, unless it already answered.
#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine::ui {
class InputField;
class Text;
}  // namespace engine::ui

namespace platform::store {

class SignInDialog : public engine::Behaviour {
 public:
  static constexpr const char* kRootName = "StoreSignIn";
  using Confirmed = std::function<void(const std::string& nickname)>;
  using Cancelled = std::function<void()>;

  static SignInDialog* Show(Confirmed on_confirm, Cancelled on_cancel);

  void OnDestroy() override;

  // What a press of the buttons does (the page presses them through the controls).
  void Confirm();
  void Cancel();

 private:
  void Build();
  void Finish();

  Confirmed on_confirm_;
  Cancelled on_cancel_;
  bool answered_ = false;
  engine::ui::InputField* nickname_ = nullptr;
  engine::ui::Text* hint_ = nullptr;
};

}  // namespace platform::store
