/*
 * Turns the screen's shape into the canvas size, falling back to the minimum height when there is
 * no engine or a screen side is not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Screen.h"

namespace engine::ui {

float CanvasHeightFor(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return kMinCanvasHeight;
    // 1000 x 2000 pixels give 2160 units; 1920 x 1080 gives 608, which is raised to 1920.
    const double h = std::round(static_cast<double>(kCanvasWidth) * screenHeight / screenWidth);
    return static_cast<float>(
        std::clamp(h, static_cast<double>(kMinCanvasHeight), static_cast<double>(kMaxCanvasHeight)));
}

Vector2 CanvasSize() {
    if (!Engine::TryCurrent()) return {kCanvasWidth, kMinCanvasHeight};
    return {kCanvasWidth, CanvasHeightFor(Screen::width(), Screen::height())};
}

}  // namespace engine::ui
