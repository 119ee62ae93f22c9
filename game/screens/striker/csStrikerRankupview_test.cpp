/*
 * Tests the rank-up ladder by opening it through the detail page, as a player would, and then
 * tapping rows. The fixture builds the hub and takes the detail page and ladder from it, and Open
 * puts a striker into both. Network replies are scripted before the tap and settled after it. The
 * cases cover how steps are marked, what covers a step, the refusal texts, a successful rank-up
 * and a ladder with a single step.
 */
#include "game/screens/striker/csStrikerRankupview.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsStriker.h"
#include "game/screens/striker/StrikerScreenTest.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/striker/csStrikerSetting.h"
#include "testkit/Frames.h"

namespace {

using striketest::Striker;

using eng::kBlack;
using eng::kRed;
using eng::kWhite;
using eng::kYellow;

class csStrikerRankupviewTest : public striketest::StrikerScreenTest {
protected:
    // The base set-up comes first because the hub is built on what it prepares. The detail page
    // and ladder are borrowed from the hub's own references. The stock of 5000 gold and ten of
    // item 101 is what the success test later sees reduced.
    void SetUp() override {
        StrikerScreenTest::SetUp();
        manage = Make<csBattleManage>(strikerpaths::kHub);
        detail = manage->m_StrikerSetting.get();
        view = detail->m_StrikerrankupView.get();
        um->m_lGold = 5000;
        OwnItem(101, 10);
    }
    // The order matters: OnClickedRankup passes on the record that InitStrikerSetting stored, so
    // the page must be filled first. That handler returns silently for grade SS or an unknown
    // kind, which the final assertion turns into a failure. A failed ASSERT leaves only this
    // helper, not the calling test.
    void Open(const ZGS_MYSTRIKER& s) {
        Own(s);
        detail->gameObject()->SetActive(true);
        detail->InitStrikerSetting(s);
        detail->OnClickedRankup();
        ASSERT_TRUE(view->gameObject()->activeSelf());
    }
    csStrikerrankupitem* Row(int i) const {
        return view->m_tfRankupitemParent->GetChild(i)->GetComponent<csStrikerrankupitem>();
    }
    eng::Color Marker(int i) const {
        return view->m_tfNemoparent->GetChild(i)->GetComponent<eng::Image>()->color();
    }
    // Reads the cover's own flag, not its visibility in the hierarchy, so the result does not
    // depend on whether the parents are active.
    static bool Covered(const csStrikerrankupitem* row) {
        return row->m_btnRankup->FindChild("disable")->activeSelf();
    }
    csBattleManage* manage = nullptr;
    csStrikerSetting* detail = nullptr;
    csStrikerRankupview* view = nullptr;
};

// Nine grades make eight steps, and the striker's grade gives the index of the next one. C is
// grade 0, so row 0 is next; A is grade 4, so row 4 is next and the list starts at 4 / (8 - 1).
TEST_F(csStrikerRankupviewTest, TheLadderMarksDoneCurrentAndLaterSteps) {
    struct Case {
        const char* name;
        ZGS_MYSTRIKER s;
        int current;  // row index of the next step
        float start;
    } cases[] = {
        {"grade C", Striker(901, 1, u"C", 10), 0, 0.f},
        {"grade A", Striker(901, 1, u"A", 50), 4, 4.f / 7.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.s);
        // The list is moved by a coroutine, so one step has to run before its position is read.
        stepper.Step();
        // The second case reopens the same view, so a count of eight also shows that the earlier
        // rows were replaced, not added to.
        ASSERT_EQ(view->m_tfRankupitemParent->childCount(), 8);
        ASSERT_EQ(view->m_tfNemoparent->childCount(), 8);
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            const bool done = i < c.current;
            EXPECT_EQ(Marker(i), i == c.current ? kYellow : done ? kBlack : kWhite);
            EXPECT_EQ(Covered(Row(i)), i != c.current);
            // The ladder stands at the canvas's centre: each step still shows its controls.
            EXPECT_TRUE(Row(i)->gameObject()->GetChild(0)->activeSelf());
            if (done) {
                EXPECT_EQ(Row(i)->m_strDisable->text(),
                          " >>                        COMPLETE                        <<");
            }
        }
        EXPECT_FLOAT_EQ(view->m_fStartposition, c.start);
        EXPECT_FLOAT_EQ(view->m_srRankuptable->normalizedPosition().x, c.start);
        // The width follows the number of steps: 8 * 10 + 9 * 30 = 350, with one more thirty than
        // there are steps.
        EXPECT_FLOAT_EQ(view->m_sldLader->gameObject()->rectTransform()->sizeDelta().x, 8 * 10.f + 9 * 30.f);
    }
}

