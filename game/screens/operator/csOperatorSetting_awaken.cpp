// The awaken button (next awakening step, or recruitment of a kind not owned), its hold repeat,
// the mental-recovery button and the purchase of the next rank through the planet market.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsOperator.h"
#include "game/screens/operator/csAwakenView.h"
#include "game/screens/operator/csKeptpopup.h"
#include "game/screens/operator/csOperatorKit.h"
#include "game/screens/operator/csOperatorRankupResult.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csIcon.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csOperatorrecvPopup.h"
#include "game/ui/csRequestTask.h"

namespace {

// Finds the table row of one awakening step. Callers pass the current step plus one, so null
// covers both a table that is not loaded and an operator with no further step.
const jsOperatorawaken* AwakenRow(int32_t step) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashOperatorAwakens.find(step);
    return it != db->m_hashOperatorAwakens.end() ? it->second.get() : nullptr;
}

// The essence of a kind is held as an item whose number is the base plus the kind: kind 12 is
// looked up as item 300012.
int64_t Essence(int32_t operatorindex) {
    return csIcon::Owned(csOperatorSetting::kEssencebase + operatorindex);
}

}  // namespace

// ---- awaken button ----

void csOperatorSetting::OnClickedAwaken() {
    // One request at a time: a level-up or an awakening still running swallows the press, because
    // its answer redraws the record this press would read.
    if (m_bLevelupbusy || m_bAwakenbusy) return;
    if (m_lpOperator.m_iUniqindex != 0) {
        // The server judges the essence; the button only needs a next step.
        const jsOperatorawaken* row = AwakenRow(m_lpOperator.m_iAwaken + 1);
        if (row == nullptr) return;
        m_bAwakenbusy = true;
        StartCoroutine(CoOperatorAwaken(row->STEP), "CoOperatorAwaken");
        return;
    }
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr || m_lpOperator.m_iOperatorindex <= 0) return;
    // Recruitment is checked against the price here, unlike the awakening above; having exactly
    // the price is enough.
    if (Essence(m_lpOperator.m_iOperatorindex) < db->m_iPickoveresse) return;
    StartCoroutine(CoBuyOperator(), "CoBuyOperator");
}

void csOperatorSetting::InitOwnedOperator(int myoperatorindex) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr) return;
    const auto it = user->m_hashMyoperators.find(myoperatorindex);
    if (it == user->m_hashMyoperators.end()) return;
    // A copy, so the screen is filled from a record that does not depend on the map entry staying
    // in place.
    const ZGS_MYOPERATOR record = it->second;
    InitOperatorSetting(record, true, false, nullptr);
}

// Opens for an owned operator while no growth request runs. The new screen gets this screen's
// object as the one behind it before it is activated, and is initialised last, with its own copy
// of the record.
void csOperatorSetting::OnClickedAwakenview() {
    if (m_lpOperator.m_iUniqindex == 0 || m_bLevelupbusy || m_bAwakenbusy) return;
    eng::GameObject* obj = OpenOnCanvas(m_pfAwakenview.get());
    auto* screen = obj != nullptr ? obj->GetComponent<csAwakenView>() : nullptr;
    if (screen == nullptr) return;
    screen->m_objHideBack = gameObject();
    obj->SetActive(true);
    const ZGS_MYOPERATOR record = m_lpOperator;
    screen->InitAwakenView(this, record);
}

void csOperatorSetting::OnPointerdownAwaken() {
    m_bAwakenheld = true;
    // Ends a hold loop left from an earlier press, so two loops cannot send steps side by side.
    StopCoroutine("CoHoldAwaken");
    StartCoroutine(CoHoldAwaken(), "CoHoldAwaken");
}

// Stops the repeat but not a request already sent: CoOperatorAwaken is a coroutine of its own and
// still handles its answer.
void csOperatorSetting::OnPointerupAwaken() {
    m_bAwakenheld = false;
    StopCoroutine("CoHoldAwaken");
}

