// Labels of the four building pages: each tier's house (idle people, name, occupancy) and its
// five producers (workers, name, level, fill share of the capped store and overflow in caps).
#include "classic/interface/RulesAccess.h"
#include "classic/interface/UIManager.h"
#include "classic/interface/Widgets.h"
#include "platform/format/Convert.h"
#include "platform/format/Format.h"

namespace tindrel1 {

using platform::format::Format;
using platform::format::TruncateToInt32;
using widgets::SetLabel;

namespace {

// Tier t's page: labels 0 (the house) to 5 (the producers), written whatever their lock state.
void WriteTier(SingleSave& s, int t, const std::vector<engine::GameObject*>& labels) {
    const HumanData& people = rules::People(s, t);
    const BuildData& house = rules::Building(s, 10 * t);
    const double store = rules::StoreFactor(s);
    SetLabel(labels, 0, Format("({0}){1}\n{2}", people.Idle, house.Name, Format("{0:P1}", house.Amount / house.Max)));
    for (int slot = 1; slot <= 5; ++slot) {
        const BuildData& b = rules::Building(s, 10 * t + slot);
        std::string fill;
        if (t == 2 && slot == 4) {
            // The power plant keeps no overflow; every storage device adds one more cap.
            fill = Format("{0:P1}", b.Amount / (b.Max * (s.build93.Amount + 1)) / store);
        } else {
            const float overflow = static_cast<float>(TruncateToInt32(b.OverAmount * 10 / b.Max)) / 10;
            fill = Format("{0:P1}+{1:0.0}", b.Amount / b.Max / store, overflow);
        }
        SetLabel(labels, static_cast<std::size_t>(slot),
                 Format("({0}){1} Lv{2}\n{3}", rules::Workers(people, slot), b.Name, b.Level, fill));
    }
}

}  // namespace

void UIManager::ShowPage100Text() { WriteTier(rules::Save(), 0, Page100Text); }
void UIManager::ShowPage110Text() { WriteTier(rules::Save(), 1, Page110Text); }
void UIManager::ShowPage120Text() { WriteTier(rules::Save(), 2, Page120Text); }
void UIManager::ShowPage130Text() { WriteTier(rules::Save(), 3, Page130Text); }

}  // namespace tindrel1
