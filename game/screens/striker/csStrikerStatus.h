#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/protocol/zgsOwned.h"

namespace eng {
class GameObject;
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng
struct jsStrikerdata;
struct jsStrikerskill;
class csStrikerweaponitem;

// Four stats of an owned striker at its level, raised by its awakening, and its six weapon
// slots (main weapon, four passives, the active skill), each empty, open or locked by grade.
// Also the root of the weapon-slot popup, which fills the slots only.
class csStrikerStatus : public eng::Component {
public:
    static constexpr const char* kPopupPath = "Prefabs/UI/Strikerstatuspopup";

    std::array<eng::Ref<eng::Text>, 6> m_strStatus;
    std::array<eng::Ref<csStrikerweaponitem>, 6> m_Strikerweapons;

    virtual void InitStrikerStatus(const ZGS_MYSTRIKER& record, const jsStrikerdata& kind);
    // Without stats the level's values are read here.
    void SetStrikerweapon(const ZGS_MYSTRIKER& record, const jsStrikerdata& kind,
                          const std::vector<float>* stats);
    void OnClickedExit();

    // The level's six values (zeros when the table has none).
    static std::vector<float> Stats(int32_t kind, int32_t level);
};

class csStrikerweaponitem : public eng::Component {
public:
    eng::Ref<eng::Text> m_strTitle;
    eng::Ref<eng::Image> m_imgWeaponicon;
    eng::Ref<eng::Text> m_strLevel;
    eng::Ref<eng::GameObject> m_objDisable;
    eng::Ref<eng::Text> m_strDisablemessage;
    eng::Ref<eng::GameObject> m_objEmpty;
    eng::Ref<eng::GameObject> m_objContent;
    eng::Ref<eng::ObjectTemplate> m_pfStrikerstatuspopup;
    ZGS_MYSTRIKER m_Ownerstriker;
    std::shared_ptr<const jsStrikerdata> m_Strikerdata;

    void Empty(const ZGS_MYSTRIKER& record, std::shared_ptr<const jsStrikerdata> kind);
    // The slot's skill at the highest reached step that has one, or none.
    virtual const jsStrikerskill* Unlock(int32_t slot, float power);
    void Lock(int32_t slot, const std::string& rank, float power);
    // Opens the weapon-slot popup on the scene canvas; returns it.
    eng::GameObject* OnClickeditem();

protected:
    int32_t KindIndex() const;
};

// A slot that also writes the skill's description, filled from its template and the power.
class csStrikerweaponEx : public csStrikerweaponitem {
public:
    eng::Ref<eng::Text> m_strContent;
    const jsStrikerskill* Unlock(int32_t slot, float power) override;
    // The description text of a skill in a slot (the template's faults are shown as written).
    static std::string Describe(const jsStrikerskill& skill, int32_t slot, float power);
};
