/*
 * Computes the sizes and positions of UI objects and writes them into their RectTransforms.
 * LayoutUi walks the tree twice, widths first and then heights; at each object a fitter may set
 * the object's own size, a group then arranges the children, and only after that does the walk go
 * down. Groups and fitters ask PreferredSizeOf for content sizes, which calls back into a nested
 * group, so measuring recurses ahead of the walk. The two passes share state only through the
 * RectTransforms: wrapped text and grids take their heights from the widths the first pass left
 * there.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

float Size(const RectTransform& rt, Axis axis) {
    Rect r = rt.rect();
    return axis == Axis::Horizontal ? r.width : r.height;
}

// Fraction of the spare room before the block: left/top 0, centre 0.5, right/bottom 1.
float AlignFraction(TextAnchor a, Axis axis) {
    // Relies on TextAnchor being numbered row by row from the upper left, three to a row: value 5
    // gives column 2 (fraction 1, right) and row 1 (fraction 0.5, middle).
    int i = static_cast<int>(a);
    int k = axis == Axis::Horizontal ? i % 3 : i / 3;
    return k * 0.5f;
}

// Places a child on one axis: `pos` from the parent's left (or top) edge, `size` long.
void Place(RectTransform& child, Axis axis, float pos, float size) {
    // Both anchors meet in one point, so sizeDelta is the whole size. The position names the
    // pivot, not the edge: pos 10, size 40 and pivot 0.5 give 30, which puts the left edge at 30 -
    // 20 = 10.
    if (axis == Axis::Horizontal) {
        child.anchorMin.x = child.anchorMax.x = 0;
        child.sizeDelta.x = size;
        child.anchoredPosition.x = pos + size * child.pivot.x;
    } else {
        // y grows upwards, so the anchor is the parent's top and distances down are negative: pos
        // 10, size 40 and pivot 0.5 give -30, with the top edge at -30 + 20 = -10.
        child.anchorMin.y = child.anchorMax.y = 1;
        child.sizeDelta.y = size;
        child.anchoredPosition.y = -pos - size * (1 - child.pivot.y);
    }
}

void ReadFit(const nlohmann::json& j, const char* key, ContentSizeFitter::FitMode& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    std::string v = it->is_string() ? it->get<std::string>() : "";
    if (v == "Unconstrained") out = ContentSizeFitter::FitMode::Unconstrained;
    else if (v == "MinSize") out = ContentSizeFitter::FitMode::MinSize;
    else if (v == "PreferredSize") out = ContentSizeFitter::FitMode::PreferredSize;
    else
        throw std::invalid_argument(std::string("property \"") + key +
                                    "\" must be Unconstrained, MinSize or PreferredSize");
}

}  // namespace

void Canvas::Load(const nlohmann::json& j, LoadContext&) { ReadInt(j, "sortingOrder", sortingOrder); }

void LayoutElement::Load(const nlohmann::json& j, LoadContext&) {
    ReadBool(j, "ignoreLayout", ignoreLayout);
    ReadFloat(j, "minWidth", minWidth);
    ReadFloat(j, "minHeight", minHeight);
    ReadFloat(j, "preferredWidth", preferredWidth);
    ReadFloat(j, "preferredHeight", preferredHeight);
}

void LayoutGroup::Load(const nlohmann::json& j, LoadContext&) {
    ReadOffset(j, "padding", padding);
    ReadAnchor(j, "childAlignment", childAlignment);
}

// Measuring and arranging both take their children from here, so a group's preferred size counts
// the same objects it places. The pointers are borrowed from the tree.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    const GameObject& self = gameObject();
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        GameObject* c = self.GetChild(i);
        if (!c->activeSelf() || c->destroyPending()) continue;
        const UiParts parts = PartsOf(*c);
        if (parts.element && parts.element->ignoreLayout) continue;
        if (parts.rect) out.push_back(parts.rect);
    }
    return out;
}

void HorizontalOrVerticalLayoutGroup::Load(const nlohmann::json& j, LoadContext& context) {
    LayoutGroup::Load(j, context);
    ReadFloat(j, "spacing", spacing);
    ReadBool(j, "childControlWidth", childControlWidth);
    ReadBool(j, "childControlHeight", childControlHeight);
    ReadBool(j, "childForceExpandWidth", childForceExpandWidth);
    ReadBool(j, "childForceExpandHeight", childForceExpandHeight);
    ReadBool(j, "reverseArrangement", reverseArrangement);
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(Axis axis) const {
    auto children = LayoutChildren();
    // True on the axis the children are stacked along. Sizes add up there; across it the largest
    // child counts. Heights 20 and 30 in a vertical group with spacing 5 and padding 4 above and
    // below ask for 20 + 30 + 5 + 8 = 63.
    bool main = (axis == Axis::Vertical) == vertical_;
    bool control = axis == Axis::Horizontal ? childControlWidth : childControlHeight;
    float total = 0;
    for (RectTransform* c : children) {
        float s = control ? PreferredSizeOf(c->gameObject(), axis) : Size(*c, axis);
        total = main ? total + s : std::max(total, s);
    }
    if (main && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
    return total + static_cast<float>(axis == Axis::Horizontal ? padding.horizontal() : padding.vertical());
}

void HorizontalOrVerticalLayoutGroup::Arrange(Axis axis) {
    auto* own = GetComponent<RectTransform>();
    if (!own) return;
    auto children = LayoutChildren();
    // Turns round this local list only; the sibling order in the tree stays.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    Rect r = own->rect();
    {
        bool main = (axis == Axis::Vertical) == vertical_;
        bool control = axis == Axis::Horizontal ? childControlWidth : childControlHeight;
        bool expand = axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
        float before = static_cast<float>(axis == Axis::Horizontal ? padding.left : padding.top);
        float inner = (axis == Axis::Horizontal ? r.width - padding.horizontal() : r.height - padding.vertical());
        float align = AlignFraction(childAlignment, axis);
        if (!main) {
            for (RectTransform* c : children) {
                // Stretching needs both flags: an uncontrolled child keeps its size even with
                // expand set and is only aligned. If it is larger than the inner room, the
                // difference is negative and a centred child sticks out on both sides.
                float s = control ? (expand ? inner : PreferredSizeOf(c->gameObject(), axis)) : Size(*c, axis);
                Place(*c, axis, before + (inner - s) * align, s);
            }
            return;
        }
        std::vector<float> sizes;
        float total = 0;
        for (RectTransform* c : children) {
            sizes.push_back(control ? PreferredSizeOf(c->gameObject(), axis) : Size(*c, axis));
            total += sizes.back();
        }
        if (children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
        // Negative when the children do not fit. Neither branch below runs then: nothing shrinks,
        // and the block starts at the padding and runs over the far edge whatever the alignment.
        float spare = inner - total;
        float slotExtra = 0, pos = before;
        // With inner 300, children 100 and 60 and spacing 20, spare is 120 and the share 60.
        // Controlled children grow to 160 and 120; uncontrolled ones keep their size in a slot 60
        // longer. The empty check guards the division.
        if (spare > 0 && expand && !children.empty()) {
            float share = spare / static_cast<float>(children.size());
            if (control)
                for (float& s : sizes) s += share;
            else slotExtra = share;
        } else if (spare > 0) {
            pos += spare * align;
        }
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Aligns an uncontrolled child inside its own slot: in the example above, centred and
            // without padding, the children start at 30 and at 180 + 30 = 210.
            Place(*children[i], axis, pos + slotExtra * align, sizes[i]);
            pos += sizes[i] + slotExtra + spacing;
        }
    }
}

void GridLayoutGroup::Load(const nlohmann::json& j, LoadContext& context) {
    LayoutGroup::Load(j, context);
    ReadVector2(j, "cellSize", cellSize);
    ReadVector2(j, "spacing", spacing);
    ReadInt(j, "constraintCount", constraintCount);
    if (auto it = j.find("constraint"); it != j.end()) {
        std::string v = it->is_string() ? it->get<std::string>() : "";
        if (v == "Flexible") constraint = Constraint::Flexible;
        else if (v == "FixedColumnCount") constraint = Constraint::FixedColumnCount;
        else if (v == "FixedRowCount") constraint = Constraint::FixedRowCount;
        else throw std::invalid_argument("property \"constraint\" must be Flexible, FixedColumnCount or FixedRowCount");
    }
    // Checked after reading, even for Flexible, because the count later serves as a divisor, both
    // for fixed rows and as the column count.
    if (constraintCount < 1) throw std::invalid_argument("property \"constraintCount\" must be at least 1");
}

int GridLayoutGroup::Columns(float width, std::size_t count) const {
    int n = static_cast<int>(count);
    if (constraint == Constraint::FixedColumnCount) return constraintCount;
    // Rounds up: 7 children in 3 rows need 9 / 3 = 3 columns. The row count is an upper limit,
    // since 5 children with a count of 4 get 2 columns and so fill only 3 rows.
    if (constraint == Constraint::FixedRowCount) return std::max(1, (n + constraintCount - 1) / constraintCount);
    float inner = width - static_cast<float>(padding.horizontal());
    // n cells have n - 1 gaps, so one extra spacing lets every cell cost cellSize + spacing: inner
    // 320, cells of 100 and spacing 10 give 330 / 110 = 3. The small addend keeps float rounding
    // from losing a column that fits exactly.
    int fit = static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    return std::max(1, fit);
}

float GridLayoutGroup::PreferredSize(Axis axis) const {
    auto n = LayoutChildren().size();
    if (axis == Axis::Horizontal) {
        // A flexible grid asks for all children in one row, as its column count would otherwise
        // depend on the width being asked for. The fixed constraints do not use the width, hence
        // the 0.
        int cols = constraint == Constraint::Flexible ? static_cast<int>(std::max<std::size_t>(n, 1)) : Columns(0, n);
        return static_cast<float>(padding.horizontal()) + cellSize.x * static_cast<float>(cols) +
               spacing.x * static_cast<float>(std::max(cols - 1, 0));
    }
    auto* own = GetComponent<RectTransform>();
    int cols = Columns(own ? own->rect().width : CanvasSize().x, n);
    // Rounds up, so 7 children in 3 columns make 3 rows; an empty grid has none and asks for its
    // padding only.
    int rows = n == 0 ? 0 : (static_cast<int>(n) + cols - 1) / cols;
    return static_cast<float>(padding.vertical()) + cellSize.y * static_cast<float>(rows) +
           spacing.y * static_cast<float>(std::max(rows - 1, 0));
}

void GridLayoutGroup::Arrange(Axis axis) {
    auto* own = GetComponent<RectTransform>();
    if (!own) return;
    auto children = LayoutChildren();
    Rect r = own->rect();
    int cols = Columns(r.width, children.size());
    int n = static_cast<int>(children.size());
    // Alignment counts only the columns in use: 2 children in a grid with room for 5 are centred
    // as a block of 2. A part-filled last row still starts at the block's left edge.
    int usedCols = std::min(cols, std::max(n, 1));
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    float blockW = cellSize.x * usedCols + spacing.x * (usedCols - 1);
    float blockH = cellSize.y * rows + spacing.y * std::max(rows - 1, 0);
    float x0 =
        padding.left + (r.width - padding.horizontal() - blockW) * AlignFraction(childAlignment, Axis::Horizontal);
    float y0 = padding.top + (r.height - padding.vertical() - blockH) * AlignFraction(childAlignment, Axis::Vertical);
    for (int i = 0; i < n; ++i) {
        int col = i % cols, row = i / cols;
        if (axis == Axis::Horizontal)
            Place(*children[static_cast<std::size_t>(i)], axis, x0 + col * (cellSize.x + spacing.x), cellSize.x);
        else Place(*children[static_cast<std::size_t>(i)], axis, y0 + row * (cellSize.y + spacing.y), cellSize.y);
    }
}

void ContentSizeFitter::Load(const nlohmann::json& j, LoadContext&) {
    ReadTracked(j, "horizontalFit", horizontalFit, ReadFit);
    ReadTracked(j, "verticalFit", verticalFit, ReadFit);
}

float PreferredSizeOf(const GameObject& o, Axis axis) {
    const UiParts parts = PartsOf(o);
    if (LayoutElement* le = parts.element) {
        float v = axis == Axis::Horizontal ? le->preferredWidth : le->preferredHeight;
        // 0 counts as set and hides the object's content; a negative value, such as the default
        // -1, falls through.
        if (v >= 0) return v;
    }
    if (LayoutGroup* g = parts.group) return g->PreferredSize(axis);
    RectTransform* rt = parts.rect;
    if (Text* t = parts.text)
        return axis == Axis::Horizontal ? t->preferredWidth()
                                        : t->PreferredHeightFor(rt ? rt->rect().width : CanvasSize().x);
    return rt ? Size(*rt, axis) : 0;
}

float MinSizeOf(const GameObject& o, Axis axis) {
    if (auto* le = o.GetComponent<LayoutElement>()) {
        float v = axis == Axis::Horizontal ? le->minWidth : le->minHeight;
        if (v >= 0) return v;
    }
    return 0;
}

namespace {

// One axis over the whole subtree: widths are known before any height, so text wraps at the
// width it will have.
void LayoutAxis(GameObject& o, Axis axis) {
    // Cuts off the whole subtree, which keeps the values of its last layout.
    if (!o.activeSelf() || o.destroyPending()) return;
    const UiParts parts = PartsOf(o);
    if (RectTransform* rt = parts.rect) {
        // Has to come before Arrange, which reads the size set here to find the room for the
        // children.
        if (ContentSizeFitter* f = parts.fitter) {
            auto mode = axis == Axis::Horizontal ? f->horizontalFit : f->verticalFit;
            if (mode == ContentSizeFitter::FitMode::PreferredSize)
                rt->SetSizeWithCurrentAnchors(axis, PreferredSizeOf(o, axis));
            else if (mode == ContentSizeFitter::FitMode::MinSize)
                rt->SetSizeWithCurrentAnchors(axis, MinSizeOf(o, axis));
        }
        // Has to come before the descent, because the children's own groups and texts work from
        // the sizes given here.
        if (LayoutGroup* g = parts.group) g->Arrange(axis);
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) LayoutAxis(*o.GetChild(i), axis);
}

}  // namespace

void LayoutUi(GameObject& root) {
    LayoutAxis(root, Axis::Horizontal);
    LayoutAxis(root, Axis::Vertical);
}

}  // namespace engine::ui
