// The healing room, its bed cards and the healing menu against the fake server: the card order and
// the three states, the entry, unlock and stop replies, the mental item button, the tutorial check,
// and one bed's whole life.
#include "game/screens/healing/csHealingroom.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsHealing.h"
#include "game/screens/healing/HealingScreenTest.h"
#include "game/screens/healing/csHealingcard.h"
#include "game/screens/healing/csHealingmenu.h"
#include "game/screens/healing/csHeartstore.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSpeech.h"

namespace {

using healtest::Bed;

// Works on the four beds of the test tables: start beds 0 and 1, and beds 2 and 3, which have to
// be unlocked. Cards run in reverse, so card 3 is bed 0 and card 0 is bed 3. Operators 501 and 502
// are of kinds 7 and 8, and the clock stands at 12:00 unless a test moves it.
class csHealingroomTest : public healtest::HealingScreenTest {
protected:
    static bool Shown(const eng::Ref<eng::GameObject>& obj) { return obj && obj->activeSelf(); }
    // Builds a successful stop reply. Item 12 is the heart item, and its number is the new
    // balance, not an amount to add. The 2 among the quest counts lets a test see that they were
    // taken over.
    static PacketEntry Out(int32_t op, int32_t bed, int32_t mental, int32_t hearts) {
        ZGS_HEALING_OUT_OPERATOR_SUCC_U rec;
        rec.m_iOperator = op;
        rec.m_iHealingindex = bed;
        rec.m_arrOperators[0] = Op(op, 7, mental);
        rec.m_iNewquestcount = {0, 2, 0, 0};
        rec.m_arrHeartitem[0] = {12, hearts};
        return testkit::Reply(ZGSProtocol::ZGS_HEALING_OUT_OPERATOR_SUCC_U, rec);
    }
    // A room showing operator 501 in bed 0 since `start`, bed 1 empty.
    csHealingroom* RoomWith501(int64_t start) {
        // The balance of 20 hearts is what later tests expect to find before a stop.
        Script(ZGSProtocol::ZGS_ENTER_HEALINGROOM, {Enter({Bed(0, 501, start, 1), Bed(1, 0, 0, 1)}, 20)});
        csHealingroom* room = MakeRoom();
        EXPECT_TRUE(Show(room));
        return room;
    }
};

TEST_F(csHealingroomTest, CardsStandForTheirBedsInTheThreeStates) {
    // Starting from 1 heart makes it visible that the reply's 1,234 replaces the count; adding
    // would give 1,235.
    um->m_hashMyitems[12] = {12, 1};
    Script(ZGSProtocol::ZGS_ENTER_HEALINGROOM,
           {Enter({Bed(0, 501, 20260301115000, 1), Bed(1, 0, 0, 1), Bed(3, 0, 0, 0)}, 1234)});
    csHealingroom* room = MakeRoom();
    ASSERT_TRUE(Show(room));
    const std::vector<csHealingcard*> cards = room->Cards();
    ASSERT_EQ(cards.size(), 4u);
    // The further beds from the last row to the first, then the start beds from the last down.
    EXPECT_TRUE(Shown(cards[0]->m_objUnlocktag));  // bed 3, reported but not open: crystal price
    EXPECT_EQ(Label(cards[0], "Unlocktag/Unlockgold"), "300");
    EXPECT_FALSE(Shown(cards[0]->m_objLocktag));
    EXPECT_TRUE(Shown(cards[1]->m_objLocktag));  // bed 2, not reported: its level
    EXPECT_EQ(Label(cards[1], "Locktag/Locklevel"), "Lv.10 needed");
    EXPECT_FALSE(Shown(cards[1]->m_objUnlocktag));
    EXPECT_TRUE(Shown(cards[2]->m_objBlanktag));  // bed 1, open and empty
    EXPECT_EQ(Label(cards[2], "Index"), "02");
    EXPECT_EQ(cards[3]->MYOPERATORINDEX(), 501);  // bed 0, ten minutes in
    EXPECT_EQ(Label(cards[3], "Index"), "01");
    EXPECT_EQ(Label(cards[3], "Nametag/Name"), "Lv.5 Mira");
    // The rest began at 11:50 and takes an hour, so 50 minutes are left. The mental has gone from
    // 40 to 50, and one heart per five minutes makes 2.
    EXPECT_EQ(Label(cards[3], "Timetag/Time"), "00:50:00");
    EXPECT_EQ(Label(cards[3], "Mentalper"), "50");
    EXPECT_FLOAT_EQ(cards[3]->m_sldMental->value(), 0.5f);
    EXPECT_EQ(Label(cards[3], "Heartcount"), "2");
    EXPECT_EQ(cards[3]->m_Healingroom.get(), room);

    EXPECT_EQ(room->m_strHeartcount->text(), "1,234");
    EXPECT_EQ(um->m_hashMyitems.at(12).m_iCount, 1234);
    EXPECT_EQ(room->m_strHeartplus->text(), "+1 / <size=24>5min</size>");
    EXPECT_FALSE(Shown(room->m_objPremium));
    // The saved list names the operator by kind 7, not by its index 501.
    EXPECT_EQ(eng::PlayerPrefs::GetString("HEALINGOPERATORS"), "7,");
    EXPECT_EQ(um->m_hashMyhealoperators.count(501), 1u);
}

// The same room without the premium shows five minutes per heart; with it the label has to say
// four and the badge has to appear.
TEST_F(csHealingroomTest, PremiumShortensTheHeartRate) {
    um->m_bPremiummonthly = true;
    Script(ZGSProtocol::ZGS_ENTER_HEALINGROOM, {Enter({Bed(0, 0, 0, 1), Bed(1, 0, 0, 1)}, 0)});
    csHealingroom* room = MakeRoom();
    ASSERT_TRUE(Show(room));
    EXPECT_EQ(room->m_strHeartplus->text(), "+1 / <size=24>4min</size>");
    EXPECT_TRUE(Shown(room->m_objPremium));
    EXPECT_EQ(room->m_strHeartcount->text(), "0");
}

TEST_F(csHealingroomTest, AnOperatorNotOwnedLeavesAnEmptyBedAndIsNotListed) {
    // 777 is not among the owned operators, while 502 is and serves as the counterpart: its kind 8
    // must be the one entry in the saved list.
    Script(ZGSProtocol::ZGS_ENTER_HEALINGROOM, {Enter({Bed(0, 777, kNow, 1), Bed(1, 502, kNow, 1)}, 0)});
    csHealingroom* room = MakeRoom();
    ASSERT_TRUE(Show(room));
    EXPECT_TRUE(Shown(room->Cards()[3]->m_objBlanktag));
    // The bed record still names 777, but the card must not take over an operator it has no record
    // for.
    EXPECT_EQ(room->Cards()[3]->MYOPERATORINDEX(), 0);
    EXPECT_EQ(eng::PlayerPrefs::GetString("HEALINGOPERATORS"), "8,");
}

// Neither a refusal nor an answer meant for another request may touch the beds. Only the refusal
// is told to the player.
TEST_F(csHealingroomTest, EntryRepliesThatChangeNothing) {
    const struct {
        const char* name;
        PacketEntry reply;
        std::vector<std::string> popups;
    } cases[] = {
        {"failure",
         testkit::Reply(ZGSProtocol::ZGS_ENTER_HEALINGROOM_FAIL_U, ZGS_ENTER_HEALINGROOM_FAIL_U{3}),
         {csRequestTask::kFailText}},
        {"another message", Enter({}, 5), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Beds are put in place beforehand, as the check is that they survive the reply.
        um->m_hashMyhealtables = {{0, {0, 501, kNow, 1}}, {1, {1, 0, 0, 1}}};
        um->m_hashMyhealoperators = {{501, {0, 501, kNow, 1}}};
        PacketEntry reply = c.reply;
        // The body stays a proper entry reply while the opcode is that of a refused stop, so the
        // opcode alone must get it turned away.
        if (std::string(c.name) == "another message")
            reply.m_iOpcode = proto::Op(ZGSProtocol::ZGS_HEALING_OUT_OPERATOR_FAIL_U);
        Script(ZGSProtocol::ZGS_ENTER_HEALINGROOM, {reply});
        csHealingroom* room = MakeRoom();
        ASSERT_TRUE(Show(room));
        EXPECT_EQ(Popups(), c.popups);
        EXPECT_EQ(um->m_hashMyhealtables.size(), 2u);
        EXPECT_EQ(um->m_hashMyhealoperators.count(501), 1u);
        // The room hid the figures when it was shown, and without a successful entry nothing
        // brings them back.
        for (csHealingcard* card : room->Cards()) EXPECT_FALSE(card->m_Operator->gameObject()->activeSelf());
        ClearPopups();
        eng::DestroyImmediate(room->gameObject());
    }
}

// Covers which saved steps start the tour in place of the entry request. A tour case must send no
// request, and an entering case must start no tour.
TEST_F(csHealingroomTest, TutorialStepsAndTheNormalEntry) {
    const struct {
        const char* name;
        int step;
        int32_t mental;  // of both operators
        bool advert;
        bool enters;
        std::vector<int32_t> tutorials;
        bool playex;  // a side tour marked running for a step that needs one
    } cases[] = {
        // The tour begins at the step inside the room, which starts only within a running tour.
        {"first step with a tired operator", 2000000, 40, false, false, {2000003}, true},
        {"first step with nobody tired goes on", 2000000, 100, false, true, {}, false},
        {"the step inside the room", 2000003, 100, false, false, {2000003}, false},
        {"a later step", 2000004, 40, false, true, {}, false},
        {"under the advert popup", 2000000, 40, true, true, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        navigator.tutorials.clear();
        navigator.tutorialplayex = false;
        eng::PlayerPrefs::SetInt(csHealingroom::kTutorialKey, c.step);
        // Both operators get the same mental, since a single one below the maximum is enough to
        // count as tired.
        um->m_hashMyoperators[501].m_iMental = c.mental;
        um->m_hashMyoperators[502].m_iMental = c.mental;
        hub.advert = c.advert;
        um->m_hashMyhealtables = {{0, {0, 0, 0, 1}}, {1, {1, 0, 0, 1}}};
        // The record of sent requests grows over the cases, so each case counts from where the
        // last one ended.
        const size_t before = Sent(ZGSProtocol::ZGS_ENTER_HEALINGROOM).size();
        if (c.enters)
            Script(ZGSProtocol::ZGS_ENTER_HEALINGROOM, {Enter({Bed(0, 0, 0, 1), Bed(1, 0, 0, 1)}, 0)});
        csHealingroom* room = MakeRoom();
        // Switched on directly because some cases send no entry request that could be waited for.
        room->gameObject()->SetActive(true);
        if (c.enters) {
            EXPECT_TRUE(Settle(ZGSProtocol::ZGS_ENTER_HEALINGROOM, before + 1));
        } else {
            // The tour starts one frame after the showing; three steps leave room for it and for a
            // request that should not come.
            stepper.Step(3);
            EXPECT_EQ(Sent(ZGSProtocol::ZGS_ENTER_HEALINGROOM).size(), before);
            EXPECT_TRUE(Shown(room->Cards()[3]->m_objBlanktag));  // filled from the state at hand
        }
        EXPECT_EQ(navigator.tutorials, c.tutorials);
        // The side tour is marked as running just for the first step; a saved step 2000003 starts
        // without the mark being set here.
        EXPECT_EQ(navigator.tutorialplayex, c.playex);
        eng::DestroyImmediate(room->gameObject());
    }
}

// A success opens the bed and takes over the balances. Refusal code 1 names the gold, code 2 the
// crystals, and code 3 shows nothing; none of the three may change the bed or the balances.
TEST_F(csHealingroomTest, UnlockReplies) {
    const struct {
        const char* name;
        PacketEntry reply;
        bool opens;
        std::vector<std::string> popups;
    } cases[] = {
        {"success",
         testkit::Reply(ZGSProtocol::ZGS_HEALING_UNLOCKINDEX_SUCC_U,
                        ZGS_HEALING_UNLOCKINDEX_SUCC_U{2, 900, 40, {1, 0, 0, 0}}),
         true,
         {}},
        {"no gold",
         testkit::Reply(ZGSProtocol::ZGS_HEALING_UNLOCKINDEX_FAIL_U, ZGS_HEALING_UNLOCKINDEX_FAIL_U{1}),
         false,
         {csHealingcard::kNoGoldText}},
        {"no crystal",
         testkit::Reply(ZGSProtocol::ZGS_HEALING_UNLOCKINDEX_FAIL_U, ZGS_HEALING_UNLOCKINDEX_FAIL_U{2}),
         false,
         {csHealingcard::kNoCrystalText}},
        {"another code",
         testkit::Reply(ZGSProtocol::ZGS_HEALING_UNLOCKINDEX_FAIL_U, ZGS_HEALING_UNLOCKINDEX_FAIL_U{3}),
         false,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, because the success case leaves other balances behind.
        um->MYGOLD(10000);
        um->m_iCrystal = 500;
        Script(ZGSProtocol::ZGS_ENTER_HEALINGROOM,
               {Enter({Bed(0, 0, 0, 1), Bed(1, 0, 0, 1), Bed(2, 0, 0, 0)}, 0)});
        csHealingroom* room = MakeRoom();
        ASSERT_TRUE(Show(room));
        csHealingcard* card = room->Cards()[1];  // bed 2
        // Bed 2 costs gold. Bed 3 of the same tables costs crystals, as the card order test shows.
        ASSERT_EQ(Label(card, "Unlocktag/Unlockgold"), "5,000");
        const size_t before = Sent(ZGSProtocol::ZGS_HEALING_UNLOCKINDEX).size();
        Script(ZGSProtocol::ZGS_HEALING_UNLOCKINDEX, {c.reply});
        ASSERT_TRUE(Press(card, "Unlocktag/Unlock"));
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_HEALING_UNLOCKINDEX, before + 1));
        EXPECT_EQ(Popups(), c.popups);
        EXPECT_EQ(Shown(card->m_objBlanktag), c.opens);
        EXPECT_EQ(Shown(card->m_objUnlocktag), !c.opens);
        // This field of the bed record is 1 for an open bed and 0 for a closed one.
        EXPECT_EQ(um->m_hashMyhealtables.at(2).m_iSpare, c.opens ? 1 : 0);
        // Taking the price of 5,000 from 10,000 would give 5,000. Expecting 900 shows that the
        // balance comes from the reply and is not worked out here.
        EXPECT_EQ(um->MYGOLD(), c.opens ? 900 : 10000);
        EXPECT_EQ(um->m_iCrystal, c.opens ? 40 : 500);
        // The lobby's gold display is refreshed on success alone.
        EXPECT_EQ(hub.Count("RefreshMygold"), c.opens ? 1 : 0);
        hub.calls.clear();
        ClearPopups();
        eng::DestroyImmediate(room->gameObject());
    }
}

// The question depends on the mental worked out for now, not on the stored 40: after half an hour
// it is 70 and asks, after an hour it is 100 and does not.
TEST_F(csHealingroomTest, StopAsksWhileTheMentalIsNotFull) {
    const struct {
        const char* name;
        int64_t start;
        bool question;
    } cases[] = {
        {"half an hour in", 20260301113000, true},
        {"an hour in", 20260301110000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        csHealingroom* room = RoomWith501(c.start);
        csHealingcard* card = room->Cards()[3];
        const size_t before = Sent(ZGSProtocol::ZGS_HEALING_OUT_OPERATOR).size();
        if (c.question) {
            ASSERT_TRUE(Press(card, "Healingmenu/Stophealing"));
            ASSERT_EQ(Popups(), std::vector<std::string>{"mental 70%, stop?"});
            // Declining must leave the bed as it is, so the same button can be pressed again
            // below.
            ASSERT_TRUE(Answer(false));
            stepper.Step(3);
            EXPECT_EQ(Sent(ZGSProtocol::ZGS_HEALING_OUT_OPERATOR).size(), before);  // cancelled
        }
        Script(ZGSProtocol::ZGS_HEALING_OUT_OPERATOR, {Out(501, 0, 100, 33)});
        ASSERT_TRUE(Press(card, "Healingmenu/Stophealing"));
        if (c.question) {
            ASSERT_TRUE(Answer(true));
        }
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_HEALING_OUT_OPERATOR, before + 1));
        const auto asked = testkit::Asked<ZGS_HEALING_OUT_OPERATOR>(
            Sent(ZGSProtocol::ZGS_HEALING_OUT_OPERATOR).back().m_arrPayload);
        ASSERT_TRUE(asked);
        // The request has to name the operator by its unique index 501, together with its bed.
        EXPECT_EQ(asked->m_iOperator, 501);
        EXPECT_EQ(asked->m_iHealingindex, 0);
        // The bed is open and empty again, the hearts follow the reply, the record is the reply's.
        EXPECT_TRUE(Shown(card->m_objBlanktag));
        // The card itself must forget the operator; an empty look alone would leave the old record
        // in it.
        EXPECT_EQ(card->MYOPERATORINDEX(), 0);
        EXPECT_EQ(room->m_strHeartcount->text(), "33");
        EXPECT_EQ(um->m_hashMyitems.at(12).m_iCount, 33);
        EXPECT_EQ(um->m_hashMyoperators.at(501).m_iMental, 100);
        EXPECT_EQ(um->m_hashMyhealoperators.count(501), 0u);
        EXPECT_EQ(um->m_hashMyhealtables.at(0).m_iOperatorindex, 0);
        // Taking the operator out empties the bed but leaves it unlocked.
        EXPECT_EQ(um->m_hashMyhealtables.at(0).m_iSpare, 1);
        EXPECT_EQ(um->m_iNewquestcount[1], 2);
        // The lobby has to hear of the emptied bed once, by its number.
        EXPECT_EQ(hub.Count("HealStop 0"), 1);
        hub.calls.clear();
        ClearPopups();
        eng::DestroyImmediate(room->gameObject());
        // The reply left a mental of 100. Without this reset the next case would start from a full
        // gauge and prove nothing about the hour.
        um->m_hashMyoperators[501] = Op(501, 7, 40);
    }
}

// The rest is an hour old, so the request goes out without a question and the refusal is the one
// thing under test. It shows no popup and keeps the operator on the card and in the state.
TEST_F(csHealingroomTest, StopFailureKeepsTheOperatorInItsBed) {
    csHealingroom* room = RoomWith501(20260301110000);
    Script(
        ZGSProtocol::ZGS_HEALING_OUT_OPERATOR,
        {testkit::Reply(ZGSProtocol::ZGS_HEALING_OUT_OPERATOR_FAIL_U, ZGS_HEALING_OUT_OPERATOR_FAIL_U{1})});
    ASSERT_TRUE(Press(room->Cards()[3], "Healingmenu/Stophealing"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_HEALING_OUT_OPERATOR));
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(room->Cards()[3]->MYOPERATORINDEX(), 501);
    EXPECT_EQ(um->m_hashMyhealoperators.count(501), 1u);
}

// The operator vanishes after the card was filled, so the menu still holds its index. Both buttons
// have to check the live state and then do nothing.
TEST_F(csHealingroomTest, ABedOfAnOperatorNoLongerOwnedTakesNoButton) {
    csHealingroom* room = RoomWith501(20260301110000);
    auto* menu = room->Cards()[3]->m_objHealingmenu->GetComponent<csHealingmenu>();
    um->m_hashMyoperators.erase(501);
    menu->OnClickedStophealing();
    menu->OnClickedChipitem();
    stepper.Step(3);
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_HEALING_OUT_OPERATOR).empty());
    EXPECT_TRUE(Popups().empty());
    EXPECT_FALSE(hub.mental->activeSelf());
    // The mental item button stops before it tells the holder to exit, so the room stays open as
    // well.
    EXPECT_TRUE(room->gameObject()->activeSelf());
}

