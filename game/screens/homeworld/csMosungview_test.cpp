// The home-world map screen: the map reply with and without a decoy, the ended-decoy notice, the
// countdown, the decoy button's refusals, the battle, unlock mode and the unlock, the withdrawal,
// the remaining rewards, and touches.
#include "game/screens/homeworld/csMosungview.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Look.h"
#include "game/protocol/zgsDecoy.h"
#include "game/screens/homeworld/MosungTest.h"
#include "game/screens/homeworld/csDecoyTemplates.h"
#include "game/screens/homeworld/csMosungtile.h"
#include "game/state/csUserManager.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

using Op = ZGSProtocol;
using mosungtest::NamedCalls;

// Common ground for the tests of this screen: texts, decoy rows and a player whose progress
// reaches the first decoy but not the second. Tests that need other progress change it after
// SetUp.
class Mosungview : public mosungtest::MosungTest {
protected:
    void SetUp() override {
        // The base comes first: the store and the user filled below are ready only after it.
        MosungTest::SetUp();
        // The notices are put together from these codes: 1-2 or 1-5 opens the text, and 1-3 or 1-4
        // may follow after a "<BR>".
        Store().m_Popupcodes.AddText("csDecoywithdrawpopup1-2", "Decoy ended");
        Store().m_Popupcodes.AddText("csDecoywithdrawpopup1-3", "Rewards by mail");
        Store().m_Popupcodes.AddText("csDecoywithdrawpopup1-4", "Rewards given");
        Store().m_Popupcodes.AddText("csDecoywithdrawpopup1-5", "Decoy withdrawn");
        // Decoy 1 asks for level 1 and decoy 2 for level 50. With the last mission at 10 only
        // decoy 1 is within reach, which DecoyButtonRefusals relies on when it expects decoy 1 to
        // be chosen.
        Store().m_hashDecoyCsvs[1] = {uitest::Row({{"LEVEL", "1"}, {"REWARDGOLD", "100"}})};
        Store().m_hashDecoyCsvs[2] = {uitest::Row({{"LEVEL", "50"}, {"REWARDGOLD", "100"}})};
        um->m_iUserindex = 4321;
        um->m_iMylastmission[0] = 10;
    }
    // Gives null both for a missing object and for one without the recorder, so a test that needs
    // the recorder asserts on the result first.
    static NamedCalls* Calls(eng::GameObject* obj) { return obj ? obj->GetComponent<NamedCalls>() : nullptr; }
    static bool Sub(const eng::GameObject* obj, const char* child) { return Shown(obj, child); }
};

// Blocks the first three areas in three different ways, so that the choice has to pass over each
// of them to reach area 3.
TEST_F(Mosungview, MapWithoutDecoyChoosesTheFirstOpenArea) {
    // The list names the areas already used today. One entry leaves 2 of the day's 3 placements,
    // the "2" expected of the counter below.
    ZGS_GET_MOSUNG_MAP_SUCC_U rec = Map({1});
    rec.m_arrTiles[0].m_iElement = 0;  // area 0 locked
    // A tile at 999 is open but has no element to show: further down it has neither the cover of
    // tile 0 nor the element of tile 1.
    rec.m_arrTiles[23].m_iElement = 999;
    csMosungview* map = Open(rec);
    // Areas 0 (locked) and 1 (used) and 2 (shares tile 2 with 1) are blocked; 3 is the first open.
    EXPECT_EQ(map->m_iSelectedarea, 3);
    EXPECT_TRUE(Sub(Area(map, 3), "Selected"));
    EXPECT_FALSE(Sub(Area(map, 3), "Nobatch"));
    // The locked look marks an area used today. Area 0 is blocked as well, but by its tile, which
    // has its own cover, and so does not get it.
    EXPECT_TRUE(Sub(Area(map, 1), "Lockedback"));
    EXPECT_FALSE(Sub(Area(map, 0), "Lockedback"));
    EXPECT_EQ(Label(map, "Batchcount"), "2");
    EXPECT_EQ(um->m_iUnlockmosungcount, 1);
    // 77 is the stamp that the replies built by Map() carry; the tests of battle, unlock and
    // withdrawal expect it back in what is sent.
    EXPECT_EQ(map->m_iMapstamp, 77);
    // The cover goes once a map has been accepted; MapFailureKeepsTheCoverAndTellsWhy checks the
    // opposite.
    EXPECT_FALSE(Shown(map->gameObject(), "Blackback"));
    EXPECT_FALSE(Sub(map->m_btnSelect.get(), "disable"));
    EXPECT_TRUE(Sub(Tile(map, 0), "blockarea"));
    // 50 is the unlock price in a reply from Map(), unless a test sets another.
    EXPECT_EQ(map->m_objTiles[0]->GetComponent<csMosungtile>()->m_strPrice->text(), "50");
    EXPECT_FALSE(Sub(Tile(map, 1), "blockarea"));
    EXPECT_TRUE(Sub(Tile(map, 1), "Element"));
    EXPECT_FALSE(Sub(Tile(map, 23), "blockarea"));
    EXPECT_FALSE(Sub(Tile(map, 23), "Element"));
    // The whole list is compared, so any further call to the lobby on opening would fail here too.
    EXPECT_EQ(hub.calls, std::vector<std::string>{"RefreshMosungbox"});
    // The fallback is 0, so reading 1 proves that the screen stored the preference.
    EXPECT_EQ(eng::PlayerPrefs::GetInt(csMosungview::kViewpref, 0), 1);

    // A blocked area chosen shows "Nobatch"; the decoy button refuses it.
    map->SelectArea(2);
    // A blocked area may be selected; it is the decoy button that turns it down, with the reason.
    EXPECT_TRUE(Sub(Area(map, 2), "Nobatch"));
    map->OnClickedDecoyselect();
    // The expected text goes through GetEngmessage as well, because the popup records the message
    // in that form.
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(csMosungview::kAreaBlocked));
}

// Placed(7, 3) is a map reply with a decoy in area 7 and a try count of 3; both numbers come back
// in the checks on the panel.
TEST_F(Mosungview, MapWithDecoyShowsItsPanel) {
    csMosungview* map = Open(Placed(7, 3));
    EXPECT_EQ(Label(map, "Batchcount"), "2") << "the decoy standing is one of the day's placements";
    // The decoy button is marked disabled but still answers a click, which is how the player
    // learns below that a decoy is standing.
    EXPECT_TRUE(Sub(map->m_btnSelect.get(), "disable"));
    EXPECT_TRUE(Sub(Area(map, 7), "redback"));
    EXPECT_EQ(Label(Area(map, 7), "redback/Trycount"), "3");
    EXPECT_FALSE(Sub(Area(map, 7), "redback/Withdraw"));
    // The order counts: the character is shown before the decoy's data are filled in.
    EXPECT_EQ(Calls(Area(map, 7))->calls, (std::vector<std::string>{"ShowCharacter", "InitDecoyingdata"}));
    EXPECT_EQ(Calls(Area(map, 7))->from, map);
    EXPECT_EQ(um->m_iUnlockmosungcount, 1);
    // 9 is the placement id in the replies built by Placed(). An id of 0 would mean that no decoy
    // stands.
    EXPECT_EQ(map->m_Placeddecoy.m_iPlacementid, 9);
    map->OnClickedDecoyselect();
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(csMosungview::kDecoyStanding));

    // The battle goes through the lobby with the decoy's values and the map stamp.
    EXPECT_TRUE(map->Battlestart());
    // In the list 9 is the placement id, 7 the area and 77 the map stamp.
    EXPECT_EQ(hub.started, (std::vector<int32_t>{9, 7, 4, 77}));
}

