#include "game/protocol/zgsMail.h"

#include <gtest/gtest.h>

#include "testkit/ZgsBytes.h"

namespace {

using namespace csWRITE_ZGSProtocol;
using namespace csREAD_ZGSProtocol;
using zgstest::Golden;

ZGS_MYMAIL Mail(int32_t k, std::u16string title = u"Hello") {
    return ZGS_MYMAIL{k, std::move(title), 9, 20240131235900LL, 7, k % 2, 1, {500, 0, -1, 12, 507001}};
}

Golden& MailBytes(Golden& g, int32_t k, std::u16string_view title = u"Hello") {
    return g.I32(k)
        .Units(title, 64)
        .I32(9)
        .I64(20240131235900LL)
        .I32(7)
        .I32(k % 2)
        .I32(1)
        .I32(500)
        .I32(0)
        .I32(-1)
        .I32(12)
        .I32(507001);
}

TEST(ZgsMailRequests, PrefixThenFields) {
    zgstest::ExpectInt32Requests({
        {"list",
         [](proto::Writer& w) { return WRITE_ZGS_GET_MYMAILS(w, 8, 99); },
         {8, 99},
         [](proto::Payload p) {
             ZGS_GET_MYMAILS r;
             return csREAD_ZGS_GET_MYMAILS(p, r) && r.m_iUserindex == 99;
         }},
        {"content",
         [](proto::Writer& w) { return WRITE_ZGS_GET_MYMAIL_CONTENT(w, 8, 99, 1234); },
         {8, 99, 1234},
         [](proto::Payload p) {
             ZGS_GET_MYMAIL_CONTENT r;
             return csREAD_ZGS_GET_MYMAIL_CONTENT(p, r) && r.m_iMailindex == 1234;
         }},
        {"take one",
         [](proto::Writer& w) { return WRITE_ZGS_GET_MYMAIL_RECVITEM(w, 8, 99, 1235); },
         {8, 99, 1235},
         [](proto::Payload p) {
             ZGS_GET_MYMAIL_RECVITEM r;
             return csREAD_ZGS_GET_MYMAIL_RECVITEM(p, r) && r.m_iMailindex == 1235;
         }},
        {"delete one",
         [](proto::Writer& w) { return WRITE_ZGS_SET_MYMAIL_DEL(w, 8, 99, 1236); },
         {8, 99, 1236},
         [](proto::Payload p) {
             ZGS_SET_MYMAIL_DEL r;
             return csREAD_ZGS_SET_MYMAIL_DEL(p, r) && r.m_iMailindex == 1236;
         }},
        {"take all",
         [](proto::Writer& w) { return WRITE_ZGS_GET_MYMAIL_RECVALL(w, 8, 99); },
         {8, 99},
         [](proto::Payload p) {
             ZGS_GET_MYMAIL_RECVALL r;
             return csREAD_ZGS_GET_MYMAIL_RECVALL(p, r) && r.m_iSessionvalue == 8;
         }},
        {"delete all",
         [](proto::Writer& w) { return WRITE_ZGS_SET_MYMAIL_DELALL(w, 8, 99); },
         {8, 99},
         [](proto::Payload p) {
             ZGS_SET_MYMAIL_DELALL r;
             return csREAD_ZGS_SET_MYMAIL_DELALL(p, r) && r.m_iSessionvalue == 8;
         }},
        {"deleted reply",
         [](proto::Writer& w) { return WRITE_ZGS_SET_MYMAIL_DEL_SUCC_U(w, 1236); },
         {1236},
         [](proto::Payload p) {
             ZGS_SET_MYMAIL_DEL_SUCC_U r;
             return csREAD_ZGS_SET_MYMAIL_DEL_SUCC_U(p, r) && r.m_iMailindex == 1236;
         }},
    });
}

// A 5-unit title is followed by 54 zero bytes; a 32-unit one fills its field.
TEST(ZgsGetMymailsU, GoldenMailRecords) {
    const std::u16string title32(32, u'메');
    Golden g;
    g.I32(2);
    MailBytes(g, 41);
    MailBytes(g, 42, title32);
    ASSERT_EQ(g.Size(), 4u + 2 * 112);
    EXPECT_EQ(std::vector<uint8_t>(g.Bytes().begin() + 4 + 4 + 10, g.Bytes().begin() + 4 + 68),
              std::vector<uint8_t>(54, 0));

    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_GET_MYMAILS_U(w, 2, {Mail(41), Mail(42, title32)}), 228);
    EXPECT_EQ(zgstest::Written(w), g.Bytes());
    ZGS_GET_MYMAILS_U r;
    ASSERT_TRUE(csREAD_ZGS_GET_MYMAILS_U(g, r));
    ASSERT_EQ(r.m_arrMails.size(), 2u);
    EXPECT_EQ(r.m_arrMails[0].m_strTitle, u"Hello");
    EXPECT_EQ(r.m_arrMails[0].m_lSenddate, 20240131235900LL);
    EXPECT_EQ(r.m_arrMails[1].m_strTitle, title32);
    EXPECT_EQ(r.m_arrMails[1].m_iCheck, 0);
    EXPECT_EQ(r.m_arrMails[0].m_arrItemindexes, (std::array<int32_t, 5>{500, 0, -1, 12, 507001}));
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_GET_MYMAILS_U, g));
}

