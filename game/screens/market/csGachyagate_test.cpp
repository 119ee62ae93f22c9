/*
 * Drives an opened gate against a scripted server and checks what was sent, what the player's
 * state holds and what the screen shows. The pull tests script a reply batch first, start a pull,
 * let the request settle and then look at balances, popups and m_bProcessing, the flag that keeps
 * the gate busy. The other tests set tickets, clock or stored preferences and read the labels,
 * icons and locks the gate builds from them. Requests are counted from the start of a test, so
 * loops carry running totals from round to round.
 */
#include "game/screens/market/csGachyagate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/screens/market/GachyaTest.h"
#include "game/screens/market/csGachyaQuestionpopup.h"
#include "game/screens/market/csGachyaresult.h"
#include "game/ui/csIcon.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "testkit/FakeServer.h"
#include "testkit/ServerState.h"

namespace {

using namespace gachyatest;

constexpr eng::Color kRed{1.f, 0.f, 0.f, 1.f};

// Opens a gate before each test, after the base set-up has run, so a test body can use the gate at
// once. A test that changes the clock or a stored preference opens the gate again to have it read
// the new value.
class GachyaPull : public GachyaTest {
protected:
    void SetUp() override {
        GachyaTest::SetUp();
        OpenGate();
    }
    // Decodes the pull request number i, counted from 0 in sending order. An index past the last
    // request throws from at(), while a payload that does not decode marks the test failed and
    // gives a default record, so the caller still has something to compare.
    ZGS_GACHYA_NEW Pulled(size_t i = 0) const {
        const auto rec = testkit::Asked<ZGS_GACHYA_NEW>(Sent(ZGSProtocol::ZGS_GACHYA_NEW).at(i).m_arrPayload);
        EXPECT_TRUE(rec);
        return rec.value_or(ZGS_GACHYA_NEW{});
    }
    static std::string Text3(const eng::Ref<eng::GameObject>& button) { return Label(button.get(), "Text3"); }
};

// One ten pull from reply to result view: the rewards of the pages are added up, the end entry
// sets the balances, and the busy flag outlives the reply until the result is up.
TEST_F(GachyaPull, RepliesAreAppliedAndTheResultShowsEveryPage) {
    Hold(500, 2);
    Hold(1001, 9);
    um->m_iNewquestcount = {4, 4, 4, 4};
    std::vector<PacketEntry> batch;
    // Three pages carry the same two items, so item 500 goes from 2 to 2 + 3 * 3 = 11 and item 501
    // from nothing to 3 * 1 = 3. The first operator of each page has an index of 20 or more, the
    // second has index 0.
    for (int i = 0; i < 3; ++i) {
        ZGS_GACHYA_NEW_U page = Page({1, 6, 0});
        page.m_arrItems = {{500, 3}, {501, 1}};
        page.m_arrOperators = {Operator(100 + i, 20 + i), Operator(200 + i, 0)};
        batch.push_back(PageEntry(page));
    }
    // A fourth page without any items or operators must still be kept, which is why the result is
    // expected to hold four pages.
    batch.push_back(PageEntry(Page({1, 0, 0})));
    // The end names the ticket's new total and a count for an item never held.
    batch.push_back(EndEntry(0, 1234567, {1001, 8}, {0, 6, 0, 0}, 3));
    Script(ZGSProtocol::ZGS_GACHYA_NEW, batch);
    gate->ExcuteGachya(1, true);
    EXPECT_TRUE(gate->m_bProcessing);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GACHYA_NEW));
    EXPECT_EQ(um->m_hashMyitems.at(500).m_iCount, 11);
    EXPECT_EQ(um->m_hashMyitems.at(501).m_iCount, 3);
    // The end entry's ticket figure replaces the count held: 9 becomes 8, with no subtraction for
    // the ten pulls.
    EXPECT_EQ(um->m_hashMyitems.at(1001).m_iCount, 8);
    EXPECT_EQ(um->m_hashMyoperators.count(100), 1u);
    EXPECT_EQ(um->m_hashMyoperators.at(100).m_iLevel, 1);
    EXPECT_EQ(um->m_hashMyoperators.count(200), 0u);  // operator index 0: neither stored nor logged
    // Only the second counter changes, from 4 to the 6 that the end sent. The zeros beside it
    // leave the other counters at 4 and do not reset them.
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{4, 6, 4, 4}));
    EXPECT_EQ(um->m_iGoldgachyacount, 3);
    EXPECT_EQ(Label(gate, "Crystal"), "0");
    EXPECT_EQ(Label(gate, "Gold"), "1,234,567");
    int operatorEvents = 0;
    // rfind with position 0 matches only at the start of the name, so this counts the names that
    // begin with the prefix. Three are expected, one for each page's operator with a real index.
    for (const auto& e : devices.Analytics().Events()) operatorEvents += e.name.rfind("GETOPERATOR_", 0) == 0;
    EXPECT_EQ(operatorEvents, 3);
    EXPECT_TRUE(devices.Analytics().Logged("GACHYA_10"));
    EXPECT_TRUE(gate->m_bProcessing);  // until the result is up
    ASSERT_TRUE(StepUntil([&] { return !gate->m_bProcessing; }));
    ASSERT_TRUE(gate->m_Gachyaresult);
    EXPECT_EQ(gate->m_Gachyaresult->m_arrGachyadatas.size(), 4u);
    EXPECT_TRUE(gate->m_GachyaFx);
}

