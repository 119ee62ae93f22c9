/*
 * Runs the settings screen: volumes, lobby and push switches, profile switches, sub-screens and
 * the account actions. Volumes and lobby switches go straight to PlayerPrefs, while push, profile
 * and account changes are sent by coroutines through csRequestTask::Call. Most server-backed
 * switches are drawn ahead of the answer, and a refused change is redrawn from csUserManager,
 * whose state is the one that counts. InitSettingView loads the stored values into the controls
 * without firing their handlers.
 */
#include "game/screens/settings/csSettingView.h"

#include <ctime>

#include "BuildSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/device/Device.h"
#include "engine/device/GamesSignIn.h"
#include "engine/device/Push.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/csAccessList.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsAccount.h"
#include "game/protocol/zgsGongji.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/protocol/zgsUserinfo.h"
#include "game/screens/settings/csCouponview.h"
#include "game/screens/settings/csLanguageSelectView.h"
#include "game/screens/settings/csRegistAccount.h"
#include "game/screens/settings/csRegistCommander.h"
#include "game/state/csReplyTable.h"
#include "game/state/csSettingsReplies.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSoundManager.h"

namespace {

// The ACCOUNTTYPE value of an account linked through the games sign-in; it is stored locally and
// also sent with the login. Logging out stores 0 instead.
constexpr int32_t kAccountGames = 2;

const std::string& SettingText(std::string_view key) {
    // Static because a reference is returned: the fallback string has to outlive the call.
    static const std::string empty;
    csJsondatas* data = csJsondatas::INSTANCE.get();
    return data ? data->m_Popupcodes.GetText(key) : empty;
}

// Switch 0 is the master of switches 1 to 3 and is on only when this holds after a switch was
// turned on.
bool AllNotices(const std::array<int32_t, 4>& p) { return p[1] == 1 && p[2] == 1 && p[3] == 1; }

// The screen's request pattern: a frame, the overlay, a frame, then the sends; every failure
// says the generic text.
csRequestTask::CallOptions SettingCall() {
    // The built-in texts for refused and unreadable replies are off because the coroutines below
    // show their own; otherwise one failure could bring up two popups.
    return {.leadFrame = true, .overlayFrame = true, .showRefusal = false, .showUnreadable = false};
}

}  // namespace

// Works out the effect of flipping switch k without touching the screen or the user state;
// OnClickedSetpush draws and sends the result. Index 0 is the master switch, 1 the event notice
// tied to the push topic. A topic of 1 subscribes and -1 unsubscribes. The night flag asks for the
// yagan push to be flipped afterwards.
csSettingView::PushChange csSettingView::ComputePush(const std::array<int32_t, 4>& current, bool yaganpush,
                                                     int k) {
    PushChange c;
    c.settings = current;
    const bool anyNotice = current[1] == 1 || current[2] == 1 || current[3] == 1;
    if (current[k] == 1) {
        c.registration = anyNotice;
        c.settings[k] = 0;
        if (k != 0) {
            // One notice off means not all are on, so the master goes off too: {1,1,1,1} with k =
            // 2 gives {0,1,0,1}. The yagan push is left alone.
            c.settings[0] = 0;
            if (k == 1) c.topic = -1;
            c.night = false;
        } else {
            c.settings[1] = c.settings[2] = c.settings[3] = 0;
            if (yaganpush) c.draw4 = false;
            c.topic = -1;
            // The flag requests a flip, not a value, so it is set only if the yagan push is on
            // now. In the master-on case below it is set only if that push is off.
            c.night = yaganpush;
        }
    } else {
        c.settings[k] = 1;
        if (k == 1) c.topic = 1;
        if (k == 0) {
            c.settings[1] = c.settings[2] = c.settings[3] = 1;
            if (!yaganpush) {
                c.draw4 = true;
                c.night = true;
            }
            c.topic = 1;
        }
        // Turning on the last missing notice also turns on the master: {0,1,1,0} with k = 3 gives
        // {1,1,1,1}. The yagan push doesn't change in that case.
        if (AllNotices(c.settings)) c.settings[0] = 1;
    }
    return c;
}

void csSettingView::DrawSwitch(eng::GameObject* button, bool on) {
    // Unset buttons are accepted, so callers can pass their Refs unchecked.
    if (!button) return;
    if (eng::GameObject* o = button->FindChild("On")) o->SetActive(on);
    if (eng::GameObject* o = button->FindChild("Off")) o->SetActive(!on);
}

