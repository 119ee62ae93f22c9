// The in-battle settings panel: how it opens, what it shows from the store,
// what each control stores, and the two ways out (close and end mission).
#include "game/battle/csIngameSetting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/AudioMixer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csDPadposView.h"
#include "game/battle/csEconomyback.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csSceneTemplates.h"
#include "game/battle/csWaveManager.h"
#include "game/state/csUserManager.h"
#include "game/ui/csMessagePopup.h"
#include "testkit/UiTest.h"

namespace {

// The battle manager with the settings' re-apply hook counted.
class RecordingGameManager : public csGameManager {
public:
    // Replaces the base method without calling it, so the test sees that OnClickExit asked for a
    // re-apply and nothing else happens.
    void RefreshGamemode(bool refresh) override { refreshes.push_back(refresh); }
    // One entry for each call, in order; a test that closes several panels clears it between
    // cases.
    std::vector<bool> refreshes;
};

// Builds the least a battle needs for the panel to open: an in-game canvas, a sound object with
// its mixer, and a game manager wired to a wave manager and an option button. Tests open the panel
// through the manager, so they cover that path as well as the panel itself.
class IngameSettingTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The store and the shared settings are global, so they are emptied before and after each
        // test to keep one test's choices out of the next.
        eng::PlayerPrefs::DeleteAll();
        csIngameSettingState::ResetShared();
        eng::Application::targetFrameRate = 60;
        RegisterBattleTemplates();
        ingame = eng::GameObject::CreateUI("Ingame");
        // The name matters: OnClickedDpadposChange looks for a child called "Canvas" under the
        // in-game root.
        ingameCanvas = eng::GameObject::CreateUI("Canvas", ingame);
        ingameCanvas->AddComponent<eng::Canvas>();
        navigator.ingame = ingame;
        mixer = csSoundManager::CreateSoundObject()->m_AudioMixer.get();
        gm = eng::GameObject::Create("GameManager")->AddComponent<RecordingGameManager>();
        mode = eng::GameObject::Create("WaveManager")->AddComponent<csWaveManager>();
        // Type 1 is a plain mission: not PvP, and not one of the types EndMission sends on past
        // the lobby.
        mode->m_iBattletype = 1;
        gm->m_WaveManager = mode->gameObject();
        // The visible button and the running clock are both needed before OnClickedSetting opens
        // anything.
        gm->m_btnOption = eng::GameObject::Create("Option");
        gm->m_bGametiming = true;
    }
    void TearDown() override {
        csIngameSettingState::ResetShared();
        eng::PlayerPrefs::DeleteAll();
        // An open panel leaves the clock at 0 and power saving leaves the frame rate at 20; both
        // are global and would leak into later tests.
        eng::Time::timeScale = 1.f;
        eng::Application::targetFrameRate = 60;
        UiTest::TearDown();
    }

    // Opens the panel the way the battle's settings button does.
    csIngameSetting* Open() {
        // The switches and the open flag are set during this call; the step after it lets Start
        // run, which fills the volumes and scales the panel.
        gm->OnClickedSetting();
        stepper.Step(1);  // its first showing
        return Panel();
    }
    // Looks only at direct children of the in-game canvas and gives null when the panel did not
    // open, so callers can assert on it.
    csIngameSetting* Panel() const {
        for (int i = 0; i < ingameCanvas->childCount(); ++i)
            if (auto* p = ingameCanvas->GetChild(i)->GetComponent<csIngameSetting>()) return p;
        return nullptr;
    }
    // Counts them all instead of stopping at the first, so a second panel opened by mistake shows
    // up.
    int Panels() const {
        int n = 0;
        for (int i = 0; i < ingameCanvas->childCount(); ++i)
            n += ingameCanvas->GetChild(i)->GetComponent<csIngameSetting>() != nullptr;
        return n;
    }
    float Level(const char* param) const {
        // No expected level is 99, so a failed read cannot pass the comparison that follows.
        float v = 99.f;
        EXPECT_TRUE(mixer->GetFloat(param, v));
        return v;
    }
    // Dereferences without a check, so the toggle must be wired in the template.
    static bool On(const eng::Ref<eng::Toggle>& t) { return t->isOn(); }

    eng::GameObject* ingame = nullptr;
    eng::GameObject* ingameCanvas = nullptr;
    eng::AudioMixer* mixer = nullptr;
    RecordingGameManager* gm = nullptr;
    csWaveManager* mode = nullptr;
};

