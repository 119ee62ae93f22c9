// Spaceships: the owned spaceships at login, buying, level-up, rank-up, the level reset with its
// refund, a team's spaceship look and the milestone reward.
//
// Owned spaceships travel as ZGS_MYSPACESHIP (always with its three equipment slots), teams as
// ZGS_MYTEAM and item stacks as ZGS_MYITEM; an embedded record is a one-element array.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsShapes.h"

// The spaceships arrive in the login batch only; the request exists for completeness.
WEX_ZGS_PREFIX_REQUEST(ZGS_GET_MYSPACESHIPS)

struct ZGS_GET_MYSPACESHIPS_SUCC_U {
    // Upper limit for the list: 200 ships of 32 bytes behind a 4-byte count make the longest
    // message 4 + 200 * 32 = 6404 bytes.
    static constexpr int32_t kMaxDatas = 200;
    int32_t m_iCount = 0;
    std::vector<ZGS_MYSPACESHIP> m_arrDatas;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // One Layout serves both directions: the same walk over the members writes a record and
        // fills one, so the two sides cannot drift apart in field order. The count goes out first
        // and only the listed ships follow, without padding up to the limit; an empty list is just
        // the 4 count bytes.
        v.CountedArray("DATAS", m.m_iCount, m.m_arrDatas, kMaxDatas);
    }
};

// The macro also covers the reader, which is why the failure replies have no csREAD line in the
// namespace at the end of the header. Such a reply is 4 bytes long.
WEX_ZGS_RESULT_REPLY(ZGS_GET_MYSPACESHIPS_FAIL_U)

struct ZGS_SPACESHIP_LEVELUP {
    // Every request struct here starts with these two members, because RequestPrefix is handed the
    // whole record and takes them from it.
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMyspaceshipindex = 0;
    int32_t m_iBatch = 0;  // 0 one level, 1 batch level-up
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The prefix has to come first: session and user fill bytes 0 to 7, so the spaceship
        // number starts at 8 and the batch flag at 12, 16 bytes in all.
        proto::RequestPrefix(v, m);
        v.I32("MYSPACESHIPINDEX", m.m_iMyspaceshipindex);
        v.I32("BATCH", m.m_iBatch);
    }
};

struct ZGS_SPACESHIP_LEVELUP_SUCC_U {
    // At most ten stacks of 8 bytes, so this reply is between 36 and 116 bytes long.
    static constexpr int32_t kMaxItems = 10;
    int32_t m_iMyspaceshipindex = 0;
    int32_t m_Nextlevel = 0;
    // 64 bits wide because gold can pass the int32_t range; the tests send 5000000000.
    int64_t m_lGold = 0;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;  // new totals; added when the player holds none
    ZgsQuestcounts m_iNewquestcount{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("MYSPACESHIPINDEX", m.m_iMyspaceshipindex);
        v.I32("NEXTLEVEL", m.m_Nextlevel);
        v.I64("GOLD", m.m_lGold);
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
        // Four 32-bit counters behind a list of varying length, so their offset is 20 + 8 * item
        // count: byte 20 with no stacks, byte 100 with ten. They can only be found once the count
        // has been read.
        v.Array("NEWQUESTCOUNT", m.m_iNewquestcount);
    }
};

// Any code other than 0 and 1: a material is missing.
WEX_ZGS_RESULT_REPLY(ZGS_SPACESHIP_LEVELUP_FAIL_U)

struct ZGS_SPACESHIP_RANKUP {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMyspaceshipindex = 0;
    std::u16string m_strNextrank;  // 4 units
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MYSPACESHIPINDEX", m.m_iMyspaceshipindex);
        // The text takes kZgsRankBytes whatever its length, two bytes per unit with zeros behind
        // it: "S" becomes 53 00 and six zero bytes, an empty rank eight zeros. This keeps the
        // request at 8 + 4 + 8 = 20 bytes.
        v.Text("NEXTRANK", m.m_strNextrank, kZgsRankBytes);
    }
};