// From the mental screen the button goes back by closing the room; from elsewhere it opens the
// mental screen over the room. The visible result is the same, but the way back differs.
TEST_F(csHealingroomTest, MentalItemButtonReturnsToOrOpensTheMentalScreen) {
    for (const bool fromMental : {true, false}) {
        SCOPED_TRACE(fromMental ? "room opened from the mental screen" : "room opened elsewhere");
        auto* mental = hub.mental->GetComponent<healtest::MentalProbe>();
        mental->opened.clear();
        hub.mental->SetActive(fromMental);
        csHealingroom* room = MakeRoom();
        room->m_bHideback = true;
        // This reference is what the menu compares with the mental screen to tell the two ways
        // apart.
        if (fromMental) room->m_objHideBack = hub.mental.get();
        Script(ZGSProtocol::ZGS_ENTER_HEALINGROOM, {Enter({Bed(0, 501, kNow, 1), Bed(1, 0, 0, 1)}, 0)});
        ASSERT_TRUE(Show(room));
        EXPECT_FALSE(hub.mental->activeSelf());  // hidden behind the room either way
        csHealingcard* card = room->Cards()[3];
        ASSERT_TRUE(Press(card, "Healingmenu/Chipitem"));
        EXPECT_TRUE(hub.mental->activeSelf());
        EXPECT_EQ(mental->opened, std::vector<int32_t>{501});
        // The card is named as the opener in both cases, not the room or the menu.
        EXPECT_EQ(mental->opener.get(), card->gameObject());
        EXPECT_FALSE(room->gameObject()->activeSelf());  // closed, or hidden behind the mental screen
        // When the room was closed there is nothing to return to; otherwise the room waits behind
        // the mental screen.
        EXPECT_EQ(mental->m_objHideBack.get(), fromMental ? nullptr : room->gameObject());
        if (!fromMental) {
            Script(ZGSProtocol::ZGS_ENTER_HEALINGROOM, {Enter({Bed(0, 501, kNow, 1), Bed(1, 0, 0, 1)}, 0)});
            const size_t entries = Sent(ZGSProtocol::ZGS_ENTER_HEALINGROOM).size();
            // Leaving the mental screen shows the room again, and that showing sends a new entry
            // request.
            mental->OnClickedExit();
            EXPECT_TRUE(room->gameObject()->activeSelf());
            EXPECT_TRUE(Settle(ZGSProtocol::ZGS_ENTER_HEALINGROOM, entries + 1));
        }
        // The probe is shared by both passes, so it must not keep pointing at a room about to be
        // destroyed.
        mental->m_objHideBack = nullptr;
        eng::DestroyImmediate(room->gameObject());
    }
}

