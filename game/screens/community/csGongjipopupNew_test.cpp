/*
 * Drives the notice popup against a scripted server and checks what it shows, stores and sends.
 * The fixture registers the prefabs, sprites, unlock levels and texts the popup reads; each test
 * scripts its replies first, then opens the popup and steps the frame loop until the requests
 * settle. NoticeHub stands in for the lobby and records where the bottom button leads. Picture
 * downloads run against a local HTTP server on its own thread, so those tests wait for the
 * download before stepping on.
 */
#include "game/screens/community/csGongjipopupNew.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/Download.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/protocol/zgsGongji.h"
#include "game/screens/community/csCommunityTemplates.h"
#include "game/ui/csGongjitime.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "testkit/ScreenTest.h"

namespace {

using P = ZGSProtocol;

// Becomes the current lobby hub on construction and logs each navigation as a short text, so a
// test can compare a whole list of calls. The tab number is part of the text: tab 1 of the market
// gives "market1".
struct NoticeHub : csLobbyHub {
    NoticeHub() { CURRENT = this; }
    ~NoticeHub() override {
        // Clears the pointer only while it still names this hub, so a hub set later is not dropped
        // by an earlier one's end.
        if (CURRENT == this) CURRENT = nullptr;
    }
    eng::GameObject* HubObject() override { return nullptr; }
    void OnClickedBottommenu(int32_t tab) override { calls.push_back("menu" + std::to_string(tab)); }
    void ShowWebview(const std::string& url) override { calls.push_back("web " + url); }
    void OnClickedEventquest() override { calls.push_back("event"); }
    void OnClickedPvpstore() override { calls.push_back("pvpstore"); }
    void OnClickedPickupgate() override { calls.push_back("pickup"); }
    void ShowMarketplanet(eng::GameObject*, int32_t tab) override {
        calls.push_back("market" + std::to_string(tab));
    }
    // Decides the popup's way of loading: with true it sends its requests without reading the
    // replies itself.
    bool IsInvasionShown() const override { return invasion; }
    std::vector<std::string> calls;
    bool invasion = false;
};

ZGS_GONGJI Notice(int32_t index, int64_t time) { return ZGS_GONGJI{index, u"Title <b>", time}; }

// Builds the list reply through the protocol's own writer, so the popup decodes real bytes. The
// count is taken from the vector and cannot disagree with it; `open` is the index of the notice
// shown first.
PacketEntry List(std::vector<ZGS_GONGJI> notices, int32_t open) {
    return testkit::Frame(P::ZGS_GET_GONGJIS_SUCC_U, [&](proto::Writer& w) {
        return csWRITE_ZGSProtocol::WRITE_ZGS_GET_GONGJIS_SUCC_U(w, static_cast<int32_t>(notices.size()),
                                                                 notices, open);
    });
}

// Fills the record directly and skips the wire, for tests that call ProcessLoadgongcontent
// themselves. Content below takes the same values through the writer and gives a packet instead.
ZGS_GET_GONGJICONTENT_SUCC_U ContentOf(int32_t kind, const std::string& body, const std::string& target) {
    ZGS_GET_GONGJICONTENT_SUCC_U rec;
    rec.m_arrContents[0] = {kind, eng::Utf8ToUtf16(body), u"Go", eng::Utf8ToUtf16(target)};
    return rec;
}

PacketEntry Content(int32_t kind, const std::string& body, const std::string& target) {
    ZGS_GONGJICONTENT c{kind, eng::Utf8ToUtf16(body), u"Go", eng::Utf8ToUtf16(target)};
    return testkit::Frame(P::ZGS_GET_GONGJICONTENT_SUCC_U, [&](proto::Writer& w) {
        return csWRITE_ZGSProtocol::WRITE_ZGS_GET_GONGJICONTENT_SUCC_U(w, {c});
    });
}

// Just enough of a PNG for its size to be read: the 8-byte signature, the IHDR length and name,
// then width and height as big-endian 32-bit numbers. The literal holds zero bytes, so its length
// of 16 must be given or the string would end at the first of them. A width of 640 becomes 00 00
// 02 80.
std::string Png(uint32_t w, uint32_t h) {
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<char>(v >> s & 0xFF));
    return b + std::string(13, '\0');
}