// Not the level-up reply with a rank added: gold and next level change places. The rank starts at
// byte 4, gold at 12, the level at 20, the item count at 24 and the stacks at 28.
struct ZGS_SPACESHIP_RANKUP_SUCC_U {
    static constexpr int32_t kMaxItems = 10;
    int32_t m_iMyspaceshipindex = 0;
    std::u16string m_strNextrank;
    int64_t m_lGold = 0;
    int32_t m_Nextlevel = 0;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;  // new totals; added when the player holds none
    ZgsQuestcounts m_iNewquestcount{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("MYSPACESHIPINDEX", m.m_iMyspaceshipindex);
        v.Text("NEXTRANK", m.m_strNextrank, kZgsRankBytes);
        // Byte 12 is not a multiple of 8: fields are packed without alignment gaps, so a payload
        // must be decoded field by field and cannot be overlaid with a struct.
        v.I64("GOLD", m.m_lGold);
        v.I32("NEXTLEVEL", m.m_Nextlevel);
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
        // Starts at 28 + 8 * item count, so one stack puts the counters at byte 36 and ends the
        // message at 52.
        v.Array("NEWQUESTCOUNT", m.m_iNewquestcount);
    }
};

// Any code other than 0 and 1 is the item number of a missing material.
WEX_ZGS_RESULT_REPLY(ZGS_SPACESHIP_RANKUP_FAIL_U)

struct ZGS_BUY_SPACESHIP {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iBuyindex = 0;  // spaceship kind
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        // Names a kind, not an owned ship, since the ship has no number of its own until the
        // success reply brings it.
        v.I32("BUYINDEX", m.m_iBuyindex);
    }
};

// Has no list of varying length, so every offset is fixed: ship 0, crystals 32, gold 36, counters
// 44, 60 bytes in all.
struct ZGS_BUY_SPACESHIP_SUCC_U {
    std::array<ZGS_MYSPACESHIP, 1> m_arrDatas{};  // the new spaceship with its number
    int32_t m_iCrystal = 0;
    int64_t m_lMygold = 0;
    ZgsQuestcounts m_iNewquestcount{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // Array writes no count, unlike CountedArray, so the crystals follow the 32 ship bytes
        // directly. Switching to a counted list would move every later field by 4 bytes.
        v.Array("DATAS", m.m_arrDatas);
        v.I32("CRYSTAL", m.m_iCrystal);
        v.I64("MYGOLD", m.m_lMygold);
        v.Array("NEWQUESTCOUNT", m.m_iNewquestcount);
    }
};

// 1 not enough gold, 2 not enough crystals.
WEX_ZGS_RESULT_REPLY(ZGS_BUY_SPACESHIP_FAIL_U)

// No screen sends it; a team's look is saved with the team.
struct ZGS_CHANGE_TEAM_SPACESHIPSKIN {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iTeamgroup = 0;
    int32_t m_iTeamindex = 0;
    std::u16string m_strNewskinrank;
    int32_t m_iNewskinindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("TEAMGROUP", m.m_iTeamgroup);
        v.I32("TEAMINDEX", m.m_iTeamindex);
        // Fills bytes 16 to 23 whatever the rank's length, so the skin number is always at 24 and
        // the request is 28 bytes.
        v.Text("NEWSKINRANK", m.m_strNewskinrank, kZgsRankBytes);
        v.I32("NEWSKININDEX", m.m_iNewskinindex);
    }
};

struct ZGS_CHANGE_TEAM_SPACESHIPSKIN_SUCC_U {
    int32_t m_iTeamgroup = 0;
    int32_t m_iTeamindex = 0;
    std::array<ZGS_MYTEAM, 1> m_arrDatas{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("TEAMGROUP", m.m_iTeamgroup);
        v.I32("TEAMINDEX", m.m_iTeamindex);
        // The whole team record follows, not just the changed look; it takes 56 of the reply's 64
        // bytes and, as a one-element array, has no count.
        v.Array("DATAS", m.m_arrDatas);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_CHANGE_TEAM_SPACESHIPSKIN_FAIL_U)

struct ZGS_RECV_MILESTONESKIN {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMilestoneindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        // The only field of its own, at byte 8, which makes a request of 12 bytes.
        v.I32("MILESTONEINDEX", m.m_iMilestoneindex);
    }
};

