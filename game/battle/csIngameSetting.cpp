/*
 * Fills the in-battle settings panel from the stored preferences, writes each change back as it is
 * made, and closes it towards the battle or the lobby. Start fits the panel's size and fills the
 * volumes, while InitSetting fills the switches and marks the panel open. Both draw with the
 * no-notify setters, so showing a value does not run the handler that stores it. The open flag
 * m_bIngameSettingview is shared state, so every way out has to clear it, and m_bOpened tells
 * OnDestroy whether that is still to be done.
 */
#include "game/battle/csIngameSetting.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/battle/csEconomyback.h"
#include "game/battle/csGameManager.h"
#include "game/state/csPrefkeys.h"
#include "game/state/csUserManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csSoundManager.h"

namespace {

namespace keys = csPrefkeys;

// The two battle types that EndMission sends on past the lobby.
constexpr int32_t kDecoyBattle = 3;
constexpr int32_t kPvpSoloBattle = 4;

// An unwired toggle reads as off, so the handlers that store a switch test the reference first and
// do not store that as a choice.
bool IsOn(const eng::Ref<eng::Toggle>& t) {
    const eng::Toggle* toggle = t.get();
    return toggle != nullptr && toggle->isOn();
}

// Draws without notifying: a plain set would run the toggle's click handler and write to the
// store.
void Draw(const eng::Ref<eng::Toggle>& t, bool on) {
    if (eng::Toggle* toggle = t.get()) toggle->SetIsOnWithoutNotify(on);
}

void Show(const eng::Ref<eng::GameObject>& obj, bool on) {
    if (eng::GameObject* o = obj.get()) o->SetActive(on);
}

csSoundManager* Sound() { return csSoundManager::INSTANCE.get(); }

}  // namespace

// The frame rate is global and outlives the panel, while the flag belongs to this panel and is
// read again by OnClickExit.
void csIngameSetting::ISECONOMY(bool value) {
    m_bIseconomy = value;
    eng::Application::targetFrameRate = value ? 20 : 60;
}

void csIngameSetting::Start() {
    if (eng::GameObject* canvas = SceneCanvas()) {
        const eng::RectTransform* rt = canvas->rectTransform();
        // A missing rect gives height 0, which the h > 0 test below turns away.
        const float h = rt ? rt->rect().height : 0.f;
        eng::GameObject* first = gameObject()->GetChild(0);
        if (first && h > 0.f && h < kDesignHeight) {
            // A canvas 1550 high gives 1550 / 3100 = 0.5, while one of 3100 or more keeps the
            // template's scale. x and y are replaced, not multiplied, and z is kept.
            const float s = h / kDesignHeight;
            const eng::Vector3 scale = first->transform()->localScale();
            first->transform()->SetLocalScale({s, s, scale.z});
        }
    }
    // A volume never stored reads as 1, full level.
    const float fx = eng::PlayerPrefs::GetFloat(keys::EFFECTVOLUME.text, 1.f);
    const float bgm = eng::PlayerPrefs::GetFloat(keys::BGMVOLUME.text, 1.f);
    if (eng::Slider* s = m_sldEffect.get()) {
        s->SetValueWithoutNotify(fx);
        Draw(m_tglEffect, s->value() <= 0.f);
    }
    if (eng::Slider* s = m_sldBGM.get()) {
        s->SetValueWithoutNotify(bgm);
        Draw(m_tglBGM, s->value() <= 0.f);
    }
    csUIView::Start();
}

std::string csIngameSetting::StateWords(std::string_view what, bool on) {
    return std::string(what) + (on ? ": on" : ": off");
}

void csIngameSetting::InitSetting(bool ispvp, bool isabyss) {
    m_bIspvp = ispvp;
    m_bIsabyss = isabyss;
    Show(m_strArenaalim, ispvp);
    // One flag is shared and the other is this panel's own; they are set together so that
    // OnDestroy can tell whose opening it is ending.
    m_bIngameSettingview = true;
    m_bOpened = true;
    Draw(m_tglCamerashock, eng::PlayerPrefs::GetBool(keys::ISCAMERASHOCK.text, false));
    Draw(m_tglVibration, eng::PlayerPrefs::GetBool(keys::ISVIBRATION.text, false));
    // This key and the balloon key below hold the opposite of what their toggles show: with
    // nothing stored, true draws this toggle off and false draws the balloon toggle on.
    Draw(m_tglNoshowboss, !eng::PlayerPrefs::GetBool(keys::ISVIEWOPERATOR.text, true));
    Draw(m_tglShowballoon, !eng::PlayerPrefs::GetBool(keys::ISNOSHOWBALLOONINGAME.text, false));
    const bool dpad = eng::PlayerPrefs::GetBool(keys::ISDPADPOS.text, false);
    Draw(m_tglDpadpos, dpad);
    m_iFontsize = StoredFontsize();
    const csUserManager* user = csUserManager::INSTANCE.get();
    const int32_t me = user ? user->m_iUserindex : 0;
    // Only a stored 1 counts as on, and a key never stored reads 0, so off.
    const auto on = [me](const csPrefkeys::Key& key) {
        return eng::PlayerPrefs::GetInt(csPrefkeys::PerUser(me, key), 0) == 1;
    };
    if (eng::Text* t = m_strAutomode.get()) t->SetText(StateWords("Auto pilot", on(keys::ISAUTOMODE)));
    if (eng::Text* t = m_strSpeedup.get()) t->SetText(StateWords("Double speed", on(keys::ISSPEEDUP)));
    if (eng::Text* t = m_strLoopplay.get()) t->SetText(StateWords("Repeat", on(keys::ISLOOPPLAY)));
    for (int32_t i = 0; i < kFontsizes; ++i) Draw(m_tglFontsizes[static_cast<size_t>(i)], i == m_iFontsize);
    Show(m_btnDpadposChange, dpad);
}

