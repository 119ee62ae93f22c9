// The moi-war stage panel: a row per stage of the table, and the start screen's rule that only
// the stage after the last cleared one can be fought.
#include "game/screens/worldmap/csMoiwar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "game/screens/worldmap/WorldmapTest.h"
#include "game/screens/worldmap/csMoiwarstage.h"
#include "testkit/UiTest.h"

namespace {

using namespace worldmaptest;

// Stands in for the moi-war start screen of the mission screens: what it is told.
class csStartStandin : public eng::Component {
    ENG_MESSAGES(csStartStandin, ENG_MSG(InitStartMoiwarinfo))

public:
    std::vector<int> stages;
    void InitStartMoiwarinfo(int stage) { stages.push_back(stage); }
};

class csMoiwarTest : public WorldmapTest {
protected:
    void SetUp() override {
        WorldmapTest::SetUp();
        for (int32_t stage : {3, 1, 2, 4})
            Store().m_hashMoiwarCsvs[stage] = {uitest::Row({{"NAME", "SIM " + std::to_string(stage)}}),
                                               uitest::Row({{"NAME", "second wave"}})};
        Store().m_hashMoiwarCsvs[9] = {};  // a stage without waves
        eng::GameObject* start = eng::GameObject::CreateUI("StartMoiwarinfo", canvas);
        standin = start->AddComponent<csStartStandin>();
        start->SetActive(false);
        map->m_Moiwar->m_StartMoiwarinfo = start;
        Last(kMoiwarOpen);
    }
    csMoiwarstage* Row(int i) const {
        eng::GameObject* row = map->m_Moiwar->m_tfStagelist->GetChild(i);
        return row != nullptr ? row->GetComponent<csMoiwarstage>() : nullptr;
    }
    int Rows() const { return map->m_Moiwar->m_tfStagelist->childCount(); }
    void Reopen() {
        ASSERT_TRUE(Press(map, "Moiwar/Exit"));
        ASSERT_TRUE(Press(map, "Missionbottom/Moiwar"));
        stepper.Step();
    }

    csStartStandin* standin = nullptr;
};

TEST_F(csMoiwarTest, ThePanelListsEveryStageAndOnlyTheNextOneCanBeFought) {
    um->m_iMylastmoiwar = 2;
    ASSERT_TRUE(Press(map, "Missionbottom/Moiwar"));
    stepper.Step();
    ASSERT_EQ(Rows(), 4) << "a stage without waves is left out";
    using S = csMoiwarstage::State;
    const std::vector<std::pair<int32_t, S>> want{
        {1, S::Cleared}, {2, S::Cleared}, {3, S::Next}, {4, S::Locked}};
    for (int i = 0; i < Rows(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Row(i)->m_iStageindex, want[static_cast<size_t>(i)].first);
        EXPECT_EQ(Row(i)->m_State, want[static_cast<size_t>(i)].second);
        EXPECT_EQ(Label(Row(i), "Name"), "SIM " + std::to_string(Row(i)->m_iStageindex))
            << "its first wave's name";
        EXPECT_EQ(Row(i)->m_objClear->activeSelf(), Row(i)->m_State == S::Cleared);
        EXPECT_EQ(Row(i)->m_objNext->activeSelf(), Row(i)->m_State == S::Next);
        EXPECT_EQ(Row(i)->m_objLock->activeSelf(), Row(i)->m_State == S::Locked);
        EXPECT_EQ(Press(Row(i), "Fight"), Row(i)->m_State == S::Next);
    }
    EXPECT_TRUE(standin->gameObject()->activeSelf());
    EXPECT_EQ(standin->stages, std::vector<int>{3});
    Row(3)->OnClickedFight();  // a locked stage refuses even when reached from code
    EXPECT_EQ(standin->stages, std::vector<int>{3});

    // Once stage 3 is cleared the panel moves the fight on when it is shown again.
    um->m_iMylastmoiwar = 3;
    Reopen();
    ASSERT_EQ(Rows(), 4);
    EXPECT_EQ(Row(2)->m_State, S::Cleared);
    EXPECT_EQ(Row(3)->m_State, S::Next);
}

TEST(csMoiwarstageRule, OnlyTheStageAfterTheLastClearedIsNext) {
    using S = csMoiwarstage::State;
    struct Case {
        int32_t stage, last;
        S state;
    } const cases[] = {{1, 0, S::Next},   {2, 0, S::Locked}, {1, 1, S::Cleared},
                       {5, 3, S::Locked}, {4, 3, S::Next},   {3, 3, S::Cleared}};
    for (const Case& c : cases)
        EXPECT_EQ(csMoiwarstage::StateOf(c.stage, c.last), c.state) << c.stage << " " << c.last;
}

}  // namespace
