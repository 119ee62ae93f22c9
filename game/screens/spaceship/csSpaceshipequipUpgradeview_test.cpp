/*
 * Drives the upgrade screen through its own clicks, toggles and buttons, then checks the labels,
 * the selection, the requests sent and the stored player data. Pieces and chips go into the shared
 * user data before the screen is opened or filled again, because filling is what takes them in.
 * The grid is built by a task, so frames must pass before a cell can be looked up. Tests that
 * expect a server answer script it before the press that sends the request, then settle that
 * request and check what the reply changed.
 */
#include "game/screens/spaceship/csSpaceshipequipUpgradeview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Toggle.h"
#include "game/screens/spaceship/EquipTest.h"
#include "game/screens/spaceship/csBattleshipinfo.h"
#include "game/ui/csItem.h"
#include "game/ui/csRequestTask.h"
#include "testkit/StubNavigator.h"

namespace {

using shiptest::Piece;

// Reads a request payload as 32-bit words so a test can compare whole fields. The division drops
// up to three trailing bytes, and the copy is skipped for an empty payload, whose data pointer may
// be null.
std::vector<int32_t> Words(const std::vector<uint8_t>& payload) {
    std::vector<int32_t> words(payload.size() / 4);
    if (!words.empty()) std::memcpy(words.data(), payload.data(), words.size() * 4);
    return words;
}

class csSpaceshipequipUpgradeviewTest : public shiptest::EquipTest {
protected:
    static constexpr int32_t kPiece = 21;  // C, 150 experience: level 2

    void SetUp() override {
        EquipTest::SetUp();
        Hold(Piece(kPiece, 0, u"C", 150));
    }
    // Opened as the inventory opens it: no ship, no opener; the grid built.
    csSpaceshipequipUpgradeview* Open() {
        auto* view = Make<csSpaceshipequipUpgradeview>(csSpaceshipequipUpgradeview::kTemplatePath, canvas);
        view->InitSpaceshipequipUpgrade(0, kPiece, nullptr);
        // Without these frames the grid task has not placed its cells, and looking a piece up
        // would find none.
        Step(2);
        return view;
    }
    void Step(int frames) { Frames(frames); }
    static csItem* Cell(csSpaceshipequipUpgradeview* view, int32_t id) { return view->CellOf(id); }
    // Counts filled cells rather than rows, since a cell without a piece keeps ITEMINDEX 0. For
    // example, 100 pieces need 17 rows of six, which is 102 cells, so at least two must not be
    // counted.
    static int32_t Shown(csSpaceshipequipUpgradeview* view) {
        int32_t n = 0;
        for (int32_t r = 0; r < view->m_tfItemlist->childCount(); ++r)
            for (int32_t c = 0; c < 6; ++c)
                if (view->m_tfItemlist->GetChild(r)->GetChild(c)->GetComponent<csItem>()->ITEMINDEX != 0) ++n;
        return n;
    }
};

// The cases sit on both sides of the tutorial range: 59999 and 70000 start nothing, 60005 and
// 69999 do. The last case repeats 60005 with the notice up, so only the notice can hold it back.
TEST_F(csSpaceshipequipUpgradeviewTest, ShowingItResumesAnEquipmentTutorialStepButNotUnderTheLobbysNotice) {
    testkit::StubNavigator nav;
    nav.otherpopup = true;  // another popup does not hold the step back; the lobby's notice does
    struct Case {
        int32_t step;
        bool advert;
        bool starts;
    } cases[] = {{60005, false, true},
                 {69999, false, true},
                 {59999, false, false},
                 {70000, false, false},
                 {60005, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // The navigator outlives the cases, so a tutorial recorded by one would be counted in the
        // next.
        nav.tutorials.clear();
        hub->advert = c.advert;
        // The saved step is stored per user and must be written before the screen opens, because
        // showing the screen is what reads it.
        eng::PlayerPrefs::SetInt(std::to_string(um->m_iUserindex) + "_TUTORIALINDEX", c.step);
        csSpaceshipequipUpgradeview* view = Open();
        EXPECT_EQ(nav.tutorials, c.starts ? std::vector<int32_t>{c.step} : std::vector<int32_t>{});
        eng::DestroyImmediate(view->gameObject());
    }
}

TEST_F(csSpaceshipequipUpgradeviewTest, NothingSelectedPromptsAndSendsNothing) {
    csSpaceshipequipUpgradeview* view = Open();
    ASSERT_TRUE(Press(view, "Content/Levelup"));
    // Gives a request the time to go out, so that finding none sent means something.
    Step(2);
    EXPECT_EQ(Popups().back(), "업그레이드에 사용할 아이템을 선택해주세요.");
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_LEVELUP_SPACESHIPEQUIP).empty());
}

