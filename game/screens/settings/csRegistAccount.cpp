/*
 * Runs the agreement boxes and the confirm step in two modes, chosen by the ISFIRSTAPP preference,
 * which is read here but not written. On a first start the toggle handlers keep the "all" box in
 * line with the three single ones, and confirming passes on the push choice and tells the opener.
 * Later the handlers do nothing, Start ticks the boxes, and confirming just closes. In both modes
 * confirming needs the first two boxes on.
 */
#include "game/screens/settings/csRegistAccount.h"

#include <ctime>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/csJsondatas.h"
#include "game/state/csSettingsReplies.h"
#include "game/state/csUserManager.h"

namespace {
// Returns a reference, so the empty fallback is static and outlives the call when the data is not
// loaded.
const std::string& PopupText(std::string_view key) {
    static const std::string empty;
    csJsondatas* data = csJsondatas::INSTANCE.get();
    return data ? data->m_Popupcodes.GetText(key) : empty;
}
}  // namespace

// A missing key counts as a first start.
bool csRegistAccount::FirstApp() { return eng::PlayerPrefs::GetBool("ISFIRSTAPP", true); }

// The tick mark is a separate object, three first-child steps below the toggle, and does not
// follow the toggle by itself here. Call this after each change of state, silent ones included; if
// the chain is shorter, nothing happens.
void csRegistAccount::ShowTick(eng::Toggle* t) {
    if (!t) return;
    eng::GameObject* a = t->gameObject()->GetChild(0);
    eng::GameObject* b = a ? a->GetChild(0) : nullptr;
    eng::GameObject* tick = b ? b->GetChild(0) : nullptr;
    if (tick) tick->SetActive(t->isOn());
}

void csRegistAccount::TickAll() {
    for (eng::Toggle* t : {m_tgAgree0.get(), m_tgAgree1.get(), m_tgAgree2.get(), m_tgAgree3.get()}) {
        if (!t) continue;
        // Set silently so that no handler runs; on a first start AgreeToggle3 would otherwise put
        // up its notice. The tick therefore has to be refreshed by hand.
        t->SetIsOnWithoutNotify(true);
        ShowTick(t);
    }
}

void csRegistAccount::SetParent(eng::GameObject* parent, bool tickAll) {
    m_objOpener = parent;
    if (tickAll) TickAll();
}

void csRegistAccount::Start() {
    if (m_objLanguagebtns) m_objLanguagebtns->SetActive(false);
    if (eng::GameObject* b = gameObject()->FindChild("Bottom/ConfirmButton"); b && b->GetChild(0)) {
        if (auto* label = b->GetChild(0)->GetComponent<eng::Text>()) label->SetText("OK");
    }
    if (eng::GameObject* t = gameObject()->FindChild("Title/Titlelayount/Titlekor")) {
        if (auto* label = t->GetComponent<eng::Text>()) label->SetText(PopupText("csRegistAccount1-5"));
        if (auto* fitter = t->GetComponent<eng::ContentSizeFitter>()) fitter->SetLayoutHorizontal();
    }
    if (!FirstApp()) TickAll();
}

// Switching this box on switches on the three single ones; switching it off changes only its own
// tick and leaves them as they are.
void csRegistAccount::AgreeToggle0() {
    eng::Toggle* all = m_tgAgree0.get();
    if (!FirstApp() || !all) return;
    ShowTick(all);
    if (!all->isOn()) return;
    for (eng::Toggle* t : {m_tgAgree1.get(), m_tgAgree2.get(), m_tgAgree3.get()}) {
        if (t) t->SetIsOn(true);  // each runs its own handler
    }
}

// t is the box that changed, a and b the other two. With 1 and 2 on, switching on 3 also sets the
// "all" box; switching 2 off then clears "all" and leaves 1 and 3 on. "All" is set silently so
// that AgreeToggle0 does not run in turn.
void csRegistAccount::SingleToggle(eng::Toggle* t, eng::Toggle* a, eng::Toggle* b) {
    eng::Toggle* all = m_tgAgree0.get();
    if (!FirstApp() || !t) return;
    ShowTick(t);
    if (!all) return;
    if (!t->isOn()) {
        all->SetIsOnWithoutNotify(false);
        ShowTick(all);
    } else if (a && a->isOn() && b && b->isOn() && !all->isOn()) {
        all->SetIsOnWithoutNotify(true);
        ShowTick(all);
    }
}

