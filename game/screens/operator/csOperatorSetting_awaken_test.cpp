// The awaken button (awakening and recruitment), its hold repeat, the rank purchase through the
// market and the rank-up result it opens.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csBundleManager.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsOperator.h"
#include "game/screens/operator/OperatorScreenTest.h"
#include "game/screens/operator/csOperatorRankupResult.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/ui/csIcon.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csOperatorrecvPopup.h"
#include "game/ui/csRequestTask.h"
#include "testkit/ServerState.h"

namespace {

using optest::Operator;

// Awakening steps 1 and 2, each taking 10 essence; recruitment takes 50.
class csOperatorSettingAwaken : public optest::OperatorScreenTest {
protected:
    // The rows and the price are put in the store before a test opens the screen. With rows for
    // steps 1 and 2 only, a lookup of step 3 finds nothing, which is how the hold test reaches the
    // end of the awakenings.
    void SetUp() override {
        OperatorScreenTest::SetUp();
        canvas->rectTransform()->SetSizeDelta({1280.f, 720.f});
        opener = eng::GameObject::CreateUI("Opener", canvas);
        for (int32_t step = 1; step <= 2; ++step) {
            // A new row object for each step: the table keeps shared pointers, so one object made
            // outside the loop would end up as step 2 under both keys.
            auto row = std::make_shared<jsOperatorawaken>();
            row->STEP = step;
            row->NEEDPIECES = 10;
            row->ATTACKDATA = std::vector<float>(6, 0.f);
            Store().m_hashOperatorAwakens[step] = row;
        }
        Store().m_iPickoveresse = 50;
    }
    // Fills the screen from the record the player holds at this moment, so a test that wants
    // another rank, level or step has to change um first. The at() throws if the record was
    // erased.
    csOperatorSetting* Open() {
        auto* view = hub->ShowOperatorSetting(opener)->GetComponent<csOperatorSetting>();
        view->InitOperatorSetting(um->m_hashMyoperators.at(kOwned), true, false, nullptr);
        return view;
    }
    // The overload for a kind the player does not own. There is no record to hand over, so the
    // screen's m_lpOperator keeps unique index 0 until a recruitment succeeds.
    csOperatorSetting* OpenKind(int32_t kind) {
        auto* view = hub->ShowOperatorSetting(opener)->GetComponent<csOperatorSetting>();
        view->InitOperatorSetting(kind, false, nullptr);
        return view;
    }
    // The essence argument is the count left after paying, not the price: from 25 with a step of
    // 10, a test passes 15. The quest counts differ from zero in slot 2 alone, so a count stored
    // under the wrong index is noticed.
    static PacketEntry AwakenSucc(int32_t step, int32_t essence) {
        ZGS_OPERATOR_AWAKEN_SUCC_U rec;
        rec.m_iOperator = kOwned;
        rec.m_iAwakenstep = step;
        rec.m_iItemcount = 1;
        rec.m_arrItems = {{300003, essence}};
        rec.m_iNewquestcount = {0, 0, 2, 0};
        return testkit::Reply(ZGSProtocol::ZGS_OPERATOR_AWAKEN_SUCC_U, rec);
    }
    // Counts from the start of the test, over every screen opened in it. The hold test therefore
    // expects 0, then 2, then 3 rather than starting again for its second screen.
    int Awakenings() const { return static_cast<int>(Sent(ZGSProtocol::ZGS_OPERATOR_AWAKEN).size()); }
    eng::GameObject* opener = nullptr;
};

// The reply's numbers are what must end up in the player's state and on the screen. The request
// and the busy flag are checked first, then the stored values, then the effect, which needs frames
// to run.
TEST_F(csOperatorSettingAwaken, AwakeningStoresTheStepItemsAndCountsAndPlaysTheEffect) {
    Own(300003, 25);
    csOperatorSetting* view = Open();
    Script(ZGSProtocol::ZGS_OPERATOR_AWAKEN, {AwakenSucc(1, 15)});
    ASSERT_TRUE(Press(view, "Content/Awaken"));
    // Checked before Settle, while the answer is still outstanding; the exit on the next line is
    // refused because of this flag.
    EXPECT_TRUE(view->m_bAwakenbusy);
    view->OnClickExit();  // refused while the request runs
    EXPECT_TRUE(view->gameObject()->activeSelf());
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_OPERATOR_AWAKEN));
    // The payload is decoded back into its record. A payload that cannot be read makes value()
    // throw, so the test fails here rather than comparing default numbers.
    const auto sent =
        testkit::Asked<ZGS_OPERATOR_AWAKEN>(Sent(ZGSProtocol::ZGS_OPERATOR_AWAKEN)[0].m_arrPayload).value();
    EXPECT_EQ(sent.m_iOperator, kOwned);
    // The step asked for is the one to reach, not the one held: the operator stands at 0, so 1 is
    // sent.
    EXPECT_EQ(sent.m_iAwakenstep, 1);
    // The player's state and the record the screen shows are checked apart; updating just one of
    // them would leave the screen and the roster disagreeing about the step.
    EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_iAwaken, 1);
    EXPECT_EQ(view->m_lpOperator.m_iAwaken, 1);
    EXPECT_EQ(um->m_hashMyitems.at(300003).m_iCount, 15);
    EXPECT_EQ(um->m_iNewquestcount[2], 2);
    EXPECT_EQ(hub->Count("RefreshQuest"), 1);
    // The event's name is joined from the operator's kind and the new step: kind 3 reaching step 1
    // gives OPERATORAWAKEN_3_1.
    ASSERT_TRUE(devices.Analytics().Logged("OPERATORAWAKEN_3_1"));
    EXPECT_EQ(devices.Analytics().Events().back().params,
              (eng::EventParams{
                  {"item_id", "4321"}, {"item_name", ""}, {"OPERATORINDEX", "3"}, {"OPERATORAWAKEN", "1"}}));
    // The effect must be seen on before it is awaited off. Without this check the last line would
    // pass at once if the effect had not played at all.
    EXPECT_TRUE(StepUntil([&] { return view->m_objAwakenup->activeSelf(); }, 3));
    EXPECT_TRUE(StepUntil([&] { return !view->m_bAwakenbusy; }, 30));
    EXPECT_TRUE(StepUntil([&] { return !view->m_objAwakenup->activeSelf(); }, 60));
}

