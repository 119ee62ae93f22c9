/*
 * Drives the chat view the way the game does: server messages go straight into its handlers,
 * requests go out to a fake chat server, and touches, buttons and the back key are simulated
 * through the screen test kit. The fixture builds the view under a canvas with user 7 as the local
 * player, and tests read results back as row order, scroll position and the bytes the server
 * received. Frames must be stepped between an input and its check, because the view reacts to
 * touches and the held key while frames run. The last test follows a click on a row to the
 * sender's overlay and on to the lobby hub.
 */
#include "game/screens/community/csChatView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/net/csStreamingNetwork.h"
#include "game/protocol/chsProtocol.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/protocol/zgsUserinfo.h"
#include "game/protocol/zgsUserteam.h"
#include "game/screens/community/csCommunityTemplates.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csUserinfoData.h"
#include "testkit/ScreenTest.h"

namespace {

// The end mark an input field may show after the typed text. It is three bytes long, so a limit
// counted in bytes would wrongly reject 60 letters plus the mark (63 bytes).
constexpr const char* kMark = "\xE2\x80\x8B";

// The default sender 900 differs from the fixture's own index 7, so a line counts as another
// player's unless a test passes 7.
CHS_CHATLINE Line(int32_t index, int32_t user = 900, const char* text = "hi") {
    CHS_CHATLINE l;
    l.m_iUserindex = user;
    l.m_strNickname = u"pilot";
    l.m_iChatindex = index;
    l.m_strChat = eng::Utf8ToUtf16(text);
    // Digits read as hour, minute, second: 93507 is 09:35:07, which a row shows as "[ 09:35 ]",
    // padded and without seconds.
    l.m_iTime = 93507;
    l.m_iLevel = 12;
    return l;
}
CHS_CHAT_M Live(const CHS_CHATLINE& l) { return CHS_CHAT_M{{l}}; }
// The count field is taken from the vector, so the two cannot disagree. Callers list the lines
// newest first, as the history handler expects them.
CHS_GET_CHAT_HISTORY_SUCC_U Page(std::vector<CHS_CHATLINE> lines) {
    return CHS_GET_CHAT_HISTORY_SUCC_U{static_cast<int32_t>(lines.size()), lines};
}

// Stands in for the lobby hub by making itself CURRENT, and records each profile instead of
// opening a screen.
struct ProfileHub : csLobbyHub {
    ProfileHub() { CURRENT = this; }
    ~ProfileHub() override {
        // Clears the pointer only while it still names this hub, so a hub installed later is left
        // in place.
        if (CURRENT == this) CURRENT = nullptr;
    }
    void ShowUserinfo(const csUserinfoData& info) override { shown.push_back(info); }
    std::vector<csUserinfoData> shown;
};

class csChatViewTest : public testkit::ScreenTest {
protected:
    // Templates must be registered before MakeChatView, which returns null when it cannot load the
    // view's template. The view is created inactive, so it is switched on here and given two
    // frames before a test uses it.
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterCommunityTemplates();
        um->m_iUserindex = 7;
        hubObj = eng::GameObject::CreateUI("Hub", canvas);
        view = MakeChatView(canvas);
        ASSERT_NE(view, nullptr);
        // The view reports its close request to this object, which is why a test can listen by
        // adding a component to it.
        view->m_lpParent = hubObj;
        view->gameObject()->SetActive(true);
        stepper.Step(2);
    }
    // Kept out of SetUp so that a test can start without a chat connection.
    void Connect() { ASSERT_TRUE(um->m_ChatNetwork->ConnectToServer(chatServer.Host(), chatServer.Port())); }
    // Chat indexes from the top row to the bottom one, which makes both order and duplicates
    // visible in one comparison.
    std::vector<int32_t> Order() const {
        std::vector<int32_t> out;
        for (csChatitem* r : view->Rows()) out.push_back(r->m_iChatindex);
        return out;
    }
    // 0 is the bottom of the list, where the newest line is, and 1 is the top.
    float Scroll() const { return view->m_scrChatlist->verticalNormalizedPosition(); }
    void SetScroll(float v) { view->m_scrChatlist->SetVerticalNormalizedPosition(v); }

    testkit::FakeServer chatServer;
    eng::GameObject* hubObj = nullptr;
    csChatView* view = nullptr;
};

