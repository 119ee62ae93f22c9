#pragma once
// No art ships with the client: every picture the tables name (an item's icon, a unit's portrait,
// a part's or an equipment's picture) is a sprite of its path with no pixels, so that a screen
// that shows one shows it as the game sets it, and the look says in its place what it is of: the
// thing's name from the tables. Art registered under a path first is kept.

#include <string_view>

class csJsondatas;

namespace eng {
struct Sprite;
}

// Registers the stand-ins of everything the tables name (after the tables are loaded; again after
// a reload).
void RegisterPictureStandins(const csJsondatas& tables);

// What a picture of the tables shows, by its sprite: the thing's name; empty for another sprite.
std::string_view PictureWords(const eng::Sprite* sprite);
