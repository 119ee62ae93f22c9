// The mission set-up, the wave start with its banner and red zone, the play settings, and the
// mode set-ups of abyss, the PvP headers, the tutorial, strikers, the story friend and the
// enemy operator figure.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/text/RichText.h"
#include "game/battle/BattleSetupTest.h"
#include "game/battle/csNewstriker.h"
#include "game/battle/csStrikermoveIncircle.h"
#include "game/state/csResumeSnapshot.h"

namespace {

using setuptest::BattleSetup;

// Calls the manager's set-up methods against the shared scene fixture and reads the results from
// the scene objects, the preferences and the fixture's call counters.
class csGameManagerMissionTest : public BattleSetup {
protected:
    void Mission(int32_t type, int32_t missionindex, bool resume, const csGameManager::csMissionrows* rows) {
        // The mode gets its battle type before Init, since the manager asks the mode for it. Init
        // also has to come before SetMissionInfo so that the ship is there for the snapshot.
        mode->m_iBattletype = type;
        Init(type, resume);
        battle->SetMissionInfo(missionindex, 1, 3, type, 5, rows, 0, resume);
    }
};

TEST_F(csGameManagerMissionTest, MarkersAndCutTypesFollowTheRows) {
    const auto rows = Rows();
    Mission(1, 12, false, &rows);
    // The icons appear after the coroutine's one-frame wait, so counting before these steps would
    // be too early.
    step.Step(2);
    EXPECT_EQ(markers->childCount(), 3);
    // An empty cut type is none and one that is no number is skipped.
    EXPECT_EQ(battle->m_listNoise, std::vector<int32_t>{2});
    EXPECT_EQ(battle->m_textWaveinfo->text(), "1");
    // Mission() passes three waves, at ten slider units each.
    EXPECT_EQ(battle->m_sldWaving->maxValue(), 30.f);
    EXPECT_EQ(battle->m_iEnemyoperatorindex, 5);
    EXPECT_EQ(battle->WAVE(), 0);
    // Boss icons: wave check "1" shows the boss mark, "2" the other one, anything else none.
    ASSERT_EQ(bossicons->childCount(), 3);
    // Mission 12 leaves 2 when divided by 5, so the rule that marks rows without a check in
    // missions like 13 stays out of the way and the rows alone decide.
    EXPECT_TRUE(bossicons->GetChild(0)->GetChild(0)->activeSelf());
    EXPECT_TRUE(bossicons->GetChild(1)->GetChild(1)->activeSelf());
    EXPECT_FALSE(bossicons->GetChild(2)->GetChild(0)->activeSelf() ||
                 bossicons->GetChild(2)->GetChild(1)->activeSelf());

    // Only missions collect cut types; without rows the marker template stays.
    battle->SetMissionInfo(12, 1, 3, 4, 5, nullptr, 0, false);
    step.Step(1);
    // The first call left a 2 in the list, so an empty list shows that it is cleared even when no
    // rows follow.
    EXPECT_TRUE(battle->m_listNoise.empty());
}

// A battle without mission rows names its arena, or nothing: never the mission played before it.
TEST_F(csGameManagerMissionTest, ABattleWithoutMissionRowsNamesNoMission) {
    struct Case {
        int32_t type;
        const char* name;
    };
    const auto rows = Rows();
    Mission(1, 12, false, &rows);
    for (const Case c : {Case{4, "Solo arena"}, Case{5, "Three-on-three arena"}, Case{8, ""}}) {
        SCOPED_TRACE(c.type);
        // The label is filled again in each round, because a case that wrote nothing would
        // otherwise pass on the text of the round before.
        battle->m_strMissionname->SetText("Outpost 2");
        battle->SetMissionInfo(1, 0, 1, c.type, 0, nullptr, 0, false);
        EXPECT_EQ(battle->m_strMissionname->text(), c.name);
    }
}

TEST_F(csGameManagerMissionTest, WithoutRowsTheTemplateIsTheOnlyMarker) {
    Mission(1, 12, false, nullptr);
    step.Step(1);
    // The template is detached and put back during the set-up, so this also proves that it was
    // neither lost nor copied.
    EXPECT_EQ(markers->childCount(), 1);
}

TEST_F(csGameManagerMissionTest, TheComboEmblemComesWithMissionsEndingInOne) {
    eng::Resources::RegisterTemplate("Prefabs/UI/Ingame/Emblem_Combo",
                                     [](eng::GameObject* p) { return eng::GameObject::Create("Emblem", p); });
    eng::Resources::RegisterTemplate(
        "Prefabs/UI/Ingame/Combo", [](eng::GameObject* p) { return eng::GameObject::CreateUI("Combo", p); });
    // Mission 11 gets the emblem as type 1 and not as type 4, so the last digit alone is not
    // enough.
    struct Case {
        int32_t type, missionindex;
        bool emblem;
    } cases[] = {{1, 11, true}, {1, 12, false}, {4, 11, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missionindex);
        // SetMissionInfo does not clear this reference when the conditions fail, so the emblem of
        // the first round would be seen in the later ones.
        battle->m_objComboemblem = nullptr;
        Mission(c.type, c.missionindex, false, nullptr);
        EXPECT_EQ(battle->m_objComboemblem.get() != nullptr, c.emblem);
        if (c.emblem) {
            EXPECT_EQ(battle->m_objComboemblem->parent(), battle->SINGLEBACK());
            ASSERT_NE(battle->m_objCombopan.get(), nullptr);
            // The panel belongs below "engine" while the emblem sits directly on the background,
            // so their positions have different origins.
            EXPECT_EQ(battle->m_objCombopan->parent(), battle->SINGLEBACK()->FindChild("engine"));
            EXPECT_EQ(battle->m_objCombopan->transform()->localPosition().x, 90.f);
        }
    }
}

TEST_F(csGameManagerMissionTest, AFreshMissionWritesItsSnapshotAResumedOneDoesNot) {
    const auto rows = Rows();
    // The experience is changed in the fixture's loadout first and then assigned to the user's
    // slot, which is where the snapshot reads it.
    team.m_Operators[0].m_lExp = 1234;
    user->m_Myteams[0] = team;
    user->m_iFleetenergyA = 9;
    Mission(1, 12, false, &rows);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("77.GAMING.MISSIONINDEX"), 12);
    EXPECT_EQ(eng::PlayerPrefs::GetString(csResumeSnapshot::Key("GAMING.WAVEFILE")), "wave_11");
    EXPECT_EQ(eng::PlayerPrefs::GetDouble(csResumeSnapshot::Key("GAMING.HP")), battle->HERO()->HP());
    EXPECT_EQ(eng::PlayerPrefs::GetString(csResumeSnapshot::Key("GAMING.OPERATORS.EXP101")), "1234");
    EXPECT_EQ(eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.FLEETENERGY.A")), 9);
    // The stored value is 0, which a missing key would return too, so the presence of the key is
    // tested. The trailing 1 is the second of the two indexes.
    EXPECT_TRUE(eng::PlayerPrefs::HasKey(csResumeSnapshot::Key("GAMING.REWARD.SPACESHIPEQUIP.COUNT1")));

    // Everything written by the fresh mission is removed, so a key found afterwards can only come
    // from the calls that follow.
    eng::PlayerPrefs::DeleteAll();
    Mission(1, 12, true, &rows);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("77.GAMING.MISSIONINDEX"));
    EXPECT_FALSE(eng::PlayerPrefs::HasKey(csResumeSnapshot::Key("GAMING.WAVEFILE")));
    // Other battle types never write one.
    Mission(4, 12, false, &rows);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("77.GAMING.MISSIONINDEX"));
}

