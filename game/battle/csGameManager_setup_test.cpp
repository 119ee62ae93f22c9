// The battle manager's set-up for each battle type, its teardown and the parking of monsters.
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/BattleSetupTest.h"
#include "game/battle/csMonster.h"
#include "game/state/csResumeSnapshot.h"

namespace {

using setuptest::BattleSetup;

// The class adds nothing of its own; it gives these tests their group name, while the battle,
// mode, canvas and step objects they use come from BattleSetup.
class csGameManagerSetupTest : public BattleSetup {};

// What the set-up of each battle type leaves on the HUD, with a wave running after it.
TEST_F(csGameManagerSetupTest, EveryBattleTypeSetsUpAndSteps) {
    // One row per battle type. Where back is null the background checks are skipped, so uiShown
    // and gaugeMax in that row are never read: the 10 in the row of type 2 is compared with
    // nothing.
    struct Case {
        int32_t type;
        const char* back;  // the mode background's name, or none
        bool abyssHud, uiShown;
        float gaugeMax;
        bool autopilot, waving;
        float slider;
        const char* name;
    } cases[] = {
        {1, "Test/Singleback", false, true, 10, false, true, 4, "1-1"},
        {2, nullptr, false, true, 10, false, false, 4, "MISSION 1-1"},
        {3, "Test/Mosungback", false, true, 10, true, false, 4, "MISSION 1-1"},
        {4, "Test/Pvpsoloback", false, true, 10, false, true, 0, "1-1"},
        {5, nullptr, false, true, 10, false, false, 4, "1-1"},
        {6, "Test/Singleback", false, false, 5, false, true, 30, ""},
        {7, nullptr, true, true, 10, false, false, 4, "1-1"},
        {8, nullptr, false, true, 10, false, false, 4, "1-1"},
    };
    // All eight types run one after another on the same battle object, so each pass also depends
    // on the teardown of the pass before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        StartBattle(c.type);
        // A fatal check, because the hero is dereferenced further down; on failure the test body
        // returns at once.
        csHero* hero = battle->HERO();
        ASSERT_NE(hero, nullptr);
        eng::GameObject* back = battle->SINGLEBACK();
        if (c.back) {
            ASSERT_NE(back, nullptr);
            // The clone keeps the whole resource path as its name, with "(Clone)" appended.
            EXPECT_EQ(back->name(), std::string(c.back) + "(Clone)");
            EXPECT_EQ(back->GetSiblingIndex(), 0);
            EXPECT_EQ(back->FindChild("ui")->activeSelf(), c.uiShown);
            ASSERT_NE(battle->m_sldTimegauge[0].get(), nullptr);
            EXPECT_EQ(battle->m_sldTimegauge[0]->maxValue(), c.gaugeMax);
            // The gauge has to start full, so the value is compared with the same number as the
            // maximum: 5 for type 6, 10 for the other types with a background.
            EXPECT_EQ(battle->m_sldTimegauge[0]->value(), c.gaugeMax);
            EXPECT_EQ(battle->m_imgHurtflash->color().a, 0.f);
            EXPECT_EQ(battle->m_btnOption.get(), back->FindChild("ui/OptionButton"));
        } else {
            EXPECT_EQ(back, nullptr);
        }
        EXPECT_EQ(battle->m_AybssIngameui.get() != nullptr, c.abyssHud);
        EXPECT_EQ(battle->ISAUTOPILOT(), c.autopilot);
        // These are counters, not flags: a set-up that built the type's extra UI twice would give
        // 2 and fail.
        EXPECT_EQ(battle->mosungui, c.type == 3 ? 1 : 0);
        EXPECT_EQ(battle->pvpsoloui, c.type == 4 ? 1 : 0);
        EXPECT_EQ(battle->m_objWaving->activeSelf(), c.waving);
        EXPECT_EQ(battle->m_sldWaving->value(), c.slider);
        EXPECT_EQ(battle->m_strMissionname->text(), c.name);
        EXPECT_EQ(battle->ISPVPGAME(), c.type == 4 || c.type == 5);
        EXPECT_EQ(battle->m_uiGameback->GetSiblingIndex(), canvas->childCount() - 1);
        // The battle manager's own sensor rides on the hero with the first operator's range.
        EXPECT_EQ(battle->gameObject()->parent(), hero->gameObject());
        const float range = battle->gameObject()->GetComponent<eng::CircleCollider2D>()->radius();
        // The range of 10 shrinks to 9 by the 0.9, and to 6.3 by the further 0.7 in types 4 and 5,
        // the two that report a PvP game. The float comparison leaves room for rounding.
        EXPECT_FLOAT_EQ(range, c.type == 4 || c.type == 5 ? 10.f * 0.9f * 0.7f : 10.f * 0.9f);
        EXPECT_TRUE(battle->ISGAMETIMING());
        EXPECT_TRUE(battle->ISWAVING());
        EXPECT_TRUE(battle->ISGAMING());
        EXPECT_EQ(eng::Camera::main()->orthographicSize(), 24.f);

        // The wave runs for 120 steps to show that the battle keeps the same living hero and does
        // not build a new one on the way.
        step.Step(120);
        EXPECT_EQ(battle->HERO(), hero);
        EXPECT_FALSE(hero->DEAD());

        battle->DestroyGame();
        // The references are read one step after the teardown, which gives the destroyed objects
        // time to go.
        step.Step(1);
        EXPECT_EQ(battle->HERO(), nullptr);
        EXPECT_EQ(battle->SINGLEBACK(), nullptr);
        // During the battle the manager is a child of the hero, so it must have moved back under
        // the in-game root before the hero went, or it would have been destroyed with it.
        EXPECT_EQ(battle->gameObject()->parent(), ingame);
        // Set back by hand for the next pass: type 4 expects mosungui to be 0 right after type 3
        // has raised it to 1.
        battle->mosungui = battle->pvpsoloui = 0;
    }
}

