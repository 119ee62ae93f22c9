// The reduce-time screen of a running exploration: its reduction items and their choice, the
// request paid by items or by an advert, and the refusals.
#include "game/screens/worldmap/csReducetimeExploreview.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/protocol/zgsExplore.h"
#include "game/screens/worldmap/WorldmapTest.h"
#include "game/screens/worldmap/csReducetimeExploreitem.h"
#include "game/ui/csMessagePopup.h"
#include "testkit/Frames.h"

namespace {

using namespace worldmaptest;
using P = ZGSProtocol;

constexpr const char* kTodayKey = "EXPLOREADVER20261230";

// The limits fill DATA2 onwards in order, and fields without one keep their default. {0, 2}
// therefore puts 2 in DATA3 behind an unused DATA2, which checks that a leading 0 does not end the
// search.
std::shared_ptr<jsIteminfo> Reduceitem(int32_t index, int32_t seconds, std::vector<int32_t> limits = {}) {
    auto row = std::make_shared<jsIteminfo>();
    row->INDEX = index;
    row->NAME = "Booster " + std::to_string(index);
    row->DATA1 = seconds;
    int32_t* fields[] = {&row->DATA2, &row->DATA3, &row->DATA4, &row->DATA5,
                         &row->DATA6, &row->DATA7, &row->DATA8, &row->DATA9};
    for (size_t i = 0; i < limits.size() && i < 8; ++i) *fields[i] = limits[i];
    return row;
}

// Gives each test one running exploration and a stock in which the left-out items fail for
// different reasons: out of range, bound to another exploration, or held with a count of 0. Tests
// change this shared state through um and Own, so a loop over cases has to restore what it spends.
class csReducetimeTest : public WorldmapTest {
protected:
    void SetUp() override {
        WorldmapTest::SetUp();
        user = UseAdvertUser();
        csJsondatas& db = Store();
        db.m_hashIteminfo[150] = Reduceitem(150, 60);            // not a reduction item
        db.m_hashIteminfo[201] = Reduceitem(201, 600);           // any exploration
        db.m_hashIteminfo[202] = Reduceitem(202, 1800, {0, 2});  // exploration 2
        db.m_hashIteminfo[203] = Reduceitem(203, 60, {3});       // exploration 3 only
        db.m_hashIteminfo[204] = Reduceitem(204, 60);            // not held
        for (int32_t i = 205; i <= 210; ++i) db.m_hashIteminfo[i] = Reduceitem(i, 60);
        db.m_iExploreworkcount = 2;
        // Both are held in number, so their absence from the list can only come from the index
        // range and the exploration limit.
        for (int32_t i : {150, 203}) Own(i, 5);
        Own(201, 2);
        Own(202, 1);
        // An entry with count 0, which is a different case from having no entry at all.
        Own(204, 0);
        // Together with 201 and 202 these make eight listed kinds, two more than a request may
        // carry.
        for (int32_t i = 205; i <= 210; ++i) Own(i, 1);
        // Exploration 2 (7261 s) began at 10:00: 5461 s still to run.
        um->m_arrMyexplores = {ExploreRecord{2, {12, 0, 0}, 20261230100000, 0, 0, 0}};
        // Comes last, so that the slots are built with the running exploration already in place.
        OpenExploreTab();
    }
    // Goes through the slot's button as a player would, and gives null when it cannot be pressed.
    // The map keeps one screen, so repeated calls return the same object, filled anew.
    csReducetimeExploreview* Open() {
        if (!Press(SlotOf(2), "Running/Reducetime")) return nullptr;
        return map->m_Reducetime.get();
    }
    // Null when the item is not listed.
    csReducetimeExploreitem* Entry(csReducetimeExploreview* view, int32_t item) const {
        for (int i = 0; i < view->m_tfItemlist->childCount(); ++i)
            if (auto* e = view->m_tfItemlist->GetChild(i)->GetComponent<csReducetimeExploreitem>();
                e->m_iItemindex == item)
                return e;
        return nullptr;
    }
    std::vector<int32_t> Listed(csReducetimeExploreview* view) const {
        std::vector<int32_t> out;
        for (int i = 0; i < view->m_tfItemlist->childCount(); ++i)
            out.push_back(
                view->m_tfItemlist->GetChild(i)->GetComponent<csReducetimeExploreitem>()->m_iItemindex);
        return out;
    }
    // An unreadable payload fails the test but still yields an empty request, so the caller can go
    // on to its own checks.
    static ZGS_EXPLORE_REDUCETIME Request(const testkit::FakeServer::Request& r) {
        const std::optional<ZGS_EXPLORE_REDUCETIME> req =
            testkit::Asked<ZGS_EXPLORE_REDUCETIME>(r.m_arrPayload);
        EXPECT_TRUE(req);
        return req.value_or(ZGS_EXPLORE_REDUCETIME{});
    }
    // Builds the success reply: the whole exploration record with its new credited seconds and
    // advert flag, the items used, and the day's advert count. The start time matches the one in
    // SetUp, so only the credit shortens the run.
    static PacketEntry Reduced(int32_t credited, std::vector<ZGS_MYITEM> used, int32_t adverts,
                               int32_t adver = 0) {
        ZGS_EXPLORE_REDUCETIME_SUCC_U rec;
        rec.m_arrExplore[0] = ExploreRecord{2, {12, 0, 0}, 20261230100000, 0, credited, adver};
        rec.m_iItemcount = static_cast<int32_t>(used.size());
        rec.m_arrItems = std::move(used);
        rec.m_iAdvercount = adverts;
        return testkit::Reply(P::ZGS_EXPLORE_REDUCETIME_SUCC_U, rec);
    }

