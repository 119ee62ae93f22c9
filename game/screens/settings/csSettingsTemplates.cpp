#include "game/screens/settings/csSettingsTemplates.h"

#include "engine/core/Application.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/screens/settings/csScreenRequest.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/screens/settings/csCouponview.h"
#include "game/screens/settings/csLanguageSelectView.h"
#include "game/screens/settings/csRegistAccount.h"
#include "game/screens/settings/csRegistCommander.h"
#include "game/screens/settings/csServerselectview.h"
#include "game/screens/settings/csServeritem.h"
#include "game/screens/settings/csSettingView.h"

namespace {

using eng::GameObject;

template <class F>
GameObject* Button(const std::string& name, GameObject* parent, F&& onClick) {
    GameObject* g = GameObject::CreateUI(name, parent);
    g->AddComponent<eng::Button>()->onClick.AddListener(std::forward<F>(onClick));
    return g;
}

template <class F>
GameObject* Switch(const std::string& name, GameObject* parent, F&& onClick) {
    GameObject* g = Button(name, parent, std::forward<F>(onClick));
    GameObject::CreateUI("On", g);
    GameObject::CreateUI("Off", g);
    return g;
}

eng::Text* Label(const std::string& name, GameObject* parent) {
    return GameObject::CreateUI(name, parent)->AddComponent<eng::Text>();
}

// A toggle whose tick mark is the first child of the first child of its first child.
eng::Toggle* TickToggle(const std::string& name, GameObject* parent) {
    GameObject* g = GameObject::CreateUI(name, parent);
    GameObject* bg = GameObject::CreateUI("Background", g);
    GameObject* frame = GameObject::CreateUI("Frame", bg);
    GameObject::CreateUI("Checkmark", frame);
    return g->AddComponent<eng::Toggle>();
}

GameObject* BuildCoupon(GameObject* parent) {
    GameObject* root = GameObject::CreateUI("Couponview", parent);
    auto* view = root->AddComponent<csCouponview>();
    GameObject* input = GameObject::CreateUI("InputField", root);
    auto* field = input->AddComponent<eng::InputField>();
    eng::Text* shown = Label("Text", input);
    field->SetTextComponent(shown);
    view->m_ifCouponnumber = field;
    view->m_strCouponnumber = shown;
    eng::Ref<csCouponview> v(view);
    Button("Send", root, [v] { if (v) v->OnClickedSendcoupon(); });
    Button("Exit", root, [v] { if (v) v->OnClickedExit(); });
    root->SetActive(false);
    return root;
}

GameObject* BuildSetting(GameObject* parent) {
    GameObject* root = GameObject::CreateUI("SettingView", parent);
    auto* view = root->AddComponent<csSettingView>();
    eng::Ref<csSettingView> v(view);
    for (int i = 0; i < 5; ++i) {
        view->m_btnPushes[i] = Switch("Push" + std::to_string(i), root, [v, i] {
            if (!v) return;
            if (i < 4) v->OnClickedSetpush(i);
            else v->OnClickedSetYaganpush();
        });
    }
    for (int i = 0; i < 4; ++i)
        view->m_btnStatinfos[i] = Switch("Stat" + std::to_string(i), root, [v, i] { if (v) v->OnClickedStatsetting(i); });
    view->m_btnViewOperator = Switch("ViewOperator", root, [v] { if (v) v->OnClickedViewOperator(); });
    view->m_btnViewUI = Switch("ViewUI", root, [v] { if (v) v->OnClickedViewUI(); });

    auto slider = [&](const char* name) {
        auto* s = GameObject::CreateUI(name, root)->AddComponent<eng::Slider>();
        s->SetMinValue(0.f);
        s->SetMaxValue(1.f);
        return s;
    };
    view->m_sldBGM = slider("BGMSlider");
    view->m_sldEffect = slider("EffectSlider");
    view->m_sldBGM->onValueChanged.AddListener([v](float) { if (v) v->OnChangeBGMSoundslider(); });
    view->m_sldEffect->onValueChanged.AddListener([v](float) { if (v) v->OnChangeEffectSoundslider(); });
    view->m_tglBGM = GameObject::CreateUI("BGMMute", root)->AddComponent<eng::Toggle>();
    view->m_tglEffect = GameObject::CreateUI("EffectMute", root)->AddComponent<eng::Toggle>();
    view->m_tglBGM->onValueChanged.AddListener([v](bool) { if (v) v->OnClickedBGMMute(); });
    view->m_tglEffect->onValueChanged.AddListener([v](bool) { if (v) v->OnClickedEffectMute(); });

    view->m_btnChangename = Button("Changename", root, [v] { if (v) v->OnClickedChangename(); });
    GameObject::CreateUI("Disable", view->m_btnChangename.get())->SetActive(false);
    view->m_btnCoupon = Button("Coupon", root, [v] { if (v) v->OnClickedCoupon(); });
    view->m_btnGooglelogin = Button("Googlelogin", root, [v] { if (v) v->OnClickedGooglelogin(); });
    view->m_btnApplelogin = Button("Applelogin", root, [v] { if (v) v->OnClickedApplelogin(); });
    view->m_btnLanguage = Button("Language", root, [v] { if (v) v->OnClickedChangelanguage(); });
    view->m_objArabpan = GameObject::CreateUI("Arabpan", root);
    Button("Registaccount", root, [v] { if (v) v->OnClickedRegistaccount(); });
    Button("Question", root, [v] { if (v) v->OnClickedQuestion(); });
    Button("Moneyhistory", root, [v] { if (v) v->OnClickedMoneyhistory(); });
    Button("Logout", root, [v] { if (v) v->OnClickedLogout(); });
    Button("Withdrawal", root, [v] { if (v) v->OnClickedWidthdrawal(); });
    Button("Quit", root, [v] { if (v) v->OnClickedQuit(); });
    Button("Exit", root, [v] { if (v) v->OnClickExit(); });

    view->m_Couponview = BuildCoupon(root)->GetComponent<csCouponview>();
    view->m_pfRegistCommander = eng::Resources::Load<eng::ObjectTemplate>(csRegistCommander::kTemplatePath);
    view->m_pfRegistaccount = eng::Resources::Load<eng::ObjectTemplate>(csRegistAccount::kTemplatePath);
    return root;
}

GameObject* BuildRegistCommander(GameObject* parent) {
    GameObject* root = GameObject::CreateUI("RegistCommander", parent);
    auto* view = root->AddComponent<csRegistCommander>();
    eng::Ref<csRegistCommander> v(view);
    GameObject* input = GameObject::CreateUI("InputField", root);
    auto* field = input->AddComponent<eng::InputField>();
    field->SetTextComponent(Label("Text", input));
    view->m_txtIntroname = Label("Placeholder", input);
    view->m_txtNickname = field;
    field->onValueChanged.AddListener([v](const std::string&) { if (v) v->OnCheckNickname(); });
    Button("Confirm", root, [v] { if (v) v->OnClickedConfirm(); });
    Button("Cancel", root, [v] { if (v) v->OnClickedCancel(); });
    return root;
}

GameObject* BuildRegistAccount(GameObject* parent) {
    GameObject* root = GameObject::CreateUI("RegistAccount", parent);
    auto* view = root->AddComponent<csRegistAccount>();
    eng::Ref<csRegistAccount> v(view);
    GameObject* title = GameObject::CreateUI("Title", root);
    Label("Titlekor", GameObject::CreateUI("Titlelayount", title));
    GameObject* confirm = Button("ConfirmButton", GameObject::CreateUI("Bottom", root), [v] { if (v) v->OnClickedConfirm(); });
    Label("Label", confirm);
    view->m_tgAgree0 = TickToggle("Agree0", root);
    view->m_tgAgree1 = TickToggle("Agree1", root);
    view->m_tgAgree2 = TickToggle("Agree2", root);
    view->m_tgAgree3 = TickToggle("Agree3", root);
    view->m_tgAgree0->onValueChanged.AddListener([v](bool) { if (v) v->AgreeToggle0(); });
    view->m_tgAgree1->onValueChanged.AddListener([v](bool) { if (v) v->AgreeToggle1(); });
    view->m_tgAgree2->onValueChanged.AddListener([v](bool) { if (v) v->AgreeToggle2(); });
    view->m_tgAgree3->onValueChanged.AddListener([v](bool) { if (v) v->AgreeToggle3(); });
    view->m_PrivacyConfirm = GameObject::CreateUI("PrivacyConfirm", root);
    view->m_PrivacyConfirm_arab = GameObject::CreateUI("PrivacyConfirm_arab", root);
    view->m_objLanguagebtns = GameObject::CreateUI("Languagebtns", root);
    view->m_btnEnglish = Button("English", view->m_objLanguagebtns.get(), [v] { if (v) v->OnClickedEnglish(); });
    view->m_btnArabi = Button("Arabi", view->m_objLanguagebtns.get(), [v] { if (v) v->OnClickedArabi(); });
    return root;
}

GameObject* BuildLanguage(GameObject* parent) {
    GameObject* root = GameObject::CreateUI("LanguageSelectView", parent);
    auto* view = root->AddComponent<csLanguageSelectView>();
    eng::Ref<csLanguageSelectView> v(view);
    view->m_btnExit = Button("Exit", root, [v] { if (v) v->OnClickedExit(); });
    view->m_objContents.push_back(GameObject::CreateUI("Contents", root));
    Button("Arabi", root, [v] { if (v) v->OnClickedArabi(); });
    Button("English", root, [v] { if (v) v->OnClickedEnglish(); });
    return root;
}

GameObject* BuildServeritem(GameObject* parent) {
    GameObject* root = GameObject::CreateUI("Serveritem", parent);
    auto* item = root->AddComponent<csServeritem>();
    eng::Ref<csServeritem> it(item);
    root->AddComponent<eng::Button>()->onClick.AddListener([it] { if (it) it->OnClickServeritem(); });
    item->m_strName = Label("Name", root);
    item->m_objNew = GameObject::CreateUI("New", root);
    item->m_strServerstate = Label("State", root);
    item->m_imgServerstate = GameObject::CreateUI("StateImage", root)->AddComponent<eng::Image>();
    GameObject* account = GameObject::CreateUI("Account", root);
    item->m_imgOperatoricon = GameObject::CreateUI("Icon", account)->AddComponent<eng::Image>();
    item->m_strUsername = Label("Username", account);
    return root;
}

GameObject* BuildServerselect(GameObject* parent) {
    GameObject* root = GameObject::CreateUI("Serverselectview", parent);
    auto* view = root->AddComponent<csServerselectview>();
    eng::Ref<csServerselectview> v(view);
    view->m_pfServeritem = eng::Resources::Load<eng::ObjectTemplate>(csServeritem::kTemplatePath);
    view->m_tfServerlist = GameObject::CreateUI("Serverlist", root);
    view->m_btnRegion = Button("Region", root, [v] { if (v) v->OnClickedRegion(); });
    Button("Exit", root, [v] { if (v) v->OnClickedExit(); });
    return root;
}

GameObject* BuildRegionselect(GameObject* parent) {
    GameObject* root = GameObject::CreateUI("Regionselectview", parent);
    auto* view = root->AddComponent<csRegionselectview>();
    eng::Ref<csRegionselectview> v(view);
    Button("Exit", root, [v] { if (v) v->OnClickedExit(); });
    return root;
}

}  // namespace