TEST_F(csOperatorSettingAwaken, RefusalsShowTheGenericTextExceptCode1) {
    const struct {
        int32_t result;
        bool popup;
    } cases[] = {{1, false}, {2, true}, {0, true}};
    // One grant serves all three cases, since a refused awakening spends nothing and 25 covers the
    // 10 of step 1 each time.
    Own(300003, 25);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        ClearPopups();
        csOperatorSetting* view = Open();
        // The refusal is queued before the click, so the request finds its answer waiting.
        Script(ZGSProtocol::ZGS_OPERATOR_AWAKEN, {testkit::Reply(ZGSProtocol::ZGS_OPERATOR_AWAKEN_FAIL_U,
                                                                 ZGS_OPERATOR_AWAKEN_FAIL_U{c.result})});
        // The server's list of requests grows across the cases, so the wait is for one more than
        // before. A fixed count of 1 would be met by the first case's request from then on.
        const size_t before = Sent(ZGSProtocol::ZGS_OPERATOR_AWAKEN).size();
        view->OnClickedAwaken();
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_OPERATOR_AWAKEN, before + 1));
        EXPECT_EQ(Popups(),
                  c.popup ? std::vector<std::string>{csRequestTask::kFailText} : std::vector<std::string>{});
        EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_iAwaken, 0);
        EXPECT_TRUE(StepUntil([&] { return !view->m_bAwakenbusy; }, 30));  // cleared on failure too
        eng::DestroyImmediate(view->gameObject());
    }
}

