// The equipment info panel: level and experience, stats, boost block, wearer, and the remove
// request through the detail screen's equipment slot.
#include "game/screens/operator/csOperatorequipinfo.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/screens/operator/OperatorScreenTest.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/ui/csRequestTask.h"

namespace {

using optest::Operator;
using optest::Piece;

// Creates the panel and activates it, so the tests can call InitOperatorequipinfo directly. Those
// tests pass no opener, because they look only at what the panel displays.
class Equipinfo : public optest::OperatorScreenTest {
protected:
    void SetUp() override {
        OperatorScreenTest::SetUp();
        info = Make<csOperatorequipinfo>(csOperatorequipinfo::kTemplatePath, canvas);
        ASSERT_NE(info, nullptr);
        info->gameObject()->SetActive(true);
    }
    csOperatorequipinfo* info = nullptr;
};

// Grade C has rows with EXP 100, 300 and 0. Experience 100 has just finished the first row, so it
// reads 0 / 200 at level 2, and 250 reads 150 / 200, which fills 0.75 of the bar. At 300 the last
// row is reached: the level is 3 and the pair reads 2 and 3. Grade SS reaches its last row at 700
// with level 2, so the pair is 1 and 2.
TEST_F(Equipinfo, LevelExperienceAndStatsComeFromTheGradesRows) {
    struct Case {
        const char* name;
        std::u16string_view grade;
        int32_t exp;
        const char *cur, *next, *exp_text;
        float fill;
        const char *level, *attack, *hp, *armor;
    } cases[] = {
        {"within the first level", u"C", 40, "1", "2", "40 / 100", 0.4f, "1", "Attack +1.5%", "HP +10",
         "Armor +0.5"},
        {"exactly a row's experience", u"C", 100, "2", "3", "0 / 200", 0.f, "2", "Attack +2%", "HP +20", ""},
        {"within the second", u"C", 250, "2", "3", "150 / 200", 0.75f, "2", "Attack +2%", "HP +20", ""},
        {"the maximum", u"C", 300, "2", "3", "MAX", 1.f, "3", "", "HP +30", "Armor +1.25"},
        {"grade SS at its maximum", u"SS", 700, "1", "2", "MAX", 1.f, "2", "Attack +9%", "HP +90", ""},
        {"a grade without a table keeps the numbers", u"A", 40, "old", "old", "old", 0.5f, "old", "old",
         "old", "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The labels and the slider are set to marker values before each case. Without that, the
        // last case could not tell untouched labels from ones left over by the case before.
        for (const eng::Ref<eng::Text>* t :
             {&info->m_strCurlevel, &info->m_strNextlevel, &info->m_strExp, &info->m_strLevel,
              &info->m_strStats[0], &info->m_strStats[1], &info->m_strStats[2]})
            (*t)->SetText("old");
        info->m_sldExp->SetValue(0.5f);
        info->InitOperatorequipinfo(kOwned, 7, Piece(7, 1, c.grade, c.exp), nullptr);
        EXPECT_EQ(info->m_strCurlevel->text(), c.cur);
        EXPECT_EQ(info->m_strNextlevel->text(), c.next);
        EXPECT_EQ(info->m_strExp->text(), c.exp_text);
        EXPECT_FLOAT_EQ(info->m_sldExp->value(), c.fill);
        EXPECT_EQ(info->m_strLevel->text(), c.level);
        EXPECT_EQ(info->m_strStats[0]->text(), c.attack);
        EXPECT_EQ(info->m_strStats[1]->text(), c.hp);
        EXPECT_EQ(info->m_strStats[2]->text(), c.armor);
        EXPECT_EQ(info->m_strEquipname->text(), "Blade");
    }
}

TEST_F(Equipinfo, GradeImageComesFromTheFiveGrades) {
    // The size is given to check the fitting: 50 by 20 times 0.4 is 20 by 8.
    AddSprite("Images/UI/Operator/text-SS", {50.f, 20.f});
    // This image exists on purpose. If S+ were accepted as an equipment grade its sprite would
    // load, so the empty name below comes from the grade check and not from a missing image.
    AddSprite("Images/UI/Operator/text-S+");
    info->InitOperatorequipinfo(kOwned, 7, Piece(7, 1, u"SS", 0), nullptr);
    EXPECT_EQ(SpriteName(info->m_imgRank.get()), "Images/UI/Operator/text-SS");
    EXPECT_EQ(info->m_imgRank->rectTransform()->sizeDelta(), (eng::Vector2{20.f, 8.f}));
    // "S+" ranks operators, not equipment: no grade image.
    info->InitOperatorequipinfo(kOwned, 7, Piece(7, 1, u"S+", 0), nullptr);
    EXPECT_EQ(SpriteName(info->m_imgRank.get()), "");
    // Clearing the sprite leaves the size from the previous call in place.
    EXPECT_EQ(info->m_imgRank->rectTransform()->sizeDelta(), (eng::Vector2{20.f, 8.f}));
}

// The owned operator is of kind 3. Skill 10030 works out as 3 and matches it, 10041 works out as 4
// and does not, and 10031 would match but has no row. The red cases run before the last two, so
// those also show that the colour goes back to white.
TEST_F(Equipinfo, BoostBlockIsRedForAnotherOperatorsBoost) {
    const eng::Color white(1.f, 1.f, 1.f, 1.f), red(1.f, 0.f, 0.f, 1.f);
    struct Case {
        const char* name;
        int32_t owner, skill;
        const char* text;
        bool marker;
        eng::Color color;
    } cases[] = {
        {"the owner's own boost", kOwned, 10030, "Aria boost", true, white},
        {"an owner not owned counts as kind 0", 999, 10030, "Aria boost", false, red},
        {"another kind's boost", kOwned, 10041, "Bryn boost", false, red},
        {"a common skill", kOwned, 20000, "Common boost", true, white},
        {"no skill row", kOwned, 10031, "", false, white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        info->InitOperatorequipinfo(c.owner, 7, Piece(7, 1, u"C", 0, c.skill), nullptr);
        EXPECT_EQ(info->m_strSkillboostname->text(), c.text);
        EXPECT_EQ(info->m_objBoostSelected->activeSelf(), c.marker);
        EXPECT_EQ(info->m_strSkillboostname->color(), c.color);
        EXPECT_EQ(info->m_strSkillboostcontent->color(), c.color);
        // The boost operator image must be off in all the cases, whether or not the skill matches.
        EXPECT_FALSE(info->m_imgBoostOperator->gameObject()->activeSelf());
    }
}

// The three wearers switch the group off, on and off again on one panel, so a state left over from
// the call before would fail.
TEST_F(Equipinfo, WornByGroupOnlyForAnOwnedWearerAndAMissingKindChangesNothing) {
    struct Case {
        int32_t wearer;
        bool shown;
    } cases[] = {{0, false}, {kOwned, true}, {999, false}};
    for (const Case& c : cases) {
        info->InitOperatorequipinfo(kOwned, 7, Piece(7, 1, u"C", 0, 0, c.wearer), nullptr);
        EXPECT_EQ(info->m_objEquiped->activeSelf(), c.shown) << c.wearer;
    }
    // Kind 99 has no data row, so the name from the loop stays. The index is 8 all the same,
    // because it is stored before the kind is looked up.
    info->InitOperatorequipinfo(kOwned, 8, Piece(8, 99, u"C", 0), nullptr);
    EXPECT_EQ(info->m_strEquipname->text(), "Blade");
    EXPECT_EQ(info->m_iMyequipindex, 8);
}

// The remove button of the panel the detail screen opens for the worn piece.
class Remove : public optest::OperatorScreenTest {
protected:
    // Operator and piece refer to each other, as they do while a piece is worn. The operator is
    // owned before the teams are built from its index, and it sits in the first slot of one team
    // and the last of the other, so an update that reached only one team or slot would be noticed.
    void SetUp() override {
        OperatorScreenTest::SetUp();
        ZGS_MYOPERATOR op = Operator(kOwned, 3, u"C", 5);
        op.m_iEquipuniqindex = 700;
        OwnOperator(op);
        OwnPiece(Piece(700, 1, u"C", 0, 0, kOwned));
        ZGS_MYTEAM team;
        team.m_iOperators = {kOwned, 0, 0, 0};
        um->m_Myteams[0] = um->ChangeMyteam(team);
        team.m_iOperators = {0, 0, 0, kOwned};
        um->m_Myteams[1] = um->ChangeMyteam(team);
        view = hub->ShowOperatorSetting(eng::GameObject::CreateUI("Opener", canvas))
                   ->GetComponent<csOperatorSetting>();
        view->InitOperatorSetting(um->m_hashMyoperators.at(kOwned), true, false, nullptr);
        // The panel is opened through the detail screen's slot and not created directly, so it has
        // a real opener to report the removal to.
        ASSERT_TRUE(Press(view, "Content/Infowindow/Equipback"));
        ASSERT_TRUE(view->m_Equipinfoview->gameObject()->activeInHierarchy());
    }
    csOperatorSetting* view = nullptr;
};

// Runs the whole path: the button starts the coroutine, the request goes out, the success reply
// changes the user state, and ShowRemoved passes the changed piece to the detail screen.
TEST_F(Remove, TakingThePieceOffUpdatesOperatorPieceEveryTeamAndTheSlot) {
    // The reply is scripted before the button is pressed, so it is ready when the request arrives.
    Script(ZGSProtocol::ZGS_EQUIP_OPERATOREQUIP, {testkit::Reply(ZGSProtocol::ZGS_EQUIP_OPERATOREQUIP_SUCC_U,
                                                                 ZGS_EQUIP_OPERATOREQUIP_SUCC_U{kOwned, 0})});
    ASSERT_TRUE(Press(view->m_Equipinfoview.get(), "Remove"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_EQUIP_OPERATOREQUIP));
    const testkit::FakeServer::Request sent = Sent(ZGSProtocol::ZGS_EQUIP_OPERATOREQUIP).front();
    ZGS_EQUIP_OPERATOREQUIP req;
    const auto reqAsked = testkit::Asked<ZGS_EQUIP_OPERATOREQUIP>(sent.m_arrPayload);
    // The payload must decode before it is dereferenced below.
    ASSERT_TRUE(reqAsked);
    req = *reqAsked;
    EXPECT_EQ(req.m_iOperator, kOwned);
    // Piece 0 in the request means that the operator is to wear nothing.
    EXPECT_EQ(req.m_iOperatorequip, 0);

    // The link is held in several places: the operator, the piece, the operator entries inside the
    // teams, and the detail screen's own record. All of them have to be cleared, or one screen
    // would still show the piece as worn.
    EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_iEquipuniqindex, 0);
    EXPECT_EQ(um->m_hashMyoperatorequips.at(700).m_iOperatoruniqindex, 0);
    EXPECT_EQ(um->m_Myteams[0].m_Operators[0].m_iEquipuniqindex, 0);
    EXPECT_EQ(um->m_Myteams[1].m_Operators[3].m_iEquipuniqindex, 0);  // the second team too
    EXPECT_EQ(view->m_lpOperator.m_iEquipuniqindex, 0);
    EXPECT_FALSE(view->m_objEquipback->FindChild("GameItemitem/Operatorequipicon")->activeSelf());
    // The equipment overlay closes once the removal has been applied.
    EXPECT_FALSE(view->m_objBlackback->activeSelf());
    EXPECT_TRUE(Popups().empty());
}

// A refusal shows the generic text, while a missing reply or a different one stays silent. In all
// three cases the state and the open overlay must be as before.
TEST_F(Remove, RefusedOrUnansweredChangesNothing) {
    struct Case {
        const char* name;
        std::vector<PacketEntry> replies;
        std::vector<std::string> popups;
    } cases[] = {
        {"refused",
         {testkit::Reply(ZGSProtocol::ZGS_EQUIP_OPERATOREQUIP_FAIL_U, ZGS_EQUIP_OPERATOREQUIP_FAIL_U{1})},
         {csRequestTask::kFailText}},
        {"no reply in the batch", {}, {}},
        {"another reply first",
         {testkit::Reply(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR_SUCC_U, ZGS_SET_SENIOR_OPERATOR_SUCC_U{0, 0})},
         {}},
    };
    // The cases share one server, so the request number to wait for goes up by one each time.
    // Waiting for the first again could be met by an earlier case's request.
    size_t count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Popups from the case before would otherwise be counted in this one.
        ClearPopups();
        Script(ZGSProtocol::ZGS_EQUIP_OPERATOREQUIP, c.replies);
        ASSERT_TRUE(Press(view->m_Equipinfoview.get(), "Remove"));
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_EQUIP_OPERATOREQUIP, ++count));
        // These checks also guarantee the next case its starting point, with the piece still worn
        // and the panel still open for another press.
        EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_iEquipuniqindex, 700);
        EXPECT_EQ(um->m_hashMyoperatorequips.at(700).m_iOperatoruniqindex, kOwned);
        EXPECT_EQ(um->m_Myteams[1].m_Operators[3].m_iEquipuniqindex, 700);
        EXPECT_TRUE(view->m_objBlackback->activeSelf());
        EXPECT_EQ(Popups(), c.popups);
    }
}

// The fixture has already opened the overlay, so it is closed first, and the screen is filled
// again because the lock has to be worked out anew from the changed mission progress.
TEST_F(Remove, TheSlotIsLockedBeforeItsMission) {
    um->m_iMylastmission[0] = 4;
    view->OnClickExitAccessory();
    view->InitOperatorSetting(um->m_hashMyoperators.at(kOwned), true, false, nullptr);
    EXPECT_TRUE(view->m_objEquipback->FindChild("lock")->activeSelf());
    EXPECT_FALSE(view->m_objEquipback->FindChild("GameItemitem/Operatorequipicon")->activeSelf());
    // The press itself still succeeds on a locked slot; what matters is that the overlay stays
    // closed afterwards.
    ASSERT_TRUE(Press(view, "Content/Infowindow/Equipback"));
    EXPECT_FALSE(view->m_objBlackback->activeSelf());
}

}  // namespace