// The two bytes of each side go high byte first, and JPEG puts the height before the width: 800 by
// 600 is written as 02 58 03 20. The APP0 segment in front makes the size reader skip a segment by
// its length before it meets the frame header.
std::string Jpeg(uint16_t w, uint16_t h) {
    // SOI, an APP0 segment of 4 bytes, then a baseline frame header.
    std::string b("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08", 13);
    for (uint16_t v : {h, w}) {
        b.push_back(static_cast<char>(v >> 8));
        b.push_back(static_cast<char>(v & 0xFF));
    }
    return b + std::string(10, '\0');
}

class csGongjipopupNewTest : public testkit::ScreenTest {
protected:
    // The unlock levels 20 and 10 are the thresholds BottomTargets probes from both sides. Mission
    // row 10 and the popup text exist for the refusal message, which names the mission still to be
    // cleared.
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterCommunityTemplates();
        for (const char* path :
             {"Images/UI/Lobby_dot-white", "Images/UI/Lobby/popup/event-01", "Images/UI/old"})
            eng::Resources::Register(path, std::make_shared<eng::Sprite>(path));
        auto services = std::make_shared<jsServiceArray>();
        services->PVPSTOREOPENLEVEL = 20;
        services->GACHYAOPENLEVEL = 10;
        Store().m_Services = services;
        Store().m_hashMissionCsvs[10] = {uitest::Row({{"NAME", "MISSION 10"}})};
        Store().m_Popupcodes.AddText("csGongjipopupNew1-1", "Clear {0} first");
    }
    // The popup opened on the list with the first notice's content.
    csGongjipopupNew* Open(std::vector<ZGS_GONGJI> notices, int32_t open, PacketEntry content) {
        // Both replies are scripted before the popup is shown, because showing it sends the list
        // request and the list's answer leads straight to the content request.
        Script(P::ZGS_GET_GONGJIS, {List(std::move(notices), open)});
        Script(P::ZGS_GET_GONGJICONTENT, {std::move(content)});
        eng::GameObject* obj = ShowGongjipopupNew(lobby, 0);
        auto* popup = obj != nullptr ? obj->GetComponent<csGongjipopupNew>() : nullptr;
        if (popup != nullptr) {
            EXPECT_TRUE(Settle(P::ZGS_GET_GONGJIS));
            EXPECT_TRUE(Settle(P::ZGS_GET_GONGJICONTENT));
        }
        return popup;
    }
    // One flag per title button, in list order: whether its new-notice icon is showing.
    static std::vector<bool> Badges(const csGongjipopupNew* p) {
        std::vector<bool> out;
        for (int i = 0; i < p->m_tfLeftmenuparent->childCount(); ++i)
            out.push_back(p->m_tfLeftmenuparent->GetChild(i)->FindChild("Alimicon")->activeSelf());
        return out;
    }
    static std::string Picture(const csGongjipopupNew* p) {
        const eng::Sprite* s = p->m_imgBack->sprite();
        return s != nullptr ? s->name : std::string();
    }
    // The notice index inside the k-th content request, counted from 0 over the whole test; -1 if
    // there was no such request or it does not decode.
    int32_t ContentAsked(size_t k) const {
        const auto sent = Sent(P::ZGS_GET_GONGJICONTENT);
        const auto rec =
            k < sent.size() ? testkit::Asked<ZGS_GET_GONGJICONTENT>(sent[k].m_arrPayload) : std::nullopt;
        return rec ? rec->m_iNoticeindex : -1;
    }
    NoticeHub hub;
};