// Each refusing case takes away one condition, and must leave the clock running and the open flag
// down.
TEST_F(IngameSettingTest, OpensPausedOnlyWhileTheClockRunsAndTheButtonShows) {
    struct Case {
        const char* name;
        bool timing, button, shown, opens;
    } cases[] = {
        {"clock and button", true, true, true, true},
        {"clock stopped", false, true, true, false},
        {"button hidden", true, true, false, false},
        {"no button", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gm->m_bGametiming = c.timing;
        // A fresh button for each case, or none at all, so a hidden one does not carry over.
        gm->m_btnOption = c.button ? eng::GameObject::Create("Option") : nullptr;
        if (c.button) gm->m_btnOption->SetActive(c.shown);
        // The case before may have left the clock paused.
        eng::Time::timeScale = 1.f;
        gm->OnClickedSetting();
        EXPECT_EQ(Panels(), c.opens ? 1 : 0);
        EXPECT_EQ(eng::Time::timeScale, c.opens ? 0.f : 1.f);
        EXPECT_EQ(csIngameSetting::m_bIngameSettingview, c.opens);
        if (!c.opens) continue;
        // Open, the battle no longer counts as timing, so a second press opens nothing.
        EXPECT_FALSE(gm->ISGAMETIMING());
        gm->OnClickedSetting();
        EXPECT_EQ(Panels(), 1);
        // Removed without any close handler, so it is OnDestroy that has to clear the shared flag
        // here.
        eng::DestroyImmediate(Panel()->gameObject());
        EXPECT_FALSE(csIngameSetting::m_bIngameSettingview) << "a removed panel is not open";
        // Nothing sets the timing again in between: it counts once more as soon as the open flag
        // falls.
        EXPECT_TRUE(gm->ISGAMETIMING());
    }
}

// The expected columns are what the toggles show, not what is stored, and for the boss and balloon
// switches the two are opposites.
TEST_F(IngameSettingTest, ShowsTheStoredValuesOrTheDefaults) {
    struct Case {
        const char* name;
        std::function<void()> store;
        bool pvp, camera, vibration, noshowboss, showballoon, dpad;
        int size;
        float bgm, effect;
    } cases[] = {
        {"nothing stored", [] {}, false, false, false, false, true, false, 1, 1.f, 1.f},
        {"everything stored",
         [] {
             eng::PlayerPrefs::SetInt("ISCAMERASHOCK", 1);
             eng::PlayerPrefs::SetInt("ISVIBRATION", 1);
             // The key says the figures are not viewed, so the skip toggle is expected on.
             eng::PlayerPrefs::SetInt("ISVIEWOPERATOR", 0);
             // Here a stored 1 hides the balloons, so their toggle is expected off.
             eng::PlayerPrefs::SetInt("ISNOSHOWBALLOONINGAME", 1);
             eng::PlayerPrefs::SetInt("ISDPADPOS", 1);
             eng::PlayerPrefs::SetInt("DAMAGEFONTSIZE", 2);
             // A stored 0 has to be told apart from a missing key, which would read as 1.
             eng::PlayerPrefs::SetFloat("BGMVOLUME", 0.f);
             eng::PlayerPrefs::SetFloat("EFFECTVOLUME", 0.25f);
         },
         true, true, true, true, false, true, 2, 0.f, 0.25f},
        {"a size beyond the three", [] { eng::PlayerPrefs::SetInt("DAMAGEFONTSIZE", 5); }, false, false,
         false, false, true, false, 1, 1.f, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::PlayerPrefs::DeleteAll();
        c.store();
        // Type 4 makes the manager open the panel as PvP, which shows the arena notice.
        mode->m_iBattletype = c.pvp ? 4 : 1;
        csIngameSetting* p = Open();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_bIspvp, c.pvp);
        EXPECT_EQ(p->m_strArenaalim->activeSelf(), c.pvp);
        EXPECT_EQ(On(p->m_tglCamerashock), c.camera);
        EXPECT_EQ(On(p->m_tglVibration), c.vibration);
        EXPECT_EQ(On(p->m_tglNoshowboss), c.noshowboss);
        EXPECT_EQ(On(p->m_tglShowballoon), c.showballoon);
        EXPECT_EQ(On(p->m_tglDpadpos), c.dpad);
        EXPECT_EQ(p->m_btnDpadposChange->activeSelf(), c.dpad);
        EXPECT_EQ(csIngameSetting::m_iFontsize, c.size);
        // Checks every size, so a second lit toggle fails as surely as a missing one. A stored 5
        // falls back to size 1.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(On(p->m_tglFontsizes[i]), i == c.size) << "size " << i;
        EXPECT_FLOAT_EQ(p->m_sldBGM->value(), c.bgm);
        EXPECT_FLOAT_EQ(p->m_sldEffect->value(), c.effect);
        // The mute follows from the level alone: 0 shows it on, 0.25 shows it off.
        EXPECT_EQ(On(p->m_tglBGM), c.bgm <= 0.f);
        EXPECT_EQ(On(p->m_tglEffect), c.effect <= 0.f);
        // While a panel is open the manager opens no other, so each case has to remove its own.
        eng::DestroyImmediate(p->gameObject());
    }
}

// The auto pilot, double speed and repeat controls change nothing here: their words say how the
// briefing left each setting.
TEST_F(IngameSettingTest, TheFlightControlsSayTheirSettings) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    const std::string me = std::to_string(user ? user->m_iUserindex : 0);
    // The keys are spelled out by hand, for example "0_ISAUTOMODE" for user 0, which pins the
    // format that PerUser has to give.
    eng::PlayerPrefs::SetInt(me + "_ISAUTOMODE", 1);
    // A stored 0 and a key never stored, as for repeat below, must both read as off.
    eng::PlayerPrefs::SetInt(me + "_ISSPEEDUP", 0);
    csIngameSetting* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_strAutomode->text(), "Auto pilot: on");
    EXPECT_EQ(panel->m_strSpeedup->text(), "Double speed: off");
    EXPECT_EQ(panel->m_strLoopplay->text(), "Repeat: off");  // never stored
}

