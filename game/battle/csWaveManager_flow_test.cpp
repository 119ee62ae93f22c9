// The mission start and clear tasks against the fake game server.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/net/Download.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/results/csBattleresults.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/protocol/zgsMission.h"
#include "game/state/csResumeSnapshot.h"
#include "game/state/csUserManager.h"
#include "game/ui/csAutomodeclock.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csRequestTask.h"
#include "testkit/FixtureTables.h"
#include "testkit/Frames.h"
#include "testkit/ScreenTest.h"
#include "testkit/UiTest.h"

namespace {

using Z = ZGSProtocol;

// The mission layer's calls, counted.
class FlowMode : public csWaveManager {
public:
    std::vector<std::string> calls;
    void ApplySavedBuffs(int32_t) override { calls.push_back("ApplySavedBuffs"); }
    // Both task overrides finish at once, so the start task never waits for loading or for a wave
    // to play.
    eng::Task CoStartWhenLoaded() override {
        calls.push_back("StartWhenLoaded");
        co_return;
    }
    eng::Task CoStartWave() override {
        calls.push_back("StartWave");
        co_return;
    }
    // The variant becomes part of the recorded text, so a test can check which escort was asked
    // for, as in "Escort1".
    void MakeEscort(int32_t variant, const csTeamloadout&) override {
        calls.push_back("Escort" + std::to_string(variant));
    }
};

// The battle of these tests has no tables to build its ships from: that is not what they test.
class FlowBattle : public csGameManager {
public:
    // Counts the battles that could not be built, in place of the base class's handling.
    int unbuilt = 0;
    void BattleNotBuilt(std::string_view) override { ++unbuilt; }
};

class Hub : public csLobbyHub {
public:
    // Holds the lobby refreshes in the order they were asked for. SetCurrentChapter records only
    // its first two arguments.
    std::vector<std::string> calls;
    void RefreshQuest() override { calls.push_back("RefreshQuest"); }
    void RefreshFleetenergy() override { calls.push_back("RefreshFleetenergy"); }
    void RefreshMail() override { calls.push_back("RefreshMail"); }
    void SetCurrentChapter(int32_t chapter, int32_t mode, int32_t, bool) override {
        calls.push_back("SetCurrentChapter(" + std::to_string(chapter) + "," + std::to_string(mode) + ")");
    }
};

using uitest::Row;

// The write function fills the writer and must return the number of bytes written, because the
// payload is cut from the buffer by that number.
template <class W>
PacketEntry Reply(Z op, W write) {
    proto::Writer w;
    const int64_t n = write(w);
    return {proto::Op(op), std::vector<uint8_t>(w.Data(), w.Data() + n)};
}

// The fixed values come back in the start test: 17 as the heart count and 60 as RECVRATE2. The
// item count is taken from the list, so the two always agree.
PacketEntry StartSucc(int32_t battlekey, int32_t goblin, std::vector<ZGS_MYITEM> items) {
    return Reply(Z::ZGS_MISSION_START_SUCC_U, [&](proto::Writer& w) {
        return csWRITE_ZGSProtocol::WRITE_ZGS_MISSION_START_SUCC_U(w, 0, {}, 0, {0, 2, 0, 0}, {40, 60}, {},
                                                                   battlekey, 17, 90, goblin,
                                                                   static_cast<int32_t>(items.size()), items);
    });
}

// The code decides the popup: 2 and 3 have texts of their own, 9 leads to the reconnect popup.
PacketEntry StartFail(int32_t code) {
    return Reply(Z::ZGS_MISSION_START_FAIL_U, [&](proto::Writer& w) {
        return csWRITE_ZGSProtocol::WRITE_ZGS_MISSION_START_FAIL_U(w, code);
    });
}

// Takes both what was won and the new total, because the result screen shows the first and the
// player's account is set to the second. The mail count is fixed at 3.
PacketEntry WaveSucc(int32_t clear, int32_t goldwon, int64_t gold, int32_t expwon, int64_t exp) {
    ZGS_COMPLETE_WAVE_SUCC_U rec;
    rec.m_iClear = clear;
    rec.m_iGoldgained = goldwon;
    rec.m_lGold = gold;
    rec.m_iExpgained = expwon;
    rec.m_lExp = exp;
    rec.m_iNewmailcount = 3;
    return Reply(Z::ZGS_COMPLETE_WAVE_SUCC_U, [&](proto::Writer& w) {
        return csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_WAVE_SUCC_U(w, rec);
    });
}

PacketEntry MissionRewards(std::vector<ZGS_MYITEM> items, std::vector<ZGS_MYITEM> firstitems) {
    ZGS_COMPLETE_MISSION_U rec;
    // The sizes are read before the lists are moved from; afterwards they could no longer be
    // relied on.
    rec.m_iItemcount = static_cast<int32_t>(items.size());
    rec.m_arrItems = std::move(items);
    rec.m_iFirstitemcount = static_cast<int32_t>(firstitems.size());
    rec.m_arrFirstitems = std::move(firstitems);
    return Reply(Z::ZGS_COMPLETE_MISSION_U,
                 [&](proto::Writer& w) { return csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_MISSION_U(w, rec); });
}

// The auto-repeat panel as the battle feeds it: its run and what each battle reported.
class RunPanel : public csAutomodeclock {
public:
    void StartAutomode(int32_t, int32_t modeflag, int32_t, const std::string& mission,
                       const std::string& wave) override {
        calls.push_back("start " + std::to_string(modeflag) + " " + mission + " " + wave);
        running = true;
    }
    void StopAutomode() override {
        calls.push_back("stop");
        running = false;
    }
    // Follows the last StartAutomode or StopAutomode, so the battle sees a run go on from one
    // mission to the next.
    bool ISAUTOSTART() const override { return running; }
    void ChangeMissioninfo(const std::string& mission, const std::string& wave) override {
        calls.push_back("captions " + mission + " " + wave);
    }
    void EarnGold(int64_t earned, int64_t total) override {
        calls.push_back("gold " + std::to_string(earned) + " " + std::to_string(total));
    }
    // Items and parts are dereferenced, so both must be given; the two equipment lists are
    // ignored. One stack of three gives "items 16x3 parts 0".
    void AddRecvitems(const std::vector<ZGS_MYITEM>* items, const std::vector<ZGS_MYPART>* parts,
                      const std::vector<ZGS_MYOPERATOREQUIP>*,
                      const std::vector<ZGS_MYSPACESHIPEQUIP>*) override {
        std::string text = "items";
        for (const ZGS_MYITEM& i : *items)
            text += " " + std::to_string(i.m_iItemindex) + "x" + std::to_string(i.m_iCount);
        calls.push_back(text + " parts " + std::to_string(parts->size()));
    }
    std::vector<std::string> calls;
    bool running = false;
};

// Runs the real start and clear tasks against scripted replies. Start and Clear step frames until
// their task ends, Play answers the screens meanwhile, and the Sent helpers decode what was asked
// of the server.
class csWaveManagerFlowTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterResultTemplates();
        data = &Store();
        // The screens open on the lobby's canvas, where the popups are read back.
        battle = eng::GameObject::Create("GameManager")->AddComponent<FlowBattle>();
        mode = eng::GameObject::Create("WaveManager")->AddComponent<FlowMode>();
        battle->m_WaveManager = mode->gameObject();
        csLobbyHub::CURRENT = &hub;
        data->m_dicMissiontypes[11] = 0;
        data->m_dicMissiontypes[2] = 0;
        // Three rows, the last one naming a boss. A start keeps the first two in m_arrWavefiles
        // and the boss row's file in m_lpBosswavefile, yet counts three waves.
        data->m_hashMissionCsvs[11] = {Row({{"FILENAME", "1101"},
                                            {"FATIGUE", "6"},
                                            {"ELEMENT", "2"},
                                            {"BGIMAGE", "1"},
                                            {"WAVECHECK", "0"}}),
                                       Row({{"FILENAME", "1102"}, {"WAVECHECK", "1"}}),
                                       Row({{"FILENAME", "1103"}, {"WAVECHECK", "2"}, {"BOSSINDEX", "501"}})};
        data->m_hashMissionCsvs[2] = {Row({{"FILENAME", "201"}})};
        // A row's FILENAME gets the prefix "wave", so 1101 needs wave1101. A file that cannot be
        // read would have the start refused.
        testkit::FileWavefiles(*data, appData.Path(), {"wave1101", "wave1102", "wave1103", "wave201"});
        um->m_strNickname = "Pilot";
        // The base the expected totals build on: 350 gold won makes 1350, 120 experience makes
        // 620, and three more of item 16 make 12.
        um->m_lGold = 1000;
        um->m_lExp = 500;
        um->m_hashMyitems[16] = {16, 9};
        // Pairs of unique id and operator kind. The ids do not follow the kinds, so a team built
        // by kind (72 and 73 are kinds 1 and 2) can be told from one built by slot.
        for (auto [id, kind] : {std::pair{71, 3}, {72, 1}, {73, 2}, {74, 4}}) {
            ZGS_MYOPERATOR o;
            o.m_iUniqindex = id;
            o.m_iOperatorindex = kind;
            um->m_hashMyoperators[id] = o;
        }
        csTeamloadout& team = um->m_Myteams[0];
        team.m_iOperatorids = {71, 72, 73, 74};
        // A team holds both the ids and copies of the operators, and they have to match. at()
        // throws if an id has no operator.
        for (size_t i = 0; i < 4; ++i) team.m_Operators[i] = um->m_hashMyoperators.at(team.m_iOperatorids[i]);
    }
    void TearDown() override {
        // hub is a member of this fixture, so the global pointer is cleared before the fixture
        // goes away.
        csLobbyHub::CURRENT = nullptr;
        ScreenTest::TearDown();
    }

    // Sets the mission itself and returns false if the task has not ended within 2000 steps. A
    // refused start ends the task too, so true does not mean that the mission was built.
    bool Start(int32_t missionindex, int32_t buffcount = 0, std::array<int32_t, 4> buffs = {},
               bool economy = false) {
        mode->m_iMission = missionindex;
        mode->m_iBattletype = 1;
        started =
            mode->StartCoroutine(mode->CoStartMission(0, true, economy, buffcount, buffs), "CoStartMission");
        return StepUntil([&] { return Play() && !started.running(); }, 2000);
    }
    // What a player does meanwhile: picks the first bonus card, closes the reward popups.
    bool Play() {
        // The child count is read anew on each pass, as picking a card or closing a popup may
        // change the children.
        for (int i = 0; i < canvas->childCount(); ++i) {
            eng::GameObject* child = canvas->GetChild(i);
            if (auto* bonus = child->GetComponent<csBonusEffect2>()) {
                cards.push_back(bonus->m_arrList);
                bonus->OnSelectCard(0);
            }
            // Popups that are not active are passed over, so a hidden one is neither counted nor
            // closed.
            if (auto* items = child->GetComponent<csItemrecvPopup>(); items && child->activeSelf()) {
                ++itempopups;
                items->OnClickedExit();
            }
        }
        // Always true, so that it can stand in front of a wait's condition and run on each check.
        return true;
    }
    // Unlike Start, this does not set the mission: m_iMission has to be in place already, from the
    // test or from an earlier Start.
    bool Clear(int32_t star, bool bosskill) {
        mode->m_iBattletype = 1;
        csKillrecord kill;
        kill.m_vecPosition = {3.f, 4.f, 0.f};
        eng::Coroutine task = mode->StartCoroutine(mode->CoNextWave(star, 0, bosskill, kill), "CoNextWave");
        return StepUntil([&] { return Play() && !task.running(); }, 2000);
    }
    ZGS_MISSION_START SentStart(size_t i = 0) const {
        ZGS_MISSION_START rec;
        const auto sent = Sent(Z::ZGS_MISSION_START);
        // The expectation does not stop the helper, so the index is checked again below. A missing
        // request gives back a default record and failed checks instead of a read past the end.
        EXPECT_GT(sent.size(), i);
        if (sent.size() > i) {
            const auto asked = testkit::Asked<ZGS_MISSION_START>(sent[i].m_arrPayload);
            EXPECT_TRUE(asked);
            if (asked) rec = *asked;
        }
        return rec;
    }
    ZGS_COMPLETE_WAVE SentClear() const {
        ZGS_COMPLETE_WAVE rec;
        const auto sent = Sent(Z::ZGS_COMPLETE_WAVE);
        // Holds for tests with exactly one completion; those that send several count them through
        // Sent.
        EXPECT_EQ(sent.size(), 1u);
        if (!sent.empty()) {
            const auto asked = testkit::Asked<ZGS_COMPLETE_WAVE>(sent[0].m_arrPayload);
            EXPECT_TRUE(asked);
            if (asked) rec = *asked;
        }
        return rec;
    }
    // Null as long as no result screen is open, which is how the tests tell that a clear did not
    // stand.
    const csBattleclear* ResultScreen() const {
        eng::GameObject* obj = battle->m_objBattleclear.get();
        return obj ? obj->GetComponent<csBattleclear>() : nullptr;
    }

    csJsondatas* data = nullptr;
    csGameManager* battle = nullptr;
    FlowMode* mode = nullptr;
    Hub hub;
    // Kept in the fixture so that a test can go on watching a start that has not ended, as the one
    // without a connection does.
    eng::Coroutine started;
    std::vector<std::vector<int32_t>> cards;  // the lists of the bonus-card screens shown
    int itempopups = 0;
};

