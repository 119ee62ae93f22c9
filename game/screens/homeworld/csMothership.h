#pragma once
// The mothership hub, lobby window 3: a panel of buttons that open the gacha and pickup gates,
// the arena store, the library, the relationship selection, the extra store, the research room,
// the essence research and the fleet energy screen. Most buttons wait for an open level; a
// refused press does nothing.

#include <array>
#include <cstdint>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "game/ui/csUIView.h"

namespace eng {
class ObjectTemplate;
class Text;
}  // namespace eng

class csMothership : public csUIView {
    ENG_MESSAGES(csMothership, ENG_MSG(OnClickedGachya), ENG_MSG(OnClickedPickupgate),
                 ENG_MSG(OnClickedLibrary), ENG_MSG(OnClickedPvpstore), ENG_MSG(RefreshMothership),
                 ENG_MSG(RefreshResearch), ENG_MSG(FinishHealOperator), ENG_MSG(OnClickedExtrastore))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Mothership";

    eng::ObjectTemplate* m_pfResearchroom = nullptr;
    eng::ObjectTemplate* m_pfExtrastore = nullptr;
    eng::ObjectTemplate* m_pfEsseceResearch = nullptr;
    eng::Ref<eng::GameObject> m_Gachyagate;  // the gate the gacha button opened last
    std::array<eng::Ref<eng::GameObject>, 9> m_objSlots;
    eng::Ref<eng::Text> m_strRemaintime;

    void OnClickedGachya();
    void OnClickedPickupgate();
    void OnClickedResearch();
    void OnClickedExtrastore();
    void OnClickedLibrary();
    void OnClickedRelation();
    void OnClickedEssence();
    void OnClickedPvpstore();
    void OnClickedFleetenergy();
    void OnClickedHealing() {}
    // Hides the hub and closes every lobby window (tab 7 marks none).
    void OnClickedExit() override;
    // The back key is the hub's only while the lobby shows: the screens the hub opens hide the
    // lobby, not the hub beside it, and the key is theirs then.
    void FixedUpdate() override;
    // The healing slots' redraw waits for a flag nothing sets.
    void RefreshMothership() {
        if (!m_bRefreshable) return;
    }
    bool RefreshResearch() { return false; }
    void FinishHealOperator(int32_t /*operatorindex*/) {}
    void HealStop() {}

    // Whether the player's last normal mission reaches the open level.
    static bool IsOpen(int32_t openlevel);

private:
    bool m_bRefreshable = false;
    static eng::GameObject* Lobby();
};
