// The battle set-up of the player's side and the hero factory, over the fixture team.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHeroManager.h"
#include "game/battle/csNewstriker.h"
#include "game/battle/csSkillRegistry.h"
#include "game/battle/csSkillStandins.h"
#include "game/battle/skills/csPassiveskills.h"
#include "game/state/csIngameSettingState.h"
#include "testkit/HeroTeam.h"

namespace {

// A hero that keeps the cards it is given.
class CardHero : public csHero {
public:
    // The arguments of one SelectCard call. The team argument is left out, and card is null when
    // the buff table has no record of that kind, so check it before use.
    struct Card {
        const jsBuffData* card;
        int32_t tier, operatorindex;
        bool owned;
        const csUpgradegrid* grid;
    };
    // Kept in call order, which lets a test check both which cards were passed on and in what
    // sequence.
    std::vector<Card> cards;
    // Takes the place of csHero's own handling, so a replayed card changes nothing on this hero
    // but the list.
    void SelectCard(const jsBuffData* card, int32_t tier, int32_t operatorindex, bool owned,
                    const csOwnedoperators& /*team*/, const csUpgradegrid* grid) override {
        cards.push_back({card, tier, operatorindex, owned, grid});
    }
};

class CreateHeroTest : public testkit::HeroTeam {
protected:
    // The base fixture comes first. The skill registry is reached through a static call, so its
    // state is not tied to one fixture object and is reset for each test.
    void SetUp() override {
        HeroTeam::SetUp();
        csSkillRegistry::Reset();
    }

    // The whole route through InitGameManager, with the hero read back from the manager. The
    // result is null when none could be built. Each call replaces the previous hero, so a raw
    // pointer from an earlier Start must not be used once the stepper has run; hold an eng::Ref
    // for that.
    csHero* Start(const csUpgradegrid* grid = nullptr, bool keepstrikers = false, bool preview = false) {
        manager->InitGameManager(kShip, kShiplevel, operators, &team, preview, false, grid, false, 0, 0,
                                 keepstrikers);
        return manager->HERO();
    }

    // Calls CreateHero directly, for the striker, copy and friend variants that Start cannot ask
    // for. The owned tables and the user's HP and power additions are therefore passed by hand
    // here.
    csHero* Create(bool striker, bool copy, bool isfriend, const csUpgradegrid* grid = nullptr,
                   bool warmup = false) {
        return manager->CreateHero(manager->gameObject(), 0, 0, 0, kShip, kShiplevel, operators,
                                   &user->m_hashMyoperators, &team, false, &user->m_hashMyoperatorequips,
                                   &user->m_hashMyspaceshipquips, 1, user->m_iAddhp, user->m_iAddpower,
                                   warmup, copy, grid, striker, "", 0, isfriend);
    }

    // Adds one step to the upgrade table for operator 1's weapon. ATTACK is a share of the base
    // power with this APPLYTYPE: 0.1 on a power of 800 adds 80. A second call with the same step
    // replaces the first record.
    void AddWeaponUpgrade(int32_t step, float attack) {
        auto up = std::make_shared<jsBuffupgrades>();
        up->STEP = step;
        jsBuffskill s;
        s.OPERATORINDEX = 1;
        s.SKILLTYPE = "WEAPON";
        jsBuffWeapondata w;
        w.APPLYTYPE = 5;
        w.ATTACK = attack;
        s.WEAPONDATAS = std::vector<jsBuffWeapondata>{w};
        up->SKILLDATA = std::vector<jsBuffskill>{s};
        data->m_hashBuffupgrades[step] = up;
    }

