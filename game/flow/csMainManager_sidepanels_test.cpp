// The arena team screens' side panels as the real operator, spaceship and parts templates make
// them, filled and wired back to the screen by the main-scene controller; the healing popup and
// the purchase screen they open.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/flow/csMainManager.h"
#include "game/screens/healing/csHealingTemplates.h"
#include "game/screens/healing/csHealingmenu.h"
#include "game/screens/operator/csOperatorInfo.h"
#include "game/screens/operator/csOperatorTemplates.h"
#include "game/screens/operator/csOperatorequipicon.h"
#include "game/screens/operator/csSkillbox.h"
#include "game/screens/parts/csPartsMiniinfo.h"
#include "game/screens/parts/csPartsTemplates.h"
#include "game/screens/spaceship/csBattleshipMiniinfo.h"
#include "game/screens/spaceship/csSpaceshipBuyview.h"
#include "game/screens/spaceship/csSpaceshipTemplates.h"
#include "game/screens/spaceship/csTotalStatus.h"
#include "game/screens/teamsetting/ArenaTeamTest.h"
#include "game/ui/csFleetTeamsettingTemplates.h"
#include "game/ui/csInventoryitems.h"

namespace {

// The solo screen over a team of ship 5, operator 11 and part 21, with the controller standing
// in as the fleet navigator.
class csMainManagerSidepanelsTest : public ArenaTeamTest {
protected:
    void SetUp() override {
        ArenaTeamTest::SetUp();
        RegisterOperatorTemplates();
        RegisterSpaceshipTemplates();
        RegisterPartsTemplates();
        RegisterHealingTemplates();
        // only as the fleet navigator: the screens keep the test's scene
        csNavigator* scenes = csNavigator::CURRENT;
        main = eng::GameObject::Create("MainManager")->AddComponent<csMainManager>();
        // The controller makes itself the current navigator when it is added, so the navigator
        // read beforehand is put back here.
        csNavigator::CURRENT = scenes;
        auto forsale = std::make_shared<jsSpaceship>();
        forsale->UNIQINDEX = 3;
        Store().m_hashSpaceships[3] = forsale;
        // A zero is an empty slot: the team holds a ship, an operator in the first of four places
        // and a part in the first place. Releasing a unit writes the zero back, which is what the
        // tests look for.
        um->m_Pvpsoloteam = um->ChangeMyteam(Team(5, {11, 0, 0, 0}, {21, 0, 0, 0}));
        screen = Open<csPvpsolosetting>(csArenaTeamscreenKind::Solo);
        ASSERT_NE(screen, nullptr);
    }
    // Looks through the direct children of the canvas and gives the first one that carries a T, or
    // null. Nested objects are not searched, and a hidden child counts too, since its active state
    // is not asked for.
    template <class T>
    T* Shown() const {
        for (int i = 0; i < canvas->childCount(); ++i)
            if (auto* s = canvas->GetChild(i)->GetComponent<T>()) return s;
        return nullptr;
    }

