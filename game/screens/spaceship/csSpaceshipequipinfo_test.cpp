/*
 * Drives the battleship detail, the equipment detail and the change list through their own
 * buttons, with scripted server replies. A test holds pieces, opens a ship and taps a slot; where
 * a request is made, the reply is scripted before the press that sends it, and Settle waits for
 * the exchange. The checks cover the bytes sent, the held ships and pieces, the ship copies kept
 * in teams, and what the screens show.
 */
#include "game/screens/spaceship/csSpaceshipequipinfo.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/ui/Slider.h"
#include "game/screens/spaceship/EquipTest.h"
#include "game/screens/spaceship/csBattleshipinfo.h"
#include "game/screens/spaceship/csSpaceshipequipChangeview.h"
#include "game/screens/spaceship/csSpaceshipequipitem.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

using shiptest::Piece;

// Copies the bytes in the machine's own order, with memcpy because the offset need not be aligned.
// Fewer than four bytes left give 0 instead of a read past the end.
int32_t At(const std::vector<uint8_t>& payload, size_t offset) {
    int32_t v = 0;
    if (offset + 4 <= payload.size()) std::memcpy(&v, payload.data() + offset, 4);
    return v;
}

// The detail and the change list as the battleship detail opens them.
class csSpaceshipequipScreensTest : public shiptest::EquipTest {
protected:
    // The ship must already be held: at() throws for an unknown index.
    csBattleshipinfo* Open(int32_t ship) {
        auto* view = Make<csBattleshipinfo>(csBattleshipinfo::kTemplatePath, canvas);
        view->InitBattleshipinfo(um->m_hashMyspaceships.at(ship), false, nullptr);
        return view;
    }
    // Slots count from 0 but the template's children from 1, so slot 0 is "GameItemitem1/Picture".
    static eng::GameObject* SlotPicture(csBattleshipinfo* view, int32_t slot) {
        return view->m_objEquipback->FindChild("GameItemitem" + std::to_string(slot + 1) + "/Picture");
    }
    // Child order is display order, so comparing these ids checks the filter and the sort
    // together. Each child must carry a csSpaceshipequipitem, as the result is used without a null
    // check.
    std::vector<int32_t> Listed(const csSpaceshipequipChangeview* list) {
        std::vector<int32_t> ids;
        const eng::GameObject* parent = list->m_tfItemparent.get();
        for (int32_t i = 0; i < parent->childCount(); ++i)
            ids.push_back(
                parent->GetChild(i)->GetComponent<csSpaceshipequipitem>()->m_Spaceshipequip.m_iUniqindex);
        return ids;
    }
};

TEST_F(csSpaceshipequipScreensTest, DetailShowsThePieceItsGaugeAndWearer) {
    // Piece 11 of kind 0, rank C, with 260 experience, worn by ship A.
    Hold(Piece(11, 0, u"C", 260, kShipA));
    csBattleshipinfo* view = Open(kShipA);
    EXPECT_TRUE(SlotPicture(view, 0)->activeSelf());
    EXPECT_EQ(Label(SlotPicture(view, 0), "Level"), "3");
    view->OnClickedAccessory(0);
    csSpaceshipequipinfo* info = view->m_Equipinfo.get();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(view->m_objBlackback->activeSelf());
    EXPECT_EQ(Label(info, "Content/Equipname"), "Engine");
    EXPECT_EQ(Label(info, "Content/Categoryname"), "ENGINE");
    EXPECT_EQ(Label(info, "Content/Level"), "3");
    EXPECT_EQ(Label(info, "Content/Exp"), "260 / 350");
    // Not 260 / 350, which would be about 0.74. A level that runs from 200 to 350 gives (260 -
    // 200) / (350 - 200) = 0.4.
    EXPECT_FLOAT_EQ(info->m_sldExp->value(), 0.4f);
    EXPECT_EQ(Label(info, "Content/Curlevel"), "3");
    EXPECT_EQ(Label(info, "Content/Nextlevel"), "4");
    EXPECT_EQ(Label(info, "Content/Stat0"), "HP +30");
    EXPECT_EQ(Label(info, "Content/Stat1"), "ATK +1.5%");
    EXPECT_EQ(Label(info, "Content/Stat2"), "");
    EXPECT_TRUE(info->m_objEquiped->activeSelf());
    // A second slot tap while the detail is open is ignored.
    view->OnClickedAccessory(1);
    EXPECT_EQ(view->m_Equipinfo.get(), info);
    // Slot 1 is empty, so without the open detail this tap would have brought up the change list;
    // hence both views are checked.
    EXPECT_FALSE(view->m_Equipchangeview);
}

