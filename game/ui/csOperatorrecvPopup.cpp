/*
 * Shows a full-size popup for a received operator or skin, with art, a line of text and a speech
 * balloon. Each static Show method builds the popup through Create and then runs one of three
 * fills, which share BeginFill for the state and LoadArt for the picture. The two plain fills
 * start a delayed coroutine for the balloon, which the skip button can bring forward. FixedUpdate
 * measures the open time, which holds back the exit button and finally closes the popup. The
 * registration at the end builds the object tree that Create loads, and the fills depend on its
 * child order.
 */
#include "game/ui/csOperatorrecvPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Animation.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/data/csJsondatas.h"
#include "game/state/csUserManager.h"
#include "game/ui/csSpeech.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"
#include "game/ui/csUIView.h"

namespace {

// Returns a borrowed pointer that stays valid while the store keeps the row, or null when the
// store or the operator is absent.
const jsOperatordata* OperatorRow(int32_t index) {
    const csJsondatas* store = csJsondatas::INSTANCE.get();
    if (!store) return nullptr;
    auto it = store->m_hashOperators.find(index);
    return it == store->m_hashOperators.end() ? nullptr : it->second.get();
}

std::string PopupText(std::string_view key) {
    const csJsondatas* store = csJsondatas::INSTANCE.get();
    return store ? store->m_Popupcodes.GetText(key) : std::string();
}

std::string NameOf(const jsOperatordata* row) { return row && row->NAME ? *row->NAME : std::string(); }

// D3 pads to three digits: 7 gives Operator007_N_SkeletonData, while 4000 keeps its four.
std::string ArtPath(int32_t operatorindex) {
    return eng::Format("Spine/Char/Operator{0:D3}_N_SkeletonData", operatorindex);
}

}  // namespace

csOperatorrecvPopup* csOperatorrecvPopup::Create(eng::Transform* parent) {
    auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kTemplate);
    eng::GameObject* obj = tmpl ? eng::Instantiate(tmpl) : nullptr;
    auto* popup = obj ? obj->GetComponent<csOperatorrecvPopup>() : nullptr;
    // A template without this component is of no use, so its instance is destroyed rather than
    // left in the scene.
    if (!popup) {
        if (obj) eng::Destroy(obj);
        return nullptr;
    }
    // Parenting comes first, because the local scale and positions set below are relative to the
    // parent.
    if (parent) obj->SetParent(parent->gameObject(), false);
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    if (auto* rt = obj->rectTransform()) rt->SetAnchoredPosition({0.f, 0.f});
    return popup;
}

eng::GameObject* csOperatorrecvPopup::ShowOperatorrecvPopup(int32_t operatorindex, eng::Transform* parent) {
    csOperatorrecvPopup* p = Create(parent);
    if (!p) return nullptr;
    p->InitOperatorrecvPopup(operatorindex);
    return p->gameObject();
}

// The object is returned even when the fill finds no matching or owned skin; it then has no art or
// text, so a non-null result does not mean that a skin is shown.
eng::GameObject* csOperatorrecvPopup::ShowOperatorskinrecvPopup(int32_t operatorindex, int32_t skinindex,
                                                                eng::Transform* parent) {
    csOperatorrecvPopup* p = Create(parent);
    if (!p) return nullptr;
    p->InitOperatorskinrecvPopup(operatorindex, skinindex);
    return p->gameObject();
}

// The unused number and the flag select the three-argument fill, which ignores both values.
eng::GameObject* csOperatorrecvPopup::ShowOperatorDamagecutrecvPopup(int32_t operatorindex, int32_t unused,
                                                                     eng::Transform* parent, bool flag) {
    csOperatorrecvPopup* p = Create(parent);
    if (!p) return nullptr;
    p->InitOperatorrecvPopup(operatorindex, unused, flag);
    return p->gameObject();
}