    csMainManager* main = nullptr;
    csPvpsolosetting* screen = nullptr;
};

// Operator, part and ship take the same path: touch the slot, check which unit the panel carries,
// press its release button and look for the zero in the team. The touch index runs over the team's
// slots: 0 is the ship, 1 the first operator and 5 the first part, which leaves 1 to 4 for the
// four operators.
TEST_F(csMainManagerSidepanelsTest, EachPanelShowsThePickedUnitAndReleasesItFromTheTeam) {
    // the operator: its info panel first, its skill box second
    Touch(screen, 1);
    eng::GameObject* panel = screen->m_objOperatorinfopanel.get();
    ASSERT_NE(panel, nullptr);
    auto* info = panel->GetChild(0)->GetComponent<csOperatorInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_NE(panel->GetChild(1)->GetComponent<csSkillbox>(), nullptr);
    EXPECT_EQ(info->m_lpOperator.m_iUniqindex, 11);
    EXPECT_FALSE(info->m_bArenamode);  // the solo screen is not in arena mode
    EXPECT_EQ(info->m_BattleshipSetting.get(), screen);
    // A plain pointer cannot tell that its object is gone, so a Ref is kept, which turns false on
    // destruction. The press clears the team slot at once, but the panel goes with the next frame,
    // hence the step before the last check.
    eng::Ref<eng::GameObject> kept = panel;
    ASSERT_TRUE(Press(panel, "Releasebutton"));
    EXPECT_EQ(um->m_Pvpsoloteam.m_iOperatorids[0], 0);
    stepper.Step(1);
    EXPECT_FALSE(kept);

    Touch(screen, 5);
    auto* parts =
        screen->m_objPartsinfopanel ? screen->m_objPartsinfopanel->GetComponent<csPartsMiniinfo>() : nullptr;
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(parts->m_Partsdata.m_iUniqindex, 21);
    EXPECT_EQ(parts->m_BattleshipSetting.get(), screen);
    ASSERT_TRUE(Press(parts, "Releasebutton"));
    EXPECT_EQ(um->m_Pvpsoloteam.m_iPartsids[0], 0);

    Touch(screen, 0);
    auto* ship = screen->m_objSpaceshipinfopanel
                     ? screen->m_objSpaceshipinfopanel->GetComponent<csBattleshipMiniinfo>()
                     : nullptr;
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->m_Myspaceship.m_iUniqindex, 5);
    kept = ship->gameObject();
    ASSERT_TRUE(Press(ship, "Releasebutton"));
    EXPECT_EQ(um->m_Pvpsoloteam.m_iSpaceshipid, 0);
    EXPECT_FALSE(screen->m_objPickedicon);
    stepper.Step(1);
    EXPECT_FALSE(kept);

    // a list pick shows its unit without the release button
    screen->OnClickedIcon(ListIcon<csOperatoricon>(screen, 0, 12));
    // Fetched anew, because the earlier pointer belonged to the panel that went with operator 11.
    panel = screen->m_objOperatorinfopanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetChild(0)->GetComponent<csOperatorInfo>()->m_lpOperator.m_iUniqindex, 12);
    // The same screen gave false for the operator touched in the team, so here the flag follows
    // where the pick came from. The release button still exists but is inactive: operator 12 is
    // not in this team.
    EXPECT_TRUE(panel->GetChild(0)->GetComponent<csOperatorInfo>()->m_bArenamode);
    EXPECT_FALSE(panel->FindChild("Releasebutton")->activeSelf());
}

TEST_F(csMainManagerSidepanelsTest, AHealingOperatorOpensItsPopupAndAShipForSaleItsPurchase) {
    ZGS_MYHEALSLOT bed;
    bed.m_iSlotindex = 1;
    bed.m_iOperatorindex = 12;
    bed.m_lStarttime = 20261231000000;
    um->m_hashMyhealoperators[12] = bed;
    auto* icon = ListIcon<csOperatoricon>(screen, 0, 12)->GetComponent<csOperatoricon>();
    icon->SetHealtable(bed);
    screen->OnClickedIcon(icon->gameObject());
    csHealingpopup* popup = Shown<csHealingpopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_Openericon.get(), icon);
    EXPECT_FALSE(screen->m_objPickedicon);

    eng::GameObject* forsale = nullptr;
    // The list keeps its icons behind a base type, hence the cast, which gives null for anything
    // but a spaceship icon. The match is on the ship's table index, 3, and not on m_iUniqindex, by
    // which the team's ship 5 is known.
    for (const auto& ref : screen->m_lstUniticons[1])
        if (const auto* s = dynamic_cast<const csSpaceshipicon*>(ref.get());
            s != nullptr && s->m_Myspaceshipdata.m_iSpaceshipindex == 3)
            forsale = ref->gameObject();
    ASSERT_NE(forsale, nullptr);
    screen->OnClickedIcon(forsale);
    csSpaceshipBuyview* buy = Shown<csSpaceshipBuyview>();
    ASSERT_NE(buy, nullptr);
    ASSERT_NE(buy->m_Spaceshipdata, nullptr);
    EXPECT_EQ(buy->m_Spaceshipdata->UNIQINDEX, 3);
    EXPECT_EQ(buy->m_objHideBack.get(), screen->gameObject());
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

