// The placed decoy panel: the time left from the UTC clock and the bound, its countdown, and
// the panel hiding itself when the time runs out.
#include "game/screens/homeworld/csDecoybatch.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/screens/homeworld/HomeworldTest.h"
#include "game/screens/homeworld/csDecoyMap.h"
#include "game/screens/homeworld/csDecoyTemplates.h"
#include "game/ui/csLobbyHub.h"

namespace {

// Builds a real panel from its template under the scene canvas, so the tests cover the label and
// the countdown together with the arithmetic.
class csDecoybatchTest : public homeworldtest::HomeworldTest {
protected:
    void SetUp() override {
        HomeworldTest::SetUp();  // the clock stands at 2026-03-10 12:00:00 UTC
        Store().m_hashDecoyCsvs[1] = {std::make_shared<const csTablerow>(csTablerow{{"TIMELIMIT", "60"}})};
        // 6000 minutes are 100 hours, or 360000 seconds, enough to show an hour count of more than
        // two digits.
        Store().m_hashDecoyCsvs[2] = {std::make_shared<const csTablerow>(csTablerow{{"TIMELIMIT", "6000"}})};
        obj =
            csUIView::PlaceUnder(eng::Resources::Load<eng::ObjectTemplate>(csDecoyTemplates::kDecoybatchPath),
                                 csUIView::SceneCanvas());
        panel = obj->GetComponent<csDecoybatch>();
    }
    // Only the decoy and the stamp vary. The stamp is a decimal yyyymmddhhmmss number in UTC.
    static PlacedDecoyRecord Placed(int32_t decoy, int64_t at) { return {5, decoy, 3, 2, 1, at}; }
    std::string Time() const { return panel->m_strRemaintime->text(); }
    eng::GameObject* obj = nullptr;
    csDecoybatch* panel = nullptr;
};

// The bound is far above the 30 seconds the clock allows, so the clock decides here.
TEST_F(csDecoybatchTest, CountsDownFromTheClockAndHidesAtTheEnd) {
    panel->InitDecoyingdata(Placed(1, 20260310110030), 1000000);  // 59 min 30 s ago
    EXPECT_EQ(panel->m_iRemainseconds, 29);                       // 30 left, one step at once
    EXPECT_EQ(Time(), "00:00:29");
    stepper.RunFor(1.f);
    EXPECT_EQ(Time(), "00:00:28");
    // 28 - 27 leaves one second, the last value shown. The next step reaches 0 and hides the panel
    // instead of drawing it.
    stepper.RunFor(27.f);
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_EQ(Time(), "00:00:01");
    stepper.RunFor(1.f);
    EXPECT_FALSE(obj->activeSelf());
}

TEST_F(csDecoybatchTest, BoundWinsAndLongTimesKeepTheirHours) {
    struct Case {
        int32_t decoy;
        int32_t bound;
        const char* shown;
    };
    // Each shown time is the smaller limit less the immediate first step. Bound 100 beats the 3600
    // seconds of decoy 1 and shows 99 seconds; with bound 360001 the clock's 360000 wins, so the
    // last two cases read the same.
    const Case cases[] = {{1, 100, "00:01:39"}, {2, 360000, "99:59:59"}, {2, 360001, "99:59:59"}};
    for (const Case& c : cases) {
        panel->InitDecoyingdata(Placed(c.decoy, 20260310120000), c.bound);
        EXPECT_EQ(Time(), c.shown) << c.bound;
    }
    // An inactive panel starts no countdown, so the full 100 hours stay on the label until it is
    // shown again.
    obj->SetActive(false);
    panel->InitDecoyingdata(Placed(2, 20260310120000), 360000);
    EXPECT_EQ(Time(), "100:00:00");  // hidden: set, not counted
    stepper.RunFor(2.f);
    EXPECT_EQ(Time(), "100:00:00");
    // OnShow passes the stored 360000 back as the bound, and the restarted countdown takes its
    // first second off at once.
    obj->SetActive(true);  // shown: recomputed, never above what it was
    EXPECT_EQ(Time(), "99:59:59");
}

TEST_F(csDecoybatchTest, ButtonsGoToTheLobbysMap) {
    struct Map : eng::Component, csDecoyMap {
        int battles = 0, withdraws = 0;
        void OnClickedBattle() override { ++battles; }
        void OnClickedWidthdrawbatch() override { ++withdraws; }
    };
    struct Hub : csLobbyHub {
        eng::GameObject* map = nullptr;
        eng::GameObject* MosungView() const override { return map; }
    } hub;
    eng::GameObject* mapobj = eng::GameObject::Create("Map");
    auto* map = mapobj->AddComponent<Map>();
    hub.map = mapobj;
    csLobbyHub* saved = csLobbyHub::CURRENT;
    csLobbyHub::CURRENT = &hub;
    panel->OnClickedBattle();
    panel->OnClickedWithdraw();
    // The hub is a local object, so the global pointer has to be put back before it goes out of
    // scope.
    csLobbyHub::CURRENT = saved;
    EXPECT_EQ(map->battles, 1);
    EXPECT_EQ(map->withdraws, 1);
}

}  // namespace