// Relies on the art being child 0 of the holder; the template adds the balloon to the same holder
// after it.
eng::SkeletonGraphic* csOperatorrecvPopup::Art() const {
    eng::GameObject* holder = m_objOperator.get();
    eng::GameObject* first = holder ? holder->GetChild(0) : nullptr;
    return first ? first->GetComponent<eng::SkeletonGraphic>() : nullptr;
}

// Restarts the open time, so the closing limits count from the fill. It also switches on the
// holder, which the template leaves off and without which neither art nor balloon could appear.
void csOperatorrecvPopup::BeginFill(int32_t operatorindex) {
    m_fOpentime = 0.f;
    m_bTouched = false;
    m_iOperatorindex = operatorindex;
    if (eng::GameObject* o = m_objOperator.get()) o->SetActive(true);
}

bool csOperatorrecvPopup::LoadArt(const std::string& path) {
    eng::SkeletonGraphic* art = Art();
    if (!art) return false;
    // The path is set first, so that Initialize builds from it, and the rectangle is fitted last,
    // to the skeleton just built. Both later steps run even if the path did not load.
    const bool loaded = art->SetSkeletonDataPath(path);
    art->Initialize(true);
    art->MatchRectTransformWithBounds();
    return loaded;
}

void csOperatorrecvPopup::InitOperatorrecvPopup(int32_t operatorindex) {
    BeginFill(operatorindex);
    LoadArt(ArtPath(operatorindex));
    if (eng::Text* t = m_strContent.get())
        t->SetText(eng::Format(PopupText("csOperatorrecvPopup1-4"), NameOf(OperatorRow(operatorindex))));
    // The name must match the one OnClickedSkip passes to StopCoroutine, or a skipped popup would
    // speak again after the delay.
    StartCoroutine(CoOperatorspeech(), "CoOperatorspeech");
}

void csOperatorrecvPopup::InitOperatorskinrecvPopup(int32_t operatorindex, int32_t skinindex) {
    BeginFill(operatorindex);
    const csJsondatas* store = csJsondatas::INSTANCE.get();
    // This and the later early returns leave the popup open with its holder on, but without art,
    // text or speech.
    if (!store) return;
    auto skins = store->m_hashOperatorSkindatas.find(operatorindex);
    if (skins == store->m_hashOperatorSkindatas.end() || !skins->second || skins->second->empty()) return;
    // Only a skin row that matches and a skin the player owns is shown.
    const jsSkinResources* match = nullptr;
    // With duplicate rows the first match wins.
    for (const jsSkinResources& r : *skins->second) {
        if (r.SKININDEX == skinindex) {
            match = &r;
            break;
        }
    }
    const csUserManager* um = csUserManager::INSTANCE.get();
    // Owned skins sit among the player's items under their skin number; the key being there is
    // enough, and the count is not read.
    const bool owned = um && um->m_hashMyitems.count(skinindex) > 0;
    if (!match || !owned) return;
    LoadArt("Spine/Char/" + match->PREFAB.value_or(std::string()));
    if (eng::Text* t = m_strContent.get())
        t->SetText(eng::Format(PopupText("csOperatorrecvPopup1-3"), NameOf(OperatorRow(operatorindex))));
    StartCoroutine(CoOperatorspeech(), "CoOperatorspeech");
}

