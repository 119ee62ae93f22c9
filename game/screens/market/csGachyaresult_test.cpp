#include "game/screens/market/csGachyaresult.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Look.h"
#include "game/screens/market/GachyaTest.h"
#include "game/screens/market/csGachyaQuestionpopup.h"
#include "game/ui/csIcon.h"
#include "game/ui/csItem.h"
#include "game/ui/csOperatorrecvPopup.h"

namespace {

using namespace gachyatest;

class GachyaResult : public GachyaTest {
protected:
    void SetUp() override {
        GachyaTest::SetUp();
        OpenGate();
        auto equip = std::make_shared<jsOperatorArtifact>();
        equip->ICON = "icon-equip";
        Store().m_hashOperatorequips[5] = equip;
    }
    csGachyaresult* Show(std::vector<ZGS_GACHYA_NEW_U> pages, int32_t type, bool ten) {
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kGachyaresultTemplate);
        result = eng::Instantiate(tmpl, canvas)->GetComponent<csGachyaresult>();
        gate->m_Gachyaresult = result;
        result->InitGachyaresult(gate, std::move(pages), type, ten);
        return result;
    }
    static bool Shown(const eng::Ref<eng::GameObject>& o) { return csIcon::IsActive(o); }
    static float Scale(const eng::Ref<eng::GameObject>& o) { return o->transform()->localScale().x; }
    std::vector<int32_t> Cells() const {
        std::vector<int32_t> out;
        eng::GameObject* parent = result->m_tfResultparent.get();
        for (int i = 0; i < parent->childCount(); ++i)
            if (auto* item = parent->GetChild(i)->GetComponent<csItem>()) out.push_back(item->ITEMINDEX);
        return out;
    }
    int Operatorpopups() const {
        int n = 0;
        const eng::GameObject* obj = result->gameObject();
        for (int i = 0; i < obj->childCount(); ++i)
            if (obj->GetChild(i)->GetComponent<csOperatorrecvPopup>() && obj->GetChild(i)->activeSelf()) ++n;
        return n;
    }
    csGachyaresult* result = nullptr;
};

TEST_F(GachyaResult, ASinglePullShowsOnePageThenItsButtons) {
    ZGS_GACHYA_NEW_U page = Page({1, 0, 5}, {0, 1, 2});
    page.m_arrItems = {{500, 3}};
    Show({page}, 1, false);
    stepper.RunFor(0.5f);
    EXPECT_TRUE(Shown(result->m_objRewardRaredos[0]));
    EXPECT_FLOAT_EQ(Scale(result->m_objRewarditem[0]), 1.f);
    EXPECT_EQ(Label(result->m_objRewarditem[0].get(), "Count/Text"), "3");
    EXPECT_FALSE(result->m_objRewardRaredos[3]->parent()->activeSelf());  // an empty slot is hidden
    EXPECT_TRUE(Shown(result->m_objRewardRaredos[8]));                    // kind 5: a frame ...
    EXPECT_FLOAT_EQ(Scale(result->m_objRewarditem[8]), 0.f);              // ... without a face
    EXPECT_FALSE(Shown(result->m_btnConfirm));
    stepper.RunFor(4.f);
    EXPECT_TRUE(Shown(result->m_btnConfirm));
    EXPECT_TRUE(Shown(result->m_btn1More));
    EXPECT_FALSE(Shown(result->m_btnSkip));
    EXPECT_FALSE(Shown(result->m_objResultview));
    EXPECT_EQ(Label(result->m_btn1More.get(), "Text (TMP)"),
              "/      NORMAL x1");  // the pulls it buys after the "x"
    EXPECT_EQ(Label(result->m_btn1More.get(), "Text1"), "5,000");
    // Its price says what it is and what it is paid in; the art's copy of it is read once.
    eng::Look::Flush();
    eng::GameObject* price = result->m_btn1More->FindChild("Text1");
    EXPECT_EQ(eng::Look::WordsOf(*price).text, "Price");
    EXPECT_TRUE(result->m_btn1More->FindChild("GoldIcon")->activeSelf());
    EXPECT_EQ(Label(result->m_btn1More.get(), "GoldIcon/Text"), "Gold");
    EXPECT_FALSE(eng::Look::Placed(*result->m_btn1More->FindChild("Text2")));
}