// ---- volumes ----

void csIngameSetting::OnChangeBGMSoundslider() {
    const eng::Slider* s = m_sldBGM.get();
    if (s == nullptr) return;
    const float v = s->value();
    if (csSoundManager* sound = Sound()) sound->BgmVolume(v);
    eng::PlayerPrefs::SetFloat(keys::BGMVOLUME.text, v);
    // Redrawn without notifying, or OnClickedBGMMute would run and could move the slider being
    // dragged.
    Draw(m_tglBGM, v <= 0.f);
}

void csIngameSetting::OnChangeEffectSoundslider() {
    const eng::Slider* s = m_sldEffect.get();
    if (s == nullptr) return;
    const float v = s->value();
    if (csSoundManager* sound = Sound()) sound->EffectVolume(v);
    eng::PlayerPrefs::SetFloat(keys::EFFECTVOLUME.text, v);
    Draw(m_tglEffect, v <= 0.f);
}

// Muting does not remember the old level: a slider at 0.3 goes to 0, and unmuting then puts it at
// 1. Turning the mute off while the slider is above 0 leaves its level alone.
void csIngameSetting::OnClickedBGMMute() {
    eng::Slider* s = m_sldBGM.get();
    if (s == nullptr || !m_tglBGM) return;
    if (IsOn(m_tglBGM)) {
        // The slider's own handler does not run on this set, so the mixer and the store are
        // updated at the end of this method.
        s->SetValueWithoutNotify(0.f);
    } else if (s->value() <= 0.f) {
        s->SetValueWithoutNotify(1.f);
    }
    // At 0 the volume floor gives the mixer its -80 dB.
    if (csSoundManager* sound = Sound()) sound->BgmVolume(s->value());
    eng::PlayerPrefs::SetFloat(keys::BGMVOLUME.text, s->value());
}

// Follows the same steps as OnClickedBGMMute, for the effects slider, level and key.
void csIngameSetting::OnClickedEffectMute() {
    eng::Slider* s = m_sldEffect.get();
    if (s == nullptr || !m_tglEffect) return;
    if (IsOn(m_tglEffect)) {
        s->SetValueWithoutNotify(0.f);
    } else if (s->value() <= 0.f) {
        s->SetValueWithoutNotify(1.f);
    }
    if (csSoundManager* sound = Sound()) sound->EffectVolume(s->value());
    eng::PlayerPrefs::SetFloat(keys::EFFECTVOLUME.text, s->value());
}

// ---- switches ----

void csIngameSetting::OnClickedCamerashock() {
    if (!m_tglCamerashock) return;
    // The shared value changes along with the store, so code reading it sees the choice without
    // loading the preference again.
    m_bCamerashock = IsOn(m_tglCamerashock);
    eng::PlayerPrefs::SetBool(keys::ISCAMERASHOCK.text, m_bCamerashock);
}

void csIngameSetting::OnClickedVibration() {
    if (!m_tglVibration) return;
    m_bVibration = IsOn(m_tglVibration);
    eng::PlayerPrefs::SetBool(keys::ISVIBRATION.text, m_bVibration);
}

void csIngameSetting::OnClickedNoshowboss() {
    if (!m_tglNoshowboss) return;
    // Stored inverted, to match how InitSetting draws it: toggle on stores false.
    eng::PlayerPrefs::SetBool(keys::ISVIEWOPERATOR.text, !IsOn(m_tglNoshowboss));
}

void csIngameSetting::OnClickedShowballoon() {
    if (!m_tglShowballoon) return;
    eng::PlayerPrefs::SetBool(keys::ISNOSHOWBALLOONINGAME.text, !IsOn(m_tglShowballoon));
}

