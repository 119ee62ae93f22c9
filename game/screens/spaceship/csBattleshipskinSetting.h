#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csSpaceshipTeamsetting.h"
#include "game/ui/csUIView.h"

namespace eng {
class ObjectTemplate;
}
class csBattleshipsetting;
class csPreview;
class csSpaceshipskincard;

// The choice of a team battleship's look: the ship's own look and the rank looks C, B, A and S
// (each once the ship has reached that rank), the team's current look marked. The choice goes
// back to the team screen that opened it; the preview shows the team wearing it.
class csBattleshipskinSetting : public csUIView, public csBattleshipskinHost, public csSpaceshipskinOwner {
public:
    static constexpr std::array<const char*, 4> kRanks{"C", "B", "A", "S"};

    eng::Ref<csPreview> m_HeroManager;
    eng::Ref<eng::ObjectTemplate> m_pfSpaceshipcard;
    eng::Ref<eng::GameObject> m_tfCardparent;
    eng::Ref<csBattleshipsetting> m_lpBattleshipsetting;

    // Rank text -> order 1 ("C") .. 9 ("SS"); 0 for a text outside the order.
    static int32_t RankOrder(const std::string& rank);

    void InitBattleshipskinSetting(csBattleshipsetting* owner, int32_t team, const ZGS_MYSPACESHIP& ship,
                                   const std::u16string& ranking, int32_t index) override;
    void SelectSkincard(csSpaceshipskincard* card) override;

private:
    void StartTeampreview();
};