TEST_F(csWaveManagerFlowTest, StartSendsTheTeamAndBuildsTheMission) {
    Script(Z::ZGS_MISSION_START, {StartSucc(8801, 0, {{16, 2}, {40, 1}})});
    eng::PlayerPrefs::SetInt("MISSIONPLAYCOUNT", 4);
    // Four buff slots with a count of 3: the request must carry the first three only, 1, 0 and 2.
    ASSERT_TRUE(Start(11, 3, {1, 0, 2, 0}));

    const ZGS_MISSION_START sent = SentStart();
    EXPECT_EQ(sent.m_iMissionindex, 11);
    EXPECT_EQ(sent.m_iUserindex, 4321);
    EXPECT_EQ(sent.m_arrTeam[0].m_iOperators, (std::array<int32_t, 4>{71, 72, 73, 74}));
    EXPECT_EQ(sent.m_iBuffcount, 3);
    EXPECT_EQ(sent.m_arrBuffs, (std::vector<int32_t>{1, 0, 2}));

    EXPECT_EQ(mode->m_iBattlekey, 8801);
    EXPECT_EQ(um->m_hashMyitems.at(16).m_iCount, 2);  // replaced, not added
    EXPECT_EQ(um->m_hashMyitems.at(40).m_iCount, 1);
    EXPECT_EQ(um->m_iHeartcount, 17);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("RECVRATE2"), 60);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("MISSIONPLAYCOUNT"), 5);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.WAVE")), 1);
    // Two files here plus the boss file make the three waves of m_iTotalwavecount.
    ASSERT_EQ(mode->m_arrWavefiles.size(), 2u);
    EXPECT_EQ(mode->m_lpCurwavefile->FILENAME, "wave1101");
    EXPECT_EQ(mode->m_lpBosswavefile->FILENAME, "wave1103");
    EXPECT_EQ(mode->m_iTotalwavecount, 3);
    EXPECT_EQ(mode->m_iWaveindex, 1);
    EXPECT_TRUE(mode->ISONESHOT());
    EXPECT_EQ(battle->m_iMissionindex, 11);
    EXPECT_EQ(mode->calls, (std::vector<std::string>{"ApplySavedBuffs", "StartWhenLoaded"}));
    // One bonus-card screen was shown, with two cards; Play noted its list and picked the first.
    EXPECT_EQ(cards, (std::vector<std::vector<int32_t>>{{12, 14}}));
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"RefreshQuest", "RefreshFleetenergy"}));
    EXPECT_TRUE(devices.Analytics().Logged("MISSIONSTART_11"));
    EXPECT_EQ(Busy(), 0);
}

