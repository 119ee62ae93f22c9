#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csTouchpopup.h"

namespace eng {
class Text;
class ObjectTemplate;
class Sprite;
class Transform;
}  // namespace eng

// Shows what the player has just received as a row of cells with a cascade
// animation; closes on its exit button or the back key.
class csItemrecvPopup : public csTouchpopup {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/Itemrecvpopup";
    static constexpr const char* kItemCell = "Prefabs/UI/Itemrecvcell";
    static constexpr const char* kPartsCell = "Prefabs/UI/Itemrecvpartscell";

    using csItems = std::vector<ZGS_MYITEM>;
    using csParts = std::vector<ZGS_MYPART>;
    using csOperatorequips = std::vector<ZGS_MYOPERATOREQUIP>;
    using csSpaceshipequips = std::vector<ZGS_MYSPACESHIPEQUIP>;

    eng::Ref<eng::GameObject> m_objItemlist;
    eng::Ref<eng::ObjectTemplate> m_pfItem;
    eng::Ref<eng::ObjectTemplate> m_pfParts;
    eng::Ref<eng::Text> m_strContent;
    eng::Ref<eng::GameObject> m_objNotify;

    // The item-received popup shown most recently.
    inline static eng::Ref<eng::GameObject> INSTANCE;

    // Under the lobby scene's "Canvas" (lists may be none).
    static eng::GameObject* ShowItemrecvPopup(const csItems* items);
    static eng::GameObject* ShowItemrecvPopup(std::string_view heading, const csItems* items);
    static void ShowItemrecvPopup(const csItems* items, const csParts* parts,
                                  const csOperatorequips* opequips, const csSpaceshipequips* shipequips,
                                  eng::GameObject* notify = nullptr);
    // Under the given parent; note the equipment order.
    static eng::GameObject* ShowItemrecvPopup(const csItems* items, const csParts* parts,
                                              const csSpaceshipequips* shipequips,
                                              const csOperatorequips* opequips, eng::Transform* parent);

    void InitItemrecvPopup(const csItems* items, const csParts* parts, const csOperatorequips* opequips,
                           const csSpaceshipequips* shipequips, eng::GameObject* notify = nullptr);
    // Tells the notify object ("OnItemrecvpopupClosed"), then destroys the popup.
    void OnClickedExit();

    void OnCreate() override;
    void FixedUpdate() override;  // the back key; touches do not close it

    // Grade letter -> number ("C" 1 .. "SS" 5); 0 for anything else.
    static int32_t GradeNumber(std::u16string_view grade);
    // An item's icon ("Images/UI/" and its row's ICON); none for an item without one.
    static eng::Sprite* ItemIcon(int32_t itemindex);
    // An equipment's icon: its row's ICON with the grade's number; none for a row without one or
    // an unknown grade letter.
    static eng::Sprite* OperatorequipIcon(int32_t equipindex, std::u16string_view grade);
    static eng::Sprite* SpaceshipequipIcon(int32_t artifactindex, std::u16string_view grade);

private:
    static csItemrecvPopup* Create(eng::GameObject* parent);
    eng::Task CoShowItems();
};