TEST_F(csSpaceshipequipScreensTest, RemovingWritesEveryTeamFlyingTheShip) {
    Hold(Piece(11, 0, u"C", 260, kShipA));
    // Each team keeps its own copy of the ship record, so a removal has to reach all three copies
    // besides the held ship.
    Fly(um->m_Myteams[0], kShipA);
    Fly(um->m_Myteams[2], kShipA);
    Fly(um->m_Pvpsoloteam, kShipA);
    csBattleshipinfo* view = Open(kShipA);
    view->OnClickedAccessory(0);
    // The arguments are ship, slot and piece; piece 0 says that the slot is now empty.
    Script(ZGSProtocol::ZGS_EQUIP_SPACESHIPEQUIP, {EquipSucc(kShipA, 0, 0)});
    ASSERT_TRUE(Press(view->m_Equipinfo.get(), "Content/Remove"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_EQUIP_SPACESHIPEQUIP));
    const auto sent = Sent(ZGSProtocol::ZGS_EQUIP_SPACESHIPEQUIP);
    ASSERT_EQ(sent.size(), 1u);
    // The ship sits at byte 8 and the piece at byte 16, the reverse of the order in which
    // SendEquipSpaceshipequip takes them. Piece 0 asks for removal; the change test finds 12 in
    // the same place.
    EXPECT_EQ(At(sent[0].m_arrPayload, 8), kShipA);
    EXPECT_EQ(At(sent[0].m_arrPayload, 12), 0);
    EXPECT_EQ(At(sent[0].m_arrPayload, 16), 0);
    EXPECT_EQ(um->m_hashMyspaceships.at(kShipA).m_arrEquipuniqindexes[0], 0);
    EXPECT_EQ(um->m_hashMyspaceshipquips.at(11).m_iSpaceshipuniqindex, 0);
    for (const csTeamloadout* team : {&um->m_Myteams[0], &um->m_Myteams[2], &um->m_Pvpsoloteam})
        EXPECT_EQ(team->m_Spaceship.m_arrEquipuniqindexes[0], 0);
    // The hidden picture comes from the ChangeEquip call in ProcessRemoveEquip, the closed detail
    // and backdrop from the exit call after it.
    EXPECT_FALSE(SlotPicture(view, 0)->activeSelf());
    EXPECT_FALSE(view->m_objBlackback->activeSelf());
    EXPECT_FALSE(view->m_Equipinfo);
}