void csOperatorrecvPopup::InitOperatorrecvPopup(int32_t operatorindex, int32_t, bool) {
    bool owned = false;
    if (const csUserManager* um = csUserManager::INSTANCE.get()) {
        // The map is keyed by the owned id, so finding an operator by its number takes a scan over
        // the values.
        for (const auto& [id, op] : um->m_hashMyoperators) {
            if (op.m_iOperatorindex == operatorindex) {
                owned = true;
                break;
            }
        }
    }
    BeginFill(operatorindex);
    // Clears the result of an earlier popup, as the value is static and outlives each instance.
    RETTYPE = 0;
    LoadArt(ArtPath(operatorindex));
    if (eng::SkeletonGraphic* art = Art()) {
        art->SetAnimation(0, "ingame_idle", true);
        if (owned) {
            art->SetColor({1.f, 1.f, 1.f, 1.f});
            art->SetMaterial(m_DefaultSkeleton.get());
        } else {
            art->SetColor({0.6f, 0.6f, 0.6f, 1.f});
            art->SetMaterial(m_Gray.get());
        }
        // Runs after the ownership tint so that black replaces both white and grey. An unset
        // preference counts as true and keeps the tint.
        if (!eng::PlayerPrefs::GetBool("ISVIEWOPERATOR", true)) art->SetColor({0.f, 0.f, 0.f, 1.f});
    }
    if (eng::Text* t = m_strContent.get()) {
        // Emptied first, so an operator without a data row shows no text at all.
        t->SetText("");
        if (const jsOperatordata* row = OperatorRow(operatorindex))
            t->SetText(eng::Format(PopupText(owned ? "csOperatorrecvPopup1-1" : "csOperatorrecvPopup1-2"),
                                   NameOf(row)));
    }
}

void csOperatorrecvPopup::OperatorspeechStep() {
    const csJsondatas* store = csJsondatas::INSTANCE.get();
    csSpeech* balloon = m_Balloon.get();
    if (!store || !balloon) return;
    // Operators beyond the speech table have no lines.
    if (m_iOperatorindex < 0 ||
        m_iOperatorindex >= static_cast<int32_t>(store->m_hashOperatorspeeches2.size()))
        return;
    const auto& table = store->m_hashOperatorspeeches2[static_cast<std::size_t>(m_iOperatorindex)];
    if (!table) return;
    auto it = table->find(11);
    if (it == table->end() || it->second.empty()) return;
    const int count = static_cast<int>(it->second.size());
    // Relies on Range leaving out its upper bound: with one line, count is 1 and the index can
    // only be 0.
    const std::string& text = it->second[static_cast<std::size_t>(eng::Random::Range(0, count))];
    // OnClickedSkip reads this active flag to tell that the line is already showing.
    balloon->gameObject()->SetActive(true);
    balloon->InitSpeech(std::string_view(text), false, 0, false);
}

eng::Task csOperatorrecvPopup::CoOperatorspeech() {
    // The delay equals the 2.5 s length of the opening clip.
    co_await eng::WaitSeconds(2.5f);
    OperatorspeechStep();
}

// Jumps to the zero-length second clip and speaks at once. The open time is not touched, so the
// exit button still waits for kMinOpentime.
void csOperatorrecvPopup::OnClickedSkip() {
    if (auto* ani = GetComponent<eng::Animation>()) {
        ani->Stop();
        ani->Play("Ani_UI_Operatorrecvpopup2");
    }
    csSpeech* balloon = m_Balloon.get();
    if (balloon && balloon->gameObject()->activeSelf()) return;
    // Stopped before speaking; otherwise the pending coroutine would start the balloon a second
    // time.
    StopCoroutine("CoOperatorspeech");
    OperatorspeechStep();
}

void csOperatorrecvPopup::OnClickedExit() {
    // A tap that comes too early is dropped, not remembered.
    if (m_fOpentime >= kMinOpentime) eng::Destroy(gameObject());
}

// Leaves without the minimum time. RETTYPE is static, so the choice can still be read after the
// popup is destroyed.
void csOperatorrecvPopup::OnClickedLobbyedit() {
    RETTYPE = 4;
    eng::Destroy(gameObject());
}

void csOperatorrecvPopup::OnClickedLibrary() {
    RETTYPE = 5;
    eng::Destroy(gameObject());
}

void csOperatorrecvPopup::Start() {
    // The base start runs first; then the template's 1280 by 720 gives way to the real canvas
    // size.
    csTouchpopup::Start();
    eng::GameObject* canvas = csUIView::SceneCanvas();
    if (canvas && canvas->rectTransform() && gameObject()->rectTransform())
        gameObject()->rectTransform()->SetSizeDelta(canvas->rectTransform()->sizeDelta());
}

