/*
 * Sorts part icons and lays them out in rows of slots, and also makes the rows, finds placed icons
 * and copies them for display. m_lstPartsicons holds the icons whether or not they sit in a slot.
 * PressSort only changes the sort mode, its direction or the shape order; SortAndPlace has to
 * follow for the grid to show it. That method takes the icons out of their slots, sorts them and
 * places at most kMaxPlaced again, so the lookups through the slots find placed icons only.
 */
#include "game/screens/parts/csPartsGrid.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/parts/csPartsStatline.h"
#include "game/state/csPrefkeys.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csOctagonlist.h"
#include "game/ui/csPartsicon.h"

namespace {
// Myparts returns a reference, so the empty case needs a list that outlives the call.
const std::vector<ZGS_MYPART> kNoParts;
}  // namespace

const std::vector<ZGS_MYPART>& csPartsGrid::Myparts() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    return um ? um->m_arrMyparts : kNoParts;
}

// The rows' container is the first child of the list's first child. If any link of that chain is
// absent the result is null, and callers then do nothing.
eng::Transform* csPartsGrid::GridContent() const {
    const eng::GameObject* list = m_objPartslist.get();
    const eng::GameObject* view = list ? list->GetChild(0) : nullptr;
    eng::GameObject* content = view ? view->GetChild(0) : nullptr;
    return content ? content->transform() : nullptr;
}

// Meaningful only during a shape sort: SortAndPlace fills the ranks just before it and levels them
// just after.
int32_t csPartsGrid::ShapeRank(const csPartsicon& icon) const {
    // A part without a shape of 1 to 5 sorts after every shaped part.
    const int32_t shape = csPartsStatline::Shape(icon.m_Mypartsdata);
    return shape == 0 ? static_cast<int32_t>(m_iShaperanks.size())
                      : m_iShaperanks[static_cast<size_t>(shape)];
}

// Gives 1, 0 or -1, already turned round for a descending mode. PressSort flips the flags of modes
// 0 to 2 only, as the shape sort changes its order by rotation instead.
int csPartsGrid::ComparePartsicons(const csPartsicon& a, const csPartsicon& b) const {
    int64_t ka = 0, kb = 0;
    switch (m_iSortmode) {
        case 0:
            ka = a.m_Mypartsdata.m_iUniqindex;
            kb = b.m_Mypartsdata.m_iUniqindex;
            break;
        case 2:
            ka = a.m_Mypartsdata.m_arrTier[0];
            kb = b.m_Mypartsdata.m_arrTier[0];
            break;
        case 3:
            ka = ShapeRank(a);
            kb = ShapeRank(b);
            break;
        default:  // level: parts have none
            // All icons tie, so the stable sort leaves them in the order they had.
            return 0;
    }
    const int sign = ka > kb ? 1 : ka < kb ? -1 : 0;
    const bool descending =
        m_iSortmode >= 0 && m_iSortmode < 4 && m_bSortdescending[static_cast<size_t>(m_iSortmode)];
    return descending ? -sign : sign;
}

// Looks only at the first child of each slot. An icon held back by the placing limit is parented
// to the grid object itself and is not found.
csPartsicon* csPartsGrid::FindPlacedIcon(int32_t uniqindex) const {
    const eng::Transform* content = GridContent();
    if (content == nullptr) return nullptr;
    const eng::GameObject* box = content->gameObject();
    for (int r = 0; r < box->childCount(); ++r) {
        const eng::GameObject* row = box->GetChild(r);
        for (int s = 0; s < kPerRow; ++s) {
            const eng::GameObject* slot = row->GetChild(s);
            const eng::GameObject* first = slot ? slot->GetChild(0) : nullptr;
            csPartsicon* icon = first ? first->GetComponent<csPartsicon>() : nullptr;
            if (icon && icon->m_Mypartsdata.m_iUniqindex == uniqindex) return icon;
        }
    }
    return nullptr;
}

// False means that no placed icon shows this part, so nothing was updated.
bool csPartsGrid::ReplacePlacedRecord(const ZGS_MYPART& record) {
    csPartsicon* icon = FindPlacedIcon(record.m_iUniqindex);
    if (icon == nullptr) return false;
    icon->PartsLevelup(record);
    return true;
}

