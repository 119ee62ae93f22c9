#pragma once
// The planet market's large offer card, as screens of other folders show an offer of their own
// on it: the card is made from its template and filled from the offer's market row and the
// player's purchase state of it, with no market behind it (a tap on it then does nothing of the
// market's own).

#include "game/data/csJsondatas.h"
#include "game/protocol/zgsMarketplanet.h"

class csMarketcard {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Marketplanet/ItemBig";

    virtual ~csMarketcard() = default;
    virtual void InitMarketcard(const ZGS_MYMARKETPLANETITEM& state, const csRow& row) = 0;
};
