// The lobby's view switches and its lead's art: the settings, the operator detail and the
// library store "ISVIEWUI" and "ISVIEWOPERATOR" and refresh the lobby, which applies them here.
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/text/Format.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/state/csPrefkeys.h"
#include "game/state/csUserManager.h"

namespace {

// An unwired or empty holder gives null, which the callers treat as no figure to draw.
eng::SkeletonGraphic* Leadfigure(eng::GameObject* holder) {
    eng::GameObject* figure = holder != nullptr && holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
    return figure != nullptr ? figure->GetComponent<eng::SkeletonGraphic>() : nullptr;
}

void TintLeadart(eng::SkeletonGraphic* art) {
    if (art == nullptr) return;
    // Without a stored choice the art is shown in colour. White leaves its own colours as they
    // are, while opaque black turns it into a silhouette.
    const bool colour = eng::PlayerPrefs::GetBool(csPrefkeys::ISVIEWOPERATOR.text, true);
    art->SetColor(colour ? eng::Color{1.f, 1.f, 1.f, 1.f} : eng::Color{0.f, 0.f, 0.f, 1.f});
}

}  // namespace

void csMainLobby::SetSenioroperator() {
    ++m_iSenioroperatorRefreshes;
    DrawLeadart();
}

void csMainLobby::DrawLeadart() {
    eng::SkeletonGraphic* art = Leadfigure(m_objOperator.get());
    if (art == nullptr) return;
    const csUserManager* um = csUserManager::INSTANCE.get();
    const ZGS_MYOPERATOR* lead = nullptr;
    if (um != nullptr)
        if (const auto it = um->m_hashMyoperators.find(um->m_iSenioroperatorindex);
            it != um->m_hashMyoperators.end())
            lead = &it->second;
    // With no user manager, or a lead index that names no owned operator, the figure is hidden
    // instead of keeping the last lead's art.
    art->gameObject()->SetActive(lead != nullptr);
    if (lead == nullptr) return;
    art->SetSkeletonDataPath(eng::Format(kLeadart, lead->m_iOperatorindex));
    art->initialSkinName = "default";
    // The path and skin must be set first, as this rebuilds the figure from them; the bounds are
    // matched afterwards because they belong to the rebuilt figure.
    art->Initialize(true);
    art->MatchRectTransformWithBounds();
    TintLeadart(art);
}

void csMainLobby::ApplyLobbyview() {
    const bool ui = eng::PlayerPrefs::GetBool(csPrefkeys::ISVIEWUI.text, true);
    // Parts already in the wanted state are skipped, so repeated refreshes do not switch them
    // again.
    for (const eng::Ref<eng::GameObject>& part : m_objInterfaces)
        if (eng::GameObject* obj = part.get(); obj != nullptr && obj->activeSelf() != ui) obj->SetActive(ui);
    // The button is the opposite of the interface: it shows only while the rest is hidden, as the
    // way back.
    if (eng::GameObject* button = m_btnViewUI.get(); button != nullptr && button->activeSelf() == ui)
        button->SetActive(!ui);
    TintLeadart(Leadfigure(m_objOperator.get()));
}

void csMainLobby::OnClickedViewUI() {
    // Stored before the refresh, since the view is drawn from the preference and not from an
    // argument.
    eng::PlayerPrefs::SetBool(csPrefkeys::ISVIEWUI.text, true);
    RefreshMainlobby(0);
}
