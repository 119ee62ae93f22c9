// The auto-repeat panel: the play-time clock and what stops it, gold and time texts, merged
// item cells, the warning boxes of a running mission run, and the mode children.
#include "game/screens/mission/csAutomodeinfo.h"

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/mission/csMissionTemplates.h"
#include "game/ui/csAutomodeBattle.h"
#include "game/ui/csItem.h"
#include "testkit/ScreenTest.h"

namespace {

// Stands in for the battle manager. It is a component because m_GameManager is a component
// reference, and also a csAutomodeBattle because that is the interface the panel reads. The
// defaults describe a running battle of type 1 with a living hero, so a test changes just the one
// condition it is about.
struct FakeBattle : eng::Component, csAutomodeBattle {
    bool ISGAMING() const override { return gaming; }
    bool IsHeroAlive() const override { return alive; }
    int32_t BATTLETYPE() const override { return type; }
    bool ISPVPGAME() const override { return pvp; }
    void OnClickedSetting() override { ++settings; }
    bool gaming = true, alive = true, pvp = false;
    int32_t type = 1;
    int settings = 0;
};

class Automodeinfo : public testkit::ScreenTest {
protected:
    // The mission templates must be registered before the panel template is loaded. The battle is
    // attached by hand after the panel is created, so calls that read the battle belong after this
    // point.
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterMissionTemplates();
        battle = eng::GameObject::Create("Battle")->AddComponent<FakeBattle>();
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csAutomodeinfo::kTemplatePath);
        panel = eng::Instantiate(tmpl, canvas)->GetComponent<csAutomodeinfo>();
        panel->m_GameManager = battle;
        UseQuarterSteps();
    }
    // Steps once before reading, so boxes added or removed by the last refresh have settled. The
    // text comes from the second child of each box.
    std::vector<std::string> Warnings() {
        stepper.Step();
        std::vector<std::string> out;
        for (int i = 0; i < panel->m_tfFleetwarningparent->childCount(); ++i)
            out.push_back(
                panel->m_tfFleetwarningparent->GetChild(i)->GetChild(1)->GetComponent<eng::Text>()->text());
        return out;
    }
    FakeBattle* battle = nullptr;
    csAutomodeinfo* panel = nullptr;
};

TEST_F(Automodeinfo, TimeAndGoldTexts) {
    struct Case {
        double seconds;
        const char* text;
    };
    // 3725.9 is 1 hour, 2 minutes and 5.9 seconds: the fraction is cut off, not rounded, and 59.99
    // likewise stays at 59. 360000 seconds are 100 hours, which shows that the hours may grow past
    // two digits.
    for (const Case c : {Case{3725.9, "01:02:05"}, Case{360000, "100:00:00"}, Case{59.99, "00:00:59"}})
        EXPECT_EQ(csAutomodeinfo::TimeText(c.seconds), c.text);
    // Zero is tried first, while the labels are still untouched; after a real amount an empty text
    // would mean something else.
    panel->EarnGold(0, 0);
    EXPECT_EQ(panel->m_strGold->text(), "");
    EXPECT_EQ(panel->m_strTotalGold->text(), "");
    panel->EarnGold(1234, 1234567);
    EXPECT_EQ(panel->m_strGold->text(), "1,234");
    EXPECT_EQ(panel->m_strTotalGold->text(), "1,234,567");
}

