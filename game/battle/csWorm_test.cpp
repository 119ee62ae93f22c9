/*
 * Spawns worms from a template, steps the game by hand and compares positions, links and HP with
 * values worked out beforehand. Kills, shown numbers, AP and requests for a re-entry place are
 * read from what the manager recorded. Most tests leave out the AI data, so a unit stays where it
 * was put and a hit or link can be judged alone; those about chasing, leaving and play time pass
 * some. Objects that may be destroyed are held by Ref, which turns null when they go.
 */
#include "game/battle/csWorm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/MonsterTestFixture.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csHeroCollision.h"
#include "game/battle/csIngameSetting.h"

namespace {

using monstertest::kWormTemplate;

// World heading brought into 0 to 360, so that a slightly negative angle and its positive equal
// compare alike.
float Heading(const eng::Transform* t) {
    float z = std::fmod(t->eulerAngles().z, 360.f);
    return z < 0 ? z + 360.f : z;
}

// Adds two short cuts to the shared monster set-up: a lone head and a plain hit.
class WormTest : public monstertest::MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        // Well away from the origin, where Single places its unit, and straight above it.
        hero->transform()->SetPosition({0.f, 20.f, 0.f});
    }

    // Without AI data UpdateMonsterAI returns at once, so the unit neither turns nor moves by
    // itself.
    csWorm* Single(std::shared_ptr<const jsMonsterdata> record, monstertest::Head h = {}) {
        return SpawnHead<csWorm>(kWormTemplate, {0.f, 0.f, 0.f}, std::move(record), nullptr, h);
    }

    // True when the hit kills. It has no source transform, so no direction to knock the unit back
    // in, and it ignores no armour. The hero is the attacker unless another is given.
    bool Hit(csWorm* w, float power, csCharacter* attacker = nullptr) {
        return w->Damage(0, nullptr, attacker ? attacker : hero, power, false, 0, 0, 0, false, 0, false);
    }
};

TEST_F(WormTest, ChainFollowsItsHeadAtItsSpacing) {
    auto chain = SpawnChain<csWorm>(kWormTemplate, 3, 1.f, Record(1000), monstertest::Chase(4.f, 180.f));
    // Off to the side, so the head has to turn and the chain bends; on a straight run a segment
    // that never turned would pass too.
    hero->transform()->SetPosition({10.f, 10.f, 0.f});
    steps.Step(61);
    const eng::Vector3 start{0.f, 0.f, 0.f};
    // A head that never moved would keep its spacing as well, so the distance covered is checked
    // first.
    EXPECT_GT(eng::Vector3::Distance(chain[0]->transform()->position(), start), 3.f);
    for (int i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        const eng::Vector3 front = chain[i - 1]->transform()->position();
        const eng::Vector3 me = chain[i]->transform()->position();
        EXPECT_NEAR(eng::Vector3::Distance(front, me), 1.f, 1e-3f);
        // It faces the segment it follows.
        const eng::Vector3 up = chain[i]->transform()->up();
        // Both vectors have length 1, so a dot product of 1 means they point the same way.
        EXPECT_NEAR(eng::Vector3::Dot(up, (front - me).normalized()), 1.f, 1e-3f);
    }
}

TEST_F(WormTest, KillingTheMiddleLinksTheHeadToTheLastWhichClosesTheGap) {
    auto chain = SpawnChain<csWorm>(kWormTemplate, 3, 1.f, Record(100));
    steps.Step(1);
    EXPECT_TRUE(Hit(chain[1], 10000));
    // The links are mended within the hit itself, before another step runs. The positions follow
    // one step later: the last segment was 2 behind the head and closes up to 1.
    EXPECT_EQ(chain[0]->TAIL(), chain[2]);
    EXPECT_EQ(chain[2]->m_lpPrevsegment.get(), chain[0]);
    EXPECT_EQ(chain[0]->COUNT(), 2);
    steps.Step(1);
    EXPECT_NEAR(eng::Vector3::Distance(chain[0]->transform()->position(), chain[2]->transform()->position()),
                1.f, 1e-4f);
    // The manager records an arrow when the head role passes on; here the head lives, so there is
    // none.
    EXPECT_TRUE(manager->arrows.empty());
}

