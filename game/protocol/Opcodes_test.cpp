/*
 * Pins the numbers and names that the .def lists produce, since an opcode's value comes from its
 * position in a list. Chosen members are compared with literal values and the member counts with
 * literal totals, so a line inserted, removed or moved there is likely to fail here. The other
 * tests walk each server's range to its end and try values at and beyond the edges in ServerOf,
 * OpcodeName and FailureReplyOf.
 */
#include "game/protocol/Opcodes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Holds the value the enumeration gives, the literal it must equal and the member's name. A member
// inserted in a list raises every later one of that server by one, so the pinned rows behind it
// fail while those ahead still pass.
struct Pinned {
    int32_t value;
    int32_t expected;
    const char* name;
};

// Opcodes that other parts of the client and the servers quote by number.
const Pinned kPinned[] = {
    {proto::Op(ACSProtocol::ACS_VERSION), 0x10000000, "ACS_VERSION"},
    {proto::Op(ACSProtocol::ACS_SERVERINFO), 0x10000001, "ACS_SERVERINFO"},
    {proto::Op(ACSProtocol::ACS_SERVERINFO_SUCC_U2), 0x10000003, "ACS_SERVERINFO_SUCC_U2"},
    {proto::Op(ACSProtocol::ACSProtocol_END), 0x10000005, "ACSProtocol_END"},
    {proto::Op(ZGSProtocol::ZGS_VERSION), 0x20000000, "ZGS_VERSION"},
    {proto::Op(ZGSProtocol::ZGS_PACKET_END_U), 0x20000001, "ZGS_PACKET_END_U"},
    {proto::Op(ZGSProtocol::ZGS_LOGIN), 0x20000002, "ZGS_LOGIN"},
    {proto::Op(ZGSProtocol::ZGS_LOGIN_SUCC_U), 0x20000003, "ZGS_LOGIN_SUCC_U"},
    {proto::Op(ZGSProtocol::ZGS_GET_MYPARTS_START_U), 0x2000000F, "ZGS_GET_MYPARTS_START_U"},
    {proto::Op(ZGSProtocol::ZGS_REGIST_ACCOUNT), 0x20000023, "ZGS_REGIST_ACCOUNT"},
    {proto::Op(ZGSProtocol::ZGS_SEND_MAIL), 0x20000029, "ZGS_SEND_MAIL"},
    {proto::Op(ZGSProtocol::ZGS_MISSION_START), 0x2000002F, "ZGS_MISSION_START"},
    {proto::Op(ZGSProtocol::ZGS_COMPLETE_WAVE), 0x20000032, "ZGS_COMPLETE_WAVE"},
    {proto::Op(ZGSProtocol::ZGS_COMPLETE_MISSION_U), 0x20000033, "ZGS_COMPLETE_MISSION_U"},
    {proto::Op(ZGSProtocol::ZGS_WAVE_RESTART), 0x20000039, "ZGS_WAVE_RESTART"},
    {proto::Op(ZGSProtocol::ZGS_USE_PACKAGE_ITEM), 0x20000069, "ZGS_USE_PACKAGE_ITEM"},
    {proto::Op(ZGSProtocol::ZGS_GET_MYEXTRASTORE_ITEMS), 0x20000086, "ZGS_GET_MYEXTRASTORE_ITEMS"},
    {proto::Op(ZGSProtocol::ZGS_CHANGE_MYEXTRASTORE_ITEMS), 0x2000008C, "ZGS_CHANGE_MYEXTRASTORE_ITEMS"},
    {proto::Op(ZGSProtocol::ZGS_GET_MYMAILS), 0x20000095, "ZGS_GET_MYMAILS"},
    {proto::Op(ZGSProtocol::ZGS_SET_MYMAIL_DEL), 0x200000A0, "ZGS_SET_MYMAIL_DEL"},
    {proto::Op(ZGSProtocol::ZGS_EXCHANGE_PUBLICESSENCE), 0x200000A9, "ZGS_EXCHANGE_PUBLICESSENCE"},
    {proto::Op(ZGSProtocol::ZGS_GACHYA_NEW), 0x200000C1, "ZGS_GACHYA_NEW"},
    {proto::Op(ZGSProtocol::ZGS_COMPLETE_DECOY_U), 0x200000DB, "ZGS_COMPLETE_DECOY_U"},
    {proto::Op(ZGSProtocol::ZGS_GET_MYQUEST), 0x200000E9, "ZGS_GET_MYQUEST"},
    {proto::Op(ZGSProtocol::ZGS_USE_COUPONITEM), 0x200000F5, "ZGS_USE_COUPONITEM"},
    {proto::Op(ZGSProtocol::ZGS_CHANGE_PUSHSETTING), 0x20000110, "ZGS_CHANGE_PUSHSETTING"},
    {proto::Op(ZGSProtocol::ZGS_REWARD_MYQUEST_ALL), 0x2000011F, "ZGS_REWARD_MYQUEST_ALL"},
    {proto::Op(ZGSProtocol::ZGS_GET_TEAGONGJI), 0x20000131, "ZGS_GET_TEAGONGJI"},
    {proto::Op(ZGSProtocol::ZGS_GET_TEAGONGJI_SUCC_U), 0x20000132, "ZGS_GET_TEAGONGJI_SUCC_U"},
    {proto::Op(ZGSProtocol::ZGS_GET_TEAGONGJI_FAIL_U), 0x20000133, "ZGS_GET_TEAGONGJI_FAIL_U"},
    {proto::Op(ZGSProtocol::ZGS_PING), 0x2000013A, "ZGS_PING"},
    {proto::Op(ZGSProtocol::ZGS_ACCOUNT_WIDTHDRAWAL), 0x2000013B, "ZGS_ACCOUNT_WIDTHDRAWAL"},
    {proto::Op(ZGSProtocol::ZGS_CHECK_ATTENDANCE), 0x2000014A, "ZGS_CHECK_ATTENDANCE"},
    {proto::Op(ZGSProtocol::ZGS_GET_USERINFO), 0x20000150, "ZGS_GET_USERINFO"},
    {proto::Op(ZGSProtocol::ZGS_CHANGED_RANKINGS), 0x20000167, "ZGS_CHANGED_RANKINGS"},
    {proto::Op(ZGSProtocol::ZGS_REFUND_ITEM), 0x2000018C, "ZGS_REFUND_ITEM"},
    {proto::Op(ZGSProtocol::ZGS_GET_GONGJIS), 0x20000195, "ZGS_GET_GONGJIS"},
    {proto::Op(ZGSProtocol::ZGS_GACHYA_NEW_MANAGER), 0x200001A4, "ZGS_GACHYA_NEW_MANAGER"},
    {proto::Op(ZGSProtocol::ZGS_COMPLETE_ABYSSWAVE), 0x200001AE, "ZGS_COMPLETE_ABYSSWAVE"},
    {proto::Op(ZGSProtocol::ZGS_PVP3ON3_NEW_COMPLETEWAVE_END_U), 0x200001B9,
     "ZGS_PVP3ON3_NEW_COMPLETEWAVE_END_U"},
    {proto::Op(ZGSProtocol::ZGS_SWEEP_MISSION), 0x200001C7, "ZGS_SWEEP_MISSION"},
    {proto::Op(ZGSProtocol::ZGS_GET_MYPAIDMISSIONS), 0x200001DF, "ZGS_GET_MYPAIDMISSIONS"},
    {proto::Op(ZGSProtocol::ZGS_MYPAIDMISSIONS_COMPLETE), 0x200001E2, "ZGS_MYPAIDMISSIONS_COMPLETE"},
    {proto::Op(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE), 0x200001E7,
     "ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE"},
    {proto::Op(ZGSProtocol::ZGS_LEAVE_INVASION_M), 0x200001F1, "ZGS_LEAVE_INVASION_M"},
    {proto::Op(ZGSProtocol::ZGS_WAR_INVASION_RESULT), 0x200001FE, "ZGS_WAR_INVASION_RESULT"},
    {proto::Op(ZGSProtocol::ZGS_ENTER_INVASION_ALIM_U), 0x20000204, "ZGS_ENTER_INVASION_ALIM_U"},
    {proto::Op(ZGSProtocol::ZGSProtocol_END), 0x20000205, "ZGSProtocol_END"},
    {proto::Op(CHSProtocol::CHS_LOGIN), 0x30000001, "CHS_LOGIN"},
    {proto::Op(CHSProtocol::CHS_GET_CHAT_HISTORY), 0x30000004, "CHS_GET_CHAT_HISTORY"},
    {proto::Op(CHSProtocol::CHS_CHAT), 0x30000007, "CHS_CHAT"},
    {proto::Op(CHSProtocol::CHS_CHAT_M), 0x3000000A, "CHS_CHAT_M"},
    {proto::Op(CHSProtocol::CHS_PING), 0x3000000B, "CHS_PING"},
    {proto::Op(CHSProtocol::CHS_DELETE_CHAT_M), 0x30000011, "CHS_DELETE_CHAT_M"},
    {proto::Op(CHSProtocol::CHSProtocol_END), 0x30000015, "CHSProtocol_END"},
    {proto::Op(GPSProtocol::GPS_CHECK_PAYMENT), 0x40000004, "GPS_CHECK_PAYMENT"},
    {proto::Op(GPSProtocol::GPS_PING), 0x40000007, "GPS_PING"},
    {proto::Op(GPSProtocol::GPSProtocol_END), 0x40000008, "GPSProtocol_END"},
    {proto::Op(CHKProtocol::CHK_PHONEINFO), 0x50000001, "CHK_PHONEINFO"},
    {proto::Op(CHKProtocol::CHK_PHONEINFO2), 0x50000002, "CHK_PHONEINFO2"},
    {proto::Op(CHKProtocol::CHK_PHONEINFO2_SUCC_U), 0x50000003, "CHK_PHONEINFO2_SUCC_U"},
    {proto::Op(CHKProtocol::CHKProtocol_END), 0x50000004, "CHKProtocol_END"},
};

