// The equipment change screen: what it lists, sorting, equipping, and its tutorial step.
#include "game/screens/operator/csOperatorequipChangeview.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/screens/operator/OperatorScreenTest.h"
#include "game/screens/operator/csOperatorInfo.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/operator/csOperatorequipinfo.h"
#include "game/screens/operator/csOperatorequipitem.h"

namespace {

using optest::Operator;
using optest::Piece;

// The pieces are chosen to hit the list's rules one by one: 700 is worn by the operator on screen,
// 701 is free, 702 differs in element, 703 is worn by operator 600 and 704 has no kind row. The
// tests share this state, so a new piece here changes the expected lists below.
class Equipchange : public optest::OperatorScreenTest {
protected:
    void SetUp() override {
        OperatorScreenTest::SetUp();
        // Wearing is recorded on both sides, in the operator's m_iEquipuniqindex and in the wearer
        // given to Piece; the two must agree or the swap test starts from a broken link.
        ZGS_MYOPERATOR mine = Operator(kOwned, 3, u"C", 5);
        mine.m_iEquipuniqindex = 700;
        OwnOperator(mine);
        ZGS_MYOPERATOR other = Operator(600, 3, u"C", 5);
        other.m_iEquipuniqindex = 703;
        OwnOperator(other);
        OwnPiece(Piece(700, 1, u"C", 0, 0, kOwned));
        OwnPiece(Piece(701, 1, u"SS", 0));
        OwnPiece(Piece(702, 2, u"C", 0));  // another element
        OwnPiece(Piece(703, 1, u"C", 250, 0, 600));
        OwnPiece(Piece(704, 99, u"C", 0));  // a kind without a row
        // Operator 600 stands at position 1 of team 0 and position 2 of team 2, so the swap has
        // more than one team entry to bring up to date.
        ZGS_MYTEAM team;
        team.m_iOperators = {kOwned, 600, 0, 0};
        um->m_Myteams[0] = um->ChangeMyteam(team);
        team.m_iOperators = {0, 0, 600, 0};
        um->m_Myteams[2] = um->ChangeMyteam(team);
        view = hub->ShowOperatorSetting(eng::GameObject::CreateUI("Opener", canvas))
                   ->GetComponent<csOperatorSetting>();
        view->InitOperatorSetting(um->m_hashMyoperators.at(kOwned), true, false, nullptr);
        change = view->m_Equipchangeview.get();
    }
    // The listed pieces in the order shown.
    std::vector<int32_t> Listed() {
        // EXPECT, because the ASSERT macros need a function returning void. If the wait fails,
        // whatever children are present are still read.
        EXPECT_TRUE(StepUntil([&] { return Busy() == 0; }));
        std::vector<int32_t> out;
        eng::GameObject* parent = change->m_tfItemparent.get();
        // Children without the item component are skipped, so a position in the result equals the
        // child index only while no such child is present; the swap test presses by that position.
        for (int i = 0; i < parent->childCount(); ++i)
            if (auto* item = parent->GetChild(i)->GetComponent<csOperatorequipitem>())
                out.push_back(item->m_Myoperatorequip.m_iUniqindex);
        return out;
    }
    csOperatorSetting* view = nullptr;
    csOperatorequipChangeview* change = nullptr;
};

TEST_F(Equipchange, ListsOwnedPiecesOfTheOperatorsElementButTheWornOne) {
    view->ShowEquipChangeview(700);
    EXPECT_TRUE(change->gameObject()->activeInHierarchy());
    std::vector<int32_t> listed = Listed();
    std::sort(listed.begin(), listed.end());  // one kind: no order among them
    EXPECT_EQ(listed, (std::vector<int32_t>{701, 703}));
    EXPECT_FALSE(change->m_objAlimtext->activeSelf());

    // Pieces 700, 702 and 704 are still owned, so it is the filters that leave the list empty and
    // bring up the notice.
    um->m_hashMyoperatorequips.erase(701);
    um->m_hashMyoperatorequips.erase(703);
    view->ShowEquipChangeview(700);
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(change->m_objAlimtext->activeSelf());
}

TEST_F(Equipchange, SortButtonsFlipTheirOwnDirection) {
    // With this piece the experiences are 0, 120 and 250 for 701, 705 and 703, all different, so
    // the rising and falling orders are fully determined.
    OwnPiece(Piece(705, 1, u"C", 120));
    view->ShowEquipChangeview(700);
    ASSERT_EQ(Listed().size(), 3u);
    struct Step {
        const char* press;
        std::vector<int32_t> order;
        float arrow;  // of the pressed button, 0 when it was not already the key
    } steps[] = {
        {"Sortlevel", {701, 705, 703}, 0.f},    // by experience, rising
        {"Sortlevel", {703, 705, 701}, 270.f},  // again: falling
        {"Sortrank", {703, 705, 701}, 0.f},     // C before SS; equal grades keep their order
        {"Sortlevel", {703, 705, 701}, 0.f},    // the level key kept its falling direction
        {"Sortlevel", {701, 705, 703}, 90.f},
    };
    // The steps build on one another and cannot be reordered. Pressing a key that is not current
    // selects it with the direction it last had; pressing the current key flips it. The fourth
    // press returns from rank to experience and still finds it falling.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.press);
        ASSERT_TRUE(Press(change, s.press));
        EXPECT_EQ(Listed(), s.order);
        const eng::GameObject* button = change->gameObject()->FindChild(s.press);
        EXPECT_TRUE(button->FindChild("Selected")->activeSelf());
        // A press that merely selects a key turns no arrow, so the angle is checked after a flip:
        // 270 for falling, 90 for rising, on the button and again under its Selected mark.
        if (s.arrow > 0.f) {
            EXPECT_FLOAT_EQ(button->GetChild(1)->transform()->localEulerAngles().z, s.arrow);
            EXPECT_FLOAT_EQ(button->FindChild("Selected")->GetChild(2)->transform()->localEulerAngles().z,
                            s.arrow);
        }
    }
    EXPECT_FALSE(change->gameObject()->FindChild("Sortnumber/Selected")->activeSelf());
}