TEST_F(csHealingroomTest, EmptyBedOpensTheHealSelectGrid) {
    csHealingroom* room = RoomWith501(kNow);
    // Card 2 is bed 1, the open bed without an operator.
    ASSERT_TRUE(Press(room->Cards()[2], "Blanktag/Select"));
    EXPECT_EQ(hub.Count("ShowHealOperatorlist"), 1);
}

// The start speech depends on the saved list: kind 7 is missing from "8,", so the operator counts
// as just laid down and speaks.
TEST_F(csHealingroomTest, StartSpeechOnlyAtTheFirstFillingAfterLyingDown) {
    // 9 is the speech kind for the start of a rest. With a single line in it the text can be
    // checked exactly.
    Store().m_hashOperatorspeeches2[7] = csIntTable<std::vector<std::string>>{{9, {"Finally, a bed."}}};
    eng::PlayerPrefs::SetString("HEALINGOPERATORS", "8,");
    csHealingroom* room = RoomWith501(kNow);
    csSpeech* balloon = room->Cards()[3]->m_Balloon.get();
    EXPECT_TRUE(balloon->gameObject()->activeSelf());
    EXPECT_EQ(balloon->m_textSpeech, "Finally, a bed.");
    // Hidden by hand, so that a balloon seen after the next showing could only come from a new
    // speech.
    balloon->gameObject()->SetActive(false);
    room->gameObject()->SetActive(false);
    Script(ZGSProtocol::ZGS_ENTER_HEALINGROOM, {Enter({Bed(0, 501, kNow, 1), Bed(1, 0, 0, 1)}, 20)});
    ASSERT_TRUE(Show(room));  // now listed: no speech
    EXPECT_FALSE(balloon->gameObject()->activeSelf());
}