TEST_F(csSpaceshipequipScreensTest, RepliesNamingWhatIsNotHeldChangeNothing) {
    // Each case spoils one field and keeps the others valid. Slot 3 is the first past the valid 0
    // to 2.
    struct Case {
        const char* what;
        int32_t ship, slot, piece;
    } cases[] = {
        {"slot past the three", kShipA, 3, 0},
        {"negative slot", kShipA, -1, 0},
        {"ship not owned", 999, 0, 0},
        {"piece not held", kShipA, 0, 777},
    };
    Hold(Piece(11, 0, u"C", 260, kShipA));
    csBattleshipinfo* view = Open(kShipA);
    view->OnClickedAccessory(0);
    csSpaceshipequipinfo* info = view->m_Equipinfo.get();
    // Requests add up over the loop, so Settle gets a running count: 1 for the first case, 4 for
    // the last and 5 for the failure below. The same detail serves every press, which works only
    // if a refused reply leaves it open and no longer busy.
    size_t asked = 0;
    for (const Case& c : cases) {
        Script(ZGSProtocol::ZGS_EQUIP_SPACESHIPEQUIP, {EquipSucc(c.ship, c.slot, c.piece)});
        ASSERT_TRUE(Press(info, "Content/Remove")) << c.what;
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_EQUIP_SPACESHIPEQUIP, ++asked)) << c.what;
        EXPECT_EQ(um->m_hashMyspaceships.at(kShipA).m_arrEquipuniqindexes[0], 11) << c.what;
        EXPECT_EQ(um->m_hashMyspaceshipquips.at(11).m_iSpaceshipuniqindex, kShipA) << c.what;
        EXPECT_TRUE(view->m_Equipinfo) << c.what;
    }
    // A failure takes another path than the cases above: the outcome is not ok, ProcessRemoveEquip
    // is never called, and the player sees a message.
    Script(ZGSProtocol::ZGS_EQUIP_SPACESHIPEQUIP, {Fail(ZGSProtocol::ZGS_EQUIP_SPACESHIPEQUIP_FAIL_U, 3)});
    ASSERT_TRUE(Press(info, "Content/Remove"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_EQUIP_SPACESHIPEQUIP, ++asked));
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(csRequestTask::kFailText));
    EXPECT_EQ(um->m_hashMyspaceships.at(kShipA).m_arrEquipuniqindexes[0], 11);
}

TEST_F(csSpaceshipequipScreensTest, ChangeMovesAPieceFromShipBToShipA) {
    // Piece 11 is on ship A, 12 on ship B, 13 is free and 14 is of another kind. Slot 0 of ship A
    // should therefore offer 12 and 13.
    Hold(Piece(11, 0, u"C", 260, kShipA));
    Hold(Piece(12, 0, u"B", 10, kShipB));
    Hold(Piece(13, 0, u"C", 0));
    Hold(Piece(14, 1, u"C", 0));
    Fly(um->m_Myteams[0], kShipA);
    Fly(um->m_Myteams[1], kShipB);
    Fly(um->m_Pvp3on3team[0], kShipB);
    csBattleshipinfo* view = Open(kShipA);
    view->OnClickedAccessory(0);
    ASSERT_TRUE(Press(view->m_Equipinfo.get(), "Content/Change"));
    csSpaceshipequipChangeview* list = view->m_Equipchangeview.get();
    ASSERT_NE(list, nullptr);
    // Neither the current piece nor another kind; the piece worn by B shows B.
    EXPECT_EQ(Listed(list), (std::vector<int32_t>{12, 13}));
    EXPECT_EQ(Label(list, "Content/Title"), "ENGINE");
    auto* row12 = list->m_tfItemparent->GetChild(0)->GetComponent<csSpaceshipequipitem>();
    EXPECT_TRUE(row12->m_objEquiped->activeSelf());
    EXPECT_EQ(Label(row12, "Equipname"), "Engine Lv.1");
    EXPECT_EQ(Label(row12, "Stat2"), "-");  // a position without a stat keeps the template's text
    // The detail destroys itself before the list opens, but its reference may take a few steps to
    // become empty.
    ASSERT_TRUE(StepUntil([&] { return !view->m_Equipinfo; }, 3));

    // The reply names only ship A and piece 12. That ship B loses the piece has to be worked out
    // from the wearer stored before, and B's two teams must follow.
    Script(ZGSProtocol::ZGS_EQUIP_SPACESHIPEQUIP, {EquipSucc(kShipA, 0, 12)});
    // An empty path presses the row itself, not a child.
    ASSERT_TRUE(Press(row12, ""));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_EQUIP_SPACESHIPEQUIP));
    EXPECT_EQ(At(Sent(ZGSProtocol::ZGS_EQUIP_SPACESHIPEQUIP)[0].m_arrPayload, 16), 12);
    EXPECT_EQ(um->m_hashMyspaceships.at(kShipA).m_arrEquipuniqindexes[0], 12);
    EXPECT_EQ(um->m_hashMyspaceships.at(kShipB).m_arrEquipuniqindexes[0], 0);
    EXPECT_EQ(um->m_hashMyspaceshipquips.at(11).m_iSpaceshipuniqindex, 0);
    EXPECT_EQ(um->m_hashMyspaceshipquips.at(12).m_iSpaceshipuniqindex, kShipA);
    EXPECT_EQ(um->m_Myteams[0].m_Spaceship.m_arrEquipuniqindexes[0], 12);
    EXPECT_EQ(um->m_Myteams[1].m_Spaceship.m_arrEquipuniqindexes[0], 0);
    EXPECT_EQ(um->m_Pvp3on3team[0].m_Spaceship.m_arrEquipuniqindexes[0], 0);
    EXPECT_TRUE(SlotPicture(view, 0)->activeSelf());
    // The open battleship detail holds a ship record of its own, which must change along with the
    // stored one.
    EXPECT_EQ(view->m_Myspaceship.m_arrEquipuniqindexes[0], 12);
    EXPECT_FALSE(view->m_Equipchangeview);
}

