// A whole campaign mission from the lobby's start call to the result screen and back, against the
// fake game server answering as the development server does.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Random.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/results/csBattleresults.h"
#include "game/data/csJsondatas.h"
#include "game/flow/ClientSceneTest.h"
#include "game/flow/csMainManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsMission.h"
#include "game/state/csUserManager.h"
#include "testkit/FixtureTables.h"
#include "testkit/MissionServer.h"

namespace {

using Z = ZGSProtocol;

csRow Row(std::initializer_list<std::pair<const std::string, std::string>> cells) {
    return std::make_shared<const csTablerow>(cells);
}

// Sets up mission 101 with three waves, the chapter that lists it and a server that answers its
// requests. Play then runs the mission from start to end and returns what it left behind, so that
// two runs can be compared.
class WholeMission : public flowtest::ClientSceneTest {
protected:
    static constexpr int32_t kMission = 101;

    void SetUp() override {
        ClientSceneTest::SetUp();
        if (HasFatalFailure()) return;
        csJsondatas& data = Store();
        data.m_dicMissiontypes[kMission] = 0;
        // The first two waves name several files and the last only one. That is why the test can
        // expect "wave1031" by name, while the other picks are only compared between two runs with
        // the same seed.
        data.m_hashMissionCsvs[kMission] = {
            Row({{"FILENAME", "1011,1012"}, {"GOLD", "20"}, {"ELEMENT", "1"}, {"WAVECHECK", "0"}}),
            Row({{"FILENAME", "1021,1022,1023"}, {"GOLD", "30"}, {"WAVECHECK", "1"}}),
            Row({{"FILENAME", "1031"}, {"GOLD", "90"}, {"WAVECHECK", "2"}, {"BOSSINDEX", "501"}})};
        // Waves with no timeline: the hero clears each once its clock allows.
        testkit::FileWavefiles(data, appData.Path(),
                               {"wave1011", "wave1012", "wave1021", "wave1022", "wave1023", "wave1031"});
        auto chapters = std::make_shared<jsChapterdataArray>();
        chapters->CHAPTERS = std::vector<jsChapter>(1);
        (*chapters->CHAPTERS)[0].UNIQINDEX = 1;
        (*chapters->CHAPTERS)[0].MISSIONS =
            jsMissionmodes{std::vector<int32_t>{kMission, kMission + 1}, std::nullopt, std::nullopt};
        data.m_Chapters = chapters;

        battle = csGameManager::INSTANCE.get();
        // Play uses both pointers without checking them, so the setup stops here if either is
        // missing.
        ASSERT_NE(battle, nullptr);
        mode = battle->MODEMANAGER();
        ASSERT_NE(mode, nullptr);

        testkit::MissionReplies replies;
        // The server starts from the same 12000 gold that Play gives the client. It keeps its own
        // total from run to run, while the client's is reset.
        replies.gold = 12000;
        replies.items = {{16, 2}};
        testkit::ServeMissions(server, replies);
    }

    // Requests are kept as raw bytes, so comparing two runs covers all their fields without
    // decoding them.
    struct Outcome {
        std::vector<std::string> waves;
        std::vector<uint8_t> startrequest, clearrequest;
        int64_t gold = 0, exp = 0;
        int32_t stars = 0, lastmission = 0, battlekey = 0;
        bool cleared = false;
        int32_t resultgold = 0;
    };

