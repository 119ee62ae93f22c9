// The player's state filled from a login batch built with the encoders, the heart clock, the
// team refreshes and the preference keys the login writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/net/csTeagongji.h"
#include "game/state/csPrefkeys.h"
#include "game/state/csUserManager.h"
#include "testkit/EngineTest.h"
#include "testkit/LoginBatch.h"
#include "testkit/ScriptedDevices.h"

namespace {

using loginbatch::Sizes;

// Gives each test empty preferences, a fixed clock, a captured log, a table store and a player
// state. The tables start empty: a test that needs rows calls loginbatch::FillTables before it
// applies a login.
class csUserManagerLoginTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        testkit::EngineTest::SetUp();
        eng::PlayerPrefs::DeleteAll();
        // The advert counters are stored under keys that end in the date, so the clock is pinned
        // for the tests to name them, as in "LASTMISSIONADVER20240309".
        eng::Clock::SetForTests(*eng::DateTime::FromParts(2024, 3, 9, 10, 0, 0));
        eng::Debug::SetCaptureForTests(&log);
        data = eng::GameObject::Create("data")->AddComponent<csJsondatas>();
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
    }
    void TearDown() override {
        // The capture points at a member of this fixture, so it has to be detached before the
        // fixture is destroyed.
        eng::Debug::SetCaptureForTests(nullptr);
        eng::Clock::Reset();
        eng::PlayerPrefs::DeleteAll();
        testkit::EngineTest::TearDown();
    }
    // Applies a batch as the login task does: the first frame through ProcessLoginSucc, the
    // list through GetMydatas.
    void Login(std::vector<PacketEntry> frames) {
        // The list is taken by value because GetMydatas empties it. The first frame is decoded
        // before that, while it is still there; the same frame stays in the list, where the data
        // walk skips it.
        ZGS_LOGIN_SUCC_U rec;
        ASSERT_TRUE(csREAD_ZGSProtocol::csREAD_ZGS_LOGIN_SUCC_U(frames.front().m_arrPayload, rec));
        um->ProcessLoginSucc(rec);
        um->GetMydatas(frames);
        EXPECT_TRUE(frames.empty());
    }
    // Replaces the player state but keeps the tables and the preferences. The old object is
    // destroyed at once, so a pointer to it taken earlier is dead; go through um, which is updated
    // here.
    csUserManager* Fresh() {
        eng::DestroyImmediate(um->gameObject());
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
        return um;
    }

    testkit::ScriptedDevices devices;
    std::vector<std::string> log;
    csJsondatas* data = nullptr;
    csUserManager* um = nullptr;
};

// One row of an expectation table. Everything is widened to int64_t so that counts, flags, 64-bit
// gold and experience can share one list.
struct Check {
    const char* what;
    int64_t got;
    int64_t want;
};

class csUserManagerLoginBatchTest : public csUserManagerLoginTest,
                                    public ::testing::WithParamInterface<Sizes> {};

