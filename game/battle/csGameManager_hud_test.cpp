/*
 * Drives the battle manager's HUD methods directly, then steps the battle with Frames or RunFor
 * and reads back cool-downs, child objects, labels and the time scale. The fixture starts each
 * test as user 5 in a running wave, so the double speed key is "5_ISSPEEDUP". Stored preferences,
 * the clock, the pressed keys and the current navigator live outside the test's locals, so the
 * tests that change them set their start values or put them back. Battle type 4 serves as the PvP
 * case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleStepTest.h"
#include "game/battle/csIngameSetting.h"
#include "game/state/csUserManager.h"

namespace {
using battlestep::BattleStep;

// Builds on the battle of BattleStep. Timing and waving are both switched on because a skill's
// cool-down needs both: the first keeps its coroutine alive, the second lets the time run.
class csGameManagerHudTest : public BattleStep {
protected:
    void SetUp() override {
        BattleStep::SetUp();
        user->m_iUserindex = 5;
        gm->m_bGametiming = true;
        gm->m_bWaving = true;
    }
    // Sets only the two fields the button code reads; the rest keep their defaults.
    static jsOperatorskill Skill(int32_t cooltime, int32_t ap) {
        jsOperatorskill k;
        k.COOLTIME = cooltime;
        k.AP = ap;
        return k;
    }
    // Child 2 of a skill button is the cool-down cover, the same place the HUD code looks.
    eng::GameObject* Cover(int slot) const { return gm->m_btnSkill[static_cast<size_t>(slot)]->GetChild(2); }
};

TEST_F(csGameManagerHudTest, DoubleSpeedTogglesTheKeyAndTheTimeScaleAndIsAlwaysOffInPvp) {
    // The button's words say the speed it leaves the battle at.
    gm->m_str2xspeed = eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>();
    gm->OnClicked2xspeed();
    EXPECT_EQ(eng::PlayerPrefs::GetInt("5_ISSPEEDUP"), 1);
    EXPECT_EQ(eng::Time::timeScale, 2.f);
    EXPECT_EQ(gm->m_str2xspeed->text(), "Double speed: on");
    gm->OnClicked2xspeed();
    EXPECT_EQ(eng::PlayerPrefs::GetInt("5_ISSPEEDUP"), 0);
    EXPECT_EQ(eng::Time::timeScale, 1.f);
    EXPECT_EQ(gm->m_str2xspeed->text(), "Double speed: off");
    // The key is 0 when PvP begins, so a plain toggle would turn it on; the click must leave both
    // key and clock at normal.
    mode->m_iBattletype = 4;
    gm->OnClicked2xspeed();
    EXPECT_EQ(eng::PlayerPrefs::GetInt("5_ISSPEEDUP"), 0);
    EXPECT_EQ(eng::Time::timeScale, 1.f);
    EXPECT_EQ(gm->m_str2xspeed->text(), "Double speed: off");
}

// The lobby as its refresh leaves the clock: back at normal speed.
class NormalSpeedLobby : public testkit::StubNavigator {
public:
    // The clock is reset before the stub does its part. Without this the "settings closed" case
    // would have no reset for double speed to outlive.
    void RefreshMainlobby(int32_t mode) override {
        eng::Time::timeScale = 1.f;
        StubNavigator::RefreshMainlobby(mode);
    }
};

// Double speed is the battle's pace while its key is on: what sets the clock back to normal speed
// in a running battle (its set-up, the settings panel closing through the lobby's refresh, the end
// of a boss crash) leaves it at double speed, and the button says so; never in PvP, never over a
// paused clock.
TEST_F(csGameManagerHudTest, DoubleSpeedOutlivesEveryResetToNormalSpeedWhileItsKeyIsOn) {
    Hero();
    gm->m_str2xspeed = eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>();
    gm->m_btnOption = eng::GameObject::CreateUI("Option");
    NormalSpeedLobby lobby;
    lobby.ingame = navigator.ingame;
    struct Case {
        const char* name;
        std::vector<int32_t> types;  // a boss crash is a mission's or a decoy battle's
        std::function<void()> reset;
    };
    // Each case runs in two battle types, and in each type once with the key on and once with it
    // off: 3 x 2 x 2 = 12 resets.
    const Case cases[] = {
        {"the battle's set-up", {1, 4}, [&] { gm->RefreshGamemode(false); }},
        {"the settings closed",
         {1, 4},
         [&] {
             gm->OnClickedSetting();
             csIngameSetting* panel = nullptr;
             // Takes the first settings panel found among the canvas's children.
             for (int i = 0; i < canvas->childCount() && !panel; ++i)
                 panel = canvas->GetChild(i)->GetComponent<csIngameSetting>();
             // A failed ASSERT leaves only this lambda, so the checks after c.reset() still run.
             ASSERT_NE(panel, nullptr);
             EXPECT_EQ(eng::Time::timeScale, 0.f);
             // Called by hand while the key may be on: a clock at 0 is not at 1, so it must stay
             // at 0.
             gm->KeepDoubleSpeed();
             EXPECT_EQ(eng::Time::timeScale, 0.f) << "a paused battle stays paused";
             panel->OnClickExit();
             // Closing the panel leaves the clock at 1; the frames after it are what bring double
             // speed back.
             Frames();
         }},
        {"the boss crash",
         {1, 3},
         [&] {
             mode->completedisplay = true;
             // Starts in slow motion, so the case passes only if the crash itself brings the clock
             // back to normal.
             eng::Time::timeScale = 0.1f;
             gm->ShowBossCrash();
             RunFor(3.f);
             mode->completedisplay = false;
             Frames();
         }},
    };
    for (const Case& c : cases) {
        for (int32_t type : c.types) {
            SCOPED_TRACE(std::string(c.name) + " in battle type " + std::to_string(type));
            mode->m_iBattletype = type;
            eng::PlayerPrefs::SetInt("5_ISSPEEDUP", 1);  // as the start screen leaves it
            eng::Time::timeScale = 1.f;
            c.reset();
            // Type 4 is PvP, where the key is on but must have no effect.
            const bool doubled = type != 4;
            EXPECT_EQ(eng::Time::timeScale, doubled ? 2.f : 1.f);
            // The label changes only when it is asked to, so it is refreshed before it is read.
            gm->ShowSpeedState();
            EXPECT_EQ(gm->m_str2xspeed->text(), doubled ? "Double speed: on" : "Double speed: off");
            // Off, the same resets leave normal speed.
            eng::PlayerPrefs::SetInt("5_ISSPEEDUP", 0);
            // The first pass may have left the clock at 2, and nothing lowers it merely because
            // the key is off.
            eng::Time::timeScale = 1.f;
            c.reset();
            EXPECT_EQ(eng::Time::timeScale, 1.f);
        }
    }
    csNavigator::CURRENT = &navigator;
}

TEST_F(csGameManagerHudTest, TheSettingsButtonPausesTheBattleAndTheBackKeyOpensItOutsidePvpSoloAndTutorial) {
    Hero();
    gm->m_btnOption = eng::GameObject::CreateUI("Option");
    // Escape is held in types 4 and 6, and the clock must keep running in both.
    for (int32_t type : {4, 6}) {
        mode->m_iBattletype = type;
        eng::Input::SetKey(eng::KeyCode::Escape, true);
        Frames();
        EXPECT_EQ(eng::Time::timeScale, 1.f) << type;
    }
    // The key is still down from the loop, so changing the type alone is enough for the next
    // frames to open the panel.
    mode->m_iBattletype = 1;
    Frames();
    EXPECT_EQ(eng::Time::timeScale, 0.f);
    int panels = 0;
    // The comparison adds 1 for each child that is a settings panel. Exactly one is expected,
    // although Escape is still held.
    for (int i = 0; i < canvas->childCount(); ++i)
        panels += canvas->GetChild(i)->GetComponent<csIngameSetting>() != nullptr;
    EXPECT_EQ(panels, 1);
    // The key state is shared, so a key left down would open the panel in later tests.
    eng::Input::SetKey(eng::KeyCode::Escape, false);
}

TEST_F(csGameManagerHudTest, ASkillKeepsTheLongerCoolDownAndASkillWithoutCostShowsAFullFill) {
    Hero();
    gm->m_fActiveremaincooltime[0] = 3.f;
    gm->SetActiveskilbutton(0, Skill(8, 10));
    EXPECT_EQ(gm->m_fActiveremaincooltime[0], 8.f);
    EXPECT_EQ(gm->m_fActivetotalcooltime[0], 8.f);
    EXPECT_TRUE(Cover(0)->activeSelf());
    // The reverse of slot 0: the 12 s left outlast the skill's 8, and the total follows them.
    gm->m_fActiveremaincooltime[1] = 12.f;
    gm->SetActiveskilbutton(1, Skill(8, 10));
    EXPECT_EQ(gm->m_fActiveremaincooltime[1], 12.f);
    EXPECT_EQ(gm->m_fActivetotalcooltime[1], 12.f);

    // A cost of 0 must not be divided by; the fill is simply full.
    gm->SetActiveskilbutton(2, Skill(5, 0));
    auto* fill = gm->m_btnSkill[2]->GetChild(0)->GetChild(0)->GetComponent<eng::Image>();
    EXPECT_EQ(fill->fillAmount(), 1.f);
}

TEST_F(csGameManagerHudTest, CoolDownsCountOnlyWhileAWaveRunsAndTheButtonLightsWhenReady) {
    Hero();
    gm->m_btnSkill[0]->SetActive(true);
    gm->SetActiveskilbutton(0, Skill(1, 10));
    gm->StartCoroutine(gm->CoCheckActiveButton(0));
    // Half of the 1 s cool-down passes. The tolerance allows for time that moves in whole frames.
    RunFor(0.5f);
    EXPECT_NEAR(gm->m_fActiveremaincooltime[0], 0.5f, 0.05f);
    // Only the start of the text is compared, since the last digit depends on the frame reached.
    EXPECT_EQ(Cover(0)->GetChild(1)->GetComponent<eng::Text>()->text().substr(0, 2), "0.");
    // A full second without a wave would be more than enough to finish the cool-down if it still
    // counted.
    gm->m_bWaving = false;
    RunFor(1.f);
    EXPECT_NEAR(gm->m_fActiveremaincooltime[0], 0.5f, 0.05f);
    gm->m_bWaving = true;
    // 0.7 s is more than the half second left, and the clamp ends at exactly 0, so the next check
    // needs no tolerance.
    RunFor(0.7f);
    EXPECT_EQ(gm->m_fActiveremaincooltime[0], 0.f);
    EXPECT_FALSE(Cover(0)->activeSelf());
    EXPECT_TRUE(gm->m_btnSkill[0]->FindChild("Active_On")->activeSelf());
}

TEST_F(csGameManagerHudTest, TheStarsOfALaidOutButtonFollowTheMode) {
    std::map<int32_t, std::shared_ptr<const jsOperatorskill>> order;
    order[1] = std::make_shared<jsOperatorskill>(Skill(5, 5));
    // Set by hand, without SetActiveskilbutton, so the cover checked below can only come from the
    // layout itself.
    gm->m_fActiveremaincooltime[1] = 2.f;
    gm->CheckActiveskillButton(order, 0, 0);
    EXPECT_FALSE(gm->m_btnSkill[0]->activeSelf());
    EXPECT_TRUE(gm->m_btnSkill[1]->activeSelf());
    EXPECT_TRUE(Cover(1)->activeSelf());
}

}  // namespace
