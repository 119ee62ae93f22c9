// The abyss battle: its start from the server's wave, the boss waves with their kill counting,
// the fleet of three, the clock, and the score report against the fake game server up to the
// clear screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/BattleStepTest.h"
#include "game/battle/MissionNetTest.h"
#include "game/battle/csWaveManager.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsAbyss.h"
#include "game/ui/csBattleendArgs.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csUITemplates.h"
#include "testkit/Frames.h"
#include "testkit/ServerState.h"
#include "testkit/UiTest.h"

namespace {

using Z = ZGSProtocol;
// Monster indices used in the wave texts below. Waves 1 and 2 share a boss and wave 3 has its own,
// so a kill of kLastboss can only belong to the final wave.
constexpr int32_t kMon = 40, kBoss = 42, kLastboss = 43;

// What the clear screen was handed.
struct Shown {
    int calls = 0;
    int64_t points = 0, bossdamage = 0, bosshp = 0;
    int32_t time = 0, boss = 0;
    bool newrecord = false;
    std::string bossimage;
    std::array<int32_t, 3> operators{};
    std::array<int32_t, 3> ships{};
    std::vector<std::pair<int32_t, int32_t>> rewards;
};
// Global because the clear screen is built from a registered template, out of the tests' reach.
// SetUp resets it, and so does each round of a test that loops.
Shown g_shown;

// Takes the place of the real clear screen: it receives the StartCompleteAbyss message by name and
// copies the arguments, so tests can check them after the sender has finished.
class AbyssClearStandin : public eng::Component {
    ENG_MESSAGES(AbyssClearStandin, ENG_MSG(StartCompleteAbyss))

public:
    void StartCompleteAbyss(csAbyssResultArgs* args) {
        // Counted before the null check, so a message without arguments still shows up as a call.
        ++g_shown.calls;
        if (!args) return;
        g_shown.points = args->points;
        g_shown.time = args->time;
        g_shown.newrecord = args->newrecord;
        g_shown.boss = args->boss;
        g_shown.bossdamage = args->bossdamage;
        g_shown.bosshp = args->bosshp;
        g_shown.bossimage = args->bossimage;
        g_shown.operators = args->operators;
        for (size_t i = 0; i < 3; ++i) g_shown.ships[i] = args->battleships[i].m_iUniqindex;
        // Rewards are appended, not replaced; a second result without a reset of g_shown would
        // leave both lists in it.
        for (const ZGS_MYITEM& r : args->rewards) g_shown.rewards.emplace_back(r.m_iItemindex, r.m_iCount);
    }
};

// The abyss layer whose wave bundle is a table of plain texts.
class AbyssChain : public csWaveManager {
public:
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> files;

protected:
    // A name that is not in the table fails with an error text, as an unreadable wave file would,
    // so a test controls exactly which waves can load.
    bool ReadWavetext(std::string_view name, std::string& text, std::string& error) override {
        auto it = files.find(name);
        if (it == files.end()) {
            error = "missing";
            return false;
        }
        text = it->second;
        return true;
    }
};

// One timeline row in short form. {2, kBoss, 1, 1} is event 2 with one kBoss marked as a boss; {1,
// kMon, 2} is event 1 with two ordinary monsters.
struct TL {
    int32_t event, monster, count = 1, boss = 0;
};

// Builds the wave text as JSON. Row numbers start at 1 in list order, and every monster has level
// 1.
std::string Wave(const std::vector<TL>& rows) {
    std::string s = R"({"MAPSIZE": 30, "TIMELINES": [)";
    for (size_t i = 0; i < rows.size(); ++i) {
        const TL& r = rows[i];
        s += (i ? "," : "") + std::string("{\"UNIQINDEX\":") + std::to_string(i + 1) +
             ",\"EVENTINDEX\":" + std::to_string(r.event) + ",\"MONSTERINDEX\":" + std::to_string(r.monster) +
             ",\"SHOWCOUNT\":" + std::to_string(r.count) + ",\"ISBOSS\":" + std::to_string(r.boss) +
             ",\"MONSTERLEVEL\":1}";
    }
    return s + "]}";
}

using uitest::Row;

// Packs one server answer. The write callback returns the number of bytes written, and that many
// are copied out because the writer dies with this function.
template <class W>
PacketEntry Reply(Z op, W write) {
    proto::Writer w;
    const int64_t n = write(w);
    return {proto::Op(op), std::vector<uint8_t>(w.Data(), w.Data() + n)};
}

// Joins the stepped battle of one base with the fake server link of the other, and puts the abyss
// layer in the place of the base's mode.
class csAbyssManagerTest : public battlestep::BattleStep, public missionnet::ServerLink {
protected:
    void SetUp() override {
        BattleStep::SetUp();
        csUITemplates::RegisterMessagepopup();
        csUITemplates::RegisterLoadingView();
        // Connects the player's state to the fake server, so that rewards in an answer can reach
        // the stock the tests look at.
        Link(user);
        g_shown = {};
        eng::Resources::RegisterTemplate("csAbyssClear", [](eng::GameObject* parent) {
            auto* root = eng::GameObject::CreateUI("AbyssClear", parent);
            root->AddComponent<AbyssClearStandin>();
            return root;
        });
        // The mode that the base built is removed first. The new layer and the battle manager must
        // then point at each other, since calls go both ways.
        eng::DestroyImmediate(mode->gameObject());
        layer = eng::GameObject::Create("WaveManager")->AddComponent<AbyssChain>();
        layer->m_GameManager = gm;
        gm->m_WaveManager = layer->gameObject();
        csNavigator::CURRENT = &navigator;
        data->m_bLoadComplete = true;
        auto services = std::make_shared<jsServiceArray>();
        services->ABYSSEVENT = jsAbysseventinfo{};
        // A clock of 100 and a factor of 2 are easy to trace: 37 left means 63 played, and each HP
        // left on a boss costs two points.
        services->ABYSSEVENT->GAMETIME = 100;
        services->ABYSSEVENT->T = 2.f;
        data->m_Services = services;
        // The three BOSSHP values differ, so a sum shows which rows went into it: 1000 + 2500 =
        // 3500 before wave 3, and 7500 for all three.
        data->m_hashAybssmissionCsvs[1] = Row({{"INDEX", "1"},
                                               {"BASICMONSTERLEVEL", "3"},
                                               {"FILENAME", "11"},
                                               {"BOSSHP", "1000"},
                                               {"ICON", "b1"},
                                               {"BOSSINDEX", "501"},
                                               {"ELEMENT", "2"},
                                               {"NAME", "ABYSS"}});
        data->m_hashAybssmissionCsvs[2] = Row({{"INDEX", "2"},
                                               {"BASICMONSTERLEVEL", "4"},
                                               {"FILENAME", "12"},
                                               {"BOSSHP", "2500"},
                                               {"ICON", "b2"}});
        data->m_hashAybssmissionCsvs[3] = Row({{"INDEX", "3"},
                                               {"BASICMONSTERLEVEL", "5"},
                                               {"FILENAME", "13"},
                                               {"BOSSHP", "4000"},
                                               {"ICON", "b3"}});
        // FILENAME 11 in the row is the text "wave11" here. Only wave 2 has two events, which
        // makes it the one that tests the step from monsters to boss.
        layer->files["wave11"] = Wave({{1, kBoss, 1, 1}});
        layer->files["wave12"] = Wave({{1, kMon, 2}, {2, kBoss, 1, 1}});
        layer->files["wave13"] = Wave({{1, kLastboss, 1, 1}});
        // Only team 0 gets a battleship, so by default one ship flies and the other two slots stay
        // empty.
        team.m_Spaceship.m_iUniqindex = 900;
        team.m_Operators = operators;
        user->m_Pvp3on3team[0] = team;
        // Nine of item 16 are held from the start; a reward must add to them and not replace them.
        user->m_hashMyitems[16] = {16, 9};
    }
    void TearDown() override {
        // The link is taken down before the base destroys the objects it refers to.
        Unlink();
        BattleStep::TearDown();
    }