// Three phases share one running request count: a hold let go early, a hold that runs out of
// steps, and a hold that runs out of essence.
TEST_F(csOperatorSettingAwaken, HoldRepeatsUntilReleaseNoNextStepOrShortEssence) {
    // A short hold sends nothing.
    Own(300003, 25);
    csOperatorSetting* view = Open();
    // The release comes at 0.4 s, before the repeat has started. The further second shows that
    // letting go cancels the pending repeat and does not merely put it off.
    view->OnPointerdownAwaken();
    stepper.RunFor(0.4f);
    view->OnPointerupAwaken();
    stepper.RunFor(1.f);
    EXPECT_EQ(Awakenings(), 0);

    // Held on: step 1, step 2, then no step 3.
    Script(ZGSProtocol::ZGS_OPERATOR_AWAKEN, {AwakenSucc(1, 15)});
    // Each Script call holds the answer for one request, used in order. The essence goes from 25
    // to 15 to 5.
    Script(ZGSProtocol::ZGS_OPERATOR_AWAKEN, {AwakenSucc(2, 5)});
    view->OnPointerdownAwaken();
    // The request count rises before the reply is handled, so the shown step is awaited as well;
    // the count alone could stop the wait with step 2 still on its way.
    ASSERT_TRUE(StepUntil([&] { return Awakenings() == 2 && view->m_lpOperator.m_iAwaken == 2; }));
    // The button is still down for these two seconds. There is no row for step 3 and 5 essence is
    // left, so the count has to stay at 2.
    stepper.RunFor(2.f);
    EXPECT_EQ(Awakenings(), 2);
    view->OnPointerupAwaken();

    // The essence runs short of the next step's 10 after one step.
    um->m_hashMyoperators[kOwned].m_iAwaken = 0;
    // 12 essence pays for one step and leaves 2, which is under the 10 of step 2. The row for step
    // 2 exists, so here it is the shortage that ends the repeat.
    Own(300003, 12);
    // Opened again so that the screen is filled from the record just put back to step 0.
    view = Open();
    Script(ZGSProtocol::ZGS_OPERATOR_AWAKEN, {AwakenSucc(1, 2)});
    view->OnPointerdownAwaken();
    ASSERT_TRUE(StepUntil([&] { return Awakenings() == 3 && !view->m_bAwakenbusy; }));
    stepper.RunFor(2.f);
    EXPECT_EQ(Awakenings(), 3);
}

TEST_F(csOperatorSettingAwaken, RecruitmentNeedsTheEssenceAndShowsTheNewOperator) {
    csOperatorSetting* view = OpenKind(4);
    // The essence is granted after the screen was filled, here and at 50 below. The press
    // therefore has to read the amount held at that moment, not one remembered from opening.
    Own(300004, 49);
    view->OnClickedAwaken();
    // A few frames give a wrongly made request time to leave; an empty list straight after the
    // click would prove little.
    stepper.Step(5);
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_BUY_OPERATOR).empty());

    Own(300004, 50);  // exactly enough
    ZGS_BUY_OPERATOR_SUCC_U rec;
    // As in an awakening, the reply carries what is left, not the price: 50 held minus 50 spent is
    // 0.
    rec.m_arrCostitem[0] = {300004, 0};
    rec.m_arrOperators[0] = Operator(777, 4, u"C", 1);
    Script(ZGSProtocol::ZGS_BUY_OPERATOR, {testkit::Reply(ZGSProtocol::ZGS_BUY_OPERATOR_SUCC_U, rec)});
    ASSERT_TRUE(Press(view, "Content/Awaken"));
    EXPECT_FALSE(view->m_bAwakenbusy);  // recruitment sets no flag
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_OPERATOR));
    // A recruitment names the kind, 4. The unique index 777 is not known until the server has
    // answered.
    EXPECT_EQ(testkit::Asked<ZGS_BUY_OPERATOR>(Sent(ZGSProtocol::ZGS_BUY_OPERATOR)[0].m_arrPayload)
                  .value()
                  .m_iOperator,
              4);
    ASSERT_EQ(um->m_hashMyoperators.count(777), 1u);
    EXPECT_EQ(um->m_hashMyitems.at(300004).m_iCount, 0);
    // The screen turns from the kind to the new record 777, and the button's caption changes with
    // it because the next action is an awakening.
    EXPECT_EQ(view->m_lpOperator.m_iUniqindex, 777);
    EXPECT_EQ(Label(view, "Content/Awaken/text"), "Awaken");
    ASSERT_EQ(hub->added.size(), 1u);
    EXPECT_EQ(hub->added[0].m_iUniqindex, 777);
    // The received popup is made directly under the canvas, so looking through the canvas's own
    // children is enough to find it.
    bool received = false;
    for (int i = 0; i < canvas->childCount(); ++i)
        received |= canvas->GetChild(i)->GetComponent<csOperatorrecvPopup>() != nullptr;
    EXPECT_TRUE(received);
}

