#pragma once
// The decoy placement screen: the decoy about to be placed on an area, everything the placement
// can earn, and the place button (no materials spent). The map screen shows it, then fills it.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/screens/homeworld/csDecoyUtil.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng

class csDecoybatchview : public csUIView {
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

    // The map's entry: `map` is the map screen's object.
    void InitDecoybatchview(eng::GameObject* map, int32_t decoyindex, bool showlevel, int32_t levelcap,
                            int32_t mapstamp, int32_t area, const decoy::Tiles& tiles);
    void OnClickedBatch() { Startbatch(); }
    void Startbatch();
    void OnClickedMaptile(eng::GameObject* /*tile*/) {}
    eng::Task CoPlaceDecoy();
    // The back key does not close this screen.
    void FixedUpdate() override {}
};
