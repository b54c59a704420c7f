#pragma once
// Base of the remake's panel controllers, and the behaviour that readies the panel kit.
//
// Its own creation step (the UIController the bootstrap adds second) initialises the kit's
// resource loader and logs "UIController Init"; every panel controller has a creation step of
// its own, so this runs once per scene start, before the first panel opens.

#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "remake/core/Tindrel1EXController.h"
#include "platform/panels/UIKit.h"

namespace Tindrel1EX {

class UIController : public Tindrel1EXController {
public:
    void Awake() override;

    // Makes the scene object UIName a child of the object FatherName, with scale 1 and both
    // rectangle offsets zero, so that a panel anchored to its parent's corners fills it.
    // Throws std::runtime_error naming the object that is missing.
    static void SetUIPosition(const std::string& UIName, const std::string& FatherName);

protected:
    // A panel controller's creation step: open the view at the common level, place it under
    // "MainPanel", and hide it unless it is always on view.
    template <class Panel>
    static Panel* OpenUnderMainPanel(bool shown) {
        Panel* view = platform::panels::UIKit::OpenPanel<Panel>();
        SetUIPosition(Panel::Name, "MainPanel");
        if (!shown) platform::panels::UIKit::HidePanel<Panel>();
        return view;
    }

    // The control T on the object at `path` below `root`; throws naming the path when either is
    // missing (a template without it cannot be played).
    template <class T>
    static T& FindControl(const engine::GameObject& root, const std::string& path) {
        engine::GameObject* object = root.FindChild(path);
        T* control = object ? object->GetComponent<T>() : nullptr;
        if (!control) throw std::runtime_error("no control at " + root.GetPath() + "/" + path);
        return *control;
    }

    // A button's caption: the label of its child "Text".
    static engine::ui::Text& CaptionOf(const engine::ui::Button& button) {
        return FindControl<engine::ui::Text>(button.gameObject(), "Text");
    }

    static void SetShown(const engine::ui::Button& button, bool shown) { button.gameObject().SetActive(shown); }
};

}  // namespace Tindrel1EX