TEST_F(csSpaceshipequipUpgradeviewTest, WornAndLockedPiecesCannotBeFedAndMaxRefusesMore) {
    Hold(Piece(31, 1, u"C", 0, kShipB));  // worn
    Hold(Piece(32, 1, u"C", 0, 0, 1));    // locked
    Hold(Piece(33, 2, u"B", 350));        // feeds 200: 150 + 200 reaches level 4
    Hold(Piece(34, 2, u"B", 650));        // level 3 of B has no material value
    csSpaceshipequipUpgradeview* view = Open();
    EXPECT_TRUE(Cell(view, 31)->gameObject()->FindChild("Item/Equiped")->activeSelf());
    EXPECT_TRUE(Cell(view, 32)->gameObject()->FindChild("Item/lock2")->activeSelf());
    view->OnClickedItem(Cell(view, 31));
    view->OnClickedItem(Cell(view, 32));
    EXPECT_TRUE(view->m_arrSelectedequips.empty());
    view->OnClickedItem(Cell(view, 33));
    EXPECT_EQ(view->m_arrSelectedequips, (std::vector<int32_t>{33}));
    // 150 held plus 200 fed makes 350, which is level 4; the next level begins at 550.
    EXPECT_EQ(Label(view, "Content/Level"), "4");
    EXPECT_EQ(Label(view, "Content/Exp"), "350 / 550");
    EXPECT_EQ(Label(view, "Content/Nextstat0"), "+40");
    EXPECT_EQ(Label(view, "Content/Nextstat1"), "+2");
    EXPECT_TRUE(view->m_objArrows[0]->activeSelf());
    EXPECT_FALSE(view->m_objArrows[1]->activeSelf());  // position 2 has no stat
    EXPECT_FALSE(view->m_objExpfill->activeSelf());
    // Chips up to the maximum: then plus and selection are refused, minus and deselection work.
    Own(102004, 5);  // 200 each: two reach the last level
    // Filling the screen again drops the selection of piece 33 and takes in the chips just added,
    // so the count restarts from 150.
    view->InitSpaceshipequipUpgrade(0, kPiece, nullptr);
    Step(2);
    // Chip position 3 is item 102004. The first press previews 350 and the second 550, where the
    // label turns to MAX.
    view->OnClickedPlusitemchip(3);
    view->OnClickedPlusitemchip(3);
    EXPECT_EQ(Label(view, "Content/Exp"), "MAX");
    EXPECT_TRUE(view->m_bMaxlevel);
    view->OnClickedPlusitemchip(3);
    view->OnClickedItem(Cell(view, 34));
    // The third press left the count at 2 although five chips are owned.
    EXPECT_EQ(view->m_iUseitemchips[3], 2);
    EXPECT_TRUE(view->m_arrSelectedequips.empty());
    EXPECT_EQ(Label(view->m_objUseitemchip[3].get(), "Count/Text"), "2/5");
    // Taking one chip back returns the preview to 350, so the maximum flag must drop along with
    // the level.
    view->OnClickedMinusitemchip(3);
    EXPECT_FALSE(view->m_bMaxlevel);
    EXPECT_EQ(Label(view, "Content/Level"), "4");
}

