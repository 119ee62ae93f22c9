// The spaceship library: picker, cards, view and its log text.
#include "game/screens/parts/csLibrarySpaceshipView.h"

#include <gtest/gtest.h>

#include "engine/assets/TextAsset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "game/data/csAESCrypto.h"
#include "game/screens/parts/LibraryTest.h"
#include "game/screens/parts/csLibrarySpaceshipSelectview.h"
#include "game/screens/parts/csSpaceshiplibcard.h"

namespace {

// The default rank C calls for no rank badge, so a ship made without a rank tests the opened key
// alone.
ZGS_MYSPACESHIP Ship(int32_t uniq, int32_t number, const char* rank = "C") {
    ZGS_MYSPACESHIP s;
    s.m_iUniqindex = uniq;
    s.m_iSpaceshipindex = number;
    s.m_strRank = eng::Utf8ToUtf16(rank);
    return s;
}

// Supplies a small ship table, three owned ships and a few log rows on top of the shared library
// fixture. The preference keys expected below start with 42, the number of the fixture's user.
class csLibrarySpaceshipViewTest : public librarytest::LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        Store().m_hashSpaceships.clear();
        // The four numbers cover the cases that matter: 2 and 5 are owned and listed, 30 is listed
        // but not owned, and 150 is owned but above the library's limit of 99.
        for (int32_t n : {2, 5, 30, 150}) {
            auto row = std::make_shared<jsSpaceship>();
            row->UNIQINDEX = n;
            row->NAME = "Ship" + std::to_string(n);
            row->TAGIMG = "tag-" + std::to_string(n);
            Store().m_hashSpaceships[n] = row;
        }
        // The map key repeats the record's unique index, which View relies on to look a ship up.
        um->m_hashMyspaceships[71] = Ship(71, 2);
        um->m_hashMyspaceships[72] = Ship(72, 5, "B");
        um->m_hashMyspaceships[73] = Ship(73, 150, "S");
    }
    // The set-up call is what fills the list, by choosing tab 0; opening the picker alone creates
    // no cards.
    csLibrarySpaceshipSelectview* Picker() {
        auto* picker = Open<csLibrarySpaceshipSelectview>(csLibrarySpaceshipSelectview::kTemplatePath);
        picker->InitSpaceshipSelectView();
        return picker;
    }
    // Reads the list afresh in display order. A tab click destroys the cards, so pointers from an
    // earlier call must not be used after one.
    static std::vector<csSpaceshiplibcard*> Cards(const csLibrarySpaceshipSelectview* picker) {
        std::vector<csSpaceshiplibcard*> out;
        const eng::GameObject* list = picker->m_tfSpaceshipcardparent->gameObject();
        for (int i = 0; i < list->childCount(); ++i)
            out.push_back(list->GetChild(i)->GetComponent<csSpaceshiplibcard>());
        return out;
    }
    csLibrarySpaceshipView* View(int32_t uniq) {
        auto* view = Open<csLibrarySpaceshipView>(csLibrarySpaceshipView::kTemplatePath);
        // The rows are put in before the set-up, so the view finds them and loads no table of its
        // own.
        view->m_Logs = std::make_shared<const std::vector<csTablerow>>(logs);
        view->InitSpaceshipView(um->m_hashMyspaceships.at(uniq));
        return view;
    }
    // Ship 2 has two rows to show that the first wins, and the "x" row must be passed over without
    // an error. Ship 5 has none on purpose.
    std::vector<csTablerow> logs{
        {{"SPACESHIPINDEX", "2"}, {"LOG", "First line<KR>second line"}},
        {{"SPACESHIPINDEX", "2"}, {"LOG", "a later row"}},
        {{"SPACESHIPINDEX", "x"}, {"LOG", "unreadable number"}},
    };
};

// The list compared here fixes both the selection and the order: 150 is absent, and ship 30
// appears as 0 because its card holds a default record.
TEST_F(csLibrarySpaceshipViewTest, ShipsAbove99GetNoCardAndUnownedCardsAreLocked) {
    csLibrarySpaceshipSelectview* picker = Picker();
    std::vector<int32_t> numbers;
    for (const csSpaceshiplibcard* c : Cards(picker)) numbers.push_back(c->m_Myspaceship.m_iSpaceshipindex);
    EXPECT_EQ(numbers, (std::vector<int32_t>{2, 5, 0}));  // ship 30 not owned: a record of zeros
    csSpaceshiplibcard* unowned = Cards(picker)[2];
    EXPECT_TRUE(unowned->m_imgLock->gameObject()->activeSelf());
    EXPECT_FALSE(unowned->m_imgNew->gameObject()->activeSelf());
    // Pressing a locked card must open nothing; the picker would be hidden if a view had come up
    // over it.
    ASSERT_TRUE(Press(unowned, ""));
    EXPECT_TRUE(picker->gameObject()->activeSelf());
    ASSERT_TRUE(Press(picker, "Tabs/Tab1"));
    EXPECT_EQ(Cards(picker).size(), 3u);  // both tabs list the same cards
    EXPECT_TRUE(Shown(picker, "Tabs/Tab1/On"));
    EXPECT_FALSE(Shown(picker, "Tabs/Tab0/On"));
}