// A pull whose answer is lost, in every way a reply is damaged on its way, is learnt before the
// next one: the player's state is read again (a login). One the server made (the crystal fewer) is
// not made again, and the gate shows the balances the server holds; one it did not make is made
// once by the next press.
TEST_F(GachyaPull, ALostAnswerIsLearntBeforeThePullIsMadeAgain) {
    const std::vector<testkit::LostPurchase> cases = testkit::LostPurchases();
    size_t pulls = 0, logins = 0;
    for (const testkit::LostPurchase& c : cases) {
        SCOPED_TRACE(c.Name());
        // Each round starts from 300 crystals, and a pull made by the server leaves 200. The reply
        // below is that pull's page and end before the damage is applied.
        um->m_iCrystal = 300;
        const std::vector<PacketEntry> pulled = {PageEntry(Page({1, 0, 0})), EndEntry(200, um->m_lGold)};
        server.ScriptBatch(proto::Op(ZGSProtocol::ZGS_GACHYA_NEW), testkit::DamagedBatch(pulled, 1, c.how));
        gate->ExcuteGachya(1, false);
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GACHYA_NEW, ++pulls));
        ASSERT_TRUE(StepUntil([&] { return !gate->m_bProcessing; }));
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(Popups().empty()) << "the failure is told";
        ClearPopups();

        ZGS_LOGIN_SUCC_U held = testkit::Holding(*um);
        // The login answers with what the server would hold: 200 when the lost pull was made, 300
        // when it was not.
        held.m_iCrystal = c.taken ? 200 : 300;
        Script(ZGSProtocol::ZGS_LOGIN, {testkit::Reply(ZGSProtocol::ZGS_LOGIN_SUCC_U, held)});
        // A reply is scripted only for the case where a second pull is due. The count of sent
        // pulls checked further down then shows whether one went out that should not have.
        if (!c.taken) Script(ZGSProtocol::ZGS_GACHYA_NEW, pulled);
        gate->ExcuteGachya(1, false);
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_LOGIN, ++logins));
        if (!c.taken) {
            ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GACHYA_NEW, ++pulls));
        }
        ASSERT_TRUE(StepUntil([&] { return !gate->m_bProcessing; }));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Sent(ZGSProtocol::ZGS_GACHYA_NEW).size(), pulls) << "pulled again";
        // Both ways end at 200: either the login reports it, or the login reports 300 and the pull
        // made now brings it down.
        EXPECT_EQ(um->m_iCrystal, 200);
        EXPECT_EQ(Label(gate, "Crystal"), "200");
        EXPECT_TRUE(Popups().empty());
        // The result is hidden so that a view left open by this round does not stand over the gate
        // in the next one.
        if (csGachyaresult* result = gate->m_Gachyaresult.get()) result->gameObject()->SetActive(false);
    }
}

