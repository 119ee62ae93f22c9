// The set-up of an idle exploration: its places filled from the player's operators, its start
// against the fake server and the start's refusals.
#include "game/screens/worldmap/csExploreinfo.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsExplore.h"
#include "game/screens/worldmap/WorldmapTest.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csOperatoricon.h"
#include "testkit/Frames.h"

namespace {

using namespace worldmaptest;

// Opens the set-up of exploration 3 through the map's own slot, so each test starts from a screen
// filled by the real InitExploreinfo, with operators 11 and 12 free and 13 out on exploration 2.
class csExploreinfoTest : public WorldmapTest {
protected:
    void SetUp() override {
        WorldmapTest::SetUp();
        // Two ranks give two places, which leaves the third place hidden and lets the tests tell
        // shown places from kMaxPlaces.
        Store().m_hashExploretables[3]->OPERATORRANK = std::vector<std::string>{"C", "B"};
        Store().m_hashExploretables[3]->MISSIONINDEX = 1005;
        Store().m_hashMissionCsvs[1005] = {uitest::Row({{"NAME", "Rift Again"}})};
        // Ids are added out of order, and 11 and 13 share operator index 3, so a selection that
        // went by operator index instead of id would mix them up.
        for (int32_t id : {13, 11, 12}) OwnOperator(id, id == 12 ? 4 : 3);
        // Started 1800 seconds before the test clock on a row of 7261 seconds, so 5461 are left
        // and exploration 2 is still running. Slot 3 has no record, so it is idle and its button
        // opens the set-up.
        um->m_arrMyexplores = {ExploreRecord{2, {13, 0, 0}, 20261230100000, 0, 0, 0}};
        OpenExploreTab();
        ASSERT_TRUE(Press(SlotOf(3), "Getreward"));
        info = map->m_Exploreinfo.get();
        ASSERT_NE(info, nullptr);
    }
    csOperatoricon* Listed(int i) const {
        eng::GameObject* icon = info->m_tfOperatorlist->GetChild(i);
        return icon != nullptr ? icon->GetComponent<csOperatoricon>() : nullptr;
    }
    // Looks an icon up by operator id. Rebuilding the list replaces the icons, so tests ask again
    // instead of keeping the pointer.
    csOperatoricon* ListedOf(int32_t id) const {
        for (int i = 0; i < info->m_tfOperatorlist->childCount(); ++i)
            if (Listed(i)->m_Myoperatordata.m_iUniqindex == id) return Listed(i);
        return nullptr;
    }
    // Returns all three entries, the hidden place included, so expected values end in 0 here even
    // though the row shows two places.
    std::vector<int32_t> Placed() const { return {info->m_arrOperators.begin(), info->m_arrOperators.end()}; }
    bool StartTakesTaps() const { return info->m_btnStart->interactable(); }
    static PacketEntry Refusal(int32_t result) {
        return testkit::Reply(ZGSProtocol::ZGS_EXPLORE_START_FAIL_U, ZGS_EXPLORE_START_FAIL_U{result});
    }

