// The operator info panel: the fill, the mental gauge with a bed and its EXP band, the tutorial
// hook and the refill when shown again.
#include "game/screens/operator/csOperatorInfo.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/screens/operator/OperatorScreenTest.h"
#include "game/ui/csOperatoricon.h"

namespace {

using optest::Operator;

// Each test gets a fresh panel on the canvas, a clock fixed at noon and an awakening step 1 that
// costs 3 pieces. Tests write straight into the user manager and the store, then fill the panel
// and read its widgets back, so whatever a case must not inherit has to be cleared or replaced
// before the fill.
class OperatorInfo : public optest::OperatorScreenTest {
protected:
    void SetUp() override {
        OperatorScreenTest::SetUp();
        // Beds are stamped relative to this time, so a fixed noon keeps the longest case, 6000
        // seconds, on the same day at 10:20:00 and gives the same gauge on every run.
        eng::Clock::SetForTests(*eng::DateTime::FromParts(2024, 5, 1, 12, 0, 0));
        auto step = std::make_shared<jsOperatorawaken>();
        step->STEP = 1;
        step->NEEDPIECES = 3;
        Store().m_hashOperatorAwakens[1] = step;
        info = Make<csOperatorInfo>(csOperatorInfo::kTemplatePath, canvas);
        // A fatal failure here keeps the test body from running, so the tests can use info without
        // checking it.
        ASSERT_NE(info, nullptr);
    }
    void TearDown() override {
        // The clock is static state; without the reset the fixed time would carry over into later
        // tests.
        eng::Clock::Reset();
        OperatorScreenTest::TearDown();
    }
    // A bed its operator entered `seconds` ago.
    void PutInBed(int32_t op, int seconds) {
        const eng::DateTime start = eng::Clock::UtcNow().AddSeconds(-seconds);
        // The stamp holds the time as decimal digits, from the year down to the seconds: 1500
        // seconds before the fixed noon is 11:35:00, hence 20240501113500. That does not fit in 32
        // bits, which is why the large terms are widened before they are multiplied.
        const int64_t stamp = int64_t{start.Year()} * 10'000'000'000 + int64_t{start.Month()} * 100'000'000 +
                              int64_t{start.Day()} * 1'000'000 + start.Hour() * 10'000 +
                              start.Minute() * 100 + start.Second();
        // Keyed by the operator, so a second call replaces its bed instead of adding one.
        um->m_hashMyhealoperators[op] = ZGS_MYHEALSLOT{0, op, stamp, 0};
    }
    ZGS_MYOPERATOR WithMental(int32_t mental) {
        ZGS_MYOPERATOR o = Operator(kOwned, 3, u"C", 5);
        o.m_iMental = mental;
        return o;
    }
    csOperatorInfo* info = nullptr;
};

TEST_F(OperatorInfo, MentalGaugeAddsTheHealingAndTheBandReadsThePoints) {
    // The expected gauges follow from one point healed in 60 seconds: 1500 seconds add 25 points,
    // so 25 becomes 50, and 6000 seconds add 100, so 90 stops at 100. Halved to 30 seconds by the
    // research, 1500 seconds add 50 points and 25 becomes 75. The band follows the stored points
    // alone, so 25 keeps the 10 % band in bed.
    struct Case {
        const char* name;
        int32_t mental;
        int bedSeconds;  // -1: not in a bed
        std::u16string abilities;
        bool research;  // the healing ability row lists a 50 % step for level 2
        float gauge;
        const char* band;
        const char* percent;
    } cases[] = {
        {"no bed, lowest band", 25, -1, u"", false, 0.25f, "EXP획득 10%", "25%"},
        {"no bed, middle band", 50, -1, u"", false, 0.5f, "EXP획득 20%", "50%"},
        {"exactly a band's start", 70, -1, u"", false, 0.7f, "EXP획득 30%", "70%"},
        {"in a bed: the gauge rises, the band does not", 25, 1500, u"", false, 0.5f, "EXP획득 10%", "50%"},
        {"healed past full stops at full", 90, 6000, u"", false, 1.f, "EXP획득 30%", "100%"},
        {"research halves the healing time", 25, 1500, u"0000000000002", true, 0.75f, "EXP획득 10%", "75%"},
        {"a research level the row lacks: no reduction", 25, 1500, u"0000000000002", false, 0.5f,
         "EXP획득 10%", "50%"},
        {"an ability text too short: no reduction", 25, 1500, u"00002", true, 0.5f, "EXP획득 10%", "50%"},
        {"research character 0: no reduction", 25, 1500, u"0000000000000", true, 0.5f, "EXP획득 10%", "50%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        um->m_hashMyhealoperators.clear();
        if (c.bedSeconds >= 0) PutInBed(kOwned, c.bedSeconds);
        um->m_strAbilitylevels = c.abilities;
        // A new object per case keeps the healing row of one case out of the next.
        auto users = std::make_shared<jsUsersArray>();
        users->ABILITYINFO.emplace(13);
        // The research level is the thirteenth character of the ability text, index 12, and its
        // row has index 12 too. Level 2 reads the second value, 50; the different 10 before it
        // makes a lookup that is one off miss the expected 0.75.
        if (c.research) (*users->ABILITYINFO)[12].DATAS = std::vector<float>{10.f, 50.f};
        Store().m_Userinfos = users;
        info->InitOperatorInfo(WithMental(c.mental), false, false);
        EXPECT_FLOAT_EQ(info->m_sldMental->value(), c.gauge);
        EXPECT_EQ(info->m_strMental->text(), c.band);
        EXPECT_EQ(info->m_strMentalper->text(), c.percent);
    }
}

TEST_F(OperatorInfo, TheGaugeRisesEachPhysicsStepWhileTheOperatorHeals) {
    PutInBed(kOwned, 0);
    info->InitOperatorInfo(WithMental(25), false, false);
    EXPECT_FLOAT_EQ(info->m_sldMental->value(), 0.25f);
    // Time moves on without another fill, so the rise must come from the panel's own step: 1500
    // seconds add 25 to the stored 25.
    eng::Clock::Advance(1500.0);
    stepper.Step(2);
    EXPECT_FLOAT_EQ(info->m_sldMental->value(), 0.5f);
    EXPECT_EQ(info->m_strMentalper->text(), "50%");
    // Out of the bed the gauge stays.
    um->m_hashMyhealoperators.clear();
    // The refill starts again from the stored 25 points; with no bed, another 1500 seconds add
    // nothing.
    info->InitOperatorInfo(WithMental(25), false, false);
    eng::Clock::Advance(1500.0);
    stepper.Step(2);
    EXPECT_FLOAT_EQ(info->m_sldMental->value(), 0.25f);
}

TEST_F(OperatorInfo, EssenceCountAndResultFollowTheNextAwakeningStep) {
    struct Case {
        const char* name;
        int32_t owned, awaken;
        const char* pieces;
        bool result;
    } cases[] = {
        {"short", 2, 0, "<color=red>2</color> / 3", false},
        {"exactly enough", 3, 0, "3</color> / 3", true},
        {"no next step", 3, 1, "<color=red>3</color> / 0", false},
    };
    // Awakening 0 looks for step 1, which needs 3 pieces. Awakening 1 looks for step 2, which has
    // no row, so the need reads 0 and the result is false although 3 pieces are owned.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own(300003, c.owned);
        // A marker text: it survives when there is no next step, which shows that the fill leaves
        // this label alone then.
        info->m_strExp->SetText("old");
        ZGS_MYOPERATOR o = Operator(kOwned, 3, u"C", 5);
        o.m_iAwaken = c.awaken;
        EXPECT_EQ(info->InitOperatorInfo(o, false, false), c.result);
        EXPECT_EQ(info->m_strPiececount->text(), c.pieces);
        EXPECT_EQ(info->m_strExp->text(), c.awaken == 0 ? std::to_string(c.owned) + "/3" : "old");
    }
}

TEST_F(OperatorInfo, FillDrawsNameRankStarsAndLevelStep) {
    AddSprite("Images/UI/Operator/text-C");
    AddSprite("Images/UI/Mission/icon-elemental-02");
    info->InitOperatorInfo(Operator(kOwned, 3, u"C", 100), false, false);
    EXPECT_EQ(info->m_strName->text(), "Aria");
    EXPECT_EQ(info->m_strLevel->text(), "100");
    EXPECT_EQ(info->m_strCurlevel->text(), "99");  // the last level: one below, then it
    EXPECT_EQ(info->m_strNextlevel->text(), "100");
    EXPECT_EQ(SpriteName(info->m_imgRank.get()), "Images/UI/Operator/text-C");
    EXPECT_EQ(info->m_imgElemental->color(), eng::Color(0.2f, 0.4f, 1.f, 1.f));
    // Children count from 0, so the third star is on and the fourth is off.
    EXPECT_TRUE(info->m_tfStarparent->GetChild(2)->activeSelf());
    EXPECT_FALSE(info->m_tfStarparent->GetChild(3)->activeSelf());
    // A rank text that is not one of the nine names no sprite.
    info->InitOperatorInfo(Operator(kOwned, 3, u"C/../x", 5), false, false);
    EXPECT_EQ(SpriteName(info->m_imgRank.get()), "");
    EXPECT_EQ(info->m_strCurlevel->text(), "5");
}

TEST_F(OperatorInfo, KindZeroHidesThePanelAndNamesThePublicEssence) {
    AddSprite("Images/UI/Mission/icon-elemental-05");
    // Hiding does not stop the fill: the name and the icon are set although the panel ends up
    // inactive and the result is false.
    EXPECT_FALSE(info->InitOperatorInfo(Operator(0, 0, u"C", 1), false, false));
    EXPECT_FALSE(info->gameObject()->activeSelf());
    EXPECT_EQ(info->m_strName->text(), "Public essence");
    EXPECT_EQ(SpriteName(info->m_imgElemental.get()), "Images/UI/Mission/icon-elemental-05");
    EXPECT_FALSE(info->m_strPiececount->gameObject()->activeSelf());
}

TEST_F(OperatorInfo, ShownAgainItRefillsAnOwnedOperatorAndForgetsAGoneOne) {
    PutInBed(kOwned, 60);
    info->InitOperatorInfo(Operator(kOwned, 3, u"C", 5), false, false);
    auto* icon = info->m_Operatoricon.get();
    EXPECT_FALSE(icon->m_objHealingtag->activeSelf());  // the bed is only known from this fill on
    // The stored record changes, not the panel's copy, so the 6 read below proves that showing the
    // panel looks the operator up again.
    um->m_hashMyoperators[kOwned].m_iLevel = 6;
    info->gameObject()->SetActive(false);
    info->gameObject()->SetActive(true);
    EXPECT_EQ(info->m_strLevel->text(), "6");
    EXPECT_TRUE(icon->m_objHealingtag->activeSelf());

    um->m_hashMyoperators.erase(kOwned);
    info->gameObject()->SetActive(false);
    info->gameObject()->SetActive(true);
    // The copy is reset to index 0, while the texts of the last fill stay.
    EXPECT_EQ(info->m_lpOperator.m_iUniqindex, 0);
    EXPECT_EQ(info->m_strLevel->text(), "6");
}

TEST_F(OperatorInfo, TutorialStepsThePanelStarts) {
    struct Case {
        int32_t step;
        bool starts;
    } cases[] = {{29999, false}, {30000, true},  {30005, true},  {30006, false},
                 {39999, false}, {60000, true},  {69999, true},  {70000, false},
                 {140000, true}, {149999, true}, {150000, false}};
    // Both ends of a range count: 30000 to 30005, 60000 to 69999 and 140000 to 149999.
    for (const Case& c : cases) EXPECT_EQ(csOperatorInfo::IsPanelTutorial(c.step), c.starts) << c.step;

    struct Fill {
        const char* name;
        int32_t step;
        bool arena, teamslot;
        bool starts;
    } fills[] = {
        {"a step of its blocks", 30005, false, false, true},
        {"past the block's sixth value", 30006, false, false, false},
        {"on an arena screen", 60000, true, false, false},
        {"on a team slot", 60000, false, true, false},
        {"the default progress", 0, false, false, false},
    };
    for (const Fill& f : fills) {
        SCOPED_TRACE(f.name);
        navigator.tutorials.clear();
        // Step 0 stands for no saved progress: the key is removed so that the panel falls back to
        // its default instead of the value an earlier case saved.
        if (f.step > 0)
            eng::PlayerPrefs::SetInt("4321_TUTORIALINDEX", f.step);
        else
            eng::PlayerPrefs::DeleteKey("4321_TUTORIALINDEX");
        info->InitOperatorInfo(Operator(kOwned, 3, u"C", 5), f.arena, f.teamslot);
        // The start is deferred, so nothing may have started right after the fill. Two steps later
        // the whole list is compared, so a tutorial started twice would fail as well.
        EXPECT_TRUE(navigator.tutorials.empty());  // a frame later
        stepper.Step(2);
        EXPECT_EQ(navigator.tutorials, f.starts ? std::vector<int32_t>{f.step} : std::vector<int32_t>{});
    }
}

}  // namespace
