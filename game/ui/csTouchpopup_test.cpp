#include "game/ui/csTouchpopup.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "testkit/UiTest.h"

namespace {

class csTouchpopupTest : public uitest::UiTest {
protected:
    csTouchpopup* Popup() {
        return eng::GameObject::CreateUI("Touchpopup", canvas)->AddComponent<csTouchpopup>();
    }
};

// With the default 0.02 s steps a held press is taken at the first step past
// one second of show time and the popup closes at the very next step, still
// held; with steps longer than 0.09 s a held press re-arms every step and the
// popup closes at the first step without it.
TEST_F(csTouchpopupTest, ClosesOneStepAfterThePressItTakes) {
    struct Case {
        const char* name;
        float step;
        float pressFrom;   // show time at which the finger goes down
        float releaseAt;   // show time at which it is lifted (large: never)
        float closeAfter;  // the closing step's show time is above this...
        float closeBy;     // ...and at most this
    };
    const Case cases[] = {
        {"held from the start", 0.02f, 0.f, 100.f, 1.0f, 1.05f},
        {"pressed later", 0.02f, 1.5f, 100.f, 1.5f, 1.6f},
        {"long steps, held", 0.25f, 0.f, 2.0f, 2.0f, 2.25f},
    };
    for (const Case& c : cases) {
        eng::Time::fixedDeltaTime = c.step;
        stepper = testkit::Stepper(c.step);
        csUIView::ESCAPETIME = -10.f;
        Touch(false);
        csTouchpopup* p = Popup();
        float shown = 0.f;
        float closed = -1.f;
        int takenStep = -1, closedStep = -1;
        for (int i = 0; i < 1000 && closed < 0.f; ++i) {
            Touch(shown >= c.pressFrom && shown < c.releaseAt);
            stepper.Step();
            shown = p->m_fShowtime;
            if (p->m_bTouched && takenStep < 0) takenStep = i;
            if (!p->gameObject()->activeSelf()) {
                closed = shown;
                closedStep = i;
            }
        }
        EXPECT_GT(closed, c.closeAfter) << c.name;
        EXPECT_LE(closed, c.closeBy) << c.name;
        if (c.step < 0.09f) {
            EXPECT_EQ(closedStep, takenStep + 1) << c.name;
        }
        eng::DestroyImmediate(p->gameObject());
    }
}

TEST_F(csTouchpopupTest, PressSoonAfterTheSharedBackKeyTimeIsIgnored) {
    eng::Time::fixedDeltaTime = 0.05f;
    stepper = testkit::Stepper(0.05f);
    csTouchpopup* p = Popup();
    stepper.RunUntil([&] { return p->m_fShowtime > 1.1f; });
    csUIView::ESCAPETIME = eng::Time::time;  // a back key just taken elsewhere
    Touch(true);
    stepper.Step();  // 0.05 s later: too soon
    EXPECT_FALSE(p->m_bTouched);
    stepper.Step();  // 0.10 s: taken
    EXPECT_TRUE(p->m_bTouched);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    stepper.Step();  // the press just moved ESCAPETIME, so this step closes it
    EXPECT_FALSE(p->gameObject()->activeSelf());

    // Shown again: no second wait for the show time.
    Touch(false);
    p->gameObject()->SetActive(true);
    EXPECT_FALSE(p->m_bTouched);
    stepper.Step(3);
    Touch(true);
    stepper.Step(2);
    EXPECT_FALSE(p->gameObject()->activeSelf());
}

TEST_F(csTouchpopupTest, NoticeTextNamesTheMissionOfTheOpenLevel) {
    auto services = std::make_shared<jsServiceArray>();
    services->STUDYOPENLEVEL = 1012;
    services->PVPSTOREOPENLEVEL = 77;  // no mission rows
    Store().m_Services = services;
    Store().m_hashMissionCsvs[1012] = {uitest::Row({{"NAME", "1-12 붉은 성운"}}),
                                       uitest::Row({{"NAME", "other"}})};

    auto make = [&](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        eng::GameObject* g = eng::GameObject::CreateUI("Notice", canvas);
        auto* label = eng::GameObject::CreateUI("Text", g)->AddComponent<eng::Text>();
        label->SetText("template");
        g->AddComponent<T>()->m_strEssenceNeedlevel = label;
        return label;
    };
    eng::Text* study = make(static_cast<csStudynopopup*>(nullptr));
    eng::Text* arena = make(static_cast<csArenastorenopopup*>(nullptr));
    stepper.Step();
    EXPECT_EQ(study->text(), "") << "a missing popup code formats to the empty text";
    EXPECT_EQ(arena->text(), "template") << "no mission rows: left as the template has it";

    Store().m_Popupcodes.AddText("csGongjipopupNew1-1", "{0} 클리어 시 오픈");
    eng::Text* again = make(static_cast<csStudynopopup*>(nullptr));
    stepper.Step();
    EXPECT_EQ(again->text(), "1-12 붉은 성운 클리어 시 오픈");
}

}  // namespace
