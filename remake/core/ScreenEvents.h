#pragma once
// What the rules tell the screen. The panels subscribe when they open, each handler tied to a
// scene object; with no panel open (headless runs, the rules' own tests) nobody listens and the
// rules go on alone. A handler that found its view sets `shown`, so the sender can fall back to
// the debug log for what the player would have been told.
//
// The handlers are kept per event class for the whole run, not in the container: the rules speak
// while the container is being built (the achievement grants of a first start), and the panels
// open before it is built.

#include <string>

#include "platform/arch/Registrations.h"

namespace Tindrel1EX {

template <class E>
platform::arch::CallbackList<const E&>& ScreenEventHandlers() {
    static platform::arch::CallbackList<const E&> handlers;
    return handlers;
}

// Calls every live handler of E, in registration order, before it returns.
template <class E>
void SendScreenEvent(const E& event) {
    ScreenEventHandlers<E>().Invoke(event);
}

// The pop-up message box is to show Message.
struct MessageBoxEvent {
    std::string Message;
    mutable bool shown = false;
};

// The pop-up message box is to be hidden.
struct MessageBoxHideEvent {};

// Line, ending in a line end, is to be added to the message log.
struct MessageLogEvent {
    std::string Line;
    mutable bool shown = false;
};

// Device row Device has its first unit: its add and remove buttons are to show.
struct DeviceBuiltEvent {
    int Device = 0;
};

// The day rule asks whether daily promotion switch Toggle (2, 3 or 4) is on: the settings panel
// answers from the toggle itself.
struct DailyPromotionAskedEvent {
    int Toggle = 2;
    mutable bool on = false;
};

// The rules switched the tools and clothing bonus off (GameModel::ToggleT0 is already false).
struct ToolsAndClothesOffEvent {};

// The rules switched the automatic expansion of building Building off (its AutoLevel is already
// false).
struct AutoExpansionOffEvent {
    int Building = 0;
};

// The automatic-expansion flags of the save may all have changed: their switches are redrawn.
struct AutoExpansionChangedEvent {};

// The ranking query answered: GameController::result1 holds its rows.
struct RankingArrivedEvent {};

}  // namespace Tindrel1EX