// Three int32_t fields in 12 bytes. Since they have the same size, a changed order would still
// decode without an error and show only as wrong values.
struct ZGS_RECV_MILESTONESKIN_SUCC_U {
    int32_t m_iSkinitemindex = 0;
    int32_t m_iMilestonepoint = 0;
    int32_t m_iLastMilestoneskin = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("SKINITEMINDEX", m.m_iSkinitemindex);
        v.I32("MILESTONEPOINT", m.m_iMilestonepoint);
        v.I32("LASTMILESTONESKIN", m.m_iLastMilestoneskin);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_RECV_MILESTONESKIN_FAIL_U)

struct ZGS_REFUND_SPACESHIP {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    // The same 12-byte shape as the buy and milestone requests: prefix plus one integer. The
    // payload alone does not tell them apart, so the reader has to be chosen by message.
    int32_t m_iMyspaceshipindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MYSPACESHIPINDEX", m.m_iMyspaceshipindex);
    }
};

struct ZGS_REFUND_SPACESHIP_SUCC_U {
    // Applies to each list separately, so a reply can carry 20 stacks and reach 24 + 20 * 8 = 184
    // bytes.
    static constexpr int32_t kMaxItems = 10;
    int32_t m_iListcount = 0;
    // Unlike the item lists of the level-up and rank-up replies, these are not totals: they must
    // be added to what the player holds, not put in its place.
    std::vector<ZGS_MYITEM> m_arrListitems;  // amounts given back
    int32_t m_iSecondcount = 0;
    std::vector<ZGS_MYITEM> m_arrSeconditems;  // amounts given back
    int64_t m_lMygold = 0;
    int32_t m_iMyspaceshipindex = 0;
    int32_t m_iCrystal = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("LISTITEMS", m.m_iListcount, m.m_arrListitems, kMaxItems);
        // The second count sits right behind the first list, at 4 + 8 * first count: byte 4 when
        // that list is empty, byte 12 after one stack.
        v.CountedArray("SECONDITEMS", m.m_iSecondcount, m.m_arrSeconditems, kMaxItems);
        // Gold starts at 8 + 8 * (first count + second count). One and two stacks put it at byte
        // 32, the spaceship number at 40 and the crystals at 44.
        v.I64("MYGOLD", m.m_lMygold);
        v.I32("MYSPACESHIPINDEX", m.m_iMyspaceshipindex);
        v.I32("CRYSTAL", m.m_iCrystal);
    }
};

// 1 nothing shown, 2 not enough crystals.
WEX_ZGS_RESULT_REPLY(ZGS_REFUND_SPACESHIP_FAIL_U)

