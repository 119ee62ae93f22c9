/*
 * Shows the healing room: makes one card per bed once and refills the cards from the user state.
 * On showing, a tutorial branch fills them from the state at hand, while the normal path asks the
 * server and fills them after a successful reply. The fill does not read the reply, so the reply
 * has to be in the user state by then. A list of resting operator kinds kept in the player prefs
 * links one filling to the next and tells who has just lain down.
 */
#include "game/screens/healing/csHealingroom.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsHealing.h"
#include "game/screens/healing/csHealingcard.h"
#include "game/screens/healing/csHealstate.h"
#include "game/screens/healing/csHeartstore.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csRequestTask.h"

namespace {

// Null when the tables, their services or the healing part are absent; callers then leave the room
// as it is.
const jsHealing* Healing() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db != nullptr && db->m_Services && db->m_Services->HEALING ? &*db->m_Services->HEALING : nullptr;
}

const std::vector<jsLevelunlock>& Unlockrows() {
    // A static empty list gives the returned reference something lasting to point at, so callers
    // can loop without a null check.
    static const std::vector<jsLevelunlock> none;
    const jsHealing* h = Healing();
    return h != nullptr && h->LEVELUNLOCK ? *h->LEVELUNLOCK : none;
}

}  // namespace

void csHealingroom::MakeCards() {
    if (m_bCardsMade) return;
    const eng::ObjectTemplate* tmpl = m_pfHealingcard.get();
    eng::GameObject* list = m_objCardlist.get();
    const jsHealing* h = Healing();
    if (tmpl == nullptr || list == nullptr || h == nullptr) return;
    // Set only once everything needed is there, so a call that came too early is made good by a
    // later one.
    m_bCardsMade = true;
    // Two unlock rows and two start beds give four cards. A negative start count is taken as zero,
    // since it would wrap around as a size_t.
    const size_t n = Unlockrows().size() + static_cast<size_t>(std::max(h->STARTSLOT, 0));
    for (size_t k = 0; k < n; ++k)
        if (eng::GameObject* card = csUIView::PlaceUnder(tmpl, list))
            card->transform()->SetLocalScale({-1.f, 1.f, 1.f});
}

std::vector<csHealingcard*> csHealingroom::Cards() const {
    std::vector<csHealingcard*> out;
    if (eng::GameObject* list = m_objCardlist.get())
        for (int k = 0; k < list->childCount(); ++k)
            if (auto* card = list->GetChild(k)->GetComponent<csHealingcard>()) out.push_back(card);
    return out;
}

void csHealingroom::OnShow() {
    MakeCards();
    csLobbyHub* hub = csLobbyHub::CURRENT;
    if (csNavigator::CURRENT != nullptr && (hub == nullptr || !hub->IsAdverpopupShown())) {
        // An unset key reads as the first step, so a new player starts the tour here.
        const int v = eng::PlayerPrefs::GetInt(kTutorialKey, kTutorial);
        bool tired = false;
        if (v == kTutorial) {
            const csUserManager* user = csUserManager::INSTANCE.get();
            const csJsondatas* db = csJsondatas::INSTANCE.get();
            // Without tables the maximum is 0, so an operator with a mental of 0 or more does not
            // count as tired.
            const int32_t max = db != nullptr ? csHealstate::MaxFatigue(*db) : 0;
            if (user != nullptr)
                for (const auto& [index, op] : user->m_hashMyoperators)
                    if (op.m_iMental < max) {
                        tired = true;
                        break;
                    }
        }
        // With nobody to heal, the first step waits: the room goes on with its normal entry so the
        // beds are not left stale.
        if (v == kTutorial + 3 || (v == kTutorial && tired)) {
            // The room's tour begins at its third step, which starts only within a running tour.
            if (csNavigator* nav = csNavigator::CURRENT; nav && v == kTutorial) nav->SetTutorialplayex(true);
            // This branch returns without asking the server, so the cards are filled from the
            // state at hand before the tour points at them.
            InitHealingroom();
            StopCoroutine("CoStartTutorial");
            StartCoroutine(CoStartTutorial(kTutorial + 3), "CoStartTutorial");
            return;
        }
    }
    // The old figures are hidden until a reply fills the cards; after a refusal they stay hidden.
    for (csHealingcard* card : Cards())
        if (eng::SkeletonGraphic* art = card->m_Operator.get()) art->gameObject()->SetActive(false);
    StopCoroutine("CoEnterHealingroom");
    StartCoroutine(CoEnterHealingroom(), "CoEnterHealingroom");
    csUIView::OnShow();
}

eng::Task csHealingroom::CoStartTutorial(int32_t step) {
    co_await eng::NextFrame();
    csNavigator* nav = csNavigator::CURRENT;
    if (nav == nullptr) co_return;
    eng::GameObject* lobby = nav->LobbyRoot();
    nav->StartTutorial(step, lobby != nullptr ? lobby->FindChild("Canvas") : nullptr, true);
}

