/*
 * Renders text to SDL textures and keeps them, so that a label repeated with the same characters,
 * size, colour and style is a map look-up. Open picks a font file by trial and keeps only its path
 * and face index; Font opens the faces later, one per size and style, as Get, Width and LineSkip
 * ask for them. Each use stamps an entry or face with the frame counter, which EndFrame advances
 * and compares to drop stale ones. Close must run while the renderer still exists, since the
 * textures belong to it.
 */
#include "engine/backend/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/debug/Debug.h"

namespace eng {

namespace {

// Face 1 of the Noto CJK collections is the Korean one.
struct FontCandidate {
    const char* path;
    int index;
};
constexpr FontCandidate kFonts[] = {
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 1},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 1},
    {"/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc", 1},
    {"/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 1},
};

std::uint32_t Channel(float v, int shift) {
    // NaN is replaced first because clamp would pass it through and lround has no defined result
    // for it. A value of 0.5 gives 127.5, rounded to 128, and with shift 16 becomes 0x800000.
    const float c = std::clamp(std::isnan(v) ? 0.f : v, 0.f, 1.f);
    return static_cast<std::uint32_t>(std::lround(c * 255.f)) << shift;
}

}  // namespace

std::size_t SdlTextCache::KeyHash::operator()(const Key& k) const noexcept {
    const std::size_t h = std::hash<std::string_view>{}(k.text);
    return h ^ (static_cast<std::size_t>(k.size) * 0x9E3779B97F4A7C15ull) ^
           (static_cast<std::size_t>(k.rgb) << 7) ^ (static_cast<std::size_t>(k.style) << 3);
}

SdlTextCache::~SdlTextCache() { Close(); }

bool SdlTextCache::Open(SDL_Renderer* renderer, std::string& error) {
    Close();
    m_renderer = renderer;
    if (TTF_Init() != 0) {
        error = std::string("the font library did not start: ") + TTF_GetError();
        return false;
    }
    m_ttfOpen = true;
    auto tryOpen = [&](const char* path, int index) {
        TTF_Font* f = TTF_OpenFontIndex(path, 16, index);
        // The index may not exist in a font that is not a collection, so the file's first face is
        // tried. Font repeats the same two steps.
        if (!f) f = TTF_OpenFont(path, 16);
        if (!f) return false;
        TTF_CloseFont(f);
        m_fontPath = path;
        m_fontIndex = index;
        return true;
    };
    if (const char* env = std::getenv("WEX_FONT"); env && *env) {
        if (tryOpen(env, 0)) return true;
        Debug::LogWarning(std::string("WEX_FONT names no font that opens: ") + env);
    }
    for (const FontCandidate& c : kFonts)
        if (tryOpen(c.path, c.index)) return true;
    error = "no CJK font found (install fonts-noto-cjk or set WEX_FONT)";
    return false;
}

void SdlTextCache::Close() {
    for (auto& [key, e] : m_entries)
        if (e.texture) SDL_DestroyTexture(e.texture);
    m_entries.clear();
    for (auto& [key, slot] : m_fonts)
        if (slot.font) TTF_CloseFont(slot.font);
    m_fonts.clear();
    // TTF_Quit comes after every face is closed: closing one once the library is down is invalid.
    if (m_ttfOpen) TTF_Quit();
    m_ttfOpen = false;
    m_fontPath.clear();
    m_renderer = nullptr;
}

TTF_Font* SdlTextCache::Font(int pixelSize, int style) {
    if (m_fontPath.empty()) return nullptr;
    style &= kBold | kItalic;
    // Style is at most 3 after the mask, so size and style never collide: size 16 in bold italic
    // gives 67, size 17 plain gives 68.
    const int key = pixelSize * 4 + style;
    if (auto it = m_fonts.find(key); it != m_fonts.end()) {
        it->second.lastUsed = m_frame;
        return it->second.font;
    }
    TTF_Font* f = TTF_OpenFontIndex(m_fontPath.c_str(), pixelSize, m_fontIndex);
    if (!f) f = TTF_OpenFont(m_fontPath.c_str(), pixelSize);
    if (f && style != 0)
        TTF_SetFontStyle(f,
                         ((style & kBold) ? TTF_STYLE_BOLD : 0) | ((style & kItalic) ? TTF_STYLE_ITALIC : 0));
    m_fonts.emplace(key, FontSlot{f, m_frame});  // a failure is kept too, so it is not retried every frame
    return f;
}

// A control character (a tab after a count) has no glyph: the font would draw its missing-glyph
// box. It is drawn as the space it stands for.
void SdlTextCache::AssignDrawn(std::string& out, std::string_view text) {
    out.assign(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
}

int SdlTextCache::LineSkip(int pixelSize) {
    TTF_Font* f = Font(std::clamp(pixelSize, 4, 256));
    return f ? TTF_FontLineSkip(f) : 0;
}

int SdlTextCache::Width(std::string_view text, int pixelSize, int style) {
    if (text.empty()) return 0;
    TTF_Font* f = Font(std::clamp(pixelSize, 4, 256), style);
    if (!f) return 0;
    AssignDrawn(m_probe.text, text);
    int w = 0, h = 0;
    return TTF_SizeUTF8(f, m_probe.text.c_str(), &w, &h) == 0 ? w : 0;
}

const SdlTextCache::Entry& SdlTextCache::Get(std::string_view text, int pixelSize, Color c, int style) {
    if (text.empty() || !m_renderer) return m_none;
    AssignDrawn(m_probe.text, text);
    // Clamped before the look-up, so sizes 300 and 256 share one entry.
    m_probe.size = std::clamp(pixelSize, 4, 256);
    m_probe.rgb = Channel(c.r, 16) | Channel(c.g, 8) | Channel(c.b, 0);
    m_probe.style = style & (kBold | kItalic);
    if (auto it = m_entries.find(m_probe); it != m_entries.end()) {
        it->second.lastUsed = m_frame;
        return it->second;
    }
    Entry e;
    e.lastUsed = m_frame;
    if (TTF_Font* f = Font(m_probe.size, m_probe.style)) {
        const SDL_Color col{static_cast<Uint8>(m_probe.rgb >> 16), static_cast<Uint8>(m_probe.rgb >> 8),
                            static_cast<Uint8>(m_probe.rgb), 255};
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, m_probe.text.c_str(), col)) {
            e.texture = SDL_CreateTextureFromSurface(m_renderer, s);
            e.width = s->w;
            e.height = s->h;
            SDL_FreeSurface(s);
            if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // Failed renders are stored as well, with a null texture, and not tried again while in use.
    // The reference survives later insertions, but not Close or the sweep that drops the entry.
    return m_entries.emplace(m_probe, e).first->second;
}

void SdlTextCache::EndFrame() {
    ++m_frame;
    if (m_frame % 120 != 0) return;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // With a sweep every 120 frames, an entry goes after 601 to 720 idle frames: last used at
        // 119 it goes at 720, last used at 120 it stays until 840.
        if (m_frame - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    // The textures made with a face outlive it: only sizes drawn again reopen it.
    for (auto it = m_fonts.begin(); it != m_fonts.end();) {
        if (m_frame - it->second.lastUsed > kKeepFrames) {
            if (it->second.font) TTF_CloseFont(it->second.font);
            it = m_fonts.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
