// The item icon hands its item number to its receiver, and nothing without one.
#include "game/ui/csItemicon.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "testkit/EngineTest.h"

namespace {

class csItemiconReceiver : public eng::Component {
    ENG_MESSAGES(csItemiconReceiver, ENG_MSG(OnClickedItemicon))

public:
    void OnClickedItemicon(int32_t item) { items.push_back(item); }
    std::vector<int32_t> items;
};

class csItemiconTest : public testkit::EngineTest {};

TEST_F(csItemiconTest, TapReachesTheReceiverWithTheItem) {
    auto* icon = eng::GameObject::Create("Icon")->AddComponent<csItemicon>();
    icon->OnClickedItemicon();  // no receiver: nothing
    auto* receiver = eng::GameObject::Create("Receiver")->AddComponent<csItemiconReceiver>();
    icon->InitItemicon(receiver->gameObject(), 400003);
    icon->OnClickedItemicon();
    EXPECT_EQ(receiver->items, std::vector<int32_t>{400003});
    eng::DestroyImmediate(receiver->gameObject());
    icon->OnClickedItemicon();  // a receiver gone: nothing
}

}  // namespace
