/*
 * Opens the popup from its template for each test and clicks through it, comparing text and
 * caption with the pages supplied. The captions come from the two codes registered in SetUp, and
 * an emptied popup ref shows that the popup has closed.
 */
#include "game/screens/story/csTutorialpopup.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/story/StoryTest.h"

namespace {

class csTutorialpopupTest : public storytest::StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        Store().m_Popupcodes.AddText("csTutorialpopup1-1", "Close");
        Store().m_Popupcodes.AddText("csTutorialpopup1-2", "Next");
        eng::GameObject* obj =
            csUIView::OpenOnCanvas(eng::Resources::Load<eng::ObjectTemplate>(csTutorialpopup::kTemplatePath));
        ASSERT_NE(obj, nullptr);
        obj->SetActive(true);
        popup = obj->GetComponent<csTutorialpopup>();
    }
    std::string Caption() const { return popup->m_strNextbtn->text(); }
    std::string Content() const { return popup->m_strContent->text(); }
    eng::Ref<csTutorialpopup> popup;
};

TEST_F(csTutorialpopupTest, PagesShowNextUntilTheLastThenClose) {
    std::vector<jsTutoScreen> pages(3);
    // IMAGE stays unset, so these pages also cover the fallback to an empty picture name.
    for (size_t i = 0; i < pages.size(); ++i) pages[i].COTENT_ENG = "page " + std::to_string(i + 1);
    popup->InitTutorialpopup(pages);
    std::vector<std::pair<std::string, std::string>> seen;
    // Page 1 is already up after InitTutorialpopup, so three pages take three presses: two turn
    // the page and the third, on "Close", finds the queue empty.
    for (int i = 0; i < 3; ++i) {
        seen.emplace_back(Content(), Caption());
        ASSERT_TRUE(Press(popup.get(), "Next"));
    }
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{
                        {"page 1", "Next"}, {"page 2", "Next"}, {"page 3", "Close"}}));
    stepper.Step();
    EXPECT_FALSE(popup);
}

TEST_F(csTutorialpopupTest, ASinglePageClosesWithItsButton) {
    popup->InitTutorialpopup("only", "pic");
    EXPECT_EQ(Content(), "only");
    EXPECT_EQ(Caption(), "Close");
    // "Next" is the name of the button object, so it is found even while its caption reads
    // "Close".
    ASSERT_TRUE(Press(popup.get(), "Next"));
    stepper.Step();
    EXPECT_FALSE(popup);
}

}  // namespace