TEST(Opcodes, PinnedValuesAndNames) {
    for (const Pinned& p : kPinned) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.value, p.expected);
        // Looks up the literal and not the enumeration's value, so the name table is checked
        // against the pinned number independently of the line above.
        EXPECT_EQ(proto::OpcodeName(p.expected), std::string(p.name));
    }
}

TEST(Opcodes, GameServerHas518Members) {
    // The closing member is 0x20000205, index 517, and counting from zero makes that 518. The next
    // line gets the same total from the public enumeration, which ties it to the index enumeration
    // behind kZGSCount. A member added to a list on purpose means changing its number here.
    EXPECT_EQ(proto::kZGSCount, 518);
    EXPECT_EQ(proto::Op(ZGSProtocol::ZGSProtocol_END) - proto::Op(ZGSProtocol::ZGS_VERSION) + 1, 518);
    EXPECT_EQ(proto::kACSCount, 6);
    EXPECT_EQ(proto::kCHSCount, 22);
    EXPECT_EQ(proto::kGPSCount, 9);
    EXPECT_EQ(proto::kCHKCount, 5);
}

TEST(Opcodes, EveryMemberHasAName) {
    // The members of a server run without gaps from base, so base + count is the first value
    // without a member.
    struct Range {
        int32_t base;
        int32_t count;
    };
    const Range ranges[] = {{0x10000000, proto::kACSCount},
                            {0x20000000, proto::kZGSCount},
                            {0x30000000, proto::kCHSCount},
                            {0x40000000, proto::kGPSCount},
                            {0x50000000, proto::kCHKCount}};
    for (const Range& r : ranges) {
        for (int32_t i = 0; i < r.count; ++i)
            EXPECT_FALSE(proto::OpcodeName(r.base + i).empty()) << std::hex << r.base + i;
        // One step behind the closing member, such as 0x20000000 + 518 = 0x20000206, the table
        // must end. A name here would mean that the table is longer than the enumeration.
        EXPECT_TRUE(proto::OpcodeName(r.base + r.count).empty()) << std::hex << r.base + r.count;
    }
}

