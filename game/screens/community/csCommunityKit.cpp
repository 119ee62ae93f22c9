#include "game/screens/community/csCommunityKit.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"

namespace community {

eng::GameObject* AddRow(const eng::ObjectTemplate* tmpl, eng::GameObject* parent) {
    if (tmpl == nullptr || parent == nullptr) return nullptr;
    eng::GameObject* row = eng::Instantiate(tmpl, parent);
    if (row == nullptr) return nullptr;
    row->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    row->transform()->SetLocalScale({1.f, 1.f, 1.f});
    return row;
}

void ClearChildren(eng::GameObject* parent) {
    if (parent == nullptr) return;
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        eng::GameObject* child = parent->GetChild(i);
        child->transform()->SetParent(nullptr, false);
        eng::Destroy(child);
    }
}

void Show(const eng::Ref<eng::GameObject>& obj, bool on) {
    if (eng::GameObject* g = obj.get()) g->SetActive(on);
}

void SetText(const eng::Ref<eng::Text>& label, std::string_view text) {
    if (eng::Text* t = label.get()) t->SetText(std::string(text));
}

void SetOutsideText(const eng::Ref<eng::Text>& label, std::string_view text) {
    SetText(label, eng::EscapeRichText(text));
}

std::optional<std::string> ItemIconPath(int32_t item) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (item <= 0 || data == nullptr) return std::nullopt;
    const auto it = data->m_hashIteminfo.find(item);
    if (it == data->m_hashIteminfo.end() || !it->second) return std::nullopt;
    return "Images/UI/" + it->second->ICON.value_or(std::string());
}

std::string PopupText(std::string_view key) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    return data != nullptr ? data->m_Popupcodes.GetText(key) : std::string();
}

}  // namespace community