TEST_F(csChatViewTest, RowsShowTheLineEscapedWithTimeRankAndPortrait) {
    // Each sprite is named after its own path, so comparing names later tells which picture the
    // row picked.
    for (const char* path :
         {"Images/UI/Arena/ranking-icon-01", "Images/UI/Arena/ranking-icon-06",
          "Images/UI/GameItem/icon-item-char-001", "Images/UI/GameItem/icon-item-char-023"})
        eng::Resources::Register(path, std::make_shared<eng::Sprite>(path));
    // Rank 0 hides the badge, rank 7 uses icon 06, and rank 51 keeps the badge visible but sets no
    // sprite. Operator indexes 0 and -2 both fall back to portrait 001, while 23 becomes "023".
    struct Case {
        int32_t rank, operatorindex;
        bool rankShown;
        const char *rankIcon, *portrait;
    } cases[] = {
        {0, 0, false, "", "Images/UI/GameItem/icon-item-char-001"},
        {1, 23, true, "Images/UI/Arena/ranking-icon-01", "Images/UI/GameItem/icon-item-char-023"},
        {7, -2, true, "Images/UI/Arena/ranking-icon-06", "Images/UI/GameItem/icon-item-char-001"},
        {51, 23, true, "", "Images/UI/GameItem/icon-item-char-023"},  // the template's picture
    };
    for (const Case& c : cases) {
        CHS_CHATLINE l = Line(1, 900, "<color=red>x");
        l.m_iArenarank = c.rank;
        l.m_iOperatorindex = c.operatorindex;
        l.m_iFullawaken = 1;
        // Every case reuses chat index 1, yet the last row must carry the current case's values:
        // live lines are not dropped for a repeated index.
        view->OnChatM(Live(l));
        csChatitem* row = view->Rows().back();
        EXPECT_EQ(row->m_imgRankicon->gameObject()->activeSelf(), c.rankShown) << c.rank;
        const eng::Sprite* rank = row->m_imgRankicon->sprite();
        // A missing sprite is compared as an empty name, which covers both the hidden badge and
        // rank 51.
        EXPECT_EQ(rank != nullptr ? rank->name : "", c.rankIcon) << c.rank;
        EXPECT_EQ(row->m_imgIcon->sprite()->name, c.portrait) << c.operatorindex;
        EXPECT_EQ(row->m_strTime->text(), "[ 09:35 ]");
        EXPECT_EQ(row->m_strUserlvel->text(), "12");
        EXPECT_NE(row->m_strChat->text(), "<color=red>x");
        EXPECT_TRUE(row->m_objFullawaken->activeSelf());
        EXPECT_EQ(row->gameObject()->transform()->localScale().x, 2.8f);
    }
}

TEST_F(csChatViewTest, LiveLinesAppendAndScrollOnlyFromTheBottomOrForOwnLines) {
    struct Case {
        const char* name;
        int32_t user;
        float before, after;
    } cases[] = {
        {"own line while reading older ones", 7, 0.6f, 0.f},
        {"other line near the bottom", 900, 0.04f, 0.f},
        {"other line while reading older ones", 900, 0.6f, 0.6f},
    };
    // Indexes count down on purpose: the rows must end up as 10, 9, 8, which shows that live lines
    // are placed by arrival and not sorted by index.
    int32_t index = 10;
    for (const Case& c : cases) {
        SetScroll(c.before);
        view->OnChatM(Live(Line(index--, c.user)));
        stepper.Step(2);
        EXPECT_FLOAT_EQ(Scroll(), c.after) << c.name;
    }
    EXPECT_EQ(Order(), (std::vector<int32_t>{10, 9, 8}));
    EXPECT_EQ(view->m_iOldestchatindex, 8);
    // The instance name reveals the template used: the first line came from user 7 and gets the
    // own-line row, the second from user 900.
    EXPECT_EQ(view->Rows()[0]->gameObject()->name(), "Chatitemmine(Clone)");
    EXPECT_EQ(view->Rows()[1]->gameObject()->name(), "Chatitem(Clone)");
}