TEST_F(csSpaceshipequipScreensTest, ChangeListSortsAndTurnsItsArrows) {
    // Experience 5, 90 and 40 puts the level order apart from the index order, and the single B
    // piece sets the rank order apart. No ship wears them, so tapping slot 2 opens the list
    // directly.
    Hold(Piece(21, 2, u"B", 5));
    Hold(Piece(22, 2, u"C", 90));
    Hold(Piece(23, 2, u"C", 40));
    csBattleshipinfo* view = Open(kShipA);
    view->OnClickedAccessory(2);
    csSpaceshipequipChangeview* list = view->m_Equipchangeview.get();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->m_objAlimtext->activeSelf());
    EXPECT_EQ(Listed(list), (std::vector<int32_t>{21, 22, 23}));
    eng::GameObject* level = list->m_btnSorts[1].get();
    auto arrow = [&] { return level->GetChild(1)->transform()->localEulerAngles().z; };
    const float before = arrow();
    list->OnClickedSortlevel();  // selects the level sort, ascending, arrows untouched
    EXPECT_EQ(Listed(list), (std::vector<int32_t>{21, 23, 22}));
    EXPECT_FLOAT_EQ(arrow(), before);
    EXPECT_TRUE(level->FindChild("Selected")->activeSelf());
    // A second tap on the selected column reverses it: experience 90, 40, 5 gives 22, 23, 21.
    list->OnClickedSortlevel();
    EXPECT_EQ(Listed(list), (std::vector<int32_t>{22, 23, 21}));
    EXPECT_NEAR(arrow(), 270.f, 0.01f);
    // The arrow inside the "Selected" child is a separate image and has to turn with the plain
    // one.
    EXPECT_NEAR(level->FindChild("Selected")->GetChild(2)->transform()->localEulerAngles().z, 270.f, 0.01f);
    list->OnClickedSortrank();  // by the operator table's order: C before B
    // Only the last place is checked, since 22 and 23 share rank C and their order between
    // themselves is left open.
    EXPECT_EQ(Listed(list).back(), 21);
    list->OnClickedSortnumnber();
    EXPECT_EQ(Listed(list), (std::vector<int32_t>{21, 22, 23}));
}

TEST_F(csSpaceshipequipScreensTest, AnEmptySlotWithNoPieceOfItsKindShowsTheNotice) {
    // The only piece held is of kind 0, so the list for slot 1 filters down to nothing.
    Hold(Piece(31, 0, u"C", 0));
    csBattleshipinfo* view = Open(kShipA);
    view->OnClickedAccessory(1);
    ASSERT_TRUE(view->m_Equipchangeview);
    EXPECT_TRUE(view->m_Equipchangeview->m_objAlimtext->activeSelf());
    EXPECT_TRUE(Listed(view->m_Equipchangeview.get()).empty());
    ASSERT_TRUE(Press(view->m_Equipchangeview.get(), "Content/RightExit"));
    EXPECT_FALSE(view->m_objBlackback->activeSelf());
}

}  // namespace
