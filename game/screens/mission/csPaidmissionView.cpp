/*
 * Shows the paid missions by chapter from two shared sources: the loaded tables give the rows and
 * the pass on sale, and the user state gives the passes owned, the rewards claimed and the
 * progress. Opening the screen requests the player's list; its reply builds the tabs and opens a
 * chapter through the same handler a tab click uses, which then rebuilds the rows, the card and
 * the cover. A purchase leaves through the lobby hub and comes back as a message, after the user
 * state has already changed. Code here therefore reads ownership from that state and does not keep
 * its own copy.
 */
#include "game/screens/mission/csPaidmissionView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/screens/mission/csMissionrows.h"
#include "game/screens/mission/csPaidmissionitem.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBuypopupLink.h"
#include "game/ui/csLeftmenuTab.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMarketcard.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSoundManager.h"

namespace {

// The pointer leads into the loaded table itself, so nothing is copied. Null covers both tables
// that are not loaded and a chapter without rows.
const csRowlist* ChapterRows(int32_t chapter) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_dicPaidmissions_chapter.find(chapter);
    return it == db->m_dicPaidmissions_chapter.end() ? nullptr : &it->second;
}

// A pass is found under kPassKey plus the chapter number; the tests expect 100001 for chapter 1.
// Null means the market has no pass for this chapter, which hides the card and blocks the
// purchase.
const csRow* PassRow(int32_t chapter) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr || !db->m_hashMarketplanetcsvs[csPaidmissionView::kPassMarket]) return nullptr;
    const auto& table = *db->m_hashMarketplanetcsvs[csPaidmissionView::kPassMarket];
    const auto it = table.find(csPaidmissionView::kPassKey + chapter);
    return it == table.end() ? nullptr : &it->second;
}

// Falls back to 0 without a user state, which locks chapter 1 and everything above it.
int32_t Lastchapter() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    return um ? um->m_iMylastchapter[0] : 0;
}

}  // namespace

bool csPaidmissionView::OwnsPass(int32_t chapter) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    return um && std::find(um->m_arrPaidchapters.begin(), um->m_arrPaidchapters.end(), chapter) !=
                     um->m_arrPaidchapters.end();
}

void csPaidmissionView::DestroyRows() {
    eng::GameObject* rows = m_tfPaidmissionparent.get();
    if (rows == nullptr) return;
    // Walks from the last child to the first, so the indexes still to be visited stay valid even
    // if a destroyed child leaves the list at once.
    for (int i = rows->childCount() - 1; i >= 0; --i) eng::Destroy(rows->GetChild(i));
}

void csPaidmissionView::InitRelationshipView() {
    DestroyRows();
    StartCoroutine(CoGetMypaidmissions(), "CoGetMypaidmissions");
}

