// The team screen's side panels and its total status.

#include "game/ui/csBattleshipsetting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csUserManager.h"
#include "game/ui/csFleetNavigator.h"
#include "game/ui/csPreview.h"
#include "game/ui/csTeamsidepanels.h"
#include "game/ui/csTeamstatusPanel.h"
#include "game/ui/csUIView.h"

namespace {

// Width of a side panel and its place beside the team panel.
constexpr float kSidepanelWidth = 920.f;
constexpr float kSidepanelX = 640.f;

}  // namespace

// Keeps one side panel open at a time. The kind indexes both arrays below, so it must be 0..2, and
// csSidepanel's values must follow their order: operator, spaceship, parts.
eng::GameObject* csBattleshipsetting::ShowSidepanel(int32_t kind) {
    // Holds pointers to the member references, so that clearing or setting an entry changes the
    // member itself.
    const std::array<eng::Ref<eng::GameObject>*, 3> panels{&m_objOperatorinfopanel, &m_objSpaceshipinfopanel,
                                                           &m_objPartsinfopanel};
    const std::array<const eng::Ref<eng::ObjectTemplate>*, 3> templates{&m_pfOperatorinfo, &m_pfSpaceshipinfo,
                                                                        &m_pfPartsinfo};
    const size_t k = static_cast<size_t>(kind);
    // A panel that already exists is only switched on again: it is not placed or handed to the
    // navigator a second time.
    if (eng::GameObject* own = panels[k]->get()) {
        own->SetActive(true);
        return own;
    }
    // The other references are cleared along with their objects, so a later call for that kind
    // builds a new panel.
    for (size_t other = 0; other < panels.size(); ++other) {
        if (other == k) continue;
        if (eng::GameObject* obj = panels[other]->get()) eng::Destroy(obj);
        *panels[other] = nullptr;
    }
    const eng::ObjectTemplate* tmpl = templates[k]->get();
    if (tmpl == nullptr) return nullptr;
    // Without a backdrop the panel hangs under the screen's own object.
    eng::GameObject* parent = m_objBlackback ? m_objBlackback.get() : gameObject();
    eng::GameObject* obj = eng::Instantiate(tmpl, parent);
    if (obj == nullptr) return nullptr;
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    obj->SetActive(true);
    if (eng::RectTransform* rt = obj->rectTransform()) {
        const eng::GameObject* canvas = csUIView::SceneCanvas();
        const eng::RectTransform* crt = canvas != nullptr ? canvas->rectTransform() : nullptr;
        // The width is fixed and the height follows the scene canvas; with no canvas the panel
        // keeps the height it was made with.
        rt->SetSizeDelta({kSidepanelWidth, crt != nullptr ? crt->sizeDelta().y : rt->sizeDelta().y});
    }
    obj->transform()->SetLocalPosition({kSidepanelX, 0.f, 0.f});
    *panels[k] = obj;
    if (csFleetNavigator* nav = csFleetNavigator::CURRENT)
        nav->AttachSidepanel(obj, static_cast<csSidepanel>(kind), this);
    return obj;
}

eng::GameObject* csBattleshipsetting::ShowOperatorinfoPanel() {
    return ShowSidepanel(static_cast<int32_t>(csSidepanel::Operator));
}

eng::GameObject* csBattleshipsetting::ShowSpaceshipinfoPanel() {
    return ShowSidepanel(static_cast<int32_t>(csSidepanel::Spaceship));
}

eng::GameObject* csBattleshipsetting::ShowPartsinfoPanel() {
    return ShowSidepanel(static_cast<int32_t>(csSidepanel::Parts));
}

// Without a total-status panel nothing is drawn. Without a preview the panel is still drawn, with
// no short armor value passed.
void csBattleshipsetting::ShowTotalstatus(const csTeamloadout& team, bool strikerteam) {
    eng::GameObject* obj = m_TotalStatus.get();
    const csPreview* preview = m_HeroManager.get();
    if (auto* panel = obj != nullptr ? obj->GetComponent<csTeamstatusPanel>() : nullptr)
        panel->ShowEditedteam(team, strikerteam,
                              preview != nullptr ? preview->HeroShortarmor() : std::nullopt);
}

void csBattleshipsetting::ReloadTotalinfo() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr || !m_TotalStatus) return;
    // GetCurteam is virtual, so a derived screen can supply its own team here. Team index 0 is
    // shown as the main team, 1 and 2 as strikers.
    ShowTotalstatus(GetCurteam(), um->m_iMyteamindex > 0);
}
