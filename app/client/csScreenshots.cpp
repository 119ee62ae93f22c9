#include "app/client/csScreenshots.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <set>

namespace screenshots {

namespace {

struct State {
    std::filesystem::path folder;
    std::string pending;
    std::set<std::string> taken;
    int written = 0;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

bool SetFolder(const std::string& dir, std::string& error) {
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

void Request(std::string_view name) {
    if (!Enabled()) return;
    std::string clean;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_' || c == '.';
        clean += ok ? c : '_';
    }
    if (clean.empty() || clean[0] == '.') clean.insert(0, "screen");
    std::string unique = clean;
    for (int n = 2; S().taken.count(unique); ++n) unique = clean + "-" + std::to_string(n);
    S().taken.insert(unique);
    S().pending = (S().folder / (unique + ".png")).string();
}

std::string TakePending() {
    std::string p;
    p.swap(S().pending);
    return p;
}

namespace {

// Kept apart from anything with a destructor: libpng reports its errors by a long jump here.
bool WriteRows(png_structp png, png_infop info, FILE* f, const unsigned* argb, int width, int height,
               png_bytep row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const unsigned* line = argb + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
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
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
    const bool ok = png && info && WriteRows(png, info, f, argb.data(), width, height, row.data());
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    const bool closed = std::fclose(f) == 0;
    if (!ok || !closed) {
        error = "cannot write the picture " + path;
        std::remove(path.c_str());
        return false;
    }
    return true;
}

int Written() { return S().written; }
void CountWritten() { ++S().written; }

}  // namespace screenshots
