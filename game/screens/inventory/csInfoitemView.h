#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class ObjectTemplate;
class ScrollRect;
class Text;
}  // namespace eng
class csItempopup;
class csLocation;

// The item popup's information page: picture, name and description of an item or an equipment.
// A number the tables do not hold shows an empty page (no picture); the popup stays usable.
class csInfoitemView : public eng::Component {
public:
    eng::Ref<eng::GameObject> m_objItemicon;
    eng::Ref<eng::Text> m_strTitle;
    eng::Ref<eng::Text> m_strContent;

    virtual void InitInfoitem(int32_t itemindex, int32_t count);
};

// The information page with the "where to get it" blocks; operator items also offer the gacha.
class csInfoitemNew : public csInfoitemView {
public:
    eng::Ref<eng::GameObject> m_objMissionlist, m_objExpeditionlist, m_objMoilist, m_objMosunglist;
    eng::Ref<eng::GameObject> m_tfMissionparent, m_tfExpeditionparent, m_tfMoiparent, m_tfMosungparent;
    eng::Ref<eng::ObjectTemplate> m_pfLocationitem;
    eng::Ref<eng::ScrollRect> m_srScroll;
    eng::Ref<eng::GameObject> m_btnGachya;
    eng::Ref<csItempopup> m_lpParent;

    // First shown: the gacha button leads to the gacha gate and closes the popup.
    void Start() override;
    void InitInfoitem(int32_t itemindex, int32_t count) override;
};

// One entry of a location list: its icon by link type, the title and whether it can be reached.
class csLocationitem : public eng::Component {
public:
    eng::Ref<eng::GameObject> m_objIcon;
    eng::Ref<eng::Text> m_strName;
    eng::Ref<eng::Text> m_strDisablename;
    eng::Ref<eng::GameObject> m_objEnable;
    eng::Ref<eng::GameObject> m_objDisable;
    eng::Ref<csLocation> m_Location;  // on the enabled look: only a reachable entry takes the player there
    int32_t m_iTarget = 0;
    int32_t m_iType = 0;
    eng::Ref<csItempopup> m_lpParent;

    void InitLocationitem(int32_t target, int32_t type, const std::string& title, bool reachable,
                          csItempopup* popup);
    static const char* IconPath(int32_t type);
};

// The parts page: picture, shape and grade texts, and the missions that drop the parts.
class csInfoparts : public eng::Component {
public:
    static constexpr float kBlockWidth = 1720.f;

    eng::Ref<eng::Text> m_strTitle;
    eng::Ref<eng::Text> m_strContent;
    eng::Ref<eng::GameObject> m_objMissionlist, m_objExpeditionlist, m_objMoilist, m_objMosunglist;
    eng::Ref<eng::GameObject> m_tfMissionparent, m_tfExpeditionparent, m_tfMoiparent, m_tfMosungparent;
    eng::Ref<eng::ObjectTemplate> m_pfLocationitem;
    eng::Ref<eng::ScrollRect> m_srScroll;
    eng::Ref<eng::GameObject> m_objParts;
    eng::Ref<csItempopup> m_lpParent;

    void InitInfoparts(int32_t partsindex, int32_t rank);
};
