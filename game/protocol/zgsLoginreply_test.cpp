/*
 * Checks the sign-in success reply in both directions. LoginGolden writes the expected bytes by
 * hand and LoginRecord sets the same values by member name, so an error in the order or width of
 * the layout cannot hide by being the same on both sides. The tests compare the empty form, then a
 * form with items, a heal slot and spare text, and last the limits of the three counts. A new
 * field has to be added to both helpers, and the sizes and offsets in the tests move with it.
 */
#include "game/protocol/zgsLoginreply.h"

#include <gtest/gtest.h>

#include "testkit/ZgsBytes.h"

namespace {

using namespace csWRITE_ZGSProtocol;
using namespace csREAD_ZGSProtocol;
using zgstest::Golden;
using zgstest::Written;

// The whole reply spelled out field by field from the table's offsets.
Golden LoginGolden(const std::vector<ZGS_MYITEM>& items, const std::vector<ZGS_MYHEALSLOT>& slots,
                   std::u16string_view spare) {
    Golden g;
    // 64 bytes of name and 28 bytes of numbers put the item count at 92. The gold value has a bit
    // set above the low 32, so a writer that cuts it to 32 bits would be caught.
    g.Units(u"pilot", 64).I32(1234).I32(50).I64(9000).I64(0x100000001LL).I32(-1);
    g.I32(static_cast<int32_t>(items.size()));
    for (const auto& i : items) g.I32(i.m_iItemindex).I32(i.m_iCount);
    g.I32(static_cast<int32_t>(slots.size()));
    // 20 bytes per slot, with the 64-bit start time in the middle.
    for (const auto& s : slots)
        g.I32(s.m_iSlotindex).I32(s.m_iOperatorindex).I64(s.m_lStarttime).I32(s.m_iSpare);
    g.I32(3).Units(u"12000000000000", 32);    // B: ability point, levels
    g.I32(105).I32(204).I32(303);             // last missions
    g.I32(41).I32(6).I32(7).I32(1).I32(120);  // senior, mails, moiwar, playing, mission
    // No width is given for the spare text: it takes 2 bytes per unit and no padding, unlike the
    // fixed-width texts.
    g.I32(static_cast<int32_t>(spare.size())).Units(spare);
    g.I32(2);                                            // C: playing team
    g.I32(1).I32(0).I32(3).I32(0);                       // new quests
    g.I32(4);                                            // gold gacha count
    g.I32(1).I32(1).I32(0).I32(1);                       // push
    g.I32(1);                                            // changed name
    for (uint8_t b : {1, 0, 1, 0, 0, 0, 0, 1}) g.U8(b);  // help
    g.Units(u"\u0001\u0003", 32);                        // extra tutorials
    g.I32(20260102);
    // The seven single bytes that make the offsets behind them odd.
    for (uint8_t b : {1, 1, 0, 0, 0, 0, 0}) g.U8(b);
    for (uint8_t b : {1, 0, 0, 0}) g.U8(b);
    g.I32(1).I32(1).I64(20260101120000LL);  // C+99 odd offset
    g.Units(u"\u0002", 32);
    for (uint8_t b : {1, 0, 1, 1}) g.U8(b);
    g.I32(0).I32(11).I32(12).I32(1).I64(20251231000000LL).I32(0).I64(77);
    // Nine int32 close the message. The two bonus values 25 and 35 differ, so swapping them would
    // be noticed.
    g.I32(500).I32(9).I32(15).I32(0).I32(5).I32(300).I32(25).I32(35).I32(0x5A5A5A5A);
    return g;
}

ZGS_LOGIN_SUCC_U LoginRecord(std::vector<ZGS_MYITEM> items, std::vector<ZGS_MYHEALSLOT> slots,
                             std::u16string spare) {
    ZGS_LOGIN_SUCC_U r;
    r.m_strNickname = u"pilot";
    r.m_iUserindex = 1234;
    r.m_iCrystal = 50;
    r.m_lExp = 9000;
    r.m_lGold = 0x100000001LL;
    r.m_iSpare1 = -1;
    // The size has to be taken before the vector is moved from in the next statement; afterwards
    // it could no longer be relied on. The slots and the spare text below follow the same order.
    r.m_iItemcount = static_cast<int32_t>(items.size());
    r.m_arrItems = std::move(items);
    r.m_iHealslotcount = static_cast<int32_t>(slots.size());
    r.m_arrHealslots = std::move(slots);
    r.m_iAbilitypoint = 3;
    r.m_strAbilitylevels = u"12000000000000";
    r.m_arrMylastmission = {105, 204, 303};
    r.m_iSenioroperatorindex = 41;
    r.m_iNewmailcount = 6;
    r.m_iMylastmoiwar = 7;
    r.m_iPlaying = 1;
    r.m_iPlayingmission = 120;
    r.m_iSparelength = static_cast<int32_t>(spare.size());
    // The parameter is the function's own copy, so moving from it does not touch the string of the
    // caller.
    r.m_strSpare = std::move(spare);
    r.m_iPlayingteam = 2;
    r.m_arrNewquestcount = {1, 0, 3, 0};
    r.m_iGoldgachyacount = 4;
    r.m_arrPushsettings = {1, 1, 0, 1};
    r.m_iChangename = 1;
    r.m_arrHelprecv = {1, 0, 1, 0, 0, 0, 0, 1};
    r.m_strTutoexdatas = u"\u0001\u0003";
    r.m_iAttendancedate = 20260102;
    r.m_arrRecveddailys = {1, 1, 0, 0, 0, 0, 0};
    r.m_arrRecvedcumuls = {1, 0, 0, 0};
    r.m_iLongtimenosee = 1;
    r.m_iPremiummonthly = 1;
    r.m_lPremiumstarttime = 20260101120000LL;
    r.m_strEventcompletes = u"\u0002";
    r.m_arrStatsettings = {1, 0, 1, 1};
    r.m_iYaganpush = 0;
    r.m_iFleetenergyA = 11;
    r.m_iFleetenergyB = 12;
    r.m_iStrikerPremiummonthly = 1;
    r.m_lStrikerPremiumstarttime = 20251231000000LL;
    r.m_iSpare2 = 0;
    r.m_lGongjilasttime = 77;
    r.m_iMilestonepoint = 500;
    r.m_iLastMilestoneskin = 9;
    r.m_iAddarmor = 15;
    r.m_iLastmissionadver = 0;
    r.m_iHeartcount = 5;
    r.m_iHeartremaintime = 300;
    r.m_iAddhp = 25;
    r.m_iAddpower = 35;
    r.m_iSpare3 = 0x5A5A5A5A;
    return r;
}

TEST(ZgsLoginSucc, EmptyPlayerIs395BytesWithTheFixedOffsets) {
    const Golden g = LoginGolden({}, {}, u"");
    // 92 bytes up to the item count, 80 from there to the playing team at 172, and 223 from there
    // to the end.
    ASSERT_EQ(g.Size(), 395u);
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_LOGIN_SUCC_U(w, LoginRecord({}, {}, u"")), 395);
    EXPECT_EQ(Written(w), g.Bytes());
    EXPECT_EQ(proto::ReadI32(g, 96), 0);   // heal-slot count
    EXPECT_EQ(proto::ReadI32(g, 100), 3);  // ability point
    EXPECT_EQ(proto::ReadI32(g, 172), 2);  // playing team
    EXPECT_EQ(proto::ReadI32(g, 271), 1);  // returning flag at the odd offset C + 99
    // The last field. A wrong width in a field before it would move this value away from 391.
    EXPECT_EQ(proto::ReadI32(g, 391), 0x5A5A5A5A);

