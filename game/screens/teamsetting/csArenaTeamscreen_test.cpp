#include "game/screens/teamsetting/csArenaTeamscreen.h"

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/screens/teamsetting/ArenaTeamTest.h"
#include "game/ui/csTeamsidepanels.h"
#include "game/ui/csTeamstatusPanel.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"
#include "game/ui/csUIView.h"
#include "testkit/StubFleetNavigator.h"

namespace {

// A side panel as the team screens see it: made from the screen's template, handed the screen,
// its release button calling the screen's release of its kind.
class FakeSidepanel : public eng::Component {
public:
    // Handed over by PanelNavigator::AttachSidepanel. Until then a press on the release button
    // does nothing.
    eng::Ref<csBattleshipsetting> m_Team;
    csSidepanel m_Kind = csSidepanel::Operator;
    std::string m_Filled;  // what the navigator filled it with

    void OnClickedReleasebutton() {
        csBattleshipsetting* team = m_Team.get();
        if (team == nullptr) return;
        switch (m_Kind) {
            case csSidepanel::Operator:
                // The arena screens ignore the number passed and release whatever is picked, so 0
                // will do for each kind.
                team->ReleaseOperator(0);
                break;
            case csSidepanel::Spaceship:
                team->ReleaseSpaceship(0);
                break;
            case csSidepanel::Parts:
                team->ReleaseParts(0);
                break;
        }
    }
};

eng::GameObject* BuildFakeSidepanel(eng::GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Sidepanel", {100.f, 100.f});
    b.Target<FakeSidepanel>();
    b.Node("Info");
    b.Node("Skills");
    b.Button("Releasebutton", &FakeSidepanel::OnClickedReleasebutton);
    return b;
}

// Adds nothing to csUIView; the separate type lets the tests find the opened view among the canvas
// children.
class FakeBuyview : public csUIView {};

eng::GameObject* BuildFakeBuyview(eng::GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Buyview");
    b.Add<FakeBuyview>()->m_bHideback = true;
    // Built inactive, so a test that finds the view active knows the screen switched it on.
    b->SetActive(false);
    return b;
}

// Notes the team it was last asked to draw.
class FakeTotalstatus : public eng::Component, public csTeamstatusPanel {
public:
    void ShowTeamstatus(const csTeamloadout& team) override { ShowEditedteam(team, false, std::nullopt); }
    void ShowEditedteam(const csTeamloadout& team, bool strikerteam, std::optional<float>) override {
        shown = team.Team();
        striker = strikerteam;
    }
    ZGS_MYTEAM shown;
    // Starts as true, so the tests' check for false passes only once the screen has really drawn a
    // team.
    bool striker = true;
};

eng::GameObject* BuildFakeTotalstatus(eng::GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Totalstatus");
    b.Add<FakeTotalstatus>();
    return b;
}

// Puts a space before each number and prints empty places as 0, so a team with just part 21 gives
// " 21 0 0 0".
std::string Parts(const std::array<ZGS_MYPART, 4>& parts) {
    std::string s;
    for (const ZGS_MYPART& p : parts) s += " " + std::to_string(p.m_iUniqindex);
    return s;
}

// Records what the screens ask of the panels' folders; the panels note what they show.
class PanelNavigator : public testkit::StubFleetNavigator {
public:
    void AttachSidepanel(eng::GameObject* panel, csSidepanel kind, csBattleshipsetting* team) override {
        if (auto* fake = panel->GetComponent<FakeSidepanel>()) {
            fake->m_Team = team;
            fake->m_Kind = kind;
        }
    }
    void FillOperatorinfoPanel(eng::GameObject* panel, const ZGS_MYOPERATOR& record, bool arenamode,
                               const std::array<ZGS_MYPART, 4>& parts,
                               const std::vector<ZGS_MYSPACESHIPEQUIP>* equips) override {
        // Keeps a null list apart from an empty one: null prints " none", an empty list prints
        // nothing after "equips".
        std::string equipped = equips == nullptr ? " none" : "";
        if (equips != nullptr)
            for (const ZGS_MYSPACESHIPEQUIP& e : *equips) equipped += " " + std::to_string(e.m_iUniqindex);
        Fill(panel, "operator " + std::to_string(record.m_iUniqindex) + (arenamode ? " arena" : "") +
                        " parts" + Parts(parts) + " equips" + equipped);
    }
    void FillSpaceshipinfoPanel(eng::GameObject* panel, const ZGS_MYSPACESHIP& record) override {
        Fill(panel, "spaceship " + std::to_string(record.m_iUniqindex));
    }
    void FillPartsinfoPanel(eng::GameObject* panel, const ZGS_MYPART& record) override {
        Fill(panel, "parts " + std::to_string(record.m_iUniqindex));
    }
    void ShowHealingpopup(csOperatoricon* icon) override {
        calls.push_back("healing " + std::to_string(icon->m_Myoperatordata.m_iUniqindex));
    }
    void InitSpaceshipBuyview(eng::GameObject*, int32_t spaceshipindex) override {
        calls.push_back("buy " + std::to_string(spaceshipindex));
    }

private:
    // Writes to the panel itself and not to calls, so a test can compare the whole of calls
    // without side-panel fills in it.
    void Fill(eng::GameObject* panel, std::string what) {
        if (auto* fake = panel->GetComponent<FakeSidepanel>()) fake->m_Filled = std::move(what);
    }
};

// Both arena screens with the side-panel and purchase templates; the team holds ship 5 (with
// equipment pieces 41 and 43), operator 11 in slot 1 and part 21 in parts slot 1.
class csArenaTeamscreenPanelsTest : public ArenaTeamTest {
protected:
    void SetUp() override {
        // The base set-up runs first because the lines below use its um and its data store.
        ArenaTeamTest::SetUp();
        for (const char* path :
             {sidepanelpaths::kOperatorinfo, sidepanelpaths::kSpaceshipinfo, sidepanelpaths::kPartsinfo})
            csUITemplates::Register(path, BuildFakeSidepanel);
        csUITemplates::Register(sidepanelpaths::kSpaceshipbuy, BuildFakeBuyview);
        csUITemplates::Register(sidepanelpaths::kTotalstatus, BuildFakeTotalstatus);
        auto forsale = std::make_shared<jsSpaceship>();
        forsale->UNIQINDEX = 3;
        // Ship kind 3 gets a table row but no owned record here, which makes it the one for sale
        // in the battleship list.
        Store().m_hashSpaceships[3] = forsale;
        ZGS_MYSPACESHIP& ship = um->m_hashMyspaceships[5];
        // The 0 between the two pieces checks that an empty equipment place is skipped: the
        // expected fill is "equips 41 43".
        ship.m_arrEquipuniqindexes = {41, 0, 43};
        for (int32_t piece : {41, 43}) um->m_hashMyspaceshipquips[piece].m_iUniqindex = piece;
        // The teams hold the units' own numbers: ship 5, operator 11 and part 21, with the other
        // places 0.
        const ZGS_MYTEAM team = Team(5, {11, 0, 0, 0}, {21, 0, 0, 0});
        um->m_Pvpsoloteam = um->ChangeMyteam(team);
        // The three-on-three teams all get the same units, so the expected strings hold whichever
        // of them the screen opens on.
        for (auto& t : um->m_Pvp3on3team) t = um->ChangeMyteam(team);
    }