    // Reports a kill straight to the layer without any shooting. Tests can therefore choose the
    // order of kills and the place of each.
    bool Kill(int32_t monster, eng::Vector3 at = {}) {
        csKillrecord k;
        k.m_iMonsterindex = monster;
        k.m_vecPosition = at;
        return layer->CheckNextTimelineManager(k);
    }
    // Only the file names are compared; a row without one appears as an empty string.
    std::vector<std::string> Queue() const {
        std::vector<std::string> out;
        for (const csWaverow& w : layer->m_arrWavefiles) out.push_back(w->FILENAME.value_or(""));
        return out;
    }
    // Through the start banner to the running clock.
    void Begin(int32_t wave) {
        layer->StartAbyss(77, wave);
        // The clock starts only after the banner, so the wait ends on the clock and not on a fixed
        // time. A failed ASSERT here leaves this helper only; the calling test goes on.
        ASSERT_TRUE(StepUntil(
            step, [&] { return gm->ISGAMETIMING(); }, 1000));
    }
    // Scripts one accepted report. The count is taken from the list itself, so the two cannot
    // disagree.
    void ScriptReply(int64_t score, int32_t highscore, std::vector<ZGS_MYITEM> rewards) {
        Script(Z::ZGS_COMPLETE_ABYSSWAVE, {Reply(Z::ZGS_COMPLETE_ABYSSWAVE_SUCC_U, [&](proto::Writer& w) {
                   return csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_ABYSSWAVE_SUCC_U(
                       w, 1, score, highscore, static_cast<int32_t>(rewards.size()), rewards);
               })});
    }
    // Expects exactly one report in the whole test. It uses EXPECT because ASSERT cannot be used
    // in a function that returns a value; on failure an empty record comes back and the caller's
    // checks fail too.
    ZGS_COMPLETE_ABYSSWAVE SentReport() const {
        ZGS_COMPLETE_ABYSSWAVE rec;
        const auto sent = Sent(Z::ZGS_COMPLETE_ABYSSWAVE);
        EXPECT_EQ(sent.size(), 1u);
        if (!sent.empty()) {
            const auto asked = testkit::Asked<ZGS_COMPLETE_ABYSSWAVE>(sent[0].m_arrPayload);
            EXPECT_TRUE(asked);
            if (asked) rec = *asked;
        }
        return rec;
    }