TEST(ZgsGetMymailsU, MailCountLimits) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_GET_MYMAILS_U(w, 50, std::vector<ZGS_MYMAIL>(50, Mail(3))), 5604);
    ZGS_GET_MYMAILS_U r;
    EXPECT_TRUE(csREAD_ZGS_GET_MYMAILS_U(w.Written(), r));
    EXPECT_EQ(r.m_arrMails.size(), 50u);
    ASSERT_EQ(WRITE_ZGS_GET_MYMAILS_U(w, 0, {}), 4);
    EXPECT_TRUE(csREAD_ZGS_GET_MYMAILS_U(w.Written(), r));
    EXPECT_TRUE(r.m_arrMails.empty());
    for (int32_t bad : {51, -1}) {
        Golden g;
        g.I32(bad).Zeros(112 * 52);
        EXPECT_FALSE(csREAD_ZGS_GET_MYMAILS_U(g, r)) << bad;
        EXPECT_TRUE(r.m_arrMails.empty());
    }
}

TEST(ZgsGetMymailContentSuccU, GoldenAndTextLimits) {
    Golden g;
    MailBytes(g, 41);
    g.I32(1).I32(0).I32(3).I32(0).I32(0).I32(3).Units(u"안녕!");
    ASSERT_EQ(g.Size(), 136u + 6);
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_GET_MYMAIL_CONTENT_SUCC_U(w, {Mail(41)}, {1, 0, 3, 0, 0}, 3, u"안녕!"), 142);
    EXPECT_EQ(zgstest::Written(w), g.Bytes());
    ZGS_GET_MYMAIL_CONTENT_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_GET_MYMAIL_CONTENT_SUCC_U(g, r));
    EXPECT_EQ(r.m_arrMails[0].m_iUniqindex, 41);
    EXPECT_EQ(r.m_arrItemcounts[2], 3);
    EXPECT_EQ(r.m_strText, u"안녕!");
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_GET_MYMAIL_CONTENT_SUCC_U, g));

    const struct {
        int32_t length;
        bool ok;
    } cases[] = {{0, true}, {1024, true}, {1025, false}, {-1, false}};
    for (const auto& c : cases) {
        Golden b;
        MailBytes(b, 41);
        b.I32(5).I32(4).I32(3).I32(2).I32(1).I32(c.length).Units(std::u16string(1025, u'x'));
        r = {};
        EXPECT_EQ(csREAD_ZGS_GET_MYMAIL_CONTENT_SUCC_U(b, r), c.ok) << c.length;
        EXPECT_EQ(r.m_arrMails[0].m_iUniqindex, 41);  // in front of the count: still filled
        EXPECT_EQ(r.m_arrItemcounts[4], 1);
        EXPECT_EQ(r.m_strText.size(), c.ok ? static_cast<size_t>(c.length) : 0u);
    }
    ASSERT_EQ(WRITE_ZGS_GET_MYMAIL_CONTENT_SUCC_U(w, {}, {}, 0, u""), 136);
}