// What a pull won is named, from the tables, on its face and in a ten-pull's list.
TEST_F(GachyaResult, EachRewardIsNamedOnItsFaceAndInTheList) {
    auto item = std::make_shared<jsIteminfo>();
    item->INDEX = 500;
    item->NAME = "Fuel cell";
    Store().m_hashIteminfo[500] = item;
    auto op = std::make_shared<jsOperatordata>();
    op->UNIQINDEX = 20;
    op->NAME = "Aria";
    Store().m_hashOperators[20] = op;
    Store().m_hashOperatorequips[5]->NAME = "Blade";
    ZGS_GACHYA_NEW_U page = Page({1, 6, 3}, {0, 1, 0});
    page.m_arrItems = {{500, 3}};
    page.m_arrOperators = {Operator(100, 20)};
    ZGS_MYOPERATOREQUIP equip;
    equip.m_iUniqindex = 700;
    equip.m_iEquipindex = 5;
    equip.m_strRank = u"B";
    page.m_arrOperatorequips = {equip};
    for (const bool ten : {false, true}) {
        SCOPED_TRACE(ten);
        Show({page}, 1, ten);
        stepper.RunFor(0.5f);
        EXPECT_EQ(Label(result->m_objRewarditem[0].get(), "Name"), "Fuel cell");
        EXPECT_EQ(Label(result->m_objRewarditem[1 * 3 + 1].get(), "Name"), "Aria");
        EXPECT_EQ(Label(result->m_objRewarditem[2 * 3].get(), "Name"), "Blade");
        if (!ten) continue;
        ASSERT_TRUE(stepper.RunUntil([&] { return Shown(result->m_objResultview); }, 100));
        std::vector<std::string> names;
        eng::GameObject* parent = result->m_tfResultparent.get();
        for (int i = 0; i < parent->childCount(); ++i) names.push_back(Label(parent->GetChild(i), "Name"));
        EXPECT_EQ(names, (std::vector<std::string>{"Aria", "Fuel cell", "Blade"}));
    }
}

TEST_F(GachyaResult, ATenPullListsEverythingAndShowsEachNewOperatorOnce) {
    ZGS_GACHYA_NEW_U first = Page({6, 6, 3}, {2, 2, 1});
    first.m_arrOperators = {Operator(100, 20), Operator(101, 20)};
    ZGS_MYOPERATOREQUIP missing;
    missing.m_iUniqindex = 700;
    missing.m_iEquipindex = 99;
    first.m_arrOperatorequips = {missing};
    ZGS_GACHYA_NEW_U second = Page({1, 3, 1});
    second.m_arrItems = {{300007, 2}, {500, 1}};
    ZGS_MYOPERATOREQUIP equip;
    equip.m_iUniqindex = 300701;  // a key in the operator family names no operator
    equip.m_iEquipindex = 5;
    equip.m_strRank = u"S";
    second.m_arrOperatorequips = {equip};
    Show({first, second}, 2, true);
    stepper.RunFor(2.f);
    EXPECT_TRUE(Shown(result->m_objRewardCharacter[0]));
    // The missing equipment shows no face.
    EXPECT_FLOAT_EQ(Scale(result->m_objRewarditem[2 * 3 + 1]), 0.f);
    ASSERT_TRUE(stepper.RunUntil([&] { return Shown(result->m_btnSkip); }, 100));
    ASSERT_TRUE(stepper.RunUntil([&] { return Shown(result->m_objResultview); }, 100));
    EXPECT_FALSE(Shown(result->m_btnSkip));
    EXPECT_TRUE(Shown(result->m_btnConfirm));
    // Operators first, then operator items, then the rest page by page; equipment names no item.
    EXPECT_EQ(Cells(), (std::vector<int32_t>{300020, 300020, 300007, 500, 0}));
    stepper.Step();
    EXPECT_EQ(Operatorpopups(), 1);
    stepper.RunFor(12.f);
    EXPECT_EQ(Operatorpopups(), 0);
}

