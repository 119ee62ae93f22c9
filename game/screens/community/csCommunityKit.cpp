/*
 * Gives the community screens helpers that tolerate missing objects and tables. A dead reference
 * makes a setter do nothing, and a failed table lookup returns an empty result, so callers need no
 * checks of their own.
 */
#include "game/screens/community/csCommunityKit.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csUIView.h"

namespace community {

void Show(const eng::Ref<eng::GameObject>& obj, bool on) {
    if (eng::GameObject* g = obj.get()) g->SetActive(on);
}

void SetText(const eng::Ref<eng::Text>& label, std::string_view text) {
    if (eng::Text* t = label.get()) t->SetText(std::string(text));
}

void SetOutsideText(const eng::Ref<eng::Text>& label, std::string_view text) {
    // Escaping comes before the shared setter, so "<color=red>x" appears as typed instead of
    // colouring the label.
    SetText(label, eng::EscapeRichText(text));
}

std::optional<std::string> ItemIconPath(int32_t item) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (item <= 0 || data == nullptr) return std::nullopt;
    const auto it = data->m_hashIteminfo.find(item);
    if (it == data->m_hashIteminfo.end() || !it->second) return std::nullopt;
    // A known item without an ICON still yields a value, the bare "Images/UI/"; only an unknown
    // item yields none.
    return "Images/UI/" + it->second->ICON.value_or(std::string());
}

std::string PopupText(std::string_view key) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    return data != nullptr ? data->m_Popupcodes.GetText(key) : std::string();
}

std::string MissionName(int32_t mission) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data == nullptr) return {};
    const auto it = data->m_hashMissionCsvs.find(mission);
    // A mission can hold several rows; the name comes from the first, which may itself be null.
    if (it == data->m_hashMissionCsvs.end() || it->second.empty() || !it->second.front()) return {};
    const auto name = it->second.front()->find("NAME");
    return name != it->second.front()->end() ? name->second : std::string();
}

}  // namespace community