    ZGS_LOGIN_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_LOGIN_SUCC_U(g, r));
    // The name comes back as five units, without the padding of its 64-byte field.
    EXPECT_EQ(r.m_strNickname, u"pilot");
    EXPECT_EQ(r.m_lGold, 0x100000001LL);
    EXPECT_EQ(r.m_strAbilitylevels, u"12000000000000");
    EXPECT_EQ(r.m_arrMylastmission[2], 303);
    EXPECT_EQ(r.m_strTutoexdatas, u"\u0001\u0003");
    // Read from byte 271, so a reader that rounded up to an aligned offset would fail here.
    EXPECT_EQ(r.m_iLongtimenosee, 1);
    EXPECT_EQ(r.m_lPremiumstarttime, 20260101120000LL);
    EXPECT_EQ(r.m_arrStatsettings[1], 0);
    EXPECT_EQ(r.m_lStrikerPremiumstarttime, 20251231000000LL);
    EXPECT_EQ(r.m_iAddpower, 35);
    EXPECT_EQ(r.m_iSpare3, 0x5A5A5A5A);
}

TEST(ZgsLoginSucc, VariableSectionsMoveTheLaterOffsets) {
    const std::vector<ZGS_MYITEM> items = {{7, 100}, {501001, 3}};
    const std::vector<ZGS_MYHEALSLOT> slots = {{2, 41, 20260101000000LL, 0}};
    const Golden g = LoginGolden(items, slots, u"xyz");
    // 395 + 2 * 8 for the items + 20 for the slot + 3 * 2 for the spare text = 437.
    ASSERT_EQ(g.Size(), 437u);
    // 92 + 4 for the item count + 16 for the two items = 112.
    EXPECT_EQ(proto::ReadI32(g, 112), 1);  // heal-slot count after two items
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_LOGIN_SUCC_U(w, LoginRecord(items, slots, u"xyz")), 437);
    EXPECT_EQ(Written(w), g.Bytes());
    ZGS_LOGIN_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_LOGIN_SUCC_U(g, r));
    ASSERT_EQ(r.m_arrItems.size(), 2u);
    EXPECT_EQ(r.m_arrItems[1].m_iItemindex, 501001);
    ASSERT_EQ(r.m_arrHealslots.size(), 1u);
    EXPECT_EQ(r.m_arrHealslots[0].m_lStarttime, 20260101000000LL);
    EXPECT_EQ(r.m_strSpare, u"xyz");
    // Lies behind the three variable sections, so it is right only if the reader stepped over them
    // by their exact sizes.
    EXPECT_EQ(r.m_iAddhp, 25);
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_LOGIN_SUCC_U, g));
}

