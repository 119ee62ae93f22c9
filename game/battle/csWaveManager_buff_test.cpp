// Buff pickups, the operator upgrade grid and the chosen bonus cards.
#include <gtest/gtest.h>

#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/BattleStepTest.h"
#include "game/battle/csWaveManager.h"
#include "game/state/csResumeSnapshot.h"

namespace {

// Drives a csWaveManager through pickups, saved pickups and card choices, and checks the upgrade
// grid, the resume snapshot and the hero ship. SetUp puts the layer in place of the base fixture's
// mode, with battle type 1, four buff rows and an empty snapshot count. Eat sends one pickup
// through EatBuffIcon and advances a step, while Saved reads back what the snapshot holds. A
// rebuilt fleet shows as a new pointer from gm->HERO(), so the tests ask for the hero again after
// each pickup.
class csWaveManagerBuff : public battlestep::BattleStep {
protected:
    void SetUp() override {
        BattleStep::SetUp();
        team.m_Operators = operators;
        user->m_Myteams[0] = team;
        // The base fixture's mode object goes first, so mode must not be used after this; the
        // manager is pointed at the new layer below.
        eng::DestroyImmediate(mode->gameObject());
        layer = eng::GameObject::Create("WaveManager")->AddComponent<csWaveManager>();
        layer->m_iBattletype = 1;
        gm->m_WaveManager = layer->gameObject();
        for (int32_t kind : {3, 12, 13, 14}) {
            auto row = std::make_shared<jsBuffData>();
            row->UNIQINDEX = kind;
            row->VALUES = std::vector<float>{10.f};
            data->m_hashBuffs[kind] = row;
        }
        hero = Hero();
        eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT"), 0);
    }

    void Eat(int32_t op, bool belongs, int32_t kind) {
        layer->EatBuffIcon(op, belongs ? 1 : 0, kind, gm->HERO(), nullptr, operators);
        step.Step(1);
    }
    // A missing key reads as -1, which no expected value equals, so an unsaved tier or flag cannot
    // pass for a 0.
    static int32_t Saved(const char* name, int32_t n) {
        return eng::PlayerPrefs::GetInt(csResumeSnapshot::Key(name, n), -1);
    }