// A recruitment whose answer is lost, in every way a reply is damaged on its way, is learnt before
// the next press sends it again: the player's state is read again (a login). One the server took
// (the essence spent, the operator filed) is not sent again and shows the operator recruited; one
// it did not take is sent once by the next press.
TEST_F(csOperatorSettingAwaken, ALostRecruitmentIsLearntBeforeItIsSentAgain) {
    ZGS_BUY_OPERATOR_SUCC_U rec;
    rec.m_arrCostitem[0] = {300004, 0};
    rec.m_arrOperators[0] = Operator(777, 4, u"C", 1);
    // One good answer is used in two ways: damaged as the lost reply, and whole as the answer to
    // the second request when the server had not taken the first.
    const PacketEntry recruited = testkit::Reply(ZGSProtocol::ZGS_BUY_OPERATOR_SUCC_U, rec);
    // A login keeps only the items the tables know.
    if (!Store().m_hashIteminfo.count(300004))
        Store().m_hashIteminfo[300004] = std::make_shared<jsIteminfo>();
    // Running totals kept outside the loop, because the server's record of requests is not emptied
    // between cases. Each expected request raises its total by one just before it is awaited.
    size_t buys = 0, logins = 0;
    for (const testkit::LostPurchase& c : testkit::LostPurchases()) {
        SCOPED_TRACE(c.Name());
        // Undoes the recruitment of the case before: without this the player would still own 777
        // and have no essence, and the hub's list would already hold an entry.
        um->m_hashMyoperators.erase(777);
        hub->added.clear();
        Own(300004, 50);
        csOperatorSetting* view = OpenKind(4);
        server.ScriptBatch(proto::Op(ZGSProtocol::ZGS_BUY_OPERATOR),
                           testkit::DamagedBatch({recruited}, 0, c.how));
        ASSERT_TRUE(Press(view, "Content/Awaken"));
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_OPERATOR, ++buys));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(view->m_lpOperator.m_iUniqindex, 0) << "nothing shown recruited";
        // Whatever the lost reply showed is dropped, so the check for no popups at the end speaks
        // of the second press alone.
        ClearPopups();

        // The login's answer starts as a copy of the player's present state, in which the essence
        // is still 50 because the lost reply was not applied. For a taken purchase the copy is
        // then changed to what the server would hold: essence 0 and operator 777.
        ZGS_LOGIN_SUCC_U held = testkit::Holding(*um);
        ZGS_GET_MYOPERATORS_SUCC_U roster;
        for (const auto& [uniq, record] : um->m_hashMyoperators) roster.m_arrDatas.push_back(record);
        if (c.taken) {
            for (ZGS_MYITEM& item : held.m_arrItems)
                if (item.m_iItemindex == 300004) item.m_iCount = 0;
            roster.m_arrDatas.push_back(rec.m_arrOperators[0]);
        }
        // Set after the possible push_back; taken earlier, the count would leave the recruited
        // operator out.
        roster.m_iCount = static_cast<int32_t>(roster.m_arrDatas.size());
        // Both records answer the one login request, the player's state first and the roster
        // second.
        Script(ZGSProtocol::ZGS_LOGIN, {testkit::Reply(ZGSProtocol::ZGS_LOGIN_SUCC_U, held),
                                        testkit::Reply(ZGSProtocol::ZGS_GET_MYOPERATORS_SUCC_U, roster)});
        // A second purchase is given an answer only where one is expected. Where the server took
        // the first, the total of purchases at the end must not have moved.
        if (!c.taken) Script(ZGSProtocol::ZGS_BUY_OPERATOR, {recruited});
        ASSERT_TRUE(Press(view, "Content/Awaken"));
        // The login is awaited first in both kinds of case: it is what tells the screen whether
        // the purchase still has to be sent.
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_LOGIN, ++logins));
        if (!c.taken) {
            ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_OPERATOR, ++buys));
        }
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Sent(ZGSProtocol::ZGS_BUY_OPERATOR).size(), buys) << "sent again";
        // Zero is reached by two routes: through the login's item list if the purchase was taken,
        // and through the purchase reply's cost item if it was not.
        EXPECT_EQ(csIcon::Owned(300004), 0) << "the essence spent once";
        EXPECT_EQ(view->m_lpOperator.m_iUniqindex, 777) << "the operator shows recruited";
        ASSERT_EQ(hub->added.size(), 1u);
        EXPECT_EQ(hub->added[0].m_iUniqindex, 777);
        EXPECT_TRUE(Popups().empty());
        // Runs from the last child down, since destroying one shifts those after it. The popups
        // have to go, as the canvas is shared by the following cases.
        for (int i = canvas->childCount() - 1; i >= 0; --i)
            if (canvas->GetChild(i)->GetComponent<csOperatorrecvPopup>() != nullptr)
                eng::DestroyImmediate(canvas->GetChild(i));
        eng::DestroyImmediate(view->gameObject());
    }
}

