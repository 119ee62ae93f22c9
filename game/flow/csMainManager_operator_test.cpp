// The main-scene controller's way to an owned operator's detail screen, and that screen at work
// over the lobby: a level-up and an equipment change against the fake server.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "game/flow/MainSceneTest.h"
#include "game/flow/csMainManager.h"
#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/screens/inventory/csInventory.h"
#include "game/screens/inventory/csInventoryTemplates.h"
#include "game/screens/inventory/csItempopup.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/operator/OperatorScreenTest.h"
#include "game/screens/operator/csOperatorRankupResult.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/operator/csOperatorequipChangeview.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csMessageitempopup.h"

namespace {

using optest::Operator;
using optest::Piece;

// Takes the real lobby and controller from a request for an owned operator to its open detail
// screen, then works that screen against scripted server replies. SetUp replaces the operator
// fixture's own hub with a built main scene, and the tests share that scene, the user's
// collections and the frame stepper. A reply is scripted before the press that sends its request,
// and Settle comes before the resulting state is read. The other cases cover an operator the user
// lacks, what counts as a blocking popup, the item popup behind a shortcut and the order of
// tutorial steps.
class GotoOperatorSetting : public optest::OperatorScreenTest {
protected:
    void SetUp() override {
        OperatorScreenTest::SetUp();
        // Dropped before Build(), so the fixture's hub is gone by the time the scene brings its
        // own.
        hub.reset();  // the real hub from here on
        scene.Build();
        scene.lobbyHub->m_pfOperatorSetting =
            eng::Resources::Load<eng::ObjectTemplate>(csOperatorSetting::kTemplatePath);
        lobbyScene = scene.lobbyScene;
        lobbyHub = scene.lobbyHub;
        main = scene.main;
    }
    csOperatorSetting* Shown() const { return scene.Shown<csOperatorSetting>(); }
    // The three pointers below are copied from this scene in SetUp. They are shortcuts, null until
    // then, and own nothing.
    flowtest::MainScene scene;
    eng::GameObject* lobbyScene = nullptr;
    csMainLobby* lobbyHub = nullptr;
    csMainManager* main = nullptr;
};

TEST_F(GotoOperatorSetting, OpensOnceTheLobbyShowsAndTheOperatorLevelsUpAndChangesEquipment) {
    // Starts at 1, so the 0 read after the call shows a write and not a default.
    eng::PlayerPrefs::SetInt("4321_ISAUTOMODE", 1);
    OwnPiece(Piece(701, 1, u"C", 120));
    main->GotoOperatorSetting(kOwned);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("4321_ISAUTOMODE"), 0);
    // Five frames with the lobby root inactive: the request has to wait for the lobby and not give
    // up.
    stepper.Step(5);
    EXPECT_EQ(Shown(), nullptr);  // the lobby is not shown yet
    // The wait can end from here: one frame in which the hub is seen, then at most three more
    // until the screen is up.
    lobbyScene->SetActive(true);
    stepper.Step(1);
    EXPECT_EQ(Shown(), nullptr);  // one frame after the hub is seen
    ASSERT_TRUE(StepUntil([&] { return Shown() != nullptr; }, 3));
    csOperatorSetting* view = Shown();
    EXPECT_EQ(view->m_lpOperator.m_iUniqindex, kOwned);
    EXPECT_TRUE(view->gameObject()->activeInHierarchy());

