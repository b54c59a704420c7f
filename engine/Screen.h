#pragma once
// The screen the game is shown on, in the page's CSS pixels: the runner passes on what the page
// reports. Until a page reports, the screen is the reference portrait of 1080 x 1920.
//
// Rules:
// - SetSize() ignores sizes outside 1..100000 on either side (a page cannot report nonsense into
//   the layout). Main thread only, like the rest of the engine.
// - The UI's canvas follows the screen's shape (engine/ui/CanvasScaler.h).

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace engine
