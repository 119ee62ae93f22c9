#pragma once
// --screenshots DIR: the run asks for a picture of what it shows (a screen of the tour, a battle
// wave, a result) and the window saves the next frame it draws as DIR/NAME.png.
#include <string>
#include <string_view>
#include <vector>

namespace screenshots {

// The folder pictures go to (made when missing); empty turns them off.
bool SetFolder(const std::string& dir, std::string& error);
bool Enabled();
// The next frame drawn is saved under this name (characters other than letters, digits, '-', '_'
// and '.' become '_'; a name taken already gets "-2", "-3", ...).
void Request(std::string_view name);
// The path the pending picture goes to, or empty when none is asked for; taking it clears it.
std::string TakePending();
// Writes 0xAARRGGBB pixels, row by row from the top, as an 8-bit RGB PNG.
bool WritePng(const std::string& path, const std::vector<unsigned>& argb, int width, int height,
              std::string& error);
// Pictures written so far.
int Written();
void CountWritten();

}  // namespace screenshots
