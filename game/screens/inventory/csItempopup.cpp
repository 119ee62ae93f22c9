/*
 * Runs one popup over five pages by switching page objects on and off and tinting the two tab
 * buttons. InitItempopup and DropItempopup store the item and count, and the tab handlers read
 * those members, so one of them has to run before a tab is tapped. INSTANCE is set on Awake and
 * cleared on closing, and the blocking-popup probe reports whatever it holds. Pages are looked up
 * on their objects each time, so a page or view that is absent is skipped.
 */
#include "game/screens/inventory/csItempopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/data/csJsondatas.h"
#include "game/screens/inventory/csInfoitemView.h"
#include "game/screens/inventory/csPackageselectView.h"
#include "game/screens/inventory/csRefunditemView.h"
#include "game/screens/inventory/csUseitemView.h"
#include "game/ui/csInventoryUtil.h"

namespace {
constexpr eng::Color kSelected{0.9811f, 0.8518958f, 0.f, 1.f};
constexpr eng::Color kUnselected{1.f, 1.f, 1.f, 1.f};

bool ItempopupOpen() { return static_cast<bool>(csItempopup::INSTANCE); }

void Tint(const eng::Ref<eng::GameObject>& obj, const eng::Color& c) {
    if (eng::GameObject* o = obj.get())
        if (auto* img = o->GetComponent<eng::Image>()) img->SetColor(c);
}

// An item without a table row counts as an ordinary package, so it gets the plain use page.
bool IsChoicePackage(int32_t itemindex) {
    const jsIteminfo* row = inventory::ItemRow(itemindex);
    return row != nullptr && row->ISSELECTPACKAGE == 1;
}
}  // namespace

void csItempopup::RegisterBlockingProbe() { csUIView::AddBlockingPopupProbe(&ItempopupOpen); }

void csItempopup::Awake() {
    csUIView::Awake();
    INSTANCE = gameObject();
}

void csItempopup::Show(const eng::Ref<eng::GameObject>& obj, bool shown) {
    if (eng::GameObject* o = obj.get()) o->SetActive(shown);
}

void csItempopup::Tabs(bool useSelected) {
    Tint(m_btnUseitem, useSelected ? kSelected : kUnselected);
    Tint(m_btnInfoitem, useSelected ? kUnselected : kSelected);
}

// Stores the item and count before branching, because the handlers called below read the members,
// not these arguments. A package gets the use tab unless it comes from a shortcut: 500100 opens on
// the use page from the inventory, but on the information page from a shortcut.
void csItempopup::InitItempopup(int32_t itemindex, int32_t count, bool fromShortcut,
                                eng::GameObject* opener) {
    transform()->SetAsLastSibling();
    m_objOpener = opener;
    m_iItemindex = itemindex;
    m_iCount = count;
    if (inventory::Family(itemindex) == inventory::kPackageFamily && !fromShortcut) {
        Show(m_btnUseitem, true);
        if (IsChoicePackage(itemindex))
            SelectItempopup(itemindex);
        else
            OnClickedUseitem();
        return;
    }
    Show(m_btnUseitem, false);
    OnClickedInfoitem();
}

void csItempopup::OnClickedUseitem() {
    // DropItempopup shows the use tab for whatever item it is given. For an item that is no
    // package this test leaves the refund page as it stands.
    if (inventory::Family(m_iItemindex) != inventory::kPackageFamily) return;
    Show(m_objSelectitem, false);
    Show(m_objUseitem, false);
    Show(m_btnInfoitem, true);
    Show(m_btnUseitem, true);
    if (IsChoicePackage(m_iItemindex)) {
        Show(m_objSelectitem, true);
        if (eng::GameObject* page = m_objSelectitem.get())
            if (auto* view = page->GetComponent<csPackageselectView>())
                view->InitPackageselectView(m_iItemindex);
        // Takes back the Show above: a choice package has no information tab.
        Show(m_btnInfoitem, false);
    } else {
        Show(m_objUseitem, true);
        if (eng::GameObject* page = m_objUseitem.get())
            if (auto* view = page->GetComponent<csUseitemView>()) view->InitUseitem(m_iItemindex, m_iCount);
    }
    Show(m_objRefunditem, false);
    Show(m_objInfoitem, false);
    Tabs(true);
}

