// The friend's talk before story missions: which lines a talk gets, and the mission start that
// waits for it before the clock runs.
#include "game/battle/csFriendstorytable.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "game/battle/BattleStepTest.h"
#include "game/battle/csFriendstory.h"
#include "game/battle/csSceneTemplates.h"
#include "game/data/csJsondatas.h"

namespace {

// All cells are strings as in the real table, so a test can pass a key or speaker that does not
// parse.
csTablerow Line(std::string key, std::string type, std::string text, std::string speaker) {
    return {{"UNIQINDEX", std::move(key)},
            {"TYPE", std::move(type)},
            {"ENG", std::move(text)},
            {"OPERATORINDEX", std::move(speaker)}};
}

csRow Event(const char* type, const char* mission) {
    return std::make_shared<const csTablerow>(csTablerow{{"EVENTTYPE", type}, {"DATA1", mission}});
}

// Two of the six rows count. The others have type 2, another event's key, a key that is no number,
// or no TYPE column. The speaker stays 12 although the second line names 99.
TEST(csFriendstorytableTalk, LinesOfTheEventInTableOrder) {
    const std::vector<csTablerow> rows = {
        Line("7", "2", "not a talk line", "3"),     Line("8", "1", "another event", "4"),
        Line("7", "1", "Hello<BR>there", "12"),     Line("x7", "1", "a key that does not read", "5"),
        Line("7", "1", "Second<BR><BR>line", "99"), {{"UNIQINDEX", "7"}, {"ENG", "no type"}},
    };
    const csFriendstorytable::csTalk talk = csFriendstorytable::Talk(rows, 7);
    EXPECT_EQ(talk.m_lstLines, (std::vector<std::string>{"Hello\nthere", "Second\n\nline"}));
    EXPECT_EQ(talk.m_iOperatorindex, 12) << "the first line's operator speaks";

    EXPECT_TRUE(csFriendstorytable::Talk(rows, 9).m_lstLines.empty());
    // A first line without a speaker is skipped; the next one names the speaker.
    const csFriendstorytable::csTalk next =
        csFriendstorytable::Talk({Line("7", "1", "who?", ""), Line("7", "1", "Me", "5")}, 7);
    // "who?" is dropped because its empty speaker does not parse; the talk is still without lines
    // then, so the next row sets the speaker.
    EXPECT_EQ(next.m_lstLines, std::vector<std::string>{"Me"});
    EXPECT_EQ(next.m_iOperatorindex, 5);
}

// The battle's layer with the general start open to the test.
class TalkMode : public battlestep::ScriptedMode {
public:
    using csPvpManager::CoStartWhenLoadedGeneral;
};

// Replaces the base fixture's battle layer with one whose general start can be called, and
// supplies events and lines from memory in place of the script bundle.
class csFriendstorytableStart : public battlestep::BattleStep {
protected:
    void SetUp() override {
        BattleStep::SetUp();
        eng::DestroyImmediate(mode->gameObject());
        layer = eng::GameObject::Create("WaveManager")->AddComponent<TalkMode>();
        // `mode` and the manager must both point to the new layer, since the old one has just been
        // destroyed.
        mode = layer;
        gm->m_WaveManager = layer->gameObject();
        RegisterSceneTemplates();
        data->m_bLoadComplete = true;
        data->m_hashEvents[40] = Event("4", "6");
        // Mission 5 has a talk event as well, so finding no dialog there shows that the mission
        // number decides and not a lack of data.
        data->m_hashEvents[41] = Event("4", "5");
        csFriendstorytable::Keep(std::make_shared<const std::vector<csTablerow>>(std::vector<csTablerow>{
            Line("40", "1", "Stay close", "12"), Line("41", "1", "Mission five", "12")}));
        mode->m_pfFrindstory = eng::Resources::Load<eng::ObjectTemplate>(std::string(kFriendstoryTemplate));
        eng::Input::Reset();
    }
    void TearDown() override {
        // The kept table is static and outlives the fixture; without this, later tests would read
        // these two rows.
        csFriendstorytable::Keep(nullptr);
        BattleStep::TearDown();
    }
    // Looks through the canvas's direct children; null means that no talk is open.
    csFriendstory* Dialog() const {
        for (int i = 0; i < canvas->childCount(); ++i)
            if (auto* talk = canvas->GetChild(i)->GetComponent<csFriendstory>()) return talk;
        return nullptr;
    }
    void Start(int32_t battletype, int32_t mission) {
        // A start that went through before has set the clock running, so it is stopped here;
        // otherwise a repeated call would pass without starting anything.
        gm->m_bGametiming = false;
        mode->m_iBattletype = battletype;
        mode->m_iMission = mission;
        layer->StartCoroutine(layer->CoStartWhenLoadedGeneral());
        Frames(2);
    }
    TalkMode* layer = nullptr;
};

// Event 3 has the wrong type and event 4 an unreadable mission. Events 5 and 6 both fit and the
// first one wins; the null row at 7 must be stepped over.
TEST_F(csFriendstorytableStart, TheFirstTalkEventOfTheMission) {
    csJsondatas& data = *this->data;
    data.m_hashEvents.clear();
    data.m_hashEvents[3] = Event("3", "6");
    data.m_hashEvents[4] = Event("4", "not a number");
    data.m_hashEvents[5] = Event("4", "6");
    data.m_hashEvents[6] = Event("4", "6");
    data.m_hashEvents[7] = nullptr;
    EXPECT_EQ(csFriendstorytable::MissionEvent(data, 6), std::optional<int32_t>(5));
    EXPECT_EQ(csFriendstorytable::MissionEvent(data, 7), std::nullopt);
}

// Each case misses one condition: mission 5 is too early, type 2 is no story battle, and mission 7
// has no talk event. The clock then starts without waiting.
TEST_F(csFriendstorytableStart, OnlyStoryMissionsFromTheSixthHaveATalk) {
    struct Case {
        int32_t battletype, mission;
    };
    for (const Case c : {Case{1, 5}, Case{2, 6}, Case{1, 7}}) {
        SCOPED_TRACE(testing::Message() << "type " << c.battletype << " mission " << c.mission);
        Start(c.battletype, c.mission);
        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_TRUE(gm->ISGAMETIMING());
    }
}

TEST_F(csFriendstorytableStart, TheClockWaitsForTheTalkToEnd) {
    Start(1, 6);
    csFriendstory* talk = Dialog();
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->m_iOperatorindex, 12);
    EXPECT_EQ(talk->gameObject()->rectTransform()->sizeDelta().x, canvas->rectTransform()->sizeDelta().x);
    // Nothing is pressed during these frames, so the talk cannot end by itself and the clock has
    // to stay stopped.
    Frames(30);
    EXPECT_FALSE(gm->ISGAMETIMING()) << "the clock waits for the talk";
    // Becomes null when the panel is destroyed, which is what the loop below waits for; `talk`
    // must not be used after that.
    eng::Ref<eng::GameObject> dialog = talk->gameObject();
    ASSERT_TRUE(step.RunUntil(
        [&] {
            // Flips Escape at each check, so the key is pressed and released in turn until the
            // panel has closed.
            eng::Input::SetKey(eng::KeyCode::Escape, !eng::Input::GetKey(eng::KeyCode::Escape));
            return !dialog;
        },
        600));
    // The loop can end with the key still down, so it is released before the clock is checked.
    eng::Input::SetKey(eng::KeyCode::Escape, false);
    Frames(2);
    EXPECT_TRUE(gm->ISGAMETIMING());
}

}  // namespace
