#pragma once
// The stand-alone unlock screen: the map's 24 tiles again, each locked one with its break icon
// and price, the user's gold and crystal, and a way to the planet market. Its confirmation sends
// the unlock through the map screen; its own unlock redraws both.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/screens/homeworld/csMosungmap.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class ObjectTemplate;
class Text;
}  // namespace eng
class csBreakconfirmview;
class csMosungview;
struct ZGS_UNLOCK_MOSUNG_MAP_SUCC_U;

class csMosungbreak : public csUIView {
    ENG_MESSAGES(csMosungbreak, ENG_MSG(OpenBreakconfirm))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Mosungbreak";
    static constexpr const char* kTilePath = "Prefabs/UI/Breaktile";

    eng::Ref<eng::ObjectTemplate> m_pfMosungtile;
    std::array<eng::Ref<eng::GameObject>, 2> m_tfTileparents;
    std::array<eng::Ref<eng::GameObject>, mosung::kTiles> m_objTiles;
    mosung::Tiles m_arrTiles{};
    eng::Ref<eng::Text> m_strGold, m_strCrystal;
    int32_t m_iUnlockprice = 0;
    int32_t m_iMapstamp = 0;
    eng::Ref<csMosungview> m_lpMosungview;
    eng::Ref<csBreakconfirmview> m_Confirmview;
    eng::Ref<eng::GameObject> m_lpDecoybatchview;  // kept, not used
    bool m_bAdverunlock = false;

    void InitMosungbreakview(csMosungview* map, eng::GameObject* placement, const mosung::Tiles& tiles,
                             const std::vector<int32_t>& unused, int32_t price, int32_t mapstamp, bool adver);
    void OpenBreakconfirm(int32_t tile);
    void ExcuteBreakMosungmap(int32_t tile, int32_t isadver);
    void OnClickedMarketplanet();
    void OnClickedExit() override;

private:
    void DrawTiles();
    void GotoMarketplanet();
    eng::Task CoHideEffect(eng::Ref<eng::GameObject> effect);
    eng::Task CoUnlockMap(int32_t tile, int32_t stamp, int32_t isadver);
    void ProcessUnlockMap(const ZGS_UNLOCK_MOSUNG_MAP_SUCC_U& rec);
};
