/*
 * Drives csHero::ActiveSkill and the slot activation flags on a hero with four equipped slots,
 * then reads back the AP, the slot counters, the gauge and the animations. Skills pressed by a
 * player start a frame after they are accepted, so the tests step the engine between the call and
 * the counters wherever that start matters. Table tests rebuild the whole battle for each case, so
 * AP, activation and button state do not leak from one to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/battle/HeroBattleTest.h"

namespace {

using herotest::HeroBattle;

// The plain pointers here belong to the current battle. SetUp fills them again, so a local copy
// taken before Fresh() must not be used after it.
class HeroSkillTest : public HeroBattle {
protected:
    void SetUp() override {
        HeroBattle::SetUp();
        hero = OwnHero();
        Bar(hero)->InitApUI(100);
        // Each skill costs 40 AP; the tables' results follow from it, 50 leaving 10 and 30 leaving
        // -10.
        for (int32_t slot = 0; slot < 4; ++slot) slots[slot] = AddActiveslot(hero, slot, 40);
        for (int32_t slot = 0; slot < 4; ++slot) {
            auto* button = eng::GameObject::Create("Skill" + std::to_string(slot));
            // Three children are needed because the button check reads child 2. All start hidden,
            // so no slot is cooling down.
            for (int c = 0; c < 3; ++c)
                eng::GameObject::Create("Child" + std::to_string(c), button)->SetActive(false);
            battle->m_btnSkill[static_cast<size_t>(slot)] = button;
        }
        user->MYTEAM().m_Operators = operators;
    }
    // A new battle for the next case of a table.
    void Fresh() {
        // The pairing stays even: the test framework's own SetUp is closed by the first call here,
        // and its final TearDown closes the last battle.
        TearDown();
        SetUp();
    }
    void CoolingDown(int32_t slot) {
        battle->m_btnSkill[static_cast<size_t>(slot)]->GetChild(2)->SetActive(true);
    }

    csHero* hero = nullptr;
    csActiveskill* slots[4] = {};
};

TEST_F(HeroSkillTest, SkillsAreGatedByWaveApButtonsAndSlotState) {
    struct Case {
        const char* name;
        bool isauto;
        int32_t slot;
        int32_t ap;
        // Runs after Fresh() and after the AP is set. The lambdas capture this, so they reach the
        // rebuilt battle and hero rather than those that existed when the table was made.
        std::function<void()> arrange;
        int32_t fired;  // the slot that fires, -1 none
        int32_t apafter;
    };
    const auto none = [] {};
    // Cases with isauto true leave out the wave, button and AP gates, so a refusal there comes
    // from the slot, the hero or the cut-in flag alone.
    const Case cases[] = {
        {"PressWithEnoughAp", false, 1, 50, none, 1, 10},
        {"PressShortOfAp", false, 1, 30, none, -1, 30},
        {"AutoShortOfApGoesBelowZero", true, 1, 30, none, 1, -10},
        {"PressBetweenWaves", false, 1, 50, [this] { battle->m_bWaving = false; }, -1, 50},
        {"AutoBetweenWaves", true, 1, 50, [this] { battle->m_bWaving = false; }, 1, 10},
        {"PressWhileTheButtonCools", false, 2, 50, [this] { CoolingDown(2); }, -1, 50},
        {"AiPressIgnoresTheButton", false, 2, 50,
         [this] {
             // The same covered button refuses a player in the case above; the AI flag alone makes
             // the difference.
             CoolingDown(2);
             hero->m_bAicontrol = true;
         },
         2, 10},
        {"CutInShows", true, 1, 50, [this] { hero->m_bShowactive = true; }, -1, 50},
        {"SlotAlreadyActivated", true, 1, 50, [this] { slots[1]->ISACTIVATE(true); }, -1, 50},
        {"DeadHero", true, 1, 50, [this] { hero->HP(0); }, -1, 50},
        {"EmptySlot", true, 1, 50,
         [this] {
             eng::DestroyImmediate(slots[1]);
             // The test's own pointer would dangle after the destroy; null lets the loop over the
             // counters skip it.
             slots[1] = nullptr;
         },
         -1, 50},
        {"SlotOutOfRange", true, 4, 50, none, -1, 50},
        {"NegativeSlot", true, -2, 50, none, -1, 50},
        {"FirstFreeSlotSkipsActivatedAndEmpty", true, -1, 50,
         [this] {
             // The search passes 0 and 1 as activated and 2 as empty, so 3 fires and pays: 50 - 40
             // = 10.
             slots[0]->ISACTIVATE(true);
             slots[1]->ISACTIVATE(true);
             eng::DestroyImmediate(slots[2]);
             slots[2] = nullptr;
         },
         3, 10},
        {"NoFreeSlot", true, -1, 50,
         [this] {
             for (csActiveskill* s : slots) s->ISACTIVATE(true);
         },
         -1, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Bar(hero)->AP(c.ap);
        c.arrange();
        const jsOperatorskill* record = hero->ActiveSkill(c.isauto, c.slot);
        // Lets a pressed skill reach its component; without this frame its counter would still be
        // 0.
        step.Step();
        EXPECT_EQ(Bar(hero)->AP(), c.apafter);
        if (c.fired < 0) {
            EXPECT_EQ(record, nullptr);
            // A refusal must leave every slot unstarted, not just the one asked for.
            for (const csActiveskill* s : slots)
                if (s) {
                    EXPECT_EQ(s->m_iActivecount, 0);
                }
            continue;
        }
        ASSERT_NE(record, nullptr);
        // Compares addresses: the caller gets the hero's own record for that slot, not a copy.
        EXPECT_EQ(record, hero->m_arrActiveskills[static_cast<size_t>(c.fired)].get());
        EXPECT_EQ(hero->m_iActiveindex, c.fired);
        EXPECT_TRUE(hero->GetActivateSkill(c.fired));
        EXPECT_TRUE(hero->ISACTIVESKILL());
        EXPECT_EQ(slots[c.fired]->m_iActivecount, 1);
        EXPECT_EQ(slots[c.fired]->m_lpLastactive.get(), record);
    }
}

TEST_F(HeroSkillTest, APlayersSkillStartsAFrameLaterAnAutomaticOneAtOnce) {
    struct Case {
        const char* name;
        bool isauto, ai;
        int startedAtOnce;
    };
    for (const Case c :
         {Case{"Player", false, false, 0}, Case{"Auto", true, false, 1}, Case{"Ai", false, true, 1}}) {
        SCOPED_TRACE(c.name);
        Fresh();
        hero->m_bAicontrol = c.ai;
        // The fill reads 1 until the skill starts and empties it, so it shows the moment of the
        // start alongside the counter.
        hero->m_sldActiveskill = eng::GameObject::Create("Gauge")->AddComponent<eng::Image>();
        Bar(hero)->AP(100);
        // The record comes back on acceptance, even for the player's skill that has not started
        // yet.
        ASSERT_NE(hero->ActiveSkill(c.isauto, 0), nullptr);
        EXPECT_EQ(slots[0]->m_iActivecount, c.startedAtOnce);
        EXPECT_FLOAT_EQ(hero->m_sldActiveskill->fillAmount(), c.startedAtOnce ? 0.f : 1.f);
        step.Step();
        EXPECT_EQ(slots[0]->m_iActivecount, 1);
        EXPECT_FLOAT_EQ(hero->m_sldActiveskill->fillAmount(), 0);
    }
}

TEST_F(HeroSkillTest, APressInTheLastFrameOfTheHerosLifeIsDropped) {
    Bar(hero)->AP(100);
    ASSERT_NE(hero->ActiveSkill(false, 0), nullptr);
    // The call was accepted and paid for, but CoActiveskill checks HP again after its wait and
    // drops the skill. Two steps leave room for a late start to show.
    hero->HP(0);  // killed before the skill's frame
    step.Step(2);
    EXPECT_EQ(slots[0]->m_iActivecount, 0);
}

TEST_F(HeroSkillTest, ADeadHerosPressedSkillNeverStarts) {
    Bar(hero)->AP(100);
    // Above zero but below the 0.001 limit, so a plain check against zero would let this press
    // through.
    hero->HP(0.0005);
    // Dead by the unit's measure: refused before anything is paid.
    EXPECT_EQ(hero->ActiveSkill(false, 0), nullptr);
    EXPECT_EQ(Bar(hero)->AP(), 100);
}

TEST_F(HeroSkillTest, MissionsCountSkillUses) {
    // Type 1 is the one that counts uses; 4 stands for a type that does not.
    for (const int32_t type : {1, 4}) {
        SCOPED_TRACE(type);
        Fresh();
        mode->m_iBattletype = type;
        Bar(hero)->AP(100);
        // The first use leaves 60 AP, enough for another, so only the activated slot can refuse
        // the second. The count is therefore 1, not 2.
        hero->ActiveSkill(true, 0);
        hero->ActiveSkill(true, 0);  // refused: still activated
        EXPECT_EQ(mode->activecount, type == 1 ? 1 : 0);
    }
}

TEST_F(HeroSkillTest, APlayersPressShowsTheOperatorCutIn) {
    // Declared outside the loop because the registered template holds a reference to it; each case
    // sets it back to 0.
    int summons = 0;
    struct Case {
        const char* name;
        bool isauto, ai;
        int32_t slot;
        bool cutin;
    };
    for (const Case c : {Case{"Player", false, false, 3, true}, Case{"Auto", true, false, 3, false},
                         Case{"Ai", false, true, 3, false}, Case{"EmptyTeamSlot", false, false, 2, false}}) {
        SCOPED_TRACE(c.name);
        Fresh();
        summons = 0;
        eng::Resources::RegisterTemplate("Prefabs/Missile/Missile_Striker_Summon",
                                         [&summons](eng::GameObject* parent) {
                                             ++summons;
                                             return eng::GameObject::Create("Summon", parent);
                                         });
        // Only the case on slot 2 is affected: the press is accepted and the skill fires, but
        // without an operator no cut-in appears.
        user->MYTEAM().m_Operators[2].m_iOperatorindex = 0;
        hero->m_bAicontrol = c.ai;
        // Cleared so that finding the hull here afterwards proves the cut-in looked it up itself.
        hero->m_lpPlaneSkeleton = nullptr;
        Bar(hero)->AP(100);
        ASSERT_NE(hero->ActiveSkill(c.isauto, c.slot), nullptr);
        EXPECT_EQ(summons, c.cutin ? 1 : 0);
        // Slot 3 carries operator index 4, which the skin change must have applied; 0 means the
        // skin was left alone.
        EXPECT_EQ(hero->SDOPERATORINDEX(), c.cutin ? 4 : 0);
        if (!c.cutin) continue;
        EXPECT_EQ(hero->m_lpPlaneSkeleton.get(), HullOf(hero));
        EXPECT_EQ(FigureOf(hero)->GetCurrent(0)->animationName(), "gamestart");
        EXPECT_EQ(HullOf(hero)->GetCurrent(0)->animationName(), "gamestart");
        EXPECT_EQ(hero->gameObject()->FindChild("Summon(Clone)")->transform()->parent(), hero->transform());
        // The clip ends within these frames, and its completion callback puts the figure back to
        // idle.
        step.Step(2);
        EXPECT_EQ(FigureOf(hero)->GetCurrent(0)->animationName(), "idle");
        // The effect is removed one second after it appears; the two frames already stepped put
        // this point past its end.
        step.RunFor(1.f);
        EXPECT_EQ(hero->gameObject()->FindChild("Summon(Clone)"), nullptr);
    }
}

TEST_F(HeroSkillTest, ActivationIsReadAndSetBySlot) {
    EXPECT_FALSE(hero->ISACTIVESKILL());
    hero->SetActivateSkill(2, true);
    EXPECT_TRUE(hero->GetActivateSkill(2));
    EXPECT_TRUE(hero->ISACTIVESKILL());
    // Slot 7 lies outside the four: the write is ignored and the read answers false instead of
    // indexing past the array.
    hero->SetActivateSkill(7, true);  // no such slot
    EXPECT_FALSE(hero->GetActivateSkill(7));

    // The setter without a slot argument works on this index, so it must name slot 2 for the call
    // to clear it.
    hero->m_iActiveindex = 2;
    hero->ISACTIVESKILL(false);
    EXPECT_FALSE(hero->ISACTIVESKILL());

    // Two slots at once, to show that one call clears more than the slot fired last.
    hero->SetActivateSkill(0, true);
    hero->SetActivateSkill(3, true);
    hero->OnDropShield();
    EXPECT_FALSE(hero->ISACTIVESKILL());
}

TEST_F(HeroSkillTest, ABrokenShieldClearsTheSlots) {
    hero->SetActivateSkill(1, true);
    hero->ActiveShield(10, 5, "", false);
    // Goes through damage far above the shield's 10 instead of calling OnDropShield, so it covers
    // the way from a broken shield to the slots.
    hero->Damage(100.0, false, false, false, nullptr);
    EXPECT_FALSE(hero->GetActivateSkill(1));
}

}  // namespace
