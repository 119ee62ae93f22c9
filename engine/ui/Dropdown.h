#pragma once
// A choice among text options. value is the chosen index, kept within the
// options (0 when there are none); a different value runs
// onValueChanged(value) and refreshes the caption.

#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace eng {

struct Sprite;
class Text;

class Dropdown : public Selectable {
public:
    struct OptionData {
        std::string text;
        Sprite* image = nullptr;
    };

    Signal<int> onValueChanged;

    const std::vector<OptionData>& options() const noexcept { return m_options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int value() const noexcept { return m_value; }
    void SetValue(int v);
    void SetValueWithoutNotify(int v);

    Text* captionText() const noexcept { return m_caption.get(); }
    void SetCaptionText(Text* t);
    // The caption shows the chosen option's text (empty with no options).
    void RefreshShownValue();

    // The user picking an option (ignored when not interactable or out of range).
    bool Choose(int index);

private:
    int Clamp(int v) const noexcept;
    void Set(int v, bool notify);

    std::vector<OptionData> m_options;
    Ref<Text> m_caption;
    int m_value = 0;
};

}  // namespace eng