// Each refusal code must give its own text, leave the crystals at 50 and clear the busy flag. Code
// 7 has no text of its own here and falls back to the general failure text.
TEST_F(GachyaPull, RefusalsShowTheirTextAndFreeTheGate) {
    struct Case {
        int32_t code;
        std::string text;
        bool question;
    } cases[] = {
        {1, "골드가 부족합니다.\n마켓플래닛에서 구매하시겠습니까?", true},
        {2, "크리스탈이 부족합니다.\n마켓플래닛에서 구매하시겠습니까?", true},
        {3, "한정 소환권이 부족합니다.", false},
        {4, "골드를 이용한 차원게이트는 10회로 제한됩니다.", false},
        {5, "스트라이커 차원게이트 티켓이 부족합니다.", false},
        {7, csRequestTask::kFailText, false},
    };
    um->m_iCrystal = 50;
    size_t sent = 0;
    for (const Case& c : cases) {
        ClearPopups();
        Script(ZGSProtocol::ZGS_GACHYA_NEW, {FailEntry(c.code)});
        gate->ExcuteGachya(1, false);
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GACHYA_NEW, ++sent));
        EXPECT_FALSE(gate->m_bProcessing) << c.code;
        // The expected text goes through the same GetEngmessage lookup as the shown one, so the
        // table can stay in the source language. Comparing the whole list also proves that exactly
        // one popup is open.
        EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(c.text)}) << c.code;
        EXPECT_EQ(um->m_iCrystal, 50);
    }
    // A shortage offers the market; accepting closes the gate.
    Script(ZGSProtocol::ZGS_GACHYA_NEW, {FailEntry(2)});
    gate->ExcuteGachya(2, false);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GACHYA_NEW, ++sent));
    ASSERT_TRUE(Answer(true));
    EXPECT_FALSE(gate->gameObject()->activeSelf());
}

// A page alone does not complete a pull. Without an end entry the batch counts as failed: the
// general failure text is shown, no result view is made and the gate can be used again.
TEST_F(GachyaPull, ABatchWithoutEndOrRefusalFreesTheGate) {
    Script(ZGSProtocol::ZGS_GACHYA_NEW, {PageEntry(Page({1, 0, 0}))});
    gate->ExcuteGachya(1, false);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GACHYA_NEW));
    EXPECT_FALSE(gate->m_bProcessing);
    EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(csRequestTask::kFailText)});
    EXPECT_FALSE(gate->m_Gachyaresult);
}

// Slot 3 is stored as 0 and must be sent as 0 in its place. Dropping it would move the later
// choices up by one and make the count 7. Both replies are refusals, so no result view opens
// between the two pulls.
TEST_F(GachyaPull, ALimitedPullSendsTheEightStoredChoices) {
    for (int k = 1; k <= 8; ++k)
        eng::PlayerPrefs::SetInt("GACHYA.OPERATORSELECT." + std::to_string(k), k == 3 ? 0 : 10 + k);
    Script(ZGSProtocol::ZGS_GACHYA_NEW, {FailEntry(3)});
    Script(ZGSProtocol::ZGS_GACHYA_NEW, {FailEntry(1)});
    gate->ExcuteGachya(3, true);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GACHYA_NEW));
    const ZGS_GACHYA_NEW limited = Pulled(0);
    EXPECT_EQ(limited.m_iGachyaindex, 3);
    EXPECT_EQ(limited.m_iIs10gachya, 1);
    EXPECT_EQ(limited.m_iOperatorcount, 8);
    EXPECT_EQ(limited.m_arrOperatorindexes, (std::vector<int32_t>{11, 12, 0, 14, 15, 16, 17, 18}));
    gate->ExcuteGachya(1, false);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GACHYA_NEW, 2));
    // The stored choices belong to the limited pull alone; the normal pull made with the same
    // preferences sends none.
    EXPECT_EQ(Pulled(1).m_iOperatorcount, 0);
}