void csSettingView::RegisterTemplate() { eng::Resources::RegisterTemplate(kTemplatePath, BuildSetting); }
void csRegistCommander::RegisterTemplate() { eng::Resources::RegisterTemplate(kTemplatePath, BuildRegistCommander); }
void csRegistAccount::RegisterTemplate() { eng::Resources::RegisterTemplate(kTemplatePath, BuildRegistAccount); }
void csLanguageSelectView::RegisterTemplate() { eng::Resources::RegisterTemplate(kTemplatePath, BuildLanguage); }
void csServeritem::RegisterTemplate() { eng::Resources::RegisterTemplate(kTemplatePath, BuildServeritem); }
void csServerselectview::RegisterTemplate() { eng::Resources::RegisterTemplate(kTemplatePath, BuildServerselect); }
void csRegionselectview::RegisterTemplate() { eng::Resources::RegisterTemplate(kTemplatePath, BuildRegionselect); }

namespace {
// The screens' popups, busy overlay and process end go through the shared framework,
// unless a caller (a test) has put its own in place.
void InstallScreenHooks() {
    if (!csScreenRequest::ShowMessage)
        csScreenRequest::ShowMessage = [](const std::string& text) { csMessagePopup::ShowPopup(text); };
    if (!csScreenRequest::ShowQuestion)
        csScreenRequest::ShowQuestion = [](const std::string& text, std::function<void()> yes) {
            csMessagePopup::ShowQuestion(text, std::move(yes));
        };
    if (!csScreenRequest::ShowBusy)
        csScreenRequest::ShowBusy = [](bool on) {
            if (!csLoadingManager::INSTANCE) return;
            if (on)
                csLoadingManager::INSTANCE->ShowLoadingView();
            else
                csLoadingManager::INSTANCE->HideLoadingView();
        };
    if (!csScreenRequest::EndProcess) csScreenRequest::EndProcess = [] { eng::Application::Quit(); };
}
}  // namespace

void RegisterSettingsTemplates() {
    InstallScreenHooks();
    // Rows and child screens first: the screens look their templates up when built.
    csServeritem::RegisterTemplate();
    csRegistCommander::RegisterTemplate();
    csRegistAccount::RegisterTemplate();
    csLanguageSelectView::RegisterTemplate();
    csServerselectview::RegisterTemplate();
    csRegionselectview::RegisterTemplate();
    csSettingView::RegisterTemplate();
}
