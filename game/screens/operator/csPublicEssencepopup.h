#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/state/csOutcome.h"

namespace eng {
class GameObject;
class Image;
class InputField;
class Slider;
class Text;
}  // namespace eng
struct ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U;

// Turns public essence (shared by the operators of one star grade) into one operator's own
// essence: an amount from the slider, the plus and minus buttons or a typed number, confirmed with
// EXCHANGE_PUBLICESSENCE; the answer's two stacks replace the player's.
class csPublicEssencepopup : public eng::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/PublicEssencepopup";
    static constexpr int32_t kEssencebase = 300000;

    eng::Ref<eng::Text> m_strLeftcount;
    eng::Ref<eng::Image> m_imgLefticon;
    eng::Ref<eng::Text> m_strRightcount;
    eng::Ref<eng::Image> m_imgRighticon;
    eng::Ref<eng::Slider> m_sldItemcount;  // 0..the owned public essence; the amount
    eng::Ref<eng::InputField> m_strInputtext;
    int32_t m_iEssenceitemindex = 0;
    eng::Ref<eng::GameObject> m_objOpener;  // told "RefreshItemlist" after an exchange

    void InitPublicEssencepopup(eng::GameObject* opener, int32_t publiccount, int32_t essenceitemindex,
                                int32_t needed, int32_t owned);
    void OnSliderChanged();
    void OnClickedPlus();
    void OnClickedMinus();
    void OnInputend();
    void OnClickedChange();
    void OnClickedCancel();

    // The amount: the slider's value cut toward zero.
    int32_t Amount() const;

private:
    eng::Task CoExchangePublicessence(int32_t amount);
    void ProcessExchangePublicessence(const csOutcome<ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U>& outcome);
};
