#pragma once
// What the quest, event, attendance and milestone screens share: table look-ups that never
// throw, and the small object chores of their lists.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/csJsondatas.h"

namespace eng {
class GameObject;
class ObjectTemplate;
class Image;
class Text;
struct Sprite;
}  // namespace eng

namespace questui {

// The popup-code text of `key`, empty without the store or the key.
std::string PopupText(std::string_view key);
// The item row, or none.
const jsIteminfo* ItemRow(int32_t itemindex);
// "Images/UI/" + the item's ICON, or none.
eng::Sprite* ItemSprite(int32_t itemindex);
// A sprite by path, or none.
eng::Sprite* Sprite(std::string_view path);
// A column of a table row; empty when the row or the column is missing.
std::string Cell(const csTablerow* row, std::string_view column);
// A column read as a whole number (0 when empty or not a number: a broken cell is not fatal).
int32_t CellInt(const csTablerow* row, std::string_view column);
// A text read as a whole number, 0 when it is not one.
int32_t ToInt(std::string_view text);
// Comma-separated parts of a text, kept as written ("" gives one empty part).
std::vector<std::string> Split(std::string_view text);

// Shows or hides an object (none: nothing).
void Show(eng::GameObject* obj, bool value);
// The child at `path` shown or hidden.
void ShowChild(const eng::GameObject* obj, std::string_view path, bool value);
bool ChildShown(const eng::GameObject* obj, std::string_view path);
// The text of the label at `path` under obj (or obj itself for "").
void SetLabel(const eng::GameObject* obj, std::string_view path, std::string_view text);
std::string LabelOf(const eng::GameObject* obj, std::string_view path);
void SetText(eng::Text* label, std::string_view text);
// The image at `path` (child indexes as "0/1/0" or names) takes the sprite; none leaves it.
void SetImage(const eng::GameObject* obj, std::string_view path, eng::Sprite* sprite);
// The object at a path of child indexes ("0/1/2"), or none.
eng::GameObject* ChildAt(const eng::GameObject* obj, std::initializer_list<int> path);
// The cell's item icon base (when it has one) names the item.
void BindItem(eng::GameObject* cell, int32_t itemindex);

}  // namespace questui
