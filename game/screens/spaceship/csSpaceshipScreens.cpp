/*
 * Gives the spaceship screens their common steps: finding children by path, filling and emptying
 * lists, opening and closing screens, setting item pictures, and handling a purchase that was
 * refused or whose answer was lost. The scene helpers accept null objects and then do nothing or
 * return null, so callers can chain them without checks. Lost records a doubtful purchase and
 * ClearToBuy settles it before the next one; both look up the ship through OwnedOfKind, which
 * reads the user manager's list.
 */
#include "game/screens/spaceship/csSpaceshipScreens.h"

#include <algorithm>

#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csBundleManager.h"
#include "game/screens/spaceship/csSpaceshipRules.h"
#include "game/state/csUserManager.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csUIView.h"

namespace spaceship {

void csSpaceshipDoubt::Lost(int32_t kind, const csPurse& paidwith) {
    spaceshipindex = kind;
    // Ownership is noted at the moment of the loss. If the kind was already owned, finding it
    // later proves nothing, so then just the spent purse counts. The purse is copied into the
    // closure, which can run after the caller's purse is gone.
    const bool owned = OwnedOfKind(kind).has_value();
    doubt.Lost([kind, paidwith, owned] {
        return csPurse::Now().SpentSince(paidwith) || (!owned && OwnedOfKind(kind).has_value());
    });
}

eng::TaskOf<bool> csSpaceshipDoubt::ClearToBuy(std::function<void(const ZGS_MYSPACESHIP&)> bought) {
    // The closure keeps `this` and reads the kind when it runs, so this object must stay in place
    // until then. If the ship is not in the list by that time, `bought` is not called.
    return doubt.ClearToBuy([this, bought = std::move(bought)] {
        if (const auto ship = OwnedOfKind(spaceshipindex)) bought(*ship);
    });
}

std::optional<ZGS_MYSPACESHIP> OwnedOfKind(int32_t spaceshipindex) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return std::nullopt;
    // The list is not keyed by kind, so it is walked; with several ships of one kind the first one
    // met is returned, as a copy.
    for (const auto& [uniq, ship] : um->m_hashMyspaceships)
        if (ship.m_iSpaceshipindex == spaceshipindex) return ship;
    return std::nullopt;
}

void ShowBuyRefusal(int32_t result, std::function<void()> market) {
    if (result == 2)
        csMessagePopup::ShowQuestion("크리스탈이 부족합니다.\n마켓플래닛에서 구매하시겠습니까?",
                                     std::move(market));
    else if (result == 1)
        csMessagePopup::ShowQuestion("골드가 부족합니다.\n마켓플래닛에서 구매하시겠습니까?",
                                     std::move(market));
    else
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
}

eng::GameObject* Child(eng::GameObject* obj, std::string_view path) {
    // An empty path means the object itself, which lets the text and image helpers work on the
    // object they are given.
    return obj != nullptr ? (path.empty() ? obj : obj->FindChild(path)) : nullptr;
}

void SetChildActive(eng::GameObject* obj, std::string_view path, bool on) {
    if (eng::GameObject* c = Child(obj, path)) c->SetActive(on);
}

eng::Text* ChildText(eng::GameObject* obj, std::string_view path) {
    eng::GameObject* c = Child(obj, path);
    return c != nullptr ? c->GetComponent<eng::Text>() : nullptr;
}

eng::Image* ChildImage(eng::GameObject* obj, std::string_view path) {
    eng::GameObject* c = Child(obj, path);
    return c != nullptr ? c->GetComponent<eng::Image>() : nullptr;
}

void ClearChildren(eng::GameObject* obj, std::initializer_list<std::string_view> keep) {
    if (obj == nullptr) return;
    // Runs from the last child down, because a detached child shifts the later ones: going up
    // would skip the neighbour of each removed child.
    for (int i = obj->childCount() - 1; i >= 0; --i) {
        eng::GameObject* child = obj->GetChild(i);
        if (std::find(keep.begin(), keep.end(), std::string_view(child->name())) != keep.end()) continue;
        child->transform()->SetParent(nullptr, false);
        eng::Destroy(child);
    }
}

