// The login batch's striker, spaceship, equipment, parts and team frames filling a state, and
// the saved-teams reply.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/debug/Debug.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsParts.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/protocol/zgsSpaceshipequip.h"
#include "game/protocol/zgsStriker.h"
#include "game/protocol/zgsTeam.h"
#include "game/state/csUserManager.h"
#include "testkit/Frames.h"

namespace {

using namespace csWRITE_ZGSProtocol;

using testkit::Frame;

// Only the number and level vary, so a test can tell two records of one striker apart by level.
ZGS_MYSTRIKER Striker(int32_t uniq, int32_t level = 1) {
    ZGS_MYSTRIKER s;
    s.m_iUniqindex = uniq;
    s.m_iStrikerindex = 5;
    s.m_strRank = u"C";
    s.m_iLevel = level;
    return s;
}

// The slots hold equipment numbers, not records. The batch test uses 0 and -1 as values that must
// come through unchanged.
ZGS_MYSPACESHIP Ship(int32_t uniq, std::array<int32_t, 3> slots) {
    ZGS_MYSPACESHIP s;
    s.m_iUniqindex = uniq;
    s.m_iSpaceshipindex = 1001;
    s.m_strRank = u"B";
    s.m_iLevel = 3;
    s.m_arrEquipuniqindexes = slots;
    return s;
}

// The experience value tells an earlier record from a later one with the same number.
ZGS_MYSPACESHIPEQUIP Equip(int32_t uniq, int32_t exp = 0) {
    ZGS_MYSPACESHIPEQUIP e;
    e.m_iUniqindex = uniq;
    e.m_iExp = exp;
    e.m_strRank = u"A";
    return e;
}

// The lock flag plays the same part for parts: 0 in the first record, 1 in its replacement.
ZGS_MYPART FleetPart(int32_t uniq, int32_t lock = 0) {
    ZGS_MYPART p;
    p.m_iUniqindex = uniq;
    p.m_iPartindex = 4001;
    p.m_iLock = lock;
    return p;
}

// Ship, operators and parts are given by number only; the manager looks up the records when it
// builds a loadout. The pair {1, 0} is what the batch test reads back from m_iStrikerids.
ZGS_MYTEAM Team(int32_t battleship, std::array<int32_t, 4> operators, std::array<int32_t, 4> parts) {
    ZGS_MYTEAM t;
    t.m_iBattleship = battleship;
    t.m_strSkinrank = u"";
    t.m_iShipskin = 1001;
    t.m_iOperators = operators;
    t.m_iParts = parts;
    t.m_iStrikertype = {1, 0};
    return t;
}

// Each test starts with an empty world, a new manager and a log of its own, so no record or
// warning carries over from the test before.
class csUserManagerFleetTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Reset();
        eng::Debug::SetCaptureForTests(&log);
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
    }
    // The world is reset while the capture is still on, so a line logged during the reset lands in
    // a live vector. The capture must then be cleared, because the log dies with the fixture.
    void TearDown() override {
        eng::World::Reset();
        eng::Debug::SetCaptureForTests(nullptr);
    }

    // Results are dropped, so a frame that fails to decode shows up only in the checks on the
    // state. FinishFleetLogin runs once, after the last frame, because ship slots and teams may
    // name records that arrive later in the batch.
    void ApplyAll(const std::vector<PacketEntry>& batch) {
        for (const PacketEntry& e : batch) um->ApplyFleetLoginReply(e);
        um->FinishFleetLogin();
    }

    // Looks for a part of a line, so a test need not repeat the whole warning.
    bool Logged(const std::string& text) const {
        for (const auto& l : log) {
            if (l.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> log;
    csUserManager* um = nullptr;
};

// A roster of more than 200 comes in several chunks between the stream marks; the teams arrive
// before the parts they name.
TEST_F(csUserManagerFleetTest, LoginBatchInChunksFillsTheState) {
    // The part numbers run from 1000 to 1199 and from 2000 to 2016. The last part thus has number
    // 2016 and, if arrival order is kept, index 216.
    std::vector<ZGS_MYPART> first(200), second(17);
    for (int32_t i = 0; i < 200; ++i) first[static_cast<size_t>(i)] = FleetPart(1000 + i);
    for (int32_t i = 0; i < 17; ++i) second[static_cast<size_t>(i)] = FleetPart(2000 + i);
    // 200 strikers numbered 3000 to 3199 and one more, 5000, in a chunk of its own. Its level 7
    // differs from the default 1, so the check on it proves that the second chunk was read.
    std::vector<ZGS_MYSTRIKER> strikersA(200), strikersB{Striker(5000, 7)};
    for (int32_t i = 0; i < 200; ++i) strikersA[static_cast<size_t>(i)] = Striker(3000 + i);

    // Team 0 names the first part of the first chunk, an empty slot, the last part of the second
    // chunk and part 77, which no chunk brings. Team 1 has no ship, and the fourth names ship 999,
    // which is not in the batch either.
    const std::array<ZGS_MYTEAM, 4> fleet{Team(700, {0, 0, 0, 0}, {1000, 0, 2016, 77}), Team(0, {}, {}),
                                          Team(701, {}, {}), Team(999, {}, {})};
    // The first arena entry goes to m_Pvpsoloteam and the other three to m_Pvp3on3team, so entry 1
    // is read back at index 0 and entry 3 at index 2.
    const std::array<ZGS_MYTEAM, 4> arena{Team(700, {}, {}), Team(1, {}, {}), Team(2, {}, {}),
                                          Team(3, {}, {})};

    const std::vector<PacketEntry> batch = {
        Frame(ZGSProtocol::ZGS_GET_MYTEAMS_SUCC_U,
              [&](auto& w) { return WRITE_ZGS_GET_MYTEAMS_SUCC_U(w, fleet, arena); }),
        Frame(ZGSProtocol::ZGS_GET_MYPARTS_START_U, [](auto& w) { return WRITE_ZGS_GET_MYPARTS_START_U(w); }),
        Frame(ZGSProtocol::ZGS_GET_MYPARTS_U,
              [&](auto& w) { return WRITE_ZGS_GET_MYPARTS_U(w, 200, first); }),
        Frame(ZGSProtocol::ZGS_GET_MYPARTS_U,
              [&](auto& w) { return WRITE_ZGS_GET_MYPARTS_U(w, 17, second); }),
        Frame(ZGSProtocol::ZGS_GET_MYPARTS_END_U, [](auto& w) { return WRITE_ZGS_GET_MYPARTS_END_U(w); }),
        Frame(ZGSProtocol::ZGS_GET_MYSTRIKERS_U,
              [&](auto& w) { return WRITE_ZGS_GET_MYSTRIKERS_U(w, 200, strikersA); }),
        Frame(ZGSProtocol::ZGS_GET_MYSTRIKERS_U,
              [&](auto& w) { return WRITE_ZGS_GET_MYSTRIKERS_U(w, 1, strikersB); }),
        Frame(ZGSProtocol::ZGS_GET_MYSPACESHIPEQUIP_U,
              [&](auto& w) {
                  // Only 55 and 56 are brought. Ship 701 below also names 57, which makes its
                  // second slot the one to be mended.
                  return WRITE_ZGS_GET_MYSPACESHIPEQUIP_U(w, 2, {Equip(55), Equip(56)});
              }),
        Frame(ZGSProtocol::ZGS_GET_MYSPACESHIPS_SUCC_U,
              [&](auto& w) {
                  return WRITE_ZGS_GET_MYSPACESHIPS_SUCC_U(w, 2,
                                                           {Ship(700, {55, 0, 0}), Ship(701, {56, 57, -1})});
              }),
    };
    ApplyAll(batch);

    // An assert, because the lines below index up to 216 and must not run on a shorter list.
    ASSERT_EQ(um->m_arrMyparts.size(), 217u);
    EXPECT_EQ(um->m_arrMyparts[0].m_iUniqindex, 1000);
    EXPECT_EQ(um->m_arrMyparts[199].m_iUniqindex, 1199);
    EXPECT_EQ(um->m_arrMyparts[216].m_iUniqindex, 2016);
    // 200 from the first chunk and 1 from the second: a later chunk adds to the table and does not
    // start it anew.
    EXPECT_EQ(um->m_hashMystrikers.size(), 201u);
    EXPECT_EQ(um->m_hashMystrikers.at(5000).m_iLevel, 7);  // as the server sent it
    EXPECT_EQ(um->m_hashMyspaceshipquips.size(), 2u);

    // A slot naming equipment the stream did not bring reads 0; the others keep their values.
    EXPECT_EQ(um->m_hashMyspaceships.at(700).m_arrEquipuniqindexes, (std::array<int32_t, 3>{55, 0, 0}));
    // 57 becomes 0, while -1 is left alone and not treated as a missing piece of equipment.
    EXPECT_EQ(um->m_hashMyspaceships.at(701).m_arrEquipuniqindexes, (std::array<int32_t, 3>{56, 0, -1}));

    // Fleet teams 0..2 are resolved against the filled tables; the fourth is not used.
    const csTeamloadout& team0 = um->m_Myteams[0];
    EXPECT_EQ(team0.m_Spaceship.m_iUniqindex, 700);
    EXPECT_EQ(team0.m_Spaceship.m_strRank, u"B");
    EXPECT_EQ(team0.m_Parts[0].m_iUniqindex, 1000);
    EXPECT_EQ(team0.m_Parts[2].m_iUniqindex, 2016);
    EXPECT_EQ(team0.m_Parts[3].m_iUniqindex, 0);  // part 77 is not owned
    EXPECT_EQ(team0.m_iPartsids[3], 77);          // the number as saved is kept
    EXPECT_EQ(team0.m_iStrikerids, (std::array<int32_t, 2>{1, 0}));
    // A team saved without a ship holds a blank record with number 0.
    EXPECT_EQ(um->m_Myteams[1].m_Spaceship.m_iUniqindex, 0);
    // The slot was sent as 57. Reading 0 here shows that the team copied its ship after the slots
    // were mended; a copy taken earlier would still hold 57.
    EXPECT_EQ(um->m_Myteams[2].m_Spaceship.m_arrEquipuniqindexes[1], 0);  // the mended copy
    EXPECT_EQ(um->m_Pvpsoloteam.m_iSpaceshipid, 700);
    EXPECT_EQ(um->m_Pvp3on3team[0].m_iSpaceshipid, 1);
    EXPECT_EQ(um->m_Pvp3on3team[2].m_iSpaceshipid, 3);
}

// Strikers and ships repeat within one chunk, equipment and parts across two chunks. The later
// record has to win in both cases.
TEST_F(csUserManagerFleetTest, RepeatedNumbersReplaceTheEarlierRecordAndAreLogged) {
    ApplyAll({
        Frame(ZGSProtocol::ZGS_GET_MYSTRIKERS_U,
              [](auto& w) {
                  // Levels 2 and 9 under one number: the table must end with a single entry at
                  // level 9.
                  return WRITE_ZGS_GET_MYSTRIKERS_U(w, 2, {Striker(1, 2), Striker(1, 9)});
              }),
        Frame(ZGSProtocol::ZGS_GET_MYSPACESHIPEQUIP_U,
              [](auto& w) { return WRITE_ZGS_GET_MYSPACESHIPEQUIP_U(w, 1, {Equip(55, 10)}); }),
        Frame(ZGSProtocol::ZGS_GET_MYSPACESHIPEQUIP_U,
              [](auto& w) { return WRITE_ZGS_GET_MYSPACESHIPEQUIP_U(w, 1, {Equip(55, 20)}); }),
        Frame(ZGSProtocol::ZGS_GET_MYPARTS_U,
              [](auto& w) {
                  return WRITE_ZGS_GET_MYPARTS_U(w, 2, {FleetPart(8), FleetPart(9)});
              }),
        Frame(ZGSProtocol::ZGS_GET_MYPARTS_U,
              [](auto& w) { return WRITE_ZGS_GET_MYPARTS_U(w, 1, {FleetPart(8, 1)}); }),
        Frame(ZGSProtocol::ZGS_GET_MYSPACESHIPS_SUCC_U,
              [](auto& w) {
                  // The second record names equipment 55, which is in the batch, so the slot
                  // survives the mending and shows which of the two ships was kept.
                  return WRITE_ZGS_GET_MYSPACESHIPS_SUCC_U(w, 2, {Ship(7, {}), Ship(7, {55, 0, 0})});
              }),
    });
    EXPECT_EQ(um->m_hashMystrikers.size(), 1u);
    EXPECT_EQ(um->m_hashMystrikers.at(1).m_iLevel, 9);
    EXPECT_EQ(um->m_hashMyspaceshipquips.at(55).m_iExp, 20);
    // Parts sit in a list, where a repeat could be appended. A size of 2 and part 8 still at index
    // 0 show that it was found by number and overwritten.
    ASSERT_EQ(um->m_arrMyparts.size(), 2u);
    EXPECT_EQ(um->m_arrMyparts[0].m_iUniqindex, 8);  // replaced in place
    EXPECT_EQ(um->m_arrMyparts[0].m_iLock, 1);
    EXPECT_EQ(um->m_hashMyspaceships.at(7).m_arrEquipuniqindexes[0], 55);
    EXPECT_TRUE(Logged("striker 1 arrived twice"));
    EXPECT_TRUE(Logged("part 8 arrived twice"));
}

// A chunk that does not decode adds nothing, and the batch goes on.
TEST_F(csUserManagerFleetTest, RefusedChunksAddNothing) {
    // Sized for 201 entries, one more than the full chunk of 200 in the batch test. The number 201
    // fits in the first byte, so the others can stay zero.
    PacketEntry tooMany{proto::Op(ZGSProtocol::ZGS_GET_MYPARTS_U), std::vector<uint8_t>(4 + 201 * 43, 0)};
    tooMany.m_arrPayload[0] = 201;
    PacketEntry cut = Frame(ZGSProtocol::ZGS_GET_MYSTRIKERS_U, [](auto& w) {
        return WRITE_ZGS_GET_MYSTRIKERS_U(w, 2, {Striker(1), Striker(2)});
    });
    // One byte short. The first striker is still whole in the payload, yet it must not be filed
    // either.
    cut.m_arrPayload.pop_back();
    // Filled with ones rather than zeros, so that a ship number read from it would not pass for
    // the untouched 0 checked at the end.
    const PacketEntry shortTeams{proto::Op(ZGSProtocol::ZGS_GET_MYTEAMS_SUCC_U),
                                 std::vector<uint8_t>(447, 1)};

    // These calls go straight to the method because the result itself is under test, which
    // ApplyAll would drop.
    EXPECT_FALSE(um->ApplyFleetLoginReply(tooMany));
    EXPECT_FALSE(um->ApplyFleetLoginReply(cut));
    EXPECT_FALSE(um->ApplyFleetLoginReply(shortTeams));
    EXPECT_TRUE(um->ApplyFleetLoginReply(Frame(ZGSProtocol::ZGS_GET_MYSTRIKERS_U, [](auto& w) {
        return WRITE_ZGS_GET_MYSTRIKERS_U(w, 1, {Striker(3)});
    })));
    // Markers, failure replies and other groups' frames are passed over.
    EXPECT_TRUE(um->ApplyFleetLoginReply({proto::Op(ZGSProtocol::ZGS_GET_MYSTRIKERS_FAIL_U), {1, 0, 0, 0}}));
    EXPECT_TRUE(um->ApplyFleetLoginReply({proto::Op(ZGSProtocol::ZGS_GET_MYSPACESHIPEQUIP_START_U), {}}));

    EXPECT_TRUE(um->m_arrMyparts.empty());
    // Striker 3 came after the three refused replies, so it alone shows that a refusal does not
    // stop later frames.
    ASSERT_EQ(um->m_hashMystrikers.size(), 1u);
    EXPECT_EQ(um->m_hashMystrikers.count(3), 1u);
    EXPECT_EQ(um->m_Myteams[0].m_iSpaceshipid, 0);
}

// First means first in the reply, not the lowest index: with indexes {2, 1}, team 2 is rebuilt and
// team 1 is left as it was.
TEST_F(csUserManagerFleetTest, SavedTeamsReplyRebuildsOnlyTheFirstNamedTeam) {
    um->m_hashMyspaceships[700] = Ship(700, {});
    um->m_arrMyparts = {FleetPart(8)};
    // Starting from 5 everywhere shows which counts a reply replaces. The reply's {0, 3, 0, 0}
    // must give {5, 3, 5, 5}, so a 0 leaves the old count standing.
    um->m_iNewquestcount = {5, 5, 5, 5};
    // Team 1 starts without a ship, while the reply offers it ship 700. A rebuild of the second
    // named team would therefore be visible.
    um->m_Myteams[1] = um->ChangeMyteam(Team(0, {}, {}));

    ZGS_CHANGE_MYTEAMS_SUCC_U rec;
    rec.m_iCount = 2;
    rec.m_iTeamindex = {2, 1};
    rec.m_arrDatas = {Team(700, {}, {8, 0, 0, 0}), Team(700, {}, {})};
    rec.m_iNewquestcount = {0, 3, 0, 0};
    ASSERT_TRUE(um->ApplyChangeMyteamsSucc(rec));
    EXPECT_EQ(um->m_Myteams[2].m_Spaceship.m_iUniqindex, 700);
    EXPECT_EQ(um->m_Myteams[2].m_Parts[0].m_iUniqindex, 8);
    EXPECT_EQ(um->m_Myteams[1].m_Spaceship.m_iUniqindex, 0);  // kept as edited
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{5, 3, 5, 5}));

    // A team index outside the three fleet teams, or a reply with no team, changes nothing.
    for (uint8_t index : {uint8_t{3}, uint8_t{255}}) {
        // Only the index differs from the reply accepted above. 3 is the first value past the last
        // fleet team, and 255 is the largest the type can hold.
        rec.m_iTeamindex = {index};
        EXPECT_FALSE(um->ApplyChangeMyteamsSucc(rec));
    }
    ZGS_CHANGE_MYTEAMS_SUCC_U none;
    // Nonzero counts, which would show in the state if they were applied before the reply was
    // refused.
    none.m_iNewquestcount = {9, 9, 9, 9};
    EXPECT_FALSE(um->ApplyChangeMyteamsSucc(none));
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{5, 3, 5, 5}));
}

