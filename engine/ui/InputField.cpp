/*
 * Edits a UTF-8 string held in m_text and mirrors it to a text component and a placeholder. Code
 * sets text through Apply, which trims to the limit but does not filter; user input goes through
 * OnTextInput and OnBackspace, which need focus, to Type and Backspace, which also check
 * interactable and read-only. Each path updates m_text, then calls Mirror, then notifies, so
 * listeners find the display already current.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/text/Utf.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {
// Byte length of the UTF-8 sequence starting with `lead` (1 for a stray byte).
std::size_t SeqLen(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    // Leads of 0xF8 and above also arrive here and count as 1, so a scan over malformed text still
    // advances.
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlnum(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
}  // namespace

void InputField::SetText(std::string_view t) { Apply(std::string(t), true); }
void InputField::SetTextWithoutNotify(std::string_view t) { Apply(std::string(t), false); }

void InputField::Apply(std::string t, bool notify) {
    // The limit counts UTF-16 units, not bytes, and 0 means none; an emoji outside the basic plane
    // uses two.
    if (m_limit > 0 && Utf16Length(t) > static_cast<std::size_t>(m_limit))
        t = TruncateUtf8ToUtf16Units(t, static_cast<std::size_t>(m_limit));
    if (t == m_text) {
        Mirror();
        return;
    }
    m_text = std::move(t);
    Mirror();
    if (notify) onValueChanged.Invoke(m_text);
}

void InputField::SetCharacterLimit(int n) {
    m_limit = n < 0 ? 0 : n;
    // Trims the present text to the new limit; listeners hear of it only if something was cut.
    Apply(m_text, true);
}

void InputField::SetTextComponent(Text* t) {
    m_textComponent = t;
    Mirror();
}

void InputField::SetPlaceholder(Graphic* g) {
    m_placeholder = g;
    Mirror();
}

void InputField::Mirror() {
    if (Text* tc = m_textComponent.get()) {
        if (m_contentType == ContentType::Password || m_contentType == ContentType::Pin) {
            std::string masked;
            // One star per character, not per byte: two three-byte syllables show as two stars.
            for (std::size_t i = 0; i < m_text.size(); i += SeqLen(static_cast<unsigned char>(m_text[i])))
                masked.push_back('*');
            tc->SetText(masked);
        } else {
            tc->SetText(m_text);
        }
    }
    if (Graphic* p = m_placeholder.get()) p->gameObject()->SetActive(m_text.empty());
}

std::string InputField::Filter(std::string_view seq) const {
    if (seq.empty()) return {};
    const char c = seq.front();
    const bool ascii = seq.size() == 1;
    // A carriage return is dropped here too, so CR LF typed into a Standard field that keeps
    // newlines adds just one.
    if (ascii && static_cast<unsigned char>(c) < 0x20 && c != '\n') return {};
    switch (m_contentType) {
        case ContentType::IntegerNumber:
            return ascii && (IsDigit(c) || (c == '-' && m_text.empty())) ? std::string(seq) : std::string();
        case ContentType::DecimalNumber:
            if (ascii && c == '.' && m_text.find('.') != std::string::npos) return {};
            return ascii && (IsDigit(c) || c == '.' || (c == '-' && m_text.empty())) ? std::string(seq)
                                                                                     : std::string();
        case ContentType::Pin:
            return ascii && IsDigit(c) ? std::string(seq) : std::string();
        case ContentType::Alphanumeric:
            return ascii && IsAlnum(c) ? std::string(seq) : std::string();
        case ContentType::Standard:
        case ContentType::Password:
            break;
    }
    return std::string(seq);
}

bool InputField::Type(std::string_view chars) {
    if (!IsInteractable() || m_readOnly) return false;
    m_focused = true;
    bool changed = false;
    for (std::size_t i = 0; i < chars.size();) {
        std::size_t n = SeqLen(static_cast<unsigned char>(chars[i]));
        if (i + n > chars.size()) n = chars.size() - i;
        const std::string_view seq = chars.substr(i, n);
        i += n;
        // The rest of the input is discarded: typing "12", a newline and "34" into an empty field
        // leaves "12".
        if ((seq == "\n" || seq == "\r") && m_lineType != LineType::MultiLineNewline) {
            EndEdit();
            break;
        }
        const std::string add = Filter(seq);
        if (add.empty()) continue;
        std::string next = m_text + add;
        // Skips rather than stops, as a shorter character may still fit: with limit 3 and "ab"
        // held, a two-unit emoji is dropped but a following "c" goes in.
        if (m_limit > 0 && Utf16Length(next) > static_cast<std::size_t>(m_limit)) continue;
        m_text = std::move(next);
        Mirror();
        changed = true;
        onValueChanged.Invoke(m_text);
    }
    return changed;
}

bool InputField::Backspace() {
    if (!IsInteractable() || m_readOnly || m_text.empty()) return false;
    // Steps back over continuation bytes (10xxxxxx) to the lead byte, so a multi-byte character
    // goes whole.
    std::size_t cut = m_text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(m_text[cut]) & 0xC0) == 0x80) --cut;
    m_text.erase(cut);
    Mirror();
    onValueChanged.Invoke(m_text);
    return true;
}

void InputField::EndEdit() {
    // Cleared before listeners run, so one that calls DeactivateInputField does not end the edit
    // again.
    m_focused = false;
    onEndEdit.Invoke(m_text);
}

void InputField::ActivateInputField() {
    if (IsInteractable()) m_focused = true;
}

void InputField::DeactivateInputField() {
    if (m_focused) EndEdit();
}

void InputField::OnPointerClick(const PointerEventData&) {
    ActivateInputField();
    if (m_focused) EventSystem::SetSelectedGameObject(gameObject());
}

// Unfocused input is refused here, whereas a direct Type call takes the focus itself.
bool InputField::OnTextInput(std::string_view chars) { return m_focused && Type(chars); }

bool InputField::OnBackspace() { return m_focused && Backspace(); }

}  // namespace eng
