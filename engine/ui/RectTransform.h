#pragma once
// The rectangle of a UI object, laid out in its parent's rectangle.
//
// Rules (the big engines' rect-transform model):
// - anchorMin/anchorMax are fractions of the parent's rectangle; sizeDelta is the size beyond
//   the anchors' span; anchoredPosition places the pivot relative to the anchors' pivot point.
//   offsetMin/offsetMax are the corners' distances from their anchors (setting them changes
//   sizeDelta and anchoredPosition).
// - The parent rectangle is the parent object's RectTransform; an object without one (a UI root,
//   normally the object with the Canvas) lays out in the whole canvas, whose height follows the
//   screen's shape (CanvasScaler.h).
// - rect() is in the object's own space, relative to its pivot; CanvasRect() is the rectangle in
//   canvas space (lower-left origin, y up), local scales of the ancestors applied.
// - Layout groups and content-size fitters drive these values when the UI is laid out (before
//   every snapshot), as they would at the end of a frame.

#include "engine/ui/Tracked.h"
#include "engine/ui/Types.h"
#include "engine/ui/UiPart.h"

namespace engine::ui {

enum class Axis { Horizontal, Vertical };

// The whole canvas as a UI root's rect(): centred on its pivot.
Rect CanvasRectAtPivot();

class RectTransform : public UiPart {
public:
    RectTransform() : UiPart(PartKind::RectTransform) {}
    Tracked<Vector2> anchorMin{Vector2{0.5f, 0.5f}};
    Tracked<Vector2> anchorMax{Vector2{0.5f, 0.5f}};
    Tracked<Vector2> anchoredPosition{Vector2{0, 0}};
    Tracked<Vector2> sizeDelta{Vector2{100, 100}};
    Tracked<Vector2> pivot{Vector2{0.5f, 0.5f}};
    Tracked<Vector3> localScale{Vector3{1, 1, 1}};

    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Size along one axis, keeping the anchors (sizeDelta changes by the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretches over the whole parent: anchors 0..1, no offsets.
    void Fill();

    Rect rect() const;
    // The same, given the parent's rect() (saves walking up the tree when the caller has it).
    Rect RectFor(const Rect& parentRect) const;
    // The object's rectangle in its parent's space, local scale not applied.
    Rect RectInParent() const;
    Rect RectInParent(const Rect& parentRect) const;
    Rect CanvasRect() const;
    // The parent object's rect transform, or nullptr at a UI root.
    RectTransform* parentRect() const;

    // Properties: anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, offsetMin, offsetMax,
    // localScale, and "fill": true (anchors 0..1, no offsets) or [left, top, right, bottom] insets.
    void Load(const nlohmann::json& properties, LoadContext& context) override;

private:
    // Parent rectangle in the parent's own space (relative to its pivot).
    Rect ParentRect() const;
};

}  // namespace engine::ui
