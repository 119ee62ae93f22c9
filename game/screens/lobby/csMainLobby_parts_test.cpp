// The lobby hub's parts share: the parts detail it opens for other screens, the quest badge and
// the unseen-parts notice mark.
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csPartsViewBase.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"
#include "testkit/UiTest.h"

namespace {

// Stands in for the parts screens' detail: records how it was filled.
class DetailProbe : public csPartsViewBase {
public:
    // Keeps the arguments for the test to compare. Several parameters share a field's name, so
    // those fields need this-> to be reached.
    void InitPartsview(const ZGS_MYPART& record, int32_t tierup, bool fromTeamsetting,
                       csBattleshipsetting* fleet, int32_t spaceshipindex, const std::string& rank) override {
        uniq = record.m_iUniqindex;
        this->tierup = tierup;
        from = fromTeamsetting;
        this->fleet = fleet;
        ship = spaceshipindex;
        this->rank = rank;
    }
    // The tier-up starts at -1 because the hub passes 0; a start of 0 would hide a call that never
    // came.
    int32_t uniq = 0, tierup = -1, ship = 0;
    bool from = false;
    csBattleshipsetting* fleet = nullptr;
    std::string rank;
};

// Builds the child names the hub looks up, so the tests run its real searches through the tree.
class LobbyParts : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        um = eng::GameObject::Create("user")->AddComponent<csUserManager>();
        csTreeBuilder b = csTreeBuilder::Root(lobby, "MainLobby");
        hub = b.Add<csMainLobby>();
        // Five buttons give the third one neighbours, so a test can tell that the mark lights on
        // Bottom2 and not on Bottom1.
        for (int i = 0; i < 5; ++i) {
            csTreeBuilder button = b.Node("Bottom" + std::to_string(i));
            button.Node("Alimicon")->SetActive(false);
            hub->m_btnBottommenus.emplace_back(button.obj());
        }
        csTreeBuilder quest = b.Node("Quest");
        quest.Label("Mailcount");
        quest.Node("Alimicon")->SetActive(false);
        hub->m_btnQuest = quest.obj();
    }
    // Reads the object's own flag, whatever its parents are set to. The path must exist, since the
    // result of the search is used unchecked.
    bool Shown(const char* path) const { return lobby->FindChild(path)->activeSelf(); }
    csUserManager* um = nullptr;
    csMainLobby* hub = nullptr;
};

TEST_F(LobbyParts, TheQuestBadgeShowsTheSumOfTheNewQuests) {
    struct Case {
        std::array<int32_t, 4> counts;
        const char* text;
        // The order matters: the first case lights the mark and fills the text, so the second
        // proves that a sum of 0 takes both back.
        bool mark;
    } cases[] = {{{1, 0, 2, 0}, "3 new", true}, {{0, 0, 0, 0}, "", false}};
    for (const Case& c : cases) {
        um->m_iNewquestcount = c.counts;
        hub->RefreshQuest();
        EXPECT_EQ(lobby->FindChild("MainLobby/Quest/Mailcount")->GetComponent<eng::Text>()->text(), c.text);
        EXPECT_EQ(Shown("MainLobby/Quest/Alimicon"), c.mark);
    }
}

TEST_F(LobbyParts, ThePartsHalfOfTheNoticeMarkIsAnyUnseenPart) {
    ZGS_MYPART a, b;
    a.m_iUniqindex = 11;
    b.m_iUniqindex = 12;
    um->m_arrMyparts = {a, b};
    // Part 11 is now seen and 12 is not, so one unseen part is enough to light the mark. Only when
    // 12 has its key too does the mark go out.
    eng::PlayerPrefs::SetInt("PARTSINDEX11", 1);
    hub->SetLobbyData();
    EXPECT_TRUE(Shown("MainLobby/Bottom2/Alimicon"));
    EXPECT_FALSE(Shown("MainLobby/Bottom1/Alimicon"));
    eng::PlayerPrefs::SetInt("PARTSINDEX12", 1);
    hub->SetLobbyData();
    EXPECT_FALSE(Shown("MainLobby/Bottom2/Alimicon"));
}

TEST_F(LobbyParts, ThePartsDetailOpensUnderTheCanvasWithItsContext) {
    EXPECT_EQ(hub->ShowPartsView(nullptr, ZGS_MYPART{}, false, nullptr, 0, ""), nullptr);  // no template yet
    csUITemplates::Register(csPartsViewBase::kTemplatePath, [](eng::GameObject* parent) {
        csTreeBuilder b = csTreeBuilder::Root(parent, "PartsView");
        // Asks for the opener to be hidden, which the check on the opener's active flag below
        // relies on.
        b.Add<DetailProbe>()->m_bHideback = true;
        b->SetActive(false);
        return b.obj();
    });
    eng::GameObject* opener = eng::GameObject::CreateUI("Opener", canvas);
    auto* fleet = eng::GameObject::CreateUI("Fleet", canvas)->AddComponent<csBattleshipsetting>();
    ZGS_MYPART part;
    part.m_iUniqindex = 7;
    // The cast holds because the template registered above puts a DetailProbe on the view; a null
    // result stays null and stops at the assertion.
    auto* view = static_cast<DetailProbe*>(hub->ShowPartsView(opener, part, true, fleet, 1001, "B"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameObject()->parent(), canvas);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_FALSE(opener->activeSelf());
    EXPECT_EQ(view->uniq, 7);
    EXPECT_EQ(view->tierup, 0);
    EXPECT_TRUE(view->from);
    EXPECT_EQ(view->fleet, fleet);
    EXPECT_EQ(view->ship, 1001);
    EXPECT_EQ(view->rank, "B");
    EXPECT_EQ(hub->m_PartsView.get(), view);
}

TEST_F(LobbyParts, TheHubIsTheOtherScreensLobbyWhileItLives) {
    EXPECT_EQ(csLobbyHub::CURRENT, hub);
    EXPECT_EQ(hub->BattleshipSetting(), nullptr);
    hub->m_BattleshipSetting = eng::GameObject::Create("Fleet")->AddComponent<csBattleshipsetting>();
    EXPECT_EQ(hub->BattleshipSetting(), hub->m_BattleshipSetting.get());
    // Destroyed at once rather than with a later step, so CURRENT can be checked on the next line.
    eng::DestroyImmediate(hub->gameObject());
    EXPECT_EQ(csLobbyHub::CURRENT, nullptr);
}

}  // namespace
