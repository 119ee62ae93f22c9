#include "game/screens/operator/csExpplusView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/data/csBundleManager.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsOperator.h"
#include "game/screens/operator/csOperatorGrowth.h"
#include "game/screens/operator/csOperatorInfo.h"
#include "game/screens/operator/csOperatorKit.h"
#include "game/screens/operator/csSkillbox.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

using operatorkit::Empty;
using operatorkit::Icon;
using operatorkit::SetCount;
using operatorkit::SetSelect;

}  // namespace

// ---- rules ----

int32_t csExpplusView::ExpValue(int32_t item) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return 0;
    const auto it = db->m_hashIteminfo.find(item);
    return it != db->m_hashIteminfo.end() && it->second ? it->second->DATA1 : 0;
}

int64_t csExpplusView::ExpAt(int32_t level) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return 0;
    const auto it = db->m_hashOperatorexpinfo.find(level);
    return it != db->m_hashOperatorexpinfo.end() ? it->second : 0;
}

int32_t csExpplusView::ExpLevels() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db != nullptr ? static_cast<int32_t>(db->m_hashOperatorexpinfo.size()) : 0;
}

int64_t csExpplusView::ExpCap(const ZGS_MYOPERATOR& record) {
    const jsOperatorlevelupinfo* row = csOperatorGrowth::RankRow(record.m_strRank);
    const int32_t max = row != nullptr ? row->MAXLEVEL : 0;
    return ExpAt(record.m_strRank == u"SS" ? max : max + 1);
}

int64_t csExpplusView::Chosenexp() const {
    int64_t sum = 0;
    for (const auto& [item, count] : m_hashSelecteditems) sum += static_cast<int64_t>(count) * ExpValue(item);
    return sum;
}

int32_t csExpplusView::LevelFor(int64_t exp) const {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db != nullptr ? db->GetOperatorLevel(m_Myoperator.m_iOperatorindex,
                                                eng::Utf16ToUtf8(m_Myoperator.m_strRank), exp)
                         : 1;
}

// ---- opening ----

csExpplusView* csExpplusView::Kept() {
    if (csExpplusView* kept = KEPT.get()) return kept;
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kTemplatePath);
    eng::GameObject* canvas = csUIView::SceneCanvas();
    eng::GameObject* obj = tmpl != nullptr && canvas != nullptr ? eng::Instantiate(tmpl, canvas) : nullptr;
    csExpplusView* view = obj != nullptr ? obj->GetComponent<csExpplusView>() : nullptr;
    if (view == nullptr) return nullptr;
    if (eng::RectTransform* rt = obj->rectTransform(); rt && canvas->rectTransform())
        rt->SetSizeDelta(canvas->rectTransform()->sizeDelta());
    KEPT = view;
    return view;
}

