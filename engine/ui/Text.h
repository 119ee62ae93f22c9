#pragma once
// A UI label. The text is kept exactly as set, rich-text tags included;
// visibleText() is the same with the tags the label would interpret removed.
// Headless there is no font: the preferred size is an estimate from the
// visible characters (half the font size for ASCII, the full size for
// others, per line) so layout passes have something stable to work with.

#include <string>
#include <string_view>

#include "engine/core/LookState.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };

class Text : public Graphic {
public:
    const std::string& text() const noexcept { return m_text; }
    void SetText(std::string_view t) {
        if (t == m_text) return;
        m_text.assign(t);
        detail::MarkLookDirty();
    }

    int fontSize() const noexcept { return m_fontSize; }
    void SetFontSize(int s) noexcept {
        if (s != m_fontSize) detail::MarkLookDirty();
        m_fontSize = s;
    }
    TextAnchor alignment() const noexcept { return m_alignment; }
    void SetAlignment(TextAnchor a) noexcept { m_alignment = a; }
    FontStyle fontStyle() const noexcept { return m_fontStyle; }
    void SetFontStyle(FontStyle s) noexcept { m_fontStyle = s; }
    bool supportRichText() const noexcept { return m_richText; }
    void SetSupportRichText(bool v) noexcept { m_richText = v; }
    float lineSpacing() const noexcept { return m_lineSpacing; }
    void SetLineSpacing(float v) noexcept { m_lineSpacing = v; }
    bool resizeTextForBestFit() const noexcept { return m_bestFit; }
    void SetResizeTextForBestFit(bool v) noexcept { m_bestFit = v; }
    HorizontalWrapMode horizontalOverflow() const noexcept { return m_hOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m) noexcept { m_hOverflow = m; }
    // Font resource name (descriptive only headless).
    const std::string& font() const noexcept { return m_font; }
    void SetFont(std::string f) { m_font = std::move(f); }

    // The text without the rich-text tags (b, i, size, color, material, quad)
    // when rich text is on; "<BR>" is not a tag and stays.
    std::string visibleText() const;

    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    std::string m_text;
    std::string m_font;
    int m_fontSize = 14;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    FontStyle m_fontStyle = FontStyle::Normal;
    HorizontalWrapMode m_hOverflow = HorizontalWrapMode::Wrap;
    float m_lineSpacing = 1.f;
    bool m_richText = true;
    bool m_bestFit = false;
};

// The text with the tags a rich-text label interprets removed (shared by
// labels and tests).
std::string StripRichTextTags(std::string_view text);

}  // namespace eng