// There is no DestroyGame between the two set-ups, so the second one has to remove what the first
// one built.
TEST_F(csGameManagerSetupTest, ASecondSetUpLeavesOneOfEach) {
    mode->m_iBattletype = 1;
    Init(1);
    Init(1);
    step.Step(1);
    EXPECT_EQ(CanvasChildren("Test/Singleback"), 1);
    int backgrounds = 0;
    for (int i = 0; i < ingame->childCount(); ++i)
        if (ingame->GetChild(i)->name() == "newback_1(Clone)") ++backgrounds;
    EXPECT_EQ(backgrounds, 1);
    // The line renderer sits on the manager itself, which outlives a set-up; adding one each time
    // without looking would leave two here.
    EXPECT_EQ(battle->gameObject()->GetComponents<eng::LineRenderer>().size(), 1u);
    ASSERT_NE(battle->HERO(), nullptr);
    EXPECT_EQ(battle->gameObject()->parent(), battle->HERO()->gameObject());
}

TEST_F(csGameManagerSetupTest, ASetUpWithoutAShipKeepsTheManagerAlive) {
    mode->m_iBattletype = 1;
    Init(1);
    // The starting point matters: the manager hangs on the hero that the failing set-up is about
    // to remove, so it survives only if it is moved away first.
    ASSERT_EQ(battle->gameObject()->parent(), battle->HERO()->gameObject());
    battle->InitGameManager(false, 1, 2, 1, 0, kShiplevel, operators, &team, false, 0, 1, 1, false, nullptr,
                            0);
    // The battle is ended as one that cannot be built (the failure popup, then the lobby).
    EXPECT_TRUE(battle->m_bNotbuilt);
    step.Step(1);
    EXPECT_EQ(csGameManager::INSTANCE.get(), battle);
    EXPECT_EQ(battle->HERO(), nullptr);
    EXPECT_EQ(battle->gameObject()->parent(), ingame);
}

TEST_F(csGameManagerSetupTest, CreationTakesTheWaveTimeAndTheSceneAtTheFirstSetUp) {
    // The wave time is changed before the component is added, because the new manager reads it
    // while it is being created.
    data->m_Services->WAVETIME = 45;
    auto* other = eng::GameObject::Create("GameManager2", ingame)->AddComponent<csGameManager>();
    EXPECT_EQ(other->m_fWavetime, 45.f);
    EXPECT_EQ(csGameManager::INSTANCE.get(), other);
    eng::DestroyImmediate(other->gameObject());
    // Creating the second manager made it the singleton, so the fixture's own manager is put back
    // by hand before the test goes on.
    csGameManager::INSTANCE = battle;

    mode->m_iBattletype = 1;
    Init(1);
    EXPECT_FALSE(battle->m_objStickpad->activeSelf());
    EXPECT_EQ(battle->m_btnStick->name(), "Stick");
    EXPECT_EQ(battle->m_vSkillbuttonpos[3].x, 300.f);
}

