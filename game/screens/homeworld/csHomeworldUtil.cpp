/*
 * Turns numbers, table entries and clock stamps into the texts and sprites the home-world screens
 * display, and reaches into their object trees. The functions keep no state; what they need beyond
 * their arguments is read at call time from the table and bundle singletons, the player
 * preferences and the engine clock. An item's icon name passes from ItemIcon to LoadSafe, where
 * SafeName can refuse it before the bundle manager is asked. The cell and child helpers accept a
 * null object and then do nothing, or answer null or false.
 */
#include "game/screens/homeworld/csHomeworldUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/data/csBundleManager.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csItem.h"
#include "game/ui/csUIView.h"

namespace homeworld {

std::string MoneyText(int64_t value) { return value > 0 ? eng::Format("{0:#,###}", value) : "0"; }

// Widened to 64 bits before multiplying, so a large price cannot overflow. The deduction is what
// gets truncated: 999 at 15 takes off 149 (from 149.85) and leaves 850.
int64_t DiscountedPrice(int32_t price, int32_t saleper) {
    const int64_t p = price;
    return p - p * saleper / 100;
}

// The discount is tested first, so a price of 0 at 100 reads "FREE", not "0".
std::string PriceText(int32_t price, int32_t saleper) {
    if (saleper == 100) return "FREE";
    if (price < 1) return "0";
    return eng::Format("{0:#,###}", DiscountedPrice(price, saleper));
}

bool SafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    if (name.size() > 1 && name[1] == ':') return false;
    return name.find("..") == std::string_view::npos;
}

std::string Popupcode(std::string_view key) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db == nullptr ? std::string() : db->m_Popupcodes.GetText(key);
}

// 3725 gives 01:02:05, and 90000 gives 25:00:00.
std::string Hms(int32_t seconds) {
    const int32_t h = seconds / 3600;
    return eng::Format("{0:D2}:{1:D2}:{2:D2}", h, seconds / 60 - h * 60, seconds % 60);
}

std::string Ms(int32_t seconds) { return eng::Format("{0:D2}:{1:D2}", seconds / 60 % 60, seconds % 60); }

// On false, seconds keeps whatever the caller had in it.
bool SecondsSince(int64_t stamp, int64_t& seconds) {
    const auto then = eng::DateTime::FromDigits(stamp);
    if (!then) return false;
    seconds = (eng::Clock::UtcNow().Ticks() - then->Ticks()) / eng::DateTime::kTicksPerSecond;
    return true;
}

int64_t NowDigits() { return eng::Clock::UtcNow().ToDigits(); }
int32_t TodayDigits() { return eng::Clock::UtcNow().ToDateInt(); }

// Only name is checked; root is joined as it stands, so it must bring its own trailing slash.
eng::Sprite* LoadSafe(std::string_view root, std::string_view name) {
    const csBundleManager* bundles = csBundleManager::INSTANCE.get();
    if (bundles == nullptr || !SafeName(name)) return nullptr;
    return bundles->Resourceload(std::string(root) + std::string(name));
}

eng::Sprite* ItemIcon(int32_t item) {
    const jsIteminfo* row = inventory::ItemRow(item);
    if (row == nullptr || !row->ICON) return nullptr;
    return LoadSafe("Images/UI/", *row->ICON);
}

void DrawCharacter(eng::GameObject* holder, std::string_view path) {
    eng::GameObject* figure = holder != nullptr && holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
    auto* art = figure != nullptr ? figure->GetComponent<eng::SkeletonGraphic>() : nullptr;
    if (art == nullptr) return;
    art->SetColor(eng::PlayerPrefs::GetBool("ISVIEWOPERATOR", true) ? eng::Color{1.f, 1.f, 1.f, 1.f}
                                                                    : eng::Color{0.f, 0.f, 0.f, 1.f});
    // Path and skin are set before Initialize(true), which rebuilds the skeleton from them; the
    // bounds are matched last because they come from the rebuilt figure.
    art->SetSkeletonDataPath(path);
    art->initialSkinName = "default";
    art->Initialize(true);
    art->MatchRectTransformWithBounds();
}

eng::GameObject* OpenOver(const eng::ObjectTemplate* tmpl, eng::GameObject* hideback) {
    eng::GameObject* obj = csUIView::OpenOnCanvas(tmpl);
    if (obj == nullptr) return nullptr;
    // Shown again once the opener is known, so that its show step hides the opener.
    obj->SetActive(false);
    // Hiding an ancestor of the new screen would hide the screen with it, so such a hideback is
    // stored but not flagged for hiding.
    if (auto* view = obj->GetComponent<csUIView>()) {
        view->m_objHideBack = hideback;
        view->m_bHideback = hideback != nullptr && !obj->transform()->IsChildOf(hideback->transform());
    }
    obj->SetActive(true);
    return obj;
}

void SetChildActive(eng::GameObject* obj, std::string_view child, bool value) {
    if (obj == nullptr) return;
    if (eng::GameObject* c = child.empty() ? obj : obj->FindChild(child)) c->SetActive(value);
}

void SetChildText(eng::GameObject* obj, std::string_view child, std::string_view text) {
    if (obj == nullptr) return;
    eng::GameObject* c = child.empty() ? obj : obj->FindChild(child);
    if (eng::Text* t = c ? c->GetComponent<eng::Text>() : nullptr) t->SetText(text);
}

eng::GameObject* Icon(eng::GameObject* cell) {
    return cell != nullptr && cell->childCount() > 0 ? cell->GetChild(0) : nullptr;
}

csItem* ItemOf(eng::Object* arg) {
    if (auto* item = dynamic_cast<csItem*>(arg)) return item;
    if (auto* obj = dynamic_cast<eng::GameObject*>(arg)) return obj->GetComponent<csItem>();
    return nullptr;
}

// Tests the icon's own active flag, so a filled cell still counts while a parent panel is hidden.
bool Filled(eng::GameObject* cell) {
    const csItem* item = cell != nullptr ? cell->GetComponent<csItem>() : nullptr;
    eng::GameObject* icon = Icon(cell);
    return item != nullptr && icon != nullptr && icon->activeSelf() && item->ITEMINDEX > 0;
}

}  // namespace homeworld