// Runs once for each batch size given below. The expected numbers are derived from the sizes, so a
// change to the batch builder's pattern must be matched in the formulas here.
TEST_P(csUserManagerLoginBatchTest, AWholeBatchFillsAFreshStateExactly) {
    const Sizes s = GetParam();
    // The tables come first because applying the batch looks rows up in them, for instance for
    // operator levels and ship rows.
    loginbatch::FillTables(*data, s);
    Login(loginbatch::Frames(s));
    const std::string today = "20240309";
    // An absent key reads as -1, so an expected 0 proves that the login really wrote the 0.
    const auto pref = [](const std::string& key) { return int64_t{eng::PlayerPrefs::GetInt(key, -1)}; };
    // A third, rounded up: 6 entries give 2 and 7 give 3.
    const int64_t stars = (s.stars + 2) / 3;
    const csTeamloadout& team0 = um->m_Myteams[0];
    // The rows are evaluated while the array is built, and a missing key makes at() throw there,
    // before a single comparison is made. The rows called dangling cover equipment numbers which
    // the batch did not list; FinishLoginBatch has to clear these to 0, also in the copies held by
    // the teams.
    const Check checks[] = {
        {"user number", um->m_iUserindex, 4242},
        {"nickname", um->m_strNickname == "사령관", 1},
        {"gold", um->MYGOLD(), 9876543210LL},
        {"crystal", um->m_iCrystal, 1500},
        {"exp", um->m_lExp, 123456789012LL},
        {"items", int64_t(um->m_hashMyitems.size()), s.items},
        {"item 1000 count", um->m_hashMyitems.at(1000).m_iCount, 1},
        {"healing beds", int64_t(um->m_hashMyhealtables.size()), s.healslots},
        {"healing operators", int64_t(um->m_hashMyhealoperators.size()), (s.healslots + 1) / 2},
        {"push 0 cleared without night push", um->m_arrPushsettings[0], 0},
        {"push 2 forced on", um->m_arrPushsettings[2], 1},
        {"event topic", int64_t(devices.Push().Topics().size()), 1},
        {"last chapter normal", um->m_iMylastchapter[0], 2},
        {"last chapter ace", um->m_iMylastchapter[1], 1},
        {"last chapter legend", um->m_iMylastchapter[2], 1},
        {"extra tutorial 18", pref("TUTOEX1800000"), 18000000},
        {"extra tutorial 3", pref("TUTOEX300000"), 3000000},
        {"auto mode off", pref("4242_ISAUTOMODE"), 0},
        {"loop play off", pref("4242_ISLOOPPLAY"), 0},
        {"speed up off", pref("4242_ISSPEEDUP"), 0},
        {"mission advert count", pref("LASTMISSIONADVER" + today), 2},
        {"explore advert count", pref("EXPLOREADVER" + today), 3},
        {"team index", um->m_iMyteamindex, 0},
        {"test server", um->m_bTestserver, 0},
        {"hearts", um->m_iHeartcount, 5},
        {"premium", um->m_bPremiummonthly, 1},
        {"milestone", um->m_iMilestonepoint, 77},
        {"mission stars", int64_t(um->m_dicMissionstars.size()), stars},
        {"stars of 3", um->m_dicMissionstars.at(3), 2},
        {"operators", int64_t(um->m_hashMyoperators.size()), s.operators},
        {"operator level from the tables", um->m_hashMyoperators.at(1).m_iLevel, 2},
        {"operator equipment kept", um->m_hashMyoperators.at(1).m_iEquipuniqindex, 5000},
        {"dangling operator equipment", um->m_hashMyoperators.at(s.operators).m_iEquipuniqindex, 0},
        {"spaceships", int64_t(um->m_hashMyspaceships.size()), s.spaceships},
        {"ship slot 0 kept", um->m_hashMyspaceships.at(700).m_arrEquipuniqindexes[0], 8000},
        {"dangling ship slot 2", um->m_hashMyspaceships.at(700).m_arrEquipuniqindexes[2], 0},
        {"parts", int64_t(um->m_arrMyparts.size()), s.parts},
        {"strikers", int64_t(um->m_hashMystrikers.size()), s.strikers},
        {"operator equipment", int64_t(um->m_hashMyoperatorequips.size()), s.opequips},
        {"spaceship equipment", int64_t(um->m_hashMyspaceshipquips.size()), s.shipequips},
        {"explorations", int64_t(um->m_arrMyexplores.size()), s.explores},
        {"team 0 ship", team0.m_iSpaceshipid, 700},
        {"team 0 ship row", team0.m_Spaceshipdata ? team0.m_Spaceshipdata->UNIQINDEX : -1, 10},
        {"team 0 operator copy", team0.m_Operators[0].m_iUniqindex, 1},
        {"team 0 operator level", team0.m_Operators[0].m_iLevel, 2},
        {"team 0 part 1", team0.m_Parts[1].m_iUniqindex, 2001},
        {"team 0 striker type", team0.m_iStrikerids[0], 1},
        {"team 0 ship copy mended", team0.m_Spaceship.m_arrEquipuniqindexes[2], 0},
        {"solo team ship", um->m_Pvpsoloteam.m_iSpaceshipid, 701},
        {"solo team ship kind", um->m_Pvpsoloteam.m_Spaceship.m_iSpaceshipindex, 11},
        {"solo team strikers", um->m_Pvpsoloteam.m_iStrikerids[1], 3001},
        {"3on3 team 0", um->m_Pvp3on3team[0].m_iSpaceshipid, 700},
        {"3on3 team 2", um->m_Pvp3on3team[2].m_iSpaceshipid, 702},
        {"tiles of kind 0", um->m_iMosungdatas[0], 3},
        {"tiles of kind 1", um->m_iMosungdatas[1], 3},
        {"tiles of kind 4", um->m_iMosungdatas[4], 4},
        {"unlocked regions", um->m_iUnlockmosungcount, 2},
        {"solo score", um->m_PvpInfos2.PVP1ON1SCORE, 1200},
        {"solo tickets", um->m_PvpInfos1.PVP1ON1TICKETCOUNT, 5},
        {"abyss high score", um->m_Abyssdata.HIGHSCORE, 5000},
        {"lobby sets", int64_t(um->m_hashMylobbyeditors.size()), s.lobbysets},
        {"selected set", um->m_iSelectededitorindex, 41},
        {"set in use", um->m_lpLobbyeditset.m_iUniqindex, 41},
        {"page past the pages kept", um->m_hashMylobbyeditors.at(40).m_iDelegateslot, 5},
        {"relations 0", int64_t(um->m_arrRelationCompleteindexes[0].size()), s.relations},
        {"relations 1", int64_t(um->m_arrRelationCompleteindexes[1].size()), s.relations - 1},
        {"paid missions", int64_t(um->m_arrPaidindexes.size()), s.paidindexes},
        {"paid chapters", int64_t(um->m_arrPaidchapters.size()), (s.paidchapters + 1) / 2},
        {"first paid chapter", um->m_arrPaidchapters.front(), 1},
        {"second paid chapter", um->m_arrPaidchapters.at(1), 3},
    };
    // A failed row does not stop the loop, so one run names every value that differs.
    for (const Check& c : checks) EXPECT_EQ(c.got, c.want) << c.what;
    EXPECT_EQ(devices.Push().Topics().front(), "EVENTALIM");
}

