#pragma once
// The arena store: cards of the rows the server offers with their buy limits, a question before
// each purchase, and the purchase for arena coins. Prices and limits are the server's to check.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsPvpstore.h"
#include "game/state/csOutcome.h"
#include "game/ui/csPurchaseDoubt.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng
class csArenastoreview;
class csQuestionArenaitempopup;

class csArenastoreitem : public eng::Component {
public:
    eng::Ref<eng::Image> m_imgItemicon;
    eng::Ref<eng::Text> m_strName, m_strPrice, m_strDesc;
    eng::Ref<eng::GameObject> m_objSoldout;
    PvpStoreItemBlock m_Pvpstoreitem;
    eng::Ref<csArenastoreview> m_lpArenastore;

    // `store` none: a card that only shows (the question's copy).
    void InitArenastoreitem(int32_t storeindex, int32_t buycount, csArenastoreview* store);
    void OnClickedItem();
};

class csQuestionArenaitempopup : public eng::Component {
public:
    eng::Ref<csArenastoreitem> m_Arenastoreitem;
    eng::Ref<csArenastoreview> m_Arenastore;
    eng::Ref<eng::Text> m_strContent;
    int32_t m_iStoreindex = 0;

    void InitQuestionpopup(int32_t storeindex, int32_t buycount);
    void OnClickedOK();
    void OnClickedCancel();
};

class csArenastoreview : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Arenastoreview";
    static constexpr const char* kCardTemplatePath = "Prefabs/UI/Arenastoreitem";
    static constexpr const char* kClerkPath = "Spine/Char/npc_pvpSTORE_SkeletonData_SkeletonData";

    eng::Ref<eng::GameObject> m_objOperator;
    eng::ObjectTemplate* m_pfGameItem = nullptr;
    eng::Ref<eng::GameObject> m_tfItemParent;
    eng::Ref<csQuestionArenaitempopup> m_Questionpopup;
    eng::Ref<eng::Text> m_strMyarenacoin;

    void InitArenastore();
    void OnClickedItem(int32_t storeindex, int32_t buycount);
    void OnBuyArenaitem(int32_t storeindex);
    // The store's offers as listed, and a purchase (its totals stored by the reply table): the
    // card's count, the coins left and the goods received.
    void ProcessGetPvpstoreitems(const ZGS_GET_PVPSTOREITEMS_SUCC_U& rec);
    void ShowBought(const ZGS_BUY_PVPSTOREITEM_SUCC_U& rec);
    void ProcessBuyPvpstoreitem(const csOutcome<ZGS_BUY_PVPSTOREITEM_SUCC_U>& outcome);
    eng::Task CoGetPvpstoreitems();
    csPurchaseDoubt m_PurchaseDoubt;  // a purchase whose answer was lost
    eng::Task CoBuyPvpstoreitem(int32_t storeindex);
};