    AdvertUser* user = nullptr;
};

// The cases with seven zeros in front reach DATA9, the last field looked at. The final case asks
// for exploration 0, which must not match the zero padding behind {4, 5, 6}.
TEST(csReducetimeRule, AReductionItemNamesTheExplorationOrNone) {
    struct Case {
        std::vector<int32_t> limits;
        int32_t explore;
        bool fits;
    } const cases[] = {{{}, 2, true},        {{0, 0, 0, 0, 0, 0, 0, 2}, 2, true},  {{2}, 2, true},
                       {{3}, 2, false},      {{0, 0, 0, 0, 0, 0, 0, 3}, 2, false}, {{4, 5, 6}, 5, true},
                       {{4, 5, 6}, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(csReducetimeExploreview::IsReduceitem(*Reduceitem(201, 60, c.limits), c.explore), c.fits)
            << c.limits.size() << " " << c.explore;
}

TEST_F(csReducetimeTest, TheScreenListsTheHeldItemsForTheExplorationAndBoundsTheChoice) {
    EXPECT_FALSE(Press(SlotOf(1), "Running/Reducetime")) << "an idle slot offers no reduction";
    csReducetimeExploreview* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_FALSE(map->gameObject()->activeSelf());
    // 5461 s are 1 h, 31 min and 1 s.
    EXPECT_EQ(Label(view, "Time"), "01:31:01");
    EXPECT_EQ(Listed(view), (std::vector<int32_t>{201, 202, 205, 206, 207, 208, 209, 210}));
    csReducetimeExploreitem* first = Entry(view, 201);
    EXPECT_EQ(Label(first, "Have"), "2");
    EXPECT_EQ(Label(first, "Time"), "00:10:00");
    EXPECT_EQ(Label(first, "Name"), "Booster 201");

    // Two are held, so the third press goes through but changes nothing.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press(first, "Plus"));
    EXPECT_EQ(first->m_iCount, 2) << "no more than held";
    ASSERT_TRUE(Press(first, "Minus"));
    ASSERT_TRUE(Press(Entry(view, 202), "Plus"));
    // One of 201 and one of 202 are chosen now: 600 + 1800 = 2400 s.
    EXPECT_EQ(Label(view, "Reduce"), "00:40:00");
    // Six kinds at most: a seventh is refused, a chosen one still grows.
    for (int32_t i = 205; i <= 208; ++i) ASSERT_TRUE(Press(Entry(view, i), "Plus"));
    // 201, 202 and 205 to 208 are already six kinds. The button can still be pressed; it is the
    // count that stays at 0.
    ASSERT_TRUE(Press(Entry(view, 209), "Plus"));
    EXPECT_EQ(Entry(view, 209)->m_iCount, 0);
    EXPECT_EQ(view->ChosenKinds(), 6);
    // 201 already counts as a kind, so the limit on kinds does not stop it going from 1 to 2.
    ASSERT_TRUE(Press(first, "Plus"));
    EXPECT_EQ(first->m_iCount, 2);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press(Entry(view, 205), "Minus"));
    EXPECT_EQ(Entry(view, 205)->m_iCount, 0) << "never below 0";
    // Taking 205 back to 0 left five kinds, so 209 is accepted this time.
    ASSERT_TRUE(Press(Entry(view, 209), "Plus"));
    EXPECT_EQ(Entry(view, 209)->m_iCount, 1);

    // The clock runs on while the screen is up.
    eng::Clock::SetForTests(*eng::DateTime::FromDigits(20261230103010));
    stepper.Step();
    // Ten seconds later 5451 s are left.
    EXPECT_EQ(Label(view, "Time"), "01:30:51");
}

TEST_F(csReducetimeTest, ChosenItemsAreSpentAndTheExplorationShortened) {
    struct Case {
        std::vector<ZGS_MYITEM> choose;
        size_t bytes;
    } const cases[] = {{{}, 16u}, {{{201, 2}, {202, 1}}, 32u}};
    // Counts the requests over both cases, since Settle waits for a running total. The expected
    // sizes follow from 16 bytes without items and 8 more for each kind: 16 + 2 * 8 = 32.
    size_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        // Stock is set again for each case, as a reply can use it up.
        Own(201, 2);
        Own(202, 1);
        // Emptied so that the check below sees the calls of this case alone.
        hub->calls.clear();
        csReducetimeExploreview* view = Open();
        ASSERT_NE(view, nullptr);
        for (const ZGS_MYITEM& pick : c.choose)
            for (int32_t k = 0; k < pick.m_iCount; ++k)
                ASSERT_TRUE(Press(Entry(view, pick.m_iItemindex), "Plus"));
        Script(P::ZGS_EXPLORE_REDUCETIME, {Reduced(3000, c.choose, 1)});
        ASSERT_TRUE(Press(view, "Reqreducetime"));
        ASSERT_TRUE(Settle(P::ZGS_EXPLORE_REDUCETIME, ++n));
        const auto sent = Sent(P::ZGS_EXPLORE_REDUCETIME);
        EXPECT_EQ(sent.back().m_arrPayload.size(), c.bytes);
        const ZGS_EXPLORE_REDUCETIME req = Request(sent.back());
        EXPECT_EQ(req.m_iExploreindex, 2);
        ASSERT_EQ(req.m_arrItems.size(), c.choose.size());
        for (size_t i = 0; i < c.choose.size(); ++i) {
            EXPECT_EQ(req.m_arrItems[i].m_iItemindex, c.choose[i].m_iItemindex);
            EXPECT_EQ(req.m_arrItems[i].m_iCount, c.choose[i].m_iCount);
        }
        // The empty choice spends nothing and leaves 2; the other case uses both.
        EXPECT_EQ(um->m_hashMyitems.at(201).m_iCount, c.choose.empty() ? 2 : 0);
        EXPECT_EQ(um->m_arrMyexplores.at(0).m_iCreditedseconds, 3000);
        // The day's count is taken from the reply, which carries 1, even though this request was
        // paid with items.
        EXPECT_EQ(eng::PlayerPrefs::GetInt(kTodayKey, -1), 1);
        EXPECT_EQ(hub->calls, std::vector<std::string>{"RefreshItems"});
        EXPECT_FALSE(view->gameObject()->activeSelf());
        EXPECT_TRUE(map->gameObject()->activeSelf());
        stepper.Step();
        // 5461 - 3000 = 2461 s, which is 41 min and 1 s.
        EXPECT_EQ(Label(SlotOf(2), "State"), "00:41:01") << "the slot shows the shorter time";
        // Takes the credit back and rebuilds the slots, so the next case starts from the full
        // remaining time.
        um->m_arrMyexplores.at(0).m_iCreditedseconds = 0;
        map->LoadExplorelist();
    }
}

// Code 1 has its own text and code 4 falls to the general one. The third reply has the success
// opcode but only two bytes, so it cannot be read and must end like a refusal.
TEST_F(csReducetimeTest, ARefusalShowsItsTextAndSpendsNothing) {
    struct Case {
        PacketEntry reply;
        const char* text;
    };
    const Case cases[] = {
        {testkit::Reply(P::ZGS_EXPLORE_REDUCETIME_FAIL_U, ZGS_EXPLORE_REDUCETIME_FAIL_U{1}),
         "이미 탐사가 완료되어 아이템을 사용할 수 없습니다."},
        {testkit::Reply(P::ZGS_EXPLORE_REDUCETIME_FAIL_U, ZGS_EXPLORE_REDUCETIME_FAIL_U{4}),
         "시스템 오류입니다. 잠시 후 다시 시도하세요."},
        {PacketEntry{proto::Op(P::ZGS_EXPLORE_REDUCETIME_SUCC_U), {1, 2}},
         "시스템 오류입니다. 잠시 후 다시 시도하세요."},
    };
    // One screen serves the three cases. A busy flag left set after a refusal would block the next
    // press, and Settle would then miss its request.
    csReducetimeExploreview* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Press(Entry(view, 201), "Plus"));
    size_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ClearPopups();
        Script(P::ZGS_EXPLORE_REDUCETIME, {c.reply});
        ASSERT_TRUE(Press(view, "Reqreducetime"));
        ASSERT_TRUE(Settle(P::ZGS_EXPLORE_REDUCETIME, ++n));
        EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(c.text)});
        // The screen stays open, and neither stock nor credit has moved.
        EXPECT_TRUE(view->gameObject()->activeSelf());
        EXPECT_EQ(um->m_hashMyitems.at(201).m_iCount, 2);
        EXPECT_EQ(um->m_arrMyexplores.at(0).m_iCreditedseconds, 0);
    }
}