// Crystal at 0, gold at 4, items from 16, the quest counts behind the items.
TEST(ZgsGetMymailRecvSuccU, GoldenAndItemLimits) {
    const Golden g =
        Golden().I32(300).I64(1LL << 35).I32(2).I32(500).I32(4).I32(7).I32(1000).I32(0).I32(2).I32(0).I32(0);
    ASSERT_EQ(g.Size(), 32u + 16);
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_GET_MYMAIL_RECVITEM_SUCC_U(w, 300, 1LL << 35, 2, {{500, 4}, {7, 1000}}, {0, 2, 0, 0}),
              48);
    EXPECT_EQ(zgstest::Written(w), g.Bytes());
    ASSERT_EQ(WRITE_ZGS_GET_MYMAIL_RECVALL_SUCC_U(w, 300, 1LL << 35, 2, {{500, 4}, {7, 1000}}, {0, 2, 0, 0}),
              48);
    EXPECT_EQ(zgstest::Written(w), g.Bytes());
    ZGS_GET_MYMAIL_RECVITEM_SUCC_U one;
    ASSERT_TRUE(csREAD_ZGS_GET_MYMAIL_RECVITEM_SUCC_U(g, one));
    EXPECT_EQ(one.m_lGold, 1LL << 35);
    ASSERT_EQ(one.m_arrItems.size(), 2u);
    EXPECT_EQ(one.m_arrItems[1].m_iCount, 1000);
    EXPECT_EQ(one.m_arrNewquestcount[1], 2);
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_GET_MYMAIL_RECVITEM_SUCC_U, g));

    const struct {
        int32_t count;
        bool oneOk;
        bool allOk;
    } cases[] = {
        {5, true, true}, {6, false, true}, {300, false, true}, {301, false, false}, {-1, false, false}};
    for (const auto& c : cases) {
        Golden b;
        b.I32(1).I64(2).I32(c.count).Zeros(8 * 301 + 16);
        ZGS_GET_MYMAIL_RECVALL_SUCC_U all;
        EXPECT_EQ(csREAD_ZGS_GET_MYMAIL_RECVITEM_SUCC_U(b, one), c.oneOk) << c.count;
        EXPECT_EQ(csREAD_ZGS_GET_MYMAIL_RECVALL_SUCC_U(b, all), c.allOk) << c.count;
        EXPECT_EQ(one.m_lGold, 2);  // in front of the count
    }
    // One mail with 5 items: 72 bytes.
    EXPECT_EQ(WRITE_ZGS_GET_MYMAIL_RECVITEM_SUCC_U(w, 0, 0, 5, {}, {}), 72);
    EXPECT_EQ(WRITE_ZGS_GET_MYMAIL_RECVITEM_SUCC_U(w, 0, 0, 6, {}, {}), 72);  // capped at the maximum
}

