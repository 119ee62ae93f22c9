/*
 * Drives the milestone page, its progress widget and the reward screen through their real
 * templates, with table rows in memory and scripted server replies. The fixture seeds pages,
 * packages and a user. The tests then open a screen, press its buttons by name, step frames so
 * that coroutines and deferred destruction can run, and read back labels, active flags and user
 * state. Replies have to be scripted before the press that sends the request, and a reference to a
 * closed screen turns false only after a frame has been stepped.
 */
#include "game/screens/quest/csMilestoneView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/csBundleManager.h"
#include "game/protocol/zgsItemuse.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/screens/quest/QuestTest.h"
#include "game/screens/quest/csMilestonerecvView.h"
#include "game/screens/quest/csQuestUtil.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csOperatorrecvPopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csWorldmapView.h"

namespace {

using questtest::QuestScreenTest;
using uitest::Row;

// The user here has claimed up to page 3 and holds 500 points. Page 4 is therefore the next to
// claim, pages 1 to 3 count as claimed, and page 5 has to wait for page 4. The cases in PageStates
// vary a page's need and leave the points alone.
class csMilestoneViewTest : public QuestScreenTest {
protected:
    void SetUp() override {
        QuestScreenTest::SetUp();
        // The needs run from 100 to 500, so the 500 points set below cover all five pages. A page
        // that can't be claimed by default is held back by the claim order, not by points.
        for (int32_t page = 1; page <= 5; ++page) SetPage(page, page * 100);
        // Page 4's package: a skin, 15, 0 and a real item; page 5's first content is of the next family.
        AddPackage(500004, {1100007, 15, 0, 101});
        // The family is the index divided by 100000: 1100007 gives 11, the skin family, while
        // 1200001 gives 12. That difference decides whether the skin button shows.
        AddPackage(500005, {1200001, 101});
        AddItem(101, "Item/101");
        AddItem(102, "Item/102");
        // The reward screen reads DATA1 of this row to tell the skin popup which operator to show,
        // so the OK test expects kind 7 for skin 1100007.
        auto skin = std::make_shared<jsIteminfo>();
        skin->INDEX = 1100007;
        skin->DATA1 = 7;  // the operator it dresses
        Store().m_hashIteminfo[1100007] = skin;
        auto& db = Store();
        // The text of these keys is the key itself, so a test can tell from a label which message
        // was chosen.
        for (const char* key : {"csMilestoneView1-1", "csMilestoneView1-2", "csMilestoneView1-3"})
            db.m_Popupcodes.AddText(key, key);
        // The reward screen uses this one text for both the package's name and the armour bonus.
        // The brackets make the filled-in part visible, as in "[Pack500004]" and "[3]".
        db.m_Popupcodes.AddText("csMilestonerecvView1-1", "[{0}]");
        // Operator equipment of kind 900 has the icon "Opeq"; with grade B its picture path ends
        // in "Opeq002".
        auto equip = std::make_shared<jsOperatorArtifact>();
        equip->UNIQINDEX = 900;
        equip->ICON = "Opeq";
        db.m_hashOperatorequips[900] = equip;
        um->m_iLastMilestoneskin = 3;
        um->m_iMilestonepoint = 500;
    }
    // Replaces the whole row, so a test may call it again to change a page's need. The reward
    // package is tied to the page by number: page 4 gives item 500004, which AddPackage must have
    // added for its contents to be found.
    void SetPage(int32_t page, int32_t need) {
        Store().m_hashMilestoneskinCsvs[page] = Row({{"UNIQINDEX", std::to_string(page)},
                                                     {"NEEDPOINT", std::to_string(need)},
                                                     {"ITEMINDEX", std::to_string(500000 + page)},
                                                     {"IMAGE", "milestone" + std::to_string(page)}});
    }
    // Adds a package row whose name and info carry its index, so labels can be traced to it. The
    // contents fill DATA2 to DATA9 in order and DATA1 is left alone. There are eight slots, so
    // contents must hold no more than eight entries; slots beyond the list keep their default.
    void AddPackage(int32_t index, std::vector<int32_t> contents) {
        auto row = std::make_shared<jsIteminfo>();
        row->INDEX = index;
        row->NAME = "Pack" + std::to_string(index);
        row->INFO = "Info" + std::to_string(index);
        int32_t* slots[] = {&row->DATA2, &row->DATA3, &row->DATA4, &row->DATA5,
                            &row->DATA6, &row->DATA7, &row->DATA8, &row->DATA9};
        for (size_t i = 0; i < contents.size(); ++i) *slots[i] = contents[i];
        Store().m_hashIteminfo[index] = row;
    }
    // Opens the page the way the game does, with the lobby as the object to hide behind it. The
    // result is null when the screen can't be opened or lacks its component, so check it before
    // use.
    csMilestoneView* Open(int32_t page) {
        eng::GameObject* obj = ShowMilestoneView(lobby, page);
        return obj != nullptr ? obj->GetComponent<csMilestoneView>() : nullptr;
    }
    // The page hides its inner widget by scale while the object stays active, so activeSelf would
    // not tell. A page missing from the table is different: there the widget itself is inactive.
    static bool SliderShown(const csMilestoneView* v) {
        return v->m_MilestoneSlider->gameObject()->transform()->localScale().x == 1.f;
    }
    // A whole successful claim as the server sends it: package start, contents, package end, then
    // the success reply. The values are chosen so that each effect can be told apart afterwards in
    // the user state and in the reward cells.
    std::vector<PacketEntry> ClaimBatch() const {
        using namespace csWRITE_ZGSProtocol;
        ZGS_USE_PACKAGE_ITEM_U content;
        // These entries take different paths. 101 has a count of 1 and shows no badge, 102 shows
        // "1,200", 15 gets no cell, 7 gets a cell but never enters the inventory, and 1100007 is
        // the skin.
        content.m_arrItems = {{101, 1}, {102, 1200}, {15, 3}, {7, 500}, {1100007, 1}};
        // The count fields are written by hand and must match the lengths of their lists; change
        // both together.
        content.m_iItemcount = 5;
        content.m_arrParts = {ZGS_MYPART{}};
        content.m_arrParts[0].m_iUniqindex = 41;
        content.m_iPartcount = 1;
        ZGS_MYOPERATOREQUIP opequip;
        opequip.m_iUniqindex = 51;
        opequip.m_iEquipindex = 900;
        opequip.m_strRank = u"B";
        content.m_arrOperatorequips = {opequip};
        content.m_iOperatorequipcount = 1;
        ZGS_MYSPACESHIPEQUIP shipequip;
        shipequip.m_iUniqindex = 61;
        shipequip.m_iArtifactindex = 77;  // not in the table
        shipequip.m_strRank = u"S";
        content.m_arrSpaceshipequips = {shipequip};
        content.m_iSpaceshipequipcount = 1;
        ZGS_MYOPERATOR a, b;
        a.m_iUniqindex = 71;
        a.m_iOperatorindex = 3;
        b.m_iUniqindex = 72;
        b.m_iOperatorindex = 5;
        content.m_arrOperators = {a, b};
        content.m_iOperatorcount = 2;
        return {
            testkit::Frame(
                ZGSProtocol::ZGS_USE_PACKAGE_ITEM_START_U,
                [](proto::Writer& w) {
                    // From this packet the claim test expects 5000 gold, 70 crystal and, out of
                    // the four quest counts, a 2 at index 1.
                    return WRITE_ZGS_USE_PACKAGE_ITEM_START_U(w, 500004, 0, 5000, 70, {0, 2, 0, 0}, 3);
                }),
            testkit::Reply(ZGSProtocol::ZGS_USE_PACKAGE_ITEM_U, content),
            testkit::Frame(ZGSProtocol::ZGS_USE_PACKAGE_ITEM_END_U,
                           [](proto::Writer& w) { return WRITE_ZGS_USE_PACKAGE_ITEM_END_U(w); }),
            testkit::Reply(ZGSProtocol::ZGS_RECV_MILESTONESKIN_SUCC_U,
                           ZGS_RECV_MILESTONESKIN_SUCC_U{500004, 450, 4}),
        };
    }
    // Gives null when no reward screen is under the canvas, which is how the failure test shows
    // that none was opened.
    csMilestonerecvView* RecvView() const {
        return canvas->GetComponentInChildren<csMilestonerecvView>(true);
    }
};

// Walks the page through its states with the user fixed at 500 points and page 3 claimed. Page 4
// at a need of 400 offers the receive button, and at 600 it shows the slider instead. Page 5 is
// dimmed at either need, with a different message for each. The arrows disappear at the first and
// last page.
TEST_F(csMilestoneViewTest, PageStates) {
    struct Case {
        int32_t page, need;
        const char* message;  // nullptr: hidden
        bool receive, slider, dimmed, left, right;
    } const cases[] = {
        {2, 200, "csMilestoneView1-1", false, false, false, true, true},
        {4, 400, nullptr, true, false, false, true, true},
        {4, 600, nullptr, false, true, false, true, true},
        {5, 500, "csMilestoneView1-2", false, false, true, true, false},
        {5, 600, "csMilestoneView1-3", false, false, true, true, false},
        {1, 100, "csMilestoneView1-1", false, false, false, false, true},
    };
    for (const Case& c : cases) {
        // The need has to be in the table before the page opens, because the page works out its
        // state while it is being initialised.
        SetPage(c.page, c.need);
        csMilestoneView* v = Open(c.page);
        ASSERT_NE(v, nullptr);
        const eng::GameObject* message = v->m_strRecvedmessage->gameObject();
        EXPECT_EQ(message->activeSelf(), c.message != nullptr) << c.page << "/" << c.need;
        if (c.message != nullptr) {
            EXPECT_EQ(v->m_strRecvedmessage->text(), c.message);
        }
        EXPECT_EQ(v->m_btnRecvskin->activeSelf(), c.receive) << c.page << "/" << c.need;
        EXPECT_EQ(SliderShown(v), c.slider) << c.page << "/" << c.need;
        EXPECT_EQ(v->m_objDisableback->activeSelf(), c.dimmed) << c.page << "/" << c.need;
        EXPECT_EQ(v->m_btnLeft->activeSelf(), c.left);
        EXPECT_EQ(v->m_btnRight->activeSelf(), c.right);
        // The gauge is only compared where it is visible. It then stands at the user's 500 points
        // out of the page's 600.
        if (c.slider) {
            EXPECT_FLOAT_EQ(v->m_MilestoneSlider->m_sldMilestonePoint->value(), 500.f);
            EXPECT_FLOAT_EQ(v->m_MilestoneSlider->m_sldMilestonePoint->maxValue(), 600.f);
            EXPECT_EQ(v->m_MilestoneSlider->m_strNeedpoint->text(), "600");
        }
        v->OnClickedExit();
        stepper.Step(1);
    }
}

// Page 4 holds 1100007, 15, 0 and 101, of which only the skin and 101 become cells. Moving on to
// page 5 must rebuild the cells, not add to them, so the count is 2 again.
TEST_F(csMilestoneViewTest, PackageContentsAndSkinButton) {
    csMilestoneView* v = Open(4);
    EXPECT_EQ(v->m_tfItemparent->childCount(), 2);  // 15 and 0 are not shown
    EXPECT_TRUE(v->m_btnShowskin->activeSelf());
    EXPECT_EQ(v->m_strItemrecvs->text(), "Info500004");
    ASSERT_TRUE(Press(v, "Right"));
    EXPECT_EQ(v->m_iMilestoneindex, 5);
    EXPECT_FALSE(v->m_btnShowskin->activeSelf());  // the next family is no skin
    EXPECT_EQ(v->m_tfItemparent->childCount(), 2);
    ASSERT_FALSE(Press(v, "Right"));  // the last page has no next arrow
    // Called directly because the hidden arrow can't be pressed: the handler must stop at the last
    // page by itself, without relying on the arrow.
    v->OnClickedNext();
    EXPECT_EQ(v->m_iMilestoneindex, 5);
    // A page the table lacks hides the widget and shows no cells.
    v->InitMilestoneView(9);
    // Here the active flag is the right check, unlike in SliderShown, since a missing row switches
    // the whole widget off.
    EXPECT_FALSE(v->m_MilestoneSlider->gameObject()->activeSelf());
    EXPECT_EQ(v->m_tfItemparent->childCount(), 0);
}

// Follows one claim from end to end: the widget opens the screen, the mission button hides it, the
// widget's own receive button sends the claim, and the reply updates the user, closes the screen
// and opens the reward screen.
TEST_F(csMilestoneViewTest, ClaimAppliesThePackageAndOpensTheRewardScreen) {
    // Non-zero starting values show that the claim adds and doesn't replace: armour goes from 10
    // to 13 and item 102 from 5 to 1205.
    um->m_iAddarmor = 10;
    um->m_hashMyitems[102] = ZGS_MYITEM{102, 5};
    // Opened from a widget, which closes the screen it opened on success.
    auto* widget =
        eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>("Prefabs/UI/Milestoneslider"), canvas)
            ->GetComponent<csMilestoneSlider>();
    ASSERT_EQ(widget->InitMilestoneSlider(4, 500), csMilestoneSlider::Page(4));
    EXPECT_TRUE(widget->m_btnRecvbtn->activeSelf());
    ASSERT_TRUE(Press(widget, "Open"));
    // The reference doesn't keep the screen alive. It turns false once the screen is destroyed,
    // which is checked after the claim.
    eng::Ref<csMilestoneView> screen = widget->m_MilestoneView;
    ASSERT_TRUE(screen);
    // The screen covers the widget; its way to the mission map only hides it, so back at the
    // widget the screen it opened is still there to be closed.
    // The world map of lobby window 0 turns to its missions.
    struct Map : eng::Component, csWorldmapView {
        // Shares the hub's list, so that the map's call and the hub's own calls are recorded in
        // one order and can be compared as a sequence.
        std::vector<std::string>* calls = nullptr;
        void OnClickecMissionmode() override { calls->push_back("Missionmode"); }
        void OnClickedExplore() override {}
        void ShowExploration(int32_t) override {}
        void OnClickedMoiwar() override {}
        void SetCurrentChapter(int32_t, int32_t, int32_t, bool) override {}
    };
    eng::GameObject* window = eng::GameObject::Create("Worldmap", nullptr);
    window->AddComponent<Map>()->calls = &hub.calls;
    hub.worldmap = window;
    ASSERT_TRUE(Press(screen.get(), "Mission"));
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"Bottommenu0", "Missionmode"}));
    // Cleared before the window is destroyed, so the hub isn't left with a pointer to a dead
    // object for the rest of the test.
    hub.worldmap = nullptr;
    eng::DestroyImmediate(window);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    // The reply must be in place before the button is pressed, as the press sends the request.
    Script(ZGSProtocol::ZGS_RECV_MILESTONESKIN, ClaimBatch());
    ASSERT_TRUE(Press(widget, "Recvbtn"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_RECV_MILESTONESKIN));

    EXPECT_EQ(um->m_iLastMilestoneskin, 4);
    EXPECT_EQ(um->m_iMilestonepoint, 450);
    EXPECT_EQ(um->m_lGold, 5000);
    EXPECT_EQ(um->m_iCrystal, 70);
    EXPECT_EQ(um->m_iAddarmor, 13);
    EXPECT_EQ(um->m_iNewquestcount[1], 2);
    EXPECT_EQ(um->m_hashMyitems.at(102).m_iCount, 1205);
    // Item 7 was in the package with a count of 500, yet it must not become an inventory entry; it
    // only appears as a cell on the reward screen.
    EXPECT_EQ(um->m_hashMyitems.count(7), 0u);
    EXPECT_EQ(um->m_hashMyoperators.count(72), 1u);
    EXPECT_EQ(um->m_hashMyoperatorequips.count(51), 1u);
    EXPECT_EQ(hub.Count("RefreshItems"), 1);
    EXPECT_FALSE(csItemrecvPopup::INSTANCE);  // the reward screen shows it instead
    // Destruction takes effect at the end of a frame, so the screen reference can only be expected
    // to be false after this step.
    stepper.Step(1);
    EXPECT_FALSE(screen);

    csMilestonerecvView* recv = RecvView();
    ASSERT_NE(recv, nullptr);
    EXPECT_EQ(recv->m_strRecvmessage->text(), "[Pack500004]");
    EXPECT_EQ(recv->m_strRecvitems->text(), "[3]");
    EXPECT_EQ(recv->m_iRecvskinindex, 1100007);
    // 101, 102, the 7 shown only, the skin; one part; two pieces of equipment.
    const eng::GameObject* cells = recv->m_tfItemparent.get();
    ASSERT_EQ(cells->childCount(), 7);
    // Child 0 of a cell is its count badge. It stays hidden for the single 101 and shows for the
    // 1200 of item 102.
    EXPECT_FALSE(cells->GetChild(0)->GetChild(0)->activeSelf());
    EXPECT_TRUE(cells->GetChild(1)->GetChild(0)->activeSelf());
    EXPECT_EQ(Label(cells->GetChild(1), "Count/Text"), "1,200");
    // Spaceship equipment comes last, so this is the piece of kind 77. With no row there is no
    // icon, the path is empty and the sprite is never set.
    EXPECT_EQ(cells->GetChild(6)->GetComponent<eng::Image>()->sprite(), nullptr);  // the template's
    // Enough frames for the opening to finish and for the reveal, which starts one cell per frame,
    // to get through all seven cells.
    stepper.Step(10);
    EXPECT_FALSE(recv->m_objBack->activeSelf());
    // The reveal reaches the last cell, the one without a picture included.
    EXPECT_TRUE(
        cells->GetChild(6)->GetComponent<eng::Animation>()->IsPlaying(csMilestonerecvView::kCellAnimation));
}