    // The lobby's start call, every wave cleared by the hero on auto-pilot, the result screen and
    // its OK back to the lobby.
    Outcome Play(int32_t seed) {
        Outcome out;
        // Puts the client's progress back to the state before mission 101, with 100 as the last
        // one cleared, so a second run starts like the first.
        um->m_lGold = 12000;
        um->m_lExp = 0;
        um->m_iMylastmission = {100, 0, 0};
        um->m_dicMissionstars.clear();
        // The counts are taken before the run because the server's log goes on across runs; each
        // run must add exactly one request of each kind.
        const size_t starts = Sent(Z::ZGS_MISSION_START).size();
        const size_t clears = Sent(Z::ZGS_COMPLETE_WAVE).size();
        // Clears what an earlier run left. Otherwise the wait below could be satisfied at once by
        // the old battle key and wave file.
        mode->m_iBattlekey = 0;
        mode->m_lpCurwavefile = nullptr;
        // Seeded right before the start, so that nothing drawn earlier can shift the picks of this
        // run.
        eng::Random::InitState(seed);
        main->BattleStart(kMission, 0, {}, false, false);
        EXPECT_TRUE(main->m_objIngameScene->activeSelf());
        EXPECT_TRUE(
            StepUntil([&] { return mode->m_iBattlekey != 0 && mode->m_lpCurwavefile && Busy() == 0; }));
        stepper.Step(10);  // the operator skins, one frame each
        battle->ISAUTOPILOT(true);
        out.battlekey = mode->m_iBattlekey;
        // Each wave ends with its last kill; the warp zone's end starts the next one.
        for (int32_t w = 0; w < 10 && mode->m_iWaveindex <= mode->m_iTotalwavecount; ++w) {
            if (mode->m_lpCurwavefile) out.waves.push_back(mode->m_lpCurwavefile->FILENAME.value_or(""));
            csKillrecord kill;
            // The kill positions differ by wave but are fixed, (0, 2), (1, 2) and (2, 2), so they
            // bring no chance into the run.
            kill.m_vecPosition = {1.f * static_cast<float>(w), 2.f, 0.f};
            mode->WaveCleared(3, true, kill);
            stepper.Step(1);
            // After wave 3 the index is past the total and there is no warp to complete, so the
            // loop ends before that call.
            if (mode->m_iWaveindex > mode->m_iTotalwavecount) break;  // the last wave: the mission ends
            mode->WarpComplete();                                     // the hero reached the warp zone
            stepper.Step(3);
        }
        EXPECT_TRUE(StepUntil([&] { return ResultScreen() != nullptr; }));
        const auto startsent = Sent(Z::ZGS_MISSION_START);
        const auto clearsent = Sent(Z::ZGS_COMPLETE_WAVE);
        EXPECT_EQ(startsent.size(), starts + 1);
        EXPECT_EQ(clearsent.size(), clears + 1);
        // The EXPECTs above do not stop the function, so the size is checked again; a run that
        // sent nothing must not take an older run's request for its own.
        if (startsent.size() > starts) out.startrequest = startsent.back().m_arrPayload;
        if (clearsent.size() > clears) out.clearrequest = clearsent.back().m_arrPayload;
        out.gold = um->m_lGold;
        out.exp = um->m_lExp;
        // Looked up with find because operator[] would add an entry of zero stars for a mission
        // that has none.
        const auto stars = um->m_dicMissionstars.find(kMission);
        out.stars = stars == um->m_dicMissionstars.end() ? 0 : stars->second;
        out.lastmission = um->m_iMylastmission[0];
        if (csBattleclear* screen = ResultScreen()) {
            out.cleared = screen->m_Mission.cleared;
            out.resultgold = screen->m_Mission.gold;
            // Pressed only after the values have been read from the screen, since OK leads back to
            // the lobby.
            EXPECT_TRUE(Press(screen, "OK"));
        }
        EXPECT_TRUE(StepUntil([&] { return main->m_objLobbyScene->activeSelf(); }));
        return out;
    }

    // Null until the battle holds a result object with this component, which lets Play use it as
    // its wait condition.
    csBattleclear* ResultScreen() const {
        eng::GameObject* obj = battle->m_objBattleclear.get();
        return obj ? obj->GetComponent<csBattleclear>() : nullptr;
    }

    csGameManager* battle = nullptr;
    csWaveManager* mode = nullptr;
};

TEST_F(WholeMission, FromTheLobbyThroughEveryWaveToTheResultAndTheSameSeedPlaysAlike) {
    const Outcome first = Play(20250101);

    const auto started = testkit::Asked<ZGS_MISSION_START>(first.startrequest);
    // Asserted before it is dereferenced, as the payload may be missing or not decode.
    ASSERT_TRUE(started);
    const ZGS_MISSION_START& start = *started;
    EXPECT_EQ(start.m_iMissionindex, kMission);
    EXPECT_EQ(start.m_iUserindex, 4321);
    const auto cleared = testkit::Asked<ZGS_COMPLETE_WAVE>(first.clearrequest);
    ASSERT_TRUE(cleared);
    const ZGS_COMPLETE_WAVE& clear = *cleared;
    EXPECT_EQ(clear.m_iMissionindex, kMission);
    EXPECT_EQ(clear.m_iBattleserial, 5101);  // the start reply's battle key comes back
    EXPECT_EQ(clear.m_iWavescleared, 3);
    EXPECT_EQ(clear.m_iStargrade, 3);
    EXPECT_EQ(clear.m_strWavefilename, u"wave1031");

    ASSERT_EQ(first.waves.size(), 3u);
    EXPECT_EQ(first.waves[2], "wave1031");
    EXPECT_EQ(first.gold, 12000 + 350);  // the totals of the reply
    EXPECT_EQ(first.exp, 120);
    EXPECT_EQ(first.stars, 3);
    EXPECT_EQ(first.lastmission, kMission);
    EXPECT_EQ(um->m_hashMyitems.at(16).m_iCount, 2);
    EXPECT_TRUE(first.cleared);
    // The result shows the server's amount, not the sum of the wave table's gold, which would be
    // 20 + 30 + 90 = 140.
    EXPECT_EQ(first.resultgold, 350);

    // The server's totals went on; the rest of a second run with the same seed is the same.
    Outcome second = Play(20250101);
    EXPECT_EQ(second.waves, first.waves);
    EXPECT_EQ(second.clearrequest, first.clearrequest);
    EXPECT_EQ(second.stars, first.stars);
    EXPECT_EQ(second.cleared, first.cleared);
    // Play set the client back to 12000, yet the second run ends at 12350 + 350 = 12700. The
    // client therefore takes over the server's total and does not add the reward to its own.
    EXPECT_EQ(second.gold, first.gold + 350);
}

}  // namespace