// The actions use the notifying setters on the widgets rather than calling the handlers, so the
// wiring from widget to handler is tested too.
TEST_F(IngameSettingTest, EachControlStoresAtOnce) {
    struct Case {
        const char* name;
        std::function<void(csIngameSetting*)> act;
        const char* key;
        // A float holds both kinds of value; the whole-number settings are cast before comparing.
        float stored;
    } cases[] = {
        {"camera shake on", [](csIngameSetting* p) { p->m_tglCamerashock->SetIsOn(true); }, "ISCAMERASHOCK",
         1},
        {"vibration on", [](csIngameSetting* p) { p->m_tglVibration->SetIsOn(true); }, "ISVIBRATION", 1},
        {"skip boss on", [](csIngameSetting* p) { p->m_tglNoshowboss->SetIsOn(true); }, "ISVIEWOPERATOR", 0},
        {"balloons off", [](csIngameSetting* p) { p->m_tglShowballoon->SetIsOn(false); },
         "ISNOSHOWBALLOONINGAME", 1},
        {"fixed stick on", [](csIngameSetting* p) { p->m_tglDpadpos->SetIsOn(true); }, "ISDPADPOS", 1},
        {"size 2", [](csIngameSetting* p) { p->m_tglFontsizes[2]->SetIsOn(true); }, "DAMAGEFONTSIZE", 2},
        {"music half", [](csIngameSetting* p) { p->m_sldBGM->SetValue(0.5f); }, "BGMVOLUME", 0.5f},
        {"effects a quarter", [](csIngameSetting* p) { p->m_sldEffect->SetValue(0.25f); }, "EFFECTVOLUME",
         0.25f},
        {"music muted", [](csIngameSetting* p) { p->m_tglBGM->SetIsOn(true); }, "BGMVOLUME", 0},
        {"effects muted", [](csIngameSetting* p) { p->m_tglEffect->SetIsOn(true); }, "EFFECTVOLUME", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the store emptied first, the key can only be there because the action wrote it.
        eng::PlayerPrefs::DeleteAll();
        csIngameSetting* p = Open();
        ASSERT_NE(p, nullptr);
        c.act(p);
        // Asked before the value, since several cases expect 0 and a missing key could read the
        // same.
        ASSERT_TRUE(eng::PlayerPrefs::HasKey(c.key));
        // The volume keys are stored as floats and the others as whole numbers, so the name's
        // ending picks the getter.
        EXPECT_FLOAT_EQ(std::string(c.key).ends_with("VOLUME")
                            ? eng::PlayerPrefs::GetFloat(c.key)
                            : static_cast<float>(eng::PlayerPrefs::GetInt(c.key)),
                        c.stored);
        eng::DestroyImmediate(p->gameObject());
    }
}

TEST_F(IngameSettingTest, ShakeAndVibrationReachTheSharedStateAndTheStickButtonFollows) {
    csIngameSetting* p = Open();
    // InitSetting draws the toggle from the store but leaves the shared value alone, so here the
    // toggle is off while the shared value is still true.
    ASSERT_TRUE(csIngameSetting::m_bCamerashock);  // the program's start value, not the store's
    p->m_tglCamerashock->SetIsOn(true);
    EXPECT_TRUE(csIngameSetting::m_bCamerashock);
    // The shared value was true from the start, so this turn to false is what proves that the
    // handler writes it.
    p->m_tglCamerashock->SetIsOn(false);
    EXPECT_FALSE(csIngameSetting::m_bCamerashock);
    p->m_tglVibration->SetIsOn(true);
    EXPECT_TRUE(csIngameSetting::m_bVibration);
    p->m_tglDpadpos->SetIsOn(true);
    EXPECT_TRUE(p->m_btnDpadposChange->activeSelf());
    p->m_tglDpadpos->SetIsOn(false);
    EXPECT_FALSE(p->m_btnDpadposChange->activeSelf());
    // The default of 7 tells a stored 0 from a missing key.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("ISDPADPOS", 7), 0);
}

TEST_F(IngameSettingTest, VolumesSetTheMixerAndMutesRestoreASilentSlider) {
    csIngameSetting* p = Open();
    p->m_sldBGM->SetValue(0.5f);
    // Half volume in decibels is 20 * log10(0.5), about -6.0206.
    EXPECT_NEAR(Level("BGMVol"), -6.0206f, 1e-3f);
    EXPECT_FALSE(On(p->m_tglBGM));
    p->m_sldBGM->SetValue(0.f);
    // The logarithm of 0 has no finite value, so silence is a fixed floor of -80.
    EXPECT_FLOAT_EQ(Level("BGMVol"), -80.f);
    EXPECT_TRUE(On(p->m_tglBGM)) << "a silent slider shows as muted";

    p->m_tglBGM->SetIsOn(false);  // unmuting a silent slider puts it at full
    EXPECT_FLOAT_EQ(p->m_sldBGM->value(), 1.f);
    // Full volume is 20 * log10(1) = 0 decibels.
    EXPECT_FLOAT_EQ(Level("BGMVol"), 0.f);
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("BGMVOLUME"), 1.f);
    p->m_tglBGM->SetIsOn(true);
    EXPECT_FLOAT_EQ(p->m_sldBGM->value(), 0.f);
    EXPECT_FLOAT_EQ(Level("BGMVol"), -80.f);

    // Starts at 0.3 to show that the level is not remembered: after muting and unmuting, the
    // slider stands at 1.
    p->m_sldEffect->SetValue(0.3f);
    p->m_tglEffect->SetIsOn(true);
    EXPECT_FLOAT_EQ(Level("FxVol"), -80.f);
    p->m_tglEffect->SetIsOn(false);
    EXPECT_FLOAT_EQ(p->m_sldEffect->value(), 1.f);
    EXPECT_FLOAT_EQ(Level("FxVol"), 0.f);
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("EFFECTVOLUME"), 1.f);
}

