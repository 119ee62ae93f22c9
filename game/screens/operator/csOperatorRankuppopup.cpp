/*
 * Shows what the next rank costs and brings, sends the rank-up and handles its answer. Init comes
 * first: it stores the record and the opener and sets the cover on the button, and that cover is
 * what later decides whether a tap may send. A tap runs from OnClickedRankup through CoRankup to
 * ProcessRankup, which either swaps the popup for the result view or shows a notice. The record in
 * m_Myoperator is shared by all these steps.
 */
#include "game/screens/operator/csOperatorRankuppopup.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsOperator.h"
#include "game/screens/operator/csOperatorGrowth.h"
#include "game/screens/operator/csOperatorRankupResult.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csMessageitempopup.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csRequestTask.h"

namespace growth = csOperatorGrowth;

namespace {

using eng::kRed;
using eng::kWhite;

// The kind's materials of the rank-up into `rank`; none when the kind has no row for it.
const jsNeedslots* RankMaterials(const jsOperatordata* data, const std::string& rank) {
    // The result points into data, so the caller must keep its shared_ptr alive while reading it.
    // An empty rank, which NextRank gives at the top of the table, has no materials.
    if (data == nullptr || rank.empty()) return nullptr;
    const auto row = std::find_if(data->RANK.begin(), data->RANK.end(),
                                  [&](const jsOperatorrank& r) { return r.RANKING && *r.RANKING == rank; });
    return row != data->RANK.end() && row->NEEDITEM ? &*row->NEEDITEM : nullptr;
}

// Only the upper bound is checked, so index must not be negative. A child without a Text also
// gives null.
eng::Text* LabelAt(eng::GameObject* obj, int index) {
    return obj != nullptr && index < obj->childCount() ? obj->GetChild(index)->GetComponent<eng::Text>()
                                                       : nullptr;
}

}  // namespace

// The next rank is simply the following table row, so the rows must stay in rising order. With
// rows C, C+ and B, C gives C+ and B gives an empty string. An unknown rank is empty too, and
// callers read that as no further rank.
std::string csOperatorRankuppopup::NextRank(std::u16string_view rank) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return {};
    const std::string text = eng::Utf16ToUtf8(rank);
    const auto& rows = db->m_arrOperatorlevelupinfo;
    const auto at =
        std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row && row->RANKING == text; });
    // The end test has to come before the following row is read.
    if (at == rows.end() || at + 1 == rows.end() || !*(at + 1) || !(*(at + 1))->RANKING) return {};
    return *(*(at + 1))->RANKING;
}

// Unused slots are either empty or hold item 0, and both are skipped. An entry keeps the full
// need: with 1 held of 5, the listed COUNT is 5 and not 4. The stock is read at the time of the
// call, so the list can differ from what Init showed.
std::vector<jsNeeditem> csOperatorRankuppopup::ShortMaterials(const ZGS_MYOPERATOR& record) {
    std::vector<jsNeeditem> out;
    const std::shared_ptr<const jsOperatordata> data = growth::OperatorRow(record.m_iOperatorindex);
    if (const jsNeedslots* needs = RankMaterials(data.get(), NextRank(record.m_strRank)))
        for (const std::optional<jsNeeditem>& need : *needs)
            if (need && need->ITEMINDEX != 0 && growth::Held(need->ITEMINDEX) < need->COUNT)
                out.push_back(*need);
    return out;
}

void csOperatorRankuppopup::InitOperatorRankup(csOperatorSetting* opener) {
    if (opener != nullptr) Init(opener->m_lpOperator, opener);
}

