/*
 * Shows an operator before and after its next rank, lists the materials and sends the rank-up.
 * InitOperatorRankup stores the record and calls RefreshItemlist, which rebuilds the cells and
 * notes in m_arrMissingitems what the user is short of. OnClickedRankup names the first missing
 * item or starts CoRankup, whose outcome passes through ProcessRankup to ShowRankup. The screen is
 * kept and hidden rather than destroyed, so Kept returns the same one again and each opening has
 * to fill it anew.
 */
#include "game/screens/operator/csOperatorRankup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsOperator.h"
#include "game/screens/operator/csOperatorGrowth.h"
#include "game/screens/operator/csOperatorKit.h"
#include "game/screens/operator/csOperatorRankupResult.h"
#include "game/screens/operator/csOperatorRankuppopup.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/operator/csPublicEssencepopup.h"
#include "game/screens/operator/csSkillbox.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csRequestTask.h"

namespace growth = csOperatorGrowth;

namespace {

// An unknown item, or one without a name, gives an empty text, so callers can build messages
// without checking.
std::string ItemName(int32_t item) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return {};
    const auto it = db->m_hashIteminfo.find(item);
    return it != db->m_hashIteminfo.end() && it->second && it->second->NAME ? *it->second->NAME
                                                                            : std::string();
}

using operatorkit::Popup;

}  // namespace

void csOperatorRankup::InitOperatorRankup(const ZGS_MYOPERATOR& record, csOperatorSetting* opener) {
    m_Opener = opener;
    m_Myoperator = record;
    const std::u16string next = eng::Utf8ToUtf16(csOperatorRankuppopup::NextRank(record.m_strRank));
    if (csSkillbox* box = m_LeftBox.get()) box->InitSkillbox(record, record.m_strRank, {}, nullptr, false);
    if (csSkillbox* box = m_RightBox.get()) box->InitSkillbox(record, next, {}, nullptr, true);
    const std::shared_ptr<const jsOperatordata> data = growth::OperatorRow(record.m_iOperatorindex);
    if (csOperatoricon* icon = m_LeftOperatoricon.get()) icon->InitIcon(nullptr, record, data, false, false);
    ZGS_MYOPERATOR after = record;
    // The right icon needs a record of its own with the next rank; m_Myoperator stays as it is
    // until the server answers.
    after.m_strRank = next;
    if (csOperatoricon* icon = m_RightOperatoricon.get()) icon->InitIcon(nullptr, after, data, false, false);
    m_arrMissingitems.clear();
    RefreshItemlist();
}

void csOperatorRankup::RefreshItemlist() {
    const int64_t essence = csIcon::Owned(kEssence);
    if (eng::GameObject* counter = m_objEssenceicon.get())
        if (eng::GameObject* tag = counter->FindChild("tagname"))
            if (auto* t = tag->GetComponent<eng::Text>())
                t->SetText(essence < 1 ? std::string("0") : eng::Format("{0:#,###}", essence));

    eng::GameObject* list = m_tfItemlist.get();
    growth::ClearCells(list, {"TABLELEFT"});
    // Emptied before the early returns below, so items missing for an earlier operator cannot
    // block this one.
    m_arrMissingitems.clear();
    const std::shared_ptr<const jsOperatordata> data = growth::OperatorRow(m_Myoperator.m_iOperatorindex);
    const std::string next = csOperatorRankuppopup::NextRank(m_Myoperator.m_strRank);
    if (data == nullptr || next.empty()) return;
    // The materials stand in the row of the rank to be reached, not in that of the current one.
    const auto row = std::find_if(data->RANK.begin(), data->RANK.end(),
                                  [&](const jsOperatorrank& r) { return r.RANKING && *r.RANKING == next; });
    if (row == data->RANK.end() || !row->NEEDITEM) return;
    for (const std::optional<jsNeeditem>& need : *row->NEEDITEM) {
        if (!need || need->ITEMINDEX == 0) continue;
        const int64_t owned = growth::Held(need->ITEMINDEX);
        // Noted before the cell is built, so a missing template or list does not hide a shortage
        // from OnClickedRankup.
        if (owned < need->COUNT) m_arrMissingitems.push_back(need->ITEMINDEX);
        const eng::ObjectTemplate* t = m_pfGameicon.get();
        eng::GameObject* cell = t != nullptr && list != nullptr ? eng::Instantiate(t, list) : nullptr;
        if (cell == nullptr) continue;
        cell->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        cell->transform()->SetLocalScale({1.f, 1.f, 1.f});
        growth::FillCell(cell, need->ITEMINDEX, need->COUNT, owned, false);
        if (eng::GameObject* plus = cell->FindChild("plusbtn")) {
            // Items 300000 to 399999 divide to 3 and get the plus button; 400001 divides to 4 and
            // does not.
            plus->SetActive(need->ITEMINDEX / 100000 == 3);
            if (auto* button = plus->GetComponent<csRankupplus>()) button->m_iItemindex = need->ITEMINDEX;
        }
    }
}

void csOperatorRankup::OnClickedItemicon(int32_t itemindex) {
    // The remainder after kEssence is the operator's index, whose row supplies the star count for
    // the public essence.
    const std::shared_ptr<const jsOperatordata> data = growth::OperatorRow(itemindex % kEssence);
    if (data == nullptr) return;
    // One public essence exists per star count, 10000 apart: for a 3-star operator it is kEssence
    // + 30000.
    const int32_t pub = kEssence + 10000 * data->STAR;
    const int64_t pubcount = csIcon::Owned(pub);
    csPublicEssencepopup* popup = m_PublicEssencepopup.get();
    if (pubcount != 0 && popup != nullptr) {
        popup->gameObject()->SetActive(true);
        const auto own = static_cast<int32_t>(csIcon::Owned(itemindex));
        popup->InitPublicEssencepopup(gameObject(), static_cast<int32_t>(pubcount), itemindex, own, own);
        return;
    }
    // With none in stock a message naming the public essence appears instead of the popup.
    if (pubcount == 0) csMessagePopup::ShowPopup(ItemName(pub) + kNoessenceTail, false);
}