    csArenaTeamscreen* OpenKind(csArenaTeamscreenKind kind) {
        if (kind == csArenaTeamscreenKind::Solo) return Open<csPvpsolosetting>(kind);
        return Open<csArena3on3Teamsetting>(kind);
    }
    // The side panels open now, by kind.
    static std::vector<eng::GameObject*> Panels(const csArenaTeamscreen* screen) {
        // The order is fixed as operator, spaceship, parts and closed panels stay in as null, so
        // an entry's position matches PickCase::panel.
        std::vector<eng::GameObject*> out;
        for (const auto* ref : {&screen->m_objOperatorinfopanel, &screen->m_objSpaceshipinfopanel,
                                &screen->m_objPartsinfopanel})
            out.push_back(ref->get());
        return out;
    }
    static std::string Filled(const eng::GameObject* panel) {
        const auto* fake = panel != nullptr ? panel->GetComponent<FakeSidepanel>() : nullptr;
        // A text no fill produces, so a missing panel shows up in a failed comparison as something
        // other than an empty fill.
        return fake != nullptr ? fake->m_Filled : "<no panel>";
    }
    static bool ReleaseShown(const eng::GameObject* panel) {
        const eng::GameObject* button = panel != nullptr ? panel->FindChild("Releasebutton") : nullptr;
        return button != nullptr && button->activeSelf();
    }