// A renewed map without a decoy forgets the one held: the player may choose an area again.
TEST_F(Mosungview, AMapWithoutADecoyForgetsTheOneHeld) {
    csMosungview* map = Open(Placed(7, 3));
    ASSERT_EQ(map->m_Placeddecoy.m_iPlacementid, 9);
    // Opening the map has already sent one request, so the test waits for one more than the count
    // taken here.
    const size_t fetched = Sent(Op::ZGS_GET_MOSUNG_MAP).size();
    Script(Op::ZGS_GET_MOSUNG_MAP, {testkit::Reply(Op::ZGS_GET_MOSUNG_MAP_SUCC_U, Map())});
    // Renews the map on the same screen object, since a freshly opened one would have no held
    // decoy to forget.
    map->StartGetMap();
    ASSERT_TRUE(Settle(Op::ZGS_GET_MOSUNG_MAP, fetched + 1));
    EXPECT_EQ(map->m_Placeddecoy.m_iPlacementid, 0);
    EXPECT_FALSE(Sub(map->m_btnSelect.get(), "disable"));
    EXPECT_EQ(map->m_iSelectedarea, 0);  // the first open area is chosen again
    EXPECT_TRUE(Sub(Area(map, 0), "Selected"));
}

// The areas run from 0 to 14, so 15 is the first value past the end; -1 and 1000 lie further out
// on either side.
TEST_F(Mosungview, DecoyAreaOffTheMapShowsNoPanel) {
    for (const int32_t area : {15, -1, 1000}) {
        csMosungview* map = Open(Placed(area));
        // The decoy still counts as standing although its area cannot be drawn: the button is
        // disabled while no panel lights up.
        EXPECT_TRUE(Sub(map->m_btnSelect.get(), "disable")) << area;
        for (int32_t a = 0; a < 15; ++a) EXPECT_FALSE(Sub(Area(map, a), "redback")) << area;
        // The step after the exit lets the closed screen go before the next round opens another.
        map->OnClickedExit();
        Step();
    }
}

// A decoy that ended by itself is told on the next map reply. The two cases differ in whether the
// rewards went by mail, which changes the text, the mail count and the lobby refresh.
TEST_F(Mosungview, EndedDecoyNotice) {
    struct Case {
        int32_t mailed;
        const char* text;
        int32_t mails;
    } const cases[] = {{1, "Decoy ended<BR>Rewards by mail", 3}, {0, "Decoy ended<BR>Rewards given", 2}};
    for (const Case& c : cases) {
        // The user and the lobby recorder outlive a round, so the mail count, the calls and the
        // popups are reset each time; otherwise the second case would see what the first left.
        um->m_iNewmailcount = 2;
        hub.calls.clear();
        ClearPopups();
        ZGS_GET_MOSUNG_MAP_SUCC_U rec = Map();
        rec.m_iWithdrawal = 1;
        rec.m_iMailed = c.mailed;
        csMosungview* map = Open(rec);
        ASSERT_FALSE(Popups().empty());
        EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(c.text));
        EXPECT_EQ(um->m_iNewmailcount, c.mails);
        // The mailed flag doubles as the expected number of refreshes: 1 when mailed, 0 when not.
        EXPECT_EQ(std::count(hub.calls.begin(), hub.calls.end(), "RefreshMail"), c.mailed);
        map->OnClickedExit();
        Step();
    }
}

TEST_F(Mosungview, MapFailureKeepsTheCoverAndTellsWhy) {
    // Open() takes a successful reply, so the refusal is scripted by hand. It has to be queued
    // before the screen opens, because opening sends the request.
    Script(Op::ZGS_GET_MOSUNG_MAP,
           {testkit::Reply(Op::ZGS_GET_MOSUNG_MAP_FAIL_U, ZGS_GET_MOSUNG_MAP_FAIL_U{3})});
    auto* map = OpenScreen<csMosungview>(csMosungview::kTemplatePath);
    ASSERT_TRUE(Settle(Op::ZGS_GET_MOSUNG_MAP));
    // Code 3 has no text of its own here and falls back to the general one.
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(csRequestTask::kFailText));
    EXPECT_TRUE(Shown(map->gameObject(), "Blackback"));
}

TEST_F(Mosungview, CountdownTextAndReload) {
    // 360001 seconds are 100 hours and one second. The text reads 100:00:00, so one second has
    // been counted off by then, and the hours go past two digits without wrapping into days.
    csMosungview* map = Open(Map({}, 360001));
    EXPECT_EQ(map->m_strRemaintime->text(), "100:00:00");
    map->OnClickedExit();
    Step();
    // One second left: the first step reloads the map.
    const size_t before = Sent(Op::ZGS_GET_MOSUNG_MAP).size();
    // Two replies are queued in order. The first leaves one second and so forces the reload; the
    // second leaves 100 seconds, which stops the map from reloading again at once.
    Script(Op::ZGS_GET_MOSUNG_MAP, {testkit::Reply(Op::ZGS_GET_MOSUNG_MAP_SUCC_U, Map({}, 1))});
    Script(Op::ZGS_GET_MOSUNG_MAP, {testkit::Reply(Op::ZGS_GET_MOSUNG_MAP_SUCC_U, Map({}, 100))});
    auto* soon = OpenScreen<csMosungview>(csMosungview::kTemplatePath);
    // Two requests are expected beyond the earlier ones: the one on opening and the one from the
    // countdown.
    EXPECT_TRUE(Settle(Op::ZGS_GET_MOSUNG_MAP, before + 2));
    // The bound is 90 and not 100, since the countdown may have run on for some steps before the
    // value is looked at.
    EXPECT_TRUE(StepUntil([&] { return soon->m_iRemaintime > 90; }));
}

TEST_F(Mosungview, DecoyButtonRefusals) {
    // No placement left today: the reply chooses no area, the button says so.
    csMosungview* full = Open(Map({5, 6, 12}));
    EXPECT_FALSE(Sub(Area(full, 0), "Selected"));
    full->OnClickedDecoyselect();
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(csMosungview::kNoPlacementToday));
    full->OnClickedExit();
    Step();

    // No decoy reached yet: nothing is placed.
    um->m_iMylastmission[0] = 0;
    csMosungview* map = Open(Map());
    // The recorder sits on the placement view and shows whether the button got as far as
    // initialising it.
    NamedCalls* placement = Calls(map->m_Decoybatchview.get());
    ASSERT_NE(placement, nullptr);
    map->OnClickedDecoyselect();
    EXPECT_TRUE(placement->calls.empty());
    EXPECT_FALSE(map->m_Decoybatchview->activeSelf());

    // The map stays open while the progress changes: the button looks at the user at each click,
    // not once on opening. At 10, decoy 1 (level 1) qualifies and decoy 2 (level 50) does not.
    um->m_iMylastmission[0] = 10;
    map->OnClickedDecoyselect();
    EXPECT_EQ(placement->calls, std::vector<std::string>{"InitDecoybatchview"});
    EXPECT_EQ(placement->from, map);
    EXPECT_EQ(map->m_iChosendecoy, 1);
    EXPECT_TRUE(map->m_Decoybatchview->activeSelf());
}

