#pragma once
// Test-only: the shared screen test with the spaceship templates, a small data-table store, an
// owned ship, a lobby hub and a team screen that record what the screens ask of them.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/spaceship/csSpaceshipTemplates.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csSpaceshipTeamsetting.h"
#include "testkit/ScreenTest.h"

namespace shiptest {

// Log entries are plain text and their format differs from method to method, so an expected string
// must match to the letter. The two const queries answer from the fields below and log nothing.
class StubHub : public csLobbyHub {
public:
    // Takes over CURRENT at once, so creating the object is enough to install it.
    StubHub() { CURRENT = this; }
    ~StubHub() override {
        // Clears CURRENT only while it still points here; a hub created later stays installed when
        // this one goes.
        if (CURRENT == this) CURRENT = nullptr;
    }
    void RefreshMygold() override { calls.push_back("RefreshMygold"); }
    void RefreshQuest() override { calls.push_back("RefreshQuest"); }
    void RefreshItems() override { calls.push_back("RefreshItems"); }
    void CheckLevelupIcons() override { calls.push_back("CheckLevelupIcons"); }
    csBattleshipsetting* BattleshipSetting() const override { return team; }
    eng::GameObject* ShowBattleshipinfo(eng::GameObject*, const ZGS_MYSPACESHIP& record, bool,
                                        csBattleshipsetting*) override {
        // Opens nothing and returns null; of the arguments only the ship's number is logged, as in
        // ShowBattleshipinfo(901).
        calls.push_back("ShowBattleshipinfo(" + std::to_string(record.m_iUniqindex) + ")");
        return nullptr;
    }
    void ShowMarketplanet(eng::GameObject*, int32_t tab) override {
        // The tab follows the name directly: tab 3 logs ShowMarketplanet3. ReshowWindow does the
        // same with its window.
        calls.push_back("ShowMarketplanet" + std::to_string(tab));
    }
    void ShowMarketplanetBuypopup(eng::GameObject*, const ZGS_MYMARKETPLANETITEM& state, int32_t markettype,
                                  int32_t userdata) override {
        // Commas without spaces, as in ShowMarketplanetBuypopup(12,1,0), unlike the two-argument
        // entry of FakeTeam.
        calls.push_back("ShowMarketplanetBuypopup(" + std::to_string(state.m_iUniqindex) + "," +
                        std::to_string(markettype) + "," + std::to_string(userdata) + ")");
    }
    // The logged word differs from the method's name; tests have to look for RefreshInventory.
    void SetInventoryRefresh() override { calls.push_back("RefreshInventory"); }
    void ReshowWindow(int32_t window) override { calls.push_back("ReshowWindow" + std::to_string(window)); }
    bool IsAdverpopupShown() const override { return advert; }
    std::vector<std::string> calls;
    // Null until a test sets it, which stands for no team screen being open. The hub does not
    // delete it, so the test has to keep the object alive.
    csBattleshipsetting* team = nullptr;
    bool advert = false;  // the lobby's notice popup is up
};

// A team screen that records the detail screen's calls.
class FakeTeam : public csBattleshipsetting {
public:
    void SpaceshipTeamSelect(bool equipped, int32_t myspaceshipindex) override {
        // Logs, for example, SpaceshipTeamSelect(true, 901), with a space after the comma.
        calls.push_back(std::string("SpaceshipTeamSelect(") + (equipped ? "true" : "false") + ", " +
                        std::to_string(myspaceshipindex) + ")");
    }
    void CancelOperatorTeamselect() override { calls.push_back("CancelOperatorTeamselect"); }
    void ReloadTotalinfo() override { calls.push_back("ReloadTotalinfo"); }
    void RefreshSpaceship(const ZGS_MYSPACESHIP& record) override {
        calls.push_back("RefreshSpaceship(" + std::to_string(record.m_iUniqindex) + ")");
    }
    void RefereshMyteam() override { calls.push_back("RefereshMyteam"); }
    void ReleaseSpaceship(int32_t myspaceshipindex) override {
        calls.push_back("ReleaseSpaceship(" + std::to_string(myspaceshipindex) + ")");
    }
    void HideBlackback() override { calls.push_back("HideBlackback"); }
    std::vector<std::string> calls;
};

// A failure reply: its result code alone (little-endian hosts only, as the codec).
inline PacketEntry Fail(ZGSProtocol op, int32_t code) {
    return testkit::Frame(op, [&](proto::Writer& w) { w.PutBytes(&code, 4); });
}

// Sets just these four fields; the others, such as the equipment slots, keep what a new record
// starts with.
inline ZGS_MYSPACESHIP Ship(int32_t uniq, int32_t kind, std::u16string_view rank, int32_t level) {
    ZGS_MYSPACESHIP s;
    s.m_iUniqindex = uniq;
    s.m_iSpaceshipindex = kind;
    s.m_strRank.assign(rank.begin(), rank.end());
    s.m_iLevel = level;
    return s;
}

// Kind 1 (element 2, price 5000 gold): ranks C (max 10), C+ (max 20, costs item 500 x 7 and gold
// 9000), SS (max 90). Its level table: level L gives {10L, 5L, 100L, L}. A level of rank C costs
// items 100001 x 2 and 200001 x 1. Gold unit 1000. Owned ship 901: kind 1, C, level 5.
class SpaceshipTest : public testkit::ScreenTest {
protected:
    static constexpr int32_t kOwned = 901;