    csWaveManager* layer = nullptr;
    csHero* hero = nullptr;
};

TEST_F(csWaveManagerBuff, UpgradesOfTeamOperatorsCountInTheGridAndRebuildTheFleet) {
    struct Pickup {
        const char* name;
        int32_t op, kind;
        bool belongs, rebuilt;
        csUpgradegrid grid;  // after the pickup
    };
    // The cases build on each other: the grid and the snapshot carry over from one pickup to the
    // next, so their order matters. Operator 1 sits in slot 0 and operator 3 in slot 2.
    const Pickup pickups[] = {
        {"active upgrade of the lead", 1, 14, true, true, {{{0, 0, 1}, {}, {}, {}}}},
        {"a second one", 1, 14, true, true, {{{0, 0, 2}, {}, {}, {}}}},
        {"weapon upgrade of the third slot", 3, 12, true, true, {{{0, 0, 2}, {}, {1, 0, 0}, {}}}},
        {"an operator outside the slots changes no cell",
         9,
         12,
         true,
         true,
         {{{0, 0, 2}, {}, {1, 0, 0}, {}}}},
        {"a passive upgrade of a ship outside the fleet",
         2,
         13,
         false,
         false,
         {{{0, 0, 2}, {}, {1, 0, 0}, {}}}},
    };
    int32_t n = 0;
    for (const Pickup& p : pickups) {
        SCOPED_TRACE(p.name);
        csHero* before = gm->HERO();
        Eat(p.op, p.belongs, p.kind);
        ++n;
        // Belonging to the fleet decides the rebuild, not a change in the grid: operator 9 fills
        // no slot, yet its pickup still rebuilds.
        EXPECT_EQ(gm->HERO() != before, p.rebuilt);
        EXPECT_EQ(layer->m_arrOperatorbuffs, p.grid);
        // Every pickup here is saved, including the one that neither changes a cell nor rebuilds,
        // so the count equals the pickups so far and the newest entry has number n.
        EXPECT_EQ(eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT"), 0), n);
        EXPECT_EQ(Saved("GAMING.BUFFDATA.INDEX", n), p.kind);
        EXPECT_EQ(Saved("GAMING.BUFFDATA.TIER", n), 0);
        EXPECT_EQ(Saved("GAMING.BUFFDATA.DATA1", n), p.op);
        EXPECT_EQ(Saved("GAMING.BUFFDATA.DATA2", n), p.belongs ? 1 : 0);
    }
    EXPECT_EQ(layer->ACTIVEBUFFSTAR(0), 2);
    // Slot 2 holds only a main-weapon upgrade, in column 0, so its active count stays 0; slots 4
    // and -1 lie outside the grid.
    EXPECT_EQ(layer->ACTIVEBUFFSTAR(2), 0);
    EXPECT_EQ(layer->ACTIVEBUFFSTAR(4), 0);
    EXPECT_EQ(layer->ACTIVEBUFFSTAR(-1), 0);
}

TEST_F(csWaveManagerBuff, AnUpgradeForAShipOutsideTheFleetKeepsTheHeroShipsHp) {
    // A value set by hand, so that HP changed by the card would show.
    gm->HERO()->SetHP(321.0);
    Eat(2, false, 13);
    EXPECT_EQ(gm->HERO()->HP(), 321.0);
    // A bonus card is not saved: the card screen keeps its own.
    Eat(2, false, 3);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT"), 0), 1);
}

TEST_F(csWaveManagerBuff, AtMostThreeBonusCardsAreRecorded) {
    const jsBuffData& card = *data->m_hashBuffs[3];
    // The fourth call, with grade 4, price 40 and the flag set, finds the list full and is
    // dropped; the first three stay in call order.
    for (int32_t grade = 1; grade <= 4; ++grade) layer->SelectCard(card, grade, 10 * grade, grade % 2 == 0);
    ASSERT_EQ(layer->m_arrSelectcards.size(), 3u);
    EXPECT_EQ(layer->m_arrSelectcards[0], (std::array<int32_t, 4>{3, 1, 10, 0}));
    EXPECT_EQ(layer->m_arrSelectcards[1], (std::array<int32_t, 4>{3, 2, 20, 1}));
    EXPECT_EQ(layer->m_arrSelectcards[2], (std::array<int32_t, 4>{3, 3, 30, 0}));
}

TEST_F(csWaveManagerBuff, SavedPickupsRaiseTheGridOfTheTeamAndTheFleetIsRebuilt) {
    struct Saved {
        int32_t kind, op;
        bool belongs;
    };
    const std::vector<Saved> none;
    // Only the first and third entries count: operator 2 is in slot 1, so kinds 12 and 14 give
    // that row {1, 0, 1}. The second is not of the fleet, kinds 0 and 15 are out of range, and
    // operator 7 is in no slot.
    const std::vector<Saved> some = {{12, 2, true}, {13, 3, false}, {14, 2, true},
                                     {0, 2, true},  {15, 2, true},  {14, 7, true}};
    for (const auto* saved : {&none, &some}) {
        // Cleared by hand because ApplySavedBuffs adds to whatever the grid already holds.
        layer->m_arrOperatorbuffs = {};
        eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT"),
                                 static_cast<int32_t>(saved->size()));
        int32_t n = 0;
        for (const Saved& s : *saved) {
            ++n;
            eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.BUFFDATA.INDEX", n), s.kind);
            eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.BUFFDATA.DATA1", n), s.op);
            eng::PlayerPrefs::SetBool(csResumeSnapshot::Key("GAMING.BUFFDATA.DATA2", n), s.belongs);
        }
        csHero* before = gm->HERO();
        // The argument only names an operator for the rebuild; it does not filter the saved
        // entries, which is why operator 2's upgrades count although 1 is passed.
        layer->ApplySavedBuffs(1);
        step.Step(1);
        // The fleet is rebuilt even when nothing was saved.
        EXPECT_NE(gm->HERO(), before);
        const csUpgradegrid expected =
            saved == &none ? csUpgradegrid{} : csUpgradegrid{{{}, {1, 0, 1}, {}, {}}};
        EXPECT_EQ(layer->m_arrOperatorbuffs, expected);
    }
}

}  // namespace
