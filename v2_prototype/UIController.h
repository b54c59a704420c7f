#pragma once
// Base of the V2 panel controllers, and the behaviour that readies the panel kit.
//
// Its own creation step (the UIController the bootstrap adds second) initialises the kit's
// resource loader, before the first panel opens; every panel controller has creation and
// first-frame steps of its own.

#include <string>

#include "v2_prototype/V2Controller.h"

namespace TindrelV2 {

class UIController : public V2Controller {
public:
    void Awake() override;
    void Start() override;

    // Makes the scene object UIName the last child of the object FatherName, with scale 1 and
    // both rectangle offsets zero, so that a panel anchored to its parent's corners fills it.
    // Throws std::runtime_error naming the object that is missing.
    static void SetUIPosition(const std::string& UIName, const std::string& FatherName);
};

}  // namespace TindrelV2
