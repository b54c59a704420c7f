/*
 * Turns anchors, pivot, sizeDelta and anchoredPosition into rectangles, and turns corner offsets
 * and insets back into those values. No rectangle is stored: each query climbs through the parents
 * to the UI root, which stands for the canvas, so a change higher up shows at once and the cost
 * grows with depth. Load applies the plain values first because the offset setters build on them.
 */
#include "engine/ui/RectTransform.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/ui/CanvasScaler.h"

namespace engine::ui {

Rect CanvasRectAtPivot() {
    const Vector2 canvas = CanvasSize();
    return {-canvas.x / 2, -canvas.y / 2, canvas.x, canvas.y};
}

// Position 30, size 40 and pivot 0.5 give a lower corner of 30 - 20 = 10; offsetMax then gives 50.
Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // Must be taken before sizeDelta changes, since offsetMin() reads it. Moving the corner from
    // 10 to 20 in the example above gives size 30 and position 35, so the opposite corner stays at
    // 35 + 15 = 50.
    Vector2 offset{value.x - offsetMin().x, value.y - offsetMin().y};
    sizeDelta = {sizeDelta.x - offset.x, sizeDelta.y - offset.y};
    anchoredPosition = {anchoredPosition.x + offset.x * (1 - pivot.x), anchoredPosition.y + offset.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset{value.x - offsetMax().x, value.y - offsetMax().y};
    sizeDelta = {sizeDelta.x + offset.x, sizeDelta.y + offset.y};
    anchoredPosition = {anchoredPosition.x + offset.x * pivot.x, anchoredPosition.y + offset.y * pivot.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parent = ParentRect();
    // The anchors' span already supplies part of the size: for 300 in a parent 500 wide with
    // anchors 0 and 1, sizeDelta becomes -200. At a UI root this changes the stored value but not
    // rect().
    if (axis == Axis::Horizontal) sizeDelta.x = size - parent.width * (anchorMax.x - anchorMin.x);
    else sizeDelta.y = size - parent.height * (anchorMax.y - anchorMin.y);
}

void RectTransform::Fill() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

// Looks at the direct parent only, so an object below one without a RectTransform counts as a UI
// root.
RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject().parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    if (RectTransform* p = parentRect()) return p->rect();
    return CanvasRectAtPivot();
}

Rect RectTransform::rect() const {
    // A UI root stands for the whole canvas whatever its own values say.
    RectTransform* p = parentRect();
    if (!p) return CanvasRectAtPivot();
    return RectFor(p->rect());
}

Rect RectTransform::RectFor(const Rect& parent) const {
    float w = parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    float h = parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    // The origin is the pivot, so only the parent's size matters here, not its position.
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Rect RectTransform::RectInParent() const {
    RectTransform* p = parentRect();
    return p ? RectInParent(p->rect()) : rect();
}

Rect RectTransform::RectInParent(const Rect& pr) const {
    Rect own = RectFor(pr);
    // The reference point lies between the anchors at the pivot's fraction: with a parent from
    // -250 to 250, anchors 0 and 1 and pivot 0.5 it is 0, and anchoredPosition is added to that.
    float px = pr.x + pr.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) + anchoredPosition.x;
    float py = pr.y + pr.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) + anchoredPosition.y;
    return {px + own.x, py + own.y, own.width, own.height};
}

Rect RectTransform::CanvasRect() const {
    RectTransform* p = parentRect();
    if (!p) {
        const Vector2 canvas = CanvasSize();
        return {0, 0, canvas.x, canvas.y};
    }
    // The ratio of these two rectangles carries the scales of all ancestors: a parent 200 wide
    // that covers 100 canvas units gives 0.5. A zero side falls back to 1 to avoid dividing by
    // zero.
    Rect pr = p->rect();
    Rect pc = p->CanvasRect();
    // Scale of the parent's space relative to canvas units.
    float sx = pr.width != 0 ? pc.width / pr.width : 1, sy = pr.height != 0 ? pc.height / pr.height : 1;
    Rect own = rect();
    // Pivot point in the parent's space, then in canvas space.
    float px = pr.x + pr.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) + anchoredPosition.x;
    float py = pr.y + pr.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) + anchoredPosition.y;
    float cx = pc.x + (px - pr.x) * sx, cy = pc.y + (py - pr.y) * sy;
    // The object's own scale comes in only here, around the pivot, which keeps its place on the
    // canvas.
    float w = own.width * sx * localScale.x, h = own.height * sy * localScale.y;
    return {cx - pivot.x * w, cy - pivot.y * h, w, h};
}

void RectTransform::Load(const nlohmann::json& j, LoadContext&) {
    ReadVector2(j, "anchorMin", anchorMin);
    ReadVector2(j, "anchorMax", anchorMax);
    ReadVector2(j, "pivot", pivot);
    ReadVector2(j, "anchoredPosition", anchoredPosition);
    ReadVector2(j, "sizeDelta", sizeDelta);
    ReadVector3(j, "localScale", localScale);
    if (auto it = j.find("fill"); it != j.end()) {
        if (it->is_boolean()) {
            if (it->get<bool>()) Fill();
        } else if (it->is_array() && it->size() == 4) {
            Fill();
            float l = (*it)[0].get<float>(), t = (*it)[1].get<float>(), r = (*it)[2].get<float>(),
                  b = (*it)[3].get<float>();
            // Insets count inwards, so right and top change sign: [10, 20, 30, 40] gives offsets
            // (10, 40) and (-30, -20), and a sizeDelta of (-40, -60).
            SetOffsetMin({l, b});
            SetOffsetMax({-r, -t});
        } else {
            throw std::invalid_argument("property \"fill\" must be true or [left, top, right, bottom]");
        }
    }
    Vector2 v;
    // Comes after "fill", so an explicit offset replaces the corner that "fill" set.
    if (j.contains("offsetMin")) {
        ReadVector2(j, "offsetMin", v);
        SetOffsetMin(v);
    }
    if (j.contains("offsetMax")) {
        ReadVector2(j, "offsetMax", v);
        SetOffsetMax(v);
    }
}

}  // namespace engine::ui
