// Sign-in, registration, deletion, user info, notices and push settings.
#include "game/protocol/zgsAccount.h"

#include <gtest/gtest.h>

#include "game/protocol/zgsGongji.h"
#include "game/protocol/zgsUserinfo.h"
#include "testkit/ZgsBytes.h"

namespace {

using namespace csWRITE_ZGSProtocol;
using namespace csREAD_ZGSProtocol;
using zgstest::Golden;
using zgstest::Written;

TEST(ZgsLogin, GoldenBytesWithEmptyGuestIdAndToken) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_LOGIN(w, 3, u"abc", 0, u"", 105, 2, 0, 0, u""), 24 + 6);
    const Golden g = Golden().I32(3).Units(u"abc").I32(0).I32(105).I32(2).I32(0).I32(0);
    EXPECT_EQ(Written(w), g.Bytes());
    ZGS_LOGIN r;
    ASSERT_TRUE(csREAD_ZGS_LOGIN(g, r));
    EXPECT_EQ(r.m_strID, u"abc");
    EXPECT_TRUE(r.m_strGuestId.empty());
    EXPECT_EQ(r.m_iAppversion, 105);
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_LOGIN, g));
}

// The next offset follows the count given, not the text's own length.
TEST(ZgsLogin, OffsetsFollowTheCountsGiven) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_LOGIN(w, 2, u"abcdef", 1, u"g", 7, 2, 1, 3, u"t"), 24 + 4 + 2 + 6);
    const Golden g =
        Golden().I32(2).Units(u"ab").I32(1).Units(u"g").I32(7).I32(2).I32(1).I32(3).Units(u"t").Zeros(4);
    EXPECT_EQ(Written(w), g.Bytes());
}

TEST(ZgsLogin, CountLimits) {
    struct Case {
        const char* name;
        int32_t idlength;
        int32_t guestlength;
        int32_t tokenlength;
        bool ok;
    };
    const Case cases[] = {
        {"id at max", 512, 0, 0, true},     {"id max+1", 513, 0, 0, false},
        {"id -1", -1, 0, 0, false},         {"guest max+1", 0, 513, 0, false},
        {"token at max", 0, 0, 1024, true}, {"token max+1", 0, 0, 1025, false},
        {"token -1", 0, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Golden g;
        g.I32(c.idlength).Zeros(c.idlength > 0 ? 2 * static_cast<size_t>(c.idlength) : 0);
        g.I32(c.guestlength).Zeros(c.guestlength > 0 ? 2 * static_cast<size_t>(c.guestlength) : 0);
        g.I32(1).I32(2).I32(3);
        g.I32(c.tokenlength).Zeros(c.tokenlength > 0 ? 2 * static_cast<size_t>(c.tokenlength) : 0);
        ZGS_LOGIN r;
        EXPECT_EQ(csREAD_ZGS_LOGIN(g, r), c.ok);
    }
    // A refused id keeps the count read and nothing behind it.
    Golden big = Golden().I32(600).Zeros(1200).I32(0).I32(9).I32(2).I32(0).I32(0);
    ZGS_LOGIN r;
    EXPECT_FALSE(csREAD_ZGS_LOGIN(big, r));
    EXPECT_EQ(r.m_iIdlength, 600);
    EXPECT_TRUE(r.m_strID.empty());
    EXPECT_EQ(r.m_iAppversion, 0);
    // The encoder caps at the decoder's maximum, so what it writes always decodes.
    proto::Writer w;
    std::u16string longid(700, u'x');
    WRITE_ZGS_LOGIN(w, 700, longid, 0, u"", 1, 2, 0, 0, u"");
    ASSERT_TRUE(csREAD_ZGS_LOGIN(w.Written(), r));
    EXPECT_EQ(r.m_iIdlength, 512);
}

TEST(ZgsRegist, FixedLayoutsAndCutTexts) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_REGIST_ACCOUNT(w, u"id1", u"nick5", 2, 30, 1), 332);
    const Golden g = Golden().Units(u"id1", 256).Units(u"nick5", 64).I32(2).I32(30).I32(1);
    EXPECT_EQ(Written(w), g.Bytes());
    ZGS_REGIST_ACCOUNT r;
    ASSERT_TRUE(csREAD_ZGS_REGIST_ACCOUNT(g, r));
    EXPECT_EQ(r.m_strNickname, u"nick5");
    EXPECT_FALSE(csREAD_ZGS_REGIST_ACCOUNT(proto::Payload(g).first(331), r));

    // A nickname above 32 units is cut to the field and never spills into the account type.
    WRITE_ZGS_REGIST_ACCOUNT(w, u"", std::u16string(40, u'n'), 2, 0, 0);
    ASSERT_TRUE(csREAD_ZGS_REGIST_ACCOUNT(w.Written(), r));
    EXPECT_EQ(r.m_strNickname, std::u16string(32, u'n'));
    EXPECT_EQ(r.m_iAccounttype, 2);

    ASSERT_EQ(WRITE_ZGS_REGIST_ACCOUNT_SUCC_U(w, u"id", u"nk", 77), 324);
    ZGS_REGIST_ACCOUNT_SUCC_U s;
    ASSERT_TRUE(csREAD_ZGS_REGIST_ACCOUNT_SUCC_U(w.Written(), s));
    EXPECT_EQ(s.m_iUserindex, 77);

    ASSERT_EQ(WRITE_ZGS_LOGIN_FAIL_U(w, 3, u"newbie"), 68);
    EXPECT_EQ(Written(w), Golden().I32(3).Units(u"newbie", 64).Bytes());
    ZGS_LOGIN_FAIL_U f;
    ASSERT_TRUE(csREAD_ZGS_LOGIN_FAIL_U(w.Written(), f));
    EXPECT_EQ(f.m_strNickname, u"newbie");
    EXPECT_FALSE(csREAD_ZGS_LOGIN_FAIL_U(w.Written().first(67), f));
}

