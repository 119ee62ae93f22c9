// The lobby's two view switches as the player flips them on the settings screen the lobby's
// settings button opens: "ISVIEWUI" off leaves the lead's art alone (with the way to bring the
// rest back), "ISVIEWOPERATOR" off draws that art black; the lobby applies each at once.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonGraphic.h"
#include "game/flow/ClientSceneTest.h"
#include "game/screens/settings/csSettingView.h"

namespace {

class LobbyView : public flowtest::ClientSceneTest {
protected:
    void BeforeMain() override {
        ZGS_MYOPERATOR lead;
        lead.m_iUniqindex = 7;
        lead.m_iOperatorindex = 3;
        um->m_hashMyoperators[7] = lead;
        um->m_iSenioroperatorindex = 7;
    }
    eng::GameObject* At(const std::string& path) const { return lobbyCanvas->FindChild(path); }
    // Every part of the lobby's interface is shown, or every part hidden.
    bool InterfaceShown(bool shown) const {
        for (const char* part :
             {"Lobby/Header", "Lobby/Leftmenu", "Lobby/Rightmenu", "Lobby/GameStart", "Bottommenu"})
            if (eng::GameObject* obj = At(part); obj == nullptr || obj->activeSelf() != shown) return false;
        return true;
    }
    const eng::SkeletonGraphic* Art() const {
        eng::GameObject* figure = At("Lobby/Operator/Figure");
        return figure != nullptr && figure->activeSelf() ? figure->GetComponent<eng::SkeletonGraphic>()
                                                         : nullptr;
    }
    bool Black() const { return Art() != nullptr && Art()->color().r == 0.f && Art()->color().a == 1.f; }
    bool White() const { return Art() != nullptr && Art()->color().r == 1.f && Art()->color().g == 1.f; }
};

TEST_F(LobbyView, TheSettingsSwitchesChangeTheLobbyAtOnce) {
    ASSERT_TRUE(InterfaceShown(true));
    ASSERT_NE(Art(), nullptr) << "the lead's art";
    EXPECT_EQ(Art()->skeletonDataPath(), "Spine/Char/Operator003_N_SkeletonData");
    EXPECT_TRUE(White());
    EXPECT_FALSE(At("Lobby/btnViewUI")->activeSelf());

    ASSERT_TRUE(PressLobby("Lobby/Header/btnSetting"));
    csSettingView* settings = Shown<csSettingView>();
    ASSERT_NE(settings, nullptr);

    // the interface off and on again: the art stays
    ASSERT_TRUE(Press(settings, "ViewUI"));
    EXPECT_FALSE(eng::PlayerPrefs::GetBool("ISVIEWUI", true));
    EXPECT_TRUE(InterfaceShown(false));
    EXPECT_NE(Art(), nullptr);
    EXPECT_TRUE(At("Lobby/btnViewUI")->activeSelf());
    ASSERT_TRUE(Press(settings, "ViewUI"));
    EXPECT_TRUE(InterfaceShown(true));
    EXPECT_FALSE(At("Lobby/btnViewUI")->activeSelf());

    // the operator art black and in colour again
    ASSERT_TRUE(Press(settings, "ViewOperator"));
    EXPECT_FALSE(eng::PlayerPrefs::GetBool("ISVIEWOPERATOR", true));
    EXPECT_TRUE(Black());
    ASSERT_TRUE(Press(settings, "ViewOperator"));
    EXPECT_TRUE(White());

    // left with the interface off: the lobby shows the art alone, and its own button brings the
    // rest back
    ASSERT_TRUE(Press(settings, "ViewUI"));
    settings->OnClickExit();
    stepper.Step(2);
    EXPECT_EQ(Shown<csSettingView>(), nullptr);
    EXPECT_TRUE(InterfaceShown(false));
    lobby->ShowLobby();  // as a battle's end shows the lobby again
    EXPECT_TRUE(InterfaceShown(false)) << "the bottom menu stays hidden";
    ASSERT_TRUE(PressLobby("Lobby/btnViewUI"));
    EXPECT_TRUE(eng::PlayerPrefs::GetBool("ISVIEWUI", false));
    EXPECT_TRUE(InterfaceShown(true));
    EXPECT_FALSE(At("Lobby/btnViewUI")->activeSelf());
}

TEST_F(LobbyView, ANewLeadIsDrawnAndWithoutOneTheArtIsHidden) {
    eng::PlayerPrefs::SetBool("ISVIEWOPERATOR", false);
    ZGS_MYOPERATOR other;
    other.m_iUniqindex = 8;
    other.m_iOperatorindex = 12;
    um->m_hashMyoperators[8] = other;
    um->m_iSenioroperatorindex = 8;
    lobby->SetSenioroperator();
    ASSERT_NE(Art(), nullptr);
    EXPECT_EQ(Art()->skeletonDataPath(), "Spine/Char/Operator012_N_SkeletonData");
    EXPECT_TRUE(Black()) << "a new lead is drawn as the setting says";
    um->m_iSenioroperatorindex = 0;
    lobby->RefreshMainlobby(0);
    EXPECT_EQ(Art(), nullptr);
}

}  // namespace
