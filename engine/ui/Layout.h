#pragma once
// Automatic layout: layout groups place their children, content-size fitters size their object.
//
// Rules (the big engines' auto-layout, reduced to what the game's lists need):
// - LayoutUi(root) runs before every snapshot (and may be called by code that reads sizes). It
//   walks the tree top down; at each object a ContentSizeFitter sets the object's size from its
//   preferred size first, then a layout group places the active children that do not ignore
//   layout. Placed children get top-left anchors and pivot-independent positions, the values
//   they would have in the big engines.
// - Preferred size of an object: a LayoutElement's preferred value when set (>= 0); otherwise a
//   layout group's (padding plus children plus spacing), else a Text's (its content, wrapped at
//   the object's width), else the object's current size.
// - Vertical and horizontal groups: children in sibling order (reverseArrangement reverses),
//   spacing between them; with childControlWidth/Height a child gets its preferred size on that
//   axis, else keeps its own; childForceExpand spreads spare room over the children on the
//   group's axis and stretches them across the other axis; childAlignment places the block in
//   the room left over.
// - Grid: fixed cellSize and spacing, rows filled left to right from the upper left corner;
//   constraint FixedColumnCount / FixedRowCount or Flexible (as many columns as fit).
// - ContentSizeFitter: horizontalFit / verticalFit Unconstrained, MinSize or PreferredSize
//   (MinSize uses LayoutElement's min sizes, 0 without one).

#include "engine/ui/RectTransform.h"
#include "engine/ui/Tracked.h"
#include "engine/ui/Types.h"
#include "engine/ui/UiPart.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Marks the root of a UI tree drawn on the reference canvas; roots draw in sortingOrder, then
// scene order.
class Canvas : public UiPart {
public:
    Canvas() : UiPart(PartKind::Canvas) {}
    Tracked<int> sortingOrder{0};
    void Load(const nlohmann::json& properties, LoadContext& context) override;
};

class LayoutElement : public UiPart {
public:
    LayoutElement() : UiPart(PartKind::LayoutElement) {}
    Tracked<bool> ignoreLayout{false};
    Tracked<float> minWidth{-1}, minHeight{-1};
    Tracked<float> preferredWidth{-1}, preferredHeight{-1};
    void Load(const nlohmann::json& properties, LoadContext& context) override;
};

class LayoutGroup : public UiPart {
public:
    Tracked<RectOffset> padding;
    Tracked<TextAnchor> childAlignment{TextAnchor::UpperLeft};
    void Load(const nlohmann::json& properties, LoadContext& context) override;

    // Places the children inside the object's current rectangle, along one axis.
    virtual void Arrange(Axis axis) = 0;
    virtual float PreferredSize(Axis axis) const = 0;

protected:
    LayoutGroup() : UiPart(PartKind::LayoutGroup) {}
    std::vector<RectTransform*> LayoutChildren() const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    Tracked<float> spacing{0};
    Tracked<bool> childControlWidth{false}, childControlHeight{false};
    Tracked<bool> childForceExpandWidth{true}, childForceExpandHeight{true};
    Tracked<bool> reverseArrangement{false};
    void Load(const nlohmann::json& properties, LoadContext& context) override;
    void Arrange(Axis axis) override;
    float PreferredSize(Axis axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Tracked<Vector2> cellSize{Vector2{100, 100}};
    Tracked<Vector2> spacing{Vector2{0, 0}};
    Tracked<Constraint> constraint{Constraint::Flexible};
    Tracked<int> constraintCount{2};
    void Load(const nlohmann::json& properties, LoadContext& context) override;
    void Arrange(Axis axis) override;
    float PreferredSize(Axis axis) const override;

private:
    int Columns(float width, std::size_t count) const;
};

class ContentSizeFitter : public UiPart {
public:
    ContentSizeFitter() : UiPart(PartKind::ContentSizeFitter) {}
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    Tracked<FitMode> horizontalFit{FitMode::Unconstrained};
    Tracked<FitMode> verticalFit{FitMode::Unconstrained};
    void Load(const nlohmann::json& properties, LoadContext& context) override;
};

// Preferred size of an object on one axis (rules above); the horizontal size is used for the
// vertical one where text wraps.
float PreferredSizeOf(const GameObject& object, Axis axis);
float MinSizeOf(const GameObject& object, Axis axis);

// Lays out the subtree of `root` (only active objects).
void LayoutUi(GameObject& root);

}  // namespace engine::ui
