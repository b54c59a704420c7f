#pragma once
// Panels of the panel kit (UIKit.h): a behaviour on the root of an object made from a template,
// with one reference per control of that template.
//
//   class TopPanelData : public platform::panels::UIPanelData {};
//   class TopPanel : public platform::panels::View<TopPanel, TopPanelData> {
//    public:
//     static constexpr const char* Name = "TopPanel";   // the template "Prefabs/TopPanel"
//     engine::Ref<engine::ui::Text> VersionText;
//     engine::Ref<engine::ui::Button> SpeedButton;
//     template <class V> void controls(V& v) {           // every control once, in order
//       v.control("VersionText", VersionText);
//       v.control("SpeedButton", SpeedButton);
//     }
//    protected:
//     void OnInit(const std::shared_ptr<UIPanelData>& data) override {
//       View::OnInit(data);                               // adopts or makes the data object
//       VersionText->SetText("...");
//     }
//   };
//
// Rules:
// - The kit calls Init(data) then Open(data) when it opens the panel; each runs the panel's
//   OnInit / OnOpen. Show() and Hide() activate or deactivate the panel's object, then run
//   OnShow / OnHide. Close() runs OnClose, then ClearUIComponents, then destroys the object.
// - View<Self, Data>: OnInit keeps the given data when it is a Data, else makes an empty Data;
//   that object is both the kit's generic data (mData) and the view's own (data()). data() makes
//   an empty one when there is none. BindControls sets every reference from its path below the
//   panel's root (engine FindChild paths, "Tabs/MiddleToggle0"); a path that names no object, or
//   an object without a control of the field's type, throws std::runtime_error naming the panel
//   and the path. ClearUIComponents sets every reference to none and drops the data object.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace platform::panels {

class UIPanelData {
public:
    virtual ~UIPanelData() = default;
};

class UIPanel : public engine::Behaviour {
public:
    void Init(const std::shared_ptr<UIPanelData>& data) { OnInit(data); }
    void Open(const std::shared_ptr<UIPanelData>& data) { OnOpen(data); }
    void Show();
    void Hide();
    void Close();

    // The kit's generic data of the panel.
    std::shared_ptr<UIPanelData> mData;

    virtual void BindControls(engine::GameObject& root) = 0;
    virtual void ClearUIComponents() { mData.reset(); }

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnInit(const std::shared_ptr<UIPanelData>& data) { mData = data; }
    virtual void OnOpen(const std::shared_ptr<UIPanelData>&) {}
    virtual void OnClose() {}
};

template <class Self, class Data>
class View : public UIPanel {
public:
    // The view's own data object; an empty one when it has none.
    Data& data() {
        if (!own_data_) {
            own_data_ = std::make_shared<Data>();
            mData = own_data_;
        }
        return *own_data_;
    }
    bool HasData() const { return static_cast<bool>(own_data_); }

    void BindControls(engine::GameObject& root) override {
        Binder binder{root, Self::Name};
        static_cast<Self*>(this)->controls(binder);
    }
    void ClearUIComponents() override {
        Clearer clearer;
        static_cast<Self*>(this)->controls(clearer);
        own_data_.reset();
        mData.reset();
    }

protected:
    void OnInit(const std::shared_ptr<UIPanelData>& given) override {
        own_data_ = std::dynamic_pointer_cast<Data>(given);
        if (!own_data_) own_data_ = std::make_shared<Data>();
        mData = own_data_;
    }

private:
    struct Binder {
        engine::GameObject& root;
        const char* panel;
        template <class T>
        void control(std::string_view path, engine::Ref<T>& field) {
            engine::GameObject* object = root.FindChild(path);
            T* component = object ? object->GetComponent<T>() : nullptr;
            if (!component)
                throw std::runtime_error(std::string("panel ") + panel + " has no control at \"" + std::string(path) +
                                         "\"");
            field = engine::Ref<T>(component);
        }
    };
    struct Clearer {
        template <class T>
        void control(std::string_view, engine::Ref<T>& field) {
            field.reset();
        }
    };

    std::shared_ptr<Data> own_data_;
};

}  // namespace platform::panels
