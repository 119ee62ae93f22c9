#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/spaceship/csSpaceshipequipinfo.h"
#include "game/state/csOutcome.h"

namespace eng {
class Button;
class GameObject;
class ObjectTemplate;
class Slider;
class Text;
class Toggle;
}  // namespace eng
class csItem;
struct ZGS_LOCK_SPACESHIPEQUIP_SUCC_U;

// Raises one piece's experience by feeding other pieces and experience chips, by hand or by
// auto-select, with a live preview of the level and stats reached; sets or clears its lock.
class csSpaceshipequipUpgradeview : public csSpaceshipequipinfo {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/SpaceshipequipUpgradeview";
    // One grid row: six cells, each a csItem with a button; its child 0 is the picture with the
    // children "Equiped" (with "Spaceshipicon"), "lock2", the level text and "Select".
    static constexpr const char* kRowTemplatePath = "Prefabs/UI/Pieces/Spaceshipessenceitems";
    static constexpr int32_t kCellsPerRow = 6;

    eng::Ref<eng::Slider> m_sldNextexp;
    eng::Ref<eng::GameObject> m_objExpfill;
    std::array<eng::Ref<eng::Text>, 4> m_strNextStats;
    std::array<eng::Ref<eng::GameObject>, 2> m_objArrows;
    eng::Ref<eng::ObjectTemplate> m_pfEssenceitems;
    eng::Ref<eng::GameObject> m_tfItemlist;
    std::vector<int32_t> m_arrSelectedequips;
    std::array<int32_t, 6> m_iUseitemchips{};
    std::array<ZGS_MYITEM, 6> m_Itemchips{};
    std::array<eng::Ref<eng::GameObject>, 6> m_objUseitemchip;  // child "Select"; count text at 0/0
    std::array<eng::Ref<eng::GameObject>, 4> m_btnSorts;
    int32_t m_iSorttype = 0;
    std::array<bool, 4> m_bDescendings{};
    std::vector<ZGS_MYSPACESHIPEQUIP> m_listEquips;
    std::vector<int32_t> m_arrElementalorder{0, 1, 2};
    std::unordered_map<std::string, int32_t> m_hashRankorder;
    eng::Ref<eng::GameObject> m_tfSelectedElementalParent, m_tfDisableElementalParent;
    eng::Ref<eng::GameObject> m_objLevelupeffect;
    bool m_bMaxlevel = false;
    std::array<eng::Ref<eng::Toggle>, 5> m_tglRanks;
    eng::Ref<eng::Toggle> m_tglLock;
    bool m_bIgnoreLocktoggle = false;
    eng::Ref<eng::GameObject> m_objAlim200;

    // Fills the screen for the piece (ship 0 from the inventory); the piece's current level.
    int32_t InitSpaceshipequipUpgrade(int32_t myspaceshipindex, int32_t myequipindex,
                                      csBattleshipinfo* opener);

    void OnClickedItem(csItem* cell);
    void OnClickedItem(eng::GameObject* cell);
    void OnClickedPlusitemchip(int32_t chip);
    void OnClickedMinusitemchip(int32_t chip);
    void OnClickedAutoselect();
    void OnClickedLevelup();
    void OnClickedLock(bool on);
    void OnClickedSortnumnber() { OnClickedSort(0); }
    void OnClickedSortlevel() { OnClickedSort(1); }
    void OnClickedSorttier() { OnClickedSort(2); }
    void OnClickedSortelemental();
    void OnClickedExit() override;

    void Awake() override;
    void Start() override;
    void OnShow() override;
    void OnDestroy() override;

    // The previewed level of the current selection.
    int32_t RefreshUpgradePreview();
    // Places the candidates into the grid in the current order (the grid task's step).
    void BuildFeedList();
    int32_t CompareFeedEquips(const ZGS_MYSPACESHIPEQUIP& a, const ZGS_MYSPACESHIPEQUIP& b) const;
    // Upgraded (stored by the reply table): the screen and the detail drawn again, the effect when
    // the piece's level rose above `oldlevel`.
    void ProcessLevelupEquip(int32_t oldlevel);

    // The grid cell that shows the piece, or none.
    csItem* CellOf(int32_t myequipindex) const;

private:
    void OnClickedSort(int32_t sort);
    eng::GameObject* AddRow();
    std::vector<csItem*> Cells() const;
    int32_t Gain() const;
    void WriteChipcount(int32_t chip);
    void RestartGrid();
    // The lock toggle shows the stored lock; the change it makes is not sent.
    void SyncLocktoggle();
    eng::Task CoBuildFeedList();
    eng::Task CoLevelupEquip(int32_t myequip, std::vector<int32_t> ids, std::vector<ZGS_MYITEM> chips);
    eng::Task CoLockEquip(bool lock, int32_t myequip);
    void ProcessLockEquip(const csOutcome<ZGS_LOCK_SPACESHIPEQUIP_SUCC_U>& outcome);
    eng::Task CoLevelupEffect();
    eng::Task CoStartTutorial(int32_t step);
};
