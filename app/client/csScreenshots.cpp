/*
 * Names, schedules and writes the pictures of a run, each with an optional JSON file of the words
 * drawn in it. Request only records a path in a single pending slot; the code that owns the window
 * later calls PassOthers, to drop a picture that belongs to another part of a split run, and
 * TakePending, to fetch the path it should write. WritePng and WriteWords do the file work, report
 * failure through an error string and remove a file they could not finish. The slot, the names
 * used and the counters live in one shared State, which SetFolder resets.
 */
#include "app/client/csScreenshots.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Look.h"
#include "engine/ui/Toggle.h"

namespace screenshots {

namespace {

// An empty folder means pictures are off. part counts from 1, and taken holds every name given out
// since the last SetFolder, whether or not its picture was written.
struct State {
    std::filesystem::path folder;
    std::string pending;
    std::set<std::string> taken;
    int written = 0;
    int part = 1, parts = 1;
    long reached = 0;  // pictures the window came to take, this part's or not
};

State& S() {
    static State s;
    return s;
}

}  // namespace

bool SetFolder(const std::string& dir, std::string& error) {
    // Resets everything, the part and the counters too, so SetPart has to be called after this and
    // not before.
    S() = State{};
    if (dir.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        error = "cannot make the folder " + dir + (ec ? " (" + ec.message() + ")" : std::string());
        return false;
    }
    S().folder = dir;
    return true;
}

bool Enabled() { return !S().folder.empty(); }

// parts must not be 0, since PassOthers divides by it.
void SetPart(int part, int parts) {
    S().part = part;
    S().parts = parts;
}

void PassOthers() {
    State& s = S();
    // Deals the pictures out in turn: with 3 parts, part 2 keeps those where reached is 1, 4, 7
    // and so on. A picture of this part is left pending and is counted by TakePending instead, so
    // no picture is counted twice.
    if (s.pending.empty() || s.reached % s.parts == s.part - 1) return;
    ++s.reached;
    s.pending.clear();
}

void Request(std::string_view name) {
    if (!Enabled()) return;
    std::string clean;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_' || c == '.';
        clean += ok ? c : '_';
    }
    // An empty name becomes "screen", and one starting with a dot gets it in front, so ".a" gives
    // "screen.a" and not a hidden file.
    if (clean.empty() || clean[0] == '.') clean.insert(0, "screen");
    std::string unique = clean;
    // Repeats are numbered from 2: "result", "result-2", "result-3". Parts of a split run that
    // make the same requests therefore agree on the names, as names are given out before a picture
    // is passed over.
    for (int n = 2; S().taken.count(unique); ++n) unique = clean + "-" + std::to_string(n);
    S().taken.insert(unique);
    // There is one slot: a request made before the last one was taken replaces it, though the
    // replaced name stays used.
    S().pending = (S().folder / (unique + ".png")).string();
}

bool Pending() { return !S().pending.empty(); }

// Empties the slot, so a path is handed out once. Calls with nothing pending return an empty
// string and do not count.
std::string TakePending() {
    std::string p;
    p.swap(S().pending);
    if (!p.empty()) ++S().reached;
    return p;
}

namespace {

// Kept apart from anything with a destructor: libpng reports its errors by a long jump here.
bool WriteRows(png_structp png, png_infop info, FILE* f, const unsigned* argb, int width, int height,
               png_bytep row) {
    // A libpng error in any call below jumps back here with a nonzero value, and the function
    // returns false. Freeing the structures and closing the file are left to WritePng.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Unfiltered rows: a check reads them back without undoing a filter byte by byte.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    // A run takes hundreds of them to be checked, not kept: the quickest compression.
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const unsigned* line = argb + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            // Pixels hold red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0xFF336699
            // becomes the bytes 33 66 99. The top byte is dropped, as the file is plain RGB.
            row[x * 3] = static_cast<png_byte>((line[x] >> 16) & 255u);
            row[x * 3 + 1] = static_cast<png_byte>((line[x] >> 8) & 255u);
            row[x * 3 + 2] = static_cast<png_byte>(line[x] & 255u);
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool WritePng(const std::string& path, const std::vector<unsigned>& argb, int width, int height,
              std::string& error) {
    if (width <= 0 || height <= 0 ||
        argb.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        error = "no picture to write";
        return false;
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write " + path;
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Allocated here and lent to WriteRows, so that the long jump does not skip the vector's
    // destructor.
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
    const bool ok = png && info && WriteRows(png, info, f, argb.data(), width, height, row.data());
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    // Buffered data may reach the disk only on closing, so a full disk can show up first here; a
    // failed close counts as a failed picture.
    const bool closed = std::fclose(f) == 0;
    if (!ok || !closed) {
        error = "cannot write the picture " + path;
        std::remove(path.c_str());
        return false;
    }
    return true;
}

std::string WordsPath(const std::string& pngPath) {
    std::string p = pngPath;
    // "shots/wave-1.png" gives "shots/wave-1.words.json"; a path without that ending is kept whole
    // and just extended.
    if (p.size() > 4 && p.compare(p.size() - 4, 4, ".png") == 0) p.resize(p.size() - 4);
    return p + ".words.json";
}

std::string_view SourceName(eng::LookSource from) {
    switch (from) {
        case eng::LookSource::Label:
            return "label";
        case eng::LookSource::Tables:
            return "tables";
        case eng::LookSource::Captions:
            return "captions";
        case eng::LookSource::Sprite:
            return "sprite";
        case eng::LookSource::Animation:
            return "animation";
        case eng::LookSource::Name:
            return "name";
        case eng::LookSource::None:
            break;
    }
    return "none";
}

namespace {

void Quoted(std::string& out, std::string_view s) {
    out += '"';
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", u);
            out += esc;
        } else {
            out += c;
        }
    }
    out += '"';
}

void Numbers(std::string& out, float a, float b, float c, float d) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "[%.1f, %.1f, %.1f, %.1f]", static_cast<double>(a), static_cast<double>(b),
                  static_cast<double>(c), static_cast<double>(d));
    out += buf;
}

