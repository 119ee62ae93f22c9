// The login batch's operator, equipment, relationship and arrangement frames filling a state.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/debug/Debug.h"
#include "game/data/csJsondatas.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/state/csUserManager.h"
#include "testkit/Frames.h"

namespace {

using namespace csWRITE_ZGSProtocol;

using testkit::Frame;

ZGS_MYOPERATOR Op(int32_t uniq, int32_t kind, std::u16string rank, int64_t exp, int32_t equip = 0) {
    ZGS_MYOPERATOR o;
    o.m_iUniqindex = uniq;
    o.m_iOperatorindex = kind;
    o.m_strRank = std::move(rank);
    o.m_lExp = exp;
    o.m_iLevel = 99;  // the server's level is replaced at login
    o.m_iEquipuniqindex = equip;
    return o;
}

ZGS_MYOPERATOREQUIP Piece(int32_t uniq, int32_t exp = 0) {
    static const std::u16string rank(u"C");
    ZGS_MYOPERATOREQUIP e;
    e.m_iUniqindex = uniq;
    e.m_iExp = exp;
    e.m_strRank = rank;
    return e;
}

class csUserManagerCollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Reset();
        eng::Debug::SetCaptureForTests(&log);
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
        data = eng::GameObject::Create("data")->AddComponent<csJsondatas>();
        data->m_hashOperators[23] = std::make_shared<jsOperatordata>();
        data->m_hashOperators[24] = std::make_shared<jsOperatordata>();
        auto c = std::make_shared<jsOperatorlevelupinfo>();
        c->MAXLEVEL = 3;
        data->m_hashOperatorlevelupinfo["C"] = c;
        auto s = std::make_shared<jsOperatorlevelupinfo>();
        s->MAXLEVEL = 10;
        data->m_hashOperatorlevelupinfo["S"] = s;
        // level -> total experience; five rows
        data->m_hashOperatorexpinfo = {{1, 0}, {2, 100}, {3, 300}, {4, 600}, {5, 1000}};
    }
    void TearDown() override {
        eng::World::Reset();
        eng::Debug::SetCaptureForTests(nullptr);
    }
    bool Logged(const std::string& text) const {
        for (const auto& l : log) {
            if (l.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> log;
    csUserManager* um = nullptr;
    csJsondatas* data = nullptr;
};

TEST_F(csUserManagerCollectionTest, OperatorLevelFollowsRankLimitAndExperienceTable) {
    struct Case {
        std::u16string rank;
        int64_t exp;
        int32_t level;
    };
    const Case cases[] = {
        {u"S", 0, 1},     {u"S", 99, 1},   {u"S", 100, 2},
        {u"S", 999, 4},   {u"S", 1000, 5}, {u"S", 1 << 30, 5},  // the table's row count caps it
        {u"C", 1000, 3},                                        // the rank's limit caps it
        {u"SS", 1000, 1},                                       // a rank the table lacks: level 1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(csUserManager::OperatorLevelFor(*data, c.rank, c.exp), c.level) << c.exp;
    }
}

// A batch as the server sends it: the roster, equipment in two chunks of 200 and 37 between
// their stream markers, both relationship tracks and the arrangements; frames of other groups
// pass untouched.
TEST_F(csUserManagerCollectionTest, LoginBatchInChunksFillsTheState) {
    std::vector<ZGS_MYOPERATOREQUIP> first, second;
    for (int32_t i = 0; i < 200; ++i) first.push_back(Piece(1000 + i));
    for (int32_t i = 0; i < 37; ++i) second.push_back(Piece(2000 + i));
    NetLobbyeditset set;
    set.m_iUniqindex = 40;
    set.m_iDelegateslot = 2;
    set.m_arrEditdatas[1].m_iMyoperator = 501;
    set.m_arrEditdatas[3].m_iMyoperator = 502;

    const std::vector<PacketEntry> batch = {
        Frame(ZGSProtocol::ZGS_GET_MYOPERATORS_SUCC_U,
              [](proto::Writer& w) {
                  return WRITE_ZGS_GET_MYOPERATORS_SUCC_U(
                      w, 4,
                      {Op(501, 23, u"S", 350, 1005), Op(502, 24, u"C", 5000, 777), Op(503, 99, u"S", 0)});
              }),
        PacketEntry{proto::Op(ZGSProtocol::ZGS_GET_MYOPERATOREQUIP_START_U), {}},
        Frame(ZGSProtocol::ZGS_GET_MYOPERATOREQUIP_U,
              [&](proto::Writer& w) { return WRITE_ZGS_GET_MYOPERATOREQUIP_U(w, 200, first); }),
        Frame(ZGSProtocol::ZGS_GET_MYOPERATOREQUIP_U,
              [&](proto::Writer& w) { return WRITE_ZGS_GET_MYOPERATOREQUIP_U(w, 37, second); }),
        PacketEntry{proto::Op(ZGSProtocol::ZGS_GET_MYOPERATOREQUIP_END_U), {}},
        Frame(ZGSProtocol::ZGS_GET_MYRELATIONSHIPS_SUCC_U,
              [](proto::Writer& w) {
                  return WRITE_ZGS_GET_MYRELATIONSHIPS_SUCC_U(w, 2, {3001, 3005}, 1);
              }),
        Frame(ZGSProtocol::ZGS_GET_MYRELATIONSHIPS_SUCC_U,
              [](proto::Writer& w) { return WRITE_ZGS_GET_MYRELATIONSHIPS_SUCC_U(w, 1, {3002}, 0); }),
        Frame(ZGSProtocol::ZGS_GET_LOBBYOPERATOREDIT_U,
              [&](proto::Writer& w) { return WRITE_ZGS_GET_LOBBYOPERATOREDIT_U(w, 1, {set}, 40); }),
        PacketEntry{proto::Op(ZGSProtocol::ZGS_GET_MYPARTS_U), {1, 2, 3}},  // another group's frame
    };
    std::vector<NetLobbyeditset> sets;
    for (const PacketEntry& e : batch) EXPECT_TRUE(um->ApplyCollectionLoginReply(e, *data, &sets));
    um->FinishCollectionLogin();

    // Only the three-element roster was sent (count 4 pads one default operator of kind 0).
    ASSERT_EQ(um->m_hashMyoperators.size(), 2u);  // kind 99 and kind 0 are not in the table
    EXPECT_EQ(um->m_hashMyoperators.at(501).m_iLevel, 3);
    EXPECT_EQ(um->m_hashMyoperators.at(502).m_iLevel, 3);
    EXPECT_EQ(um->m_hashMyoperators.at(501).m_iEquipuniqindex, 1005);  // a piece it owns
    EXPECT_EQ(um->m_hashMyoperators.at(502).m_iEquipuniqindex, 0);     // 777 is not owned
    EXPECT_EQ(um->m_hashMyoperatorequips.size(), 237u);
    EXPECT_EQ(um->m_arrRelationCompleteindexes[0], (std::vector<int32_t>{3002}));
    EXPECT_EQ(um->m_arrRelationCompleteindexes[1], (std::vector<int32_t>{3001, 3005}));
    EXPECT_EQ(um->m_iSelectededitorindex, 40);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].m_iDelegateslot, 1);  // slot 2 was empty: the first slot with an operator
}

