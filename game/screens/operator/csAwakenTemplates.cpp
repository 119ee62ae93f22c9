// The templates of the awakening ladder: the screen with its three popups, one row and one dot.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/operator/csAwakenView.h"
#include "game/screens/operator/csAwakenpopups.h"
#include "game/screens/operator/csMarketBanner.h"
#include "game/screens/operator/csOperatorTemplates.h"
#include "game/screens/operator/csPublicEssencepopup.h"
#include "game/ui/csSpeech.h"
#include "game/ui/csTemplateParts.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;
using templateparts::Hidden;
using templateparts::Template;

// The row: its first child "Content" holds everything the scroll hides away from the middle.
GameObject* BuildAwakentable(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Awakentable");
    // Comes before the buttons, because their handlers are members of csAwakentable and need this
    // component to act on.
    auto* row = b.Target<csAwakentable>();
    // The whole row is a button. The Plus button inside it has a separate handler.
    b.AsButton(&csAwakentable::OnClickedAwaken);
    // A new visible part of the row belongs under this node; placed on the root, it would stay in
    // sight when the scroll hides the content.
    csTreeBuilder content = b.Node("Content");
    row->m_strAwakennum = content.Label("Awakennum");
    row->m_imgAwakenicon = content.Image("Awakenicon");
    row->m_strAttack = content.Label("Attack");
    csTreeBuilder skill = content.Node("Skill");
    row->m_Skillback = skill;
    row->m_imgSkillicon = skill.Image("Skillicon");
    // The marks are children of the icon and so hide along with it. All three start hidden, so a
    // fresh row claims no skill type.
    csTreeBuilder marks = skill.At(row->m_imgSkillicon.get()).Node("Marks");
    for (const char* type : {"WEAPON", "PASSIVE", "ACTIVE"}) Hidden(marks.Node(type));
    csTreeBuilder skin = content.Node("Skin");
    row->m_Skinback = skin;
    row->m_imgSkinicon = skin.Image("Skinicon");
    csTreeBuilder essence = content.Node("Essence");
    row->m_objEssenceicon = essence;
    // At moves the builder onto the image's own object, so the count is attached to the icon and
    // not to the Essence node around it.
    csTreeBuilder icon = essence.At(essence.Image("Icon"));
    icon.Count();
    content.Button("Plus", &csAwakentable::OnClickedPlusessence);
    row->m_strNeedcount = content.Label("Needcount");
    // Both backs start hidden, so a row that is not filled yet shows neither of them.
    row->m_objClearback = Hidden(content.Node("Clearback"));
    row->m_objUnlockback = Hidden(content.Node("Unlockback"));
    return b;
}

GameObject* BuildAwakennemo(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Awakennemo");
    // A dot has no component of its own besides the image; any change to its look has to come from
    // the code that creates it.
    b.Add<eng::Image>();
    return b;
}

csAwakenquestionpopup* BuildQuestion(const csTreeBuilder& at, csAwakenView* view) {
    csTreeBuilder b = at.Node("Questionpopup");
    // From here on the handlers belong to the popup: OK and Cancel call its methods, not those of
    // the view.
    auto* popup = b.Target<csAwakenquestionpopup>();
    // The one popup of the three that is given the view, so the view must exist before this
    // function is called.
    popup->m_lpParent = view;
    popup->m_strAttack = b.Label("Attack");
    csTreeBuilder skill = b.Node("Skill");
    popup->m_Skillback = skill;
    popup->m_imgLeftSkillicon = skill.Image("Skillicon");
    popup->m_imgLeftSkillicon_common = skill.Image("Skilltype");
    csTreeBuilder skin = b.Node("Skin");
    popup->m_Skinback = skin;
    popup->m_imgSkinicon = skin.Image("Skinicon");
    // Keeps the object rather than the image, so the field can switch the icon on and off but has
    // no direct hold on its sprite.
    popup->m_objEssenceicon = b.Image("Essenceicon")->gameObject();
    popup->m_strNeedcount = b.Label("Needcount");
    popup->m_strMycount = b.Label("Mycount");
    b.Button("OK", &csAwakenquestionpopup::OnClickedOK);
    b.Button("Cancel", &csAwakenquestionpopup::OnClickedCancel);
    // The popup is hidden but already built, and the returned pointer lets the view show it later
    // without searching for it.
    Hidden(b);
    return popup;
}

