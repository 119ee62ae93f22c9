/*
 * Drives the team screen through its touch handlers and checks the stored team, the panel's slots,
 * the marks on the list icons, and the preview and total status fed from the selected team. The
 * fixture builds the screen by hand and puts the icons straight into the lists, so no list build
 * has to run first. A typical test writes a team with Team, draws it with Show, picks a list icon
 * with Choose and answers with a TeamSelect call. That lifts the slots able to take the unit onto
 * the backdrop, and a touch on a slot then writes the team.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csPreview.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csTeamsetting.h"
#include "game/ui/csTeamstatusPanel.h"
#include "testkit/IconTest.h"
#include "testkit/PreviewStage.h"

namespace {

// The team screen with its panel drawn from the selected team, a backdrop and the operator,
// spaceship and parts lists; units owned: operators 11..14 (number 3), ships 5 and 6, parts
// 31 (shape 1) and 32 (shape 2).
class csBattleshipsettingEditTest : public IconTest {
protected:
    void SetUp() override {
        IconTest::SetUp();
        // The services row is replaced by a copy before it is written. The const cast below then
        // changes an object made non-const here, and the row that was there before keeps its
        // values.
        db->m_Services = std::make_shared<jsServiceArray>(*db->m_Services);
        auto services = std::const_pointer_cast<jsServiceArray>(db->m_Services);
        // An operator slot opens when the mission number in m_iMylastmission reaches its
        // threshold: 10 for the second slot, 20 for the third and 30 for the fourth. The first
        // slot has none and is open from 0 on.
        services->PASSIVESLOT1OPEN = 10;
        services->PASSIVESLOT2OPEN = 20;
        services->ACTICESLOTOPEN = 30;
        auto oprow = std::make_shared<jsOperatordata>();
        oprow->UNIQINDEX = 3;
        db->m_hashOperators[3] = oprow;
        // The ships differ in slot 3: ship 1 gets shapes 1, 2, 1, 4 and ship 2 gets 1, 2, 3, 4. A
        // part of shape 1 thus fits two slots of ship 1, which the lifting test for parts relies
        // on.
        for (int32_t number : {1, 2}) {
            auto ship = std::make_shared<jsSpaceship>();
            ship->UNIQINDEX = number;
            jsSpaceshiprank rank;
            rank.RANKING = "C";
            // ship 1 takes shape 1 in slots 1 and 3
            rank.PARTSSLOT1 = 1, rank.PARTSSLOT2 = 2, rank.PARTSSLOT3 = number == 1 ? 1 : 3,
            rank.PARTSSLOT4 = 4;
            ship->RANK = std::vector<jsSpaceshiprank>{rank};
            db->m_hashSpaceships[number] = ship;
        }
        for (int32_t shape : {1, 2}) {
            auto part = std::make_shared<jsParts>();
            part->UNIQINDEX = 40 + shape;
            part->SLOTSHAPE = shape;
            db->m_hashPartses[part->UNIQINDEX] = part;
        }
        // These operators are all of number 3, so their icons can be told apart only by
        // m_iUniqindex. Code that matched by m_iOperatorindex would mark or redraw the wrong one.
        for (int32_t m = 11; m <= 14; ++m) {
            ZGS_MYOPERATOR rec;
            rec.m_iUniqindex = m;
            rec.m_iOperatorindex = 3;
            rec.m_iLevel = 1;
            SetRank(rec.m_strRank, u"C");
            user->m_hashMyoperators[m] = rec;
        }
        // The first value is the owned record, the second the ship's number: record 5 is ship 1,
        // record 6 is ship 2. Teams store the record, and the preview is checked for both.
        for (auto [m, number] : {std::pair{5, 1}, std::pair{6, 2}}) {
            ZGS_MYSPACESHIP ship;
            ship.m_iUniqindex = m;
            ship.m_iSpaceshipindex = number;
            ship.m_iLevel = 3;
            SetRank(ship.m_strRank, u"C");
            user->m_hashMyspaceships[m] = ship;
        }
        for (auto [m, number] : {std::pair{31, 41}, std::pair{32, 42}}) {
            ZGS_MYPART part;
            part.m_iUniqindex = m;
            part.m_iPartindex = number;
            user->m_arrMyparts.push_back(part);
        }

        eng::GameObject* obj = eng::GameObject::CreateUI("Battleshipsetting");
        screen = obj->AddComponent<csBattleshipsetting>();
        screen->m_pfItemicon = {eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kOperatoricon),
                                eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kSpaceshipicon),
                                eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kPartsicon),
                                eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kStrikericon)};
        screen->m_pfUnitlistitem[0] = eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kOctagonlist);
        // ListContainer takes the first child of the first child of a list object, so the View and
        // Content levels are needed for SetTeammark and RedoTeammarks to find the icons. List 3
        // gets them too but stays without icons.
        for (size_t tab = 0; tab < 4; ++tab) {
            eng::GameObject* list = eng::GameObject::CreateUI("Unitlist" + std::to_string(tab), obj);
            eng::GameObject* view = eng::GameObject::CreateUI("View", list);
            content[tab] = eng::GameObject::CreateUI("Content", view);
            screen->m_objUnitlists[tab] = list;
        }
        backdrop = eng::GameObject::CreateUI("Blackback", obj);
        backdrop->SetActive(false);
        screen->m_objBlackback = backdrop;
        panel = csTeamsetting::Build(obj)->GetComponent<csTeamsetting>();
        panel->m_objParent = obj;
        screen->m_Teamsetting = panel;
        for (const auto& [m, rec] : user->m_hashMyoperators) List(screen->CreateOperatorIcon(rec), 0);
        for (const auto& [m, rec] : user->m_hashMyspaceships) List(screen->CreateSpaceshipIcon(rec), 1);
        for (const ZGS_MYPART& rec : user->m_arrMyparts) List(screen->CreatePartsIcon(rec), 2);
    }
    // An icon has to be in two places: under the container, where the mark code looks, and in
    // m_lstUniticons, where ListIcon and Choose look. With one of them left out, a test would
    // touch an icon whose mark never changes, or not find it at all.
    void List(csIcon* icon, size_t tab) {
        icon->transform()->SetParent(content[tab]->transform(), false);
        screen->m_lstUniticons[tab].push_back(icon);
    }
    // Team t holds these and is selected; the panel shows it and the list marks follow the teams.
    void Team(int32_t t, int32_t ship, std::array<int32_t, 4> ops, std::array<int32_t, 4> parts,
              const std::u16string& skin = u"", int32_t skinindex = 0) {
        // Writes the stored team and nothing on the screen; Show has to follow before the panel
        // and the marks reflect it. A 0 in the ship, operator or part places means empty.
        user->m_Myteams[static_cast<size_t>(t)] =
            user->ChangeMyteam(ship, skin, skinindex, ops, parts, {0, 0});
    }
    // The index goes in before the panel is drawn, because SetTeamsetting is given no team and has
    // to take the selected one. RedoTeammarks then works from all stored teams, so units of
    // unselected teams get their marks too.
    void Show(int32_t t) {
        user->m_iMyteamindex = t;
        panel->SetTeamsetting(nullptr);
        screen->RedoTeammarks();
    }
    template <class T>
    T* ListIcon(size_t tab, int32_t myindex) {
        // Searches by the unit's own index as IconKind reports it, with m reset for each icon so a
        // value left from the one before can't match. The result is null when no icon has the
        // index or when the icon is not a T.
        for (const auto& ref : screen->m_lstUniticons[tab]) {
            int32_t m = 0;
            csBattleshipsetting::IconKind(ref.get(), &m);
            if (m == myindex) return dynamic_cast<T*>(ref.get());
        }
        return nullptr;
    }
    // Slots whose object sits on the backdrop with its glow lit.
    std::array<bool, 4> Lifted(const std::array<eng::Ref<csOperatoricon>, 4>& icons) const {
        std::array<bool, 4> out{};
        for (size_t j = 0; j < 4; ++j) out[j] = IsLifted(icons[j].get());
        return out;
    }
    std::array<bool, 4> Lifted(const std::array<eng::Ref<csPartsicon>, 4>& icons) const {
        std::array<bool, 4> out{};
        for (size_t j = 0; j < 4; ++j) out[j] = IsLifted(icons[j].get());
        return out;
    }
    bool IsLifted(const csIcon* icon) const {
        // The slot is the icon's parent object, and it is the slot, not the icon, that moves to
        // the backdrop. Both signs are required, so a slot moved without its glow, or lit in
        // place, counts as not lifted.
        const eng::Transform* slot = icon->transform()->parent();
        const eng::Transform* glow = slot->Find("glow");
        return slot->parent() == backdrop->transform() && glow != nullptr && glow->gameObject()->activeSelf();
    }
    // Goes through OnClickedIcon like a touch, which does nothing while another icon is chosen.
    // The final ASSERT ends only this helper when it fails; the calling test continues.
    void Choose(size_t tab, int32_t myindex) {
        int32_t m = 0;
        for (const auto& ref : screen->m_lstUniticons[tab]) {
            csBattleshipsetting::IconKind(ref.get(), &m);
            if (m == myindex) screen->OnClickedIcon(ref->gameObject());
        }
        ASSERT_NE(screen->m_objChosenicon.get(), nullptr);
    }
    static bool Mark(const csOperatoricon* icon, size_t team) {
        return icon->m_objTeamsets[team]->activeSelf();
    }

    csBattleshipsetting* screen = nullptr;
    csTeamsetting* panel = nullptr;
    eng::GameObject* backdrop = nullptr;
    std::array<eng::GameObject*, 4> content{};
};

// Each case sets the last mission, asks for the slots and compares the whole set. Thresholds count
// as reached when equal: 10 opens slot 2, while 29 opens slots 1 to 3 and stops short of the 30
// that slot 4 needs.
TEST_F(csBattleshipsettingEditTest, EquippingAnOperatorLiftsTheSlotsTheWalkOpens) {
    struct Case {
        int32_t lastmission;
        std::array<bool, 4> lifted;
    };
    // thresholds 10, 20, 30: a value between passes the walk over slot 2 to slot 3
    const Case cases[] = {{0, {true, false, false, false}},
                          {10, {true, true, false, false}},
                          {29, {true, true, true, false}},
                          {30, {true, true, true, true}}};
    auto services = std::const_pointer_cast<jsServiceArray>(db->m_Services);
    Team(0, 5, {}, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastmission);
        Show(0);
        user->m_iMylastmission[0] = c.lastmission;
        Choose(0, 11);
        screen->OperatorTeamSelect(false, 11);
        EXPECT_TRUE(backdrop->activeSelf());
        EXPECT_EQ(Lifted(panel->m_Operatoricons), c.lifted);
        screen->CancelOperatorTeamselect();
        screen->HideBlackback();
        EXPECT_EQ(Lifted(panel->m_Operatoricons), (std::array<bool, 4>{}));
        EXPECT_FALSE(backdrop->activeSelf());
    }
    // slot 2 below its opening while slot 3 is open
    services->PASSIVESLOT1OPEN = 25;
    // With the second slot now opening at 25 and the third still at 20, mission 22 opens the third
    // alone beside slot 1. Each slot is compared with its own threshold, so a closed slot doesn't
    // close those after it.
    user->m_iMylastmission[0] = 22;
    Choose(0, 11);
    screen->OperatorTeamSelect(false, 11);
    EXPECT_EQ(Lifted(panel->m_Operatoricons), (std::array<bool, 4>{true, false, true, false}));
}

// Ship record 5 is ship 1 with shapes 1, 2, 1, 4. Part 31 has shape 1, so slots 1 and 3 lift and
// slots 2 and 4 stay.
TEST_F(csBattleshipsettingEditTest, APartLiftsEverySlotOfItsShapeAndNoneWithoutABattleship) {
    Team(0, 5, {}, {});
    Show(0);
    Choose(2, 31);
    screen->PartsTeamSelect(false, 31, 41);
    EXPECT_EQ(Lifted(panel->m_Partsicons), (std::array<bool, 4>{true, false, true, false}));

    // placed into the second fitting slot: the team and the list mark take slot 3
    screen->OnClickedBlankicon(panel->m_Partsicons[2].get());
    EXPECT_EQ(user->m_Myteams[0].m_iPartsids, (std::array<int32_t, 4>{0, 0, 31, 0}));
    EXPECT_TRUE(ListIcon<csPartsicon>(2, 31)->m_objTeamsets[0]->activeSelf());
    EXPECT_FALSE(backdrop->activeSelf());
    EXPECT_EQ(Lifted(panel->m_Partsicons), (std::array<bool, 4>{}));

    // Without a battleship there are no slot shapes to match. The backdrop still comes up, with no
    // slot on it.
    Team(0, 0, {}, {});
    Show(0);
    Choose(2, 32);
    screen->PartsTeamSelect(false, 32, 42);
    EXPECT_TRUE(backdrop->activeSelf());
    EXPECT_EQ(Lifted(panel->m_Partsicons), (std::array<bool, 4>{}));
}

// Mission 30 opens every slot, so the steps below are about placing alone. They run in sequence on
// one team: 11 in slot 1, then 12 into slot 4, then 13 over 11.
TEST_F(csBattleshipsettingEditTest, PlacingAndReplacingAnOperatorMovesTheListMarks) {
    user->m_iMylastmission[0] = 30;
    Team(0, 5, {11, 0, 0, 0}, {});
    Show(0);
    ASSERT_TRUE(Mark(ListIcon<csOperatoricon>(0, 11), 0));

    // into the empty active slot: mark kind 2
    Choose(0, 12);
    screen->OperatorTeamSelect(false, 12);
    // An empty slot answers through OnClickedBlankicon with the icon itself, a filled one through
    // OnClickedTeamicon with its object.
    screen->OnClickedBlankicon(panel->m_Operatoricons[3].get());
    EXPECT_EQ(user->m_Myteams[0].m_iOperatorids, (std::array<int32_t, 4>{11, 0, 0, 12}));
    EXPECT_TRUE(Mark(ListIcon<csOperatoricon>(0, 12), 0));

    // over the weapon slot's operator: the old one loses its mark
    Choose(0, 13);
    screen->OperatorTeamSelect(false, 13);
    screen->OnClickedTeamicon(panel->m_Operatoricons[0]->gameObject());
    EXPECT_EQ(user->m_Myteams[0].m_iOperatorids, (std::array<int32_t, 4>{13, 0, 0, 12}));
    // Operator 11 is in no team any more, so its mark has to go out as 13's comes on. A finished
    // placement also clears the chosen icon, which leaves the screen ready for the next choice.
    EXPECT_FALSE(Mark(ListIcon<csOperatoricon>(0, 11), 0));
    EXPECT_TRUE(Mark(ListIcon<csOperatoricon>(0, 13), 0));
    EXPECT_EQ(screen->m_objChosenicon.get(), nullptr);

    // a touch on a list icon while one is chosen does nothing
    Choose(0, 11);
    csIcon* chosen = screen->m_objChosenicon.get();
    screen->OnClickedIcon(ListIcon<csOperatoricon>(0, 14)->gameObject());
    EXPECT_EQ(screen->m_objChosenicon.get(), chosen);
}

// With m_bFromteam set, a touch on a slot exchanges the picked slot with it instead of placing the
// chosen list unit. Slots 1 and 2 go from 11, 12 to 12, 11, and operator 14 enters neither.
TEST_F(csBattleshipsettingEditTest, ASlotPickedFromThePanelSwapsWithTheTouchedSlot) {
    user->m_iMylastmission[0] = 30;
    Team(0, 5, {11, 12, 0, 0}, {});
    Show(0);
    // as the arena variants do: a panel slot picked and a list unit chosen
    screen->m_objPickedicon = panel->m_Operatoricons[1].get();
    screen->m_tfPickedparent = panel->m_Operatoricons[1]->transform()->parent();
    screen->m_bFromteam = true;
    screen->m_objChosenicon = ListIcon<csOperatoricon>(0, 14);
    screen->OnClickedTeamicon(panel->m_Operatoricons[0]->gameObject());
    EXPECT_EQ(user->m_Myteams[0].m_iOperatorids, (std::array<int32_t, 4>{12, 11, 0, 0}));
}

// Team index 1 isn't selected, so the release has to change its stored data and the list mark but
// not the panel, which shows index 0. The first argument is true to release a unit and false to
// place it.
TEST_F(csBattleshipsettingEditTest, ReleasingAUnitOfAnotherTeamLeavesThePanelAlone) {
    Team(0, 5, {11, 0, 0, 0}, {});
    Team(1, 6, {12, 0, 0, 0}, {32, 0, 0, 0});
    Show(0);
    ASSERT_TRUE(Mark(ListIcon<csOperatoricon>(0, 12), 1));

    screen->OperatorTeamSelect(true, 12);
    EXPECT_EQ(user->m_Myteams[1].m_iOperatorids[0], 0);
    EXPECT_EQ(user->m_Myteams[1].m_Operators[0].m_iUniqindex, 0);
    EXPECT_FALSE(Mark(ListIcon<csOperatoricon>(0, 12), 1));
    EXPECT_EQ(user->m_Myteams[0].m_iOperatorids[0], 11);
    EXPECT_EQ(panel->m_Operatoricons[0]->m_Myoperatordata.m_iUniqindex, 11);

    screen->PartsTeamSelect(true, 32, 42);
    EXPECT_EQ(user->m_Myteams[1].m_iPartsids[0], 0);
    EXPECT_EQ(screen->m_iSelectedunitlist, 2);

    // no other team holds it: nothing changes
    screen->OperatorTeamSelect(true, 14);
    EXPECT_EQ(user->m_Myteams[0].m_iOperatorids[0], 11);
}

// Here the unit is in the team on show, so its slot's icon is hidden as well, and no picked icon
// may remain for a later touch to act on.
TEST_F(csBattleshipsettingEditTest, ReleasingTheSelectedTeamsOperatorEmptiesItsSlot) {
    Team(0, 5, {11, 0, 0, 0}, {});
    Show(0);
    screen->OperatorTeamSelect(true, 11);
    EXPECT_FALSE(panel->m_Operatoricons[0]->gameObject()->activeSelf());
    EXPECT_EQ(user->m_Myteams[0].m_iOperatorids[0], 0);
    EXPECT_FALSE(Mark(ListIcon<csOperatoricon>(0, 11), 0));
    EXPECT_EQ(screen->m_objPickedicon.get(), nullptr);
}

// The skin and the fitted parts go with the ship they were set on. Replacing record 5 by 6 must
// therefore empty both, and part 31 loses its list mark since no team holds it any longer.
TEST_F(csBattleshipsettingEditTest, ChangingTheBattleshipClearsItsSkinAndParts) {
    Team(0, 5, {11, 0, 0, 0}, {31, 0, 0, 0}, u"A", 0);
    Show(0);
    ASSERT_EQ(panel->m_Battleshipicon->m_strSpaceshipskinrank, u"A");

    Choose(1, 6);
    screen->SpaceshipTeamSelect(false, 6);
    EXPECT_TRUE(IsLifted(panel->m_Battleshipicon.get()));
    screen->OnClickedTeamicon(panel->m_Battleshipicon->gameObject());
    const csTeamloadout& team = user->m_Myteams[0];
    EXPECT_EQ(team.m_iSpaceshipid, 6);
    EXPECT_EQ(team.m_strSkinrank, u"");
    EXPECT_EQ(team.m_iSkinindex, 0);
    EXPECT_EQ(team.m_iPartsids, (std::array<int32_t, 4>{}));
    EXPECT_FALSE(ListIcon<csPartsicon>(2, 31)->m_objTeamsets[0]->activeSelf());

    // released: no battleship, no skin
    screen->SelectSkincard("B", 0);
    screen->SpaceshipTeamSelect(true, 6);
    EXPECT_EQ(user->m_Myteams[0].m_iSpaceshipid, 0);
    EXPECT_EQ(user->m_Myteams[0].m_strSkinrank, u"");
}

}  // namespace

namespace {

// The view button shows the total status in place of the team view and pauses the preview.
// Answering an equip question later undoes all of it, since the slots to touch are in the team
// view.
TEST_F(csBattleshipsettingEditTest, TheTotalStatusViewPausesThePreviewAndTheTeamViewRestartsIt) {
    eng::GameObject* total = eng::GameObject::CreateUI("Totalstatus");
    total->SetActive(false);
    eng::GameObject* sw = eng::GameObject::CreateUI("Changeview");
    eng::GameObject* teamchild = eng::GameObject::CreateUI("Teamsetting", sw);
    eng::GameObject* infochild = eng::GameObject::CreateUI("Operatorinfo", sw);
    screen->m_objTotalstatusview = total;
    screen->m_objChangeview = sw;
    auto* preview = eng::GameObject::Create("Preview")->AddComponent<csPreview>();
    screen->m_HeroManager = preview;
    preview->StartPreview(-1.f);
    ASSERT_TRUE(preview->IsRunning());

    screen->OnClickedChangeView();
    EXPECT_TRUE(total->activeSelf());
    EXPECT_FALSE(teamchild->activeSelf());
    EXPECT_TRUE(infochild->activeSelf());
    EXPECT_FALSE(preview->IsRunning());

    // an equip answer while the total status shows goes back to the team view
    Team(0, 5, {}, {});
    Show(0);
    Choose(0, 11);
    screen->OperatorTeamSelect(false, 11);
    EXPECT_FALSE(total->activeSelf());
    EXPECT_TRUE(teamchild->activeSelf());
    EXPECT_FALSE(infochild->activeSelf());
    EXPECT_TRUE(preview->IsRunning());
}

}  // namespace

namespace {

// The scale follows height / 3556 in both cases: 1778 gives 0.5 and 3556 gives 1. It applies to x
// and y of the screen's first child, and z stays 1.
TEST_F(csBattleshipsettingEditTest, FirstStartSelectsTeamOneAndFitsALowScreen) {
    struct Case {
        float height, scale;
    };
    for (const Case c : {Case{1778.f, 0.5f}, Case{3556.f, 1.f}}) {
        SCOPED_TRACE(c.height);
        user->m_iMyteamindex = 2;
        eng::Transform* first = screen->transform()->GetChild(0);
        first->SetLocalScale({1.f, 1.f, 1.f});
        screen->gameObject()->rectTransform()->SetSizeDelta({1000.f, c.height});
        screen->Start();
        EXPECT_EQ(user->m_iMyteamindex, 0);
        EXPECT_FLOAT_EQ(first->localScale().x, c.scale);
        EXPECT_FLOAT_EQ(first->localScale().y, c.scale);
        EXPECT_FLOAT_EQ(first->localScale().z, 1.f);
    }
}

}  // namespace

namespace {

// Notes the team a team screen last had drawn.
class FakeTeamstatus : public eng::Component, public csTeamstatusPanel {
public:
    void ShowTeamstatus(const csTeamloadout& team) override { ShowEditedteam(team, false, std::nullopt); }
    void ShowEditedteam(const csTeamloadout& team, bool strikerteam, std::optional<float> hero) override {
        shown = team.Team();
        striker = strikerteam;
        heroShortarmor = hero;
        ++fills;
    }
    ZGS_MYTEAM shown;
    bool striker = false;
    std::optional<float> heroShortarmor;
    int fills = 0;
};

// A preview stage whose hero flies a main weapon of that SHORTARMOR (none: no hero).
class FakeStage : public eng::Component, public csPreviewStage {
public:
    // The stage calls do nothing. HeroShortarmor is the one answer that matters here, and it
    // returns what the test has put in the field.
    bool PauseStage() override { return false; }
    void RestartStage() override {}
    void StartStage(float, bool) override {}
    void StartTeamStage(const csTeamloadout&, float) override {}
    void RestartTeamStage(int32_t, int32_t, const std::array<ZGS_MYOPERATOR, 4>&,
                          const csTeamloadout&) override {}
    bool StageRunning() const override { return false; }
    std::optional<float> HeroShortarmor() const override { return shortarmor; }
    std::optional<float> shortarmor;
};

// The steps share one team, so each expected set includes the edits before it: placing 12 gives
// 11, 12, and the ship is 5, then 6, then 0 while the operators stay.
TEST_F(csBattleshipsettingEditTest, TheTotalStatusFollowsEveryEditOfTheSelectedTeam) {
    auto* status = eng::GameObject::CreateUI("Totalstatus")->AddComponent<FakeTeamstatus>();
    screen->m_TotalStatus = status->gameObject();
    user->m_iMylastmission[0] = 10;
    Team(0, 5, {11, 0, 0, 0}, {});
    Show(0);

    // an operator placed into the open second slot
    Choose(0, 12);
    screen->OperatorTeamSelect(false, 12);
    screen->OnClickedBlankicon(panel->m_Operatoricons[1].get());
    EXPECT_EQ(status->shown.m_iOperators, (std::array<int32_t, 4>{11, 12, 0, 0}));
    EXPECT_EQ(status->shown.m_iBattleship, 5);
    EXPECT_FALSE(status->striker);

    // another battleship in its place, then none
    Choose(1, 6);
    screen->SpaceshipTeamSelect(false, 6);
    screen->OnClickedTeamicon(panel->m_Battleshipicon->gameObject());
    EXPECT_EQ(status->shown.m_iBattleship, 6);
    screen->SpaceshipTeamSelect(true, 6);
    EXPECT_EQ(status->shown.m_iBattleship, 0);
    EXPECT_EQ(status->shown.m_iOperators, (std::array<int32_t, 4>{11, 12, 0, 0}));

    // TEAM 2 flies as a striker team; a detail screen's exit and a team switch redraw it
    Team(1, 6, {13, 0, 0, 0}, {});
    Show(1);
    // ReloadTotalinfo must draw exactly once; comparing with the count from before keeps the check
    // free of how often the earlier edits drew.
    const int before = status->fills;
    screen->ReloadTotalinfo();
    EXPECT_EQ(status->fills, before + 1);
    EXPECT_EQ(status->shown.m_iBattleship, 6);
    EXPECT_TRUE(status->striker);
    user->m_iMyteamindex = 0;
    screen->OnClickedTeamselectEnd(0);
    EXPECT_EQ(status->shown.m_iBattleship, 0);
    EXPECT_FALSE(status->striker);
}

// Three states are checked in turn: no preview at all, a preview whose stage has no hero, and a
// hero with a value. The first two must both arrive as an empty optional and not as 0, which would
// be a value of its own.
TEST_F(csBattleshipsettingEditTest, TheTotalStatusTakesTheArmourOfThePreviewsHero) {
    auto* status = eng::GameObject::CreateUI("Totalstatus")->AddComponent<FakeTeamstatus>();
    screen->m_TotalStatus = status->gameObject();
    Team(0, 5, {11, 0, 0, 0}, {});
    Show(0);
    screen->ReloadTotalinfo();
    EXPECT_FALSE(status->heroShortarmor.has_value());  // no preview

    eng::GameObject* obj = eng::GameObject::Create("Preview");
    auto* stage = obj->AddComponent<FakeStage>();
    csPreview* preview = obj->AddComponent<csPreview>();
    preview->SetStage(stage, stage);
    screen->m_HeroManager = preview;  // the screen's own
    screen->ReloadTotalinfo();
    EXPECT_FALSE(status->heroShortarmor.has_value());  // no hero flying
    stage->shortarmor = 0.25f;
    screen->ReloadTotalinfo();
    EXPECT_EQ(status->heroShortarmor, std::optional<float>(0.25f));
}

}  // namespace

namespace {

using Flight = testkit::PreviewStage::Flight;

// What the stage flies: the ship's number and record, the operators and parts, striker or not.
Flight Flies(int32_t spaceshipindex, int32_t battleship, std::array<int32_t, 4> ops,
             std::array<int32_t, 4> parts = {}, bool striker = false) {
    Flight f;
    f.spaceshipindex = spaceshipindex;
    f.level = 3;
    f.battleship = battleship;
    f.operators = ops;
    f.parts = parts;
    f.striker = striker;
    return f;
}

void ExpectFlight(const testkit::PreviewStage& stage, const std::optional<Flight>& want) {
    // The ASSERT leaves the function when one side is empty and the other isn't, so the
    // dereferences further down are reached only with both present. Two empty sides end at the
    // return.
    ASSERT_EQ(stage.ship.has_value(), want.has_value());
    if (!want) return;
    EXPECT_EQ(stage.ship->spaceshipindex, want->spaceshipindex);
    EXPECT_EQ(stage.ship->level, want->level);
    EXPECT_EQ(stage.ship->battleship, want->battleship);
    EXPECT_EQ(stage.ship->operators, want->operators);
    EXPECT_EQ(stage.ship->parts, want->parts);
    EXPECT_EQ(stage.ship->striker, want->striker);
}

// The edits build on each other, so their order in the table matters and each expected flight
// carries the results of the earlier ones. The lambdas run in the loop further down, when the
// preceding edit has been done.
TEST_F(csBattleshipsettingEditTest, AfterEveryEditThePreviewFliesTheTeamThePanelShows) {
    user->m_iMylastmission[0] = 30;
    Team(0, 5, {11, 12, 0, 0}, {});
    Show(0);
    testkit::PreviewStage* stage = testkit::PreviewStage::Make();
    screen->m_HeroManager = stage->preview;  // the screen's own
    stage->preview->StartPreview(-1.f);
    ExpectFlight(*stage, Flies(1, 5, {11, 12, 0, 0}));

    struct Case {
        const char* edit;
        std::function<void()> act;
        std::optional<Flight> flies;
    };
    const Case cases[] = {
        {"an operator placed into an empty slot",
         [&] {
             Choose(0, 13);
             screen->OperatorTeamSelect(false, 13);
             screen->OnClickedBlankicon(panel->m_Operatoricons[2].get());
         },
         Flies(1, 5, {11, 12, 13, 0})},
        {"a part placed",
         [&] {
             Choose(2, 31);
             screen->PartsTeamSelect(false, 31, 41);
             screen->OnClickedBlankicon(panel->m_Partsicons[0].get());
         },
         Flies(1, 5, {11, 12, 13, 0}, {31, 0, 0, 0})},
        {"another battleship in its place",
         [&] {
             Choose(1, 6);
             screen->SpaceshipTeamSelect(false, 6);
             screen->OnClickedTeamicon(panel->m_Battleshipicon->gameObject());
         },
         Flies(2, 6, {11, 12, 13, 0})},
        {"two slots swapped",
         [&] {
             // Slot 2 is set up as picked from the panel, so the touch on slot 1 swaps 11 and 12;
             // 14 is chosen but never flies.
             screen->m_objPickedicon = panel->m_Operatoricons[1].get();
             screen->m_tfPickedparent = panel->m_Operatoricons[1]->transform()->parent();
             screen->m_bFromteam = true;
             screen->m_objChosenicon = ListIcon<csOperatoricon>(0, 14);
             screen->OnClickedTeamicon(panel->m_Operatoricons[0]->gameObject());
         },
         Flies(2, 6, {12, 11, 13, 0})},
        {"an operator released by its side panel",
         [&] {
             screen->m_objPickedicon = panel->m_Operatoricons[2].get();
             screen->ReleaseOperator(13);
         },
         Flies(2, 6, {12, 11, 0, 0})},
        {"the battleship released", [&] { screen->SpaceshipTeamSelect(true, 6); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        c.act();
        ExpectFlight(*stage, c.flies);
    }
}

// Index 0 flies as an ordinary team; index 1, TEAM 2, flies as a striker team, which the flag in
// the flight shows.
TEST_F(csBattleshipsettingEditTest, StrikerTeamsFlyAsStrikersAndASwitchUnderTheTotalStatusFliesNothing) {
    eng::GameObject* total = eng::GameObject::CreateUI("Totalstatus");
    total->SetActive(false);
    screen->m_objTotalstatusview = total;
    Team(0, 5, {11, 0, 0, 0}, {});
    Team(1, 6, {12, 0, 0, 0}, {});
    Show(0);
    panel->m_bIsBattleteamsettingview = true;  // the team screen's panel tells it of its buttons
    testkit::PreviewStage* stage = testkit::PreviewStage::Make();
    screen->m_HeroManager = stage->preview;  // the screen's own
    stage->preview->StartPreview(-1.f);      // as the list build does

    // the panel's team tab: TEAM 2 flies beside TEAM 1 as a striker
    panel->OnClickedTeamselect(1);
    ASSERT_EQ(user->m_iMyteamindex, 1);
    ExpectFlight(*stage, Flies(2, 6, {12, 0, 0, 0}, {}, true));
    EXPECT_FLOAT_EQ(stage->height, -1.f);

    // a striker-type button of TEAM 2's panel
    stage->preview->PausePreview();
    // The preview was paused just before, so the flight found afterwards was started by this
    // button. The type 2 is stored as the team's first striker, while ship and operators stay.
    panel->OnClickedStrikertype(2);
    EXPECT_EQ(user->m_Myteams[1].m_iStrikerids[0], 2);
    ExpectFlight(*stage, Flies(2, 6, {12, 0, 0, 0}, {}, true));

    // back to TEAM 1 while the total status shows: the figures change, nothing flies
    total->SetActive(true);
    // The total status is on top now, so the switch changes the selected team but the stage has to
    // be empty, not still showing TEAM 2.
    panel->OnClickedTeamselect(0);
    EXPECT_EQ(user->m_iMyteamindex, 0);
    ExpectFlight(*stage, std::nullopt);
}

}  // namespace