TEST(ZgsWidthdrawal, LengthAndRefusals) {
    proto::Writer w;
    const std::u16string id(36, u'a');
    ASSERT_EQ(WRITE_ZGS_ACCOUNT_WIDTHDRAWAL(w, 5, 1234, 2, 36, id), 88);
    const Golden g = Golden().I32(5).I32(1234).I32(2).I32(36).Units(id);
    EXPECT_EQ(Written(w), g.Bytes());
    ZGS_ACCOUNT_WIDTHDRAWAL r;
    ASSERT_TRUE(csREAD_ZGS_ACCOUNT_WIDTHDRAWAL(g, r));
    EXPECT_EQ(r.m_strID, id);
    EXPECT_FALSE(csREAD_ZGS_ACCOUNT_WIDTHDRAWAL(Golden().I32(0).I32(0).I32(2).I32(513).Zeros(1026), r));
    EXPECT_FALSE(csREAD_ZGS_ACCOUNT_WIDTHDRAWAL(Golden().I32(0).I32(0).I32(2).I32(-1), r));
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_ACCOUNT_WIDTHDRAWAL, g));

    EXPECT_EQ(WRITE_ZGS_ACCOUNT_WIDTHDRAWAL_SUCC_U(w), 0);
    ZGS_ACCOUNT_WIDTHDRAWAL_SUCC_U e;
    EXPECT_TRUE(csREAD_ZGS_ACCOUNT_WIDTHDRAWAL_SUCC_U(proto::Payload(), e));
}

TEST(ZgsAccountGroup, ResultReplies) {
    zgstest::ExpectResultReply(WRITE_ZGS_REGIST_ACCOUNT_FAIL_U, csREAD_ZGS_REGIST_ACCOUNT_FAIL_U, "regist");
    zgstest::ExpectResultReply(WRITE_ZGS_ACCOUNT_WIDTHDRAWAL_FAIL_U, csREAD_ZGS_ACCOUNT_WIDTHDRAWAL_FAIL_U,
                               "withdraw");
    zgstest::ExpectResultReply(WRITE_ZGS_MYINFO_OPEN_FAIL_U, csREAD_ZGS_MYINFO_OPEN_FAIL_U, "myinfo");
    zgstest::ExpectResultReply(WRITE_ZGS_CHANGE_NICKNAME_FAIL_U, csREAD_ZGS_CHANGE_NICKNAME_FAIL_U,
                               "nickname");
    zgstest::ExpectResultReply(WRITE_ZGS_GET_GONGJIS_FAIL_U, csREAD_ZGS_GET_GONGJIS_FAIL_U, "gongjis");
    zgstest::ExpectResultReply(WRITE_ZGS_GET_GONGJICONTENT_FAIL_U, csREAD_ZGS_GET_GONGJICONTENT_FAIL_U,
                               "content");
    zgstest::ExpectResultReply(WRITE_ZGS_CHANGE_PUSHSETTING_FAIL_U, csREAD_ZGS_CHANGE_PUSHSETTING_FAIL_U,
                               "push");
    zgstest::ExpectResultReply(WRITE_ZGS_CHANGE_YAGANPUSH_FAIL_U, csREAD_ZGS_CHANGE_YAGANPUSH_FAIL_U,
                               "yagan");
    zgstest::ExpectResultReply(WRITE_ZGS_OPTION_CHANGEPUSH_FAIL_U, csREAD_ZGS_OPTION_CHANGEPUSH_FAIL_U,
                               "option");
}