TEST_F(csWaveManagerFlowTest, RefusalsShowTheirPopupAndAFollowingSuccessStillBuilds) {
    const struct {
        // The frames of one batch, handled in order. In the last case a refusal is followed by a
        // success: the popup of the first shows and the mission of the second is built all the
        // same.
        std::vector<PacketEntry> replies;
        std::string popup;  // empty: the reconnect popup
        std::vector<std::string> calls;
        int32_t battlekey;
    } cases[] = {
        {{StartFail(2)}, "함대에너지가 부족합니다.", {}, 0},
        {{StartFail(3)}, "팀에 회복중인 오퍼레이터가 포함되어 있어 시작할 수 없습니다.", {}, 0},
        {{StartFail(9)}, "", {}, 0},
        {{StartFail(2), StartSucc(42, 1, {})},
         "함대에너지가 부족합니다.",
         {"StartWhenLoaded", "StartWave"},
         42},
    };
    for (const auto& c : cases) {
        // Calls, battle key and popups are cleared for each row, or an earlier row's results would
        // count for this one.
        mode->calls.clear();
        mode->m_iBattlekey = 0;
        navigator.calls.clear();
        ClearPopups();
        Script(Z::ZGS_MISSION_START, c.replies);
        ASSERT_TRUE(Start(11));
        ASSERT_EQ(Popups().size(), 1u) << c.popup;
        EXPECT_EQ(mode->calls, c.calls) << c.popup;
        EXPECT_EQ(mode->m_iBattlekey, c.battlekey);
        EXPECT_EQ(Busy(), 0);
        // Code 9 has no text of its own. This row stops here, because OK on the reconnect popup
        // would log in again and not lead to the lobby.
        if (c.popup.empty()) {
            EXPECT_NE(mode->m_objReconnectpopup.get(), nullptr);
            continue;
        }
        EXPECT_EQ(Popups()[0], csMessagePopup::GetEngmessage(c.popup));
        // OK: back to the lobby and its fleet-energy screen.
        ASSERT_TRUE(Answer(true));
        EXPECT_NE(std::find(navigator.calls.begin(), navigator.calls.end(), "ShowHeartplus"),
                  navigator.calls.end());
    }
}

