#include "game/screens/operator/csMentalplusView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/csBundleManager.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsHealing.h"
#include "game/protocol/zgsOperator.h"
#include "game/screens/operator/csOperatorInfo.h"
#include "game/screens/operator/csOperatorKit.h"
#include "game/screens/operator/csSkillbox.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csIcon.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMentalplusOpen.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csPreview.h"
#include "game/ui/csRequestTask.h"

namespace {

using operatorkit::Empty;
using operatorkit::Icon;
using operatorkit::SetCount;
using operatorkit::SetSelect;

int32_t MaxFatigue() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db != nullptr && db->m_Services ? db->m_Services->MAXFATIGUE : 0;
}

}  // namespace

// ---- rules ----

int32_t csMentalplusView::MentalValue(int32_t item) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return 0;
    const auto it = db->m_hashIteminfo.find(item);
    return it != db->m_hashIteminfo.end() && it->second ? it->second->DATA1 : 0;
}

int32_t csMentalplusView::CurrentMental() const {
    const csOperatorInfo* info = m_Operatorinfo.get();
    const eng::Slider* gauge = info != nullptr ? info->m_sldMental.get() : nullptr;
    const float value = gauge != nullptr ? gauge->value() : 0.f;
    return static_cast<int32_t>(value * static_cast<float>(MaxFatigue()));
}

int64_t csMentalplusView::Chosenmental() const {
    int64_t sum = 0;
    for (const ZGS_MYITEM& e : m_hashSelecteditems.Entries())
        sum += static_cast<int64_t>(e.m_iCount) * MentalValue(e.m_iItemindex);
    return sum;
}

// ---- opening ----

eng::GameObject* csMentalplusView::Room() const {
    if (eng::GameObject* room = m_Healingroom.get()) return room;
    const csLobbyHub* hub = csLobbyHub::CURRENT;
    return hub != nullptr ? hub->Healingroom() : nullptr;
}

std::vector<csItem*> csMentalplusView::Cells() const {
    std::vector<csItem*> out;
    eng::GameObject* list = m_tfItemlist.get();
    if (list == nullptr) return out;
    for (int r = 0; r < list->childCount(); ++r) {
        eng::GameObject* row = list->GetChild(r);
        for (int c = 0; c < row->childCount(); ++c)
            if (auto* cell = row->GetChild(c)->GetComponent<csItem>()) out.push_back(cell);
    }
    return out;
}

void csMentalplusView::OnOpenMessage(eng::Object* arg) {
    if (auto* open = dynamic_cast<csMentalplusOpen*>(arg))
        InitMentalplusView(open->record, open->opener.get());
}

void csMentalplusView::InitMentalplusView(const ZGS_MYOPERATOR& record, eng::GameObject* opener) {
    m_objOpener = opener;
    for (csItem* cell : Cells()) Empty(cell);
    if (eng::GameObject* room = Room(); room != nullptr && room->parent() == gameObject()->parent()) {
        const int mine = gameObject()->GetSiblingIndex();
        if (mine < room->GetSiblingIndex()) gameObject()->SetSiblingIndex(room->GetSiblingIndex());
    }
    // Refills while open keep what the first pause found.
    m_bPausedpreview = csPreview::PauseCovered() || m_bPausedpreview;
    m_Myoperator = record;
    if (csOperatorInfo* info = m_Operatorinfo.get()) info->InitOperatorInfo(record, false, false);
    if (csSkillbox* box = m_Skillbox.get()) box->InitSkillbox(record, record.m_strRank, {}, nullptr, false);
    SetMentalitems();
    RefreshNextexp();
}

void csMentalplusView::SetMentalitems() {
    m_hashSelecteditems.Clear();
    m_lstItems.clear();
    if (const csUserManager* user = csUserManager::INSTANCE.get())
        for (const auto& [index, item] : user->m_hashMyitems)
            if (item.m_iCount >= 1 && IsMentalitem(item.m_iItemindex)) m_lstItems.push_back(item);
    StopCoroutine("CoShowItems");
    StartCoroutine(CoShowItems(), "CoShowItems");
}