void csSettingView::Start() {
    if (eng::RectTransform* rt = gameObject()->rectTransform()) {
        const float h = rt->rect().height;
        // Only a rect lower than the design height is scaled, and by the same factor in x and y to
        // keep the proportions: half the height gives 0.5. Taller ones stay at 1. The test for h >
        // 0 keeps an empty rect from shrinking the screen to nothing.
        if (h > 0.f && h < kDesignHeight)
            transform()->SetLocalScale({h / kDesignHeight, h / kDesignHeight, 1.f});
    }
    // InitSettingView can show the Google button again, so it has to run after this loop for the
    // button to stay visible.
    for (auto* o : {m_btnGooglelogin.get(), m_btnApplelogin.get(), m_objArabpan.get(), m_btnLanguage.get()}) {
        if (o) o->SetActive(false);
    }
    csUIView::Start();
}

void csSettingView::InitSettingView() {
    csUserManager* um = csUserManager::INSTANCE.get();
    DrawSwitch(m_btnViewOperator.get(), eng::PlayerPrefs::GetBool("ISVIEWOPERATOR", true));
    DrawSwitch(m_btnViewUI.get(), eng::PlayerPrefs::GetBool("ISVIEWUI", true));
    if (um) {
        // Comes before the redraw, so that the switches show the state as this call leaves it.
        settingsreplies::MendPushsettings(*um);
        RedrawPushes();
        for (int i = 0; i < 4; ++i) DrawSwitch(m_btnStatinfos[i].get(), um->m_arrStatsettings[i] == 1);
    }
    const float fx = eng::PlayerPrefs::GetFloat("EFFECTVOLUME", 1.f);
    const float bgm = eng::PlayerPrefs::GetFloat("BGMVOLUME", 1.f);
    // Set without notifying: loading a stored volume is not a change by the player and must not
    // run the change handlers, which write the preferences.
    if (m_sldEffect) m_sldEffect->SetValueWithoutNotify(fx);
    if (m_sldBGM) m_sldBGM->SetValueWithoutNotify(bgm);
    // The toggle means muted, so it is on when the volume is 0.
    if (m_tglEffect && m_sldEffect) m_tglEffect->SetIsOnWithoutNotify(m_sldEffect->value() <= 0.f);
    if (m_tglBGM && m_sldBGM) m_tglBGM->SetIsOnWithoutNotify(m_sldBGM->value() <= 0.f);
    // An account that is already linked has nothing to link, so both login buttons go.
    if (eng::PlayerPrefs::GetInt("ACCOUNTTYPE", 0) == kAccountGames) {
        if (m_btnGooglelogin) m_btnGooglelogin->SetActive(false);
        if (m_btnApplelogin) m_btnApplelogin->SetActive(false);
    } else if (m_btnGooglelogin) {
        m_btnGooglelogin->SetActive(true);
    }
    if (um && um->m_bChangename) OnNicknameChanged();
}

void csSettingView::RedrawPushes() {
    csUserManager* um = csUserManager::INSTANCE.get();
    if (!um) return;
    // The first four switches mirror the settings array; the fifth has its own flag in the user
    // state and its own request.
    for (int i = 0; i < 4; ++i) DrawSwitch(m_btnPushes[i].get(), um->m_arrPushsettings[i] == 1);
    DrawSwitch(m_btnPushes[4].get(), um->m_bYaganpush);
}

// ---- volumes ----

void csSettingView::OnChangeEffectSoundslider() {
    if (!m_sldEffect) return;
    const float v = m_sldEffect->value();
    if (csSoundManager* sm = csSoundManager::INSTANCE.get()) sm->EffectVolume(v);
    eng::PlayerPrefs::SetFloat("EFFECTVOLUME", v);
    // Dragging down to 0 shows as muted and dragging up clears it. Setting the toggle silently
    // keeps its handler from running in turn and writing the slider back.
    if (m_tglEffect) m_tglEffect->SetIsOnWithoutNotify(v <= 0.f);
}