    PanelNavigator nav;
};

// Which panel a pick opens (0 operator, 1 battleship, 2 parts) and what fills it.
struct PickCase {
    const char* what;
    int32_t tab;     // the list touched, or -1: the team panel's slot
    int32_t target;  // the unit's own number in that list, or the slot
    size_t panel;
    std::string solo;  // the fill on the solo screen
    std::string trio;  // and on the three-on-three screen (operators in its arena form)
};

TEST_F(csArenaTeamscreenPanelsTest, APickOpensThePanelOfItsUnitFilledWithIt) {
    // Solo and three-on-three differ only for the team operator, whose form follows m_bArenamode.
    // List operators read "arena" on both screens and "equips none", because a list pick passes no
    // equipment.
    const PickCase cases[] = {
        {"list operator", 0, 12, 0, "operator 12 arena parts 21 0 0 0 equips none",
         "operator 12 arena parts 21 0 0 0 equips none"},
        {"list battleship", 1, 6, 1, "spaceship 6", "spaceship 6"},
        {"list part", 2, 22, 2, "parts 22", "parts 22"},
        {"team operator", -1, 1, 0, "operator 11 parts 21 0 0 0 equips 41 43",
         "operator 11 arena parts 21 0 0 0 equips 41 43"},
        {"team battleship", -1, 0, 1, "spaceship 5", "spaceship 5"},
        {"team part", -1, 5, 2, "parts 21", "parts 21"},
    };
    for (csArenaTeamscreenKind kind : {csArenaTeamscreenKind::Solo, csArenaTeamscreenKind::Arena3on3}) {
        csArenaTeamscreen* screen = OpenKind(kind);
        ASSERT_NE(screen, nullptr);
        const bool solo = kind == csArenaTeamscreenKind::Solo;
        for (const PickCase& c : cases) {
            SCOPED_TRACE(std::string(solo ? "solo " : "3on3 ") + c.what);
            if (c.tab == 0) screen->OnClickedIcon(ListIcon<csOperatoricon>(screen, 0, c.target));
            if (c.tab == 1) screen->OnClickedIcon(ListIcon<csSpaceshipicon>(screen, 1, c.target));
            if (c.tab == 2) screen->OnClickedIcon(ListIcon<csPartsicon>(screen, 2, c.target));
            // Team rows touch the panel slot, where slot 1 is the first operator and slot 5 the
            // first part.
            if (c.tab < 0) Touch(screen, c.target);
            ASSERT_TRUE(screen->m_objPickedicon);
            const std::vector<eng::GameObject*> panels = Panels(screen);
            // Exactly one panel may be open: the one at the row's index is set and the other two
            // are null.
            for (size_t k = 0; k < panels.size(); ++k) EXPECT_EQ(panels[k] != nullptr, k == c.panel) << k;
            eng::GameObject* panel = panels[c.panel];
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(Filled(panel), solo ? c.solo : c.trio);
            // beside the team on the backdrop; only a unit of the team can be released from it
            EXPECT_EQ(panel->parent(), screen->m_objBlackback.get());
            EXPECT_TRUE(panel->activeInHierarchy());
            EXPECT_EQ(panel->transform()->localPosition().x, 640.f);
            EXPECT_EQ(panel->rectTransform()->sizeDelta().x, 920.f);
            // The release button must be hidden for list rows, whose tab is 0 or more, and shown
            // for team rows, whose tab is -1.
            EXPECT_EQ(ReleaseShown(panel), c.tab < 0);
            // leaving the pick takes the panel away
            const eng::Ref<eng::GameObject> kept = panel;
            screen->HideBlackback();
            stepper.Step(1);
            EXPECT_FALSE(kept);
            EXPECT_EQ(Panels(screen), (std::vector<eng::GameObject*>{nullptr, nullptr, nullptr}));
        }
        screen->HideBlackback();
        // The screen is destroyed before the next kind opens, so the two never exist side by side.
        eng::Destroy(screen->gameObject());
        stepper.Step(1);
    }
}

TEST_F(csArenaTeamscreenPanelsTest, ThePanelsReleaseEmptiesThePickedSlotAndClosesThePanel) {
    struct Case {
        const char* what;
        int32_t slot;
    };
    // The battleship comes last because releasing it also empties the parts slots, and the part
    // case needs its slot still filled.
    const Case cases[] = {{"operator", 1}, {"part", 5}, {"battleship", 0}};
    for (csArenaTeamscreenKind kind : {csArenaTeamscreenKind::Solo, csArenaTeamscreenKind::Arena3on3}) {
        SCOPED_TRACE(kind == csArenaTeamscreenKind::Solo ? "solo" : "3on3");
        csArenaTeamscreen* screen = OpenKind(kind);
        ASSERT_NE(screen, nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            Touch(screen, c.slot);
            std::vector<eng::GameObject*> open;
            for (eng::GameObject* p : Panels(screen))
                if (p != nullptr) open.push_back(p);
            // Checked before open[0] is used; a pick that opened no panel would leave the vector
            // empty.
            ASSERT_EQ(open.size(), 1u);
            const eng::Ref<eng::GameObject> panel = open[0];
            ASSERT_TRUE(Press(panel.get(), "Releasebutton"));
            EXPECT_FALSE(Slot(screen, c.slot)->activeSelf());
            EXPECT_FALSE(screen->m_objPickedicon);
            EXPECT_FALSE(screen->m_objBlackback->activeSelf());
            stepper.Step(1);
            EXPECT_FALSE(panel);
        }
        // the team the screen edits lost all three, and their list marks went with them
        const ZGS_MYTEAM team = screen->GetCurteam().Team();
        EXPECT_EQ(team.m_iBattleship, 0);
        EXPECT_EQ(team.m_iOperators, (std::array<int32_t, 4>{}));
        EXPECT_EQ(team.m_iParts, (std::array<int32_t, 4>{}));
        EXPECT_EQ(OperatorMark(screen, 11), -1);
        EXPECT_FALSE(PartsMarked(screen, 21));
        eng::Destroy(screen->gameObject());
        stepper.Step(1);
    }
}

TEST_F(csArenaTeamscreenPanelsTest, ASecondPickReplacesThePanelAndTheExitDestroysIt) {
    auto* screen = static_cast<csArena3on3Teamsetting*>(OpenKind(csArenaTeamscreenKind::Arena3on3));
    ASSERT_NE(screen, nullptr);
    // an operator picked in the list and placed: its panel goes with the pick
    screen->OnClickedIcon(ListIcon<csOperatoricon>(screen, 0, 12));
    const eng::Ref<eng::GameObject> first = screen->m_objOperatorinfopanel;
    ASSERT_TRUE(first);
    // Places operator 12 in slot 2, which ends the pick. The next touch therefore starts a new
    // pick instead of choosing a target.
    Touch(screen, 2);
    Touch(screen, 5);  // the part in the team
    stepper.Step(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(Filled(screen->m_objPartsinfopanel.get()), "parts 21");

    // asked again, a panel of the same kind is the one open, of another kind it replaces it
    eng::GameObject* parts = screen->m_objPartsinfopanel.get();
    // The same pointer must come back, which shows that asking twice for one kind does not build a
    // second panel.
    EXPECT_EQ(screen->ShowPartsinfoPanel(), parts);
    const eng::Ref<eng::GameObject> kept = parts;
    eng::GameObject* ship = screen->ShowSpaceshipinfoPanel();
    ASSERT_NE(ship, nullptr);
    EXPECT_NE(ship, parts);
    // The screen's reference is empty at once, while the object behind it is checked only after
    // the step.
    EXPECT_FALSE(screen->m_objPartsinfopanel);
    stepper.Step(1);
    EXPECT_FALSE(kept);

    // the exit while a unit of the team is picked: no panel outlives it, even when the save
    // fails and the screen stays
    screen->HideBlackback();
    Touch(screen, 1);
    const eng::Ref<eng::GameObject> last = screen->m_objOperatorinfopanel;
    ASSERT_TRUE(last);
    // The refusal is scripted before the exit, so it is ready when the save request goes out.
    Script(ZGSProtocol::ZGS_CHANGE_PVPTEAM3,
           {testkit::Frame(ZGSProtocol::ZGS_CHANGE_PVPTEAM3_FAIL_U, [](proto::Writer& w) {
               return csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_PVPTEAM3_FAIL_U(w, 1);
           })});
    screen->OnClickExit();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_PVPTEAM3));
    // The failed save keeps the screen open, so the panel's end has to come from the exit handling
    // and not from the screen being destroyed.
    EXPECT_FALSE(Closed());
    EXPECT_FALSE(last);
    EXPECT_EQ(Panels(screen), (std::vector<eng::GameObject*>{nullptr, nullptr, nullptr}));
}