TEST_F(csOperatorSettingAwaken, AReplyNamingAnotherOperatorDoesNotOverwriteIt) {
    // Chosen to differ from the shown operator in kind and rank: 4 and SS against 3 and C. If the
    // shown record were written under 502, both checks below would fail.
    OwnOperator(Operator(502, 4, u"SS", 40));
    Own(300003, 25);
    csOperatorSetting* view = Open();
    ZGS_OPERATOR_AWAKEN_SUCC_U rec;
    rec.m_iOperator = 502;
    rec.m_iAwakenstep = 1;
    Script(ZGSProtocol::ZGS_OPERATOR_AWAKEN, {testkit::Reply(ZGSProtocol::ZGS_OPERATOR_AWAKEN_SUCC_U, rec)});
    ASSERT_TRUE(Press(view, "Content/Awaken"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_OPERATOR_AWAKEN));
    const ZGS_MYOPERATOR& other = um->m_hashMyoperators.at(502);
    EXPECT_EQ(other.m_iOperatorindex, 4);  // still itself, now awakened
    EXPECT_EQ(other.m_strRank, u"SS");
    EXPECT_EQ(other.m_iAwaken, 1);
}

TEST_F(csOperatorSettingAwaken, MentalButtonOpensTheLobbysRecoveryScreen) {
    csOperatorSetting* view = Open();
    ASSERT_TRUE(Press(view, "Content/Mentalplus"));
    // The screen asks the hub for this view instead of making it, so the hub's record of calls is
    // where the press shows.
    EXPECT_EQ(hub->Count("ShowMentalplusView"), 1);
}

