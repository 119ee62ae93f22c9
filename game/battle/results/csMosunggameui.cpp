/*
 * Keeps the decoy battle's display in step with the battle. InitMosunggameui sets the starting
 * figures, after which the battle passes in absolute wave, kill and HP values, while gold is read
 * again from the user manager. The boss button and its waiting marker hand over to each other
 * between OnClickedCallboss and NextWave. Two coroutines end what is timed: the gold gain and the
 * closing chat window.
 */
#include "game/battle/results/csMosunggameui.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUIView.h"

namespace {

eng::SkeletonGraphic* Figure(eng::GameObject* holder) {
    return holder != nullptr ? holder->GetComponent<eng::SkeletonGraphic>() : nullptr;
}

// Does nothing on an object without an Animation, but obj itself must not be null.
void PlayClip(eng::GameObject* obj, std::string_view clip) {
    if (auto* anim = obj->GetComponent<eng::Animation>()) anim->Play(clip);
}

}  // namespace

void csMosunggameui::RedrawGold() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (m_strGold) m_strGold->SetText(csUserManager::GoldText(um != nullptr ? um->m_lGold : 0));
}

void csMosunggameui::InitMosunggameui(csHero* decoy) {
    RedrawGold();
    if (m_strWavecount) m_strWavecount->SetText("1");
    if (m_strKillcount) m_strKillcount->SetText("0");
    if (eng::SkeletonGraphic* art = Figure(m_Decoyspine.get())) {
        const eng::SkeletonAnimation* own = decoy != nullptr ? decoy->m_lpSkeletonAnimation.get() : nullptr;
        // The figure borrows the battle decoy's skeleton data. Data and skin are set before
        // Initialize(true), which rebuilds the figure from them.
        if (own != nullptr) art->SetSkeletonData(own->skeletonData());
        art->initialSkinName = "default";
        art->Initialize(true);
        art->Advance(0.f);
        art->ClearTracks();
        art->SetAnimation(0, "idle", true);
        // Advancing by 0 applies the first idle pose without moving time, so the rectangle is
        // fitted to that pose.
        art->Advance(0.f);
        art->MatchRectTransformWithBounds();
    }
    if (eng::Slider* bar = m_Decoyenergyui.get()) {
        const float hp = decoy != nullptr ? static_cast<float>(decoy->TOTALHP()) : 0.f;
        // The maximum goes first so that the value is set against the new range; the bar starts
        // full.
        bar->SetMaxValue(hp);
        bar->SetValue(hp);
    }
}

// The amount is only shown, not added: the total comes from the user manager, which must already
// include the gain.
void csMosunggameui::PlusGold(int gold) {
    RedrawGold();
    eng::Text* plus = m_strPlusgold.get();
    if (plus == nullptr) return;
    plus->SetText("+" + std::to_string(gold));
    if (eng::Transform* parent = plus->transform()->parent()) parent->gameObject()->SetActive(true);
    // Restarts the hiding timer. With gains at 0 and 2 seconds, the old timer would hide the
    // second after half a second; now it stays until 4.5.
    StopCoroutine("CoHidePlusgold");
    StartCoroutine(CoHidePlusgold(), "CoHidePlusgold");
}

eng::Task csMosunggameui::CoHidePlusgold() {
    co_await eng::WaitSeconds(kGainSeconds);
    if (eng::Text* plus = m_strPlusgold.get())
        if (eng::Transform* parent = plus->transform()->parent()) parent->gameObject()->SetActive(false);
}

// With a threshold of 5, wave 5 shows the button unless a called boss is pending. In that case the
// button stays hidden for this wave, the marker is cleared, and wave 6 can offer it again.
void csMosunggameui::NextWave(int32_t wave, int32_t threshold) {
    if (m_strWavecount) m_strWavecount->SetText(std::to_string(wave));
    // Has to be read before the marker is switched off below.
    const bool pending = m_objWatingboss && m_objWatingboss->activeSelf();
    if (m_btnCallboss) m_btnCallboss->SetActive(wave >= threshold && !pending);
    if (m_objWatingboss) m_objWatingboss->SetActive(false);
}

// Takes the HP left, not the damage, on the scale InitMosunggameui gave the bar. At 0 or below,
// the figure plays "destroy" once without looping.
void csMosunggameui::DecoyHP(float hp) {
    if (m_Decoyenergyui) m_Decoyenergyui->SetValue(hp);
    if (hp > 0.f) return;
    if (eng::SkeletonGraphic* art = Figure(m_Decoyspine.get())) {
        art->ClearTracks();
        art->SetAnimation(0, "destroy", false);
        art->Advance(0.f);
        art->MatchRectTransformWithBounds();
    }
}