    AbyssChain* layer = nullptr;
};

}  // namespace

TEST_F(csAbyssManagerTest, TheServersStartWaveChoosesTheQueueAndIsClamped) {
    struct Case {
        const char* name;
        int32_t wave, expected;
        std::vector<std::string> queue;
    };
    // Three rows exist, so 9 is clamped to 3 and -4 to 1. The queue then holds the chosen wave and
    // all later ones, in order.
    const Case cases[] = {
        {"from the second wave", 2, 2, {"wave12", "wave13"}},
        {"from the first", 1, 1, {"wave11", "wave12", "wave13"}},
        {"a wave past the rows", 9, 3, {"wave13"}},
        {"a wave below 1", -4, 1, {"wave11", "wave12", "wave13"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A leftover count from an earlier run must not enter the next report.
        eng::PlayerPrefs::SetInt("AYBSSWAVE.1", 6);
        layer->StartAbyss(77, c.wave);
        EXPECT_EQ(layer->m_iBattletype, 7);
        EXPECT_EQ(layer->m_iBattlekey, 77);
        EXPECT_EQ(layer->m_iWaveindex, c.expected);
        EXPECT_EQ(layer->m_iTotalwavecount, 3);
        EXPECT_EQ(Queue(), c.queue);
        EXPECT_EQ(layer->m_lpCurwavefile, layer->m_arrWavefiles.front());
        // The default of -1 tells a stored 0 from a missing key: the counter has to be written,
        // not just deleted.
        EXPECT_EQ(eng::PlayerPrefs::GetInt("AYBSSWAVE.1", -1), 0);
        EXPECT_TRUE(layer->ISONESHOT());
        // Waves are already on while the clock still stands, because the start banner has yet to
        // run.
        EXPECT_FALSE(gm->ISGAMETIMING());
        EXPECT_TRUE(gm->ISWAVING());
    }
}

TEST_F(csAbyssManagerTest, WithoutAbyssRowsTheBattleEndsAsOneThatCannotBeBuilt) {
    // With no rows there is nothing to clamp to, so the start has to give up before it sets the
    // battle type.
    data->m_hashAybssmissionCsvs.clear();
    layer->StartAbyss(77, 1);
    EXPECT_NE(layer->m_iBattletype, 7);
    EXPECT_TRUE(gm->m_bNotbuilt);  // the failure popup at the next step, its OK back to the lobby
}

TEST_F(csAbyssManagerTest, TheFirstWavesBossKillIsSeenAndTheNextBossAppearsWhereItFell) {
    Begin(1);
    // The first event's monsters count as soon as it starts.
    ASSERT_NE(layer->m_hashAlivemonsters.find(kBoss), nullptr);
    // This is the only monster of wave 1, so the kill finishes the wave, and its position is kept
    // for the next boss.
    Kill(kBoss, {4.f, 5.f, 0.f});
    EXPECT_FALSE(gm->ISWAVING());
    EXPECT_EQ(layer->m_vecBosspos, (eng::Vector3{4.f, 5.f, 0.f}));
    // The hand-over to the next wave takes a moment; the wave counter is checked only after it.
    RunFor(0.3f);
    EXPECT_EQ(layer->m_iWaveindex, 2);
    EXPECT_EQ(layer->WAVEFILENAME(), "wave12");
    EXPECT_TRUE(gm->ISWAVING());
    // Wave 2: two monsters, then its boss event.
    ASSERT_NE(layer->m_hashAlivemonsters.find(kMon), nullptr);
    EXPECT_EQ(*layer->m_hashAlivemonsters.find(kMon), 2);
    // One of two is dead, so event 1 still holds. The second kill empties the count and starts
    // event 2, the boss.
    Kill(kMon);
    EXPECT_EQ(layer->m_iEventindex, 1);
    Kill(kMon);
    EXPECT_EQ(layer->m_iEventindex, 2);
    ASSERT_NE(layer->m_hashAlivemonsters.find(kBoss), nullptr);
    // A kill the timeline did not start changes nothing.
    Kill(999);
    EXPECT_EQ(layer->m_iEventindex, 2);
    EXPECT_TRUE(gm->ISWAVING());
}

TEST_F(csAbyssManagerTest, TheLastBossEndsTheRunWithTheExactReportAndResult) {
    ScriptReply(123456, 1, {{16, 4}, {30, 2}});
    // Starting at wave 2 makes the run pass one hand-over and still end soon, and wave 1 must
    // count in the score although it was not played.
    Begin(2);
    // Set by hand after the start, so the report can be checked against known numbers.
    layer->m_iActivecount = 3;
    layer->m_fMydamage = 41.7f;
    Kill(kMon);
    Kill(kMon);
    Kill(kBoss);
    RunFor(0.3f);
    ASSERT_EQ(layer->m_iWaveindex, 3);
    // Written after the start, which resets the counters. Wave 1 gets no hits and must be missing
    // from the report.
    eng::PlayerPrefs::SetInt("AYBSSWAVE.2", 5);
    eng::PlayerPrefs::SetInt("AYBSSWAVE.3", 2);
    Kill(kLastboss);
    ASSERT_TRUE(StepUntil(
        step, [&] { return g_shown.calls > 0; }, 2000));

    const ZGS_COMPLETE_ABYSSWAVE sent = SentReport();
    EXPECT_EQ(sent.ISWAVECOMPLETE, 1);
    EXPECT_EQ(sent.BATTLEKEY, 77);
    EXPECT_EQ(sent.WAVE, 3);
    // Rows 1 and 2 before the current one; no boss is out, so nothing was shot off it.
    EXPECT_EQ(sent.TOTALSCORE, 3500);
    // The fraction is cut, not rounded: 41.7 is sent as 41.
    EXPECT_EQ(sent.MYDAMAGE, 41);
    EXPECT_EQ(sent.ISONESHOT, 1);
    EXPECT_EQ(sent.ACTIVECOUNT, 3);
    // Two entries, each pairing a wave's index with its hits.
    ASSERT_EQ(sent.WAVECOUNT, 2);
    EXPECT_EQ(sent.WAVEDATA[0].m_iItemindex, 2);
    EXPECT_EQ(sent.WAVEDATA[0].m_iCount, 5);
    EXPECT_EQ(sent.WAVEDATA[1].m_iItemindex, 3);
    EXPECT_EQ(sent.WAVEDATA[1].m_iCount, 2);
    EXPECT_EQ(sent.WAVEVALUE, 0);

    EXPECT_EQ(g_shown.calls, 1);
    // The points shown are the server's 123456, not the 3500 worked out and sent by the client.
    EXPECT_EQ(g_shown.points, 123456);
    EXPECT_EQ(g_shown.time, 100);  // the whole clock
    EXPECT_TRUE(g_shown.newrecord);
    EXPECT_EQ(g_shown.boss, 3);
    // The boss is dead and gone by the time of scoring, so no damage is shown for it, while its
    // full value of 4000 still comes from the row.
    EXPECT_EQ(g_shown.bossdamage, 0);
    EXPECT_EQ(g_shown.bosshp, 4000);
    EXPECT_EQ(g_shown.bossimage, "b3");
    // The empty slots show 0 for ship and operator alike.
    EXPECT_EQ(g_shown.ships, (std::array<int32_t, 3>{900, 0, 0}));
    EXPECT_EQ(g_shown.operators, (std::array<int32_t, 3>{1, 0, 0}));
    EXPECT_EQ(g_shown.rewards, (std::vector<std::pair<int32_t, int32_t>>{{16, 4}, {30, 2}}));
    // 9 held plus 4 won is 13. Item 30 was not in the stock before, so its entry is created with
    // 2.
    EXPECT_EQ(user->m_hashMyitems.at(16).m_iCount, 13);
    EXPECT_EQ(user->m_hashMyitems.at(30).m_iCount, 2);
    EXPECT_FALSE(gm->ISGAMETIMING());
}

TEST_F(csAbyssManagerTest, ARefusedReportShowsTheErrorAndNoResult) {
    Script(Z::ZGS_COMPLETE_ABYSSWAVE, {Reply(Z::ZGS_COMPLETE_ABYSSWAVE_FAIL_U, [](proto::Writer& w) {
               return csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_ABYSSWAVE_FAIL_U(w, 3);
           })});
    Begin(3);
    Kill(kLastboss);
    // Two waits in a row: first for the report to leave, then for the answer to come back.
    ASSERT_TRUE(StepUntil(
        step, [&] { return !Sent(Z::ZGS_COMPLETE_ABYSSWAVE).empty(); }, 2000));
    // The refusal arrives over the socket: wait for it, not for a fixed stretch of battle time.
    EXPECT_TRUE(StepUntil(
        step, [&] { return !missionnet::Popups(canvas).empty(); }, 2000));
    EXPECT_EQ(missionnet::Popups(canvas), (std::vector<std::string>{"시스템 오류입니다."}));
    // A refusal must not open the clear screen at all, not even an empty one.
    EXPECT_EQ(g_shown.calls, 0);
    // The finished battle is not left standing: the popup's OK leads out as the result would.
    EXPECT_TRUE(navigator.battleEndOpenlobby.empty());
    ASSERT_TRUE(missionnet::PressOK(canvas));
    // A single entry also proves that the battle was left once only.
    EXPECT_EQ(navigator.battleEndOpenlobby, std::vector<bool>{false});
    EXPECT_NE(std::find(navigator.calls.begin(), navigator.calls.end(), "RefreshMainlobby(1)"),
              navigator.calls.end());
}

// A report whose answer is lost on its way (cut short, of no known kind, cut off in its middle,
// left out of its batch) is asked again: the result shows, and its rewards are the player's once.
TEST_F(csAbyssManagerTest, AReportWhoseAnswerIsLostIsAskedAgainAndItsResultShows) {
    for (const missionnet::Damage how : missionnet::kDamages) {
        SCOPED_TRACE(missionnet::Name(how));
        g_shown = {};
        // Sent reports and the stock carry over between rounds of this loop, so each round
        // compares with its own starting values.
        const size_t before = Sent(Z::ZGS_COMPLETE_ABYSSWAVE).size();
        const int32_t held = user->m_hashMyitems.at(16).m_iCount;
        const PacketEntry answer = Reply(Z::ZGS_COMPLETE_ABYSSWAVE_SUCC_U, [](proto::Writer& w) {
            const std::vector<ZGS_MYITEM> rewards{{16, 4}};
            return csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_ABYSSWAVE_SUCC_U(w, 1, 900, 1, 1, rewards);
        });
        // The first request gets the damaged batch and the second gets the whole answer scripted
        // on the next line.
        server.ScriptBatch(proto::Op(Z::ZGS_COMPLETE_ABYSSWAVE), missionnet::Damaged({answer}, 0, how));
        Script(Z::ZGS_COMPLETE_ABYSSWAVE, {answer});
        Begin(3);
        Kill(kLastboss);
        ASSERT_TRUE(StepUntil(
            step, [&] { return g_shown.calls > 0; }, 2000));
        // One lost report and one repeat; a third would mean that the good answer was not
        // accepted.
        EXPECT_EQ(Sent(Z::ZGS_COMPLETE_ABYSSWAVE).size(), before + 2);
        EXPECT_EQ(g_shown.points, 900);
        // Four more, not eight: the reward is paid once although the server answered twice.
        EXPECT_EQ(user->m_hashMyitems.at(16).m_iCount, held + 4);
        EXPECT_TRUE(missionnet::Popups(canvas).empty());
        // The loading view has to be closed again after the repeat, or it would stay over the
        // result.
        EXPECT_EQ(loading->showCount(), 0);
    }
}

// A report whose answer was lost and whose asking again is refused (the server took the first and
// refuses it twice) reads the player's state again: what the first paid is the player's, and the
// refusal's OK still leads out.
TEST_F(csAbyssManagerTest, AReportRefusedWhenAskedAgainReadsWhatTheServerPaid) {
    const int32_t held = user->m_hashMyitems.at(16).m_iCount;
    const PacketEntry answer = Reply(Z::ZGS_COMPLETE_ABYSSWAVE_SUCC_U, [](proto::Writer& w) {
        const std::vector<ZGS_MYITEM> rewards{{16, 4}};
        return csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_ABYSSWAVE_SUCC_U(w, 1, 900, 1, 1, rewards);
    });
    // The first answer is lost, so the client cannot know that the server has already paid.
    server.ScriptBatch(proto::Op(Z::ZGS_COMPLETE_ABYSSWAVE),
                       missionnet::Damaged({answer}, 0, missionnet::kDamages[0]));
    Script(Z::ZGS_COMPLETE_ABYSSWAVE, {Reply(Z::ZGS_COMPLETE_ABYSSWAVE_FAIL_U, [](proto::Writer& w) {
               return csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_ABYSSWAVE_FAIL_U(w, 3);
           })});
    // The login answer is a copy of the player's present state with item 16 raised by 4, which is
    // what a server that had paid would send.
    ZGS_LOGIN_SUCC_U paid = testkit::Holding(*user);
    for (ZGS_MYITEM& item : paid.m_arrItems)
        if (item.m_iItemindex == 16) item.m_iCount = held + 4;
    Script(Z::ZGS_LOGIN, {testkit::Reply(Z::ZGS_LOGIN_SUCC_U, paid)});
    // Counted before the battle, so only a login caused by the refusal makes the difference.
    const size_t logins = Sent(Z::ZGS_LOGIN).size();
    Begin(3);
    Kill(kLastboss);
    ASSERT_TRUE(StepUntil(
        step, [&] { return !missionnet::Popups(canvas).empty(); }, 2000));
    EXPECT_EQ(Sent(Z::ZGS_COMPLETE_ABYSSWAVE).size(), 2u);
    EXPECT_EQ(Sent(Z::ZGS_LOGIN).size(), logins + 1);
    // The refusal carries no rewards, so these four can only have come from the state read again.
    EXPECT_EQ(user->m_hashMyitems.at(16).m_iCount, held + 4);
    EXPECT_EQ(g_shown.calls, 0);
    ASSERT_TRUE(missionnet::PressOK(canvas));
    EXPECT_EQ(navigator.battleEndOpenlobby, std::vector<bool>{false});
}

TEST_F(csAbyssManagerTest, TheScoreAddsEarlierBossesAndWhatWasShotOffTheCurrentOne) {
    struct Case {
        const char* name;
        int32_t wave;
        double bosshp;
        bool bossout;
        double total, shotaway, bossscore;
    };
    // Second boss traced: 2500 - 500 * 2 = 1500 shot away, plus 1000 for row 1, makes 2500. Past
    // the rows all three count, 7500 in total, and there is no current boss to score.
    const Case cases[] = {
        {"start wave 3: rows 1 and 2 count", 3, 0, false, 3500, 0, 4000},
        {"a boss with 100 HP left, T 2", 1, 100, true, 800, 800, 1000},
        {"the second boss half shot", 2, 500, true, 1000 + 1500, 1500, 2500},
        {"a wave past the rows", 5, 0, false, 7500, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Score is static and takes all it needs as arguments, so no battle has to be started.
        const auto s =
            csAbyssManager::Score(data->m_hashAybssmissionCsvs, c.wave, c.bossout ? &c.bosshp : nullptr, 2.f);
        EXPECT_DOUBLE_EQ(s.total, c.total);
        EXPECT_DOUBLE_EQ(s.shotaway, c.shotaway);
        EXPECT_DOUBLE_EQ(s.bossscore, c.bossscore);
    }
}

TEST_F(csAbyssManagerTest, ShipsFlyPerTeamAndControlPassesOnUntilTheLastFalls) {
    ScriptReply(10, 0, {});
    user->m_Pvp3on3team[2] = team;  // team 1 has no battleship: its slot stays empty
    Begin(1);
    csHero* lead = layer->m_Myheroes[0].get();
    csHero* third = layer->m_Myheroes[2].get();
    ASSERT_NE(lead, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(layer->m_Myheroes[1].get(), nullptr);
    // The first ship is the player's own and later ones are copies, which matters because control
    // must be able to pass to a copy.
    EXPECT_FALSE(lead->ISCOPY());
    EXPECT_TRUE(third->ISCOPY());
    EXPECT_EQ(gm->HERO(), lead);

    auto* right = eng::GameObject::CreateUI("Right", canvas);
    gm->m_objRightui = right;
    // HP is brought to 0 before the fall is reported, so that the ship counts as dead when the
    // next one is looked for.
    lead->HP(0.0);
    EXPECT_TRUE(layer->DeadHero(lead, nullptr, 60.f));
    EXPECT_EQ(gm->HERO(), third);
    EXPECT_FALSE(right->activeSelf());
    // The fallen ship is moved far off the field and not destroyed; its figures can still be read
    // for the result.
    EXPECT_EQ(lead->transform()->position().x, 1000000.f);
    EXPECT_FALSE(layer->m_bDecided);

    // The last ship falls with 37 s on the clock.
    third->HP(0.0);
    // No ship is left to take over, so this fall decides the battle, and the 37 given here is the
    // time that counts.
    EXPECT_TRUE(layer->DeadHero(third, nullptr, 37.f));
    EXPECT_TRUE(layer->m_bDecided);
    // A decided battle does not end again.
    EXPECT_TRUE(layer->DeadHero(third, nullptr, 10.f));
    ASSERT_TRUE(StepUntil(
        step, [&] { return g_shown.calls > 0; }, 2000));
    EXPECT_EQ(SentReport().ISWAVECOMPLETE, 0);
    // 63 shows that the later call with 10 on the clock changed nothing; it would have given 90.
    EXPECT_EQ(g_shown.time, 100 - 37);
    EXPECT_EQ(g_shown.calls, 1);
}

TEST_F(csAbyssManagerTest, TheFallOfACopyShipReachesTheAbyssLayerAndEndsTheRun) {
    ScriptReply(10, 0, {});
    user->m_Pvp3on3team[2] = team;
    Begin(1);
    csHero* lead = layer->m_Myheroes[0].get();
    csHero* third = layer->m_Myheroes[2].get();
    ASSERT_NE(lead, nullptr);
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(third->ISCOPY());
    lead->HP(0.0);
    // Goes through the battle manager's damage path instead of calling DeadHero directly, so the
    // way from a hit to the abyss layer is tested too.
    gm->HeroDamage(lead, 5000.f, true, 0.f, false, false, false, nullptr);
    EXPECT_EQ(gm->HERO(), third);
    EXPECT_FALSE(layer->m_bDecided);
    // The last ship standing is a copy; its fall still ends the battle.
    third->HP(0.0);
    // The same path with a copy as the target: if falls of copies were dropped on the way, the
    // battle would never be decided.
    gm->HeroDamage(third, 5000.f, true, 0.f, true, false, false, nullptr);
    EXPECT_TRUE(layer->m_bDecided);
    ASSERT_TRUE(StepUntil(
        step, [&] { return g_shown.calls > 0; }, 2000));
    // A run that ends by the loss of all ships is reported as not complete, yet its result is
    // still shown.
    EXPECT_EQ(SentReport().ISWAVECOMPLETE, 0);
}
