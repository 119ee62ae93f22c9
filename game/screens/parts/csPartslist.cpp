/*
 * Builds the grid of owned parts, reveals it slot by slot, and opens the detail or the dismantle
 * screen from it. A build drops the old rows and icons, waits a frame, then creates, sorts and
 * places new ones; the reveal follows as a coroutine of its own, and m_bRevealing holds off sort
 * presses until it ends. Changes to a single part go to its placed icon without a rebuild.
 */
#include "game/screens/parts/csPartslist.h"

#include "engine/core/GameObject.h"
#include "game/screens/parts/csPartsView.h"
#include "game/screens/parts/csPartsdroplist.h"
#include "game/state/csUserManager.h"
#include "game/ui/csOctagonlist.h"
#include "game/ui/csPartsicon.h"

void csPartslist::OnShow() {
    csPartsGrid::OnShow();
    // OnHide destroys the icons, so coming back with parts owned builds the grid anew. With no
    // parts, 0 equals 0 and no build starts.
    if (Myparts().size() != m_lstPartsicons.size()) StartCoroutine(CoBuildPartslist(), "CoBuildPartslist");
}

void csPartslist::OnHide() {
    DestroyIcons();
    m_bRevealing = false;  // the reveal dies with the screen's tasks
    csPartsGrid::OnHide();
}

void csPartslist::Start() {
    csPartsGrid::Start();
    m_arrShapeorder = {1, 2, 3, 4, 5};
}

void csPartslist::OnDestroy() {
    // The dismantle screen sits beside the list and lives as long as it.
    if (csPartsdroplist* drop = m_Partsdroplist.get()) eng::Destroy(drop->gameObject());
    csPartsGrid::OnDestroy();
}

void csPartslist::InitPartslist() { StartCoroutine(CoBuildPartslist(), "CoBuildPartslist"); }

void csPartslist::ReloadPartslist() {
    // An open detail would go on showing a record from before the reload.
    if (csPartsView* view = m_PartsView.get()) eng::Destroy(view->gameObject());
    StartCoroutine(CoBuildPartslist(), "CoBuildPartslist");
}

eng::Task csPartslist::CoBuildPartslist() {
    DropRows(GridContent());
    DestroyIcons();
    co_await eng::NextFrame();
    AddRows(kStartRows);
    for (const ZGS_MYPART& part : Myparts()) {
        csPartsicon* icon = CreatePartsIcon(part);
        if (icon == nullptr) continue;
        icon->gameObject()->SetParent(gameObject(), false);
        icon->gameObject()->SetActive(false);
        csIcon::SetActive(icon->m_objIsnewicon, false);  // shown by the placement for unseen parts
        m_lstPartsicons.emplace_back(icon);
    }
    RefreshAlim200();
    SortPartslist(true);
}

// Places the sorted icons, then shows the slots: one per frame after a build, all at once after a
// sort press.
void csPartslist::SortPartslist(bool reveal) {
    SortAndPlace(false);
    if (reveal) {
        StartCoroutine(CoRevealRows(), "CoRevealRows");
    } else {
        ShowAllSlots(true);
    }
}

eng::Task csPartslist::CoRevealRows() {
    m_bRevealing = true;
    const eng::Transform* content = GridContent();
    const int rows = content ? content->gameObject()->childCount() : 0;
    for (int r = 0; r < rows; ++r) {
        for (int s = 0; s < kPerRow; ++s) {
            // Fetched again for each slot, as the grid may have changed or gone during the frame
            // waited.
            content = GridContent();
            const eng::GameObject* row = content ? content->gameObject()->GetChild(r) : nullptr;
            eng::GameObject* slot = row ? row->GetChild(s) : nullptr;
            // A slot that is gone is skipped without costing a frame.
            if (slot == nullptr) continue;
            slot->SetActive(true);
            co_await eng::NextFrame();
        }
    }
    m_bRevealing = false;
}

void csPartslist::OnClickedSort(int32_t mode) {
    // Checked before PressSort, which would otherwise change the mode although the press is
    // ignored.
    if (m_bRevealing) return;
    if (PressSort(mode)) SortPartslist(false);
}

csPartsView* csPartslist::ShowPartsView(eng::GameObject* opener, const ZGS_MYPART& record) {
    csPartsViewBase* opened = csPartsViewBase::Open(m_pfPartsView.get(), opener);
    auto* view = dynamic_cast<csPartsView*>(opened);
    if (view == nullptr) {
        // The template produced some other kind of view; it is destroyed so that it does not stay
        // open with nobody holding it.
        if (opened != nullptr) eng::Destroy(opened->gameObject());
        return nullptr;
    }
    view->InitPartsview(record, 0, false, nullptr, 0, std::string());
    return view;
}

void csPartslist::OnClickedIcon(eng::GameObject* icon) {
    const csPartsicon* parts = icon ? icon->GetComponent<csPartsicon>() : nullptr;
    if (parts == nullptr) return;
    m_PartsView = ShowPartsView(gameObject(), parts->m_Mypartsdata);
}

void csPartslist::PartsLevelup(const ZGS_MYPART& record) { ReplacePlacedRecord(record); }

void csPartslist::RerollParts(const ZGS_MYPART& record) { ReplacePlacedRecord(record); }

void csPartslist::LockParts(const ZGS_MYPART& record) {
    // A true result means the part has a placed icon, so the lookup can be used unchecked. Parts
    // beyond the hundred placed have none.
    if (ReplacePlacedRecord(record)) FindPlacedIcon(record.m_iUniqindex)->RefreshIcon();
}

void csPartslist::OnClickedDropparts() {
    csPartsdroplist* drop = m_Partsdroplist.get();
    if (drop == nullptr) return;
    // Set before the screen is activated, so it knows which screen to hide and to bring back on
    // closing.
    drop->m_objHideBack = gameObject();
    drop->gameObject()->SetActive(true);
    drop->InitPartslist();
}

void csPartslist::OnClickExit() {
    ClearGrid(GridContent());
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}
