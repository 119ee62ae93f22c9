// A tap on a team panel's icon opens that unit's detail over the screen; an empty slot nothing.
#include "game/ui/csTeamicondetail.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csStrikericon.h"
#include "testkit/EngineTest.h"
#include "testkit/RecordingDetailHub.h"
#include "testkit/StubFleetNavigator.h"

namespace {

class csTeamicondetailTest : public testkit::EngineTest {};

// Taps each kind of icon twice, with number 0 and then 7, and compares the calls recorded by the
// hub and the fleet.
TEST_F(csTeamicondetailTest, EachKindOfFilledIconOpensItsDetail) {
    testkit::RecordingDetailHub hub;
    testkit::StubFleetNavigator fleet;
    eng::GameObject* screen = eng::GameObject::Create("Briefing");
    // The expected calls are those for number 7; for 0 both lists must stay empty. Icons come from
    // a function so that each tap gets a fresh object with its own number.
    struct Case {
        const char* name;
        std::function<eng::GameObject*(int32_t)> icon;  // an icon holding own number n
        std::vector<std::string> hub, fleet;
    };
    const std::vector<Case> cases = {
        {"battleship",
         [](int32_t n) {
             auto* icon = eng::GameObject::Create("Ship")->AddComponent<csSpaceshipicon>();
             icon->m_Myspaceshipdata.m_iUniqindex = n;
             return icon->gameObject();
         },
         {"Battleshipinfo 7 over Briefing"},
         {}},
        {"operator",
         [](int32_t n) {
             // The operator is the one kind that reaches both objects. The hub's entry has no
             // number because the screen opens with just the opener; the record follows in the
             // fleet call, so the 7 appears there.
             auto* icon = eng::GameObject::Create("Operator")->AddComponent<csOperatoricon>();
             icon->m_Myoperatordata.m_iUniqindex = n;
             return icon->gameObject();
         },
         {"OperatorSetting over Briefing"},
         {"InitOperatorSetting 7 0"}},
        {"parts",
         [](int32_t n) {
             auto* icon = eng::GameObject::Create("Parts")->AddComponent<csPartsicon>();
             icon->m_Mypartsdata.m_iUniqindex = n;
             return icon->gameObject();
         },
         {"PartsView 7 over Briefing"},
         {}},
        {"striker",
         [](int32_t n) {
             // A striker goes through the fleet alone, so its hub list is empty.
             auto* icon = eng::GameObject::Create("Striker")->AddComponent<csStrikericon>();
             icon->m_Mystrikerdata.m_iUniqindex = n;
             return icon->gameObject();
         },
         {},
         {"ShowStrikerSetting 7 over Briefing"}},
        {"no icon", [](int32_t) { return eng::GameObject::Create("Plain"); }, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorders outlive a case, so calls left from the one before would spoil the
        // comparison.
        hub.calls.clear();
        fleet.calls.clear();
        OpenTeamiconDetail(c.icon(0), screen);
        EXPECT_TRUE(hub.calls.empty()) << "an empty slot opens nothing";
        EXPECT_TRUE(fleet.calls.empty());
        // No clearing is needed between the two taps, as the first must have recorded nothing.
        OpenTeamiconDetail(c.icon(7), screen);
        EXPECT_EQ(hub.calls, c.hub);
        EXPECT_EQ(fleet.calls, c.fleet);
    }
    // A null icon must return before a component is looked up; getting past this line is the
    // check.
    OpenTeamiconDetail(nullptr, screen);
}

}  // namespace