eng::GameObject* AddCell(eng::GameObject* parent, const eng::ObjectTemplate* tmpl) {
    if (parent == nullptr || tmpl == nullptr) return nullptr;
    eng::GameObject* cell = eng::Instantiate(tmpl, parent);
    if (cell == nullptr) return nullptr;
    cell->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    cell->transform()->SetLocalScale({1.f, 1.f, 1.f});
    return cell;
}

eng::GameObject* OpenScreen(const eng::ObjectTemplate* tmpl, eng::GameObject* parent,
                            eng::GameObject* opener) {
    eng::GameObject* screen = AddCell(parent, tmpl);
    if (screen == nullptr) return nullptr;
    const eng::GameObject* canvas = csUIView::SceneCanvas();
    if (eng::RectTransform* rt = screen->rectTransform(); rt && canvas && canvas->rectTransform())
        rt->SetSizeDelta(canvas->rectTransform()->sizeDelta());
    // The parent is never hidden as opener, since the new screen sits inside it and would vanish
    // too. The size and this link are set before SetActive, so whatever the activation starts
    // finds them ready.
    if (auto* view = screen->GetComponent<csUIView>())
        view->m_objHideBack = opener != nullptr && opener != parent ? opener : nullptr;
    screen->SetActive(true);
    return screen;
}

void FitHeight(eng::GameObject* screen) {
    eng::RectTransform* rt = screen != nullptr ? screen->rectTransform() : nullptr;
    if (rt == nullptr) return;
    // Reads the laid-out height, so the screen must have its size first. A height of 2667 gives
    // 2667 / 3556 = 0.75 on both axes, keeping the proportions. A height of 0 is skipped, as it
    // would shrink the content to nothing; at 3556 or more the scale is left as it is.
    const float height = rt->rect().height;
    if (height < 3556.f && height > 0.f)
        if (eng::GameObject* content = screen->GetChild(0))
            content->transform()->SetLocalScale({height / 3556.f, height / 3556.f, 1.f});
}

void CloseScreen(eng::GameObject* screen) {
    if (screen == nullptr) return;
    screen->SetActive(false);
    eng::Destroy(screen);
}

void SetItemSprite(eng::Image* img, int32_t item) {
    if (img == nullptr) return;
    const auto row = ItemRow(item);
    // A missing row, a missing icon and a refused name all end in no path, and the null sprite
    // then removes the former picture, so a reused cell does not show another item.
    const auto path = row && row->ICON ? ResourcePath("Images/UI/", *row->ICON) : std::nullopt;
    const csBundleManager* bundles = csBundleManager::INSTANCE.get();
    img->SetSprite(
        path ? (bundles != nullptr ? bundles->Resourceload(*path) : eng::Resources::Load<eng::Sprite>(*path))
             : nullptr);
}

void BindItemshortcut(eng::GameObject* cell, int32_t item) {
    eng::GameObject* icon = Child(cell, "itemicon");
    if (auto* shortcut = icon != nullptr ? icon->GetComponent<csItemshortcut>() : nullptr)
        shortcut->InitItemshortcut(item, nullptr);
}

void NativeScaled(eng::Image* img, float factor) {
    if (img == nullptr) return;
    // Going back to the native size first keeps repeated calls from compounding: a 200 x 100
    // picture at factor 0.5 is 100 x 50 after each call.
    img->SetNativeSize();
    if (eng::RectTransform* rt = img->rectTransform()) rt->SetSizeDelta(rt->sizeDelta() * factor);
}

std::string UserKey(std::string_view suffix) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    // Without a user manager the number is 0, so keys made then are shared; user 42 with suffix
    // "_x" gives "42_x".
    std::string key = std::to_string(user != nullptr ? user->m_iUserindex : 0);
    key += suffix;
    return key;
}

}  // namespace spaceship
