#pragma once
// The planet market: balances, the NPC, one horizontal strip of offer cards in four sections
// (PACKAGE, MONTHLY, MONEY, SKIN) with tab buttons, the buy popup and the restore of paid but
// undelivered purchases.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/screens/market/csMarketplanetitems.h"
#include "game/state/csOutcome.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class ObjectTemplate;
class ScrollRect;
class Text;
}  // namespace eng

class csAllSkinview;
class csMarketplanetBuypopup;
#include "game/ui/csBuypopupLink.h"

class csMarketplanet : public csUIView {
    ENG_MESSAGES(csMarketplanet, ENG_MSG(ProcessBuyMymarketplanetItem), ENG_MSG(InitMarketplanet))

public:
    static constexpr const char* kTemplate = "Prefabs/UI/Marketplanet";
    static constexpr const char* kRecallQuestion =
        "결제를 했음에도 지급되지 않은 경우 확인 요청을 합니다. 정말로 요청하시겠습니까?";
    static constexpr const char* kRecallNone =
        "복원될 아이템을 찾지 못했습니다.\n카드 결제 처리가 아직 안된 것일 수 있으니 잠시 후 다시 "
        "시도해주세요.";

    eng::Ref<eng::GameObject> m_objOperator;
    eng::Ref<eng::Text> m_strGold;
    eng::Ref<eng::Text> m_strCrystal;
    eng::Ref<eng::GameObject> m_tfItemlist;
    eng::Ref<eng::ObjectTemplate> m_pfItemBig;
    eng::Ref<eng::ObjectTemplate> m_pfItemSmall;
    std::array<eng::Ref<eng::GameObject>, 4> m_btnBottoms;
    eng::Ref<csMarketplanetBuypopup> m_Buypopup;
    eng::Ref<csAllSkinview> m_AllSkinview;
    std::array<float, 7> m_fTabpositions{};

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnHide() override;

    void InitMarketplanet(int32_t position);
    void OnClickedPackage() { SelectTab(0); }
    void OnClickedMonthly() { SelectTab(1); }
    void OnClickedMoney() { SelectTab(2); }
    void OnClickedSkin() { SelectTab(3); }
    void OnItemvalueChanged(eng::Vector2 position);
    void OnClickedItemBig(const ZGS_MYMARKETPLANETITEM& state, const csRow& row, int32_t markettype);
    // A skin-sale card's tap only shows the popup; the skin purchase itself has no flow.
    void OnClickedItemSkinsale(const Myskinsaleitem& state, const csRow& row);
    void BuySkin(const jsMarketplanetSkinitem&, const Myskinsaleitem&, int32_t) {}
    void OnAllskin();
    void OnClickedRecall();
    void RequestRecall();

    // The purchase reply that the buy popup (or a load) hands over; the notice's object or none.
    eng::GameObject* ProcessBuyMymarketplanetItem(csPacketArg* packet);
    // A purchase's answer, already applied: its notice, or the refusal's text.
    eng::GameObject* ShowBuyanswer(const csReplyAnswer& answer);
    // What a delivered purchase changed on the strip, and its notice.
    eng::GameObject* ShowBuyreply(const ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U& rec);

    // Builds the card strip from the four lists of market types 0 to 3.
    void BuildMarketlist(const std::vector<ZGS_MYMARKETPLANETITEM>& packages,
                         const std::vector<ZGS_MYMARKETPLANETITEM>& monthlies,
                         const std::vector<ZGS_MYMARKETPLANETITEM>& moneys,
                         const std::vector<ZGS_MYMARKETPLANETITEM>& skins);

    // The strip's scroll view (on the parent of the list's parent), or none.
    eng::ScrollRect* Scroll() const;
    // The tab whose "Selected" shows, -1 for none.
    int32_t MarkedTab() const;

private:
    void ShowBalances(bool gold);
    void SelectTab(int32_t tab);
    void MarkTab(int32_t tab);
    void ApplyPosition(int32_t position);
    void SetupOperator();
    eng::GameObject* NewCard(const eng::Ref<eng::ObjectTemplate>& tmpl, const char* name);
    void MoveBehindSection(eng::GameObject* card, const char* name);
    eng::Task CoGetMymarketplanetItems(int32_t position);
    eng::Task CoRecallMymarketplanetitem();
    eng::Task CoWaitNotice(eng::GameObject* notice);
};
