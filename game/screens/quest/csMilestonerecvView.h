#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsOwned.h"

namespace eng {
class ObjectTemplate;
class SkeletonGraphic;
class Text;
}  // namespace eng

// What a claimed milestone gave: the package's name and text (with the armour bonus), one cell
// per item, part and piece of equipment revealed after an opening animation; on OK the
// operator-received popups (and the skin's), one after another, then it closes.
class csMilestonerecvView : public eng::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/Milestonerecvview";
    static constexpr const char* kCellAnimation = "Ani_Item_Get";

    eng::Ref<eng::GameObject> m_tfItemparent;
    eng::Ref<eng::ObjectTemplate> m_pfItem;
    eng::Ref<eng::Text> m_strRecvmessage;
    eng::Ref<eng::Text> m_strRecvitems;
    eng::Ref<eng::ObjectTemplate> m_pfParts;
    eng::Ref<eng::SkeletonGraphic> m_objOpening;
    eng::Ref<eng::GameObject> m_objBack;
    std::vector<ZGS_MYOPERATOR> m_arrRecvoperators;
    int32_t m_iRecvskinindex = 0;

    void InitMilestonerecvView(int32_t packageindex, const std::vector<ZGS_MYITEM>& items,
                               const std::vector<ZGS_MYPART>& parts,
                               const std::vector<ZGS_MYSPACESHIPEQUIP>& shipequips,
                               const std::vector<ZGS_MYOPERATOREQUIP>& opequips,
                               std::vector<ZGS_MYOPERATOR> operators, int32_t addarmor);
    void OnClickedOK();
    void OnOpeningComplete();

    // "Images/UI/Gameitem/{0}{1:D3}" of an equipment icon and grade letter; empty when either is
    // unknown (the cell then keeps its template's picture).
    static std::string EquipPicture(const jsText& icon, std::u16string_view grade);

private:
    eng::Task CoOpening();
    eng::Task CoShowItems();
    eng::Task CoShowRecvunits();
    eng::GameObject* MakeCell(const eng::ObjectTemplate* tmpl, bool sized);
    bool m_bOpened = false;
    bool m_bShowingunits = false;  // the received units' popups are under way
};