std::vector<csItem*> csExpplusView::Cells() const {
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

void csExpplusView::InitExpplusView(const ZGS_MYOPERATOR& record, csOperatorSetting* opener,
                                    bool keepLevelup) {
    for (csItem* cell : Cells()) Empty(cell);
    m_Myoperator = record;
    m_Opener = opener;
    if (!keepLevelup) m_bLevelup = false;
    if (csOperatorInfo* info = m_Operatorinfo.get()) info->InitOperatorInfo(record, false, false);
    if (csSkillbox* box = m_Skillbox.get()) box->InitSkillbox(record, record.m_strRank, {}, nullptr, false);
    SetExpitems();
    RefreshNextexp();
    csIcon::SetActive(m_objMarketplentitem, false);

    // The banner: only when the items held cannot reach the next level. Computed in 64 bits.
    const int32_t level = LevelFor(record.m_lExp);
    const int64_t need = ExpAt(std::min(level + 1, ExpLevels())) - static_cast<int64_t>(record.m_lExp);
    if (need <= 0) return;
    int64_t held = 0;
    for (const ZGS_MYITEM& item : m_lstItems)
        held += static_cast<int64_t>(item.m_iCount) * ExpValue(item.m_iItemindex);
    if (held >= need) return;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const std::vector<int32_t>* offers = db != nullptr && db->m_Services &&
                                                 db->m_Services->MARKETPLANETITEMBANNER &&
                                                 db->m_Services->MARKETPLANETITEMBANNER->OPERATORLEVELUP
                                             ? &*db->m_Services->MARKETPLANETITEMBANNER->OPERATORLEVELUP
                                             : nullptr;
    if (offers == nullptr || offers->empty()) return;  // nothing to offer: no banner
    const int count = static_cast<int>(offers->size());
    m_iMarketplanetindex =
        (*offers)[static_cast<size_t>(std::clamp(eng::Random::Range(0, count), 0, count - 1))];
    StartCoroutine(CoCheckMarketplanetitem(m_iMarketplanetindex, 0), "CoCheckMarketplanetitem");
}

void csExpplusView::SetExpitems() {
    m_hashSelecteditems.clear();
    m_lstItems.clear();
    if (const csUserManager* user = csUserManager::INSTANCE.get())
        for (const auto& [index, item] : user->m_hashMyitems)
            if (item.m_iCount >= 1 && IsExpitem(item.m_iItemindex)) m_lstItems.push_back(item);
    StopCoroutine("CoShowItems");
    StartCoroutine(CoShowItems(), "CoShowItems");
}

eng::Task csExpplusView::CoShowItems() {
    co_await eng::NextFrame();
    // Equal values keep the item order, so the grid does not shuffle between openings.
    std::sort(m_lstItems.begin(), m_lstItems.end(), [](const ZGS_MYITEM& a, const ZGS_MYITEM& b) {
        const int32_t va = ExpValue(a.m_iItemindex), vb = ExpValue(b.m_iItemindex);
        return va != vb ? va < vb : a.m_iItemindex < b.m_iItemindex;
    });
    eng::GameObject* list = m_tfItemlist.get();
    if (list == nullptr) co_return;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csBundleManager* bundles = csBundleManager::INSTANCE.get();
    for (size_t k = 0; k < m_lstItems.size(); ++k) {
        const int row = static_cast<int>(k / kCells);
        while (list->childCount() <= row) {
            const eng::ObjectTemplate* t = m_pfItemrow.get();
            eng::GameObject* copy = t != nullptr ? eng::Instantiate(t, list) : nullptr;
            if (copy == nullptr) co_return;
            copy->transform()->SetLocalPosition({0.f, 0.f, 0.f});
            copy->transform()->SetLocalScale({1.f, 1.f, 1.f});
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

int32_t csExpplusView::RefreshNextexp() {
    const int64_t total = static_cast<int64_t>(m_Myoperator.m_lExp) + Chosenexp();
    const int32_t level = LevelFor(total);
    const int32_t levels = ExpLevels();
    const bool last = level + 1 > levels;
    const int32_t cur = last ? level - 1 : level;
    const int32_t next = last ? level : level + 1;
    const int64_t lo = ExpAt(cur), hi = ExpAt(next);
    csOperatorInfo* info = m_Operatorinfo.get();
    if (info != nullptr) {
        csIcon::SetText(info->m_strCurlevel, std::to_string(cur));
        csIcon::SetText(info->m_strNextlevel, std::to_string(next));
        if (eng::Slider* bar = info->m_sldExp.get())
            if (eng::GameObject* fill = bar->gameObject()->FindChild("Fill Area"))
                fill->SetActive(!(m_Myoperator.m_iLevel < level && level < levels));
    }
    eng::Slider* slider = m_sldNextexp.get();
    if (total < hi && hi > lo) {
        if (info != nullptr)
            csIcon::SetText(info->m_strExp, std::to_string(total - lo) + " / " + std::to_string(hi - lo));
        if (slider != nullptr)
            slider->SetValue(
                static_cast<float>(static_cast<double>(total - lo) / static_cast<double>(hi - lo)));
    } else {
        if (slider != nullptr) slider->SetValue(1.f);
        if (info != nullptr) csIcon::SetText(info->m_strExp, "MAX");
    }
    if (info != nullptr) csIcon::SetText(info->m_strLevel, std::to_string(level));
    return level;
}

void csExpplusView::ShowChosen(csItem* cell) const {
    const auto it = m_hashSelecteditems.find(cell->ITEMINDEX);
    if (it == m_hashSelecteditems.end()) {
        SetCount(cell, std::to_string(cell->COUNT));
        SetSelect(cell, false);
    } else {
        SetCount(cell, std::to_string(it->second) + "/" + std::to_string(cell->COUNT));
        SetSelect(cell, true);
    }
}

void csExpplusView::OnClickedItem(csItem* cell) {
    if (cell == nullptr || cell->ITEMINDEX == 0) return;
    if (static_cast<int64_t>(m_Myoperator.m_lExp) + Chosenexp() >= ExpCap(m_Myoperator)) return;
    const auto it = m_hashSelecteditems.find(cell->ITEMINDEX);
    if (it != m_hashSelecteditems.end() && it->second >= cell->COUNT) return;
    if (it == m_hashSelecteditems.end()) {
        // The request holds 100 kinds: a 101st is refused here, at the tap, rather than by a
        // popup after the player chose it. The use button's "too many" popup therefore never comes.
        if (m_hashSelecteditems.size() >= kMaxUse || cell->COUNT < 1) return;
        m_hashSelecteditems[cell->ITEMINDEX] = 1;
    } else {
        ++it->second;
    }
    ShowChosen(cell);
    RefreshNextexp();
}

void csExpplusView::OnClickedMinusitem(csItem* cell) {
    if (cell == nullptr) return;
    const auto it = m_hashSelecteditems.find(cell->ITEMINDEX);
    if (it == m_hashSelecteditems.end()) return;
    if (--it->second < 1) m_hashSelecteditems.erase(it);
    ShowChosen(cell);
    RefreshNextexp();
}

void csExpplusView::OnClickedAutocheck() {
    const int64_t total = static_cast<int64_t>(m_Myoperator.m_lExp) + Chosenexp();
    const int32_t level = LevelFor(total);
    // 64 bits: the difference of two totals must not wrap.
    int64_t need = ExpAt(std::min(level + 1, ExpLevels())) - total;
    for (csItem* cell : Cells()) {
        if (need <= 0) break;
        const eng::GameObject* icon = Icon(cell);
        if (icon == nullptr || !icon->activeSelf() || cell->ITEMINDEX <= 0) continue;
        const auto it = m_hashSelecteditems.find(cell->ITEMINDEX);
        const int32_t chosen = it != m_hashSelecteditems.end() ? it->second : 0;
        if (chosen >= cell->COUNT) continue;
        if (it == m_hashSelecteditems.end() && m_hashSelecteditems.size() >= kMaxUse) break;
        const int64_t value = ExpValue(cell->ITEMINDEX);
        if (value < 1) continue;
        const int64_t units = need / value + (need % value != 0 ? 1 : 0);
        const auto add = static_cast<int32_t>(std::min<int64_t>(cell->COUNT - chosen, units));
        m_hashSelecteditems[cell->ITEMINDEX] = chosen + add;
        ShowChosen(cell);
        need -= value * add;
    }
    RefreshNextexp();
}

// ---- use ----

void csExpplusView::OnClickedItemuse() {
    const size_t n = m_hashSelecteditems.size();
    if (n == 0) {
        csMessagePopup::ShowPopup(kNoneText, false);
        return;
    }
    if (n > kMaxUse) {  // kept as a guard: the taps and auto-select stop at kMaxUse kinds
        csMessagePopup::ShowPopup(kTooManyText, false);
        return;
    }
    std::vector<ZGS_MYITEM> items;
    items.reserve(n);
    for (const auto& [item, count] : m_hashSelecteditems) items.push_back({item, count});
    StartCoroutine(CoUseitem(std::move(items)), "CoUseitem");
}

eng::Task csExpplusView::CoUseitem(std::vector<ZGS_MYITEM> items) {
    const int32_t myoperator = m_Myoperator.m_iUniqindex;
    const auto n = static_cast<int32_t>(items.size());
    csRequestTask::Sender send = [myoperator, n, &items](csNetworkManager& net) {
        return net.SendUseOperatorItem(myoperator, n, items);
    };
    csRequestTask::Handler handle = [this](std::vector<PacketEntry>& replies) { ProcessUseitem(replies); };
    co_await csRequestTask::Request(std::move(send), std::move(handle),
                                    {.overlayFrame = true, .firstOnly = true});
    if (m_bLevelup && m_Operatorinfo) {
        csIcon::SetActive(m_Operatorinfo->m_objLevelup, true);
        co_await eng::WaitSeconds(1.f);
        if (m_Operatorinfo) csIcon::SetActive(m_Operatorinfo->m_objLevelup, false);
    }
}

bool csExpplusView::ProcessUseitem(std::vector<PacketEntry>& replies) {
    if (replies.empty()) return false;
    const PacketEntry& r = replies.front();
    const proto::Payload payload(r.m_arrPayload.data(), r.m_arrPayload.size());
    if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_USE_OPERATOR_ITEM_SUCC_U)) {
        ZGS_USE_OPERATOR_ITEM_SUCC_U rec;
        csUserManager* user = csUserManager::INSTANCE.get();
        if (!csREAD_ZGSProtocol::csREAD_ZGS_USE_OPERATOR_ITEM_SUCC_U(payload, rec) || user == nullptr) {
            csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
            return false;
        }
        m_hashSelecteditems.clear();
        const size_t count =
            std::min(rec.m_arrUseitems.size(), static_cast<size_t>(std::max(rec.m_iItemcount, 0)));
        for (size_t i = 0; i < count; ++i)
            if (const auto it = user->m_hashMyitems.find(rec.m_arrUseitems[i].m_iItemindex);
                it != user->m_hashMyitems.end())
                it->second = rec.m_arrUseitems[i];
        const int32_t key = m_Myoperator.m_iUniqindex;
        const auto old = user->m_hashMyoperators.find(key);
        const int32_t before =
            old != user->m_hashMyoperators.end() ? old->second.m_iLevel : m_Myoperator.m_iLevel;
        const ZGS_MYOPERATOR record = rec.m_arrOperators[0];
        user->m_hashMyoperators[key] = record;
        InitExpplusView(record, m_Opener.get(), true);
        m_bLevelup = before < record.m_iLevel;
        user->ApplyNewquestcounts(rec.m_iNewquestcount);
        if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshQuest();
        user->RefreshOperator(record);
        return true;
    }
    if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_USE_OPERATOR_ITEM_FAIL_U))
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
    return false;
}