// The placement hands its result back through CompleteBatch, and the map has to show it without
// fetching a new reply.
TEST_F(Mosungview, CompleteBatchShowsThePlacedDecoy) {
    csMosungview* map = Open(Map());
    map->CompleteBatch(DecoyBlock{0, 1, 1, 4, 1, 0});  // no decoy: nothing
    EXPECT_FALSE(Sub(map->m_btnSelect.get(), "disable"));
    EXPECT_EQ(Label(map, "Batchcount"), "3");
    // In this record 12 is the placement id, 5 the try count and 4 the area, each of them checked
    // below.
    map->CompleteBatch(DecoyBlock{12, 1, 5, 4, 1, 20260310115959});
    EXPECT_EQ(Label(map, "Batchcount"), "2") << "the placement is one of the day's";
    EXPECT_TRUE(Sub(map->m_btnSelect.get(), "disable"));
    EXPECT_TRUE(Sub(Area(map, 4), "redback"));
    EXPECT_EQ(Label(Area(map, 4), "redback/Trycount"), "5");
    EXPECT_EQ(map->m_Placeddecoy.m_iPlacementid, 12);
}

// Follows one unlock from the button to the redrawn tile: mode on, confirmation, request, reply,
// and the mode ended by the reply.
TEST_F(Mosungview, UnlockModeAndUnlock) {
    ZGS_GET_MOSUNG_MAP_SUCC_U rec = Map();
    // Element 0 is a locked tile, so tile 3 can be unlocked while tile 0 stays open for
    // comparison.
    rec.m_arrTiles[3].m_iElement = 0;
    rec.m_iUnlockprice = 0;
    csMosungview* map = Open(rec);
    ASSERT_TRUE(Press(map, "Break"));
    EXPECT_TRUE(map->m_bUnlockmode);
    EXPECT_EQ(Label(map, "Break/Text"), "CANCEL");
    // Unlock mode treats the two kinds of tile differently: the open tile 0 is dimmed, the locked
    // tile 3 shows its break icon.
    EXPECT_TRUE(Sub(Tile(map, 0), "disable"));
    EXPECT_TRUE(Shown(Tile(map, 3), "blockarea/Breakicon"));
    EXPECT_FALSE(map->m_tfBatchparents[0]->activeSelf());

    // The break icon opens the confirmation at the price: 0 is free.
    ASSERT_TRUE(Press(Tile(map, 3), "blockarea/Breakicon"));
    csBreakconfirmview* confirm = map->m_BreakConfirmview.get();
    ASSERT_TRUE(confirm->gameObject()->activeSelf());
    EXPECT_EQ(confirm->m_strPrice->text(), "FREE");
    // Starts from a balance unlike the one in the reply, so 1234 afterwards can only have come
    // from the server.
    um->m_iCrystal = 10;
    // The reply reads: tile 3, next price 80, crystal balance 1234, advert flag 0, element 2.
    Script(Op::ZGS_UNLOCK_MOSUNG_MAP, {testkit::Reply(Op::ZGS_UNLOCK_MOSUNG_MAP_SUCC_U,
                                                      ZGS_UNLOCK_MOSUNG_MAP_SUCC_U{3, 80, 1234, 0, 2})});
    ASSERT_TRUE(Press(confirm, "OK"));
    // Checked before the reply is processed: the confirmation closes on OK and does not wait for
    // the server.
    EXPECT_FALSE(confirm->gameObject()->activeSelf());
    ASSERT_TRUE(Settle(Op::ZGS_UNLOCK_MOSUNG_MAP));
    // Decodes the payload actually sent, so the checks cover the message on the wire and not just
    // the arguments of a call.
    const std::optional<ZGS_UNLOCK_MOSUNG_MAP> asked_sent =
        testkit::Asked<ZGS_UNLOCK_MOSUNG_MAP>(Sent(Op::ZGS_UNLOCK_MOSUNG_MAP)[0].m_arrPayload);
    ASSERT_TRUE(asked_sent);
    const ZGS_UNLOCK_MOSUNG_MAP& sent = *asked_sent;
    EXPECT_EQ(sent.m_iTileindex, 3);
    EXPECT_EQ(sent.m_iMapnumber, 77);
    EXPECT_EQ(sent.m_iAdver, 0);
    EXPECT_EQ(map->m_arrTiles[3].m_iElement, 2);
    EXPECT_FALSE(Sub(Tile(map, 3), "blockarea"));
    EXPECT_TRUE(Sub(Tile(map, 3), "Fx_Deco"));
    EXPECT_EQ(map->m_iUnlockprice, 80);
    EXPECT_EQ(um->m_iCrystal, 1234);
    EXPECT_EQ(Label(map, "Crystal"), "1,234");
    // The reply itself ends the mode, with no second press on the button, and its label and the
    // hidden parents come back with it.
    EXPECT_FALSE(map->m_bUnlockmode);
    EXPECT_EQ(Label(map, "Break/Text"), "Unlock Area");
    EXPECT_TRUE(map->m_tfBatchparents[0]->activeSelf());
    EXPECT_NE(std::find(hub.calls.begin(), hub.calls.end(), "RefreshMygold"), hub.calls.end());
    // The effect is hidden after 1.5 seconds; 1.6 is just past that.
    stepper.RunFor(1.6f);
    EXPECT_FALSE(Sub(Tile(map, 3), "Fx_Deco"));
}

// The reply ends unlock mode by toggling it. Without the check of the mode first, a player who had
// already left it would be put back in.
TEST_F(Mosungview, UnlockAfterLeavingUnlockModeLeavesItOff) {
    ZGS_GET_MOSUNG_MAP_SUCC_U rec = Map();
    rec.m_arrTiles[3].m_iElement = 0;
    csMosungview* map = Open(rec);
    map->OnClickedMosungbreak();
    map->OnClickedBreakIcon(3);
    // The same reply layout with advert flag 1 and element 999: both branches are checked at the
    // end.
    Script(Op::ZGS_UNLOCK_MOSUNG_MAP, {testkit::Reply(Op::ZGS_UNLOCK_MOSUNG_MAP_SUCC_U,
                                                      ZGS_UNLOCK_MOSUNG_MAP_SUCC_U{3, 80, 5, 1, 999})});
    map->m_BreakConfirmview->OnClickedOK();
    // The order is the point of the test: the request is out, its reply has not been processed,
    // and the mode is switched off in between.
    map->OnClickedMosungbreak();  // left while the request is under way
    ASSERT_TRUE(Settle(Op::ZGS_UNLOCK_MOSUNG_MAP));
    EXPECT_FALSE(map->m_bUnlockmode);
    EXPECT_TRUE(map->m_tfBatchparents[0]->activeSelf());
    EXPECT_TRUE(map->m_bAdverunlock);
    EXPECT_FALSE(Sub(Tile(map, 3), "blockarea"));
    EXPECT_FALSE(Sub(Tile(map, 3), "Element"));  // 999 shows no element
}