// Lines are taken out of a list that is refilled when it runs empty, so with two lines the first
// two touches have to differ.
TEST_F(csHealingroomTest, TouchesSayEveryHealingLineBeforeOneRepeats) {
    Store().m_hashOperatorspeeches2[7] = csIntTable<std::vector<std::string>>{{10, {"Warm.", "Quiet."}}};
    eng::PlayerPrefs::SetString("HEALINGOPERATORS", "7,");  // already lying: no start speech
    eng::GameObject* cam = eng::GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>();
    csHealingroom* room = RoomWith501(kNow);
    csHealingcard* card = room->Cards()[3];
    // The touch area is made huge so that the fixed touch point falls on the figure wherever the
    // layout puts it.
    card->m_Operator->GetComponent<eng::BoxCollider2D>()->SetSize({100000.f, 100000.f});
    csSpeech* balloon = card->m_Balloon.get();
    ASSERT_FALSE(balloon->gameObject()->activeSelf());
    auto touch = [&] {
        eng::Input::BeginTouch(0, {200.f, 300.f});
        stepper.Step(1);
        // Ended at once, so that the next call counts as a new touch and not as the same finger
        // held down.
        eng::Input::ClearTouches();
    };
    std::vector<std::string> said;
    for (int k = 0; k < 3; ++k) {
        // Just over the one-second pause that has to pass between two speeches.
        stepper.RunFor(1.1f);
        touch();
        ASSERT_TRUE(balloon->gameObject()->activeSelf());
        said.push_back(balloon->m_textSpeech);
        touch();  // within a second of the last speech: nothing
        // The balloon must still hold the line just recorded.
        EXPECT_EQ(balloon->m_textSpeech, said.back());
    }
    EXPECT_NE(said[0], said[1]);                // no line repeats before both were said
    // Two lines are used up by the first two touches; the third refills the list and takes one
    // out, which leaves 1.
    EXPECT_EQ(card->m_arrSpeeches.size(), 1u);  // the list was refilled for the third
    eng::Input::Reset();
}