TEST(Opcodes, ServerOfTopNibble) {
    struct Case {
        int32_t op;
        proto::Server server;
    };
    // The rows sit on both sides of the borders: 0x0FFFFFFF is the last value before the first
    // server, and 0x60000000 the first after the last one. 0x1FFFFFFF counts as Access although no
    // member has that value, because only the top four bits are looked at. 0xF0000001 is negative
    // as an int32: shifted as a signed number it would give -1, while the unsigned shift gives 15,
    // which is no server either.
    const Case cases[] = {
        {0, proto::Server::None},
        {0x0FFFFFFF, proto::Server::None},
        {0x10000000, proto::Server::Access},
        {0x1FFFFFFF, proto::Server::Access},
        {proto::Op(ZGSProtocol::ZGS_PING), proto::Server::Game},
        {proto::Op(CHSProtocol::CHS_CHAT), proto::Server::Chat},
        {proto::Op(GPSProtocol::GPS_LOGIN), proto::Server::PaymentCheck},
        {proto::Op(CHKProtocol::CHK_PHONEINFO2), proto::Server::DeviceCheck},
        {0x60000000, proto::Server::None},
        {static_cast<int32_t>(0xF0000001u), proto::Server::None},
    };
    for (const Case& c : cases) EXPECT_EQ(proto::ServerOf(c.op), c.server) << std::hex << c.op;
}

