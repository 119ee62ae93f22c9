// The decoy battle: the start request and reply with its wave rows and decoy ship, the ring of
// regular waves and the boss call, boss detection, and the wave report with its rewards against
// the fake game server.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Clock.h"
#include "engine/util/Random.h"
#include "game/battle/BattleStepTest.h"
#include "game/battle/MissionNetTest.h"
#include "game/battle/csWaveManager.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsDecoy.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csUITemplates.h"
#include "testkit/Frames.h"
#include "testkit/UiTest.h"

namespace {

using Z = ZGSProtocol;
// Three different indices, so that the alive counts and the kill records can tell the minion and
// the two bosses apart.
constexpr int32_t kMon = 40, kBoss = 42, kBoss2 = 43;

// What ShowDecoyResult was asked to show, with the gold and the wave index as they stood at that
// moment.
struct Result {
    bool cleared, finished;
    int32_t gold, wave;
};

// The decoy layer whose wave bundle is a table of texts; its wave start and result recorded.
class DecoyChain : public csWaveManager {
public:
    // The transparent comparison lets find take the string_view without building a string first.
    std::map<std::string, std::string, std::less<>> files;
    int startwhenloaded = 0;
    std::vector<Result> results;
    // Only counts. ApplyDecoyStart launches this as its last step, so a count above 0 tells the
    // tests that the whole reply has been applied.
    eng::Task CoStartWhenLoaded() override {
        ++startwhenloaded;
        co_return;
    }
    // Left empty so that no wave timeline runs; the tests set up the running wave themselves.
    eng::Task CoStartWave() override { co_return; }

protected:
    bool ReadWavetext(std::string_view name, std::string& text, std::string& error) override {
        auto it = files.find(name);
        if (it == files.end()) {
            error = "missing";
            return false;
        }
        text = it->second;
        return true;
    }
    void ShowDecoyResult(bool cleared, bool finished) override {
        // Recorded before the real method runs, so the values are the ones it was called with. The
        // real one still opens the screen, which some tests inspect.
        results.push_back({cleared, finished, m_iGoldgain, m_iWaveindex});
        csWaveManager::ShowDecoyResult(cleared, finished);
    }
};

// Notes the refresh calls by name instead of drawing a lobby, so that tests can count them.
class Hub : public csLobbyHub {
public:
    std::vector<std::string> calls;
    void RefreshQuest() override { calls.push_back("RefreshQuest"); }
    void RefreshMail() override { calls.push_back("RefreshMail"); }
    void RefreshMygold() override { calls.push_back("RefreshMygold"); }
};

using uitest::Row;

// Packs one server reply: write fills the buffer and returns the byte count, and just those bytes
// are copied into the packet. The copy matters because the writer ends with this function.
template <class W>
PacketEntry Reply(Z op, W write) {
    proto::Writer w;
    const int64_t n = write(w);
    return {proto::Op(op), std::vector<uint8_t>(w.Data(), w.Data() + n)};
}

// A wave with just a file name; a bosscheck of 2 makes it the boss wave.
csWaverow Wave(const char* file, int32_t bosscheck = 0) {
    auto w = std::make_shared<jsWavefile>();
    w->FILENAME = file;
    w->BOSSWAVECHECK = bosscheck;
    return w;
}

// Joins the battle step fixture with a link to the fake game server. A test scripts the replies
// with ScriptStart or ScriptReport, then calls StartMission, or Running followed by Kill, and
// steps frames until the effect shows. The script must be in place before the request goes out.
// Sent and Report then read back what the client asked.
class csDecoywaveManagerTest : public battlestep::BattleStep, public missionnet::ServerLink {
protected:
    void SetUp() override {
        BattleStep::SetUp();
        csUITemplates::RegisterMessagepopup();
        csUITemplates::RegisterLoadingView();
        Link(user);
        // The base fixture's own mode object goes at once, so that the layer created next is the
        // only wave manager. The two lines after that link it with the game manager in both
        // directions.
        eng::DestroyImmediate(mode->gameObject());
        layer = eng::GameObject::Create("WaveManager")->AddComponent<DecoyChain>();
        layer->m_GameManager = gm;
        gm->m_WaveManager = layer->gameObject();
        navigator.lobby = eng::GameObject::Create("Lobby");
        lobbycanvas = eng::GameObject::CreateUI("Canvas", navigator.lobby.get());
        // Starts hidden, as during a battle, so that a refused start can be seen to show it.
        navigator.lobby->SetActive(false);
        csNavigator::CURRENT = &navigator;
        csLobbyHub::CURRENT = &hub;
        data->m_bLoadComplete = true;
        eng::Clock::SetForTests(*eng::DateTime::FromParts(2024, 1, 3));  // variant 1: the test ship
        team.m_Spaceship.m_iUniqindex = 900;
        team.m_Operators = operators;
        user->m_Myteams[0] = team;
        // Matches the start reply of ScriptStart, which also carries operators only in the first
        // two slots.
        user->m_Myteams[0].m_Operators[2] = {};
        // The index is also the prefix of the player's saved settings, as in the key of the double
        // speed test.
        user->m_iUserindex = 31;
        user->m_strNickname = "Pilot";
        data->m_hashWeaponstats[1][1] = {100};  // the start reply's operators come back at level 1
    }
    // The current hub is a member of this fixture, so the global pointer must be cleared before
    // the fixture goes. The clock is set free again so that the fixed date does not reach other
    // tests.
    void TearDown() override {
        Unlink();
        csLobbyHub::CURRENT = nullptr;
        eng::Clock::Reset();
        BattleStep::TearDown();
    }
    // A decoy table: two regular rows and a boss row, per-level lists of two entries.
    void DecoyTable(int32_t key, int32_t level) {
        // Only LEVEL varies between tests. FATIGUE, DECOYLEVEL and LEVEL stand in the first row
        // alone, where the start looks for them. Decoy levels 1 and 2 exist; level 2 gives monster
        // levels 20, 21 and 22 and a ship of level 3.
        const std::string lv = std::to_string(level);
        data->m_hashDecoyCsvs[key] = {
            Row({{"FATIGUE", "4"},
                 {"LEVEL", lv},
                 {"BASICMONSTERLEVEL", "10,20"},
                 {"FILENAME", "501"},
                 {"WAVECHECK", "0"},
                 {"DECOYLEVEL", "2,3"},
                 {"BOSSINDEX", "77"}}),
            Row({{"BASICMONSTERLEVEL", "11,21"},
                 {"FILENAME", "502"},
                 {"WAVECHECK", "1"},
                 {"WAVETIME", "40"}}),
            Row({{"BASICMONSTERLEVEL", "12,22"}, {"FILENAME", "509"}, {"WAVECHECK", "2"}, {"BOSSHP", "30"}})};
    }
    void ScriptStart(int32_t key, int32_t level, int32_t battlekey) {
        std::array<ZGS_MYOPERATOR, 4> ops{};
        ops[0] = operators[0];
        ops[1] = operators[1];
        std::array<DecoyBlock, 1> decoy{};
        decoy[0].HOMEWORLDINDEX = key;
        decoy[0].LEVEL = level;
        // The list with the 3 holds the new quest counts, which the start test finds again in the
        // user's state.
        Script(Z::ZGS_DECOY_START, {Reply(Z::ZGS_DECOY_START_SUCC_U, [&](proto::Writer& w) {
                   return csWRITE_ZGSProtocol::WRITE_ZGS_DECOY_START_SUCC_U(w, 0, {}, 0, ops, decoy,
                                                                            {0, 3, 0, 0}, {}, battlekey);
               })});
    }
    // The report's rewards, then its answer.
    static std::vector<PacketEntry> ReportReplies(std::vector<ZGS_MYITEM> drops,
                                                  std::vector<ZGS_MYITEM> golds, int32_t clear,
                                                  int32_t finish) {
        // The rewards come before the success reply, because the client stops walking the batch at
        // the first success. The 6 and the 2 written below come back as the mail count and as a
        // quest count.
        return {Reply(Z::ZGS_COMPLETE_DECOY_U,
                      [&](proto::Writer& w) {
                          return csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_DECOY_U(
                              w, static_cast<int32_t>(drops.size()), drops,
                              static_cast<int32_t>(golds.size()), golds, 0, {}, 0, {});
                      }),
                Reply(Z::ZGS_COMPLETE_DECOYWAVE_SUCC_U, [&](proto::Writer& w) {
                    return csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_DECOYWAVE_SUCC_U(w, clear, 6, 0, 0,
                                                                                    {0, 0, 2, 0}, finish);
                })};
    }
    void ScriptReport(std::vector<ZGS_MYITEM> drops, std::vector<ZGS_MYITEM> golds, int32_t clear,
                      int32_t finish) {
        Script(Z::ZGS_COMPLETE_DECOYWAVE, ReportReplies(std::move(drops), std::move(golds), clear, finish));
    }
    // A single reward reply with drops only, for tests that put a batch together by hand.
    static PacketEntry Rewards(std::vector<ZGS_MYITEM> drops) {
        return Reply(Z::ZGS_COMPLETE_DECOY_U, [&](proto::Writer& w) {
            return csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_DECOY_U(w, static_cast<int32_t>(drops.size()),
                                                                   drops, 0, {}, 0, {}, 0, {});
        });
    }
    static PacketEntry WaveSucc(int32_t clear, int32_t finish) {
        return Reply(Z::ZGS_COMPLETE_DECOYWAVE_SUCC_U, [&](proto::Writer& w) {
            return csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_DECOYWAVE_SUCC_U(w, clear, 6, 0, 0, {0, 0, 2, 0},
                                                                            finish);
        });
    }
    // Reads report i as the server received it. A report that is not there marks the test as
    // failed and gives back an empty record, so the caller's checks can still run.
    ZGS_COMPLETE_DECOYWAVE Report(size_t i) const {
        ZGS_COMPLETE_DECOYWAVE rec;
        const auto sent = Sent(Z::ZGS_COMPLETE_DECOYWAVE);
        if (i < sent.size()) {
            const auto asked = testkit::Asked<ZGS_COMPLETE_DECOYWAVE>(sent[i].m_arrPayload);
            EXPECT_TRUE(asked);
            if (asked) rec = *asked;
        } else {
            ADD_FAILURE() << "no report " << i;
        }
        return rec;
    }
    // A running decoy wave of the timeline rows, as its event left it.
    void Running(csWaverow wave, std::vector<jsTimeline> rows) {
        // Sets the fields a started wave would have, without playing its timeline.
        layer->m_iBattletype = 3;
        layer->m_lpCurwavefile = std::move(wave);
        layer->m_arrCurtimelines = rows;
        layer->m_hashAlivemonsters.clear();
        // Counts add up per monster index, so two rows with the same monster share one entry.
        for (const jsTimeline& r : rows) layer->m_hashAlivemonsters.add(r.MONSTERINDEX, r.SHOWCOUNT);
        gm->ISWAVING(true);
    }
    static jsTimeline TL(int32_t uniq, int32_t monster, int32_t count, int32_t boss) {
        jsTimeline t;
        t.UNIQINDEX = uniq;
        t.MONSTERINDEX = monster;
        t.SHOWCOUNT = count;
        t.ISBOSS = boss;
        return t;
    }
    // Passes the kill on and returns the answer, which is true for a boss kill that ends the boss
    // wave, not for the end of a regular wave.
    bool Kill(int32_t monster, int32_t uniq = 0) {
        csKillrecord k;
        k.m_iMonsterindex = monster;
        k.m_iTimelineindex = uniq;
        return layer->CheckNextTimelineManager(k);
    }
    // The file names in queue order, for comparing the ring at a glance.
    std::vector<std::string> Queue() const {
        std::vector<std::string> out;
        for (const csWaverow& w : layer->m_arrWavefiles) out.push_back(w->FILENAME.value_or(""));
        return out;
    }