// Where a rank badge is expected, the key of the ship's own rank is missing: rank A with only
// _RANKB set still shows it. A plus sign changes nothing, so A+ with both keys set shows none.
TEST_F(csLibrarySpaceshipViewTest, TheBadgeFollowsTheRankKeys) {
    struct Case {
        const char* rank;
        std::vector<const char*> keys;  // set besides the opened key
        bool badge;
    } cases[] = {
        {"C", {}, false},
        {"C+", {}, false},
        {"B", {}, true},
        {"B", {"_RANKB"}, false},
        {"A", {"_RANKB"}, true},
        {"A+", {"_RANKB", "_RANKA"}, false},
        {"S", {"_RANKB", "_RANKA"}, true},
        {"SS", {"_RANKB", "_RANKA", "_RANKS"}, false},
        {"Z", {}, false},  // no rank order: no rank badge
    };
    for (const Case& c : cases) {
        // Stored keys outlive a picker, so they are wiped to keep one case from hiding the badge
        // of the next.
        eng::PlayerPrefs::DeleteAll();
        um->m_hashMyspaceships[71] = Ship(71, 2, c.rank);
        // With the opened key set, a badge can come only from the rank. The loop below builds
        // names such as "42_ISSPACESHIPCARD_RANKB71".
        eng::PlayerPrefs::SetInt("42_ISSPACESHIPCARD71", 1);
        for (const char* k : c.keys)
            eng::PlayerPrefs::SetInt(std::string("42_ISSPACESHIPCARD") + k + "71", 1);
        csLibrarySpaceshipSelectview* picker = Picker();
        EXPECT_EQ(Cards(picker)[0]->m_imgNew->gameObject()->activeSelf(), c.badge) << c.rank;
        picker->OnClickedExit();
        // Lets the destruction asked for by the exit take place before the next case opens its
        // picker.
        stepper.Step();
    }
    eng::PlayerPrefs::DeleteAll();
    csLibrarySpaceshipSelectview* picker = Picker();
    EXPECT_TRUE(Cards(picker)[0]->m_imgNew->gameObject()->activeSelf());  // never opened
}

// Follows one round trip: the card opens the view, the view hides the picker and stores the opened
// key, and leaving brings the picker back at once, without a step in between.
TEST_F(csLibrarySpaceshipViewTest, ACardOpensTheViewWhichMarksItSeen) {
    csLibrarySpaceshipSelectview* picker = Picker();
    ASSERT_TRUE(Press(Cards(picker)[0], ""));
    auto* view = canvas->GetComponentInChildren<csLibrarySpaceshipView>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(picker->gameObject()->activeSelf());
    EXPECT_EQ(view->m_Myspaceship.m_iUniqindex, 71);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("42_ISSPACESHIPCARD71"), 1);
    // Only the address is kept, for comparison. The rows outlive the first view because the picker
    // took a shared pointer to them when the view opened.
    const auto* rows = view->m_Logs.get();
    view->OnClickedExit();
    EXPECT_TRUE(picker->gameObject()->activeSelf());
    EXPECT_FALSE(Cards(picker)[0]->m_imgNew->gameObject()->activeSelf());  // rank C
    ASSERT_TRUE(Press(Cards(picker)[1], ""));
    auto* second = canvas->GetComponentInChildren<csLibrarySpaceshipView>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->m_Logs.get(), rows);  // the table is read once per picker
}