// A wave file that cannot be read would play the mission without monsters and send its loss:
// the start is refused before anything is sent, and the wave bundle is asked for again.
TEST_F(csWaveManagerFlowTest, AMissionWhoseWaveFileCannotBeReadDoesNotStart) {
    data->m_dicMissiontypes[12] = 0;
    // The second row names two files in one field, parted by a comma. wave1101 is there and
    // wave1299 is not, so it is the second name of the list that has to be found missing.
    data->m_hashMissionCsvs[12] = {Row({{"FILENAME", "1101"}}), Row({{"FILENAME", "1101,1299"}})};
    data->m_dicSources["wave"] = {"http://127.0.0.1:1/wave", 9};  // nobody listens there
    // The path is made from the same version, 9, as the source above, so this is the copy the
    // refused start has to throw away.
    const std::filesystem::path cached = eng::Download::CachePath(9, "wave");
    std::filesystem::create_directories(cached.parent_path());
    // The stream is a temporary, so the file is written and closed by the end of this statement.
    std::ofstream(cached) << "the copy that could not be read";
    // The first start must send nothing, so this reply stays unused and answers the second start
    // below, which is why the battle key is 7 there.
    Script(Z::ZGS_MISSION_START, {StartSucc(7, 0, {})});
    ASSERT_TRUE(Start(12));
    EXPECT_TRUE(Sent(Z::ZGS_MISSION_START).empty());
    EXPECT_EQ(mode->m_strUnreadablewave, "wave1299");
    EXPECT_EQ(mode->m_iBattlekey, 0);
    EXPECT_EQ(Popups(), (std::vector<std::string>{csMessagePopup::GetEngmessage(csRequestTask::kFailText)}));
    EXPECT_EQ(Busy(), 0);
    // The bad copy has to go, or it would be read again instead of the one being fetched.
    EXPECT_FALSE(std::filesystem::exists(cached));
    EXPECT_TRUE(data->IsFetching("wave"));
    // The fetch ends on its own thread (nobody listens): wait for it, stepping frames meanwhile.
    for (int i = 0; i < 30000 && data->IsFetching("wave"); ++i) {
        stepper.Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(data->IsFetching("wave"));
    // OK: back to the lobby.
    ASSERT_TRUE(Answer(true));
    EXPECT_NE(std::find(navigator.calls.begin(), navigator.calls.end(), "BattleEnd"), navigator.calls.end());

    // With a copy that holds the file, the same mission starts.
    testkit::FileWavefiles(*data, appData.Path(), {"wave1101", "wave1299"});
    mode->m_strUnreadablewave.clear();
    ASSERT_TRUE(Start(12));
    EXPECT_EQ(Sent(Z::ZGS_MISSION_START).size(), 1u);
    EXPECT_EQ(mode->m_iBattlekey, 7);
}

TEST_F(csWaveManagerFlowTest, TheRequestCarriesTheFirstTeamWithoutItsStrikers) {
    // The lobby had the third team selected; the start names the first, and flies it.
    csTeamloadout& third = um->m_Myteams[2];
    // The first team's operators in reverse, so that a start that took the selected team would
    // show in the request.
    third.m_iOperatorids = {74, 73, 72, 71};
    for (size_t i = 0; i < 4; ++i) third.m_Operators[i] = um->m_hashMyoperators.at(third.m_iOperatorids[i]);
    um->m_iMyteamindex = 2;
    // The stored team has strikers and the request must carry zeros in their place, so they are
    // left out of what is sent and not deleted from the team.
    um->m_Myteams[0].m_iStrikerids = {5, 6};
    Script(Z::ZGS_MISSION_START, {StartSucc(8801, 0, {})});
    ASSERT_TRUE(Start(11));
    const ZGS_MISSION_START sent = SentStart();
    EXPECT_EQ(sent.m_iTeamindex, 0);
    EXPECT_EQ(sent.m_arrTeam[0].m_iOperators, (std::array<int32_t, 4>{71, 72, 73, 74}));
    EXPECT_EQ(sent.m_arrTeam[0].m_iStrikertype, (std::array<int32_t, 2>{0, 0}));
    // The start also moves the selection from the third team to the first, so the team named and
    // the team flown are the same.
    EXPECT_EQ(um->m_iMyteamindex, 0);
    EXPECT_EQ(um->m_Myteams[0].m_iStrikerids, (std::array<int32_t, 2>{5, 6}));  // the stored team keeps them
}

TEST_F(csWaveManagerFlowTest, EveryStartOpensTheSnapshotAndReadsItsSubwave) {
    // The mission's own files are empty objects, just enough to be read. The values checked below
    // come from wave40000.
    testkit::FileWavetexts(*data, appData.Path(),
                           {{"wave1101", "{}"},
                            {"wave1102", "{}"},
                            {"wave1103", "{}"},
                            {"wave40000", R"({"MAXMONSTERCOUNT": 12, "SHOWCOOLTIME": 1.5})"}});
    const std::string missionkey = csResumeSnapshot::Key("GAMING.MISSIONINDEX");
    for (const bool economy : {false, true}) {
        SCOPED_TRACE(economy ? "economy" : "plain");
        // Start values that differ from the expected ones: 0 must become 11, and 55 must become 0.
        eng::PlayerPrefs::SetInt(missionkey, 0);
        eng::PlayerPrefs::SetInt("TOTALAP", 55);  // an earlier battle's
        // Dropped before each pass, so that the second pass cannot succeed on what the first one
        // read.
        mode->m_lpSubwave.reset();
        Script(Z::ZGS_MISSION_START, {StartSucc(8801, 0, {})});
        ASSERT_TRUE(Start(11, 0, {}, economy));
        EXPECT_EQ(eng::PlayerPrefs::GetInt(missionkey), 11);
        // The default of -1 tells a stored 0 from a key that is missing.
        EXPECT_EQ(eng::PlayerPrefs::GetInt("TOTALAP", -1), 0);
        ASSERT_TRUE(mode->m_lpSubwave);
        EXPECT_EQ(mode->m_lpSubwave->MAXMONSTERCOUNT, 12);
        EXPECT_FLOAT_EQ(mode->m_lpSubwave->SHOWCOOLTIME, 1.5f);
    }
}

TEST_F(csWaveManagerFlowTest, ForcedTeamIsSentWithoutChangingTheStoredTeam) {
    Script(Z::ZGS_MISSION_START, {StartSucc(1, 0, {})});
    ASSERT_TRUE(Start(2));
    // Mission 2 flies operators 72 and 73 whatever the player's team is; the two other slots are
    // sent as 0.
    EXPECT_EQ(SentStart().m_arrTeam[0].m_iOperators, (std::array<int32_t, 4>{72, 73, 0, 0}));
    EXPECT_EQ(um->m_Myteams[0].m_iOperatorids, (std::array<int32_t, 4>{71, 72, 73, 74}));
    // The third slot still holds operator 73: the stored copies are untouched as well as the ids.
    EXPECT_EQ(um->m_Myteams[0].m_Operators[2].m_iUniqindex, 73);
    EXPECT_EQ(mode->calls, (std::vector<std::string>{"Escort1", "StartWhenLoaded"}));
}

TEST_F(csWaveManagerFlowTest, NoConnectionCountsDownThenSendsAgain) {
    server.Refuse();
    mode->m_iMission = 11;
    mode->m_iBattletype = 1;
    // Started directly and not through Start, which waits for the task to end, and this one cannot
    // end while the server refuses.
    started = mode->StartCoroutine(mode->CoStartMission(0, true, false, 0, {}), "CoStartMission");
    // The first failure resends at once; the second shows a 6-second countdown.
    ASSERT_TRUE(StepUntil([&] { return !Popups().empty(); }));
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(csWaveManager::ReconnectText(6)));
    // The countdown is three seconds for each attempt: 6 after the second, 9 after the third.
    EXPECT_EQ(mode->m_iReconnectattempts, 2);
    EXPECT_EQ(mode->m_iFailedattempts, 2);
    EXPECT_TRUE(mode->ISRECONNECTING());
    // 420 steps leave room for a countdown of 6 seconds to run out.
    ASSERT_TRUE(StepUntil([&] { return Popups().empty(); }, 60 * 7));  // ran out: closed
    ASSERT_TRUE(StepUntil([&] { return !Popups().empty(); }));         // the third: 9 seconds
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(csWaveManager::ReconnectText(9)));
    // Scripted before the server listens again, so the first request to get through finds its
    // answer.
    Script(Z::ZGS_MISSION_START, {StartSucc(5, 0, {})});
    server.Listen();
    ASSERT_TRUE(Answer(true));  // OK sends again at once, not at the countdown's next second
    // Three steps are far less than a second, so a send that waited for the countdown's next tick
    // would be too late.
    ASSERT_TRUE(StepUntil([&] { return Sent(Z::ZGS_MISSION_START).size() == 1; }, 3));
    ASSERT_TRUE(StepUntil([&] { return !started.running(); }, 200));
    EXPECT_EQ(mode->m_iBattlekey, 5);
    EXPECT_EQ(Sent(Z::ZGS_MISSION_START).size(), 1u);
    // The two counters part here: the attempts stay at 3, while the failures go back to 0 with the
    // server's answer.
    EXPECT_EQ(mode->m_iReconnectattempts, 3);
    EXPECT_EQ(mode->m_iFailedattempts, 0);  // the server answered
    EXPECT_FALSE(mode->ISRECONNECTING());
}