TEST(ZgsAccountGroup, Int32Requests) {
    zgstest::ExpectInt32Requests({
        {"get userinfo",
         [](proto::Writer& w) { return WRITE_ZGS_GET_USERINFO(w, 9, 8, 1234); },
         {9, 8, 1234},
         [](proto::Payload p) {
             ZGS_GET_USERINFO r;
             return csREAD_ZGS_GET_USERINFO(p, r) && r.m_iViewedindex == 1234;
         }},
        {"get gongjis",
         [](proto::Writer& w) { return WRITE_ZGS_GET_GONGJIS(w, 9, 8); },
         {9, 8},
         [](proto::Payload p) {
             ZGS_GET_GONGJIS r;
             return csREAD_ZGS_GET_GONGJIS(p, r) && r.m_iUserindex == 8;
         }},
        {"get content",
         [](proto::Writer& w) { return WRITE_ZGS_GET_GONGJICONTENT(w, 9, 8, 44); },
         {9, 8, 44},
         [](proto::Payload p) {
             ZGS_GET_GONGJICONTENT r;
             return csREAD_ZGS_GET_GONGJICONTENT(p, r) && r.m_iNoticeindex == 44;
         }},
        {"push",
         [](proto::Writer& w) {
             return WRITE_ZGS_CHANGE_PUSHSETTING(w, 9, 8, {0, 1, 1, 0});
         },
         {9, 8, 0, 1, 1, 0},
         [](proto::Payload p) {
             ZGS_CHANGE_PUSHSETTING r;
             return csREAD_ZGS_CHANGE_PUSHSETTING(p, r) && r.m_arrPushsettings == ZgsPushsettings{0, 1, 1, 0};
         }},
        {"push echo",
         [](proto::Writer& w) {
             return WRITE_ZGS_CHANGE_PUSHSETTING_SUCC_U(w, {1, 0, 1, 1});
         },
         {1, 0, 1, 1},
         [](proto::Payload p) {
             ZGS_CHANGE_PUSHSETTING_SUCC_U r;
             return csREAD_ZGS_CHANGE_PUSHSETTING_SUCC_U(p, r) && r.m_arrPushsettings[3] == 1;
         }},
        {"yagan",
         [](proto::Writer& w) { return WRITE_ZGS_CHANGE_YAGANPUSH(w, 9, 8, 1); },
         {9, 8, 1},
         [](proto::Payload p) {
             ZGS_CHANGE_YAGANPUSH r;
             return csREAD_ZGS_CHANGE_YAGANPUSH(p, r) && r.m_iYaganpush == 1;
         }},
        {"yagan echo",
         [](proto::Writer& w) { return WRITE_ZGS_CHANGE_YAGANPUSH_SUCC_U(w, 1); },
         {1},
         [](proto::Payload p) {
             ZGS_CHANGE_YAGANPUSH_SUCC_U r;
             return csREAD_ZGS_CHANGE_YAGANPUSH_SUCC_U(p, r) && r.m_iYaganpush == 1;
         }},
        {"option",
         [](proto::Writer& w) { return WRITE_ZGS_OPTION_CHANGEPUSH(w, 9, 8, 3, 4); },
         {9, 8, 3, 4},
         [](proto::Payload p) {
             ZGS_OPTION_CHANGEPUSH r;
             return csREAD_ZGS_OPTION_CHANGEPUSH(p, r) && r.m_iOption2 == 4;
         }},
        {"option echo",
         [](proto::Writer& w) { return WRITE_ZGS_OPTION_CHANGEPUSH_SUCC_U(w, 3, 4); },
         {3, 4},
         [](proto::Payload p) {
             ZGS_OPTION_CHANGEPUSH_SUCC_U r;
             return csREAD_ZGS_OPTION_CHANGEPUSH_SUCC_U(p, r) && r.m_iOption1 == 3;
         }},
    });
}