// Ranks C, S+, SS; market rows 11 (S+), 12 (SS) and 13 with an empty rank.
class csOperatorSettingRankmarket : public csOperatorSettingAwaken {
protected:
    // The rows are keyed in rank order and name the rank they sell in ITEMINDEX. Row 13 is a trap:
    // a screen that searched for an empty next rank would find it and offer it to an SS operator.
    void SetUp() override {
        csOperatorSettingAwaken::SetUp();
        auto& rows = Store().m_hashMarketplanetcsvs[csOperatorSetting::kRankmarket].emplace();
        rows[11] = uitest::Row({{"INDEX", "11"}, {"ITEMINDEX", "S+"}});
        rows[12] = uitest::Row({{"INDEX", "12"}, {"ITEMINDEX", "SS"}});
        rows[13] = uitest::Row({{"INDEX", "13"}, {"ITEMINDEX", ""}});
    }
    // The type tells the screen whether the purchase concerns ranks. The tests use 4 for one that
    // is applied and 3 for one that is not.
    static PacketEntry MarketSucc(int32_t type, const ZGS_MYOPERATOR& op) {
        ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U rec;
        rec.m_iMarketplanettype = type;
        rec.m_iOperatorcount = 1;
        rec.m_arrOperators = {op};
        return testkit::Reply(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U, rec);
    }
};

TEST_F(csOperatorSettingRankmarket, TheNextRanksRowOpensTheBuyPopupAndTheLastRankNothing) {
    const struct {
        const char16_t* rank;
        const char* call;
    } cases[] = {{u"C", "ShowMarketplanetBuypopup 11 4 501"},
                 {u"S+", "ShowMarketplanetBuypopup 12 4 501"},
                 {u"SS", nullptr},  // no next rank: the empty row must not match
                 {u"B", nullptr}};  // a rank the rows lack
    for (const auto& c : cases) {
        hub->calls.clear();
        // The record is replaced before the screen opens, because Open fills the screen from it.
        um->m_hashMyoperators[kOwned] = Operator(kOwned, 3, c.rank, 5);
        csOperatorSetting* view = Open();
        view->OnClickedMarketplanetitem();
        // The three counts are summed so that a popup for any of the rows is noticed, including
        // row 13. Where one is expected, the next check tells whether it was the right row.
        EXPECT_EQ(hub->Count("ShowMarketplanetBuypopup 11 4 501") +
                      hub->Count("ShowMarketplanetBuypopup 12 4 501") +
                      hub->Count("ShowMarketplanetBuypopup 13 4 501"),
                  c.call != nullptr ? 1 : 0);
        if (c.call != nullptr) {
            EXPECT_EQ(hub->Count(c.call), 1);
        }
        eng::DestroyImmediate(view->gameObject());
    }
}

TEST_F(csOperatorSettingRankmarket, RefusalTextsAndOtherMarketsOnlyHideThePopup) {
    const struct {
        int32_t code;
        const char* text;
    } cases[] = {{3, "크리스탈이 부족합니다."},
                 {2, "이미 보유한 아이템입니다."},
                 {1, "품절되었습니다."},
                 {7, csRequestTask::kFailText}};
    csOperatorSetting* view = Open();
    for (const auto& c : cases) {
        ClearPopups();
        hub->calls.clear();
        // The answer is handed straight to the screen's object, with no press and no request. This
        // way each code is tried without opening the buy popup.
        AnswerPurchase(view->gameObject(), testkit::Reply(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U,
                                                          ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U{c.code}));
        EXPECT_EQ(Popups(), std::vector<std::string>{c.text});
        EXPECT_EQ(hub->Count("HideMarketplanetBuypopup"), 1);
    }
    ClearPopups();
    hub->calls.clear();
    // A success from market 3 carrying rank S+ for the same operator: the rank stays C and no
    // result opens, though the buy popup is still hidden.
    AnswerPurchase(view->gameObject(), MarketSucc(3, Operator(kOwned, 3, u"S+", 1)));
    EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_strRank, u"C");
    EXPECT_EQ(hub->Count("HideMarketplanetBuypopup"), 1);
    EXPECT_EQ(view->m_RankupResult.get(), nullptr);
}

