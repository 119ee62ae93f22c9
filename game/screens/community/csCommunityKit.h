#pragma once
// Small helpers the community screens share: rows made from templates, labels that take
// outside text, popup-code texts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class ObjectTemplate;
class Text;
}  // namespace eng

namespace community {

void Show(const eng::Ref<eng::GameObject>& obj, bool on);
void SetText(const eng::Ref<eng::Text>& label, std::string_view text);
// What another player wrote (a nickname, a chat line) in a rich-text label: its tags stay inert.
// The server's own notices and mails go through SetText and keep their markup.
void SetOutsideText(const eng::Ref<eng::Text>& label, std::string_view text);
// "Images/UI/" + the item's ICON when the item table knows the item (and it is above 0); none
// otherwise, so the caller shows no icon.
std::optional<std::string> ItemIconPath(int32_t item);
// The popup-code text of the key (empty without tables or key).
std::string PopupText(std::string_view key);
// The mission's NAME from the mission table (empty without tables or row).
std::string MissionName(int32_t mission);

}  // namespace community
