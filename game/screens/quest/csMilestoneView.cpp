/*
 * Shows milestone skin pages, as a gauge widget and as a full screen that pages through them, and
 * claims their rewards. Page rows come from csJsondatas, while the points and the last claimed
 * page come from csUserManager. The screen contains a widget of its own and hands its claim button
 * to it, so both routes run the same request coroutine. A successful claim opens the reward screen
 * and then closes or redraws the milestone screen it belongs to.
 */
#include "game/screens/quest/csMilestoneView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/screens/quest/csMilestonerecvView.h"
#include "game/screens/quest/csQuestUtil.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csUIView.h"
#include "game/ui/csUsePackageBatch.h"
#include "game/ui/csWorldmapView.h"

namespace {

// A copy of the template on the active scene's canvas at its size, active.
eng::GameObject* OnCanvas(const eng::ObjectTemplate* tmpl) {
    eng::GameObject* obj = csUIView::OpenOnCanvas(tmpl);
    if (obj != nullptr) obj->SetActive(true);
    return obj;
}

// The eight contents of a package item (DATA2 .. DATA9).
std::array<int32_t, 8> Contents(const jsIteminfo* item) {
    // Without an item the result is eight zeros, which InitMilestoneView skips when it lays out
    // the cells.
    if (item == nullptr) return {};
    return {item->DATA2, item->DATA3, item->DATA4, item->DATA5,
            item->DATA6, item->DATA7, item->DATA8, item->DATA9};
}

}  // namespace

// ---- the widget ----

const csTablerow* csMilestoneSlider::Page(int32_t page) {
    // Null means either no data or no row for this page, and InitMilestoneSlider hides the widget
    // in both cases.
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashMilestoneskinCsvs.find(page);
    return it != db->m_hashMilestoneskinCsvs.end() ? it->second.get() : nullptr;
}

// The number of rows doubles as the last page number, so paging relies on pages being numbered
// from 1 without gaps.
int32_t csMilestoneSlider::Pages() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db != nullptr ? static_cast<int32_t>(db->m_hashMilestoneskinCsvs.size()) : 0;
}

// The page is padded to two digits: page 3 gives milestonetag-03.
eng::Sprite* csMilestoneSlider::Tag(int32_t page) {
    return questui::Sprite(eng::Format("Images/UI/Lobby/milestonetag-{0:D2}", page));
}

const csTablerow* csMilestoneSlider::InitMilestoneSlider(int32_t page, int32_t points) {
    // Stored before the row is looked up, because a later claim or click on the widget uses this
    // index.
    m_iMilestoneindex = page;
    const csTablerow* row = Page(page);
    if (row == nullptr) {
        gameObject()->SetActive(false);
        return nullptr;
    }
    gameObject()->SetActive(true);
    const int32_t need = questui::CellInt(row, "NEEDPOINT");
    if (eng::Slider* bar = m_sldMilestonePoint.get()) {
        bar->SetMaxValue(static_cast<float>(need));
        bar->SetValue(static_cast<float>(points));
    }
    if (eng::Image* art = m_imgBackoperator.get())
        if (eng::Sprite* s = questui::Sprite("Images/UI/Lobby/" + questui::Cell(row, "IMAGE")))
            art->SetSprite(s);
    questui::SetText(m_strNeedpoint.get(), std::to_string(need));
    questui::SetText(m_strMyPoint.get(), std::to_string(points));
    if (eng::Image* tag = m_imgStep.get())
        if (eng::Sprite* s = Tag(page)) tag->SetSprite(s);
    // Reaching the need exactly is enough: 300 points of 300 show the button.
    questui::Show(m_btnRecvbtn.get(), points >= need);
    return row;
}

void csMilestoneSlider::OnClickedSlider() {
    eng::GameObject* obj = OnCanvas(m_pfMilestoneView.get());
    // Kept so that a claim made from this widget can close the screen it opened. It becomes null
    // when the screen could not be opened.
    m_MilestoneView = obj != nullptr ? obj->GetComponent<csMilestoneView>() : nullptr;
    if (csMilestoneView* view = m_MilestoneView.get()) view->InitMilestoneView(m_iMilestoneindex);
}

