#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng
struct ZGS_RECV_HELP_SUCC_U;

// A help button: the first time the player opens its help page, the server pays that page's
// crystals (RECV_HELP with the button's help type); its crystal mark shows until then. Once the
// reward is taken the button only shows the page.
class csHelprecv : public eng::Component {
public:
    static constexpr int32_t kHelptypes = 8;  // help types 0 to 7

    int32_t m_iHelptype = 0;
    eng::Ref<eng::GameObject> m_objCrystalmark;  // the reward still to take
    eng::Ref<eng::GameObject> m_objHelppage;     // the help page the button shows
    eng::Ref<eng::Text> m_strRecvcrystal;        // on the page: the crystals the reward granted
    bool m_bRecving = false;                     // the request runs: further presses wait

    // The crystal mark shows while this help type's reward is not taken.
    void OnEnable() override;
    // Taken already (or a help type outside 0 to 7, which has no reward): the page. Else the
    // reward is asked for; only its success changes anything.
    void OnClickedHelprecv();
    // The reward taken (the user state marked it and added the crystals): the mark goes and the
    // page shows what it granted.
    void ProcessRecvHelp(const ZGS_RECV_HELP_SUCC_U& rec);
    // The page, with the crystals granted (none: the crystals line hidden).
    void ShowHelppage(int32_t crystals, bool granted);
    // Whether the user state holds this help type's reward as taken.
    bool Received() const;

private:
    eng::Task CoRecvHelp();
};