// Runs the three ways a refusal is told. Code 7 stands for any code without a text of its own.
TEST_F(Mosungview, UnlockFailures) {
    struct Case {
        int32_t code;
        const char* text;
        bool question;
    } const cases[] = {{2, csMosungview::kRenewed, false},
                       {1, csMosungview::kNoCrystal, true},
                       {7, csRequestTask::kFailText, false}};
    ZGS_GET_MOSUNG_MAP_SUCC_U rec = Map();
    rec.m_arrTiles[3].m_iElement = 0;
    for (const Case& c : cases) {
        // Each round opens its own map, because the crystal case closes the one it used.
        csMosungview* map = Open(rec);
        ClearPopups();
        Script(Op::ZGS_UNLOCK_MOSUNG_MAP,
               {testkit::Reply(Op::ZGS_UNLOCK_MOSUNG_MAP_FAIL_U, ZGS_UNLOCK_MOSUNG_MAP_FAIL_U{c.code})});
        // The record of sent requests grows over the rounds, so each round waits for one more than
        // it found.
        const size_t before = Sent(Op::ZGS_UNLOCK_MOSUNG_MAP).size();
        // Skips the confirmation and calls the unlock directly, since only the reply matters here.
        map->ExcuteBreakMosungmap(3, 0);
        ASSERT_TRUE(Settle(Op::ZGS_UNLOCK_MOSUNG_MAP, before + 1));
        ASSERT_FALSE(Popups().empty()) << c.code;
        EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(c.text)) << c.code;
        // A refusal must leave the tile locked: its element is still 0.
        EXPECT_EQ(map->m_arrTiles[3].m_iElement, 0) << c.code;
        if (c.question) {
            // Accepting the question closes the map, so the raw pointer must not be used after the
            // answer. The Ref is taken beforehand and turns null once the map is gone.
            const eng::Ref<csMosungview> ref(map);
            ASSERT_TRUE(Answer(true));
            Step();
            // The number in the recorded call is the 0 that GotoMarketplanet passes along.
            EXPECT_EQ(hub.calls.back(), "Marketplanet0");
            EXPECT_EQ(ref.get(), nullptr);  // the map closed for the market
        } else {
            map->OnClickedExit();
        }
        Step();
    }
}

// The tiles run from 0 to 23, so 24 is the first index off the map, even though the request named
// tile 3.
TEST_F(Mosungview, UnlockReplyForATileOffTheMapChangesNothing) {
    csMosungview* map = Open(Map());
    Script(Op::ZGS_UNLOCK_MOSUNG_MAP,
           {testkit::Reply(Op::ZGS_UNLOCK_MOSUNG_MAP_SUCC_U, ZGS_UNLOCK_MOSUNG_MAP_SUCC_U{24, 80, 5, 0, 2})});
    um->m_iCrystal = 9;
    map->ExcuteBreakMosungmap(3, 0);
    ASSERT_TRUE(Settle(Op::ZGS_UNLOCK_MOSUNG_MAP));
    // Had the reply been taken, the balance would now be 5 and the price 80. The old 9 and 50 show
    // that it was dropped whole.
    EXPECT_EQ(um->m_iCrystal, 9);
    EXPECT_EQ(map->m_iUnlockprice, 50);
}

// Plays the three outcomes of the advert button on one open dialog: no advert, an advert closed
// early, and an advert earned.
TEST_F(Mosungview, AdvertUnlock) {
    homeworldtest::AdvertUser* user = UseAdvertUser();
    // The progress is set on this user again, as the value given in SetUp went to the earlier one.
    user->m_iMylastmission[0] = 10;
    ZGS_GET_MOSUNG_MAP_SUCC_U rec = Map();
    rec.m_arrTiles[3].m_iElement = 0;
    csMosungview* map = Open(rec);
    map->OnClickedBreakIcon(3);
    csBreakconfirmview* confirm = map->m_BreakConfirmview.get();

    // No advert loaded: nothing.
    ASSERT_TRUE(Press(confirm, "Advertise"));
    // The press itself goes through, but without a loaded advert no show starts and no busy
    // overlay appears that nothing would remove.
    EXPECT_EQ(user->shows, 0);
    EXPECT_EQ(Busy(), 0);

    // Closed without a reward: the overlay goes, nothing is sent.
    user->loaded = true;
    ASSERT_TRUE(Press(confirm, "Advertise"));
    EXPECT_EQ(user->shows, 1);
    EXPECT_EQ(Busy(), 1);
    // The outcome of the advert arrives as a message with a bool, so the test plays the advert's
    // part by sending it.
    confirm->gameObject()->SendMessage("OnAdRewarded", false);
    Step();
    Step();
    EXPECT_EQ(Busy(), 0);
    EXPECT_TRUE(Sent(Op::ZGS_UNLOCK_MOSUNG_MAP).empty());
    // The dialog stays open after an advert closed early, so the player can try again or pay.
    EXPECT_TRUE(confirm->gameObject()->activeSelf());

    // Earned: one unlock with the advert flag.
    Script(Op::ZGS_UNLOCK_MOSUNG_MAP,
           {testkit::Reply(Op::ZGS_UNLOCK_MOSUNG_MAP_SUCC_U, ZGS_UNLOCK_MOSUNG_MAP_SUCC_U{3, 80, 5, 1, 4})});
    ASSERT_TRUE(Press(confirm, "Advertise"));
    confirm->gameObject()->SendMessage("OnAdRewarded", true);
    // A close report may follow the reward. It must neither cancel the unlock nor cause another,
    // hence exactly one request below.
    confirm->gameObject()->SendMessage("OnAdRewarded", false);
    ASSERT_TRUE(Settle(Op::ZGS_UNLOCK_MOSUNG_MAP));
    ASSERT_EQ(Sent(Op::ZGS_UNLOCK_MOSUNG_MAP).size(), 1u);
    const std::optional<ZGS_UNLOCK_MOSUNG_MAP> asked_sent =
        testkit::Asked<ZGS_UNLOCK_MOSUNG_MAP>(Sent(Op::ZGS_UNLOCK_MOSUNG_MAP)[0].m_arrPayload);
    ASSERT_TRUE(asked_sent);
    const ZGS_UNLOCK_MOSUNG_MAP& sent = *asked_sent;
    // The advert flag is the only mark by which the request differs from a paid unlock.
    EXPECT_EQ(sent.m_iAdver, 1);
    EXPECT_FALSE(confirm->gameObject()->activeSelf());
    EXPECT_EQ(map->m_arrTiles[3].m_iElement, 4);
}