INSTANTIATE_TEST_SUITE_P(Sizes, csUserManagerLoginBatchTest,
                         ::testing::Values(loginbatch::kRealistic, loginbatch::kMaximum));

// Each data frame alone fills its part of a fresh state; the same frame cut by one byte does
// not decode and leaves the state as it was.
TEST_F(csUserManagerLoginTest, EachFrameKindAloneAndCut) {
    // The walk is called directly, without the FinishLoginBatch step that GetMydatas adds, so each
    // probe sees just what its one frame stored.
    loginbatch::FillTables(*data, loginbatch::kRealistic);
    const std::vector<PacketEntry> frames = loginbatch::Frames(loginbatch::kRealistic);
    // The probe has to read 0 on a fresh state and more than 0 once the frame is applied;
    // otherwise neither half of the check below proves anything. Keep this in mind when adding a
    // row.
    struct Case {
        ZGSProtocol op;
        std::function<int64_t(const csUserManager&)> probe;
    };
    const Case cases[] = {
        {ZGSProtocol::ZGS_GET_MYMISSION_STARS_SUCC_U,
         [](auto& u) { return int64_t(u.m_dicMissionstars.size()); }},
        {ZGSProtocol::ZGS_GET_MYOPERATORS_SUCC_U,
         [](auto& u) { return int64_t(u.m_hashMyoperators.size()); }},
        {ZGSProtocol::ZGS_GET_MYSPACESHIPS_SUCC_U,
         [](auto& u) { return int64_t(u.m_hashMyspaceships.size()); }},
        {ZGSProtocol::ZGS_GET_MYPARTS_U, [](auto& u) { return int64_t(u.m_arrMyparts.size()); }},
        {ZGSProtocol::ZGS_GET_MYTEAMS_SUCC_U, [](auto& u) { return int64_t(u.m_Myteams[0].m_iSpaceshipid); }},
        {ZGSProtocol::ZGS_GET_MYEXPLORE_SUCC_U, [](auto& u) { return int64_t(u.m_arrMyexplores.size()); }},
        {ZGSProtocol::ZGS_GET_MYOPERATOREQUIP_U,
         [](auto& u) { return int64_t(u.m_hashMyoperatorequips.size()); }},
        {ZGSProtocol::ZGS_GET_MYSPACESHIPEQUIP_U,
         [](auto& u) { return int64_t(u.m_hashMyspaceshipquips.size()); }},
        {ZGSProtocol::ZGS_GET_MOSUNG_MAP_SUCC_U, [](auto& u) { return int64_t(u.m_iUnlockmosungcount); }},
        {ZGSProtocol::ZGS_GET_PVPINFOS_SUCC_U, [](auto& u) { return int64_t(u.m_PvpInfos2.PVP1ON1SCORE); }},
        {ZGSProtocol::ZGS_RESET_PVPENEMYIES_SUCC_U,
         [](auto& u) { return int64_t(u.m_PvpInfos1.PVP1ON1TICKETCOUNT); }},
        {ZGSProtocol::ZGS_GET_LOBBYOPERATOREDIT_U,
         [](auto& u) { return int64_t(u.m_hashMylobbyeditors.size()); }},
        {ZGSProtocol::ZGS_GET_MYSTRIKERS_U, [](auto& u) { return int64_t(u.m_hashMystrikers.size()); }},
        {ZGSProtocol::ZGS_GET_ABYSSDATA_SUCC_U, [](auto& u) { return int64_t(u.m_Abyssdata.HIGHSCORE); }},
        {ZGSProtocol::ZGS_GET_MYRELATIONSHIPS_SUCC_U,
         [](auto& u) { return int64_t(u.m_arrRelationCompleteindexes[0].size()); }},
        {ZGSProtocol::ZGS_GET_MYPAIDMISSIONS_SUCC_U,
         [](auto& u) { return int64_t(u.m_arrPaidindexes.size()); }},
    };
    for (const Case& c : cases) {
        // The first frame with the opcode is used, and a batch without one stops the test instead
        // of letting the end iterator be read.
        const auto frame = std::find_if(frames.begin(), frames.end(),
                                        [&](const PacketEntry& f) { return f.m_iOpcode == proto::Op(c.op); });
        ASSERT_NE(frame, frames.end()) << proto::Op(c.op);
        // A new state for each half keeps the whole frame's result from hiding what the cut frame
        // did.
        Fresh()->ReadMydatas({*frame});
        EXPECT_GT(c.probe(*um), 0) << std::hex << proto::Op(c.op);

        PacketEntry cut = *frame;
        // Losing a single byte at the end must be enough to reject the frame, so a partly read
        // list may not reach the state either.
        cut.m_arrPayload.pop_back();
        Fresh()->ReadMydatas({cut});
        EXPECT_EQ(c.probe(*um), 0) << "a cut frame was applied: " << std::hex << proto::Op(c.op);
    }
    // The login reply itself and unknown opcodes are skipped by the data walk.
    Fresh()->ReadMydatas({frames.front(), PacketEntry{0x2000ffff, {1, 2, 3}}});
    // The user number is set by the login record. Its staying at 0 shows that the walk passed over
    // the login frame, and the unknown opcode after it did no harm.
    EXPECT_EQ(um->m_iUserindex, 0);
}

