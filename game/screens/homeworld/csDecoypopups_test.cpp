// The decoy catalogue's rank tabs and information rows, the withdraw confirmation, and the test
// component's colour.
#include "game/screens/homeworld/csDecoypopups.h"

#include <gtest/gtest.h>

#include "engine/text/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/homeworld/HomeworldTest.h"
#include "game/screens/homeworld/csDecoyMap.h"
#include "game/screens/homeworld/csDecoyTemplates.h"
#include "game/screens/homeworld/csDecoybatchview.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csLobbyHub.h"

namespace {

// The fixture stores decoys 1 to 5 with the ranks C, SS, A, SS and B. SS comes twice and S not at
// all, so the tabs have full, single and empty lists to show.
class csDecoypopupsTest : public homeworldtest::HomeworldTest {
protected:
    void SetUp() override {
        HomeworldTest::SetUp();
        const char* ranks[] = {"C", "SS", "A", "SS", "B"};
        // A decoy's entry is a list of rows, here with one row each. The keys start at 1, so
        // ranks[0] belongs to decoy 1.
        for (int32_t i = 0; i < 5; ++i)
            Store().m_hashDecoyCsvs[i + 1] = {std::make_shared<const csTablerow>(csTablerow{
                {"RANK", ranks[i]}, {"NAME_ENG", "Lure" + std::to_string(i + 1)}, {"TIMELIMIT", "60"}})};
    }
};

TEST_F(csDecoypopupsTest, TabsListTheirRankAndMarkTheTab) {
    auto* view = OpenScreen<csDecoyselectview>(csDecoyselectview::kTemplatePath);
    struct Case {
        int32_t tab;
        int32_t items;
    };
    // Tab 0 has no rank and lists all five decoys; tab 5 is SS with decoys 2 and 4, tab 3 is A
    // with decoy 3, and tab 4 is S with none. Going from the full list to shorter ones also shows
    // that items of the previous tab do not stay behind.
    for (const Case c : {Case{0, 5}, Case{5, 2}, Case{3, 1}, Case{4, 0}}) {
        view->OnClickedMenu(c.tab);
        EXPECT_EQ(view->m_tfDecoyparent->childCount(), c.items) << c.tab;
        for (int32_t i = 0; i < 6; ++i) {
            EXPECT_EQ(Shown(view->m_btnMenus[static_cast<size_t>(i)].get(), "Selected"), i == c.tab);
            EXPECT_EQ(Shown(view->m_btnMenus[static_cast<size_t>(i)].get(), "Default"), i != c.tab);
        }
    }
    // The index keeps the 4 of the last case, so a refused tab leaves the selection as it was.
    view->OnClickedMenu(9);  // no such tab
    EXPECT_EQ(view->m_iMenuindex, 4);
}

TEST_F(csDecoypopupsTest, WithdrawShowsTheCardAndAsksTheMap) {
    // The map is a component as well as a csDecoyMap, so that it can sit on the object which the
    // hub returns from MosungView. It only counts the calls.
    struct Map : eng::Component, csDecoyMap {
        int withdraws = 0;
        void Widthdrawbatch() override { ++withdraws; }
    };
    struct Hub : csLobbyHub {
        eng::GameObject* map = nullptr;
        eng::GameObject* MosungView() const override { return map; }
    } hub;
    eng::GameObject* mapobj = eng::GameObject::Create("Map");
    auto* map = mapobj->AddComponent<Map>();
    hub.map = mapobj;
    auto* popup = OpenScreen<csDecoywithdrawpopup>(csDecoyTemplates::kWithdrawPath);
    // The name and the time come from the table row of decoy 2 (Lure2, TIMELIMIT 60), while the
    // chance 7 and the level 4 come from the placed record.
    popup->InitDecoywithdrawpopup(2, {5, 2, 7, 3, 4, 20260310110000});
    EXPECT_EQ(popup->m_strName->text(), "Lure2");
    EXPECT_EQ(popup->m_strChance->text(), "7");
    EXPECT_EQ(popup->m_strTime->text(), "60min");
    EXPECT_EQ(popup->m_strLevel->text(), "4");
    // CURRENT is shared by the whole program and hub lives on this test's stack, so the old
    // pointer goes back before the test ends. No ASSERT may stand between the two assignments,
    // since its early return would leave CURRENT dangling.
    csLobbyHub* saved = csLobbyHub::CURRENT;
    csLobbyHub::CURRENT = &hub;
    popup->OnClickedOK();
    csLobbyHub::CURRENT = saved;
    EXPECT_EQ(map->withdraws, 1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(csDecoypopupsTest, CatalogueItemsAreTheDecoysInformationRows) {
    auto row = [](csTablerow r) { return std::make_shared<const csTablerow>(std::move(r)); };
    // The first row carries the facts of the card; the later two add only drops. 11,12 and 12,13
    // give 11, 12 and 13 once each, and the third row adds nothing. In REWARDINDEX only the empty
    // middle part is passed over, which leaves 5 and 6.
    Store().m_hashDecoyCsvs[1] = {row({{"RANK", "C"},
                                       {"NAME_ENG", "Lure1"},
                                       {"LEVEL", "1000"},
                                       {"TRYCOUNT", "3"},
                                       {"TIMELIMIT", "60"},
                                       {"ITEMINDEX", "11,12"},
                                       {"REWARDINDEX", "5,,6"}}),
                                  row({{"ITEMINDEX", "12,13"}}), row({{"ITEMINDEX", ",14"}})};
    Store().m_hashDecoyCsvs[2] = {row({{"RANK", "SS"}, {"NAME_ENG", "Lure2"}, {"LEVEL", "2000"}})};
    // 1500 lies between the two levels, so decoy 1 (1000) is reached and decoy 2 (2000) is not.
    um->m_iMylastmission[0] = 1500;
    auto* view = OpenScreen<csDecoyselectview>(csDecoyselectview::kTemplatePath);
    view->OnClickedMenu(0);
    // In reverse table order: decoy 1 is the last item.
    const int32_t items = view->m_tfDecoyparent->childCount();
    // This must stop the test on failure, because the lookups below index back from the last
    // child.
    ASSERT_EQ(items, 5);
    auto* open = view->m_tfDecoyparent->GetChild(items - 1)->GetComponent<csDecoyinfoitem>();
    auto* closed = view->m_tfDecoyparent->GetChild(items - 2)->GetComponent<csDecoyinfoitem>();
    ASSERT_TRUE(open && closed);
    EXPECT_EQ(open->m_strName->text(), "Lure1");
    EXPECT_EQ(open->m_strChance->text(), "3");
    EXPECT_EQ(open->m_strTime->text(), "60min");
    EXPECT_EQ(open->m_strLevel->text(), "1000");
    EXPECT_FALSE(open->m_objDisable->activeSelf());
    EXPECT_EQ(closed->m_strName->text(), "Lure2");
    EXPECT_EQ(closed->m_strLevel->text(), "1");  // not reached: no level, the mark
    EXPECT_TRUE(closed->m_objDisable->activeSelf());
    // The possible drops once each (a row starting empty is skipped), "deco", the mission rewards;
    // no counts.
    std::vector<std::string> drops;
    // Item icons are recorded by item index and any other object by its name, so one list checks
    // the drops, the divider and the rewards in their order.
    for (int32_t i = 0; i < open->m_tfDropparent->childCount(); ++i) {
        eng::GameObject* icon = open->m_tfDropparent->GetChild(i);
        if (const auto* item = icon->GetComponent<csItemshortcut>()) {
            drops.push_back(std::to_string(item->ITEMINDEX));
            EXPECT_FALSE(Shown(icon, "Count"));
        } else {
            drops.push_back(icon->name());
        }
    }
    EXPECT_EQ(drops, (std::vector<std::string>{"11", "12", "13", "deco", "5", "6"}));
    view->OnClickedMenu(0);  // refilled, not added to
    // The item is looked up again instead of through open, because the refill may have replaced
    // the object that open points to.
    EXPECT_EQ(view->m_tfDecoyparent->GetChild(items - 1)
                  ->GetComponent<csDecoyinfoitem>()
                  ->m_tfDropparent->childCount(),
              6);
}

TEST_F(csDecoypopupsTest, TestComponentTakesAnHtmlColourAndIgnoresAnythingElse) {
    // The image and the test component share one object, as SetColor works on the image beside it.
    eng::GameObject* obj = eng::GameObject::Create("Testarabi");
    auto* image = obj->AddComponent<eng::Image>();
    auto* test = obj->AddComponent<csTestarabi>();
    test->SetColor("#FFDC00");
    // DC is 220, hence 220/255 for green. The text names no alpha, and the expected alpha is 1.
    EXPECT_EQ(image->color(), (eng::Color{1.f, 220.f / 255.f, 0.f, 1.f}));
    test->SetColor("not a colour");
    // The colour set before is expected again, so a fallback to some default colour would fail
    // here.
    EXPECT_EQ(image->color(), (eng::Color{1.f, 220.f / 255.f, 0.f, 1.f}));
}

}  // namespace