void csSettingView::OnChangeBGMSoundslider() {
    if (!m_sldBGM) return;
    const float v = m_sldBGM->value();
    // The sound manager may be absent; the volume is stored all the same and shown again by
    // InitSettingView.
    if (csSoundManager* sm = csSoundManager::INSTANCE.get()) sm->BgmVolume(v);
    eng::PlayerPrefs::SetFloat("BGMVOLUME", v);
    if (m_tglBGM) m_tglBGM->SetIsOnWithoutNotify(v <= 0.f);
}

void csSettingView::OnClickedEffectMute() {
    if (!m_tglEffect || !m_sldEffect) return;
    csSoundManager* sm = csSoundManager::INSTANCE.get();
    if (m_tglEffect->isOn()) {
        m_sldEffect->SetValueWithoutNotify(0.f);
        if (sm) sm->EffectVolume(0.f);
    } else {
        // The volume before muting isn't kept, since muting moves the slider to 0. Unmuting
        // therefore goes to full: 0.4, muted and unmuted, ends at 1.0.
        if (m_sldEffect->value() == 0.f) m_sldEffect->SetValueWithoutNotify(1.f);
        if (sm) sm->EffectVolume(m_sldEffect->value());
    }
    // The slider was moved silently, so its change handler didn't store the value and it is done
    // here.
    eng::PlayerPrefs::SetFloat("EFFECTVOLUME", m_sldEffect->value());
}

void csSettingView::OnClickedBGMMute() {
    if (!m_tglBGM || !m_sldBGM) return;
    csSoundManager* sm = csSoundManager::INSTANCE.get();
    if (m_tglBGM->isOn()) {
        m_sldBGM->SetValueWithoutNotify(0.f);
        if (sm) sm->BgmVolume(0.f);  // the floor gives -80 dB
    } else {
        // As with the effects, a slider at 0 goes to full volume, or unmuting would stay silent.
        if (m_sldBGM->value() == 0.f) m_sldBGM->SetValueWithoutNotify(1.f);
        if (sm) sm->BgmVolume(m_sldBGM->value());
    }
    eng::PlayerPrefs::SetFloat("BGMVOLUME", m_sldBGM->value());
}

// ---- lobby view switches ----

void csSettingView::OnClickedViewOperator() {
    // The default is true, so the first click on a preference that was never stored turns the view
    // off.
    const bool now = !eng::PlayerPrefs::GetBool("ISVIEWOPERATOR", true);
    eng::PlayerPrefs::SetBool("ISVIEWOPERATOR", now);
    DrawSwitch(m_btnViewOperator.get(), now);
    // The refresh comes after the preference is written, so that a lobby reading it sees the new
    // value. Without a current hub only the stored value changes.
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMainlobby(0);
}

void csSettingView::OnClickedViewUI() {
    const bool now = !eng::PlayerPrefs::GetBool("ISVIEWUI", true);
    eng::PlayerPrefs::SetBool("ISVIEWUI", now);
    DrawSwitch(m_btnViewUI.get(), now);
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMainlobby(0);
}

// ---- push switches ----

void csSettingView::ApplyTopic(int topic) {
    // 0 leaves the subscription alone. Since the two directions differ only in sign, a caller
    // undoes a change by passing the negated value.
    if (topic > 0)
        eng::Device::Push().Subscribe(kEventTopic);
    else if (topic < 0)
        eng::Device::Push().Unsubscribe(kEventTopic);
}

void csSettingView::SetTokenRegistration(bool on) {
    // Only the local service takes the option; a platform backend reads it from its own settings.
    if (auto* local = dynamic_cast<eng::LocalPush*>(&eng::Device::Push())) local->SetRegisterAtStart(on);
}

void csSettingView::OnClickedSetpush(int index) {
    csUserManager* um = csUserManager::INSTANCE.get();
    // Only the four entries of the settings array are valid here; the fifth switch goes through
    // OnClickedSetYaganpush.
    if (!um || index < 0 || index > 3) return;
    // Remembered for the toast, because the user state holds the new value once the server has
    // accepted.
    const int32_t prev = um->m_arrPushsettings[1];
    const PushChange change = ComputePush(um->m_arrPushsettings, um->m_bYaganpush, index);
    // Drawn at once; the user state takes it only when the server accepts.
    for (int i = 0; i < 4; ++i) DrawSwitch(m_btnPushes[i].get(), change.settings[i] == 1);
    // Has a value only when the master switch takes the yagan push along with it.
    if (change.draw4) DrawSwitch(m_btnPushes[4].get(), *change.draw4);
    ApplyTopic(change.topic);
    // Read before the next line changes it, so that a refused request can put it back.
    const bool registrationBefore = eng::Device::Push().TokenRegistrationOnInitEnabled();
    SetTokenRegistration(change.registration);
    StartCoroutine(CoPushsetting(change.settings, change.night, prev, change, registrationBefore),
                   "CoPushsetting");
}