void csIngameSetting::OnClickedDpadpos() {
    if (!m_tglDpadpos) return;
    const bool on = IsOn(m_tglDpadpos);
    eng::PlayerPrefs::SetBool(keys::ISDPADPOS.text, on);
    Show(m_btnDpadposChange, on);
}

// Keeps the size toggles exclusive by hand: turning one on draws the others off, and turning the
// chosen one off draws it back on.
void csIngameSetting::OnClickedFontsize(int32_t index) {
    if (index < 0 || index >= kFontsizes) return;
    const eng::Ref<eng::Toggle>& chosen = m_tglFontsizes[static_cast<size_t>(index)];
    if (!chosen) return;
    if (IsOn(chosen)) {
        m_iFontsize = index;
        eng::PlayerPrefs::SetInt(keys::DAMAGEFONTSIZE.text, index);
        for (int32_t i = 0; i < kFontsizes; ++i)
            if (i != index) Draw(m_tglFontsizes[static_cast<size_t>(i)], false);
    } else if (index == m_iFontsize) {
        Draw(chosen, true);  // one size is always chosen
    }
}

void csIngameSetting::OnClickedDpadposChange() {
    const csNavigator* nav = csNavigator::CURRENT;
    eng::GameObject* root = nav ? nav->IngameRoot() : nullptr;
    eng::GameObject* canvas = root ? root->FindChild("Canvas") : nullptr;
    const eng::ObjectTemplate* tmpl = m_pfDpadposView.get();
    // A missing navigator, root or canvas all end up here as a null canvas.
    if (canvas == nullptr || tmpl == nullptr) {
        eng::Debug::LogWarning("csIngameSetting: no in-game canvas or stick view template");
        return;
    }
    eng::GameObject* view = eng::Instantiate(tmpl, canvas);
    if (view == nullptr) return;
    view->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    view->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (eng::RectTransform* rt = view->rectTransform())
        if (const eng::RectTransform* crt = canvas->rectTransform()) rt->SetSizeDelta(crt->sizeDelta());
}

// ---- leaving ----

void csIngameSetting::OnClickExit() {
    m_bIngameSettingview = false;
    // Cleared before the removal, so this panel's later OnDestroy cannot close the shared flag of
    // a panel opened in the meantime.
    m_bOpened = false;
    if (csGameManager* gm = csGameManager::INSTANCE.get()) gm->RefreshGamemode(true);
    // The lobby's refresh is what sets the time scale back to 1; a battle at double speed goes on
    // at it.
    if (csNavigator* nav = csNavigator::CURRENT) nav->RefreshMainlobby(0);
    if (csGameManager* gm = csGameManager::INSTANCE.get()) gm->KeepDoubleSpeed();
    OnClickedExit();
    // Members are still read after OnClickedExit, which relies on eng::Destroy not freeing the
    // panel at once.
    if (!m_bIseconomy) return;
    if (csEconomyback* overlay = m_Economyback.get()) {
        overlay->gameObject()->SetActive(true);
        overlay->InitEconomyback();
    }
}

void csIngameSetting::OnClickedExit() { eng::Destroy(gameObject()); }

void csIngameSetting::OnDestroy() {
    if (m_bOpened) m_bIngameSettingview = false;
}

void csIngameSetting::OnClickedEndmission() {
    // The question can outlive the panel, so the callback holds a Ref that EndMission checks
    // rather than a bare this.
    eng::Ref<csIngameSetting> self(this);
    csMessagePopup::ShowQuestion(kEndmissionText, [self] { EndMission(self); });
}

void csIngameSetting::EndMission(eng::Ref<csIngameSetting> panel) {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    // Read before BattleEnd runs, while the battle is still up; without a manager, 0 matches
    // neither special type.
    const int32_t battletype = gm ? gm->BATTLETYPE() : 0;
    m_bIngameSettingview = false;
    // Set here directly, whereas OnClickExit leaves the clock to the lobby's refresh.
    eng::Time::timeScale = 1.f;
    csNavigator* nav = csNavigator::CURRENT;
    if (nav) {
        nav->BattleEnd(false);
        nav->RefreshMainlobby(1);
        nav->LobbyMusicStart();
    }
    if (csIngameSetting* p = panel.get()) {
        p->m_bOpened = false;
        p->OnClickedExit();
    }
    // Without a navigator the panel still closes and the clock still runs, but there is nowhere to
    // go.
    if (nav == nullptr) return;
    // Type 3 goes on to GotoHomeland and type 4 to RefreshInvasion, after the lobby calls above;
    // types such as 1 or 5 stay in the lobby.
    if (battletype == kDecoyBattle)
        nav->GotoHomeland();
    else if (battletype == kPvpSoloBattle)
        nav->RefreshInvasion();
}