// ---- market banner ----

eng::Task csExpplusView::CoCheckMarketplanetitem(int32_t uniqindex, int32_t markettype) {
    csRequestTask::Sender send = [uniqindex, markettype](csNetworkManager& net) {
        return net.SendCheckMymarketplanetItem(markettype, uniqindex, 0);
    };
    csRequestTask::Handler handle = [this](std::vector<PacketEntry>& replies) {
        ProcessCheckMymarketplanetItem(replies);
    };
    co_await csRequestTask::Request(std::move(send), std::move(handle),
                                    {.overlayFrame = true, .firstOnly = true});
}

bool csExpplusView::ProcessCheckMymarketplanetItem(std::vector<PacketEntry>& replies) {
    if (replies.empty()) return false;
    const PacketEntry& r = replies.front();
    if (r.m_iOpcode != proto::Op(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U)) return false;
    ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U rec;
    if (!csREAD_ZGSProtocol::csREAD_ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U(
            proto::Payload(r.m_arrPayload.data(), r.m_arrPayload.size()), rec))
        return false;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr || rec.m_iMarketplanettype < 0 ||
        static_cast<size_t>(rec.m_iMarketplanettype) >= db->m_hashMarketplanetcsvs.size())
        return false;
    const auto& table = db->m_hashMarketplanetcsvs[static_cast<size_t>(rec.m_iMarketplanettype)];
    if (!table || table->find(rec.m_iUniqindex) == table->end()) return false;
    csIcon::SetActive(m_objMarketplentitem, true);
    return true;
}