TEST_F(csSpaceshipequipUpgradeviewTest, GridShowsAtMostOneHundredCandidates) {
    // The piece being upgraded is not a candidate, so 99 others show as 99. The notice already
    // appears at exactly 100, when nothing has been cut off yet.
    struct Case {
        int32_t others;
        int32_t shown;
        bool notice;
    } cases[] = {{99, 99, false}, {100, 100, true}, {120, 100, true}};
    for (const Case& c : cases) {
        // Keeps only the piece being upgraded, so pieces from the previous case do not add to the
        // count. The loop continues from the iterator that erase returns, as the erased one is no
        // longer valid.
        for (auto it = um->m_hashMyspaceshipquips.begin(); it != um->m_hashMyspaceshipquips.end();)
            it = it->first == kPiece ? std::next(it) : um->m_hashMyspaceshipquips.erase(it);
        for (int32_t i = 0; i < c.others; ++i) Hold(Piece(1000 + i, i % 3, u"C", i));
        csSpaceshipequipUpgradeview* view = Open();
        EXPECT_EQ(Shown(view), c.shown) << c.others;
        EXPECT_EQ(view->m_objAlim200->activeSelf(), c.notice) << c.others;
        // The shown ones are the first in the current order (number, ascending).
        EXPECT_NE(Cell(view, 1000), nullptr);
        // Piece 1100 is held only in the 120 case, where it is the 101st by number and so the
        // first one cut.
        EXPECT_EQ(Cell(view, 1100), nullptr);
        eng::Destroy(view->gameObject());
        Step(1);
    }
}

TEST_F(csSpaceshipequipUpgradeviewTest, UpgradeSendsPiecesInSelectionOrderThenChips) {
    Hold(Piece(41, 1, u"C", 0));
    Hold(Piece(42, 2, u"C", 0));
    Hold(Piece(43, 1, u"C", 0, kShipB));
    Own(102001, 10);
    Own(102004, 3);
    auto* ship = Make<csBattleshipinfo>(csBattleshipinfo::kTemplatePath, canvas);
    ship->InitBattleshipinfo(um->m_hashMyspaceships.at(kShipA), false, nullptr);
    ship->ShowEquipUpgradeview(kPiece);
    csSpaceshipequipUpgradeview* view = ship->m_EquipUpgradeview.get();
    ASSERT_NE(view, nullptr);
    Step(2);
    // 42 is picked before 41 so that selection order differs from number order in the request.
    view->OnClickedItem(Cell(view, 42));
    view->OnClickedItem(Cell(view, 41));
    view->OnClickedPlusitemchip(0);
    view->OnClickedPlusitemchip(0);
    view->OnClickedPlusitemchip(3);

    ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U rec;
    rec.m_arrEquip[0] = Piece(kPiece, 0, u"C", 400);
    rec.m_iUsechipcount = 3;
    // The reply also names 43, which was never selected and is worn by ship B. The client must
    // follow the reply's list and not its own selection.
    rec.m_iUsechips = {42, 41, 43};
    rec.m_iChipcount = 2;
    // These are the counts left after use, 10 - 2 = 8 and 3 - 1 = 2, and they replace the stored
    // counts.
    rec.m_arrChipitems = {{102001, 8}, {102004, 2}};
    Script(ZGSProtocol::ZGS_LEVELUP_SPACESHIPEQUIP,
           {testkit::Reply(ZGSProtocol::ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U, rec)});
    ASSERT_TRUE(Press(view, "Content/Levelup"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_LEVELUP_SPACESHIPEQUIP));
    const std::vector<int32_t> words = Words(Sent(ZGSProtocol::ZGS_LEVELUP_SPACESHIPEQUIP)[0].m_arrPayload);
    // Two leading words, the piece, a count with two piece numbers, and a count with two pairs of
    // chip and amount: 2 + 1 + 3 + 5 = 11.
    ASSERT_EQ(words.size(), 11u);
    EXPECT_EQ(std::vector<int32_t>(words.begin() + 2, words.end()),
              (std::vector<int32_t>{kPiece, 2, 42, 41, 2, 102001, 2, 102004, 1}));
    EXPECT_EQ(um->m_hashMyspaceshipquips.at(kPiece).m_iExp, 400);
    EXPECT_FALSE(um->m_hashMyspaceshipquips.contains(41));
    // A consumed piece must also leave the slot of the ship that wore it, or the ship would point
    // at a piece that no longer exists.
    EXPECT_FALSE(um->m_hashMyspaceships.at(kShipB).m_arrEquipuniqindexes[1] == 43);
    EXPECT_EQ(um->m_hashMyitems.at(102001).m_iCount, 8);
    // Filled again: selection cleared, the new level, the effect after a frame; the inventory told.
    EXPECT_TRUE(view->m_arrSelectedequips.empty());
    EXPECT_EQ(view->m_iUseitemchips[0], 0);
    EXPECT_EQ(Label(view, "Content/Level"), "4");
    Step(2);
    EXPECT_TRUE(view->m_objLevelupeffect->activeSelf());
    EXPECT_NE(std::find(hub->calls.begin(), hub->calls.end(), "RefreshInventory"), hub->calls.end());
}

