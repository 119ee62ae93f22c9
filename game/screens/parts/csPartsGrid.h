#pragma once
// The sortable parts grid the parts list and the dismantle screen share: one icon per owned
// part, four sort modes (number, level, tier, elemental by slot shape), at most 100 icons placed
// in rows of 8 staggered slots, the placed/owned counter and the first-seen new marks.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/csUnitlist.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng

class csPartsicon;
class csOctagonlist;
struct ZGS_MYPART;

class csPartsGrid : public csUnitlist {
public:
    static constexpr int kPerRow = 8;
    static constexpr float kRowScale = 1.3f;
    static constexpr int kMaxPlaced = 100;
    static constexpr int kStartRows = 4;

    eng::Ref<eng::GameObject> m_objPartslist;  // scroll view; child 0 / child 0 is the grid content
    std::vector<eng::Ref<csPartsicon>> m_lstPartsicons;
    eng::Ref<eng::Text> m_strPartscount;
    std::array<eng::Ref<eng::Button>, 4> m_btnSorts;  // each with a child "Selected"
    std::array<eng::Ref<eng::Image>, 3> m_imgSelectedSorticons;
    std::array<eng::Ref<eng::Image>, 3> m_imgDisableSorticons;
    eng::Ref<eng::Transform> m_tfSelectedShapeParent;
    eng::Ref<eng::Transform> m_tfDisableShapeParent;
    int32_t m_iSortmode = 0;  // 0 number, 1 level, 2 tier, 3 elemental
    std::array<bool, 4> m_bSortdescending{};
    std::vector<int32_t> m_arrShapeorder;
    eng::Ref<eng::GameObject> m_objAlim200;  // shown while more than 99 parts are owned

    // The grid content, or none when the scroll view lacks it.
    eng::Transform* GridContent() const;
    // Sign of a against b in the current mode: ascending unless the mode's flag is set.
    int ComparePartsicons(const csPartsicon& a, const csPartsicon& b) const;
    // The placed icon of that part (rows in order, slots 0 to 7), or none.
    csPartsicon* FindPlacedIcon(int32_t uniqindex) const;
    // Replaces the record of the placed icon of that part; true when one was found.
    bool ReplacePlacedRecord(const ZGS_MYPART& record);

    // Takes every child out of the container at once and destroys it at the end of the frame,
    // so rows built next are the container's only children whatever the frame.
    static void DropRows(eng::Transform* container);

    // A copy of a parts icon from the same template under parent (local position 0, scale 1):
    // the same record, picture and marks, its selected mark hidden, taking no taps. None when
    // the icon was not made from a template.
    static csPartsicon* CopyPartsicon(const csPartsicon& src, eng::GameObject* parent);

protected:
    // A sort button of mode 0..3: the same mode again flips its direction (modes 0 to 2, their
    // arrows turn to 270 degrees descending, 90 ascending) or moves the first shape last (mode
    // 3); then the mode becomes current. False for a mode outside 0..3.
    bool PressSort(int32_t mode);
    // Selected marks, every slot hidden, icons detached and hidden, sorted and placed (new rows'
    // slots shown when showNewSlots), first-seen marks and keys, the counter, one lobby rebuild
    // when a mark was shown.
    void SortAndPlace(bool showNewSlots);
    // Shows or hides every slot of every row.
    void ShowAllSlots(bool show) const;
    // Appends `count` rows of 8 slots to the content.
    void AddRows(int count);
    // Destroys every icon and empties the list.
    void DestroyIcons();
    // m_objAlim200 by the number of owned parts.
    void RefreshAlim200() const;
    static const std::vector<ZGS_MYPART>& Myparts();

private:
    std::array<int32_t, 6> m_iShaperanks{};  // by shape, while a sort of mode 3 runs
    int32_t ShapeRank(const csPartsicon& icon) const;
};