// The figures panel has to be a csTotalStatus inside the fleet screen's own view, and its striker
// figures depend on the team number. For team 0 the tag is inactive and the StatusEx1 label does
// not end in sec; for team 1 both are the other way round.
TEST_F(csMainManagerSidepanelsTest, TheFleetTeamScreensTotalStatusIsTheTeamFiguresPanel) {
    RegisterFleetTeamsettingTemplates();
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(teamsettingpaths::kBattleshipsetting);
    um->m_Myteams[0] = um->ChangeMyteam(Team(5, {11, 0, 0, 0}));
    um->m_Myteams[1] = um->ChangeMyteam(Team(6, {12, 0, 0, 0}));
    struct Case {
        int32_t team;
        bool strikertimes;  // TEAM 2 and 3 fly as strikers
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.team);
        auto* fleet = eng::Instantiate(tmpl, canvas)->GetComponent<csBattleshipsetting>();
        ASSERT_NE(fleet, nullptr);
        auto* total = fleet->m_TotalStatus ? fleet->m_TotalStatus->GetComponent<csTotalStatus>() : nullptr;
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(total->gameObject()->parent(), fleet->m_objTotalstatusview.get());
        um->m_iMyteamindex = c.team;
        fleet->ReloadTotalinfo();
        EXPECT_EQ(total->m_strStrikershowtimetag->gameObject()->activeSelf(), c.strikertimes);
        EXPECT_EQ(Label(total, "StatusEx1").ends_with("sec"), c.strikertimes);
    }
}

// The inventory's operator-equipment cells are the operator screens' equipment icons: level or
// MAX from the piece's experience, and the selection mark where the inventory looks for it.
TEST_F(csMainManagerSidepanelsTest, InventoryEquipmentCellsDrawTheOperatorEquipmentIcon) {
    auto kind = std::make_shared<jsOperatorArtifact>();
    kind->UNIQINDEX = 4;
    kind->ICON = "blade";
    Store().m_hashOperatorequips[4] = kind;
    auto need = std::make_shared<jsOperatorequipNeedexp>();
    need->RANK = "C";
    // The table for rank C has two levels: level 1 runs up to 100 experience, and level 2, with 0,
    // is the last. A piece with 50 is still below 100 and reads 1; one with 150 has passed it and
    // reads MAX.
    jsOperatorequipLevelinfo first, last;
    first.LEVEL = 1;
    first.EXP = 100;
    last.LEVEL = 2;
    last.EXP = 0;
    need->LEVELINFO = std::vector<jsOperatorequipLevelinfo>{first, last};
    Store().m_hashOperatorequipNeedexp["C"] = need;
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csInventoryitems::kOperatorequipTemplate);
    auto* row = eng::Instantiate(tmpl, canvas)->GetComponent<csInventoryitems>();
    ASSERT_NE(row, nullptr);
    row->InitInventoryitems(5, false);
    struct Case {
        int32_t exp;
        const char* level;
    } cases[] = {{50, "1"}, {150, "MAX"}};
    for (const Case& c : cases) {
        ZGS_MYOPERATOREQUIP piece;
        piece.m_iUniqindex = 30;
        piece.m_iEquipindex = 4;
        piece.m_strRank = u"C";
        piece.m_iExp = c.exp;
        eng::GameObject* cell = row->SetOperatorequipChild(canvas, 0, piece, kind.get());
        ASSERT_NE(cell, nullptr);
        eng::GameObject* item = cell->GetChild(0);
        auto* icon = item->GetComponent<csOperatorequipicon>();
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(item->activeInHierarchy());
        EXPECT_EQ(icon->m_strLevel->text(), c.level);
        // Name and position are both checked because the mark is reached by child index, so
        // reordering the template's children would break it.
        EXPECT_EQ(item->GetChild(1)->name(), "Select");
        EXPECT_FALSE(item->GetChild(1)->activeSelf());
    }
}

}  // namespace