// Each case pairs a reply with the text, the mail count and the state it must leave. The success
// replies read area, mailed flag, mail count: {7, 1, 6} raises the count from 2 to 6, while {7, 0,
// 6} leaves it at 2, because the count is taken only when the flag is 1.
TEST_F(Mosungview, Withdraw) {
    struct Case {
        PacketEntry reply;
        const char* text;
        int32_t mails;
        bool withdrawn;
    } const cases[] = {
        {testkit::Reply(Op::ZGS_WITHDRAW_DECOY_SUCC_U, ZGS_WITHDRAW_DECOY_SUCC_U{7, 1, 6}),
         "Decoy withdrawn<BR>Rewards by mail", 6, true},
        {testkit::Reply(Op::ZGS_WITHDRAW_DECOY_SUCC_U, ZGS_WITHDRAW_DECOY_SUCC_U{7, 0, 6}), "Decoy withdrawn",
         2, true},
        {testkit::Reply(Op::ZGS_WITHDRAW_DECOY_FAIL_U, ZGS_WITHDRAW_DECOY_FAIL_U{1}), csMosungview::kRenewed,
         2, false},
        {testkit::Reply(Op::ZGS_WITHDRAW_DECOY_FAIL_U, ZGS_WITHDRAW_DECOY_FAIL_U{3}),
         csRequestTask::kFailText, 2, false},
    };
    for (const Case& c : cases) {
        um->m_iNewmailcount = 2;
        csMosungview* map = Open(Placed(7));
        // Cleared after opening, so that a popup found later belongs to the withdrawal.
        ClearPopups();
        Script(Op::ZGS_WITHDRAW_DECOY, {c.reply});
        const size_t before = Sent(Op::ZGS_WITHDRAW_DECOY).size();
        // Calls by name, so the test also fails if the method can no longer be reached through
        // SendMessage under this spelling.
        map->gameObject()->SendMessage("Widthdrawbatch");
        ASSERT_TRUE(Settle(Op::ZGS_WITHDRAW_DECOY, before + 1));
        const std::optional<ZGS_WITHDRAW_DECOY> asked_sent =
            testkit::Asked<ZGS_WITHDRAW_DECOY>(Sent(Op::ZGS_WITHDRAW_DECOY)[before].m_arrPayload);
        ASSERT_TRUE(asked_sent);
        const ZGS_WITHDRAW_DECOY& sent = *asked_sent;
        EXPECT_EQ(sent.TILECENTERINDEX, 7);
        EXPECT_EQ(sent.MOSUNGKEY, 77);
        ASSERT_FALSE(Popups().empty());
        EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(c.text));
        EXPECT_EQ(um->m_iNewmailcount, c.mails);
        // An id below 1 counts as no decoy. After a refusal the id from Placed() is still there,
        // and with it the panel and the disabled mark checked next.
        EXPECT_EQ(map->m_Placeddecoy.m_iPlacementid < 1, c.withdrawn);
        EXPECT_EQ(Sub(Area(map, 7), "redback"), !c.withdrawn);
        EXPECT_EQ(Sub(map->m_btnSelect.get(), "disable"), !c.withdrawn);
        map->OnClickedExit();
        Step();
    }
}

// The offer of rewards follows the map reply first; then the three answers to the claim run on one
// open map.
TEST_F(Mosungview, RemainingRewards) {
    struct Case {
        PacketEntry reply;
        const char* text;  // none: the item popup
    } const cases[] = {
        {testkit::Frame(
             Op::ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U,
             [](proto::Writer& w) {
                 // The item list has no fixed length, so this reply is written with the protocol's
                 // writer and not from a plain struct as the refusals are.
                 return csWRITE_ZGSProtocol::WRITE_ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U(w, 1, {{7, 500}});
             }),
         nullptr},
        {testkit::Reply(Op::ZGS_GET_MOSUNG_REMAINREWARD_FAIL_U, ZGS_GET_MOSUNG_REMAINREWARD_FAIL_U{1}),
         csMosungview::kNothingLeft},
        {testkit::Reply(Op::ZGS_GET_MOSUNG_REMAINREWARD_FAIL_U, ZGS_GET_MOSUNG_REMAINREWARD_FAIL_U{2}),
         csRequestTask::kFailText},
    };
    // Offered while the map reply says the server holds some.
    ZGS_GET_MOSUNG_MAP_SUCC_U held = Map();
    // A value above zero brings up the button; the plain reply fetched next, without it, hides the
    // button again.
    held.m_iExtra = 2;
    csMosungview* map = Open(held);
    EXPECT_TRUE(map->m_btnReaminreward->activeSelf());
    const size_t fetched = Sent(Op::ZGS_GET_MOSUNG_MAP).size();
    Script(Op::ZGS_GET_MOSUNG_MAP, {testkit::Reply(Op::ZGS_GET_MOSUNG_MAP_SUCC_U, Map())});
    map->StartGetMap();
    ASSERT_TRUE(Settle(Op::ZGS_GET_MOSUNG_MAP, fetched + 1));
    EXPECT_FALSE(map->m_btnReaminreward->activeSelf());
    for (const Case& c : cases) {
        ClearPopups();
        // The plain reply above or a successful round has hidden the button, so it is shown by
        // hand before it can be pressed.
        map->m_btnReaminreward->SetActive(true);
        Script(Op::ZGS_GET_MOSUNG_REMAINREWARD, {c.reply});
        const size_t before = Sent(Op::ZGS_GET_MOSUNG_REMAINREWARD).size();
        ASSERT_TRUE(Press(map, "Remainreward"));
        ASSERT_TRUE(Settle(Op::ZGS_GET_MOSUNG_REMAINREWARD, before + 1));
        if (c.text == nullptr) {
            EXPECT_FALSE(map->m_btnReaminreward->activeSelf());
            EXPECT_NE(csItemrecvPopup::INSTANCE.get(), nullptr);
            // The item popup is closed, as the refusal's popup is below, so that each round starts
            // with nothing in front of the map.
            ASSERT_TRUE(CloseItemrecv());
        } else {
            ASSERT_FALSE(Popups().empty());
            EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(c.text));
            // Only a success uses up the offer: after a refusal the button is still there.
            EXPECT_TRUE(map->m_btnReaminreward->activeSelf());
            ASSERT_TRUE(DismissByTouch(NewestPopup()));
        }
    }
}

// Touches on a laid-out map: tiles and panels placed by hand, an orthographic camera.
class MosungTouch : public Mosungview {
protected:
    // An orthographic size of 5 shows 10 units over a height of 1000 pixels, so one unit is 100
    // pixels and the distances in the tests are easy to follow.
    void SetUp() override {
        Mosungview::SetUp();
        eng::Screen::SetResolution(1000, 1000);
        auto* cam = eng::GameObject::Create("Camera")->AddComponent<eng::Camera>();
        cam->gameObject()->SetTag("MainCamera");
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(5.f);
        camera = cam;
    }
    csMosungview* Laid() {
        csMosungview* map = Open(Map());
        // Six tiles to a row, one unit apart and with the rows going down: tile 7 stands at (1,
        // -1).
        for (int32_t t = 0; t < 24; ++t)
            Tile(map, t)->transform()->SetPosition(
                {static_cast<float>(t % 6), -static_cast<float>(t / 6), 0.f});
        // Five areas to a row, each centred half a unit right of and below its first tile: area 6
        // stands at (1.5, -1.5).
        for (int32_t a = 0; a < 15; ++a)
            Area(map, a)->transform()->SetPosition({a % 5 + 0.5f, -(a / 5) - 0.5f, 0.f});
        // Objects moved by hand need some steps before touches find them at the new places.
        StepFixed();
        return map;
    }
    eng::Vector2 ScreenOf(float x, float y) const {
        const eng::Vector3 s = camera->WorldToScreenPoint({x, y, 0.f});
        return {s.x, s.y};
    }
    // Several steps and not one, to leave room for the fixed update, which is where the map
    // handles its touches.
    void StepFixed() {
        for (int i = 0; i < 3; ++i) Step();
    }
    eng::Camera* camera = nullptr;
};

