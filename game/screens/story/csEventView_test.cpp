/*
 * Checks what happens when a story ends on this screen: a due story is reported to the server and
 * its rewards recorded, otherwise the view just closes. The fixture keeps a table with one row for
 * story 5 and a user with index 77, the state in which a report is due. Tests script the server's
 * reply before opening the view, end the story with Next or Skip, and let the exchange settle
 * before they look at the user data.
 */
#include "game/screens/story/csEventView.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/protocol/zgsQuest.h"
#include "game/screens/story/StoryTest.h"
#include "game/ui/csItemrecvPopup.h"

namespace {

class csEventViewTest : public storytest::StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        csTablerow row = {{"UNIQINDEX", "5"}, {"COMMAND", "1"},   {"BACKGROUND", ""},
                          {"BGM", ""},        {"APPEARTYPE", ""}, {"OPERATORSKIN", ""},
                          {"SPEECHSKIN", ""}, {"MINTIME", "0"},   {"OPERATORRESOURCE", ""},
                          {"NAME", "린다"},   {"SPEECH", "안녕"}, {"SPEECHRESOURCE", ""}};
        csStoryscript::Keep(std::make_shared<std::vector<csTablerow>>(std::vector<csTablerow>{row}));
        um->m_iUserindex = 77;
    }
    csEventView* OpenView(int32_t story) {
        eng::GameObject* obj =
            csUIView::OpenOnCanvas(eng::Resources::Load<eng::ObjectTemplate>(csEventView::kTemplatePath));
        obj->SetActive(true);
        ev = obj->GetComponent<csEventView>();
        // Stored as a Ref before the story starts, so a test can later see it turn false once the
        // view is destroyed.
        ev->InitEventView(story);
        return ev.get();
    }
    // Completions travel as a string whose character codes are story indexes, so story 5 is the
    // single character with code 5.
    static PacketEntry Success(std::vector<ZGS_MYITEM> items, std::u16string completes) {
        ZGS_EVENT_COMPLETE_SUCC_U rec;
        rec.m_iEventindex = 5;
        // Taken before the move on the next line, after which the size of items can no longer be
        // relied on.
        rec.m_iItemcount = static_cast<int32_t>(items.size());
        rec.m_arrItems = std::move(items);
        rec.m_strEventcompletes = std::move(completes);
        return testkit::Reply(ZGSProtocol::ZGS_EVENT_COMPLETE_SUCC_U, rec);
    }
    eng::Ref<csEventView> ev;
};

TEST_F(csEventViewTest, TheFirstEndReportsTheStoryAndRecordsItsRewards) {
    // The user starts with 3 of this item and the reply says 2. The expected result is 2, not 5: a
    // reply's count replaces the owned count.
    um->m_hashMyitems[500001] = ZGS_MYITEM{500001, 3};
    Script(ZGSProtocol::ZGS_EVENT_COMPLETE,
           {Success({{7, 1000}, {500001, 2}, {500002, 1}}, std::u16string(1, char16_t(5)))});
    ASSERT_NE(OpenView(5), nullptr);
    EXPECT_EQ(ev->m_strOperatorname->text(), "린다");
    ev->OnClickedNext();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_EVENT_COMPLETE));
    EXPECT_EQ(um->m_strEventcompletes, std::u16string(1, char16_t(5)));
    EXPECT_FALSE(um->m_hashMyitems.count(7)) << "gold is shown, never owned";
    EXPECT_EQ(um->m_hashMyitems[500002].m_iCount, 1);
    EXPECT_EQ(um->m_hashMyitems[500001].m_iCount, 2);
    ASSERT_TRUE(csItemrecvPopup::INSTANCE);
    EXPECT_TRUE(ev) << "open until the popup is closed";
    // Closing the popup is what lets the view go; the few steps give it time to notice.
    eng::Destroy(csItemrecvPopup::INSTANCE.get());
    stepper.Step(3);
    EXPECT_FALSE(ev);
}

TEST_F(csEventViewTest, TheEndClosesWithoutAReportWhenNotDue) {
    struct Case {
        const char* what;
        int32_t story;
        std::u16string completes;
        int32_t user;
    };
    // Each case takes away one condition for a report: story 5 is already in the completions, the
    // story is 0, or the user index is 0. The check after the loop covers all three at once.
    const std::vector<Case> cases = {{"already completed", 5, std::u16string(1, char16_t(5)), 77},
                                     {"the opening movie", 0, u"", 77},
                                     {"no user yet", 5, u"", 0}};
    for (const Case& c : cases) {
        um->m_strEventcompletes = c.completes;
        um->m_iUserindex = c.user;
        ASSERT_NE(OpenView(c.story), nullptr);
        ev->OnClickedSkip();
        stepper.Step();
        EXPECT_FALSE(ev) << c.what;
    }
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_EVENT_COMPLETE).empty());
}

TEST_F(csEventViewTest, AFailedReportClosesAndKeepsTheCompletions) {
    // Only story 3 is completed here, so story 5 is still due and the report is really sent. After
    // the failure the string must be unchanged, without 5 added.
    um->m_strEventcompletes = u"\x0003";
    ZGS_EVENT_COMPLETE_FAIL_U fail;
    fail.m_iResult = 2;
    Script(ZGSProtocol::ZGS_EVENT_COMPLETE, {testkit::Reply(ZGSProtocol::ZGS_EVENT_COMPLETE_FAIL_U, fail)});
    ASSERT_NE(OpenView(5), nullptr);
    ev->OnClickedSkip();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_EVENT_COMPLETE));
    stepper.Step(2);
    EXPECT_FALSE(ev);
    EXPECT_EQ(um->m_strEventcompletes, u"\x0003");
}

}  // namespace
