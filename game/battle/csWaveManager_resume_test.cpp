// Resume of an interrupted mission: the wave rows rebuilt from the tables, the reward entries of
// the snapshot, and the restart exchange with its retries and refusals.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/battle/BattleSetupTest.h"
#include "game/battle/BattleStepTest.h"
#include "game/battle/MissionNetTest.h"
#include "game/battle/csWaveManager.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsMission.h"
#include "game/state/csResumeSnapshot.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csUITemplates.h"
#include "testkit/FixtureTables.h"
#include "testkit/TempAppData.h"
#include "testkit/UiTest.h"

namespace {

using uitest::Row;

// A mission of `count` rows; row n's file is "n" + index x 10 and its level is n.
csRowlist Mission(int32_t index, int32_t count, int32_t bossrow = 0) {
    // bossrow counts from 1, so the default 0 marks no row. BOSSINDEX 77 stands only on row 2 and
    // WAVETIME 30 only on row 1, which lets a test tell from the result which rows were read.
    // Mission(21, 5, 5) names the files 211 to 215 and marks the last as the boss.
    csRowlist rows;
    for (int32_t n = 1; n <= count; ++n) {
        const std::string file = std::to_string(index * 10 + n);
        const std::string level = std::to_string(n);
        rows.push_back(Row({{"BASICMONSTERLEVEL", level.c_str()},
                            {"FILENAME", file.c_str()},
                            {"WAVECHECK", n == bossrow ? "2" : "0"},
                            {"BOSSINDEX", n == 2 ? "77" : ""},
                            {"WAVETIME", n == 1 ? "30" : ""},
                            {"MONSTERHP", "1.5"},
                            {"FEVERCHECK", "0"}}));
    }
    return rows;
}

// A wave without a name becomes an empty string, so it shows up in the comparison instead of
// stopping the test.
std::vector<std::string> Files(const std::vector<jsWavefile>& waves) {
    std::vector<std::string> out;
    for (const jsWavefile& w : waves) out.push_back(w.FILENAME.value_or(""));
    return out;
}

class csWaveManagerResume : public battlestep::BattleStep, public missionnet::ServerLink {
protected:
    void SetUp() override {
        BattleStep::SetUp();
        csUITemplates::RegisterMessagepopup();
        csUITemplates::RegisterLoadingView();
        Link(user);
        // The base fixture brings its own wave manager. It is destroyed at once and the game
        // manager pointed at a fresh one, so that the tests and the game manager work on the same
        // component.
        eng::DestroyImmediate(mode->gameObject());
        layer = eng::GameObject::Create("WaveManager")->AddComponent<csWaveManager>();
        gm->m_WaveManager = layer->gameObject();
        // Navigation goes to a recorder, whose list of calls the tests compare.
        csNavigator::CURRENT = &navigator;
        // Text for the running countdown; {0} takes the seconds left, as in "retry in 5".
        data->m_Popupcodes.AddText("csBattlefail1-1", "retry in {0}");
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp, while the objects of the base fixture still exist.
        Unlink();
        BattleStep::TearDown();
    }
    std::vector<std::string> Popups() const { return missionnet::Popups(canvas); }

