// The arena mini view: unlocks, and a three-on-three refill that waits for midnight and never
// comes while that arena is locked.
#include "game/screens/arena/csArenaminiview.h"

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/data/jsGamesettings.h"
#include "game/screens/arena/csArenaTemplates.h"
#include "testkit/ScreenTest.h"

namespace {

// Shows the mini view two seconds before midnight with tickets missing in both arenas, so that
// only the last mission decides what appears and what charges.
class ArenaMiniview : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterArenaTemplates();
        auto services = std::make_shared<jsServiceArray>();
        jsPvpinfo pvp;
        // The two unlocks lie apart, which leaves a range from 1005 to 1009 where only the solo
        // arena is open.
        pvp.PVP1ON1UNLOCKMISSION = 1005;
        pvp.PVP3ON3UNLOCKMISSION = 1010;
        pvp.PVP1ON1TICKETMAX = 5;
        pvp.PVP1ON1TICKETTIME = 600;
        pvp.PVP1ON1TICKETCHARGE = 1;
        pvp.PVP3ON3TICKETMAX = 3;
        services->PVP = pvp;
        Store().m_Services = services;
        // The league tables exist but hold no rows, as these tests look only at unlocks, coins and
        // tickets.
        Store().m_hashPvpCsvs[1] = csIntTable<csRow>{};
        Store().m_hashPvpCsvs[2] = csIntTable<csRow>{};
        um->m_PvpInfos1.PVP1ON1TICKETCOUNT = 2;  // no charge times recorded
        um->m_PvpInfos1.PVP3ON3TICKETCOUNT = 1;
        eng::Clock::SetForTests(*eng::DateTime::FromDigits(20250101235958));
    }
    void TearDown() override {
        eng::Clock::Reset();
        ScreenTest::TearDown();
    }
    csArenaminiview* Show(int32_t lastmission) {
        // The mission is set before the object is activated, because OnEnable reads it to fill the
        // panel and to decide on the countdown.
        um->m_iMylastmission[0] = lastmission;
        eng::GameObject* obj =
            eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(csArenaminiview::kTemplatePath),
                             csUIView::SceneCanvas());
        obj->SetActive(true);
        return obj->GetComponent<csArenaminiview>();
    }
    // Runs about `seconds` seconds of frames.
    void Seconds(float seconds) { stepper.Step(static_cast<int>(seconds * 60.f) + 2); }
};

TEST_F(ArenaMiniview, BeforeTheSoloUnlockNothingShowsOrCharges) {
    csArenaminiview* view = Show(1000);
    EXPECT_FALSE(view->m_objSoloback->activeSelf());
    EXPECT_FALSE(view->m_obj3on3back->activeSelf());
    EXPECT_EQ(view->m_strPvpcoincount->text(), "0");
    // Three seconds would be enough for a solo charge, so an unchanged count shows that no
    // countdown was started.
    Seconds(3.f);
    EXPECT_EQ(um->m_PvpInfos1.PVP1ON1TICKETCOUNT, 2);
    EXPECT_EQ(um->m_PvpInfos1.PVP3ON3TICKETCOUNT, 1);
}

TEST_F(ArenaMiniview, ALockedThreeOnThreeArenaIsNeverRefilled) {
    csArenaminiview* view = Show(1007);
    EXPECT_TRUE(view->m_objSoloback->activeSelf());
    EXPECT_FALSE(view->m_obj3on3back->activeSelf());
    Seconds(1.f);
    EXPECT_EQ(um->m_PvpInfos1.PVP1ON1TICKETCOUNT, 3);  // no stamp: the first step charges
    // Four seconds have now passed in all, more than the three steps an open arena would need from
    // here to refill.
    Seconds(3.f);
    EXPECT_EQ(um->m_PvpInfos1.PVP3ON3TICKETCOUNT, 1);
}

TEST_F(ArenaMiniview, ThreeOnThreeRefillWaitsForMidnightWithoutAStamp) {
    csArenaminiview* view = Show(1010);
    EXPECT_TRUE(view->m_obj3on3back->activeSelf());
    EXPECT_EQ(view->m_iTicketseconds, 2);
    // One step leaves 1 second, so nothing is refilled yet. The two steps after it reach 0 and
    // then -1, and the second of them refills from 1 to 3.
    Seconds(1.f);
    EXPECT_EQ(um->m_PvpInfos1.PVP3ON3TICKETCOUNT, 1);
    Seconds(2.f);
    EXPECT_EQ(um->m_PvpInfos1.PVP3ON3TICKETCOUNT, 3);
    EXPECT_EQ(view->m_str3on3ticketcount->text(), "3<color=#888888> / 3</color>");
}

}  // namespace
