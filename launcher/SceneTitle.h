#pragma once
// The title screen's behaviour: binds the three variant buttons under "Canvas/Panel".
//
// - Binding happens on the first frame; each button gets exactly one click handler. The handlers
//   are made once per run and shared by every visit to the title (the scene is rebuilt on each
//   visit, so its fresh buttons get the same handlers again).
// - "Button1" loads "Tindrel1", "Button1EX" loads "Tindrel1EX"; "ButtonV2" loads "TindrelV2" only
//   when the signed-in account's id equals the configured V2 account id, exactly and never when
//   empty. A scene that does not exist yet is reported by the scene loader and the title stays.

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace Tindrel1EX {

class SceneTitle : public engine::Behaviour {
public:
    void Start() override;

    // The V2 lock: only the configured account may open the prototype.
    static bool MayOpenV2(std::string_view userId, std::string_view v2AccountId);
};

}  // namespace Tindrel1EX