// Repeats the awakening while the button is held. A press released within the first half second
// sends nothing from here. The loop ends on release, at the last step, when the essence falls
// short or when no owned operator is shown.
eng::Task csOperatorSetting::CoHoldAwaken() {
    co_await eng::WaitSeconds(0.5f);
    while (m_bAwakenheld) {
        if (m_lpOperator.m_iUniqindex == 0) break;  // recruitment does not repeat
        // Looked up again on each pass, since the previous answer has moved the step on: at step 2
        // the row of step 3 is requested, and after success the row of step 4.
        const jsOperatorawaken* row = AwakenRow(m_lpOperator.m_iAwaken + 1);
        // A single press leaves the essence to the server, but the repeat checks it first, so
        // holding the button does not run on into a refusal.
        if (row == nullptr || Essence(m_lpOperator.m_iOperatorindex) < row->NEEDPIECES) break;
        if (m_bAwakenbusy || m_bLevelupbusy) {  // a press's own request still runs
            co_await eng::NextFrame();
            continue;
        }
        // Raised before the coroutine starts, because the wait below watches this flag to know
        // when the request is over.
        m_bAwakenbusy = true;
        StartCoroutine(CoOperatorAwaken(row->STEP), "CoOperatorAwaken");
        while (m_bAwakenbusy) co_await eng::NextFrame();
    }
}

eng::Task csOperatorSetting::CoOperatorAwaken(int32_t step) {
    // The callers raise the busy flag; this hold ties it to the coroutine's lifetime, so early and
    // late exits alike let the buttons and the hold loop go on.
    csBusyHold<csOperatorSetting> hold{this, &csOperatorSetting::m_bAwakenbusy};
    // Read before the first wait and captured by value, so the request names the operator that was
    // shown when it was started.
    const int32_t myoperator = m_lpOperator.m_iUniqindex;
    // Code 1 shows nothing; an empty batch shows nothing.
    eng::TaskOf<csOutcome<ZGS_OPERATOR_AWAKEN_SUCC_U>> call = csRequestTask::Call<ZGS_OPERATOR_AWAKEN_SUCC_U>(
        [myoperator, step](csNetworkManager& n) { return n.SendOperatorAwaken(myoperator, step); },
        {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_OPERATOR_AWAKEN_SUCC_U> outcome = co_await call;
    ProcessOperatorAwaken(outcome);
    // Keeps the coroutine, and with it the busy flag, alive a little longer, which spaces out the
    // steps of a held button.
    co_await eng::WaitSeconds(0.1f);
}

void csOperatorSetting::ProcessOperatorAwaken(const csOutcome<ZGS_OPERATOR_AWAKEN_SUCC_U>& outcome) {
    if (outcome.ok()) {
        ShowAwaken(outcome.value());
        // Without this an effect still running from the previous step would switch the new one off
        // halfway.
        StopCoroutine("CoAwakenEffect");
        StartCoroutine(CoAwakenEffect(), "CoAwakenEffect");
    } else if ((outcome.refused() && outcome.result() != 1) ||
               (outcome.unreadable() && outcome.answer().Opcode() != 0)) {
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
    }
}

eng::Task csOperatorSetting::CoAwakenEffect() {
    csIcon::SetActive(m_objAwakenup, false);
    // One frame switched off lets the object start its effect afresh when steps follow each other
    // quickly.
    co_await eng::NextFrame();
    csIcon::SetActive(m_objAwakenup, true);
    co_await eng::WaitSeconds(0.5f);
    csIcon::SetActive(m_objAwakenup, false);
}

void csOperatorSetting::ShowAwaken(const ZGS_OPERATOR_AWAKEN_SUCC_U& rec) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    // The shown record is brought up to date first, because it is the fallback below when the
    // state holds no such operator.
    if (rec.m_iOperator == m_lpOperator.m_iUniqindex) m_lpOperator.m_iAwaken = rec.m_iAwakenstep;
    if (user != nullptr)
        eng::Device::Analytics().LogEvent(
            eng::Format("OPERATORAWAKEN_{0}_{1}", m_lpOperator.m_iOperatorindex, rec.m_iAwakenstep),
            {{"item_id", std::to_string(static_cast<int64_t>(user->m_iUserindex))},
             {"item_name", user->m_strNickname},
             {"OPERATORINDEX", std::to_string(m_lpOperator.m_iOperatorindex)},
             {"OPERATORAWAKEN", std::to_string(rec.m_iAwakenstep)}});
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshQuest();
    const auto filed = user != nullptr ? user->m_hashMyoperators.find(m_lpOperator.m_iUniqindex)
                                       : decltype(user->m_hashMyoperators.end()){};
    // The null test comes first, so the default iterator is not compared when there is no user.
    // The result is a copy, which keeps the argument apart from the member that the call below
    // refills.
    const ZGS_MYOPERATOR shown =
        user != nullptr && filed != user->m_hashMyoperators.end() ? filed->second : m_lpOperator;
    // With keeplink false the link is stored anew, so the current values are passed back in to
    // leave it unchanged.
    InitOperatorSetting(shown, false, m_bFromteam, m_Battleshipsetting.get());
}

// ---- recruitment ----

eng::Task csOperatorSetting::CoBuyOperator() {
    const int32_t kind = m_lpOperator.m_iOperatorindex;
    // A recruitment whose answer was lost is learnt first: sent again blind the essence could be
    // taken twice. One that went through shows the operator as the server filed it.
    eng::TaskOf<bool> clear = m_RecruitDoubt.ClearToBuy([this, kind] { ShowRecruitedKind(kind); });
    if (!co_await clear) co_return;
    // Taken before the request goes out, so that a lost answer can be judged against what the
    // player held beforehand.
    const csPurse paid = csPurse::Now();
    // An empty batch shows nothing; a refusal or a reply that cannot be read the generic text.
    eng::TaskOf<csOutcome<ZGS_BUY_OPERATOR_SUCC_U>> call = csRequestTask::Call<ZGS_BUY_OPERATOR_SUCC_U>(
        [kind](csNetworkManager& n) { return n.SendBuyOperator(kind); },
        {.overlayFrame = true, .showUnreadable = false});
    const csOutcome<ZGS_BUY_OPERATOR_SUCC_U> outcome = co_await call;
    if (outcome.lost()) m_RecruitDoubt.Lost(paid);
    ProcessBuyOperator(outcome);
}

// Wraps the stored record in a reply of its own, so a recruitment learnt of late takes the same
// path as one answered directly. Nothing is shown when the state holds no operator of that kind.
void csOperatorSetting::ShowRecruitedKind(int32_t kind) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr) return;
    for (const auto& [uniq, record] : user->m_hashMyoperators) {
        if (record.m_iOperatorindex != kind) continue;
        ZGS_BUY_OPERATOR_SUCC_U rec;
        rec.m_arrOperators[0] = record;
        ShowRecruited(rec);
        return;
    }
}

