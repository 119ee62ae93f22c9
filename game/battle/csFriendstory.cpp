/*
 * Shows the friend's figure, feeds the balloon one line at a time and brings in the friend's ship
 * at the end. InitFriendstory() types the first line itself; FixedUpdate() then waits until the
 * balloon has finished and a touch or Escape is held, and asks NextSpeech() for more. When that
 * returns false, the friend is created and the panel destroyed.
 */
#include "game/battle/csFriendstory.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/text/Format.h"
#include "game/battle/csGameManager.h"
#include "game/state/csPrefkeys.h"
#include "game/ui/csSpeech.h"

void csFriendstory::InitFriendstory(std::vector<std::string> lines, int32_t operatorindex) {
    m_lstLines = std::move(lines);
    m_iOperatorindex = operatorindex;
    eng::GameObject* holder = m_objOperator.get();
    eng::GameObject* first = holder ? holder->GetChild(0) : nullptr;
    if (first != nullptr) {
        first->SetActive(true);
        if (auto* figure = first->GetComponent<eng::SkeletonGraphic>()) {
            // The index is padded to three digits: 12 gives "Operator012_N_SkeletonData". Path and
            // skin are set before Initialize(), which builds the figure from them, and the bounds
            // are matched after it.
            figure->SetSkeletonDataPath(
                eng::Format("Spine/Char/Operator{0:D3}_N_SkeletonData", operatorindex));
            figure->initialSkinName = "default";
            figure->Initialize(true);
            figure->MatchRectTransformWithBounds();
            // With the preference off, the figure is drawn as a black silhouette.
            const bool lit = eng::PlayerPrefs::GetBool(csPrefkeys::ISVIEWOPERATOR.text, true);
            figure->SetColor(lit ? eng::Color{1.f, 1.f, 1.f, 1.f} : eng::Color{0.f, 0.f, 0.f, 1.f});
        }
    }
    NextSpeech();
}

bool csFriendstory::NextSpeech() {
    if (m_lstLines.empty()) return false;
    // The balloon gets a view into the front line, so that line is erased after the call and not
    // before.
    if (csSpeech* balloon = m_Speech.get())
        balloon->InitSpeech(std::string_view(m_lstLines.front()), false, 0, false);
    m_lstLines.erase(m_lstLines.begin());
    m_bSpoken = true;
    return true;
}

void csFriendstory::FixedUpdate() {
    const csSpeech* balloon = m_Speech.get();
    // Without a typed line there is nothing to wait for: a touch ends the talk.
    const bool typed = !m_bSpoken || balloon == nullptr || balloon->ISFINISH();
    if (!typed) return;
    if (eng::Input::touchCount() < 1 && !eng::Input::GetKey(eng::KeyCode::Escape)) return;
    if (NextSpeech()) return;
    if (csGameManager* gm = csGameManager::INSTANCE.get()) gm->CreateFriend(m_iOperatorindex);
    eng::Destroy(gameObject());
    SetEnabled(false);  // the friend comes once even if a touch is held until the frame ends
}