TEST_F(csGameManagerMissionTest, AWaveWithoutBannerStartsAtOnceAndTheCameraZoomsOut) {
    Mission(1, 12, false, nullptr);
    // The zoom only widens the view, so the camera has to start below its target of 24.
    cam->SetOrthographicSize(10.f);
    const bool banner =
        battle->ShowBattleStart("", 12, 1, 0, 3, false, 5, 1, 0.f, 1, nullptr, 0.f, false, 0, "");
    EXPECT_FALSE(banner);
    // The counter rises when OnEndBattleAni starts the strikers' cooldown, which shows that the
    // wave began within the call itself.
    EXPECT_EQ(battle->strikercooltimes, 1);
    EXPECT_FALSE(battle->m_uiGameback->activeSelf());
    // The zoom covers 14 units with its speed growing by 20 per second, which takes about 1.2
    // seconds since 14 is roughly 10 times 1.2 squared.
    EXPECT_TRUE(step.RunUntil([&] { return cam->orthographicSize() >= 24.f; }, 600));
    // An exact comparison is possible because the last step is cut off at the target size.
    EXPECT_EQ(cam->orthographicSize(), 24.f);
}

TEST_F(csGameManagerMissionTest, TheRedMaskShowsForBossesAndNonRoundMissions) {
    Mission(1, 12, false, nullptr);
    // The ship stands away from the origin, so the two possible centres of the zone give different
    // positions.
    battle->HERO()->transform()->SetPosition({3.f, 4.f, 0.f});
    // The cases come in contrasting pairs: mission 10 is hidden without a boss and shown with one,
    // while wave 0 and type 8 stay hidden despite a boss. A scale of 0 has to turn into 100 and
    // one of 40 has to remain.
    struct Case {
        int32_t type, wave, missionindex;
        bool boss;
        float scale;
        bool shown;
    } cases[] = {
        {1, 1, 11, false, 0.f, true}, {1, 1, 10, false, 0.f, false}, {1, 0, 11, true, 0.f, false},
        {8, 1, 11, true, 0.f, false}, {1, 1, 10, true, 0.f, true},   {1, 2, 12, false, 40.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.wave << " " << c.missionindex << " " << c.boss);
        battle->ShowBattleStart("", c.missionindex, c.wave, 0, 3, c.boss, 5, 1, c.scale, c.type, nullptr, 0.f,
                                false, 0, "");
        eng::GameObject* mask = battle->m_objRedmask.get();
        EXPECT_EQ(mask->activeSelf(), c.shown);
        // A hidden zone is only switched off and keeps its old scale and position, so there is
        // nothing more to compare.
        if (!c.shown) continue;
        EXPECT_EQ(mask->transform()->localScale().x, c.scale == 0.f ? 100.f : c.scale);
        EXPECT_EQ(mask->transform()->position().x, c.boss ? 3.f : 0.f);
    }
}

