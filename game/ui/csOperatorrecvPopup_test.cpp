/*
 * Checks the received-operator popup through its static Show methods: which art, text and tint
 * each fill gives, when the balloon speaks and when the popup may close. The fixture registers one
 * operator, number 7, with a normal and a skin skeleton, and creates the user manager that the
 * ownership checks read. Timed tests advance the engine with stepper, so nothing waits in real
 * time.
 */
#include "game/ui/csOperatorrecvPopup.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonAnimationData.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/state/csUserManager.h"
#include "game/ui/csSpeech.h"
#include "testkit/UiTest.h"

namespace {

class csOperatorrecvPopupTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto op = std::make_shared<jsOperatordata>();
        op->UNIQINDEX = 7;
        op->NAME = "Mira";
        Store().m_hashOperators[7] = op;
        Store().m_Popupcodes.AddText("csOperatorrecvPopup1-1", "{0} owned");
        Store().m_Popupcodes.AddText("csOperatorrecvPopup1-2", "{0} not owned");
        Store().m_Popupcodes.AddText("csOperatorrecvPopup1-3", "{0} skin");
        Store().m_Popupcodes.AddText("csOperatorrecvPopup1-4", "{0} joined");
        // The single skin row is 900701, so any other number tests the case without a matching
        // row.
        auto skins = std::make_shared<std::vector<jsSkinResources>>();
        jsSkinResources skin;
        skin.SKININDEX = 900701;
        skin.PREFAB = "Operator007_S1_SkeletonData";
        skins->push_back(skin);
        Store().m_hashOperatorSkindatas[7] = skins;
        // Registered under the path the popup builds from number 7, padded to 007.
        eng::Resources::Register("Spine/Char/Operator007_N_SkeletonData",
                                 std::make_shared<eng::SkeletonAnimationData>("Operator007_N"));
        eng::Resources::Register("Spine/Char/Operator007_S1_SkeletonData",
                                 std::make_shared<eng::SkeletonAnimationData>("Operator007_S1"));
        // The fills find the player through csUserManager::INSTANCE, so this object must exist
        // before a popup opens; its item and operator maps start each case as the test leaves
        // them.
        user = eng::GameObject::Create("User")->AddComponent<csUserManager>();
    }
    csOperatorrecvPopup* Show(int32_t op) {
        eng::GameObject* g = csOperatorrecvPopup::ShowOperatorrecvPopup(op, canvas->transform());
        return g ? g->GetComponent<csOperatorrecvPopup>() : nullptr;
    }
    static std::string ArtPath(csOperatorrecvPopup* p) { return p->Art()->skeletonDataPath(); }
    static std::string Content(csOperatorrecvPopup* p) { return p->m_strContent->text(); }
    csUserManager* user = nullptr;
};

TEST_F(csOperatorrecvPopupTest, ExitTapWorksOnlyAfterTheMinimumTime) {
    UseQuarterSteps();
    csOperatorrecvPopup* p = Show(7);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(ArtPath(p), "Spine/Char/Operator007_N_SkeletonData");
    EXPECT_EQ(Content(p), "Mira joined");
    // The reference turns empty once the object is destroyed, so it can be tested after p is no
    // longer valid.
    eng::Ref<eng::GameObject> g(p->gameObject());
    // At 4.0 s the popup is still below the 4.17 s minimum, so this tap must be ignored and must
    // not close the popup later either.
    stepper.RunUntil([&] { return p->m_fOpentime >= 4.f; });
    p->OnClickedExit();
    stepper.Step();
    ASSERT_TRUE(g);
    stepper.Step();  // 4.25 s
    p->OnClickedExit();
    stepper.Step();
    EXPECT_FALSE(g);
}

TEST_F(csOperatorrecvPopupTest, LeftAloneClosesByItselfAfterNineSeconds) {
    eng::Ref<eng::GameObject> g(Show(7)->gameObject());
    // Closing needs more than 9 s and then one further step to destroy the object, which the extra
    // 1.1 s leaves room for.
    stepper.RunFor(9.0f);
    EXPECT_TRUE(g);
    stepper.RunFor(1.1f);
    EXPECT_FALSE(g);
}

