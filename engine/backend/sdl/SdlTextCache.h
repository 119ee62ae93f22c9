#pragma once
// Fonts by pixel size and the textures of the texts drawn, kept by text,
// size and colour so a steady frame renders no text again and allocates
// nothing. Entries unused for a while are dropped (labels that count up make
// new texts every second), and so are fonts: a scaling popup passes through
// many sizes, and each open face of the CJK font holds megabytes. The font is
// a CJK face found at start.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text/Color.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng {

class SdlTextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // nullptr for a text that renders to nothing
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };

    SdlTextCache() = default;
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // Opens TTF and finds the font: WEX_FONT when set, else the CJK fonts of
    // the system. False (with the reason) when no font could be opened.
    bool Open(SDL_Renderer* renderer, std::string& error);
    void Close();
    bool hasFont() const noexcept { return !m_fontPath.empty(); }
    const std::string& fontPath() const noexcept { return m_fontPath; }

    // Styles a text is drawn in, combined.
    static constexpr int kBold = 1, kItalic = 2;

    // The texture of `text` at `pixelSize` in colour `c` (its alpha left to the
    // caller) and `style`. Sizes are clamped to [4, 256].
    const Entry& Get(std::string_view text, int pixelSize, Color c, int style = 0);
    // Height of one line of the font at that size (0 without a font).
    int LineSkip(int pixelSize);
    // Width of `text` at that size and style, without drawing it (0 without a font).
    int Width(std::string_view text, int pixelSize, int style = 0);

    // Marks a frame: ages the entries and drops the long-unused ones.
    void EndFrame();
    std::size_t size() const noexcept { return m_entries.size(); }
    // Faces open, one a size and style drawn lately.
    std::size_t fontCount() const noexcept { return m_fonts.size(); }

    static constexpr std::uint64_t kKeepFrames = 600;

private:
    static void AssignDrawn(std::string& out, std::string_view text);
    struct Key {
        std::string text;
        int size = 0;
        std::uint32_t rgb = 0;
        int style = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };

    // One face a size and style: changing a face's style would drop its glyph cache.
    TTF_Font* Font(int pixelSize, int style = 0);

    SDL_Renderer* m_renderer = nullptr;
    std::string m_fontPath;
    int m_fontIndex = 0;
    bool m_ttfOpen = false;
    struct FontSlot {
        TTF_Font* font = nullptr;  // nullptr for a face that did not open
        std::uint64_t lastUsed = 0;
    };
    std::map<int, FontSlot> m_fonts;
    std::unordered_map<Key, Entry, KeyHash> m_entries;
    Key m_probe;  // reused for look-ups so a hit allocates nothing
    Entry m_none;
    std::uint64_t m_frame = 1;
};

}  // namespace eng
