/*
 * Checks that a fill reaches the labels, the rank sprite and the icon, and that the three buttons
 * reach a fake team screen and the hub. The fake records its calls as strings, so their order is
 * tested as well.
 */
#include "game/screens/spaceship/csBattleshipMiniinfo.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/screens/spaceship/SpaceshipTest.h"
#include "game/ui/csSpaceshipicon.h"

namespace {

using shiptest::Ship;

class csBattleshipMiniinfoTest : public shiptest::SpaceshipTest {};

TEST_F(csBattleshipMiniinfoTest, FillsTheShipAndRelaysItsButtonsToTheTeamScreen) {
    auto* team = eng::GameObject::Create("Team", canvas)->AddComponent<shiptest::FakeTeam>();
    auto* panel = Make<csBattleshipMiniinfo>(csBattleshipMiniinfo::kTemplatePath, canvas);
    panel->m_BattleshipSetting = team;
    // The sprite is registered under the upper-case name before the fill, because the fill looks
    // it up at once.
    eng::Resources::Register(
        "Images/UI/Operator/text-S+",
        std::make_shared<eng::Sprite>("Images/UI/Operator/text-S+", eng::Vector2{100.f, 50.f}));
    panel->InitBattleshipinfo(Ship(kOwned, 1, u"s+", 7));
    EXPECT_EQ(Label(panel, "Level"), "7");
    EXPECT_EQ(Label(panel, "Elementalname"), "HIVE");
    ASSERT_NE(panel->m_imgRank->sprite(), nullptr);  // the rank is upper-cased into the path
    EXPECT_EQ(panel->m_imgRank->sprite()->name, "Images/UI/Operator/text-S+");
    EXPECT_EQ(panel->m_Spaceshipicon->m_Myspaceshipdata.m_iUniqindex, kOwned);
    ASSERT_TRUE(Press(panel, "Releasebutton"));
    ASSERT_TRUE(Press(panel, "RightExit"));
    ASSERT_TRUE(Press(panel, "View"));
    // Exit and view each hide the backdrop, which gives two HideBlackback entries after the
    // release.
    EXPECT_EQ(team->calls,
              (std::vector<std::string>{"ReleaseSpaceship(901)", "HideBlackback", "HideBlackback"}));
    EXPECT_EQ(hub->calls.back(), "ShowBattleshipinfo(901)");
    // Without a team screen the release and the exit do nothing.
    panel->m_BattleshipSetting = nullptr;
    EXPECT_TRUE(Press(panel, "Releasebutton"));
    // The count stays at 3, so the release without a team screen added no call.
    EXPECT_EQ(team->calls.size(), 3u);
}

}  // namespace