void csOperatorSetting::ProcessBuyOperator(const csOutcome<ZGS_BUY_OPERATOR_SUCC_U>& outcome) {
    if (outcome.ok())
        ShowRecruited(outcome.value());
    else if (outcome.unreadable() && outcome.answer().Opcode() != 0)
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
}

void csOperatorSetting::ShowRecruited(const ZGS_BUY_OPERATOR_SUCC_U& rec) {
    const ZGS_MYOPERATOR recruited = rec.m_arrOperators[0];
    // An operator without a number was not filed.
    if (recruited.m_iUniqindex < 1) {
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
        return;
    }
    InitOperatorSetting(recruited, true, m_bFromteam, m_Battleshipsetting.get());
    csLobbyHub* hub = csLobbyHub::CURRENT;
    if (std::vector<ZGS_MYOPERATOR>* added = hub != nullptr ? hub->Addoperators() : nullptr)
        added->push_back(recruited);
    eng::GameObject* lobby = csNavigator::CURRENT != nullptr ? csNavigator::CURRENT->LobbyRoot() : nullptr;
    eng::GameObject* canvas = lobby != nullptr ? lobby->FindChild("Canvas") : nullptr;
    csOperatorrecvPopup::ShowOperatorrecvPopup(recruited.m_iOperatorindex,
                                               canvas != nullptr ? canvas->transform() : nullptr);
    // Runs after the screen is refilled; keeplink true above has kept the team link, which is null
    // when the screen was not opened from a team.
    if (csBattleshipsetting* team = m_Battleshipsetting.get()) team->RefreshOperator(recruited);
}

// ---- mental recovery ----

void csOperatorSetting::OnClickedMentalplus() {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowMentalplusView(gameObject(), m_lpOperator);
}

// ---- rank purchase ----