TEST_F(csChatViewTest, HistoryPagesGoOnTopOnceEach) {
    Connect();
    view->RequestChathistory();  // the login's newest page
    view->RequestChathistory();  // still waiting: nothing more
    ASSERT_TRUE(chatServer.WaitForRequests(1));
    // Index 0 stands for the newest page, asked for while no row is loaded. The second call added
    // nothing to the list because the first was still unanswered.
    EXPECT_EQ(view->m_arrRequestedindexes, std::vector<int32_t>{0});

    // Stored below the incoming 20, so the page has to raise it; the later page, whose highest
    // index is 19, must not lower it.
    eng::PlayerPrefs::SetInt("LASTCHATINDEX", 15);
    SetScroll(0.7f);
    view->OnGetChathistorySuccU(Page({Line(20), Line(19), Line(18)}));  // newest first
    EXPECT_EQ(Order(), (std::vector<int32_t>{18, 19, 20}));
    EXPECT_FLOAT_EQ(Scroll(), 0.f);  // a first page ends at the bottom
    EXPECT_EQ(eng::PlayerPrefs::GetInt("LASTCHATINDEX"), 20);
    EXPECT_EQ(um->m_iLastchatindex, 20);
    EXPECT_FALSE(view->m_bRequestinghistory);

    // A later page keeps the rows on screen in place: the list moves up by each row added.
    const float y = view->m_tfChatparent->rectTransform()->anchoredPosition().y;
    view->OnGetChathistorySuccU(Page({Line(19), Line(17), Line(16)}));  // 19 is no older: skipped
    EXPECT_EQ(Order(), (std::vector<int32_t>{16, 17, 18, 19, 20}));
    const float rowH = view->Rows()[0]->gameObject()->rectTransform()->sizeDelta().y;
    // Three lines arrived but only 17 and 16 became rows, so the list moves by two row heights,
    // each with 10 of spacing.
    EXPECT_FLOAT_EQ(view->m_tfChatparent->rectTransform()->anchoredPosition().y, y + 2 * (rowH + 10.f));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("LASTCHATINDEX"), 20);

    // The pull gesture: armed while a finger is down at the top, sent when it lifts; once per index.
    SetScroll(1.f);
    Touch(true);
    stepper.Step(1);
    EXPECT_TRUE(view->m_bPullhistory);
    Touch(false);
    stepper.Step(1);
    ASSERT_TRUE(chatServer.WaitForRequests(2));
    EXPECT_EQ(view->m_arrRequestedindexes, (std::vector<int32_t>{0, 16}));
    // With the waiting flag cleared, only the list of requested indexes can hold back the second
    // pull: 16 is still the oldest row and is already in it.
    view->m_bRequestinghistory = false;  // as if answered with nothing
    Touch(true);
    stepper.Step(1);
    Touch(false);
    stepper.Step(1);
    EXPECT_EQ(view->m_arrRequestedindexes.size(), 2u);
    CHS_GET_CHAT_HISTORY rec;
    const auto sent = chatServer.RequestsOf(proto::Op(CHSProtocol::CHS_GET_CHAT_HISTORY));
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_TRUE(csREAD_CHSProtocol::csREAD_CHS_GET_CHAT_HISTORY(sent[1].m_arrPayload, rec));
    // The pull asks from the oldest loaded row, which the second page moved from 18 to 16.
    EXPECT_EQ(rec.m_iChatindex, 16);

    // With the first message of all loaded, pulling never arms.
    view->OnGetChathistorySuccU(Page({Line(1)}));
    SetScroll(1.f);
    Touch(true);
    stepper.Step(1);
    EXPECT_FALSE(view->m_bPullhistory);
    Touch(false);
}

// A request lost to a disconnect must not leave the chat without history for the rest of the run.
TEST_F(csChatViewTest, AHistoryRequestCountsOnlyOnceSentAndAReconnectAsksAgain) {
    // An unsent request must leave neither the flag nor index 0 behind, or the next request for
    // the newest page would be refused.
    view->RequestChathistory();  // no chat connection: nothing went out
    EXPECT_FALSE(view->m_bRequestinghistory);
    EXPECT_TRUE(view->m_arrRequestedindexes.empty());

    Connect();
    view->RequestChathistory();
    ASSERT_TRUE(chatServer.WaitForRequests(1));
    EXPECT_TRUE(view->m_bRequestinghistory);
    // The connection drops before the answer; the reconnect clears and its login asks again.
    view->ClearAllChats();
    EXPECT_FALSE(view->m_bRequestinghistory);
    // Goes out only because clearing dropped both the waiting flag and the recorded index 0;
    // either one left over would block it.
    view->RequestChathistory();
    ASSERT_TRUE(chatServer.WaitForRequests(2));
    EXPECT_EQ(chatServer.RequestsOf(proto::Op(CHSProtocol::CHS_GET_CHAT_HISTORY)).size(), 2u);
}

