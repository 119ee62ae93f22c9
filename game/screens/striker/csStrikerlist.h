#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csUnitlist.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
class csStrikerSetting;
class csStrikericon;

// Every owned striker as an icon in the staggered grid (at most 100 placed), five sorts, new
// marks for strikers not seen on this device, and a notice from 100 strikers on. A tap opens the
// detail screen. The exp-up screen and the awakening picker build on its grid and icon list.
class csStrikerlist : public csUnitlist {
    ENG_MESSAGES(csStrikerlist, ENG_MSG(OnClickedIcon))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Strikerlist";
    static constexpr size_t kMaxPlaced = 100;

    eng::Ref<eng::GameObject> m_objStrikerlist;  // child 0's child 0: the grid content
    std::vector<eng::Ref<csStrikericon>> m_lstStrikericons;
    std::map<std::string, int32_t> m_hashRankorders;
    eng::Ref<eng::Text> m_strStrikercount;
    eng::Ref<csStrikerSetting> m_StrikerSetting;
    std::array<eng::Ref<eng::GameObject>, 5> m_btnSorts;
    std::array<eng::Ref<eng::Image>, 5> m_imgSelectedSorticons;
    std::array<eng::Ref<eng::Image>, 5> m_imgDisableSorticons;
    eng::Ref<eng::GameObject> m_tfSelectedShapeParent;
    eng::Ref<eng::GameObject> m_tfDisableShapeParent;
    int32_t m_iSlotsPerRow = 8;
    int32_t m_iStartRows = 4;
    int32_t m_iSortmode = 0;
    std::array<bool, 5> m_bSortDescending{};
    std::vector<int32_t> m_arrElementorder;
    bool m_bRevealing = false;
    bool m_bOpened = false;
    eng::Ref<eng::GameObject> m_objAlim200;
    float m_fRowScale = 1.3f;

    void InitStrikerlist();
    virtual eng::Task CoMakeIcons();
    virtual void OnClickedIcon(eng::Object* icon);
    virtual void SortStrikerIcon(bool reveal);
    virtual void OnClickExit();
    void OnClickedExit() override { OnClickExit(); }
    eng::Task CoRevealIcons();
    void OnClickedSortnumnber() { OnClickedSort(0); }
    void OnClickedSortlevel() { OnClickedSort(1); }
    void OnClickedSorttier() { OnClickedSort(2); }
    void OnClickedSortelemental();
    void OnClickedSortstar() { OnClickedSort(4); }
    void LockStriker(const ZGS_MYSTRIKER& record);

    // -1, 0, 1 by the current sort and its direction.
    int32_t CompareIcons(const csStrikericon& a, const csStrikericon& b) const;
    eng::GameObject* Content() const;
    // The placed icons in grid order.
    std::vector<csStrikericon*> GridIcons() const;

    void Start() override;
    void OnShow() override;
    void OnHide() override;

protected:
    void OnClickedSort(int32_t mode);
    void DestroyIcons();
    // Makes `rows` empty rows under the content (odd rows shifted), scaled by `scale`.
    void MakeRows(int32_t rows, float scale);
    // Shows the "Selected" child of the current sort's button; hides every slot; takes every
    // icon out of the grid.
    void ResetGrid();
    // Places the icons in list order (at most 100), sets new marks; returns the number placed.
    int32_t PlaceIcons();
    void ShowSlots();
    std::unordered_map<int32_t, int32_t> m_hashElementals;  // element -> position, while sorting
    std::unordered_set<int32_t> m_setMarkednew;             // marked new in this build
};
