/*
 * Provides the shared fixture for market screen tests, with a fixed clock, short marker texts and
 * a stub lobby hub that writes down the calls it gets. A test first fills the market tables
 * through Table, then calls OpenMarket, and reads the result through Strip, BigCard or the hub's
 * list of calls. Strip and BigCard use the market opened last, so they must not be called before
 * OpenMarket.
 */
#pragma once
// Test-only: the shared screen test with the market's templates, small market tables, popup codes
// and a lobby hub that records its redraws.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/util/Clock.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/screens/market/csMarketTemplates.h"
#include "game/screens/market/csMarketplanet.h"
#include "game/screens/market/csMarketplanetBuypopup.h"
#include "game/screens/market/csMarketplanetitems.h"
#include "game/ui/csLobbyHub.h"
#include "testkit/ScreenTest.h"

namespace markettest {

// Takes the place of the real lobby by making itself the current hub as soon as it is created.
class StubHub : public csLobbyHub {
public:
    StubHub() { CURRENT = this; }
    ~StubHub() override {
        // Clears the pointer only while it is still its own, so a hub that took over later is left
        // in place.
        if (CURRENT == this) CURRENT = nullptr;
    }
    void RefreshMygold() override { calls.push_back("RefreshMygold"); }
    void RefreshQuest() override { calls.push_back("RefreshQuest"); }
    void RefreshMail() override { calls.push_back("RefreshMail"); }
    void RefreshMainlobby(int32_t mode) override {
        // The mode becomes part of the text, so a refresh with mode 0 is recorded as
        // "RefreshMainlobby0".
        calls.push_back("RefreshMainlobby" + std::to_string(mode));
    }
    void OnClickedMails() override { calls.push_back("OnClickedMails"); }
    void ShowOperatorView(eng::GameObject*, int32_t op, int32_t mode, bool flag, bool badge,
                          bool flag2) override {
        // Operator 9 in mode 0 with only the first flag set is recorded as
        // "ShowOperatorView9/0/100". The opener is left out of the record.
        calls.push_back("ShowOperatorView" + std::to_string(op) + "/" + std::to_string(mode) + "/" +
                        std::to_string(flag) + std::to_string(badge) + std::to_string(flag2));
    }
    // Compares the whole text, arguments included, and says nothing of order or repeats; for those
    // a test reads the list itself.
    bool Called(const std::string& call) const {
        for (const std::string& c : calls)
            if (c == call) return true;
        return false;
    }
    std::vector<std::string> calls;
};

// The defaults give an item never bought and without a start time.
inline ZGS_MYMARKETPLANETITEM State(int32_t index, int32_t buycount = 0, int64_t buytime = 0,
                                    int64_t starttime = 0) {
    ZGS_MYMARKETPLANETITEM s;
    s.m_iUniqindex = index;
    s.m_iBuycount = buycount;
    s.m_lBuytime = buytime;
    s.m_lStarttime = starttime;
    return s;
}

class MarketTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterMarketTemplates();
        // Noon on 10 March 2026, so limits that depend on the day, week or month come out the same
        // in every run.
        eng::Clock::SetForTests(*eng::DateTime::FromParts(2026, 3, 10, 12, 0, 0));
        csPopupcodes& codes = Store().m_Popupcodes;
        // Each text is a short marker, so a test can tell from a label which code was drawn.
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"csMarketplanetitemBig1-1", "LAST7"},
                 {"csMarketplanetitemBig1-3", "DAILY"},
                 {"csMarketplanetitemBig1-4", "WEEKLY"},
                 {"csMarketplanetitemBig1-5", "MONTHLY"},
                 {"csMarketplanetitemBig1-6", "ACCOUNT"},
                 {"csAwakenView1-1", "BOUGHT"},
                 {"csMarketplanet1-1", "M126"},
                 {"csMarketplanet1-2", "M94"},
                 {"csMarketplanet1-3", "MOTHER"},
                 {"csMarketplanet1-4", "OPOFFER"},
                 {"csMarketplanet1-5", "SHIPOFFER"},
                 {"csEventquestitem1-1", "EVENT {0}"},
                 {"csMarketplanetBuypopup1-5", "AGREE FIRST"},
             })
            codes.AddText(key, text);
    }
    void TearDown() override {
        // The fixed time is shared by the whole process and would otherwise carry over into later
        // tests.
        eng::Clock::Reset();
        ScreenTest::TearDown();
    }

    // Puts rows into market table `type`.
    void Table(int32_t type, std::vector<std::pair<int32_t, csRow>> rows) {
        auto& table = Store().m_hashMarketplanetcsvs[static_cast<size_t>(type)];
        // The table is created on first use and later calls add to it. A row with an index already
        // present replaces the old one, and the others stay.
        if (!table) table.emplace();
        for (auto& [index, row] : rows) (*table)[index] = std::move(row);
    }

    csMarketplanet* OpenMarket() {
        // Works only after SetUp has registered the templates. Each call creates another market,
        // and the helpers below then look at the newest.
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csMarketplanet::kTemplate);
        market = eng::Instantiate(tmpl, canvas)->GetComponent<csMarketplanet>();
        return market;
    }

    // The strip's children as "NAME:index" (a small holder lists its slots' indexes joined by '+').
    std::vector<std::string> Strip() const {
        std::vector<std::string> out;
        eng::GameObject* list = market->m_tfItemlist.get();
        for (int i = 0; i < list->childCount(); ++i) {
            eng::GameObject* c = list->GetChild(i);
            // A child that is neither a big card nor a small holder is still listed, as its name
            // and a bare colon, so nothing in the strip goes unnoticed.
            std::string entry = c->name() + ":";
            if (auto* big = c->GetComponent<csMarketplanetitemBig>())
                entry += std::to_string(big->UNIQINDEX());
            if (auto* small = c->GetComponent<csMarketplanetitemSmall>()) {
                // Only the filled slots are read. Two slots with indexes 3 and 4 give "NAME:3+4",
                // as the plus is left out before the first.
                for (int k = 0; k < small->m_iFilledcount; ++k)
                    entry +=
                        (k ? "+" : "") +
                        std::to_string(small->m_Mymarketplanetitems[static_cast<size_t>(k)].m_iUniqindex);
            }
            out.push_back(entry);
        }
        return out;
    }

    csMarketplanetitemBig* BigCard(const std::string& name, int32_t index) const {
        eng::GameObject* list = market->m_tfItemlist.get();
        for (int i = 0; i < list->childCount(); ++i) {
            eng::GameObject* c = list->GetChild(i);
            auto* big = c->GetComponent<csMarketplanetitemBig>();
            // Both the object's name and the index must match, since different kinds of card may
            // carry the same index. Null means that no such card is in the strip.
            if (c->name() == name && big != nullptr && big->UNIQINDEX() == index) return big;
        }
        return nullptr;
    }

    // As a member it exists before SetUp runs and until after TearDown, so screens find a current
    // hub for the whole test.
    StubHub hub;
    csMarketplanet* market = nullptr;
};

}  // namespace markettest
