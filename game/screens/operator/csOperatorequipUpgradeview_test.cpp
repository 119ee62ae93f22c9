/*
 * Drives the upgrade screen against scripted replies and checks what it draws, what it sends and
 * what it leaves in the player's stored data. The fixture fills the experience and chip tables,
 * gives the player a target piece and opens the screen by the same named message the inventory
 * uses. A test then changes the stored pieces or chips, reopens so that the screen reads them,
 * acts through buttons, taps or handlers, and steps frames until the result is there. One view
 * lives through a test, so its sort key and directions carry over between openings, while the
 * choice of materials does not.
 */
#include "game/screens/operator/csOperatorequipUpgradeview.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/screens/operator/OperatorScreenTest.h"
#include "game/ui/csItem.h"
#include "game/ui/csRequestTask.h"

namespace {

using optest::Piece;

// Kept apart from the numbers given to the other pieces, which go no higher than 500, because the
// owned pieces are keyed by number and a repeated one would replace the target.
constexpr int32_t kTarget = 900;

// Grade "C": levels 1..3 ending at 100 and 300, worth 30, 60, 120 as material. Chip 103001 is
// worth 100, chip 103002 worth 30.
class csOperatorequipUpgradeviewTest : public optest::OperatorScreenTest {
protected:
    // The base set-up runs before the edits, and at("C") relies on that grade's row being in the
    // store already. The rows are taken by reference, so the material values change in the store
    // itself.
    void SetUp() override {
        OperatorScreenTest::SetUp();
        auto& rows = *Store().m_hashOperatorequipNeedexp.at("C")->LEVELINFO;
        rows[0].MATERIALEXP = 30;
        rows[1].MATERIALEXP = 60;
        rows[2].MATERIALEXP = 120;
        for (int32_t i = 0; i < opequip::kChipslots; ++i) {
            auto row = std::make_shared<jsIteminfo>();
            row->INDEX = opequip::kFirstchip + i;
            row->ICON = "GameItem/chip" + std::to_string(i);
            // Slot 0 is worth 100 so that a single chip carries the target from 0 exactly to the
            // end of level 1; the other slots are worth 30.
            row->DATA1 = i == 0 ? 100 : 30;
            Store().m_hashIteminfo[row->INDEX] = row;
        }
        // Each test starts with the target at experience 0, in level 1. A test that clears the
        // owned pieces has to add it again before opening.
        OwnPiece(Piece(kTarget, 1, u"C", 0));
    }
    // Creates the view on the first call and reuses it afterwards, so a second call acts as a
    // reopening: it clears the choice and refills the grid from the stored data, but keeps the
    // sort settings.
    csOperatorequipUpgradeview* Open(int32_t equip = kTarget) {
        if (view == nullptr) {
            view = Make<csOperatorequipUpgradeview>(csOperatorequipUpgradeview::kTemplatePath, canvas);
            view->gameObject()->SetActive(true);
        }
        eng::SendMessage(view->gameObject(), "InitOperatorequipUpgrade", static_cast<int>(equip));
        stepper.Step(2);  // the grid is filled a frame later
        return view;
    }
    // Reads the mark drawn on the cell, not the list of selected numbers. It is false for an
    // unmarked cell and also for a piece that has no cell.
    bool Chosen(int32_t uniq) const {
        eng::GameObject* cell = view->CellOf(uniq);
        return cell != nullptr && cell->GetChild(0)->FindChild("Select")->activeSelf();
    }
    // Hands over the cell object just as a grid row does. The piece has to be one the grid shows,
    // since CellOf finds no cell otherwise.
    void Tap(int32_t uniq) { view->OnClickedItem(view->CellOf(uniq)); }
    // The counter reads "chosen/held", such as "1/3", or a plain "0" when the player holds none of
    // that chip.
    std::string Chiptext(int32_t slot) const {
        return Label(view->m_objUseitemchip[slot].get(), "Count/Text");
    }
    // Decodes the newest level-up request, so at least one must have been sent: back() on an empty
    // list is undefined. A payload that can't be decoded fails the test and yields a default
    // record. EXPECT is used because ASSERT can't return from a function that has a result.
    ZGS_LEVELUP_OPERATOREQUIP LastLevelup() const {
        const auto r = Sent(ZGSProtocol::ZGS_LEVELUP_OPERATOREQUIP).back();
        ZGS_LEVELUP_OPERATOREQUIP rec;
        const auto recAsked = testkit::Asked<ZGS_LEVELUP_OPERATOREQUIP>(r.m_arrPayload);
        EXPECT_TRUE(recAsked);
        if (recAsked) rec = *recAsked;
        return rec;
    }
    csOperatorequipUpgradeview* view = nullptr;
};

// Checks both sides of the limit of 100. Pieces are numbered from 1 with experience rising from 0,
// so the last number is also the most experienced.
TEST_F(csOperatorequipUpgradeviewTest, GridPlacesAtMost100AndShowsTheNoticeFrom100) {
    const struct {
        int32_t pieces;
        size_t placed;
        bool notice;
    } cases[] = {{99, 99, false}, {100, 100, true}, {101, 100, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pieces);
        um->m_hashMyoperatorequips.clear();
        OwnPiece(Piece(kTarget, 1, u"C", 0));
        for (int32_t i = 0; i < c.pieces; ++i) OwnPiece(Piece(1 + i, 1, u"C", i));
        // This opening makes sure the view exists before its sort settings are written; the second
        // one below refills the grid using them.
        Open();
        view->m_iSortkey = 1;  // by experience, ascending: the most experienced is left out
        view->m_bSortdescending[1] = false;
        Open();
        const auto placed = view->PlacedPieces();
        EXPECT_EQ(placed.size(), c.placed);
        EXPECT_EQ(view->m_objAlim200->activeSelf(), c.notice);
        // With 101 pieces in ascending order, number 101 (experience 100) comes last and is the
        // one without a cell. With 99 or 100 pieces the last number still fits.
        EXPECT_EQ(view->CellOf(c.pieces) != nullptr, c.pieces <= 100);
        EXPECT_EQ(view->CellOf(kTarget), nullptr);  // the target is no candidate
    }
    // A kind without a row takes no cell but counts toward the notice.
    um->m_hashMyoperatorequips.clear();
    // 99 pieces of a known kind plus one of kind 77 make 100 owned candidates: the notice appears
    // although only 99 cells are filled.
    OwnPiece(Piece(kTarget, 1, u"C", 0));
    for (int32_t i = 0; i < 99; ++i) OwnPiece(Piece(1 + i, 1, u"C", i));
    OwnPiece(Piece(500, 77, u"C", 0));
    Open();
    EXPECT_EQ(view->PlacedPieces().size(), 99u);
    EXPECT_EQ(view->CellOf(500), nullptr);
    EXPECT_TRUE(view->m_objAlim200->activeSelf());
    // Six active chips keep the first row's cells free.
    const eng::GameObject* firstRow = view->m_tfItemlist->GetChild(0);
    for (int i = 0; i < firstRow->childCount(); ++i)
        EXPECT_EQ(firstRow->GetChild(i)->GetComponent<csItem>()->ITEMINDEX, 0);
}

// Pressing a button whose key is not the present one only switches to it; pressing it again turns
// the direction round. The two pieces differ in both experience and element, so the first placed
// piece tells which order is in force.
TEST_F(csOperatorequipUpgradeviewTest, SortButtonsFlipTheirOwnKeyAndTheElementOrderCycles) {
    OwnPiece(Piece(1, 1, u"C", 50));  // element 2
    OwnPiece(Piece(2, 2, u"C", 10));  // element 4
    Open();
    ASSERT_TRUE(Press(view, "Sortlevel"));  // switch: ascending still
    stepper.Step(2);
    EXPECT_FALSE(view->m_bSortdescending[1]);
    // Ascending by experience puts piece 2 (10) before piece 1 (50); the next press reverses them.
    EXPECT_EQ(view->PlacedPieces().front().m_iUniqindex, 2);
    ASSERT_TRUE(Press(view, "Sortlevel"));  // again: descending, arrows at 270
    stepper.Step(2);
    EXPECT_TRUE(view->m_bSortdescending[1]);
    EXPECT_EQ(view->PlacedPieces().front().m_iUniqindex, 1);
    EXPECT_FLOAT_EQ(view->m_btnSorts[1]->GetChild(1)->transform()->localEulerAngles().z, 270.f);
    EXPECT_FLOAT_EQ(
        view->m_btnSorts[1]->FindChild("Selected")->GetChild(2)->transform()->localEulerAngles().z, 270.f);
    EXPECT_TRUE(view->m_btnSorts[1]->FindChild("Selected")->activeSelf());
    ASSERT_TRUE(Press(view, "Sortnumber"));  // another key keeps its own direction
    stepper.Step(2);
    EXPECT_FALSE(view->m_bSortdescending[0]);
    EXPECT_TRUE(view->m_bSortdescending[1]);

    const struct {
        std::vector<int32_t> order;
        // The first press switches to the element key with the order unchanged, and each later one
        // moves the front element to the back. Piece 1 (element 2) leads while 2 stands before 4.
        // In {3, 4, 5, 1, 2} element 4 is at position 1 and element 2 at position 4, so piece 2
        // leads.
        int32_t first;
    } presses[] = {{{1, 2, 3, 4, 5}, 1}, {{2, 3, 4, 5, 1}, 1}, {{3, 4, 5, 1, 2}, 2}, {{4, 5, 1, 2, 3}, 2}};
    for (const auto& p : presses) {
        ASSERT_TRUE(Press(view, "Sortelemental"));
        stepper.Step(2);
        EXPECT_EQ(view->m_arrElementorder, p.order);
        EXPECT_EQ(view->m_tfSelectedElementalParent->GetChild(0)->name(),
                  "Element" + std::to_string(p.order.front()));
        EXPECT_EQ(view->PlacedPieces().front().m_iUniqindex, p.first);
    }
}

// Covers each reason for refusing a material, then the preview's running total: 100 from a chip,
// 220 with piece 3, 320 with a second chip.
TEST_F(csOperatorequipUpgradeviewTest, CellsAndChipsRefuseLockedWornBeyondOwnedAndPastTheMaximum) {
    ZGS_MYOPERATOREQUIP locked = Piece(1, 1, u"C", 0);
    locked.m_iLock = 1;
    OwnPiece(locked);
    OwnPiece(Piece(2, 1, u"C", 0, 0, kOwned));  // worn
    OwnPiece(Piece(3, 1, u"C", 400));           // worth 120
    OwnPiece(Piece(4, 1, u"C", 0));             // worth 30
    Own(103001, 3);
    Open();
    EXPECT_EQ(Chiptext(0), "0/3");
    EXPECT_EQ(Chiptext(1), "0");  // none held
    view->OnClickedPlusitemchip(1);
    EXPECT_EQ(Chiptext(1), "0");
    Tap(1);
    Tap(2);
    EXPECT_TRUE(view->m_arrSelectedequips.empty());
    Tap(4);
    EXPECT_TRUE(Chosen(4));
    Tap(4);
    EXPECT_FALSE(Chosen(4));
    EXPECT_TRUE(view->m_arrSelectedequips.empty());

    // 0 + 100 reaches the end of level 1, which already counts as the start of level 2: the text
    // shows 0 gained of the 200 between 100 and 300.
    view->OnClickedPlusitemchip(0);
    EXPECT_EQ(Chiptext(0), "1/3");
    EXPECT_TRUE(view->m_objUseitemchip[0]->FindChild("Select")->activeSelf());
    EXPECT_EQ(Label(view, "Exptext"), "0 / 200");  // 100 of row 2's 100..300
    // 100 + 120 + 100: past 300 is the maximum row.
    Tap(3);
    view->OnClickedPlusitemchip(0);
    EXPECT_TRUE(view->m_bMaxreached);
    EXPECT_EQ(Label(view, "Exptext"), "MAX");
    // The labels follow the projected experience, not the stored piece, which is still at 0 and in
    // level 1.
    EXPECT_EQ(Label(view, "Curlevel"), "2");
    EXPECT_EQ(Label(view, "Nextlevel"), "3");
    EXPECT_FLOAT_EQ(view->m_sldNextexp->value(), 1.f);
    // Piece 4 is neither locked nor worn and one of the three chips is still unused, so only the
    // reached maximum can refuse them.
    Tap(4);  // nothing is added at the maximum
    view->OnClickedPlusitemchip(0);
    EXPECT_EQ(view->m_arrSelectedequips, std::vector<int32_t>{3});
    EXPECT_EQ(Chiptext(0), "2/3");
    view->OnClickedMinusitemchip(0);  // but can be taken away
    view->OnClickedMinusitemchip(0);
    EXPECT_EQ(Chiptext(0), "0/3");
    EXPECT_FALSE(view->m_objUseitemchip[0]->FindChild("Select")->activeSelf());
    // Tapping a chosen piece takes it out again. With the chips gone too, the total is back at 0
    // and the maximum flag has to clear.
    Tap(3);
    EXPECT_FALSE(view->m_bMaxreached);
}

// The target needs 100 to finish level 1. While chips are held one chip covers it and piece 3
// stays unused; once they are gone piece 3, worth 120 at level 3, is taken instead.
TEST_F(csOperatorequipUpgradeviewTest, AutoSelectMarksTheChipsAndCells) {
    Own(103001, 5);
    OwnPiece(Piece(3, 1, u"C", 400));
    Open();
    view->OnClickedAutoselect();  // need 100: one chip of 100
    EXPECT_EQ(Chiptext(0), "1/5");
    EXPECT_TRUE(view->m_objUseitemchip[0]->FindChild("Select")->activeSelf());
    EXPECT_TRUE(view->m_arrSelectedequips.empty());
    view->OnClickedMinusitemchip(0);
    um->m_hashMyitems.erase(103001);
    Open();
    view->OnClickedAutoselect();
    EXPECT_EQ(view->m_arrSelectedequips, std::vector<int32_t>{3});
    EXPECT_TRUE(Chosen(3));
}

// Checks how a choice is turned into a request: chips go out as item and count pairs, pieces as a
// list of numbers. Both requests are refused, so the owned pieces stay the same for the second
// half.
TEST_F(csOperatorequipUpgradeviewTest, LevelUpSendsChipsOnlyOrMaterialsOnly) {
    Own(103001, 5);
    Own(103003, 5);
    OwnPiece(Piece(3, 1, u"C", 0));
    OwnPiece(Piece(4, 1, u"C", 0));
    Open();
    ASSERT_TRUE(Press(view, "Levelup"));
    // With nothing chosen the button only raises a notice. It is dismissed before the next press,
    // and the steps in between give a request the time to show up if one were sent.
    EXPECT_EQ(Popups(), std::vector<std::string>{"업그레이드에 사용할 아이템을 선택해주세요."});
    stepper.Step(3);
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_LEVELUP_OPERATOREQUIP).empty());
    ASSERT_TRUE(DismissByTouch(NewestPopup()));

    const auto fail =
        testkit::Reply(ZGSProtocol::ZGS_LEVELUP_OPERATOREQUIP_FAIL_U, ZGS_LEVELUP_OPERATOREQUIP_FAIL_U{1});
    Script(ZGSProtocol::ZGS_LEVELUP_OPERATOREQUIP, {fail});
    Script(ZGSProtocol::ZGS_LEVELUP_OPERATOREQUIP, {fail});
    // Slot 2 is pressed first and twice, so the expected record tells slot order from press order
    // and shows that repeated presses add up in one entry. The total of 160 stays below the
    // maximum of 300, so no press is refused.
    view->OnClickedPlusitemchip(2);
    view->OnClickedPlusitemchip(0);
    view->OnClickedPlusitemchip(2);
    ASSERT_TRUE(Press(view, "Levelup"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_LEVELUP_OPERATOREQUIP));
    ZGS_LEVELUP_OPERATOREQUIP sent = LastLevelup();
    EXPECT_EQ(sent.m_iOperatorequip, kTarget);
    // This count belongs to the material pieces, whose numbers travel in m_iUsechips; the chips
    // have m_iChipcount and m_arrChipitems.
    EXPECT_EQ(sent.m_iUsechipcount, 0);
    ASSERT_EQ(sent.m_iChipcount, 2);  // in slot order
    EXPECT_EQ(sent.m_arrChipitems[0].m_iItemindex, 103001);
    EXPECT_EQ(sent.m_arrChipitems[0].m_iCount, 1);
    EXPECT_EQ(sent.m_arrChipitems[1].m_iItemindex, 103003);
    EXPECT_EQ(sent.m_arrChipitems[1].m_iCount, 2);
    EXPECT_EQ(Popups().back(), csRequestTask::kFailText);
    EXPECT_EQ(um->m_hashMyoperatorequips.size(), 3u);  // a refusal changes nothing
    ASSERT_TRUE(DismissByTouch(NewestPopup()));

    Open();  // an opening clears the choice
    Tap(4);
    Tap(3);
    ASSERT_TRUE(Press(view, "Levelup"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_LEVELUP_OPERATOREQUIP, 2));
    sent = LastLevelup();
    EXPECT_EQ(sent.m_iUsechips, (std::vector<int32_t>{4, 3}));  // in choice order
    EXPECT_EQ(sent.m_iChipcount, 0);
}

