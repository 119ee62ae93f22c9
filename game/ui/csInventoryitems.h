#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "game/ui/csPrefabEng.h"

struct ZGS_MYOPERATOREQUIP;
struct ZGS_MYSPACESHIPEQUIP;
struct jsOperatorArtifact;

// One row of item cells in a scrolling grid. It fills a cell with an item, an operator equipment
// or a spaceship equipment, and turns taps and held presses into by-name messages: a tap hands
// the receiver the cell object, a held press the cell's csItem.
class csInventoryitems : public csPrefabEng {
public:
    static constexpr const char* kItemTemplate = "Prefabs/UI/Inventoryitems";
    static constexpr const char* kOperatorequipTemplate = "Prefabs/UI/Operatorequipitems";
    // The operator-equipment icon of the operator screens, each operator-equipment cell's "Item".
    static constexpr const char* kOperatorequipiconTemplate = "Prefabs/UI/Pieces/Operatorequipicon";
    static constexpr const char* kSpaceshipequipTemplate = "Prefabs/UI/Spaceshipequipitems";
    static constexpr float kPressRepeat = 1.1f;
    // Registers the three row templates above (the framework's templates include them).
    static void RegisterTemplates();

    std::vector<eng::Ref<eng::GameObject>> m_objItems;
    std::vector<int32_t> m_iItemindexes = std::vector<int32_t>(5, 0);
    eng::Ref<eng::GameObject> m_objTarget;  // tap messages
    eng::Ref<eng::GameObject> m_objParent;  // held-press messages
    bool m_bShowcount = false;
    int32_t m_iPressedcell = 0;
    bool m_bPressing = false;
    float m_fPresstime = 0.f;
    bool m_bMinuspress = false;

    void InitInventoryitems(eng::GameObject* parent);
    void InitInventoryitems(int32_t first, bool showcount);
    void ClearInventoryitems();
    // The cell's "Item", or none when the cell does not exist.
    eng::GameObject* SetItemChild(eng::GameObject* target, int32_t cell, int32_t itemindex, int32_t count);
    // The cell object, or none. kind may be none (no picture).
    // Draws an operator-equipment icon (a cell's "Item", or a copy of one): its picture, and with
    // the operator screens' icon also its level and skill mark.
    static void DrawOperatorequip(eng::GameObject* icon, const ZGS_MYOPERATOREQUIP& equip,
                                  const jsOperatorArtifact* kind);
    eng::GameObject* SetOperatorequipChild(eng::GameObject* target, int32_t cell,
                                           const ZGS_MYOPERATOREQUIP& equip, const jsOperatorArtifact* kind);
    eng::GameObject* SetSpaceshipequipChild(eng::GameObject* target, int32_t cell,
                                            const ZGS_MYSPACESHIPEQUIP& equip, int32_t gradenumber);

    void OnClickedItemicon(int32_t cell);
    void OnClickedOperatorequipicon(int32_t cell);
    void OnClickedSpaceshipequipicon(int32_t cell);
    void OnClickedMinusitem(int32_t cell);
    void OnPointerClick(int32_t cell);
    void OnPointerMinusClick(int32_t cell);
    void OnPointerUp(int32_t cell);
    void OnPointerMinusUp(int32_t cell);

    void FixedUpdate() override;

    eng::GameObject* Cell(int32_t cell) const;

private:
    void SendTap(const char* message, int32_t cell, bool itemArg);
};