TEST_F(csUserManagerLoginTest, LastChapterPerMode) {
    loginbatch::FillTables(*data, loginbatch::kRealistic);
    // Each row holds the last cleared mission and the expected chapter for the three modes:
    // normal, ace and legend, in index order.
    struct Case {
        std::array<int32_t, 3> last;
        std::array<int32_t, 3> chapter;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 1}},              // nothing cleared: the chapter holding mission 1
        {{10, 1001, 2001}, {2, 1, 1}},       // chapter 1 done: its successor's chapter
        {{30, 1022, 2021}, {3, 3, 3}},       // everything cleared: the last chapter
        {{25, 1500, 7}, {1, 1, 1}},          // matching no chapter: chapter 1
        {{INT32_MAX, -5, 2010}, {1, 1, 2}},  // no overflow past the largest mission
    };
    for (const Case& c : cases) {
        // The missions are set directly, so LastChapterFor is tested without a login; StartSession
        // calls it in the same way for each mode.
        um->m_iMylastmission = c.last;
        for (size_t k = 0; k < 3; ++k) EXPECT_EQ(um->LastChapterFor(k), c.chapter[k]) << c.last[k];
    }
    // Without the chapter table the answer is still 1, so a login does not depend on the table
    // being loaded.
    data->m_Chapters.reset();
    EXPECT_EQ(um->LastChapterFor(0), 1);
}

