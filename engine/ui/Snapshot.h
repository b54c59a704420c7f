#pragma once
// The visible UI tree as plain data: what the page draws and what diffs carry.
// Built on the main thread after a frame; read by any thread through UiTreeStore.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {

// Kinds, from the most to the least specific control found on one object.
enum class NodeKind : std::uint8_t { Rect, Image, Text, Button, Toggle, Slider, ScrollView, InputField };
const char* KindName(NodeKind kind);

struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// One visible object. Rect is relative to the parent node's top-left corner, y down, in
// reference-canvas units.
struct UiNode {
    std::uint32_t id = 0;
    std::uint32_t parent = 0;  // 0: a root (a canvas)
    std::uint32_t order = 0;   // sibling index among visible siblings
    NodeKind kind = NodeKind::Rect;
    std::string name;
    float x = 0, y = 0, w = 0, h = 0;
    float scaleX = 1, scaleY = 1, pivotX = 0.5f, pivotY = 0.5f;
    bool hasImage = false;
    Rgba image;
    bool faded = false;   // a toggle's graphic while the toggle is off
    bool raycast = true;  // its image or text catches taps (a control always does)
    // Text label on this object.
    bool hasText = false;
    std::string text;
    bool rich = true;
    float fontSize = 14;
    Rgba textColor{50, 50, 50, 255};
    std::uint8_t align = 0;  // TextAnchor 0..8: upper-left .. lower-right
    bool bold = false;
    float lineSpacing = 1;
    // Controls.
    bool interactable = true;
    bool isOn = false;
    std::uint32_t group = 0;  // toggle group node id, 0 none
    float minValue = 0, maxValue = 1, value = 0;
    bool wholeNumbers = false;
    Rgba fill{111, 191, 74, 255};
    bool horizontalScroll = false, verticalScroll = true;
    float scrollX = 0, scrollY = 1;  // normalized position, set by code
    std::uint32_t scrollSets = 0;    // how often code set it: the page scrolls on each change
    std::uint32_t viewport = 0;      // the scroll view's viewport node, 0: the view itself
    bool password = false;
    std::uint32_t characterLimit = 0;
    std::string placeholder;

    friend bool operator==(const UiNode&, const UiNode&) = default;
};

struct UiTree {
    float canvasWidth = 1080, canvasHeight = 1920;
    std::vector<UiNode> nodes;  // parents before children, siblings in order
};

// JSON of one node (only the parts the kind uses) appended to out.
void AppendNodeJson(std::string& out, const UiNode& node);

}  // namespace engine::ui
