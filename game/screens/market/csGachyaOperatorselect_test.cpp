/*
 * Tests the operator choice against the stored preferences and a small operator store. SetUp fills
 * the store; Open creates the screen, steps one frame so that the groups are listed, and only then
 * loads the stored choices. Group and Choice read the view that Open sets, so Open has to come
 * first, while Pref reads the preferences alone.
 */
#include "game/screens/market/csGachyaOperatorselect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/market/GachyaTest.h"

namespace {

using namespace gachyatest;

class GachyaOperatorselect : public GachyaTest {
protected:
    void SetUp() override {
        GachyaTest::SetUp();
        // Element 1: operators 1..8 and the featured operator 9; element 2: operator 20.
        for (int32_t op : {1, 2, 3, 4, 5, 6, 7, 8, 9, 20}) {
            auto row = std::make_shared<jsOperatordata>();
            row->UNIQINDEX = op;
            // Eight operators of element 1 remain without the featured one, one more than a group
            // can list.
            row->ELEMENT = op == 20 ? 2 : 1;
            row->ICON = "op" + std::to_string(op);
            Store().m_hashOperators[op] = row;
        }
        Store().m_arrNonepickupoperators = {1, 2, 3, 4, 5, 6, 7, 8, 20};
    }
    csGachyaOperatorselect* Open() {
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kOperatorselectTemplate);
        view = eng::Instantiate(tmpl, canvas)->GetComponent<csGachyaOperatorselect>();
        stepper.Step();  // the groups list their operators on their first frame
        view->InitGachyaOperatorselect();
        return view;
    }
    csOperatorselectitem* Group(int e) {
        return view->m_Operatorselectitems[static_cast<size_t>(e - 1)].get();
    }
    bool Choice(int slot) {
        return view->m_imgSelectedoperators[static_cast<size_t>(slot)]->gameObject()->activeSelf();
    }
    static int Pref(int slot) { return eng::PlayerPrefs::GetInt(csGachyaOperatorselect::Key(slot), 0); }
    csGachyaOperatorselect* view = nullptr;
};

TEST_F(GachyaOperatorselect, GroupsListAtMostSevenAndNeverTheFeaturedOperator) {
    Open();
    csOperatorselectitem* fire = Group(1);
    EXPECT_EQ(fire->m_iOperatorcount, 7);
    // Operator 8 falls to the limit of seven, and 9 is left out as the featured one.
    EXPECT_EQ(fire->m_iElementoperators, (std::array<int32_t, 7>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Group(2)->m_iOperatorcount, 1);
    EXPECT_FALSE(Group(2)->m_imgOperators[1]->gameObject()->activeSelf());
    for (int slot = 0; slot < 8; ++slot) EXPECT_FALSE(Choice(slot));
    for (int e = 1; e <= 4; ++e) EXPECT_EQ(Group(e)->m_strCount->text(), "0<size=40>/2</size>");
}

TEST_F(GachyaOperatorselect, TwoChoicesAnElement) {
    Open();
    csOperatorselectitem* fire = Group(1);
    fire->OnClickedIcon(0);
    fire->OnClickedIcon(2);
    // Icon 0 is operator 1 and icon 2 is operator 3; element 1 keeps them in slots 0 and 4.
    EXPECT_EQ(Pref(0), 1);
    EXPECT_EQ(Pref(4), 3);
    EXPECT_EQ(fire->m_strCount->text(), "2<size=40>/2</size>");
    EXPECT_TRUE(Choice(0));
    EXPECT_TRUE(Choice(4));
    fire->OnClickedIcon(5);  // a third: nothing changes
    EXPECT_EQ(Pref(0), 1);
    EXPECT_EQ(Pref(4), 3);
    EXPECT_FALSE(fire->m_imgOperators[5]->gameObject()->FindChild("Select")->activeSelf());
    fire->OnClickedIcon(0);  // clearing the first frees its slot for the next
    EXPECT_EQ(Pref(0), 0);
    EXPECT_FALSE(Choice(0));
    fire->OnClickedIcon(6);
    // Icon 6 is operator 7, which takes the freed slot 0 while slot 4 still holds 3.
    EXPECT_EQ(Pref(0), 7);
    EXPECT_EQ(fire->m_strCount->text(), "2<size=40>/2</size>");
    fire->OnClickedIcon(9);  // past the listed operators
    EXPECT_EQ(Pref(0), 7);
}

TEST_F(GachyaOperatorselect, AStoredChoiceNoLongerOfferedStaysStoredButHidden) {
    // Stored before Open, since the screen reads the preferences while it opens. Slots 1 and 5
    // both belong to element 2, but operator 8 is of element 1.
    eng::PlayerPrefs::SetInt(csGachyaOperatorselect::Key(1), 20);
    eng::PlayerPrefs::SetInt(csGachyaOperatorselect::Key(5), 8);
    Store().m_arrNonepickupoperators = {1};
    Open();
    EXPECT_FALSE(Choice(1));
    EXPECT_EQ(Pref(1), 20);
    // Operator 20 still has an icon and is counted; 8 has none in this group, so the count is 1
    // and not 2.
    EXPECT_EQ(Group(2)->m_strCount->text(), "1<size=40>/2</size>");
}

}  // namespace