// May run again on an open popup, as the old cells are cleared before new ones are made. The order
// matters: the level sets the cover first, the LEVEL label reads it, and only then may the
// materials add it.
void csOperatorRankuppopup::Init(const ZGS_MYOPERATOR& record, csOperatorSetting* opener) {
    m_Opener = opener;
    m_Myoperator = record;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const jsOperatorlevelupinfo* cur = growth::RankRow(record.m_strRank);
    const int32_t curmax = cur != nullptr ? cur->MAXLEVEL : 0;
    // Without a usable last row the fallback equals curmax + 1, so the minimum below changes
    // nothing.
    const int32_t lastmax =
        db != nullptr && !db->m_arrOperatorlevelupinfo.empty() && db->m_arrOperatorlevelupinfo.back()
            ? db->m_arrOperatorlevelupinfo.back()->MAXLEVEL
            : curmax + 1;
    // The level shown on the right icon. A limit of 10 with a last limit of 90 gives 11; at the
    // last rank it stays 90.
    const int32_t cap = std::min(curmax + 1, lastmax);

    eng::GameObject* button = m_btnRankup.get();
    eng::GameObject* cover = button != nullptr && button->childCount() > 1 ? button->GetChild(1) : nullptr;
    // Child 1 of the button is the cover. With a limit of 10 it is on at level 9 and off at level
    // 10.
    if (cover != nullptr) cover->SetActive(record.m_iLevel < curmax);

    const std::shared_ptr<const jsOperatordata> data = growth::OperatorRow(record.m_iOperatorindex);
    if (csOperatoricon* icon = m_LeftOperatoricon.get()) icon->InitIcon(nullptr, record, data, false, true);

    const std::string next = NextRank(record.m_strRank);
    if (!next.empty() && db != nullptr) {
        if (const auto row = db->m_hashOperatorlevelupinfo.find(next);
            row != db->m_hashOperatorlevelupinfo.end() && row->second)
            csIcon::SetText(m_strRightLevellimit, std::to_string(row->second->MAXLEVEL));
        if (data != nullptr) {
            ZGS_MYOPERATOR up = record;
            // Only the level is raised and the rank stays the current one, so the bonus shown is
            // the gain of one level. If either power is unavailable the label keeps its text.
            up.m_iLevel = record.m_iLevel + 1;
            const auto p1 = growth::BasicPower(*data, up);
            const auto p0 = growth::BasicPower(*data, record);
            if (p0 && p1) csIcon::SetText(m_strRightAttackbonus, "+" + std::to_string(*p1 - *p0));
        }
    }
    growth::SetRankPlate(m_imgLeftRank, record.m_strRank);
    csIcon::SetText(m_strLeftLevellimit, std::to_string(curmax));

    // Takes the cap and not level + 1, so an operator at level 4 with a limit of 10 is previewed
    // at 11. When no next rank exists, the rank in this copy is empty.
    ZGS_MYOPERATOR after = record;
    after.m_strRank = eng::Utf8ToUtf16(next);
    after.m_iLevel = cap;
    if (csOperatoricon* icon = m_RightOperatoricon.get()) icon->InitIcon(nullptr, after, data, false, true);
    growth::SetRankPlate(m_imgRightRank, after.m_strRank);

    eng::GameObject* list = m_tfItemlist.get();
    // The three names are the fixed children that must survive; LEVEL and TABLERIGHT are looked up
    // again below.
    growth::ClearCells(list, {"TABLELEFT", "LEVEL", "TABLERIGHT"});
    if (eng::GameObject* level = list != nullptr ? list->FindChild("LEVEL") : nullptr) {
        if (eng::Text* t = LabelAt(level, 0))
            t->SetText("<size=40>" + std::to_string(record.m_iLevel) + "</size>LEVEL");
        // At this point the cover reflects the level alone. Moved below the material check, this
        // would also turn the level red for a short material.
        if (eng::Text* t = LabelAt(level, 1))
            t->SetColor(cover != nullptr && cover->activeSelf() ? kRed : kWhite);
    }
    csIcon::SetActive(m_objMarketplanetitem, false);

    bool enough = true;
    if (const jsNeedslots* needs = RankMaterials(data.get(), next))
        for (const std::optional<jsNeeditem>& need : *needs) {
            if (!need || need->ITEMINDEX == 0) continue;
            const eng::ObjectTemplate* t = m_pfGameicon.get();
            eng::GameObject* cell = t != nullptr && list != nullptr ? eng::Instantiate(t, list) : nullptr;
            const int64_t owned = growth::Held(need->ITEMINDEX);
            // Counted before the cell is tested, so a short material still locks the button when
            // no cell could be made.
            if (owned < need->COUNT) enough = false;
            if (cell == nullptr) continue;
            cell->transform()->SetLocalPosition({0.f, 0.f, 0.f});
            cell->transform()->SetLocalScale({1.f, 1.f, 1.f});
            growth::FillCell(cell, need->ITEMINDEX, need->COUNT, owned, need->ITEMINDEX != growth::kGold);
        }
    // Exactly one of the two notices is on. A rank without materials counts as enough.
    csIcon::SetActive(m_objAlimmsg[0], !enough);
    csIcon::SetActive(m_objAlimmsg[1], enough);
    // This may only switch the cover on. Writing !enough without the test would uncover the button
    // for an operator with all materials but too low a level.
    if (cover != nullptr && !cover->activeSelf()) cover->SetActive(!enough);
    if (list != nullptr)
        if (eng::GameObject* right = list->FindChild("TABLERIGHT")) right->SetAsLastSibling();
}

// Reads the state Init left on the button instead of checking level and stock again, so changing
// the cover elsewhere changes what a tap may do. A missing button or cover counts as locked.
bool csOperatorRankuppopup::Locked() const {
    const eng::GameObject* button = m_btnRankup.get();
    return button == nullptr || button->childCount() < 2 || button->GetChild(1)->activeSelf();
}