TEST_F(IngameSettingTest, OneSizeIsAlwaysChosen) {
    csIngameSetting* p = Open();
    // One character for each size toggle, 1 for lit, so "010" means only size 1 is chosen.
    auto sizes = [p] {
        std::string s;
        for (const auto& t : p->m_tglFontsizes) s += t->isOn() ? '1' : '0';
        return s;
    };
    // Size 1 is what an empty store gives.
    ASSERT_EQ(sizes(), "010");
    // The handler sees the chosen size turned off and draws it on again, leaving the shared size
    // as it was.
    p->m_tglFontsizes[1]->SetIsOn(false);
    EXPECT_EQ(sizes(), "010") << "turning the chosen size off turns it back on";
    p->m_tglFontsizes[2]->SetIsOn(true);
    EXPECT_EQ(sizes(), "001");
    EXPECT_EQ(csIngameSetting::m_iFontsize, 2);
    p->m_tglFontsizes[0]->SetIsOn(true);
    EXPECT_EQ(sizes(), "100");
    EXPECT_EQ(eng::PlayerPrefs::GetInt("DAMAGEFONTSIZE"), 0);
    // Both indexes lie outside the array of three, and the handler must return before using them.
    p->OnClickedFontsize(3);  // no such size
    p->OnClickedFontsize(-1);
    EXPECT_EQ(sizes(), "100");
    EXPECT_EQ(csIngameSetting::m_iFontsize, 0);
}

