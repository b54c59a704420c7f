#pragma once
// Base of the remake's panel controllers, and the behaviour that readies the panel kit.
//
// Its own creation step (the UIController the bootstrap adds second) initialises the kit's
// resource loader and logs "UIController Init"; every panel controller has a creation step of
// its own, so this runs once per scene start, before the first panel opens.

#include <string>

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
};

}  // namespace Tindrel1EX