namespace csWRITE_ZGSProtocol {
// Writers take the stream first and then the fields in the order they are sent. Where a list has a
// count, it is a separate argument, and the tests pass the vector's size for it.
int64_t WRITE_ZGS_GET_MYSPACESHIPS_SUCC_U(proto::Writer& stream, int32_t count,
                                          const std::vector<ZGS_MYSPACESHIP>& datas);
int64_t WRITE_ZGS_SPACESHIP_LEVELUP(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                    int32_t myspaceshipindex, int32_t batch);
int64_t WRITE_ZGS_SPACESHIP_LEVELUP_SUCC_U(proto::Writer& stream, int32_t myspaceshipindex, int32_t nextlevel,
                                           int64_t gold, int32_t itemcount,
                                           const std::vector<ZGS_MYITEM>& items,
                                           const ZgsQuestcounts& newquestcount);
int64_t WRITE_ZGS_SPACESHIP_RANKUP(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                   int32_t myspaceshipindex, const std::u16string& nextrank);
int64_t WRITE_ZGS_SPACESHIP_RANKUP_SUCC_U(proto::Writer& stream, int32_t myspaceshipindex,
                                          const std::u16string& nextrank, int64_t gold, int32_t nextlevel,
                                          int32_t itemcount, const std::vector<ZGS_MYITEM>& items,
                                          const ZgsQuestcounts& newquestcount);
int64_t WRITE_ZGS_BUY_SPACESHIP(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                int32_t buyindex);
int64_t WRITE_ZGS_BUY_SPACESHIP_SUCC_U(proto::Writer& stream, const std::array<ZGS_MYSPACESHIP, 1>& datas,
                                       int32_t crystal, int64_t mygold, const ZgsQuestcounts& newquestcount);
int64_t WRITE_ZGS_CHANGE_TEAM_SPACESHIPSKIN(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                            int32_t teamgroup, int32_t teamindex,
                                            const std::u16string& newskinrank, int32_t newskinindex);
int64_t WRITE_ZGS_CHANGE_TEAM_SPACESHIPSKIN_SUCC_U(proto::Writer& stream, int32_t teamgroup,
                                                   int32_t teamindex, const std::array<ZGS_MYTEAM, 1>& datas);
int64_t WRITE_ZGS_RECV_MILESTONESKIN(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                     int32_t milestoneindex);
int64_t WRITE_ZGS_RECV_MILESTONESKIN_SUCC_U(proto::Writer& stream, int32_t skinitemindex,
                                            int32_t milestonepoint, int32_t lastmilestoneskin);
int64_t WRITE_ZGS_REFUND_SPACESHIP(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                   int32_t myspaceshipindex);
int64_t WRITE_ZGS_REFUND_SPACESHIP_SUCC_U(proto::Writer& stream, int32_t listcount,
                                          const std::vector<ZGS_MYITEM>& listitems, int32_t secondcount,
                                          const std::vector<ZGS_MYITEM>& seconditems, int64_t mygold,
                                          int32_t myspaceshipindex, int32_t crystal);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// A reader fills the caller's rec and reports success through its bool. A payload that ends too
// early gives false, so check the result before using rec.
bool csREAD_ZGS_GET_MYSPACESHIPS_SUCC_U(proto::Payload payload, ZGS_GET_MYSPACESHIPS_SUCC_U& rec);
bool csREAD_ZGS_SPACESHIP_LEVELUP(proto::Payload payload, ZGS_SPACESHIP_LEVELUP& rec);
bool csREAD_ZGS_SPACESHIP_LEVELUP_SUCC_U(proto::Payload payload, ZGS_SPACESHIP_LEVELUP_SUCC_U& rec);
bool csREAD_ZGS_SPACESHIP_RANKUP(proto::Payload payload, ZGS_SPACESHIP_RANKUP& rec);
bool csREAD_ZGS_SPACESHIP_RANKUP_SUCC_U(proto::Payload payload, ZGS_SPACESHIP_RANKUP_SUCC_U& rec);
bool csREAD_ZGS_BUY_SPACESHIP(proto::Payload payload, ZGS_BUY_SPACESHIP& rec);
bool csREAD_ZGS_BUY_SPACESHIP_SUCC_U(proto::Payload payload, ZGS_BUY_SPACESHIP_SUCC_U& rec);
bool csREAD_ZGS_CHANGE_TEAM_SPACESHIPSKIN(proto::Payload payload, ZGS_CHANGE_TEAM_SPACESHIPSKIN& rec);
bool csREAD_ZGS_CHANGE_TEAM_SPACESHIPSKIN_SUCC_U(proto::Payload payload,
                                                 ZGS_CHANGE_TEAM_SPACESHIPSKIN_SUCC_U& rec);
bool csREAD_ZGS_RECV_MILESTONESKIN(proto::Payload payload, ZGS_RECV_MILESTONESKIN& rec);
bool csREAD_ZGS_RECV_MILESTONESKIN_SUCC_U(proto::Payload payload, ZGS_RECV_MILESTONESKIN_SUCC_U& rec);
bool csREAD_ZGS_REFUND_SPACESHIP(proto::Payload payload, ZGS_REFUND_SPACESHIP& rec);
bool csREAD_ZGS_REFUND_SPACESHIP_SUCC_U(proto::Payload payload, ZGS_REFUND_SPACESHIP_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol
