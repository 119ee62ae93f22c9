#pragma once
// The stand-in captions: words for what only art would explain, shown while no art ships. One
// table (csLookCaptions.cpp) for the whole game, read by the look (csLook) for a control without a
// caption label, a screen without a title, a picture without its art and a bare figure.

#include <string>
#include <string_view>

namespace eng {
class GameObject;
}

namespace csLookCaptions {

// The caption of `g`: the row of the longest path of names that ends in its name ("Parent/Name"
// before "Name"), names taken without the "(Clone)" of an instance, else without the number that
// ends the name ("Slot3" as "Slot"); empty when no row names it. `blank`: a control that shows
// nothing else, which the rows for blank controls ("empty") name too.
std::string_view Find(const eng::GameObject& g, bool blank = false);

// The words for a picture only art explains, by its sprite's path ("Images/UI/Operator/text-rank-s":
// "Rank S"), into `out`; false when the table has no row for it.
bool FindPicture(std::string_view spritePath, std::string& out);

}  // namespace csLookCaptions