std::string csOperatorSetting::NextRank() const {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return {};
    const std::string rank = eng::Utf16ToUtf8(m_lpOperator.m_strRank);
    const auto& rows = db->m_arrOperatorlevelupinfo;
    // Searched from the end, so the last row of a rank is met first and the row after it belongs
    // to the next rank. With rows A, A, B and rank A, the match is at 1 and the result is B.
    for (size_t i = rows.size(); i-- > 0;)
        if (rows[i] && rows[i]->RANKING == rank)
            return i + 1 < rows.size() && rows[i + 1] ? rows[i + 1]->RANKING.value_or(std::string())
                                                      : std::string();
    return {};
}

void csOperatorSetting::OnClickedMarketplanetitem() {
    const std::string next = NextRank();
    // At the last rank there is no next one: an empty text must not match a market row.
    if (next.empty()) return;
    // Needs no null test: NextRank gives a non-empty text only when the tables are loaded.
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const auto& market = db->m_hashMarketplanetcsvs[kRankmarket];
    if (!market) return;
    for (const auto& [index, row] : *market) {
        if (!row) continue;
        const auto item = row->find("ITEMINDEX");
        if (item == row->end() || item->second != next) continue;
        const auto number = row->find("INDEX");
        // The row's own INDEX column decides the market number; the map key stands in when the
        // column is absent.
        const int32_t marketindex = number != row->end() ? inventory::ParseCount(number->second) : index;
        if (csLobbyHub* hub = csLobbyHub::CURRENT)
            hub->ShowMarketplanetBuypopup(gameObject(), ZGS_MYMARKETPLANETITEM{marketindex, 0, 0, 0},
                                          kRankmarket, m_lpOperator.m_iUniqindex);
        return;
    }
}

void csOperatorSetting::ProcessBuyMymarketplanetItem(csPacketArg* packet) {
    // A packet without an answer shows nothing, yet the popup is still hidden below.
    if (packet != nullptr && packet->m_Answer != nullptr) ShowBuyanswer(*packet->m_Answer);
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->HideMarketplanetBuypopup();
}

void csOperatorSetting::ShowBuyanswer(const csReplyAnswer& answer) {
    if (const char* text = operatorkit::BuyFailText(answer, false)) {
        csMessagePopup::ShowPopup(text, false);
        return;
    }
    const auto* rec = answer.First<ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U>();
    // Goes on only for a rank purchase of the operator now shown; the emptiness test must stand
    // before front().
    if (rec == nullptr || rec->m_iMarketplanettype != kRankmarket || rec->m_arrOperators.empty() ||
        rec->m_arrOperators.front().m_iUniqindex != m_lpOperator.m_iUniqindex ||
        m_lpOperator.m_iUniqindex <= 0)
        return;
    // The reply table has set the bought rank and its level: the screen shows the operator as the
    // state holds it.
    const csUserManager* user = csUserManager::INSTANCE.get();
    const auto it = user != nullptr ? user->m_hashMyoperators.find(m_lpOperator.m_iUniqindex)
                                    : decltype(user->m_hashMyoperators.end()){};
    if (user == nullptr || it == user->m_hashMyoperators.end()) return;
    // Copied because it is used twice: first to refill the screen, then for the result popup laid
    // over it.
    const ZGS_MYOPERATOR record = it->second;
    InitOperatorSetting(record, false, m_bFromteam, m_Battleshipsetting.get());
    ShowRankupResult(record);
}

void csOperatorSetting::ShowRankupResult(const ZGS_MYOPERATOR& record) {
    csOperatorRankupResult* result = ReuseKept(m_RankupResult, m_pfRankupResult.get(), gameObject());
    if (result == nullptr) return;
    eng::GameObject* popup = result->gameObject();
    m_objChildpopup = popup;
    popup->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    popup->transform()->SetLocalScale({1.f, 1.f, 1.f});
    // Stretches the popup to the canvas; its size stays as it was when either object has no rect
    // transform.
    if (eng::GameObject* canvas = csUIView::SceneCanvas())
        if (eng::RectTransform* rt = popup->rectTransform(); rt && canvas->rectTransform())
            rt->SetSizeDelta(canvas->rectTransform()->sizeDelta());
    popup->SetActive(true);
    result->InitRankupResult(record, this);
}