// Escape stays pressed through the whole test, so each stretch of time shows who reacts to it:
// first the question popup, then nobody while a pull runs, and the gate once the busy flag is
// cleared.
TEST_F(GachyaPull, TheBackKeyAndExitWaitWhileAskingOrPulling) {
    eng::Input::SetKey(eng::KeyCode::Escape, true);
    gate->m_Questionpopup->InitQuestion(1, false);
    stepper.RunFor(1.5f);
    EXPECT_TRUE(gate->gameObject()->activeSelf());  // the popup's own back key closed it
    EXPECT_FALSE(gate->m_Questionpopup->gameObject()->activeSelf());
    gate->m_bProcessing = true;
    stepper.RunFor(2.f);
    gate->OnClickedExit();
    EXPECT_TRUE(gate->gameObject()->activeSelf());
    gate->m_bProcessing = false;
    // The reference is taken while the gate lives and turns empty when the gate is destroyed,
    // which the raw pointer could not show. That pointer is cleared at the end because it no
    // longer leads to an object.
    const eng::Ref<csGachyagate> held(gate);
    stepper.RunFor(1.5f);
    eng::Input::SetKey(eng::KeyCode::Escape, false);
    EXPECT_FALSE(held);  // the back key closed the gate: it is gone
    gate = nullptr;
}

// ---- the gate's face ----

TEST_F(GachyaPull, TicketsPricesAndBadges) {
    // Five tickets pay for a single pull but not for ten, so the single button shows 1 and the ten
    // button shows its gold price. Twelve special tickets cover both special buttons.
    Hold(1001, 5);
    Hold(1002, 12);
    Hold(1006, 0);
    um->m_lGold = 10000;
    um->m_iCrystal = 100;
    um->m_iGoldgachyacount = 3;
    gate->InitGachyagate();
    EXPECT_EQ(Text3(gate->m_objNormal1btn), "1");
    EXPECT_FALSE(gate->m_objNormal1btn->FindChild("Icon")->activeSelf());
    EXPECT_EQ(Text3(gate->m_objNormal10btn), "45,000");
    EXPECT_EQ(Label(gate->m_objNormal10btn.get(), "Text3").size(), 6u);
    EXPECT_EQ(Text3(gate->m_objSpecial1btn), "1");
    EXPECT_EQ(Text3(gate->m_objSpecial10btn), "10");
    EXPECT_EQ(gate->m_strItemcounts[1]->text(), "12");
    EXPECT_TRUE(gate->m_strItemcounts[1]->gameObject()->parent()->activeSelf());
    // The parts gate ends today: shown, priced in crystal, red below the price.
    EXPECT_EQ(gate->m_strPartslimitdate->text(), "Until 10 Mar");
    EXPECT_EQ(Text3(gate->m_objParts1btn), "200");
    EXPECT_EQ(gate->m_objParts1btn->FindChild("Text3")->GetComponent<eng::Text>()->color(), kRed);
    EXPECT_FALSE(gate->m_strItemcounts[5]->gameObject()->parent()->activeSelf());
    EXPECT_FALSE(gate->m_objStriker1btn->activeSelf());
    // Three gold pulls are used up, and 10 - 3 leaves 7.
    EXPECT_EQ(gate->m_strRemaingoldgachyacount->text(), "LEFT 7");

    Hold(1002, 0);
    // Here the ticket's record is missing altogether, while 1002 above has a record with count 0.
    // Both must hide the badge and bring back the price.
    um->m_hashMyitems.erase(1001);
    gate->InitGachyagate();
    EXPECT_EQ(Text3(gate->m_objSpecial1btn), "300");
    EXPECT_EQ(gate->m_objSpecial1btn->FindChild("Text3")->GetComponent<eng::Text>()->color(), kRed);
    EXPECT_FALSE(gate->m_strItemcounts[1]->gameObject()->parent()->activeSelf());
    EXPECT_FALSE(gate->m_strItemcounts[0]->gameObject()->parent()->activeSelf());
    EXPECT_EQ(Text3(gate->m_objNormal1btn), "5,000");
    // What each figure counts is said beside it: the price's currency, or the tickets.
    struct Case {
        const eng::Ref<eng::GameObject>* button;
        const char* shown;
        const char* words;
    };
    for (const Case& c :
         {Case{&gate->m_objNormal1btn, "Icon", "Gold"}, Case{&gate->m_objSpecial1btn, "Icon", "Crystal"},
          Case{&gate->m_objParts1btn, "Icon", "Crystal"},
          Case{&gate->m_objLimited1btn, "Ticketicon", "Tickets"}}) {
        SCOPED_TRACE((*c.button)->name());
        // The icon that must be hidden is the other one of the pair, so a button showing both at
        // once fails.
        const std::string other = std::string(c.shown) == "Icon" ? "Ticketicon" : "Icon";
        EXPECT_TRUE((*c.button)->FindChild(c.shown)->activeSelf());
        EXPECT_FALSE((*c.button)->FindChild(other)->activeSelf());
        EXPECT_EQ(Label(c.button->get(), std::string(c.shown) + "/Text"), c.words);
    }
}