void csOperatorRankup::ShowMissing(int32_t itemindex) const {
    std::string text;
    eng::TryFormat(text, Popup("csSpaceshipRankup1-1"), ItemName(itemindex));
    csMessagePopup::ShowPopup(text, false);
}

void csOperatorRankup::OnClickedRankup() {
    if (!m_arrMissingitems.empty()) {
        ShowMissing(m_arrMissingitems.front());
        return;
    }
    // Stopping the earlier run first means a second click replaces it, so two runs do not both
    // wait for an answer.
    StopCoroutine("CoRankup");
    StartCoroutine(CoRankup(), "CoRankup");
}

eng::Task csOperatorRankup::CoRankup() {
    const int32_t myoperator = m_Myoperator.m_iUniqindex;
    // The rank is a member rather than a local because the sending lambda reads it through this.
    m_strSentrank = eng::Utf8ToUtf16(csOperatorRankuppopup::NextRank(m_Myoperator.m_strRank));
    // A refusal naming an item says which is missing; an empty batch shows nothing.
    eng::TaskOf<csOutcome<ZGS_OPERATOR_RANKUP_SUCC_U>> call = csRequestTask::Call<ZGS_OPERATOR_RANKUP_SUCC_U>(
        [this, myoperator](csNetworkManager& n) { return n.SendOperatorRankup(myoperator, m_strSentrank); },
        {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_OPERATOR_RANKUP_SUCC_U> outcome = co_await call;
    ProcessRankup(outcome);
}

// Result codes 0 and 1 get the generic text. Other codes are taken as the index of the missing
// item, so a refusal with 300003 names item 300003.
void csOperatorRankup::ProcessRankup(const csOutcome<ZGS_OPERATOR_RANKUP_SUCC_U>& outcome) {
    if (outcome.ok())
        ShowRankup(outcome.value());
    else if (outcome.refused() && outcome.result() != 0 && outcome.result() != 1)
        ShowMissing(outcome.result());
    else if (outcome.refused() || (outcome.unreadable() && outcome.answer().Opcode() != 0))
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
}

void csOperatorRankup::ShowRankup(const ZGS_OPERATOR_RANKUP_SUCC_U& rec) {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) {
        hub->RefreshMygold();
        hub->RefreshQuest();
    }
    m_Myoperator = rec.m_arrOperators[0];
    const ZGS_MYOPERATOR record = m_Myoperator;
    if (csOperatorRankupResult* result = m_RankupResult.get()) {
        // The result view is switched on before it is filled, and it is filled before this screen
        // hides itself at the end.
        result->gameObject()->SetActive(true);
        result->InitRankupResult(record, m_Opener.get());
    }
    // The event carries the user's index and name, so it is skipped without a user; the rank-up
    // itself is already shown by then.
    if (const csUserManager* user = csUserManager::INSTANCE.get()) {
        const std::string rank = eng::Utf16ToUtf8(record.m_strRank);
        eng::Device::Analytics().LogEvent(
            eng::Format("OPERATORRANKUP_{0}_{1}", record.m_iOperatorindex, rank),
            {{"item_id", std::to_string(static_cast<int64_t>(user->m_iUserindex))},
             {"item_name", user->m_strNickname},
             {"OPERATORINDEX", std::to_string(record.m_iOperatorindex)},
             {"OPERATORRANK:", rank}});
    }
    OnClickExit();
}

// Hiding keeps the object alive for Kept, which would otherwise have to build the screen again.
void csOperatorRankup::OnClickExit() { gameObject()->SetActive(false); }

csOperatorRankup* csOperatorRankup::Kept() {
    // A screen built earlier is reused, whether it is hidden or not. Once the reference is empty,
    // the steps below build a new one.
    if (csOperatorRankup* kept = KEPT.get()) return kept;
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kTemplatePath);
    eng::GameObject* canvas = csUIView::SceneCanvas();
    eng::GameObject* obj = tmpl != nullptr && canvas != nullptr ? eng::Instantiate(tmpl, canvas) : nullptr;
    csOperatorRankup* screen = obj != nullptr ? obj->GetComponent<csOperatorRankup>() : nullptr;
    if (screen == nullptr) return nullptr;
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    // Takes over the canvas size so that the screen covers it whatever the template's own size is.
    if (eng::RectTransform* rt = obj->rectTransform(); rt && canvas->rectTransform())
        rt->SetSizeDelta(canvas->rectTransform()->sizeDelta());
    // The result outlives the screen, which closes on success: it stands beside it.
    if (csOperatorRankupResult* result = screen->m_RankupResult.get())
        result->gameObject()->SetParent(canvas, false);
    // Stored last, so the early return above leaves KEPT empty and the next call tries again.
    KEPT = screen;
    return screen;
}

// The button finds its screen by walking up the parents, so a cell needs no link to it; the item
// was set by RefreshItemlist. Outside such a screen a click does nothing.
void csRankupplus::OnClicked() {
    if (auto* screen = gameObject()->GetComponentInParent<csOperatorRankup>())
        screen->OnClickedItemicon(m_iItemindex);
}
