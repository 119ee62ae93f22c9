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
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng
struct ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U;
class csBattleshipinfo;
class csSpaceshipequipitem;

// The owned pieces that can go into one slot of one ship, sortable by number, experience or rank;
// a tapped row is equipped on the ship.
class csSpaceshipequipChangeview : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/SpaceshipequipChangeview";

    eng::Ref<eng::Image> m_imgTitleicon;
    eng::Ref<eng::Text> m_strTitle;
    eng::Ref<eng::GameObject> m_tfItemparent;
    eng::Ref<eng::ObjectTemplate> m_pfEquipitem;
    std::array<eng::Ref<eng::GameObject>, 3>
        m_btnSorts;  // child "Selected"; arrows at child 1 and "Selected"/2
    int32_t m_iSortmode = 0;
    std::array<bool, 3> m_bDescendings{};
    std::vector<eng::Ref<csSpaceshipequipitem>> m_listEquips;
    std::unordered_map<std::string, int32_t> m_hashRankorder;
    eng::Ref<eng::GameObject> m_objAlimtext;
    int32_t m_iMyspaceshipindex = 0;
    eng::Ref<csBattleshipinfo> m_lpBattleshipinfo;
    eng::Ref<csBattleshipinfo> m_lpOpener;
    bool m_bBusy = false;

    void InitEquipChangeview(csBattleshipinfo* opener, const ZGS_MYSPACESHIP& ship, int32_t equiptype,
                             int32_t currentequip, csBattleshipinfo* notify);
    void ChangeEquip(const ZGS_MYSPACESHIPEQUIP& piece);

    void OnClickedSortnumnber() { OnClickedSort(0); }
    void OnClickedSortlevel() { OnClickedSort(1); }
    void OnClickedSortrank() { OnClickedSort(2); }
    void OnClickedRightExit();

    void Start() override;

    // -1, 0 or 1 by the current sort; equal keys compare equal.
    int32_t CompareEquipitems(const ZGS_MYSPACESHIPEQUIP& a, const ZGS_MYSPACESHIPEQUIP& b) const;
    // Equipped (stored by the reply table): the detail shows the slot's piece and closes the list.
    void ProcessChangeEquip(const ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U& rec);

private:
    void OnClickedSort(int32_t mode);
    void SortEquips();
    eng::Task CoSortEquips();
    eng::Task CoChangeEquip(int32_t myequip, int32_t equiptype, int32_t myspaceshipindex);
};

namespace spaceship {
// Turns the sort button's two arrows (child 1 and child 2 of "Selected") to 270 degrees when
// descending, 90 when ascending.
void TurnSortArrows(eng::GameObject* button, bool descending);
}  // namespace spaceship