TEST_F(WormTest, KillingTheHeadHandsTheAIStateToTheNextSegment) {
    auto ai = monstertest::Chase(2.f, 90.f);
    auto chain = SpawnChain<csWorm>(kWormTemplate, 3, 1.f, Record(100), ai, {.ap = 4});
    steps.Step(3);
    csWorm* head = chain[0];
    // Set by hand to values a fresh segment would not have, so that each one found on the next
    // segment must have been handed over.
    head->m_fAttacktime = 0.25f;
    head->m_fActionvalue1 = 1.5f;
    head->m_iActionphase = 1;
    head->m_fPlaytime = 30.f;
    head->m_fPlaytimer = 2.f;
    const int32_t step = head->m_iAistep;
    const jsAction1* cruise = head->m_lpAction1;
    ASSERT_NE(cruise, nullptr);

    EXPECT_TRUE(Hit(head, 10000));
    csWorm* next = chain[1];
    EXPECT_EQ(next->m_iSegmentrole, 0);
    EXPECT_TRUE(next->ISHEAD());
    EXPECT_EQ(next->m_iAistep, step);
    EXPECT_EQ(next->m_lpAction1, cruise);
    EXPECT_EQ(next->m_lpAidata, ai);
    EXPECT_FLOAT_EQ(next->m_fAttacktime, 0.25f);
    EXPECT_FLOAT_EQ(next->m_fActionvalue1, 1.5f);
    EXPECT_EQ(next->m_iActionphase, 1);
    EXPECT_FLOAT_EQ(next->m_fPlaytimer, 2.f);
    // On a tail segment this field held the spacing of 1. As a head it needs the re-entry
    // distance, so the old head's value has to replace it.
    EXPECT_FLOAT_EQ(next->m_fShowdist, 10.f);
    EXPECT_EQ(next->m_objAitarget.get(), hero->gameObject());
    EXPECT_EQ(next->m_lpPrevsegment.get(), nullptr);
    EXPECT_EQ(next->COUNT(), 2);
    // The new head must hang directly under the enemies object and not under the dying one, or it
    // would go with it.
    EXPECT_EQ(next->gameObject()->parent(), enemies);
    ASSERT_EQ(manager->arrows.size(), 1u);
    EXPECT_EQ(manager->arrows[0].first, head->gameObject());
    EXPECT_EQ(manager->arrows[0].second, next->gameObject());

    // The copied state has to work as well: the new head must close in on the hero within two
    // steps.
    const float before = eng::Vector3::Distance(next->transform()->position(), hero->transform()->position());
    steps.Step(2);
    EXPECT_LT(eng::Vector3::Distance(next->transform()->position(), hero->transform()->position()), before);
}

TEST_F(WormTest, ChainDiesWholeSegmentBySegment) {
    auto chain = SpawnChain<csWorm>(kWormTemplate, 3, 1.f, Record(100), nullptr, {.ap = 5});
    // The segments are destroyed later in the test, and a raw pointer could not tell that.
    std::vector<eng::Ref<eng::GameObject>> objs;
    for (csWorm* w : chain) objs.emplace_back(w->gameObject());
    steps.Step(1);
    // From front to back, so each hit strikes the segment that has just become the head. Each of
    // them must report its own death and its own 5 AP.
    for (csWorm* w : chain) EXPECT_TRUE(Hit(w, 10000));
    ASSERT_EQ(manager->deaths.size(), 3u);
    for (const auto& d : manager->deaths) EXPECT_EQ(d.killer, hero);
    EXPECT_EQ(manager->aps, (std::vector<int32_t>{5, 5, 5}));
    steps.Step(1);
    for (const auto& o : objs) EXPECT_NE(o.get(), nullptr) << "still playing its death clip";
    steps.RunFor(0.6f);
    for (const auto& o : objs) EXPECT_EQ(o.get(), nullptr);
}

TEST_F(WormTest, AnotherKillOfAReportedUnitReportsNothing) {
    csWorm* w = Single(Record(100));
    steps.Step(1);
    EXPECT_TRUE(Hit(w, 10000));
    // A direct second kill still answers true but adds no report, since a unit reports its death
    // once. A further hit is refused because the unit is already dead. No step runs in between, so
    // the object still exists.
    EXPECT_TRUE(w->DeadMonster(true, nullptr));
    EXPECT_EQ(manager->deaths.size(), 1u);
    EXPECT_FALSE(Hit(w, 10000));
}

TEST_F(WormTest, CountWalksTheChain) {
    EXPECT_EQ(Single(Record(10))->COUNT(), 1);
    EXPECT_EQ(SpawnChain<csWorm>(kWormTemplate, 4, 1.f, Record(10))[0]->COUNT(), 4);
}

