// The awakening ladder: covers, dots and the scroll target per step reached, the question, the
// request and its replies, the no-essence way out, and the result's speech choice.
#include "game/screens/operator/csAwakenView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/protocol/zgsOperator.h"
#include "game/screens/operator/OperatorScreenTest.h"
#include "game/screens/operator/csAwakenpopups.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/operator/csPublicEssencepopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSpeech.h"
#include "testkit/StubNavigator.h"

namespace {

using optest::Operator;

// Both follow kEssencebase: 300000 + 3 for the operator's own item and 300000 + 3 * 10000 for the
// public one of its star.
constexpr int32_t kEssence = 300003;        // operator 3's own essence
constexpr int32_t kPublicEssence = 330000;  // star 3's public essence

// Compares without tolerance, so expected colours must match the engine's constants to the last
// digit, as the yellow further down does.
bool Same(eng::Color a, eng::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Steps 0 to 3 (0 is never shown); step 2 unlocks a passive skill and a skin for operator 3,
// step 3 only a skill for operator 4. Each step needs 10 essence.
class csAwakenViewTest : public optest::OperatorScreenTest {
protected:
    // Fills the data store before any screen opens, because the ladder reads the awakening table
    // while it is being filled.
    void SetUp() override {
        OperatorScreenTest::SetUp();
        // The fixed height matters to the band test, which converts units to pixels from 720.
        canvas->rectTransform()->SetSizeDelta({1280.f, 720.f});
        for (int32_t step = 0; step <= 3; ++step) {
            auto row = std::make_shared<jsOperatorawaken>();
            row->STEP = step;
            row->NEEDPIECES = 10;
            row->BIGICON = "Awaken/big-" + std::to_string(step);
            // Only index 2 carries a bonus, which is the entry read for operator 3: step 2 gives
            // 0.05 * 2 = 0.1, shown as "+10%". A lookup at another index would show "+0%".
            row->ATTACKDATA = std::vector<float>{0.f, 0.f, 0.05f * static_cast<float>(step), 0.f, 0.f};
            if (step == 2) {
                jsOperatorskill skill;
                skill.OPERATORINDEX = 3;
                skill.SKILLTYPE = "PASSIVE";
                row->SKILLDATA = std::vector<jsOperatorskill>{skill};
                // 5010 is the skin item that the speech test below grants or withholds.
                row->SKINDATA = std::vector<jsAwakenSkin>{{3, 5010, "Skins/tag-3"}};
            }
            if (step == 3) {
                row->ATTACKDATA = std::vector<float>{0.5f};  // no entry at operator 3's element
                jsOperatorskill skill;
                // The skill belongs to another operator, so a lookup that ignored the operator
                // index would show it on operator 3's row.
                skill.OPERATORINDEX = 4;
                skill.SKILLTYPE = "ACTIVE";
                row->SKILLDATA = std::vector<jsOperatorskill>{skill};
            }
            // Step 0 is stored as well, so the table has 4 entries while the ladder has 3 rows.
            // Tests of the scroll target and the slider width rely on that difference.
            Store().m_hashOperatorAwakens[step] = row;
        }
        opener = eng::GameObject::CreateUI("Opener", canvas);
        nav = std::make_unique<testkit::StubNavigator>();
        nav->lobby = lobby;
    }
    void TearDown() override {
        // The navigator holds the lobby pointer given to it in SetUp, so it goes before the base
        // fixture is torn down.
        nav.reset();
        OperatorScreenTest::TearDown();
    }
    // Reaches the ladder the way a player does: the step is written to the owned record, the
    // detail screen is filled from it and its button pressed. Returns null if the button cannot be
    // pressed or no ladder appears, so callers assert on the result first.
    csAwakenView* Open(int32_t step) {
        um->m_hashMyoperators.at(kOwned).m_iAwaken = step;
        auto* detail = hub->ShowOperatorSetting(opener)->GetComponent<csOperatorSetting>();
        detail->InitOperatorSetting(um->m_hashMyoperators.at(kOwned), true, false, nullptr);
        // The children are searched from the last backwards, so an earlier ladder that still
        // awaits destruction is not returned.
        if (!Press(detail, "Content/Awakenview")) return nullptr;
        // The newest one: a closed screen is only destroyed at the frame's end.
        for (int i = canvas->childCount() - 1; i >= 0; --i)
            if (auto* view = canvas->GetChild(i)->GetComponent<csAwakenView>()) return view;
        return nullptr;
    }
    // Step 0 has no row, so index i stands for step i + 1.
    static csAwakentable* Row(csAwakenView* view, int i) {
        return view->m_tfAwakenparent->GetChild(i)->GetComponent<csAwakentable>();
    }
    static eng::Color Dot(csAwakenView* view, int i) {
        return view->m_tfNemoparent->GetChild(i)->GetComponent<eng::Image>()->color();
    }
    static PacketEntry Succ(int32_t step, std::vector<ZGS_MYITEM> items, ZgsQuestcounts quests) {
        ZGS_OPERATOR_AWAKEN_SUCC_U rec;
        rec.m_iOperator = kOwned;
        rec.m_iAwakenstep = step;
        // The count is taken before the list is moved into the record; after the move the size
        // could no longer be relied on.
        rec.m_iItemcount = static_cast<int32_t>(items.size());
        rec.m_arrItems = std::move(items);
        rec.m_iNewquestcount = quests;
        return testkit::Reply(ZGSProtocol::ZGS_OPERATOR_AWAKEN_SUCC_U, rec);
    }
    // Taps row i and confirms the question popup.
    bool Confirm(csAwakenView* view, int i) {
        // Returns false if the tap did not open the question, in which case OK is not pressed and
        // no request goes out.
        Row(view, i)->OnClickedAwaken();
        return view->m_Questionpopup->gameObject()->activeSelf() && Press(view, "Questionpopup/OK");
    }

    eng::GameObject* opener = nullptr;
    std::unique_ptr<testkit::StubNavigator> nav;
};

TEST_F(csAwakenViewTest, CoversDotsAndScrollFollowTheStepReached) {
    const eng::Color Y{1.f, 0.92156863f, 0.015686275f, 1.f}, W{1.f, 1.f, 1.f, 1.f}, K{0.f, 0.f, 0.f, 1.f};
    // Each case lists what the rows and dots of steps 1 to 3 show. With step 3 reached there is no
    // next step, so next stays 0: no dot is yellow, no row is locked, and the target becomes (0 -
    // 1) / (4 - 4.7).
    const struct {
        int32_t step;
        std::vector<bool> clear, locked;
        std::vector<eng::Color> dots;
        float scroll;  // (next - 1) / (N - 4.7) with N = 4 entries, step 0 included
    } cases[] = {
        {0, {false, false, false}, {false, true, true}, {Y, K, K}, 0.f},
        {1, {true, false, false}, {false, false, true}, {W, Y, K}, 1.f / -0.7f},
        {3, {true, true, true}, {false, false, false}, {W, W, W}, -1.f / -0.7f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        csAwakenView* view = Open(c.step);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->m_tfAwakenparent->childCount(), 3);  // step 0 is not shown
        ASSERT_EQ(view->m_tfNemoparent->childCount(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Row(view, i)->m_objClearback->activeSelf(), c.clear[i]) << i;
            EXPECT_EQ(Row(view, i)->m_objUnlockback->activeSelf(), c.locked[i]) << i;
            EXPECT_TRUE(Same(Dot(view, i), c.dots[i])) << i;
        }
        EXPECT_FLOAT_EQ(view->m_fScrollTarget, c.scroll);
        // The width counts all 4 table entries, although only 3 rows are placed.
        EXPECT_FLOAT_EQ(view->m_sldLader->gameObject()->rectTransform()->sizeDelta().x, 3 * 10.f + 4 * 30.f);
        view->OnClickedExit();
        // The detail screen is removed at once, as no frame passes between the cases and the next
        // Open places another one.
        eng::DestroyImmediate(canvas->FindChild("OperatorSetting(Clone)"));
    }
}

// The screen stands at the canvas's centre, far from the world's origin: every row still shows its
// controls, its essence plus among them. A row moved from the viewport's centre shows them from 15
// units left to 20 right, the 720-pixel canvas being 10 units high.
TEST_F(csAwakenViewTest, RowsShowTheirControlsNearTheLaddersMiddle) {
    csAwakenView* view = Open(0);
    ASSERT_NE(view, nullptr);
    // Guards the conversion below: 720 pixels over 10 units make 72 pixels a unit.
    ASSERT_EQ(canvas->rectTransform()->rect().height, 720.f);
    // The ladder must stand more than 20 units from the origin, past the band's wider limit. Only
    // then would distances measured from the world's origin instead of the viewport hide the rows
    // and fail the test.
    ASSERT_GT(view->m_tfAwakenparent->transform()->position().x, 20.f);
    // The scroll callback is called by hand, since the band is worked out there and not when the
    // rows are placed.
    view->OnAwakenlistChanged();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Row(view, i)->gameObject()->FindChild("Content")->activeSelf()) << i;
        EXPECT_TRUE(Row(view, i)->gameObject()->FindChild("Content/Plus")->activeInHierarchy()) << i;
    }
    const struct {
        float units;
        bool shown;
    } cases[] = {{0.f, true}, {-15.f, true}, {20.f, true}, {-15.5f, false}, {20.5f, false}, {-40.f, false}};
    // Both limits belong to the band: -15 and 20 are still shown, while half a unit further out on
    // either side is hidden.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        // -15 units become -1080 pixels in the row's local position.
        Row(view, 1)->transform()->SetLocalPosition({c.units * 72.f, 0.f, 0.f});
        view->OnAwakenlistChanged();
        EXPECT_EQ(Row(view, 1)->gameObject()->FindChild("Content")->activeSelf(), c.shown);
        // Row 0 has not moved, so hiding its neighbour must leave it shown.
        EXPECT_TRUE(Row(view, 0)->gameObject()->FindChild("Content")->activeSelf());
    }
}

