#pragma once
// The decoy placement screen: the decoy about to be placed on an area, everything the placement
// can earn, and the place button (no materials spent). The map screen shows it, then fills it.
// From here the level screen places the same decoy at a level paid in fuel materials, and the
// catalogue lists every decoy.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/screens/homeworld/csDecoyUtil.h"
#include "game/state/csOutcome.h"
#include "game/ui/csPrefabEng.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng
struct ZGS_PLACEMENT_DECOY_SUCC_U;

class csDecoybatchview : public csUIView {
    // The map screen fills the screen by name, with itself.
    ENG_MESSAGES(csDecoybatchview,
                 ::eng::detail::MessageEntry{"InitDecoybatchview",
                                             &::eng::detail::InvokeHandler<&csDecoybatchview::InitFromMap>})

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Decoybatchview";

    eng::Ref<eng::Text> m_strName;
    eng::Ref<eng::GameObject> m_objDecoy;
    eng::Ref<eng::Image> m_imgRank;
    eng::Ref<eng::Image> m_imgClass;
    eng::Ref<eng::Text> m_strChance;
    eng::Ref<eng::Text> m_strLevel;
    eng::ObjectTemplate* m_pfGameitem = nullptr;
    eng::ObjectTemplate* m_pfPlus = nullptr;
    eng::Ref<eng::GameObject> m_tfBossDropparent;
    eng::Ref<eng::GameObject> m_tfDropparent;
    eng::Ref<eng::GameObject> m_tfMissionDropparent;
    eng::Ref<eng::GameObject> m_tfSurvavalDropparent;
    int32_t m_iHomeworldindex = 0;
    int32_t m_iTilecenterindex = 0;
    int32_t m_iMapstamp = 0;
    std::array<eng::Ref<eng::GameObject>, 3> m_Mosungtiles;
    eng::Ref<eng::GameObject> m_Mosungview;  // the map screen's object
    decoy::Tiles m_arrTiles{};               // the map's tiles, for the level screen
    eng::Ref<eng::GameObject> m_Levelview;   // made on the first press of the level button
    eng::Ref<eng::GameObject> m_Selectview;  // made on the first press of the catalogue button

    // The map's entry: `map` is the map screen's object.
    void InitDecoybatchview(eng::GameObject* map, int32_t decoyindex, bool showlevel, int32_t levelcap,
                            int32_t mapstamp, int32_t area, const decoy::Tiles& tiles);
    // The map screen's decoy button: its chosen decoy, area, stamp and tiles, no level shown.
    void InitFromMap(eng::Object* map);
    void OnClickedBatch() { Startbatch(); }
    // The level screen takes this screen's place, for the same decoy, area and map.
    void OnClickedLevel();
    // The catalogue, over this screen.
    void OnClickedCatalogue();
    void Startbatch();
    void OnClickedMaptile(eng::GameObject* /*tile*/) {}
    eng::Task CoPlaceDecoy();
    // A placement's answer, once the reply table applied it; true on success.
    bool ProcessPlaceDecoy(const csOutcome<ZGS_PLACEMENT_DECOY_SUCC_U>& outcome);
    // The back key does not close this screen.
    void FixedUpdate() override {}
};

// One decoy's information row: its card (name, rank and class badges, tries, time limit, level)
// and what it can drop (possible drops, then after the row's "deco" the mission rewards, without
// counts). The decoy catalogue lists one per decoy.
class csDecoyinfoitem : public csPrefabEng {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Decoyinfoitem";

    eng::Ref<eng::Text> m_strName;
    eng::Ref<eng::Image> m_imgRank;
    eng::Ref<eng::Image> m_imgClass;
    eng::Ref<eng::Text> m_strChance;
    eng::Ref<eng::Text> m_strTime;
    eng::Ref<eng::Text> m_strLevel;
    eng::Ref<eng::GameObject> m_objDisable;  // shown when no level is shown
    eng::Ref<eng::GameObject> m_tfDropparent;
    eng::ObjectTemplate* m_pfGameitem = nullptr;
    eng::Ref<csDecoybatchview> m_Owner;

    // `rows`: the decoy's table rows (none: the card stays as it is).
    void InitDecoyinfoitem(csDecoybatchview* owner, const csRowlist* rows, bool showlevel, int32_t levelcap);
    void OnClickedShoot() {}
};