// The operators come in list order and the skin last, each popup waiting for the one before it to
// go. The screen closes itself only after the third.
TEST_F(csMilestoneViewTest, OkShowsEachOperatorThenTheSkinOneAtATime) {
    csMilestonerecvView* recv =
        eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(csMilestonerecvView::kTemplate), canvas)
            ->GetComponent<csMilestonerecvView>();
    ZGS_MYOPERATOR a, b;
    a.m_iOperatorindex = 3;
    b.m_iOperatorindex = 5;
    // An armour bonus of 0 adds no text, so the second label stays empty.
    recv->InitMilestonerecvView(500004, {{1100007, 1}}, {}, {}, {}, {a, b}, 0);
    EXPECT_EQ(recv->m_strRecvitems->text(), "");
    eng::Ref<eng::GameObject> obj(recv->gameObject());
    ASSERT_TRUE(Press(recv, "OK"));
    recv->OnClickedOK();                          // a second OK while they show starts no second round
    std::vector<std::pair<int32_t, bool>> shown;  // operator kind, skin popup
    for (int i = 0; i < 3; ++i) {
        stepper.Step(1);
        std::vector<csOperatorrecvPopup*> popups = lobby->GetComponentsInChildren<csOperatorrecvPopup>(true);
        // Exactly one popup per round proves that the next one isn't opened while the current one
        // is still up.
        ASSERT_EQ(popups.size(), 1u) << i;
        shown.emplace_back(popups[0]->m_iOperatorindex, i == 2);
        eng::GameObject* p = popups[0]->gameObject();
        // Detached first, so the next search under the lobby can't find this popup even while its
        // destruction is still pending.
        p->transform()->SetParent(nullptr, false);
        eng::Destroy(p);
        stepper.Step(1);
    }
    EXPECT_EQ(shown, (std::vector<std::pair<int32_t, bool>>{{3, false}, {5, false}, {7, true}}));
    stepper.Step(2);
    EXPECT_FALSE(obj);

    // Nothing to show: OK closes at once.
    recv = eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(csMilestonerecvView::kTemplate), canvas)
               ->GetComponent<csMilestonerecvView>();
    // Item 101 is of family 0, not 11, and there are no operators, so OK has no popup to wait for
    // and destroys the screen directly.
    recv->InitMilestonerecvView(500004, {{101, 1}}, {}, {}, {}, {}, 0);
    eng::Ref<eng::GameObject> plain(recv->gameObject());
    ASSERT_TRUE(Press(recv, "OK"));
    stepper.Step(1);
    EXPECT_FALSE(plain);
    EXPECT_TRUE(lobby->GetComponentsInChildren<csOperatorrecvPopup>(true).empty());
}