TEST_F(csArenaTeamscreenPanelsTest, AHealingOperatorOrAShipForSaleOpensItsScreenAndPicksNothing) {
    auto* screen = static_cast<csPvpsolosetting*>(OpenKind(csArenaTeamscreenKind::Solo));
    ASSERT_NE(screen, nullptr);
    ZGS_MYHEALSLOT bed;
    bed.m_iSlotindex = 1;
    bed.m_iOperatorindex = 12;
    // Puts the bed straight on the icon. OnClickedIcon tests the icon's own m_iOperatorindex for a
    // value above 0, and 12 meets that.
    ListIcon<csOperatoricon>(screen, 0, 12)->GetComponent<csOperatoricon>()->SetHealtable(bed);
    screen->OnClickedIcon(ListIcon<csOperatoricon>(screen, 0, 12));
    // Compares the whole list, so a second request made by the same touch would fail here.
    EXPECT_EQ(nav.calls, (std::vector<std::string>{"healing 12"}));
    EXPECT_FALSE(screen->m_objPickedicon);

    // a kind not owned: its purchase screen over this one
    eng::GameObject* forsale = nullptr;
    // Looks the icon up by ship kind, since a ship not owned has no number of its own to search
    // for.
    for (const auto& ref : screen->m_lstUniticons[1])
        if (const auto* icon = dynamic_cast<const csSpaceshipicon*>(ref.get());
            icon != nullptr && icon->m_Myspaceshipdata.m_iSpaceshipindex == 3)
            forsale = ref->gameObject();
    ASSERT_NE(forsale, nullptr);
    screen->OnClickedIcon(forsale);
    EXPECT_EQ(nav.calls.back(), "buy 3");
    EXPECT_FALSE(screen->m_objPickedicon);
    EXPECT_FALSE(screen->m_objSpaceshipinfopanel);
    eng::GameObject* view = nullptr;
    for (int i = 0; i < canvas->childCount(); ++i)
        if (canvas->GetChild(i)->GetComponent<FakeBuyview>() != nullptr) view = canvas->GetChild(i);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->activeSelf());
    EXPECT_FALSE(screen->gameObject()->activeSelf());  // hidden while the purchase is up
    EXPECT_EQ(view->GetComponent<csUIView>()->m_objHideBack.get(), screen->gameObject());

    // a striker has no panel
    screen->gameObject()->SetActive(true);
    screen->OnClickedIcon(ListIcon<csStrikericon>(screen, 3, 31));
    // The striker is picked, yet OpenSidepanel has no branch for its icon and all three panels
    // stay closed.
    EXPECT_EQ(Panels(screen), (std::vector<eng::GameObject*>{nullptr, nullptr, nullptr}));
}

