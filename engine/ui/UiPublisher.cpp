/*
 * Turns the live UI objects into a flat list of nodes and routes the page's inputs back to the
 * controls behind them. Publish() first compares the scene's change count; only when it differs
 * does Build() collect the root canvases, lay out each one and let Visit() append its nodes,
 * parents before children. Ids come from ids_, which outlives a build, while objects_ is refilled
 * by each build and is what Apply() looks ids up in. An input therefore reaches only objects that
 * were in the last built tree.
 */
#include "engine/ui/UiPublisher.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/SceneChanges.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPart.h"

namespace engine::ui {

std::string PageText(const std::string& text) {
    if (text.size() <= kMaxPageTextBytes) return text;
    // text[end] is the first byte left out. If it is a UTF-8 continuation byte, the cut steps back
    // to that character's lead byte: a character starting at 65535 makes end go from 65536 to
    // 65535, so it is dropped whole. The bytes of the mark come on top of the limit.
    std::size_t end = kMaxPageTextBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // not inside a character
    return text.substr(0, end) + "…";
}

namespace {

std::uint8_t Channel(float v) {
    // The clamp comes first because a colour outside 0..1 would not fit the byte. Halves round up:
    // 0.5 gives 127.5, then 128.
    float c = std::clamp(v, 0.0f, 1.0f) * 255.0f;
    return static_cast<std::uint8_t>(std::lround(c));
}

Rgba ToRgba(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Stops at the first canvas on each branch, so a nested canvas is published as part of its root
// and not a second time. An inactive object hides its whole branch.
void CollectCanvases(GameObject& o, std::vector<GameObject*>& out) {
    if (!o.activeInHierarchy() || o.destroyPending()) return;
    if (o.GetComponent<Canvas>()) {
        out.push_back(&o);
        return;
    }
    for (GameObject* c : o.children()) CollectCanvases(*c, out);
}

}  // namespace

UiPublisher::UiPublisher(std::shared_ptr<UiTreeStore> store) : store_(std::move(store)) {}

UiPublisher::Known& UiPublisher::KnownOf(GameObject& object) {
    // A fresh entry has no token, so it takes the same branch below as a reused address. Ids start
    // at 1, which leaves 0 free to mean "no parent" in Visit().
    Known& k = ids_[&object];
    if (k.token != object.lifeToken()) {  // a new object at this address
        k = Known{};
        k.token = object.lifeToken();
        k.id = ++nextId_;
    }
    return k;
}

std::uint32_t UiPublisher::IdOf(GameObject& object) { return KnownOf(object).id; }

GameObject* UiPublisher::ObjectOf(std::uint32_t id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second.get();
}

UiTree UiPublisher::Build() {
    UiTree tree;
    const Vector2 canvas = CanvasSize();
    tree.canvasWidth = canvas.x;
    tree.canvasHeight = canvas.y;
    objects_.clear();
    // Forget objects that are gone, now and then, so the map does not grow with every list redraw.
    if (++builds_ % 64 == 0) std::erase_if(ids_, [](const auto& kv) { return !kv.second.token->alive; });
    Engine* engine = Engine::TryCurrent();
    if (!engine) return tree;
    std::vector<GameObject*> canvases;
    for (GameObject* root : engine->scene().GetRootGameObjects()) CollectCanvases(*root, canvases);
    // The sort must be stable: canvases with equal sortingOrder keep the scene order they were
    // collected in.
    std::stable_sort(canvases.begin(), canvases.end(), [](GameObject* a, GameObject* b) {
        return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
    });
    std::uint32_t order = 0;
    for (GameObject* c : canvases) {
        if (!c->GetComponent<RectTransform>()) continue;
        // Layout has to finish before the walk, which reads the resulting rects. The list of faded
        // graphics starts empty for each root.
        LayoutUi(*c);
        faded_.clear();
        Visit(*c, 0, Rect{}, order++, tree);
    }
    return tree;
}

std::uint64_t UiPublisher::Publish() {
    // published_ covers the first call, when the change count could happen to equal the initial 0.
    if (published_ && SceneChangeCount() == publishedAt_) return store_->Revision();
    UiTree tree = Build();
    // Layout may have moved things while building: this tree already shows them.
    publishedAt_ = SceneChangeCount();
    published_ = true;
    return store_->Publish(std::move(tree));
}

// Appends the node of one object and then those of its children. pr is the parent's rect; a root
// gets parent 0 and an empty pr that is not read.
void UiPublisher::Visit(GameObject& o, std::uint32_t parent, const Rect& pr, std::uint32_t order, UiTree& tree) {
    if (!o.activeSelf() || o.destroyPending()) return;
    Known& known = KnownOf(o);
    // The cached part pointers hold only while the object's component version stands still.
    // partsKnown is needed because a new entry's version 0 could match an object whose parts were
    // never looked up.
    if (!known.partsKnown || known.componentsVersion != o.componentsVersion()) {
        known.parts = PartsOf(o);
        known.componentsVersion = o.componentsVersion();
        known.partsKnown = true;
    }
    const UiParts parts = known.parts;
    RectTransform* rt = parts.rect;
    if (!rt) return;
    UiNode n;
    n.id = known.id;
    n.parent = parent;
    n.order = order;
    n.name = o.name();
    objects_[n.id] = Ref<GameObject>(&o);

    Rect own;
    // A root takes its size from its own rect and sets no position, scale or pivot here.
    if (parent == 0) {
        own = rt->rect();
        n.w = own.width;
        n.h = own.height;
    } else {
        own = rt->RectFor(pr);
        Rect r = rt->RectInParent(pr);
        n.x = r.x - pr.x;
        // Rects grow upwards but the page measures from the top: with a parent's yMax of 100 and a
        // child's yMax of 90, y is 10.
        n.y = pr.yMax() - r.yMax();
        n.w = r.width;
        n.h = r.height;
        n.scaleX = rt->localScale.x;
        n.scaleY = rt->localScale.y;
        n.pivotX = rt->pivot.x;
        n.pivotY = rt->pivot.y;
    }

    // Each part found below overwrites kind, so the last match wins while earlier fields stay: an
    // object with an Image and a Button is published as a Button that still has its image.
    Image* image = parts.image;
    Text* text = parts.text;
    if (image) {
        n.hasImage = true;
        n.image = ToRgba(image->color);
        n.kind = NodeKind::Image;
    }
    if (text) {
        n.hasText = true;
        n.text = PageText(text->text());
        n.rich = text->supportRichText;
        n.fontSize = static_cast<float>(text->fontSize);
        n.textColor = ToRgba(text->color);
        n.align = static_cast<std::uint8_t>(text->alignment.get());
        n.bold = text->bold;
        n.lineSpacing = text->lineSpacing;
        n.kind = NodeKind::Text;
    }
    if (image || text) n.raycast = (image && image->raycastTarget) || (text && text->raycastTarget);
    // Toggles that are off add their graphic to faded_ when visited. Parents are visited first, so
    // a graphic below its toggle finds itself listed here.
    if ((image && std::find(faded_.begin(), faded_.end(), image) != faded_.end()) ||
        (text && std::find(faded_.begin(), faded_.end(), text) != faded_.end()))
        n.faded = true;

    bool leaf = false;
    if (ScrollRect* scroll = parts.scroll) {
        n.kind = NodeKind::ScrollView;
        n.horizontalScroll = scroll->horizontal;
        n.verticalScroll = scroll->vertical;
        n.scrollX = scroll->normalizedPosition().x;
        n.scrollY = scroll->normalizedPosition().y;
        n.scrollSets = scroll->positionSets();
        // IdOf() may hand out the id before the viewport itself is visited; the later visit finds
        // the same id. A scroll view that is its own viewport sets none.
        if (RectTransform* vp = scroll->viewport(); vp && &vp->gameObject() != &o) n.viewport = IdOf(vp->gameObject());
    }
    if (Button* button = parts.button) {
        n.kind = NodeKind::Button;
        n.interactable = button->interactable;
    }
    if (Toggle* toggle = parts.toggle) {
        n.kind = NodeKind::Toggle;
        n.interactable = toggle->interactable;
        n.isOn = toggle->isOn();
        if (ToggleGroup* g = toggle->group()) n.group = IdOf(g->gameObject());
        if (!toggle->isOn() && toggle->graphic()) faded_.push_back(toggle->graphic());
    }
    if (Slider* slider = parts.slider) {
        n.kind = NodeKind::Slider;
        n.interactable = slider->interactable;
        n.minValue = slider->minValue();
        n.maxValue = slider->maxValue();
        n.value = slider->value();
        n.wholeNumbers = slider->wholeNumbers();
        n.fill = ToRgba(slider->fillColor);
    }
    if (InputField* input = parts.input) {
        n.kind = NodeKind::InputField;
        n.interactable = input->interactable;
        // A password's text is never put in the tree; the node only says that it is a password
        // field.
        n.password = input->contentType == InputField::ContentType::Password;
        n.hasText = !n.password;
        n.text = n.password ? std::string() : PageText(input->text());
        n.rich = false;
        n.fontSize = static_cast<float>(input->fontSize);
        n.placeholder = input->placeholder;
        // Negative limits become 0 before the cast, since -1 would otherwise turn into 4294967295.
        n.characterLimit = static_cast<std::uint32_t>(std::max(input->characterLimit.get(), 0));
        leaf = true;
    }
    tree.nodes.push_back(std::move(n));
    if (leaf) return;
    // Read before the recursion, because back() is another node once a child has been appended.
    std::uint32_t self = tree.nodes.back().id;
    std::uint32_t childOrder = 0;
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        std::size_t before = tree.nodes.size();
        Visit(*o.GetChild(i), self, own, childOrder, tree);
        // Only children that produced a node use up a number: with the first of three inactive,
        // the others get 0 and 1.
        if (tree.nodes.size() != before) ++childOrder;
    }
}

// Returns what the control's player operation reports; an unknown id, a destroyed object or a
// missing control gives false.
bool UiPublisher::Apply(const UiInput& input) {
    GameObject* o = ObjectOf(input.id);
    if (!o) return false;
    switch (input.type) {
        case UiInput::Type::Click:
            if (auto* b = o->GetComponent<Button>()) return b->PlayerClick();
            return false;
        case UiInput::Type::Toggle:
            if (auto* t = o->GetComponent<Toggle>()) return t->isOn() != input.on && t->PlayerToggle();
            return false;
        case UiInput::Type::Slider:
            if (auto* s = o->GetComponent<Slider>()) return s->PlayerDrag(input.value);
            return false;
        case UiInput::Type::Text:
            if (auto* f = o->GetComponent<InputField>()) return f->PlayerType(input.text);
            return false;
        case UiInput::Type::Submit:
            if (auto* f = o->GetComponent<InputField>()) {
                // The final text goes in first so that the submit acts on it; if the field refuses
                // the text, nothing is submitted.
                if (!f->PlayerType(input.text)) return false;
                return f->PlayerSubmit();
            }
            return false;
    }
    return false;
}

}  // namespace engine::ui