// Text of 10 units and two item pairs: 196 bytes, the date at 152, unused pairs zero.
TEST(ZgsSendMail, GoldenNoPrefix) {
    const Golden g = Golden()
                         .Units(u"Pilot", 64)
                         .Units(u"Gift", 64)
                         .I32(10)
                         .Units(u"0123456789")
                         .I32(20240401)
                         .I32(500)
                         .I32(3)
                         .I32(12)
                         .I32(1)
                         .Zeros(24);
    ASSERT_EQ(g.Size(), 196u);
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_SEND_MAIL(w, u"Pilot", u"Gift", 10, u"0123456789", 20240401, 500, 3, 12, 1, 0, 0, 0,
                                  0, 0, 0),
              196);
    EXPECT_EQ(zgstest::Written(w), g.Bytes());
    EXPECT_EQ(proto::ReadI32(w.Written(), 152), 20240401);
    ZGS_SEND_MAIL r;
    ASSERT_TRUE(csREAD_ZGS_SEND_MAIL(g, r));
    EXPECT_EQ(r.m_strRecvname, u"Pilot");
    EXPECT_EQ(r.m_strText, u"0123456789");
    EXPECT_EQ(r.m_iSenditemnum2, 12);
    EXPECT_EQ(r.m_iSendcount5, 0);
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_SEND_MAIL, g));

    for (int32_t bad : {1025, -1}) {
        Golden b;
        b.Units(u"Pilot", 64).Units(u"Gift", 64).I32(bad).Zeros(2 * 1025 + 44);
        EXPECT_FALSE(csREAD_ZGS_SEND_MAIL(b, r)) << bad;
        EXPECT_EQ(r.m_strTitle, u"Gift");
        EXPECT_EQ(r.m_strText, u"0123456789");  // the caller's text stays
    }
}

TEST(ZgsMailReplies, EmptyPayloadsAndFailures) {
    proto::Writer w;
    w.I32(3);
    EXPECT_EQ(WRITE_ZGS_GET_MYMAILS_START_U(w), 0);
    EXPECT_EQ(WRITE_ZGS_GET_MYMAILS_END_U(w), 0);
    EXPECT_EQ(WRITE_ZGS_SET_MYMAIL_DELALL_SUCC_U(w), 0);
    EXPECT_EQ(WRITE_ZGS_SEND_MAIL_SUCC_U(w), 0);
    ZGS_GET_MYMAILS_START_U s;
    ZGS_GET_MYMAILS_END_U e;
    ZGS_SET_MYMAIL_DELALL_SUCC_U d;
    ZGS_SEND_MAIL_SUCC_U m;
    EXPECT_TRUE(csREAD_ZGS_GET_MYMAILS_START_U({}, s));
    EXPECT_TRUE(csREAD_ZGS_GET_MYMAILS_END_U({}, e));
    EXPECT_TRUE(csREAD_ZGS_SET_MYMAIL_DELALL_SUCC_U({}, d));
    EXPECT_TRUE(csREAD_ZGS_SEND_MAIL_SUCC_U({}, m));

    zgstest::ExpectResultReply(WRITE_ZGS_GET_MYMAILS_FAIL_U, csREAD_ZGS_GET_MYMAILS_FAIL_U, "list");
    zgstest::ExpectResultReply(WRITE_ZGS_GET_MYMAIL_CONTENT_FAIL_U, csREAD_ZGS_GET_MYMAIL_CONTENT_FAIL_U,
                               "content");
    zgstest::ExpectResultReply(WRITE_ZGS_GET_MYMAIL_RECVITEM_FAIL_U, csREAD_ZGS_GET_MYMAIL_RECVITEM_FAIL_U,
                               "take");
    zgstest::ExpectResultReply(WRITE_ZGS_SET_MYMAIL_DEL_FAIL_U, csREAD_ZGS_SET_MYMAIL_DEL_FAIL_U, "delete");
    zgstest::ExpectResultReply(WRITE_ZGS_GET_MYMAIL_RECVALL_FAIL_U, csREAD_ZGS_GET_MYMAIL_RECVALL_FAIL_U,
                               "take all");
    zgstest::ExpectResultReply(WRITE_ZGS_SET_MYMAIL_DELALL_FAIL_U, csREAD_ZGS_SET_MYMAIL_DELALL_FAIL_U,
                               "delete all");
    zgstest::ExpectResultReply(WRITE_ZGS_SEND_MAIL_FAIL_U, csREAD_ZGS_SEND_MAIL_FAIL_U, "send");
}

}  // namespace