void csExpplusView::OnClickedMarketplanetitem() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr || !db->m_hashMarketplanetcsvs[0] ||
        db->m_hashMarketplanetcsvs[0]->find(m_iMarketplanetindex) == db->m_hashMarketplanetcsvs[0]->end())
        return;
    if (csLobbyHub* hub = csLobbyHub::CURRENT)
        hub->ShowMarketplanetBuypopup(gameObject(), m_iMarketplanetindex, 0, 0);
}

void csExpplusView::ProcessBuyMymarketplanetItem(csPacketArg* packet) {
    if (packet != nullptr) ProcessBuyreply(packet->m_Packet);
}

void csExpplusView::ProcessBuyreply(const PacketEntry& r) {
    const proto::Payload payload(r.m_arrPayload.data(), r.m_arrPayload.size());
    if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U)) {
        ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U rec;
        const int32_t code =
            csREAD_ZGSProtocol::csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U(payload, rec) ? rec.m_iResult : 0;
        csMessagePopup::ShowPopup(code == 3   ? "크리스탈이 부족합니다."
                                  : code == 2 ? "이미 보유한 아이템입니다."
                                  : code == 1 ? "품절되었습니다."
                                              : csRequestTask::kFailText,
                                  false);
        return;
    }
    if (r.m_iOpcode != proto::Op(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U)) return;
    ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U rec;
    csUserManager* user = csUserManager::INSTANCE.get();
    if (!csREAD_ZGSProtocol::csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U(payload, rec) || user == nullptr) {
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
        return;
    }
    user->m_iNewmailcount += rec.m_iNewmailcount;
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->HideMarketplanetBuypopup();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    csMessagePopup::ShowPopup(db != nullptr ? db->m_Popupcodes.GetText("csAwakenView1-1") : std::string(),
                              false);
    const ZGS_MYOPERATOR record = m_Myoperator;
    InitExpplusView(record, m_Opener.get(), false);
}

// ---- showing and closing ----

void csExpplusView::OnShow() {
    if (csOperatorInfo* info = m_Operatorinfo.get()) csIcon::SetActive(info->m_objLevelup, false);
    csUIView::OnShow();
}

void csExpplusView::OnClickedExit() {
    m_bLevelup = false;
    if (csOperatorInfo* info = m_Operatorinfo.get()) {
        csIcon::SetActive(info->m_objLevelup, false);
        info->DestroyOperatorinfo();
    }
    gameObject()->SetActive(false);
}

void csExpitemcell::OnTap() {
    if (auto* view = gameObject()->GetComponentInParent<csExpplusView>()) view->OnClickedItem(this);
}

void csExpitemcell::OnMinus() {
    if (auto* view = gameObject()->GetComponentInParent<csExpplusView>()) view->OnClickedMinusitem(this);
}
