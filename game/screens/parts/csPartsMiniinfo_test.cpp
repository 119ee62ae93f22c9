// The side panel a team screen shows for a part, and the repeated boost panel.
#include "game/screens/parts/csPartsMiniinfo.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/parts/PartsTest.h"
#include "game/screens/parts/csPartsView.h"
#include "game/screens/parts/csRepeatboost.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csTeamsetting.h"

namespace {

using partstest::Part;
using partstest::WithStats;

// Opens the panel with no team screen set. A test that wants one assigns the recorder itself,
// which makes both states testable with the same panel.
class PartsMiniinfo : public partstest::PartsTest {
protected:
    void SetUp() override {
        // Runs first because the canvas used on the next line is not made here.
        PartsTest::SetUp();
        eng::GameObject* obj = eng::GameObject::CreateUI("Fleet", canvas);
        fleet = obj->AddComponent<partstest::FleetRecorder>();
        fleet->m_Teamsetting = eng::GameObject::CreateUI("Team", obj)->AddComponent<csTeamsetting>();
        obj->SetActive(false);  // a recorder: it must not take the back key
        panel = Open<csPartsMiniinfo>(csPartsMiniinfo::kTemplatePath);
    }
    partstest::FleetRecorder* fleet = nullptr;
    csPartsMiniinfo* panel = nullptr;
};

TEST_F(PartsMiniinfo, ShowsTheOpenStatRowsOnly) {
    Sprite("Images/UI/Parts/rank-4");
    // Each triple is kind, grade and value for the next slot. Kind 2 is a percent kind, so 7
    // becomes 7.00%, while kind 10 is plain and 2.5 stays as it is.
    panel->InitParts(WithStats(Part(7, 4), {{2, 1, 7.f}, {4, 2, 35.f}, {10, 3, 2.5f}}));
    EXPECT_EQ(panel->m_Partsicon->m_Mypartsdata.m_iUniqindex, 7);
    EXPECT_EQ(panel->m_imgTier->sprite()->name, "Images/UI/Parts/rank-4");
    EXPECT_EQ(Label(panel, "Stat0/Text"), "<color=#00cb05>Attack +7.00%</color>");
    EXPECT_EQ(Label(panel, "Stat2/Text"), "<color=#cb00e9>Speed +2.5</color>");
    // Three slots were filled, so rows 3 and 4 have kind 0 and are hidden.
    const bool rows[] = {true, true, true, false, false};
    for (int s = 0; s < 5; ++s) EXPECT_EQ(Shown(panel, "Stat" + std::to_string(s)), rows[s]) << s;
}

TEST_F(PartsMiniinfo, WithoutATeamScreenTheButtonsDoNothing) {
    // The record is stored while no team screen is set. The release further down still names part
    // 7, which shows that the copy outlives the order of set-up.
    panel->InitParts(Part(7));
    EXPECT_TRUE(Press(panel, "Releasebutton"));
    EXPECT_TRUE(Press(panel, "Close"));
    EXPECT_TRUE(Press(panel, "Detail"));
    EXPECT_TRUE(hub.shown.empty());
    panel->m_BattleshipSetting = fleet;
    ASSERT_TRUE(Press(panel, "Releasebutton"));
    ASSERT_TRUE(Press(panel, "Close"));
    // The whole list is compared, so a call leaking from the three presses made without a team
    // screen would fail here too.
    EXPECT_EQ(fleet->calls, (std::vector<std::string>{"ReleaseParts", "HideBlackback"}));
    EXPECT_EQ(fleet->lastUniq, 7);
}

TEST_F(PartsMiniinfo, TheDetailOpensWithoutTeamContextOverTheTeamScreen) {
    panel->m_BattleshipSetting = fleet;
    panel->InitParts(Part(7, 1, 4001));
    ASSERT_TRUE(Press(panel, "Detail"));
    EXPECT_EQ(fleet->calls, std::vector<std::string>{"HideBlackback"});
    EXPECT_TRUE(fleet->m_Teamsetting->m_bNoenable);
    ASSERT_EQ(hub.shown, std::vector<int32_t>{7});
    auto* view = canvas->GetComponentInChildren<csPartsView>();
    ASSERT_NE(view, nullptr);
    // The detail is opened with its team flag false, so the Equip button stays hidden as the
    // template left it, although a team screen is the opener.
    EXPECT_FALSE(view->m_bFromTeamsetting);
    EXPECT_FALSE(Shown(view, "Content/Equip"));
    EXPECT_EQ(view->m_objHideBack.get(), fleet->gameObject());
}

class Repeatboost : public partstest::PartsTest {};

TEST_F(Repeatboost, TryCountsMarkTheirButtons) {
    auto* boost = Open<csRepeatboost>(csRepeatboost::kTemplatePath);
    // The counts run on one window without a reset, so marks left over from 10 would show up at 3,
    // and those of 3 at 0.
    for (const int n : {10, 3, 0, 11}) {
        SCOPED_TRACE(n);
        boost->OnClickedTry(n);
        const int marked = n == 11 ? 0 : n;  // 11 is refused: the marks of 0 stay
        for (int i = 0; i < 10; ++i) {
            const std::string b = "Boost" + std::to_string(i);
            EXPECT_EQ(Shown(boost, b + "/LockOn"), i < marked) << i;
            // With 3 tries the buttons 0, 1 and 2 carry LockOn and button 2 alone the arrow. With
            // 0 the comparison is against -1, so no button has an arrow.
            EXPECT_EQ(Shown(boost, b + "/LockOnArrow"), i == marked - 1) << i;
        }
        EXPECT_EQ(Label(boost, "Trycount"), "x" + std::to_string(marked));
    }
    // Button 4 asks for five tries, one more than its index.
    ASSERT_TRUE(Press(boost, "Boost4"));
    EXPECT_EQ(Label(boost, "Trycount"), "x5");
    ASSERT_TRUE(Press(boost, "Start"));
    EXPECT_FALSE(boost->gameObject()->activeSelf());
}

TEST_F(Repeatboost, GradeLabelShapeAndStatColours) {
    // The bare folder path is needed for the second part: tier 6 has no grade label, so nothing is
    // appended to the folder.
    Sprite("Images/UI/Parts/");
    Sprite("Images/UI/Parts/efftext-RARE");
    Sprite("Images/UI/Mission/parts-03");
    auto* boost = Open<csRepeatboost>(csRepeatboost::kTemplatePath);
    const ZGS_MYPART part = WithStats(Part(7, 3, 4003), {{4, 2, 1.f}, {4, 1, 1.f}, {4, 1, 1.f}, {4, 1, 1.f}});
    boost->InitRepeatboost(nullptr, part);
    EXPECT_EQ(boost->m_imgTier->sprite()->name, "Images/UI/Parts/efftext-RARE");
    EXPECT_EQ(boost->m_imgShape->sprite()->name, "Images/UI/Mission/parts-03");
    // Slots 1 and 3 hold the same kind, grade and value. Slot 1 takes the colour of grade 1, slot
    // 3 the top colour whatever its grade.
    EXPECT_EQ(Label(boost, "Stat1"), "<color=#00cb05>Armor +1</color>");
    EXPECT_EQ(Label(boost, "Stat3"), "<color=#ff8a00>Armor +1</color>");
    EXPECT_EQ(Label(boost, "Stat4"), "");
    EXPECT_TRUE(Shown(boost, "Stat4"));  // emptied, not hidden
    // The same window is filled again, so the shape picture of the first part has to be cleared
    // and not merely left alone.
    boost->InitRepeatboost(nullptr, Part(7, 6, 4009));
    EXPECT_EQ(boost->m_imgTier->sprite()->name, "Images/UI/Parts/");
    EXPECT_EQ(boost->m_imgShape->sprite(), nullptr);  // no shape of 1 to 5
}

}  // namespace
