#pragma once
// --screenshots DIR: the run asks for a picture of what it shows (a screen of the tour, a battle
// wave, a result) and the window saves the next frame it draws as DIR/NAME.png, and beside it
// DIR/NAME.words.json: every run of words it drew, where it was drawn, the box it belongs in, the
// object it was drawn for and where the words came from (a label's text, the tables, the stand-in
// captions, a sprite's or an animation's name, or the object's own name), the screen or popup
// they are on and the control they caption, for a check to read.
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/sdl/SdlSceneRenderer.h"

namespace screenshots {

// The folder pictures go to (made when missing); empty turns them off.
bool SetFolder(const std::string& dir, std::string& error);
bool Enabled();
// Only the pictures of one part of the run's are taken: of those the window comes to take, one in
// `parts` from the `part`th (1 <= part <= parts); the others are passed over. Runs of each part
// take between them the pictures one run takes.
void SetPart(int part, int parts);
// A pending picture of another part is passed over: no longer pending, and not to be drawn.
void PassOthers();
// The next frame drawn is saved under this name (characters other than letters, digits, '-', '_'
// and '.' become '_'; a name taken already gets "-2", "-3", ...).
void Request(std::string_view name);
// Whether a picture is asked for (the next frame's words are to be kept).
bool Pending();
// The path the pending picture goes to, or empty when none is asked for; taking it clears it.
std::string TakePending();
// Writes 0xAARRGGBB pixels, row by row from the top, as an 8-bit RGB PNG.
bool WritePng(const std::string& path, const std::vector<unsigned>& argb, int width, int height,
              std::string& error);
// Writes the words drawn in the picture at `pngPath` beside it, as NAME.words.json.
bool WriteWords(const std::string& pngPath, const std::vector<eng::DrawnWords>& words, std::string& error);
// The words file of a picture.
std::string WordsPath(const std::string& pngPath);
// The name a source of words is written as ("label", "tables", "captions", "sprite", "animation",
// "name").
std::string_view SourceName(eng::LookSource from);
// Pictures written so far.
int Written();
void CountWritten();

}  // namespace screenshots