eng::Task csMentalplusView::CoShowItems() {
    co_await eng::NextFrame();
    std::sort(m_lstItems.begin(), m_lstItems.end(), [](const ZGS_MYITEM& a, const ZGS_MYITEM& b) {
        const int32_t va = MentalValue(a.m_iItemindex), vb = MentalValue(b.m_iItemindex);
        return va != vb ? va < vb : a.m_iItemindex < b.m_iItemindex;
    });
    eng::GameObject* list = m_tfItemlist.get();
    if (list == nullptr) co_return;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csBundleManager* bundles = csBundleManager::INSTANCE.get();
    for (size_t k = 0; k < m_lstItems.size(); ++k) {
        const int row = static_cast<int>(k / kCells);
        while (list->childCount() <= row) {
            eng::GameObject* copy = csUIView::PlaceUnder(m_pfItemrow.get(), list);
            if (copy == nullptr) co_return;
            for (int c = 0; c < copy->childCount(); ++c)
                if (auto* cell = copy->GetChild(c)->GetComponent<csItem>()) Empty(cell);
        }
        eng::GameObject* rowobj = list->GetChild(row);
        const int c = static_cast<int>(k % kCells);
        csItem* cell = c < rowobj->childCount() ? rowobj->GetChild(c)->GetComponent<csItem>() : nullptr;
        if (cell == nullptr) continue;
        const ZGS_MYITEM& item = m_lstItems[k];
        cell->ITEMINDEX = item.m_iItemindex;
        cell->COUNT = item.m_iCount;
        if (eng::GameObject* icon = Icon(cell)) {
            icon->SetActive(true);
            if (auto* img = icon->GetComponent<eng::Image>(); img && db && bundles)
                if (const auto it = db->m_hashIteminfo.find(item.m_iItemindex);
                    it != db->m_hashIteminfo.end() && it->second && it->second->ICON)
                    img->SetSprite(bundles->Resourceload("Images/UI/" + *it->second->ICON));
        }
        SetCount(cell, std::to_string(item.m_iCount));
    }
}

// ---- preview and choice ----

void csMentalplusView::RefreshNextexp() {
    eng::Slider* next = m_sldNextexp.get();
    const csOperatorInfo* info = m_Operatorinfo.get();
    const eng::Slider* gauge = info != nullptr ? info->m_sldMental.get() : nullptr;
    const int32_t max = MaxFatigue();
    if (next == nullptr) return;
    const float now = gauge != nullptr ? gauge->value() : 0.f;
    const float add = max > 0 ? static_cast<float>(Chosenmental()) / static_cast<float>(max) : 0.f;
    next->SetValue(std::min(1.f, now + add));
}

void csMentalplusView::ShowChosen(csItem* cell) const {
    const int64_t chosen = m_hashSelecteditems.Count(cell->ITEMINDEX);
    if (chosen < 1) {
        SetCount(cell, std::to_string(cell->COUNT));
        SetSelect(cell, false);
    } else {
        SetCount(cell, std::to_string(chosen) + "/" + std::to_string(cell->COUNT));
        SetSelect(cell, true);
    }
}

void csMentalplusView::OnClickedItem(csItem* cell) {
    if (cell == nullptr || cell->ITEMINDEX == 0) return;
    if (Chosenmental() + CurrentMental() >= MaxFatigue()) return;
    if (!m_hashSelecteditems.Add(cell->ITEMINDEX, cell->COUNT)) return;
    ShowChosen(cell);
    RefreshNextexp();
}

void csMentalplusView::OnClickedMinusitem(csItem* cell) {
    if (cell == nullptr || !m_hashSelecteditems.Remove(cell->ITEMINDEX)) return;
    ShowChosen(cell);
    RefreshNextexp();
}

void csMentalplusView::OnClickedAutocheck() {
    int64_t need = static_cast<int64_t>(MaxFatigue()) - CurrentMental() - Chosenmental();
    for (csItem* cell : Cells()) {
        if (need <= 0) break;
        const eng::GameObject* icon = Icon(cell);
        if (icon == nullptr || !icon->activeSelf() || cell->ITEMINDEX <= 0) continue;
        const int64_t value = MentalValue(cell->ITEMINDEX);
        if (value < 1) continue;
        const int64_t chosen = m_hashSelecteditems.Count(cell->ITEMINDEX);
        const int64_t units =
            std::min<int64_t>(cell->COUNT - chosen, need / value + (need % value != 0 ? 1 : 0));
        int64_t added = 0;
        while (added < units && m_hashSelecteditems.Add(cell->ITEMINDEX, cell->COUNT)) ++added;
        if (added > 0) ShowChosen(cell);
        need -= value * added;
    }
    RefreshNextexp();
}

// ---- use ----