    csWaveManager* layer = nullptr;
    testkit::Stepper step{battlestep::kStep};
};

TEST_F(csWaveManagerResume, TheWaveRowsAreRebuiltFromTheSavedWave) {
    // Row 5 carries WAVECHECK 2, so it comes out as the boss and the rows before it as the queue.
    data->m_hashMissionCsvs[21] = Mission(21, 5, 5);
    // No row of these four missions is marked as a boss, so wave132 can become the boss only by
    // being the last row of mission 13 itself.
    for (int32_t k = 10; k <= 13; ++k) data->m_hashMissionCsvs[k] = Mission(k, 2);
    // Missions 0 to 2 are not filed here, which leaves the last row of mission 3 alone. That is
    // row 3, without the 77 of row 2, hence the boss index 0.
    data->m_hashMissionCsvs[3] = Mission(3, 3);
    struct Case {
        const char* name;
        int32_t mission, wave;
        std::vector<std::string> queue;
        std::string boss;  // empty: none
        int32_t bossindex;
    };
    // The 77 stands on row 2: a resume from wave 1 passes it and notes it, one from wave 3 starts
    // behind it and keeps 0. In missions 10 to 13 the last row is row 2, so it is noted there as
    // well.
    const Case cases[] = {
        {"from the first wave", 21, 1, {"wave211", "wave212", "wave213", "wave214"}, "wave215", 77},
        {"from the third of five", 21, 3, {"wave213", "wave214"}, "wave215", 0},
        {"a wave past the rows", 21, 9, {}, "", 0},
        {"remainder 3: the last rows of four missions",
         13,
         1,
         {"wave102", "wave112", "wave122"},
         "wave132",
         77},
        {"remainder 3 ignores the saved wave", 13, 4, {"wave102", "wave112", "wave122"}, "wave132", 77},
        {"missions before the first are skipped", 3, 1, {}, "wave33", 0},
        {"a mission not in the tables", 58, 1, {}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const csWaveManager::csResumewaves w = csWaveManager::BuildResumeWavefiles(*data, c.mission, c.wave);
        EXPECT_EQ(Files(w.queue), c.queue);
        // No boss at all and a boss without a name both compare as an empty string.
        EXPECT_EQ(w.boss ? w.boss->FILENAME.value_or("") : std::string(), c.boss);
        EXPECT_EQ(w.bossindex, c.bossindex);
    }
}

TEST_F(csWaveManagerResume, ARowsCellsBecomeItsWaveFile) {
    // A fixed seed makes the draws below the same on each run.
    eng::Random::InitState(3);
    // The cells cover the parsing rules: a list with a blank and a trailing comma, an empty cell
    // that leaves the default, and the text "bad", which is read as 0.
    const csRow row = Row({{"BASICMONSTERLEVEL", "12"},
                           {"EXP", "40"},
                           {"GOLD", "300"},
                           {"FILENAME", "7, 9,"},
                           {"ISSAVESHIP", "1"},
                           {"WAVECHECK", "1"},
                           {"SAVESHIPTIME", ""},
                           {"CUTTYPE", "2"},
                           {"WAVETIME", "bad"},
                           {"MONSTERGROW", "0.25"}});
    // Repeated because the file is drawn anew on each call; a single call would try just one of
    // the two entries.
    for (int i = 0; i < 20; ++i) {
        const jsWavefile w = csWaveManager::MakeWavefile(*row);
        EXPECT_TRUE(w.FILENAME == "wave7" || w.FILENAME == "wave9") << *w.FILENAME;
        EXPECT_EQ(w.BASICMONSTERLEVEL, 12);
        EXPECT_EQ(w.EXP, 40);
        EXPECT_EQ(w.GOLD, 300);
        EXPECT_TRUE(w.ISSAVESHIP);
        EXPECT_EQ(w.BOSSWAVECHECK, 1);
        EXPECT_EQ(w.SAVESHIPTIME, 0);
        EXPECT_EQ(w.CUTTYPE, 2);
        EXPECT_EQ(w.WAVETIME, 0);
        EXPECT_FLOAT_EQ(w.MONSTERGROW, 0.25f);
    }
    // Both entries trim to nothing, so there is no file to draw and the bare "wave" comes out.
    EXPECT_EQ(csWaveManager::MakeWavefile(*Row({{"FILENAME", " , "}})).FILENAME, "wave");
}

TEST_F(csWaveManagerResume, RewardEntriesCountPerGroupAndSumPerIndex) {
    // Index 20 is filed in both groups, so the sum 3 + 5 = 8 differs from either entry alone. The
    // 100 filed under the ITEM prefix would show if prefixes ran into each other.
    csWaveManager::SaveReward("GAMING.REWARD.PINK", 20, 3, 1);
    csWaveManager::SaveReward("GAMING.REWARD.PINK", 21, 1, 1);
    csWaveManager::SaveReward("GAMING.REWARD.PINK", 20, 5, 0);
    csWaveManager::SaveReward("GAMING.REWARD.ITEM", 20, 100, 0);
    const auto key = [](const std::string& name) {
        // The default -1 tells a key that was never written from a stored 0.
        return eng::PlayerPrefs::GetInt(csResumeSnapshot::Key(name), -1);
    };
    EXPECT_EQ(key("GAMING.REWARD.PINK.COUNT1"), 2);
    // Entries are numbered from 1 within their group, in the order they were filed.
    EXPECT_EQ(key("GAMING.REWARD.PINK.INDEX1_1"), 20);
    EXPECT_EQ(key("GAMING.REWARD.PINK.INDEX1_2"), 21);
    EXPECT_EQ(key("GAMING.REWARD.PINK.VALUE1_2"), 1);
    EXPECT_EQ(key("GAMING.REWARD.PINK.COUNT0"), 1);
    EXPECT_EQ(csWaveManager::LoadSavedRewards("GAMING.REWARD.PINK"),
              (std::map<int32_t, int32_t>{{20, 8}, {21, 1}}));
    // With nothing filed under the prefix the counts read 0, and the map stays empty rather than
    // holding an entry for index 0.
    EXPECT_EQ(csWaveManager::LoadSavedRewards("GAMING.REWARD.PARTS"), (std::map<int32_t, int32_t>{}));
}

TEST_F(csWaveManagerResume, ARefusedRestartShowsItsPopupAndLeadsBackToTheLobby) {
    const std::string text = "시스템 오류입니다.\n같은 증상이 계속 나타난다면 앱을 재시작 해 주세요.";
    // This test files no mission rows and needs none: the refusal ends the resume before the
    // tables are read.
    Script(ZGSProtocol::ZGS_WAVE_RESTART,
           {testkit::Reply(ZGSProtocol::ZGS_WAVE_RESTART_FAIL_U, ZGS_WAVE_RESTART_FAIL_U{})});
    layer->RestartMission();
    ASSERT_TRUE(StepUntil(step, [&] { return !Popups().empty(); }));
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(text));
    // The overlay is released before the popup opens, so none is held by now.
    EXPECT_EQ(loading->showCount(), 0);
    // The way to the lobby leads through the popup's button; the refusal alone must not navigate.
    EXPECT_TRUE(navigator.calls.empty());
    ASSERT_TRUE(missionnet::PressOK(canvas));
    EXPECT_EQ(navigator.calls, std::vector<std::string>{"BattleEnd"});
    // A refusal is an answer, so it is not asked again the way a lost one is.
    EXPECT_EQ(Sent(ZGSProtocol::ZGS_WAVE_RESTART).size(), 1u);
}

TEST_F(csWaveManagerResume, WithoutAConnectionTheRestartIsRetriedAfterACountdown) {
    // Stored under the user's own index, the key that CoRestartMission puts together by hand.
    eng::PlayerPrefs::SetInt(std::to_string(user->m_iUserindex) + ".GAMING.MISSIONINDEX", 21);
    server.Refuse();
    layer->RestartMission();
    // The first failure is sent again at once; the second shows the countdown.
    ASSERT_TRUE(StepUntil(
        step, [&] { return !Popups().empty(); }, 10));
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(
                                   "통신이 원활하지 않습니다.\n6초 후에 자동으로 재연결을 시도합니다.\n"
                                   "확인을 누르시면 재연결을 바로 시도합니다."));
    // A little over one second, so that the countdown has ticked once, from 6 to 5.
    step.RunFor(1.02f);
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage("retry in 5"));
    // OK retries at once: the third failure waits 9 seconds.
    ASSERT_TRUE(missionnet::PressOK(canvas));
    ASSERT_TRUE(StepUntil(
        step,
        [&] {
            const auto p = Popups();
            return !p.empty() && p.back().find("9") != std::string::npos;
        },
        200));
    // A single hold spans all the attempts; retries do not stack further ones.
    EXPECT_EQ(loading->showCount(), 1);
    // The first try, the repeat at once and the one after OK make three.
    EXPECT_EQ(layer->m_iFailedattempts, 3);  // what the headless run bounds
    // The server comes back: the countdown's end sends again and a refusal ends the retries.
    server.Listen();
    // Filed while the countdown still runs, so the next attempt finds both the server and its
    // answer ready.
    Script(ZGSProtocol::ZGS_WAVE_RESTART,
           {testkit::Reply(ZGSProtocol::ZGS_WAVE_RESTART_FAIL_U, ZGS_WAVE_RESTART_FAIL_U{})});
    // Attempts made while the server refused connections never reached it, so the first request it
    // records is the one after the countdown. The step limit is wide because the nine seconds have
    // to be played through.
    ASSERT_TRUE(StepUntil(
        step, [&] { return Sent(ZGSProtocol::ZGS_WAVE_RESTART).size() == 1; }, 2000));
    const auto sent = Sent(ZGSProtocol::ZGS_WAVE_RESTART);
    // The mission was read from the store once, before the first attempt, and must still be the
    // one sent after several failures.
    EXPECT_EQ(Field(sent[0], 8), 21);
    // The request is recorded some steps before its answer has been handled, hence a second wait.
    ASSERT_TRUE(StepUntil(step, [&] { return loading->showCount() == 0; }));
    EXPECT_EQ(layer->m_iFailedattempts, 0);  // the server answered
}

