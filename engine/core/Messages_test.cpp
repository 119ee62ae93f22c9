/*
 * Sends messages by name to small components and compares the calls they log with the expected
 * list. The handlers differ in parameter type, so one table of cases covers conversion and
 * skipping. Popup's subclasses show how a table is inherited or extended. The remaining tests
 * cover inactive objects, the reach of each kind of send, and a handler that destroys its own
 * object.
 */
#include "engine/core/Messages.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "testkit/EngineTest.h"

namespace {

using eng::GameObject;
using eng::MessageArg;

// Shared by the handlers of all test components, so the log shows the order of calls across them;
// SetUp empties it for each test.
std::vector<std::string> g_calls;

class Popup : public eng::Component {
    // The entries may name handlers declared further down, because the macro uses them inside a
    // member function body, where the class is complete.
    ENG_MESSAGES(Popup, ENG_MSG(OnItemrecvClosed), ENG_MSG(OnCount), ENG_MSG(OnText), ENG_MSG(OnRaw),
                 ENG_MSG(OnTarget), ENG_MSG(OnShared))

public:
    void OnItemrecvClosed() { g_calls.push_back("Popup.OnItemrecvClosed"); }
    void OnCount(int n) { g_calls.push_back("Popup.OnCount " + std::to_string(n)); }
    void OnText(const std::string& s) { g_calls.push_back("Popup.OnText " + s); }
    // Logs the position of the held alternative in MessageArg, counting std::monostate as 0, so a
    // double gives 5.
    void OnRaw(const MessageArg& a) { g_calls.push_back("Popup.OnRaw " + std::to_string(a.index())); }
    void OnTarget(GameObject* g) {
        // g may be null: a null Object* converts and still reaches the handler, while an object of
        // another type skips it.
        g_calls.push_back("Popup.OnTarget " + (g ? g->name() : std::string("none")));
    }
    virtual void OnShared() { g_calls.push_back("Popup.OnShared"); }
};

// Inherits Popup's table and adds or hides entries.
class BigPopup : public Popup {
    ENG_MESSAGES(BigPopup, ENG_MSG(OnBig), ENG_MSG(OnShared))

public:
    // Logs tenths as a whole number, so 2.5 becomes "25" without the trailing decimals of
    // std::to_string.
    void OnBig(float f) { g_calls.push_back("BigPopup.OnBig " + std::to_string(static_cast<int>(f * 10))); }
    void OnShared() override { g_calls.push_back("BigPopup.OnShared"); }
};

// Derives without a table of its own: sees Popup's.
class PlainPopup : public Popup {};

class Silent : public eng::Component {};

class MessageTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        // The override replaces the base SetUp, so the engine's own set-up has to be called here.
        EngineTest::SetUp();
        g_calls.clear();
    }
};

TEST_F(MessageTest, ReachesEveryRegisteredComponentAndIgnoresOthers) {
    GameObject* g = GameObject::Create("G");
    g->AddComponent<Silent>();
    g->AddComponent<Popup>();
    g->AddComponent<PlainPopup>();
    eng::SendMessage(g, "OnItemrecvClosed");
    eng::SendMessage(g, "NoSuchHandler", 3);
    // One entry comes from Popup and one from PlainPopup, which runs the inherited handler; Silent
    // adds nothing.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Popup.OnItemrecvClosed", "Popup.OnItemrecvClosed"}));
}

TEST_F(MessageTest, DerivedTablesSeeBaseHandlersAndHideSameNames) {
    GameObject* g = GameObject::Create("G");
    g->AddComponent<BigPopup>();
    eng::SendMessage(g, "OnCount", 7);
    // Sent as a double and converted to the handler's float.
    eng::SendMessage(g, "OnBig", 2.5);
    // The lookup stops at the first match, in BigPopup's own table, so a single handler runs.
    eng::SendMessage(g, "OnShared");
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"Popup.OnCount 7", "BigPopup.OnBig 25", "BigPopup.OnShared"}));
}

TEST_F(MessageTest, ArgumentsConvertOrSkipTheHandler) {
    GameObject* g = GameObject::Create("G");
    GameObject* target = GameObject::Create("Target");
    g->AddComponent<Popup>();
    struct Case {
        const char* name;
        MessageArg arg;
        std::vector<std::string> want;
    };
    // Numbers go through static_cast, so 9.75 is cut to 9 and true becomes 1. The transform is a
    // valid Object, but its dynamic_cast to GameObject gives null and the handler is skipped.
    const std::vector<Case> cases = {
        {"OnCount", 5, {"Popup.OnCount 5"}},
        {"OnCount", 9.75f, {"Popup.OnCount 9"}},
        {"OnCount", true, {"Popup.OnCount 1"}},
        {"OnCount", std::int64_t{12}, {"Popup.OnCount 12"}},
        {"OnCount", std::string("5"), {}},  // text does not turn into a number
        {"OnCount", {}, {}},                // nothing sent to a handler that needs a value
        {"OnText", std::string("hi"), {"Popup.OnText hi"}},
        {"OnText", 3, {}},
        {"OnRaw", 3.0, {"Popup.OnRaw 5"}},
        {"OnItemrecvClosed", 42, {"Popup.OnItemrecvClosed"}},  // a sent value is dropped
        {"OnTarget", static_cast<eng::Object*>(target), {"Popup.OnTarget Target"}},
        {"OnTarget", static_cast<eng::Object*>(g->transform()), {}},  // not a GameObject
    };
    for (const Case& c : cases) {
        g_calls.clear();
        eng::SendMessage(g, c.name, c.arg);
        EXPECT_EQ(g_calls, c.want) << c.name << " with alternative " << c.arg.index();
    }
}

TEST_F(MessageTest, InactiveObjectsGetNothingBroadcastReachesActiveDescendants) {
    GameObject* root = GameObject::Create("Root");
    GameObject* on = GameObject::Create("On", root);
    GameObject* off = GameObject::Create("Off", root);
    root->AddComponent<Popup>();
    on->AddComponent<Popup>();
    off->AddComponent<Popup>();
    off->SetActive(false);
    eng::BroadcastMessage(root, "OnCount", 1);
    // Root and On answer; Off is inactive.
    EXPECT_EQ(g_calls.size(), 2u);
    g_calls.clear();
    eng::SendMessage(off, "OnCount", 1);
    EXPECT_TRUE(g_calls.empty());
    eng::SendMessageUpwards(on, "OnCount", 2);
    // On answers first, then its parent Root.
    EXPECT_EQ(g_calls.size(), 2u);
}

TEST_F(MessageTest, HandlerMayDestroyTheObject) {
    struct Closer : eng::Component {
        ENG_MESSAGES(Closer, ENG_MSG(OnClose))
    public:
        // This destroys the component whose method is running, so nothing may touch a member after
        // the call.
        void OnClose() { eng::DestroyImmediate(gameObject()); }
    };
    GameObject* g = GameObject::Create("G");
    g->AddComponent<Closer>();
    // Placed after Closer so that a component is still to be visited when the object dies; the
    // send has to stop before reaching it.
    g->AddComponent<Popup>();
    // A Ref does not keep its object alive, so it can show that the object is gone.
    eng::Ref<GameObject> ref(g);
    eng::SendMessage(g, "OnClose");
    EXPECT_FALSE(ref);
}

}  // namespace
