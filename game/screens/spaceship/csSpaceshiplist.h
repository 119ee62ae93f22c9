#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csUnitlist.h"

namespace eng {
class GameObject;
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng
class csBattleshipinfo;
class csOctagonlist;
class csSpaceshipicon;

// The grid of every spaceship kind: owned kinds with their level and rank, the others greyed with
// their price. Sorted by number, level or rank; a tap opens the detail of an owned ship or the
// purchase of a kind not owned.
class csSpaceshiplist : public csUnitlist {
    ENG_MESSAGES(csSpaceshiplist, ENG_MSG(OnClickedIcon))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Spaceshiplist";
    static constexpr int32_t kPerRow = 8;
    static constexpr int32_t kMinRows = 4;

    eng::Ref<eng::GameObject> m_objSpaceshiplist;  // first child's first child: the grid content
    eng::Ref<csBattleshipinfo> m_Battleshipinfo;
    eng::Ref<eng::ObjectTemplate> m_pfBattleshipinfo;  // the detail made when none is at hand
    eng::Ref<eng::ObjectTemplate> m_pfSpaceshipbuy;
    std::vector<eng::Ref<csSpaceshipicon>> m_listIcons;
    std::unordered_map<std::string, int32_t> m_hashRankorder;
    eng::Ref<eng::Text> m_strSpaceshipcount;
    std::array<eng::Ref<eng::GameObject>, 3> m_btnSorts;  // child "Selected"
    std::array<eng::Ref<eng::Image>, 3> m_imgSelectedSorticons, m_imgDisableSorticons;
    int32_t m_iSorttype = 0;
    std::array<bool, 3> m_bDescendings{};
    bool m_bRevealing = false;
    bool m_bBuilt = false;

    void InitSpaceshiplist(int32_t reveal);
    void OnClickedSortnumnber() { OnClickedSort(0); }
    void OnClickedSortlevel() { OnClickedSort(1); }
    void OnClickedSorttier() { OnClickedSort(2); }
    void OnClickedIcon(eng::GameObject* icon);
    void SpaceshipRankup(const ZGS_MYSPACESHIP& record);
    void SpaceshipLevelup(const ZGS_MYSPACESHIP& record);
    void OnClickExit();
    void OnClickedExit() override { OnClickExit(); }

    void Start() override;
    void OnShow() override;

    // -1, 0 or 1 by the current sort.
    int32_t CompareIcons(const csSpaceshipicon& a, const csSpaceshipicon& b) const;
    // The grid rows in order.
    std::vector<csOctagonlist*> Rows() const;

private:
    void OnClickedSort(int32_t sort);
    void FillRankorder();
    void SortAndPlaceIcons(bool reveal);
    eng::GameObject* Content() const;
    void Redraw(const ZGS_MYSPACESHIP& record, bool rankup);
    eng::Task CoRevealIcons();
    eng::Task CoStartTutorial(int32_t step);
};
