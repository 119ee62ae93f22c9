/*
 * Plays bonus cards on a test hero and compares the outcome with hand-worked numbers or with the
 * loaded game data. The fixture sets up a battle, a user and a team, then makes a hero that
 * records requests for added main weapons instead of building them; passives and active skills are
 * really built. Most tests go through Select, which wraps one value in a card and calls
 * SelectCard. Table-driven tests that change the hero make a new one for each case, so that
 * effects do not add up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/HeroBattleTest.h"
#include "game/data/csJsondatas.h"

namespace {

using herotest::HeroBattle;

// A hero that records what the cards ask of the added main weapons.
class MountHero : public csHero {
public:
    // One request for an added weapon. The skill and weapon pointers are kept as passed, so a test
    // can tell a shared record from an upgraded copy by its address.
    struct Mounted {
        int32_t slot;
        float power;
        std::shared_ptr<const jsOperatorskill> skill;
        std::shared_ptr<const jsWeapondata> weapon;
        int32_t operatorindex;
        int32_t owned;  // the team entry's owned number
        // How many team positions brought a list of effects, not how many effects there are.
        size_t effectlists;
        // Number of the operator's own equipment, 0 when it wears none.
        int32_t equip;
        size_t shipequips;
    };
    std::vector<Mounted> mounted;
    std::vector<float> raised;
    // With the default 0 no real operator counts as carried by an added weapon.
    int32_t carriedweapon = 0;  // the operator whose weapon an added main weapon carries

protected:
    void CardAddMainweapon(int32_t slot, float power, std::shared_ptr<const jsOperatorskill> skill,
                           std::shared_ptr<const jsWeapondata> weapon,
                           std::shared_ptr<const jsOperatordata> op, const ZGS_MYOPERATOR& owned,
                           const csEquipeffects& effects, const ZGS_MYOPERATOREQUIP& equip,
                           const csShipequips& shipequips) override {
        // Each position without COMMON equipment holds an empty optional and is not counted.
        size_t lists = 0;
        for (const auto& list : effects) lists += list ? 1 : 0;
        mounted.push_back({slot, power, std::move(skill), std::move(weapon), op ? op->UNIQINDEX : 0,
                           owned.m_iUniqindex, lists, equip.m_iUniqindex, shipequips.size()});
    }
    // Keeps the percentage as received, so a test sees both that the call happened and with what
    // value.
    void CardRaiseMainweapons(float percent) override { raised.push_back(percent); }
    bool CardMainweaponOf(int32_t operatorindex) const override { return operatorindex == carriedweapon; }
};

class HeroCardsTest : public HeroBattle {
protected:
    void SetUp() override {
        // Has to run first, since everything below uses the data, user, team and battle the base
        // fixture creates.
        HeroBattle::SetUp();
        // Each operator's skills name their operator.
        for (auto& [index, op] : data->m_hashOperators)
            for (auto& [awaken, lists] : op->AWAKENDATA)
                for (auto& [kind, list] : lists)
                    for (jsOperatorskill& k : list) k.OPERATORINDEX = index;
        // Gives the user the fixture's team, so that the power the cards work out from the user
        // matches TeamPower().
        user->m_Myteams[0] = team;
        user->m_iMyteamindex = 0;
        hero = BattleHero<MountHero>();
        battle->HERO(hero);
        // The hero starts with operator 1's weapon as its basic skill, which the test of carried
        // operators relies on.
        basic = std::make_shared<jsOperatorskill>(Skill("WEAPON", "BASIC", {}, kWeapon));
        basic->OPERATORINDEX = 1;
        hero->m_lpBasicskill = basic;
        hero->m_fWeaponpower = 400;
    }

    static std::shared_ptr<const jsBuffData> Card(int32_t kind, std::vector<float> values) {
        auto card = std::make_shared<jsBuffData>();
        card->UNIQINDEX = kind;
        card->VALUES = std::move(values);
        return card;
    }
    // The value sits at tier 1 behind a 0 at tier 0, so a stat card that read the wrong tier would
    // change nothing and fail its test.
    void Select(int32_t kind, float value, int32_t operatorindex = 0, bool owned = false,
                const csUpgradegrid* grid = nullptr) {
        hero->SelectCard(Card(kind, {0, value}).get(), 1, operatorindex, owned, operators, grid);
    }
    // The team power the operator cards hand their set-ups.
    float TeamPower() const {
        // Repeats the inputs PrepareOperatorCard gathers: the team's parts, its operators and its
        // single piece of ship equipment. If the fixture's ship wore more, this list would have to
        // follow.
        const csShipequips equips{user->m_hashMyspaceshipquips.at(kShipequip)};
        return data->GetTeamBasicPower(
            0, std::span<const ZGS_MYPART>(team.m_Parts), std::span<const ZGS_MYOPERATOR>(operators),
            std::span<const ZGS_MYSPACESHIPEQUIP>(equips), &user->m_hashMyoperators, user->m_iAddpower);
    }
    // Returns the lists inside the operator record itself, at awakening 0, so tests can compare
    // addresses with the skills the hero holds.
    const std::vector<jsOperatorskill>& Lists(int32_t operatorindex, const char* kind) const {
        return data->m_hashOperators.at(operatorindex)->AWAKENDATA.at(0).at(kind);
    }

    // What the simple cards may change.
    struct Stats {
        float weaponpower, armor0, armor1, reduce, reload, turning, speed;
        double hp, totalhp;
        int32_t bullets, magazine, dashmax, dashes;
        // Compares floats exactly, so the cases need values whose results come out the same as the
        // written constants.
        bool operator==(const Stats&) const = default;
    };
    Stats Read() const {
        const csEnergyUI* bar = Bar(hero);
        // Filled by position: the order must match the fields of Stats. Two swapped neighbours of
        // the same type would still compile.
        return {hero->m_fWeaponpower, hero->m_arrArmor[0], hero->m_arrArmor[1],     hero->m_fDamagereduce,
                bar->RELOATTIME(),    hero->TURNING(),     hero->SPEED(),           hero->HP(),
                hero->TOTALHP(),      bar->BULLETCOUNT(),  bar->TOTALBULLETCOUNT(), hero->m_iDashmax,
                hero->DASHCOUNT()};
    }

    // Tests that need a fresh hero replace this pointer, and Select and Read then use the new one.
    MountHero* hero = nullptr;
    std::shared_ptr<jsOperatorskill> basic;
};

// The expected stats are the hero's own after arranging, with only the named fields changed. A
// card that also touched some other stat would therefore fail its case.
TEST_F(HeroCardsTest, StatCardsChangeTheirStat) {
    struct Case {
        const char* name;
        int32_t kind;
        float value;
        std::function<void(csHero*)> arrange;
        std::function<void(Stats&)> expect;  // the stats the card changes
    };
    const auto none = [](csHero*) {};
    const Case cases[] = {
        {"WeaponPower", 1, 10, none, [](Stats& s) { s.weaponpower = 440; }},
        {"Armour", 2, 10,
         [](csHero* h) {
             h->m_arrArmor = {100, 50};
             h->m_fDamagereduce = 20;
         },
         [](Stats& s) {
             s.armor0 = 110;
             s.armor1 = 55;
             s.reduce = 22;
         }},
        {"HealAtFullHp", 3, 50, none, [](Stats&) {}},
        {"Heal", 3, 50, [](csHero* h) { h->HP(400); }, [](Stats& s) { s.hp = 900; }},
        {"MaxHp", 4, 10, [](csHero* h) { h->HP(400); },
         [](Stats& s) {
             // The heal comes from the raised total: 10 percent of 1100 is 110, and 400 + 110 =
             // 510.
             s.totalhp = 1100;
             s.hp = 510;
         }},
        {"MaxHpHealsWithTheBonus", 4, 10,
         [](csHero* h) {
             h->HP(400);
             h->m_fHealup = 0.5f;
         },
         [](Stats& s) {
             s.totalhp = 1100;
             // A healing bonus of 0.5 turns the 110 into 165, and 400 + 165 = 565. The total is
             // raised by the plain 10 percent.
             s.hp = 565;
         }},
        {"Reload", 5, 25, none, [](Stats& s) { s.reload = 1.5f; }},
        {"MagazineFillsAndDropsTheFraction", 6, 2.9f, [](csHero* h) { h->m_lpEnergyUI->BULLETCOUNT(5); },
         [](Stats& s) {
             // The value 2.9 counts as 2 on a magazine of 30. The 5 bullets left become 32, since
             // a larger magazine is also filled.
             s.magazine = 32;
             s.bullets = 32;
         }},
        {"Turning", 7, 30, none, [](Stats& s) { s.turning = 450; }},
        {"Eight", 8, 50, none, [](Stats&) {}},
        {"Speed", 9, 2, none, [](Stats& s) { s.speed = 12; }},
        {"Ten", 10, 50, none, [](Stats&) {}},
        {"Dashes", 11, 1, none,
         [](Stats& s) {
             s.dashmax = 2;
             s.dashes = 2;
         }},
        {"UnknownKind", 15, 50, none, [](Stats&) {}},
        {"KindZero", 0, 50, none, [](Stats&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero = BattleHero<MountHero>();
        // The new hero does not have the weapon power from SetUp, so it is set again.
        hero->m_fWeaponpower = 400;
        c.arrange(hero);
        Stats expected = Read();
        c.expect(expected);
        Select(c.kind, c.value);
        EXPECT_EQ(Read(), expected);
        // Stat cards, and kinds that do nothing, leave the hero's look alone.
        EXPECT_EQ(hero->SDOPERATORINDEX(), 0);
    }
}

TEST_F(HeroCardsTest, WeaponPowerAlsoRaisesTheAddedWeapons) {
    Select(1, 10);
    // The added weapons get the percentage itself, not the hero's new weapon power.
    EXPECT_EQ(hero->raised, std::vector<float>{10});
}

TEST_F(HeroCardsTest, DashCardsShowOneIconPerReadyDash) {
    for (int i = 0; i < 3; ++i) hero->m_lpDashicons.emplace_back(eng::GameObject::Create("Dash"));
    // All icons start hidden, so the two that show must have been switched on by the card: one
    // dash from the start and one from the card. The third shows that spare icons stay off.
    for (const auto& icon : hero->m_lpDashicons) icon->SetActive(false);
    Select(11, 1);
    EXPECT_TRUE(hero->m_lpDashicons[0]->activeSelf());
    EXPECT_TRUE(hero->m_lpDashicons[1]->activeSelf());
    EXPECT_FALSE(hero->m_lpDashicons[2]->activeSelf());
}

TEST_F(HeroCardsTest, CardsWithoutTheTierOrWithoutARecordChangeNothing) {
    const Stats before = Read();
    // Tier 1 of a single value is just past the end. The next two calls try an empty list and a
    // negative tier, and the last a null card that names an operator.
    hero->SelectCard(Card(1, {10}).get(), 1, 0, false, operators, nullptr);
    hero->SelectCard(Card(9, {}).get(), 0, 0, false, operators, nullptr);
    hero->SelectCard(Card(7, {10}).get(), -1, 0, false, operators, nullptr);
    hero->SelectCard(nullptr, 0, 3, false, operators, nullptr);
    EXPECT_EQ(Read(), before);
    // A refused weapon power card must not reach the added weapons either.
    EXPECT_TRUE(hero->raised.empty());
    EXPECT_EQ(hero->SDOPERATORINDEX(), 0);
}

// ---- operator cards ----

TEST_F(HeroCardsTest, AWeaponCardMountsTheOperatorsWeapon) {
    // The card's value of 0 does not matter, as operator cards do not read one.
    Select(12, 0, 3);
    ASSERT_EQ(hero->mounted.size(), 1u);
    const MountHero::Mounted& m = hero->mounted[0];
    EXPECT_EQ(m.slot, 1);
    EXPECT_FLOAT_EQ(m.power, TeamPower());
    // The same address as in the operator record: without an upgrade the skill is shared, not
    // copied.
    EXPECT_EQ(m.skill.get(), &Lists(3, "WEAPON").front());
    EXPECT_EQ(m.weapon, data->m_hashWeapons[kWeapon]);
    EXPECT_EQ(m.operatorindex, 3);
    EXPECT_EQ(m.owned, 103);
    EXPECT_EQ(m.effectlists, 1u);  // the lead operator's fleet-wide equipment
    // Operator 3 wears nothing itself, although the effects of the lead operator's equipment were
    // passed on above.
    EXPECT_EQ(m.equip, 0);
    EXPECT_EQ(m.shipequips, 1u);
    EXPECT_EQ(hero->SDOPERATORINDEX(), 3);
}

// Separates the two switches: the owned flag decides whether something is built, the grid whether
// the look changes. An operator outside the team builds nothing, yet its card still changes the
// look when there is no grid.
TEST_F(HeroCardsTest, OperatorCardsByOwnedFlagAndGrid) {
    struct Case {
        const char* name;
        int32_t kind, operatorindex;
        bool owned, grid;
        size_t mounted;
        int32_t passives;
        bool active;
        int32_t skin;
    };
    const Case cases[] = {
        {"Weapon", 12, 3, false, false, 1, 0, false, 3},
        {"WeaponOwned", 12, 3, true, false, 0, 0, false, 3},
        {"WeaponOwnedOnResume", 12, 3, true, true, 0, 0, false, 0},
        {"Passives", 13, 2, false, false, 0, 2, false, 2},
        {"PassivesOwned", 13, 2, true, false, 0, 0, false, 2},
        {"PassivesOnResume", 13, 2, false, true, 0, 2, false, 0},
        {"Active", 14, 4, false, false, 0, 0, true, 4},
        {"ActiveOwned", 14, 4, true, false, 0, 0, false, 4},
        {"NotInTheTeam", 13, 9, false, false, 0, 0, false, 9},
        {"NotInTheTeamOnResume", 14, 9, false, true, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero = BattleHero<MountHero>();
        // A grid of zeros upgrades nothing, so the resume cases differ from the others only by a
        // grid being there.
        const csUpgradegrid grid{};
        Select(c.kind, 0, c.operatorindex, c.owned, c.grid ? &grid : nullptr);
        EXPECT_EQ(hero->mounted.size(), c.mounted);
        EXPECT_EQ(hero->m_iPassivecount, c.passives);
        // Operator 4 stands at team position 3, which is also the slot of its active skill.
        EXPECT_EQ(hero->ACTIVESKILL()[3].get() != nullptr, c.active);
        EXPECT_EQ(hero->SDOPERATORINDEX(), c.skin);
    }
}

TEST_F(HeroCardsTest, APassivesCardBuildsEveryPassiveWithTheTeamPower) {
    Select(13, 0, 2);
    ASSERT_EQ(hero->m_iPassivecount, 2);
    // Both passives are the records of the operator's own list, in list order.
    EXPECT_EQ(hero->m_arrPassiveskills[0].get(), &Lists(2, "PASSIVE")[0]);
    EXPECT_EQ(hero->m_arrPassiveskills[1].get(), &Lists(2, "PASSIVE")[1]);
    const auto* mine = hero->m_arrPassives[0]->gameObject()->GetComponent<csMoveMine>();
    ASSERT_NE(mine, nullptr);
    // The mine's power is rounded up after multiplying, so the expected value has to be too.
    EXPECT_FLOAT_EQ(mine->m_fPower, std::ceil(TeamPower() * 2));  // the first shot's POWER is 2
    EXPECT_NE(hero->m_arrPassives[1]->gameObject()->GetComponent<csCriticaldice>(), nullptr);
}

TEST_F(HeroCardsTest, UpgradeTiersOfTheGridGiveUpgradedCopies) {
    // One weapon, passive and active upgrade step for every operator.
    auto step = std::make_shared<jsBuffupgrades>();
    step->STEP = 1;
    step->SKILLDATA.emplace();
    // Four operators with three kinds each make twelve entries. Each gets its own operator and
    // kind, so the upgrade has to be found by both.
    for (int32_t op = 1; op <= 4; ++op)
        for (const char* kind : {"WEAPON", "PASSIVE", "ACTIVE"}) {
            jsBuffskill s;
            s.OPERATORINDEX = op;
            s.SKILLTYPE = kind;
            jsBuffWeapondata w;
            w.APPLYTYPE = 5;
            w.ATTACK = 0.5f;
            s.WEAPONDATAS = std::vector<jsBuffWeapondata>{w};
            jsBuffjsOperatorskill k;
            k.APPLYTYPE = 5;
            k.MISSILETYPE = std::vector<jsAttackMissile>{Shot(0.5f)};
            s.PASSIVEDATAS = std::vector<jsBuffjsOperatorskill>{k};
            s.ACTIVEDATAS = s.PASSIVEDATAS;
            step->SKILLDATA->push_back(s);
        }
    // Stored under key 1, the same number as its STEP and as the tiers set in the grid below.
    data->m_hashBuffupgrades[1] = step;
    // The first index is the team position and the second the kind. Just these three cells are 1,
    // so a card that read a wrong cell would get tier 0 and no upgrade.
    csUpgradegrid grid{};
    grid[2][0] = 1;  // operator 3's weapon
    grid[1][1] = 1;  // operator 2's passives
    grid[3][2] = 1;  // operator 4's active skill

    Select(12, 0, 3, false, &grid);
    ASSERT_EQ(hero->mounted.size(), 1u);
    EXPECT_NE(hero->mounted[0].weapon, data->m_hashWeapons[kWeapon]);
    // The expected attack comes from the same upgrade function, so this checks that the card
    // passed the right operator, weapon and tier, not the upgrade's arithmetic.
    EXPECT_FLOAT_EQ(hero->mounted[0].weapon->ATTACK,
                    csHeroManager::WeaponBuffupgrade(3, *data->m_hashWeapons[kWeapon], 1).ATTACK);

    Select(13, 0, 2, false, &grid);
    ASSERT_EQ(hero->m_iPassivecount, 2);
    EXPECT_NE(hero->m_arrPassiveskills[0].get(), &Lists(2, "PASSIVE")[0]);
    // The tier also raises the passive's power: u = P + 0.5 P.
    const auto* mine = hero->m_arrPassives[0]->gameObject()->GetComponent<csMoveMine>();
    // The upgraded shot has its own POWER, so the tier works twice on this passive: once in the
    // skill data and once in the team power.
    const jsOperatorskill upgraded = csHeroManager::SkillBuffupgrade("PASSIVE", 2, Lists(2, "PASSIVE")[0], 1);
    EXPECT_FLOAT_EQ(mine->m_fPower, std::ceil(TeamPower() * 1.5f * (*upgraded.MISSILETYPE)[0].POWER));

    Select(14, 0, 4, false, &grid);
    ASSERT_NE(hero->ACTIVESKILL()[3].get(), nullptr);
    EXPECT_NE(hero->m_arrActiveskills[3].get(), &Lists(4, "ACTIVE")[0]);
    // The tier raises the active skill's base power by half of the team power, as it does for the
    // passive.
    EXPECT_FLOAT_EQ(hero->ACTIVESKILL()[3]->m_fBasepower, TeamPower() * 1.5f);
    EXPECT_EQ(hero->SDOPERATORINDEX(), 0);  // a grid means a rebuild or a resume: the look stays
}

TEST_F(HeroCardsTest, AnActiveCardKeepsTheApCollectedBeforeIt) {
    // An owned card builds no skill but must leave the same AP and trigger the same button check
    // as one that does.
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        hero = BattleHero<MountHero>();
        // Sets a total of 50 before collecting 15, so a gauge set up anew by the card would show
        // in either number.
        Bar(hero)->InitApUI(50);
        Bar(hero)->AP(15);
        // Compared as a difference, because the counter belongs to the battle and runs on through
        // both rounds.
        const int before = battle->skillbuttons;
        Select(14, 0, 4, owned);
        EXPECT_EQ(Bar(hero)->AP(), 15);
        EXPECT_EQ(Bar(hero)->TOTALAP(), 50);
        EXPECT_EQ(battle->skillbuttons, before + 1);
        EXPECT_EQ(battle->lastButtonAp, 15);
        EXPECT_EQ(battle->lastButtonSlot, 3);
        EXPECT_EQ(hero->ACTIVESKILLORDER().contains(3), !owned);
    }
}

TEST_F(HeroCardsTest, TheHeroKnowsWhichOperatorsItCarries) {
    // Operator 2 now has passives only and operator 4 an active skill only, so each is also a
    // counterexample for the other kind.
    Select(13, 0, 2);
    Select(14, 0, 4);
    struct Case {
        int32_t kind, operatorindex, carried;
        bool expected;
    };
    // Operator 1 counts through the basic skill, operator 3 only once an added weapon carries it.
    // Kinds 5 and 11 are stat cards and give false even for operators the hero carries.
    const Case cases[] = {
        {12, 1, 0, true}, {12, 3, 0, false}, {12, 3, 3, true}, {13, 2, 0, true},  {13, 3, 0, false},
        {14, 4, 0, true}, {14, 2, 0, false}, {5, 1, 0, false}, {11, 2, 0, false},
    };
    for (const Case& c : cases) {
        // Joins kind and operator into one readable number: kind 12 with operator 3 shows as 1203.
        SCOPED_TRACE(c.kind * 100 + c.operatorindex);
        hero->carriedweapon = c.carried;
        EXPECT_EQ(hero->GetBuffcardtype(c.kind, c.operatorindex), c.expected);
    }
}

}  // namespace