// Gives an empty string for null, which WriteWords relies on for words without a host. Siblings of
// the same name share one path here, as no index is added.
std::string PathOf(const eng::GameObject* g) {
    std::string path;
    for (; g; g = g->parent()) path = path.empty() ? g->name() : g->name() + "/" + path;
    return path;
}

// The screen or popup the words belong to: the nearest such box at or above them.
const eng::GameObject* HostOf(const eng::GameObject* g) {
    for (; g; g = g->parent()) {
        const auto kind = static_cast<eng::LookKind>(g->look().kind);
        if (kind == eng::LookKind::Screen || kind == eng::LookKind::Popup) return g;
    }
    return nullptr;
}

// The button or toggle the words are part of, below their screen.
const eng::GameObject* ControlOf(const eng::GameObject* g, const eng::GameObject* host) {
    // The host itself is not tested. With no host the search runs up to the root.
    for (; g && g != host; g = g->parent())
        if (g->GetComponent<eng::Button>() || g->GetComponent<eng::Toggle>()) return g;
    return nullptr;
}

}  // namespace

// Builds the whole text in memory and writes it in one go. "popup" appears only when there is a
// host, "control" only when a button or toggle is found, and "exit" only when that control has the
// Exit role, so a reader must allow for their absence.
bool WriteWords(const std::string& pngPath, const std::vector<eng::DrawnWords>& words, std::string& error) {
    std::string out = "{\"picture\": ";
    Quoted(out, std::filesystem::path(pngPath).filename().string());
    out += ",\n \"words\": [";
    for (std::size_t i = 0; i < words.size(); ++i) {
        const eng::DrawnWords& w = words[i];
        out += i == 0 ? "\n  {" : ",\n  {";
        out += "\"text\": ";
        Quoted(out, w.text);
        out += ", \"from\": ";
        Quoted(out, SourceName(w.from));
        out += ", \"drawn\": ";
        Numbers(out, w.x, w.y, w.w, w.h);
        out += ", \"box\": ";
        Numbers(out, w.boxX, w.boxY, w.boxW, w.boxH);
        out += ", \"node\": ";
        Quoted(out, PathOf(w.node));
        const eng::GameObject* host = HostOf(w.node);
        out += ", \"host\": ";
        Quoted(out, PathOf(host));
        if (host) {
            out += ", \"popup\": ";
            out += static_cast<eng::LookKind>(host->look().kind) == eng::LookKind::Popup ? "true" : "false";
        }
        if (const eng::GameObject* control = ControlOf(w.node, host)) {
            out += ", \"control\": ";
            Quoted(out, PathOf(control));
            if (static_cast<eng::LookRole>(control->look().role) == eng::LookRole::Exit)
                out += ", \"exit\": true";
        }
        out += "}";
    }
    out += "\n]}\n";
    const std::string path = WordsPath(pngPath);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write " + path;
        return false;
    }
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose stands first in the condition so that the file is closed even when the write fell
    // short.
    if (std::fclose(f) != 0 || !ok) {
        error = "cannot write " + path;
        std::remove(path.c_str());
        return false;
    }
    return true;
}

int Written() { return S().written; }
// WritePng does not touch this counter; whoever calls it reports a written picture here.
void CountWritten() { ++S().written; }

}  // namespace screenshots