// Detaching a row is what lowers childCount and ends the loop, whenever the row's destruction
// takes effect.
void csPartsGrid::DropRows(eng::Transform* container) {
    if (container == nullptr) return;
    eng::GameObject* box = container->gameObject();
    while (box->childCount() > 0) {
        eng::GameObject* row = box->GetChild(box->childCount() - 1);
        row->SetActive(false);
        row->SetParent(nullptr, false);
        eng::Destroy(row);
    }
}

// Makes a display-only twin from the source's own template. The result is null when the source has
// no template or the new object has no icon component; an object already made is then destroyed.
csPartsicon* csPartsGrid::CopyPartsicon(const csPartsicon& src, eng::GameObject* parent) {
    const eng::ObjectTemplate* tmpl = src.gameObject()->sourceTemplate();
    eng::GameObject* obj = tmpl ? eng::Instantiate(tmpl, parent) : nullptr;
    csPartsicon* copy = obj ? obj->GetComponent<csPartsicon>() : nullptr;
    if (copy == nullptr) {
        if (obj != nullptr) eng::Destroy(obj);
        return nullptr;
    }
    copy->CopyIcon(const_cast<csPartsicon*>(&src));
    // Carries over whether a marker is visible, so the twin shows the same lock, team and new
    // signs as its source.
    auto mirror = [](const eng::Ref<eng::GameObject>& to, const eng::Ref<eng::GameObject>& from) {
        csIcon::SetActive(to, csIcon::IsActive(from));
    };
    mirror(copy->m_objLock2, src.m_objLock2);
    mirror(copy->m_objTeamset, src.m_objTeamset);
    mirror(copy->m_objIsnewicon, src.m_objIsnewicon);
    // The index runs over the copy's list, so the source must have at least as many entries.
    for (size_t k = 0; k < copy->m_objTeamsets.size(); ++k)
        mirror(copy->m_objTeamsets[k], src.m_objTeamsets[k]);
    copy->SetCheck(false);
    obj->SetActive(true);
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    // The true argument includes inactive images, so a part of the icon that is shown later does
    // not catch taps either.
    for (eng::Image* img : obj->GetComponentsInChildren<eng::Image>(true)) img->SetRaycastTarget(false);
    if (eng::Button* b = obj->GetComponent<eng::Button>()) b->SetInteractable(false);
    return copy;
}

// The first press on another mode only switches to it with the direction it last had; pressing the
// current mode again changes its order. An unknown mode changes nothing and returns false.
bool csPartsGrid::PressSort(int32_t mode) {
    if (mode < 0 || mode > 3) return false;
    if (mode == m_iSortmode) {
        if (mode < 3) {
            const auto m = static_cast<size_t>(mode);
            m_bSortdescending[m] = !m_bSortdescending[m];
            const float z = m_bSortdescending[m] ? 270.f : 90.f;
            for (const auto* arrows : {&m_imgDisableSorticons, &m_imgSelectedSorticons}) {
                if (eng::Image* img = (*arrows)[m].get())
                    img->transform()->SetLocalEulerAngles({0.f, 0.f, z});
            }
        } else {
            // Moves the leading shape to the end: 1,2,3,4,5 becomes 2,3,4,5,1. The shape icons
            // below are turned the same way so that they keep matching the order.
            if (!m_arrShapeorder.empty())
                std::rotate(m_arrShapeorder.begin(), m_arrShapeorder.begin() + 1, m_arrShapeorder.end());
            for (const auto* parent : {&m_tfDisableShapeParent, &m_tfSelectedShapeParent}) {
                eng::Transform* t = parent->get();
                eng::GameObject* first = t ? t->gameObject()->GetChild(0) : nullptr;
                if (first) first->SetAsLastSibling();
            }
        }
    }
    m_iSortmode = mode;
    return true;
}

void csPartsGrid::ShowAllSlots(bool show) const {
    const eng::Transform* content = GridContent();
    if (content == nullptr) return;
    const eng::GameObject* box = content->gameObject();
    for (int r = 0; r < box->childCount(); ++r) {
        const eng::GameObject* row = box->GetChild(r);
        for (int s = 0; s < row->childCount(); ++s) row->GetChild(s)->SetActive(show);
    }
}

void csPartsGrid::AddRows(int count) {
    eng::Transform* content = GridContent();
    const eng::ObjectTemplate* rowTemplate = m_pfUnitlistitem[0].get();
    if (content == nullptr || rowTemplate == nullptr) return;
    for (int i = 0; i < count; ++i) {
        eng::GameObject* row = eng::Instantiate(rowTemplate, content->gameObject());
        csOctagonlist* list = row ? row->GetComponent<csOctagonlist>() : nullptr;
        // A row without the list component ends the whole run, so fewer rows than asked for may be
        // added.
        if (list == nullptr) return;
        list->InitOctagonlist(kPerRow);
        row->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        row->transform()->SetLocalScale({kRowScale, kRowScale, 1.f});
    }
}

