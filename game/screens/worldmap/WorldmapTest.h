/*
 * Gives the world map's screen tests a shared fixture: a filled set of tables, a fixed clock, a
 * recording hub and a csWorldmap2 placed on the canvas. SetUp readies templates, clock, hub and
 * tables before it places the map, so whatever the map reads as it starts is already there. Tests
 * then change the player's state through the small helpers and open the tab, since slots take
 * their state when they are listed. TearDown removes the hub and resets the clock, both of which
 * are global.
 */
#pragma once
// Test-only: the shared screen test with the world map on the canvas, its tables (opening levels,
// two chapters, explorations 1 to 3 of 3661, 7261 and 10861 seconds), the clock at
// 2026-12-30 10:30:00 UTC, and a lobby hub that records its redraws.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/util/Clock.h"
#include "game/data/csJsondatas.h"
#include "game/data/jsGamesettings.h"
#include "game/screens/worldmap/csExploretable.h"
#include "game/screens/worldmap/csWorldmap2.h"
#include "game/screens/worldmap/csWorldmapTemplates.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLobbyHub.h"
#include "testkit/ScreenTest.h"

namespace worldmaptest {

inline constexpr int32_t kExploreOpen = 10;
inline constexpr int32_t kMoiwarOpen = 20;
// The digits run year, month, day, hour, minute, second, the form exploration start times use too.
// A start on the same day ending in 100000 is therefore 1800 seconds old.
inline constexpr int64_t kNow = 20261230103000;

// A user manager with a scripted advert: loaded or not, and the requesters it was shown for.
class AdvertUser : public csUserManager {
public:
    bool loaded = false;
    std::vector<eng::GameObject*> shown;
    bool ISREWARDAD() const override { return loaded; }
    // Records the requester and nothing more, so a test that needs the advert's outcome has to
    // deliver it.
    void ShowAdmob(eng::GameObject* requester) override { shown.push_back(requester); }
};

class StubHub : public csLobbyHub {
public:
    StubHub() { CURRENT = this; }
    ~StubHub() override {
        // Clears the pointer only while it is still this hub's, so a hub made later stays
        // registered.
        if (CURRENT == this) CURRENT = nullptr;
    }
    void RefreshMygold() override { calls.push_back("RefreshMygold"); }
    void RefreshQuest() override { calls.push_back("RefreshQuest"); }
    void RefreshItems() override { calls.push_back("RefreshItems"); }
    std::vector<std::string> calls;
};

class WorldmapTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterWorldmapTemplates();
        eng::Clock::SetForTests(*eng::DateTime::FromDigits(kNow));
        hub = std::make_unique<StubHub>();
        auto services = std::make_shared<jsServiceArray>();
        services->EXPLOREOPENLEVEL = kExploreOpen;
        services->MOIWAROPENLEVEL = kMoiwarOpen;
        Store().m_Services = services;
        auto chapters = std::make_shared<jsChapterdataArray>();
        chapters->CHAPTERS =
            std::vector<jsChapter>{Chapter(1, "One", {1, 2, 3}, {101}), Chapter(2, "Two", {4, 5}, {})};
        Store().m_Chapters = chapters;
        // Rows go in as 3, 1, 2, so a list in index order cannot be owed to the order of
        // insertion.
        for (int32_t index : {3, 1, 2}) {
            auto row = std::make_shared<jsExploretable>();
            row->UNIQINDEX = index;
            // Every length has a distinct hour and a non-zero minute and second: row 3 runs 3600 *
            // 3 + 61 = 10861 seconds, shown as 03:01:01.
            row->TOTALTIME = 3600 * index + 61;
            Store().m_hashExploretables[index] = row;
        }
        Last(0);
        eng::GameObject* obj = csUIView::PlaceUnder(
            eng::Resources::Load<eng::ObjectTemplate>(csWorldmap2::kTemplatePath), canvas);
        ASSERT_NE(obj, nullptr);
        map = obj->GetComponent<csWorldmap2>();
        stepper.Step();
    }
    void TearDown() override {
        hub.reset();
        eng::Clock::Reset();
        ScreenTest::TearDown();
    }

    static jsChapter Chapter(int32_t index, const char* name, std::vector<int32_t> normal,
                             std::vector<int32_t> ace) {
        jsChapter c;
        c.UNIQINDEX = index;
        c.NAME = name;
        c.MISSIONS = jsMissionmodes{std::move(normal), std::move(ace), std::nullopt};
        return c;
    }
    void Last(int32_t mission) { um->m_iMylastmission[0] = mission; }
    // The exploration tab, open to the player, with its slots listed.
    void OpenExploreTab() {
        // The last mission has to be set before the click. It equals the opening level exactly, so
        // the tab must open on equality.
        Last(kExploreOpen);
        map->OnClickedExplore();
        stepper.Step();
    }
    csExploretable* Slot(int i) const {
        eng::GameObject* row = map->m_tfExplorelist->GetChild(i);
        return row != nullptr ? row->GetComponent<csExploretable>() : nullptr;
    }
    // Dereferences each child's slot, so the list may hold nothing but csExploretable rows.
    csExploretable* SlotOf(int32_t exploreindex) const {
        for (int i = 0; i < map->m_tfExplorelist->childCount(); ++i)
            if (csExploretable* s = Slot(i); s->m_iExploreindex == exploreindex) return s;
        return nullptr;
    }
    // Replaces the user manager by one whose advert the test scripts.
    AdvertUser* UseAdvertUser() {
        // The network manager belongs to the user manager, so it is aborted first. The old manager
        // is destroyed at once rather than at the end of the frame, and um and net are then
        // pointed at the new one; pointers a test took earlier are dead.
        if (net) net->Abort();
        eng::DestroyImmediate(um->gameObject());
        auto* user = eng::GameObject::Create("usermanager")->AddComponent<AdvertUser>();
        user->m_iUserindex = 4321;
        um = user;
        net = um->m_NetworkManager.get();
        return user;
    }
    // Sets the count rather than adding to it.
    void Own(int32_t item, int32_t count) { um->m_hashMyitems[item] = ZGS_MYITEM{item, count}; }
    void OwnOperator(int32_t id, int32_t kind) {
        ZGS_MYOPERATOR op;
        op.m_iUniqindex = id;
        op.m_iOperatorindex = kind;
        op.m_iLevel = 1;
        um->m_hashMyoperators[id] = op;
    }

    std::unique_ptr<StubHub> hub;
    csWorldmap2* map = nullptr;
};

}  // namespace worldmaptest