// The one-more button's icons and labels are laid out again once set: side by side, none over another.
TEST_F(GachyaResult, TheOneMoreButtonIsLaidOutAgainAfterItsLabelsChanged) {
    Show({Page({1, 0, 0})}, 1, false);
    stepper.RunFor(5.f);
    ASSERT_TRUE(Shown(result->m_btn1More));
    eng::GameObject* button = result->m_btn1More.get();
    float right = -1e9f;
    int placed = 0;
    for (int i = 0; i < button->childCount(); ++i) {
        eng::GameObject* child = button->GetChild(i);
        const eng::RectTransform* rt = child->rectTransform();
        if (!child->activeSelf() || rt == nullptr) continue;
        const float left = rt->localPosition().x + rt->rect().x;
        EXPECT_GE(left, right - 0.01f) << child->name();
        right = left + rt->rect().width;
        ++placed;
    }
    EXPECT_GE(placed, 3);  // the two numbers and the caption at least
}

TEST_F(GachyaResult, ATapEndsTheWaitOnlyAfterThePageWasShown) {
    Show({Page({1, 1, 1}), Page({1, 1, 1})}, 1, true);
    eng::Input::BeginTouch(0, {10.f, 10.f});
    stepper.RunFor(0.75f);
    EXPECT_FALSE(result->m_bWaittouch);  // the page is still on display
    eng::Input::ClearTouches();
    stepper.RunFor(0.5f);
    ASSERT_TRUE(result->m_bWaittouch);
    eng::Input::BeginTouch(0, {10.f, 10.f});
    stepper.Step();
    eng::Input::ClearTouches();
    EXPECT_FALSE(result->m_bWaittouch);
}

TEST_F(GachyaResult, SkipShowsTheListAtOnce) {
    ZGS_GACHYA_NEW_U page = Page({1, 1, 0});
    page.m_arrItems = {{500, 1}, {501, 2}};
    Show({page, page, page}, 1, true);
    stepper.RunFor(0.5f);
    result->OnClickedSkip();
    EXPECT_TRUE(Shown(result->m_objResultview));
    EXPECT_EQ(Cells().size(), 6u);
    stepper.RunFor(10.f);
    EXPECT_EQ(Cells().size(), 6u);  // the reveal does not come back
}

TEST_F(GachyaResult, TheEndResumesTheGachaSideTutorial) {
    eng::PlayerPrefs::SetInt("4321TUTOEX2500000", 2500003);
    Show({Page({1, 0, 0})}, 2, false);
    stepper.RunFor(5.f);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("4321TUTOEX2500000", 0), 2500004);
    EXPECT_EQ(navigator.tutorials, std::vector<int32_t>{2500004});
    // Closing fills the gate again and removes the door effect.
    result->OnClickedConfirm();
    EXPECT_FALSE(result->gameObject()->activeSelf());
    EXPECT_FALSE(gate->m_GachyaFx);
}

TEST_F(GachyaResult, RetryOfAnAdvertPullAsksForAnOrdinarySpecialPull) {
    Show({Page({1, 0, 0})}, 7, false);
    result->OnClickedRetry();
    EXPECT_FALSE(result->gameObject()->activeSelf());
    csGachyaQuestionpopup* q = gate->m_Questionpopup.get();
    EXPECT_TRUE(q->gameObject()->activeSelf());
    EXPECT_EQ(q->m_iGachyaindex, 2);
    EXPECT_FALSE(q->m_bIs10gachya);
}

}  // namespace