// The resume on the set-up fixture, where the battle can be built.
class csWaveManagerResumeBattle : public setuptest::BattleSetup, public missionnet::ServerLink {
protected:
    void SetUp() override {
        BattleSetup::SetUp();
        csUITemplates::RegisterMessagepopup();
        csUITemplates::RegisterLoadingView();
        Link(user);
        // Hung below the in-game object of the base fixture and registered with its game manager,
        // which the resume then builds the battle through.
        layer = eng::GameObject::Create("WaveManager", ingame)->AddComponent<csWaveManager>();
        battle->m_WaveManager = layer->gameObject();
        csNavigator::CURRENT = &nav;
        // The resume takes ship and level from the first team, so both must be set before
        // RestartMission runs.
        user->m_Myteams[0].m_Spaceship.m_iSpaceshipindex = kShip;
        user->m_Myteams[0].m_Spaceship.m_iLevel = kShiplevel;
    }
    void TearDown() override {
        Unlink();
        BattleSetup::TearDown();
    }
    csWaveManager* layer = nullptr;
};

TEST_F(csWaveManagerResumeBattle, TheSavedWaveIsRebuiltWithTheUpgradesAndStartsThroughTheWarp) {
    csRowlist rows = Mission(21, 5, 5);
    // The mission-wide cells are read from the first row alone, so only that row gets them. Each
    // round copies the row made by the round before, which adds the three cells up without writing
    // into a shared row.
    for (const char* cell : {"FATIGUE", "ELEMENT", "BGIMAGE"}) {
        auto first = std::make_shared<csTablerow>(*rows.front());
        (*first)[cell] = "1";
        rows.front() = first;
    }
    data->m_hashMissionCsvs[21] = rows;
    eng::PlayerPrefs::SetInt("77.GAMING.MISSIONINDEX", 21);
    // Wave 3 of 5 lies in the middle, so skipped rows, queue and boss can be told apart in the
    // result.
    eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.WAVE"), 3);
    // CoRestartMission only sends this name to the server; the waves checked below come from the
    // tables.
    eng::PlayerPrefs::SetString(csResumeSnapshot::Key("GAMING.WAVEFILE"), "wave211");
    eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT"), 2);
    // Operator 1 is in the team and operator 9 is not, so only the first upgrade may reach the
    // grid.
    const std::pair<int32_t, int32_t> saved[] = {{14, 1}, {12, 9}};  // kind, operator
    // The keys count from 1 and the array from 0, hence n - 1.
    for (int32_t n = 1; n <= 2; ++n) {
        eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.BUFFDATA.INDEX", n), saved[n - 1].first);
        eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.BUFFDATA.DATA1", n), saved[n - 1].second);
        eng::PlayerPrefs::SetBool(csResumeSnapshot::Key("GAMING.BUFFDATA.DATA2", n), true);
    }
    // What an earlier battle on the component left behind.
    layer->m_arrOperatorbuffs = {{{4, 4, 4}, {4, 4, 4}, {4, 4, 4}, {4, 4, 4}}};
    // This flag and the battle type below differ from what a resume sets, so the test notices if
    // their reset is dropped.
    layer->m_bGoblinwave = true;
    layer->m_iBattletype = 4;

    ZGS_WAVE_RESTART_SUCC_U reply;
    reply.m_iBattleserial = 4444;
    reply.m_iRevived = 1;
    Script(ZGSProtocol::ZGS_WAVE_RESTART, {testkit::Reply(ZGSProtocol::ZGS_WAVE_RESTART_SUCC_U, reply)});
    layer->RestartMission();
    // The serial is taken over early in the build and the clock starts near its end. Waiting for
    // both shows that this restart, and not an earlier state, got that far.
    ASSERT_TRUE(StepUntil(
        step, [&] { return battle->ISGAMETIMING() && layer->m_iBattlekey == 4444; }, 600));

    const auto sent = Sent(ZGSProtocol::ZGS_WAVE_RESTART);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Field(sent[0], 8), 21);
    EXPECT_EQ(layer->m_iBattletype, 1);
    EXPECT_EQ(layer->m_iMission, 21);
    EXPECT_TRUE(layer->m_bResurrected);  // a further fall offers no continue
    EXPECT_TRUE(layer->m_bQuickstart);
    EXPECT_FALSE(layer->m_bGoblinwave);
    EXPECT_FALSE(layer->m_bWavecompletedisplay);
    EXPECT_EQ(layer->m_iWaveindex, 3);
    // The table's five rows, although only two queued waves and the boss are left to fly.
    EXPECT_EQ(layer->m_iTotalwavecount, 5);
    std::vector<std::string> queue;
    for (const csWaverow& w : layer->m_arrWavefiles) queue.push_back(w->FILENAME.value_or(""));
    EXPECT_EQ(queue, (std::vector<std::string>{"wave213", "wave214"}));
    ASSERT_TRUE(layer->m_lpBosswavefile);
    EXPECT_EQ(layer->m_lpBosswavefile->FILENAME, "wave215");
    // Compares pointers: the current wave must be the very object at the front of the queue.
    EXPECT_EQ(layer->m_lpCurwavefile, layer->m_arrWavefiles.front());
    // Only the upgrade of a team operator counts, from an empty grid.
    EXPECT_EQ(layer->m_arrOperatorbuffs, (std::array<std::array<int32_t, 3>, 4>{{{0, 0, 1}, {}, {}, {}}}));
    EXPECT_NE(battle->HERO(), nullptr);
    EXPECT_EQ(loading->showCount(), 0);
}

}  // namespace

