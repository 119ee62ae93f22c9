#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/ui/csUnitlist.h"

namespace eng {
class GameObject;
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng
class csOperatorSetting;
class csOperatoricon;
struct ZGS_HEALING_SET_OPERATORS_SUCC_U;
struct ZGS_MYOPERATOR;

// The owned-operator list: every operator kind as an icon in a staggered grid of eight per row,
// owned ones first. Four sort keys (kind, experience, rank, element). Mode 2 (manage) opens the
// embedded detail screen on a tap; mode 3 (healing selection) checks operators within the free
// beds and lays them into beds with HEALING_SET_OPERATORS.
class csOperatorlist : public csUnitlist {
    ENG_MESSAGES(csOperatorlist, ENG_MSG(OnClickedIcon), ENG_MSG(FinishHealOperator), ENG_MSG(InitHealselect))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Operatorlist";
    static constexpr int32_t kPerrow = 8;
    static constexpr int32_t kRows = 4;  // pre-made rows
    static constexpr float kRowscale = 1.3f;
    static constexpr int32_t kManage = 2;
    static constexpr int32_t kHealing = 3;

    eng::Ref<eng::GameObject> m_objOperatorlist;  // child 0's child 0: the grid content
    eng::Ref<eng::GameObject> m_objHealingtag;
    eng::Ref<eng::Text> m_strHealingcount;
    // The detail screen a tap opens beside the list (it hides the list while shown and destroys
    // itself on exit, so it is made again from the template when gone).
    eng::Ref<csOperatorSetting> m_Operatorsetting;
    eng::Ref<eng::ObjectTemplate> m_pfOperatorsetting;
    std::vector<eng::Ref<csOperatoricon>> m_lstOperatoricons;
    std::map<std::string, int32_t> m_hashRankorders;
    eng::Ref<eng::Text> m_strOperatorcount;
    std::array<eng::Ref<eng::GameObject>, 4> m_btnSorts;  // child "Selected"
    std::array<eng::Ref<eng::Image>, 3> m_imgSelectedSorticons;
    std::array<eng::Ref<eng::Image>, 3> m_imgDisableSorticons;
    eng::Ref<eng::GameObject> m_tfSelectedElementalParent;
    eng::Ref<eng::GameObject> m_tfDisableElementalParent;
    int32_t m_iListmode = 0;
    int32_t m_iSortkey = 0;
    std::array<bool, 4> m_bSortdescending{};
    std::vector<int32_t> m_arrElementorder;
    bool m_bInited = false;
    bool m_bRevealing = false;

    void InitOperatorlist(int32_t mode, bool animate);
    // The healing room's bed card opens the grid by name in its heal-select mode with a sort.
    void InitHealselect(int sort) {
        m_iSortkey = sort;
        InitOperatorlist(kHealing, true);
    }
    void OnClickedSortnumnber() { OnClickedSort(0); }
    void OnClickedSortlevel() { OnClickedSort(1); }
    void OnClickedSorttier() { OnClickedSort(2); }
    void OnClickedSortelemental();
    void OnClickedIcon(eng::Object* icon);
    void OnClickedHealstart();
    // An operator left its bed (by name from the lobby).
    void FinishHealOperator(int myoperatorindex);
    void ReloadOperatorlist(const ZGS_MYOPERATOR& record);
    void OnClickExit();
    void OnClickedExit() override { OnClickExit(); }
    void SortOperatorlist(bool animate);
    // -1, 0, 1 by the present key and direction. Kinds not owned have no rank or element key and
    // come after the owned operators under those keys.
    int32_t CompareOperatoricons(const csOperatoricon& a, const csOperatoricon& b) const;
    // The applied beds: the hub refreshed, the list closed.
    void ProcessHealingSetOperators(const ZGS_HEALING_SET_OPERATORS_SUCC_U& rec);

    // The grid content (the rows' parent), or none.
    eng::GameObject* Content() const;
    // The icons in grid order (row by row, slot by slot).
    std::vector<csOperatoricon*> GridIcons() const;

    void Awake() override;
    void OnShow() override;

private:
    void OnClickedSort(int32_t key);
    int32_t UnlockedBeds() const;
    eng::Task CoRevealIcons();
    eng::Task CoHealingSetOperators(std::vector<int32_t> operators);
    eng::Task CoStartTutorial(int32_t step);
    std::map<int32_t, int32_t> m_hashElementals;  // element -> position, while sorting
};
