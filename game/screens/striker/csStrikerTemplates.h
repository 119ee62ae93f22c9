#pragma once
// Templates of the striker screens:
//   "Prefabs/UI/StrikerHub"            a fleet hub: the roster, the detail screen and its four
//                                      growth screens beside it
//   "Prefabs/UI/Strikerlist"           the roster
//   "Prefabs/UI/StrikerSetting"        the detail screen
//   "Prefabs/UI/Strikerstatuspopup"    the weapon-slot popup
//   and the pieces of the growth screens (item row, step rows, ladder rows, dots).

namespace strikerpaths {
inline constexpr const char* kHub = "Prefabs/UI/StrikerHub";
}

// Registers every template above (one registration each).
void RegisterStrikerTemplates();
