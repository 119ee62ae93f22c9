#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/csPrefabEng.h"

namespace eng {
class Text;
}

// A popup that closes itself on a touch or the back key once it has been
// visible for more than a second. It only deactivates its object.
class csTouchpopup : public csPrefabEng {
public:
    bool m_bTouched = false;  // a press was taken; closes at the next step without one
    float m_fShowtime = 0.f;  // physics-step time while active, from its first run

    void OnShow() override;       // m_bTouched = false
    void Start() override;        // m_fShowtime = 0
    void FixedUpdate() override;  // the close check

    // The notice text: popup code "csGongjipopupNew1-1" formatted with the
    // NAME of the first row of the mission `openlevel`; empty when the code
    // is missing; nothing when the mission has no rows.
    static bool NoticeText(int32_t openlevel, std::string& out);
};

// The notices that tell which mission opens a locked feature. Each fills
// m_strEssenceNeedlevel when it first runs.
class csNoticepopupBase : public csTouchpopup {
public:
    eng::Ref<eng::Text> m_strEssenceNeedlevel;
    void Start() override;

protected:
    virtual int32_t OpenLevel() const = 0;
};

class csStudynopopup : public csNoticepopupBase {
protected:
    int32_t OpenLevel() const override;  // STUDYOPENLEVEL
};
class csEssencenopopup : public csNoticepopupBase {
protected:
    int32_t OpenLevel() const override;  // ESSENCEOPENLEVEL
};
class csExtrastorenopopup : public csNoticepopupBase {
protected:
    int32_t OpenLevel() const override;  // EXTRASTOREOPENLEVEL
};
class csArenastorenopopup : public csNoticepopupBase {
protected:
    int32_t OpenLevel() const override;  // PVPSTOREOPENLEVEL
};