    DecoyChain* layer = nullptr;
    eng::GameObject* lobbycanvas = nullptr;
    Hub hub;
};

}  // namespace

TEST_F(csDecoywaveManagerTest, TheLevelBonusFollowsTheWayToTheNextTable) {
    struct Case {
        const char* name;
        int32_t g, h, last, bonus;
    };
    // The case with equal levels would divide by zero without its guard, and the last one shows
    // that the bonus goes on past the next table: 20 / 10 * 10 * 0.8 = 16.
    const Case cases[] = {
        {"half way to the next table", 10, 20, 15, 4},
        {"at the table's level", 10, 20, 10, 0},
        {"below it", 10, 20, 3, 0},
        {"the next table at the same level", 10, 10, 15, 0},
        {"past the next table", 10, 20, 30, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(csDecoywaveManager::DecoyLevelBonus(c.g, c.h, c.last), c.bonus);
    }
    // yyyymmdd remainder 2 gives variant 3; the next day of the month variant 1.
    EXPECT_EQ(csDecoywaveManager::DecoyVariant(2024, 1, 2), 3);
    EXPECT_EQ(csDecoywaveManager::DecoyVariant(2024, 1, 3), 1);
}

TEST_F(csDecoywaveManagerTest, TheTableBecomesTheQueueAndTheBossRow) {
    DecoyTable(5, 1);
    // File names and bosses are drawn at random, so the seed is fixed; the lists here have one
    // entry each, which leaves a single possible pick.
    eng::Random::InitState(2);
    csDecoywaveManager::csDecoywaves waves;
    ASSERT_TRUE(csDecoywaveManager::BuildDecoyWaverows(data->m_hashDecoyCsvs[5], 2, 3, waves));
    ASSERT_EQ(waves.queue.size(), 2u);
    EXPECT_EQ(waves.queue[0]->FILENAME, "wave501");
    // Decoy level 2 picks 20 from "10,20" and the bonus of 3 comes on top.
    EXPECT_EQ(waves.queue[0]->BASICMONSTERLEVEL, 23);
    EXPECT_EQ(waves.queue[1]->WAVETIME, 40);
    ASSERT_NE(waves.boss, nullptr);
    EXPECT_EQ(waves.boss->FILENAME, "wave509");
    EXPECT_EQ(waves.boss->BOSSWAVECHECK, 2);
    EXPECT_FLOAT_EQ(waves.boss->BOSSHPPER, 30.f);
    // Comes from the first, regular row, since the later rows name no boss and leave it as it is.
    EXPECT_EQ(waves.bossindex, 77);
    // A decoy level the lists do not hold is refused rather than read past them.
    EXPECT_FALSE(csDecoywaveManager::BuildDecoyWaverows(data->m_hashDecoyCsvs[5], 3, 0, waves));
    // Level 0 would be index -1, the other end of the same check.
    EXPECT_FALSE(csDecoywaveManager::BuildDecoyWaverows(data->m_hashDecoyCsvs[5], 0, 0, waves));
}

TEST_F(csDecoywaveManagerTest, AStartReplyBuildsTheBattleWithTeamOneAndTheDecoyShip) {
    DecoyTable(5, 10);
    // The next table is only asked for its LEVEL, so one cell is enough.
    data->m_hashDecoyCsvs[6] = {Row({{"LEVEL", "20"}})};
    user->m_iMylastmission[0] = 15;  // bonus 4
    // Another team is chosen beforehand, so that the 0 checked below must come from the reply.
    user->m_iMyteamindex = 2;
    ScriptStart(5, 2, 88);
    // Four different numbers, so that two swapped arguments would show up in the request read back
    // below.
    layer->StartMission(12, 34, 5, 56);
    ASSERT_TRUE(StepUntil(
        step, [&] { return layer->startwhenloaded > 0; }, 200));

    const auto sent = Sent(Z::ZGS_DECOY_START);
    ASSERT_EQ(sent.size(), 1u);
    const auto asked = testkit::Asked<ZGS_DECOY_START>(sent[0].m_arrPayload);
    ASSERT_TRUE(asked);
    const ZGS_DECOY_START& req = *asked;
    EXPECT_EQ(req.TILECENTERINDEX, 34);
    // The request names team 0 although the player had chosen team 2.
    EXPECT_EQ(req.MYTEAMINDEX, 0);
    EXPECT_EQ(req.MOSUNGKEY, 56);
    EXPECT_EQ(req.UNIQINDEX, 12);

    EXPECT_EQ(layer->m_iBattletype, 3);
    EXPECT_EQ(layer->m_iBattlekey, 88);
    EXPECT_EQ(layer->m_iMission, 5);
    EXPECT_EQ(layer->m_iDecoyuniqindex, 12);
    EXPECT_EQ(layer->m_iWaveindex, 1);
    // Two regular rows and the boss row.
    EXPECT_EQ(layer->m_iTotalwavecount, 3);
    // The current wave is still at the front; it leaves that place only when the next one is asked
    // for.
    EXPECT_EQ(Queue(), (std::vector<std::string>{"wave501", "wave502"}));
    // 20 for decoy level 2 plus the bonus of 4.
    EXPECT_EQ(layer->m_lpCurwavefile->BASICMONSTERLEVEL, 24);
    ASSERT_NE(layer->m_lpBosswavefile, nullptr);
    EXPECT_EQ(layer->m_lpBosswavefile->FILENAME, "wave509");
    EXPECT_EQ(user->m_iMyteamindex, 0);
    EXPECT_EQ(user->m_iNewquestcount[1], 3);
    EXPECT_EQ(user->MYTEAM().m_Operators[2].m_iUniqindex, 0);  // the reply's empty slot
    ASSERT_NE(gm->DECOYHERO(), nullptr);
    EXPECT_TRUE(gm->DECOYHERO()->ISCOPY());
    EXPECT_NE(gm->HERO(), nullptr);
    // The fleet's ship and the guarded ship must be two objects, each found through its own
    // accessor.
    EXPECT_NE(gm->HERO(), gm->DECOYHERO());
    EXPECT_TRUE(gm->ISWAVING());
    EXPECT_TRUE(analytics->Logged("DECOYSTART_5"));
}

TEST_F(csDecoywaveManagerTest, TheDecoyShipHasItsOperatorsPowerAndTheTablesHull) {
    // The player's HP ability and a roster beyond the team raise the fleet, not the decoy.
    (*data->m_Userinfos->ABILITYINFO)[6].DATAS = std::vector<float>{10};
    // Position 6, counted from 0, holds a 1, which matches the ability entry set above. Without an
    // active bonus the HP check would prove nothing.
    user->m_strAbilitylevels = u"0001001000";
    DecoyTable(5, 10);
    ScriptStart(5, 2, 88);
    layer->StartMission(12, 34, 5, 56);
    ASSERT_TRUE(StepUntil(
        step, [&] { return layer->startwhenloaded > 0; }, 200));
    csHero* decoy = gm->DECOYHERO();
    ASSERT_NE(decoy, nullptr);
    EXPECT_FLOAT_EQ(decoy->TOTALHP(), 1000.f);  // the spaceship stats' HP at the decoy level
    // The ship starts at full health, so the current HP equals the total.
    EXPECT_FLOAT_EQ(decoy->HP(), 1000.f);
    const ZGS_MYOPERATOR& lead = user->MYTEAM().m_Operators[0];
    const jsOperatordata& row = *data->m_hashOperators.at(lead.m_iOperatorindex);
    const jsOperatorskill& skill = row.AWAKENDATA.at(lead.m_iAwaken).at("WEAPON").front();
    // The null stands for the owned-operator table, as in MakeDecoy, so the expected power leaves
    // the player's roster out.
    const float power = data->GetOperatorBasicPower(&skill, nullptr, row, lead);
    ASSERT_NE(decoy->m_lpWeapondata, nullptr);
    // The weapon's attack times that power, with the fixture's element bonus of 5 % + 10 %.
    EXPECT_FLOAT_EQ(decoy->m_fWeaponpower, decoy->m_lpWeapondata->ATTACK * power * 1.15f);
}

TEST_F(csDecoywaveManagerTest, ARefusedStartReturnsToTheHomeWorldWithItsText) {
    struct Case {
        int32_t code;
        const char* text;
    };
    // Code 9 has no text of its own and stands for the codes that fall back to the general one.
    const Case cases[] = {
        {2, "모성이 갱신되었습니다. 처음부터 다시 시도하세요."},
        {1, "전투에는 배틀쉽이 필요합니다.\n배틀쉽 슬롯에 보유한 배틀쉽을 배치해주세요."},
        {9, "시스템 오류입니다.\n같은 증상이 계속 나타난다면 앱을 재시작 해 주세요."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A popup left from the case before would end the wait below at once, with the wrong text.
        missionnet::ClearPopups(lobbycanvas);
        navigator.calls.clear();
        // Each case starts from the battle view, lobby hidden and battle shown, so that the switch
        // is seen every time.
        navigator.lobby->SetActive(false);
        ingame->SetActive(true);
        Script(Z::ZGS_DECOY_START, {Reply(Z::ZGS_DECOY_START_FAIL_U, [&](proto::Writer& w) {
                   return csWRITE_ZGSProtocol::WRITE_ZGS_DECOY_START_FAIL_U(w, c.code);
               })});
        layer->StartMission(12, 34, 5, 56);
        ASSERT_TRUE(StepUntil(
            step, [&] { return !missionnet::Popups(lobbycanvas).empty(); }, 200));
        std::string shown = c.text;  // the popup shows its line breaks as tags
        // The search goes on from the place just replaced; the tag holds no line break, so the
        // loop comes to an end.
        for (size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', at))
            shown.replace(at, 1, "<BR>");
        EXPECT_EQ(missionnet::Popups(lobbycanvas), std::vector<std::string>{shown});
        EXPECT_FALSE(ingame->activeSelf());
        EXPECT_EQ(navigator.calls, std::vector<std::string>{"GotoHomeland"});
        EXPECT_TRUE(navigator.lobby->activeSelf());
        // A refused start must not reach the point where the first wave would be loaded.
        EXPECT_EQ(layer->startwhenloaded, 0);
    }
}

TEST_F(csDecoywaveManagerTest, RegularWavesRotateUntilTheBossIsCalled) {
    layer->m_iBattletype = 3;
    // One more than the three regular waves, as the boss row is counted too.
    layer->m_iTotalwavecount = 4;
    layer->m_iWaveindex = 1;
    layer->m_arrWavefiles = {Wave("A"), Wave("B"), Wave("C")};
    layer->m_lpBosswavefile = Wave("X", 2);
    std::vector<std::string> played;
    for (int i = 0; i < 4; ++i) played.push_back(*layer->NextWavefile(layer->m_lpCurwavefile)->FILENAME);
    // A goes to the back first, so B is the first wave handed out. The ring B, C, A then closes
    // and B comes round again, with the boss still waiting.
    EXPECT_EQ(played, (std::vector<std::string>{"B", "C", "A", "B"}));
    // One step for each of the four waves, from 1 to 5, which is already past the total of 4: the
    // count alone does not bring the boss.
    EXPECT_EQ(layer->m_iWaveindex, 5);
    layer->MosungCallBoss();
    // Only after the call does the boss row come up, in place of C, which would have been next.
    EXPECT_EQ(layer->NextWavefile(layer->m_lpCurwavefile)->FILENAME, "X");
    EXPECT_EQ(layer->m_iWaveindex, 6);
}

TEST_F(csDecoywaveManagerTest, ABossCallWithoutABossRowKeepsTheRing) {
    layer->m_iBattletype = 3;
    layer->m_iTotalwavecount = 2;
    layer->m_iWaveindex = 1;
    layer->m_arrWavefiles = {Wave("A"), Wave("B")};
    layer->m_lpBosswavefile = nullptr;
    // The call names the next wave as the boss's, but there is no row for it, so the regular order
    // must go on instead of giving null.
    layer->MosungCallBoss();
    const csWaverow next = layer->NextWavefile(layer->m_lpCurwavefile);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->FILENAME, "B");
}

TEST_F(csDecoywaveManagerTest, ABossKillNeedsEveryBossRowDown) {
    // Ending the boss wave sends a report, so the server needs an answer ready.
    ScriptReport({}, {}, 0, 0);
    // Two boss rows and three minions; the kills name their timeline row, which tells the bosses
    // apart.
    Running(Wave("B1", 2), {TL(1, kBoss, 1, 1), TL(2, kBoss2, 1, 1), TL(3, kMon, 3, 0)});
    // One boss down while the other lives: no boss kill, the wave goes on.
    EXPECT_FALSE(Kill(kBoss, 1));
    EXPECT_TRUE(gm->ISWAVING());
    // The second boss ends the wave at once, minions still alive.
    EXPECT_TRUE(Kill(kBoss2, 2));
    EXPECT_FALSE(gm->ISWAVING());
    // The three minions are dropped from the count together with the end of the wave.
    EXPECT_TRUE(layer->m_hashAlivemonsters.empty());
    // A regular wave's boss row is no boss kill; its last monster ends the wave.
    Running(Wave("R", 0), {TL(1, kBoss, 1, 1), TL(2, kMon, 1, 0)});
    // The row is marked as a boss, but the wave's check value is 0, so its death counts like that
    // of any other monster.
    EXPECT_FALSE(Kill(kBoss, 1));
    EXPECT_TRUE(gm->ISWAVING());
    // False although the wave is over, as the next check shows: the result tells of a boss kill,
    // not of a cleared wave.
    EXPECT_FALSE(Kill(kMon, 2));
    EXPECT_FALSE(gm->ISWAVING());
    // Kills the timeline did not count change nothing.
    gm->ISWAVING(true);
    // No row of this wave has monster 999, so the empty count must not be taken for a finished
    // wave.
    EXPECT_FALSE(Kill(999));
    EXPECT_TRUE(gm->ISWAVING());
}

TEST_F(csDecoywaveManagerTest, TheWaveReportBooksRewardsAndWarpsToTheNextWave) {
    user->m_lGold = 100;
    user->m_hashMyitems[16] = {16, 1};
    auto pack = std::make_shared<jsIteminfo>();
    // One pack is worth 100 gold, so the two in the scripted reply pay 200.
    pack->DATA21 = "100";
    data->m_hashIteminfo[507001] = pack;
    // A gold pack in the gold list pays gold, but only the plain gold pair is the battle's gain.
    ScriptReport({{16, 2}, {16, 3}}, {{7, 250}, {507001, 2}}, 0, 0);
    layer->m_iDecoyuniqindex = 12;
    layer->m_iMission = 5;
    layer->m_iBattlekey = 88;
    layer->m_iWaveindex = 1;
    layer->m_iTotalwavecount = 3;
    layer->m_arrWavefiles = {Wave("wave501"), Wave("wave502")};
    // Takes the front of the queue as the current wave, as the start of a battle does.
    Running(layer->m_arrWavefiles[0], {TL(1, kMon, 1, 0)});
    Kill(kMon, 1);
    ASSERT_TRUE(StepUntil(
        step, [&] { return gm->ISWARPMOVE(); }, 200));

    const ZGS_COMPLETE_DECOYWAVE sent = Report(0);
    EXPECT_EQ(sent.HOMEWORLDINDEX, 5);
    EXPECT_EQ(sent.FILENAME, u"wave501");
    EXPECT_EQ(sent.ISWAVECOMPLETE, 1);
    EXPECT_EQ(sent.ISDECOYALIVE, 0);  // no decoy ship in this battle
    EXPECT_EQ(sent.UNIQINDEX, 12);
    EXPECT_EQ(sent.BATTLEKEY, 88);
    EXPECT_EQ(sent.ISBOSSKILL, 0);

    // 100 at the start, 250 from the plain gold pair and 2 packs of 100 each.
    EXPECT_EQ(user->m_lGold, 550);
    // One owned before plus drops of 2 and 3.
    EXPECT_EQ(user->m_hashMyitems.at(16).m_iCount, 6);
    EXPECT_EQ(layer->m_iGoldgain, 250);
    // Two drops of the same item become one entry with their sum, not two boxes.
    EXPECT_EQ(layer->m_hashDroprewards.at(16), (std::pair<int32_t, int32_t>{16, 5}));
    EXPECT_EQ(layer->m_hashWaverewards.at(7), (std::pair<int32_t, int32_t>{7, 250}));
    EXPECT_EQ(layer->m_hashWaverewards.at(507001), (std::pair<int32_t, int32_t>{507001, 2}));
    // The pack was turned into gold, so it must not turn up among the items as well.
    EXPECT_FALSE(user->m_hashMyitems.contains(507001));
    EXPECT_EQ(user->m_iNewmailcount, 6);
    EXPECT_EQ(user->m_iNewquestcount[2], 2);
    // Once for the whole report, although two entries paid gold.
    EXPECT_EQ(std::count(hub.calls.begin(), hub.calls.end(), "RefreshMygold"), 1);
    // The next wave is ready but not yet current; that takes the end of the warp, below.
    EXPECT_EQ(layer->m_lpNextwavefile->FILENAME, "wave502");
    EXPECT_EQ(layer->m_iWaveindex, 2);
    EXPECT_FALSE(layer->ISWAVECOMPLETEDISPLAY());
    EXPECT_TRUE(layer->results.empty());
    // The warp's end makes the next row current and starts the clock.
    layer->WarpComplete();
    EXPECT_EQ(layer->WAVEFILENAME(), "wave502");
    EXPECT_TRUE(gm->ISGAMETIMING());
}

// The first success reply of a wave report is its answer: the walk of the batch ends there, so
// a second success neither moves the battle a second wave on nor ends it, and what follows is not
// booked for the battle.
TEST_F(csDecoywaveManagerTest, TheFirstSuccessReplyOfAReportEndsTheWalkOfItsBatch) {
    // The second half of the batch carries another item and a success with the clear flag, so that
    // walking on would show as a new tally entry or a result screen.
    Script(Z::ZGS_COMPLETE_DECOYWAVE,
           {Rewards({{16, 2}}), WaveSucc(0, 0), Rewards({{17, 4}}), WaveSucc(1, 0)});
    layer->m_iWaveindex = 1;
    layer->m_iTotalwavecount = 3;
    layer->m_arrWavefiles = {Wave("wave501"), Wave("wave502"), Wave("wave503")};
    Running(layer->m_arrWavefiles[0], {TL(1, kMon, 1, 0)});
    Kill(kMon, 1);
    ASSERT_TRUE(StepUntil(
        step, [&] { return gm->ISWARPMOVE(); }, 200));
    // Time for the second success to do harm, had it been read; the checks after it find the
    // battle still at wave 2.
    step.Step(300);
    EXPECT_EQ(layer->m_lpNextwavefile->FILENAME, "wave502");
    EXPECT_EQ(layer->m_iWaveindex, 2);
    EXPECT_TRUE(layer->results.empty());
    EXPECT_FALSE(layer->ISMISSIONCOMPLETE());
    EXPECT_EQ(layer->m_hashDroprewards.size(), 1u);
    EXPECT_EQ(layer->m_hashDroprewards.at(16), (std::pair<int32_t, int32_t>{16, 2}));
}

// The start's busy overlay is asked for on the battle's own canvas, where it stands when no
// scene canvas is live, and goes with the reply.
TEST_F(csDecoywaveManagerTest, TheStartsBusyOverlayIsAskedForOnTheBattlesCanvas) {
    auto* loading = eng::GameObject::Create("Loading")->AddComponent<csLoadingManager>();
    eng::GameObject* root = eng::GameObject::Create("Battleroot");
    eng::GameObject* battlecanvas = eng::GameObject::CreateUI("Canvas", root);
    // Puts the layer beside the canvas, under one root, where the search for the battle's own
    // canvas can find it.
    layer->gameObject()->SetParent(root, false);
    // Held so that the scene can be put back before the reply is applied.
    const eng::Ref<eng::GameObject> scene = navigator.ingame;
    navigator.ingame = nullptr;  // no scene canvas
    DecoyTable(5, 10);
    ScriptStart(5, 1, 88);
    layer->StartMission(12, 34, 5, 56);
    // Looked up without a step in between: the overlay is already there when StartMission returns,
    // as CoStartMission asks for it before its first wait.
    const eng::GameObject* overlay = loading->m_objLoadingview.get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->parent(), battlecanvas);
    navigator.ingame = scene;
    ASSERT_TRUE(StepUntil(
        step, [&] { return layer->startwhenloaded > 0; }, 200));
    // The overlay is hidden when the reply arrives, and its object needs a frame or so to be gone.
    step.Step(2);
    EXPECT_EQ(loading->m_objLoadingview.get(), nullptr);
}

TEST_F(csDecoywaveManagerTest, AReportWithoutGoldLeavesTheLobbysGoldAlone) {
    user->m_hashMyitems[16] = {16, 1};
    // The gold list holds an ordinary item instead of gold: its 3 and the 2 drops join the 1 owned
    // and make 6, while the gold gain stays 0.
    ScriptReport({{16, 2}}, {{16, 3}}, 0, 0);
    layer->m_arrWavefiles = {Wave("wave501"), Wave("wave502")};
    Running(layer->m_arrWavefiles[0], {TL(1, kMon, 1, 0)});
    Kill(kMon, 1);
    ASSERT_TRUE(StepUntil(
        step, [&] { return gm->ISWARPMOVE(); }, 200));
    EXPECT_EQ(user->m_hashMyitems.at(16).m_iCount, 6);
    EXPECT_EQ(layer->m_iGoldgain, 0);
    EXPECT_EQ(std::count(hub.calls.begin(), hub.calls.end(), "RefreshMygold"), 0);
}

TEST_F(csDecoywaveManagerTest, TheEndFlagOfABossWaveOpensTheClearedResult) {
    // The 1 is the clear flag of the success reply; the finish flag beside it stays 0, and the two
    // reach the result separately.
    ScriptReport({}, {{7, 40}}, 1, 0);
    layer->m_iWaveindex = 7;
    layer->m_iGoldgain = 100;
    csHero* decoy = Hero();
    gm->m_Decoyhero = decoy;
    // No fleet ship takes part, so the report can only find the decoy alive through its own
    // pointer.
    gm->HERO(nullptr);
    Running(Wave("wave509", 2), {TL(1, kBoss, 1, 1), TL(2, kMon, 2, 0)});
    // The boss alone ends the wave; the two minions are still counted as alive.
    EXPECT_TRUE(Kill(kBoss, 1));
    // A higher limit than for a plain report, because the battle's end plays out before the result
    // opens.
    ASSERT_TRUE(StepUntil(
        step, [&] { return !layer->results.empty(); }, 2000));
    EXPECT_TRUE(Report(0).ISDECOYALIVE);
    EXPECT_EQ(Report(0).ISBOSSKILL, 1);
    ASSERT_EQ(layer->results.size(), 1u);
    EXPECT_TRUE(layer->results[0].cleared);
    EXPECT_FALSE(layer->results[0].finished);
    // The 100 gathered before plus the 40 of this last report, so the rewards are booked before
    // the result shows.
    EXPECT_EQ(layer->results[0].gold, 140);
    // Still 7, as the end of the battle does not move the wave index on.
    EXPECT_EQ(layer->results[0].wave, 7);
    // The result screen gets the battle's tallies.
    const eng::GameObject* screen = gm->m_objDecoyclear.get();
    const csDecoyclear* result = screen ? screen->GetComponent<csDecoyclear>() : nullptr;
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->m_hashWaverewards, layer->m_hashWaverewards);
    EXPECT_EQ(result->m_hashWaverewards.at(7).second, 40);
    EXPECT_TRUE(layer->ISMISSIONCOMPLETE());
    EXPECT_FALSE(gm->ISWARPMOVE());  // no next wave after the end
    EXPECT_EQ(eng::Time::timeScale, 1.f);
}

