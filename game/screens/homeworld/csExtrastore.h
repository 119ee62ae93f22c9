#pragma once
// The extra store: eight slots the server keeps, bought one at a time for gold or crystal,
// renewed for crystal or once an hour after a rewarded advert, and renewed by the server itself
// when its countdown runs out. The advert flag and the cool-down go to the server as they are:
// it checks them.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsExtrastore.h"
#include "game/state/csOutcome.h"
#include "game/ui/csPurchaseDoubt.h"
#include "game/ui/csUIView.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
struct jsExtrastoreItemsDetail;
class csExtrastore;
class csTraderinfo;
struct ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U;
struct ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U;

// The store's row of a slot, or none.
const jsExtrastoreItemsDetail* ExtrastoreRow(int32_t storeindex);

class csExtrastoreitem : public eng::Component {
public:
    eng::Ref<eng::Image> m_imgGrade, m_imgItemicon;
    eng::Ref<eng::Text> m_strSaleper;
    eng::Ref<eng::GameObject> m_objSaledeco;
    eng::Ref<eng::Text> m_strPrice;
    eng::Ref<eng::Image> m_imgGoldicon, m_imgCrystalicon;
    eng::Ref<eng::GameObject> m_objSoldout;
    ZGS_MYEXTRASTOREITEM m_Myextrastoreitem;

    // Draws the card; returns its row, none for an empty slot or one the table lacks.
    const jsExtrastoreItemsDetail* InitExtrastoreitem(const ZGS_MYEXTRASTOREITEM& slot);
};

class csQuestionpopup : public eng::Component {
public:
    eng::Ref<eng::Text> m_strContent;
    eng::Ref<csExtrastoreitem> m_Extrastoreitem;
    eng::Ref<csExtrastore> m_Extrastore;
    ZGS_MYEXTRASTOREITEM m_Slot;
    int32_t m_iSlotindex = 0;

    void InitQuestionpopup(const ZGS_MYEXTRASTOREITEM& slot, int32_t slotindex);
    void OnClickedOK();
    void OnClickedCancel() { gameObject()->SetActive(false); }
};

class csExtrastore : public csUIView {
    ENG_MESSAGES(csExtrastore, ENG_MSG(RewardAdResult), ENG_MSG(OnAdRewarded), ENG_MSG(OpenExtrastore))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Extrastore";
    static constexpr int32_t kSlots = 8;
    static constexpr int32_t kAdvercooldown = 3600;
    static constexpr const char* kAdvertime = "EXTRASTOREADVERTIME";
    static constexpr const char* kNoGold = "골드가 부족합니다.\n마켓플래닛에서 구매하시겠습니까?";
    static constexpr const char* kNoCrystal = "크리스탈이 부족합니다.\n마켓플래닛에서 구매하시겠습니까?";
    static constexpr const char* kSoldout = "품절되었습니다.";

    csExtrastore();

    eng::Ref<eng::GameObject> m_objOperator;
    eng::Ref<eng::Text> m_strGold, m_strCrystal;
    eng::Ref<csTraderinfo> m_Traderinfo;
    eng::Ref<eng::Text> m_strRemaintime;
    std::vector<eng::Ref<csExtrastoreitem>> m_Extrastoreitems;
    eng::Ref<eng::Text> m_strRefreshprice;
    eng::Ref<csQuestionpopup> m_Questionpopup;
    eng::Ref<eng::GameObject> m_btnAdvertise;  // child "lock" covers it during the cool-down
    eng::Ref<eng::Text> m_strAdverremaintime;
    eng::Ref<eng::GameObject> m_Balloon, m_objStorelist, m_objLevelup;
    bool m_bAdverrewarded = false;
    int32_t m_iAdverremainsec = 0;
    int32_t m_iRemainsec = 0;
    ZGS_EXTRASTORENPC m_Traderdata;
    int32_t m_iRefreshprice = 0;

    void InitExtrastore();
    // The opening by name, for openers that do not know the store.
    void OpenExtrastore() { InitExtrastore(); }
    void InitExtrastore(const std::array<ZGS_MYEXTRASTOREITEM, 8>& slots, const ZGS_EXTRASTORENPC& trader,
                        int32_t remainsec, int32_t refreshprice);
    void OnClickedExtrastoreitem(int32_t slotindex);
    void OnBuyExtrastoreitem(const ZGS_MYEXTRASTOREITEM& slot, int32_t slotindex);
    void OnClickedRefreshitems();
    void OnClickedAdver();
    void RewardAdResult(bool rewarded);
    // The name the advert service calls it by.
    void OnAdRewarded(bool rewarded) { RewardAdResult(rewarded); }
    void OnClickedMarketplanet();
    void OnClickedTraderDetail() {}
    void OnClickedExit() override;

    void OnShow() override;
    void FixedUpdate() override;

private:
    void StartGetExtrastoreitems();
    void StartChangeExtrastoreitems(int32_t isadver);
    eng::Task CoGetExtrastoreitems();
    eng::Task CoChangeExtrastoreitems(int32_t isadver);
    csPurchaseDoubt m_PurchaseDoubt;  // a purchase whose answer was lost
    eng::Task CoBuyExtrastoreitem(int32_t slotindex);
    void ShowBought(const ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U& rec);
    // The list's, a refresh's and a purchase's answers, once the reply table applied them.
    void ProcessGetExtrastoreitems(const csOutcome<ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U>& outcome);
    void ProcessChangeExtrastoreitems(const csOutcome<ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U>& outcome);
    void ProcessBuyExtrastoreitem(const csOutcome<ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U>& outcome);
    void DrawMoney();
    void DrawRefreshprice(int32_t price);
    eng::GameObject* Lock() const;
    eng::Task CoRemaintime();
    eng::Task CoAdverRemaintime();
    eng::Task CoAdverRefresh();
    bool m_bAdverwaiting = false;  // the busy overlay of an advert is up
};