void csPartsGrid::DestroyIcons() {
    for (const auto& icon : m_lstPartsicons) {
        // Icons already destroyed elsewhere read as null and are skipped; the list is emptied
        // afterwards in either case.
        if (csPartsicon* i = icon.get()) eng::Destroy(i->gameObject());
    }
    m_lstPartsicons.clear();
}

void csPartsGrid::RefreshAlim200() const {
    // Lit from the hundredth owned part on. All owned parts count, not just those in the grid.
    if (eng::GameObject* alim = m_objAlim200.get()) alim->SetActive(Myparts().size() > 99);
}

// The order matters: slots are hidden and icons taken out first, then sorted, then placed from the
// first slot on.
void csPartsGrid::SortAndPlace(bool showNewSlots) {
    for (size_t i = 0; i < m_btnSorts.size(); ++i) {
        eng::Button* b = m_btnSorts[i].get();
        eng::GameObject* selected = b ? b->gameObject()->FindChild("Selected") : nullptr;
        if (selected) selected->SetActive(static_cast<int32_t>(i) == m_iSortmode);
    }
    ShowAllSlots(false);
    // Dead references go first, because the loops and the comparison below use each entry without
    // a null check.
    std::erase_if(m_lstPartsicons, [](const eng::Ref<csPartsicon>& i) { return !i; });
    for (const auto& ref : m_lstPartsicons) {
        eng::GameObject* obj = ref->gameObject();
        // Parked hidden under the grid object, where the icons beyond the placing limit stay.
        obj->SetParent(gameObject(), false);
        obj->SetActive(false);
    }
    m_iShaperanks.fill(static_cast<int32_t>(m_iShaperanks.size()));
    // Turns the order into ranks by shape: an order of 3,1,2,4,5 gives shape 3 rank 0 and shape 1
    // rank 1. Shapes missing from the order keep the default rank.
    if (m_iSortmode == 3) {
        for (size_t p = 0; p < m_arrShapeorder.size(); ++p) {
            const int32_t shape = m_arrShapeorder[p];
            if (shape >= 1 && shape <= 5) m_iShaperanks[static_cast<size_t>(shape)] = static_cast<int32_t>(p);
        }
    }
    // Equal keys keep their former order, so sorting by tier after sorting by index leaves the
    // parts of one tier in index order.
    std::stable_sort(m_lstPartsicons.begin(), m_lstPartsicons.end(),
                     [this](const eng::Ref<csPartsicon>& a, const eng::Ref<csPartsicon>& b) {
                         return ComparePartsicons(*a, *b) < 0;
                     });
    m_iShaperanks.fill(static_cast<int32_t>(m_iShaperanks.size()));

    eng::Transform* content = GridContent();
    bool marked = false;
    int placed = 0;
    for (const auto& ref : m_lstPartsicons) {
        // Without a container nothing is placed, and the count below then starts with 0.
        if (placed == kMaxPlaced || content == nullptr) break;
        csPartsicon* icon = ref.get();
        icon->gameObject()->SetActive(true);
        csOctagonlist* row = PlaceIconInGrid(placed, icon, content, 2, kPerRow, kRowScale, showNewSlots);
        if (row == nullptr) break;
        ScaleGridIcon(icon->transform(), row);
        ++placed;
        const std::string key =
            csPrefkeys::Numbered(csPrefkeys::PARTSINDEX, icon->m_Mypartsdata.m_iUniqindex);
        // The key is written the first time a part is placed, so the new sign is set here once per
        // part. A part beyond the limit gets no key and still counts as new when it is first
        // placed.
        if (!eng::PlayerPrefs::HasKey(key)) {
            csIcon::SetActive(icon->m_objIsnewicon, true);
            eng::PlayerPrefs::SetInt(key, 1);
            marked = true;
        }
    }
    // Placed icons over all owned parts: 8 placed out of 120 reads "8/120".
    if (eng::Text* count = m_strPartscount.get())
        count->SetText(std::to_string(placed) + "/" + std::to_string(Myparts().size()));
    // Done once after the loop, so many new parts still cause a single lobby update.
    if (marked && csLobbyHub::CURRENT) csLobbyHub::CURRENT->SetLobbyData();
}
