#include "platform/store/SignInDialog.h"

#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace platform::store {

namespace {

using namespace engine::ui;

RectTransform* Rect(engine::GameObject* o, Vector2 size, Vector2 position) {
    auto* r = o->AddComponent<RectTransform>();
    r->sizeDelta = size;
    r->anchoredPosition = position;
    return r;
}

Text* Label(engine::GameObject* parent, const char* name, const std::string& text, int size, Vector2 box,
            Vector2 position) {
    auto* o = engine::GameObject::Create(name, parent);
    Rect(o, box, position);
    auto* t = o->AddComponent<Text>();
    t->SetText(text);
    t->fontSize = size;
    t->alignment = TextAnchor::MiddleCenter;
    t->supportRichText = false;  // a nickname is shown as typed
    return t;
}

Button* MakeButton(engine::GameObject* parent, const char* name, const char* caption, Vector2 position, Color color) {
    auto* o = engine::GameObject::Create(name, parent);
    Rect(o, {300, 110}, position);
    o->AddComponent<Image>()->color = color;
    auto* b = o->AddComponent<Button>();
    auto* text = engine::GameObject::Create("Text", o);
    text->AddComponent<RectTransform>()->Fill();
    auto* t = text->AddComponent<Text>();
    t->SetText(caption);
    t->fontSize = 40;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = {1, 1, 1, 1};
    return b;
}

std::string Trimmed(const std::string& s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t a = 0, b = s.size();
    while (a < b && blank(s[a])) ++a;
    while (b > a && blank(s[b - 1])) --b;
    return s.substr(a, b - a);
}

}  // namespace

SignInDialog* SignInDialog::Show(Confirmed on_confirm, Cancelled on_cancel) {
    SignInDialog* dialog = Make(std::move(on_cancel));
    dialog->on_confirm_ = std::move(on_confirm);
    dialog->Build(false);
    return dialog;
}

SignInDialog* SignInDialog::ShowWithPassword(PasswordConfirmed on_confirm, Cancelled on_cancel) {
    SignInDialog* dialog = Make(std::move(on_cancel));
    dialog->on_password_confirm_ = std::move(on_confirm);
    dialog->Build(true);
    return dialog;
}

SignInDialog* SignInDialog::Make(Cancelled on_cancel) {
    auto* dialog = engine::GameObject::Create(kRootName)->AddComponent<SignInDialog>();
    dialog->on_cancel_ = std::move(on_cancel);
    return dialog;
}

void SignInDialog::Build(bool with_password) {
    auto* root = &gameObject();
    root->AddComponent<RectTransform>();                // the page draws only objects with a rect
    root->AddComponent<Canvas>()->sortingOrder = 1000;  // above every scene canvas

    auto* shade = engine::GameObject::Create("Shade", root);
    shade->AddComponent<RectTransform>()->Fill();
    shade->AddComponent<Image>()->color = {0, 0, 0, 0.55f};

    // The password row makes the box taller; everything else keeps its place from the middle.
    const float extra = with_password ? 140.0f : 0.0f;
    auto* box = engine::GameObject::Create("Dialog", shade);
    Rect(box, {840, 620 + extra}, {0, 0});
    box->AddComponent<Image>()->color = {1, 1, 1, 1};

    Label(box, "Title", "账号登录", 48, {760, 100}, {0, 220 + extra / 2});

    auto* field = engine::GameObject::Create("Nickname", box);
    Rect(field, {720, 122}, {0, 70 + extra / 2});
    field->AddComponent<Image>()->color = {0.93f, 0.93f, 0.93f, 1};
    nickname_ = field->AddComponent<InputField>();
    nickname_->placeholder = "请输入昵称";
    nickname_->fontSize = 40;
    nickname_->onSubmit.AddListener([this](const std::string&) { Confirm(); });
    nickname_->onValueChanged.AddListener([this](const std::string& typed) {
        // Only a nickname that is too long is named while typing; an empty one waits for confirm.
        const Problem problem = ProblemOf(Trimmed(typed));
        ShowHint(problem == Problem::TooLong ? problem : Problem::None);
    });

    if (with_password) {
        auto* secret = engine::GameObject::Create("Password", box);
        Rect(secret, {720, 122}, {0, 70 - extra / 2});
        secret->AddComponent<Image>()->color = {0.93f, 0.93f, 0.93f, 1};
        password_ = secret->AddComponent<InputField>();
        password_->contentType = InputField::ContentType::Password;
        password_->placeholder = "请输入密码";
        password_->fontSize = 40;
        password_->onSubmit.AddListener([this](const std::string&) { Confirm(); });
    }

    hint_ = Label(box, "Hint", "", 40, {760, 64}, {0, -30 - extra / 2});
    hint_->color = {0.85f, 0.1f, 0.1f, 1};

    confirm_ = MakeButton(box, "Confirm", "确定", {-180, -200 - extra / 2}, {0.2f, 0.6f, 0.95f, 1});
    confirm_->onClick.AddListener([this] { Confirm(); });
    MakeButton(box, "Cancel", "取消", {180, -200 - extra / 2}, {0.6f, 0.6f, 0.6f, 1})->onClick.AddListener([this] {
        Cancel();
    });
}

SignInDialog::Problem SignInDialog::ProblemOf(const std::string& nickname) {
    if (nickname.empty()) return Problem::Empty;
    std::size_t characters = 0;
    for (unsigned char c : nickname)
        if ((c & 0xC0) != 0x80) ++characters;
    return characters > kMaxNicknameLength ? Problem::TooLong : Problem::None;
}

void SignInDialog::ShowHint(Problem problem) {
    hint_->SetText(problem == Problem::Empty        ? kEmptyHint
                   : problem == Problem::TooLong    ? kTooLongHint
                   : problem == Problem::NoPassword ? kEmptyPasswordHint
                                                    : "");
}

void SignInDialog::Confirm() {
    if (answered_ || waiting_) return;
    const std::string nickname = Trimmed(nickname_->text());
    Problem problem = ProblemOf(nickname);
    if (problem == Problem::None && password_ && password_->text().empty()) problem = Problem::NoPassword;
    if (problem != Problem::None) {
        ShowHint(problem);
        return;
    }
    if (password_) {
        SetWaiting(true);
        if (on_password_confirm_) on_password_confirm_(nickname, password_->text());
        return;
    }
    answered_ = true;
    Finish();
    if (on_confirm_) on_confirm_(nickname);
}

void SignInDialog::SetWaiting(bool waiting) {
    waiting_ = waiting;
    nickname_->interactable = !waiting;
    password_->interactable = !waiting;
    confirm_->interactable = !waiting;
    hint_->SetText(waiting ? kCheckingHint : "");
}

void SignInDialog::Accept() {
    if (answered_) return;
    answered_ = true;
    Finish();
}

void SignInDialog::Refuse(const std::string& why) {
    if (answered_ || !password_) return;
    SetWaiting(false);
    hint_->SetText(why);
}

void SignInDialog::Cancel() {
    if (answered_) return;
    answered_ = true;
    Finish();
    if (on_cancel_) on_cancel_();
}

void SignInDialog::Finish() {
    // Hidden at once, gone at the end of the frame.
    gameObject().SetActive(false);
    engine::Destroy(&gameObject());
}

void SignInDialog::OnDestroy() {
    if (answered_) return;
    answered_ = true;
    if (on_cancel_) on_cancel_();
}

}  // namespace platform::store