TEST(ZgsUserinfo, ProfileGoldenBytes) {
    proto::Writer w;
    const int64_t n =
        WRITE_ZGS_GET_USERINFO_START_U(w, u"viewed", 0x0102030405060708LL, 11, 12, 1, 1, 5, u"0123", 20, 21,
                                       100, 200, 3, 4, 5, 6, 7, {1, 0, 1, 1}, 2, 10);
    ASSERT_EQ(n, 140);
    const Golden g = Golden()
                         .Units(u"viewed", 32)
                         .I64(0x0102030405060708LL)
                         .I32(11)
                         .I32(12)
                         .I32(1)
                         .I32(1)
                         .I32(5)
                         .Units(u"0123", 32)
                         .I32(20)
                         .I32(21)
                         .I32(100)
                         .I32(200)
                         .I32(3)
                         .I32(4)
                         .I32(5)
                         .I32(6)
                         .I32(7)
                         .U8(1)
                         .U8(0)
                         .U8(1)
                         .U8(1)
                         .I32(2)
                         .I32(10);
    EXPECT_EQ(Written(w), g.Bytes());
    ZGS_GET_USERINFO_START_U r;
    ASSERT_TRUE(csREAD_ZGS_GET_USERINFO_START_U(g, r));
    EXPECT_EQ(r.m_strNickname, u"viewed");
    EXPECT_EQ(r.m_arrStatsettings, (ZgsStatsettings{1, 0, 1, 1}));
    EXPECT_EQ(r.m_iRanking, 10);
    EXPECT_FALSE(csREAD_ZGS_GET_USERINFO_START_U(proto::Payload(g).first(139), r));

    // The profile's nickname field holds 16 units: a longer name arrives cut.
    WRITE_ZGS_GET_USERINFO_START_U(w, std::u16string(20, u'q'), 0, 0, 0, 0, 0, 0, u"", 0, 0, 0, 0, 0, 0, 0, 0,
                                   0, {}, 0, 0);
    ASSERT_TRUE(csREAD_ZGS_GET_USERINFO_START_U(w.Written(), r));
    EXPECT_EQ(r.m_strNickname, std::u16string(16, u'q'));
    EXPECT_EQ(r.m_lExp, 0);

    EXPECT_EQ(WRITE_ZGS_GET_USERINFO_END_U(w), 0);
}

TEST(ZgsUserinfo, RankingIcons) {
    const std::pair<int32_t, int32_t> cases[] = {{1, 1},  {3, 3},  {4, 4},  {10, 4}, {11, 5}, {20, 5},
                                                 {21, 6}, {50, 6}, {51, 0}, {0, 0},  {-2, 0}};
    for (auto [ranking, icon] : cases) EXPECT_EQ(ZgsRankingIcon(ranking), icon) << ranking;
}

TEST(ZgsUserinfo, VisibilityAndNickname) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_MYINFO_OPEN(w, 1, 2, {1, 0, 0, 1}), 12);
    EXPECT_EQ(Written(w), Golden().I32(1).I32(2).U8(1).U8(0).U8(0).U8(1).Bytes());
    ZGS_MYINFO_OPEN o;
    ASSERT_TRUE(csREAD_ZGS_MYINFO_OPEN(w.Written(), o));
    EXPECT_FALSE(csREAD_ZGS_MYINFO_OPEN(w.Written().first(11), o));
    ASSERT_EQ(WRITE_ZGS_MYINFO_OPEN_SUCC_U(w, {1, 1, 0, 1}), 4);
    ZGS_MYINFO_OPEN_SUCC_U os;
    ASSERT_TRUE(csREAD_ZGS_MYINFO_OPEN_SUCC_U(w.Written(), os));
    EXPECT_EQ(os.m_arrStatsettings, (ZgsStatsettings{1, 1, 0, 1}));

    ASSERT_EQ(WRITE_ZGS_CHANGE_NICKNAME(w, 1, 2, u"새이름"), 72);
    EXPECT_EQ(Written(w), Golden().I32(1).I32(2).Units(u"새이름", 64).Bytes());
    ZGS_CHANGE_NICKNAME c;
    ASSERT_TRUE(csREAD_ZGS_CHANGE_NICKNAME(w.Written(), c));
    EXPECT_EQ(c.m_strNickname, u"새이름");
    ASSERT_EQ(WRITE_ZGS_CHANGE_NICKNAME_SUCC_U(w, u"abc"), 64);
    ZGS_CHANGE_NICKNAME_SUCC_U cs;
    ASSERT_TRUE(csREAD_ZGS_CHANGE_NICKNAME_SUCC_U(w.Written(), cs));
    EXPECT_EQ(cs.m_strNickname, u"abc");
    EXPECT_FALSE(csREAD_ZGS_CHANGE_NICKNAME_SUCC_U(w.Written().first(63), cs));
}

