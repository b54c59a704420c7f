#pragma once
// What the ten remake views share: their data object and the walk over their controls.
//
// View<Self, Data>:
// - Init(data): takes data when it is a Data, else makes a fresh Data; then the view's own init
//   work (InitView).
// - Open(data): the view's own open work (OpenView); empty unless the view overrides it.
// - BindControls(root): sets every reference of Self::controls from its path below root; a
//   path that names no object or no control of the field's type throws std::runtime_error naming
//   the view and the path (a template that lacks a control is a broken build, not a game state).
// - ClearUIComponents(): every reference to none, the data object dropped.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Tindrel1EX {

class PanelData {
public:
    virtual ~PanelData() = default;
};

class ViewBase : public engine::Behaviour {
public:
    virtual void Init(std::shared_ptr<PanelData> data) = 0;
    virtual void Open(std::shared_ptr<PanelData> data) = 0;
    virtual void BindControls(engine::GameObject& root) = 0;
    virtual void ClearUIComponents() = 0;
    virtual void Show() {}
    virtual void Hide() {}
    virtual void Close() {}
};

template <class Self, class Data>
class View : public ViewBase {
public:
    // The view's own data object; a fresh empty one when it has none.
    Data& data() {
        if (!mData) mData = std::make_shared<Data>();
        return *mData;
    }
    bool HasData() const { return static_cast<bool>(mData); }

    void Init(std::shared_ptr<PanelData> given) override {
        mData = std::dynamic_pointer_cast<Data>(given);
        if (!mData) mData = std::make_shared<Data>();
        InitView();
    }
    void Open(std::shared_ptr<PanelData>) override { OpenView(); }

    void BindControls(engine::GameObject& root) override {
        Binder binder{root, Self::Name};
        static_cast<Self*>(this)->controls(binder);
    }
    void ClearUIComponents() override {
        Clearer clearer;
        static_cast<Self*>(this)->controls(clearer);
        mData.reset();
    }

protected:
    virtual void InitView() {}
    virtual void OpenView() {}

private:
    struct Binder {
        engine::GameObject& root;
        const char* view;
        template <class T>
        void control(std::string_view path, engine::Ref<T>& field) {
            engine::GameObject* object = root.FindChild(path);
            T* component = object ? object->GetComponent<T>() : nullptr;
            if (!component)
                throw std::runtime_error(std::string("panel ") + view + " has no control at \"" + std::string(path) + "\"");
            field = engine::Ref<T>(component);
        }
    };
    struct Clearer {
        template <class T>
        void control(std::string_view, engine::Ref<T>& field) {
            field.reset();
        }
    };

    std::shared_ptr<Data> mData;
};

}  // namespace Tindrel1EX