TEST_F(IngameSettingTest, AShortCanvasScalesThePanel) {
    // The expected scale is the height over 3100, capped at 1: 1550 gives 0.5, and 3556 stays at 1
    // because the panel is never enlarged.
    struct Case {
        int height;
        float scale;
    } cases[] = {{1550, 0.5f}, {3100, 1.f}, {3556, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        eng::Screen::SetResolution(720, c.height);
        // Start reads the canvas height, so the new resolution has to reach the canvas before the
        // panel opens.
        stepper.Step(1);  // the canvases refit
        csIngameSetting* p = Open();
        ASSERT_NE(p, nullptr);
        EXPECT_FLOAT_EQ(p->gameObject()->GetChild(0)->transform()->localScale().x, c.scale);
        EXPECT_FLOAT_EQ(p->gameObject()->GetChild(0)->transform()->localScale().y, c.scale);
        eng::DestroyImmediate(p->gameObject());
    }
}

TEST_F(IngameSettingTest, TheStickEditorOpensOnTheBattleCanvasAtItsSize) {
    csIngameSetting* p = Open();
    p->OnClickedDpadposChange();
    csDPadposView* view = nullptr;
    // The settings panel stays on the same canvas, so the editor is found by its component and not
    // by its place among the children.
    for (int i = 0; i < ingameCanvas->childCount(); ++i)
        if (auto* v = ingameCanvas->GetChild(i)->GetComponent<csDPadposView>()) view = v;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->transform()->localPosition().x, 0.f);
    // The size is compared with the canvas itself and not with fixed numbers, so the test holds at
    // any resolution.
    EXPECT_EQ(view->gameObject()->rectTransform()->sizeDelta().x,
              ingameCanvas->rectTransform()->sizeDelta().x);
    EXPECT_EQ(view->gameObject()->rectTransform()->sizeDelta().y,
              ingameCanvas->rectTransform()->sizeDelta().y);
}