// A battle flown at double speed goes on at it after its end's boss crash set the clock back.
TEST_F(csDecoywaveManagerTest, TheEndsBossCrashLeavesADoubleSpeedBattleAtDoubleSpeed) {
    ScriptReport({}, {{7, 40}}, 1, 0);
    // The saved setting of user 31 and the running time scale are both set, as in a battle the
    // player has sped up.
    eng::PlayerPrefs::SetInt("31_ISSPEEDUP", 1);
    eng::Time::timeScale = 2.f;
    csHero* decoy = Hero();
    gm->m_Decoyhero = decoy;
    gm->HERO(nullptr);
    Running(Wave("wave509", 2), {TL(1, kBoss, 1, 1)});
    EXPECT_TRUE(Kill(kBoss, 1));
    ASSERT_TRUE(StepUntil(
        step, [&] { return !layer->results.empty(); }, 2000));
    EXPECT_EQ(eng::Time::timeScale, 2.f);
}

// The last wave's report whose answer is lost on its way (cut short, of no known kind, cut off in
// its middle, left out of its batch) is asked again: the result shows, its gold counted once.
TEST_F(csDecoywaveManagerTest, AReportWhoseAnswerIsLostIsAskedAgainAndItsResultShows) {
    const std::vector<PacketEntry> replies = ReportReplies({}, {{7, 40}}, 1, 0);
    // Requests add up over the rounds, since the list of sent packets is not emptied between them.
    size_t sent = 0;
    for (const missionnet::Damage how : missionnet::kDamages) {
        SCOPED_TRACE(missionnet::Name(how));
        // Results, screen, tallies and gold go back to the same start for each kind of damage, so
        // that the sums below hold in every round.
        layer->results.clear();
        if (eng::GameObject* screen = gm->m_objDecoyclear.get()) eng::DestroyImmediate(screen);
        gm->m_objDecoyclear = nullptr;
        layer->m_hashWaverewards.clear();
        layer->m_iGoldgain = 100;
        user->m_lGold = 500;
        // The first request gets the batch with its reply at index 1, the success, damaged; the
        // second gets it intact. The order of these two lines decides which answer comes first.
        server.ScriptBatch(proto::Op(Z::ZGS_COMPLETE_DECOYWAVE), missionnet::Damaged(replies, 1, how));
        Script(Z::ZGS_COMPLETE_DECOYWAVE, replies);
        Running(Wave("wave509", 2), {TL(1, kBoss, 1, 1)});
        EXPECT_TRUE(Kill(kBoss, 1));
        ASSERT_TRUE(StepUntil(
            step, [&] { return !layer->results.empty(); }, 2000));
        // Two requests per round, the lost one and its repeat; the expression also carries the
        // total on to the next round.
        EXPECT_EQ(Sent(Z::ZGS_COMPLETE_DECOYWAVE).size(), sent += 2);
        EXPECT_TRUE(layer->results[0].cleared);
        EXPECT_EQ(layer->results[0].gold, 140);
        // 500 plus 40 once. The rewards stand before the damaged reply and so may arrive twice,
        // but must not be paid twice.
        EXPECT_EQ(user->m_lGold, 540);
    }
}