TEST_F(csChatViewTest, DeletesAndClearing) {
    view->OnGetChathistorySuccU(Page({Line(3), Line(2), Line(1)}));
    // Index 2 is listed twice and 99 has no row. Both are passed over, so just one row goes and 1
    // and 3 keep their order.
    view->OnDeleteChatM(CHS_DELETE_CHAT_M{3, {2, 99, 2}});  // 99 is not shown
    EXPECT_EQ(Order(), (std::vector<int32_t>{1, 3}));
    view->m_arrRequestedindexes = {0, 5};
    view->ClearAllChats();
    EXPECT_TRUE(Order().empty());
    EXPECT_EQ(view->m_iOldestchatindex, 0);
    EXPECT_TRUE(view->m_arrRequestedindexes.empty());
}

// The typed characters count, whether or not the field shows its end mark after them.
TEST_F(csChatViewTest, SendingKeepsToSixtyTypedCharactersWithOrWithoutTheEndMark) {
    Connect();
    // The senior operator is a key into the player's operators: key 55 leads to the entry whose
    // operator index is 14, and 14 is what the message must carry.
    um->m_iSenioroperatorindex = 55;
    um->m_hashMyoperators[55].m_iOperatorindex = 14;
    struct Case {
        std::string shown;
        bool sent;
        int popups;
    } cases[] = {
        {"", false, 0},
        {kMark, false, 0},
        {"a", true, 0},
        {std::string("a") + kMark, true, 0},
        {std::string(60, 'a'), true, 0},
        {std::string(60, 'a') + kMark, true, 0},
        {std::string(61, 'a'), false, 1},
        {std::string(61, 'a') + kMark, false, 1},
        {std::string("hello") + kMark, true, 0},
    };
    // A running total, since the server counts requests over the whole test and not per case.
    size_t sent = 0;
    for (const Case& c : cases) {
        // Popups are counted per case, so those of the case before must go first.
        ClearPopups();
        view->m_inpChat->SetText(c.shown);
        ASSERT_TRUE(Press(view, "Send"));
        if (c.sent) {
            ASSERT_TRUE(chatServer.WaitForRequests(++sent));
        }
        EXPECT_EQ(static_cast<int>(Popups().size()), c.popups) << c.shown.size();
        if (c.popups > 0) {
            EXPECT_EQ(Popups()[0], csMessagePopup::GetEngmessage(csChatView::kTooLong));
        }
    }
    const auto lines = chatServer.RequestsOf(proto::Op(CHSProtocol::CHS_CHAT));
    // Five of the nine cases may send: both forms of "a", both of sixty letters, and "hello". A
    // refused text that slipped out would raise this count.
    ASSERT_EQ(lines.size(), 5u);
    CHS_CHAT rec;
    ASSERT_TRUE(csREAD_CHSProtocol::csREAD_CHS_CHAT(lines[4].m_arrPayload, rec));
    EXPECT_EQ(rec.m_strChat, u"hello");  // without the end mark
    EXPECT_EQ(rec.m_iOperatorindex, 14);
    EXPECT_TRUE(Order().empty());  // the row waits for the server's echo
}

TEST_F(csChatViewTest, BackKeyAndExitAskTheLobbyToClose) {
    // Receives the close request by message name, so the view needs no knowledge of the hub's
    // type.
    struct Hub : eng::Component {
        ENG_MESSAGES(Hub, ENG_MSG(OnClickedChatting))
    public:
        void OnClickedChatting() { ++closes; }
        int closes = 0;
    };
    auto* hub = hubObj->AddComponent<Hub>();
    ASSERT_TRUE(Press(view, "Exit"));
    EXPECT_EQ(hub->closes, 1);
    // Each step now lasts 0.25 s, so three steps give 0.75 s and the fourth reaches the full
    // second at which the held key closes.
    UseQuarterSteps();
    // The hold is measured from this shared time, so it is set to now to start the count at zero.
    csUIView::ESCAPETIME = eng::Time::time;
    HoldBack(true);
    stepper.Step(3);  // 0.75 s: not yet
    EXPECT_EQ(hub->closes, 1);
    stepper.Step(1);
    EXPECT_EQ(hub->closes, 2);
    HoldBack(false);
}