    void SetUp() override {
        ScreenTest::SetUp();
        // Make loads its templates by path, so they have to be registered before a test opens a
        // screen.
        RegisterSpaceshipTemplates();
        hub = std::make_unique<StubHub>();
        csJsondatas& db = Store();
        auto services = std::make_shared<jsServiceArray>();
        services->SPACESHIPGOLDUNIT = 1000;
        services->CRITICALDAMAGECAP = 300.f;
        db.m_Services = services;
        auto kind = std::make_shared<jsSpaceship>();
        kind->UNIQINDEX = 1;
        kind->ELEMENTAL = 2;
        kind->TAGIMG = "tag-01";
        kind->PRICE = 5000;
        kind->SPEED = 3.f;
        kind->DASHCOOLTIME = 2.f;
        kind->CRITICALRATE = 0.05f;
        // Three rows by position: C, C+ and SS. C has no NEEDITEM and one parts slot, C+ has two
        // slots and a price in which item 7, named Gold further down, carries the gold amount.
        kind->RANK = std::vector<jsSpaceshiprank>(3);
        (*kind->RANK)[0].RANKING = "C";
        (*kind->RANK)[0].PARTSSLOT1 = 1;
        (*kind->RANK)[1].RANKING = "C+";
        (*kind->RANK)[1].PARTSSLOT1 = 1;
        (*kind->RANK)[1].PARTSSLOT2 = 2;
        (*kind->RANK)[1].NEEDITEM = jsNeedslots{jsNeeditem{500, 7}, jsNeeditem{7, 9000}};
        (*kind->RANK)[2].RANKING = "SS";
        db.m_hashSpaceships[1] = kind;
        // Runs to 90, the maximum of SS, so no rank set up here lacks a stat row. Level 5 gives
        // 50, 25, 500 and 5.
        for (int32_t level = 1; level <= 90; ++level) {
            const float l = static_cast<float>(level);
            db.m_hashSpaceshipstats[1][level] = {10.f * l, 5.f * l, 100.f * l, l};
        }
        Tier(1, "C", 10);
        Tier(2, "C+", 20);
        Tier(9, "SS", 90);
        // Rank C alone gets a level-up row, with amounts per level: three levels at once ask for 6
        // of item 100001 and 3 of item 200001. C+ and SS have none.
        auto up = std::make_shared<jsSpaceshipLevelupinfo>();
        up->RANKING = "C";
        up->NEEDITEM = std::vector<jsNeeditem>{{100001, 2}, {200001, 1}};
        db.m_hashSpaceshiplevelup["C"] = up;
        Item(7, "Gold", "Gameitem/gold");
        Item(100001, "Rare metal", "Gameitem/raremetal");
        Item(200001, "Hardron", "Gameitem/hardron");
        Item(500, "Rank chip", "Gameitem/chip");
        db.m_Popupcodes.AddText("csSpaceshipRankup1-1", "{0} is short");
        db.m_Popupcodes.AddText("csBattleshipinfo1-5", "Not enough");
        // Level 5 of at most 10 leaves five levels to gain before the rank's limit.
        um->m_hashMyspaceships[kOwned] = Ship(kOwned, 1, u"C", 5);
    }
    void TearDown() override {
        // The hub goes first, so CURRENT no longer points to it while the base cleans up.
        hub.reset();
        ScreenTest::TearDown();
    }

    // Rows are keyed by rank, so a second call for the same rank replaces the first; a test can
    // use this to change a maximum.
    void Tier(int32_t index, const char* rank, int32_t max) {
        auto t = std::make_shared<jsTierinfo>();
        t->UNIQINDEX = index;
        t->RANKING = rank;
        t->MAXLEVEL = max;
        Store().m_hashSpaceshiptierinfo[rank] = t;
    }
    void Item(int32_t index, const char* name, const char* icon) {
        auto i = std::make_shared<jsIteminfo>();
        i->INDEX = index;
        i->NAME = name;
        i->ICON = icon;
        Store().m_hashIteminfo[index] = i;
    }
    // Sets the amount and does not add to it: Own(500, 3) followed by Own(500, 4) leaves 4.
    void Own(int32_t item, int32_t count) { um->m_hashMyitems[item] = ZGS_MYITEM{item, count}; }
    // Returns null both when nothing could be instantiated and when the object lacks a T, so check
    // the result before use. The object is activated because a template may be built inactive.
    template <class T>
    T* Make(const char* path, eng::GameObject* parent) {
        eng::GameObject* obj = eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(path), parent);
        if (obj == nullptr) return nullptr;
        obj->SetActive(true);
        return obj->GetComponent<T>();
    }
    // Runs that many frames.
    void Frames(int count) {
        // The condition counts its own calls: with count 3 it is false three times and true on the
        // fourth.
        int n = 0;
        StepUntil([&] { return n++ >= count; });
    }
    // Looks at the object's own flag and not at its parents', so a child of a hidden panel can
    // still count as shown. A missing root or a mistyped path also gives false, which an
    // expectation of false will not notice.
    static bool Shown(const eng::GameObject* root, std::string_view path) {
        const eng::GameObject* o = root != nullptr ? root->FindChild(path) : nullptr;
        return o != nullptr && o->activeSelf();
    }

    std::unique_ptr<StubHub> hub;
};

}  // namespace shiptest