// Parameters are taken by value because the coroutine outlives the click handler: references to
// its locals would dangle after the first suspension.
eng::Task csSettingView::CoPushsetting(std::array<int32_t, 4> pushsetting, bool night, int32_t prev,
                                       PushChange change, bool registrationBefore) {
    // Refused or given up: the switches, the topic and the option go back.
    auto revert = [&] {
        RedrawPushes();
        // Negating swaps subscribe and unsubscribe, and a topic of 0 stays 0, so a switch that
        // didn't touch the topic reverts nothing here.
        ApplyTopic(-change.topic);
        SetTokenRegistration(registrationBefore);
    };
    eng::TaskOf<csOutcome<ZGS_CHANGE_PUSHSETTING_SUCC_U>> call =
        csRequestTask::Call<ZGS_CHANGE_PUSHSETTING_SUCC_U>(
            [pushsetting](csNetworkManager& n) { return n.SendChangePushsetting(pushsetting); },
            SettingCall());
    const csOutcome<ZGS_CHANGE_PUSHSETTING_SUCC_U> outcome = co_await call;
    const bool accepted = outcome.ok();
    if (accepted) {
        // The state holds the switches as asked.
        if (prev != pushsetting[1]) ShowPushToast(pushsetting[1] == 1);
    } else {
        revert();
        if (!outcome.givenUp()) csMessagePopup::ShowPopup(csRequestTask::kFailText);
    }
    // Looked up anew, because the user manager can be gone after the wait.
    const csUserManager* um = csUserManager::INSTANCE.get();
    // The yagan request starts only after the push settings were accepted, so the two run one
    // after the other. With the master turned on and the yagan push off, this asks for on.
    if (accepted && night && um) StartCoroutine(CoYaganpush(!um->m_bYaganpush), "CoYaganpush");
}

void csSettingView::ShowPushToast(bool eventOn) {
    // At most one toast stands at a time. The Ref is empty if the last one has already run out, so
    // nothing is destroyed twice.
    if (eng::GameObject* old = m_objPushtoast.get()) eng::Destroy(old);
    m_objPushtoast = nullptr;
    auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kPushToastPath);
    if (!tmpl) return;
    eng::GameObject* toast = eng::Instantiate(tmpl, gameObject());
    if (!toast) return;
    toast->transform()->SetLocalScale({1.f, 1.f, 1.f});
    toast->transform()->SetLocalPosition({0.f, -300.f, 0.f});
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The date is in UTC and may differ from the player's local day. tm_year counts from 1900 and
    // tm_mon from 0, hence the two additions.
    std::string text = eng::Format("{0:D4}/{1:D2}/{2:D2}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
    text += SettingText(eventOn ? "csRegistAccount1-6" : "csRegistAccount1-7");
    // The label is expected on the first child of the first child; if it is missing, the toast
    // still appears with its built-in text.
    if (eng::GameObject* c = toast->GetChild(0); c && c->GetChild(0)) {
        if (auto* label = c->GetChild(0)->GetComponent<eng::Text>()) label->SetText(text);
    }
    m_objPushtoast = toast;
    // Removed after 2 s. The Ref stored above lets a new toast or OnClickExit remove it sooner.
    eng::Destroy(toast, 2.f);
}

void csSettingView::OnClickedSetYaganpush() {
    csUserManager* um = csUserManager::INSTANCE.get();
    if (!um) return;
    // Unlike the other switches, nothing is drawn ahead here; the switch moves when CoYaganpush
    // redraws after the answer.
    StartCoroutine(CoYaganpush(!um->m_bYaganpush), "CoYaganpush");
}

