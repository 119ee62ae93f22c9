// The settings templates on their screen bases: the back key of the screen base, and the text
// and sound binding of the localised-template base.
#include "game/screens/settings/csSettingsTemplates.h"

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "game/screens/settings/csCouponview.h"
#include "game/screens/settings/csLanguageSelectView.h"
#include "game/screens/settings/csRegistAccount.h"
#include "game/screens/settings/csRegistCommander.h"
#include "game/screens/settings/csSettingView.h"
#include "testkit/ScreenTest.h"

namespace {

class SettingsTemplates : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterSettingsTemplates();
    }
    static eng::GameObject* Make(const char* path) {
        return eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(path), nullptr);
    }
};

TEST_F(SettingsTemplates, ScreensCloseOnTheBackKey) {
    struct Case {
        const char* name;
        eng::GameObject* (*make)();
        bool destroyed;  // else only deactivated
    };
    const Case cases[] = {
        {"settings", [] { return Make(csSettingView::kTemplatePath); }, true},
        {"nickname", [] { return Make(csRegistCommander::kTemplatePath); }, false},
        {"coupon",
         [] {
             // The coupon screen is a child of the settings screen; alone here so it is the only one.
             eng::GameObject* settings = Make(csSettingView::kTemplatePath);
             eng::GameObject* coupon = settings->FindChild("Couponview");
             coupon->SetParent(nullptr, false);
             eng::DestroyImmediate(settings);
             coupon->SetActive(true);
             return coupon;
         },
         false},
    };
    UseQuarterSteps();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        csUIView::ESCAPETIME = eng::Time::time;
        eng::Ref<eng::GameObject> screen = c.make();
        ASSERT_TRUE(screen);
        HoldBack(true);
        stepper.Step(4);  // exactly 1 s: not yet
        EXPECT_TRUE(screen && screen->activeSelf());
        stepper.Step();
        EXPECT_EQ(!screen, c.destroyed);
        if (screen) {
            EXPECT_FALSE(screen->activeSelf());
            eng::DestroyImmediate(screen.get());
        }
        HoldBack(false);
    }
}

TEST_F(SettingsTemplates, LocalisedTemplatesBindTheirSoundsWhenCreated) {
    struct Case {
        const char* path;
        const char* name;    // the template name the tables use
        const char* button;  // a button of the template
    };
    const Case cases[] = {
        {csRegistAccount::kTemplatePath, "RegistAccount", "Bottom/ConfirmButton"},
        {csLanguageSelectView::kTemplatePath, "LanguageSelectView", "Exit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& table = Store().m_hashUpgradeSoundPrefabCsvs[5];
        if (!table) table.emplace();
        (*table)[c.name][c.button] = uitest::Row({{"AUDIOCLIP", c.name}, {"LEVEL", ""}});
        sound->m_arrUISounds.clear();
        // On the scene's canvas, as the game opens them: a tap reaches only what a canvas shows.
        eng::Ref<eng::GameObject> screen =
            eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(c.path), canvas);
        ASSERT_TRUE(Press(screen.get(), c.button));
        EXPECT_EQ(QueuedClips(), std::vector<std::string>{c.name});
        if (screen) eng::DestroyImmediate(screen.get());  // the next case's screen alone on the canvas
    }
}

}  // namespace