TEST_F(csGameManagerMissionTest, ABossWaveShowsTheBannerAndSizesTheGauges) {
    auto monster = std::make_shared<jsMonsterdata>();
    monster->UNIQINDEX = 50;
    jsMonsterBase base;
    base.HP = 100;
    // The entries are equal, so the HP does not depend on which of them the lookup chooses.
    monster->BASEDATAS = std::vector<jsMonsterBase>{base, base, base};
    data->m_hashMonsters[50] = monster;
    Mission(1, 12, false, nullptr);
    // Rows 1 and 2 share monster 50 but have different unique indexes, so they must end up with
    // separate gauges.
    std::vector<jsTimeline> rows(3);
    rows[0].UNIQINDEX = 1;
    rows[0].MONSTERINDEX = 50;
    rows[0].DANGLECOUNT = 1;
    rows[1].UNIQINDEX = 2;
    rows[1].MONSTERINDEX = 50;
    rows[1].DANGLECOUNT = 3;
    rows[2].UNIQINDEX = 3;
    rows[2].MONSTERINDEX = 404;  // not in the tables: no gauge, no crash
    const bool banner =
        battle->ShowBattleStart("BOSS", 12, 2, 0, 3, true, 5, 1, 0.f, 1, &rows, 0.f, false, 0, "");
    EXPECT_TRUE(banner);
    EXPECT_NE(battle->m_objBattlestart.get(), nullptr);
    EXPECT_EQ(battle->strikercooltimes, 0);  // the banner's end starts the wave
    ASSERT_NE(battle->BOSSGAUGE(1), nullptr);
    ASSERT_NE(battle->BOSSGAUGE(2), nullptr);
    // The failed lookup of the third row is caught inside the loop, which skips that row and keeps
    // the two gauges made before it.
    EXPECT_EQ(battle->BOSSGAUGE(3), nullptr);
    // Monster and level are the same in both rows, so the factor of 3 comes from the dangle count
    // alone.
    EXPECT_DOUBLE_EQ(battle->BOSSGAUGE(2)->MAXENERGY(), 3 * battle->BOSSGAUGE(1)->MAXENERGY());
    EXPECT_GT(battle->BOSSGAUGE(1)->MAXENERGY(), 0.0);
}