TEST_F(csLibrarySpaceshipViewTest, SetUpShowsArtNameTagAndTheFirstLogRow) {
    // Registered first so that the tag's load finds a sprite under this path.
    Sprite("Images/UI/Spaceship/Names/tag-2");
    csLibrarySpaceshipView* view = View(71);
    EXPECT_EQ(Label(view, "Content"), "First line\nsecond line");
    EXPECT_EQ(Label(view, "Title"), "Ship2");
    EXPECT_EQ(view->m_imgTag2->sprite()->name, "Images/UI/Spaceship/Names/tag-2");
    eng::SkeletonGraphic* art = view->m_objSpaceship->GetChild(0)->GetComponent<eng::SkeletonGraphic>();
    EXPECT_EQ(art->skeletonDataPath(), "Spine/Plane/Plane_002_SkeletonData");
    EXPECT_EQ(art->GetCurrent(0)->animationName(), "idle_Plane");
    EXPECT_EQ(art->transform()->localScale().x, 2.f);
    EXPECT_TRUE(Shown(view, "Skins/Skin0"));
    EXPECT_TRUE(Shown(view, "Skins/Skin0/Selected"));
    EXPECT_FALSE(Shown(view, "Skins/Skin1"));
    // Ship 150 is in the table too, but the maximum stops at numbers up to 99.
    EXPECT_EQ(view->m_iMaxspaceshipindex, 30);
    // A ship without a log row keeps the text shown; a tag that leaves its folder is not loaded.
    Store().m_hashSpaceships[5]->TAGIMG = "../secret";
    // Goes from ship 2 to ship 5, which has no log row and now has a tag name that leads out of
    // the folder.
    ASSERT_TRUE(Press(view, "Right"));
    EXPECT_EQ(view->m_Myspaceship.m_iUniqindex, 72);
    EXPECT_EQ(Label(view, "Content"), "First line\nsecond line");
    EXPECT_EQ(view->m_imgTag2->sprite(), nullptr);
}

// Starts on ship 5. Right passes over 30, which is not owned, and 150, which is out of range, and
// wraps to 2; each press to the left then moves between 2 and 5.
TEST_F(csLibrarySpaceshipViewTest, ArrowsSkipShipsAbove99AndKeepTheLogRows) {
    csLibrarySpaceshipView* view = View(72);
    const auto* rows = view->m_Logs.get();
    ASSERT_TRUE(Press(view, "Right"));
    EXPECT_EQ(view->m_Myspaceship.m_iSpaceshipindex, 2);
    ASSERT_TRUE(Press(view, "Left"));
    EXPECT_EQ(view->m_Myspaceship.m_iSpaceshipindex, 5);
    ASSERT_TRUE(Press(view, "Left"));
    EXPECT_EQ(view->m_Myspaceship.m_iSpaceshipindex, 2);
    EXPECT_EQ(view->m_Logs.get(), rows);  // read once
    // Navigate collects the owned ships anew on each press, so the removal counts at once.
    um->m_hashMyspaceships.erase(72);
    ASSERT_TRUE(Press(view, "Right"));  // the only owned ship under 100: nothing
    EXPECT_EQ(view->m_Myspaceship.m_iSpaceshipindex, 2);
}

// Calls the handler directly, because the set-up hides the buttons from index 1 on. "New" is
// switched on by hand first, so that its disappearance is the click's doing.
TEST_F(csLibrarySpaceshipViewTest, RankSkinsSetTheirKeysAndLockedOnesAreIgnored) {
    csLibrarySpaceshipView* view = View(72);
    const char* keys[] = {"_RANKB", "_RANKA", "_RANKS"};
    for (int32_t skin = 2; skin <= 4; ++skin) {
        view->m_btnSkins[static_cast<size_t>(skin)]->FindChild("New")->SetActive(true);
        view->OnClickedSkin(skin);
        EXPECT_EQ(eng::PlayerPrefs::GetInt(std::string("42_ISSPACESHIPCARD") + keys[skin - 2] + "72"), 1)
            << skin;
        EXPECT_FALSE(view->m_btnSkins[static_cast<size_t>(skin)]->FindChild("New")->activeSelf());
        EXPECT_TRUE(view->m_btnSkins[static_cast<size_t>(skin)]->FindChild("Selected")->activeSelf());
    }
    // The loop ended on skin 4, so that one must still be selected after the click on the locked
    // skin.
    view->m_btnSkins[1]->FindChild("Locked")->SetActive(true);
    view->OnClickedSkin(1);
    EXPECT_TRUE(view->m_btnSkins[4]->FindChild("Selected")->activeSelf());
}

// Takes a table through the whole path: encrypted text, a header row, fields split by a bar and a
// quoted log. A missing row gives none, while text that does not decrypt and a null asset both
// give an empty table that can still be dereferenced.
TEST_F(csLibrarySpaceshipViewTest, TheLogTableReadsFromItsCipheredText) {
    const std::string plain = "SPACESHIPINDEX|LOG\n7|\"Seven<KR>logs\"\n";
    const eng::TextAsset asset("spaceshiplogs", csAESCrypto::AESEncrypt128(plain));
    const auto rows = csLibrarySpaceshipView::ReadLogs(&asset);
    EXPECT_EQ(csLibrarySpaceshipView::LogOf(*rows, 7), "Seven\nlogs");
    EXPECT_EQ(csLibrarySpaceshipView::LogOf(*rows, 8), std::nullopt);
    const eng::TextAsset broken("spaceshiplogs", "not ciphered");
    EXPECT_TRUE(csLibrarySpaceshipView::ReadLogs(&broken)->empty());
    EXPECT_TRUE(csLibrarySpaceshipView::ReadLogs(nullptr)->empty());
}

}  // namespace