TEST_F(csAwakenViewTest, RowShowsBonusSkillSkinAndEssenceAgainstTheNeed) {
    // One piece below the need of 10, the closest count that must still be red.
    Own(kEssence, 9);
    csAwakenView* view = Open(0);
    ASSERT_NE(view, nullptr);
    csAwakentable* second = Row(view, 1);  // step 2
    EXPECT_EQ(Label(second, "Content/Awakennum"), "02");
    EXPECT_EQ(Label(second, "Content/Attack"), "+10%");
    // The skill panel is never switched on by the row; it must merely not have been switched off.
    EXPECT_TRUE(second->m_Skillback->activeSelf());
    EXPECT_TRUE(second->m_imgSkillicon->gameObject()->FindChild("Marks")->FindChild("PASSIVE")->activeSelf());
    // Only the mark named after the skill's type lights up; the others keep the prefab's inactive
    // state.
    EXPECT_FALSE(second->m_imgSkillicon->gameObject()->FindChild("Marks")->FindChild("WEAPON")->activeSelf());
    EXPECT_TRUE(second->m_Skinback->activeSelf());
    EXPECT_EQ(Label(second, "Content/Essence/Icon/Count/Text"), "9");
    EXPECT_EQ(Label(second, "Content/Needcount"), "10");
    EXPECT_TRUE(Same(second->m_strNeedcount->color(), {1.f, 0.f, 0.f, 1.f}));
    EXPECT_EQ(Label(Row(view, 2), "Content/Attack"), "+0%");  // the element lies beyond the list
    // Step 3 unlocks a skill only for another operator, and no skin.
    EXPECT_FALSE(Row(view, 2)->m_Skillback->activeSelf());
    // A step without SKINDATA hides the skin panel.
    EXPECT_FALSE(Row(view, 2)->m_Skinback->activeSelf());
}