TEST_F(csReducetimeTest, TheAdvertIsOfferedOnlyWithinItsRule) {
    struct Case {
        const char* name;
        int32_t adverflag;
        bool loaded;
        int32_t usedtoday;  // -1: nothing stored today
        bool premium;
        bool offered;
    } const cases[] = {
        {"none used yet", 0, true, -1, false, true},
        {"one of two used", 0, true, 1, false, true},
        {"the day's two used", 0, true, 2, false, false},
        {"the premium's third", 0, true, 2, true, true},
        {"the premium's limit", 0, true, 3, true, false},
        {"this exploration had one", 1, true, 0, false, false},
        {"no advert loaded", 0, false, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        um->m_arrMyexplores.at(0).m_iAdver = c.adverflag;
        user->loaded = c.loaded;
        um->m_bPremiummonthly = c.premium;
        // Removing the key tests the missing count, which has to read as 0, apart from a stored
        // number.
        if (c.usedtoday < 0)
            eng::PlayerPrefs::DeleteKey(kTodayKey);
        else
            eng::PlayerPrefs::SetInt(kTodayKey, c.usedtoday);
        eng::PlayerPrefs::SetInt("EXPLOREADVER20261229", 0);  // yesterday's count is not today's
        EXPECT_EQ(csReducetimeExploreview::IsAdverOffered(c.adverflag), c.offered);
        // The rule is checked twice: directly above, and here through the entry that the screen
        // shows or hides from the record's own flag.
        csReducetimeExploreview* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->m_Adver->gameObject()->activeSelf(), c.offered);
        // Brings the map back, so the next case can press the slot again.
        ASSERT_TRUE(Press(view, "Exit"));
    }
}