    // Null both for an empty slot and for a slot holding another kind of passive, so a null result
    // alone does not tell the two apart. The slot is not range-checked here.
    template <class T>
    static T* PassiveAt(const csHero* h, int32_t slot) {
        const eng::Transform* t = h->m_arrPassives[static_cast<size_t>(slot)].get();
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
};

TEST_F(CreateHeroTest, TheFleetTeamsHero) {
    csHero* h = Start();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(manager->m_lpHero.get(), h);
    // The HERO setter writes m_lpHero and m_lpOne together; code that goes through the base
    // class's m_lpOne must see the same hero.
    EXPECT_EQ(manager->m_lpOne.get(), h);
    EXPECT_EQ(h->transform()->parent(), manager->m_SpeceshipManager.get());
    EXPECT_EQ(h->gameObject()->name(), "Ship01(Clone)");
    EXPECT_EQ(h->TEAMNUMBER(), 1);
    EXPECT_FALSE(h->ISCOPY());
    EXPECT_EQ(h->MYGAMEMANAGER(), manager);
    EXPECT_EQ(dynamic_cast<csNewstriker*>(h), nullptr);

    // 1000 table HP + 100 ship equipment + 10 percent of 1000 from the lead operator's equipment
    // + 40 its level + 100 from parts + the user's 60.
    EXPECT_DOUBLE_EQ(h->TOTALHP(), 1400);
    // A new hero starts at full HP, so this has to follow any change to the total above.
    EXPECT_DOUBLE_EQ(h->HP(), 1400);
    EXPECT_FLOAT_EQ(h->m_arrArmor[0], 20);
    EXPECT_FLOAT_EQ(h->m_arrArmor[1], 30);
    EXPECT_FLOAT_EQ(h->m_fDamagereduce, 11.5f);
    EXPECT_FLOAT_EQ(h->m_fHealup, 0.3f);
    EXPECT_FLOAT_EQ(h->m_fDashcooltime, 4);
    // Fleet power 400 (four operators of 100); weapon 2 x 400, plus 15 percent: operator 1 has
    // element 2 in a battle of element 1, and the element ability adds 5.
    EXPECT_FLOAT_EQ(h->m_fWeaponpower, 920);
    EXPECT_FLOAT_EQ(h->WEAPONPOWER(), 920);
    EXPECT_EQ(h->RANGETYPE(), 0);
    // Without upgrade steps the hero refers to the table's own weapon record. The warm-up that ran
    // during this start has not swapped it for an upgraded copy.
    EXPECT_EQ(h->m_lpWeapondata, data->m_hashWeapons[kWeapon]);
    EXPECT_EQ(h->m_lpMissiledata, data->m_hashMissiles[kBolt]);
    EXPECT_EQ(h->m_lpMuzzles.size(), 2u);
    EXPECT_EQ(h->m_lpBasicskill->ATTACKTYPE, "BASIC");
    EXPECT_FLOAT_EQ(h->m_fCriticalrate, 7);
    EXPECT_FLOAT_EQ(h->m_fCriticaldamage, 2.3f);
    EXPECT_FLOAT_EQ(h->CRITICADAMAGE(), 2.8f);  // + the critical dice's 0.5
    // The flag alone makes the difference between 25 and 7. The extra 18 is conditional and must
    // not be folded into m_fCriticalrate, which stays at 7.
    EXPECT_FLOAT_EQ(h->CRITICALRATE(0, true), 25);
    EXPECT_FLOAT_EQ(h->CRITICALRATE(0, false), 7);
    EXPECT_FLOAT_EQ(h->SPEED(), 15);  // 12 + the moving mine's 3
    EXPECT_FLOAT_EQ(h->TURNING(), 300);
    EXPECT_EQ(h->SDOPERATORINDEX(), 1);
}

TEST_F(CreateHeroTest, PassivesOfTheTwoPassiveSlots) {
    // Operator 1's passive is not set up: slot 0 is the weapon slot.
    csHero* h = Start();
    ASSERT_NE(h, nullptr);
    // The count agrees with the filled indices 0 to 2 checked below.
    EXPECT_EQ(h->m_iPassivecount, 3);
    const auto* mine = PassiveAt<csMoveMine>(h, 0);
    ASSERT_NE(mine, nullptr);
    EXPECT_FLOAT_EQ(mine->m_fPower, 800);  // 400 x 2
    EXPECT_FLOAT_EQ(mine->m_fCoefficient, 1);
    const auto* dice = PassiveAt<csCriticaldice>(h, 1);
    ASSERT_NE(dice, nullptr);
    EXPECT_FLOAT_EQ(dice->ADDCRITICALDAMAGE(), 0.5f);  // its SIZE
    EXPECT_FLOAT_EQ(dice->CRITICALDICE0(), 1.5f);      // its POWER
    const auto* dist = PassiveAt<csDistcritical>(h, 2);
    ASSERT_NE(dist, nullptr);
    EXPECT_FLOAT_EQ(dist->ADDDAMAGE(), 200);  // 1 x 400 x 0.5
    EXPECT_EQ(PassiveAt<csGatlinggun>(h, 0), nullptr);
}

TEST_F(CreateHeroTest, TheActiveSlot) {
    csHero* h = Start();
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(h->ACTIVESKILLORDER().size(), 1u);
    // ACTIVESKILL is indexed by team slot, not by position in ACTIVESKILLORDER: the single skill
    // sits at index 3 although the order list has one entry.
    const csActiveskill* slot = h->ACTIVESKILL()[3].get();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->m_Activeskill->ATTACKTYPE, "KNOCKBACKSTRIKE");
    EXPECT_EQ(slot->m_iSlot, 3);
    EXPECT_FLOAT_EQ(slot->m_fBasepower, 400);  // operator 4 has no element advantage
    EXPECT_EQ(slot->m_iLevel, 10);
    // Slots without an active skill stay null, so code that walks the array has to test each
    // entry.
    for (size_t s : {0u, 1u, 2u}) EXPECT_EQ(h->ACTIVESKILL()[s].get(), nullptr);
}

TEST_F(CreateHeroTest, TheGridGivesTheWeaponSlotItsUpgradeSteps) {
    AddWeaponUpgrade(1, 0.1f);
    AddWeaponUpgrade(2, 0.2f);
    struct Case {
        const char* what;
        int32_t tier;
        bool striker;
        float power;
    };
    // Steps add up on the base power and do not compound: 10 and 20 percent of 800 give 80 + 160,
    // where compounding would give 1056 instead of 1040. The 15 percent bonus is applied after
    // them, and 1040 x 1.15 is 1196.
    const Case cases[] = {
        {"two steps", 2, false, 1196},           // (800 + 80 + 160) x 1.15
        {"no steps", 0, false, 920},             //
        {"a striker ignores it", 2, true, 920},  //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        csUpgradegrid grid{};
        // The first index is the team slot and the second the upgrade kind; the value is the
        // number of steps to apply.
        grid[0][0] = c.tier;
        grid[1][0] = 5;  // kind 0 of a passive slot is never read
        csHero* h = Create(c.striker, false, false, &grid);
        ASSERT_NE(h, nullptr);
        EXPECT_FLOAT_EQ(h->m_fWeaponpower, c.power);
    }
}

TEST_F(CreateHeroTest, AStrikerHasAQuarterOfTheHp) {
    csHero* s = Create(true, true, false);
    ASSERT_NE(s, nullptr);
    EXPECT_NE(dynamic_cast<csNewstriker*>(s), nullptr);
    EXPECT_TRUE(s->ISCOPY());
    // The quarter is taken from the finished total, 1400 / 4. Dividing just the table's 1000 and
    // then adding the 400 of bonuses would give 650.
    EXPECT_DOUBLE_EQ(s->TOTALHP(), 350);
}

TEST_F(CreateHeroTest, ASupportFriendGetsAThirdOfTheFleetPower) {
    csHero* f = Create(false, true, true);
    ASSERT_NE(f, nullptr);
    // A third of 400 is 133.3; times the weapon's 2 and the 15 percent bonus that makes about
    // 306.7, against 920 for the player's own hero.
    EXPECT_FLOAT_EQ(f->m_fWeaponpower, 2 * (400.f / 3) * 1.15f);
    EXPECT_TRUE(f->m_bNohpdown);
    EXPECT_EQ(f->m_lpPlaneSkeleton.get(), nullptr);
    const csActiveskill* slot = f->ACTIVESKILL()[3].get();
    ASSERT_NE(slot, nullptr);
    // The active skill is built from the same reduced fleet power, so both sources of damage
    // shrink together.
    EXPECT_FLOAT_EQ(slot->m_fBasepower, 400.f / 3);
}

// Only one of the competing HP effects counts. The lead operator's 10 percent is missing from the
// expected sum as well: with its 100 the total would be 1530, and with the x50 effect it would be
// far higher.
TEST_F(CreateHeroTest, EqualHpEffectsTheLowerSlotCounts) {
    // Slots 1 and 2 wear equipment with a "HP1.CHANGE" of 50 each: +50 flat in slot 1, x50 in slot 2.
    for (int32_t i : {1, 2}) {
        auto skill = std::make_shared<jsOperatorequipSkill>();
        skill->SKILLTYPE = "COMMON";
        skill->EQUIP = std::vector<jsOperatorequipSkillAct>{{"HP1.CHANGE", 50, std::nullopt, i == 1 ? 3 : 5}};
        data->m_hashOperatorequipSkillinfo[kEquipskill + i] = skill;
        // Copied from the lead operator's piece so that level and other values match, which is why
        // each of the three wearers adds the same 40. The unique and skill numbers are then
        // changed to keep the lead's entry intact.
        ZGS_MYOPERATOREQUIP equip = user->m_hashMyoperatorequips[kOperatorequip];
        equip.m_iUniqindex = kOperatorequip + i;
        equip.m_iSkillindex = kEquipskill + i;
        user->m_hashMyoperatorequips[equip.m_iUniqindex] = equip;
        // The owned table and the operator must agree on the unique number, or the new piece is
        // not worn.
        operators[static_cast<size_t>(i)].m_iEquipuniqindex = equip.m_iUniqindex;
    }
    csHero* h = Start();
    ASSERT_NE(h, nullptr);
    // 1100 + 50 + three equipment levels of 40 + 100 parts + 60.
    EXPECT_DOUBLE_EQ(h->TOTALHP(), 1430);
}

// One way to damage the fixture's tables. A plain function pointer is enough because the lambdas
// below capture nothing.
struct SpoilCase {
    const char* what;
    void (*spoil)(csJsondatas&);
};

class MissingRecordTest : public CreateHeroTest, public ::testing::WithParamInterface<SpoilCase> {};

TEST_P(MissingRecordTest, CreatesNoHero) {
    // The record has to go before Start, since the hero is built from the tables during that call.
    GetParam().spoil(*data);
    EXPECT_EQ(Start(), nullptr);
    EXPECT_EQ(manager->m_lpOne.get(), nullptr);
    // Destroyed objects leave at the next step, so the child count is meaningful only after it.
    stepper.Step();
    EXPECT_EQ(manager->m_SpeceshipManager->childCount(), 0);  // a half-built ship does not stay
}

INSTANTIATE_TEST_SUITE_P(
    Records, MissingRecordTest,
    ::testing::Values(
        SpoilCase{"ship record", [](csJsondatas& d) { d.m_hashSpaceships.erase(1); }},
        SpoilCase{"ship template", [](csJsondatas& d) { d.m_hashSpaceships[1]->PREFAB = "Nowhere"; }},
        SpoilCase{"ship stats", [](csJsondatas& d) { d.m_hashSpaceshipstats[1].erase(3); }},
        SpoilCase{"weapon", [](csJsondatas& d) { d.m_hashWeapons.erase(7); }},
        SpoilCase{"operator", [](csJsondatas& d) { d.m_hashOperators.erase(3); }},
        SpoilCase{"awakening step", [](csJsondatas& d) { d.m_hashOperators[4]->AWAKENDATA.clear(); }},
        SpoilCase{"equipment level", [](csJsondatas& d) { d.m_hashOperatorequipNeedexp.clear(); }}),
    [](const ::testing::TestParamInfo<SpoilCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, and the
        // names must be unique: "ship record" becomes "ship_record".
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(CreateHeroTest, TheWarmUpPreloadsEveryUpgradeStep) {
    eng::Resources::RegisterTemplate("Prefabs/Missile/Flash", [](eng::GameObject* parent) {
        return eng::GameObject::Create("Flash", parent);
    });
    // The weapon needs a shoot effect with a registered template, so that the search for leftovers
    // below covers it too.
    data->m_hashWeapons[kWeapon]->SHOOTEFFECT = "Flash";
    struct Case {
        const char* what;
        bool warmup, grid, copy;
        int effects;
    };
    // The warm-up runs when asked for, whatever the other flags say; otherwise it needs both no
    // grid and no copy. The third and fourth rows each break one of those two conditions.
    const Case cases[] = {
        {"a battle start", false, false, false, 20},  // each weapon projectile at steps 0 to 4
        {"asked for", true, true, true, 20},
        {"a resumed battle", false, true, false, 0},
        {"a copy", false, false, true, 0},
    };
    const csUpgradegrid grid{};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter runs on across cases, so it is cleared just before the hero is created.
        endeffects = 0;
        ASSERT_NE(Create(false, c.copy, false, c.grid ? &grid : nullptr, c.warmup), nullptr);
        EXPECT_EQ(endeffects, c.effects);
        // Warmed-up objects exist just to get their resources loaded; after one step none may
        // remain in the scene.
        stepper.Step();
        EXPECT_EQ(eng::GameObject::Find("Flash(Clone)"), nullptr);
        EXPECT_EQ(eng::GameObject::Find("PREFAB_Boltend(Clone)"), nullptr);
    }
}

// ---- InitGameManager ----

TEST_F(CreateHeroTest, ANewBattleReplacesTheHeroWhereItWas) {
    csHero* first = Start();
    ASSERT_NE(first, nullptr);
    first->transform()->SetPosition({3, 4, 0});
    // The reference turns false once its object is destroyed, which a raw pointer could not show.
    eng::Ref<csHero> old = first;
    csHero* second = Start();
    ASSERT_NE(second, nullptr);
    // Compared before the step, while the old hero has not yet been freed and its address cannot
    // have been reused.
    EXPECT_NE(second, first);
    EXPECT_FLOAT_EQ(second->transform()->position().x, 3);
    EXPECT_FLOAT_EQ(second->transform()->position().y, 4);
    stepper.Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(manager->HERO(), second);
}

TEST_F(CreateHeroTest, NoShipOrAnEmptyPreviewLeadMakesNoHero) {
    eng::Ref<csHero> old = Start();
    // Ship index 0 builds nothing, yet the previous hero is still thrown away.
    manager->InitGameManager(0, kShiplevel, operators, &team, false, false, nullptr, false, 0, 0, false);
    EXPECT_EQ(manager->HERO(), nullptr);
    stepper.Step();
    EXPECT_FALSE(old);

    // A unique number of 0 marks the lead slot as empty.
    operators[0].m_iUniqindex = 0;
    manager->InitGameManager(kShip, kShiplevel, operators, &team, true, false, nullptr, false, 0, 0, false);
    EXPECT_EQ(manager->HERO(), nullptr);
    manager->InitGameManager(kShip, kShiplevel, operators, &team, false, false, nullptr, false, 0, 0, false);
    EXPECT_NE(manager->HERO(), nullptr);  // only a preview needs an owned lead operator
}

TEST_F(CreateHeroTest, ARevivalHandsTheStrikersToTheNewHero) {
    csHero* first = Start();
    ASSERT_NE(first, nullptr);
    std::array<csNewstriker*, 2> strikers{MakeHero<csNewstriker>(), MakeHero<csNewstriker>()};
    for (size_t i = 0; i < 2; ++i) {
        // The link runs both ways, hero to striker and striker to hero. A handover has to update
        // both, or the strikers would keep pointing at the destroyed hero.
        first->m_objStrikers[i] = strikers[i];
        strikers[i]->m_lpParenthero = first;
    }
    std::array<eng::Ref<csNewstriker>, 2> refs{strikers[0], strikers[1]};
    csHero* second = Start(nullptr, true);
    ASSERT_NE(second, nullptr);
    // The strikers must outlive the old hero's removal, so the checks wait until it has gone.
    stepper.Step(2);
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(refs[i]) << i;
        EXPECT_EQ(second->m_objStrikers[i].get(), strikers[i]);
        EXPECT_EQ(strikers[i]->m_lpParenthero.get(), second);
    }
}

TEST_F(CreateHeroTest, WithoutKeepingTheStrikersGoWithTheOldHero) {
    csHero* first = Start();
    eng::Ref<csNewstriker> striker = MakeHero<csNewstriker>();
    // Only the hero's side of the link is set, so the striker must be found through m_objStrikers
    // to be removed.
    first->m_objStrikers[0] = striker.get();
    csHero* second = Start();
    stepper.Step(2);
    EXPECT_FALSE(striker);
    EXPECT_EQ(second->m_objStrikers[0].get(), nullptr);
}

TEST_F(CreateHeroTest, TheBattleSettingsAreReadOutsidePreviews) {
    eng::PlayerPrefs::SetInt("ISCAMERASHOCK", 1);
    eng::PlayerPrefs::SetInt("ISVIBRATION", 1);
    // Set to the opposite of the stored values, so that a read, or the lack of one in the preview
    // start, shows up.
    csIngameSettingState::m_bCamerashock = false;
    csIngameSettingState::m_bVibration = false;
    Start(nullptr, false, true);
    EXPECT_FALSE(csIngameSettingState::m_bCamerashock);
    Start();
    EXPECT_TRUE(csIngameSettingState::m_bCamerashock);
    EXPECT_TRUE(csIngameSettingState::m_bVibration);
    eng::PlayerPrefs::DeleteAll();
    Start();
    EXPECT_FALSE(csIngameSettingState::m_bCamerashock);  // the default when never stored
    EXPECT_FALSE(csIngameSettingState::m_bVibration);
    // These flags are static and outlive the test, so camera shock is switched back on for the
    // tests that follow.
    csIngameSettingState::m_bCamerashock = true;
}

TEST_F(CreateHeroTest, ReplaySkipsTheUpgradeCardsTheGridHolds) {
    for (int kind : {1, 12, 13, 14}) {
        auto buff = std::make_shared<jsBuffData>();
        buff->UNIQINDEX = kind;
        data->m_hashBuffs[kind] = buff;
    }
    auto* h = MakeHero<CardHero>();
    // All tiers are zero, which shows that the skip depends on the card's kind and flag and not on
    // what the grid contains.
    const csUpgradegrid grid{};
    // The three flagged cards of kinds 12, 13 and 14 are dropped, while the unflagged 13 gets
    // through. Kind 5 is passed on with a null card, and of the last two entries one arrives,
    // making four calls out of eight cards.
    const std::vector<csSavedBuffcard> cards = {
        {1, 2, 0, false}, {13, 1, 4, true}, {13, 1, 4, false}, {12, 0, 2, true},
        {14, 0, 3, true}, {5, 1, 0, true},  {0, 0, 0, false},  {9, 0, 0, false},
    };
    csHeroManager::ReplayBuffcards(h, cards, operators, &grid);
    ASSERT_EQ(h->cards.size(), 4u);
    EXPECT_EQ(h->cards[0].card, data->m_hashBuffs[1].get());
    EXPECT_EQ(h->cards[0].tier, 2);
    EXPECT_EQ(h->cards[1].card, data->m_hashBuffs[13].get());
    EXPECT_EQ(h->cards[1].operatorindex, 4);
    EXPECT_FALSE(h->cards[1].owned);
    EXPECT_EQ(h->cards[1].grid, &grid);
    EXPECT_EQ(h->cards[2].card, nullptr);  // kind 5 is not in the table
    EXPECT_TRUE(h->cards[2].owned);
    EXPECT_EQ(h->cards[3].card, nullptr);
    // A null hero must be accepted: the call has to return without touching the cards.
    csHeroManager::ReplayBuffcards(nullptr, cards, operators, &grid);
}

}  // namespace