TEST_F(csAwakenViewTest, PublicEssenceCountHasThousandsSeparators) {
    const struct {
        int32_t count;
        const char* shown;
    } cases[] = {{0, "0"}, {7, "7"}, {1234, "1,234"}};
    for (const auto& c : cases) {
        // The stock is set before Open, because the label is written while the screen is being
        // filled.
        Own(kPublicEssence, c.count);
        csAwakenView* view = Open(0);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Label(view, "Essencecount"), c.shown);
        view->OnClickedExit();
    }
}

TEST_F(csAwakenViewTest, OnlyTheNextStepOpensTheQuestion) {
    csAwakenView* view = Open(1);
    ASSERT_NE(view, nullptr);
    // The two rows are turned down in different places: row 0, step 1, by its clear cover in the
    // row itself, and row 2, step 3, by the step check in SelectAwaken.
    for (int i : {0, 2}) {
        Row(view, i)->OnClickedAwaken();
        EXPECT_FALSE(view->m_Questionpopup->gameObject()->activeSelf()) << i;
    }
    Row(view, 1)->OnClickedAwaken();
    EXPECT_TRUE(view->m_Questionpopup->gameObject()->activeSelf());
    // The no-essence popup learns its row when the question opens, before any answer from the
    // server.
    EXPECT_EQ(view->m_Noessencepopup->m_Awakentable.get(), Row(view, 1));
    EXPECT_TRUE(Press(view, "Questionpopup/Cancel"));
    EXPECT_FALSE(view->m_Questionpopup->gameObject()->activeSelf());
    // Cancelling must not send anything; the request starts only with the confirmation.
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_OPERATOR_AWAKEN).empty());
}

