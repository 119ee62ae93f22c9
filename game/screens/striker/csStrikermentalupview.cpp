#include "game/screens/striker/csStrikermentalupview.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/csBundleManager.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsStriker.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/striker/csStrikerGrowth.h"
#include "game/screens/striker/csStrikerInfo.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

constexpr size_t kMaxUse = 100;

using strikergrowth::Image0;
using strikergrowth::SetCount;

void Empty(csItem* cell) {
    cell->ITEMINDEX = 0;
    cell->COUNT = 0;
    if (eng::GameObject* img = Image0(cell)) {
        img->SetActive(false);
        inventory::ShowChild(img, "Select", false);
    }
}

int32_t Full() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db != nullptr && db->m_StrikerWeapondata ? db->m_StrikerWeapondata->MAXFATIGUE : 0;
}

}  // namespace

std::vector<csItem*> csStrikermentalupview::Cells() const {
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

void csStrikermentalupview::InitMentalplusView(const ZGS_MYSTRIKER& record, eng::GameObject* opener) {
    m_objOpener = opener;
    for (csItem* cell : Cells()) Empty(cell);
    m_Mystriker = record;
    if (csStrikerInfo* info = m_Strikerinfo.get()) {
        const auto kind = strikergrowth::Kind(record.m_iStrikerindex);
        static const jsStrikerdata kNone;
        info->InitStrikerInfo(record, kind ? *kind : kNone, false);
    }
    SetMentalitems();
    RefreshNextexp();
}

void csStrikermentalupview::SetMentalitems() {
    m_hashSelecteditems.clear();
    m_lstItems.clear();
    if (const csUserManager* user = csUserManager::INSTANCE.get())
        for (const auto& [index, item] : user->m_hashMyitems)
            if (item.m_iCount >= 1 && item.m_iItemindex / 100000 * 100000 == strikergrowth::kMentalBlock)
                m_lstItems.push_back(item);
    StopCoroutine("CoShowItems");
    StartCoroutine(CoShowItems(), "CoShowItems");
}

eng::Task csStrikermentalupview::CoShowItems() {
    co_await eng::NextFrame();
    std::stable_sort(m_lstItems.begin(), m_lstItems.end(), [](const ZGS_MYITEM& a, const ZGS_MYITEM& b) {
        return strikergrowth::ItemValue(a.m_iItemindex) < strikergrowth::ItemValue(b.m_iItemindex);
    });
    eng::GameObject* list = m_tfItemlist.get();
    if (list == nullptr) co_return;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csBundleManager* bundles = csBundleManager::INSTANCE.get();
    for (size_t k = 0; k < m_lstItems.size(); ++k) {
        const int row = static_cast<int>(k / kCells);
        while (list->childCount() <= row) {
            eng::GameObject* copy = csUIView::PlaceUnder(m_objItemrow.get(), list);
            if (copy == nullptr) co_return;
            for (int c = 0; c < copy->childCount(); ++c)
                if (auto* cell = copy->GetChild(c)->GetComponent<csItem>()) Empty(cell);
        }
        eng::GameObject* rowobj = list->GetChild(row);
        const int c = static_cast<int>(k % kCells);
        csItem* cell = c < rowobj->childCount() ? rowobj->GetChild(c)->GetComponent<csItem>() : nullptr;
        if (cell == nullptr) continue;
        cell->ITEMINDEX = m_lstItems[k].m_iItemindex;
        cell->COUNT = m_lstItems[k].m_iCount;
        if (eng::GameObject* img = Image0(cell)) {
            img->SetActive(true);
            if (auto* image = img->GetComponent<eng::Image>(); image && db && bundles)
                if (const auto it = db->m_hashIteminfo.find(cell->ITEMINDEX);
                    it != db->m_hashIteminfo.end() && it->second && it->second->ICON)
                    image->SetSprite(bundles->Resourceload("Images/UI/" + *it->second->ICON));
        }
        SetCount(cell, std::to_string(cell->COUNT));
    }
}

int32_t csStrikermentalupview::Chosen() const {
    int64_t sum = 0;
    for (const auto& [item, count] : m_hashSelecteditems)
        sum += static_cast<int64_t>(count) * strikergrowth::ItemValue(item);
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

int32_t csStrikermentalupview::Current() const {
    const eng::Slider* gauge = m_Strikerinfo ? m_Strikerinfo->m_sldMental.get() : nullptr;
    return gauge != nullptr ? static_cast<int32_t>(gauge->value() * static_cast<float>(Full())) : 0;
}

void csStrikermentalupview::RefreshNextexp() {
    eng::Slider* preview = m_sldNextexp.get();
    if (preview == nullptr) return;
    const eng::Slider* gauge = m_Strikerinfo ? m_Strikerinfo->m_sldMental.get() : nullptr;
    const int32_t full = Full();
    const float value = (gauge != nullptr ? gauge->value() : 0.f) +
                        (full > 0 ? static_cast<float>(Chosen()) / static_cast<float>(full) : 0.f);
    preview->SetValue(std::min(value, 1.f));
}

void csStrikermentalupview::ShowCell(csItem* cell) const {
    const auto it = m_hashSelecteditems.find(cell->ITEMINDEX);
    const bool chosen = it != m_hashSelecteditems.end();
    SetCount(cell, chosen ? std::to_string(it->second) + "/" + std::to_string(cell->COUNT)
                          : std::to_string(cell->COUNT));
    inventory::ShowChild(Image0(cell), "Select", chosen);
}

void csStrikermentalupview::OnClickedItem(eng::Object* cell) {
    if (auto* c = dynamic_cast<csItem*>(cell))
        TapItem(c);
    else if (auto* obj = dynamic_cast<eng::GameObject*>(cell))
        TapItem(obj->GetComponent<csItem>());
}

void csStrikermentalupview::OnClickedMinusitem(eng::Object* cell) {
    if (auto* c = dynamic_cast<csItem*>(cell))
        MinusItem(c);
    else if (auto* obj = dynamic_cast<eng::GameObject*>(cell))
        MinusItem(obj->GetComponent<csItem>());
}

void csStrikermentalupview::TapItem(csItem* cell) {
    if (cell == nullptr || cell->ITEMINDEX == 0) return;
    if (static_cast<int64_t>(Chosen()) + Current() >= Full()) return;
    const auto it = m_hashSelecteditems.find(cell->ITEMINDEX);
    if (it != m_hashSelecteditems.end()) {
        if (it->second >= cell->COUNT) return;
        ++it->second;
    } else {
        m_hashSelecteditems[cell->ITEMINDEX] = 1;
    }
    ShowCell(cell);
    RefreshNextexp();
}

void csStrikermentalupview::MinusItem(csItem* cell) {
    if (cell == nullptr) return;
    const auto it = m_hashSelecteditems.find(cell->ITEMINDEX);
    if (it == m_hashSelecteditems.end()) return;
    if (--it->second < 1) m_hashSelecteditems.erase(it);
    ShowCell(cell);
    RefreshNextexp();
}

void csStrikermentalupview::OnClickedAutocheck() {
    int64_t need = static_cast<int64_t>(Full()) - Current() - Chosen();
    for (csItem* cell : Cells()) {
        if (need <= 0) break;
        if (cell->ITEMINDEX <= 0 || Image0(cell) == nullptr || !Image0(cell)->activeSelf()) continue;
        const auto it = m_hashSelecteditems.find(cell->ITEMINDEX);
        const int32_t chosen = it != m_hashSelecteditems.end() ? it->second : 0;
        const int64_t v = strikergrowth::ItemValue(cell->ITEMINDEX);
        if (chosen >= cell->COUNT || v <= 0) continue;
        const int64_t add = std::min<int64_t>(cell->COUNT - chosen, (need + v - 1) / v);
        m_hashSelecteditems[cell->ITEMINDEX] = chosen + static_cast<int32_t>(add);
        ShowCell(cell);
        need -= v * add;
    }
    RefreshNextexp();
}

void csStrikermentalupview::OnClickedItemuse() {
    const size_t n = m_hashSelecteditems.size();
    if (n == 0) {
        csMessagePopup::ShowPopup(kNoneText, false);
        return;
    }
    if (n > kMaxUse) {
        csMessagePopup::ShowPopup(strikergrowth::kTooManyText, false);
        return;
    }
    std::vector<ZGS_MYITEM> items;
    for (const auto& [item, count] : m_hashSelecteditems) items.push_back({item, count});
    StopCoroutine("CoMentalupMystriker");
    StartCoroutine(CoMentalupMystriker(std::move(items)), "CoMentalupMystriker");
}

eng::Task csStrikermentalupview::CoMentalupMystriker(std::vector<ZGS_MYITEM> items) {
    const int32_t myindex = m_Mystriker.m_iUniqindex;
    eng::TaskOf<bool> request = csRequestTask::Request(
        [myindex, &items](csNetworkManager& n) {
            return n.SendMentalupMystriker(myindex, static_cast<int32_t>(items.size()), items);
        },
        [this](std::vector<PacketEntry>& replies) { ProcessMentalupMystriker(replies); },
        {.overlayFrame = true});
    co_await request;
}

void csStrikermentalupview::ProcessMentalupMystriker(std::vector<PacketEntry>& replies) {
    csUserManager* user = csUserManager::INSTANCE.get();
    for (const PacketEntry& r : replies) {
        const proto::Payload payload(r.m_arrPayload.data(), r.m_arrPayload.size());
        if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_MENTALUP_MYSTRIKER_SUCC_U)) {
            ZGS_MENTALUP_MYSTRIKER_SUCC_U rec;
            if (!csREAD_ZGSProtocol::csREAD_ZGS_MENTALUP_MYSTRIKER_SUCC_U(payload, rec) || user == nullptr) {
                csMessagePopup::ShowPopup(strikergrowth::kFailText, false);
                continue;
            }
            m_hashSelecteditems.clear();
            const ZGS_MYSTRIKER* filed = user->ApplyMentalupMystrikerSucc(rec, m_Mystriker.m_iUniqindex);
            const ZGS_MYSTRIKER record = filed != nullptr ? *filed : rec.m_arrList[0];
            InitMentalplusView(record, m_objOpener.get());
            if (csBattleManage* hub = csBattleManage::INSTANCE.get()) {
                if (csBattleshipsetting* team = hub->m_Battleshipsetting.get();
                    team != nullptr && team->gameObject()->activeInHierarchy())
                    team->OnUseStrikeritemSucc(record);
                csBattleManage::ReloadStrikerlist(record);
            }
        } else if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_MENTALUP_MYSTRIKER_FAIL_U)) {
            csMessagePopup::ShowPopup(strikergrowth::kFailText, false);
        }
    }
}

void csStrikermentalupview::OnClickedExit() {
    if (csStrikerInfo* info = m_Strikerinfo.get()) info->DestroyStrikerinfo();
    gameObject()->SetActive(false);
}