TEST_F(csReducetimeTest, AWatchedAdvertPaysTheReductionAnUnwatchedOneNothing) {
    user->loaded = true;
    csReducetimeExploreview* view = Open();
    ASSERT_NE(view, nullptr);
    eng::GameObject* adver = view->m_Adver->gameObject();
    ASSERT_TRUE(Press(adver, "Watch"));
    EXPECT_EQ(user->shown, std::vector<eng::GameObject*>{adver}) << "the advert entry hears the result";

    eng::SendMessage(adver, "OnAdRewarded", false);  // closed without a reward
    // Gives the waiting coroutine frames in which it could send, so the empty list below means
    // something.
    stepper.Step(2);
    EXPECT_TRUE(Sent(P::ZGS_EXPLORE_REDUCETIME).empty());

    // The reply sets the exploration's advert flag and the day's count to 1, both checked at the
    // end.
    Script(P::ZGS_EXPLORE_REDUCETIME, {Reduced(1800, {ZGS_MYITEM{1, 0}}, 1, 1)});
    ASSERT_TRUE(Press(adver, "Watch"));
    eng::SendMessage(adver, "OnAdRewarded", true);
    // A false after the true must not take the reward back: one request is still expected.
    eng::SendMessage(adver, "OnAdRewarded", false);
    ASSERT_TRUE(Settle(P::ZGS_EXPLORE_REDUCETIME));
    const auto sent = Sent(P::ZGS_EXPLORE_REDUCETIME);
    ASSERT_EQ(sent.size(), 1u);
    // 16 bytes and one 8-byte record: the advert travels as item 1 with count 0.
    EXPECT_EQ(sent[0].m_arrPayload.size(), 24u);
    const ZGS_EXPLORE_REDUCETIME req = Request(sent[0]);
    ASSERT_EQ(req.m_arrItems.size(), 1u);
    EXPECT_EQ(req.m_arrItems[0].m_iItemindex, 1);
    EXPECT_EQ(req.m_arrItems[0].m_iCount, 0);
    EXPECT_EQ(um->m_arrMyexplores.at(0).m_iAdver, 1);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(kTodayKey, -1), 1);
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

}  // namespace
