#pragma once
// The pick of material units behind a grid of item cells: a list of materials with their owned
// counts, the units picked of each, sorts by item number or owned count, auto-add up to the next
// whole batch and the list of what a number of batches spends. Only the first `cells` materials
// are on the grid, so only those take part in auto-add and in the spending. The grid part draws the
// pick on the rows of item cells both material screens show.

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "game/protocol/zgsOwned.h"

namespace eng {
class GameObject;
}  // namespace eng

class csMaterialPicker {
public:
    static constexpr int32_t kCells = 30;

    explicit csMaterialPicker(int32_t cells = kCells) : m_iCells(cells) {}

    // Units per batch; 0 or less makes no batch at all.
    int32_t m_iUnit = 0;
    std::vector<ZGS_MYITEM> m_listMaterials;    // item number and owned count
    std::map<int32_t, int32_t> m_hashSelected;  // picked units per item; an entry means selected

    // The materials on the grid (the first `cells` in the current order).
    size_t Shown() const;
    // One unit more of the item; false when it is not on the grid or all its units are picked.
    bool Pick(int32_t item);
    // One unit less; false when the item is not selected. Below 1 it leaves the selection.
    bool Unpick(int32_t item);
    // Picks up to the next whole batch, from the materials with the fewest units left first.
    void AutoAdd();
    void Cancel() { m_hashSelected.clear(); }
    int64_t Sum() const;
    int32_t Picked(int32_t item) const;
    bool Selected(int32_t item) const { return m_hashSelected.count(item) != 0; }
    // Whole batches the pick makes (0 without a unit), and the progress to the next one, 0..1.
    int32_t Batches() const;
    float Gauge() const;
    // What `batches` batches spend: picked units, from the materials with the smallest owned
    // counts first; the units beyond whole batches stay unspent. The pick is not changed.
    std::vector<ZGS_MYITEM> BuildUselist(int32_t batches) const;
    // 0 by item number, 1 by owned count; ties keep their order.
    void Sort(int32_t type, bool descending);

    // ---- the grid ----
    // Every item cell of the rows under `list`, in order.
    static std::vector<eng::GameObject*> Cells(eng::GameObject* list);
    // A cell's count ("picked/owned" while selected) and its selected mark.
    void DrawCell(eng::GameObject* cell) const;
    // Marks the sort button shown (the last button is not a sort), sorts, and puts the materials on
    // the cells in order; materials past the last cell stay off the grid.
    void FillCells(std::span<const eng::Ref<eng::GameObject>> sorts, int32_t sorttype, bool descending,
                   const std::vector<eng::GameObject*>& cells);

private:
    int32_t m_iCells;
    const ZGS_MYITEM* Find(int32_t item) const;
    std::vector<ZGS_MYITEM> Candidates() const;
};