// A reply that cannot be read, or a connection lost before the answer came, loses the answer as a
// dropped connection does: a line names what was lost, and the request goes again at once.
TEST_F(csWaveManagerFlowTest, ALostAnswerIsNamedAndAskedAgain) {
    const PacketEntry start = StartSucc(61, 0, {});
    const PacketEntry rewards = MissionRewards({{16, 1}}, {});
    const PacketEntry clear = WaveSucc(1, 350, 1350, 120, 620);
    // Halves the payload and leaves the opcode, so the reply is known by its kind but cannot be
    // read. The byte count in the expected text is the halved one.
    const auto shortened = [](PacketEntry e) {
        e.m_arrPayload.resize(e.m_arrPayload.size() / 2);
        return e;
    };
    // Only the opcode changes; the payload stays whole, so the text gives the full size.
    const auto unknown = [](PacketEntry e) {
        e.m_iOpcode = 0x2000FFF0;
        return e;
    };
    // Another request's refusal where the answer belongs: the start's in the completion's place,
    // the completion's in the start's.
    const PacketEntry startrefused = StartFail(2);
    const PacketEntry clearrefused = Reply(Z::ZGS_COMPLETE_WAVE_FAIL_U, [](proto::Writer& w) {
        return csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_WAVE_FAIL_U(w, 2);
    });
    // The length of a reply on the wire: 8 bytes ahead of the payload. The cut positions below are
    // counted in these bytes.
    const auto framed = [](const PacketEntry& e) { return 8 + e.m_arrPayload.size(); };
    // cutAt is the byte of the batch at which the connection is dropped; the default lies beyond
    // any batch, so nothing is cut.
    const auto batch = [](std::vector<PacketEntry> frames, size_t cutAt = SIZE_MAX) {
        testkit::FakeServer::Batch b;
        b.frames = std::move(frames);
        b.cutAt = cutAt;
        return b;
    };
    // Half of the start's frame leaves no whole reply, hence the 0 in its text. A cut 5 bytes
    // after the rewards' frame leaves the rewards whole and the completion broken, hence the 1.
    const struct {
        const char* name;
        bool start;  // the start's request, else the completion's
        testkit::FakeServer::Batch damaged;
        std::string lost;
    } cases[] = {
        {"start cut short", true, batch({shortened(start)}),
         fmt::format("reply ZGS_MISSION_START_SUCC_U to ZGS_MISSION_START cannot be read ({} bytes)",
                     start.m_arrPayload.size() / 2)},
        {"start of no known kind", true, batch({unknown(start)}),
         fmt::format("reply 0x2000FFF0 is no answer to ZGS_MISSION_START ({} bytes)",
                     start.m_arrPayload.size())},
        {"start refused by the completion's refusal", true, batch({clearrefused}),
         fmt::format("reply ZGS_COMPLETE_WAVE_FAIL_U is no answer to ZGS_MISSION_START ({} bytes)",
                     clearrefused.m_arrPayload.size())},
        {"start cut off in its middle", true, batch({start}, framed(start) / 2),
         "the connection was lost before the answer to ZGS_MISSION_START (replies that came whole: 0)"},
        {"completion cut short", false, batch({rewards, shortened(clear)}),
         fmt::format("reply ZGS_COMPLETE_WAVE_SUCC_U to ZGS_COMPLETE_WAVE cannot be read ({} bytes)",
                     clear.m_arrPayload.size() / 2)},
        {"completion cut off after the rewards", false, batch({rewards, clear}, framed(rewards) + 5),
         "the connection was lost before the answer to ZGS_COMPLETE_WAVE (replies that came whole: 1)"},
        {"completion left out of its batch", false, batch({rewards}),
         "the replies to ZGS_COMPLETE_WAVE hold no answer (1 replies)"},
        {"completion refused by the start's refusal", false, batch({rewards, startrefused}),
         fmt::format("reply ZGS_MISSION_START_FAIL_U is no answer to ZGS_COMPLETE_WAVE ({} bytes)",
                     startrefused.m_arrPayload.size())},
    };
    size_t starts = 0, clears = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPopups();
        mode->m_iBattlekey = 0;
        // The result screen of an earlier row would pass for this row's, so both the object and
        // the pointer to it are cleared.
        if (eng::GameObject* screen = battle->m_objBattleclear.get()) eng::DestroyImmediate(screen);
        battle->m_objBattleclear = nullptr;
        const Z request = c.start ? Z::ZGS_MISSION_START : Z::ZGS_COMPLETE_WAVE;
        // The damaged batch is queued first and the good answer after it: the first request meets
        // the damage, the repeated one the answer.
        server.ScriptBatch(proto::Op(request), c.damaged);
        if (c.start) {
            Script(request, {start});
            ASSERT_TRUE(Start(11));
            EXPECT_EQ(mode->m_iBattlekey, 61);
        } else {
            Script(request, {clear});
            mode->m_iMission = 11;
            ASSERT_TRUE(Clear(3, false));
            EXPECT_NE(ResultScreen(), nullptr);
        }
        // Requests pile up over the rows, so the expected number grows by 2 in the counter of the
        // row's own kind: the lost request and its repeat.
        EXPECT_EQ(Sent(request).size(), (c.start ? starts : clears) += 2);
        ASSERT_FALSE(mode->m_arrLostanswers.empty());
        EXPECT_EQ(mode->m_arrLostanswers.back(), c.lost);
        EXPECT_EQ(mode->m_iFailedattempts, 0);  // answered in the end
        EXPECT_EQ(Busy(), 0);
    }
    // One line for each case: the answers that came whole added none.
    EXPECT_EQ(mode->m_arrLostanswers.size(), std::size(cases));
}

