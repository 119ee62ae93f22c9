/*
 * Switches a scene object on and off to check what each enabling does: sounds load once, the
 * background shows again each time, and a missing sound manager only delays the loading. A last
 * test builds the abyss HUD from its template and checks that its fields are bound.
 */
#include "game/battle/csIngameScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/battle/csAbyssUi.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csBossgauge.h"
#include "game/battle/csGameManager.h"
#include "game/ui/csSoundManager.h"
#include "testkit/EngineTest.h"

namespace {

class IngameSceneTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gm = eng::GameObject::Create("GameManager")->AddComponent<csGameManager>();
        back = eng::GameObject::Create("Gameback");
        back->SetActive(false);
        gm->m_uiGameback = back;
        scene = eng::GameObject::Create("Ingame");
        // The object is inactive before the component is added, so OnEnable first runs when a test
        // activates it, with the managers that test has chosen.
        scene->SetActive(false);
        ingame = scene->AddComponent<csIngameScene>();
    }
    csGameManager* gm = nullptr;
    eng::GameObject* back = nullptr;
    eng::GameObject* scene = nullptr;
    csIngameScene* ingame = nullptr;
};

TEST_F(IngameSceneTest, SoundsLoadOnceButTheBackgroundShowsEachTime) {
    csSoundManager* sound = csSoundManager::CreateSoundObject();
    ASSERT_NE(sound, nullptr);
    scene->SetActive(true);
    EXPECT_TRUE(ingame->m_bSoundloaded);
    EXPECT_TRUE(back->activeSelf());

    scene->SetActive(false);
    // Hidden by hand, so only the second enabling can make it active again.
    back->SetActive(false);
    scene->SetActive(true);
    // Two enablings must leave a single recorded call.
    EXPECT_EQ(sound->m_arrLoadViewsCalls, std::vector<int32_t>{2});
    EXPECT_TRUE(back->activeSelf());
}

TEST_F(IngameSceneTest, WithoutASoundManagerTheSoundsWaitForALaterEnabling) {
    gm->m_uiGameback = nullptr;
    scene->SetActive(true);  // no background either: nothing to show
    EXPECT_FALSE(ingame->m_bSoundloaded);

    csSoundManager* sound = csSoundManager::CreateSoundObject();
    // OnEnable runs on a change from inactive to active, so the object has to be switched off
    // first.
    scene->SetActive(false);
    scene->SetActive(true);
    EXPECT_TRUE(ingame->m_bSoundloaded);
    EXPECT_EQ(sound->m_arrLoadViewsCalls, std::vector<int32_t>{2});
}

TEST_F(IngameSceneTest, AbyssHudTemplateBindsItsFields) {
    // The templates must be registered before the load below can find one by name.
    RegisterBattleTemplates();
    auto* obj = eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(std::string(kAbyssUiTemplate)));
    auto* ui = obj->GetComponent<csAbyssUi>();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->m_sldMyenergy.size(), 2u);
    EXPECT_NE(ui->m_sldMyenergy[0].get(), nullptr);
    EXPECT_NE(ui->m_sldMyenergy[1].get(), nullptr);
    ASSERT_NE(ui->m_uiBossgauge.get(), nullptr);
    EXPECT_NE(ui->m_uiBossgauge->m_pfWeirdicon, nullptr);
    EXPECT_NE(ui->m_strVsTimelimit.get(), nullptr);
}

}  // namespace