eng::Task csPaidmissionView::CoGetMypaidmissions() {
    // The shared refusal popup is switched off because the refusal is reported below with this
    // screen's own text; with both on, the player would see two messages.
    eng::TaskOf<csOutcome<ZGS_GET_MYPAIDMISSIONS_SUCC_U>> call =
        csRequestTask::Call<ZGS_GET_MYPAIDMISSIONS_SUCC_U>(
            [](csNetworkManager& n) { return n.SendGetMypaidmissions(); },
            {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_GET_MYPAIDMISSIONS_SUCC_U> outcome = co_await call;
    if (outcome.refused()) {
        csMessagePopup::ShowPopup(kFailText, false);
        co_return;
    }
    // The state has taken the claimed rewards and the owned passes.
    if (outcome.ok()) ProcessGetMypaidmissions(outcome.value());
}

// The record is not read: the lists it carried are taken from the user state, which must have been
// updated before this runs.
void csPaidmissionView::ProcessGetMypaidmissions(const ZGS_GET_MYPAIDMISSIONS_SUCC_U&) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (um == nullptr || db == nullptr) return;
    if (eng::GameObject* tabs = m_tfLeftmenuparent.get(); tabs && m_pfLeftmenu) {
        // Taken before any tab is added, while the placeholder is still the first child. Later it
        // could no longer be told from the tabs by position.
        eng::GameObject* placeholder = tabs->childCount() > 0 ? tabs->GetChild(0) : nullptr;
        bool first = true;
        for (const auto& [chapter, rows] : db->m_dicPaidmissions_chapter) {
            eng::GameObject* obj = eng::Instantiate(m_pfLeftmenu.get(), tabs);
            if (obj == nullptr) continue;
            obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
            obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
            if (eng::RectTransform* rt = obj->rectTransform()) {
                const eng::Vector2 size = rt->sizeDelta();
                rt->SetSizeDelta({size.x, size.y * 0.7f});
            }
            if (auto* tab = obj->GetComponent<csLeftmenuTab>()) {
                // The chapter is also the tab's index, which OnClickedLeftmenu compares to find
                // the selected tab. With last chapter 2, the tab of chapter 3 is created disabled.
                tab->InitLeftmenu(gameObject(), chapter, eng::Format("Chapter {0}", chapter),
                                  Lastchapter() < chapter, false);
                if (first) tab->ShowSelected(true);
            }
            first = false;
        }
        // Keeps the placeholder behind the tabs. The selection loop in OnClickedLeftmenu skips the
        // last child and relies on this order.
        if (placeholder) placeholder->transform()->SetAsLastSibling();
    }
    // Opens the highest owned chapter, wherever it stands in the list: passes 1 and 3 open chapter
    // 3, and no pass opens chapter 1. Going through the click handler applies the same lock rule
    // as a tap.
    int32_t opening = 1;
    for (const int32_t chapter : um->m_arrPaidchapters) opening = std::max(opening, chapter);
    OnClickedLeftmenu(opening);
}

void csPaidmissionView::OnClickedLeftmenu(int chapter) {
    // m_iSelectedchapter starts at 0, so the first opening of chapter 1 is not mistaken for a
    // repeated click. A repeated click keeps the existing row objects.
    if (chapter == m_iSelectedchapter || Lastchapter() < chapter) return;
    m_iSelectedchapter = chapter;
    if (eng::GameObject* tabs = m_tfLeftmenuparent.get())
        for (int i = 0; i + 1 < tabs->childCount(); ++i)
            if (auto* tab = tabs->GetChild(i)->GetComponent<csLeftmenuTab>())
                tab->ShowSelected(tab->UNIQINDEX() == chapter);
    ShowChapter(chapter);
}

// Does not set m_iSelectedchapter; the caller must do that first, since the purchase click reads
// the chapter from there.
void csPaidmissionView::ShowChapter(int32_t chapter) {
    DestroyRows();
    const csUserManager* um = csUserManager::INSTANCE.get();
    const int32_t last = um ? um->NORMALLASTMISSION() : 0;
    if (const csRowlist* rows = ChapterRows(chapter); rows && m_tfPaidmissionparent && m_pfPaidmissionitem) {
        for (const csRow& row : *rows) {
            eng::GameObject* obj = eng::Instantiate(m_pfPaidmissionitem.get(), m_tfPaidmissionparent.get());
            auto* item = obj ? obj->GetComponent<csPaidmissionitem>() : nullptr;
            if (item == nullptr) continue;
            obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
            obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
            const int32_t index = missionrows::Int(missionrows::Text(row, "UNIQINDEX"));
            const int32_t needed = missionrows::Int(missionrows::Text(row, "DATA3"));
            // Received and claimable are worked out separately. With last mission 10, a row
            // needing 5 is claimable and one needing 30 is not, whether or not its reward was
            // taken.
            const bool received = um && std::find(um->m_arrPaidindexes.begin(), um->m_arrPaidindexes.end(),
                                                  index) != um->m_arrPaidindexes.end();
            item->InitPaidmissionitem(gameObject(), index, row, received, last >= needed);
        }
        // The banner text is read from the chapter's first row only, so that row has to carry it.
        if (m_strBannertext && !rows->empty())
            m_strBannertext->SetText(std::string(missionrows::Text(rows->front(), "BANNERTITLE_ENG")));
    }
    // The scroll view sits two levels above the row container. Resetting it keeps the offset of
    // the previous chapter from carrying over.
    if (eng::GameObject* content = m_tfPaidmissionparent.get())
        if (eng::Transform* p = content->transform()->parent(); p && p->parent())
            if (auto* scroll = p->parent()->gameObject()->GetComponent<eng::ScrollRect>())
                scroll->SetNormalizedPosition({0.f, 1.f});
    const bool owned = OwnsPass(chapter);
    const csRow* pass = PassRow(chapter);
    // The card is filled before it is activated below, so it does not appear with another
    // chapter's pass.
    if (!owned && pass != nullptr)
        if (auto* card = m_Itembig ? m_Itembig->GetComponent<csMarketcard>() : nullptr)
            card->InitMarketcard(ZGS_MYMARKETPLANETITEM{kPassKey + chapter, 0, 0, 0}, *pass);
    // A card offers a pass the market sells, while the chapter lacks it.
    if (m_Itembig) m_Itembig->SetActive(!owned && pass != nullptr);
    // The cover depends on ownership alone: an unowned chapter whose pass is not sold stays
    // covered and shows no card.
    if (m_objDisable) m_objDisable->SetActive(!owned);
}

void csPaidmissionView::OnClickedMarketitem() {
    const int32_t chapter = m_iSelectedchapter;
    // Checks again what the card's visibility already expresses, so a call that arrives while the
    // card is hidden asks nothing.
    if (OwnsPass(chapter) || PassRow(chapter) == nullptr) return;
    if (csLobbyHub* hub = csLobbyHub::CURRENT)
        hub->ShowMarketplanetBuypopup(gameObject(), ZGS_MYMARKETPLANETITEM{kPassKey + chapter, 0, 0, 0},
                                      kPassMarket, 0);
}

// Reached by name through a message, so renaming it also means changing the message table and the
// sender. The popup is closed even when the packet or its answer is null.
void csPaidmissionView::ProcessBuyMymarketplanetItem(csPacketArg* packet) {
    if (packet != nullptr && packet->m_Answer != nullptr) ShowBuyanswer(*packet->m_Answer);
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->HideMarketplanetBuypopup();
}

void csPaidmissionView::ShowBuyanswer(const csReplyAnswer& answer) {
    // The buy popup's call has applied the purchase (the crystals, the pass's chapter, the mails);
    // this screen only shows it.
    switch (answer.End()) {
        case csReplyEnd::Success:
            if (answer.First<ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U>() == nullptr) return;
            // Sets the same state ShowChapter would for an owned pass, without rebuilding the
            // rows.
            if (m_objDisable) m_objDisable->SetActive(false);
            if (m_Itembig) m_Itembig->SetActive(false);
            if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMygold();
            PlaySuccess();
            return;
        case csReplyEnd::Refused: {
            // Code 3 tells of too few crystals, 2 of an item already owned and 1 of one sold out;
            // other codes get the general failure text.
            const int32_t code = answer.Result();
            csMessagePopup::ShowPopup(code == 3   ? "크리스탈이 부족합니다."
                                      : code == 2 ? "이미 보유한 아이템입니다."
                                      : code == 1 ? "품절되었습니다."
                                                  : csRequestTask::kFailText,
                                      false);
            return;
        }
        case csReplyEnd::Unreadable:
            csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
            return;
        case csReplyEnd::GivenUp:
            return;
    }
}

void csPaidmissionView::PlaySuccess() {
    csSoundManager* sound = csSoundManager::INSTANCE.get();
    // The clip is replaced on a source shared through the sound manager. A missing manager, source
    // or clip just means no sound.
    eng::AudioSource* source = sound != nullptr ? sound->m_UISources[1].get() : nullptr;
    if (source == nullptr) return;
    if (auto* clip = eng::Resources::Load<eng::AudioClip>(kSuccessSound)) {
        source->SetClip(clip);
        source->Play();
    }
}

void csPaidmissionView::OnClickedExit() {
    // Deactivating first takes the view off the screen even if the destruction is carried out
    // later.
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}