TEST_F(Automodeinfo, ClockCountsOnlyWhileTheBattleRunsWithALivingHero) {
    panel->ShowAutomode();
    stepper.RunFor(3.f);
    const double running = panel->AUTOSTARTTIME();
    EXPECT_NEAR(running, 3.0, 1.01);
    // Each stop condition is tried alone: first a dead hero in a running battle, then a living
    // hero in a stopped one. A condition that failed to stop the clock would add about 3 seconds,
    // well outside the tolerance of 1.01.
    battle->alive = false;
    stepper.RunFor(3.f);
    battle->alive = true;
    battle->gaming = false;
    stepper.RunFor(3.f);
    EXPECT_NEAR(panel->AUTOSTARTTIME(), running, 1.01);
    // Closed and reopened: the time stays.
    panel->OnClickedExit();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    panel->gameObject()->SetActive(true);
    battle->gaming = true;
    panel->ShowAutomode();
    stepper.RunFor(2.f);
    // If reopening reset the clock, these 2 seconds would stay below the roughly 3 counted before.
    EXPECT_GT(panel->AUTOSTARTTIME(), running);
    panel->OnClickedSetting();
    EXPECT_EQ(battle->settings, 1);
}

TEST_F(Automodeinfo, ItemsMergeByIndexPartsAndEquipmentDoNot) {
    panel->StartAutomode(0, 1, 0, "M", "W");
    const std::vector<ZGS_MYITEM> items{{100, 2}, {101, 1}};
    const std::vector<ZGS_MYITEM> again{{100, 3}};
    const std::vector<ZGS_MYPART> parts{ZGS_MYPART{}, ZGS_MYPART{}};
    ZGS_MYOPERATOREQUIP ring;
    ring.m_iEquipindex = 5;
    ring.m_strRank = u"Z";  // no such grade: a cell without a picture
    const std::vector<ZGS_MYOPERATOREQUIP> rings{ring, ring};
    panel->AddRecvitems(&items, nullptr, nullptr, nullptr);
    panel->AddRecvitems(&again, &parts, &rings, nullptr);
    // Two cells for items 100 and 101, two for the parts and two for the equal rings. The second
    // delivery of 100 adds no cell but raises the count of the first, 2 + 3 = 5.
    EXPECT_EQ(panel->m_tfItemparent->childCount(), 6);
    eng::GameObject* cell = panel->m_dicItemcells.at(100).get();
    EXPECT_EQ(cell->GetComponent<csItem>()->COUNT, 5);
    EXPECT_EQ(Label(cell, "Count/Text"), "5");
    // A new run starts from nothing.
    panel->StopAutomode();
    panel->StartAutomode(0, 1, 0, "M", "W");
    stepper.Step();
    EXPECT_EQ(panel->m_tfItemparent->childCount(), 0);
    // The map decides which cell a repeated item joins, so an entry left from the old run would
    // send new items to a cell that is gone.
    EXPECT_TRUE(panel->m_dicItemcells.empty());
}

TEST_F(Automodeinfo, WarningsOnlyInARunningMissionRun) {
    Store().m_Popupcodes.AddText("csAutomodeinfo1-1", "one");
    Store().m_Popupcodes.AddText("csAutomodeinfo1-2", "two");
    um->m_iFleetenergyA = 0;
    um->m_iFleetenergyB = 0;
    panel->RefreshFleetwarningboxes();
    EXPECT_TRUE(Warnings().empty());  // idle
    panel->StartAutomode(0, 1, 0, "M", "W");
    panel->RefreshFleetwarningboxes();
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"one", "two"}));
    // The run is still on and both energies are still 0. The battle type alone must remove the two
    // boxes already shown.
    battle->type = 2;  // moi war
    panel->RefreshFleetwarningboxes();
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(Automodeinfo, ModeChildrenFollowEveryStart) {
    // With mode flag 1 the first child of this entry shows, with flag 0 the second.
    eng::GameObject* mode = panel->m_objAutomodes[1].get();
    panel->StartAutomode(0, 1, 0, "M1", "W1");
    EXPECT_TRUE(mode->GetChild(0)->activeSelf());
    panel->StartAutomode(0, 0, 0, "M2", "W2");  // already running: only the children switch
    EXPECT_FALSE(mode->GetChild(0)->activeSelf());
    EXPECT_TRUE(mode->GetChild(1)->activeSelf());
    EXPECT_EQ(panel->m_strMissionnum->text(), "M1");
}

}  // namespace