// A refused wave report prepares no next wave: its popup's OK leaves the battle for the home world.
TEST_F(csDecoywaveManagerTest, ARefusedReportLeavesForTheHomeWorldByItsPopup) {
    Script(Z::ZGS_COMPLETE_DECOYWAVE, {Reply(Z::ZGS_COMPLETE_DECOYWAVE_FAIL_U, [](proto::Writer& w) {
               return csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_DECOYWAVE_FAIL_U(w, 3);
           })});
    Running(Wave("wave509", 2), {TL(1, kBoss, 1, 1)});
    EXPECT_TRUE(Kill(kBoss, 1));
    // The refusal arrives over the socket: wait for it, not for a stretch of battle time.
    ASSERT_TRUE(StepUntil(
        step, [&] { return !missionnet::Popups(canvas).empty(); }, 2000));
    EXPECT_EQ(
        missionnet::Popups(canvas),
        std::vector<std::string>{"시스템 오류입니다.<BR>같은 증상이 계속 나타난다면 앱을 재시작 해 주세요."});
    // A refusal is not a defeat: the popup stands alone, without a result screen.
    EXPECT_TRUE(layer->results.empty());
    // Emptied here so that the list below holds only what pressing OK sets off.
    navigator.calls.clear();
    ASSERT_TRUE(missionnet::PressOK(canvas));
    // The order counts too: the battle is ended before the lobby is refreshed and the home world
    // opened.
    EXPECT_EQ(navigator.calls,
              (std::vector<std::string>{"BattleEnd", "RefreshMainlobby(1)", "GotoHomeland"}));
}

