// The decoy battle's display: the gold gain's 2.5 s, the call-boss button over the waves, the
// decoy's HP and the chat window opened and closed over the battle.
#include "game/battle/results/csMosunggameui.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLobbyHub.h"
#include "testkit/ScreenTest.h"

namespace {

// Returns whatever object the test puts in chat, so the display can find a chat view without a
// real lobby.
struct ChatHub : csLobbyHub {
    eng::GameObject* chat = nullptr;
    eng::GameObject* ChatView() const override { return chat; }
};

class csMosunggameuiTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        back = eng::GameObject::CreateUI("Mosungback", canvas);
        hud = csMosunggameui::Build(back);
        hub.chat = eng::GameObject::CreateUI("ChatView", lobby);
        hub.chat->SetActive(false);
        // CURRENT is static and outlives the test, while hub dies with the fixture. The old value
        // is kept here so that TearDown can put it back.
        saved = csLobbyHub::CURRENT;
        csLobbyHub::CURRENT = &hub;
    }
    void TearDown() override {
        csLobbyHub::CURRENT = saved;
        ScreenTest::TearDown();
    }
    // Reads the parent of the gain's text, because the whole frame is shown and hidden, not just
    // the label.
    bool GainShown() const { return hud->m_strPlusgold->transform()->parent()->gameObject()->activeSelf(); }
    eng::GameObject* back = nullptr;
    csMosunggameui* hud = nullptr;
    ChatHub hub;
    csLobbyHub* saved = nullptr;
};

TEST_F(csMosunggameuiTest, GoldTextAndTheGainsTwoAndAHalfSeconds) {
    um->m_lGold = 0;
    hud->InitMosunggameui(nullptr);
    EXPECT_EQ(hud->m_strGold->text(), "0");
    EXPECT_EQ(hud->m_strWavecount->text(), "1");
    EXPECT_EQ(hud->m_strKillcount->text(), "0");
    um->m_lGold = 1234567;
    back->SendMessage("PlusGold", 0);  // a wave without gold still shows +0
    EXPECT_EQ(hud->m_strGold->text(), "1,234,567");
    EXPECT_EQ(hud->m_strPlusgold->text(), "+0");
    EXPECT_TRUE(GainShown());
    stepper.RunFor(2.f);
    // Counted from the first gain, it would hide at 2.5 s. The second gain at 2 s moves that to
    // 4.5 s, so it is still up at 4 s and gone at 4.6 s. A timer left over from the first gain
    // would fail the check at 4 s.
    hud->PlusGold(40);  // a second gain 2 s later keeps it up until 2.5 s after itself
    stepper.RunFor(2.f);
    EXPECT_TRUE(GainShown());
    EXPECT_EQ(hud->m_strPlusgold->text(), "+40");
    stepper.RunFor(0.6f);
    EXPECT_FALSE(GainShown());
}

TEST_F(csMosunggameuiTest, CallBossButtonFollowsTheWavesAndThePendingCall) {
    struct Step {
        const char* what;
        int32_t wave;  // 0: press the button instead
        bool button, pending;
    };
    // The rows run in order on one display, so each depends on the state the one before left.
    // Pressing at wave 5 swaps the button for the pending sign, wave 6 clears the sign without
    // bringing the button back, and wave 7 shows the button again.
    const Step steps[] = {
        {"wave 1", 1, false, false}, {"wave 4", 4, false, false},    {"wave 5", 5, true, false},
        {"pressed", 0, false, true}, {"next wave", 6, false, false}, {"any later wave", 7, true, false},
    };
    for (const Step& s : steps) {
        if (s.wave == 0)
            hud->OnClickedCallboss();
        else
            hud->NextWave(s.wave, 5);
        EXPECT_EQ(hud->m_btnCallboss->activeSelf(), s.button) << s.what;
        EXPECT_EQ(hud->m_objWatingboss->activeSelf(), s.pending) << s.what;
    }
    EXPECT_EQ(hud->m_strWavecount->text(), "7");
}

TEST_F(csMosunggameuiTest, HpMovesTheBarAndZeroPlaysDestroy) {
    // The range is set first so that 40 is a value inside the bar.
    hud->m_Decoyenergyui->SetMaxValue(100.f);
    hud->DecoyHP(40.f);
    EXPECT_FLOAT_EQ(hud->m_Decoyenergyui->value(), 40.f);
    hud->DestroyMonster(12);
    EXPECT_EQ(hud->m_strKillcount->text(), "12");
    hud->DecoyHP(0.f);
    EXPECT_FLOAT_EQ(hud->m_Decoyenergyui->value(), 0.f);
}

TEST_F(csMosunggameuiTest, ChatOpensOverTheBattleAndClosesAfterHalfASecond) {
    hud->ShowChatalim();
    EXPECT_TRUE(hud->m_btnChat->FindChild("Alimicon")->activeSelf());
    hud->OnClickedChatting();
    EXPECT_TRUE(hub.chat->activeSelf());
    // The chat view was made under the lobby, so opening it has to move it to the battle's canvas
    // as well as activate it.
    EXPECT_EQ(hub.chat->transform()->parent(), canvas->transform());
    EXPECT_FALSE(hud->m_btnChat->FindChild("Alimicon")->activeSelf());
    hud->OnClickedChatting();  // closes after its animation
    EXPECT_TRUE(hud->m_bChatbusy);
    stepper.RunFor(0.25f);
    // This click falls halfway through the close. It must neither reopen the chat nor restart the
    // wait: at 0.55 s the view is gone, which a wait restarted at 0.25 s would not allow.
    hud->OnClickedChatting();  // ignored while closing
    EXPECT_TRUE(hub.chat->activeSelf());
    stepper.RunFor(0.3f);
    EXPECT_FALSE(hub.chat->activeSelf());
    EXPECT_FALSE(hud->m_bChatbusy);
    // With the busy flag down, a click opens the chat again.
    hud->OnClickedChatting();
    EXPECT_TRUE(hub.chat->activeSelf());
}

}  // namespace