// A batch that lost its answer applies nothing: the answer asked again brings the rewards once more,
// and they are the player's once.
TEST_F(csWaveManagerFlowTest, TheRewardsOfALostAnswerAreTakenOnceWithTheAnswerAskedAgain) {
    const PacketEntry rewards = MissionRewards({{16, 1}}, {});
    PacketEntry shortened = WaveSucc(1, 350, 1350, 120, 620);
    shortened.m_arrPayload.resize(shortened.m_arrPayload.size() / 2);
    const struct {
        const char* name;
        std::vector<PacketEntry> lost;
    } cases[] = {{"the answer cut short", {rewards, shortened}}, {"the answer left out", {rewards}}};
    // Starts at 9 and grows by one a row, to 10 and then 11. Both batches of a row carry the
    // rewards, so taking them twice would give two more.
    int32_t held = um->m_hashMyitems.at(16).m_iCount;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (eng::GameObject* screen = battle->m_objBattleclear.get()) eng::DestroyImmediate(screen);
        Script(Z::ZGS_COMPLETE_WAVE, c.lost);
        Script(Z::ZGS_COMPLETE_WAVE, {rewards, WaveSucc(1, 350, 1350, 120, 620)});
        mode->m_iMission = 11;
        ASSERT_TRUE(Clear(3, false));
        ASSERT_NE(ResultScreen(), nullptr);
        EXPECT_EQ(um->m_hashMyitems.at(16).m_iCount, ++held);
        // 1350 in both rows, because the gold is set to the reply's total and not added to.
        EXPECT_EQ(um->m_lGold, 1350);
    }
}

// A completion refused once its answer was lost may have been taken the first time, by a server
// that refuses it asked again: the server's state, asked through a login, says. The mission closed
// there and the totals grown: the clear stands with what the server paid, and nothing is flown
// again. Still open, or closed with nothing paid (a server that lost its state): the refusal's
// reconnect, which flies the mission again.
TEST_F(csWaveManagerFlowTest, ACompletionRefusedAfterItsAnswerWasLostAsksTheServersState) {
    PacketEntry lost = WaveSucc(1, 350, 1350, 120, 620);
    lost.m_arrPayload.resize(lost.m_arrPayload.size() / 2);
    const PacketEntry refused = Reply(Z::ZGS_COMPLETE_WAVE_FAIL_U, [](proto::Writer& w) {
        return csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_WAVE_FAIL_U(w, 4);
    });
    // The mission number is filled in only while one is being played, so a closed mission comes
    // with 0. The user index is the one the start request carries.
    const auto login = [](bool playing, int64_t gold, int64_t exp) {
        ZGS_LOGIN_SUCC_U rec;
        rec.m_iUserindex = 4321;
        rec.m_iPlaying = playing ? 1 : 0;
        rec.m_iPlayingmission = playing ? 11 : 0;
        rec.m_lGold = gold;
        rec.m_lExp = exp;
        return Reply(Z::ZGS_LOGIN_SUCC_U,
                     [&](proto::Writer& w) { return csWRITE_ZGSProtocol::WRITE_ZGS_LOGIN_SUCC_U(w, rec); });
    };
    // Only the first row is both closed and paid. Each of the others misses one of the two
    // conditions, so neither alone may count as taken.
    const struct {
        const char* name;
        PacketEntry state;
        bool taken;
    } cases[] = {
        {"taken: closed and paid", login(false, 1350, 620), true},
        {"still open", login(true, 1000, 500), false},
        {"closed with nothing paid", login(false, 1000, 500), false},
    };
    size_t logins = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPopups();
        if (eng::GameObject* screen = battle->m_objBattleclear.get()) eng::DestroyImmediate(screen);
        if (eng::GameObject* popup = mode->m_objReconnectpopup.get()) eng::DestroyImmediate(popup);
        // Refused completions are counted, and three in a row leave for the lobby. Setting the
        // count back keeps each row at its first refusal.
        mode->m_iRefusedcompletions = 0;
        // The totals before the battle, which the login's are compared with; without this the
        // first row's 1350 would stay for the next ones.
        um->m_lGold = 1000;
        um->m_lExp = 500;
        // Queued in the order they are used: the unreadable answer, then the refusal of the
        // repeated request. The login is asked only after both.
        Script(Z::ZGS_COMPLETE_WAVE, {lost});
        Script(Z::ZGS_COMPLETE_WAVE, {refused});
        Script(Z::ZGS_LOGIN, {c.state});
        mode->m_iMission = 11;
        ASSERT_TRUE(Clear(3, false));
        EXPECT_EQ(Sent(Z::ZGS_LOGIN).size(), ++logins);
        if (c.taken) {
            const csBattleclear* screen = ResultScreen();
            ASSERT_NE(screen, nullptr);
            EXPECT_TRUE(screen->m_Mission.cleared);
            // What was won is the difference of the totals, 1350 - 1000 and 620 - 500, as the
            // refusal holds no amounts.
            EXPECT_EQ(screen->m_Mission.gold, 350);
            EXPECT_EQ(screen->m_Mission.exp, 120);
            EXPECT_EQ(um->m_lGold, 1350);
            EXPECT_EQ(mode->m_objReconnectpopup.get(), nullptr);
        } else {
            EXPECT_EQ(ResultScreen(), nullptr);
            // With the state against it, the clear shows no result and offers the reconnect.
            EXPECT_NE(mode->m_objReconnectpopup.get(), nullptr);
        }
    }
}