TEST_F(csUserManagerLoginTest, HomeWorldCountsRangeCheckKindsAndTiles) {
    // Region 1 mixes two usable tiles with two bad indexes, one past the end and one negative,
    // which must not lead to a read outside the map.
    data->m_hashMosungTileindexes[1] = {0, 5, 24, -1};  // 24 and -1 are not tiles
    ZGS_GET_MOSUNG_MAP_SUCC_U map;
    // All tiles begin as background, so only the ones set below can add to a count.
    for (size_t t = 0; t < map.m_arrTiles.size(); ++t)
        map.m_arrTiles[t].m_iElement = MosungTileRecord::kBackground;
    map.m_arrTiles[0].m_iElement = 2;
    map.m_arrTiles[5].m_iElement = 2;
    map.m_arrTiles[6].m_iElement = 2;
    map.m_arrTiles[7].m_iElement = -3;  // never counted
    // There are five counters, indexed 0 to 4, so kind 5 is the first value past the end.
    map.m_arrTiles[8].m_iElement = 5;
    map.m_arrUsedslots = {1, 99};  // region 99 is not in the table
    // Leftovers of 9 show that the counts are set afresh by each map and not added to the old
    // ones.
    um->m_iMosungdatas = {9, 9, 9, 9, 9};
    um->ApplyMosungMap(map);
    // Tiles 0, 5 and 6 are all of kind 2, and 0 and 5 are those listed for region 1; the expected
    // count is 1. Kinds -3 and 5 leave no trace.
    EXPECT_EQ(um->m_iMosungdatas, (std::array<int32_t, 5>{0, 0, 1, 0, 0}));
    EXPECT_EQ(um->m_iUnlockmosungcount, 2);  // two listed regions, nothing unlocking
}

TEST_F(csUserManagerLoginTest, LobbySetInUse) {
    NetLobbyeditset a, b;
    a.m_iUniqindex = 3;
    b.m_iUniqindex = 4;
    // A selected number that is among the arriving sets decides the one in use, whatever its place
    // in the list.
    um->m_iSelectededitorindex = 4;
    um->ApplyLobbyeditsets({a, b});
    EXPECT_EQ(um->m_lpLobbyeditset.m_iUniqindex, 4);

    um->m_iSelectededitorindex = 0;  // random among those that arrived
    // With a single set arriving the random choice can only be 3, so the test stays repeatable.
    // Set 4 from the call before is not a candidate.
    um->ApplyLobbyeditsets({a});
    EXPECT_EQ(um->m_lpLobbyeditset.m_iUniqindex, 3);

    // 77 belongs to no set, so finding it afterwards means the empty call wrote nothing.
    um->m_lpLobbyeditset.m_iUniqindex = 77;
    um->m_hashMylobbyeditors.clear();
    um->ApplyLobbyeditsets({});
    EXPECT_EQ(um->m_lpLobbyeditset.m_iUniqindex, 77);  // none arrived: unchanged
}

TEST_F(csUserManagerLoginTest, ExtraTutorialNumbersAreComputedIn64Bits) {
    loginbatch::FillTables(*data, loginbatch::kRealistic);
    ZGS_LOGIN_SUCC_U rec = loginbatch::LoginRecord(loginbatch::kRealistic);
    // Each code unit is one number. 2147 x 1,000,000 is 2,147,000,000, just under the int32_t
    // limit of 2,147,483,647, while 2148 is the first number past it. For 60000 even the key base,
    // 6,000,000,000, needs 64 bits.
    rec.m_strTutoexdatas = std::u16string{char16_t(2147), char16_t(2148), char16_t(60000)};
    um->ProcessLoginSucc(rec);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("TUTOEX214700000", 0), 2147000000);
    // 2148 x 1,000,000 and 60000 x 1,000,000 do not fit: not written, not wrapped.
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("TUTOEX214800000"));
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("TUTOEX6000000000"));
}

TEST_F(csUserManagerLoginTest, GoldText) {
    const std::pair<int64_t, const char*> cases[] = {{0, "0"}, {-5, "0"}, {7, "7"}, {1234567, "1,234,567"}};
    for (const auto& [gold, text] : cases) EXPECT_EQ(csUserManager::GoldText(gold), text) << gold;
    std::vector<int64_t> heard;
    // The event belongs to the class, not to one manager, and passes on the new balance.
    eng::Subscription sub(csUserManager::onGoldChanged, [&](int64_t gold) { heard.push_back(gold); });
    um->MYGOLD(42);
    EXPECT_EQ(um->m_lGold, 42);
    um->MYGOLD(-3);
    // A negative balance is stored and announced unchanged; only GoldText turns it into "0".
    EXPECT_EQ(heard, (std::vector<int64_t>{42, -3}));
}

// ---- the heart clock, once per second of game time ----

