#pragma once
// The canvas every UI root is laid out on, scaled as a canvas scaler that matches the screen's
// width: always kCanvasWidth units wide, as tall as the screen's shape makes it.
//
// Rules:
// - Height = kCanvasWidth x screen height / screen width, rounded to whole units, at least
//   kMinCanvasHeight (a screen wider than 9:16 shows the 9:16 canvas with bands beside it) and at
//   most kMaxCanvasHeight (1:3; a taller screen gets bands above and below).
// - Lay screens out with anchors, not for one height: a phone of 390 x 844 CSS pixels gets a
//   canvas of 1080 x 2337 units, and one unit is 390/1080 of a CSS pixel there, so a label needs a
//   font size of at least 40 units to be 14 CSS pixels high.
// - Without an engine (plain unit tests) the canvas is 1080 x 1920.

#include "engine/ui/Types.h"

namespace engine::ui {

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kMinCanvasHeight = 1920;
inline constexpr float kMaxCanvasHeight = 3240;
// The smallest font size, in canvas units, that a phone of 390 CSS pixels shows 14 pixels high.
inline constexpr int kMinLegibleFontSize = 40;

float CanvasHeightFor(int screenWidth, int screenHeight);
// The current canvas: width kCanvasWidth, height from the engine's Screen.
Vector2 CanvasSize();

}  // namespace engine::ui