TEST_F(csGameManagerSetupTest, TheClockRunsAfterSetUpOnlyInTheTutorial) {
    for (int32_t type = 1; type <= 8; ++type) {
        SCOPED_TRACE(type);
        mode->m_iBattletype = type;
        // Cleared before each pass, so that a true left behind by type 6 cannot be mistaken for
        // the result of type 7.
        battle->m_bGametiming = false;
        Init(type);
        EXPECT_EQ(battle->m_bGametiming, type == 6);
    }
}

TEST_F(csGameManagerSetupTest, TurningTheClockOnTwiceStartsTheSkillChecksOnce) {
    mode->m_iBattletype = 1;
    Init(1);
    // Only the calls below are to be counted, so whatever the set-up added is wiped first.
    battle->skillchecks = 0;
    battle->ISGAMETIMING(true);
    EXPECT_EQ(battle->skillchecks, 4);
    EXPECT_EQ(battle->resetwavetime, 1);
    // The clock is already on, so the skill checks stay at 4, but the wave time is reset again and
    // its count goes from 1 to 2.
    battle->ISGAMETIMING(true);
    EXPECT_EQ(battle->skillchecks, 4);
    EXPECT_EQ(battle->resetwavetime, 2);
    battle->ISGAMETIMING(false);
    EXPECT_FALSE(battle->ISGAMETIMING());
    battle->JUSTPAUSE(true);
    EXPECT_TRUE(battle->ISGAMETIMING());
    EXPECT_EQ(battle->resetwavetime, 2);  // a pause keeps the wave clock
}

TEST_F(csGameManagerSetupTest, AResumedMissionTakesBackItsCooldownsHpAndAp) {
    eng::PlayerPrefs::SetFloat(csResumeSnapshot::Key("ACTIVE.REMAINCOOLTIME0"), 3.f);
    eng::PlayerPrefs::SetFloat(csResumeSnapshot::Key("ACTIVE.TOTALCOOLTIME0"), 8.f);
    // Button 2 gets a total but no remaining time. It takes back its 6 seconds, yet only button 0
    // is expected in cooltimeshown.
    eng::PlayerPrefs::SetFloat(csResumeSnapshot::Key("ACTIVE.TOTALCOOLTIME2"), 6.f);
    eng::PlayerPrefs::SetDouble(csResumeSnapshot::Key("GAMING.HP"), 500.0);
    eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.AP"), 7);
    mode->m_iBattletype = 1;
    // The second argument asks for a resume; the snapshot keys must be stored before this call,
    // since the set-up reads them.
    Init(1, true);
    EXPECT_EQ(battle->m_fActiveremaincooltime[0], 3.f);
    EXPECT_EQ(battle->m_fActivetotalcooltime[0], 8.f);
    EXPECT_EQ(battle->m_fActivetotalcooltime[2], 6.f);
    EXPECT_EQ(battle->cooltimeshown, std::vector<int32_t>{0});
    EXPECT_EQ(battle->HERO()->HP(), 500.0);
    EXPECT_EQ(battle->HERO()->AP(), 7);

    // A fresh battle starts with every button ready.
    Init(1, false);
    // The 3 seconds taken from the snapshot must not carry over into a battle that is not a
    // resumed one.
    EXPECT_EQ(battle->m_fActiveremaincooltime[0], 0.f);
}

