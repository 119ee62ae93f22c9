#pragma once
// Small look-ups shared by the inventory's screens. Every table look-up is checked: a number the
// tables do not hold gives none, and the screens then show no picture or sort the entry last.

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {
class GameObject;
struct Sprite;
}  // namespace eng
struct jsIteminfo;
struct jsOperatorequipLevelinfo;
struct ZGS_MYOPERATOREQUIP;
struct ZGS_MYSPACESHIPEQUIP;

namespace inventory {

// The item family: the number divided by 100000, times 100000.
constexpr int32_t Family(int32_t itemindex) { return itemindex / 100000 * 100000; }

constexpr int32_t kOperatorFamily = 300000;
constexpr int32_t kPackageFamily = 500000;
constexpr int32_t kPartsFamily = 800000;
constexpr int32_t kSpaceshipequipFamily = 900000;
constexpr int32_t kOperatorequipFamily = 1000000;
constexpr int32_t kSkinFamily = 1100000;

// The item-table row of a number, or none.
const jsIteminfo* ItemRow(int32_t itemindex);
// The sprite "Images/UI/" + the row's ICON, or none when the row, its icon or the sprite is missing.
eng::Sprite* ItemSprite(int32_t itemindex);
// "Images/UI/Gameitem/{icon}{grade:D3}", or none.
eng::Sprite* EquipSprite(std::string_view icon, int32_t grade);
// Equipment levels; a rank the level tables lack gives level 0 (none) instead of stopping.
int32_t SpaceshipequipLevel(const ZGS_MYSPACESHIPEQUIP& equip);
const jsOperatorequipLevelinfo* OperatorequipLevel(const ZGS_MYOPERATOREQUIP& equip);
// Grade text to number: "C" 1 .. "SS" 5, else 0.
int32_t GradeNumber(std::u16string_view grade);
std::string Utf8(std::u16string_view text);

// A typed count, read without throwing: leading and trailing blanks and end marks (U+200B) are
// ignored, an optional sign and digits only; anything else, or no digits, is 0. Values beyond
// int32 saturate.
int32_t ParseCount(std::string_view text);
// The text without its trailing end marks (U+200B).
std::string StripEndmarks(std::string_view text);

// Shows or hides a child of obj by name (nothing when either is missing).
void ShowChild(eng::GameObject* obj, std::string_view name, bool shown);
eng::GameObject* Child(eng::GameObject* obj, int index);
// A child by name or a descendant by slash path (none when obj is none or has no such child).
eng::GameObject* Child(eng::GameObject* obj, std::string_view path);

// Holds one show of the busy overlay and gives it back once, also when its task is stopped.
class BusyHold {
public:
    BusyHold();
    ~BusyHold() { Release(); }
    BusyHold(const BusyHold&) = delete;
    BusyHold& operator=(const BusyHold&) = delete;
    void Release();

private:
    bool m_bHeld = false;
};

}  // namespace inventory