    ZGS_OPERATOR_LEVELUP_SUCC_U levelled;
    levelled.m_lGold = 990'000;
    levelled.m_arrOperators[0] = Operator(kOwned, 3, u"C", 6);
    Script(ZGSProtocol::ZGS_OPERATOR_LEVELUP,
           {testkit::Reply(ZGSProtocol::ZGS_OPERATOR_LEVELUP_SUCC_U, levelled)});
    ASSERT_TRUE(Press(view, "Content/Expup"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_OPERATOR_LEVELUP));
    // The one reply has to reach the user's collection and the record the screen shows, and the
    // hub redraws its gold once for it.
    EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_iLevel, 6);
    EXPECT_EQ(view->m_lpOperator.m_iLevel, 6);
    EXPECT_EQ(lobbyHub->m_iGoldRefreshes, 1);

    ASSERT_TRUE(Press(view, "Content/Infowindow/Equipback"));
    csOperatorequipChangeview* change = view->m_Equipchangeview.get();
    ASSERT_TRUE(change->gameObject()->activeInHierarchy());
    // The list is counted and pressed only when nothing is busy any more.
    ASSERT_TRUE(StepUntil([&] { return Busy() == 0; }));
    // The one row expected is piece 701 from the top of the test, so GetChild(0) below has to be
    // the piece the reply names.
    ASSERT_EQ(change->m_tfItemparent->childCount(), 1);
    Script(ZGSProtocol::ZGS_EQUIP_OPERATOREQUIP,
           {testkit::Reply(ZGSProtocol::ZGS_EQUIP_OPERATOREQUIP_SUCC_U,
                           ZGS_EQUIP_OPERATOREQUIP_SUCC_U{kOwned, 701})});
    ASSERT_TRUE(Press(change->m_tfItemparent->GetChild(0), "Change"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_EQUIP_OPERATOREQUIP));
    // The link is kept at both ends: the operator names the piece and the piece names the
    // operator. The screen's own record has to follow as well.
    EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_iEquipuniqindex, 701);
    EXPECT_EQ(um->m_hashMyoperatorequips.at(701).m_iOperatoruniqindex, kOwned);
    EXPECT_EQ(view->m_lpOperator.m_iEquipuniqindex, 701);
    EXPECT_FALSE(view->m_objBlackback->activeSelf());

    // The level-up can still be playing here, so Exit is pressed only once m_bLevelupbusy has
    // cleared.
    ASSERT_TRUE(StepUntil([&] { return !view->m_bLevelupbusy; }, 30));
    ASSERT_TRUE(Press(view, "Content/Exit"));
    stepper.Step(1);
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(GotoOperatorSetting, AnOperatorNotOwnedOpensNothing) {
    // The lobby is shown before the request, so a missing screen can't be put down to the wait for
    // the lobby.
    lobbyScene->SetActive(true);
    main->GotoOperatorSetting(999);
    // Longer than an owned operator needs with the lobby up: one frame and at most three more in
    // the first test.
    stepper.Step(5);
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(GotoOperatorSetting, BlockingPopupsIncludeTheNeedItemPopup) {
    lobbyScene->SetActive(true);
    // Checked before the popup is made, so the later true comes from the popup alone.
    EXPECT_FALSE(main->IsShowOtherpopup());
    csMessageitempopup::ShowNeeditemPopup("short", {{7, 1000}});
    stepper.Step(1);  // the popup files itself when it starts
    EXPECT_TRUE(main->IsShowOtherpopup());
}

TEST_F(GotoOperatorSetting, BlockingPopupsIncludeAnOpenRankupResult) {
    lobbyScene->SetActive(true);
    auto* result = Make<csOperatorRankupResult>(csOperatorSetting::kRankupResultPath, scene.canvas);
    stepper.Step(1);
    EXPECT_TRUE(main->IsShowOtherpopup());
    // Closing the result has to lift the block again, one frame after the press.
    ASSERT_TRUE(Press(result, "Exit"));
    stepper.Step(1);
    EXPECT_FALSE(main->IsShowOtherpopup());
}

TEST_F(GotoOperatorSetting, TheItemPopupOfAShortcutIsTheInventorys) {
    lobbyScene->SetActive(true);
    RegisterInventoryTemplates();
    auto* inventory = Make<csInventory>(csInventory::kTemplate, scene.canvas);
    ASSERT_NE(inventory, nullptr);
    Own(101, 4);
    auto* shortcut = eng::GameObject::CreateUI("Shortcut", scene.canvas)->AddComponent<csItemshortcut>();
    // The shortcut is given the item index alone. The count of 4 seen in the popup therefore has
    // to come from what Own put in the user's state.
    shortcut->InitItemshortcut(101, nullptr);
    shortcut->OnClickedItem();
    ASSERT_NE(csItempopup::INSTANCE.get(), nullptr);
    const auto* popup = csItempopup::INSTANCE->GetComponent<csItempopup>();
    EXPECT_EQ(popup->m_iItemindex, 101);
    EXPECT_EQ(popup->m_iCount, 4);
}

TEST_F(GotoOperatorSetting, ATutorialStepMustBeAheadOfTheOneStarted) {
    // The step waits for its target, so it stays the open one.
    Store().m_hashTutorialtextCsvs[30005] = uitest::Row({{"PARENT", "Never"}, {"TIME", "0"}});
    // With 30005 open, the same step is refused (equal) and so is 30001 (behind). 60000 is ahead
    // and starts although 30005 has not finished.
    EXPECT_TRUE(main->StartTutorial(30005, nullptr, false));
    EXPECT_FALSE(main->StartTutorial(30005, nullptr, false));
    EXPECT_FALSE(main->StartTutorial(30001, nullptr, false));
    EXPECT_TRUE(main->StartTutorial(60000, nullptr, false));
}

}  // namespace
