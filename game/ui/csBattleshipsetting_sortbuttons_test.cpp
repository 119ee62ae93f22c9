/*
 * Drives the fleet team screen, built from its registered template, through its public handlers
 * and checks what its buttons, strips and icons then show. The fixture makes a new screen for each
 * test and finds faces by their place in the template's tree, so a change in the order of children
 * there breaks the helpers here. Sort presses take effect only in a later pass, which is why the
 * tests step frames between presses. The later tests put icons into the lists by hand and compare
 * them before and after the screen hears news of a ship or operator.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csFleetTeamsettingTemplates.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPreview.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csTeampowerinfo.h"
#include "game/ui/csTeamsetting.h"
#include "testkit/IconTest.h"

namespace {

// The team screen as its template makes it: tab buttons, sort buttons with their faces.
class csBattleshipsettingButtonsTest : public IconTest {
protected:
    // Registration has to come before the load, which looks the template up by its path. The
    // builder leaves the root inactive, so the screen is switched on here, once its component is
    // at hand.
    void SetUp() override {
        IconTest::SetUp();
        RegisterFleetTeamsettingTemplates();
        obj = eng::Instantiate(
            eng::Resources::Load<eng::ObjectTemplate>(teamsettingpaths::kBattleshipsetting), nullptr);
        ASSERT_NE(obj, nullptr);
        screen = obj->GetComponent<csBattleshipsetting>();
        obj->SetActive(true);
    }
    // Keys follow the order in which AddSortbuttons fills the array: 0 number, 1 level, 2 tier, 3
    // element, 4 shape, 5 star.
    eng::GameObject* Button(int key) const { return screen->m_btnSorts[static_cast<size_t>(key)].get(); }
    eng::GameObject* Selected(int key) const { return Button(key)->FindChild("Selected"); }
    // The arrow's turn in degrees, 0..360.
    static float Arrow(eng::GameObject* holder) {
        // Child 1 is the arrow on both kinds of holder: a button has "Selected" before it, a
        // "Selected" face has "Label". The element and shape keys carry a strip instead, and the
        // star button has an arrow only on its "Selected" face.
        const float z = holder->GetChild(1)->transform()->localEulerAngles().z;
        // A turn of -90 reads as 270, and rounding takes off float noise so that the tests can
        // compare exactly.
        return std::round(z < 0.f ? z + 360.f : z);
    }
    // Names of the order strip's icons, first to last.
    static std::vector<std::string> Strip(eng::GameObject* holder) {
        // Follows Content, View, Frame, Strip, the nesting AddSortbuttons gives the element and
        // shape keys; other holders have no "Content".
        eng::GameObject* strip = holder->FindChild("Content")->GetChild(0)->GetChild(0)->GetChild(0);
        std::vector<std::string> names;
        for (int i = 0; i < strip->childCount(); ++i) names.push_back(strip->GetChild(i)->name());
        return names;
    }
    // A press, then the frame its sort pass needs.
    void Press(void (csBattleshipsetting::*handler)()) {
        (screen->*handler)();
        stepper.Step(2);
    }
    // Goes from the tab's list through "View" to "Content", the parent of the unit icons.
    eng::Transform* Container(int tab) const {
        return screen->m_objUnitlists[static_cast<size_t>(tab)]->transform()->GetChild(0)->GetChild(0);
    }

    eng::GameObject* obj = nullptr;
    csBattleshipsetting* screen = nullptr;
};

TEST_F(csBattleshipsettingButtonsTest, ATabSwitchShowsItsSortButtonsAndMarksItsTab) {
    struct Case {
        int tab;
        std::set<int> shown;
    };
    // Number, level and tier show on all four tabs; element belongs to tabs 0 and 3, shape to tab
    // 2, star to tab 3. Going through them in this order also proves hiding: tab 1 must drop the
    // element button that tab 0 showed.
    const Case cases[] = {{0, {0, 1, 2, 3}}, {1, {0, 1, 2}}, {2, {0, 1, 2, 4}}, {3, {0, 1, 2, 3, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        screen->OnClickedUnitlisttab(c.tab);
        for (int key = 0; key < 6; ++key) {
            EXPECT_EQ(Button(key)->activeSelf(), c.shown.contains(key)) << key;
            if (Button(key)->activeSelf()) {
                EXPECT_EQ(Selected(key)->activeSelf(), key == 0) << key;
            }
        }
        for (int i = 0; i < 4; ++i) {
            const eng::Color colour = screen->m_strUnitlist[static_cast<size_t>(i)]->color();
            EXPECT_EQ(colour.r, i == c.tab ? 0.f : 178.f / 255.f) << i;
            EXPECT_EQ(colour.a, 1.f);
            EXPECT_EQ(screen->m_objUnitlistback[static_cast<size_t>(i)]->activeSelf(), i == c.tab);
        }
    }
    // a tab number off the four leaves the buttons as they were
    screen->OnClickedUnitlisttab(7);
    // The loop ended on tab 3, whose set has star but not shape, so these two buttons tell whether
    // the bad number changed anything.
    EXPECT_TRUE(Button(5)->activeSelf());
    EXPECT_FALSE(Button(4)->activeSelf());
}

TEST_F(csBattleshipsettingButtonsTest, SecondPressesTurnTheArrowAndRotateTheStrips) {
    screen->OnClickedUnitlisttab(0);
    // Number is already the tab's key after the switch, so this first press turns the direction
    // instead of selecting. An arrow at 270 means descending, at 90 ascending.
    Press(&csBattleshipsetting::OnClickedNumbersort);  // number again: descending
    EXPECT_EQ(Arrow(Selected(0)), 270.f);
    Press(&csBattleshipsetting::OnClickedNumbersort);
    EXPECT_EQ(Arrow(Selected(0)), 90.f);

    // element selected, then pressed again: both strips read 2, 3, 4, 5, 1
    Press(&csBattleshipsetting::OnClickedElementalsort);
    EXPECT_TRUE(Selected(3)->activeSelf());
    EXPECT_FALSE(Selected(0)->activeSelf()) << "the pass marks the selected key";
    // The first press on a new key only selects it, so the strip still has its starting order; the
    // next press moves the front element to the end.
    EXPECT_EQ(Strip(Button(3)), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    Press(&csBattleshipsetting::OnClickedElementalsort);
    const std::vector<std::string> rotated{"2", "3", "4", "5", "1"};
    EXPECT_EQ(Strip(Button(3)), rotated);
    EXPECT_EQ(Strip(Selected(3)), rotated);
    EXPECT_EQ(screen->m_Sort.elementorder, (std::array<int32_t, 5>{2, 3, 4, 5, 1}));

    // a press while a pass is pending turns nothing
    screen->OnClickedTiersort();
    // No frame is stepped between the two calls, so the pass asked for by the first is still
    // pending when the second arrives.
    screen->OnClickedTiersort();
    stepper.Step(2);
    // The sort state is kept by tab, and the direction by tab and key: descending[0][2] is tier on
    // the operator tab. Had the second press counted, it would be true.
    EXPECT_EQ(screen->m_Sort.types[0], 2);
    EXPECT_FALSE(screen->m_Sort.descending[0][2]) << "the second press was dropped";
}

TEST_F(csBattleshipsettingButtonsTest, ArrowsFollowTheTabsOwnKeyAfterASwitch) {
    // parts tab: tier, descending
    screen->OnClickedUnitlisttab(2);
    Press(&csBattleshipsetting::OnClickedTiersort);
    Press(&csBattleshipsetting::OnClickedTiersort);
    screen->OnClickedUnitlisttab(0);
    EXPECT_TRUE(Selected(0)->activeSelf());
    // Reads the tier button's own arrow, not its "Selected" face. Tier was left descending on the
    // parts tab, so 90 shows that the direction comes from the tab now open.
    EXPECT_EQ(Arrow(Button(2)), 90.f) << "the operator tab is number, ascending";

    screen->OnClickedUnitlisttab(2);
    EXPECT_EQ(screen->m_Sort.types[2], 2);
    EXPECT_TRUE(Selected(2)->activeSelf());
    EXPECT_FALSE(Selected(0)->activeSelf());
    EXPECT_EQ(Arrow(Selected(2)), 270.f);
    // the other buttons' own arrows show the current key's direction
    EXPECT_EQ(Arrow(Button(0)), 270.f);
    EXPECT_EQ(Arrow(Button(1)), 270.f);
}

TEST_F(csBattleshipsettingButtonsTest, RefreshSpaceshipRedrawsTheListIconAndKeepsThePanelsSkin) {
    for (int32_t number : {2, 5}) {
        auto row = std::make_shared<jsSpaceship>();
        row->UNIQINDEX = number;
        db->m_hashSpaceships[number] = row;
    }
    ZGS_MYSPACESHIP ship;
    ship.m_iUniqindex = 31;
    ship.m_iSpaceshipindex = 5;
    ship.m_iLevel = 3;
    // Made from a table row, this icon stands for a ship not owned and its unique index stays 0;
    // the one below is made from an owned record.
    csSpaceshipicon* other = screen->CreateSpaceshipTableIcon(db->m_hashSpaceships[2]);
    csSpaceshipicon* listed = screen->CreateSpaceshipIcon(ship);
    other->transform()->SetParent(Container(1), false);
    listed->transform()->SetParent(Container(1), false);
    csSpaceshipicon* panel = screen->m_Teamsetting->m_Battleshipicon.get();
    panel->gameObject()->SetActive(true);
    // Only the panel's icon gets skin rank "A". The list icon has none, so the checks after the
    // refresh can tell whether the rank was kept on one and not spread to the other.
    panel->InitIcon(screen->m_Teamsetting->gameObject(), ship, db->m_hashSpaceships[5], false, 0, u"A",
                    false);

    ship.m_iLevel = 9;
    screen->RefreshSpaceship(ship);
    EXPECT_EQ(listed->m_Myspaceshipdata.m_iLevel, 9);
    EXPECT_TRUE(listed->m_strSpaceshipskinrank.empty());
    EXPECT_EQ(other->m_Myspaceshipdata.m_iUniqindex, 0) << "another ship's icon is left alone";
    EXPECT_EQ(panel->m_Myspaceshipdata.m_iLevel, 9);
    EXPECT_EQ(panel->m_strSpaceshipskinrank, u"A");

    // a ship the panel does not show leaves the panel as it is
    ZGS_MYSPACESHIP bought;
    // Unique index 32 is on no icon yet, so the match must come from ship number 2, the row the
    // unowned icon was made from.
    bought.m_iUniqindex = 32;
    bought.m_iSpaceshipindex = 2;
    bought.m_iLevel = 1;
    screen->RefreshSpaceship(bought);
    EXPECT_EQ(other->m_Myspaceshipdata.m_iUniqindex, 32) << "the grey icon takes the owned ship";
    EXPECT_EQ(panel->m_Myspaceshipdata.m_iUniqindex, 31);
}

TEST_F(csBattleshipsettingButtonsTest, ThePowerButtonOpensThePopupForTheSelectedTeam) {
    screen->OnClickedPowerinfo();
    csTeampowerinfo* popup = nullptr;
    // The popup is looked for among the screen's direct children, and the search stops at the
    // first one found.
    for (int i = 0; i < obj->childCount() && popup == nullptr; ++i)
        popup = obj->GetChild(i)->GetComponent<csTeampowerinfo>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->m_Battleshipsetting.get(), screen);
}

// A lobby hub with a recruit list the test can fill. It is CURRENT for as long as it lives, and on
// its way out clears the pointer only if it still names this hub.
class RecruitHub : public csLobbyHub {
public:
    RecruitHub() { CURRENT = this; }
    ~RecruitHub() override {
        if (CURRENT == this) CURRENT = nullptr;
    }
    // Hands out the address of the list itself, so the screen can empty it and the test can see
    // that it did.
    std::vector<ZGS_MYOPERATOR>* Addoperators() override { return &recruited; }
    std::vector<ZGS_MYOPERATOR> recruited;
};

TEST_F(csBattleshipsettingButtonsTest, ShownAgainTheListsCatchUpAndThePreviewFliesAgain) {
    auto row = std::make_shared<jsSpaceship>();
    row->UNIQINDEX = 4;
    db->m_hashSpaceships[4] = row;
    auto operatorrow = std::make_shared<jsOperatordata>();
    operatorrow->UNIQINDEX = 8;
    db->m_hashOperators[8] = operatorrow;
    csSpaceshipicon* forsale = screen->CreateSpaceshipTableIcon(row);
    forsale->transform()->SetParent(Container(1), false);
    // Each icon goes both under the tab's content and into the screen's own list for that tab: 1
    // for spaceships, 0 for operators.
    screen->m_lstUniticons[1].push_back(forsale);
    csOperatoricon* grey = screen->CreateOperatorTableIcon(operatorrow);
    grey->transform()->SetParent(Container(0), false);
    screen->m_lstUniticons[0].push_back(grey);
    auto* preview = eng::GameObject::Create("Preview")->AddComponent<csPreview>();
    screen->m_HeroManager = preview;  // the screen's own
    preview->StartPreview(-1.f);
    screen->m_bInitialized = true;
    // The preview must really stop here; otherwise finding it running at the end would prove
    // nothing.
    obj->SetActive(false);
    ASSERT_FALSE(preview->IsRunning()) << "hiding the screen stops the preview";

    // meanwhile ship 4 was bought and operator 8 recruited
    ZGS_MYSPACESHIP ship;
    ship.m_iUniqindex = 41;
    ship.m_iSpaceshipindex = 4;
    // Owned ships are keyed by unique index, 41, while the table row is keyed by ship number, 4.
    // m_iSpaceshipindex ties the two together.
    user->m_hashMyspaceships[41] = ship;
    ZGS_MYOPERATOR recruit;
    recruit.m_iUniqindex = 81;
    recruit.m_iOperatorindex = 8;
    user->m_hashMyoperators[81] = recruit;
    RecruitHub hub;
    hub.recruited = {recruit};
    // The hub and the owned records must be in place before this, as showing the screen is what
    // makes it catch up.
    obj->SetActive(true);
    EXPECT_EQ(forsale->m_Myspaceshipdata.m_iUniqindex, 41) << "the bought ship shows as owned";
    EXPECT_EQ(grey->m_Myoperatordata.m_iUniqindex, 81);
    EXPECT_EQ(grey->m_Myoperatordata.m_iOperatorindex, 8);
    EXPECT_TRUE(hub.recruited.empty());
    EXPECT_TRUE(preview->IsRunning());
}

}  // namespace