// ---- the sender's overlay ----

TEST_F(csChatViewTest, OverlayOpensTheProfileOnceTheWholeBatchCame) {
    ProfileHub hub;
    view->OnChatM(Live(Line(5, 321)));
    csChatitem* row = view->Rows()[0];
    row->OnClickedChat();
    csChatblackback* overlay = nullptr;
    // The click hangs the overlay directly under the canvas, so looking through the direct
    // children is enough.
    for (int i = 0; i < canvas->childCount(); ++i)
        if (auto* o = canvas->GetChild(i)->GetComponent<csChatblackback>()) overlay = o;
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->m_iUserindex, 321);
    EXPECT_EQ(overlay->m_strUserlvel->text(), "12");
    // A tracked reference turns false once the object is destroyed, so the overlay's end can be
    // checked without touching a dead pointer.
    eng::Ref<eng::GameObject> overlayObj(overlay->gameObject());

    // Without the end of the batch nothing opens and the overlay stays.
    ZGS_GET_USERINFO_START_U profile;
    profile.m_strNickname = u"Ace";
    const PacketEntry start = testkit::Reply(ZGSProtocol::ZGS_GET_USERINFO_START_U, profile);
    // The reply holds the start record alone. The view button must remain usable afterwards, since
    // the same overlay is pressed again below.
    Script(ZGSProtocol::ZGS_GET_USERINFO, {start});
    ASSERT_TRUE(Press(overlay, "Viewinfo"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GET_USERINFO));
    EXPECT_TRUE(hub.shown.empty());
    EXPECT_TRUE(overlayObj);

    ZGS_GET_USERINFO_MISSIONTEAM_U team;
    team.m_iTeamnumber = 2;
    ZGS_GET_USERINFO_MISSIONTEAM_U stray;
    // Team number 9 is refused while 2 is kept, so the mission teams end with one entry although
    // two records came.
    stray.m_iTeamnumber = 9;
    ZGS_GET_USERINFO_PVPTEAM_U arena;
    arena.TEAMINDEX = 0;
    Script(ZGSProtocol::ZGS_GET_USERINFO,
           {start, testkit::Reply(ZGSProtocol::ZGS_GET_USERINFO_MISSIONTEAM_U, team),
            testkit::Reply(ZGSProtocol::ZGS_GET_USERINFO_MISSIONTEAM_U, stray),
            testkit::Reply(ZGSProtocol::ZGS_GET_USERINFO_PVPTEAM_U, arena),
            testkit::Reply(ZGSProtocol::ZGS_GET_USERINFO_END_U, ZGS_GET_USERINFO_END_U{})});
    ASSERT_TRUE(Press(overlay, "Viewinfo"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GET_USERINFO, 2));
    ASSERT_EQ(hub.shown.size(), 1u);
    EXPECT_EQ(hub.shown[0].m_Profile.m_strNickname, u"Ace");
    EXPECT_EQ(hub.shown[0].m_hashMissionteams.size(), 1u);  // the stray team number is refused
    EXPECT_EQ(hub.shown[0].m_hashMissionteams.count(2), 1u);
    EXPECT_EQ(hub.shown[0].m_hashArenateams.count(0), 1u);
    // Entry 1 is the second press; it must name the sender of the clicked row, 321.
    const auto viewed = testkit::Asked<ZGS_GET_USERINFO>(Sent(ZGSProtocol::ZGS_GET_USERINFO)[1].m_arrPayload);
    ASSERT_TRUE(viewed);
    EXPECT_EQ(viewed->m_iViewedindex, 321);
    // Destruction takes effect as the frame runs, so the overlay is gone only after one more step.
    stepper.Step(1);
    EXPECT_FALSE(overlayObj);
}

}  // namespace