eng::Task csSettingView::CoYaganpush(bool ispush) {
    eng::TaskOf<csOutcome<ZGS_CHANGE_YAGANPUSH_SUCC_U>> call =
        csRequestTask::Call<ZGS_CHANGE_YAGANPUSH_SUCC_U>(
            [ispush](csNetworkManager& n) { return n.SendChangeYaganpush(ispush ? 1 : 0); }, SettingCall());
    const csOutcome<ZGS_CHANGE_YAGANPUSH_SUCC_U> outcome = co_await call;
    // The state stored "ISYAGANPUSH" and keeps switch 0 in step; the switches show it either way.
    RedrawPushes();
    if (!outcome.ok() && !outcome.givenUp()) csMessagePopup::ShowPopup(csRequestTask::kFailText);
}

// ---- profile switches ----

void csSettingView::OnClickedStatsetting(int index) {
    csUserManager* um = csUserManager::INSTANCE.get();
    if (!um || index < 0 || index > 3) return;
    std::array<uint8_t, 4> stat{};
    // The request carries all four values, so the untouched ones are copied from the user state,
    // with anything but 1 sent as 0. State {1,0,1,0} with index 1 sends {1,1,1,0}.
    for (int i = 0; i < 4; ++i) stat[i] = um->m_arrStatsettings[i] == 1 ? 1 : 0;
    stat[index] = um->m_arrStatsettings[index] == 1 ? 0 : 1;
    DrawSwitch(m_btnStatinfos[index].get(), stat[index] == 1);
    StartCoroutine(CoStatsetting(stat), "CoStatsetting");
}

eng::Task csSettingView::CoStatsetting(std::array<uint8_t, 4> stat) {
    eng::TaskOf<csOutcome<ZGS_MYINFO_OPEN_SUCC_U>> call = csRequestTask::Call<ZGS_MYINFO_OPEN_SUCC_U>(
        [stat](csNetworkManager& n) { return n.SendMyinfoOpen(stat); }, SettingCall());
    const csOutcome<ZGS_MYINFO_OPEN_SUCC_U> outcome = co_await call;
    // A request that was given up gets no popup from here, only the redraw below.
    if (outcome.refused() || outcome.unreadable()) csMessagePopup::ShowPopup(csRequestTask::kFailText);
    // Answered or not, the switches show what the user state holds.
    if (csUserManager* um = csUserManager::INSTANCE.get())
        for (int i = 0; i < 4; ++i) DrawSwitch(m_btnStatinfos[i].get(), um->m_arrStatsettings[i] == 1);
}

// ---- other screens ----

void csSettingView::OnClickedChangelanguage() {
    csJsondatas* data = csJsondatas::INSTANCE.get();
    // The name of the language template comes from the game data, so without it there is nothing
    // to open.
    if (!data) return;
    auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(data->m_pfLanguageSelectView);
    eng::GameObject* obj = tmpl ? eng::Instantiate(tmpl, gameObject()) : nullptr;
    if (!obj) return;
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    obj->SetActive(true);
    // 0 opens the view as called from the settings, not as the first choice.
    if (auto* view = obj->GetComponent<csLanguageSelectView>()) view->InitLanguageSelectView(0);
}

void csSettingView::OnClickedChangename() {
    csUserManager* um = csUserManager::INSTANCE.get();
    // After one name change the click does nothing. Without a user manager the view still opens.
    if ((um && um->m_bChangename) || !m_pfRegistCommander) return;
    eng::GameObject* obj = eng::Instantiate(m_pfRegistCommander, gameObject());
    if (!obj) return;
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    if (auto* view = obj->GetComponent<csRegistCommander>()) view->m_objOpener = gameObject();
}

void csSettingView::OnClickedCoupon() {
    csCouponview* view = m_Couponview.get();
    if (!view) return;
    // The coupon view is kept and shown again, unlike the sub-screens that are built anew on each
    // click.
    view->gameObject()->SetActive(true);
    view->InitCouponview();
}

void csSettingView::OnClickedRegistaccount() {
    const eng::ObjectTemplate* tmpl = m_pfRegistaccount;
    // The template field may be unset, in which case the template is loaded by its path.
    if (!tmpl) tmpl = eng::Resources::Load<eng::ObjectTemplate>(csRegistAccount::kTemplatePath);
    eng::GameObject* obj = tmpl ? eng::Instantiate(tmpl, gameObject()) : nullptr;
    if (!obj) return;
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    if (auto* view = obj->GetComponent<csRegistAccount>()) view->SetParent(gameObject(), false);
}

