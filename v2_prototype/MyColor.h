#pragma once
// The V2 colours, each given as red, green, blue and alpha from 0 to 255.

#include "engine/ui/Types.h"

namespace TindrelV2 {

struct MyColor {
    // The colour with each component divided by 255; nothing calls it.
    static engine::ui::Color SetColor(int r, int g, int b, int a) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
    }
    static inline const engine::ui::Color 背景 = SetColor(240, 225, 200, 255);  // unread
    static inline const engine::ui::Color 按钮 = SetColor(255, 220, 150, 255);  // a main button at rest
    static inline const engine::ui::Color 高亮 = SetColor(245, 150, 60, 255);   // the pressed main button
};

}  // namespace TindrelV2