TEST_F(MosungTouch, TapChoosesTheNearestAreaOnce) {
    csMosungview* map = Laid();
    // The distance is about 0.41 to area 0 and about 0.61 to area 1 at (1.5, -0.5), so the nearest
    // centre decides and not the number of the tile.
    eng::Input::BeginTouch(0, ScreenOf(0.9f, -0.4f));  // on tile 1, nearest to area 0's centre (0.5, -0.5)
    StepFixed();
    EXPECT_EQ(map->m_iSelectedarea, 0);
    EXPECT_TRUE(map->m_bTouchheld);
    // Held and dragged: no new choice until every finger is up.
    eng::Input::MoveTouch(0, ScreenOf(3.1f, -0.4f));
    StepFixed();
    EXPECT_EQ(map->m_iSelectedarea, 0);
    eng::Input::EndTouch(0);
    eng::Input::ClearTouches();
    StepFixed();
    EXPECT_FALSE(map->m_bTouchheld);

    // Lifted, the next tap chooses again (the drag moved the map: put it back first).
    map->m_objContent->transform()->SetLocalPosition({});
    // Close to area 1's centre at (1.5, -0.5), so the new choice differs from the old one.
    eng::Input::BeginTouch(0, ScreenOf(1.6f, -0.4f));
    StepFixed();
    EXPECT_EQ(map->m_iSelectedarea, 1);
    EXPECT_TRUE(Shown(Area(map, 1), "Selected"));
    EXPECT_FALSE(Shown(Area(map, 0), "Selected"));
    eng::Input::ClearTouches();
    StepFixed();
}

// While a decoy stands no area can be chosen: a tap on the map says why, a drag only moves it.
TEST_F(MosungTouch, ATapWhileADecoyStandsSaysWhyItChoosesNothing) {
    csMosungview* map = Laid();
    // The id is set directly, without a map reply, because the touch handling only has to find a
    // standing decoy.
    map->m_Placeddecoy.m_iPlacementid = 5;
    // The tap below would choose area 0 on a free map; starting from 3 makes any choice visible.
    map->m_iSelectedarea = 3;
    eng::Input::BeginTouch(0, ScreenOf(0.9f, -0.4f));
    StepFixed();
    EXPECT_TRUE(Popups().empty()) << "nothing is said before the finger is lifted";
    eng::Input::EndTouch(0);
    StepFixed();
    eng::Input::ClearTouches();
    StepFixed();
    EXPECT_EQ(map->m_iSelectedarea, 3);
    // The whole list is compared: one tap gives one message, however many steps saw the lifted
    // finger.
    EXPECT_EQ(Popups(),
              std::vector<std::string>{csMessagePopup::GetEngmessage(csMosungview::kDecoyStanding)});
    ClearPopups();

    // Kept for two uses: to show that the drag moved the map, and to put it back for the last tap.
    const eng::Vector3 before = map->m_objContent->transform()->localPosition();
    eng::Input::BeginTouch(0, ScreenOf(0.9f, -0.4f));
    StepFixed();
    // Two units are 200 pixels, far enough for the movement to count as a drag.
    eng::Input::MoveTouch(0, ScreenOf(2.9f, -0.4f));
    StepFixed();
    eng::Input::EndTouch(0);
    StepFixed();
    eng::Input::ClearTouches();
    StepFixed();
    EXPECT_TRUE(Popups().empty()) << "a drag is no tap";
    EXPECT_NE(map->m_objContent->transform()->localPosition().x, before.x) << "the drag moved the map";
    EXPECT_EQ(map->m_iSelectedarea, 3);

    // A click that comes and goes within one frame is a tap too, said once.
    map->m_objContent->transform()->SetLocalPosition(before);
    // No step runs between the two calls, so the map never sees the finger resting; it has to
    // recognise the tap from the ended touch alone.
    eng::Input::BeginTouch(0, ScreenOf(0.9f, -0.4f));
    eng::Input::EndTouch(0);
    StepFixed();
    eng::Input::ClearTouches();
    StepFixed();
    EXPECT_EQ(Popups().size(), 1u);
    EXPECT_EQ(map->m_iSelectedarea, 3);
}

TEST_F(MosungTouch, TouchOnAButtonChoosesNothing) {
    csMosungview* map = Laid();
    // Area 9 is not what a touch here would lead to, so a choice made by mistake would change it.
    map->m_iSelectedarea = 9;
    // A UI object tagged "BUTTON" under the finger: the step ends before the map sees it.
    eng::GameObject* button = map->gameObject()->FindChild("Exit");
    ASSERT_NE(button, nullptr);
    button->SetTag("BUTTON");
    button->AddComponent<eng::Image>();
    // The finger on the button, where the screen shows it.
    eng::Look::Flush();
    const eng::LookState& at = button->look();
    // The look measures y down from the top and touches measure it up from the bottom. In a window
    // 1000 high, a button with top 100 and height 50 has its middle at 1000 - 125 = 875.
    eng::Input::BeginTouch(
        0, {at.x + at.w * 0.5f, static_cast<float>(eng::Screen::height()) - (at.y + at.h * 0.5f)});
    StepFixed();
    EXPECT_EQ(map->m_iSelectedarea, 9);
    // The touch is not even taken as held, so it cannot turn into a drag later either.
    EXPECT_FALSE(map->m_bTouchheld);
    eng::Input::ClearTouches();
}

TEST_F(MosungTouch, PinchStaysBetweenOneAndOnePointSix) {
    csMosungview* map = Laid();
    eng::Transform* content = map->m_objContent->transform();
    struct Case {
        float move;  // pixels each finger moves outward in a step (inward when negative)
        float scale;
    } const cases[] = {{1000.f, 1.6f}, {-1000.f, 1.f}};
    // The order matters: the outward pinch leaves the map at 1.6, which gives the inward one
    // something to shrink.
    for (const Case& c : cases) {
        // Outward: the fingers end 100 + 2 x move apart, from 100; inward: 100 apart, from 2100.
        const float left = c.move > 0 ? 500.f - c.move : 500.f;
        const float right = c.move > 0 ? 600.f + c.move : 600.f;
        eng::Touch touches[2];
        touches[0] = {0, {left, 500.f}, {-c.move, 0.f}, eng::TouchPhase::Moved};
        // The position is where the finger is now and the delta how it got there. Spreading from
        // 100 to 2100 pixels asks for a factor of 21 and stops at 1.6; closing from 2100 to 100
        // asks for about 0.05 and stops at 1.
        touches[1] = {1, {right, 500.f}, {c.move, 0.f}, eng::TouchPhase::Moved};
        eng::Input::SetTouches(touches, 2);
        StepFixed();
        EXPECT_FLOAT_EQ(content->localScale().x, c.scale) << c.move;
        EXPECT_FLOAT_EQ(content->localScale().y, c.scale) << c.move;
    }
    eng::Input::ClearTouches();
}

}  // namespace

