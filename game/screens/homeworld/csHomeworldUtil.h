#pragma once
// What the home-world screens share: money and price texts, resource names from the tables kept
// under their root, countdown texts, and the UTC clock they read (the engine's, frozen by tests).

#include <cstdint>
#include <string>
#include <string_view>

class csItem;
namespace eng {
class GameObject;
class Object;
class ObjectTemplate;
struct Sprite;
}  // namespace eng

namespace homeworld {

// "{0:#,###}", or "0" when the value is not above 0.
std::string MoneyText(int64_t value);
// The price after the slot's discount: price - price * saleper / 100, truncating toward zero.
int64_t DiscountedPrice(int32_t price, int32_t saleper);
// A card's price: "FREE" at a discount of 100, "0" for a price below 1, else the discounted
// price grouped.
std::string PriceText(int32_t price, int32_t saleper);
// A name from the tables may only name something under its root: no "..", no absolute path,
// no backslash.
bool SafeName(std::string_view name);
// The popup-code text of the key (empty when missing or the tables are not loaded).
std::string Popupcode(std::string_view key);
// "HH:MM:SS" of whole seconds (hours not wrapped) and "MM:SS" with the minutes modulo 60.
std::string Hms(int32_t seconds);
std::string Ms(int32_t seconds);
// Seconds since a yyyyMMddHHmmss stamp on the UTC clock (negative for a stamp in the future);
// false for a stamp that is no date.
bool SecondsSince(int64_t stamp, int64_t& seconds);
// Now on the UTC clock as yyyyMMddHHmmss and as yyyyMMdd.
int64_t NowDigits();
int32_t TodayDigits();
// The sprite "Images/UI/" + the item's ICON, through the bundle manager; none for a missing
// row or an icon name that leaves its root.
eng::Sprite* ItemIcon(int32_t item);
eng::Sprite* LoadSafe(std::string_view root, std::string_view name);
// The character under holder (its first child): in colour while "ISVIEWOPERATOR" is on (the
// default), black otherwise, from the skeleton data at path with the skin "default".
void DrawCharacter(eng::GameObject* holder, std::string_view path);
// A new screen from the template under the active scene's "Canvas" (position zero, scale one,
// the canvas's size), hiding `hideback` while shown (unless that holds the canvas), shown; none
// without the template or the canvas. The caller initialises it.
eng::GameObject* OpenOver(const eng::ObjectTemplate* tmpl, eng::GameObject* hideback);
// Shows or hides the named child of obj (nothing when either is missing).
void SetChildActive(eng::GameObject* obj, std::string_view child, bool value);
// The text of the label on the named child (or on obj itself for an empty name).
void SetChildText(eng::GameObject* obj, std::string_view child, std::string_view text);
// A grid cell's icon (its first child), its item (the argument itself or its object's), and
// whether it shows an item: its icon is up and it holds an item number.
eng::GameObject* Icon(eng::GameObject* cell);
csItem* ItemOf(eng::Object* arg);
bool Filled(eng::GameObject* cell);

}  // namespace homeworld
