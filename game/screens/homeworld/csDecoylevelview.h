#pragma once
// The decoy level screen: the player feeds fuel materials into a decoy; the fuel picked pays its
// levels one after another and sets the reward multiplier. The place button asks for a
// confirmation (csBatchquestionpopup) whose OK sends the placement with the fuel to spend;
// with no level paid the no-decoy popup sends the player off to gather materials.

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/homeworld/csDecoyUtil.h"
#include "game/screens/homeworld/csMaterialPicker.h"
#include "game/state/csOutcome.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class Object;
class ObjectTemplate;
class Slider;
class Text;
}  // namespace eng
class csDecoylevelview;
struct ZGS_PLACEMENT_DECOY_SUCC_U;

// Sends the player to gather materials: the exploration or the mission map.
class csNodecoypopup : public eng::Component {
public:
    void OnClickedExplore();
    void OnClickedMission();
    void OnClickedCancel() { gameObject()->SetActive(false); }
};

// The placement's confirmation: the decoy's card, the rewards with the level's multiplier and
// the fuel to be spent.
class csBatchquestionpopup : public eng::Component {
public:
    eng::Ref<eng::Text> m_strName;
    eng::Ref<eng::Image> m_imgDecoyicon;
    eng::Ref<eng::Image> m_imgRank;
    eng::Ref<eng::Image> m_imgClass;
    eng::Ref<eng::Text> m_strChance;
    eng::Ref<eng::Text> m_strTime;
    eng::Ref<eng::Text> m_strLevel;
    eng::ObjectTemplate* m_pfGameitem = nullptr;
    eng::ObjectTemplate* m_pfPlus = nullptr;
    eng::ObjectTemplate* m_pfMultiple = nullptr;
    eng::Ref<eng::GameObject> m_tfBossDropparent;
    eng::Ref<eng::GameObject> m_tfDropparent;
    eng::Ref<eng::GameObject> m_tfMissionDropparent;
    eng::Ref<eng::GameObject> m_tfSurvavalDropparent;
    eng::Ref<eng::GameObject> m_tfFuelparent;
    eng::Ref<csDecoylevelview> m_lpDecoylevelview;

    void InitBatchquestionpopup(csDecoylevelview* view, int32_t decoyindex, int32_t area, int32_t level,
                                const decoy::Tiles& tiles, const std::vector<ZGS_MYITEM>& fuel);
    void OnClickedOK();
    void OnClickedCancel() { gameObject()->SetActive(false); }
};

class csDecoylevelview : public csUIView {
    ENG_MESSAGES(csDecoylevelview, ENG_MSG(OnClickedItem), ENG_MSG(OnClickedMinusitem))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Decoylevelview";
    static constexpr const char* kRowPath = "Prefabs/UI/Decoylevelitems";
    static constexpr int32_t kCellsPerRow = 6;

    eng::Ref<eng::Text> m_strName;
    eng::Ref<eng::Image> m_imgDecoyicon;
    eng::Ref<eng::Image> m_imgRank;
    eng::Ref<eng::Image> m_imgClass;
    eng::Ref<eng::Text> m_strChance;
    eng::Ref<eng::Text> m_strTime;
    eng::Ref<eng::Text> m_strLevel;
    eng::ObjectTemplate* m_pfGameitem = nullptr;
    eng::ObjectTemplate* m_pfPlus = nullptr;
    eng::ObjectTemplate* m_pfMultiple = nullptr;
    eng::Ref<eng::GameObject> m_tfBossDropparent;
    eng::Ref<eng::Text> m_strRewardlevel;
    eng::Ref<eng::Text> m_strMultiple;
    eng::Ref<eng::Text> m_strFuelstate;
    int32_t m_iDecoyindex = 0;
    int32_t m_iTilecenterindex = 0;
    int32_t m_iLevellimit = 0;
    decoy::Tiles m_arrTiles{};
    int32_t m_iMapstamp = 0;
    eng::ObjectTemplate* m_pfDecoylevelitems = nullptr;
    eng::Ref<eng::GameObject> m_tfItemlist;
    eng::Ref<eng::Slider> m_sldFuel;
    std::vector<int32_t> m_listLevelcosts;
    std::array<eng::Ref<eng::GameObject>, 6> m_btnSorts;
    int32_t m_iSorttype = 0;
    std::array<bool, 6> m_bSortdescending{};
    // The materials (fuel items owned) and the pick.
    csMaterialPicker m_Picker{INT32_MAX};
    eng::Ref<csNodecoypopup> m_Nodecoypopup;
    eng::Ref<csBatchquestionpopup> m_Batchquestionpopup;
    eng::Ref<eng::GameObject> m_Mosungview;  // the map screen's object

    // The map opens it by this entry (the caller shows it first).
    void InitDecoylevelview(int32_t decoyindex, int32_t levelcap, int32_t area, const decoy::Tiles& tiles,
                            int32_t mapstamp);
    void OnClickedItem(eng::Object* cell);
    void OnClickedMinusitem(eng::Object* cell);
    void OnClickedAutoadd();
    void OnClickedNumbersort() { Sort(0); }
    void OnClickedAmountsort() { Sort(1); }
    void OnClickedCancel();
    void OnClickedStartbatch();
    void Startbatch();
    eng::Task CoPlaceDecoy(std::vector<ZGS_MYITEM> use);
    // A placement's answer, once the reply table applied it; true on success.
    bool ProcessPlaceDecoy(const csOutcome<ZGS_PLACEMENT_DECOY_SUCC_U>& outcome);

    // Also starts a pending decoy tutorial step one frame later.
    void OnShow() override;

    int64_t GetSelectedFuel() const;
    int32_t Bound() const { return decoy::Bound(m_iLevellimit, m_listLevelcosts.size()); }
    int32_t PaidLevels() const {
        return decoy::FuelGauge(GetSelectedFuel(), m_listLevelcosts, Bound()).level;
    }
    void RefreshFuelgauge();
    std::vector<ZGS_MYITEM> BuildUselist(int32_t levels) const;
    // Fuel value per item (0 for an item without one).
    static int32_t FuelOf(int32_t item);

private:
    void Sort(int32_t type);
    void DrawCell(eng::GameObject* cell) const;
    std::vector<eng::GameObject*> Cells() const;
    eng::Task CoFillMaterials();
};