// Follows the stored newest time over three openings. A badge means the notice's time is later
// than the time stored before this opening; the newest time in the list is then stored for the
// next one.
TEST_F(csGongjipopupNewTest, NewBadgesFollowTheNewestTimeSeen) {
    csGongjipopupNew* p =
        Open({Notice(1, 20240101000000), Notice(2, 20240301000000), Notice(3, 0)}, 2, Content(0, "text", ""));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Badges(p), (std::vector<bool>{true, true, false}));  // nothing stored: every time above 0
    EXPECT_EQ(csGongjitime::Read(), 20240301000000);
    EXPECT_FALSE(p->m_objTodayview->activeSelf());
    // The first-shown notice is selected and its content asked for without a tap.
    EXPECT_FALSE(p->m_tfLeftmenuparent->GetChild(0)->FindChild("Selected")->activeSelf());
    EXPECT_TRUE(p->m_tfLeftmenuparent->GetChild(1)->FindChild("Selected")->activeSelf());
    EXPECT_EQ(ContentAsked(0), 2);
    EXPECT_EQ(Label(p->m_tfLeftmenuparent->GetChild(0), "Title"), "Title <b>");  // the server's markup
    // The step after closing lets the first popup go before the next one is opened.
    p->OnClickedExit();
    stepper.Step(1);

    // The stored time is now 20240301000000. Notice 2 has exactly that time and gets no badge,
    // since only a later time counts; notice 4 is a day newer and gets one.
    p = Open({Notice(2, 20240301000000), Notice(4, 20240302000000)}, 4, Content(0, "text", ""));
    EXPECT_EQ(Badges(p), (std::vector<bool>{false, true}));
    EXPECT_EQ(csGongjitime::Read(), 20240302000000);
    // A tap selects its button, hides its badge and loads its notice.
    Script(P::ZGS_GET_GONGJICONTENT, {Content(0, "other", "")});
    ASSERT_TRUE(Press(p->m_tfLeftmenuparent->GetChild(1), ""));
    // Counts run over the whole test: two openings asked for content once each, so the tap's
    // request is the third, with position 2 in ContentAsked.
    ASSERT_TRUE(Settle(P::ZGS_GET_GONGJICONTENT, 3));
    EXPECT_EQ(Badges(p), (std::vector<bool>{false, false}));
    EXPECT_EQ(ContentAsked(2), 4);
    p->OnClickedExit();
    stepper.Step(1);

    // An empty list stores 0; a stored text that is no number reads as 0.
    Script(P::ZGS_GET_GONGJIS, {List({}, 0)});
    Script(P::ZGS_GET_GONGJICONTENT, {Content(0, "", "")});
    ShowGongjipopupNew(lobby, 0);
    ASSERT_TRUE(Settle(P::ZGS_GET_GONGJIS, 3));
    // Read back as text, since the time is kept as a string. The 0 replaces the 20240302000000 of
    // the opening before.
    EXPECT_EQ(eng::PlayerPrefs::GetString("GONGJILASTTIME"), "0");
    eng::PlayerPrefs::SetString("GONGJILASTTIME", "12ab");
    EXPECT_EQ(csGongjitime::Read(), 0);
}

// With a time already stored, -1 must neither earn a badge nor take part in the maximum; the valid
// notice beside it shows that the rest of the list is still handled.
TEST_F(csGongjipopupNewTest, ANegativeTimeIsNeverNewNorTheNewest) {
    csGongjitime::Store(20240101000000);
    csGongjipopupNew* p = Open({Notice(1, -1), Notice(2, 20240102000000)}, 2, Content(0, "text", ""));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Badges(p), (std::vector<bool>{false, true}));
    EXPECT_EQ(csGongjitime::Read(), 20240102000000);
}

// Kind 0 puts the body in the text over a plain picture, kind 1 takes it as a picture name under
// the popup folder. A refused name still hides the basic background, though the picture stays. An
// unknown kind changes neither, yet the bottom target is taken for every kind.
TEST_F(csGongjipopupNewTest, ContentKindsAndResourceNamesFromTheServer) {
    struct Case {
        int32_t kind;
        const char* body;
        const char* picture;
        bool basicback;
    } cases[] = {
        {0, "hello", "Images/UI/Lobby_dot-white", true},
        {1, "event-01", "Images/UI/Lobby/popup/event-01", false},
        {1, "../../Secret", "Images/UI/old", false},  // refused names keep the picture
        {1, "/etc/passwd", "Images/UI/old", false},
        {1, "a\\b", "Images/UI/old", false},
        {1, "http://x/y", "Images/UI/old", false},
        {7, "odd kind", "Images/UI/old", true},
    };
    csGongjipopupNew* p = Open({Notice(1, 1)}, 1, Content(0, "first", ""));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Each case starts from the same old picture and a visible background; otherwise a value
        // left by the case before could pass for this one's result.
        p->m_imgBack->SetSprite(eng::Resources::Load<eng::Sprite>("Images/UI/old"));
        p->m_objBasicback->SetActive(true);
        p->ProcessLoadgongcontent(ContentOf(c.kind, c.body, "MISSION"));
        EXPECT_EQ(Picture(p), c.picture);
        EXPECT_EQ(p->m_objBasicback->activeSelf(), c.basicback);
        EXPECT_EQ(p->m_strBottomtarget, "MISSION");
    }
    // A notice comes from the game's own server: its colour, size and line-break tags render.
    p->ProcessLoadgongcontent(ContentOf(0, "<color=red>hi</color><BR><size=40>big</size>", ""));
    EXPECT_EQ(p->m_strContent->text(), "<color=red>hi</color><BR><size=40>big</size>");
    Script(P::ZGS_GET_GONGJICONTENT,
           {testkit::Frame(P::ZGS_GET_GONGJICONTENT_FAIL_U, [](proto::Writer& w) { w.I32(1); })});
    // Asks again without a button, so there is no title to select. The scripted refusal must end
    // in exactly one message popup.
    p->ShowGongji(1, nullptr);
    ASSERT_TRUE(Settle(P::ZGS_GET_GONGJICONTENT));
    EXPECT_EQ(Popups().size(), 1u);
}

