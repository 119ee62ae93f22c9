#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class InputField;
class Slider;
class Text;
}  // namespace eng

// The number choice shared by the item popup's use and refund pages: a slider between a lower
// and an upper bound, plus and minus, and a number keyboard. The chosen number always lies
// within the bounds: a typed text is read without throwing (not a number: 0) and clamped.
class csItemcountView : public eng::Component {
public:
    eng::Ref<eng::GameObject> m_objItemicon;
    eng::Ref<eng::Text> m_strTitle;
    eng::Ref<eng::Text> m_strCurcount;
    eng::Ref<eng::Text> m_strMincount;
    eng::Ref<eng::Text> m_strMaxcount;
    eng::Ref<eng::Slider> m_sldItemcount;
    eng::Ref<eng::Text> m_strInputtext;
    eng::Ref<eng::InputField> m_ifInput;  // the keyboard's input field, when there is one
    int32_t m_iItemindex = 0;

    void OnSliderChanged();
    void OnClickedPlus();
    void OnClickedMinus();
    void OnInputend();
    void OnClickedKeyboard() {}

    // The chosen number (the current label, clamped to the bounds).
    int32_t Current() const;
    // True from a confirmed request until the popup closes: further taps are ignored.
    bool IsBusy() const { return m_bBusy; }

protected:
    // Picture, title, bounds 0..upper and the choice at upper.
    void Setup(int32_t itemindex, int32_t upper);
    void SetCurrent(int32_t value);
    int32_t Lower() const;
    int32_t Upper() const;
    // Redraws what depends on the choice (the refund page's gold).
    virtual void OnCountChanged() {}

    bool m_bBusy = false;
};
