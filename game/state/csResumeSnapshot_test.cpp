/*
 * Exercises the resume snapshot against a preference store opened in temporary app data, mixing
 * calls to the snapshot functions with direct PlayerPrefs reads and writes of the same keys. The
 * fixture fills a small table store, and what it leaves out decides which saved cards
 * ReadBuffcards must refuse. Log lines are captured in a vector, so a test can tell a card skipped
 * with a warning from one read quietly. Cards are numbered from 1, and GAMING.BUFFCOUNT decides
 * how many of those numbers are looked at.
 */
#include "game/state/csResumeSnapshot.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/csJsondatas.h"
#include "game/state/csUserManager.h"
#include "testkit/TempAppData.h"

// Readable failures.
void PrintTo(const csSavedBuffcard& c, std::ostream* os) {
    *os << "{" << c.INDEX << ", " << c.TIER << ", " << c.DATA1 << ", " << c.DATA2 << "}";
}

namespace {

using eng::PlayerPrefs;

// The number follows the name with no separator, so prefix "GAMING.BUFFDATA.DATA1" with n = 2 ends
// in "DATA12": field DATA1 of card 2.
std::string Key(const char* prefix, int n) { return csResumeSnapshot::Key(prefix, n); }

// Card n of the store, written key by key so that a test can leave keys out or break them.
struct RawCard {
    // An empty optional leaves its key unwritten, which is a different case from writing 0: a card
    // with no INDEX key is refused, while a missing TIER reads as 0.
    std::optional<int> index;
    std::optional<int> tier;
    std::optional<int> data1;
    std::optional<bool> data2;
};

// Neither the card count nor the keys of empty fields are touched: a test must set
// GAMING.BUFFCOUNT itself before the card can be read, and a value stored earlier under a skipped
// key stays.
void Write(int n, const RawCard& c) {
    if (c.index) PlayerPrefs::SetInt(Key("GAMING.BUFFDATA.INDEX", n), *c.index);
    if (c.tier) PlayerPrefs::SetInt(Key("GAMING.BUFFDATA.TIER", n), *c.tier);
    if (c.data1) PlayerPrefs::SetInt(Key("GAMING.BUFFDATA.DATA1", n), *c.data1);
    if (c.data2) PlayerPrefs::SetBool(Key("GAMING.BUFFDATA.DATA2", n), *c.data2);
}

class SnapshotTest : public ::testing::Test {
protected:
    // If the store does not open, the assertion ends the set-up and the test body is not run, but
    // TearDown still is.
    void SetUp() override {
        eng::World::Reset();
        ASSERT_TRUE(appData.OpenPrefs());
        eng::Debug::SetCaptureForTests(&log);
        // The component belongs to the world, so this plain pointer is valid only until the next
        // World::Reset.
        store = eng::GameObject::Create("Jsondatas")->AddComponent<csJsondatas>();
        // Kinds 1 to 14 with two tiers, but kind 9 missing and kind 10 without values.
        for (int kind = 1; kind <= 14; ++kind) {
            if (kind == 9) continue;
            auto card = std::make_shared<jsBuffData>();
            card->UNIQINDEX = kind;
            // Two values make tiers 0 and 1 valid and 2 the first one outside. With no values,
            // kind 10 has a row but even tier 0 is out of range.
            if (kind != 10) card->VALUES = std::vector<float>{5.f, 10.f};
            store->m_hashBuffs[kind] = card;
        }
        // Operators 7 and 8 are the only ones the tables hold, so a card of kind 12 to 14 must
        // name one of them in DATA1 to be read back.
        store->m_hashOperators[7] = std::make_shared<jsOperatordata>();
        store->m_hashOperators[8] = std::make_shared<jsOperatordata>();
    }
    // The capture points at this fixture's own vector and has to be released before the fixture is
    // destroyed, or later log lines would go to a dead object.
    void TearDown() override {
        eng::Debug::SetCaptureForTests(nullptr);
        eng::World::Reset();
    }