// The grade letter becomes a three-digit number after the icon name: B is 2 and gives "X002", SS
// is 5 and gives "X005". A letter without a number or a missing icon gives an empty path.
TEST_F(csMilestoneViewTest, EquipmentPictures) {
    struct Case {
        std::optional<std::string> icon;
        std::u16string grade;
        const char* path;
    } const cases[] = {
        {"X", u"B", "Images/UI/Gameitem/X002"},
        {"X", u"SS", "Images/UI/Gameitem/X005"},
        {"X", u"Z", ""},
        {std::nullopt, u"C", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(csMilestonerecvView::EquipPicture(c.icon, c.grade), c.path);
}

// Equipment the tables give no picture for (a kind they do not hold, a grade letter without a
// number) keeps the cell's own picture; a known kind and grade take theirs.
TEST_F(csMilestoneViewTest, EquipmentWithoutAPictureKeepsTheCellsOwn) {
    eng::GameObject::Create("Bundles")->AddComponent<csBundleManager>();
    // The cell gets a picture of its own, so that a kept picture can be told from one that was set
    // to null.
    eng::Resources::Register("Cells/Own", std::make_shared<eng::Sprite>("Own"));
    eng::Resources::Register("Images/UI/Gameitem/Opeq002", std::make_shared<eng::Sprite>("Opeq002"));
    eng::Sprite* own = eng::Resources::Load<eng::Sprite>("Cells/Own");
    eng::Resources::RegisterTemplate("Cells/Pictured", [](eng::GameObject* parent) {
        eng::GameObject* cell = eng::Instantiate(
            eng::Resources::Load<eng::ObjectTemplate>(csMilestoneView::kItemTemplate), parent);
        cell->GetComponent<eng::Image>()->SetSprite(eng::Resources::Load<eng::Sprite>("Cells/Own"));
        return cell;
    });
    csMilestonerecvView* recv =
        eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(csMilestonerecvView::kTemplate), canvas)
            ->GetComponent<csMilestonerecvView>();
    // Swapped in before the screen is initialised, because the cells are made from this template
    // during that call.
    recv->m_pfItem = eng::Resources::Load<eng::ObjectTemplate>("Cells/Pictured");
    auto opequip = [](int32_t kind, std::u16string grade) {
        ZGS_MYOPERATOREQUIP e;
        e.m_iEquipindex = kind;
        e.m_strRank = std::move(grade);
        return e;
    };
    ZGS_MYSPACESHIPEQUIP shipequip;
    shipequip.m_iArtifactindex = 77;  // not in the table
    shipequip.m_strRank = u"S";
    // Spaceship equipment comes first among the arguments but last among the cells: cells 0 to 2
    // are the operator pieces and cell 3 is the spaceship piece.
    recv->InitMilestonerecvView(500004, {}, {}, {shipequip},
                                {opequip(900, u"B"), opequip(999, u"B"), opequip(900, u"Z")}, {}, 0);
    const eng::GameObject* cells = recv->m_tfItemparent.get();
    ASSERT_EQ(cells->childCount(), 4);
    auto picture = [&](int i) { return cells->GetChild(i)->GetComponent<eng::Image>()->sprite(); };
    EXPECT_EQ(picture(0), eng::Resources::Load<eng::Sprite>("Images/UI/Gameitem/Opeq002"));
    EXPECT_EQ(picture(1), own);  // a kind the table does not hold
    EXPECT_EQ(picture(2), own);  // a grade letter without a number
    EXPECT_EQ(picture(3), own);  // a spaceship equipment kind the table does not hold
}

// A refused claim must leave the page count and points as they were and open no reward screen. The
// same screen must then still be able to claim, so the second half repeats the press with a
// successful reply.
TEST_F(csMilestoneViewTest, FailureChangesNothing) {
    csMilestoneView* v = Open(4);
    ASSERT_TRUE(v->m_btnRecvskin->activeSelf());
    Script(ZGSProtocol::ZGS_RECV_MILESTONESKIN,
           {testkit::Reply(ZGSProtocol::ZGS_RECV_MILESTONESKIN_FAIL_U, ZGS_RECV_MILESTONESKIN_FAIL_U{3})});
    ASSERT_TRUE(Press(v, "Recvskin"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_RECV_MILESTONESKIN));
    EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(csRequestTask::kFailText)});
    EXPECT_EQ(um->m_iLastMilestoneskin, 3);
    EXPECT_EQ(um->m_iMilestonepoint, 500);
    EXPECT_EQ(RecvView(), nullptr);
    // Decodes the first request sent to check that it named the page on show, 4, and not the last
    // claimed one, 3.
    const auto sent =
        testkit::Asked<ZGS_RECV_MILESTONESKIN>(Sent(ZGSProtocol::ZGS_RECV_MILESTONESKIN)[0].m_arrPayload);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->m_iMilestoneindex, 4);
    ASSERT_TRUE(DismissByTouch(NewestPopup()));
    // Claimed from the screen itself: it shows the page as claimed afterwards.
    Script(ZGSProtocol::ZGS_RECV_MILESTONESKIN, ClaimBatch());
    ASSERT_TRUE(Press(v, "Recvskin"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_RECV_MILESTONESKIN, 2));
    // With page 4 now the last claimed, the page falls into the state PageStates checks for page
    // 2: no receive button and the first message.
    EXPECT_FALSE(v->m_btnRecvskin->activeSelf());
    EXPECT_EQ(v->m_strRecvedmessage->text(), "csMilestoneView1-1");
}

}  // namespace