// The first filling draws no bed; the screen shown again after the purchase it opened does, and
// only then does a touch on the operator open its healing popup.
TEST_F(csArenaTeamscreenPanelsTest, AnOperatorInABedIsMarkedOnceThePurchaseScreenClosesOverTheTeamScreen) {
    ZGS_MYHEALSLOT bed;
    bed.m_iSlotindex = 1;
    bed.m_iOperatorindex = 12;
    // The bed goes into the user data and not onto the icon, so the icon can learn of it only when
    // the screen fills or refreshes its list.
    um->m_hashMyhealoperators[12] = bed;
    auto* screen = static_cast<csPvpsolosetting*>(OpenKind(csArenaTeamscreenKind::Solo));
    ASSERT_NE(screen, nullptr);
    const auto* patient = ListIcon<csOperatoricon>(screen, 0, 12)->GetComponent<csOperatoricon>();
    // 0 means no bed on the icon yet, although the user data already holds one.
    EXPECT_EQ(patient->m_lpMyhealtable.m_iOperatorindex, 0);

    eng::GameObject* forsale = nullptr;
    for (const auto& ref : screen->m_lstUniticons[1])
        if (const auto* icon = dynamic_cast<const csSpaceshipicon*>(ref.get());
            icon != nullptr && icon->m_Myspaceshipdata.m_iUniqindex < 1)
            forsale = ref->gameObject();
    ASSERT_NE(forsale, nullptr);
    screen->OnClickedIcon(forsale);
    eng::GameObject* view = nullptr;
    for (int i = 0; i < canvas->childCount(); ++i)
        if (canvas->GetChild(i)->GetComponent<FakeBuyview>() != nullptr) view = canvas->GetChild(i);
    ASSERT_NE(view, nullptr);
    // Closing the view must bring the team screen back; the checks below depend on what that
    // second showing refreshes.
    view->GetComponent<csUIView>()->OnClickedExit();
    ASSERT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(patient->m_lpMyhealtable.m_iOperatorindex, 12);
    EXPECT_TRUE(patient->m_objHealingtag && patient->m_objHealingtag->activeSelf());

    // Drops the purchase request recorded earlier, so the comparison below sees only what the
    // touch on the operator adds.
    nav.calls.clear();
    screen->OnClickedIcon(ListIcon<csOperatoricon>(screen, 0, 12));
    EXPECT_EQ(nav.calls, (std::vector<std::string>{"healing 12"}));
    EXPECT_FALSE(screen->m_objPickedicon);
}