void csMilestoneSlider::OnClickedRecvskin() {
    StartCoroutine(CoRecvMilestoneskin(m_iMilestoneindex), "CoRecvMilestoneskin");
}

// The index is fixed at the click, so paging while the request runs does not change which page is
// claimed. A failed outcome ends here without touching the screens.
eng::Task csMilestoneSlider::CoRecvMilestoneskin(int32_t index) {
    eng::TaskOf<csOutcome<ZGS_RECV_MILESTONESKIN_SUCC_U>> call =
        csRequestTask::Call<ZGS_RECV_MILESTONESKIN_SUCC_U>(
            [index](csNetworkManager& n) { return n.SendRecvMilestoneskin(index); }, {.overlayFrame = true});
    const csOutcome<ZGS_RECV_MILESTONESKIN_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ProcessRecvMilestoneskin(outcome);
}

// Call this only with a successful outcome, since it reads value() without checking.
void csMilestoneSlider::ProcessRecvMilestoneskin(const csOutcome<ZGS_RECV_MILESTONESKIN_SUCC_U>& outcome) {
    // The package replies come first; the success reply hands what they granted to the
    // reward screen.
    csUsePackageGrant grant;
    // Has to run before the reward screen is set up: it fills grant and returns the new operators
    // that the screen is given.
    const csUsePackageResult result = csUsePackageBatch::ProcessUsePackageItem(outcome.answer(), &grant);
    const ZGS_RECV_MILESTONESKIN_SUCC_U& rec = outcome.value();
    eng::GameObject* obj = OnCanvas(m_pfMilestonerecvView.get());
    m_MilestonerecvView = obj != nullptr ? obj->GetComponent<csMilestonerecvView>() : nullptr;
    if (csMilestonerecvView* view = m_MilestonerecvView.get())
        view->InitMilestonerecvView(rec.m_iSkinitemindex, grant.m_arrItems, grant.m_arrParts,
                                    grant.m_arrSpaceshipequips, grant.m_arrOperatorequips,
                                    result.m_arrNewoperators, grant.m_iAddarmor);
    // A widget that opened a screen itself closes it and drops the reference. Otherwise the widget
    // may sit inside a milestone screen, which stays open and is redrawn.
    if (csMilestoneView* opened = m_MilestoneView.get()) {
        eng::Destroy(opened->gameObject());
        m_MilestoneView = nullptr;
    } else if (auto* around = GetComponentInParent<csMilestoneView>()) {
        // Claimed from inside a milestone screen: it shows the page as claimed now.
        around->InitMilestoneView(around->m_iMilestoneindex);
    }
}

// ---- the screen ----