TEST_F(GachyaPull, ThePartsGateEndsAfterItsDate) {
    // One second past midnight on the day after the limit. The gate is opened again because the
    // parts texts are to be built for the new date.
    eng::Clock::SetForTests(*eng::DateTime::FromParts(2026, 3, 11, 0, 0, 1));
    OpenGate();
    EXPECT_EQ(gate->m_strPartslimitdate->text(), "");
    EXPECT_EQ(Text3(gate->m_objParts1btn), "");
}

TEST_F(GachyaPull, AdvertCooldownCountsDownAndUnlocks) {
    // The value is a local time written as digits, year first and seconds last. 11:30:00 plus 3600
    // seconds ends at 12:30:00, half an hour after the test's noon.
    eng::PlayerPrefs::SetInt64(csGachyagate::kAdvertime, 20260310113000);  // 30 minutes ago
    OpenGate();
    eng::GameObject* lock = gate->m_objSpecialAdverbtn->FindChild("lock");
    EXPECT_TRUE(lock->activeSelf());
    EXPECT_EQ(gate->m_strAdverremaintime->text(), "29:59");
    stepper.RunFor(1.f);
    EXPECT_EQ(gate->m_strAdverremaintime->text(), "29:58");

    eng::PlayerPrefs::SetInt64(csGachyagate::kAdvertime, 20260310110002);  // 2 seconds of cooldown left
    OpenGate();
    lock = gate->m_objSpecialAdverbtn->FindChild("lock");
    EXPECT_TRUE(lock->activeSelf());
    stepper.RunFor(2.f);
    EXPECT_FALSE(lock->activeSelf());
}

