#pragma once
// A text entry. Text set from code or typed is cut to characterLimit
// (UTF-16 code units, as the server counts them; 0 means no limit) and
// mirrored to the text component. A change runs onValueChanged(text);
// EndEdit() (the user leaving the field or pressing return) runs
// onEndEdit(text) once per edit session.

#include <string>
#include <string_view>

#include "engine/input/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace eng {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password, Pin };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& text() const noexcept { return m_text; }
    void SetText(std::string_view t);
    void SetTextWithoutNotify(std::string_view t);

    int characterLimit() const noexcept { return m_limit; }
    // Negative counts as 0; the current text is cut to the new limit.
    void SetCharacterLimit(int n);
    ContentType contentType() const noexcept { return m_contentType; }
    void SetContentType(ContentType t) noexcept { m_contentType = t; }
    LineType lineType() const noexcept { return m_lineType; }
    void SetLineType(LineType t) noexcept { m_lineType = t; }
    bool readOnly() const noexcept { return m_readOnly; }
    void SetReadOnly(bool v) noexcept { m_readOnly = v; }

    Text* textComponent() const noexcept { return m_textComponent.get(); }
    void SetTextComponent(Text* t);
    // Placeholder graphic's object is shown while the text is empty.
    Graphic* placeholder() const noexcept { return m_placeholder.get(); }
    void SetPlaceholder(Graphic* g);

    bool isFocused() const noexcept { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();  // ends the edit (onEndEdit) when focused

    // ---- user typing (tests, backends) ----
    // Focuses the field and appends what fits of `chars` (refused when not
    // interactable or read-only; characters the content type bars are
    // dropped; a line feed in a single-line field ends the edit instead).
    // Returns whether the text changed.
    bool Type(std::string_view chars);
    // Removes the last character (a whole UTF-8 sequence).
    bool Backspace();
    void EndEdit();

    // A press focuses the field and selects it: the keys typed then come to it.
    void OnPointerClick(const PointerEventData& e) override;
    // Keys typed while focused.
    bool OnTextInput(std::string_view chars) override;
    bool OnBackspace() override;

private:
    std::string Filter(std::string_view chars) const;
    void Apply(std::string t, bool notify);
    void Mirror();

    std::string m_text;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    int m_limit = 0;
    ContentType m_contentType = ContentType::Standard;
    LineType m_lineType = LineType::SingleLine;
    bool m_readOnly = false;
    bool m_focused = false;
};

}  // namespace eng