eng::Task csHealingroom::CoEnterHealingroom() {
    co_await eng::NextFrame();
    // The room may have been hidden during the frame waited; then no request goes out.
    if (!gameObject()->activeInHierarchy()) co_return;
    // Its refusal shows the generic text; any other answer shows nothing.
    eng::TaskOf<csOutcome<ZGS_ENTER_HEALINGROOM_SUCC_U>> call =
        csRequestTask::Call<ZGS_ENTER_HEALINGROOM_SUCC_U>(
            [](csNetworkManager& n) { return n.SendEnterHealingroom(); },
            {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_ENTER_HEALINGROOM_SUCC_U> outcome = co_await call;
    ProcessEnterHealingroom(outcome);
}

void csHealingroom::ProcessEnterHealingroom(const csOutcome<ZGS_ENTER_HEALINGROOM_SUCC_U>& outcome) {
    if (outcome.refusedAs<ZGS_ENTER_HEALINGROOM_FAIL_U>())
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
    // An answer that is neither a success nor this request's own refusal falls through both checks
    // and leaves the cards alone.
    if (outcome.ok()) InitHealingroom();
}

void csHealingroom::InitHealingroom() {
    MakeCards();
    const csUserManager* user = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const jsHealing* h = Healing();
    if (user == nullptr || db == nullptr || h == nullptr) return;
    std::vector<std::string> pieces;
    {
        // Read before the list is rewritten at the end, or everyone would count as already
        // resting. "7,8," splits into 7, 8 and an empty tail that matches no number.
        const std::string listed = eng::PlayerPrefs::GetString("HEALINGOPERATORS", "");
        size_t from = 0;
        for (size_t at; (at = listed.find(',', from)) != std::string::npos; from = at + 1)
            pieces.push_back(listed.substr(from, at - from));
        pieces.push_back(listed.substr(from));
    }
    const std::vector<csHealingcard*> cards = Cards();
    size_t k = 0;
    // Picks the card's state: no bed record but a row means locked, a bed without an owned
    // operator means empty, anything else is occupied.
    auto fill = [&](csHealingcard* card, const ZGS_MYHEALSLOT* bed, const jsLevelunlock* row) {
        card->m_Healingroom = this;
        if (bed == nullptr) {
            if (row != nullptr) card->InitHealingcard(*row);
            return;
        }
        const auto op = bed->m_iOperatorindex >= 1 ? user->m_hashMyoperators.find(bed->m_iOperatorindex)
                                                   : user->m_hashMyoperators.end();
        if (op == user->m_hashMyoperators.end()) {
            card->InitHealingcard(*bed, row);
            return;
        }
        // The list holds the operator's kind, not its unique index: operator 501 of kind 7 is
        // looked for as 7.
        const std::string kind = std::to_string(op->second.m_iOperatorindex);
        const bool was = std::find(pieces.begin(), pieces.end(), kind) != pieces.end();
        card->InitHealingcard(*bed, op->second, was);
    };
    const std::vector<jsLevelunlock>& rows = Unlockrows();
    // Runs from the last row to the first; the test before the decrement keeps the unsigned index
    // from wrapping. With rows for beds 2 and 3, card 0 becomes bed 3 and card 1 bed 2.
    for (size_t r = rows.size(); r-- > 0 && k < cards.size(); ++k) {
        const auto bed = user->m_hashMyhealtables.find(rows[r].HEALINGINDEX);
        fill(cards[k], bed != user->m_hashMyhealtables.end() ? &bed->second : nullptr, &rows[r]);
    }
    // The start beds follow, also from the last down: two of them put bed 1 on card 2 and bed 0 on
    // card 3.
    for (int32_t n = h->STARTSLOT - 1; n >= 0 && k < cards.size(); --n, ++k) {
        const auto bed = user->m_hashMyhealtables.find(n);
        // A start bed the server did not report shows its number, not yet open.
        ZGS_MYHEALSLOT missing;
        missing.m_iSlotindex = n;
        fill(cards[k], bed != user->m_hashMyhealtables.end() ? &bed->second : &missing, nullptr);
    }
    if (eng::GameObject* list = m_objCardlist.get())
        if (eng::GameObject* holder = list->parent(); holder != nullptr && holder->parent() != nullptr)
            if (auto* scroll = holder->parent()->GetComponent<eng::ScrollRect>())
                scroll->SetNormalizedPosition({0.f, 0.f});
    int64_t hearts = 0;
    if (const auto it = user->m_hashMyitems.find(csHealstate::kHeartitem); it != user->m_hashMyitems.end())
        hearts = it->second.m_iCount;
    csIcon::SetText(m_strHeartcount, csHealstate::CountText(hearts));
    std::string listed;
    for (const auto& [index, bed] : user->m_hashMyhealtables)
        if (bed.m_iOperatorindex >= 1)
            if (const auto op = user->m_hashMyoperators.find(bed.m_iOperatorindex);
                op != user->m_hashMyoperators.end())
                listed += std::to_string(op->second.m_iOperatorindex) + ",";
    // Saved after the cards are filled, so at the next filling these operators no longer count as
    // new.
    eng::PlayerPrefs::SetString("HEALINGOPERATORS", listed);
    csIcon::SetActive(m_objPremium, user->m_bPremiummonthly);
    csIcon::SetText(m_strHeartplus,
                    csHealstate::HeartRateText(csHealstate::HeartSeconds(*db, user->m_bPremiummonthly)));
}

// The caller has to clear the operator from the user state first. The card is redrawn as empty
// from that record; a bed number without a record or a card changes nothing.
void csHealingroom::FinishHealOperator(int32_t bed) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr) return;
    const auto record = user->m_hashMyhealtables.find(bed);
    if (record == user->m_hashMyhealtables.end()) return;
    for (csHealingcard* card : Cards())
        if (card->HEALINDEX() == bed) {
            card->InitHealingcard(record->second, nullptr);
            return;
        }
}

void csHealingroom::OnClickedHeartstore() {
    csHeartstore* store = m_Heartstore.get();
    if (store == nullptr) return;
    store->gameObject()->SetActive(true);
    store->InitHeartstore();
}

void csHealingroom::OnClickedExit() { csUIView::OnClickedExit(); }
