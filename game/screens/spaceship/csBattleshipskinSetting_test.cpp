#include "game/screens/spaceship/csBattleshipskinSetting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/Utf.h"
#include "game/screens/spaceship/SpaceshipTest.h"
#include "game/screens/spaceship/csSpaceshipskincard.h"
#include "game/state/csTeamloadout.h"
#include "game/ui/csPreview.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csTeamsetting.h"
#include "testkit/PreviewStage.h"

namespace {

// A team screen that records the looks handed back and the team the preview is asked for.
class SkinTeam : public shiptest::FakeTeam {
public:
    void SelectSkincard(const std::string& rank, int32_t spaceshipindex) override {
        looks.push_back(rank + "/" + std::to_string(spaceshipindex));
        csBattleshipsetting::SelectSkincard(rank, spaceshipindex);
    }
    csTeamloadout GetCurteam() override {
        ++teamsasked;
        return csBattleshipsetting::GetCurteam();
    }
    std::vector<std::string> looks;
    int teamsasked = 0;
};

class csBattleshipskinSettingTest : public shiptest::SpaceshipTest {
protected:
    void SetUp() override {
        SpaceshipTest::SetUp();
        team = eng::GameObject::CreateUI("Team", canvas)->AddComponent<SkinTeam>();
    }
    csBattleshipskinSetting* Open(const char* shiprank, const std::u16string& ranking, int32_t index) {
        auto* view = Make<csBattleshipskinSetting>(csBattleshipskinHost::kTemplatePath, canvas);
        view->gameObject()->SetActive(true);
        view->InitBattleshipskinSetting(team, 0, shiptest::Ship(kOwned, 1, eng::Utf8ToUtf16(shiprank), 5),
                                        ranking, index);
        return view;
    }
    static std::vector<csSpaceshipskincard*> Cards(const csBattleshipskinSetting* view) {
        std::vector<csSpaceshipskincard*> out;
        eng::GameObject* parent = view->m_tfCardparent.get();
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (auto* c = parent->GetChild(i)->GetComponent<csSpaceshipskincard>()) out.push_back(c);
        return out;
    }
    // Per card, own look first: "+" available, "-" not; "*" selected.
    static std::string Marks(const csBattleshipskinSetting* view) {
        std::string s;
        for (const csSpaceshipskincard* c : Cards(view)) {
            s += c->m_objDisable->activeSelf() ? "-" : "+";
            if (c->m_objSelected->activeSelf()) s += "*";
            s += " ";
        }
        return s;
    }
    SkinTeam* team = nullptr;
};

TEST_F(csBattleshipskinSettingTest, RankLooksOpenWithTheShipsRankAndTheTeamsLookIsMarked) {
    struct Case {
        const char* shiprank;
        std::u16string ranking;
        int32_t index;
        const char* marks;
    } cases[] = {
        {"B+", u"", 0, "+* + + - - "},  // own look marked; C and B open
        {"SS", u"", 1, "+* + + + + "},
        {"SS", u"A", 0, "+ + + +* + "},  // a rank look: the own-look card is not marked
        {"C", u"B", 0, "+ + -* - - "},   // a look the ship no longer reaches is still the team's
        {"Q", u"", 0, "+* - - - - "},    // a rank outside the order opens no rank look
    };
    for (const Case& c : cases) {
        csBattleshipskinSetting* view = Open(c.shiprank, c.ranking, c.index);
        EXPECT_EQ(Marks(view), c.marks) << c.shiprank;
        eng::DestroyImmediate(view->gameObject());
    }
}

TEST_F(csBattleshipskinSettingTest, ReopeningReplacesTheCardsAndAChoiceGoesBackToTheTeam) {
    um->m_Myteams[0] = um->ChangeMyteam(ZGS_MYTEAM{kOwned, u"", 0, {}, {}, {}});
    um->m_Myteams[0].m_Operators[0].m_iUniqindex = 1;  // a weapon-slot operator: the ship can fly
    // each screen's own stage, as the client's navigator makes it
    testkit::PreviewStage* stage = nullptr;
    navigator.createPreview = [&stage](eng::GameObject* parent) {
        stage = testkit::PreviewStage::Make("Preview", parent);
        return stage->preview;
    };
    Open("A", u"", 0);  // another screen under it: each keeps its own cards
    csBattleshipskinSetting* view = Open("A", u"", 0);
    view->InitBattleshipskinSetting(team, 0, shiptest::Ship(kOwned, 1, u"A", 5), u"", 0);
    const std::vector<csSpaceshipskincard*> cards = Cards(view);
    ASSERT_EQ(cards.size(), 5u);
    const int asked = team->teamsasked;

    ASSERT_TRUE(Press(cards[3], ""));  // "A"
    EXPECT_EQ(Marks(view), "+ + + +* - ");
    ASSERT_TRUE(stage->ship);
    EXPECT_EQ(stage->ship->skinrank, u"A") << "the preview wears the choice";
    ASSERT_TRUE(Press(cards[0], ""));  // the own look
    EXPECT_EQ(Marks(view), "+* + + + - ");
    ASSERT_TRUE(stage->ship);
    EXPECT_EQ(stage->ship->skinrank, u"");
    EXPECT_EQ(stage->ship->skinindex, 1);
    EXPECT_FLOAT_EQ(stage->height, -1.f);
    Press(cards[4], "");  // "S": out of reach, nothing changes
    EXPECT_EQ(Marks(view), "+* + + + - ");
    EXPECT_EQ(team->looks, (std::vector<std::string>{"A/0", "/1"}));
    EXPECT_EQ(um->MYTEAM().SKINRANKING(), u"");
    EXPECT_EQ(um->MYTEAM().SKINSPACESHIPINDEX(), 1);
    EXPECT_EQ(team->teamsasked, asked + 2);  // the preview follows each choice
}

TEST_F(csBattleshipskinSettingTest, TheTeamScreenOpensItForItsTeamAndItsPanelTakesTheLook) {
    stepper.Step();  // the team screen's first start selects TEAM 1; TEAM 2 is chosen after it
    um->m_Myteams[1] = um->ChangeMyteam(ZGS_MYTEAM{kOwned, u"B", 0, {}, {}, {}});
    auto* panel = eng::GameObject::CreateUI("Panel", team->gameObject())->AddComponent<csTeamsetting>();
    panel->m_Battleshipicon =
        eng::GameObject::CreateUI("Ship", panel->gameObject())->AddComponent<csSpaceshipicon>();
    um->m_iMyteamindex = 1;  // after the panel's show, which goes back to TEAM 1
    team->m_Teamsetting = panel;
    um->m_iMyteamindex = 1;  // a panel that is shown goes back to TEAM 1
    team->OnClickedSpaceshipskin();
    eng::GameObject* screen = team->m_BattleshipskinSetting.get();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->activeSelf());
    auto* view = screen->GetComponent<csBattleshipskinSetting>();
    EXPECT_EQ(view->m_objHideBack.get(), team->gameObject());
    EXPECT_EQ(Marks(view), "+ + -* - - ");  // rank C ship: only C is open; its team wears B

    ASSERT_TRUE(Press(Cards(view)[1], ""));  // "C"
    EXPECT_EQ(panel->m_Battleshipicon->m_strSpaceshipskinrank, u"C");
    EXPECT_EQ(panel->m_Battleshipicon->m_iSpaceshipcharindex, 0);
    EXPECT_EQ(um->m_Myteams[1].SKINRANKING(), u"C");
    EXPECT_EQ(um->m_Myteams[0].SKINRANKING(), u"");

    team->OnClickedSpaceshipskin();  // the same screen again
    EXPECT_EQ(team->m_BattleshipskinSetting.get(), screen);
    EXPECT_EQ(Cards(view).size(), 5u);
}

}  // namespace
