#pragma once
// The fleet team power popup: one row per operator, the parts bonus, the
// attack bonus and the total.

#include <array>

#include "engine/core/Ref.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class ObjectTemplate;
class Text;
class Transform;
}  // namespace eng

class csPartsicon;
class csUnitlist;
class csTeamloadout;

class csTeampowerinfo : public csUIView {
public:
    // The fleet team screen that opened the popup.
    eng::Ref<csUnitlist> m_Battleshipsetting;
    eng::Ref<eng::ObjectTemplate> m_pfPowerinfoitem;  // a row carrying a csPowerinfoitem
    eng::Ref<eng::Transform> m_tfPowerinfoparent;
    eng::Ref<eng::GameObject> m_objPartsinfo;
    std::array<eng::Ref<csPartsicon>, 4> m_Partsicons;
    eng::Ref<eng::Text> m_strPartsbonus;
    eng::Ref<eng::GameObject> m_objAtkbonusinfo;
    eng::Ref<eng::Text> m_strAtkbonus;
    eng::Ref<eng::GameObject> m_objResult;
    eng::Ref<eng::Text> m_strResult;
    bool m_bPausedPreview = false;

    // `singleOperator`: only the team's slot-1 operator, else every owned one.
    void InitTeampowerinfo(csUnitlist* owner, bool singleOperator, const csTeamloadout& team);
    // First-show hook: fits the content to a short screen, then the base hook.
    void Start() override;
    // Restarts the preview this popup paused, then destroys the popup.
    void OnClickedExit() override;

    static eng::GameObject* Build(eng::GameObject* parent);
};