TEST_F(csAwakenViewTest, QuestionShowsTheNeedRedOnlyWhenShort) {
    const struct {
        int32_t owned;
        bool red;
    } cases[] = {{10, false}, {9, true}, {0, true}};
    // 10 of 10 is the limit that still counts as enough, 9 is the first count that is short, and 0
    // covers an item not held.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owned);
        Own(kEssence, c.owned);
        csAwakenView* view = Open(1);
        ASSERT_NE(view, nullptr);
        // Step 1 is reached, so row 1 is step 2, the step with the skill and the +10% bonus
        // checked below.
        Row(view, 1)->OnClickedAwaken();
        csAwakenquestionpopup* q = view->m_Questionpopup.get();
        EXPECT_EQ(Label(q, "Needcount"), "x10");
        EXPECT_EQ(Label(q, "Mycount"), std::to_string(c.owned));
        EXPECT_TRUE(Same(q->m_strNeedcount->color(),
                         c.red ? eng::Color{1.f, 0.f, 0.f, 1.f} : eng::Color{1.f, 1.f, 1.f, 1.f}));
        EXPECT_EQ(Label(q, "Attack"), "+10%");
        EXPECT_TRUE(q->m_Skillback->activeSelf());
        EXPECT_EQ(SpriteName(q->m_imgLeftSkillicon_common.get()), "");  // sprites are not registered
        view->OnClickedExit();
    }
}

TEST_F(csAwakenViewTest, SuccessStoresStepAndItemsRebuildsTheLadderAndShowsTheResult) {
    // All four counters start alike, so the check further down shows which of them the reply
    // changed.
    um->m_iNewquestcount = {4, 4, 4, 4};
    csAwakenView* view = Open(0);
    ASSERT_NE(view, nullptr);
    // The answer is scripted before the confirmation, so it is waiting when the request goes out.
    // It carries one item already known to these tests and one, 777, that the user does not hold.
    Script(ZGSProtocol::ZGS_OPERATOR_AWAKEN, {Succ(1, {{kEssence, 5}, {777, 2}}, {0, 3, 0, 0})});
    ASSERT_TRUE(Confirm(view, 0));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_OPERATOR_AWAKEN));
    const auto sent = Sent(ZGSProtocol::ZGS_OPERATOR_AWAKEN);
    // One confirmation makes exactly one request.
    ASSERT_EQ(sent.size(), 1u);
    ZGS_OPERATOR_AWAKEN req;
    const auto reqAsked = testkit::Asked<ZGS_OPERATOR_AWAKEN>(sent[0].m_arrPayload);
    ASSERT_TRUE(reqAsked);
    req = *reqAsked;
    // The request carries the unique index of the owned record, not the operator's kind.
    EXPECT_EQ(req.m_iOperator, kOwned);
    EXPECT_EQ(req.m_iAwakenstep, 1);

    EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_iAwaken, 1);
    // The screen holds its own copy of the record, so it is checked apart from the stored one
    // above.
    EXPECT_EQ(view->m_Myoperator.m_iAwaken, 1);
    EXPECT_EQ(um->m_hashMyitems.at(kEssence).m_iCount, 5);
    EXPECT_EQ(um->m_hashMyitems.at(777).m_iCount, 2);  // an item never held is added
    // A 0 in the reply leaves the counter as it was, while the 3 replaces the 4 in the second
    // place.
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{4, 3, 4, 4}));
    EXPECT_EQ(hub->Count("RefreshQuest"), 1);
    EXPECT_TRUE(Row(view, 0)->m_objClearback->activeSelf());
    // Step 2 has become the next one, so the rebuilt row has lost its lock.
    EXPECT_FALSE(Row(view, 1)->m_objUnlockback->activeSelf());
    EXPECT_TRUE(view->m_AwakenResult->gameObject()->activeSelf());
    EXPECT_TRUE(Popups().empty());

    // Back on the detail screen, which shows the new step.
    view->OnClickedExit();
    // The detail screen opened first is still on the canvas; leaving the ladder refills it with
    // the new record.
    auto* detail = canvas->FindChild("OperatorSetting(Clone)")->GetComponent<csOperatorSetting>();
    EXPECT_EQ(detail->m_lpOperator.m_iAwaken, 1);
}