TEST_F(csHealingroomTest, FinishedHealingEmptiesTheCardOfItsBed) {
    csHealingroom* room = RoomWith501(kNow);
    // The state is emptied first because the room redraws the card from it. The card keeps showing
    // 501 until it is told.
    um->m_hashMyhealtables.at(0).m_iOperatorindex = 0;
    room->FinishHealOperator(5);  // no such bed: nothing
    EXPECT_EQ(room->Cards()[3]->MYOPERATORINDEX(), 501);
    room->FinishHealOperator(0);
    EXPECT_EQ(room->Cards()[3]->MYOPERATORINDEX(), 0);
    EXPECT_TRUE(Shown(room->Cards()[3]->m_objBlanktag));
}

TEST_F(csHealingroomTest, HeartStoreButtonOpensTheStoreWithTheBalance) {
    csHealingroom* room = RoomWith501(kNow);
    ASSERT_TRUE(Press(room, "Content/Heartstore"));
    ASSERT_TRUE(room->m_Heartstore);
    EXPECT_TRUE(room->m_Heartstore->gameObject()->activeSelf());
    // The store shows the 20 hearts that came with the room's entry reply.
    EXPECT_EQ(room->m_Heartstore->m_strHeartcount->text(), "20");
}

// One bed from locked to unlocked, occupied, healed and emptied against the server.
TEST_F(csHealingroomTest, ABedsWholeLife) {
    csHealingroom* room = MakeRoom();
    csHealingcard* card = nullptr;
    um->MYGOLD(8000);

    // Beds 2 and 3 are left out of the reply, which makes their cards locked ones.
    Script(ZGSProtocol::ZGS_ENTER_HEALINGROOM, {Enter({Bed(0, 0, 0, 1), Bed(1, 0, 0, 1)}, 0)});
    ASSERT_TRUE(Show(room));
    // Cards are made once per room and only refilled, so this pointer to bed 2 holds for the whole
    // test.
    card = room->Cards()[1];
    EXPECT_TRUE(Shown(card->m_objLocktag));  // the player has not reached the bed's level

    // Hiding and showing again is what triggers a new entry request and refills the cards.
    room->gameObject()->SetActive(false);
    Script(ZGSProtocol::ZGS_ENTER_HEALINGROOM,
           {Enter({Bed(0, 0, 0, 1), Bed(1, 0, 0, 1), Bed(2, 0, 0, 0)}, 0)});
    // Bed 2 is now reported but closed, which turns the named level into a price.
    ASSERT_TRUE(Show(room));
    EXPECT_TRUE(Shown(card->m_objUnlocktag));
    EXPECT_EQ(Label(card, "Unlocktag/Unlockgold"), "5,000");

    Script(ZGSProtocol::ZGS_HEALING_UNLOCKINDEX,
           {testkit::Reply(ZGSProtocol::ZGS_HEALING_UNLOCKINDEX_SUCC_U,
                           ZGS_HEALING_UNLOCKINDEX_SUCC_U{2, 3000, 0, {}})});
    ASSERT_TRUE(Press(card, "Unlocktag/Unlock"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_HEALING_UNLOCKINDEX));
    EXPECT_TRUE(Shown(card->m_objBlanktag));
    // The reply's 3,000 is also what 8,000 less the price of 5,000 comes to.
    EXPECT_EQ(um->MYGOLD(), 3000);

    // The heal-select grid lays operator 501 down; the room shows it at its next filling.
    room->gameObject()->SetActive(false);
    Script(ZGSProtocol::ZGS_ENTER_HEALINGROOM,
           {Enter({Bed(0, 0, 0, 1), Bed(1, 0, 0, 1), Bed(2, 501, kNow, 1)}, 7)});
    ASSERT_TRUE(Show(room));
    EXPECT_EQ(card->MYOPERATORINDEX(), 501);
    // The rest starts at the clock's now, so the full hour is left and the mental is still the
    // stored 40.
    EXPECT_EQ(Label(card, "Timetag/Time"), "01:00:00");
    EXPECT_EQ(Label(card, "Mentalper"), "40");

    // The clock moves the time that the values are worked out from; the stepper then runs frames
    // for over a second, so the card's timer comes round and draws them.
    eng::Clock::Advance(3600);
    stepper.RunFor(1.1f);
    EXPECT_EQ(Label(card, "Timetag/Time"), "00:00:00");
    EXPECT_EQ(Label(card, "Mentalper"), "100");
    // 3600 seconds at one heart per 300 make 12.
    EXPECT_EQ(Label(card, "Heartcount"), "12");

    // 19 is the balance after the stop: the 7 from the last entry and the 12 earned in the hour.
    Script(ZGSProtocol::ZGS_HEALING_OUT_OPERATOR, {Out(501, 2, 100, 19)});
    ASSERT_TRUE(Press(card, "Healingmenu/Stophealing"));  // full: no question
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_HEALING_OUT_OPERATOR));
    EXPECT_TRUE(Shown(card->m_objBlanktag));
    EXPECT_EQ(card->MYOPERATORINDEX(), 0);
    EXPECT_EQ(room->m_strHeartcount->text(), "19");
    EXPECT_EQ(um->m_hashMyhealtables.at(2).m_iOperatorindex, 0);
    // With the bed emptied, the map by operator has to be clear too, or 501 would still count as
    // resting.
    EXPECT_TRUE(um->m_hashMyhealoperators.empty());
    EXPECT_EQ(um->m_hashMyoperators.at(501).m_iMental, 100);
}

}  // namespace
