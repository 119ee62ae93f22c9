/*
 * Builds the object trees of the settings screens in code and files their builders under template
 * paths. A builder opens a root with csTreeBuilder, usually names the component that serves the
 * screen through Target, then adds named children, tying clicks to that component's methods and
 * storing the parts it needs in its fields. RegisterSettingsTemplates hands the builders to
 * csUITemplates, so that Resources can load the paths. The coupon panel is built straight into the
 * settings tree, while server rows and the nickname and account screens are held by their openers
 * as loaded templates.
 */
#include "game/screens/settings/csSettingsTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Look.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/screens/settings/csCouponview.h"
#include "game/screens/settings/csLanguageSelectView.h"
#include "game/screens/settings/csRegistAccount.h"
#include "game/screens/settings/csRegistCommander.h"
#include "game/screens/settings/csServeritem.h"
#include "game/screens/settings/csServerselectview.h"
#include "game/screens/settings/csSettingView.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;

// Has no template path of its own: BuildSetting calls it with the settings root as parent, so the
// panel is part of that screen's tree. Both text fields of the view come from one control, the
// input field and the text component inside it.
GameObject* BuildCoupon(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Couponview");
    auto* view = b.Target<csCouponview>();
    eng::InputField* field = b.Input("InputField");
    view->m_ifCouponnumber = field;
    view->m_strCouponnumber = field->textComponent();
    b.Button("Send", &csCouponview::OnClickedSendcoupon);
    b.Exit("Exit", &csCouponview::OnClickedExit);
    // Starts hidden, since it is created along with the settings screen and would otherwise show
    // as soon as that opens. Whoever opens the panel has to activate it.
    b->SetActive(false);
    return b;
}

GameObject* BuildSetting(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "SettingView");
    auto* view = b.Target<csSettingView>();
    // The index does three jobs: node name, array slot and handler argument. For i = 2 the node is
    // Push2, it goes to m_btnPushes[2], and a click calls OnClickedSetpush with 2.
    for (int i = 0; i < 4; ++i)
        view->m_btnPushes[i] =
            b.Switch("Push" + std::to_string(i), &csSettingView::OnClickedSetpush, i)->gameObject();
    // The fifth slot has a handler of its own that takes no index, so it stays out of the loop.
    view->m_btnPushes[4] = b.Switch("Push4", &csSettingView::OnClickedSetYaganpush)->gameObject();
    for (int i = 0; i < 4; ++i)
        view->m_btnStatinfos[i] =
            b.Switch("Stat" + std::to_string(i), &csSettingView::OnClickedStatsetting, i)->gameObject();
    view->m_btnViewOperator = b.Switch("ViewOperator", &csSettingView::OnClickedViewOperator)->gameObject();
    view->m_btnViewUI = b.Switch("ViewUI", &csSettingView::OnClickedViewUI)->gameObject();

    // Sliders and toggles are kept as components, unlike the switches above, which are kept as
    // game objects.
    view->m_sldBGM = b.Slider("BGMSlider", &csSettingView::OnChangeBGMSoundslider);
    view->m_sldEffect = b.Slider("EffectSlider", &csSettingView::OnChangeEffectSoundslider);
    view->m_tglBGM = b.Toggle("BGMMute", &csSettingView::OnClickedBGMMute);
    view->m_tglEffect = b.Toggle("EffectMute", &csSettingView::OnClickedEffectMute);

    view->m_btnChangename = b.Button("Changename", &csSettingView::OnClickedChangename)->gameObject();
    // At moves the builder onto the button just made, so Disable becomes a child of the button and
    // not of the root. It starts inactive and has to be switched on to show.
    b.At(view->m_btnChangename.get()).Node("Disable")->SetActive(false);
    view->m_btnCoupon = b.Button("Coupon", &csSettingView::OnClickedCoupon)->gameObject();
    view->m_btnGooglelogin = b.Button("Googlelogin", &csSettingView::OnClickedGooglelogin)->gameObject();
    view->m_btnApplelogin = b.Button("Applelogin", &csSettingView::OnClickedApplelogin)->gameObject();
    view->m_btnLanguage = b.Button("Language", &csSettingView::OnClickedChangelanguage)->gameObject();
    view->m_objArabpan = b.Node("Arabpan");
    // From here to Exit the returned buttons are dropped: the view gets their clicks but no
    // reference, so changing one later takes a new field or a lookup by node name.
    b.Button("Registaccount", &csSettingView::OnClickedRegistaccount);
    b.Button("Question", &csSettingView::OnClickedQuestion);
    b.Button("Moneyhistory", &csSettingView::OnClickedMoneyhistory);
    b.Button("Lobbyedit", &csSettingView::OnClickedLobbyedit);
    b.Button("Logout", &csSettingView::OnClickedLogout);
    b.Button("Withdrawal", &csSettingView::OnClickedWidthdrawal);
    b.Button("Quit", &csSettingView::OnClickedQuit);
    b.Exit("Exit", &csSettingView::OnClickExit);

    // The lookup finds csCouponview because BuildCoupon makes it the target of the very root it
    // returns.
    view->m_Couponview = BuildCoupon(b)->GetComponent<csCouponview>();
    // Kept as templates, not instances, in contrast to the coupon panel. The loads run while the
    // settings tree is built, so both paths must be registered by then.
    view->m_pfRegistCommander = eng::Resources::Load<eng::ObjectTemplate>(csRegistCommander::kTemplatePath);
    view->m_pfRegistaccount = eng::Resources::Load<eng::ObjectTemplate>(csRegistAccount::kTemplatePath);
    return b;
}