TEST_F(csOperatorSettingRankmarket, RankPurchaseSetsRankAndLevelAndOpensTheResultAgainAfterItsExit) {
    csOperatorSetting* view = Open();
    // The record says level 1 while its experience is worth level 5. The stored level must come
    // out as 5, so it is worked out from the experience and not copied from the reply.
    ZGS_MYOPERATOR bought = Operator(kOwned, 3, u"S+", 1);
    bought.m_lExp = 500;  // level 5 by the experience table
    // The buy popup's answer arrives by name.
    AnswerPurchase(view->gameObject(), MarketSucc(4, bought));
    EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_strRank, u"S+");
    EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_iLevel, 5);
    EXPECT_EQ(view->m_lpOperator.m_strRank, u"S+");
    csOperatorRankupResult* result = view->m_RankupResult.get();
    ASSERT_NE(result, nullptr);
    // The result is also filed as the screen's child popup, the same handle the growth popups use.
    EXPECT_EQ(view->m_objChildpopup.get(), result->gameObject());
    EXPECT_EQ(Label(result, "Levellimit"), "90");
    stepper.Step();
    EXPECT_TRUE(csOperatorRankupResult::INSTANCE);
    ASSERT_TRUE(Press(result, "Exit"));
    // The exit is given a frame to take effect before the instance and the screen's handle are
    // read.
    stepper.Step();
    EXPECT_FALSE(csOperatorRankupResult::INSTANCE);
    EXPECT_EQ(view->m_RankupResult.get(), nullptr);
    // The kept handle reads none: the next purchase makes a new result.
    bought.m_strRank = u"SS";
    AnswerPurchase(view->gameObject(), MarketSucc(4, bought));
    ASSERT_NE(view->m_RankupResult.get(), nullptr);
    EXPECT_EQ(Label(view->m_RankupResult.get(), "Levellimit"), "99");
    // A reply naming another operator changes nothing of the shown one.
    AnswerPurchase(view->gameObject(), MarketSucc(4, Operator(999, 3, u"C", 1)));
    EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_strRank, u"SS");
    // An operator the player does not own is not added to the roster by a rank reply.
    EXPECT_EQ(um->m_hashMyoperators.count(999), 0u);
}

// ---- the rank-up result on its own ----

class csOperatorRankupResultTest : public csOperatorSettingAwaken {
protected:
    void SetUp() override {
        csOperatorSettingAwaken::SetUp();
        eng::GameObject::Create("Bundles")->AddComponent<csBundleManager>();
        AddSprite("Images/UI/Operator/text-rank-s+");
        // The rows are reached through pointers to const, so the cast is needed to give this one a
        // weapon. It is set for awakening step 0 alone, which leaves step 2 without one for the
        // missing-row cases.
        auto& op3 = const_cast<jsOperatordata&>(*Store().m_hashOperators.at(3));
        op3.AWAKENDATA[0]["WEAPON"] = {jsOperatorskill{}};
        // Powers for levels 4 and 5 of kind 3: the gain shown at level 5 is the difference between
        // the two.
        Store().m_hashWeaponstats[3][4] = {100.6f};
        Store().m_hashWeaponstats[3][5] = {101.5f};
    }
    // Declaring Make here hides the inherited template of that name, so the using line below
    // brings it back. The call inside gives a template argument and therefore picks the inherited
    // one, not itself.
    csOperatorRankupResult* Make() {
        return Make<csOperatorRankupResult>(csOperatorSetting::kRankupResultPath, canvas);
    }
    using csOperatorSettingAwaken::Make;
};