// An answer to the resume lost on its way (cut short, of no known kind, another request's refusal,
// the connection closed in it) is named and asked again, as one that never came: the server holds
// the mission open, and the resume goes on with the answer asked again.
TEST_F(csWaveManagerResumeBattle, AnAnswerLostOnItsWayIsAskedAgain) {
    data->m_hashMissionCsvs[21] = Mission(21, 5, 5);
    eng::PlayerPrefs::SetInt("77.GAMING.MISSIONINDEX", 21);
    ZGS_WAVE_RESTART_SUCC_U reply;
    reply.m_iBattleserial = 4444;
    const PacketEntry answer = testkit::Reply(ZGSProtocol::ZGS_WAVE_RESTART_SUCC_U, reply);
    // With the default cutAt the frames go out whole; a smaller value ends the connection after
    // that many bytes.
    const auto batch = [](PacketEntry frame, size_t cutAt = SIZE_MAX) {
        testkit::FakeServer::Batch b;
        b.frames = {std::move(frame)};
        b.cutAt = cutAt;
        return b;
    };
    // Keeps the opcode and halves the payload, so the kind is recognised but the body cannot be
    // read.
    PacketEntry shortened = answer;
    shortened.m_arrPayload.resize(shortened.m_arrPayload.size() / 2);
    // Here the payload is whole and only the opcode is one the client does not know.
    PacketEntry unknown = answer;
    unknown.m_iOpcode = 0x2000FFF0;
    // A well-formed refusal that belongs to another request. Taken for this one's, it would open
    // the failure popup instead of leading to a repeat.
    ZGS_COMPLETE_WAVE_FAIL_U other;
    other.m_iResult = 1;
    const PacketEntry astray = testkit::Reply(ZGSProtocol::ZGS_COMPLETE_WAVE_FAIL_U, other);
    const struct {
        const char* name;
        testkit::FakeServer::Batch lost;
        std::string said;
    } cases[] = {
        {"cut short", batch(shortened),
         "reply ZGS_WAVE_RESTART_SUCC_U to ZGS_WAVE_RESTART cannot be read (" +
             std::to_string(shortened.m_arrPayload.size()) + " bytes)"},
        {"of no known kind", batch(unknown),
         "reply 0x2000FFF0 is no answer to ZGS_WAVE_RESTART (" + std::to_string(unknown.m_arrPayload.size()) +
             " bytes)"},
        {"another request's refusal", batch(astray),
         "reply ZGS_COMPLETE_WAVE_FAIL_U is no answer to ZGS_WAVE_RESTART (" +
             std::to_string(astray.m_arrPayload.size()) + " bytes)"},
        {"the connection closed in it", batch(answer, 10),
         "the connection was lost before the answer to ZGS_WAVE_RESTART (replies that came whole: 0)"},
    };
    // Runs on over all the cases, since the server's record of requests is not cleared between
    // them.
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The serial and the clock are both reset, or the wait below would be met at once by the
        // battle of the case before.
        layer->m_iBattlekey = 0;
        battle->ISGAMETIMING(false);
        // The order decides which request gets which reply: the damaged batch meets the first, the
        // whole answer the repeat.
        server.ScriptBatch(proto::Op(ZGSProtocol::ZGS_WAVE_RESTART), c.lost);
        Script(ZGSProtocol::ZGS_WAVE_RESTART, {answer});
        layer->RestartMission();
        ASSERT_TRUE(StepUntil(
            step, [&] { return battle->ISGAMETIMING() && layer->m_iBattlekey == 4444; }, 900));
        // Each case adds two requests, the one whose answer was lost and its repeat.
        EXPECT_EQ(Sent(ZGSProtocol::ZGS_WAVE_RESTART).size(), sent += 2);
        ASSERT_FALSE(layer->m_arrLostanswers.empty());
        EXPECT_EQ(layer->m_arrLostanswers.back(), c.said);
        // The first failure is repeated at once, without a countdown, so the player sees no popup.
        EXPECT_TRUE(missionnet::Popups(canvas).empty());
        EXPECT_EQ(loading->showCount(), 0);
        EXPECT_EQ(layer->m_iMission, 21);
        EXPECT_NE(battle->HERO(), nullptr);
    }
    // All cases run on one component, which gathers one note per lost answer.
    EXPECT_EQ(layer->m_arrLostanswers.size(), std::size(cases));
}