// Row 0 needs level 10 and two of item 101. Level 9 covers it and reddens the level; holding one
// item covers it and reddens that slot, while the level stays white.
TEST_F(csStrikerRankupviewTest, AShortLevelOrMaterialCoversTheStep) {
    struct Case {
        const char* name;
        int32_t level;
        int32_t items;
        bool covered;
        bool redLevel;
    } cases[] = {
        {"ready", 10, 10, false, false},
        {"level short", 9, 10, true, true},
        {"one material short", 10, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stock is set before Open because the row compares need and holdings when it is
        // filled.
        OwnItem(101, c.items);
        Open(Striker(901, 1, u"C", c.level));
        csStrikerrankupitem* row = Row(0);
        EXPECT_EQ(Covered(row), c.covered);
        // The cover's words go with it: an open step's button does not read "locked".
        EXPECT_EQ(row->m_strDisable->gameObject()->activeInHierarchy(), c.covered);
        EXPECT_EQ(row->m_strCurlevel->color(), c.redLevel ? kRed : kWhite);
        // Slot 1 is the one that shows item 101. Its check mark and red count are opposites: with
        // one held, 1 < 2 gives red and no check; with ten held, white and a check.
        eng::GameObject* slot = row->m_objNeeditems[1].get();
        const bool shortItem = c.items < 2;
        EXPECT_EQ(slot->FindChild("tagname")->GetComponent<eng::Text>()->color(), shortItem ? kRed : kWhite);
        EXPECT_EQ(slot->FindChild("itemicon")->FindChild("check")->activeSelf(), !shortItem);
        EXPECT_FALSE(row->m_objNeeditems[2]->activeSelf());  // two materials only
        if (c.covered) {
            EXPECT_EQ(row->m_strDisable->text(),
                      " >>                       Not ready                       << ");
        }
        // A covered step starts no request (none shows the busy overlay).
        if (c.covered) {
            row->OnClickedRankup();
            EXPECT_EQ(Busy(), 0);
        }
        // Uncovered, a step other than the next one is still refused by the order test.
        Row(3)->m_btnRankup->FindChild("disable")->SetActive(false);
        Row(3)->OnClickedRankup();
        EXPECT_EQ(Busy(), 0);
    }
}

// A refusal must show exactly one popup and leave the grade at C. The ladder is opened once for
// the three codes, so each refusal must also leave row 0 ready for another tap.
TEST_F(csStrikerRankupviewTest, RefusalsNameTheirCause) {
    struct Case {
        int32_t code;
        const char* text;
    } cases[] = {
        {1, "필요 레벨에 도달하지 못했습니다."},
        {0, "시스템 오류입니다. 잠시 후 다시 시도하세요."},
        {101, "Hardron is missing"},
    };
    Open(Striker(901, 1, u"C", 10));
    // Settle is given the running total of requests, not the number in this round, so the counter
    // lives outside the loop.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Popups from the previous code would otherwise break the count of one below.
        ClearPopups();
        ZGS_RANKUP_MYSTRIKER_FAIL_U refused;
        refused.m_iResult = c.code;
        Script(ZGSProtocol::ZGS_RANKUP_MYSTRIKER,
               {testkit::Reply(ZGSProtocol::ZGS_RANKUP_MYSTRIKER_FAIL_U, refused)});
        Row(0)->OnClickedRankup();
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_RANKUP_MYSTRIKER, ++sent));
        ASSERT_EQ(Popups().size(), 1u);
        EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(c.text));
        EXPECT_EQ(um->m_hashMystrikers.at(901).m_strRank, u"C");
    }
}

// The request must name the grade aimed at, C+, not the one held. After the reply, the user's
// data, the hub's gold display, the ladder and the result view must agree.
TEST_F(csStrikerRankupviewTest, ASuccessMovesTheLadderOnAndShowsTheResult) {
    Open(Striker(901, 1, u"C", 10));
    ZGS_RANKUP_MYSTRIKER_SUCC_U ok;
    ok.m_arrList[0] = Striker(901, 1, u"C+", 10);
    // Gold and item counts in the reply are new totals, not differences: 4000 replaces 5000, and 8
    // replaces 10.
    ok.m_lGold = 4000;
    ok.m_iItemcount = 1;
    ok.m_arrItems = {{101, 8}};
    ok.m_iNewquestcount = {0, 2, 0, 0};
    Script(ZGSProtocol::ZGS_RANKUP_MYSTRIKER, {testkit::Reply(ZGSProtocol::ZGS_RANKUP_MYSTRIKER_SUCC_U, ok)});
    Row(0)->OnClickedRankup();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_RANKUP_MYSTRIKER));
    const auto sent =
        testkit::Asked<ZGS_RANKUP_MYSTRIKER>(Sent(ZGSProtocol::ZGS_RANKUP_MYSTRIKER).front().m_arrPayload);
    ASSERT_TRUE(sent);
    const ZGS_RANKUP_MYSTRIKER& asked = *sent;
    EXPECT_EQ(asked.m_strNextrank, u"C+");
    EXPECT_EQ(um->m_lGold, 4000);
    EXPECT_EQ(um->m_hashMyitems.at(101).m_iCount, 8);
    EXPECT_EQ(um->m_iNewquestcount[1], 2);
    EXPECT_EQ(um->m_hashMystrikers.at(901).m_strRank, u"C+");
    EXPECT_EQ(hub->Count("RefreshMygold"), 1);
    EXPECT_TRUE(view->m_RankupResult->gameObject()->activeSelf());
    EXPECT_EQ(view->m_RankupResult->m_Strikerrankupitem->m_strDisable->text(),
              " >>                        COMPLETE                        <<");
    // The ladder behind the result is refilled as well: step 0 turns from next to done and step 1
    // becomes the next.
    EXPECT_EQ(Marker(0), kBlack);
    EXPECT_EQ(Marker(1), kYellow);
}

// Two grades leave one step, where index / (steps - 1) would be 0 / 0. The position must be a
// plain 0 instead.
TEST_F(csStrikerRankupviewTest, ALadderOfTwoGradesStartsAtZero) {
    auto& rows = Store().m_arrStrikerlevelupinfo;
    // The table is cut before Open, since the ladder builds its rows from it on opening.
    rows.resize(2);
    Open(Striker(901, 1, u"C", 10));
    stepper.Step();
    EXPECT_EQ(view->m_tfRankupitemParent->childCount(), 1);
    EXPECT_FLOAT_EQ(view->m_fStartposition, 0.f);
    EXPECT_FLOAT_EQ(view->m_srRankuptable->normalizedPosition().x, 0.f);
}

}  // namespace
