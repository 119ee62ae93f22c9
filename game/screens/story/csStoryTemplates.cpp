/*
 * Builds the story players, the tutorial overlay, its balloon and the tutorial popup as object
 * trees in code, and registers a builder for each under a template path. The builders also wire
 * the finished nodes into the fields of the view on the root, so a view finds its images, labels
 * and buttons already set. Child order is part of the contract: other code reaches some nodes by
 * index, so nodes must be added in the order shown. The players in turn load the character, video
 * and emotion templates through the same path constants that RegisterStoryTemplates uses.
 */
#include "game/screens/story/csStoryTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animation.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/render/VideoPlayer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/story/csEventView.h"
#include "game/screens/story/csEventView2.h"
#include "game/screens/story/csTutorialView.h"
#include "game/screens/story/csTutorialpopup.h"
#include "game/ui/csSpeech.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;

// Each of these paths is used twice, as the key for registering a builder and as the argument of
// Resources::Load in the player builders, so both uses must share the constant.
constexpr const char* kCharacter = "Prefabs/UI/Event/Character";
constexpr const char* kEmotion = "Prefabs/UI/Event/Emotion";
constexpr const char* kVideo = "Prefabs/UI/Event/Videoplayer";

GameObject* BuildCharacter(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Character");
    b.Add<eng::SkeletonGraphic>();
    // The builder converts to the GameObject it stands on, so the root of the new tree is what the
    // caller gets.
    return b;
}

GameObject* BuildEmotion(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Emotion");
    b.Add<eng::Animation>();
    return b;
}

GameObject* BuildVideo(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Videoplayer");
    b.Add<eng::VideoPlayer>();
    return b;
}

csSpeech* Balloon(const csTreeBuilder& at) {
    csTreeBuilder node = at.Node("Speech");
    auto* speech = node.Add<csSpeech>();
    speech->m_textBalloon = node.Label("Text");
    return speech;
}

// Child 0 the background (its child 0 the movie cover), child 1 the content (scaled on short
// screens), then the stage's camera.
template <class View>
GameObject* BuildStoryplayer(GameObject* parent, const char* name) {
    csTreeBuilder b = csTreeBuilder::Root(parent, name);
    // View needs the members assigned below plus OnClickedNext and OnClickedSkip; a class lacking
    // one of them fails to compile when the template is instantiated for it.
    auto* view = b.Target<View>();
    csTreeBuilder background = b.Node("Background");
    view->m_imgBackground = background.template Add<eng::Image>();
    background.Node("Cover")->SetActive(false);
    // Must be added right after Background: BuildEventView2 picks this node up again as child 1 of
    // the root.
    csTreeBuilder content = b.Node("Content");
    csTreeBuilder stage = content.Node("Stage");
    view->m_tfLeftparent = stage.Node("Left").obj();
    view->m_tfRightparent = stage.Node("Right").obj();
    view->m_tfCenterparent = stage.Node("Center").obj();
    csTreeBuilder tag = content.Node("Nametag");
    view->m_strOperatorname = tag.Label("Name");
    view->m_Speech = Balloon(content);
    // The view keeps the button's object rather than the button, while Skip is wired to its
    // handler and not kept.
    view->m_btnNext = content.Button("Next", &View::OnClickedNext)->gameObject();
    content.Button("Skip", &View::OnClickedSkip);
    view->m_pfCharacter = eng::Resources::Load<eng::ObjectTemplate>(kCharacter);
    view->m_pfVideoplayer = eng::Resources::Load<eng::ObjectTemplate>(kVideo);
    return b;
}

GameObject* BuildEventView2(GameObject* parent) {
    GameObject* obj = BuildStoryplayer<csEventView2>(parent, "EventView2");
    auto* view = obj->GetComponent<csEventView2>();
    // Carries on in the Content node the shared builder made, so Centerevent comes after Skip as
    // its last child.
    csTreeBuilder content(obj->GetChild(1));
    view->m_imgCenterevent = content.Image("Centerevent");
    view->m_imgCenterevent->gameObject()->SetActive(false);
    view->m_pfEmotion = eng::Resources::Load<eng::ObjectTemplate>(kEmotion);
    return obj;
}

GameObject* BuildTutorialpopup(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Tutorialpopup");
    auto* popup = b.Target<csTutorialpopup>();
    popup->m_imgScreen = b.Image("Screen");
    popup->m_strContent = b.Label("Content");
    csTreeBuilder next = b.Node("Next");
    next.AsButton(&csTutorialpopup::OnClickedNext);
    popup->m_strNextbtn = next.Label("Text");
    return b;
}

// Child 0 the guide's picture, child 1 the balloon (its child 0 the text).
GameObject* BuildTutorialballoon(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "TutorialNew");
    b.Image("Guide");
    csTreeBuilder node = b.Node("Speech");
    // csTutorialView takes child 1 of the balloon for its csSpeech and that node's child 0 for the
    // text to mirror, so Guide has to stay ahead of Speech.
    auto* speech = node.Add<csSpeech>();
    speech->m_textBalloon = node.Label("Text");
    return b;
}

GameObject* BuildTutorialView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "TutorialView");
    auto* view = b.Target<csTutorialView>();
    csTreeBuilder content = b.Node("Content");
    view->m_imgBlackback = content.Image("Blackback");
    // Hole 0 is a plain image, hole 1 a button that passes the step. CoShowStep tells them apart
    // by index and leaves hole 1 out while the Pressanykey label is showing, so the two must not
    // be swapped.
    view->m_objHoles[0] = content.Image("Hole")->gameObject();
    view->m_objHoles[1] = content.Button("Passhole", &csTutorialView::OnClickedHole)->gameObject();
    view->m_strPressanykey = content.Label("Pressanykey");
    for (auto& hole : view->m_objHoles) hole->SetActive(false);
    return b;
}

}  // namespace

void RegisterStoryTemplates() {
    csUITemplates::Register(csTutorialView::kBalloonPath, BuildTutorialballoon);
    csUITemplates::Register(csTutorialView::kTemplatePath, BuildTutorialView);
    csUITemplates::Register(csTutorialpopup::kTemplatePath, BuildTutorialpopup);
    csUITemplates::Register(kCharacter, BuildCharacter);
    csUITemplates::Register(kEmotion, BuildEmotion);
    csUITemplates::Register(kVideo, BuildVideo);
    csUITemplates::Register(csEventView2::kTemplatePath, BuildEventView2);
    // Wrapped in a lambda because the shared builder also takes the root's name, which a
    // registered builder is not given.
    csUITemplates::Register(csEventView::kTemplatePath, [](GameObject* parent) {
        return BuildStoryplayer<csEventView>(parent, "EventView");
    });
}
