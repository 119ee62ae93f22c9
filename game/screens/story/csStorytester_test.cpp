// The story tester on the real story screen: each start adds one story screen under its canvas,
// fitted to it, which fetches the test story from its address, deciphers it and plays every row
// of it; a story that cannot be fetched plays nothing and its screen closes.
#include "game/screens/story/csStorytester.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/net/Download.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/data/csAESCrypto.h"
#include "game/screens/story/StoryTest.h"

namespace {

using storytest::Line;

Line StoryLine(const std::string& uniq, const std::string& name) {
    Line l;
    l.uniq = uniq;
    l.name = name;
    return l;
}

class csStorytesterTest : public storytest::StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        // two stories' rows: the test story plays them all, in the file's order
        const std::string body =
            csAESCrypto::AESEncrypt128(storytest::Plain({StoryLine("5", "A"), StoryLine("9", "B")}));
        server.Get("/teststory.csv", [body](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();  // a stop before it listens is lost
        Address("/teststory.csv");
        place = eng::GameObject::CreateUI("Testcanvas", canvas);
        place->rectTransform()->SetSizeDelta(eng::Vector2(1280.f, 720.f));
        obj = eng::GameObject::Create("tester");
        obj->SetActive(false);  // wired before it starts, as the scene does
        tester = obj->AddComponent<csStorytester>();
        tester->m_pfEventView = eng::Resources::Load<eng::ObjectTemplate>(csEventView2::kTemplatePath);
        tester->m_Canvas = place;
    }
    void TearDown() override {
        server.stop();
        thread.join();
        csEventView2::m_strTeststoryurl.clear();
        StoryTest::TearDown();
    }
    void Address(const std::string& path) {
        csEventView2::m_strTeststoryurl = "http://127.0.0.1:" + std::to_string(port) + path;
    }
    // Waits for the screen's download itself, then for the frames that read it.
    void Fetched(const csEventView2* screen) {
        ASSERT_NE(screen, nullptr);
        if (const auto request = screen->TeststoryRequest())
            while (!request->isDone()) std::this_thread::yield();
        stepper.Step(2);
    }
    std::vector<csEventView2*> Screens() const {
        std::vector<csEventView2*> out;
        for (int i = 0; i < place->childCount(); ++i)
            if (auto* s = place->GetChild(i)->GetComponent<csEventView2>()) out.push_back(s);
        return out;
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    eng::Ref<eng::GameObject> place;
    eng::GameObject* obj = nullptr;
    csStorytester* tester = nullptr;
};

TEST_F(csStorytesterTest, EachStartAddsOneFittedStoryScreenPlayingTheFetchedTestStory) {
    obj->SetActive(true);
    stepper.Step(1);  // the first start
    ASSERT_EQ(Screens().size(), 1u);
    eng::Ref<csEventView2> first(Screens()[0]);
    Fetched(first.get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->m_strOperatorname->text(), "A");
    EXPECT_EQ(first->m_iEventindex, 0);
    first->OnClickedNext();
    EXPECT_EQ(first->m_strOperatorname->text(), "B") << "every row, whatever its story number";

    // the button starts another; the earlier screen stays
    tester->OnClickEvent();
    csEventView2* second = tester->StartEvent(99);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(Screens().size(), 3u);
    EXPECT_EQ(Screens()[2], second);
    for (csEventView2* screen : Screens()) {
        eng::GameObject* g = screen->gameObject();
        EXPECT_TRUE(g->activeSelf());
        EXPECT_EQ(g->transform()->localScale(), eng::Vector3(1.f, 1.f, 1.f));
        EXPECT_EQ(g->transform()->localPosition(), eng::Vector3(0.f, 0.f, 0.f));
        EXPECT_EQ(g->rectTransform()->sizeDelta(), eng::Vector2(1280.f, 720.f));
    }
    eng::Ref<csEventView2> last(second);
    Fetched(last.get());
    ASSERT_TRUE(last);
    EXPECT_EQ(last->m_strOperatorname->text(), "A");
}

TEST_F(csStorytesterTest, AStoryThatCannotBeFetchedPlaysNothingAndItsScreenCloses) {
    for (const char* path : {"/missing.csv", ""}) {
        SCOPED_TRACE(path);
        if (*path != '\0')
            Address(path);
        else
            csEventView2::m_strTeststoryurl.clear();  // no address set
        eng::Ref<csEventView2> screen(tester->StartEvent(0));
        Fetched(screen.get());
        EXPECT_FALSE(screen);
    }
}

TEST_F(csStorytesterTest, WithoutATemplateOrACanvasNothingIsMade) {
    const eng::ObjectTemplate* view = tester->m_pfEventView;
    tester->m_pfEventView = nullptr;
    EXPECT_EQ(tester->StartEvent(0), nullptr);
    tester->m_pfEventView = view;
    eng::DestroyImmediate(place.get());
    EXPECT_EQ(tester->StartEvent(0), nullptr);
}

}  // namespace