    // Searching backwards from position 0 can only match at the start of the line, so a message
    // that merely contains the tag further on is not counted. Each match adds 1 through the bool.
    size_t Warnings() const {
        size_t n = 0;
        for (const std::string& line : log) n += line.rfind("[warning]", 0) == 0;
        return n;
    }

    testkit::TempAppData appData;
    std::vector<std::string> log;
    csJsondatas* store = nullptr;
};

// The count key was never written here, which differs from a count of 0: HasBuffcards is false for
// the first and true for the second.
TEST_F(SnapshotTest, NoCountMeansNothingToReplay) {
    EXPECT_FALSE(csResumeSnapshot::HasBuffcards());
    EXPECT_TRUE(csResumeSnapshot::ReadBuffcards().empty());
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(SnapshotTest, AddedCardsComeBackInOrderAfterTheStoreIsReopened) {
    // Kinds 12 and 13 name operators 7 and 8 because cards are checked against the tables when
    // they are read back.
    const std::vector<csSavedBuffcard> taken = {{4, 0, 0, false}, {12, 1, 7, true}, {13, 0, 8, false}};
    for (const csSavedBuffcard& c : taken) csResumeSnapshot::AddBuffcard(c);
    EXPECT_EQ(PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT")), 3);
    // Card 2 is the one looked at here: "DATA12" is its DATA1, the operator 7, and "DATA22" is its
    // DATA2, true.
    EXPECT_EQ(PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.BUFFDATA.DATA12")), 7);
    EXPECT_TRUE(PlayerPrefs::GetBool(csResumeSnapshot::Key("GAMING.BUFFDATA.DATA22")));
    // Saving, closing and opening again makes the reads below depend on what was stored, not on
    // values still held by the open store.
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    ASSERT_TRUE(appData.OpenPrefs());

    EXPECT_TRUE(csResumeSnapshot::HasBuffcards());
    EXPECT_EQ(csResumeSnapshot::ReadBuffcards(), taken);
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(SnapshotTest, ClearLeavesACountOfZeroAndOldEntriesAreNotReplayed) {
    csResumeSnapshot::AddBuffcard({1, 0, 0, false});
    csResumeSnapshot::AddBuffcard({2, 1, 0, false});
    csResumeSnapshot::Clear();
    // The fallback of -1 tells a count written as 0 from a key that is gone; Clear has to leave
    // the key in place.
    EXPECT_EQ(PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT"), -1), 0);
    EXPECT_TRUE(csResumeSnapshot::HasBuffcards());
    EXPECT_TRUE(csResumeSnapshot::ReadBuffcards().empty());

    // The next card of a new mission overwrites entry 1; entry 2 stays behind the count.
    csResumeSnapshot::AddBuffcard({5, 1, 0, false});
    const std::vector<csSavedBuffcard> expected = {{5, 1, 0, false}};
    EXPECT_EQ(csResumeSnapshot::ReadBuffcards(), expected);
}

// One card between two good ones: a broken card is skipped with a warning and its
// neighbours still come back in order.
struct CardCase {
    // Also the source of the test's name, so two cases must still differ once their punctuation
    // and spaces have become underscores.
    const char* name;
    RawCard raw;
    std::optional<csSavedBuffcard> read;  // none: skipped
};

// Every case is a test of its own, with a fresh fixture, tables and log, so one case's warnings
// cannot count for another.
class CardCheckTest : public SnapshotTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(CardCheckTest, BrokenCardsAreSkippedAlone) {
    const CardCase& c = GetParam();
    PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT"), 3);
    // Cards 1 and 3 are valid under the fixture's tables. Card 3 coming back shows that reading
    // goes on after a refused card 2 instead of stopping there.
    Write(1, {1, 0, 0, false});
    Write(2, c.raw);
    Write(3, {11, 1, 0, false});

    std::vector<csSavedBuffcard> expected = {{1, 0, 0, false}};
    if (c.read) expected.push_back(*c.read);
    expected.push_back({11, 1, 0, false});
    EXPECT_EQ(csResumeSnapshot::ReadBuffcards(), expected);
    // A refused card costs exactly one warning, and a missing key that falls back to 0 or false
    // costs none.
    EXPECT_EQ(Warnings(), c.read ? 0u : 1u);
}

// An empty pair of braces inside a card means that key is not written. The last case therefore
// reads operator 0, which the tables lack, and is refused like operator 99. The tier cases
// surround the valid range 0 to 1 with -1, 2 and INT_MAX.
INSTANTIATE_TEST_SUITE_P(
    Cases, CardCheckTest,
    ::testing::Values(
        CardCase{"plain", {4, 1, 0, false}, csSavedBuffcard{4, 1, 0, false}},
        CardCase{"missing tier reads as 0", {6, {}, 0, false}, csSavedBuffcard{6, 0, 0, false}},
        CardCase{"missing data reads as 0 and false", {3, 0, {}, {}}, csSavedBuffcard{3, 0, 0, false}},
        CardCase{"other kinds keep any first value", {2, 0, -99, true}, csSavedBuffcard{2, 0, -99, true}},
        CardCase{"operator card", {14, 1, 8, true}, csSavedBuffcard{14, 1, 8, true}},
        CardCase{"missing kind", {{}, 0, 0, false}, std::nullopt},
        CardCase{"kind 0", {0, 0, 0, false}, std::nullopt},
        CardCase{"kind 15", {15, 0, 0, false}, std::nullopt},
        CardCase{"negative kind", {-3, 0, 0, false}, std::nullopt},
        CardCase{"kind not in the card table", {9, 0, 0, false}, std::nullopt},
        CardCase{"card without values", {10, 0, 0, false}, std::nullopt},
        CardCase{"tier past the values", {4, 2, 0, false}, std::nullopt},
        CardCase{"negative tier", {4, -1, 0, false}, std::nullopt},
        CardCase{"huge tier", {4, INT_MAX, 0, false}, std::nullopt},
        CardCase{"operator card for an unknown operator", {12, 0, 99, true}, std::nullopt},
        CardCase{"operator card without an operator", {13, 0, {}, false}, std::nullopt}),
    [](const ::testing::TestParamInfo<CardCase>& info) {
        // GoogleTest names may hold only letters, digits and underscores, so "kind 0" becomes
        // "kind_0". The cast is needed because isalnum is undefined for a negative char.
        std::string s = info.param.name;
        for (char& ch : s)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return s;
    });

TEST_F(SnapshotTest, BrokenCountsAreBounded) {
    struct Case {
        const char* name;
        int count;
        size_t read;
    };
    const Case cases[] = {
        {"negative", -5, 0},
        {"the lowest int", INT_MIN, 0},
        {"above the entries written", 4, 2},
        {"absurd", INT_MAX, 2},
    };
    // Only two entries exist. A count of 4 finds no kind key for numbers 3 and 4 and still returns
    // two cards; INT_MAX is first cut to kMaxBuffcards and gives the same two.
    Write(1, {1, 0, 0, false});
    Write(2, {2, 0, 0, false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a warning left from the case before would satisfy the check at the end of
        // the loop.
        log.clear();
        PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT"), c.count);
        EXPECT_EQ(csResumeSnapshot::ReadBuffcards().size(), c.read);
        EXPECT_GT(Warnings(), 0u);
    }
}

TEST_F(SnapshotTest, AnAbsurdCountReadsOnlyTheFirstCards) {
    // DATA1 carries the card's own number, which kind 1 leaves unchecked, so the last card read
    // tells where reading stopped. One valid card is written beyond the bound to show it stays
    // out.
    for (int n = 1; n <= csResumeSnapshot::kMaxBuffcards + 1; ++n) Write(n, {1, 0, n, false});
    PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT"), INT_MAX);
    const auto cards = csResumeSnapshot::ReadBuffcards();
    ASSERT_EQ(cards.size(), static_cast<size_t>(csResumeSnapshot::kMaxBuffcards));
    EXPECT_EQ(cards.back().DATA1, csResumeSnapshot::kMaxBuffcards);
}

TEST_F(SnapshotTest, AddingToABrokenCount) {
    struct Case {
        const char* name;
        int count;
        int after;  // the count once a card is added
    };
    const Case cases[] = {
        {"negative restarts at 1", -7, 1},
        {"full keeps the card out", csResumeSnapshot::kMaxBuffcards, csResumeSnapshot::kMaxBuffcards},
        {"the highest int does not wrap", INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case writes entry 1, so the key is removed each round; finding it afterwards
        // then means this round's call wrote it. That is expected only for the count of -7, which
        // restarts at 1.
        PlayerPrefs::DeleteKey(csResumeSnapshot::Key("GAMING.BUFFDATA.INDEX1"));
        PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT"), c.count);
        csResumeSnapshot::AddBuffcard({7, 0, 0, false});
        EXPECT_EQ(PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT")), c.after);
        EXPECT_EQ(PlayerPrefs::HasKey(csResumeSnapshot::Key("GAMING.BUFFDATA.INDEX1")), c.after == 1);
    }
}

TEST_F(SnapshotTest, WithoutDataTablesNoCardIsTrusted) {
    // This card would be accepted with the tables present, so the empty result below comes from
    // their absence alone.
    csResumeSnapshot::AddBuffcard({1, 0, 0, false});
    eng::World::Reset();  // the table store goes
    EXPECT_TRUE(csResumeSnapshot::HasBuffcards());
    EXPECT_TRUE(csResumeSnapshot::ReadBuffcards().empty());
    EXPECT_EQ(Warnings(), 1u);
}

TEST_F(SnapshotTest, EachAccountReadsAndClearsOnlyItsOwnSnapshot) {
    // The key prefix follows m_iUserindex at the time of each call, so changing the field is
    // enough to switch accounts within the test.
    auto* user = eng::GameObject::Create("User")->AddComponent<csUserManager>();
    user->m_iUserindex = 1;
    csResumeSnapshot::AddBuffcard({7, 0, 0, false});
    PlayerPrefs::SetDouble(csResumeSnapshot::Key("GAMING.HP"), 300.0);
    EXPECT_EQ(csResumeSnapshot::Key("GAMING.HP"), "1.GAMING.HP");
    EXPECT_EQ(csResumeSnapshot::Key("GAMING.BUFFDATA.INDEX", 2), "1.GAMING.BUFFDATA.INDEX2");

    user->m_iUserindex = 2;
    EXPECT_FALSE(csResumeSnapshot::HasBuffcards());
    EXPECT_TRUE(csResumeSnapshot::ReadBuffcards().empty());
    EXPECT_EQ(PlayerPrefs::GetDouble(csResumeSnapshot::Key("GAMING.HP")), 0.0);
    // Clearing as user 2 must write only keys starting with "2."; the hull of 300 and the one card
    // of user 1 are checked afterwards.
    csResumeSnapshot::Clear();

    user->m_iUserindex = 1;
    EXPECT_EQ(PlayerPrefs::GetDouble(csResumeSnapshot::Key("GAMING.HP")), 300.0);
    EXPECT_EQ(csResumeSnapshot::ReadBuffcards().size(), 1u);
}

TEST_F(SnapshotTest, AnOldDeviceWideSnapshotMovesOnceToTheAccountWhoseMissionItIs) {
    // This key is what entitles user 7 to the old snapshot. User 9 has none, so its call returns
    // false and must leave the old values in place for user 7.
    PlayerPrefs::SetInt("7.GAMING.MISSIONINDEX", 15);
    PlayerPrefs::SetString("GAMING.WAVEFILE", "wave015");
    PlayerPrefs::SetInt("GAMING.WAVE", 3);
    PlayerPrefs::SetDouble("GAMING.HP", 420.5);
    PlayerPrefs::SetInt("GAMING.AP", 9);
    PlayerPrefs::SetInt("GAMING.GOLD", 1200);
    PlayerPrefs::SetInt("GAMING.BUFFCOUNT", 1);
    PlayerPrefs::SetInt("GAMING.BUFFDATA.INDEX1", 12);
    // "DATA11" is DATA1 of card 1, here operator 8, and "DATA21" is DATA2 of the same card.
    PlayerPrefs::SetInt("GAMING.BUFFDATA.DATA11", 8);
    PlayerPrefs::SetBool("GAMING.BUFFDATA.DATA21", true);
    PlayerPrefs::SetInt("GAMING.REWARD.ITEM.COUNT1", 1);
    PlayerPrefs::SetInt("GAMING.REWARD.ITEM.INDEX1_1", 507001);
    PlayerPrefs::SetInt("GAMING.REWARD.ITEM.VALUE1_1", 3);
    // The snapshot is not confined to names starting with "GAMING.", and these values have to move
    // as well.
    PlayerPrefs::SetFloat("ACTIVE.REMAINCOOLTIME2", 4.5f);
    PlayerPrefs::SetBool("GAMING.STRIKER.ISPLAY1", true);

    // An account with no mission under way takes nothing.
    EXPECT_FALSE(csResumeSnapshot::MigrateLegacy(9));
    EXPECT_FALSE(PlayerPrefs::HasKey("9.GAMING.HP"));

    EXPECT_TRUE(csResumeSnapshot::MigrateLegacy(7));
    EXPECT_EQ(PlayerPrefs::GetString("7.GAMING.WAVEFILE"), "wave015");
    EXPECT_EQ(PlayerPrefs::GetInt("7.GAMING.WAVE"), 3);
    EXPECT_EQ(PlayerPrefs::GetDouble("7.GAMING.HP"), 420.5);
    EXPECT_EQ(PlayerPrefs::GetInt("7.GAMING.AP"), 9);
    EXPECT_EQ(PlayerPrefs::GetInt("7.GAMING.GOLD"), 1200);
    EXPECT_EQ(PlayerPrefs::GetInt("7.GAMING.BUFFCOUNT"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("7.GAMING.BUFFDATA.INDEX1"), 12);
    EXPECT_EQ(PlayerPrefs::GetInt("7.GAMING.BUFFDATA.DATA11"), 8);
    EXPECT_TRUE(PlayerPrefs::GetBool("7.GAMING.BUFFDATA.DATA21"));
    EXPECT_EQ(PlayerPrefs::GetInt("7.GAMING.REWARD.ITEM.COUNT1"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("7.GAMING.REWARD.ITEM.INDEX1_1"), 507001);
    EXPECT_EQ(PlayerPrefs::GetInt("7.GAMING.REWARD.ITEM.VALUE1_1"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("7.ACTIVE.REMAINCOOLTIME2"), 4.5f);
    EXPECT_TRUE(PlayerPrefs::GetBool("7.GAMING.STRIKER.ISPLAY1"));
    // Read once: the old keys offer nothing afterwards, and a second pass changes nothing.
    EXPECT_EQ(PlayerPrefs::GetDouble("GAMING.HP", -1.0), 0.0);
    EXPECT_EQ(PlayerPrefs::GetInt("GAMING.BUFFCOUNT", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("GAMING.REWARD.ITEM.COUNT1", -1), 0);
    // Stands for progress made after the move. A second pass that copied again would replace it
    // with the zero now under the old key.
    PlayerPrefs::SetDouble("7.GAMING.HP", 100.0);
    EXPECT_FALSE(csResumeSnapshot::MigrateLegacy(7));
    EXPECT_EQ(PlayerPrefs::GetDouble("7.GAMING.HP"), 100.0);
}

}  // namespace
