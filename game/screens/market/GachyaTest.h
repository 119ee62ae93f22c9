/*
 * Extends the market fixture with gacha prices, a pickup and popup texts, and builds the server
 * replies a pull needs. A test can fill a Page with records, wrap it with PageEntry, end the pull
 * with EndEntry or refuse it with FailEntry, and script these on the fake server. SetUp stores the
 * prices and texts before OpenGate creates a gate, so InitGachyagate already finds them. Owned
 * items are placed through Hold.
 */
#pragma once
// Test-only: the market test with gacha price rows, a pickup featured operator and helpers that
// build pull pages and open the gates.

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/data/jsGamesettings.h"
#include "game/protocol/zgsGachya.h"
#include "game/screens/market/MarketTest.h"
#include "game/screens/market/csGachyagate.h"
#include "game/screens/market/csMarketTemplates_gachya.h"
#include "game/screens/market/csPickupgate.h"

namespace gachyatest {

// Tickets: 1001 normal, 1002 special, 1003 limited, 1004 striker, 1006 parts.
inline jsGachyacost Cost(int32_t ticket, int32_t single, int32_t ten, bool ticketFirst = true) {
    // With ticketFirst, Cost(1001, 5000, 45000) lists one ticket 1001 or 5000 of item 7 for a
    // single pull, and ten tickets or 45000 for ten. Without it the ticket argument is ignored and
    // item 9 is the only price.
    jsGachyacost row;
    if (ticketFirst) {
        row.GACHYA1 = std::vector<jsNeeditem>{{ticket, 1}, {7, single}};
        row.GACHYA10 = std::vector<jsNeeditem>{{ticket, 10}, {7, ten}};
    } else {
        row.GACHYA1 = std::vector<jsNeeditem>{{9, single}};
        row.GACHYA10 = std::vector<jsNeeditem>{{9, ten}};
    }
    return row;
}

inline ZGS_GACHYA_NEW_U Page(std::array<int32_t, 3> kinds, std::array<int32_t, 3> grades = {0, 0, 0}) {
    ZGS_GACHYA_NEW_U page;
    page.m_arrSlotkinds = kinds;
    page.m_arrRaredos = grades;
    return page;
}

// Rank and level are the same for every operator built here; a test that depends on them has to
// set them on the result.
inline ZGS_MYOPERATOR Operator(int32_t uniq, int32_t index) {
    ZGS_MYOPERATOR op;
    op.m_iUniqindex = uniq;
    op.m_iOperatorindex = index;
    op.m_strRank = u"C";
    op.m_iLevel = 7;
    return op;
}

// The page is taken by value, so the caller's copy keeps its own counts. Each count is rewritten
// from the size of its list, which means a test only adds records and cannot send a count that
// disagrees with them.
inline PacketEntry PageEntry(ZGS_GACHYA_NEW_U page) {
    page.m_iOperatorcount = static_cast<int32_t>(page.m_arrOperators.size());
    page.m_iItemcount = static_cast<int32_t>(page.m_arrItems.size());
    page.m_iPartcount = static_cast<int32_t>(page.m_arrParts.size());
    page.m_iOperatorequipcount = static_cast<int32_t>(page.m_arrOperatorequips.size());
    page.m_iSpaceshipequipcount = static_cast<int32_t>(page.m_arrSpaceshipequips.size());
    page.m_iStrikercount = static_cast<int32_t>(page.m_arrStrikers.size());
    return testkit::Reply(ZGSProtocol::ZGS_GACHYA_NEW_U, page);
}

// The defaults describe an end that changes no item, no quest count and no gold pull count, so a
// test names only what it checks.
inline PacketEntry EndEntry(int32_t crystal, int64_t gold, ZGS_MYITEM changed = {},
                            std::array<int32_t, 4> quests = {}, int32_t goldpulls = 0) {
    ZGS_GACHYA_NEW_END_U end;
    end.m_iCrystal = crystal;
    end.m_lGold = gold;
    end.m_arrChangeditem = changed;
    end.m_arrNewquestcount = quests;
    end.m_iGoldgachyacount = goldpulls;
    return testkit::Reply(ZGSProtocol::ZGS_GACHYA_NEW_END_U, end);
}

inline PacketEntry FailEntry(int32_t code) {
    ZGS_GACHYA_NEW_FAIL_U fail;
    fail.m_iResult = code;
    return testkit::Reply(ZGSProtocol::ZGS_GACHYA_NEW_FAIL_U, fail);
}

class GachyaTest : public markettest::MarketTest {
protected:
    void SetUp() override {
        // Runs first, because it registers the market templates and fixes the clock that the dates
        // below are chosen for.
        MarketTest::SetUp();
        UseQuarterSteps();
        auto services = std::make_shared<jsServiceArray>();
        // The rows are addressed by position, so their order matters. Row 5 is rewritten below:
        // Cost made it charge item 9, and it ends up charging 200 or 1800 of item 1006. Its end
        // date is the day the fixed clock stands on.
        services->GACHYACOST = std::vector<jsGachyacost>{
            Cost(1001, 5000, 45000), Cost(1002, 300, 2700),       Cost(1003, 0, 0),
            Cost(1004, 0, 0),        Cost(0, 1500, 13500, false), Cost(1006, 200, 1800, false)};
        (*services->GACHYACOST)[5].GACHYA1 = std::vector<jsNeeditem>{{1006, 200}};
        (*services->GACHYACOST)[5].GACHYA10 = std::vector<jsNeeditem>{{1006, 1800}};
        (*services->GACHYACOST)[5].ENDDATE = 20260310;
        services->GOLDGACHYALIMITCOUNT = 10;
        jsPickupgateinfo pickup;
        pickup.OPERATORINDEX = 9;
        // The same day as the fixed clock, so the pickup is on its date; a test moves the clock or
        // this value to see it over.
        pickup.DATE = 20260310;
        pickup.SKYCOUNT = 100;
        services->PICKUPGATEINFO = pickup;
        Store().m_Services = services;
        for (const auto& [key, text] :
             std::vector<std::pair<std::string, std::string>>{{"csGachyaQuestionpopup1-1", "PULL {0}?"},
                                                              {"csGachyagate1-2", "LEFT {0}"},
                                                              {"csPickupgate1-4", "PICKUP OVER"},
                                                              {"csPickupgate1-5", "SKY {0}"},
                                                              {"csPickupgate1-6", "TRIED {0}"},
                                                              {"csGachyaresult1-1", "NORMAL"},
                                                              {"csGachyaresult1-2", "SPECIAL"}})
            Store().m_Popupcodes.AddText(key, text);
    }

    // Replaces any earlier count of the item instead of adding to it.
    void Hold(int32_t item, int32_t count) { um->m_hashMyitems[item] = ZGS_MYITEM{item, count}; }

    csGachyagate* OpenGate() {
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kGachyagateTemplate);
        gate = eng::Instantiate(tmpl, canvas)->GetComponent<csGachyagate>();
        // Called by hand, since creating the object does not fill the gate; tables and held items
        // should be in place by now.
        gate->InitGachyagate();
        return gate;
    }

    csGachyagate* gate = nullptr;
};

}  // namespace gachyatest
