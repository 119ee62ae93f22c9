#pragma once
// The market's one purchase dialog, shared with other screens: shows an offer, asks the server
// whether it can be bought (CHECK), buys at once with crystal or through the app store, sends the
// purchase (BUY) and hands the first reply to its opener by "ProcessBuyMymarketplanetItem".
// Afterwards the same popup serves as the notice.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/screens/market/csMarketplanetitems.h"
#include "game/state/csOutcome.h"
#include "game/ui/csBuypopupLink.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class ObjectTemplate;
class Text;
class Toggle;
}  // namespace eng

class csMarketplanetBuypopup : public csUIView, public csBuypopupLink {
public:
    static constexpr const char* kProductPrefix = "marketplanet_";

    eng::Ref<csMarketplanetitemBig> m_MarketplanetBig;
    eng::Ref<csMarketplanetitemSmall> m_MarketplanetSmall;
    eng::Ref<csMarketplanetitemSkin> m_MarketplanetSkin;
    eng::Ref<eng::GameObject> m_tfItemparent;
    eng::Ref<eng::ObjectTemplate> m_pfItemicon;
    eng::Ref<eng::Text> m_strContent;
    eng::Ref<eng::GameObject> m_btnOK;
    eng::Ref<eng::GameObject> m_btnCancel;
    eng::Ref<eng::GameObject> m_btnMailbox;
    eng::Ref<eng::GameObject> m_btnSkin;
    eng::Ref<eng::GameObject> m_Skillbox;
    eng::Ref<eng::Toggle> m_tglAgree;
    eng::Ref<eng::ObjectTemplate> m_pfOperatorView;

    eng::Ref<eng::GameObject> m_objOpener;
    int32_t m_iMarkettype = 0;
    int32_t m_iUniqindex = 0;
    int32_t m_iUserdata = 0;
    bool m_bQuestion = true;
    bool m_bPurchasing = false;
    Myskinsaleitem m_Myskinsaleitem;
    // Purchases whose answer was lost, by market type and item index: the count the check gave
    // before the purchase, and the store's token when the store took the money. The next check of
    // the item tells by its count whether the purchase went through, before anything is bought
    // again.
    struct csIndoubt {
        int32_t countbefore = 0;
        std::string token;
    };
    std::map<std::pair<int32_t, int32_t>, csIndoubt> m_mapIndoubt;
    int32_t m_iCheckedcount = 0;  // the check's count of the purchase under way

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnHide() override;

    void InitQuestionpopup(eng::GameObject* opener, const ZGS_MYMARKETPLANETITEM& state, const csRow& row,
                           int32_t markettype, int32_t userdata);
    void InitQuestionpopup(const jsMarketplanetSkinitem& row, int32_t markettype);
    void InitQuestionpopup(std::string_view text);
    void InitSkinQuestionpopup(const Myskinsaleitem& state, const csRow& row);
    void InitAlimpopup(std::string_view text);

    // csBuypopupLink
    void OpenQuestion(eng::GameObject* opener, const ZGS_MYMARKETPLANETITEM& state, const csRow& row,
                      int32_t markettype, int32_t userdata) override;
    void OpenAlim(std::string_view text) override;

    void OnClickedOK();
    void OnClickedCancel();
    void OnClickedMailbox();
    void OnClickedSkillinfo();
    void OnClickedSkinpreview();
    // The skin preview's operator view mode for an operator's skin list and the previewed skin.
    static int32_t SkinpreviewMode(int32_t operatorindex, int32_t checkitem);

    // The app store's reports.
    void OnPurchaseComplete(std::string_view productId, const std::string& token);
    void OnPurchaseFailed();
    // Starts the buy task; receipts above one message's room go in pieces.
    void StartBuy(int32_t uniqindex, int32_t markettype, const std::string& token, int32_t userdata,
                  const std::string& receipt);

private:
    void ShowItems(const csRow& row);
    void SpeakOffer(int32_t operatorindex);
    void SetQuestionButtons();
    void FailPurchase();
    eng::Task CoCheckMymarketplanetItem(int32_t uniqindex, int32_t markettype, int32_t userdata);
    // Goes on with a purchase the server allowed: bought with crystal, or paid at the store.
    void GoOnChecked(const ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U& rec);
    // The check's answer, once the reply table applied it: the purchase goes on, or OK works again.
    void ProcessCheckMymarketplanetItem(const csOutcome<ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U>& outcome);
    eng::Task CoBuyMymarketplanetItem(int32_t uniqindex, int32_t markettype, std::string token,
                                      int32_t userdata, std::string receipt);
    // A purchase in doubt that the check found made (its count grew): the player's state is read
    // again and the opener shows the purchase as the server holds it.
    eng::Task CoShowTaken(int32_t uniqindex, int32_t markettype, int32_t count, std::string token);
};