TEST_F(csUserManagerCollectionTest, DuplicateUniqueNumbersKeepTheLaterRecordAndAreLogged) {
    um->ApplyGetMyoperatorequipChunk(ZGS_GET_MYOPERATOREQUIP_U{2, {Piece(7, 10), Piece(8)}});
    um->ApplyGetMyoperatorequipChunk(ZGS_GET_MYOPERATOREQUIP_U{1, {Piece(7, 20)}});
    EXPECT_EQ(um->m_hashMyoperatorequips.size(), 2u);
    EXPECT_EQ(um->m_hashMyoperatorequips.at(7).m_iExp, 20);
    EXPECT_TRUE(Logged("operator equipment 7 arrived twice"));

    um->ApplyGetMyoperatorsSucc(ZGS_GET_MYOPERATORS_SUCC_U{2, {Op(5, 23, u"S", 0), Op(5, 24, u"S", 100)}},
                                *data);
    EXPECT_EQ(um->m_hashMyoperators.size(), 1u);
    EXPECT_EQ(um->m_hashMyoperators.at(5).m_iOperatorindex, 24);
    EXPECT_TRUE(Logged("operator 5 arrived twice"));
}

TEST_F(csUserManagerCollectionTest, FramesThatDoNotDecodeOrNameNoTrackChangeNothing) {
    // 201 pieces: refused, nothing applied.
    std::vector<uint8_t> tooMany(4 + 201 * 32, 0);
    tooMany[0] = 201;
    EXPECT_FALSE(
        um->ApplyCollectionLoginReply({proto::Op(ZGSProtocol::ZGS_GET_MYOPERATOREQUIP_U), tooMany}, *data));
    EXPECT_TRUE(um->m_hashMyoperatorequips.empty());
    // A roster cut short.
    const auto roster = Frame(ZGSProtocol::ZGS_GET_MYOPERATORS_SUCC_U, [](proto::Writer& w) {
        return WRITE_ZGS_GET_MYOPERATORS_SUCC_U(w, 1, {Op(501, 23, u"S", 0)});
    });
    PacketEntry cut{roster.m_iOpcode, {roster.m_arrPayload.begin(), roster.m_arrPayload.end() - 1}};
    EXPECT_FALSE(um->ApplyCollectionLoginReply(cut, *data));
    EXPECT_TRUE(um->m_hashMyoperators.empty());
    EXPECT_TRUE(Logged("does not decode"));

    // A reward track the state has no list for is ignored, not used as an index.
    um->ApplyGetMyrelationshipsSucc(ZGS_GET_MYRELATIONSHIPS_SUCC_U{1, {3001}, 2});
    um->ApplyGetMyrelationshipsSucc(ZGS_GET_MYRELATIONSHIPS_SUCC_U{1, {3001}, -1});
    EXPECT_TRUE(um->m_arrRelationCompleteindexes[0].empty());
    EXPECT_TRUE(um->m_arrRelationCompleteindexes[1].empty());
}

TEST_F(csUserManagerCollectionTest, LobbyDelegateMending) {
    struct Case {
        int32_t delegate;
        std::array<int32_t, 4> operators;
        int32_t expected;
    };
    const Case cases[] = {
        {2, {0, 501, 0, 502}, 1},  // empty delegate: the first slot with an operator
        {1, {0, 501, 0, 502}, 1},  // a filled delegate stays
        {0, {0, 0, 0, 0}, 0},      // no operator at all: as received
        {7, {0, 501, 0, 502}, 7},  // above 3 counts as slot 3, which is filled: kept as received
        {7, {0, 501, 0, 0}, 1},    // above 3 counts as slot 3, empty: moved
        {-2, {0, 0, 503, 0}, 2},   // below 0 counts as slot 0, empty: moved
        {3, {-1, 0, 0, 0}, 3},     // a negative number is no operator, yet not an empty slot
    };
    for (const Case& c : cases) {
        NetLobbyeditset set;
        set.m_iDelegateslot = c.delegate;
        for (size_t k = 0; k < 4; ++k) set.m_arrEditdatas[k].m_iMyoperator = c.operators[k];
        csUserManager::FixLobbyDelegate(set);
        EXPECT_EQ(set.m_iDelegateslot, c.expected) << c.delegate;
    }
}

}  // namespace
