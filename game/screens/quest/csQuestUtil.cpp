/*
 * Null-tolerant helpers for reading table data and filling UI objects. The look-ups go through the
 * singleton data store and bundle manager and fall back to an empty string, zero or null when
 * something is absent. The setters do nothing when their object, child or component is missing, so
 * callers can chain them without checks of their own. Numeric cells pass from Cell through ToInt,
 * and item pictures from ItemRow through Sprite. No state is kept here between calls.
 */
#include "game/screens/quest/csQuestUtil.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csBundleManager.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csUIView.h"

namespace questui {

std::string PopupText(std::string_view key) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db != nullptr ? db->m_Popupcodes.GetText(key) : std::string();
}

// The returned row still belongs to the store's table; callers only read it and must not delete
// it.
const jsIteminfo* ItemRow(int32_t itemindex) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashIteminfo.find(itemindex);
    return it != db->m_hashIteminfo.end() ? it->second.get() : nullptr;
}

eng::Sprite* Sprite(std::string_view path) {
    const csBundleManager* bundles = csBundleManager::INSTANCE.get();
    return bundles != nullptr ? bundles->Resourceload(path) : nullptr;
}

eng::Sprite* ItemSprite(int32_t itemindex) {
    const jsIteminfo* row = ItemRow(itemindex);
    // ICON can be unset on an existing row, so it is tested before being dereferenced.
    if (row == nullptr || !row->ICON) return nullptr;
    return Sprite("Images/UI/" + *row->ICON);
}

std::string Cell(const csTablerow* row, std::string_view column) {
    if (row == nullptr) return {};
    const auto it = row->find(std::string(column));
    return it != row->end() ? it->second : std::string();
}

// Leading spaces and plus signs are stripped first because from_chars accepts neither. A minus
// sign does parse, so " -4 " gives -4.
int32_t ToInt(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '+')) text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be consumed: "12a" stops at the "a" and gives 0, not 12. A number too
    // large for int32_t, such as "3000000000", reports an error and also gives 0.
    return ec == std::errc() && end == text.data() + text.size() ? v : 0;
}

int32_t CellInt(const csTablerow* row, std::string_view column) { return ToInt(Cell(row, column)); }

// Empty parts are kept so that positions in two parallel columns still match: "10,,20" gives "10",
// "" and "20", and "5," gives "5" and "".
std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        out.emplace_back(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

void Show(eng::GameObject* obj, bool value) {
    if (obj != nullptr) obj->SetActive(value);
}

void ShowChild(const eng::GameObject* obj, std::string_view path, bool value) {
    if (obj != nullptr) Show(obj->FindChild(path), value);
}

bool ChildShown(const eng::GameObject* obj, std::string_view path) {
    const eng::GameObject* child = obj != nullptr ? obj->FindChild(path) : nullptr;
    return child != nullptr && child->activeSelf();
}

void SetText(eng::Text* label, std::string_view text) {
    if (label != nullptr) label->SetText(text);
}

void SetLabel(const eng::GameObject* obj, std::string_view path, std::string_view text) {
    // An empty path means obj itself; FindChild is called only for a non-empty one.
    const eng::GameObject* at = obj == nullptr ? nullptr : path.empty() ? obj : obj->FindChild(path);
    if (at != nullptr) SetText(at->GetComponent<eng::Text>(), text);
}

std::string LabelOf(const eng::GameObject* obj, std::string_view path) {
    const eng::GameObject* at = obj == nullptr ? nullptr : path.empty() ? obj : obj->FindChild(path);
    const eng::Text* t = at != nullptr ? at->GetComponent<eng::Text>() : nullptr;
    return t != nullptr ? t->text() : std::string();
}

void SetImage(const eng::GameObject* obj, std::string_view path, eng::Sprite* sprite) {
    const eng::GameObject* at = obj == nullptr ? nullptr : path.empty() ? obj : obj->FindChild(path);
    eng::Image* img = at != nullptr ? at->GetComponent<eng::Image>() : nullptr;
    if (img != nullptr && sprite != nullptr) img->SetSprite(sprite);
}

eng::GameObject* ChildAt(const eng::GameObject* obj, std::initializer_list<int> path) {
    const eng::GameObject* at = obj;
    // The null test precedes each step, so a missing level ends the walk with null. An empty path
    // returns obj itself.
    for (int i : path) {
        if (at == nullptr) return nullptr;
        at = at->GetChild(i);
    }
    return const_cast<eng::GameObject*>(at);
}

void BindItem(eng::GameObject* cell, int32_t itemindex) {
    csItem* item = cell != nullptr ? cell->GetComponentInChildren<csItem>(true) : nullptr;
    // The shortcut is tried first because it is itself a csItem and needs its own initialiser; a
    // plain csItem just takes the index. With no cell or no icon, item is null, the cast gives
    // null too, and neither branch runs.
    if (auto* shortcut = dynamic_cast<csItemshortcut*>(item))
        shortcut->InitItemshortcut(itemindex, nullptr);
    else if (item != nullptr)
        item->ITEMINDEX = itemindex;
}

}  // namespace questui
