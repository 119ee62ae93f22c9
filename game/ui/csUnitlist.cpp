/*
 * Creates unit icons from templates and seats them in a grid made of csOctagonlist rows. The
 * factories go through Instantiate, which yields an icon without a parent object; PlaceIconInGrid
 * then finds or appends the row for an index and hands the icon to one of its slots. Failures are
 * logged and returned as null, so callers have to test the result. ClearGrid empties the container
 * at the end of the frame, which matters when a grid is refilled at once.
 */
#include "game/ui/csUnitlist.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "game/data/csJsondatas.h"
#include "game/data/csRowOf.h"
#include "game/ui/csOctagonlist.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csStrikericon.h"

using tables::RowOf;

void csUnitlist::Start() { csUIView::Start(); }

template <class T>
T* csUnitlist::Instantiate(int slot) {
    const eng::ObjectTemplate* tmpl = m_pfItemicon[static_cast<size_t>(slot)].get();
    // The eng:: prefix is needed, since the plain name would find this member template. The icon
    // starts without a parent and gets one when it is placed in a slot.
    eng::GameObject* obj = tmpl == nullptr ? nullptr : eng::Instantiate(tmpl, nullptr);
    T* icon = obj == nullptr ? nullptr : obj->GetComponent<T>();
    if (icon == nullptr) {
        eng::Debug::LogError("{}: icon template {} is missing or carries no icon", name(), slot);
        // The template produced an object without the requested component; nobody else holds it,
        // so it is destroyed here.
        if (obj != nullptr) eng::Destroy(obj);
    }
    return icon;
}

csOperatoricon* csUnitlist::CreateOperatorIcon(const ZGS_MYOPERATOR& record) {
    csOperatoricon* icon = Instantiate<csOperatoricon>(0);
    if (icon == nullptr) return nullptr;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // Without the data tables the icon is still created and receives a null row.
    icon->InitIcon(gameObject(), record, db ? RowOf(db->m_hashOperators, record.m_iOperatorindex) : nullptr,
                   false, true);
    return icon;
}

csOperatoricon* csUnitlist::CreateOperatorTableIcon(std::shared_ptr<const jsOperatordata> data) {
    csOperatoricon* icon = Instantiate<csOperatoricon>(0);
    // Table icons are built from the data row alone, with no owned record.
    if (icon != nullptr) icon->InitIcon(gameObject(), std::move(data), true);
    return icon;
}

csSpaceshipicon* csUnitlist::CreateSpaceshipIcon(const ZGS_MYSPACESHIP& record) {
    csSpaceshipicon* icon = Instantiate<csSpaceshipicon>(1);
    if (icon == nullptr) return nullptr;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    icon->InitIcon(gameObject(), record, db ? RowOf(db->m_hashSpaceships, record.m_iSpaceshipindex) : nullptr,
                   false, 0, std::u16string(), true);
    return icon;
}

csSpaceshipicon* csUnitlist::CreateSpaceshipTableIcon(std::shared_ptr<const jsSpaceship> data) {
    csSpaceshipicon* icon = Instantiate<csSpaceshipicon>(1);
    if (icon != nullptr) icon->InitIcon(gameObject(), std::move(data), true);
    return icon;
}

csPartsicon* csUnitlist::CreatePartsIcon(const ZGS_MYPART& record) {
    csPartsicon* icon = Instantiate<csPartsicon>(2);
    if (icon != nullptr) icon->InitIcon(gameObject(), record);
    return icon;
}

csPartsicon* csUnitlist::CreatePartsIcon2(const ZGS_MYPART& record) {
    csPartsicon* icon = Instantiate<csPartsicon>(2);
    if (icon != nullptr) icon->InitIcon2(gameObject(), record);
    return icon;
}

csStrikericon* csUnitlist::CreateStrikerIcon(const ZGS_MYSTRIKER& record, const csStrikercounts* counts,
                                             int32_t useMainLock) {
    csStrikericon* icon = Instantiate<csStrikericon>(3);
    if (icon == nullptr) return nullptr;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    icon->InitIcon(gameObject(), record, db ? RowOf(db->m_hashStrikers, record.m_iStrikerindex) : nullptr,
                   counts, useMainLock);
    return icon;
}

csOctagonlist* csUnitlist::PlaceIconInGrid(int index, csIcon* icon, eng::Transform* container, int /*kind*/,
                                           int perRow, float scale, bool keepSlots) {
    // Checked before the division below, which would fail with zero per row.
    if (icon == nullptr || container == nullptr || index < 0 || perRow < 1) {
        eng::Debug::LogError("{}: cannot place icon {} with {} per row", name(), index, perRow);
        return nullptr;
    }
    // Index 20 with 8 per row gives row 2 and slot 20 - 16 = 4.
    const int rowIndex = index / perRow;
    const int slot = index - rowIndex * perRow;
    eng::GameObject* box = container->gameObject();
    // Append rows one at a time until the row exists; a child that is no row
    // at that place would make this wait for ever, so it is an error instead.
    while (box->childCount() <= rowIndex) {
        const eng::ObjectTemplate* rowTemplate = m_pfUnitlistitem[0].get();
        eng::GameObject* rowObj = rowTemplate == nullptr ? nullptr : eng::Instantiate(rowTemplate, box);
        csOctagonlist* row = rowObj == nullptr ? nullptr : rowObj->GetComponent<csOctagonlist>();
        if (row == nullptr) {
            eng::Debug::LogError("{}: the grid-row template is missing or carries no row", name());
            // Removed at once and not at the end of the frame, so the container's child count does
            // not include the failed row.
            if (rowObj != nullptr) eng::DestroyImmediate(rowObj);
            return nullptr;
        }
        rowObj->SetAsLastSibling();
        // Creates the slots, so it has to come before the loop that hides them.
        row->InitOctagonlist(perRow);
        rowObj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        rowObj->transform()->SetLocalScale({scale, scale, 1.f});
        // Scale and slot hiding apply to rows appended by this call; a row that already exists
        // keeps its scale and its slots' states.
        if (!keepSlots) {
            for (int k = 0; k < perRow; ++k) {
                if (eng::GameObject* s = rowObj->GetChild(k)) s->SetActive(false);
            }
        }
    }
    // The loop above guarantees a child at rowIndex, though one that was there before may be
    // something other than a row.
    csOctagonlist* row = box->GetChild(rowIndex)->GetComponent<csOctagonlist>();
    if (row == nullptr) {
        eng::Debug::LogError("{}: child {} of the grid container is not a grid row", name(), rowIndex);
        return nullptr;
    }
    // A refused slot also gives null, and rows appended on the way stay in the container.
    return row->SetOctagonChild(slot, icon->gameObject()) ? row : nullptr;
}

void csUnitlist::ClearGrid(eng::Transform* container) {
    if (container == nullptr) return;
    eng::GameObject* box = container->gameObject();
    // Counting up works because eng::Destroy leaves the child list unchanged until the end of the
    // frame. Icons placed before then go into the old rows and are destroyed with them;
    // csUIView::DestroyChildren unlinks the children first and avoids this.
    for (int i = 0; i < box->childCount(); ++i) eng::Destroy(box->GetChild(i));
}

void csUnitlist::ScaleGridIcon(eng::Transform* icon, csOctagonlist* /*row*/) {
    if (icon != nullptr) icon->SetLocalScale({0.75f, 0.75f, 1.f});
}
