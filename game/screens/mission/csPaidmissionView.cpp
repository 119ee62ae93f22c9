#include "game/screens/mission/csPaidmissionView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/screens/mission/csMissionrows.h"
#include "game/screens/mission/csPaidmissionitem.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLeftmenuTab.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

const csRowlist* ChapterRows(int32_t chapter) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_dicPaidmissions_chapter.find(chapter);
    return it == db->m_dicPaidmissions_chapter.end() ? nullptr : &it->second;
}

const csRow* PassRow(int32_t chapter) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr || !db->m_hashMarketplanetcsvs[csPaidmissionView::kPassMarket]) return nullptr;
    const auto& table = *db->m_hashMarketplanetcsvs[csPaidmissionView::kPassMarket];
    const auto it = table.find(csPaidmissionView::kPassKey + chapter);
    return it == table.end() ? nullptr : &it->second;
}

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
    for (int i = rows->childCount() - 1; i >= 0; --i) eng::Destroy(rows->GetChild(i));
}

void csPaidmissionView::InitRelationshipView() {
    DestroyRows();
    StartCoroutine(CoGetMypaidmissions(), "CoGetMypaidmissions");
}

eng::Task csPaidmissionView::CoGetMypaidmissions() {
    eng::TaskOf<bool> request = csRequestTask::Request(
        [](csNetworkManager& n) { return n.SendGetMypaidmissions(); },
        [this](std::vector<PacketEntry>& replies) { ProcessGetMypaidmissions(replies); },
        {.overlayFrame = true});
    co_await request;
}

void csPaidmissionView::ProcessGetMypaidmissions(std::vector<PacketEntry>& replies) {
    if (replies.empty()) return;
    const PacketEntry& r = replies.front();
    if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_GET_MYPAIDMISSIONS_FAIL_U)) {
        csMessagePopup::ShowPopup(kFailText, false);
        return;
    }
    if (r.m_iOpcode != proto::Op(ZGSProtocol::ZGS_GET_MYPAIDMISSIONS_SUCC_U)) return;
    ZGS_GET_MYPAIDMISSIONS_SUCC_U rec;
    csUserManager* um = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (!csREAD_ZGSProtocol::csREAD_ZGS_GET_MYPAIDMISSIONS_SUCC_U(r.m_arrPayload, rec) || um == nullptr ||
        db == nullptr)
        return;
    um->m_arrPaidindexes = rec.m_arrIndexes;
    if (eng::GameObject* tabs = m_tfLeftmenuparent.get(); tabs && m_pfLeftmenu) {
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
                tab->InitLeftmenu(gameObject(), chapter, eng::Format("Chapter {0}", chapter),
                                  Lastchapter() < chapter, false);
                if (first) tab->ShowSelected(true);
            }
            first = false;
        }
        if (placeholder) placeholder->transform()->SetAsLastSibling();
    }
    um->m_arrPaidchapters.clear();
    int32_t opening = 1;
    for (size_t i = 0; i < rec.m_arrChapters.size(); ++i)
        if (rec.m_arrChapters[i] == 1) {
            const int32_t chapter = static_cast<int32_t>(i) + 1;
            um->m_arrPaidchapters.push_back(chapter);
            opening = std::max(opening, chapter);
        }
    OnClickedLeftmenu(opening);
}

void csPaidmissionView::OnClickedLeftmenu(int chapter) {
    if (chapter == m_iSelectedchapter || Lastchapter() < chapter) return;
    m_iSelectedchapter = chapter;
    if (eng::GameObject* tabs = m_tfLeftmenuparent.get())
        for (int i = 0; i + 1 < tabs->childCount(); ++i)
            if (auto* tab = tabs->GetChild(i)->GetComponent<csLeftmenuTab>())
                tab->ShowSelected(tab->UNIQINDEX() == chapter);
    ShowChapter(chapter);
}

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
            const bool received = um && std::find(um->m_arrPaidindexes.begin(), um->m_arrPaidindexes.end(),
                                                  index) != um->m_arrPaidindexes.end();
            item->InitPaidmissionitem(gameObject(), index, row, received, last >= needed);
        }
        if (m_strBannertext && !rows->empty())
            m_strBannertext->SetText(std::string(missionrows::Text(rows->front(), "BANNERTITLE_ENG")));
    }
    if (eng::GameObject* content = m_tfPaidmissionparent.get())
        if (eng::Transform* p = content->transform()->parent(); p && p->parent())
            if (auto* scroll = p->parent()->gameObject()->GetComponent<eng::ScrollRect>())
                scroll->SetNormalizedPosition({0.f, 1.f});
    const bool owned = OwnsPass(chapter);
    // The pass card shows the market's offer; the market screens fill it.
    if (m_Itembig) m_Itembig->SetActive(!owned && PassRow(chapter) != nullptr);
    if (m_objDisable) m_objDisable->SetActive(!owned);
}

void csPaidmissionView::OnClickedMarketitem() {
    const int32_t chapter = m_iSelectedchapter;
    if (OwnsPass(chapter) || PassRow(chapter) == nullptr) return;
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowMarketplanet(gameObject(), kPassMarket);
}

void csPaidmissionView::ProcessBuyMymarketplanetItem(const PacketEntry& reply) {
    if (reply.m_iOpcode == proto::Op(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U)) {
        ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U rec;
        const bool read =
            csREAD_ZGSProtocol::csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U(reply.m_arrPayload, rec);
        const int32_t code = read ? rec.m_iResult : 0;
        csMessagePopup::ShowPopup(code == 3   ? "크리스탈이 부족합니다."
                                  : code == 2 ? "이미 보유한 아이템입니다."
                                  : code == 1 ? "품절되었습니다."
                                              : csRequestTask::kFailText,
                                  false);
    } else if (reply.m_iOpcode == proto::Op(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U)) {
        ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U rec;
        csUserManager* um = csUserManager::INSTANCE.get();
        if (csREAD_ZGSProtocol::csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U(reply.m_arrPayload, rec) && um) {
            if (!OwnsPass(m_iSelectedchapter)) um->m_arrPaidchapters.push_back(m_iSelectedchapter);
            if (m_objDisable) m_objDisable->SetActive(false);
            if (m_Itembig) m_Itembig->SetActive(false);
        }
    }
}

void csPaidmissionView::OnClickedExit() {
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}
