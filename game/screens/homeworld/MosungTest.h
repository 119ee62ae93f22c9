#pragma once
// The home-world map's test world: the home-world screens' test world with the area table, the
// daily placements, stand-ins for the decoy screens' area panel and placement screen, a lobby
// hub that records what the map asks of it, and the map reply's builder.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/data/jsGamesettings.h"
#include "game/protocol/zgsMosung.h"
#include "game/screens/homeworld/HomeworldTest.h"
#include "game/screens/homeworld/csMosungview.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csResourceManager.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace mosungtest {

// What the area panel and the placement screen hear by name.
class NamedCalls : public eng::Component {
    // Lists the methods that can be reached by name; a handler left out of this list would not be
    // found by a message.
    ENG_MESSAGES(NamedCalls, ENG_MSG(ShowCharacter), ENG_MSG(InitDecoyingdata), ENG_MSG(InitDecoybatchview))

public:
    std::vector<std::string> calls;
    // The map passed by the latest Init call; ShowCharacter leaves it as it was.
    eng::Object* from = nullptr;
    void ShowCharacter() { calls.push_back("ShowCharacter"); }
    void InitDecoyingdata(eng::Object* map) {
        calls.push_back("InitDecoyingdata");
        from = map;
    }
    void InitDecoybatchview(eng::Object* map) {
        calls.push_back("InitDecoybatchview");
        from = map;
    }
};

// Notes the refresh and market calls in order. Decoystart is kept apart: its four arguments
// overwrite those of the call before, and its result is whatever the test puts in start.
class MapHub : public csLobbyHub {
public:
    std::vector<std::string> calls;
    bool start = true;
    std::vector<int32_t> started;
    void RefreshMosungbox() override { calls.push_back("RefreshMosungbox"); }
    void RefreshMail() override { calls.push_back("RefreshMail"); }
    void RefreshMygold() override { calls.push_back("RefreshMygold"); }
    void ShowMarketplanet(eng::GameObject*, int32_t tab) override {
        calls.push_back("Marketplanet" + std::to_string(tab));
    }
    bool Decoystart(int32_t uniq, int32_t area, int32_t decoy, int32_t stamp) override {
        started = {uniq, area, decoy, stamp};
        return start;
    }
};

// The four state nodes begin hidden, so one that is shown later was switched on by the map.
// Withdraw and Trycount sit under redback and are therefore visible only along with it.
inline eng::GameObject* BuildArea(eng::GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Decoybatch");
    b.Add<NamedCalls>();
    for (const char* name : {"Selected", "Nobatch", "redback", "Lockedback"}) b.Node(name)->SetActive(false);
    b.Label("Area");
    csTreeBuilder decoy = b.At(b->FindChild("redback"));
    decoy.Node("Withdraw");
    decoy.Label("Trycount");
    return b;
}

inline eng::GameObject* BuildPlacement(eng::GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Decoybatchview");
    b.Add<NamedCalls>();
    return b;
}

class MosungTest : public homeworldtest::HomeworldTest {
protected:
    void SetUp() override {
        HomeworldTest::SetUp();
        csUITemplates::Register(csMosungview::kAreaPath, BuildArea);
        csUITemplates::Register(csMosungview::kPlacementPath, BuildPlacement);
        // The area table: tiles c and c + 1 of row r, and below them c (rows 0 and 2) or c + 1.
        for (int32_t a = 0; a < 15; ++a) {
            // Areas lie 5 to a row and tiles 6 to a row. Area 7 has r = 1 and c = 2, so it covers
            // tiles 8, 9 and 15; area 14 covers 16, 17 and 22, within the map's 24 tiles.
            const int32_t r = a / 5, c = a % 5;
            Store().m_hashMosungTileindexes[a] = {r * 6 + c, r * 6 + c + 1,
                                                  (r + 1) * 6 + c + (r == 1 ? 1 : 0)};
        }
        auto services = std::make_shared<jsServiceArray>();
        services->MOSUNGDAYCOUNT = 3;
        Store().m_Services = services;
        auto* rm = eng::GameObject::Create("Resources")->AddComponent<csResourceManager>();
        rm->m_bResourceload = true;
        csLobbyHub::CURRENT = &hub;
    }
    void TearDown() override {
        // CURRENT points at a member of this fixture, so it has to be cleared before the fixture
        // is gone. Doing it first also keeps the base teardown from reaching the hub.
        csLobbyHub::CURRENT = nullptr;
        HomeworldTest::TearDown();
    }
    // Every tile of element 1 unless listed.
    static ZGS_GET_MOSUNG_MAP_SUCC_U Map(std::vector<int32_t> used = {}, int32_t remain = 600) {
        ZGS_GET_MOSUNG_MAP_SUCC_U rec;
        for (int32_t t = 0; t < 24; ++t) rec.m_arrTiles[static_cast<size_t>(t)] = {t + 100, 1};
        rec.m_iRenewalseconds = remain;
        // The size must be read before the next line moves the list away, or the count would no
        // longer match the slots.
        rec.m_iUsedslotcount = static_cast<int32_t>(used.size());
        rec.m_arrUsedslots = std::move(used);
        rec.m_iUnlockprice = 50;
        rec.m_iMapnumber = 77;
        return rec;
    }
    static ZGS_GET_MOSUNG_MAP_SUCC_U Placed(int32_t area, int32_t trycount = 2) {
        ZGS_GET_MOSUNG_MAP_SUCC_U rec = Map();
        // Only the first placed entry is filled: placement 9 of decoy 4 on the given area, placed
        // at 11:00, one hour before the fixture's frozen clock.
        rec.m_arrPlaceddecoy[0] = {9, 4, trycount, area, 1, 20260310110000};
        return rec;
    }
    csMosungview* Open(const ZGS_GET_MOSUNG_MAP_SUCC_U& rec) {
        // The reply is scripted before the screen opens because opening it sends the request. A
        // failed wait is recorded with EXPECT, as ASSERT cannot be used in a function that returns
        // a value.
        Script(ZGSProtocol::ZGS_GET_MOSUNG_MAP,
               {testkit::Reply(ZGSProtocol::ZGS_GET_MOSUNG_MAP_SUCC_U, rec)});
        const size_t before = Sent(ZGSProtocol::ZGS_GET_MOSUNG_MAP).size();
        auto* map = OpenScreen<csMosungview>(csMosungview::kTemplatePath);
        EXPECT_TRUE(Settle(ZGSProtocol::ZGS_GET_MOSUNG_MAP, before + 1));
        return map;
    }
    void Step(int n = 1) { stepper.Step(n); }
    static eng::GameObject* Area(const csMosungview* map, int32_t a) {
        return map->m_objAreas[static_cast<size_t>(a)].get();
    }
    static eng::GameObject* Tile(const csMosungview* map, int32_t t) {
        return map->m_objTiles[static_cast<size_t>(t)].get();
    }
    MapHub hub;
};

}  // namespace mosungtest