namespace {

// The map as the window shows it: the screen's own layout, the lobby's pixel camera.
class MosungLaidOut : public Mosungview {
protected:
    // The resolution and the camera are set after the base has prepared the user and the lobby,
    // and before any test opens the map.
    void SetUp() override {
        Mosungview::SetUp();
        eng::Screen::SetResolution(1280, 720);
        eng::GameObject* obj = eng::GameObject::Create("Main Camera");
        obj->SetTag("MainCamera");
        camera = obj->AddComponent<eng::Camera>();
        obj->AddComponent<eng::PixelCamera>();
    }
    // Opens the map, hides and shows it again, and returns it once its layout has settled.
    csMosungview* Laid() {
        csMosungview* map = Open(Map());
        // Hidden and shown again, as the lobby opens it: the map is scaled to the screen.
        Script(Op::ZGS_GET_MOSUNG_MAP, {testkit::Reply(Op::ZGS_GET_MOSUNG_MAP_SUCC_U, Map())});
        // Showing the map again sends a new request, so a second reply is queued and one more
        // request is awaited.
        const size_t before = Sent(Op::ZGS_GET_MOSUNG_MAP).size();
        map->gameObject()->SetActive(false);
        map->gameObject()->SetActive(true);
        // The helper returns a value, and ASSERT macros only work in functions returning void;
        // hence EXPECT here and below.
        EXPECT_TRUE(Settle(Op::ZGS_GET_MOSUNG_MAP, before + 1));
        // A scale below 0.7 shows that the fitting to the window has taken place; the places
        // tested later depend on it.
        EXPECT_LT(map->m_objContent->GetChild(0)->transform()->localScale().x, 0.7f);
        Step(3);  // the colliders stand where the tiles are
        eng::Look::Flush();
        return map;
    }
    // The window point (y up) of a point given in the map's units.
    eng::Vector2 ScreenOf(const csMosungview* map, eng::Vector2 at) const {
        // Goes through the child that carries the scale, so a point in map units stays right
        // whatever the map's scale or position.
        const eng::Vector3 w = map->m_objContent->GetChild(0)->transform()->TransformPoint({at.x, at.y, 0.f});
        const eng::Vector3 s = camera->WorldToScreenPoint(w);
        return {s.x, s.y};
    }
    // The finger rests for three steps so that the map sees it, and three more after the lift let
    // the held state clear before the next tap.
    void Tap(eng::Vector2 at) {
        eng::Input::BeginTouch(0, at);
        Step(3);
        eng::Input::EndTouch(0);
        eng::Input::ClearTouches();
        Step(3);
    }
    eng::Camera* camera = nullptr;
};

// Compares three views of the same layout: where things are drawn, where the camera puts them, and
// which tiles the store assigns to each area.
TEST_F(MosungLaidOut, TilesAndPanelsStandWhereTheAreasPairThem) {
    csMosungview* map = Laid();
    const float h = static_cast<float>(eng::Screen::height());
    for (int32_t t = 0; t < 24; ++t) {
        // Drawn where the camera sees it, inside the window.
        const eng::LookState& box = Tile(map, t)->look();
        const eng::Vector3 s = camera->WorldToScreenPoint(Tile(map, t)->transform()->position());
        EXPECT_NEAR(box.x + box.w * 0.5f, s.x, 1.f) << t;
        // The camera's y runs up and the look's y runs down, so one is turned round before the
        // comparison.
        EXPECT_NEAR(box.y + box.h * 0.5f, h - s.y, 1.f) << t;
        EXPECT_GT(box.w, 40.f) << t;
        EXPECT_GE(box.x, 0.f) << t;
        EXPECT_LE(box.x + box.w, 1280.f) << t;
        EXPECT_GE(box.y, 0.f) << t;
        EXPECT_LE(box.y + box.h, h) << t;
        // The last tile of a row, such as 5 or 11, has no neighbour on its right; the next index
        // starts a new row.
        if (t % 6 != 5) {
            EXPECT_LT(box.x + box.w, Tile(map, t + 1)->look().x) << t;  // apart
        }
    }
    for (int32_t a = 0; a < 15; ++a) {
        const std::vector<int32_t>& tiles = Store().m_hashMosungTileindexes[a];
        eng::Vector3 mean{};
        for (const int32_t t : tiles) {
            const eng::Vector3 p = Tile(map, t)->transform()->position();
            // Adds a third of each position, which gives the mean only because an area has three
            // tiles.
            mean = {mean.x + p.x / 3.f, mean.y + p.y / 3.f, 0.f};
            // The three tiles meet: neighbours on the map (in its own units).
            const eng::Vector3 lp = Tile(map, t)->transform()->localPosition();
            for (const int32_t u : tiles) {
                const eng::Vector3 q = Tile(map, u)->transform()->localPosition();
                // A fifth more than one row's pitch lets neighbours pass and little beyond. A tile
                // is also compared with itself, at distance 0, which does no harm.
                EXPECT_LT(std::hypot(lp.x - q.x, lp.y - q.y), 1.2f * mosung::kPitchY) << a;
            }
        }
        const eng::Vector3 centre = Area(map, a)->transform()->position();
        EXPECT_NEAR(centre.x, mean.x, 0.01f) << a;
        EXPECT_NEAR(centre.y, mean.y, 0.01f) << a;
        // The labels count from 1 and the indices from 0: area 0 reads "Area 1".
        EXPECT_EQ(Label(Area(map, a), "Area"), "Area " + std::to_string(a + 1));
    }
}

// Each case taps beside a tile's centre, moved sideways by dx. A small shift to either side of a
// tie shows that distance decides, and the tie itself goes to the lower index.
TEST_F(MosungLaidOut, ATapChoosesTheNearestPanelCentreAndATieTheLowerArea) {
    csMosungview* map = Laid();
    struct Case {
        int32_t tile;
        float dx;  // map units right of the tile's centre
        int32_t area;
    } const cases[] = {
        {1, 0.f, 0},      // as near area 0 as area 1: the lower
        {1, 20.f, 1},     // nearer area 1
        {1, -20.f, 0},    // nearer area 0
        {7, 0.f, 1},      // right under area 1's centre, nearer than areas 5 and 6 beside it
        {13, 0.f, 5},     // right over area 5's centre
        {13, 120.f, 11},  // towards area 11 below
        {23, 0.f, 14},    // in no area: still the nearest panel
    };
    for (const Case& c : cases) {
        // No area has index -1, so the result must come from this tap; with the old value left in
        // place, two cases in a row with the same answer would prove nothing.
        map->m_iSelectedarea = -1;
        // The place is in map units, so dx means the same at any window size; ScreenOf turns the
        // sum into a window point.
        const eng::Vector2 at = mosung::TilePlace(c.tile);
        Tap(ScreenOf(map, {at.x + c.dx, at.y}));
        EXPECT_EQ(map->m_iSelectedarea, c.area) << c.tile << " " << c.dx;
        EXPECT_TRUE(Shown(Area(map, c.area), "Selected")) << c.tile;
    }
}

TEST_F(MosungLaidOut, TouchesOverTheScreensControlsNeitherChooseNorDrag) {
    csMosungview* map = Laid();
    // The unlock-mode button (a control, untagged), then a tile's break icon (tagged "BUTTON").
    map->m_arrTiles[0].m_iElement = mosung::kLocked;
    map->SetBreaktiles(map->m_arrTiles, 50, false);
    ASSERT_TRUE(Press(map, "Break"));
    // Laid out again after the mode has changed, so that the boxes read below are the current
    // ones.
    eng::Look::Flush();
    const eng::GameObject* icon = Tile(map, 0)->FindChild("blockarea/Breakicon");
    ASSERT_TRUE(icon->activeInHierarchy());
    const float h = static_cast<float>(eng::Screen::height());
    const eng::GameObject* controls[] = {map->m_btnBreak.get(), icon};
    for (const eng::GameObject* control : controls) {
        map->m_iSelectedarea = 9;
        const eng::LookState& box = control->look();
        const eng::Vector3 before = map->m_objContent->transform()->position();
        // The touch reports a movement of 30 pixels, so a map that took it could show either
        // fault: a new choice or a shift.
        eng::Touch touch{
            0, {box.x + box.w * 0.5f, h - (box.y + box.h * 0.5f)}, {30.f, 0.f}, eng::TouchPhase::Moved};
        eng::Input::SetTouches(&touch, 1);
        Step(3);
        eng::Input::ClearTouches();
        Step();
        EXPECT_EQ(map->m_iSelectedarea, 9) << control->name();
        EXPECT_FALSE(map->m_bTouchheld) << control->name();
        // The position is compared exactly, since a touch that was never taken must not move the
        // map at all.
        EXPECT_EQ(map->m_objContent->transform()->position(), before) << control->name();
    }
}

}  // namespace

