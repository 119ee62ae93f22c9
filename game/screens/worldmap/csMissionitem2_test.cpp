// The world map's openers: a mission item shows its mission and chapter on the lobby's
// briefing, a moi-war fight button hands its stage to the start screen.
#include "game/screens/worldmap/csMissionitem2.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "game/screens/worldmap/csMoiwar.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMissionbriefing.h"
#include "testkit/EngineTest.h"

namespace {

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
    std::array<int32_t, 3> shown{};
    int stage = 0;
};

struct Hub : csLobbyHub {
    Hub() { CURRENT = this; }
    ~Hub() override { CURRENT = nullptr; }
    eng::GameObject* MakeStartMissioninfo() override { return briefing; }
    eng::GameObject* briefing = nullptr;
};

class Missionitem2 : public testkit::EngineTest {};

TEST_F(Missionitem2, OpensTheLobbyBriefingOnItsMission) {
    Hub hub;
    auto* item = eng::GameObject::Create("Item")->AddComponent<csMissionitem2>();
    item->InitMissionitem(23, 3);
    item->OnClickedMission();  // no briefing yet: nothing happens
    eng::GameObject* obj = eng::GameObject::Create("Briefing");
    obj->SetActive(false);
    auto* briefing = obj->AddComponent<Briefing>();
    hub.briefing = obj;
    item->OnClickedMission();
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_EQ(briefing->shown, (std::array<int32_t, 3>{23, 3, 0}));
}

TEST_F(Missionitem2, MoiwarFightHandsTheStageToTheStartScreen) {
    auto* moiwar = eng::GameObject::Create("Moiwar")->AddComponent<csMoiwar>();
    moiwar->OnClickedFight(4);  // no start screen: nothing happens
    eng::GameObject* obj = eng::GameObject::Create("Start");
    obj->SetActive(false);
    auto* start = obj->AddComponent<Briefing>();
    moiwar->m_StartMoiwarinfo = obj;
    moiwar->OnClickedFight(4);
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_EQ(start->stage, 4);
}

}  // namespace
