// The decoy catalogue's rank tabs and the withdraw confirmation.
#include "game/screens/homeworld/csDecoypopups.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/screens/homeworld/HomeworldTest.h"
#include "game/screens/homeworld/csDecoyMap.h"
#include "game/screens/homeworld/csDecoyTemplates.h"
#include "game/ui/csLobbyHub.h"

namespace {

class csDecoypopupsTest : public homeworldtest::HomeworldTest {
protected:
    void SetUp() override {
        HomeworldTest::SetUp();
        const char* ranks[] = {"C", "SS", "A", "SS", "B"};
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
    for (const Case c : {Case{0, 5}, Case{5, 2}, Case{3, 1}, Case{4, 0}}) {
        view->OnClickedMenu(c.tab);
        EXPECT_EQ(view->m_tfDecoyparent->childCount(), c.items) << c.tab;
        for (int32_t i = 0; i < 6; ++i) {
            EXPECT_EQ(Shown(view->m_btnMenus[static_cast<size_t>(i)].get(), "Selected"), i == c.tab);
            EXPECT_EQ(Shown(view->m_btnMenus[static_cast<size_t>(i)].get(), "Default"), i != c.tab);
        }
    }
    view->OnClickedMenu(9);  // no such tab
    EXPECT_EQ(view->m_iMenuindex, 4);
}

TEST_F(csDecoypopupsTest, WithdrawShowsTheCardAndAsksTheMap) {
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
    popup->InitDecoywithdrawpopup(2, {5, 2, 7, 3, 4, 20260310110000});
    EXPECT_EQ(popup->m_strName->text(), "Lure2");
    EXPECT_EQ(popup->m_strChance->text(), "7");
    EXPECT_EQ(popup->m_strTime->text(), "60min");
    EXPECT_EQ(popup->m_strLevel->text(), "4");
    csLobbyHub* saved = csLobbyHub::CURRENT;
    csLobbyHub::CURRENT = &hub;
    popup->OnClickedOK();
    csLobbyHub::CURRENT = saved;
    EXPECT_EQ(map->withdraws, 1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

}  // namespace
