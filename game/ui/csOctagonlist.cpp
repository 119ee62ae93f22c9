/*
 * Lays out a row of slots on two staggered lines, puts icons into them and reports the size of a
 * slot. Awake loads the slot template, so it has to run before InitOctagonlist can build anything.
 * Slots are found again by child index, which makes the order of creation part of the contract.
 */
#include "game/ui/csOctagonlist.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/ui/csTreeBuilder.h"

namespace {
constexpr float kSlotWidth = 128.f;
constexpr float kSlotHeight = 128.f;
}  // namespace

void csOctagonlist::Awake() { m_pfOctagonitem = eng::Resources::Load<eng::ObjectTemplate>(kOctagonitem); }

void csOctagonlist::InitOctagonlist(int count) {
    const eng::ObjectTemplate* slotTemplate = m_pfOctagonitem.get();
    if (slotTemplate == nullptr) {
        eng::Debug::LogError("csOctagonlist: no slot template at {}", kOctagonitem);
        return;
    }
    if (count < 0) count = 0;
    const int upper = count / 2;
    // The lower line takes the odd slot: a count of 5 gives two above at x 0 and 134, and three
    // below at x 68, 202 and 336.
    const int lower = count - upper;
    auto place = [&](float x, float y) {
        eng::GameObject* slot = eng::Instantiate(slotTemplate, gameObject());
        if (slot == nullptr) return;
        slot->transform()->SetLocalScale({1.1f, 1.1f, 1.1f});
        if (eng::RectTransform* rt = slot->rectTransform()) rt->SetAnchoredPosition({x, y});
    };
    // The upper line is built first, so in a fresh row of 5 the children 0 and 1 are above and 2
    // to 4 below; SetOctagonChild counts slots in that order.
    for (int k = 0; k < upper; ++k) place(134.f * static_cast<float>(k), 50.f);
    for (int k = 0; k < lower; ++k) place(68.f + 134.f * static_cast<float>(k), -68.f);
}

bool csOctagonlist::SetOctagonChild(int slot, eng::GameObject* icon) {
    eng::GameObject* target = gameObject()->GetChild(slot);
    if (target == nullptr || icon == nullptr) {
        eng::Debug::LogError("csOctagonlist: no slot {} in a row of {}", slot, gameObject()->childCount());
        return false;
    }
    icon->SetParent(target, false);
    if (eng::RectTransform* rt = icon->rectTransform()) rt->SetAnchoredPosition({0.f, 0.f});
    return true;
}

eng::Vector2 csOctagonlist::GetOctagonSize() const {
    // Every slot is a copy of the template, so a live slot answers for it.
    if (eng::GameObject* slot = gameObject()->GetChild(0)) {
        if (const eng::RectTransform* rt = slot->rectTransform()) return rt->rect().size();
    }
    const eng::ObjectTemplate* slotTemplate = m_pfOctagonitem.get();
    // With no slot to measure, a temporary copy is built at the root; its size is read before it
    // is destroyed, and it does not outlast the call. Without a template the size is zero.
    eng::GameObject* probe = slotTemplate == nullptr ? nullptr : eng::Instantiate(slotTemplate, nullptr);
    if (probe == nullptr) return {};
    eng::Vector2 size{};
    if (const eng::RectTransform* rt = probe->rectTransform()) size = rt->rect().size();
    eng::DestroyImmediate(probe);
    return size;
}

eng::GameObject* csOctagonlist::Build(eng::GameObject* parent) {
    csTreeBuilder root = csTreeBuilder::Root(parent, "Octagonlist");
    root.Add<csOctagonlist>();
    return root;
}

eng::GameObject* csOctagonlist::BuildItem(eng::GameObject* parent) {
    csTreeBuilder root = csTreeBuilder::Root(parent, "Octagonitem", {kSlotWidth, kSlotHeight});
    root.Add<eng::Image>();
    return root;
}