void csMilestoneView::InitMilestoneView(int32_t page) {
    // Runs again on every page change and after a claim, so it first hides the optional parts and
    // then shows what the page's state needs. That state comes from comparing page with next, the
    // page after the last claimed one. With page 2 claimed last, next is 3: page 2 shows as
    // received, page 3 can be claimed or shows its gauge, and page 4 is still closed.
    m_iMilestoneindex = page;
    const csUserManager* um = csUserManager::INSTANCE.get();
    const int32_t points = um != nullptr ? um->m_iMilestonepoint : 0;
    const int32_t next = (um != nullptr ? um->m_iLastMilestoneskin : 0) + 1;
    csMilestoneSlider* slider = m_MilestoneSlider.get();
    if (slider != nullptr) {
        slider->InitMilestoneSlider(page, points);
        // Scaled to nothing, not deactivated, because the widget still carries out the claim for
        // this screen. Only the next page, when short of points, scales it back.
        slider->gameObject()->transform()->SetLocalScale({0.f, 0.f, 0.f});
    }
    questui::Show(m_objDisableback.get(), false);
    questui::Show(m_strRecvedmessage.get() != nullptr ? m_strRecvedmessage->gameObject() : nullptr, false);
    questui::Show(m_btnRecvskin.get(), false);
    for (auto& img : m_imgStep)
        if (eng::Image* tag = img.get())
            if (eng::Sprite* s = csMilestoneSlider::Tag(page)) tag->SetSprite(s);
    const int32_t pages = csMilestoneSlider::Pages();
    questui::Show(m_btnLeft.get(), page > 1);
    questui::Show(m_btnRight.get(), page < pages);

    const csTablerow* row = csMilestoneSlider::Page(page);
    const int32_t need = questui::CellInt(row, "NEEDPOINT");
    const jsIteminfo* package =
        row != nullptr ? questui::ItemRow(questui::CellInt(row, "ITEMINDEX")) : nullptr;
    const std::array<int32_t, 8> contents = Contents(package);
    // Integer division drops the last five digits, so 1234567 would give 12. Only the first
    // content decides whether the skin can be shown.
    questui::Show(m_btnShowskin.get(), contents[0] / 100000 == kSkinFamily);
    // The parent is reused from page to page, so the old cells must go before new ones are added.
    csUIView::DestroyChildren(m_tfItemparent.get());
    questui::SetText(m_strItemrecvs.get(),
                     package != nullptr && package->INFO ? *package->INFO : std::string());
    for (int32_t item : contents) {
        // Empty slots and item 15 get no cell, but the contents after them still do.
        if (item == 0 || item == 15) continue;
        eng::GameObject* cell = csUIView::PlaceUnder(m_pfItem.get(), m_tfItemparent.get());
        // The other cells use the same template and parent, so the loop stops at the first
        // failure.
        if (cell == nullptr) break;
        if (auto* rt = cell->rectTransform()) rt->SetSizeDelta({150.f, 150.f});
        questui::SetImage(cell, "", questui::ItemSprite(item));
        questui::BindItem(cell, item);
    }

    eng::GameObject* message =
        m_strRecvedmessage.get() != nullptr ? m_strRecvedmessage->gameObject() : nullptr;
    if (page == next) {
        if (points >= need) {
            questui::Show(m_btnRecvskin.get(), true);
        } else if (slider != nullptr) {
            slider->gameObject()->transform()->SetLocalScale({1.f, 1.f, 1.f});
        }
    } else if (page < next) {
        questui::Show(message, true);
        questui::SetText(m_strRecvedmessage.get(), questui::PopupText("csMilestoneView1-1"));
    } else {
        questui::Show(m_objDisableback.get(), true);
        questui::Show(message, true);
        // A page beyond the next one says either that points are missing or, with enough points,
        // shows the other text, since an earlier page has to be claimed first.
        questui::SetText(m_strRecvedmessage.get(),
                         questui::PopupText(points < need ? "csMilestoneView1-3" : "csMilestoneView1-2"));
    }
}

void csMilestoneView::OnClickedPrev() {
    if (m_iMilestoneindex > 1) InitMilestoneView(m_iMilestoneindex - 1);
}

// Checks the same bound that hides the button, so a call on the last page does nothing.
void csMilestoneView::OnClickedNext() {
    if (m_iMilestoneindex < csMilestoneSlider::Pages()) InitMilestoneView(m_iMilestoneindex + 1);
}

void csMilestoneView::OnClickedRecvskin() {
    // The widget claims its own stored index, which InitMilestoneView keeps equal to the page on
    // screen.
    if (csMilestoneSlider* slider = m_MilestoneSlider.get()) slider->OnClickedRecvskin();
}

void csMilestoneView::OnClickedExit() { eng::Destroy(gameObject()); }

void csMilestoneView::OnClickedMission() {
    // The screen is hidden here and not destroyed as on exit. It stays hidden even when there is
    // no hub to go to.
    gameObject()->SetActive(false);
    csLobbyHub* hub = csLobbyHub::CURRENT;
    if (hub == nullptr) return;
    // The menu entry is selected before its window is fetched; mission mode is entered only if
    // that window holds a world map.
    hub->OnClickedBottommenu(0);
    eng::GameObject* window = hub->LobbyView(0);
    if (auto* map = window != nullptr ? window->GetComponent<csWorldmapView>() : nullptr)
        map->OnClickecMissionmode();
}