TEST_F(csWaveManagerFlowTest, ClearReportsTheMissionAndAppliesTheRewards) {
    mode->m_iMission = 11;
    mode->m_iBattlekey = 8801;
    // The third wave is the current one, so two are sent as cleared.
    mode->m_iWaveindex = 3;
    // Sent as a whole number with the fraction cut off: 41, not 42.
    mode->m_fMydamage = 41.7f;
    mode->m_bOneshot = false;
    mode->m_iActivecount = 4;
    mode->m_lpCurwavefile = std::make_shared<jsWavefile>();
    mode->m_lpCurwavefile->FILENAME = "wave1103";
    // An event tied to mission 11 through DATA1. Its number, 5, is what the navigator must have
    // been asked to play.
    data->m_hashEvents[5] = Row({{"EVENTTYPE", "4"}, {"DATA1", "11"}, {"ISAGAIN", "0"}});
    auto chapters = std::make_shared<jsChapterdataArray>();
    chapters->CHAPTERS = std::vector<jsChapter>(1);
    (*chapters->CHAPTERS)[0].UNIQINDEX = 3;
    (*chapters->CHAPTERS)[0].MISSIONS =
        jsMissionmodes{std::vector<int32_t>{11, 12}, std::nullopt, std::nullopt};
    data->m_Chapters = chapters;
    // The last mission cleared is 10, so clearing 11 is a first clear and moves the progress on.
    um->m_iMylastmission = {10, 0, 0};
    um->m_dicMissionstars[11] = 1;
    // The rewards arrive ahead of the completion, so they have to be held until the result screen
    // is filled.
    Script(Z::ZGS_COMPLETE_WAVE, {MissionRewards({{16, 3}}, {{30, 1}}), WaveSucc(1, 350, 1350, 120, 620)});
    ASSERT_TRUE(Clear(3, true));

    const ZGS_COMPLETE_WAVE sent = SentClear();
    EXPECT_EQ(sent.m_iMissionindex, 11);
    EXPECT_EQ(sent.m_strWavefilename, u"wave1103");
    EXPECT_EQ(sent.m_iWavescleared, 2);
    EXPECT_EQ(sent.m_iBattleserial, 8801);
    EXPECT_EQ(sent.m_iHerodamage, 41);
    EXPECT_EQ(sent.m_iOneshot, 0);
    EXPECT_EQ(sent.m_iActivecount, 4);
    EXPECT_EQ(sent.m_iStargrade, 3);

    EXPECT_EQ(um->m_lGold, 1350);
    EXPECT_EQ(um->m_lExp, 620);  // the reply's total, not the total plus what was won
    // A clear's items are added, 9 + 3, while the items of a start reply replace the held count.
    EXPECT_EQ(um->m_hashMyitems.at(16).m_iCount, 12);
    EXPECT_EQ(um->m_hashMyitems.at(30).m_iCount, 1);
    EXPECT_EQ(um->m_dicMissionstars.at(11), 3);
    EXPECT_EQ(um->m_iMylastmission[0], 11);
    EXPECT_EQ(um->m_iMylastchapter[0], 3);
    EXPECT_EQ(um->m_iNewmailcount, 3);
    EXPECT_TRUE(mode->m_bMissioncomplete);
    EXPECT_FALSE(mode->m_bWavecompletedisplay);
    EXPECT_EQ(navigator.events, (std::vector<int32_t>{5}));  // the first clear plays the story
    // Only the last call is checked, so the refreshes before it may come in any order.
    EXPECT_EQ(hub.calls.back(), "SetCurrentChapter(3,0)");

    const csBattleclear* screen = ResultScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->m_Mission.cleared);
    EXPECT_TRUE(screen->m_Mission.firstclear);
    EXPECT_TRUE(screen->m_Mission.story);
    EXPECT_EQ(screen->m_Mission.gold, 350);
    EXPECT_EQ(screen->m_Mission.exp, 120);
    // The ordinary rewards and those of the first clear are kept in lists of their own.
    ASSERT_EQ(screen->m_Mission.items.size(), 1u);
    EXPECT_EQ(screen->m_Mission.items[0].m_iItemindex, 16);
    EXPECT_EQ(screen->m_Mission.firstitems.size(), 1u);
    EXPECT_EQ(itempopups, 1);
    EXPECT_TRUE(devices.Analytics().Logged("MISSIONCLEAR_11"));
}

TEST_F(csWaveManagerFlowTest, RewardsThatFollowTheCompletionInItsBatchAreListedToo) {
    mode->m_iMission = 11;
    mode->m_iWaveindex = 3;
    // Mission 11 already counts as cleared here, so this is no first clear.
    um->m_iMylastmission = {11, 0, 0};
    // The other order of the same batch: the completion comes first, so the screen may not be
    // filled before the rest of the batch has been taken.
    Script(Z::ZGS_COMPLETE_WAVE, {WaveSucc(1, 350, 1350, 120, 620), MissionRewards({{16, 3}}, {})});
    ASSERT_TRUE(Clear(3, true));
    EXPECT_EQ(um->m_hashMyitems.at(16).m_iCount, 12);
    const csBattleclear* screen = ResultScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->m_Mission.items.size(), 1u);
    EXPECT_EQ(screen->m_Mission.items[0].m_iItemindex, 16);
    EXPECT_EQ(screen->m_Mission.items[0].m_iCount, 3);
}

