// What the journey counts itself against: the screen classes and request senders listed from the
// sources, how it sorts the requests, and how it reads a figure off a label.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/client/journey/csActions.h"
#include "app/client/journey/csRequests.h"
#include "app/client/journey/csScreenClasses.h"

namespace {

const journey::ScreenClass* ClassNamed(std::string_view name) {
    for (const journey::ScreenClass& c : journey::ScreenClasses())
        if (name == c.name) return &c;
    return nullptr;
}

TEST(JourneyListsTest, ScreenClassesAreTheClassesOnTheScreenBaseOutsideTests) {
    std::set<std::string> names;
    for (const journey::ScreenClass& c : journey::ScreenClasses()) {
        EXPECT_TRUE(names.insert(c.name).second) << c.name << " listed twice";
        // What a class stands on is itself listed, or the screen base.
        EXPECT_TRUE(std::string_view(c.base).empty() || ClassNamed(c.base)) << c.name << " on " << c.base;
    }
    ASSERT_NE(ClassNamed("csMaillistView"), nullptr);
    EXPECT_STREQ(ClassNamed("csMaillistView")->base, "");
    ASSERT_NE(ClassNamed("csPartsView"), nullptr);
    EXPECT_STREQ(ClassNamed("csPartsView")->base, "csPartsViewBase");  // through another screen class
    for (const char* helper : {"MentalProbe", "FakeTeam", "FleetRecorder", "EditorRecorder", "csUIView"})
        EXPECT_EQ(ClassNamed(helper), nullptr) << helper << " is a test's or the base itself";
}

TEST(JourneyListsTest, AScreenShownReachesTheClassesItStandsOn) {
    journey::ScreenTally tally;
    const int before = tally.Count();
    EXPECT_TRUE(tally.Reach("csPartsView"));
    EXPECT_FALSE(tally.Reach("csPartsView"));  // printed once
    EXPECT_TRUE(tally.Reached("csPartsViewBase"));
    EXPECT_TRUE(tally.Reached("csUnitlist"));
    EXPECT_EQ(tally.Count(), before + 3);
    EXPECT_TRUE(tally.Reach("csPartsViewBase"));  // shown as itself later: still its first showing
    EXPECT_EQ(tally.Count(), before + 3);
    const std::vector<std::string> unreached = tally.Unreached();
    EXPECT_EQ(std::count(unreached.begin(), unreached.end(), "csUnitlist"), 0);
    EXPECT_EQ(std::count(unreached.begin(), unreached.end(), "csMaillistView"), 1);
    EXPECT_EQ(static_cast<int>(unreached.size()) + tally.Count(),
              static_cast<int>(journey::ScreenClasses().size()));
}

TEST(JourneyListsTest, RequestsAreSortedIntoStartListingsAndActions) {
    std::set<std::string> requests;
    for (const journey::Sender& s : journey::Senders()) {
        EXPECT_STRNE(s.sender, "SendRequest");  // the senders' common form is none of them
        requests.insert(s.request);
    }
    EXPECT_TRUE(requests.count("ZGS_GET_MYMAILS"));
    // A listing that names no request of the client would let nothing through.
    for (std::string_view listing : journey::ListingRequests())
        EXPECT_TRUE(requests.count(std::string(listing))) << listing;
    struct Case {
        const char* request;
        journey::RequestKind kind;
    };
    for (const Case& c :
         {Case{"ZGS_LOGIN", journey::RequestKind::Start},
          Case{"ZGS_GET_MYMAILS", journey::RequestKind::Listing},
          Case{"ZGS_GET_MYMAIL_RECVITEM", journey::RequestKind::Action},  // a claim, named as a get
          Case{"ZGS_CHECK_MYMARKETPLANET_ITEM", journey::RequestKind::Action},
          Case{"ZGS_BUY_MYMARKETPLANET_ITEM", journey::RequestKind::Action}})
        EXPECT_EQ(journey::KindOf(c.request), c.kind) << c.request;
    const std::vector<std::string> actions = journey::ActionRequests();
    EXPECT_TRUE(std::is_sorted(actions.begin(), actions.end()));
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "ZGS_GET_MYMAILS"), 0);
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "ZGS_LOGIN"), 0);
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "ZGS_REWARD_MYQUEST"), 1);
}

TEST(JourneyListsTest, FigureIsTheFirstNumberALabelShows) {
    struct Case {
        const char* text;
        std::optional<int64_t> figure;
    };
    const Case cases[] = {
        {"12000", 12000},
        {"Gold 12,000", 12000},
        {"<color=#ffcc00>350</color>", 350},
        {"<size=60>3</size> / 5", 3},
        {"3/5", 3},
        {"Lv.12 (Max 60)", 12},
        {"1,", 1},
        {"no figure", std::nullopt},
        {"", std::nullopt},
        {"<b", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(journey::Act::Figure(c.text), c.figure) << c.text;
}

}  // namespace