TEST(ZgsGongji, NoticeListOffsetsAndLimits) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_GET_GONGJIS_SUCC_U(w, 0, {}, 9), 8);
    EXPECT_EQ(Written(w), Golden().I32(0).I32(9).Bytes());

    const std::vector<ZGS_GONGJI> two = {{1, u"first", 100}, {2, u"second", -1}};
    ASSERT_EQ(WRITE_ZGS_GET_GONGJIS_SUCC_U(w, 2, two, 2), 160);
    const Golden g =
        Golden().I32(2).I32(1).Units(u"first", 64).I64(100).I32(2).Units(u"second", 64).I64(-1).I32(2);
    EXPECT_EQ(Written(w), g.Bytes());
    EXPECT_EQ(proto::ReadI32(w.Written(), 156), 2);  // the open index after two notices
    ZGS_GET_GONGJIS_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_GET_GONGJIS_SUCC_U(g, r));
    ASSERT_EQ(r.m_arrNotices.size(), 2u);
    EXPECT_EQ(r.m_arrNotices[1].m_strTitle, u"second");
    EXPECT_EQ(static_cast<uint64_t>(r.m_arrNotices[1].m_lPosttime), UINT64_MAX);
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_GET_GONGJIS_SUCC_U, g));

    std::vector<ZGS_GONGJI> full(100);
    WRITE_ZGS_GET_GONGJIS_SUCC_U(w, 100, full, 0);
    EXPECT_TRUE(csREAD_ZGS_GET_GONGJIS_SUCC_U(w.Written(), r));
    Golden over = Golden().I32(101).Zeros(101 * 76).I32(0);
    EXPECT_FALSE(csREAD_ZGS_GET_GONGJIS_SUCC_U(over, r));
    EXPECT_EQ(r.m_arrNotices.size(), 100u);  // the caller's list, not one of 101
    r = {};
    EXPECT_FALSE(csREAD_ZGS_GET_GONGJIS_SUCC_U(over, r));
    EXPECT_TRUE(r.m_arrNotices.empty());
    EXPECT_FALSE(csREAD_ZGS_GET_GONGJIS_SUCC_U(Golden().I32(-1).I32(0), r));
}

TEST(ZgsGongji, ContentIsAlwaysOneFixedRecord) {
    proto::Writer w;
    const std::vector<ZGS_GONGJICONTENT> one = {{0, u"0123456789", u"OK", u"https://example.test/a"}};
    ASSERT_EQ(WRITE_ZGS_GET_GONGJICONTENT_SUCC_U(w, one), 4260);
    const auto b = Written(w);
    for (size_t i = 24; i < 4100; ++i) ASSERT_EQ(b[i], 0) << i;
    EXPECT_EQ(b[4100], 'O');
    EXPECT_EQ(b[4132], 'h');
    ZGS_GET_GONGJICONTENT_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_GET_GONGJICONTENT_SUCC_U(w.Written(), r));
    EXPECT_EQ(r.m_arrContents[0].m_strContent, u"0123456789");
    EXPECT_EQ(r.m_arrContents[0].m_strButtonlink, u"https://example.test/a");
    EXPECT_FALSE(csREAD_ZGS_GET_GONGJICONTENT_SUCC_U(w.Written().first(4259), r));
    // No element given: a default content is written all the same.
    EXPECT_EQ(WRITE_ZGS_GET_GONGJICONTENT_SUCC_U(w, {}), 4260);
}

}  // namespace