// A client stopped while a continue's answer was on its way: the resume's answer says whether the
// server took the continue. Taken, the mission flies on with its fleet revived; not, the fleet is
// still down, and the resume goes back to the lobby.
TEST_F(csWaveManagerResumeBattle, AContinueAskedBeforeTheClientStoppedGoesAsTheServerTookIt) {
    data->m_hashMissionCsvs[21] = Mission(21, 5, 5);
    for (const bool taken : {true, false}) {
        SCOPED_TRACE(taken ? "taken" : "not taken");
        // Both rounds share one component and one canvas, so popups, navigation, serial, flag and
        // clock are put back first; otherwise the checks could be met by what the round before
        // left.
        missionnet::ClearPopups(canvas);
        nav.calls.clear();
        layer->m_iBattlekey = 0;
        layer->m_bResurrected = false;
        battle->ISGAMETIMING(false);
        eng::PlayerPrefs::SetInt("77.GAMING.MISSIONINDEX", 21);
        // Asked anew in each round, since the server's answer closes the question.
        csResumeSnapshot::AskContinue(1000.0);
        ZGS_WAVE_RESTART_SUCC_U reply;
        // Sent in both rounds, so a battle key still at 0 after the untaken continue shows that
        // the resume left before it took anything over.
        reply.m_iBattleserial = 4444;
        reply.m_iRevived = taken ? 1 : 0;
        Script(ZGSProtocol::ZGS_WAVE_RESTART, {testkit::Reply(ZGSProtocol::ZGS_WAVE_RESTART_SUCC_U, reply)});
        layer->RestartMission();
        if (taken) {
            ASSERT_TRUE(StepUntil(
                step, [&] { return battle->ISGAMETIMING() && layer->m_iBattlekey == 4444; }, 600));
            EXPECT_TRUE(layer->m_bResurrected);  // a further fall ends the battle
            EXPECT_TRUE(missionnet::Popups(canvas).empty());
            ASSERT_NE(battle->HERO(), nullptr);
            EXPECT_GT(battle->HERO()->HP(), 0.0);
        } else {
            ASSERT_TRUE(StepUntil(
                step, [&] { return !missionnet::Popups(canvas).empty(); }, 600));
            EXPECT_EQ(missionnet::Popups(canvas).back(),
                      csMessagePopup::GetEngmessage(
                          "시스템 오류입니다.\n같은 증상이 계속 나타난다면 앱을 재시작 해 주세요."));
            EXPECT_EQ(layer->m_iBattlekey, 0);  // nothing built
            // With -1 as the default, 0.0 proves that the fallen state was really stored.
            EXPECT_EQ(eng::PlayerPrefs::GetDouble(csResumeSnapshot::Key("GAMING.HP"), -1.0), 0.0);
            ASSERT_TRUE(missionnet::PressOK(canvas));
            EXPECT_EQ(nav.calls, std::vector<std::string>{"BattleEnd"});
        }
        // The question is closed whichever way the server answered, so the next resume does not
        // raise it again.
        EXPECT_FALSE(csResumeSnapshot::ContinueAsked());
    }
}