void csSettingView::OnClickedQuestion() {
    if (csNavigator* nav = csNavigator::CURRENT) nav->ShowCustomerQuestion(gameObject());
}

void csSettingView::OnClickedMoneyhistory() {
    if (csNavigator* nav = csNavigator::CURRENT) nav->ShowMoneyhistoryView(gameObject());
}

void csSettingView::OnNicknameChanged() {
    if (eng::GameObject* b = m_btnChangename.get()) {
        // Marks the button as used up; the click itself is refused by the m_bChangename test in
        // OnClickedChangename.
        if (eng::GameObject* d = b->FindChild("Disable")) d->SetActive(true);
    }
}

// ---- account ----

void csSettingView::OnClickedGooglelogin() {
    // The question can outlast this screen. The Ref then reads as null and a late yes does
    // nothing, where a captured this would dangle.
    eng::Ref<csSettingView> self(this);
    csMessagePopup::ShowQuestion("현재의 게스트계정을 구글계정으로 연동합니다.\n정말로 진행하시겠습니까?",
                                 [self] {
                                     if (csSettingView* v = self.get()) v->StartGoogleLink();
                                 });
}

void csSettingView::StartGoogleLink() {
    eng::Debug::Log("Req Email");
    eng::IGamesSignIn& games = eng::Device::GamesSignIn();
    games.Activate();
    if (games.IsAuthenticated()) return;
    eng::Ref<csSettingView> self(this);
    // The sign-in answers at some later time, so the callback also goes through the Ref.
    games.Authenticate([self](const eng::SignInResult& r) {
        eng::Debug::Log(std::string("Authenticate : ") + (r.ok ? "True" : "False"));
        if (csSettingView* v = self.get()) v->OnGamesSignedIn(r.ok);
    });
}

void csSettingView::OnGamesSignedIn(bool success) {
    csUserManager* um = csUserManager::INSTANCE.get();
    if (!success || !um) return;
    // Hidden while the link request runs, so that it can't be started twice; restore in
    // CoGoogleLink shows it again after a failure.
    if (m_btnGooglelogin) m_btnGooglelogin->SetActive(false);
    // The old type and both ids are saved before they are overwritten, since CoGoogleLink needs
    // them to go back to the guest account.
    const int32_t prevType = eng::PlayerPrefs::GetInt("ACCOUNTTYPE", 0);
    std::string prevId = um->m_strID;
    std::string prevGuest = um->m_strGuestId;
    // Has to come before the coroutine starts, because its sender reads both ids from the user
    // state. The guest id is the stored USERID if there is one, else the current guest id.
    settingsreplies::SetSignIn(
        *um, eng::Device::GamesSignIn().UserId(),
        eng::PlayerPrefs::HasKey("USERID") ? eng::PlayerPrefs::GetString("USERID", "") : prevGuest);
    // Written ahead of the server's answer; a failed link puts prevType back.
    eng::PlayerPrefs::SetInt("ACCOUNTTYPE", kAccountGames);
    StartCoroutine(CoGoogleLink(prevType, std::move(prevId), std::move(prevGuest)), "CoGoogleLink");
}

eng::Task csSettingView::CoGoogleLink(int32_t prevType, std::string prevId, std::string prevGuest) {
    // Refused or given up: the guest account stays as it was.
    auto restore = [&] {
        eng::PlayerPrefs::SetInt("ACCOUNTTYPE", prevType);
        if (csUserManager* um = csUserManager::INSTANCE.get())
            settingsreplies::SetSignIn(*um, prevId, prevGuest);
        if (m_btnGooglelogin) m_btnGooglelogin->SetActive(true);
    };
    // Only the sign-in record is applied: a refusal here says nothing about the player's data.
    eng::TaskOf<csOutcome<ZGS_LOGIN_SUCC_U>> call = csRequestTask::Call<ZGS_LOGIN_SUCC_U>(
        [](csNetworkManager& n) {
            // Read when the request is sent, so these are the ids that OnGamesSignedIn has just
            // set.
            const csUserManager* um = csUserManager::INSTANCE.get();
            return n.SendLogin(um ? um->m_strID : std::string(), um ? um->m_strGuestId : std::string(),
                               csAccessList::AppVersionNumber(build_settings::kAppVersion), kAccountGames,
                               eng::PlayerPrefs::GetString("FIREBASETOKEN", ""));
        },
        {.overlayFrame = true,
         .showRefusal = false,
         .showUnreadable = false,
         .groups = csReplyGroup::SignIn});
    const csOutcome<ZGS_LOGIN_SUCC_U> outcome = co_await call;
    // On success restore is not called, so the new ids and account type stay in place. The quit
    // hangs on the second popup's callback, so the player reads the notice first.
    if (outcome.ok()) {
        csMessagePopup::ShowPopup(SettingText("csSettingView1-1"));
        csMessagePopup::ShowPopup(
            "The app will be exit for stability.\nAutomatically logged in with your Google account "
            "after "
            "restarting.",
            [] { QuitApplication(); });
        co_return;
    }
    restore();
    if (!outcome.givenUp()) csMessagePopup::ShowPopup(kSupportFailText);
}