TEST_F(csUserManagerLoginTest, HeartClockStepsOncePerGameSecond) {
    loginbatch::FillTables(*data, loginbatch::kRealistic);  // at most 10 hearts
    // A step states the time to run and what must hold after it. The steps of one case follow on
    // from each other on the same state.
    struct Step {
        float seconds;  // game seconds run before the check
        bool paused;    // run them with the time scale at 0
        int32_t hearts, remain;
    };
    struct Case {
        const char* name;
        int32_t hearts, remain;
        bool premium;
        std::vector<Step> steps;
        int recharges;  // times the lobby is told
    };
    // The remaining time falls by 1 a second; when it runs out a heart is added and it goes back
    // to 3600. From 3 hearts and 2 seconds, two seconds give 4 hearts and 3600 more give 5. With
    // premium, 9 plus 2 is held at the maximum of 10, and the 5000 seconds after that change
    // nothing. In the long session 7200 seconds are two full hours, so 1 heart becomes 3.
    const Case cases[] = {
        {"counts down and adds one",
         3,
         2,
         false,
         {{0.5f, false, 3, 2},
          {0.5f, false, 3, 1},
          {1, false, 4, 3600},
          {3599, false, 4, 1},
          {1, false, 5, 3600}},
         2},
        {"premium adds two, never past the maximum",
         9,
         1,
         true,
         {{1, false, 10, 3600}, {5000, false, 10, 3600}},
         1},
        {"at the maximum the clock does not run", 10, 50, false, {{100, false, 10, 50}}, 0},
        {"a long session adds a heart an hour", 1, 3600, false, {{7200, false, 3, 3600}}, 2},
        {"a paused game stops the clock", 2, 10, false, {{30, true, 2, 10}, {1, false, 2, 9}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZGS_LOGIN_SUCC_U rec = loginbatch::LoginRecord(loginbatch::kRealistic);
        rec.m_iHeartcount = c.hearts;
        rec.m_iHeartremaintime = c.remain;
        rec.m_iPremiummonthly = c.premium ? 1 : 0;
        int recharges = 0;
        // Subscribed before the login, so a recharge announced by the login itself would be
        // counted too; the cases that expect 0 rule that out.
        eng::Subscription heard(csUserManager::onHeartsRecharged, [&] { ++recharges; });
        // ProcessLoginSucc starts the clock through StartSession, so no separate start is needed.
        Fresh()->ProcessLoginSucc(rec);
        testkit::Stepper halves(0.5f);  // exact in binary: whole seconds land on frames
        for (const Step& st : c.steps) {
            eng::Time::timeScale = st.paused ? 0.f : 1.f;
            // Two frames make one second, so the 0.5 second step of the first case is a single
            // frame and must not move the clock yet.
            halves.Step(static_cast<int>(st.seconds * 2));
            EXPECT_EQ(um->m_iHeartcount, st.hearts) << "after " << st.seconds;
            EXPECT_EQ(um->m_iHeartremaintime, st.remain) << "after " << st.seconds;
        }
        // The time scale is global and would otherwise carry over into whatever runs next.
        eng::Time::timeScale = 1.f;
        EXPECT_EQ(recharges, c.recharges);
    }
}

TEST_F(csUserManagerLoginTest, HeartClockRestartsAtLogin) {
    loginbatch::FillTables(*data, loginbatch::kRealistic);
    ZGS_LOGIN_SUCC_U rec = loginbatch::LoginRecord(loginbatch::kRealistic);
    rec.m_iHeartcount = 1;
    rec.m_iHeartremaintime = 5;
    testkit::Stepper halves(0.5f);
    um->ProcessLoginSucc(rec);
    // Four half-second frames are two seconds: 5 goes down to 3.
    halves.Step(4);
    EXPECT_EQ(um->m_iHeartremaintime, 3);
    um->ProcessLoginSucc(rec);  // a second login starts one clock, not two
    halves.Step(2);
    // The second login sets the time back to 5 and one second leaves 4. Had the first clock kept
    // running beside the new one, both would have stepped and left 3. StartSession prevents this
    // by stopping the task by name before it starts it.
    EXPECT_EQ(um->m_iHeartremaintime, 4);
}

// ---- teams ----

class csUserManagerTeamTest : public csUserManagerLoginTest {
protected:
    // Owned records are keyed by their own number and point to a table row by another: ship 700
    // uses row 10, part 2000 uses row 31. The tests below check both sides, so keep the two kinds
    // of number apart.
    void SetUp() override {
        csUserManagerLoginTest::SetUp();
        loginbatch::FillTables(*data, loginbatch::kRealistic);
        um->m_hashMyspaceships[700] = ZGS_MYSPACESHIP{700, 10, u"B", 3, {}};
        um->m_hashMyoperators[1] = loginbatch::Operator(0, 10);
        ZGS_MYPART p;
        p.m_iUniqindex = 2000;
        p.m_iPartindex = 31;
        um->m_arrMyparts = {p};
    }
};

TEST_F(csUserManagerTeamTest, ChangeMyteamResolvesOwnedRecords) {
    // The lists mix the three situations a slot can be in: an owned number (operator 1, part
    // 2000), 0 for empty, and a number that is not owned (operator 55, part 9, striker 2).
    const csTeamloadout t = um->ChangeMyteam(700, u"S", 12, {1, 0, 55, 0}, {2000, 9, 0, 0}, {2, 0});
    EXPECT_EQ(t.m_iSpaceshipid, 700);
    ASSERT_TRUE(t.m_Spaceshipdata);
    EXPECT_EQ(t.m_Spaceshipdata->UNIQINDEX, 10);
    EXPECT_EQ(t.m_strSkinrank, u"S");
    EXPECT_EQ(t.m_iSkinindex, 12);
    EXPECT_EQ(t.m_Operators[0].m_iUniqindex, 1);
    EXPECT_EQ(t.m_Operatordatas[0], data->m_hashOperators.at(100));
    // id 0: an empty slot with an empty row; an id not owned keeps the id, record cleared
    EXPECT_EQ(t.m_Operatordatas[1], csTeamloadout::EmptyOperatordata());
    EXPECT_EQ(t.m_iOperatorids[2], 55);
    EXPECT_EQ(t.m_Operators[2].m_iUniqindex, 0);
    EXPECT_EQ(t.m_Operatordatas[2], csTeamloadout::EmptyOperatordata());
    EXPECT_EQ(t.m_Partsdatas[0], data->m_hashPartses.at(31));
    EXPECT_EQ(t.m_iPartsids[1], 9);
    EXPECT_EQ(t.m_Parts[1].m_iUniqindex, 0);
    EXPECT_EQ(t.m_iStrikerids[0], 2);
    // No striker was set up, so number 2 stays in the id list while its record is cleared and its
    // row is the shared empty one.
    EXPECT_EQ(t.m_Strikers[0].m_iUniqindex, 0);
    EXPECT_EQ(t.m_Strikerdatas[0], csTeamloadout::EmptyStrikerdata());
    const csTeamloadout none = um->ChangeMyteam(701, u"", 0, {}, {}, {});
    // A ship that is not owned gives a null row, unlike the operator and striker slots with their
    // shared empty rows, so callers must test it. Team() still reports the requested number.
    EXPECT_EQ(none.m_Spaceshipdata, nullptr);
    EXPECT_EQ(none.Team().m_iBattleship, 701);
}

TEST_F(csUserManagerTeamTest, RefreshesWriteTheFirstSlotOfEveryTeam) {
    // Operator 1 and part 2000 sit twice in this team to show which copy a refresh reaches. The
    // other two teams hold them in different slots, so the search cannot stop at slot 0.
    um->m_Myteams[0] = um->ChangeMyteam(700, u"", 0, {1, 1, 0, 0}, {2000, 2000, 0, 0}, {});
    um->m_Pvpsoloteam = um->ChangeMyteam(700, u"", 0, {0, 1, 0, 0}, {}, {});
    um->m_Pvp3on3team[2] = um->ChangeMyteam(0, u"", 0, {1, 0, 0, 0}, {0, 0, 0, 2000}, {});

    ZGS_MYOPERATOR op = um->m_hashMyoperators.at(1);
    op.m_iLevel = 30;
    // Changing the operator's index as well as its level means the table row has to be looked up
    // again, not just the record copied.
    op.m_iOperatorindex = 104;
    um->RefreshOperator(op);
    EXPECT_EQ(um->m_Myteams[0].m_Operators[0].m_iLevel, 30);
    EXPECT_EQ(um->m_Myteams[0].m_Operatordatas[0], data->m_hashOperators.at(104));
    EXPECT_NE(um->m_Myteams[0].m_Operators[1].m_iLevel, 30);  // only the first slot of a team
    EXPECT_EQ(um->m_Pvpsoloteam.m_Operators[1].m_iLevel, 30);
    EXPECT_EQ(um->m_Pvp3on3team[2].m_Operators[0].m_iLevel, 30);
    EXPECT_EQ(um->m_Myteams[1].m_Operators[0].m_iUniqindex, 0);  // an empty team is left alone

    ZGS_MYSPACESHIP ship{700, 12, u"A", 9, {}};
    um->RefreshSpaceship(ship);
    EXPECT_EQ(um->m_Myteams[0].m_Spaceship.m_iLevel, 9);
    EXPECT_EQ(um->m_Pvpsoloteam.m_Spaceshipdata->UNIQINDEX, 12);
    // This team has ship number 0, so the refresh of ship 700 must pass it by.
    EXPECT_EQ(um->m_Pvp3on3team[2].m_Spaceship.m_iLevel, 0);

    ZGS_MYPART part = um->m_arrMyparts[0];
    part.m_iPartindex = 33;
    part.m_iLock = 1;
    um->RefreshParts(part);
    EXPECT_EQ(um->m_Myteams[0].m_Parts[0].m_iLock, 1);
    // The same part in the second slot keeps its old lock state, as only the first match in a team
    // is written.
    EXPECT_EQ(um->m_Myteams[0].m_Parts[1].m_iLock, 0);
    EXPECT_EQ(um->m_Myteams[0].m_Partsdatas[0], data->m_hashPartses.at(33));
    // Here the part is in the last slot, behind three empty ones, and is still found.
    EXPECT_EQ(um->m_Pvp3on3team[2].m_Parts[3].m_iLock, 1);
}

// ---- the dated notice handed from the reply thread ----

TEST_F(csUserManagerLoginTest, NoticeWrittenOnAnotherThreadReachesTheMainThreadFields) {
    // The thread gets its own copy of the handle and touches the notice alone, never the manager's
    // fields. Those are filled on the main thread by SyncTeaGongji.
    std::thread reply([notice = um->Teagongji()] {
        if (notice->SwitchTo(true)) notice->SetText("점검 안내");
    });
    // Joining first means the notice is fully written, so the flag still being false can only be
    // due to the frame that has not run.
    reply.join();
    EXPECT_FALSE(um->m_bTeagongji);  // not before the main thread's frame
    stepper.Step(1);
    EXPECT_TRUE(um->m_bTeagongji);
    EXPECT_EQ(um->m_strTeagongji, "점검 안내");
    // Switching off takes the same path: the field follows one frame later, not at once.
    um->Teagongji()->SwitchTo(false);
    stepper.Step(1);
    EXPECT_FALSE(um->m_bTeagongji);
}

// ---- preference keys ----

TEST_F(csUserManagerLoginTest, PreferenceKeyForms) {
    // The separator is part of each key's text, so the forms differ: an underscore, a dot or
    // nothing. Changing a text would orphan the values already stored on devices.
    EXPECT_EQ(csPrefkeys::PerUser(42, csPrefkeys::ISAUTOMODE), "42_ISAUTOMODE");
    EXPECT_EQ(csPrefkeys::PerUser(42, csPrefkeys::MYTEAMINDEX), "42.MYTEAMINDEX");
    EXPECT_EQ(csPrefkeys::PerUser(42, csPrefkeys::USER_TUTOEX, 2500000), "42TUTOEX2500000");
    EXPECT_EQ(csPrefkeys::Numbered(csPrefkeys::TUTOEX, 1100000), "TUTOEX1100000");
    // An integer 1 reads as true, 0 as false.
    eng::PlayerPrefs::SetInt(csPrefkeys::ISVIEWOPERATOR.text, 0);
    // The default is the opposite of the stored value in both checks, so a read that ignored the
    // store would fail.
    EXPECT_FALSE(eng::PlayerPrefs::GetBool(csPrefkeys::ISVIEWOPERATOR.text, true));
    eng::PlayerPrefs::SetInt(csPrefkeys::ISVIEWOPERATOR.text, 1);
    EXPECT_TRUE(eng::PlayerPrefs::GetBool(csPrefkeys::ISVIEWOPERATOR.text, false));
    // An absent side tutorial reads as its first step.
    EXPECT_EQ(eng::PlayerPrefs::GetInt(csPrefkeys::Numbered(csPrefkeys::TUTOEX, 1100000), 1100000), 1100000);
    // Two accounts on one device keep their own auto-repeat state.
    eng::PlayerPrefs::SetInt(csPrefkeys::PerUser(1, csPrefkeys::ISLOOPPLAY), 1);
    // Account 2 has no value of its own and must get the default 0, not the 1 stored for account
    // 1.
    EXPECT_EQ(eng::PlayerPrefs::GetInt(csPrefkeys::PerUser(2, csPrefkeys::ISLOOPPLAY), 0), 0);
}

}  // namespace
