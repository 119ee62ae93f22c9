/*
 * Tests the fleet hub's marks, viewport, tutorial range, team slots, buttons and column layout.
 * The fixture wires an inactive hub by hand and gives the player units that have all been seen
 * except part 31; tests then switch the hub off and on to trigger OnShow. The static rules are run
 * through tables of cases, and the last test makes a hub from its template to check what the first
 * start does to the layout.
 */
#include "game/screens/striker/csBattleManage.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/LayoutGroup.h"
#include "game/screens/striker/StrikerScreenTest.h"
#include "game/screens/striker/csStrikerTemplates.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csUIView.h"
#include "testkit/StubFleetNavigator.h"

namespace {

using striketest::Striker;

// A hub with its three list buttons (each with its "Alimicon") and an operator detail stand-in.
class csBattleManageTest : public striketest::StrikerScreenTest {
protected:
    void SetUp() override {
        StrikerScreenTest::SetUp();
        eng::GameObject* obj = eng::GameObject::CreateUI("Hub");
        // Stays inactive while it is wired, so that the first show finds the buttons and the owned
        // units in place.
        obj->SetActive(false);
        manage = obj->AddComponent<csBattleManage>();
        for (auto* button : {&manage->m_objOperatorlistbutton, &manage->m_objPartslistbutton,
                             &manage->m_objStrikerlistbutton}) {
            eng::GameObject* b = eng::GameObject::CreateUI("Button", obj);
            eng::GameObject::CreateUI("Alimicon", b)->SetActive(false);
            *button = b;
        }
        eng::GameObject* detail = eng::GameObject::CreateUI("Operatordetail");
        // A bare csUIView is enough here, since OnClickedTeamicon only sets m_objHideBack on it
        // and switches the object on.
        detail->AddComponent<csUIView>();
        detail->SetActive(false);
        manage->m_OperatorSetting = detail;
        // Both operators get their seen-key, so the operator mark must stay dark until a test adds
        // another one.
        for (int32_t m : {11, 12}) {
            ZGS_MYOPERATOR op;
            op.m_iUniqindex = m;
            op.m_iOperatorindex = 3;
            um->m_hashMyoperators[m] = op;
            eng::PlayerPrefs::SetInt("OPERATORINDEX" + std::to_string(m), 1);
        }
        ZGS_MYPART part;
        // No "PARTSINDEX31" is written, which makes this part the one unseen unit at the start.
        part.m_iUniqindex = 31;
        um->m_arrMyparts.push_back(part);
        Own(Striker(51, 1, u"C", 1));
        eng::PlayerPrefs::SetInt("STRIKERINDEX51", 1);
    }
    bool Alim(const eng::Ref<eng::GameObject>& button) const {
        return button->FindChild("Alimicon")->activeSelf();
    }
    void Show() {
        // Switching off first is needed: an object that is already active would not be shown anew
        // by SetActive(true).
        manage->gameObject()->SetActive(false);
        manage->gameObject()->SetActive(true);
    }
    csBattleManage* manage = nullptr;
};

TEST_F(csBattleManageTest, NewMarksShowForUnitsWhoseSeenKeyIsMissing) {
    Show();
    EXPECT_FALSE(Alim(manage->m_objOperatorlistbutton));
    EXPECT_TRUE(Alim(manage->m_objPartslistbutton));  // part 31 was never seen
    EXPECT_FALSE(Alim(manage->m_objStrikerlistbutton));

    // a new operator: marked on the next show; seen in the list: gone again
    ZGS_MYOPERATOR recruit;
    recruit.m_iUniqindex = 13;
    um->m_hashMyoperators[13] = recruit;
    Show();
    EXPECT_TRUE(Alim(manage->m_objOperatorlistbutton));
    // The key's presence is what counts, so the marks go out at the next show while the units stay
    // owned.
    eng::PlayerPrefs::SetInt("OPERATORINDEX13", 1);
    eng::PlayerPrefs::SetInt("PARTSINDEX31", 1);
    Show();
    EXPECT_FALSE(Alim(manage->m_objOperatorlistbutton));
    EXPECT_FALSE(Alim(manage->m_objPartslistbutton));
}

TEST_F(csBattleManageTest, BeforeTheLobbyHasLoadedAShowChangesNothing) {
    testkit::StubFleetNavigator nav;
    nav.resourceloaded = false;
    Show();
    // Part 31 is unseen, so a complete OnShow would light this mark. Its staying dark shows that
    // the early return comes before the marks are worked out.
    EXPECT_FALSE(Alim(manage->m_objPartslistbutton));
}

TEST_F(csBattleManageTest, PreviewViewportKeepsTheAspectOfTheDesign) {
    struct Case {
        float aspect;
        eng::Rect expect;
    };
    // The scale for a screen three times as wide as high, about 0.7218, which leaves margins of
    // about 0.1391.
    const float k = 2.165333f / 3.f;
    const Case cases[] = {
        // wider: shrunk both ways and centred
        {3.f, {(1.f - k) * 0.5f, (1.f - k) * 0.5f, k, k}},
        // the design's own aspect: unchanged
        {2.165333f, {0.f, 0.f, 1.f, 1.f}},
        // narrower: only the height, centred vertically
        {16.f / 9.f, {0.f, (1.f - 16.f / 9.f / 2.165333f) * 0.5f, 1.f, 16.f / 9.f / 2.165333f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aspect);
        // Each case starts from the full rect, so the expected x and y are simply the margins.
        const eng::Rect r = csBattleManage::PreviewViewport(c.aspect, {0.f, 0.f, 1.f, 1.f});
        EXPECT_NEAR(r.x, c.expect.x, 1e-5f);
        EXPECT_NEAR(r.y, c.expect.y, 1e-5f);
        EXPECT_NEAR(r.width, c.expect.width, 1e-5f);
        EXPECT_NEAR(r.height, c.expect.height, 1e-5f);
    }
}

TEST_F(csBattleManageTest, OnlyHubTutorialStepsStartFromTheHub) {
    struct Case {
        int32_t value;
        bool strikertutorial, missionresult, starts;
    };
    // Covers both ends of the range with their outer neighbours, the preference's default of
    // 10000, zero, and each flag alone blocking 30000, which would otherwise start.
    const Case cases[] = {{10000, false, false, false}, {70000, false, false, false},
                          {29999, false, false, false}, {30000, false, false, true},
                          {69999, false, false, true},  {30000, false, true, false},
                          {30000, true, false, false},  {0, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(csBattleManage::StartsTutorial(c.value, c.strikertutorial, c.missionresult), c.starts);
    }
}

TEST_F(csBattleManageTest, AnEmptyTeamSlotOpensNothing) {
    eng::GameObject* slot = eng::GameObject::CreateUI("Slot");
    // The new icon keeps its record's default number, which has to count as an empty slot, that is
    // below 1. Setting 11 afterwards makes the same slot a filled one.
    auto* icon = slot->AddComponent<csOperatoricon>();
    manage->OnClickedTeamicon(slot);
    EXPECT_FALSE(manage->m_OperatorSetting->activeSelf());
    icon->m_Myoperatordata.m_iUniqindex = 11;
    manage->OnClickedTeamicon(slot);
    EXPECT_TRUE(manage->m_OperatorSetting->activeSelf());
}

TEST_F(csBattleManageTest, TheListButtonsCloseTheHubWindowAndOpenTheirScreen) {
    testkit::StubFleetNavigator nav;
    eng::GameObject* grid = eng::GameObject::CreateUI("Spaceshiplist");
    grid->SetActive(false);
    manage->m_Spaceshiplist = grid;
    manage->OnClickedSpaceshipmanage(1);
    EXPECT_EQ(hub->Count("CloseWindow 2"), 1);
    EXPECT_TRUE(grid->activeSelf());
    // The 1 is the `reveal` argument, which must reach the navigator unchanged.
    EXPECT_EQ(nav.calls, (std::vector<std::string>{"InitSpaceshiplist 1"}));

    eng::GameObject* team = eng::GameObject::CreateUI("Battleshipsetting");
    team->SetActive(false);
    // With a team screen already in the field, the click takes the reuse path and loads no
    // template.
    manage->m_Battleshipsetting = team->AddComponent<csBattleshipsetting>();
    manage->OnClickedBattleshipsetting();
    // The count adds up over the test: one close from the spaceship button and one from this.
    EXPECT_EQ(hub->Count("CloseWindow 2"), 2);
    EXPECT_TRUE(team->activeSelf());
}

// The template's column: five cells, each a button whose first child is its art; the three list
// buttons carry hidden marks, and the striker cell's "coming soon" shows at the first start.
TEST_F(csBattleManageTest, TheTemplatesButtonColumnFitsItsFrameAtTheFirstStart) {
    auto* hubview = Make<csBattleManage>(strikerpaths::kHub);
    ASSERT_NE(hubview, nullptr);
    ASSERT_TRUE(hubview->m_Rightgroup);
    eng::GameObject* column = hubview->m_Rightgroup->gameObject();
    // A frame of 468 gives cells (468 - 10) / 3 = 152.67 high, two thirds of 229, so the scaled
    // art is easy to check.
    column->parent()->rectTransform()->SetSizeDelta({465.f, 468.f});
    ASSERT_EQ(column->childCount(), 5);
    for (const auto* button : {&hubview->m_objOperatorlistbutton, &hubview->m_objPartslistbutton,
                               &hubview->m_objStrikerlistbutton}) {
        ASSERT_TRUE(*button);
        EXPECT_FALSE((*button)->FindChild("Alimicon")->activeSelf());
    }
    eng::GameObject* soon = hubview->m_objStrikerlistbutton->parent()->FindChild("comingsoon");
    ASSERT_NE(soon, nullptr);
    // Must be read before the step below, since Start is what switches the notice on.
    EXPECT_FALSE(soon->activeSelf());

    stepper.Step(1);
    const float e = (468.f - 10.f) / 3.f;
    EXPECT_FLOAT_EQ(hubview->m_Rightgroup->cellSize.y, e);
    EXPECT_FLOAT_EQ(hubview->m_Rightgroup->cellSize.x, 465.f);
    for (int i = 0; i < column->childCount(); ++i) {
        const eng::RectTransform* art = column->GetChild(i)->GetChild(0)->GetChild(0)->rectTransform();
        // The template's art is 100 high, so the expected height is 100 x 152.67 / 229 = 66.67 in
        // each of the cells.
        EXPECT_FLOAT_EQ(art->sizeDelta().y, 100.f * e / 229.f) << i;
    }
    EXPECT_TRUE(soon->activeSelf());
}

}  // namespace