// The start builds the same real escort the resume builds, not only asks for one.
TEST_F(csWaveManagerResumeBattle, AnEscortMissionStartsWithItsDecoyShip) {
    data->m_hashMissionCsvs[32] = Mission(32, 3);  // ends in 2: the escort of variant 1
    // Held for the whole test, since the start runs over many steps and the wave files are kept in
    // this folder.
    const testkit::TempAppData files;
    // The names that the rows of Mission(32, 3) lead to: "wave" and 321 to 323.
    testkit::FileWavefiles(*data, files.Path(), {"wave321", "wave322", "wave323"});
    ZGS_MISSION_START_SUCC_U reply;
    reply.m_iBattleserial = 55;
    Script(ZGSProtocol::ZGS_MISSION_START, {testkit::Reply(ZGSProtocol::ZGS_MISSION_START_SUCC_U, reply)});
    // Mission and battle type are set by hand because the start coroutine is run directly; the
    // resume sets both itself.
    layer->m_iMission = 32;
    layer->m_iBattletype = 1;
    layer->StartCoroutine(layer->CoStartMission(0, true, false, 0, {}), "CoStartMission");
    // Waits for the escort itself, so a start that never builds one fails here and not on a null
    // pointer below.
    ASSERT_TRUE(StepUntil(
        step, [&] { return battle->DECOYHERO() != nullptr; }, 600));
    csHero* escort = battle->DECOYHERO();
    // The escort must be a ship of its own, not the fleet's hero marked as a decoy.
    EXPECT_NE(escort, battle->HERO());
    EXPECT_TRUE(escort->ISDECOY());
    EXPECT_TRUE(escort->ISCOPY());
    EXPECT_EQ(escort->TEAMNUMBER(), battle->HERO()->TEAMNUMBER());  // the fleet's side
}