void csMosunggameui::DestroyMonster(int32_t killcount) {
    if (m_strKillcount) m_strKillcount->SetText(std::to_string(killcount));
}

void csMosunggameui::ShowChatalim() {
    if (eng::GameObject* chat = m_btnChat.get())
        if (eng::GameObject* mark = chat->FindChild("Alimicon")) mark->SetActive(true);
}

// The marker is up before the manager is called, so a NextWave reached from that call would
// already see the boss as pending.
void csMosunggameui::OnClickedCallboss() {
    if (m_btnCallboss) m_btnCallboss->SetActive(false);
    if (m_objWatingboss) m_objWatingboss->SetActive(true);
    if (csGameManager* gm = csGameManager::INSTANCE.get()) gm->MosungCallBoss();
}

void csMosunggameui::OnClickedChatting() {
    // While closing, the window is still active, so another click would start the closing again.
    if (m_bChatbusy) return;
    const csLobbyHub* hub = csLobbyHub::CURRENT;
    eng::GameObject* chat = hub != nullptr ? hub->ChatView() : nullptr;
    if (chat == nullptr) return;
    csUIView::MoveOnCanvas(chat);
    if (chat->activeSelf()) {
        chat->SendMessage("SetChatParent", static_cast<eng::Object*>(gameObject()));
        PlayClip(chat, "Ani_UI_ChatBox_Out");
        // The window stays active for kChatCloseSeconds so that the closing clip can be seen.
        StartCoroutine(CoCloseChat(chat), "CoCloseChat");
        return;
    }
    // Opening the chat clears the mark that ShowChatalim set.
    if (eng::GameObject* button = m_btnChat.get())
        if (eng::GameObject* mark = button->FindChild("Alimicon")) mark->SetActive(false);
    chat->SetActive(true);
    chat->SendMessage("SetChatParent", static_cast<eng::Object*>(gameObject()));
    PlayClip(chat, "Ani_UI_ChatBox_In");
}

eng::Task csMosunggameui::CoCloseChat(eng::GameObject* chat) {
    m_bChatbusy = true;
    // The window may be destroyed during the wait, so it is held by a Ref and checked afterwards.
    // The busy flag is cleared either way, or the chat button would stay dead.
    eng::Ref<eng::GameObject> keep = chat;
    co_await eng::WaitSeconds(kChatCloseSeconds);
    if (eng::GameObject* c = keep.get()) c->SetActive(false);
    m_bChatbusy = false;
}

void csGameManager::InitMosunggameui(eng::GameObject* background, csHero* decoy) {
    if (background == nullptr) return;
    if (auto* hud = background->GetComponent<csMosunggameui>()) hud->InitMosunggameui(decoy);
}

csMosunggameui* csMosunggameui::Build(eng::GameObject* back) {
    auto* hud = back->AddComponent<csMosunggameui>();
    auto label = [&](const char* name, eng::GameObject* parent) {
        return eng::GameObject::CreateUI(name, parent)->AddComponent<eng::Text>();
    };
    hud->m_strGold = label("Gold", back);
    // The gain label gets a holder of its own because PlusGold and CoHidePlusgold switch the
    // label's parent; directly under back, they would switch the whole background.
    eng::GameObject* gain = eng::GameObject::CreateUI("Plusgold", back);
    hud->m_strPlusgold = label("Text", gain);
    gain->SetActive(false);
    hud->m_strWavecount = label("Wavecount", back);
    hud->m_strKillcount = label("Killcount", back);
    hud->m_Decoyenergyui = eng::GameObject::CreateUI("Decoyenergy", back)->AddComponent<eng::Slider>();
    eng::GameObject* spine = eng::GameObject::CreateUI("Decoyspine", back);
    spine->AddComponent<eng::SkeletonGraphic>();
    hud->m_Decoyspine = spine;
    const csTreeBuilder b(back, hud);
    hud->m_btnCallboss = b.Button("Callboss", &csMosunggameui::OnClickedCallboss)->gameObject();
    hud->m_btnCallboss->SetActive(false);
    hud->m_objWatingboss = eng::GameObject::CreateUI("Watingboss", back);
    hud->m_objWatingboss->SetActive(false);
    hud->m_btnChat = b.Button("Chat", &csMosunggameui::OnClickedChatting)->gameObject();
    // ShowChatalim and OnClickedChatting find this mark by name, so the name must match theirs.
    eng::GameObject::CreateUI("Alimicon", hud->m_btnChat.get())->SetActive(false);
    return hud;
}