TEST_F(csWaveManagerFlowTest, MissionsFlownOnAutoPilotFeedTheAutorepeatRun) {
    auto* panel = eng::GameObject::Create("Automodeinfo")->AddComponent<RunPanel>();
    battle->m_Automodeinfo = panel;
    // The auto-pilot setting is stored per user, with the user's index in front of the key.
    const std::string automode = std::to_string(um->m_iUserindex) + "_ISAUTOMODE";
    eng::PlayerPrefs::SetInt(automode, 1);
    Script(Z::ZGS_MISSION_START, {StartSucc(8801, 0, {})});
    ASSERT_TRUE(Start(11));
    // The texts hold the mode flag 0, mission 11 and its 3 waves; the run is started before its
    // captions are set.
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"start 0 11 3", "captions 11 3"}));

    panel->calls.clear();
    mode->m_lpCurwavefile = std::make_shared<jsWavefile>();
    mode->m_lpCurwavefile->FILENAME = "wave1103";
    Script(Z::ZGS_COMPLETE_WAVE, {MissionRewards({{16, 3}}, {}), WaveSucc(1, 350, 1350, 120, 620)});
    ASSERT_TRUE(Clear(3, true));
    // The gold won and the new total come first, then the items of the same completion.
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"gold 350 1350", "items 16x3 parts 0"}));

    // A mission flown by hand ends the run; its completion reports nothing to the panel.
    panel->calls.clear();
    eng::PlayerPrefs::SetInt(automode, 0);
    Script(Z::ZGS_MISSION_START, {StartSucc(8802, 0, {})});
    // With the setting off this start ends the run, so the panel is told to stop and gets no
    // captions.
    ASSERT_TRUE(Start(2));
    Script(Z::ZGS_COMPLETE_WAVE, {WaveSucc(0, 40, 1390, 0, 620)});
    ASSERT_TRUE(Clear(0, false));
    // Still the one call after the completion: its 40 gold is not passed on, as no run is going.
    EXPECT_EQ(panel->calls, std::vector<std::string>{"stop"});
}

// The boss crash slows the clock and sets it back to normal speed: a mission flown at double speed
// goes on at it.
TEST_F(csWaveManagerFlowTest, TheBossCrashLeavesADoubleSpeedMissionAtDoubleSpeed) {
    mode->m_iMission = 11;
    mode->m_iWaveindex = 3;
    um->m_iMylastmission = {11, 0, 0};
    mode->m_lpCurwavefile = std::make_shared<jsWavefile>();
    mode->m_lpCurwavefile->FILENAME = "wave1103";
    // The boss wave, the running battle and the boss kill passed to Clear together set up the
    // crash.
    mode->m_lpCurwavefile->BOSSWAVECHECK = 1;
    battle->m_bGaming = true;
    // The stored setting and the clock both say double speed, as they would in a mission flown
    // that way.
    eng::PlayerPrefs::SetInt(std::to_string(um->m_iUserindex) + "_ISSPEEDUP", 1);
    eng::Time::timeScale = 2.f;
    Script(Z::ZGS_COMPLETE_WAVE, {WaveSucc(1, 350, 1350, 120, 620)});
    ASSERT_TRUE(Clear(3, true));
    EXPECT_NE(ResultScreen(), nullptr);
    EXPECT_EQ(eng::Time::timeScale, 2.f);
    // The time scale is global, so it is put back for the tests that follow.
    eng::Time::timeScale = 1.f;
}

TEST_F(csWaveManagerFlowTest, BattleEndedWithoutAClearTouchesNoProgress) {
    mode->m_iMission = 11;
    // No wave was begun, and the request must then say 0 cleared waves, not -1.
    mode->m_iWaveindex = 0;
    um->m_iMylastmission = {10, 0, 0};
    // Two stars from an earlier clear, which the grade of 0 sent here must not overwrite.
    um->m_dicMissionstars[11] = 2;
    Script(Z::ZGS_COMPLETE_WAVE, {WaveSucc(0, 40, 1040, 0, 500)});
    ASSERT_TRUE(Clear(0, false));
    const ZGS_COMPLETE_WAVE sent = SentClear();
    EXPECT_EQ(sent.m_iWavescleared, 0);
    EXPECT_EQ(sent.m_iStargrade, 0);
    EXPECT_EQ(um->m_dicMissionstars.at(11), 2);
    EXPECT_EQ(um->m_iMylastmission[0], 10);
    // The gold of a lost battle is still paid, 1000 + 40, though nothing of the progress moves.
    EXPECT_EQ(um->m_lGold, 1040);
    EXPECT_FALSE(mode->m_bMissioncomplete);
    const csBattleclear* screen = ResultScreen();
    // The result screen opens after a loss too, with cleared false and the gold won.
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->m_Mission.cleared);
    EXPECT_EQ(screen->m_Mission.gold, 40);
}

}  // namespace

namespace {

// A mission that plays the last rows of the three before it, then its own boss row, tells the
// waves it flies (its banner and the auto-repeat header); its own rows stay the count the end of
// the battle reads.
TEST_F(csWaveManagerFlowTest, AMissionPlayingTheRowsBeforeItCountsEveryWaveItFlies) {
    auto* panel = eng::GameObject::Create("Automodeinfo")->AddComponent<RunPanel>();
    battle->m_Automodeinfo = panel;
    eng::PlayerPrefs::SetInt(std::to_string(um->m_iUserindex) + "_ISAUTOMODE", 1);
    data->m_dicMissiontypes[13] = 0;
    // Missions 10 and 12 get one row each; mission 11 has its three from SetUp, of which only the
    // last, 1103, is played here.
    data->m_hashMissionCsvs[10] = {Row({{"FILENAME", "201"}, {"WAVECHECK", "0"}})};
    data->m_hashMissionCsvs[12] = {Row({{"FILENAME", "1102"}, {"WAVECHECK", "0"}})};
    data->m_hashMissionCsvs[13] = {Row({{"FILENAME", "1103"}, {"WAVECHECK", "2"}, {"BOSSINDEX", "501"}})};
    Script(Z::ZGS_MISSION_START, {StartSucc(8803, 0, {})});
    ASSERT_TRUE(Start(13));
    // One file from each of the missions 10, 11 and 12. The boss row of 13 is held apart and makes
    // the fourth wave of the banner.
    EXPECT_EQ(mode->m_arrWavefiles.size(), 3u);
    EXPECT_EQ(mode->BANNERWAVECOUNT(), 4);
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"start 0 13 4", "captions 13 4"}));
    // The mission's own single row, not the 4 the banner tells.
    EXPECT_EQ(mode->m_iTotalwavecount, 1);
    // An ordinary mission counts its own rows.
    Script(Z::ZGS_MISSION_START, {StartSucc(8804, 0, {})});
    ASSERT_TRUE(Start(11));
    EXPECT_EQ(mode->BANNERWAVECOUNT(), 3);
}

}  // namespace