TEST_F(IngameSettingTest, CloseHandsTheClockBackThroughTheLobby) {
    // The overlay is made apart from the panel and wired in by each case, since in the game it is
    // the opener that does so.
    auto* overlayObj = eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(kEconomybackTemplate));
    struct Case {
        const char* name;
        bool economy;
    } cases[] = {{"plain", false}, {"power saving", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigator.calls.clear();
        gm->refreshes.clear();
        // Hidden first, so an overlay seen active afterwards was shown by this close.
        overlayObj->SetActive(false);
        csIngameSetting* p = Open();
        p->m_Economyback = overlayObj->GetComponent<csEconomyback>();
        p->ISECONOMY(c.economy);
        // The rate changes as soon as the switch is set, before the panel closes.
        EXPECT_EQ(eng::Application::targetFrameRate, c.economy ? 20 : 60);
        p->OnClickExit();
        EXPECT_FALSE(csIngameSetting::m_bIngameSettingview);
        EXPECT_EQ(gm->refreshes, std::vector<bool>{true});
        // The test's navigator only records the call, which is why the clock is still stopped on
        // the next line.
        EXPECT_EQ(navigator.calls, std::vector<std::string>{"RefreshMainlobby(0)"});
        EXPECT_EQ(eng::Time::timeScale, 0.f) << "only the lobby's refresh sets the clock going";
        EXPECT_EQ(overlayObj->activeSelf(), c.economy);
        // The panel's removal takes effect on the next step, not inside OnClickExit.
        stepper.Step(1);
        EXPECT_EQ(Panels(), 0);
        // Starts the clock by hand for the next case, in place of the lobby's refresh.
        eng::Time::timeScale = 1.f;
        gm->m_bGametiming = true;
    }
}

// All types share the same three calls in the same order; types 3 and 4 then add one of their own.
TEST_F(IngameSettingTest, EndMissionAsksThenLeavesByBattleType) {
    struct Case {
        const char* name;
        int battletype;
        std::vector<std::string> calls;
    } cases[] = {
        {"mission", 1, {"BattleEnd", "RefreshMainlobby(1)", "LobbyMusicStart"}},
        {"decoy", 3, {"BattleEnd", "RefreshMainlobby(1)", "LobbyMusicStart", "GotoHomeland"}},
        {"PvP solo", 4, {"BattleEnd", "RefreshMainlobby(1)", "LobbyMusicStart", "RefreshInvasion"}},
        {"three on three", 5, {"BattleEnd", "RefreshMainlobby(1)", "LobbyMusicStart"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigator.calls.clear();
        navigator.battleEndOpenlobby.clear();
        // Set before opening, and read by EndMission through the manager only when the question is
        // answered.
        mode->m_iBattletype = c.battletype;
        csIngameSetting* p = Open();
        p->OnClickedEndmission();
        auto* popup = csMessagePopup::m_lpQuestionpopup->GetComponent<csMessagePopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->gameObject()->parent(), ingameCanvas);
        // The line break in kEndmissionText reaches the label as a <BR> tag.
        EXPECT_EQ(popup->m_strMessage->text(),
                  "미션을 중단하고 미션 선택화면으로 돌아갑니다.<BR>수락하시겠습니까?");
        EXPECT_TRUE(navigator.calls.empty()) << "nothing happens before the answer";
        EXPECT_TRUE(csIngameSetting::m_bIngameSettingview);

        // Accepting runs the callback that OnClickedEndmission handed over, and with it
        // EndMission.
        popup->OnClickedOK();
        EXPECT_EQ(navigator.calls, c.calls);
        // BattleEnd was called once, with false.
        EXPECT_EQ(navigator.battleEndOpenlobby, std::vector<bool>{false});
        EXPECT_FALSE(csIngameSetting::m_bIngameSettingview);
        // The recording navigator does not touch the clock, so the 1 comes from EndMission itself.
        EXPECT_EQ(eng::Time::timeScale, 1.f);
        stepper.Step(1);
        EXPECT_EQ(Panels(), 0);
        gm->m_bGametiming = true;
    }
}

TEST_F(IngameSettingTest, DecliningTheEndKeepsThePanelOpen) {
    csIngameSetting* p = Open();
    p->OnClickedEndmission();
    // Declining must not run the callback, so no navigator call may follow.
    csMessagePopup::m_lpQuestionpopup->GetComponent<csMessagePopup>()->OnClickedCancel();
    // A removal would only show after a step, so the count below proves that none was pending.
    stepper.Step(1);
    EXPECT_TRUE(navigator.calls.empty());
    EXPECT_EQ(Panels(), 1);
    EXPECT_TRUE(csIngameSetting::m_bIngameSettingview);
    // The battle stays paused behind the panel.
    EXPECT_EQ(eng::Time::timeScale, 0.f);
}

}  // namespace
