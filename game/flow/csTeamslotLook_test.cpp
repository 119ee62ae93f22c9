// The team screen's slots keep their boxes whatever they hold: placing a unit or taking it away
// moves no other slot, and what a slot shows stays inside it.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Look.h"
#include "game/flow/csScenes.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csFleetTeamsettingTemplates.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csTeamsetting.h"
#include "testkit/ScreenTest.h"

namespace {

class TeamslotLook : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterGameTemplates();
    }
};

using Box = std::array<float, 4>;

Box BoxOf(const eng::GameObject* g) { return {g->look().x, g->look().y, g->look().w, g->look().h}; }

TEST_F(TeamslotLook, PlacingOrTakingAUnitMovesNoSlot) {
    eng::GameObject* obj = eng::Instantiate(
        eng::Resources::Load<eng::ObjectTemplate>(teamsettingpaths::kBattleshipsetting), canvas);
    ASSERT_NE(obj, nullptr);
    obj->SetActive(true);
    csTeamsetting* panel = obj->GetComponent<csBattleshipsetting>()->m_Teamsetting.get();
    ASSERT_NE(panel, nullptr);
    // Each slot's unit icon and its empty face, one shown at a time.
    struct Slot {
        eng::GameObject* slot;
        eng::GameObject* icon;
        eng::GameObject* face;
    };
    std::vector<Slot> slots;
    const auto add = [&](eng::GameObject* icon) {
        eng::GameObject* slot = icon->parent();
        slots.push_back({slot, icon, slot->FindChild("Emptyslot")});
    };
    add(panel->m_Battleshipicon->gameObject());
    for (const auto& op : panel->m_Operatoricons) add(op->gameObject());
    for (const auto& part : panel->m_Partsicons) add(part->gameObject());
    const auto show = [&](std::size_t k, bool unit) {
        slots[k].icon->SetActive(unit);
        slots[k].face->SetActive(!unit);
    };
    for (std::size_t k = 0; k < slots.size(); ++k) show(k, false);
    eng::Look::Flush();
    std::vector<Box> empty;
    for (const Slot& s : slots) empty.push_back(BoxOf(s.slot));
    // One unit placed in each slot in turn, then every slot full.
    for (std::size_t placed = 0; placed <= slots.size(); ++placed) {
        SCOPED_TRACE(placed);
        for (std::size_t k = 0; k < slots.size(); ++k) show(k, placed == slots.size() || k == placed);
        eng::Look::Flush();
        for (std::size_t k = 0; k < slots.size(); ++k) {
            SCOPED_TRACE(slots[k].slot->name());
            EXPECT_EQ(BoxOf(slots[k].slot), empty[k]);
            eng::GameObject* shown = slots[k].icon->activeSelf() ? slots[k].icon : slots[k].face;
            const Box in = BoxOf(shown), out = empty[k];
            EXPECT_TRUE(in[0] >= out[0] && in[1] >= out[1] && in[0] + in[2] <= out[0] + out[2] + 0.5f &&
                        in[1] + in[3] <= out[1] + out[3] + 0.5f)
                << shown->name() << " spills out of its slot";
        }
    }
}

}  // namespace
