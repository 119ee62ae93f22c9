#include "game/screens/quest/csQuestTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/quest/csQuestitem.h"
#include "game/screens/quest/csQuestview.h"
#include "game/ui/csItem.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;

// A reward cell: its picture "Item" and a count "Count/Text" hidden until a count above 1.
GameObject* BuildRewardcell(GameObject* parent, const char* name) {
    csTreeBuilder b = csTreeBuilder::Root(parent, name);
    b.Add<csItem>();
    b.Image("Item");
    csTreeBuilder count = b.Node("Count");
    count.Label("Text");
    count->SetActive(false);
    return b;
}

void WireQuestitem(csTreeBuilder& b) {
    auto* item = b.Target<csQuestitem>();
    item->m_strIcontype = b.Label("Icontype");
    item->m_imgIconback = b.Image("Iconback");
    item->m_imgFill = b.Image("Fill");
    item->m_strTitle = b.Label("Title");
    item->m_strContent = b.Label("Content");
    item->m_imgQuesticon = b.Image("Questicon");
    item->m_sldProgress = b.Node("Progress").Add<eng::Slider>();
    item->m_strProgress = b.Label("Progresstext");
    item->m_tfRewardparent = b.Node("Rewards");
    item->m_pfGameitem = eng::Resources::Load<eng::ObjectTemplate>(csQuestview::kRewardcell);
    b.Button("Reward", &csQuestitem::OnClickedReward);
    csTreeBuilder reward = b.At(b->FindChild("Reward"));
    for (const char* look : {"Recved", "Complete", "Disable"}) reward.Node(look)->SetActive(false);
    item->m_btnReward = reward.obj();
    csTreeBuilder stamp = b.Node("Completestamp");
    stamp->SetActive(false);
    item->m_objComplete = stamp.obj();
    item->eng_Create();
}

GameObject* BuildQuestitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Questitem");
    WireQuestitem(b);
    return b;
}

GameObject* BuildQuestview(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Questview");
    auto* view = b.Target<csQuestview>();
    csTreeBuilder menus = b.Node("Leftmenus");
    for (int32_t slot = 1; slot <= 3; ++slot) {
        eng::Button* tab = menus.Button("Tab" + std::to_string(slot), &csQuestview::OnClickedQuesttype, slot);
        csTreeBuilder at = menus.At(tab);
        at.Label("title")->SetText("TAB" + std::to_string(slot));
        at.Node("Alimicon")->SetActive(false);
        view->m_btnLeftmenus[static_cast<size_t>(slot)] = at.obj();
    }
    csTreeBuilder marker = b.Node("Selected");
    marker.Label("title");
    marker.Node("Alimicon")->SetActive(false);
    view->m_objSelected = marker.obj();
    csTreeBuilder scroll = b.Node("Scroll");
    scroll.Add<eng::ScrollRect>();
    view->m_tfQuestist = scroll.Node("Viewport").Node("Content").obj();
    view->m_pfQuestitem = eng::Resources::Load<eng::ObjectTemplate>(csQuestview::kItemTemplate);
    csTreeBuilder main = b.Node("Mainquest");
    WireQuestitem(main);
    view->m_objMainquest = main.obj();
    b.Target(view);
    csTreeBuilder none = b.Node("Nonealim");
    none->SetActive(false);
    view->m_objNonealim = none.obj();
    view->m_btnRecvall = b.At(b.Button("Recvall", &csQuestview::OnClickedRecvall)).obj();
    view->m_btnRecvall->SetActive(false);
    csTreeBuilder timelimit = b.Node("Timelimit");
    view->m_strTimelimit = timelimit.Label("Text");
    view->m_objTimelimit = timelimit.obj();
    b.Button("Exit", &csQuestview::OnClickedExit);
    return b;
}

GameObject* OpenOnCanvas(const char* path, GameObject* hideback) {
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(path);
    GameObject* canvas = csUIView::SceneCanvas();
    if (tmpl == nullptr || canvas == nullptr) return nullptr;
    GameObject* obj = eng::Instantiate(tmpl, canvas);
    if (obj == nullptr) return nullptr;
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (auto* rt = obj->rectTransform())
        if (auto* crt = canvas->rectTransform()) rt->SetSizeDelta(crt->sizeDelta());
    // An opener that holds the canvas would hide the new screen with it.
    if (auto* view = obj->GetComponent<csUIView>();
        view != nullptr && hideback != nullptr && !canvas->IsChildOf(hideback))
        view->m_objHideBack = hideback;
    obj->SetActive(true);
    return obj;
}

template <class T>
T* Opened(GameObject* obj) {
    return obj != nullptr ? obj->GetComponent<T>() : nullptr;
}

}  // namespace

eng::GameObject* ShowQuestview(eng::GameObject* hideback) {
    GameObject* obj = OpenOnCanvas(csQuestview::kTemplate, hideback);
    if (auto* view = Opened<csQuestview>(obj)) view->InitQuestview();
    return obj;
}

void RegisterQuestTemplates() {
    csUITemplates::Register(csQuestview::kRewardcell,
                            [](GameObject* parent) { return BuildRewardcell(parent, "Questrewardcell"); });
    csUITemplates::Register(csQuestview::kItemTemplate, BuildQuestitem);
    csUITemplates::Register(csQuestview::kTemplate, BuildQuestview);
}