TEST_F(csDecoywaveManagerTest, AFallenFleetOpensTheResultWithTheTalliesSoFar) {
    // Selects the decoy battle's own ending in the shared chain.
    layer->m_iBattletype = 3;
    layer->m_iGoldgain = 90;
    layer->m_iWaveindex = 4;
    // One entry each in two different tallies, so that a screen given the wrong table would be
    // noticed.
    layer->m_hashDroprewards[16] = {16, 2};
    layer->m_hashBossrewards[21] = {21, 1};
    // Called directly, without a server reply: the defeat shows what has been gathered up to now.
    layer->EndBattleFail();
    ASSERT_EQ(layer->results.size(), 1u);
    EXPECT_FALSE(layer->results[0].cleared);
    EXPECT_FALSE(layer->results[0].finished);
    const eng::GameObject* screen = gm->m_objDecoyclear.get();
    const csDecoyclear* result = screen ? screen->GetComponent<csDecoyclear>() : nullptr;
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->m_iA, 0);
    EXPECT_EQ(result->m_iB, 90);
    EXPECT_EQ(result->m_iC, 4);
    EXPECT_EQ(result->m_hashDroprewards, layer->m_hashDroprewards);
    EXPECT_EQ(result->m_hashBossrewards, layer->m_hashBossrewards);
}
