/*
 * Four components that tie labels, pictures and marks to a market offer, or to two in the small
 * holder. Each keeps the row and the player's state from its fill, so that later steps need not
 * look the offer up again. The large card and the small holder judge their limits themselves and
 * count down to the renewal, while the skin card and the skin-sale card show the sold-out flag
 * they are given.
 */
#pragma once
// The planet market's offer cards: the large card, the two-slot small holder, the skin card of
// the all-skins screen and the skin-sale card.

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csMarketcard.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class csMarketplanet;
class csAllSkinview;

using Mymarketplanetitem = ZGS_MYMARKETPLANETITEM;

// The player's state of a skin offer; only carried.
struct Myskinsaleitem {
    int32_t m_iUniqindex = 0;
    int32_t m_iValue1 = 0;
    int32_t m_iValue2 = 0;
    int64_t m_lValue = 0;
};

// The limit label's text: the period's label (1 day, 2 week, 3 month) and a blank, or the account
// limit's, then the purchases left and the limit. Empty when neither limit applies.
std::string MarketLimittext(int32_t accountlimit, int32_t timelimit, int32_t buylimit, int32_t buycount);

// Runs one countdown at a time, under a fixed coroutine name. Before the first fill the row is
// empty and taps are ignored.
class csMarketplanetitemBig : public eng::Component, public csMarketcard {
public:
    eng::Ref<eng::Text> m_strTag;
    eng::Ref<eng::Image> m_imgItemback;
    eng::Ref<eng::Text> m_strItemtitle;
    eng::Ref<eng::GameObject> m_objSoldout;
    // On while a spent monthly offer may be bought again; the fill then leaves m_objSoldout off.
    eng::Ref<eng::GameObject> m_obj7Remain;
    eng::Ref<eng::Text> m_strRemaintime;
    // The limit text sits on this object's first child, and the last-week text uses the same
    // place.
    eng::Ref<eng::GameObject> m_objOnetime;
    eng::Ref<eng::Text> m_strPrice;
    eng::Ref<eng::GameObject> m_objDday;

    // The countdown sets the purchase count in here to 0 when the period is over.
    Mymarketplanetitem m_Mymarketplanetitem;
    csRow m_dicItemrow;
    eng::Ref<csMarketplanet> m_Marketplanet;
    // Chooses how the period is measured. The five-parameter fill sets it, and the shorter one
    // keeps the old value.
    int32_t m_iMarkettype = 0;

    bool InitMarketplanetitembig(csMarketplanet* market, const Mymarketplanetitem& state, const csRow& row);
    bool InitMarketplanetitembig(csMarketplanet* market, const Mymarketplanetitem& state, const csRow& row,
                                 bool first, int32_t markettype);
    // csMarketcard
    void InitMarketcard(const Mymarketplanetitem& state, const csRow& row) override {
        // Passes no market, so m_Marketplanet is cleared and taps do nothing until a fill supplies
        // one.
        InitMarketplanetitembig(nullptr, state, row);
    }
    void Soldout();
    void Soldout(const Mymarketplanetitem& state);
    int32_t UNIQINDEX() const { return m_Mymarketplanetitem.m_iUniqindex; }
    bool IsSoldout() const;
    void OnClickedButton();

private:
    void ShowLimitcount(int32_t accountlimit, int32_t timelimit);
    int64_t Periodseconds() const;
    int64_t Elapsedseconds() const;
    eng::Task CoRemaintime();
};

// The arrays run in parallel: index 0 or 1 means the same slot in all of them.
class csMarketplanetitemSmall : public eng::Component {
public:
    std::array<eng::Ref<eng::GameObject>, 2> m_objItems;
    std::array<eng::Ref<eng::Image>, 2> m_imgItemback;
    std::array<eng::Ref<eng::Text>, 2> m_strItemtitle;
    std::array<eng::Ref<eng::GameObject>, 2> m_objSoldout;
    std::array<eng::Ref<eng::Text>, 2> m_strRemaintime;
    std::array<eng::Ref<eng::GameObject>, 2> m_objOnetime;
    std::array<eng::Ref<eng::Text>, 2> m_strPrice;
    std::array<Mymarketplanetitem, 2> m_Mymarketplanetitems{};
    std::array<csRow, 2> m_dicItemrows;
    eng::Ref<eng::Text> m_strTag;
    // Both the number of slots taken and the index of the next free one; 2 means full.
    int32_t m_iFilledcount = 0;
    eng::Ref<csMarketplanet> m_Marketplanet;
    int32_t m_iMarkettype = 0;

    int32_t InitMarketplanetitemsmall(csMarketplanet* market, const Mymarketplanetitem& state,
                                      const csRow& row, bool first, int32_t markettype);
    // Fills or refills one slot and ignores an index other than 0 or 1.
    void InitMarketplanetitemsmall(int32_t slot, const Mymarketplanetitem& state, const csRow& row);
    bool Soldout(const Mymarketplanetitem& state);
    // A refill works out the sold-out mark from the count, so a changed count and a sell-out need
    // the same step.
    bool ChangeCount(const Mymarketplanetitem& state) { return Soldout(state); }
    void OnClickedButton(int32_t slot);

private:
    // Expects slot 0 or 1 and does not check it, unlike the fill.
    void ShowLimitcount(int32_t slot, int32_t accountlimit, int32_t timelimit);
    eng::Task CoRemaintime(int32_t slot);
};

// The row and the state are kept to be handed back to the view on a tap.
class csMarketplanetitemSkin : public eng::Component {
public:
    eng::Ref<eng::Text> m_strItemtitle;
    eng::Ref<eng::GameObject> m_objSoldout;
    jsMarketplanetSkinitem m_Skinrow;
    eng::Ref<csAllSkinview> m_AllSkinview;
    Myskinsaleitem m_Myskinsaleitem;

    void InitMarketplanetitemSkin(csAllSkinview* view, const jsMarketplanetSkinitem& row, bool soldout,
                                  const Myskinsaleitem& state);
    void OnClickButton();
    bool Soldout(const ZGS_MYOPERATOR&) { return false; }
};

// Has no limit label and no countdown; its mark changes through the fill or Soldout().
class csMarketplanetitemSkinsale : public eng::Component {
public:
    eng::Ref<eng::Text> m_strTag;
    eng::Ref<eng::Text> m_strItemtitle;
    eng::Ref<eng::GameObject> m_objSoldout;
    Mymarketplanetitem m_Mymarketplanetitem;
    csRow m_dicItemrow;
    eng::Ref<csMarketplanet> m_Marketplanet;

    void InitMarketplanetitemSkinsale(csMarketplanet* market, const Mymarketplanetitem& state,
                                      const csRow& row, bool first, bool soldout);
    void Soldout();
    int32_t UNIQINDEX() const { return m_Mymarketplanetitem.m_iUniqindex; }
    void OnClickedButton();
};