TEST_F(csSpaceshipequipUpgradeviewTest, NoEffectWithoutANewLevelAndAFailureKeepsTheSelection) {
    Hold(Piece(71, 1, u"C", 0));
    csSpaceshipequipUpgradeview* view = Open();
    view->OnClickedItem(Cell(view, 71));
    Script(ZGSProtocol::ZGS_LEVELUP_SPACESHIPEQUIP,
           {Fail(ZGSProtocol::ZGS_LEVELUP_SPACESHIPEQUIP_FAIL_U, 4)});
    ASSERT_TRUE(Press(view, "Content/Levelup"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_LEVELUP_SPACESHIPEQUIP));
    EXPECT_EQ(Popups().back(), csRequestTask::kFailText);
    // The selection survives the failure, so the second press below can send it again without
    // another click.
    EXPECT_EQ(view->m_arrSelectedequips, (std::vector<int32_t>{71}));
    EXPECT_TRUE(um->m_hashMyspaceshipquips.contains(71));
    ASSERT_TRUE(DismissByTouch(NewestPopup()));
    EXPECT_EQ(view->m_arrSelectedequips, (std::vector<int32_t>{71}));  // still, once it is gone

    ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U rec;
    rec.m_arrEquip[0] = Piece(kPiece, 0, u"C", 160);  // still level 2
    rec.m_iUsechipcount = 1;
    rec.m_iUsechips = {71};
    Script(ZGSProtocol::ZGS_LEVELUP_SPACESHIPEQUIP,
           {testkit::Reply(ZGSProtocol::ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U, rec)});
    ASSERT_TRUE(Press(view, "Content/Levelup"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_LEVELUP_SPACESHIPEQUIP, 2));
    // One frame more than the upgrade test above allows for the effect, so an effect started by
    // mistake would be visible by now.
    Step(3);
    EXPECT_FALSE(view->m_objLevelupeffect->activeSelf());
    EXPECT_EQ(um->m_hashMyspaceshipquips.at(kPiece).m_iExp, 160);
    EXPECT_EQ(Label(view, "Content/Exp"), "160 / 200");
}