TEST_F(csArenaTeamscreenPanelsTest, TheTotalStatusShowsTheEditedTeamAndAListPickLeavesIt) {
    for (csArenaTeamscreenKind kind : {csArenaTeamscreenKind::Solo, csArenaTeamscreenKind::Arena3on3}) {
        SCOPED_TRACE(kind == csArenaTeamscreenKind::Solo ? "solo" : "3on3");
        csArenaTeamscreen* screen = OpenKind(kind);
        ASSERT_NE(screen, nullptr);
        auto* status =
            screen->m_TotalStatus ? screen->m_TotalStatus->GetComponent<FakeTotalstatus>() : nullptr;
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->shown.m_iBattleship, 5);
        EXPECT_FALSE(status->striker);  // an arena team never flies as strikers

        // a list pick made over the total status goes back to the team view
        screen->OnClickedChangeView();
        ASSERT_TRUE(screen->m_objTotalstatusview->activeSelf());
        screen->OnClickedIcon(ListIcon<csOperatoricon>(screen, 0, 12));
        EXPECT_FALSE(screen->m_objTotalstatusview->activeSelf());
        Touch(screen, 2);
        // Operator 12 went into slot 2, the second entry, beside 11 in the first. The status gets
        // this only if the edit is stored before the figures are redrawn.
        EXPECT_EQ(status->shown.m_iOperators, (std::array<int32_t, 4>{11, 12, 0, 0}));
        eng::Destroy(screen->gameObject());
        stepper.Step(1);
    }
}

}  // namespace
