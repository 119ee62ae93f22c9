/*
 * Keeps a chosen index valid against a changing option list and mirrors its text into a caption.
 * Value changes go through Set, which clamps, refreshes the caption and then notifies;
 * ClearOptions resets the index directly and tells no listener. A user's pick enters by Choose,
 * which rejects a bad index where SetValue would clamp it.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Text.h"

namespace eng {

int Dropdown::Clamp(int v) const noexcept {
    const int n = static_cast<int>(m_options.size());
    if (n == 0 || v < 0) return 0;
    return v >= n ? n - 1 : v;
}

void Dropdown::Set(int v, bool notify) {
    v = Clamp(v);
    if (v == m_value) {
        // The index can stay the same while the text behind it changed, as after SetOptions, so
        // the caption is still refreshed.
        RefreshShownValue();
        return;
    }
    m_value = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(m_value);
}

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::SetOptions(std::vector<OptionData> options) {
    m_options = std::move(options);
    // Fits the old index to the new list silently: index 4 with three options becomes 2.
    Set(m_value, false);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) m_options.push_back(OptionData{t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    m_options.insert(m_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    m_options.clear();
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* t) {
    m_caption = t;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* t = m_caption.get();
    if (!t) return;
    if (m_options.empty())
        t->SetText("");
    else
        t->SetText(m_options[static_cast<std::size_t>(Clamp(m_value))].text);
}

bool Dropdown::Choose(int index) {
    if (!IsInteractable() || index < 0 || index >= static_cast<int>(m_options.size())) return false;
    SetValue(index);
    return true;
}

}  // namespace eng