void csOperatorRankuppopup::OnClickedRankup() {
    const jsOperatorlevelupinfo* row = growth::RankRow(m_Myoperator.m_strRank);
    if (row == nullptr) return;
    // Tested before Locked, because the cover is on for a low level as well and that case has its
    // own message. Rank C at level 9 of 10 gets a text with C and 10 in it.
    if (m_Myoperator.m_iLevel < row->MAXLEVEL) {
        csMessagePopup::ShowPopup(eng::Utf16ToUtf8(m_Myoperator.m_strRank) + kNeedlevelText +
                                      std::to_string(row->MAXLEVEL) + kNeedlevelTail,
                                  false);
        return;
    }
    if (Locked()) return;       // a short material: the notice, the red need and the cover say it
    StopCoroutine("CoRankup");  // one request at a time
    StartCoroutine(CoRankup(), "CoRankup");
}

eng::Task csOperatorRankuppopup::CoRankup() {
    const int32_t myoperator = m_Myoperator.m_iUniqindex;
    // Stored in a member before the call, as the sender lambda reads it through this.
    m_strSentrank = eng::Utf8ToUtf16(NextRank(m_Myoperator.m_strRank));
    // The sender reads the rank from the popup: a text captured in a temporary lambda across
    // the await is not safe with every compiler. A refusal naming a material lists what is short;
    // an empty batch shows nothing.
    eng::TaskOf<csOutcome<ZGS_OPERATOR_RANKUP_SUCC_U>> call = csRequestTask::Call<ZGS_OPERATOR_RANKUP_SUCC_U>(
        [this, myoperator](csNetworkManager& n) { return n.SendOperatorRankup(myoperator, m_strSentrank); },
        {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    // The call is told to show neither refusals nor unreadable answers itself, so ProcessRankup
    // has to report them.
    const csOutcome<ZGS_OPERATOR_RANKUP_SUCC_U> outcome = co_await call;
    ProcessRankup(outcome);
}

// Refusal codes 0 and 1 give the general failure text, and any other code, such as 102, gives the
// list of short materials. That list is worked out from the record and the stock, not from the
// code. The material branch must stay ahead of the general one, which accepts every refusal. An
// unreadable answer with opcode 0 shows nothing.
void csOperatorRankuppopup::ProcessRankup(const csOutcome<ZGS_OPERATOR_RANKUP_SUCC_U>& outcome) {
    if (outcome.ok())
        ShowRankup(outcome.value());
    else if (outcome.refused() && outcome.result() != 0 && outcome.result() != 1)
        ShowShortMaterials();
    else if (outcome.refused() || (outcome.unreadable() && outcome.answer().Opcode() != 0))
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
}

void csOperatorRankuppopup::ShowRankup(const ZGS_OPERATOR_RANKUP_SUCC_U& rec) {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMygold();
    m_Myoperator = rec.m_arrOperators[0];
    // The record, the opener and the template are taken into locals because OnClickExit destroys
    // this popup before the result is built.
    const ZGS_MYOPERATOR record = m_Myoperator;
    csOperatorSetting* opener = m_Opener.get();
    if (opener != nullptr) opener->InitOperatorSetting(record, true, false, nullptr);
    const eng::ObjectTemplate* t = m_pfRankupResult.get();
    OnClickExit();
    // The result hangs under the scene canvas and not under the popup, so it outlives it.
    if (eng::GameObject* canvas = csUIView::SceneCanvas(); canvas != nullptr && t != nullptr)
        if (eng::GameObject* obj = eng::Instantiate(t, canvas)) {
            obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
            obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
            // Gives the result the canvas's own size delta, when both have a rect transform.
            if (eng::RectTransform* rt = obj->rectTransform(); rt && canvas->rectTransform())
                rt->SetSizeDelta(canvas->rectTransform()->sizeDelta());
            obj->SetActive(true);
            // The record already holds the new rank and level, which InitRankupResult relies on
            // when it steps one level back to find the bonus.
            if (auto* result = obj->GetComponent<csOperatorRankupResult>())
                result->InitRankupResult(record, opener);
        }
}

void csOperatorRankuppopup::ShowShortMaterials() const {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    static const std::string kEmpty;
    csMessageitempopup::ShowNeeditemPopup(
        db != nullptr ? db->m_Popupcodes.GetText("csOperatorrankuppopup1-1") : kEmpty,
        ShortMaterials(m_Myoperator));
}

void csOperatorRankuppopup::OnClickExit() { eng::Destroy(gameObject()); }

// Does nothing when the popup was opened without a detail screen.
void csOperatorRankuppopup::OnClickedMarketplanetitem() {
    // The detail screen owns the rank purchase and its reply.
    if (csOperatorSetting* opener = m_Opener.get()) opener->OnClickedMarketplanetitem();
}

// Shrinks the first child on low screens and never enlarges it: a height of 1778 gives a scale of
// 0.5 in x and y, and from 3556 upwards it is left alone. The popup's own object keeps its scale.
void csOperatorRankuppopup::Start() {
    if (eng::RectTransform* rt = gameObject()->rectTransform()) {
        const float height = rt->rect().height;
        if (height < 3556.f && gameObject()->childCount() > 0)
            gameObject()->GetChild(0)->transform()->SetLocalScale({height / 3556.f, height / 3556.f, 1.f});
    }
    csUIView::Start();
}
