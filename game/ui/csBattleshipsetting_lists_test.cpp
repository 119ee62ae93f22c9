/*
 * Exercises the unit lists of the team screen: refreshing, sorting, locking, releasing, reshowing
 * and building them. The fixture builds the screen and its containers by hand, and two helpers
 * push icons straight into the operator list, so most tests skip the screen's own build and only
 * the last one runs it. Sorts and builds are spread over steps, so a test starts one, advances
 * stepper and only then reads the order. Expectations look at the icons' records, the children of
 * the container and the player data in user.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "testkit/IconTest.h"

namespace {

// The team screen with its operator and parts lists (list / view / content), filled by hand.
class csBattleshipsettingListsTest : public IconTest {
protected:
    void SetUp() override {
        IconTest::SetUp();
        // Two table rows serve the tests. Number 3 has element 2 and number 4 has element 1, so
        // sorting by number and sorting by element can give different orders.
        for (int32_t number : {3, 4}) {
            auto row = std::make_shared<jsOperatordata>();
            row->UNIQINDEX = number;
            row->ELEMENT = number == 3 ? 2 : 1;
            db->m_hashOperators[number] = row;
        }
        eng::GameObject* obj = eng::GameObject::CreateUI("Battleshipsetting");
        screen = obj->AddComponent<csBattleshipsetting>();
        // The order matches the tab numbers used below: 0 operators, 1 spaceships, 2 parts.
        screen->m_pfItemicon = {eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kOperatoricon),
                                eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kSpaceshipicon),
                                eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kPartsicon),
                                eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kStrikericon)};
        screen->m_pfUnitlistitem[0] = eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kOctagonlist);
        for (size_t tab = 0; tab < 4; ++tab) {
            eng::GameObject* list = eng::GameObject::CreateUI("Unitlist" + std::to_string(tab), obj);
            eng::GameObject* view = eng::GameObject::CreateUI("View", list);
            content[tab] = eng::GameObject::CreateUI("Content", view);
            screen->m_objUnitlists[tab] = list;
        }
    }
    // Adds an operator as the player's record and as an icon. myindex identifies the single
    // operator, while number names its table row, so several operators may share a number. The
    // icon goes both under the container and into m_lstUniticons, because the tests read the first
    // for order and the second for contents.
    csOperatoricon* AddOperator(int32_t myindex, int32_t number, int32_t level) {
        ZGS_MYOPERATOR rec;
        rec.m_iUniqindex = myindex;
        rec.m_iOperatorindex = number;
        rec.m_iLevel = level;
        SetRank(rec.m_strRank, u"C");
        if (myindex > 0) user->m_hashMyoperators[myindex] = rec;
        csOperatoricon* icon = screen->CreateOperatorIcon(rec);
        icon->transform()->SetParent(content[0]->transform(), false);
        screen->m_lstUniticons[0].push_back(icon);
        return icon;
    }
    // Adds the grey icon of an operator number the player does not hold; nothing goes into
    // m_hashMyoperators. SetUp supplies rows for numbers 3 and 4 only, so pass one of those.
    csOperatoricon* AddPlaceholder(int32_t number) {
        csOperatoricon* icon = screen->CreateOperatorTableIcon(db->m_hashOperators[number]);
        icon->transform()->SetParent(content[0]->transform(), false);
        screen->m_lstUniticons[0].push_back(icon);
        return icon;
    }
    // Operator numbers of the list's icons in the container's order.
    std::vector<int32_t> Shown() const {
        // The value read is m_iUniqindex: the player's own index for a held operator, but the
        // table number for a placeholder. With operators 21 and 22 and a placeholder of number 3,
        // the result holds 21, 22 and 3.
        std::vector<int32_t> order;
        for (int i = 0; i < content[0]->transform()->childCount(); ++i)
            order.push_back(content[0]
                                ->transform()
                                ->GetChild(i)
                                ->gameObject()
                                ->GetComponent<csOperatoricon>()
                                ->m_Myoperatordata.m_iUniqindex);
        return order;
    }

    csBattleshipsetting* screen = nullptr;
    std::array<eng::GameObject*, 4> content{};
};

TEST_F(csBattleshipsettingListsTest, RefreshOperatorMatchesOwnedIconsByTheirOwnNumber) {
    csOperatoricon* first = AddOperator(11, 3, 5);
    csOperatoricon* second = AddOperator(12, 3, 8);
    csOperatoricon* grey = AddPlaceholder(4);
    ASSERT_EQ(grey->m_Myoperatordata.m_iOperatorindex, csTeamsettingRules::kPlaceholderOperator);

    // two operators of number 3: only the one levelled takes the new record
    user->m_hashMyoperators[12].m_iLevel = 9;
    screen->RefreshOperator(user->m_hashMyoperators[12]);
    EXPECT_EQ(first->m_Myoperatordata.m_iUniqindex, 11);
    EXPECT_EQ(first->m_Myoperatordata.m_iLevel, 5);
    EXPECT_EQ(second->m_Myoperatordata.m_iLevel, 9);

    // a newly recruited operator of number 4 turns the grey icon into itself
    ZGS_MYOPERATOR recruit;
    recruit.m_iUniqindex = 13;
    recruit.m_iOperatorindex = 4;
    recruit.m_iLevel = 1;
    user->m_hashMyoperators[13] = recruit;
    // Before this call the grey icon carries 4 in m_iUniqindex and the placeholder value in
    // m_iOperatorindex. The recruit's number 4 finds it, and the icon then reads 13 and 4.
    screen->RefreshOperator(recruit);
    EXPECT_EQ(grey->m_Myoperatordata.m_iUniqindex, 13);
    EXPECT_EQ(grey->m_Myoperatordata.m_iOperatorindex, 4);

    // an operator the player does not hold changes nothing
    ZGS_MYOPERATOR stranger;
    // Number 3 is chosen because two icons share it: a match by number alone would overwrite one
    // of them. Index 99 is never put in m_hashMyoperators.
    stranger.m_iUniqindex = 99;
    stranger.m_iOperatorindex = 3;
    screen->RefreshOperator(stranger);
    EXPECT_EQ(first->m_Myoperatordata.m_iUniqindex, 11);
    EXPECT_EQ(second->m_Myoperatordata.m_iUniqindex, 12);
}

TEST_F(csBattleshipsettingListsTest, SortPassesPlaceIconsAndDropClicksWhileRunning) {
    // Icons are added out of order on purpose, as numbers 4, placeholder, 3, so the expected order
    // can only come from the sort.
    AddOperator(21, 4, 1);
    AddPlaceholder(3);
    AddOperator(22, 3, 1);
    screen->SortUnitlist(0);
    EXPECT_TRUE(screen->m_bSorting);
    EXPECT_EQ(content[0]->transform()->childCount(), 0);  // emptied until the pass runs
    screen->OnClickedNumbersort();                        // dropped: a pass is under way
    stepper.Step(2);
    EXPECT_FALSE(screen->m_bSorting);
    EXPECT_TRUE(screen->m_bInitialized);
    // ascending by number: the placeholder (number 1000000, own number 3) last
    EXPECT_EQ(Shown(), (std::vector<int32_t>{22, 21, 3}));
    EXPECT_FALSE(screen->m_Sort.descending[0][0]);

    screen->OnClickedNumbersort();  // second press: descending
    stepper.Step(2);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{3, 21, 22}));

    // element, pressed twice: order 2, 3, 4, 5, 1 puts number 3 (element 2) before element 1; the
    // placeholder of number 3 sorts by the row it keeps, so the element-1 operator comes last
    screen->OnClickedElementalsort();
    // Each click gets its own steps, since a second click during the first pass would be dropped.
    stepper.Step(2);
    screen->OnClickedElementalsort();
    stepper.Step(2);
    // Only the last place is checked: operator 22 and the placeholder both have element 2, so
    // their order between themselves is left open.
    EXPECT_EQ(Shown().back(), 21);
}

TEST_F(csBattleshipsettingListsTest, HealAndLockRedrawOnlyTheirIcon) {
    csOperatoricon* op = AddOperator(31, 3, 1);
    screen->FinishHealOperator(77);  // no such icon: nothing happens
    screen->FinishHealOperator(31);
    EXPECT_EQ(op->m_Myoperatordata.m_iUniqindex, 31);

    ZGS_MYPART part;
    part.m_iUniqindex = 41;
    part.m_iPartindex = 1;
    screen->m_lstUniticons[2].push_back(screen->CreatePartsIcon(part));
    screen->SortUnitlist(2);
    stepper.Step(2);
    part.m_iLock = 1;
    // The lock changes in the local record only; the call has to find the icon by index 41 and
    // hand it the new value.
    screen->ChangeLockParts(part);
    auto* icon = dynamic_cast<csPartsicon*>(screen->m_lstUniticons[2][0].get());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->m_Mypartsdata.m_iLock, 1);
    screen->RefreshPartsmark();  // no panel: the list's marks only
}

TEST_F(csBattleshipsettingListsTest, ReleaseFromAnotherTeamLeavesTheSelectedOne) {
    csOperatoricon* icon = AddOperator(51, 3, 1);
    // Team 0 is selected and holds 52, while 51 sits in slot 2 of team 1, so the release has to
    // look beyond the selected team.
    user->m_iMyteamindex = 0;
    user->m_Myteams[0].m_iOperatorids[0] = 52;
    user->m_Myteams[1].m_iOperatorids[2] = 51;
    user->m_Myteams[1].m_Operators[2].m_iUniqindex = 51;
    ASSERT_TRUE(screen->SetTeammark(0, 51, 1, 1));
    ASSERT_TRUE(icon->m_objTeamsets[1].get()->activeSelf());

    screen->ReleaseOperator2(51);
    EXPECT_EQ(user->m_Myteams[1].m_iOperatorids[2], 0);
    EXPECT_EQ(user->m_Myteams[0].m_iOperatorids[0], 52);
    EXPECT_FALSE(icon->m_objTeamsets[1].get()->activeSelf());
    EXPECT_EQ(screen->m_iSelectedunitlist, 0);
    // The return value tells whether the list has an icon for that index; here it is false, above
    // for 51 it was true.
    EXPECT_FALSE(screen->SetTeammark(0, 77, 0, 0));  // no icon for that operator
}

TEST_F(csBattleshipsettingListsTest, ReshowDropsGoneUnitsAndRebuildsAChangedPartsList) {
    AddOperator(61, 3, 1);
    AddOperator(62, 3, 1);
    user->m_arrMyparts = {ZGS_MYPART{}};
    user->m_arrMyparts[0].m_iUniqindex = 71;
    screen->m_lstUniticons[2].push_back(screen->CreatePartsIcon(user->m_arrMyparts[0]));
    screen->SortUnitlist(0);
    screen->SortUnitlist(2);
    stepper.Step(2);
    ASSERT_TRUE(screen->m_bInitialized);

    // The player data changes without telling the icons, so OnShow has to notice the differences
    // itself: operator 62 missing, 61 at a new level, and two parts where the list has one.
    user->m_hashMyoperators.erase(62);  // gone while the screen was hidden
    user->m_hashMyoperators[61].m_iLevel = 7;
    user->m_arrMyparts.push_back(ZGS_MYPART{});
    user->m_arrMyparts[1].m_iUniqindex = 72;
    screen->OnShow();
    stepper.Step(2);
    ASSERT_EQ(screen->m_lstUniticons[0].size(), 1u);
    EXPECT_EQ(dynamic_cast<csOperatoricon*>(screen->m_lstUniticons[0][0].get())->m_Myoperatordata.m_iLevel,
              7);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{61}));
    ASSERT_EQ(screen->m_lstUniticons[2].size(), 2u);
    // The count alone would also pass with entries whose object is gone, so every handle is
    // resolved too.
    for (const auto& icon : screen->m_lstUniticons[2])
        EXPECT_NE(icon.get(), nullptr) << "the rebuilt icons outlive the old rows";
}

TEST_F(csBattleshipsettingListsTest, TheBuildListsOwnedAndGreyUnitsWithTheirMarks) {
    ZGS_MYOPERATOR rec;
    rec.m_iUniqindex = 81;
    rec.m_iOperatorindex = 3;
    user->m_hashMyoperators[81] = rec;
    for (int32_t number : {1, 100}) {
        auto row = std::make_shared<jsSpaceship>();
        row->UNIQINDEX = number;
        db->m_hashSpaceships[number] = row;
    }
    ZGS_MYPART part;
    part.m_iUniqindex = 91;
    user->m_arrMyparts = {part};
    // operator 81 in TEAM 1 slot 2 and TEAM 3 slot 1; part 91 in TEAM 1 and TEAM 3
    user->m_Myteams[0].m_Operators[1].m_iUniqindex = 81;
    user->m_Myteams[2].m_Operators[0].m_iUniqindex = 81;
    user->m_Myteams[0].m_Parts[0].m_iUniqindex = 91;
    user->m_Myteams[2].m_Parts[3].m_iUniqindex = 91;
    // The build copies each team's part ids into m_Myteamtemp; the 5 at team 1, slot 2 is looked
    // up there afterwards.
    user->m_Myteams[1].m_iPartsids[2] = 5;
    screen->m_Sort.Press(0, 0);
    screen->m_Sort.Press(0, 0);  // descending before the build

    screen->StartCoroutine(screen->CoLoadUnitlists(false, false), "CoLoadUnitlists");
    stepper.Step(8);
    ASSERT_TRUE(screen->m_bInitialized);
    EXPECT_FALSE(screen->m_Sort.descending[0][0]);  // every build starts ascending
    EXPECT_EQ(user->m_Myteamtemp[1].m_iParts[2], 5);
    // operator 81 and a grey icon for number 4; spaceship 100 is never listed
    ASSERT_EQ(screen->m_lstUniticons[0].size(), 2u);
    // Of spaceships 1 and 100, just number 1 gets an icon.
    EXPECT_EQ(screen->m_lstUniticons[1].size(), 1u);
    // Held operators come before grey ones, so index 0 is operator 81. Its number 3 gets no grey
    // icon of its own.
    auto* op = dynamic_cast<csOperatoricon*>(screen->m_lstUniticons[0][0].get());
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->m_Myoperatordata.m_iUniqindex, 81);
    EXPECT_TRUE(op->m_objTeamsets[0].get()->activeSelf());  // the lowest team's mark stays
    EXPECT_FALSE(op->m_objTeamsets[2].get()->activeSelf());
    auto* p = dynamic_cast<csPartsicon*>(screen->m_lstUniticons[2][0].get());
    ASSERT_NE(p, nullptr);
    // Parts follow the opposite rule to operators: 91 is in teams 0 and 2 and shows mark 2, while
    // 81, in the same teams, shows mark 0. Sharing one marking loop between both lists would break
    // one of these checks.
    EXPECT_TRUE(p->m_objTeamsets[2].get()->activeSelf());  // the highest team's mark stays
    EXPECT_FALSE(p->m_objTeamsets[0].get()->activeSelf());
    // The first build stores a key made of OPERATORINDEX and the operator's own index, and still
    // shows the new mark. The next build finds the key and hides it.
    EXPECT_TRUE(eng::PlayerPrefs::HasKey("OPERATORINDEX81"));
    EXPECT_TRUE(op->m_imgIsnewicon->gameObject()->activeSelf());

    // a second opening shows the mark no more
    screen->StartCoroutine(screen->CoLoadUnitlists(false, false), "CoLoadUnitlists");
    stepper.Step(8);
    // The icon is fetched again because the second build fills the list anew; op may no longer be
    // valid.
    auto* again = dynamic_cast<csOperatoricon*>(screen->m_lstUniticons[0][0].get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_Myoperatordata.m_iUniqindex, 81);
    EXPECT_FALSE(again->m_imgIsnewicon->gameObject()->activeSelf());
}

}  // namespace