void csSettingView::OnClickedLogout() {
    eng::Ref<csSettingView> self(this);
    csMessagePopup::ShowQuestion("정말로 이 계정을 로그아웃하시겠습니까?<BR>다시 로그인 가능합니다.", [self] {
        // Stored before the screen is checked, so the logout is kept even if the screen has closed
        // meanwhile; only the quit needs it.
        eng::PlayerPrefs::SetInt("ACCOUNTTYPE", 0);
        if (csSettingView* v = self.get()) v->StartCoroutine(v->CoQuit(), "CoQuit");
    });
}

void csSettingView::OnClickedWidthdrawal() {
    eng::Ref<csSettingView> self(this);
    csMessagePopup::ShowQuestion(
        "탈퇴 요청 후 7일이 지난 뒤 계정이 완전히 삭제됩니다.\n7일 이내에 재접속하면 탈퇴가 "
        "철회됩니다.\n탈퇴하시겠습니까?",
        [self] {
            if (csSettingView* v = self.get()) v->StartCoroutine(v->CoWithdrawal(), "CoWithdrawal");
        });
}

eng::Task csSettingView::CoWithdrawal() {
    eng::TaskOf<csOutcome<ZGS_ACCOUNT_WIDTHDRAWAL_SUCC_U>> call =
        csRequestTask::Call<ZGS_ACCOUNT_WIDTHDRAWAL_SUCC_U>(
            [](csNetworkManager& n) { return n.SendAccountWidthdrawal(); }, SettingCall());
    const csOutcome<ZGS_ACCOUNT_WIDTHDRAWAL_SUCC_U> outcome = co_await call;
    if (outcome.ok()) {
        // An accepted withdrawal ends the run, since the session belongs to an account that is
        // being deleted.
        StartCoroutine(CoQuit(), "CoQuit");
    } else if (!outcome.givenUp()) {
        // Only a refusal with result 2 sends the player to support; other refusals and unreadable
        // replies get the generic text.
        csMessagePopup::ShowPopup(outcome.refused() && outcome.result() == 2 ? kSupportFailText
                                                                             : csRequestTask::kFailText);
    }
}

void csSettingView::OnClickedQuit() {
    csMessagePopup::ShowQuestion("정말로 종료하시겠습니까?", [] { QuitApplication(); });
}

void csSettingView::QuitApplication() {
    // The run ends once the frame is over; the preference store is flushed on the way out.
    eng::Device::Quit();
}

eng::Task csSettingView::CoQuit() {
    // Waits a frame, so that the popup callback or coroutine that started this finishes before the
    // engine is asked to quit.
    co_await eng::NextFrame();
    QuitApplication();
}

void csSettingView::OnClickExit() {
    if (eng::GameObject* t = m_objPushtoast.get()) eng::Destroy(t);
    csUserManager* um = csUserManager::INSTANCE.get();
    // Subscribes again on leaving if the event switch is on in the user state, so that the topic
    // agrees with what the server accepted.
    if (um && um->m_arrPushsettings[1] == 1) eng::Device::Push().Subscribe(kEventTopic);
    OnClickedExit();
}

void csSettingView::OnClickedExit() {
    // The base class closes first, while the object still exists. The screen is then destroyed and
    // not just hidden, which empties the Refs held by open popups.
    csUIView::OnClickedExit();
    eng::Destroy(gameObject());
}
