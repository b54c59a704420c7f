#pragma once
// Turns the current scene's UI into the published tree, and the page's input back into control
// operations. Main thread only (the store it publishes to is read from any thread).
//
// Rules:
// - Publish() lays out every UI root (an object with a Canvas whose ancestors have none), then
//   publishes each active object with a RectTransform below it, in tree order; roots in
//   sortingOrder, then scene order. Objects without a RectTransform end their branch; so does an
//   input field (it is drawn as one control).
// - When nothing the scene shows has changed since the last build (engine/SceneChanges.h),
//   Publish() neither lays out nor walks the tree: the published revision stays. Each object's UI
//   parts are looked up once and kept until its components change.
// - A node's id belongs to its object for the object's whole life; a destroyed object's id is
//   never handed out again in this publisher.
// - Apply() runs one input on the control of the node it names, through the control's player
//   operations: nothing happens when the object is gone, inactive or not interactable. A toggle
//   input names the value the page wants; it does nothing when the toggle already has it.
// - A label or an input field carries at most kMaxPageTextBytes of its text to the page, cut at a
//   character and marked with "…": a name or a value of absurd size from an edited file is never
//   copied and sent whole with every change. The control itself keeps its whole text.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Object.h"
#include "engine/ui/Snapshot.h"
#include "engine/ui/TreeStore.h"
#include "engine/ui/Types.h"
#include "engine/ui/UiPart.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Graphic;

struct UiInput {
    enum class Type { Click, Toggle, Slider, Text, Submit };
    Type type = Type::Click;
    std::uint32_t id = 0;
    bool on = false;   // Toggle
    float value = 0;   // Slider
    std::string text;  // Text, Submit (the text at the moment of submitting)
};

inline constexpr std::size_t kMaxPageTextBytes = 64 * 1024;
// The text as the page gets it (see kMaxPageTextBytes).
std::string PageText(const std::string& text);

class UiPublisher {
public:
    explicit UiPublisher(std::shared_ptr<UiTreeStore> store = std::make_shared<UiTreeStore>());

    const std::shared_ptr<UiTreeStore>& store() const { return store_; }
    // Lays out and builds the tree without publishing it.
    UiTree Build();
    std::uint64_t Publish();
    // Trees built so far (an unchanged frame builds none).
    std::uint64_t builds() const { return builds_; }

    std::uint32_t IdOf(GameObject& object);
    // The live object behind a node id of the last built tree, or nullptr.
    GameObject* ObjectOf(std::uint32_t id) const;
    bool Apply(const UiInput& input);

private:
    struct Known {
        std::shared_ptr<LifeToken> token;
        std::uint32_t id;
        std::uint32_t componentsVersion = 0;
        bool partsKnown = false;
        UiParts parts;
    };
    Known& KnownOf(GameObject& object);
    void Visit(GameObject& object, std::uint32_t parent, const Rect& parentRect, std::uint32_t order, UiTree& tree);

    std::shared_ptr<UiTreeStore> store_;
    std::unordered_map<GameObject*, Known> ids_;
    std::unordered_map<std::uint32_t, Ref<GameObject>> objects_;
    std::vector<const Graphic*> faded_;
    std::uint32_t nextId_ = 0;
    std::uint64_t builds_ = 0;
    bool published_ = false;
    std::uint64_t publishedAt_ = 0;  // the scene's change count that the published tree shows
};

}  // namespace engine::ui