void csOperatorrecvPopup::FixedUpdate() {
    m_fOpentime += eng::Time::deltaTime;
    if (m_fOpentime < kMinOpentime) return;
    // A touch flag set early takes effect once 4.17 s have passed.
    if (m_bTouched) {
        eng::Destroy(gameObject());
        return;
    }
    // Automatic closing takes two steps: this one sets the flag, the next one destroys. ESCAPETIME
    // is shared, so if one popup stamps it at 10.0 s, a second popup of this kind has to wait
    // until after 10.9 s.
    if (eng::Time::time - csUIView::ESCAPETIME > 0.9f && m_fOpentime > kAutoClose) {
        m_bTouched = true;
        csUIView::ESCAPETIME = eng::Time::time;
    }
}

// ---- template ----

void csUITemplates::RegisterOperatorrecvpopup() {
    Register(csOperatorrecvPopup::kTemplate, [](eng::GameObject* parent) {
        csTreeBuilder root = csTreeBuilder::Root(parent, "Operatorrecvpopup", {1280.f, 720.f});
        root.As(eng::LookRole::Popup);
        root.Add<eng::Image>()->SetColor({0.f, 0.f, 0.f, 0.8f});
        auto* ani = root.Add<eng::Animation>();
        ani->AddClip({"Ani_UI_Operatorrecvpopup", 2.5f, false, {}});
        ani->AddClip({"Ani_UI_Operatorrecvpopup2", 0.f, false, {}});
        ani->SetClip("Ani_UI_Operatorrecvpopup");

        csTreeBuilder holder = root.Node("Operator", {1280.f, 720.f});
        // Must stay the first child of the holder, since Art looks it up by position.
        holder.Node("Art", {600.f, 700.f}).Add<eng::SkeletonGraphic>();
        holder->SetActive(false);
        auto* content = root.Node("Content", {900.f, 60.f}).Add<eng::Text>();

        csTreeBuilder balloonObj = holder.Node("Balloon", {400.f, 160.f});
        balloonObj.Add<eng::Image>();
        auto* balloonText = balloonObj.Node("Text", {380.f, 140.f}).Add<eng::Text>();
        auto* balloon = balloonObj.Add<csSpeech>();
        balloon->m_textBalloon = balloonText;
        // Starts hidden, which the skip button reads as not yet spoken.
        balloonObj->SetActive(false);

        auto makeButton = [&](const char* name) {
            csTreeBuilder b = root.Node(name, {200.f, 70.f});
            b.Add<eng::Image>();
            return b.Add<eng::Button>();
        };
        eng::Button* skip = makeButton("Skip");
        eng::Button* exit = makeButton("Exit");
        eng::Button* lobbyedit = makeButton("Lobbyedit");
        eng::Button* library = makeButton("Library");

        // The popup comes last, once its tree exists; its buttons bind to it then.
        auto* popup = root.Target<csOperatorrecvPopup>();
        popup->m_objOperator = holder;
        popup->m_strContent = content;
        popup->m_Balloon = balloon;
        popup->m_btnLobbyedit = lobbyedit;
        popup->m_btnLibrary = library;
        // These two materials serve the three-argument fill, which picks one by ownership.
        popup->m_DefaultSkeleton = eng::Resources::Load<eng::Material>("Materials/SkeletonDefault");
        popup->m_Gray = eng::Resources::Load<eng::Material>("Materials/SkeletonGray");
        root.On(skip->onClick, &csOperatorrecvPopup::OnClickedSkip);
        root.On(exit->onClick, &csOperatorrecvPopup::OnClickedExit);
        root.On(lobbyedit->onClick, &csOperatorrecvPopup::OnClickedLobbyedit);
        root.On(library->onClick, &csOperatorrecvPopup::OnClickedLibrary);
        return root.obj();
    });
}