// The reply, not the preview, decides the result: the chosen piece is worth 30, yet the target
// takes the 60 or 150 the reply carries. Level 1 ends at 100, so only 150 raises the level.
TEST_F(csOperatorequipUpgradeviewTest, LevelUpReplyStoresThePieceAndShowsTheEffectOnlyWhenTheLevelRose) {
    Own(103001, 5);
    OwnPiece(Piece(3, 1, u"C", 0));
    OwnPiece(Piece(4, 1, u"C", 0));
    const struct {
        const char* name;
        int32_t exp;
        bool rose;
    } cases[] = {{"experience only", 60, false}, {"a new level", 150, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hub->calls.clear();
        Open();
        Tap(3);
        ZGS_LEVELUP_OPERATOREQUIP_SUCC_U rec;
        rec.m_arrEquip[0] = Piece(kTarget, 1, u"C", c.exp);
        rec.m_iUsechipcount = 1;
        rec.m_iUsechips = {3};
        rec.m_iChipcount = 2;
        // The counts are what the player has left, not what was spent: 103001 goes from 5 to 4 in
        // the first case and stays at 4 in the second.
        rec.m_arrChipitems = {{103001, 4}, {103002, 9}};  // 103002 is not held: not added
        Script(ZGSProtocol::ZGS_LEVELUP_OPERATOREQUIP,
               {testkit::Reply(ZGSProtocol::ZGS_LEVELUP_OPERATOREQUIP_SUCC_U, rec)});
        ASSERT_TRUE(Press(view, "Levelup"));
        // Requests add up over the test, so in the second case the size check holds from the start
        // and the stored experience is what shows that the new reply was applied.
        ASSERT_TRUE(StepUntil([&] {
            return Sent(ZGSProtocol::ZGS_LEVELUP_OPERATOREQUIP).size() >= 1 && Busy() == 0 &&
                   um->m_hashMyoperatorequips.at(kTarget).m_iExp == c.exp;
        }));
        // The stored data is updated before the screen handles the outcome, so one more frame is
        // given for the refill and the effect.
        stepper.Step();
        EXPECT_EQ(um->m_hashMyoperatorequips.count(3), 0u);
        EXPECT_EQ(um->m_hashMyitems.at(103001).m_iCount, 4);
        EXPECT_EQ(um->m_hashMyitems.count(103002), 0u);
        EXPECT_TRUE(view->m_arrSelectedequips.empty());  // reopened
        EXPECT_EQ(Chiptext(0), "0/4");
        EXPECT_EQ(view->m_objLevelup->activeSelf(), c.rose);
        EXPECT_EQ(hub->Count("SetInventoryRefresh"), 1);
        stepper.RunFor(1.2f);
        EXPECT_FALSE(view->m_objLevelup->activeSelf());
        // Puts back the consumed material and returns the target to experience 0, so that the next
        // case starts from level 1 and can tell whether the level rose.
        OwnPiece(Piece(3, 1, u"C", 0));
        OwnPiece(Piece(kTarget, 1, u"C", 0));
    }
    // No reply at all changes nothing.
    Open();
    Tap(3);
    ClearPopups();
    // An empty script answers the request with nothing. The target was reset to 0 above, so an
    // experience of 0 at the end shows that no result was applied.
    Script(ZGSProtocol::ZGS_LEVELUP_OPERATOREQUIP, {});
    const size_t before = Sent(ZGSProtocol::ZGS_LEVELUP_OPERATOREQUIP).size();
    ASSERT_TRUE(Press(view, "Levelup"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_LEVELUP_OPERATOREQUIP, before + 1));
    EXPECT_FALSE(view->m_objLevelup->activeSelf());
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(um->m_hashMyoperatorequips.at(kTarget).m_iExp, 0);
}

// A change of the toggle may come from the player or from the screen, on opening and on undoing a
// refusal. Only the player's may send a request, which the growing number of sent requests proves:
// 0, then 1, 2 and 3.
TEST_F(csOperatorequipUpgradeviewTest, LockToggleSendsOnlyThePlayersChangesAndRevertsARefusal) {
    ZGS_MYOPERATOREQUIP locked = Piece(kTarget, 1, u"C", 0);
    locked.m_iLock = 1;
    OwnPiece(locked);
    Open();
    EXPECT_TRUE(view->m_tglLock->isOn());
    stepper.Step(3);
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_LOCK_OPERATOREQUIP).empty());  // set by the screen itself

    Script(ZGSProtocol::ZGS_LOCK_OPERATOREQUIP, {testkit::Reply(ZGSProtocol::ZGS_LOCK_OPERATOREQUIP_SUCC_U,
                                                                ZGS_LOCK_OPERATOREQUIP_SUCC_U{kTarget, 0})});
    // Setting the toggle from outside the screen stands for the player's tap. The reply names the
    // piece and its new lock state, 0, which ends up in the stored piece.
    view->m_tglLock->SetIsOn(false);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_LOCK_OPERATOREQUIP));
    EXPECT_EQ(um->m_hashMyoperatorequips.at(kTarget).m_iLock, 0);

    Script(ZGSProtocol::ZGS_LOCK_OPERATOREQUIP,
           {testkit::Reply(ZGSProtocol::ZGS_LOCK_OPERATOREQUIP_FAIL_U, ZGS_LOCK_OPERATOREQUIP_FAIL_U{1})});
    view->m_tglLock->SetIsOn(true);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_LOCK_OPERATOREQUIP, 2));
    stepper.Step(3);
    EXPECT_EQ(Popups(), std::vector<std::string>{csRequestTask::kFailText});
    EXPECT_FALSE(view->m_tglLock->isOn());                            // back to the piece's state
    EXPECT_EQ(Sent(ZGSProtocol::ZGS_LOCK_OPERATOREQUIP).size(), 2u);  // the revert sent nothing
    EXPECT_EQ(um->m_hashMyoperatorequips.at(kTarget).m_iLock, 0);
    // The next change by the player is sent again.
    view->m_tglLock->SetIsOn(true);
    // Shows that undoing the refusal did not leave the toggle muted. Only the sending matters
    // here, so no reply is scripted.
    ASSERT_TRUE(StepUntil([&] { return Sent(ZGSProtocol::ZGS_LOCK_OPERATOREQUIP).size() == 3u; }));
}

}  // namespace