namespace {

// A drag moves the map by what the finger moved, once: a frame that holds several physics steps
// does not move it again at each.
TEST_F(MosungLaidOut, ADragCountsEachMovementOnceWhateverTheStepsPerFrame) {
    csMosungview* map = Laid();
    eng::Transform* content = map->m_objContent->transform();
    const eng::Vector3 start = content->position();
    // Starting beside the tiles keeps the choice of an area out of the test; a drag from there
    // still moves the map.
    eng::Touch touch{0, {50.f, 420.f}, {0.f, 0.f}, eng::TouchPhase::Began};  // beside the map
    eng::Input::SetTouches(&touch, 1);
    // The fixed update is called directly, so the test decides how many physics steps fall into
    // one frame.
    map->FixedUpdate();
    struct Case {
        eng::Vector2 move;  // the finger's movement in a frame
        int steps;          // physics steps in that frame
    } const cases[] = {{{100.f, -50.f}, 1}, {{100.f, -50.f}, 4}, {{-30.f, 0.f}, 2}};
    eng::Vector2 total{};
    for (const Case& c : cases) {
        touch.position = {touch.position.x + c.move.x, touch.position.y + c.move.y};
        touch.deltaPosition = c.move;
        touch.phase = eng::TouchPhase::Moved;
        eng::Input::SetTouches(&touch, 1);
        // The touches are set once and read several times. If each step applied the delta, the
        // second case would move the map 160 units in x and not 40.
        for (int i = 0; i < c.steps; ++i) map->FixedUpdate();
        total = {total.x + c.move.x, total.y + c.move.y};
        const eng::Vector3 at = content->position();
        // The map moves 0.4 units for each pixel in this set-up. The totals in x are 100, 200 and
        // 170 pixels, so the map stands 40, 80 and 68 units from its start.
        EXPECT_NEAR(at.x - start.x, total.x * 0.4f, 0.01f) << c.steps;
        EXPECT_NEAR(at.y - start.y, total.y * 0.4f, 0.01f) << c.steps;
    }
    eng::Input::ClearTouches();
}

}  // namespace

namespace {

// The map with the game's own area panel, and a decoy row with time to run.
class MosungDecoyLaidOut : public MosungLaidOut {
protected:
    // The templates are registered and the row is added before a test opens the map, so the areas
    // are built with the real panel.
    void SetUp() override {
        MosungLaidOut::SetUp();
        csDecoyTemplates::Register();
        // Row 4 belongs to the decoy number in the record the test places; without it the panel
        // would find no data for its time limit.
        Store().m_hashDecoyCsvs[4] = {uitest::Row({{"LEVEL", "1"}, {"TIMELIMIT", "60"}})};
    }
};

using Box = std::array<float, 4>;

// Gives left, top, width and height in window pixels, with y running down.
Box BoxOf(const eng::GameObject* g) { return {g->look().x, g->look().y, g->look().w, g->look().h}; }

// The comparisons are strict, so boxes that only share an edge do not overlap: one from 0 to 10
// and one from 10 to 20 pass as apart.
bool Overlap(const Box& a, const Box& b) {
    return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
}

// An area holding a decoy keeps its box: it grows over no other area, and the decoy's actions
// stand whole on the screen, over no area, where a finger reaches them.
TEST_F(MosungDecoyLaidOut, ADecoysAreaKeepsItsBoxAndItsActionsCoverNoOtherArea) {
    csMosungview* map = Laid();
    // The boxes measured before any decoy stands are the reference for both rounds.
    std::vector<Box> empty;
    for (int32_t a = 0; a < 15; ++a) empty.push_back(BoxOf(Area(map, a)));
    // Area 0 is in the corner, where the actions could run off the screen, and area 7 in the
    // middle, where they have neighbours on all sides.
    for (int32_t area : {0, 7}) {
        SCOPED_TRACE(area);
        // The record holds placement id 9, decoy 4, a try count of 2 and the area under test.
        map->CompleteBatch(PlacedDecoyRecord{9, 4, 2, area, 1, 0});
        eng::Look::Flush();
        for (int32_t a = 0; a < 15; ++a) {
            EXPECT_EQ(BoxOf(Area(map, a)), empty[static_cast<size_t>(a)]) << a;
            if (a != area) {
                EXPECT_FALSE(Overlap(BoxOf(Area(map, area)), empty[static_cast<size_t>(a)])) << a;
            }
        }
        EXPECT_EQ(Label(Area(map, area), "redback/Decoyhere"),
                  "The decoy in Area " + std::to_string(area + 1));
        for (const char* action : {"Battle", "Startinfo", "Withdrawdecoy"}) {
            SCOPED_TRACE(action);
            const eng::GameObject* c = Area(map, area)->FindChild(std::string("redback/") + action);
            ASSERT_TRUE(c != nullptr && c->activeInHierarchy() && eng::Look::Placed(*c));
            const Box b = BoxOf(c);
            EXPECT_TRUE(b[0] >= 0.f && b[1] >= 0.f && b[0] + b[2] <= 1280.f && b[1] + b[3] <= 720.f);
            // The decoy's own area is not left out here, so the actions must stand clear of its
            // box as well.
            for (int32_t a = 0; a < 15; ++a) EXPECT_FALSE(Overlap(b, empty[static_cast<size_t>(a)])) << a;
            // An empty result means that a finger on the button reaches it; otherwise the text
            // appears in the failure.
            EXPECT_EQ(Unreachable(Area(map, area), std::string("redback/") + action), "");
        }
        // Undoes the placement by hand, both the record and the panel, so the next round starts
        // with a single decoy on the map.
        map->m_Placeddecoy = {};
        Area(map, area)->FindChild("redback")->SetActive(false);
    }
}

}  // namespace
