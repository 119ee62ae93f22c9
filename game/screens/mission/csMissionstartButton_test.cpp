// The lobby's game-start bar and its buff choice: which mission it shows and what it offers,
// the held arrows, one start per press with the buffs held when it fires.
#include "game/screens/mission/csMissionstartButton.h"

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/ui/Look.h"
#include "engine/ui/Text.h"
#include "game/screens/mission/csBuffsaleView.h"
#include "game/screens/mission/csMissionTemplates.h"
#include "game/screens/mission/csSweepticketView.h"
#include "game/ui/csLobbyHub.h"
#include "testkit/ScreenTest.h"

namespace {

// Records the starts the bar asks of the lobby.
struct StartRecorder : csLobbyHub {
    StartRecorder() { CURRENT = this; }
    ~StartRecorder() override {
        if (CURRENT == this) CURRENT = nullptr;
    }
    bool Battlestart(int32_t mission, int32_t firstmode, int32_t secondmode,
                     const std::array<int32_t, 4>& buffs) override {
        starts.push_back({mission, firstmode, secondmode, buffs[0], buffs[1], buffs[2], buffs[3]});
        return true;
    }
    std::vector<std::array<int32_t, 7>> starts;
};

class Missionstart : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterMissionTemplates();
    }
    csMissionstartButton* Open(int32_t lastmission) {
        um->m_iMylastmission[0] = lastmission;
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csMissionstartButton::kTemplatePath);
        return eng::Instantiate(tmpl, canvas)->GetComponent<csMissionstartButton>();
    }
    static bool Shown(const eng::Ref<eng::GameObject>& obj) { return obj && obj->activeSelf(); }
    StartRecorder hub;
};

TEST_F(Missionstart, ShowsTheNextMissionAndWhatItOffers) {
    struct Case {
        int32_t last, mission;
        bool left, right, sweep, buff;
    };
    const Case cases[] = {
        {0, 4, false, false, false, false},   // nothing cleared yet
        {10, 11, true, false, false, false},  // buffs only from mission 15
        {20, 21, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        csMissionstartButton* bar = Open(c.last);
        EXPECT_EQ(bar->MISSIONINDEX(), c.mission);
        EXPECT_EQ(Shown(bar->m_btnLeft), c.left);
        EXPECT_EQ(Shown(bar->m_btnRight), c.right);
        EXPECT_EQ(Shown(bar->m_btnSweep), c.sweep);
        EXPECT_EQ(Shown(bar->m_btnBuff), c.buff);
        // A step back offers the sweep and no buffs.
        if (c.left) {
            bar->OnClickedLeft();
            EXPECT_TRUE(Shown(bar->m_btnSweep) && Shown(bar->m_btnRight) && !Shown(bar->m_btnBuff));
        }
    }
}

TEST_F(Missionstart, HeldArrowsJumpByTenAndStopAtTheEnds) {
    UseQuarterSteps();
    csMissionstartButton* bar = Open(30);
    bar->m_iMissionindex = 5;
    bar->OnPointerdownRight();
    std::vector<int32_t> seen;
    for (int i = 0; i < 16; ++i) {
        stepper.Step();
        if (seen.empty() || seen.back() != bar->MISSIONINDEX()) seen.push_back(bar->MISSIONINDEX());
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{5, 15, 25, 31}));
    EXPECT_FALSE(bar->m_bHoldRight);  // the end of the range lets go
    bar->m_iMissionindex = 15;
    bar->OnPointerdownLeft();
    bar->m_bHoldRight = true;  // both held: left wins
    stepper.Step(5);
    EXPECT_EQ(bar->MISSIONINDEX(), 5);
    bar->OnPointerupLeft();
    bar->OnPointerupRight();
}