// Each row gives a target, the last cleared mission, the hub calls expected, whether the popup
// stays open and how many messages appear. Web pages leave it open. A locked ARENASTORE also
// leaves it open and says nothing, while a locked PICKUPGATE closes it and shows a message. A
// target that matches no known name just closes it.
TEST_F(csGongjipopupNewTest, BottomTargets) {
    struct Case {
        const char* target;
        int32_t lastmission;
        std::vector<std::string> calls;
        bool staysOpen;
        int popups;
    } cases[] = {
        {"https://example.com/a", 0, {"web https://example.com/a"}, true, 0},
        {"http://example.com/b", 0, {"web http://example.com/b"}, true, 0},
        {"MISSION", 0, {"menu0"}, false, 0},
        {"ARENASTORE", 19, {}, true, 0},
        {"ARENASTORE", 20, {"pvpstore"}, false, 0},
        {"EVENTPAGE", 0, {"event"}, false, 0},
        {"PICKUPGATE", 9, {}, false, 1},
        {"PICKUPGATE", 10, {"pickup"}, false, 0},
        {"RYUSERIN", 0, {"market1"}, false, 0},
        {"RYUSERINSKIN", 0, {"market2"}, false, 0},
        {"", 0, {}, false, 0},
        {"javascript:alert(1)", 0, {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        hub.calls.clear();
        ClearPopups();
        // The levels are inclusive: with 20 set for the store, mission 19 is refused and 20 lets
        // the player in.
        um->m_iMylastmission[0] = c.lastmission;
        // The Ref turns empty once the object is destroyed, which is how the test sees that the
        // popup closed.
        eng::Ref<eng::GameObject> obj(ShowGongjipopupNew(lobby, 0));
        auto* p = obj->GetComponent<csGongjipopupNew>();
        // Stops the list load started by showing the popup. No reply is scripted here, and a late
        // result could overwrite the target set on the next line or add a message of its own.
        p->StopAllCoroutines();
        p->m_strBottomtarget = c.target;
        ASSERT_TRUE(Press(p, "Bottom"));
        stepper.Step(1);
        EXPECT_EQ(hub.calls, c.calls);
        EXPECT_EQ(static_cast<bool>(obj), c.staysOpen);
        EXPECT_EQ(static_cast<int>(Popups().size()), c.popups);
        if (c.popups > 0) {
            // The {0} of the fixture's text is filled with the NAME of mission row 10, the level
            // that opens the gate.
            EXPECT_EQ(Popups()[0], csMessagePopup::GetEngmessage("Clear MISSION 10 first"));
        }
        // A popup that stayed open is removed here, so that the next case begins without it.
        if (obj) eng::DestroyImmediate(obj.get());
    }
}

TEST_F(csGongjipopupNewTest, WithTheInvasionScreenOpenItOnlySends) {
    // Set before the popup is shown, because the choice of how to send is made while it opens.
    hub.invasion = true;
    eng::GameObject* obj = ShowGongjipopupNew(lobby, 0);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->rectTransform()->anchoredPosition().x, 10000.f);
    ASSERT_TRUE(StepUntil([&] { return Busy() == 0; }));
    ASSERT_TRUE(server.WaitForRequests(1));  // sent, with no reply thread of ours
    EXPECT_EQ(Sent(P::ZGS_GET_GONGJIS).size(), 1u);
    stepper.Step(3);
    // Three more frames change nothing: the reply belongs to the invasion screen's connection, so
    // no title appears until that screen hands it on.
    EXPECT_EQ(obj->GetComponent<csGongjipopupNew>()->m_tfLeftmenuparent->childCount(), 0);
}

// Takes the invasion screen's part by calling the two packet overloads directly. A good list
// returns the index to show first and builds the titles; a bad one returns 0.
TEST_F(csGongjipopupNewTest, TheInvasionScreensRepliesGoThroughTheReplyTable) {
    hub.invasion = true;
    eng::GameObject* obj = ShowGongjipopupNew(lobby, 0);
    ASSERT_NE(obj, nullptr);
    auto* p = obj->GetComponent<csGongjipopupNew>();
    ASSERT_TRUE(StepUntil([&] { return Busy() == 0; }));
    // The invasion screen reads its own connection and hands each reply on as a one-entry list.
    std::vector<PacketEntry> list{List({Notice(5, 1), Notice(6, 2)}, 6)};
    EXPECT_EQ(p->ProcessLoadgongjis(list), 6);
    EXPECT_EQ(p->m_tfLeftmenuparent->childCount(), 2);
    EXPECT_TRUE(p->m_tfLeftmenuparent->GetChild(1)->FindChild("Selected")->activeSelf());
    std::vector<PacketEntry> content{Content(1, "event-01", "MISSION")};
    p->ProcessLoadgongcontent(content);
    EXPECT_EQ(Picture(p), "Images/UI/Lobby/popup/event-01");
    EXPECT_EQ(p->m_strBottomtarget, "MISSION");
    EXPECT_TRUE(Popups().empty());
    // A refusal or a list that does not decode shows the failure text and nothing else.
    std::vector<PacketEntry> refused{
        testkit::Frame(P::ZGS_GET_GONGJIS_FAIL_U, [](proto::Writer& w) { w.I32(1); })};
    EXPECT_EQ(p->ProcessLoadgongjis(refused), 0);
    // Cut to 2 bytes, the payload still carries the success opcode but can no longer be decoded,
    // so this exercises a different failure from the refusal above.
    PacketEntry cut = List({Notice(7, 3)}, 7);
    cut.m_arrPayload.resize(2);
    std::vector<PacketEntry> unreadable{cut};
    EXPECT_EQ(p->ProcessLoadgongjis(unreadable), 0);
    // The two titles of the good list are still there: a failed list must not clear what is shown.
    // Each of the two failures added one popup.
    EXPECT_EQ(p->m_tfLeftmenuparent->childCount(), 2);
    EXPECT_EQ(Popups().size(), 2u);
}

TEST_F(csGongjipopupNewTest, TheDayToggleStoresTodayAndCloses) {
    // Fixes the clock so the stored day is known: 2024 * 10000 + 7 * 100 + 9 = 20240709.
    eng::Clock::SetForTests(*eng::DateTime::FromParts(2024, 7, 9, 23, 0, 0));
    Script(P::ZGS_GET_GONGJIS, {List({}, 0)});
    // The argument 1 makes the day toggle visible; the other tests open with 0, where it stays
    // hidden.
    eng::Ref<eng::GameObject> obj(ShowGongjipopupNew(lobby, 1));
    auto* p = obj->GetComponent<csGongjipopupNew>();
    EXPECT_TRUE(p->m_objTodayview->activeSelf());
    ASSERT_TRUE(Press(p, "Todayview"));
    EXPECT_TRUE(p->m_objTodayCheck->activeSelf());
    EXPECT_EQ(eng::PlayerPrefs::GetInt("GONGJIPOPUPDATE"), 20240709);
    // The popup closes some frames after the tap, not within it, so the tick can be seen first;
    // the test steps until the Ref is empty.
    ASSERT_TRUE(StepUntil([&] { return !obj; }));
    // Without the reset, later tests would go on seeing the fixed date.
    eng::Clock::Reset();
}

// ---- downloaded pictures ----

TEST(csGongjipopupNewPicture, SizesOfPngAndJpegOnly) {
    // The refused rows each stop the reader at another point. The PNG cut to 20 bytes ends after
    // the width, with no height. The JPEG cut to 10 ends on the frame marker, before its size.
    // 5000 is above kMaxPictureSide, and a side of 0 is no picture.
    struct Case {
        const char* name;
        std::string bytes;
        float w, h;  // 0: refused
    } cases[] = {
        {"png", Png(640, 320), 640, 320},
        {"jpeg", Jpeg(800, 600), 800, 600},
        {"png cut short", Png(640, 320).substr(0, 20), 0, 0},
        {"jpeg without a frame", Jpeg(8, 8).substr(0, 10), 0, 0},
        {"too wide", Png(5000, 10), 0, 0},
        {"empty side", Png(0, 10), 0, 0},
        {"text", "<html>not a picture</html>", 0, 0},
        {"nothing", "", 0, 0},
    };
    for (const Case& c : cases) {
        const auto size = csGongjipopupNew::PictureSize(c.bytes);
        if (c.w == 0) {
            EXPECT_FALSE(size) << c.name;
        } else {
            ASSERT_TRUE(size) << c.name;
            EXPECT_EQ(size->x, c.w) << c.name;
            EXPECT_EQ(size->y, c.h) << c.name;
        }
    }
}

// Adds a real HTTP server to the popup fixture, so the download runs through the engine's own
// network code rather than a scripted reply.
class csGongjipopupNewDownloadTest : public csGongjipopupNewTest {
protected:
    void SetUp() override {
        csGongjipopupNewTest::SetUp();
        bodies["/good.png"] = Png(300, 200);
        bodies["/bad.png"] = "not a picture";
        // The header is a valid 10 by 10 picture, so only the byte limit can refuse it: the body
        // is longer than kMaxPictureBytes by the size of that header.
        bodies["/huge.png"] = Png(10, 10) + std::string(csGongjipopupNew::kMaxPictureBytes, '\0');
        for (const auto& [path, body] : bodies) {
            // Each handler holds its own copy of the body, as it answers on the server's threads.
            const std::string b = body;
            server.Get(path, [b](const httplib::Request&, httplib::Response& res) {
                res.set_content(b, "image/png");
            });
        }
        // The port is bound before the thread starts, so its number is known and connections can
        // be made even if the thread has not begun to listen yet.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    void TearDown() override {
        // Stop must come before join: the thread sits in the listen call until the server is told
        // to end.
        server.stop();
        thread.join();
        csGongjipopupNewTest::TearDown();
    }
    // Loads the notice's picture from the path and waits for the download itself.
    void Load(csGongjipopupNew* p, const std::string& path) {
        // Kind 2 takes the body as the address of a picture to download.
        p->ProcessLoadgongcontent(ContentOf(2, "http://127.0.0.1:" + std::to_string(port) + path, ""));
        // Keeps a share of the request, so it stays valid while the loop waits for the network
        // thread. The steps afterwards let the popup's coroutine notice the finished download and
        // act on it.
        const auto request = p->PictureRequest();
        ASSERT_TRUE(request);
        while (!request->isDone()) std::this_thread::yield();
        stepper.Step(2);
    }
    std::map<std::string, std::string> bodies;
    httplib::Server server;
    std::thread thread;
    int port = 0;
};

TEST_F(csGongjipopupNewDownloadTest, AFailedPictureKeepsTheOneShown) {
    csGongjipopupNew* p = Open({Notice(1, 1)}, 1, Content(0, "first", ""));
    Load(p, "/good.png");
    // A downloaded sprite carries its address as its name, which lets Picture tell it from a
    // resource. Its width of 300 comes from the PNG header.
    EXPECT_EQ(Picture(p), "http://127.0.0.1:" + std::to_string(port) + "/good.png");
    EXPECT_EQ(p->m_imgBack->rectTransform()->sizeDelta().x, 300.f);
    EXPECT_FALSE(p->m_objBasicback->activeSelf());
    const std::string good = Picture(p);
    // Three ways to fail after one success: bytes that are no picture, a body over the limit, and
    // a path without a handler, which the server answers with 404.
    for (const char* path : {"/bad.png", "/huge.png", "/missing.png"}) {
        SCOPED_TRACE(path);
        Load(p, path);
        EXPECT_EQ(Picture(p), good);
    }
}

}  // namespace
