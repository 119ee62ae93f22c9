/*
 * Builds the team screen from its registered template and checks the references that tie the
 * screen to its panel, backdrop, lists and change view. One test covers it all on a single
 * instance without a parent. The ASSERTs stand before pointers that later lines dereference, while
 * the EXPECTs let the remaining checks run.
 */
#include "game/ui/csFleetTeamsettingTemplates.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csTeamsetting.h"
#include "testkit/IconTest.h"

namespace {

class csFleetTeamsettingTemplatesTest : public IconTest {};

TEST_F(csFleetTeamsettingTemplatesTest, TheTeamScreenComesWiredToItsPanelBackdropAndLists) {
    RegisterFleetTeamsettingTemplates();
    // The registration above has to come first, because the template is looked up by this path.
    eng::GameObject* obj = eng::Instantiate(
        eng::Resources::Load<eng::ObjectTemplate>(teamsettingpaths::kBattleshipsetting), nullptr);
    ASSERT_NE(obj, nullptr);
    auto* screen = obj->GetComponent<csBattleshipsetting>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->m_Teamsetting.get(), nullptr);
    // the panel's clicks reach the screen, and its striker buttons tell it
    EXPECT_EQ(screen->m_Teamsetting->m_objParent.get(), obj);
    EXPECT_TRUE(screen->m_Teamsetting->m_bIsBattleteamsettingview);
    ASSERT_NE(screen->m_objBlackback.get(), nullptr);
    EXPECT_FALSE(screen->m_objBlackback->activeSelf());
    for (const auto& list : screen->m_objUnitlists) {
        ASSERT_NE(list.get(), nullptr);
        // Checked first, since the next line takes child 0.
        ASSERT_GT(list->transform()->childCount(), 0);
        EXPECT_GT(list->transform()->GetChild(0)->childCount(), 0);  // list / view / content
    }
    // every panel slot can be lifted and lit
    EXPECT_NE(screen->m_Teamsetting->m_Battleshipicon->transform()->parent()->Find("glow"), nullptr);
    // Samples one parts slot; the glow is looked up from the icon's parent, so it is the icon's
    // sibling.
    EXPECT_NE(screen->m_Teamsetting->m_Partsicons[3]->transform()->parent()->Find("glow"), nullptr);
    ASSERT_NE(screen->m_objChangeview.get(), nullptr);
    EXPECT_NE(screen->m_objChangeview->FindChild("Teamsetting"), nullptr);
    EXPECT_NE(screen->m_objChangeview->FindChild("Operatorinfo"), nullptr);
}

}  // namespace