TEST_F(csAwakenViewTest, RefusalsChangeNothingAndCode1OffersTheWayOut) {
    const struct {
        int32_t result;
        bool noessence;
    } cases[] = {{1, true}, {2, false}, {0, false}};
    // Code 0 is a refusal like 2: it must show the failure text and not pass for a success.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // Texts shown in an earlier case would otherwise still be listed and break the exact
        // comparison.
        ClearPopups();
        csAwakenView* view = Open(0);
        ASSERT_NE(view, nullptr);
        Script(ZGSProtocol::ZGS_OPERATOR_AWAKEN, {testkit::Reply(ZGSProtocol::ZGS_OPERATOR_AWAKEN_FAIL_U,
                                                                 ZGS_OPERATOR_AWAKEN_FAIL_U{c.result})});
        // The log of sent requests carries over from case to case, so the wait is for one more
        // than were there before.
        const size_t before = Sent(ZGSProtocol::ZGS_OPERATOR_AWAKEN).size();
        ASSERT_TRUE(Confirm(view, 0));
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_OPERATOR_AWAKEN, before + 1));
        EXPECT_EQ(view->m_Noessencepopup->gameObject()->activeSelf(), c.noessence);
        // Code 1 opens the no-essence popup in place of the text, never both.
        EXPECT_EQ(Popups(), c.noessence ? std::vector<std::string>{}
                                        : std::vector<std::string>{csRequestTask::kFailText});
        EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_iAwaken, 0);
        EXPECT_FALSE(view->m_AwakenResult->gameObject()->activeSelf());
        view->OnClickedExit();
    }
}

TEST_F(csAwakenViewTest, SuccessThatDoesNotDecodeAppliesNothing) {
    csAwakenView* view = Open(0);
    ASSERT_NE(view, nullptr);
    // The frame has the success opcode but ends after the first field. Its opcode is not 0, so
    // ProcessOperatorAwaken shows the failure text, and the operator that was read must not be
    // changed.
    Script(ZGSProtocol::ZGS_OPERATOR_AWAKEN,
           {testkit::Frame(ZGSProtocol::ZGS_OPERATOR_AWAKEN_SUCC_U, [](proto::Writer& w) {
               w.I32(kOwned);
               return 4;  // cut after the operator
           })});
    ASSERT_TRUE(Confirm(view, 0));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_OPERATOR_AWAKEN));
    EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_iAwaken, 0);
    EXPECT_EQ(Popups(), std::vector<std::string>{csRequestTask::kFailText});
    EXPECT_FALSE(view->m_AwakenResult->gameObject()->activeSelf());
}