TEST_F(csOperatorRankupResultTest, FillsLimitGainRankAndSpeech) {
    Store().m_hashOperatorspeeches2[3].emplace()[13] = {"Ready!"};
    csOperatorRankupResult* result = Make();
    result->InitRankupResult(Operator(kOwned, 3, u"S+", 5), nullptr);
    EXPECT_EQ(Label(result, "Levellimit"), "90");
    // 101 - 100 of the truncated powers, though the exact gain is 0.9.
    EXPECT_EQ(Label(result, "Attackbonus"), "+1");
    EXPECT_EQ(SpriteName(result->m_imgRightRank.get()), "Images/UI/Operator/text-rank-s+");
    EXPECT_EQ(Label(result, "SDOperator/Speech/Text"), "Ready!");
    auto* figure = result->m_objSDOperator->GetChild(0)->GetComponent<eng::SkeletonGraphic>();
    // The kind is written with three digits in the path: 3 becomes 003.
    EXPECT_EQ(figure->skeletonDataPath(), "Spine/Plane/Operator_SD_003_SkeletonData");
    EXPECT_EQ(result->m_Operatoricon->m_Myoperatordata.m_iUniqindex, kOwned);
}

TEST_F(csOperatorRankupResultTest, MissingRowsLeaveTheirFieldsAsTheyWere) {
    const struct {
        const char* name;
        ZGS_MYOPERATOR record;
        // True unless a case says otherwise. The rank without a row still has kind 3 at level 5,
        // whose weapon powers exist, so its attack gain is filled in and only the limit stays.
        bool attackKept = true;
    } cases[] = {
        {"rank without a row", Operator(kOwned, 3, u"B+", 5), false},
        {"kind without a row", Operator(kOwned, 9, u"<b>", 5)},
        {"awakening step without a weapon",
         [] {
             ZGS_MYOPERATOR o = Operator(kOwned, 3, u"X", 5);
             o.m_iAwaken = 2;
             return o;
         }()},
        {"no weapon stats for the level", Operator(kOwned, 3, u"Q", 50)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        csOperatorRankupResult* result = Make();
        // Marker texts are written before the fill, so a field left alone can be told from one
        // that was emptied.
        result->m_strRightLevellimit->SetText("keep");
        result->m_strRightAttackbonus->SetText("keep");
        result->m_objSDOperator->FindChild("Speech/Text")->GetComponent<eng::Text>()->SetText("template");
        result->InitRankupResult(c.record, nullptr);
        EXPECT_EQ(Label(result, "Levellimit"), "keep");
        EXPECT_EQ(Label(result, "Attackbonus") == "keep", c.attackKept);
        EXPECT_EQ(Label(result, "SDOperator/Speech/Text"), "template");  // no lines for key 13
        EXPECT_EQ(result->m_imgRightRank->sprite(), nullptr);            // not one of the nine ranks
        eng::DestroyImmediate(result->gameObject());
    }
}

TEST_F(csOperatorRankupResultTest, BackKeyClosesOnceAndHoldsBackOtherScreens) {
    UseQuarterSteps();
    csOperatorRankupResult* result = Make();
    // The Ref reads as false once its object is destroyed; a plain pointer could not be tested
    // after the close.
    eng::Ref<eng::GameObject> obj = result->gameObject();
    // Four quarter-second steps make 1 s, just over the gap. The two steps further down make 0.5
    // s, which is under it, so the second result has to stay open.
    stepper.Step(4);  // past the shared 0.9 s gap
    HoldBack(true);
    stepper.Step();
    EXPECT_FALSE(obj);
    const float taken = csUIView::ESCAPETIME;
    EXPECT_GT(taken, 0.f);
    csOperatorRankupResult* second = Make();
    eng::Ref<eng::GameObject> secondObj = second->gameObject();
    stepper.Step(2);  // the key is still held, but within 0.9 s of the last one taken
    EXPECT_TRUE(secondObj);
    HoldBack(false);
}

}  // namespace