TEST_F(Missionstart, OneStartPerPressWithTheBuffsHeldWhenItFires) {
    csMissionstartButton* bar = Open(20);
    bar->OnClickedGameStart();
    bar->OnClickedGameStart();  // ignored while starting
    EXPECT_TRUE(bar->m_bStarting);
    bar->SetBuffs({0, 1, 0, 0});  // chosen during the wait
    ASSERT_TRUE(StepUntil([&] { return !hub.starts.empty(); }, 120));
    stepper.Step(90);
    ASSERT_EQ(hub.starts.size(), 1u);
    EXPECT_EQ(hub.starts[0], (std::array<int32_t, 7>{21, 0, 3, 0, 1, 0, 0}));
    EXPECT_FALSE(bar->m_bStarting);
    bar->RefreshBuff();
    EXPECT_EQ(bar->m_iBuffs, (std::array<int32_t, 4>{}));
    EXPECT_FALSE(bar->m_objSelectbuffs[1]->activeSelf());
}

TEST_F(Missionstart, SweepOnlyOfAClearedMission) {
    csMissionstartButton* bar = Open(20);
    bar->OnClickedSweep();  // mission 21 is not cleared
    EXPECT_EQ(Popups(), std::vector<std::string>{
                            csMessagePopup::GetEngmessage(csMissionstartButton::kSweepOnlyCleared)});
    bar->OnClickedLeft();
    bar->OnClickedSweep();
    csSweepticketView* view = canvas->GetComponentInChildren<csSweepticketView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_iMissionindex, 20);
}

TEST_F(Missionstart, BuffChoiceCountsTheItemsAndHandsTheSetBack) {
    um->m_hashMyitems[17] = ZGS_MYITEM{17, 3};
    csMissionstartButton* bar = Open(20);
    bar->SetBuffs({0, 1, 0, 0});
    bar->OnClickedBuffbox();
    eng::Ref<csBuffsaleView> view = canvas->GetComponentInChildren<csBuffsaleView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->m_strItemcounts[1]->text(), "2");
    EXPECT_EQ(view->m_strItemcounts[0]->text(), "0");
    view->OnClickedBufftype(0);  // no item 16: cannot be chosen
    EXPECT_FALSE(view->m_objOn[0]->activeSelf());
    view->OnClickedBufftype(1);
    EXPECT_EQ(view->m_strItemcounts[1]->text(), "3");
    EXPECT_TRUE(view->m_btnApply->transform()->Find("enable")->gameObject()->activeSelf());
    view->OnClickedApply();
    EXPECT_EQ(bar->m_iBuffs, (std::array<int32_t, 4>{}));
    stepper.Step();
    EXPECT_FALSE(view);
}

}  // namespace

namespace {

// The bar's buttons stand in one place whichever mission it shows: a longer name, the arrows and
// the sweep coming and going, the buff box on the next mission only.
TEST_F(Missionstart, ItsButtonsKeepTheirPlacesFromMissionToMission) {
    const auto name = [&](int32_t mission, const char* text) {
        Store().m_hashMissionCsvs[mission] = {std::make_shared<const csTablerow>(csTablerow{{"NAME", text}})};
    };
    name(19, "Rift");
    name(20, "The Long Way Around the Nebula");
    name(21, "Deep Core");
    csMissionstartButton* bar = Open(20);
    ASSERT_EQ(bar->MISSIONINDEX(), 21);
    const auto places = [&] {
        eng::Look::Flush();
        std::vector<float> xs;
        for (const eng::Ref<eng::GameObject>* b :
             {&bar->m_btnBuff, &bar->m_btnLeft, &bar->m_btnRight, &bar->m_btnSweep})
            xs.push_back(Shown(*b) && eng::Look::Placed(**b) ? (*b)->look().x : -1.f);
        return xs;
    };
    const std::vector<float> first = places();  // the buff box and the left arrow show
    bar->OnClickedLeft();                       // mission 20: the arrows and the sweep
    const std::vector<float> second = places();
    bar->OnClickedLeft();  // mission 19
    const std::vector<float> third = places();
    for (size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(i);
        for (const std::vector<float>* other : {&second, &third}) {
            if (first[i] >= 0.f && (*other)[i] >= 0.f) {
                EXPECT_EQ((*other)[i], first[i]);
            }
        }
        if (second[i] >= 0.f && third[i] >= 0.f) {
            EXPECT_EQ(third[i], second[i]);
        }
    }
    EXPECT_GE(second[3], 0.f) << "the sweep shows on a cleared mission";
    EXPECT_GE(first[0], 0.f) << "the buff box shows on the next mission";
}

}  // namespace