TEST_F(Equipchange, TakingAnotherOperatorsPieceUpdatesBothAndEveryTeam) {
    ASSERT_TRUE(Press(view, "Content/Infowindow/Equipback"));
    view->m_Equipinfoview->OnClickedChangeequip();
    const std::vector<int32_t> listed = Listed();
    ASSERT_EQ(listed.size(), 2u);
    // Both pieces are of one kind and so in no fixed order; the row to press is found by its
    // number.
    const int at = listed[0] == 703 ? 0 : 1;
    // The answer must be scripted before the press, since the press is what sends the request.
    Script(ZGSProtocol::ZGS_EQUIP_OPERATOREQUIP,
           {testkit::Reply(ZGSProtocol::ZGS_EQUIP_OPERATOREQUIP_SUCC_U,
                           ZGS_EQUIP_OPERATOREQUIP_SUCC_U{kOwned, 703})});
    ASSERT_TRUE(Press(change->m_tfItemparent->GetChild(at), "Change"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_EQUIP_OPERATOREQUIP));
    const testkit::FakeServer::Request sent = Sent(ZGSProtocol::ZGS_EQUIP_OPERATOREQUIP).front();
    ZGS_EQUIP_OPERATOREQUIP req;
    const auto reqAsked = testkit::Asked<ZGS_EQUIP_OPERATOREQUIP>(sent.m_arrPayload);
    ASSERT_TRUE(reqAsked);
    req = *reqAsked;
    EXPECT_EQ(req.m_iOperator, kOwned);
    EXPECT_EQ(req.m_iOperatorequip, 703);

    // One swap changes four links: 703 passes from operator 600 to this one, 700 becomes free and
    // 600 is left with 0, meaning no piece.
    EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_iEquipuniqindex, 703);
    EXPECT_EQ(um->m_hashMyoperators.at(600).m_iEquipuniqindex, 0);
    EXPECT_EQ(um->m_hashMyoperatorequips.at(700).m_iOperatoruniqindex, 0);
    EXPECT_EQ(um->m_hashMyoperatorequips.at(703).m_iOperatoruniqindex, kOwned);
    // The operator entries inside the teams are checked apart from m_hashMyoperators, as an update
    // of one does not prove the other.
    EXPECT_EQ(um->m_Myteams[0].m_Operators[0].m_iEquipuniqindex, 703);
    EXPECT_EQ(um->m_Myteams[0].m_Operators[1].m_iEquipuniqindex, 0);
    EXPECT_EQ(um->m_Myteams[2].m_Operators[2].m_iEquipuniqindex, 0);  // the other operator's second team
    // The slot shows the new piece and the overlay is closed.
    EXPECT_EQ(view->m_lpOperator.m_iEquipuniqindex, 703);
    EXPECT_TRUE(view->m_objEquipback->FindChild("GameItemitem/Operatorequipicon")->activeSelf());
    EXPECT_EQ(Label(view->m_objEquipback.get(), "GameItemitem/Operatorequipicon/Level"), "2");
    EXPECT_FALSE(view->m_objBlackback->activeSelf());
    EXPECT_EQ(view->m_objEquipback->parent(), view->m_Operatorinfo->gameObject()->parent());
    // Opened again, the slot shows the worn piece's panel alone.
    ASSERT_TRUE(Press(view, "Content/Infowindow/Equipback"));
    EXPECT_TRUE(view->m_Equipinfoview->gameObject()->activeInHierarchy());
    EXPECT_FALSE(change->gameObject()->activeInHierarchy());
    EXPECT_EQ(view->m_Equipinfoview->m_iMyequipindex, 703);
}

TEST_F(Equipchange, ShownInItsTutorialStepItStartsIt) {
    struct Case {
        int32_t step;
        bool starts;
    } cases[] = {{140005, true}, {140006, false}, {150005, false}, {10000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Emptied so that a case sees just the tutorials its own showing started.
        navigator.tutorials.clear();
        eng::PlayerPrefs::SetInt("4321_TUTORIALINDEX", c.step);
        view->ShowEquipChangeview(0);
        stepper.Step(2);
        EXPECT_EQ(navigator.tutorials, c.starts ? std::vector<int32_t>{c.step} : std::vector<int32_t>{});
        // Closing the view here makes the next case's call a new showing rather than a refresh of
        // an open one.
        ASSERT_TRUE(Press(change, "Exit"));
        EXPECT_FALSE(view->m_objBlackback->activeSelf());
    }
}

}  // namespace