    csExploreinfo* info = nullptr;
};

TEST(csExploreinfoPlaces, OnePlacePerRankOfTheRowUpToThree) {
    struct Case {
        std::optional<std::vector<std::string>> ranks;
        int32_t places;
    } const cases[] = {{std::nullopt, 3},
                       {std::vector<std::string>{}, 3},
                       {std::vector<std::string>{"C"}, 1},
                       {std::vector<std::string>{"C", "B"}, 2},
                       {std::vector<std::string>{"C", "B", "A", "S", "SS"}, 3}};
    // A row without a list prints as 99 on failure, to tell it from an empty list, which prints 0.
    for (const Case& c : cases) {
        jsExploretable row;
        row.OPERATORRANK = c.ranks;
        EXPECT_EQ(csExploreinfo::PlacesOf(row), c.places) << (c.ranks ? c.ranks->size() : 99);
    }
}

TEST_F(csExploreinfoTest, TappedOperatorsFillThePlacesInOrderAndATapTakesOneOut) {
    ASSERT_EQ(info->m_tfOperatorlist->childCount(), 3);
    EXPECT_EQ(Listed(0)->m_Myoperatordata.m_iUniqindex, 11) << "in id order";
    EXPECT_EQ(Listed(2)->m_Myoperatordata.m_iUniqindex, 13);
    // The tag is set from the player's exploration records while the list is built.
    EXPECT_TRUE(ListedOf(13)->IsExploresetting()) << "out on exploration 2";
    EXPECT_FALSE(ListedOf(11)->IsExploresetting());
    EXPECT_EQ(info->m_iPlaces, 2);
    EXPECT_TRUE(info->m_objPlaces[1]->activeSelf());
    EXPECT_FALSE(info->m_objPlaces[2]->activeSelf()) << "the row shows two places";
    EXPECT_FALSE(StartTakesTaps()) << "nothing to send yet";

    // Operator 12 is tapped before 11, so the result shows that places fill in tap order and not
    // in id order.
    ASSERT_TRUE(Press(ListedOf(12), ""));
    ASSERT_TRUE(Press(ListedOf(11), ""));
    EXPECT_EQ(Placed(), (std::vector<int32_t>{12, 11, 0}));
    EXPECT_TRUE(info->m_Placeicons[0]->gameObject()->activeSelf());
    EXPECT_EQ(info->m_Placeicons[0]->m_Myoperatordata.m_iUniqindex, 12);
    EXPECT_FALSE(info->m_objPlaces[0]->FindChild("Empty")->activeSelf());
    EXPECT_TRUE(ListedOf(12)->ISCHECK());
    EXPECT_FALSE(ListedOf(13)->ISCHECK());
    EXPECT_TRUE(StartTakesTaps());

    // A placed operator's icon, in its place or in the list, takes it out again.
    ASSERT_TRUE(Press(info->m_Placeicons[0].get(), ""));
    // Taking out the first operator leaves a gap; 11 stays in the second place and does not move
    // up.
    EXPECT_EQ(Placed(), (std::vector<int32_t>{0, 11, 0}));
    EXPECT_FALSE(info->m_Placeicons[0]->gameObject()->activeSelf());
    EXPECT_TRUE(info->m_objPlaces[0]->FindChild("Empty")->activeSelf());
    EXPECT_FALSE(ListedOf(12)->ISCHECK());
    // The gap is now the first empty place, so 12 returns to the front, ahead of 11.
    ASSERT_TRUE(Press(ListedOf(12), ""));
    EXPECT_EQ(Placed(), (std::vector<int32_t>{12, 11, 0}));
    ASSERT_TRUE(Press(ListedOf(11), ""));
    ASSERT_TRUE(Press(ListedOf(12), ""));
    EXPECT_EQ(Placed(), (std::vector<int32_t>{0, 0, 0}));
    // With the last operator gone the button stops taking taps again, so it follows the selection
    // both ways.
    EXPECT_FALSE(StartTakesTaps());
    EXPECT_TRUE(Popups().empty());

    // Opened again, the set-up starts empty.
    ASSERT_TRUE(Press(ListedOf(11), ""));
    ASSERT_TRUE(Press(info, "Exit"));
    // Opening the slot again runs InitExploreinfo on the same screen, which must clear operator 11
    // from the earlier visit.
    ASSERT_TRUE(Press(SlotOf(3), "Getreward"));
    EXPECT_EQ(Placed(), (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(csExploreinfoTest, TheTitleIsTheExplorationsMission) {
    EXPECT_EQ(info->m_strTitle->text(), "Rift Again");
    // Without its mission's name it goes by its own number.
    ASSERT_TRUE(Press(info, "Exit"));
    // The title is written only when the set-up opens, so the screen is left before the mission
    // goes and entered again after. The fallback is the row's own index, 3.
    Store().m_hashMissionCsvs.erase(1005);
    ASSERT_TRUE(Press(SlotOf(3), "Getreward"));
    EXPECT_EQ(info->m_strTitle->text(), "3");
}

TEST_F(csExploreinfoTest, AnOperatorOutExploringIsRefusedAPlace) {
    EXPECT_TRUE(ListedOf(13)->IsExploresetting());
    ASSERT_TRUE(Press(ListedOf(13), ""));
    // The refusal comes from the screen itself, before any request: the places stay empty and the
    // popup has the text of result code 1.
    EXPECT_EQ(Placed(), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_FALSE(StartTakesTaps());
    EXPECT_EQ(Popups(), std::vector<std::string>{
                            csMessagePopup::GetEngmessage("이미 탐사를 하고 있는 오퍼레이터입니다.")});
    // Back from its exploration (claimed), it can go again.
    ClearPopups();
    // Removing the record does not touch icons already listed. The set-up is opened again to
    // rebuild the list without the tag.
    um->m_arrMyexplores.clear();
    ASSERT_TRUE(Press(info, "Exit"));
    ASSERT_TRUE(Press(SlotOf(3), "Getreward"));
    EXPECT_FALSE(ListedOf(13)->IsExploresetting());
    ASSERT_TRUE(Press(ListedOf(13), ""));
    EXPECT_EQ(Placed(), (std::vector<int32_t>{13, 0, 0}));
    EXPECT_TRUE(Popups().empty());
}

TEST_F(csExploreinfoTest, AStartSendsOneIdPerPlaceAndItsSuccessRunsTheSlot) {
    ZGS_EXPLORE_START_SUCC_U ok;
    // The reply carries the new record, started at the test clock's own time, so the slot has its
    // full length left once the map lists it.
    ok.m_arrExplore[0] = ExploreRecord{3, {11, 0, 0}, 20261230103000, 0, 0, 0};
    // Entry 1 is positive and is taken over. Entry 3 is -1, so the 5 set below has to survive; a
    // plain copy of the array would fail here.
    ok.m_arrNewquestcounts = {0, 2, 0, -1};
    um->m_iNewquestcount[3] = 5;
    Script(ZGSProtocol::ZGS_EXPLORE_START, {testkit::Reply(ZGSProtocol::ZGS_EXPLORE_START_SUCC_U, ok)});
    ASSERT_TRUE(Press(ListedOf(11), ""));
    ASSERT_TRUE(Press(info, "Start"));
    // The start runs in a coroutine, so its effects can be checked only once the request has
    // settled.
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_EXPLORE_START));

    const auto sent = Sent(ZGSProtocol::ZGS_EXPLORE_START);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].m_arrPayload.size(), 24u) << "two places: 16 + 4 x 2";
    const std::optional<ZGS_EXPLORE_START> asked = testkit::Asked<ZGS_EXPLORE_START>(sent[0].m_arrPayload);
    ASSERT_TRUE(asked);
    const ZGS_EXPLORE_START& req = *asked;
    EXPECT_EQ(req.m_iExploreindex, 3);
    // The request has two ids, not three: the count follows the places the row shows, and the
    // unused one is sent rather than left out.
    EXPECT_EQ(req.m_arrOperators, (std::vector<int32_t>{11, 0})) << "an empty place goes as 0";

    // The record of exploration 2 stays and the new one is added behind it.
    ASSERT_EQ(um->m_arrMyexplores.size(), 2u);
    EXPECT_EQ(um->m_arrMyexplores.back().m_iExploreindex, 3);
    EXPECT_EQ(um->m_iNewquestcount[1], 2);
    EXPECT_EQ(um->m_iNewquestcount[3], 5) << "a count of 0 or less leaves the user's";
    EXPECT_EQ(hub->calls, std::vector<std::string>{"RefreshQuest"});
    EXPECT_FALSE(info->gameObject()->activeSelf());
    EXPECT_TRUE(map->gameObject()->activeSelf());
    // The map lists its slots again as it comes back, so a frame has to pass before slot 3 can be
    // read.
    stepper.Step();
    EXPECT_EQ(SlotOf(3)->m_State, csExploretable::State::Running) << "the map lists its slots again";
    EXPECT_TRUE(Popups().empty());
}

TEST_F(csExploreinfoTest, ARefusalShowsItsTextAndKeepsTheSetUpOpen) {
    struct Case {
        PacketEntry reply;
        const char* text;
    };
    // Code 9 has no text of its own and falls to the default. The last case is a success reply of
    // three bytes, too short to read, which must end in that same text and not be taken for a
    // success.
    const Case cases[] = {
        {Refusal(1), "이미 탐사를 하고 있는 오퍼레이터입니다."},
        {Refusal(2), "이미 탐사중입니다."},
        {Refusal(3), "최대 탐사 한도 수를 초과하였습니다."},
        {Refusal(9), "시스템 오류입니다.\n같은 증상이 계속 나타난다면 앱을 재시작 해 주세요."},
        {PacketEntry{proto::Op(ZGSProtocol::ZGS_EXPLORE_START_SUCC_U), {1, 2, 3}},
         "시스템 오류입니다.\n같은 증상이 계속 나타난다면 앱을 재시작 해 주세요."},
    };
    // Placed once for all the cases: each refusal has to keep the selection, or the next round
    // would have nothing to start with.
    ASSERT_TRUE(Press(ListedOf(12), ""));
    size_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Popups pile up across the rounds, so the last one is cleared before the comparison with
        // a single text.
        ClearPopups();
        Script(ZGSProtocol::ZGS_EXPLORE_START, {c.reply});
        ASSERT_TRUE(Press(info, "Start"));
        // Each round sends one more start, so the expected number grows with it; a fixed 1 would
        // already be met by the first round.
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_EXPLORE_START, ++n));
        EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(c.text)});
        EXPECT_TRUE(info->gameObject()->activeSelf());
        EXPECT_EQ(Placed(), (std::vector<int32_t>{12, 0, 0}));
        // Only the record from SetUp is left, so no refused start was added to the player's
        // explorations.
        ASSERT_EQ(um->m_arrMyexplores.size(), 1u);
        EXPECT_EQ(um->m_arrMyexplores[0].m_iExploreindex, 2);
    }
}

}  // namespace