TEST_F(csOperatorrecvPopupTest, SkinFillNeedsAMatchingRowAndAnOwnedSkin) {
    struct Case {
        const char* name;
        int32_t skin;
        bool owned;
        const char* art;
        const char* text;
    };
    // Each failing case breaks one condition: the first lacks the owned item, the second owns an
    // item that has no skin row.
    const Case cases[] = {
        {"owned skin", 900701, true, "Spine/Char/Operator007_S1_SkeletonData", "Mira skin"},
        {"skin not owned", 900701, false, "", ""},
        {"no such skin row, but owned", 900799, true, "", ""},
    };
    for (const Case& c : cases) {
        user->m_hashMyitems.clear();
        if (c.owned) user->m_hashMyitems[c.skin] = ZGS_MYITEM{c.skin, 1};
        eng::GameObject* g = csOperatorrecvPopup::ShowOperatorskinrecvPopup(7, c.skin, canvas->transform());
        auto* p = g->GetComponent<csOperatorrecvPopup>();
        EXPECT_EQ(ArtPath(p), c.art) << c.name;
        EXPECT_EQ(Content(p), c.text) << c.name;
        // Destroyed at once, so no popup of an earlier case stays in the scene.
        eng::DestroyImmediate(g);
    }
    // Operator 8 has no skin list, so the fill returns early, yet the popup object itself still
    // exists.
    eng::GameObject* none = csOperatorrecvPopup::ShowOperatorskinrecvPopup(8, 1, canvas->transform());
    EXPECT_EQ(ArtPath(none->GetComponent<csOperatorrecvPopup>()), "") << "an operator without skins";
}

TEST_F(csOperatorrecvPopupTest, ThreeArgumentFillTintsByOwnershipAndSetting) {
    struct Case {
        const char* name;
        bool owned;
        int view;  // ISVIEWOPERATOR, -1 unset
        eng::Color color;
        const char* text;
    };
    // The view-off case is an owned operator: black replaces its white tint, while the text still
    // follows ownership.
    const Case cases[] = {
        {"owned", true, -1, {1.f, 1.f, 1.f, 1.f}, "Mira owned"},
        {"not owned", false, -1, {0.6f, 0.6f, 0.6f, 1.f}, "Mira not owned"},
        {"view off", true, 0, {0.f, 0.f, 0.f, 1.f}, "Mira owned"},
    };
    for (const Case& c : cases) {
        user->m_hashMyoperators.clear();
        if (c.owned) {
            ZGS_MYOPERATOR op;
            op.m_iUniqindex = 55;
            op.m_iOperatorindex = 7;
            // The key 55 differs from operator number 7, so the case passes only if the popup
            // compares m_iOperatorindex instead of the key.
            user->m_hashMyoperators[55] = op;
        }
        eng::PlayerPrefs::DeleteKey("ISVIEWOPERATOR");
        if (c.view >= 0) eng::PlayerPrefs::SetInt("ISVIEWOPERATOR", c.view);
        // The popup never writes 9 itself, so reading 0 afterwards shows that the fill reset the
        // value.
        csOperatorrecvPopup::RETTYPE = 9;
        eng::GameObject* g = csOperatorrecvPopup::ShowOperatorDamagecutrecvPopup(7, 0, canvas->transform());
        auto* p = g->GetComponent<csOperatorrecvPopup>();
        EXPECT_EQ(p->Art()->color(), c.color) << c.name;
        EXPECT_EQ(Content(p), c.text) << c.name;
        EXPECT_EQ(p->Art()->GetCurrent(0)->animationName(), "ingame_idle");
        EXPECT_EQ(csOperatorrecvPopup::RETTYPE, 0);
        eng::DestroyImmediate(g);
    }
    // Preferences are shared state, and a leftover 0 would blacken the art in later tests.
    eng::PlayerPrefs::DeleteKey("ISVIEWOPERATOR");
}

TEST_F(csOperatorrecvPopupTest, SpeechBalloonAfterTwoAndAHalfSecondsOrAtOnceOnSkip) {
    auto& speeches = Store().m_hashOperatorspeeches2[7];
    speeches.emplace();
    (*speeches)[11] = {"반가워요!"};
    csOperatorrecvPopup* p = Show(7);
    csSpeech* balloon = p->m_Balloon.get();
    // The 2.5 s delay lies between the two checks, at 2.4 s and 2.6 s.
    stepper.RunFor(2.4f);
    EXPECT_FALSE(balloon->gameObject()->activeSelf());
    stepper.RunFor(0.2f);
    EXPECT_TRUE(balloon->gameObject()->activeSelf());

    csOperatorrecvPopup* skipped = Show(7);
    skipped->OnClickedSkip();
    EXPECT_TRUE(skipped->m_Balloon->gameObject()->activeSelf());
    // This runs past the 2.5 s at which the stopped coroutine would have spoken again.
    stepper.RunFor(3.f);
    EXPECT_TRUE(skipped->m_Balloon->ISFINISH());

    // Operators beyond the speech table simply have no balloon.
    csOperatorrecvPopup* far = Show(4000);
    stepper.RunFor(3.f);
    EXPECT_FALSE(far->m_Balloon->gameObject()->activeSelf());
}

}  // namespace