void csMentalplusView::OnClickedItemuse() {
    const size_t n = m_hashSelecteditems.Entries().size();
    if (n == 0) {
        csMessagePopup::ShowPopup(kNoneText, false);
        return;
    }
    if (n > kMaxUse) {
        csMessagePopup::ShowPopup(kTooManyText, false);
        return;
    }
    StopCoroutine("CoUseitem");
    StartCoroutine(CoUseitem(m_hashSelecteditems.Entries()), "CoUseitem");
}

eng::Task csMentalplusView::CoUseitem(std::vector<ZGS_MYITEM> items) {
    const int32_t myoperator = m_Myoperator.m_iUniqindex;
    const auto n = static_cast<int32_t>(items.size());
    eng::TaskOf<bool> request = csRequestTask::Request(
        [myoperator, n, &items](csNetworkManager& net) {
            return net.SendUseOperatorItem(myoperator, n, items);
        },
        [this](std::vector<PacketEntry>& replies) { ProcessUseitem(replies); }, {.overlayFrame = true});
    co_await request;
}

void csMentalplusView::ProcessUseitem(std::vector<PacketEntry>& replies) {
    csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr) return;
    // A use on an operator in a bed may come with the server's healing-out: every reply counts.
    for (const PacketEntry& r : replies) {
        const proto::Payload payload(r.m_arrPayload.data(), r.m_arrPayload.size());
        if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_HEALING_OUT_OPERATOR_SUCC_U)) {
            ZGS_HEALING_OUT_OPERATOR_SUCC_U rec;
            if (!csREAD_ZGSProtocol::csREAD_ZGS_HEALING_OUT_OPERATOR_SUCC_U(payload, rec)) continue;
            // The operator's record comes with the use reply; only the bed and the hearts follow here.
            user->m_hashMyhealoperators.erase(rec.m_iOperator);
            if (const auto bed = user->m_hashMyhealtables.find(rec.m_iHealingindex);
                bed != user->m_hashMyhealtables.end())
                bed->second.m_iOperatorindex = 0;
            if (rec.m_arrHeartitem[0].m_iItemindex == 12) user->SetItem(rec.m_arrHeartitem[0]);
            user->ApplyNewquestcounts(rec.m_iNewquestcount);
            if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshQuest();
        } else if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_USE_OPERATOR_ITEM_SUCC_U)) {
            ZGS_USE_OPERATOR_ITEM_SUCC_U rec;
            if (!csREAD_ZGSProtocol::csREAD_ZGS_USE_OPERATOR_ITEM_SUCC_U(payload, rec)) {
                csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
                continue;
            }
            m_hashSelecteditems.Clear();
            user->ApplyUseOperatorItemSucc(rec, m_Myoperator.m_iUniqindex);
            csLobbyHub* hub = csLobbyHub::CURRENT;
            if (hub != nullptr) hub->RefreshQuest();
            const auto stored = user->m_hashMyoperators.find(m_Myoperator.m_iUniqindex);
            const ZGS_MYOPERATOR record =
                stored != user->m_hashMyoperators.end() ? stored->second : rec.m_arrOperators[0];
            InitMentalplusView(record, m_objOpener.get());
            if (csBattleshipsetting* fleet = hub != nullptr ? hub->BattleshipSetting() : nullptr;
                fleet != nullptr && fleet->gameObject()->activeInHierarchy())
                fleet->OnUseOperatoritemSucc(record);
            user->RefreshOperator(record);
        } else if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_USE_OPERATOR_ITEM_FAIL_U)) {
            csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
        }
    }
}

// ---- the healing room and closing ----

void csMentalplusView::OnClickedHealingroom() {
    eng::GameObject* room = Room();
    if (room == nullptr) return;
    if (m_objHideBack.get() == room) {
        OnClickedExit();
        return;
    }
    if (room->parent() == gameObject()->parent() && room->GetSiblingIndex() < gameObject()->GetSiblingIndex())
        room->SetSiblingIndex(gameObject()->GetSiblingIndex());
    if (auto* view = room->GetComponent<csUIView>()) view->m_objHideBack = gameObject();
    room->SetActive(true);
}

void csMentalplusView::OnClickedExit() {
    if (csOperatorInfo* info = m_Operatorinfo.get()) info->DestroyOperatorinfo();
    csUIView::OnClickedExit();
    csPreview::RestartCovered(m_bPausedpreview);
}

void csMentalitemcell::OnTap() {
    if (auto* view = gameObject()->GetComponentInParent<csMentalplusView>()) view->OnClickedItem(this);
}

void csMentalitemcell::OnMinus() {
    if (auto* view = gameObject()->GetComponentInParent<csMentalplusView>()) view->OnClickedMinusitem(this);
}