TEST(ZgsLoginSucc, CountRefusals) {
    struct Case {
        const char* name;
        int32_t items, slots, spare;
        bool ok;
    };
    // The cases name the intended counts. The limits are tried at the last accepted value and one
    // above it, and -1 checks that a negative count is not taken for a huge unsigned one.
    const Case cases[] = {
        {"items at max", 500, 0, 0, true}, {"items max+1", 501, 0, 0, false},
        {"items -1", -1, 0, 0, false},     {"slots at max", 0, 100, 0, true},
        {"slots max+1", 0, 101, 0, false}, {"spare at max", 0, 0, 256, true},
        {"spare max+1", 0, 0, 257, false}, {"spare -1", 0, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A negative case builds an empty vector, since a vector cannot have that size; the -1 is
        // put into the bytes further down.
        std::vector<ZGS_MYITEM> items(c.items > 0 ? static_cast<size_t>(c.items) : 0);
        std::vector<ZGS_MYHEALSLOT> slots(c.slots > 0 ? static_cast<size_t>(c.slots) : 0);
        Golden g =
            LoginGolden(items, slots, std::u16string(c.spare > 0 ? static_cast<size_t>(c.spare) : 0, u's'));
        // Patch the count field to the case's value (it differs only for -1).
        std::vector<uint8_t> b = g.Bytes();
        // 92, 96 and 168 are the offsets of the three counts when the lists are empty, which holds
        // for the negative cases. Zero means no patch; it can serve as the marker because the name
        // starts there, not a count.
        const size_t at = c.items < 0 ? 92 : c.slots < 0 ? 96 : c.spare < 0 ? 168 : 0;
        if (at != 0)
            std::fill(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4, 0xFF);
        // Declared inside the loop so that values read in one case cannot satisfy the checks of
        // the next.
        ZGS_LOGIN_SUCC_U r;
        EXPECT_EQ(csREAD_ZGS_LOGIN_SUCC_U(b, r), c.ok);
        if (!c.ok) {
            EXPECT_EQ(r.m_strNickname, u"pilot");  // fields before the count stay filled
            // The message carries 2 here, so 0 proves that reading stopped at the refused count.
            EXPECT_EQ(r.m_iPlayingteam, 0);        // nothing after it
            EXPECT_TRUE(r.m_arrItems.empty() || c.items <= 500);
        }
    }
    // 501 items: the count keeps the value read and no item array exists.
    std::vector<ZGS_MYITEM> many(501);
    // The message has the full 8 * 501 item bytes, so it is refused for the limit and not for lack
    // of data.
    Golden g = LoginGolden(many, {}, u"");
    ZGS_LOGIN_SUCC_U r;
    EXPECT_FALSE(csREAD_ZGS_LOGIN_SUCC_U(g, r));
    EXPECT_EQ(r.m_iItemcount, 501);
    EXPECT_TRUE(r.m_arrItems.empty());
    EXPECT_EQ(r.m_iHealslotcount, 0);
}

}  // namespace