// Besides the usual box handling, shows a dated notice that push consent was given or withdrawn.
// The boxes are updated first, so they stay right even when the notice template cannot be loaded.
void csRegistAccount::AgreeToggle3() {
    if (!FirstApp() || !m_tgAgree3) return;
    SingleToggle(m_tgAgree3.get(), m_tgAgree1.get(), m_tgAgree2.get());
    auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/UI/Teagongji2");
    eng::GameObject* notice = tmpl ? eng::Instantiate(tmpl, gameObject()) : nullptr;
    if (!notice) return;
    notice->transform()->SetLocalScale({1.f, 1.f, 1.f});
    notice->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    // The notice takes the size of the popup's parent, not of the popup; without that rectangle it
    // keeps the template's size.
    if (eng::RectTransform* rt = notice->rectTransform())
        if (const eng::GameObject* holder = gameObject()->parent())
            if (const eng::RectTransform* hrt = holder->rectTransform()) rt->SetSizeDelta(hrt->rect().size());
    // The date is in UTC, so near midnight it can differ from the player's own. tm_year counts
    // from 1900 and tm_mon from 0: 124, 0 and 5 print as 2024/01/05.
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::string text = eng::Format("{0:D4}/{1:D2}/{2:D2}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
    text += PopupText(m_tgAgree3->isOn() ? "csRegistAccount1-6" : "csRegistAccount1-7");
    if (eng::GameObject* c = notice->GetChild(0); c && c->GetChild(0)) {
        if (auto* label = c->GetChild(0)->GetComponent<eng::Text>()) label->SetText(text);
    }
    StartCoroutine(CoDestroyNotice(notice));
}

// The notice may be gone before the two seconds are over, so the reference is looked up again
// after the wait.
eng::Task csRegistAccount::CoDestroyNotice(eng::Ref<eng::GameObject> notice) {
    co_await eng::WaitSeconds(2.f);
    if (eng::GameObject* n = notice.get()) eng::Destroy(n);
}

void csRegistAccount::OnClickedConfirm() {
    // If a required box is off or unbound, the click does nothing and shows no message. The third
    // box is optional and is not tested.
    if (!m_tgAgree1 || !m_tgAgree2 || !m_tgAgree1->isOn() || !m_tgAgree2->isOn()) return;
    if (FirstApp()) {
        eng::Device::Analytics().LogEvent("ACCEPTREGIST");
        // An unbound third box is passed on as no consent.
        if (csUserManager* um = csUserManager::INSTANCE.get())
            settingsreplies::AgreePushsettings(*um, m_tgAgree3 && m_tgAgree3->isOn());
        if (eng::GameObject* p = m_objOpener.get()) p->SendMessage("CloseRegistAccount");
    }
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}

// Shows the English text and button and hides the Arabic pair. OnClickedArabi is the exact mirror,
// so an object added to one must be added to the other.
void csRegistAccount::OnClickedEnglish() {
    if (m_PrivacyConfirm) m_PrivacyConfirm->SetActive(true);
    if (m_btnEnglish) m_btnEnglish->SetActive(true);
    if (m_PrivacyConfirm_arab) m_PrivacyConfirm_arab->SetActive(false);
    if (m_btnArabi) m_btnArabi->SetActive(false);
}

void csRegistAccount::OnClickedArabi() {
    if (m_PrivacyConfirm) m_PrivacyConfirm->SetActive(false);
    if (m_btnEnglish) m_btnEnglish->SetActive(false);
    if (m_PrivacyConfirm_arab) m_PrivacyConfirm_arab->SetActive(true);
    if (m_btnArabi) m_btnArabi->SetActive(true);
}