GameObject* BuildRegistCommander(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "RegistCommander");
    auto* view = b.Target<csRegistCommander>();
    eng::InputField* field = b.Input("InputField", &csRegistCommander::OnCheckNickname);
    // The intro text doubles as the field's placeholder, so it is added under the field and not
    // under the root.
    view->m_txtIntroname = b.At(field).Label("Placeholder");
    view->m_txtNickname = field;
    b.Button("Confirm", &csRegistCommander::OnClickedConfirm);
    b.Button("Cancel", &csRegistCommander::OnClickedCancel);
    return b;
}

GameObject* BuildRegistAccount(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "RegistAccount");
    auto* view = b.Target<csRegistAccount>();
    b.Node("Title").Node("Titlelayount").Label("Titlekor");
    // The sound tables address a button by its path below the template root, here
    // Bottom/ConfirmButton, so renaming or moving either node cuts the button off from its sound
    // row.
    eng::Button* confirm = b.Node("Bottom").Button("ConfirmButton", &csRegistAccount::OnClickedConfirm);
    b.At(confirm).Label("Label");
    // The boxes have separate handlers, so the number in node name, field and method must agree; a
    // swapped pair would tick the wrong agreement.
    view->m_tgAgree0 = b.TickToggle("Agree0", &csRegistAccount::AgreeToggle0);
    view->m_tgAgree1 = b.TickToggle("Agree1", &csRegistAccount::AgreeToggle1);
    view->m_tgAgree2 = b.TickToggle("Agree2", &csRegistAccount::AgreeToggle2);
    view->m_tgAgree3 = b.TickToggle("Agree3", &csRegistAccount::AgreeToggle3);
    view->m_PrivacyConfirm = b.Node("PrivacyConfirm");
    view->m_PrivacyConfirm_arab = b.Node("PrivacyConfirm_arab");
    // A second builder that stands on the group node: the two buttons made through it land under
    // Languagebtns, so switching off that one object hides both.
    csTreeBuilder languages = b.Node("Languagebtns");
    view->m_objLanguagebtns = languages;
    view->m_btnEnglish = languages.Button("English", &csRegistAccount::OnClickedEnglish)->gameObject();
    view->m_btnArabi = languages.Button("Arabi", &csRegistAccount::OnClickedArabi)->gameObject();
    return b;
}

GameObject* BuildLanguage(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "LanguageSelectView");
    auto* view = b.Target<csLanguageSelectView>();
    view->m_btnExit = b.Exit("Exit", &csLanguageSelectView::OnClickedExit)->gameObject();
    view->m_objContents.emplace_back(b.Node("Contents").obj());
    b.Button("Arabi", &csLanguageSelectView::OnClickedArabi);
    b.Button("English", &csLanguageSelectView::OnClickedEnglish);
    return b;
}

GameObject* BuildServeritem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Serveritem");
    auto* item = b.Target<csServeritem>();
    // The row's root is itself the button, so there is no child button to look for.
    b.AsButton(&csServeritem::OnClickServeritem);
    item->m_strName = b.Label("Name");
    item->m_objNew = b.Node("New");
    item->m_strServerstate = b.Label("State");
    item->m_imgServerstate = b.Image("StateImage");
    // Icon and user name share the Account node, so they can be shown or hidden together.
    csTreeBuilder account = b.Node("Account");
    item->m_imgOperatoricon = account.Image("Icon");
    item->m_strUsername = account.Label("Username");
    return b;
}

GameObject* BuildServerselect(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Serverselectview");
    auto* view = b.Target<csServerselectview>();
    // The row template is looked up during the build, hence csServeritem has to be registered
    // before this screen is built.
    view->m_pfServeritem = eng::Resources::Load<eng::ObjectTemplate>(csServeritem::kTemplatePath);
    view->m_tfServerlist = b.Node("Serverlist");
    view->m_btnRegion = b.Button("Region", &csServerselectview::OnClickedRegion)->gameObject();
    b.Exit("Exit", &csServerselectview::OnClickedExit);
    return b;
}

// The dated notice of a push consent (settings and terms): its text is the first child's first
// child. It stands where its opener puts it and takes no touch, so nothing under it is covered.
GameObject* BuildPushnotice(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Teagongji2");
    b.As(eng::LookRole::Free);
    b.Node("Frame").Label("Text")->SetRaycastTarget(false);
    return b;
}

// Target's result is not kept because no field is filled here, yet the call is needed: both
// handlers are csRegionselectview methods and act on that component.
GameObject* BuildRegionselect(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Regionselectview");
    b.Target<csRegionselectview>();
    // The one region the servers serve; a choice only closes the screen.
    b.Node("Regions").Button("Global", &csRegionselectview::OnClickedRegionbutton, std::string("GLOBAL"));
    b.Exit("Exit", &csRegionselectview::OnClickedExit);
    return b;
}

}  // namespace

void RegisterSettingsTemplates() {
    // Rows and child screens first: the screens look their templates up when built.
    csUITemplates::Register(csServeritem::kTemplatePath, BuildServeritem);
    // BuildSetting loads this path and the next one, which is why both come ahead of it.
    csUITemplates::Register(csRegistCommander::kTemplatePath, BuildRegistCommander);
    csUITemplates::Register(csRegistAccount::kTemplatePath, BuildRegistAccount);
    csUITemplates::Register(csLanguageSelectView::kTemplatePath, BuildLanguage);
    csUITemplates::Register(csServerselectview::kTemplatePath, BuildServerselect);
    csUITemplates::Register(csRegionselectview::kTemplatePath, BuildRegionselect);
    csUITemplates::Register(csSettingView::kPushToastPath, BuildPushnotice);
    // Comes after the two templates its builder loads. The coupon panel is not in this list
    // because it arrives with this tree.
    csUITemplates::Register(csSettingView::kTemplatePath, BuildSetting);
}