TEST_F(csSpaceshipequipUpgradeviewTest, AFailedLockPutsTheToggleBackToTheStoredLock) {
    csSpaceshipequipUpgradeview* view = Open();
    eng::Toggle* lock = view->m_tglLock.get();
    EXPECT_FALSE(lock->isOn());
    Script(ZGSProtocol::ZGS_LOCK_SPACESHIPEQUIP, {Fail(ZGSProtocol::ZGS_LOCK_SPACESHIPEQUIP_FAIL_U, 1)});
    lock->SetIsOn(true);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_LOCK_SPACESHIPEQUIP));
    EXPECT_EQ(Words(Sent(ZGSProtocol::ZGS_LOCK_SPACESHIPEQUIP)[0].m_arrPayload)[3], 1);
    EXPECT_EQ(Popups().back(), csRequestTask::kFailText);
    EXPECT_EQ(um->m_hashMyspaceshipquips.at(kPiece).m_iLock, 0);
    EXPECT_FALSE(lock->isOn());
    // If the flag stayed set after the toggle was put back, the player's next press would be
    // ignored.
    EXPECT_FALSE(view->m_bIgnoreLocktoggle);  // the change back was not sent
    Step(3);
    // Putting the toggle back is itself a change of its value; a second request here would mean it
    // had been sent as an unlock.
    EXPECT_EQ(Sent(ZGSProtocol::ZGS_LOCK_SPACESHIPEQUIP).size(), 1u);

    ZGS_LOCK_SPACESHIPEQUIP_SUCC_U ok{kPiece, 1};
    Script(ZGSProtocol::ZGS_LOCK_SPACESHIPEQUIP,
           {testkit::Reply(ZGSProtocol::ZGS_LOCK_SPACESHIPEQUIP_SUCC_U, ok)});
    lock->SetIsOn(true);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_LOCK_SPACESHIPEQUIP, 2));
    EXPECT_EQ(um->m_hashMyspaceshipquips.at(kPiece).m_iLock, 1);
    EXPECT_TRUE(lock->isOn());
}

TEST_F(csSpaceshipequipUpgradeviewTest, ElementSortRotatesTheOrderAndItsMarkers) {
    // The elements run against the piece numbers, so a list still sorted by number would start
    // with 51 and fail the first case.
    Hold(Piece(51, 2, u"C", 0));
    Hold(Piece(52, 0, u"C", 0));
    Hold(Piece(53, 1, u"C", 0));
    csSpaceshipequipUpgradeview* view = Open();
    auto first = [&] { return view->m_tfSelectedElementalParent->GetChild(0)->name(); };
    // The cases build on each other: every press after the first moves the leading element to the
    // end, {0, 1, 2} to {1, 2, 0} to {2, 0, 1}. They cannot be reordered or run alone.
    struct Case {
        std::vector<int32_t> order;
        std::string marker;
        int32_t firstPiece;
    } cases[] = {
        {{0, 1, 2}, "Elemental0", 52},  // the first press only selects the element sort
        {{1, 2, 0}, "Elemental1", 53},
        {{2, 0, 1}, "Elemental2", 51},
    };
    for (const Case& c : cases) {
        view->OnClickedSortelemental();
        Step(2);
        EXPECT_EQ(view->m_arrElementalorder, c.order);
        EXPECT_EQ(first(), c.marker);
        EXPECT_EQ(view->m_listEquips.front().m_iUniqindex, c.firstPiece);
    }
}

TEST_F(csSpaceshipequipUpgradeviewTest, AutoSelectUsesChipsFirstThenPieces) {
    Own(102001, 10);
    Hold(Piece(61, 1, u"C", 20));
    csSpaceshipequipUpgradeview* view = Open();
    view->OnClickedAutoselect();  // 150 to 200: one chip of 50
    EXPECT_EQ(view->m_iUseitemchips[0], 1);
    EXPECT_TRUE(view->m_arrSelectedequips.empty());
    EXPECT_EQ(Label(view->m_objUseitemchip[0].get(), "Count/Text"), "1/10");
    EXPECT_TRUE(view->m_objUseitemchip[0]->FindChild("Select")->activeSelf());
    // With the chips gone, the missing 50 can only come from pieces; the screen is filled again to
    // drop the old chip count.
    um->m_hashMyitems.erase(102001);
    view->InitSpaceshipequipUpgrade(0, kPiece, nullptr);
    Step(2);
    // Rank toggle 0 covers C, the rank of the only candidate, so switching it off leaves
    // auto-select nothing to take.
    view->m_tglRanks[0]->SetIsOn(false);
    view->OnClickedAutoselect();  // the C filter is off
    EXPECT_TRUE(view->m_arrSelectedequips.empty());
    view->m_tglRanks[0]->SetIsOn(true);
    view->OnClickedAutoselect();
    EXPECT_EQ(view->m_arrSelectedequips, (std::vector<int32_t>{61}));
    EXPECT_TRUE(Cell(view, 61)->gameObject()->FindChild("Item/Select")->activeSelf());
}

}  // namespace
