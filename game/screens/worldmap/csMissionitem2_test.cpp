// The world map's openers: a mission item shows its mission and chapter on the lobby's
// briefing, a moi-war fight button hands its stage to the start screen.
#include "game/screens/worldmap/csMissionitem2.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/worldmap/csMoiwar.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMissionbriefing.h"
#include "testkit/UiTest.h"

namespace {

// Serves as both the lobby's briefing and the moi-war start screen, and records what it is told.
// The item finds it as a csMissionbriefing component, while the moi-war panel reaches it by
// message name, which is why it is registered through ENG_MESSAGES.
struct Briefing : eng::Component, csMissionbriefing {
    ENG_MESSAGES(Briefing, ENG_MSG(InitStartMoiwarinfo))

public:
    void GetMissionInfo(int32_t, eng::Transform*, bool) override {}
    void InitMissioninfo_Nonetwork(int32_t mission, int32_t chapter, eng::GameObject* target) override {
        shown = {mission, chapter, target != nullptr ? 1 : 0};
    }
    void OnClickedStartbattle() override {}
    void RefreshFleetbar() override {}
    void InitStartMoiwarinfo(int stage) { this->stage = stage; }
    // Mission, chapter, and 1 if a target object was passed, else 0.
    std::array<int32_t, 3> shown{};
    int stage = 0;
};

// Is the current lobby for as long as it lives, so the next test starts without one.
struct Hub : csLobbyHub {
    Hub() { CURRENT = this; }
    ~Hub() override { CURRENT = nullptr; }
    eng::GameObject* MakeStartMissioninfo() override { return briefing; }
    eng::GameObject* briefing = nullptr;
};

class Missionitem2 : public uitest::UiTest {};

TEST_F(Missionitem2, OpensTheLobbyBriefingOnItsMission) {
    Hub hub;
    auto* item = eng::GameObject::Create("Item")->AddComponent<csMissionitem2>();
    item->InitMissionitem(23, 3);
    item->OnClickedMission();  // no briefing yet: nothing happens
    eng::GameObject* obj = eng::GameObject::Create("Briefing");
    // Starts hidden, so the activeSelf check below shows that the tap opened it.
    obj->SetActive(false);
    auto* briefing = obj->AddComponent<Briefing>();
    hub.briefing = obj;
    item->OnClickedMission();
    EXPECT_TRUE(obj->activeSelf());
    // The closing 0 means that the item passed no target.
    EXPECT_EQ(briefing->shown, (std::array<int32_t, 3>{23, 3, 0}));
}

TEST_F(Missionitem2, SaysWhichMissionItIsByNameElseByNumber) {
    Store().m_hashMissionCsvs[1001] = {uitest::Row({{"NAME", "Outpost 1"}})};
    Store().m_hashMissionCsvs[1002] = {uitest::Row({{"NAME", ""}})};
    struct Case {
        int32_t mission;
        const char* shown;
    };
    // 1001 has a name, 1002 has an empty one and 1003 has no row; the last two fall back to the
    // number.
    for (const Case c : {Case{1001, "Outpost 1"}, Case{1002, "1002"}, Case{1003, "1003"}}) {
        SCOPED_TRACE(c.mission);
        eng::GameObject* obj = eng::GameObject::Create("Item");
        // The child must exist before InitMissionitem, which looks it up by the name "Name".
        eng::Text* name = eng::GameObject::Create("Name", obj)->AddComponent<eng::Text>();
        obj->AddComponent<csMissionitem2>()->InitMissionitem(c.mission, 3);
        EXPECT_EQ(name->text(), c.shown);
    }
}

TEST_F(Missionitem2, MoiwarFightHandsTheStageToTheStartScreen) {
    auto* moiwar = eng::GameObject::Create("Moiwar")->AddComponent<csMoiwar>();
    moiwar->OnClickedFight(4);  // no start screen: nothing happens
    eng::GameObject* obj = eng::GameObject::Create("Start");
    obj->SetActive(false);
    auto* start = obj->AddComponent<Briefing>();
    // Assigned only now, so the first click ran with an empty reference.
    moiwar->m_StartMoiwarinfo = obj;
    moiwar->OnClickedFight(4);
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_EQ(start->stage, 4);
}

}  // namespace