TEST(Opcodes, UnknownOpcodesHaveNoName) {
    // These fail in two ways. 0x20000206, 0x2FFFFFFF and 0x10000006 belong to a server but lie
    // behind its last member. 0, 0x60000000 and -1 name no server, so there is no table to look
    // in.
    const int32_t unknown[] = {0, 0x20000206, 0x2FFFFFFF, 0x10000006, 0x60000000, -1};
    for (int32_t op : unknown) EXPECT_TRUE(proto::OpcodeName(op).empty()) << std::hex << op;
}

// A request's own refusal is the member named after it; a request without one has none.
TEST(Opcodes, ARequestsFailureReplyIsNamedAfterIt) {
    // An expected 0 cannot be confused with a reply, as every member has its server in the top
    // bits. ZGS_PING has no member of the matching name, and a refusal passed in as the request
    // would need a second _FAIL_U behind its own. For 0x2FFFFFFF and 0 the search does not even
    // start, because they have no name to build on.
    const struct {
        int32_t request, failure;
    } cases[] = {
        {proto::Op(ZGSProtocol::ZGS_MISSION_CONTINUE), proto::Op(ZGSProtocol::ZGS_MISSION_CONTINUE_FAIL_U)},
        {proto::Op(ZGSProtocol::ZGS_COMPLETE_WAVE), proto::Op(ZGSProtocol::ZGS_COMPLETE_WAVE_FAIL_U)},
        {proto::Op(ZGSProtocol::ZGS_LOGIN), proto::Op(ZGSProtocol::ZGS_LOGIN_FAIL_U)},
        {proto::Op(ZGSProtocol::ZGS_PING), 0},
        {proto::Op(ZGSProtocol::ZGS_LOGIN_FAIL_U), 0},
        {0x2FFFFFFF, 0},
        {0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(proto::FailureReplyOf(c.request), c.failure) << std::hex << c.request;
}

TEST(Opcodes, ReceivedInt32ComparesWithMember) {
    // Stands for an opcode taken from the wire. Scoped enumerations do not convert to int32 by
    // themselves, so this comparison compiles through the operators at the end of Opcodes.h.
    int32_t received = 0x20000001;
    EXPECT_TRUE(received == ZGSProtocol::ZGS_PACKET_END_U);
    // No operator for this is declared: C++20 derives it from the equality operator.
    EXPECT_TRUE(received != ZGSProtocol::ZGS_LOGIN);
    // The cast is defined even for a number without a member, because the enumeration has int32_t
    // as its fixed underlying type. Such a number ends up in the default branch.
    switch (static_cast<ZGSProtocol>(received)) {
        case ZGSProtocol::ZGS_PACKET_END_U:
            SUCCEED();
            break;
        default:
            ADD_FAILURE();
    }
}

}  // namespace