// From y = -4.5 the segments are 4.5, 2.5 and 0.5 away, so the last one wins, and the middle one
// once the last is out or dead. From (5, 0) the nearest is 5 away, beyond the range of 4. From y =
// -1 the first two are both 1 away, and the one nearer the head is taken.
TEST_F(WormTest, CloseEnemyIsTheNearestLivingSegmentInRange) {
    auto chain = SpawnChain<csWorm>(kWormTemplate, 3, 2.f, Record(10));
    // Segments at y = 0, -2, -4.
    auto* probe = eng::GameObject::Create("Probe");
    struct Case {
        const char* name;
        eng::Vector3 at;
        float range;
        int outIndex;  // segment with OUT set, -1 none
        int deadIndex;
        int expect;  // -1 none
    };
    const Case cases[] = {
        {"nearest", {0.f, -4.5f, 0.f}, 10.f, -1, -1, 2},
        {"range smaller than every distance", {5.f, 0.f, 0.f}, 4.f, -1, -1, -1},
        {"out is skipped", {0.f, -4.5f, 0.f}, 10.f, 2, -1, 1},
        {"dead is skipped", {0.f, -4.5f, 0.f}, 10.f, -1, 2, 1},
        {"tie goes to the one nearer the head", {0.f, -1.f, 0.f}, 10.f, -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        probe->transform()->SetPosition(c.at);
        // Both states are set afresh on all three segments, so nothing carries over from the case
        // before. An HP of 0 marks a segment dead without running the kill, which would unlink it
        // from the chain.
        for (int i = 0; i < 3; ++i) {
            chain[i]->m_bOut = i == c.outIndex;
            chain[i]->HP(i == c.deadIndex ? 0. : 10.);
        }
        csWorm* got = chain[0]->GetCloseEnemy(probe->transform(), c.range);
        EXPECT_EQ(got, c.expect < 0 ? nullptr : chain[c.expect]);
    }
}

// One hit on a unit with the given armour and the result expected of it. damagedown is a factor on
// the damage: 1 leaves it whole, 0 takes it all away.
struct FormulaCase {
    const char* name;
    float power;
    float longArmor, crashArmor, glove;
    bool body;
    float gloveIgnore, longIgnore, crashIgnore;
    float damagedown;
    int32_t level;
    float shown;  // expected damage; 0 shows no number
};

class FormulaTest : public WormTest, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(FormulaTest, ArmourGloveAndFactors) {
    const FormulaCase& c = GetParam();
    // Applies to all cases, but the growth starts above level 1, so just the level 3 case feels
    // it: 1 + 0.5 x 2 doubles the armour.
    store->m_fMonstergrowrate = 0.5f;
    // With a million HP no case can kill, so the result is always false and the whole damage shows
    // up as lost HP.
    csWorm* w = Single(Record(1000000, c.longArmor, c.crashArmor, c.glove), {.level = c.level});
    w->DAMAGEDOWN(c.damagedown);
    const double hp = w->HP();
    EXPECT_FALSE(w->Damage(0, nullptr, hero, c.power, c.body, c.gloveIgnore, c.longIgnore, c.crashIgnore,
                           true, 0, true));
    EXPECT_DOUBLE_EQ(hp - w->HP(), c.shown);
    // A hit that removes nothing must not put up a number either, not even a 0.
    if (c.shown == 0) {
        EXPECT_TRUE(manager->numbers.empty());
        return;
    }
    ASSERT_EQ(manager->numbers.size(), 1u);
    const auto& n = manager->numbers[0];
    EXPECT_FLOAT_EQ(n.shown, c.shown);
    EXPECT_FLOAT_EQ(n.removed, c.shown);
    EXPECT_FALSE(n.boss);
    EXPECT_TRUE(n.critical);
    EXPECT_TRUE(n.alt);
    EXPECT_FALSE(n.dead);
    EXPECT_EQ(n.uniq, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaTest,
    ::testing::Values(FormulaCase{"noArmour", 100, 0, 0, 0, false, 0, 0, 0, 1, 1, 100},
                      // 40 x 15 / (15 + 33) = 12.5 -> 12: ceil(220 - 26.4) = 194.
                      FormulaCase{"halfGoesToTheEvenTwelve", 220, 15, 0, 0, false, 0, 0, 0, 1, 1, 194},
                      // 40 x 81 / (81 + 159) = 13.5 -> 14: ceil(1060 - 148.4) = 912.
                      FormulaCase{"halfGoesToTheEvenFourteen", 1060, 81, 0, 0, false, 0, 0, 0, 1, 1, 912},
                      FormulaCase{"bodyHitUsesCrashArmour", 220, 0, 15, 0, true, 0, 0, 0, 1, 1, 194},
                      FormulaCase{"longIgnorePiercesAll", 220, 15, 0, 0, false, 0, 1, 0, 1, 1, 220},
                      FormulaCase{"crashIgnoreDoesNotPierceLongHits", 220, 15, 0, 0, false, 0, 0, 1, 1, 1,
                                  194},
                      FormulaCase{"gloveHalfIgnored", 100, 0, 0, 10, false, 50, 0, 0, 1, 1, 95},
                      // Level 3 with growth 0.5 doubles armour 7.5 to 15.
                      FormulaCase{"levelGrowsArmour", 220, 7.5f, 0, 0, false, 0, 0, 0, 1, 3, 194},
                      FormulaCase{"floorValueOfATenth", 20, 1000, 0, 20, false, 0, 0, 0, 1, 1, 2},
                      FormulaCase{"weakHitRemovesNothing", 5, 1000, 0, 100, false, 0, 0, 0, 1, 1, 0},
                      FormulaCase{"damageFactorHalves", 100, 0, 0, 0, false, 0, 0, 0, 0.5f, 1, 50},
                      FormulaCase{"damageFactorZero", 100, 0, 0, 0, false, 0, 0, 0, 0, 1, 0},
                      FormulaCase{"damageFactorNegative", 100, 0, 0, 0, false, 0, 0, 0, -1, 1, 0},
                      FormulaCase{"negativePowerNeverHeals", -100, 0, 0, 0, false, 0, 0, 0, 1, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WormTest, HitsAreIgnoredWhileTheUnitCannotBeHurt) {
    struct Case {
        const char* name;
        // A plain function pointer, so the arrangements cannot capture and get the test passed in
        // to reach the manager and the hero.
        void (*arrange)(WormTest&, csWorm*);
    };
    const Case cases[] = {
        {"dead", [](WormTest&, csWorm* w) { w->HP(0); }},
        {"appearing", [](WormTest&, csWorm* w) { w->m_bAppear = true; }},
        {"out", [](WormTest&, csWorm* w) { w->m_bOut = true; }},
        {"leaving", [](WormTest&, csWorm* w) { w->m_bRegen = true; }},
        {"clock stopped", [](WormTest& t, csWorm*) { t.manager->m_bGametiming = false; }},
        {"hero dead", [](WormTest& t, csWorm*) { t.hero->HP(0); }},
        {"no record", [](WormTest&, csWorm* w) { w->m_lpMonsterdata = nullptr; }},
        {"power not a number", [](WormTest&, csWorm*) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two cases change the manager or the hero, which all cases share, so both are put right
        // before each one; the unit is new each time.
        manager->m_bGametiming = true;
        hero->HP(100);
        csWorm* w = Single(Record(100));
        c.arrange(*this, w);
        // Read after the arrangement, because the dead case sets the HP itself.
        const double hp = w->HP();
        // Comparisons with a NaN are false, so it slips past a plain check for power of 0 or less.
        // If it got through, the HP would become a NaN as well and fail the comparison below.
        const float power = std::string(c.name) == "power not a number" ? std::nanf("") : 1000.f;
        EXPECT_FALSE(Hit(w, power));
        EXPECT_DOUBLE_EQ(w->HP(), hp);
    }
    EXPECT_TRUE(manager->numbers.empty());
    EXPECT_TRUE(manager->deaths.empty());
}

TEST_F(WormTest, NumberNeedsAnAttackerAndSitsUnderTheFontHolder) {
    auto* fonts = eng::GameObject::Create("Fonts");
    manager->m_FontManager = fonts;
    csIngameSetting::m_iFontsize = 2;
    csWorm* w = Single(Record(1000));
    // Set so that the check further down proves the number is not marked as a boss hit in spite of
    // the flag.
    w->m_bIsboss = true;  // an image worm never feeds a boss gauge
    // The HP still falls from 1000 to 990; only the number is left out when nobody is named as the
    // attacker.
    EXPECT_FALSE(w->Damage(0, nullptr, nullptr, 10, false, 0, 0, 0, false, 0, false));
    EXPECT_TRUE(manager->numbers.empty());
    EXPECT_DOUBLE_EQ(w->HP(), 990);

    // An attacker of another team than the hero's must bring up a number too.
    auto* enemyShip = eng::GameObject::Create("Ship")->AddComponent<csHero>();
    enemyShip->m_iTeamnumber = 2;
    EXPECT_FALSE(Hit(w, 10, enemyShip));
    ASSERT_EQ(manager->numbers.size(), 1u);
    EXPECT_FALSE(manager->numbers[0].boss);
    ASSERT_EQ(fonts->childCount(), 1);
    // Held by Ref, because the number removes itself within the 1.1 seconds run below.
    eng::Ref<eng::GameObject> number(fonts->GetChild(0));
    EXPECT_FLOAT_EQ(number->transform()->localScale().x, 0.3f);
    EXPECT_LE(std::fabs(number->transform()->position().x), 50.f);
    steps.RunFor(1.1f);
    EXPECT_EQ(number.get(), nullptr);
    // A static setting outlives the test, so it is put back for those that follow.
    csIngameSetting::m_iFontsize = 0;
}

TEST_F(WormTest, KillReportsPlaysTheEffectAndKnocksBack) {
    auto* effects = eng::GameObject::Create("Effects");
    manager->m_EffectManager = effects;
    // The path ends in the name given to the record's EFFECT below, which is how the death effect
    // finds this template.
    eng::Resources::RegisterTemplate("Prefabs/Missile/Boom",
                                     [](eng::GameObject* p) { return eng::GameObject::Create("Boom", p); });
    auto record = Record(100);
    record->EFFECT = "Boom";
    csWorm* w = Single(record);
    auto* mark = eng::GameObject::Create("Lockon", w->gameObject());
    manager->m_objTargeton = mark;
    steps.Step(1);
    auto* source = eng::GameObject::Create("Shot");
    // To the left of the unit, so the push has to go to the right, along positive x.
    source->transform()->SetPosition({-1.f, 0.f, 0.f});
    EXPECT_TRUE(w->Damage(0, source->transform(), hero, 10000, false, 0, 0, 0, false, 0, false));
    ASSERT_EQ(manager->deaths.size(), 1u);
    EXPECT_EQ(manager->deaths[0].unit, w);
    EXPECT_FALSE(manager->deaths[0].selfdestruct);
    EXPECT_EQ(effects->childCount(), 1);
    // The lock-on mark sits on the unit and must be hidden when the unit is killed.
    EXPECT_FALSE(mark->activeSelf());
    ASSERT_EQ(manager->numbers.size(), 1u);
    EXPECT_TRUE(manager->numbers[0].dead);
    // The killed unit is still there playing its death clip, and even a deadly hit pushes it.
    steps.Step(3);
    EXPECT_GT(w->transform()->position().x, 0.f);  // pushed away from the shot
}

TEST_F(WormTest, ASurvivingMovingUnitIsKnockedBack) {
    csWorm* w = Single(Record(1000));
    steps.Step(1);
    auto* source = eng::GameObject::Create("Shot");
    source->transform()->SetPosition({0.f, -1.f, 0.f});
    // The speed decides whether a living unit is pushed. Without AI data AiCruise does not run and
    // overwrite it, so the value set here still counts when the hit lands.
    w->m_fCurspeed = 0;
    w->Damage(0, source->transform(), hero, 1, false, 0, 0, 0, false, 0, false);
    steps.Step(3);
    EXPECT_FLOAT_EQ(w->transform()->position().y, 0.f);  // standing still: no knock-back
    w->m_fCurspeed = 1;
    w->Damage(0, source->transform(), hero, 1, false, 0, 0, 0, false, 0, false);
    steps.Step(3);
    EXPECT_GT(w->transform()->position().y, 0.f);
}

// A pair is refused when either record has its ISMEET flag set, when the other is part of the same
// chain, or when the collider lacks the tag.
TEST_F(WormTest, ContactsAreRecordedOnlyForHeadsThatMayMeet) {
    struct Case {
        const char* name;
        int32_t mineMeet, otherMeet;
        bool ownTail;
        bool twice;
        bool tag;
        size_t expect;
    };
    const Case cases[] = {
        {"two plain heads", 0, 0, false, false, true, 1}, {"recorded once", 0, 0, false, true, true, 1},
        {"own meet flag", 1, 0, false, false, true, 0},   {"other meet flag", 0, 1, false, false, true, 0},
        {"own tail", 0, 0, true, false, true, 0},         {"untagged zone", 0, 0, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mine = Record(10);
        mine->ISMEET = c.mineMeet;
        auto theirs = Record(10);
        theirs->ISMEET = c.otherMeet;
        auto chain = SpawnChain<csWorm>(kWormTemplate, 2, 1.f, mine);
        csWorm* other = c.ownTail ? chain[1] : Single(theirs);
        eng::GameObject* zone = other->gameObject()->FindChild("Axis/Image");
        if (!c.tag) zone->SetTag("Untagged");
        auto* collider = zone->GetComponent<eng::Collider2D>();
        // The callbacks are called directly, so the test does not depend on the colliders really
        // overlapping.
        chain[0]->OnContactEnter(collider);
        if (c.twice) chain[0]->OnContactEnter(collider);
        EXPECT_EQ(chain[0]->m_arrContacts.size(), c.expect);
        // One exit must empty the list even after two enters, and an exit for a contact that was
        // never recorded must do no harm.
        chain[0]->OnContactExit(collider);
        EXPECT_TRUE(chain[0]->m_arrContacts.empty());
    }
}

TEST_F(WormTest, OfTwoTouchingHeadsTheFartherBacksAway) {
    csWorm* near = SpawnHead<csWorm>(kWormTemplate, {0.f, 10.f, 0.f}, Record(10));
    csWorm* far = SpawnHead<csWorm>(kWormTemplate, {0.f, 8.f, 0.f}, Record(10));
    for (csWorm* w : {near, far}) w->ChangeTarget(hero->gameObject());  // hero at y = 20: 10 and 12 away
    // Entered by hand on both sides, since each head judges from its own list.
    near->m_arrContacts.emplace_back(far);
    far->m_arrContacts.emplace_back(near);
    near->m_fCurspeed = 3.f;
    far->m_fCurspeed = 2.f;
    float s = 0;
    EXPECT_TRUE(far->YieldToContacts(2.f, s));
    EXPECT_FLOAT_EQ(s, 4.5f);  // 1.5 x the faster
    // The other head is 12 away against its own 10, so this one keeps going forwards. Its speed is
    // the least of half its own, 1.5, and the contact's 2.
    EXPECT_FALSE(near->YieldToContacts(3.f, s));
    EXPECT_FLOAT_EQ(s, 1.5f);  // half its own, the other being faster
    // Half of 6 is 3, so now the contact's 2 is the lower one.
    EXPECT_FALSE(near->YieldToContacts(6.f, s));
    EXPECT_FLOAT_EQ(s, 2.f);  // the slower contact's speed
    far->m_bAppear = true;    // appearing contacts do not count
    EXPECT_FALSE(near->YieldToContacts(6.f, s));
    EXPECT_FLOAT_EQ(s, 6.f);
}

TEST_F(WormTest, LeavingChainReentersTogether) {
    // 3 away from the hero and so inside the leash of 5; the head does not leave again after
    // re-entering, which is why a single request is expected.
    manager->regenPoint = {0.f, 17.f, 0.f};
    auto chain =
        SpawnChain<csWorm>(kWormTemplate, 3, 1.5f, Record(100), monstertest::Chase(1.f), {.regendist = 5.f});
    steps.Step(3);  // 20 away: the head leaves at once, then chases again from 3 away
    EXPECT_EQ(manager->regenAsks, 1);
    const eng::Vector3 point = manager->regenPoint;
    EXPECT_LT(eng::Vector3::Distance(chain[0]->transform()->position(), point), 0.1f);
    // The tail segments must come back with the head. The spacing is checked as an upper limit,
    // with a small allowance for rounding.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(chain[i]->REGEN());
        EXPECT_FALSE(chain[i]->APPEAR());  // no appear animation for a sprite
        if (i > 0) {
            EXPECT_LE(eng::Vector3::Distance(chain[i]->transform()->position(),
                                             chain[i - 1]->transform()->position()),
                      1.5f + 1e-3f);
        }
    }
    // Leash cleared it on leaving, and UpdateMonsterAI took the hero again.
    EXPECT_EQ(chain[0]->m_objAitarget.get(), hero->gameObject());  // taken again from the hero
}

TEST_F(WormTest, LeavingWithoutAPlaceKeepsTheChainWaiting) {
    // The manager now counts requests without giving a place, so the chain stays in the leaving
    // state where it can be examined.
    manager->placeOnRegen = false;
    auto chain = SpawnChain<csWorm>(kWormTemplate, 2, 1.f, Record(100));
    chain[1]->REGEN(true);  // a tail segment does not ask for a place
    EXPECT_EQ(manager->regenAsks, 0);
    chain[0]->REGEN(true);
    EXPECT_EQ(manager->regenAsks, 1);
    // Asking a head that is already leaving to leave must not send a second request.
    chain[0]->REGEN(true);
    EXPECT_EQ(manager->regenAsks, 1);
    EXPECT_TRUE(chain[0]->REGEN());
    EXPECT_TRUE(chain[1]->REGEN());
    chain[0]->HP(0);
    chain[0]->REGEN(false);  // a dead unit ignores it
    EXPECT_TRUE(chain[0]->REGEN());
}

// The hero stands level with the chain, so the heading ends up near 270 or 90. The unit itself
// turns, while the sprite shows the direction by the sign of its x scale and stays upright.
TEST_F(WormTest, SpriteMirrorsByDirectionAndTailsMirrorLikeTheFront) {
    struct Case {
        const char* name;
        float heroX;
        bool mirrored;
    };
    for (const Case& c : {Case{"moving right", 20.f, true}, Case{"moving left", -20.f, false}}) {
        SCOPED_TRACE(c.name);
        hero->transform()->SetPosition({c.heroX, 0.f, 0.f});
        auto chain = SpawnChain<csWorm>(kWormTemplate, 2, 1.f, Record(100), monstertest::Chase(2.f, 720.f));
        steps.Step(20);
        for (csWorm* w : chain) {
            const float s = w->gameObject()->FindChild("Axis")->transform()->localScale().x;
            EXPECT_EQ(s < 0.f, c.mirrored);
            // Mirroring may flip the sign but must not change the size.
            EXPECT_FLOAT_EQ(std::fabs(s), 1.f);
            // The sprite never turns.
            EXPECT_NEAR(Heading(w->gameObject()->FindChild("Axis/Image")->transform()), 0.f, 1e-3f);
        }
        // Destruction takes effect with the next step, so one is run before the following case
        // spawns its own chain.
        for (csWorm* w : chain) eng::Destroy(w->gameObject());
        steps.Step(1);
    }
}

// The mark is a child of the unit and would turn with it. It must stay centred on the unit and
// upright in the world while the unit turns to 90.
TEST_F(WormTest, RotateKeepsTheLockOnMarkOnTheUnit) {
    csWorm* w = Single(Record(100));
    steps.Step(1);
    auto* mark = eng::GameObject::Create("Lockon", w->gameObject());
    manager->m_objTargeton = mark;
    w->Rotate(90.f);
    EXPECT_NEAR(Heading(w->transform()), 90.f, 1e-3f);
    EXPECT_EQ(mark->parent(), w->gameObject());
    EXPECT_EQ(mark->transform()->localPosition(), eng::Vector3::zero());
    EXPECT_NEAR(Heading(mark->transform()), 0.f, 1e-3f);
}

TEST_F(WormTest, DestroyRemovesTheSegmentAndThoseBehindWithoutAKill) {
    auto chain = SpawnChain<csWorm>(kWormTemplate, 3, 1.f, Record(100), nullptr, {.ap = 3});
    std::vector<eng::Ref<eng::GameObject>> objs;
    for (csWorm* w : chain) objs.emplace_back(w->gameObject());
    steps.Step(1);
    // Without animation the objects are gone after one step. The head in front must remain.
    chain[1]->DestroyMonster(false);
    steps.Step(1);
    EXPECT_NE(objs[0].get(), nullptr);
    EXPECT_EQ(objs[1].get(), nullptr);
    EXPECT_EQ(objs[2].get(), nullptr);
    chain[0]->DestroyMonster(true);
    steps.Step(1);
    EXPECT_NE(objs[0].get(), nullptr);  // plays its death clip first
    steps.RunFor(0.6f);
    EXPECT_EQ(objs[0].get(), nullptr);
    // Neither way of removal counts as a kill: no death is reported, and the 3 AP each segment
    // carries are not paid out.
    EXPECT_TRUE(manager->deaths.empty());
    EXPECT_TRUE(manager->aps.empty());
}

TEST_F(WormTest, PlayTimeRemovesAForgottenHeadOnceItIsOffScreen) {
    // PlaytimeRule is reached through UpdateMonsterAI, so the unit needs AI data. It is meant to
    // stay in place, so that the screen flag alone decides.
    csWorm* w = SpawnHead<csWorm>(kWormTemplate, {0.f, 0.f, 0.f}, Record(100), monstertest::Chase(0.f),
                                  {.playtime = 0.5f});
    eng::Ref<eng::GameObject> obj(w->gameObject());
    steps.RunFor(1.f);
    // The limit of 0.5 seconds passed long ago, but a unit in view is left alone.
    EXPECT_NE(obj.get(), nullptr);  // still on screen
    manager->onScreen = false;
    steps.Step(2);
    EXPECT_EQ(obj.get(), nullptr);
    EXPECT_TRUE(manager->deaths.empty());
}

TEST_F(WormTest, PlayTimeSparesABoss) {
    manager->onScreen = false;
    csWorm* w = SpawnHead<csWorm>(kWormTemplate, {0.f, 0.f, 0.f}, Record(100), monstertest::Chase(0.f),
                                  {.playtime = 0.25f});
    // Set after the spawn, which works because the rule asks for the boss flag in each step.
    w->m_bIsboss = true;
    eng::Ref<eng::GameObject> obj(w->gameObject());
    steps.RunFor(1.f);
    EXPECT_NE(obj.get(), nullptr);
}

// The chances are 0 and 100 percent, so the random draw cannot change the outcome. The row offers
// 6 AP, which tells a draw apart from the given 9.
TEST_F(WormTest, SetUpDrawsTheAPOnlyWhereTheRulesAllow) {
    struct Case {
        const char* name;
        int32_t ap;
        int32_t approb;
        bool boss, bosswave;
        int32_t expect;
    };
    const Case cases[] = {
        {"given AP kept", 9, 100, false, false, 9},
        {"sure draw", 0, 100, false, false, 6},
        {"no chance", 0, 0, false, false, 0},
        {"boss wave: none for a plain monster", 0, 100, false, true, 0},
        {"boss wave: a boss draws", 0, 100, true, true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = Record(10);
        (*record->BASEDATAS)[0].AP = 6;
        (*record->BASEDATAS)[0].APPROB = c.approb;
        csWorm* w = Single(record, {.ap = c.ap, .boss = c.boss, .bosswave = c.bosswave});
        EXPECT_EQ(w->AP(), c.expect);
    }
}

TEST_F(WormTest, SetUpRefusesARecordWithoutTheGradeRow) {
    csWorm* w = Make<csWorm>(kWormTemplate, {0.f, 0.f, 0.f});
    // The record has no row for grade 3. After the refusal the unit must still be unset, which the
    // missing record pointer shows.
    EXPECT_FALSE(w->InitMonsterHead(0, 1, 3, Record(10), nullptr, hero->gameObject(), {}, 0, 0, 0, 0, 1,
                                    false, false, false, false, 0, false, 0));
    EXPECT_EQ(w->m_lpMonsterdata, nullptr);
    EXPECT_FALSE(w->InitMonsterHead(0, 1, 0, nullptr, nullptr, hero->gameObject(), {}, 0, 0, 0, 0, 1, false,
                                    false, false, false, 0, false, 0));
    csWorm* tail = Make<csWorm>(kWormTemplate, {0.f, 0.f, 0.f});
    // This record does have the row for grade 0; what the tail segment lacks is a segment in front
    // to follow.
    EXPECT_FALSE(tail->InitMonsterTail(1, 0, Record(10), 0, 1.f, nullptr, 1, false, true, 0));
}

TEST_F(WormTest, HeadHPGrowsWithLevelAndWave) {
    // HP growth counts the whole level, 0.1 x 10, whereas the armour growth in the table above
    // starts counting from level 1.
    store->m_fMonsterhprate = 0.1f;
    manager->m_fWavemonsterhp = 0.5f;
    csWorm* w = Single(Record(100), {.level = 10});
    EXPECT_DOUBLE_EQ(w->TOTALHP(), 300.0);  // (1 + 0.1 x 10) x 100, plus half
    EXPECT_DOUBLE_EQ(w->HP(), 300.0);
}

}  // namespace

// The bar adds up the HP really removed, not the power of the hits. The two hits together take the
// unit's whole HP, so the sum must equal TOTALHP, although the second alone had a power of 100000.
TEST_F(WormTest, APlayerAttackersBarCountsTheHpItsHitsRemoved) {
    RegisterBattleTemplates();
    hero->m_iTeamnumber = 1;
    hero->MakeEnergyUI();
    ASSERT_NE(hero->ENERGYUI(), nullptr);
    csWorm* w = Single(Record(50));
    Hit(w, 20);
    const float first = hero->ENERGYUI()->HITDATA();
    EXPECT_GT(first, 0.f);
    Hit(w, 100000);  // the kill counts only the HP that was left
    EXPECT_NEAR(hero->ENERGYUI()->HITDATA(), static_cast<float>(w->TOTALHP()), 1e-3);
}

// Contacts arise on the figure's object, not on the unit's own. The relay there must name the unit
// as its owner, or they would not reach OnContactEnter and OnContactExit.
TEST_F(WormTest, TheFigureRelaysItsContactsToTheUnit) {
    csWorm* w = Single(Record(10));
    steps.Step();  // the figure is bound at the first activation
    ASSERT_NE(w->SPINE(), nullptr);
    auto* relay = w->SPINE()->gameObject()->GetComponent<csHeroCollision>();
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(relay->m_tfOwner.get(), w->transform());
}