TEST_F(csGameManagerMissionTest, AutoPilotFollowsThePreferenceExceptInAbyssAndDecoy) {
    // The last two cases go against the stored choice: type 7 stays off with a preference of 1,
    // and type 3 is on with 0.
    struct Case {
        int32_t type, automode;
        bool autopilot;
    } cases[] = {{1, 1, true}, {1, 0, false}, {7, 1, false}, {3, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        eng::PlayerPrefs::SetInt("77_ISAUTOMODE", c.automode);
        mode->m_iBattletype = c.type;
        // The counter is reset in each round, so the walk is counted for this case alone.
        battle->warpwalks = 0;
        battle->RefreshGamemode(false);
        EXPECT_EQ(battle->ISAUTOPILOT(), c.autopilot);
        EXPECT_EQ(battle->warpwalks, c.autopilot ? 1 : 0);
    }
    Init(1);
    eng::PlayerPrefs::SetBool("ISDPADPOS", true);
    eng::PlayerPrefs::SetFloat("DPADPOSX", 10.f);
    battle->RefreshGamemode(true);
    EXPECT_EQ(battle->m_objStickpad->transform()->localPosition().x, 10.f);
    // Only x was stored, so y has to come from the default.
    EXPECT_EQ(battle->m_objStickpad->transform()->localPosition().y, -216.f);
}

TEST_F(csGameManagerMissionTest, TheAbyssWaveKeepsOneOldMarkerAndAddsItsOwn) {
    mode->m_iBattletype = 7;
    Init(7);
    // Two more markers are added to the first, so the drop to one shows that the old markers are
    // cleared and not just left alone.
    for (int i = 0; i < 2; ++i) eng::Instantiate(markers->GetChild(0), markers);
    // The larger range leaves room for the expected value of 24, which equals two finished waves
    // of ten units plus the starting offset of 4.
    battle->m_sldWaving->SetMaxValue(50.f);
    battle->SetAbyssinfo(&team, 3, 0, 2);
    step.Step(1);
    EXPECT_EQ(markers->childCount(), 1);
    EXPECT_EQ(battle->m_sldWaving->value(), 24.f);
    EXPECT_EQ(battle->m_textWaveinfo->text(), "3");
    EXPECT_EQ(battle->ELEMENT(), 2);
    EXPECT_EQ(battle->MISSIONMODE(), 0);

    // A new marker goes to the front, where the first child is found. With a count of 3 the result
    // is one old marker kept and three added, which makes 4.
    eng::Instantiate(T("Test/Marker"), markers, eng::Vector3{}, eng::Quaternion::identity())
        ->SetAsFirstSibling();
    battle->SetAbyssinfo(&team, 3, 3, 2);
    step.Step(1);
    EXPECT_EQ(markers->childCount(), 4);
}

TEST_F(csGameManagerMissionTest, TheThreeOnThreeHeaderWritesOneSideEscaped) {
    // The registered path ends with the dash, so the sprite is found only if nothing is appended
    // for league 0.
    eng::Resources::Register("Images/UI/Arena/33tier-icon-", std::make_shared<eng::Sprite>());
    battle->SetPvp3on3info(2, 0, "<b>Rival</b>", 9, 0);
    const csPvpsoloIngameUi* hud = battle->m_Pvp3on3Ingameui.get();
    // The name contains markup on purpose: it has to be shown as text and not be read as
    // formatting, while the level in front is added unescaped.
    EXPECT_EQ(hud->m_strEnemyname->text(), "Lv 9. " + eng::EscapeRichText("<b>Rival</b>"));
    EXPECT_NE(hud->m_strEnemyname->text().find("Rival"), std::string::npos);
    EXPECT_NE(hud->m_imgEnemymark->sprite(), nullptr);  // league 0: nothing appended
    // The call fills the opponent's side alone, and the player's name and mark must remain as they
    // were.
    EXPECT_TRUE(hud->m_strMyname->text().empty());
    EXPECT_EQ(hud->m_imgMymark->sprite(), nullptr);
    EXPECT_TRUE(battle->ISGAMING());
    EXPECT_FALSE(battle->m_objButtonparent->activeSelf());
    EXPECT_STREQ(csGameManager::LeagueName(11), "CELESTIAL");
    // Index 11 still has a name, while 12 and -1 lie outside the range and give an empty string
    // instead of reading past the table.
    EXPECT_STREQ(csGameManager::LeagueName(12), "");
    EXPECT_STREQ(csGameManager::LeagueName(-1), "");
}

// The arguments have to arrive unchanged and the header has to be opened exactly once; the
// fixture's manager records both.
TEST_F(csGameManagerMissionTest, ThePvpSoloHeaderGetsTheOpponent) {
    battle->SetPvpsoloinfo(int64_t{987654321}, "Rival", 1);
    EXPECT_EQ(battle->pvpsoloui, 1);
    EXPECT_EQ(battle->pvpname, "Rival");
    EXPECT_EQ(battle->pvpexp, 987654321);
    EXPECT_EQ(battle->pvplead, 1);
}

TEST_F(csGameManagerMissionTest, TheLeadOperatorTakesAnOwnedSkin) {
    // The edit data is filled at position 3 alone, so the skin can be found only if slot 9 is
    // brought down to 3.
    user->m_lpLobbyeditset.m_iUniqindex = 1;
    user->m_lpLobbyeditset.m_iDelegateslot = 9;  // above 3 counts as 3
    user->m_lpLobbyeditset.m_arrEditdatas[3] = {101, 2000};
    auto skins = std::make_shared<std::vector<jsSkinResources>>(1);
    (*skins)[0].SKININDEX = 2000;
    (*skins)[0].PREFAB = "Skin2000_SkeletonData";
    data->m_hashOperatorSkindatas[1] = skins;
    auto info = std::make_shared<jsIteminfo>();
    info->DATA2 = 2;
    data->m_hashIteminfo[2000] = info;

    // All tables know the skin by now, so the empty result depends solely on the missing item in
    // the user's possession.
    battle->SetPvp3on3info(1, 0, "Me", 1, 0);  // the skin is not owned
    EXPECT_EQ(battle->m_strLeadoperatorspine, "");
    EXPECT_EQ(battle->m_iLeadoperatorskingrade, 0);
    // Access by key creates the entry, and the item index makes it the owned item that the second
    // call looks for.
    user->m_hashMyitems[2000].m_iItemindex = 2000;
    battle->SetPvp3on3info(1, 0, "Me", 1, 0);
    EXPECT_EQ(battle->m_strLeadoperatorspine, "Spine/Char/Skin2000_SkeletonData");
    // An owned skin whose item has 2 in DATA2 is expected to give grade 5, against 0 for the plain
    // figure.
    EXPECT_EQ(battle->m_iLeadoperatorskingrade, 5);
    // The common set-up takes the plain figure.
    mode->m_iBattletype = 1;
    Init(1);
    // The earlier skin and its grade must be overwritten by the set-up and not carried over into
    // the next battle.
    EXPECT_EQ(battle->m_strLeadoperatorspine, "Spine/Char/Operator001_N_SkeletonData");
    EXPECT_EQ(battle->m_iLeadoperatorskingrade, 0);
}

TEST_F(csGameManagerMissionTest, TheTutorialCheckPointOpensAGuideTowardsIt) {
    mode->m_iBattletype = 6;
    Init(6);
    battle->SetTutorialInfo(0);
    EXPECT_FALSE(battle->m_uiGameback->activeSelf());
    EXPECT_FALSE(battle->m_btnOption->activeSelf());
    auto* point = eng::GameObject::Create("Checkpoint");
    // The point lies ten units straight above the ship, so the expected direction of the guide is
    // easy to state.
    battle->SetTutorialCheckPoint(point, 0.f, 10.f);
    EXPECT_TRUE(battle->ISWARPMOVE());
    EXPECT_EQ(battle->m_objWarpzone.get(), point);
    EXPECT_EQ(point->transform()->position().y, 10.f);
    ASSERT_EQ(battle->m_listWarpguidelines.size(), 1u);
    const eng::LineRenderer* line = battle->m_listWarpguidelines[0].get();
    // Position 1 is the far end of the line, which has to reach the check point.
    EXPECT_EQ(line->GetPosition(1).y, 10.f);
    EXPECT_EQ(line->GetPosition(1).z, 1.1f);
    EXPECT_NEAR(line->transform()->eulerAngles().z, 0.f, 1e-3f);  // straight up: 90 - 90
    // A check point on the hero has no direction, and no NaN comes of it.
    battle->SetTutorialCheckPoint(point, 0.f, 0.f);
    // The second call added a line of its own behind the first, which is why index 1 is read here.
    // Start and end coincide, so an angle computed by dividing by the length would fail.
    EXPECT_FALSE(std::isnan(battle->m_listWarpguidelines[1]->transform()->eulerAngles().z));
}

TEST_F(csGameManagerMissionTest, StrikersComeOnlyFromCompleteLoadouts) {
    mode->m_iBattletype = 1;
    Init(1);
    csHero* hero = battle->HERO();
    csTeamloadout empty;
    // The order of the loadouts decides the slot: the complete one fills slot 0, and the empty one
    // leaves slot 1 without a striker.
    battle->InitStriker(hero, {&team, &empty}, 0, nullptr, nullptr, 0);
    csNewstriker* a = hero->m_objStrikers[0].get();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(hero->m_objStrikers[1].get(), nullptr);
    auto* sensor = a->gameObject()->FindChild("GameManager");
    ASSERT_NE(sensor, nullptr);
    // The sensor has to point back to the striker that carries it, since its collisions are
    // reported for that unit.
    EXPECT_EQ(sensor->GetComponent<csCollisionManager>()->m_lpOne.get(), a);
    EXPECT_FLOAT_EQ(sensor->GetComponent<eng::CircleCollider2D>()->radius(), 9.f);
    EXPECT_TRUE(sensor->GetComponent<eng::CircleCollider2D>()->isTrigger());
    battle->InitStriker(nullptr, {&team}, 0, nullptr, nullptr, 0);  // no ship: nothing
}

TEST_F(csGameManagerMissionTest, StrikersFlyWithTheAddedPowerTheyAreGivenAndNoAddedHp) {
    mode->m_iBattletype = 1;
    Init(1);
    csHero* hero = battle->HERO();
    csTeamloadout empty;
    struct Built {
        float power;
        double hp;
    };
    // Builds the striker anew with the given added power and returns its values. Without a striker
    // both are -1, which the check for a power above zero then catches.
    const auto build = [&](int32_t addpower) {
        battle->InitStriker(hero, {&team, &empty}, 0, nullptr, nullptr, addpower);
        const csNewstriker* s = hero->m_objStrikers[0].get();
        return s ? Built{s->WEAPONPOWER(), s->TOTALHP()} : Built{-1.f, -1.0};
    };
    user->m_iAddpower = 0;
    user->m_iAddhp = 0;
    const Built plain = build(0);
    ASSERT_GT(plain.power, 0.f);
    // The player's bonuses stay off the strikers of an owner built without them (a PvP opponent's).
    user->m_iAddpower = 400;
    // Both bonuses are now set on the user, so equal values in the next build prove that they are
    // not read from there.
    user->m_iAddhp = 900;
    const Built foreign = build(0);
    EXPECT_FLOAT_EQ(foreign.power, plain.power);
    EXPECT_DOUBLE_EQ(foreign.hp, plain.hp);
    // Added power has an effect when it is passed as an argument, which shows that the equality
    // above is no sign of a value being ignored.
    EXPECT_GT(build(400).power, plain.power);
}

TEST_F(csGameManagerMissionTest, TheFriendFliesAtTheTeamsAverageLevel) {
    // The average is rounded down: 31 over 2 gives 15 and 41 over 4 gives 10. The division uses
    // the number of operators present and not the number of slots, and an empty team gives 0.
    struct Case {
        std::vector<int32_t> levels;
        int32_t average;
    } cases[] = {{{10, 21}, 15}, {{10, 10, 10, 11}, 10}, {{}, 0}};
    for (const Case& c : cases) {
        csTeamloadout t;
        for (size_t i = 0; i < c.levels.size(); ++i) {
            t.m_Operators[i].m_iOperatorindex = 1;
            t.m_Operators[i].m_iLevel = c.levels[i];
        }
        EXPECT_EQ(csGameManager::TeamAverageLevel(t), c.average);
    }
    mode->m_iBattletype = 1;
    Init(1);
    data->m_hashSpaceshipstats[kShip][1] =
        data->m_hashSpaceshipstats[kShip][kShiplevel];  // the friend's level
    // The friend is added behind the existing ships, so the old count is also its index.
    const int before = battle->m_SpeceshipManager->childCount();
    battle->CreateFriend(1);  // the fixture team's operators are all at level 10
    ASSERT_EQ(battle->m_SpeceshipManager->childCount(), before + 1);
    eng::GameObject* buddy = battle->m_SpeceshipManager->GetChild(before)->gameObject();
    EXPECT_NE(buddy->GetComponent<csStrikermoveIncircle>(), nullptr);
    auto* sensor = buddy->FindChild("GameManager");
    ASSERT_NE(sensor, nullptr);
    EXPECT_EQ(sensor->GetComponent<csCollisionManager>()->m_lpOne.get(), buddy->GetComponent<csHero>());
    EXPECT_FLOAT_EQ(sensor->GetComponent<eng::CircleCollider2D>()->radius(), 9.f);
    step.Step(30);
    // A team without operators: no division by zero, and a friend the tables cannot build
    // leaves nothing behind.
    user->m_Myteams[0].m_Operators = {};
    battle->CreateFriend(1);
    // The count is taken one step later, so that anything created and destroyed again has left the
    // hierarchy. It must still be the first friend alone.
    step.Step(1);
    EXPECT_EQ(battle->m_SpeceshipManager->childCount(), before + 1);
    step.Step(30);
}

TEST_F(csGameManagerMissionTest, TheEnemyOperatorFigure) {
    auto* back = eng::GameObject::CreateUI("Back", canvas);
    back->AddComponent<eng::Image>();
    auto* figure = eng::GameObject::CreateUI("Figure", canvas)->AddComponent<eng::SkeletonGraphic>();
    // The figure starts hidden to show that the call itself switches it on.
    figure->gameObject()->SetActive(false);
    battle->SetEnemyOperatorSpine(0, figure, back);
    EXPECT_EQ(back->GetComponent<eng::Image>()->color(), (eng::Color{0.97f, 0.49f, 0.59f, 1.f}));
    EXPECT_TRUE(figure->gameObject()->activeSelf());
    // Index 0 has a figure of its own, while other operators are named by their index padded to
    // three digits, so 3 becomes "003".
    EXPECT_EQ(figure->skeletonDataPath(), "Spine/Char/npc_linda_SkeletonData");
    EXPECT_EQ(figure->initialSkinName, "Face000");
    EXPECT_EQ(figure->color(), (eng::Color{1.f, 1.f, 1.f, 1.f}));
    // With viewing switched off the figure still loads but is painted black at full opacity, so
    // that only its outline can be seen.
    eng::PlayerPrefs::SetBool("ISVIEWOPERATOR", false);
    battle->SetEnemyOperatorSpine(3, figure, back);  // no colour table: the default colour
    EXPECT_EQ(figure->skeletonDataPath(), "Spine/Char/Operator003_N_SkeletonData");
    EXPECT_EQ(figure->color(), (eng::Color{0.f, 0.f, 0.f, 1.f}));
}

}  // namespace