TEST_F(csAwakenViewTest, NoEssencePopupOpensTheExchangeForItsRowOrTheMissionMap) {
    // 40 public pieces are more than enough to cover the 7 missing ones, so the proposed amount is
    // set by the need and not by the stock.
    Own(kPublicEssence, 40);
    Own(kEssence, 3);
    csAwakenView* view = Open(1);
    ASSERT_NE(view, nullptr);
    // The tap stores the row in the no-essence popup, and cancelling the question does not clear
    // it. The popup can then be shown by hand, without a refusal from the server.
    Row(view, 1)->OnClickedAwaken();
    ASSERT_TRUE(Press(view, "Questionpopup/Cancel"));
    view->m_Noessencepopup->gameObject()->SetActive(true);
    ASSERT_TRUE(Press(view, "Noessencepopup/Exchange"));
    EXPECT_FALSE(view->m_Noessencepopup->gameObject()->activeSelf());
    csPublicEssencepopup* exchange = nullptr;
    // The exchange is placed on the canvas by the screen, not inside it, so it is searched among
    // the canvas's children.
    for (int i = 0; i < canvas->childCount(); ++i)
        if (auto* p = canvas->GetChild(i)->GetComponent<csPublicEssencepopup>()) exchange = p;
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(exchange->m_iEssenceitemindex, kEssence);
    // The opener is the ladder screen itself, which the popup received through the row's plus
    // handler.
    EXPECT_EQ(exchange->m_objOpener.get(), view->gameObject());
    EXPECT_EQ(exchange->Amount(), 7);  // the missing pieces: 10 needed, 3 owned
    // The reference empties once the popup is destroyed, which gives the wait below something to
    // test; the raw pointer would not show it.
    const eng::Ref<csPublicEssencepopup> gone(exchange);
    ASSERT_TRUE(Press(exchange, "Cancel"));  // the exchange closed: the view is on top again
    ASSERT_TRUE(StepUntil([&] { return !gone; }));

    // The exchange button has closed this popup, so it is shown again for its second way out.
    view->m_Noessencepopup->gameObject()->SetActive(true);
    ASSERT_TRUE(Press(view, "Noessencepopup/Mission"));
    EXPECT_EQ(nav->calls, std::vector<std::string>{"GotoMissionmap2(1)"});
}

// The banner's purchase: the offer's market row is asked in the buy popup; its answer says the
// refusal's text or, bought, turns the popup into the notice and hides the banner.
TEST_F(csAwakenViewTest, TheBannersPurchaseAsksTheOfferAndAnswersByName) {
    // Registered before the ladder is opened, so that the banner's card can carry the component
    // checked below.
    optest::Marketcard::Register();
    csAwakenView* view = Open(0);
    ASSERT_NE(view, nullptr);
    eng::GameObject* banner = view->m_objMarketplentitem.get();
    ASSERT_NE(banner->GetChild(0)->GetComponent<optest::Marketcard>(), nullptr);
    // The index is still 0 and the table has no such row, so OnClickedMarketplanetitem returns
    // before it reaches the hub.
    view->OnClickedMarketplanetitem();  // no market row under index 0: nothing
    auto market = std::make_optional<csIntTable<csRow>>();
    (*market)[77] = uitest::Row({{"INDEX", "77"}});
    Store().m_hashMarketplanetcsvs[0] = market;
    // Points the banner at the row stored just above; the screen does not fill this index itself.
    view->m_iMarketplanetindex = 77;
    // InitAwakenView hides the banner, so it is shown by hand before its button can be pressed.
    banner->SetActive(true);
    ASSERT_TRUE(Press(banner, "Itembig/Button"));
    EXPECT_EQ(hub->Count("ShowMarketplanetBuypopup 77 0 0"), 1);
    // Counts every call by its prefix, whatever its numbers. The exact match above would miss a
    // call made with index 0.
    int asked = 0;
    for (const std::string& call : hub->calls) asked += call.rfind("ShowMarketplanetBuypopup", 0) == 0;
    EXPECT_EQ(asked, 1) << "the tap without a market row asked nothing";

    // One mail is already counted, so the sum after the purchase tells adding from replacing.
    um->m_iNewmailcount = 1;
    AnswerPurchase(view->gameObject(), testkit::Reply(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U,
                                                      ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U{2}));
    EXPECT_EQ(Popups(), std::vector<std::string>{"이미 보유한 아이템입니다."});
    // A refusal keeps the banner, as ProcessBuyMymarketplanetItem hides it only after a purchase.
    EXPECT_TRUE(banner->activeSelf());
    ClearPopups();
    ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U ok;
    ok.m_iNewmailcount = 2;
    const int rows = view->m_tfAwakenparent->childCount();
    AnswerPurchase(view->gameObject(), testkit::Reply(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U, ok));
    // 1 held before plus 2 from the reply make 3.
    EXPECT_EQ(um->m_iNewmailcount, 3);
    EXPECT_EQ(hub->Count("RefreshMail"), 1);
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_EQ(view->m_tfAwakenparent->childCount(), rows);  // the ladder is not rebuilt
    EXPECT_TRUE(Popups().empty());
}

