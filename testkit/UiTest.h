#pragma once
// What the screen-framework tests share: an empty engine with the framework's
// templates, a main scene with a lobby root and its "Canvas", a data-table
// store to fill, and a sound manager whose queue the tests read (its object
// stays inactive so nothing drains the queue).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csMessageitempopup.h"
#include "game/ui/csOperatorrecvPopup.h"
#include "game/ui/csSoundManager.h"
#include "game/ui/csUITemplates.h"
#include "game/ui/csUIView.h"
#include "testkit/EngineTest.h"
#include "testkit/ScriptedDevices.h"
#include "testkit/StubNavigator.h"
#include "testkit/TempAppData.h"

namespace uitest {

inline csRow Row(std::initializer_list<std::pair<const std::string, std::string>> cells) {
    return std::make_shared<const csTablerow>(cells);
}

class UiTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        appData.OpenPrefs();
        ResetStatics();
        RegisterUiTemplates();
        lobby = eng::GameObject::CreateUI("Lobby");
        canvas = eng::GameObject::CreateUI("Canvas", lobby);
        canvas->AddComponent<eng::Canvas>();
        navigator.lobby = lobby;
        eng::GameObject* soundObj = eng::GameObject::Create("Sound");
        sound = soundObj->AddComponent<csSoundManager>();
        soundObj->SetActive(false);
    }
    void TearDown() override {
        ResetStatics();
        EngineTest::TearDown();
    }
    static void ResetStatics() {
        csUIView::ESCAPETIME = 0.f;
        csUIView::LASTONE = nullptr;
        csMessagePopup::m_fnPausePreview = nullptr;
        csMessagePopup::m_fnRestartPreview = nullptr;
        csOperatorrecvPopup::RETTYPE = 0;
    }

    // The data-table store, made on first use.
    csJsondatas& Store() {
        if (!store) store = eng::GameObject::Create("Jsondatas")->AddComponent<csJsondatas>();
        return *store;
    }

    // Fixed steps of exactly representable length, so clock comparisons in
    // the back-key rules are exact.
    void UseQuarterSteps() {
        eng::Time::fixedDeltaTime = 0.25f;
        stepper = testkit::Stepper(0.25f);
    }

    // Audio clips of the interface rows queued so far.
    std::vector<std::string> QueuedClips() const {
        std::vector<std::string> out;
        for (const csSoundrow& r : sound->m_arrUISounds) {
            auto it = r->find("AUDIOCLIP");
            out.push_back(it == r->end() ? std::string() : it->second);
        }
        return out;
    }

    static void HoldBack(bool held) { eng::Input::SetKey(eng::KeyCode::Escape, held); }
    static void Touch(bool down) {
        if (down)
            eng::Input::BeginTouch(0, {10.f, 10.f});
        else
            eng::Input::ClearTouches();
    }

    testkit::TempAppData appData;
    testkit::ScriptedDevices devices;
    testkit::StubNavigator navigator;  // only the scene roots are wanted here
    eng::GameObject* lobby = nullptr;
    eng::GameObject* canvas = nullptr;
    csSoundManager* sound = nullptr;
    csJsondatas* store = nullptr;
};

}  // namespace uitest