csAwakenResult* BuildResult(const csTreeBuilder& at) {
    csTreeBuilder b = at.Node("AwakenResult");
    auto* popup = b.Target<csAwakenResult>();
    csTreeBuilder holder = b.Node("Operator");
    popup->m_objOperator = holder;
    // The drawing sits one level below the holder. The popup's field refers to the holder, so code
    // that needs the graphic has to look beneath it.
    holder.Node("Art", {600.f, 900.f}).Add<eng::SkeletonGraphic>();
    popup->m_imgAwakenicon = b.Image("Awakenicon");
    popup->m_strAttack = b.Label("Attack");
    csTreeBuilder skill = b.Node("Skill");
    popup->m_Skillback = skill;
    popup->m_imgSkillicon = skill.Image("Skillicon");
    csTreeBuilder skin = b.Node("Skin");
    popup->m_Skinback = skin;
    popup->m_imgSkinicon = skin.Image("Skinicon");
    csTreeBuilder balloon = b.Node("Balloon");
    auto* speech = balloon.Add<csSpeech>();
    speech->m_textBalloon = balloon.Label("Text");
    popup->m_Balloon = speech;
    // Hidden separately from the popup: showing the result does not bring up the balloon, which
    // must be switched on by itself.
    Hidden(balloon);
    b.Exit("Exit", &csAwakenResult::OnClickedExit);
    Hidden(b);
    return popup;
}

csNoessencepopup* BuildNoessence(const csTreeBuilder& at) {
    csTreeBuilder b = at.Node("Noessencepopup");
    // This popup has no fields to fill, only its three buttons.
    auto* popup = b.Target<csNoessencepopup>();
    b.Button("Exchange", &csNoessencepopup::OnClickedExchangeessence);
    b.Button("Mission", &csNoessencepopup::OnClickedMission);
    b.Button("Cancel", &csNoessencepopup::OnClickedCancel);
    Hidden(b);
    return popup;
}

GameObject* BuildAwakenView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "AwakenView");
    auto* view = b.Target<csAwakenView>();
    // The view receives templates, not finished objects: the ladder is empty after this function,
    // and rows and dots are created from these later.
    view->m_pfPublicEssencepopup = Template(csPublicEssencepopup::kTemplatePath);
    view->m_pfAwakentable = Template(csAwakenView::kRowTemplatePath);
    view->m_pfNemo = Template(csAwakenView::kDotTemplatePath);

    csTreeBuilder ladder = b.Node("Ladder");
    auto* scroll = ladder.Add<eng::ScrollRect>();
    // The ladder scrolls sideways only.
    scroll->SetVertical(false);
    view->m_srAwakentable = scroll;
    // The rows go into Awakenlist, the inner of the two nodes, which is also what the scroll moves
    // as its content.
    csTreeBuilder rows = ladder.Node("Viewport").Node("Awakenlist");
    view->m_tfAwakenparent = rows;
    if (eng::RectTransform* rt = rows.obj()->rectTransform()) scroll->SetContent(rt);
    // The target of this builder is still the view, so scrolling reports there, as does the slider
    // below.
    ladder.On(scroll->onValueChanged, &csAwakenView::OnAwakenlistChanged);
    view->m_tfNemoparent = b.Node("Nemolist");
    view->m_sldLader = b.Slider("Lader", &csAwakenView::OnLaderChanged);
    view->m_imgCommonessece = b.Image("Commonessence");
    view->m_strEssencecount = b.Label("Essencecount");
    view->m_objMarketplentitem = operatortemplates::MarketBanner(b, &csAwakenView::OnClickedMarketplanetitem);
    b.Exit("Exit", &csAwakenView::OnClickedExit);

    // The helpers take the builder by const reference and set their own target on a child node, so
    // the target of b remains the view.
    view->m_Questionpopup = BuildQuestion(b, view);
    view->m_AwakenResult = BuildResult(b);
    view->m_Noessencepopup = BuildNoessence(b);
    return b;
}

}  // namespace

// Must run before the awakening screen is opened. The row and dot paths belong to it as much as
// the screen's own, since the view takes its templates from them.
void RegisterOperatorAwakenTemplates() {
    csUITemplates::Register(csAwakenView::kRowTemplatePath, BuildAwakentable);
    csUITemplates::Register(csAwakenView::kDotTemplatePath, BuildAwakennemo);
    csUITemplates::Register(csAwakenView::kTemplatePath, BuildAwakenView);
}