// The advert's outcome arrives as a message found by name, so these calls also prove that the name
// reaches the gate.
TEST_F(GachyaPull, AnAdvertPullNeedsItsReward) {
    // Without a reward the wait ends and nothing is pulled.
    gate->m_objAdverloading = loading->ShowLoadingView();
    eng::SendMessage(gate->gameObject(), "OnAdRewarded", false);
    stepper.Step(2);
    EXPECT_EQ(Busy(), 0);
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_GACHYA_NEW).empty());
    EXPECT_FALSE(gate->m_bProcessing);

    Script(ZGSProtocol::ZGS_GACHYA_NEW, {FailEntry(9)});
    gate->m_objAdverloading = loading->ShowLoadingView();
    eng::SendMessage(gate->gameObject(), "OnAdRewarded", true);
    // A later message without a reward must not take back the one already given: the pull is still
    // sent.
    eng::SendMessage(gate->gameObject(), "OnAdRewarded", false);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GACHYA_NEW));
    EXPECT_EQ(Pulled().m_iGachyaindex, 7);
    EXPECT_EQ(Pulled().m_iIs10gachya, 0);
    // The cooldown starts at the current time although the server refused this pull, and the
    // button locks at once.
    EXPECT_EQ(eng::PlayerPrefs::GetInt64(csGachyagate::kAdvertime, 0), 20260310120000);
    EXPECT_TRUE(gate->m_objSpecialAdverbtn->FindChild("lock")->activeSelf());
}

// Hiding and showing the gate again runs its show step. Step 80001 is resumed, while 90001 starts
// nothing and the list stays at one entry.
TEST_F(GachyaPull, ShowingTheGateResumesAGachaTutorialStep) {
    eng::PlayerPrefs::SetInt("4321_TUTORIALINDEX", 80001);
    gate->gameObject()->SetActive(false);
    gate->gameObject()->SetActive(true);
    stepper.Step(2);
    EXPECT_EQ(navigator.tutorials, std::vector<int32_t>{80001});
    eng::PlayerPrefs::SetInt("4321_TUTORIALINDEX", 90001);
    gate->gameObject()->SetActive(false);
    gate->gameObject()->SetActive(true);
    stepper.Step(2);
    EXPECT_EQ(navigator.tutorials.size(), 1u);
}

// ---- the confirmation ----

TEST_F(GachyaPull, TheQuestionShowsWhatIsPaid) {
    // Tickets decide what is asked for. One ticket pays a single normal pull, nine are too few for
    // ten and the gold price of 45000 appears, and a limited ten pull asks for 10 tickets even
    // with none held.
    struct Case {
        int32_t type;
        bool ten;
        int32_t tickets;
        const char* amount;
        const char* content;
    } cases[] = {
        {1, false, 1, "<size=80>x</size>1", "PULL 1?"},    {1, true, 9, "<size=80>x</size>45000", "PULL 10?"},
        {3, true, 0, "<size=80>x</size>10", "PULL 10?"},   {5, false, 0, "<size=80>x</size>1500", "PULL 1?"},
        {6, true, 0, "<size=80>x</size>1800", "PULL 10?"},
    };
    csGachyaQuestionpopup* q = gate->m_Questionpopup.get();
    for (const Case& c : cases) {
        Hold(1001, c.tickets);
        Hold(1003, c.tickets);
        q->InitQuestion(c.type, c.ten);
        EXPECT_TRUE(q->gameObject()->activeSelf());
        EXPECT_EQ(q->m_strItemcount->text(), c.amount) << c.type;
        EXPECT_EQ(q->m_strContent->text(), c.content);
    }
    // The reply is scripted before Cancel is pressed but stays unused there; it serves the pull
    // that OK sends afterwards.
    Script(ZGSProtocol::ZGS_GACHYA_NEW, {FailEntry(9)});
    ASSERT_TRUE(Press(q, "Cancel"));
    stepper.Step(3);
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_GACHYA_NEW).empty());
    ASSERT_TRUE(Press(gate, "Limited10"));
    ASSERT_TRUE(Press(q, "OK"));
    EXPECT_FALSE(q->gameObject()->activeSelf());
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GACHYA_NEW));
    EXPECT_EQ(Pulled().m_iGachyaindex, 3);
    EXPECT_EQ(Pulled().m_iIs10gachya, 1);
}

}  // namespace
