#pragma once
// A stepped tutorial battle around the real battle manager and the real mode chain: the hero
// team of testkit at a known point, the tutorial's text rows chained by their NEXTINDEX, the
// HUD pieces the steps use (stick pad, dash button, wave slider, red mask), the item, worm and
// enemy roots, and a wave bundle of plain texts.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/battle/BattleStepTest.h"
#include "game/battle/csDroptiem.h"
#include "game/battle/csTutorial.h"
#include "game/battle/csWaveManager.h"
#include "game/data/csJsondatas.h"

namespace tutorialbattle {

class Chain : public csWaveManager {
public:
    std::map<std::string, std::string, std::less<>> files;
    int startwhenloaded = 0;
    eng::Task CoStartWhenLoaded() override {
        ++startwhenloaded;
        return csWaveManager::CoStartWhenLoaded();
    }

protected:
    bool ReadWavetext(std::string_view name, std::string& text, std::string& error) override {
        auto it = files.find(name);
        if (it == files.end()) {
            error = "missing";
            return false;
        }
        text = it->second;
        return true;
    }
};

class TutorialBattle : public battlestep::BattleStep {
protected:
    static constexpr eng::Vector3 kHeroAt{2.f, 3.f, 0.f};

    void SetUp() override {
        BattleStep::SetUp();
        eng::DestroyImmediate(mode->gameObject());
        mode = nullptr;
        chain = eng::GameObject::Create("WaveManager")->AddComponent<Chain>();
        chain->m_GameManager = gm;
        chain->m_iBattletype = 6;
        for (const char* name : {"tutorialwave", "tutorialwave2", "tutorialwave5", "tutorialwave6"})
            chain->files[name] = R"({"MAPSIZE": 3, "TIMELINES": []})";
        gm->m_WaveManager = chain->gameObject();
        csNavigator::CURRENT = &navigator;
        data->m_bLoadComplete = true;
        user->m_iUserindex = 31;

        gm->m_ItemManager = eng::GameObject::Create("Items");
        gm->m_objRedmask = eng::GameObject::Create("Redmask");
        dash = eng::GameObject::CreateUI("Dash", canvas);
        dash->SetActive(false);
        gm->m_btnDash = dash;
        slider = eng::GameObject::CreateUI("Waving", canvas)->AddComponent<eng::Slider>();
        slider->SetMaxValue(200.f);
        gm->m_sldWaving = slider;
        eng::Resources::RegisterTemplate(
            "Test/Arrow", [](eng::GameObject* p) { return eng::GameObject::CreateUI("Arrow", p); });
        gm->m_pfArrow = eng::Resources::Load<eng::ObjectTemplate>("Test/Arrow");
        gm->m_objArrowmanager = eng::GameObject::CreateUI("ArrowManager", canvas);

        // Each step's row names the next one.
        for (int32_t s : {10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 70004, 70005, 70006, 70007,
                          2500015, 2500017, 2500018})
            data->m_hashTutorialtextCsvs[s] = std::make_shared<const csTablerow>(
                csTablerow{{"NEXTINDEX", std::to_string(s + 1)}, {"POSITION1", "-200"}, {"ENG", "..."}});
        hero = Hero(kHeroAt);
        hero->m_lpWeapondata = data->m_hashWeapons[kWeapon];
        hero->m_lpMissiledata = data->m_hashMissiles[kBolt];
        hero->ENERGYUI()->TOTALAP(500);
    }
    void TearDown() override {
        csNavigator::CURRENT = nullptr;
        BattleStep::TearDown();
    }

    int32_t Step() const {
        const csTutorial* overlay = chain->m_lpTutorial.get();
        return overlay ? overlay->TUTORIALINDEX() : 0;
    }
    float SliderFraction() const { return slider->value() / slider->maxValue(); }
    eng::GameObject* Balloon() const {
        const csTutorial* overlay = chain->m_lpTutorial.get();
        return overlay ? overlay->m_objTutorialBalloon.get() : nullptr;
    }
    // A drop lying on the ground at a point, removed on its own after a few seconds.
    csDroptiem* Drop(eng::Vector3 at) {
        auto* obj = eng::GameObject::Create("Drop", gm->m_ItemManager.get());
        obj->transform()->SetPosition(at);
        auto* drop = obj->AddComponent<csDroptiem>();
        drop->InitDropitem(5, {}, at, nullptr, 1);
        drop->LIMITTIME(5.f);
        return drop;
    }
    // The kill that empties the alive table while a wave runs.
    void LastKill() {
        chain->m_hashAlivemonsters.add(40, 1);
        gm->ISWAVING(true);
        csKillrecord kill;
        kill.m_iMonsterindex = 40;
        chain->CheckNextTimelineManager(kill);
    }
    int32_t Children(const eng::Ref<eng::GameObject>& root) const { return root ? root->childCount() : 0; }

    Chain* chain = nullptr;
    csHero* hero = nullptr;
    eng::GameObject* dash = nullptr;
    eng::Slider* slider = nullptr;
};

}  // namespace tutorialbattle