// Leaves m_iCount alone, since the choice page is set up from the item index and takes no count.
void csItempopup::SelectItempopup(int32_t itemindex) {
    transform()->SetAsLastSibling();
    Show(m_btnInfoitem, false);
    m_iItemindex = itemindex;
    Show(m_objSelectitem, true);
    if (eng::GameObject* page = m_objSelectitem.get())
        if (auto* view = page->GetComponent<csPackageselectView>()) view->InitPackageselectView(itemindex);
    Show(m_btnUseitem, true);
    Show(m_objRefunditem, false);
    Show(m_objUseitem, false);
    Show(m_objInfoitem, false);
    Tabs(true);
}

void csItempopup::OnClickedInfoitem() {
    // Hiding all five first means either branch below needs to show just its own page.
    for (const auto* page :
         {&m_objInfoitem, &m_objInfoparts, &m_objUseitem, &m_objSelectitem, &m_objRefunditem})
        Show(*page, false);
    if (inventory::Family(m_iItemindex) == inventory::kPartsFamily) {
        Show(m_objInfoparts, true);
        if (eng::GameObject* page = m_objInfoparts.get())
            if (auto* view = page->GetComponent<csInfoparts>()) view->InitInfoparts(m_iItemindex, m_iCount);
    } else {
        Show(m_objInfoitem, true);
        if (eng::GameObject* page = m_objInfoitem.get())
            if (auto* view = page->GetComponent<csInfoitemView>()) view->InitInfoitem(m_iItemindex, m_iCount);
    }
    Tint(m_btnInfoitem, kSelected);
    if (m_btnUseitem && m_btnUseitem->activeSelf()) Tint(m_btnUseitem, kUnselected);
}

// The refund page has no tab of its own: the use tab is shown highlighted above it and the
// information tab is hidden.
void csItempopup::DropItempopup(int32_t itemindex, int32_t owned, bool /*flag*/) {
    transform()->SetAsLastSibling();
    Show(m_btnInfoitem, false);
    m_iItemindex = itemindex;
    m_iCount = owned;
    Show(m_objSelectitem, false);
    Show(m_btnUseitem, true);
    Show(m_objRefunditem, true);
    if (eng::GameObject* page = m_objRefunditem.get())
        if (auto* view = page->GetComponent<csRefunditemView>()) view->InitRefunditem(itemindex, owned);
    Show(m_objUseitem, false);
    Show(m_objInfoitem, false);
    Tabs(true);
}

void csItempopup::FixedUpdate() {
    // Leaves more than a second between two closes by key: with ESCAPETIME at 10, Escape is
    // ignored until the clock has passed 11.
    if (eng::Time::time - ESCAPETIME > 1.0f && eng::Input::GetKey(eng::KeyCode::Escape)) {
        ESCAPETIME = eng::Time::time;
        OnClickedExit();
    }
}

void csItempopup::OnClickedExit() {
    // The back key and the exit button can both arrive before the object is destroyed; the flag
    // keeps the opener from being told twice.
    if (m_bClosed) return;
    m_bClosed = true;
    gameObject()->SetActive(false);
    if (eng::GameObject* opener = m_objOpener.get()) eng::SendMessage(opener, "OnItempopupClosed");
    // A newer popup may have put itself into INSTANCE in its Awake, and that entry must stay.
    // Clearing here, not at destruction, ends the blocking state at once.
    if (INSTANCE.get() == gameObject()) INSTANCE = nullptr;
    eng::Destroy(gameObject());
}
