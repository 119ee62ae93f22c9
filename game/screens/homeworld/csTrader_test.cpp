// The trader: level buttons of the detail view, the toggles, and the level-up panel's reward
// icon and its two-second wait.
#include "game/screens/homeworld/csTrader.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/screens/homeworld/HomeworldTest.h"

namespace {

// Loads a table with one trader, index 3, whose levels 1 to 3 give items 40 to 42.
class TraderView : public homeworldtest::HomeworldTest {
protected:
    void SetUp() override {
        HomeworldTest::SetUp();
        auto table = std::make_shared<jsExtrastoreArray>();
        jsExtrastoreNpc npc;
        npc.UNIQINDEX = 3;
        npc.LEVEINFO = std::vector<jsExtrastoreNpcLevel>(3);
        // Puts level i + 1 at index i, the order InitTraderlevelup relies on; level 2 therefore
        // gives item 41.
        for (int32_t i = 0; i < 3; ++i) {
            (*npc.LEVEINFO)[static_cast<size_t>(i)].LEVEL = i + 1;
            (*npc.LEVEINFO)[static_cast<size_t>(i)].PRESENTITEM = 40 + i;
        }
        table->NPCINFO.emplace().NPC = std::vector<jsExtrastoreNpc>{npc};
        Store().m_Extrastore = table;
    }
};

TEST_F(TraderView, OnlyTheTradersLevelIsSelectedAndHigherLevelsAreLocked) {
    auto* view = OpenScreen<csExtratradeview>(csExtratradeview::kTemplatePath);
    // Trader 3 at level 2, which leaves one row below the level, one on it and one above.
    view->InitExtratradeview({3, 120, 2});
    eng::GameObject* list = view->m_tfRankparent.get();
    ASSERT_EQ(list->childCount(), 3);
    // Expected marks per button, in row order: level 1 plain, level 2 selected, level 3 locked.
    struct Case {
        bool selected, locked;
    } const cases[] = {{false, false}, {true, false}, {false, true}};
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* button = list->GetChild(i);
        EXPECT_EQ(Label(button, "Levelnum"), std::to_string(i + 1));
        EXPECT_EQ(Label(button, "Selected/Levelnum"), std::to_string(i + 1));
        EXPECT_EQ(Shown(button, "Selected"), cases[i].selected) << i;
        EXPECT_EQ(Shown(button, "Locked"), cases[i].locked) << i;
        EXPECT_EQ(button->GetComponent<csLevelbutton>()->m_iLevel, i + 1);
    }
    // A refill rebuilds the list; an unknown trader gets none.
    view->InitExtratradeview({99, 0, 1});
    // Lets the removal of the three old buttons take effect before they are counted.
    stepper.Step();
    EXPECT_EQ(list->childCount(), 0);
}

TEST_F(TraderView, TogglesFlipTheirMarks) {
    auto* view = OpenScreen<csExtratradeview>(csExtratradeview::kTemplatePath);
    ASSERT_TRUE(Press(view, "ViewUI"));
    EXPECT_TRUE(view->m_objInfowindow->activeSelf());  // the mark was on
    // The mark flips against the window: the window came on, so the mark is off.
    EXPECT_FALSE(Shown(view->gameObject(), "ViewUI/Mark"));
    ASSERT_TRUE(Press(view, "ViewUI"));
    EXPECT_FALSE(view->m_objInfowindow->activeSelf());
    // Exit only deactivates the view, so view can still be read afterwards.
    ASSERT_TRUE(Press(view, "Exit"));
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(TraderView, LevelupPanelTextsRewardAndTwoSecondWait) {
    // Item 41 is the reward of level 2, so the icon lookup needs both its item entry and its
    // sprite.
    Item(41, "Gameitem/box");
    AddSprite("Images/UI/Gameitem/box");
    eng::GameObject* obj =
        eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(csTraderlevelup::kTemplatePath), canvas);
    auto* panel = obj->GetComponent<csTraderlevelup>();
    panel->InitTraderlevelup(3, 2);
    EXPECT_EQ(panel->m_strLevel[0]->text(), "2");
    EXPECT_EQ(panel->m_strContent->text(), "우호도 레벨이 2에 도달했습니다.");
    EXPECT_EQ(panel->m_strPopupmessage->text(), "우호도 2달성 리워드가 메일로 발송되었습니다.");
    EXPECT_EQ(SpriteName(panel->m_imgPopupicon.get()), "Images/UI/Gameitem/box");
    // Kept so the loop can show that later calls leave this very sprite in place.
    eng::Sprite* reward = panel->m_imgPopupicon->sprite();
    // Levels without a reward row leave the icon alone.
    for (int32_t level : {0, 4}) {
        // Level 0 fails the lower bound and level 4 lies past the three rows, so both calls return
        // before reaching the icon. Each also sets the clock back to 0.
        panel->InitTraderlevelup(3, level);
        EXPECT_EQ(panel->m_imgPopupicon->sprite(), reward) << level;
    }
    // Held from the start, so from here on only the wait keeps the panel open.
    HoldBack(true);
    stepper.RunFor(1.5f);
    EXPECT_TRUE(obj->activeSelf());
    // Brings the total to 2.5 seconds, past the limit of 2, and the held press now closes the
    // panel.
    stepper.RunFor(1.f);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_TRUE(panel->m_objRewardpopup->activeSelf());
    // Releases the press so that it does not carry over into another test.
    HoldBack(false);
}

}  // namespace