TEST_F(csGameManagerSetupTest, DestroyGameLeavesNothingBehind) {
    StartBattle(1);
    // One stray child goes into each holder, so a holder that the teardown misses shows up below
    // with a count of 1.
    for (auto* ref : {&battle->m_EffectManager, &battle->m_MissileManager, &battle->m_EnemyManager,
                      &battle->m_WormManager, &battle->m_ItemManager, &battle->m_FontManager,
                      &battle->m_HPManager, &battle->m_SpaceshipManager})
        eng::GameObject::Create("Left", ref->get());
    auto* parked = eng::GameObject::Create("Parked", battle->m_EnemyManager.get());
    battle->GabageCollect(5, parked);
    // Parking takes the object out of the enemy holder and puts it far away. Emptying the holders
    // can therefore no longer reach it, and the teardown has to go through the recycle list.
    EXPECT_EQ(parked->parent(), nullptr);
    EXPECT_EQ(parked->transform()->position().x, 1000000.f);
    EXPECT_EQ(battle->RecycleCount(), 1u);
    // A Ref turns false once its object is destroyed, where the raw pointer would be left
    // dangling.
    eng::Ref<eng::GameObject> parkedref = parked;
    eng::Ref<eng::GameObject> collected = eng::GameObject::Create("Collected");
    battle->MissileCollect("Bolt", collected.get());
    eng::Ref<eng::GameObject> rival = eng::GameObject::Create("Rival");
    battle->MakeHeroArrow(rival.get());
    eng::Ref<eng::GameObject> hero = battle->HERO()->gameObject();
    eng::Ref<eng::GameObject> back = battle->SINGLEBACK();
    eng::Ref<eng::GameObject> targeton = battle->m_objTargeton;
    // The buff count, the cooldown and the hidden panel are all set away from their resting
    // values, so the checks after the teardown see a real change.
    eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT"), 4);
    battle->m_fActiveremaincooltime[1] = 2.f;
    battle->m_uiGameback->SetActive(false);

    battle->DestroyGame();
    step.Step(1);
    for (auto* ref : {&battle->m_EffectManager, &battle->m_MissileManager, &battle->m_EnemyManager,
                      &battle->m_WormManager, &battle->m_ItemManager, &battle->m_FontManager,
                      &battle->m_HPManager, &battle->m_SpaceshipManager})
        EXPECT_EQ(Children(*ref), 0);
    EXPECT_FALSE(hero);
    EXPECT_FALSE(back);
    EXPECT_FALSE(targeton);
    EXPECT_FALSE(parkedref);
    EXPECT_FALSE(collected);
    EXPECT_FALSE(rival);
    EXPECT_EQ(battle->RecycleCount(), 0u);
    EXPECT_TRUE(battle->m_hashUnitarrows.empty());
    EXPECT_TRUE(battle->m_hashMissilecollect.empty());
    // With -1 as the default, a stored 0 can be told from a key that is missing.
    EXPECT_EQ(eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT"), -1), 0);
    EXPECT_EQ(battle->m_fActiveremaincooltime[1], 0.f);
    EXPECT_FALSE(battle->ISGAMING() || battle->ISWAVING() || battle->m_bGametiming);
    EXPECT_TRUE(battle->m_uiGameback->activeSelf());
    EXPECT_EQ(battle->m_uiGameback->GetSiblingIndex(), canvas->childCount() - 1);
    EXPECT_EQ(battle->warpways, 2);  // the wave start's, then the teardown's
    EXPECT_EQ(battle->damagecuts, 1);
    // The battle manager stays for the next battle, back under the in-game root.
    EXPECT_EQ(csGameManager::INSTANCE.get(), battle);
    EXPECT_EQ(battle->gameObject()->parent(), ingame);

    // And the next battle sets up on the same object.
    StartBattle(4);
    EXPECT_NE(battle->HERO(), nullptr);
}

TEST_F(csGameManagerSetupTest, ADelayedParkingSkipsAWormThatIsGone) {
    auto* obj = eng::GameObject::Create("Worm", battle->m_EnemyManager.get());
    auto* worm = obj->AddComponent<csWorm>();
    battle->GabageCollect(3, worm, 0.5f);
    // At 0.25 seconds the delay of 0.5 has not run out; the next run brings the time to 0.75, past
    // it.
    step.RunFor(0.25f);
    EXPECT_EQ(battle->RecycleCount(), 0u);
    step.RunFor(0.5f);
    EXPECT_EQ(battle->RecycleCount(), 1u);
    // The object outlives its parking and can still be asked, but its worm component has been
    // taken off.
    EXPECT_EQ(obj->GetComponent<csWorm>(), nullptr);

    auto* gone = eng::GameObject::Create("Worm2")->AddComponent<csWorm>();
    battle->GabageCollect(3, gone, 0.5f);
    // The worm goes while its parking is still pending, so the delayed call must notice this and
    // leave the count at 1.
    eng::Destroy(gone->gameObject());
    step.RunFor(1.f);
    EXPECT_EQ(battle->RecycleCount(), 1u);
}

}  // namespace