TEST_F(csAwakenViewTest, UnownedOperatorOpensNoLadder) {
    auto* detail = hub->ShowOperatorSetting(opener)->GetComponent<csOperatorSetting>();
    // The operator is named by its kind here, not by an owned record as in Open.
    detail->InitOperatorSetting(4, false, nullptr);
    // The result of the press is ignored: whether or not the button can be pressed, what counts is
    // that no ladder appears.
    Press(detail, "Content/Awakenview");
    for (int i = 0; i < canvas->childCount(); ++i)
        EXPECT_EQ(canvas->GetChild(i)->GetComponent<csAwakenView>(), nullptr);
}

// The result's line: the skin lines need the operator's first skin of item class 10 owned.
TEST_F(csAwakenViewTest, ResultSpeechPicksSkinOrNormalLines) {
    using Table = csIntTable<std::vector<std::string>>;
    const struct {
        const char* name;
        bool ownskin, skintable, skinsituation, skins;
        const char* line;  // none: no balloon
        int32_t voice;
    } cases[] = {
        {"owned skin", true, true, true, true, "skin line", 3},
        {"skin not owned", false, true, true, true, "normal line", 0},
        {"owned, table lacks 12", true, true, false, true, nullptr, 0},
        {"owned, no skin table", true, false, false, true, "normal line", 0},
        {"no skins", true, true, true, false, "normal line", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        csJsondatas& db = Store();
        db.m_hashOperatorspeeches2[3] = Table{{12, {"normal line"}}};
        // Emptied on every pass, so a skin table from the case before cannot leak into one that
        // has none.
        db.m_hashOperatorspeecheskin[3].reset();
        if (c.skintable)
            db.m_hashOperatorspeecheskin[3] =
                c.skinsituation ? Table{{12, {"skin line"}}} : Table{{9, {"bed line"}}};
        // The skin is taken away first and granted only where the case asks for it, so the order
        // of the cases does not matter.
        um->m_hashMyitems.erase(5010);
        if (c.ownskin) Own(5010, 1);
        // A copy is kept because one case erases the entry; it is put back at the end of the loop
        // for the next one.
        auto skins = db.m_hashOperatorSkindatas[3];
        if (!c.skins) db.m_hashOperatorSkindatas.erase(3);
        // The seed is fixed, and every list holds a single line, so the draw cannot change the
        // expected text.
        eng::RandomSource random(7);
        const auto line = csAwakenResult::ChooseSpeech(db, *um, 3, &random);
        if (c.line == nullptr) {
            EXPECT_FALSE(line.has_value());
        } else {
            ASSERT_TRUE(line.has_value());
            EXPECT_EQ(line->text, c.line);
            EXPECT_EQ(line->voice, c.voice);
        }
        db.m_hashOperatorSkindatas[3] = skins;
    }
}

TEST_F(csAwakenViewTest, ResultShowsTheLineInTheBalloonAndClosesOnTheBackKey) {
    // The list has one line, so a balloon is certain and does not depend on the draw.
    Store().m_hashOperatorspeeches2[3] = csIntTable<std::vector<std::string>>{{12, {"stronger"}}};
    csAwakenView* view = Open(1);
    ASSERT_NE(view, nullptr);
    csAwakenResult* result = view->m_AwakenResult.get();
    result->gameObject()->SetActive(true);
    // The result is filled directly with step 2, the step that has both a skill and a skin for
    // operator 3, so no request is needed.
    result->InitAwakenResult(view->m_Myoperator, *Store().m_hashOperatorAwakens.at(2));
    EXPECT_TRUE(result->m_Balloon->gameObject()->activeSelf());
    EXPECT_TRUE(result->m_Skillback->activeSelf());
    EXPECT_TRUE(result->m_Skinback->activeSelf());
    EXPECT_EQ(Label(result, "Attack"), "+10%");
    // The key stays held while frames run and is let go once the result has closed, or after the
    // limit of 120 has failed the test.
    HoldBack(true);
    ASSERT_TRUE(StepUntil([&] { return !result->gameObject()->activeSelf(); }, 120));
    HoldBack(false);
    EXPECT_TRUE(view->gameObject()->activeSelf());  // the screen itself stays
}

}  // namespace