TEST_F(csWaveManagerResumeBattle, AnEscortMissionGetsItsDecoyShipBackOnResume) {
    // 32 % 5 is 2, so BuildResumeWavefiles draws on this mission's rows alone and, with no row
    // marked as the boss, puts them all in the queue.
    data->m_hashMissionCsvs[32] = Mission(32, 3);  // ends in 2: the escort of variant 1
    eng::PlayerPrefs::SetInt("77.GAMING.MISSIONINDEX", 32);
    // The answer is left at its defaults, without a serial of its own to watch for, so the wait
    // below goes by the clock alone.
    Script(ZGSProtocol::ZGS_WAVE_RESTART,
           {testkit::Reply(ZGSProtocol::ZGS_WAVE_RESTART_SUCC_U, ZGS_WAVE_RESTART_SUCC_U{})});
    layer->RestartMission();
    ASSERT_TRUE(StepUntil(
        step, [&] { return battle->ISGAMETIMING(); }, 600));
    // No further wait is needed: the resume makes the escort before it starts the clock.
    csHero* escort = battle->DECOYHERO();
    ASSERT_NE(escort, nullptr);
    EXPECT_NE(escort, battle->HERO());
    EXPECT_TRUE(escort->ISDECOY());
    EXPECT_TRUE(escort->ISCOPY());
    EXPECT_EQ(escort->TEAMNUMBER(), battle->HERO()->TEAMNUMBER());  // the fleet's side
}