// A grown striker reaches every team that flies it, first slot and second, mission teams and
// arena teams alike; a team without it keeps what it holds.
TEST_F(csUserManagerFleetTest, AGrownStrikerReplacesItsCopiesInEveryTeam) {
    // Striker 41 is placed in a first slot, a second slot and the last arena team, and 42 stands
    // beside them at the same level 3. Only a match by number can raise the first three to 8 and
    // leave 42 alone.
    um->m_Myteams[0].m_Strikers[0] = Striker(41, 3);
    um->m_Myteams[1].m_Strikers[1] = Striker(41, 3);
    um->m_Pvp3on3team[2].m_Strikers[0] = Striker(41, 3);
    um->m_Myteams[2].m_Strikers[0] = Striker(42, 3);
    // The striker is not in m_hashMystrikers here, so the refresh has to work from the record
    // passed in.
    um->RefreshStriker(Striker(41, 8));
    EXPECT_EQ(um->m_Myteams[0].m_Strikers[0].m_iLevel, 8);
    EXPECT_EQ(um->m_Myteams[1].m_Strikers[1].m_iLevel, 8);
    EXPECT_EQ(um->m_Pvp3on3team[2].m_Strikers[0].m_iLevel, 8);
    EXPECT_EQ(um->m_Myteams[2].m_Strikers[0].m_iLevel, 3);
}

}  // namespace
