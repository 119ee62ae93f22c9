// Goblin gold, the gold rush and the coin shower.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/BattleStepTest.h"
#include "game/battle/csDropTemplates.h"
#include "game/battle/csDroptiem.h"
#include "game/battle/csWaveManager.h"

namespace {

// Checks goblin payouts, the turning rule of the trail, the choice of event by mission index, and
// how the trail and the coin shower run and end. The fixture swaps the base class's mode object
// for a real csWaveManager, and the tests judge results mostly by the drops that gather under the
// item manager. Coroutine tests set the current wave file before starting, because without one the
// coroutine ends on its first pass. They then advance time by hand through step.
class csWaveManagerGold : public battlestep::BattleStep {
protected:
    void SetUp() override {
        BattleStep::SetUp();
        // Registration has to come before the loads below, which look the templates up by name to
        // fill the game manager's prefab slots.
        RegisterDropTemplates();
        gm->m_ItemManager = eng::GameObject::Create("Items");
        for (size_t i = 0; i < kAPTemplates.size(); ++i)
            gm->m_pfAPs[i] = eng::Resources::Load<eng::ObjectTemplate>(kAPTemplates[i]);
        for (size_t i = 0; i < kGoldTemplates.size(); ++i)
            gm->m_pfGolds[i] = eng::Resources::Load<eng::ObjectTemplate>(kGoldTemplates[i]);
        eng::DestroyImmediate(mode->gameObject());
        layer = eng::GameObject::Create("WaveManager")->AddComponent<csWaveManager>();
        layer->m_iBattletype = 1;
        gm->m_WaveManager = layer->gameObject();
    }

    // The values of the drops on the field, in the order they were made.
    std::vector<int32_t> Drops() const {
        std::vector<int32_t> out;
        const eng::GameObject* items = gm->m_ItemManager.get();
        for (int i = 0; i < items->childCount(); ++i)
            if (const auto* d = items->GetChild(i)->GetComponent<csDroptiem>()) out.push_back(d->m_iValue);
        return out;
    }
    // Destroys at once and always takes the first child. The loop waits for the count to reach
    // zero, so a destroy put off to the end of the frame would keep it running forever.
    void ClearDrops() {
        eng::GameObject* items = gm->m_ItemManager.get();
        while (items->childCount() > 0) eng::DestroyImmediate(items->GetChild(0));
    }

    csWaveManager* layer = nullptr;
    testkit::Stepper step{battlestep::kStep};
};

// The rows build on each other and cannot be reordered: m_iGoldway is carried from hit to hit, and
// only the drops are cleared between them.
TEST_F(csWaveManagerGold, TheGoblinPaysOutItsLostShareOfHpInPiecesOf100) {
    struct Hit {
        const char* name;
        float step;
        int32_t maximum;
        float lost;
        bool killed;
        size_t pieces;
        int32_t goldway;  // after the hit
    };
    // One goblin hit after hit: the paid share restarts from the gold already paid.
    const Hit hits[] = {
        {"30 percent lost pays three pieces", 10.f, 2000, 30.f, false, 3, 300},
        {"the next hit counts 300 of 2000 as 15 percent", 10.f, 2000, 30.f, false, 2, 500},
        {"nothing more for a hit that loses no further share", 10.f, 2000, 25.f, false, 0, 500},
        {"the kill pays what is due, then all of it", 10.f, 2000, 40.f, true, 2, 2000},
        {"a goblin paid out pays nothing more", 10.f, 2000, 100.f, false, 0, 2000},
    };
    // In the fourth row 500 of 2000 is 25 percent, so paid runs 25, 35, 45 against 40 lost and two
    // pieces fall. That makes 700, which the kill then lifts to 2000.
    for (const Hit& h : hits) {
        SCOPED_TRACE(h.name);
        ClearDrops();
        layer->CreateGoblingold(h.step, h.maximum, h.lost, {1.f, 2.f, 0.f}, h.killed);
        const std::vector<int32_t> drops = Drops();
        EXPECT_EQ(drops.size(), h.pieces);
        for (int32_t v : drops) EXPECT_EQ(v, 100);
        EXPECT_EQ(layer->m_iGoldway, h.goldway);
    }
    // No maximum, nothing paid; a step of 0 still ends at the maximum.
    layer->m_iGoldway = 0;
    ClearDrops();
    // Even with killed set, a maximum of 0 leaves the total alone.
    layer->CreateGoblingold(10.f, 0, 90.f, {}, true);
    EXPECT_EQ(layer->m_iGoldway, 0);
    EXPECT_TRUE(Drops().empty());
    // With a step of 0 the paid share never reaches 50, so only the maximum stops the loop, after
    // 100, 200 and 300.
    layer->CreateGoblingold(0.f, 300, 50.f, {}, false);
    EXPECT_EQ(layer->m_iGoldway, 300);
    EXPECT_EQ(Drops().size(), 3u);
    // Balloons add to the same count.
    layer->Goldwayup(250);
    EXPECT_EQ(layer->m_iGoldway, 550);
}

TEST_F(csWaveManagerGold, TheGoldRushTrailTurnsBackPastTenEitherWay) {
    struct Case {
        float way, x, next;
    };
    // Covers both bounds from each side: 10 itself does not turn the trail, 10.5 does, and a trail
    // beyond the far bound keeps heading back.
    for (const Case c : {Case{1.f, 10.5f, -1.f}, Case{1.f, 10.f, 1.f}, Case{1.f, -12.f, 1.f},
                         Case{-1.f, -10.5f, 1.f}, Case{-1.f, -10.f, -1.f}, Case{-1.f, 12.f, -1.f}})
        EXPECT_EQ(csWaveManager::NextGoldrushWay(c.way, c.x), c.next) << c.way << " at " << c.x;
}

TEST_F(csWaveManagerGold, TheMissionIndexPicksTheGoldRushTheApRushOrTheCoinShower) {
    Hero();
    gm->m_objRedmask = eng::GameObject::Create("Redmask");
    // A scale of 4 spreads the coins of mission 17 on a circle of radius 14.
    gm->m_objRedmask->transform()->SetLocalScale({4.f, 4.f, 1.f});
    struct Case {
        int32_t mission;
        bool gold, ap;
    };
    for (const Case c : {Case{10, true, false}, Case{15, false, true}, Case{17, true, false},
                         Case{12, false, false}, Case{13, false, false}}) {
        SCOPED_TRACE(c.mission);
        // The previous case's coroutine would otherwise go on dropping pieces and spoil the counts
        // of this one.
        layer->StopAllCoroutines();
        ClearDrops();
        // Two queued waves give the coin shower a flight time, and the front one serves as the
        // current wave that keeps either event running.
        layer->m_arrWavefiles = {std::make_shared<jsWavefile>(), std::make_shared<jsWavefile>()};
        layer->m_lpCurwavefile = layer->m_arrWavefiles.front();
        layer->StartPickupEvent(c.mission);
        step.Step(2);
        int gold = 0, ap = 0;
        const eng::GameObject* items = gm->m_ItemManager.get();
        for (int i = 0; i < items->childCount(); ++i) {
            // AP pieces are told by their tag and gold by its name. Coins from the shower count as
            // gold too, which is why mission 17 expects gold.
            if (items->GetChild(i)->CompareTag("AP")) ++ap;
            if (items->GetChild(i)->name().find("Gold") != std::string::npos) ++gold;
        }
        EXPECT_EQ(gold > 0, c.gold);
        EXPECT_EQ(ap > 0, c.ap);
    }
}

TEST_F(csWaveManagerGold, TheGoldRushEndsAtTheFirstBossWaveLeavingNothingBehind) {
    Hero();
    // The paths must match those the rush loads; otherwise it would run without arrow and zone,
    // and there would be nothing to see removed.
    eng::Resources::RegisterTemplate("Prefabs/UI/Pieces/GoldRush_arrow", [](eng::GameObject* p) {
        return eng::GameObject::CreateUI("Arrow", p);
    });
    eng::Resources::RegisterTemplate(
        "Fx/SineVFX/TopDownEffects/Scenes/Redzone_square",
        [](eng::GameObject* p) { return eng::GameObject::Create("Redzone", p); });
    gm->m_btnOption = eng::GameObject::CreateUI("Option", canvas);
    // The row is shared with the wave manager, so setting its boss flag later reaches the running
    // coroutine.
    const auto row = std::make_shared<jsWavefile>();
    layer->m_arrWavefiles = {row, std::make_shared<jsWavefile>()};
    layer->m_lpCurwavefile = row;
    layer->StartPickupEvent(20);
    step.Step(1);
    // Held as a reference that turns false once the object is destroyed, which the check after the
    // boss wave relies on.
    eng::Ref<eng::GameObject> redzone = eng::GameObject::Find("Redzone(Clone)");
    ASSERT_TRUE(redzone);
    // Placed 45 behind the ship, it creeps up after it.
    EXPECT_GT(redzone->transform()->position().y, -45.f);
    // Each pass lifts the zone by 0.05, so the bounds leave room for a few passes but not for a
    // jump.
    EXPECT_LT(redzone->transform()->position().y, -44.8f);
    // The trail is laid ahead of the ship, 30 deep, one piece every 6.
    EXPECT_EQ(Drops().size(), 5u);
    // Raised by hand so that finding it lowered afterwards proves the exit of the rush cleared it.
    gm->HERO()->ISREDZONE(true);
    row->BOSSWAVECHECK = 1;
    step.Step(2);
    EXPECT_FALSE(redzone);
    EXPECT_FALSE(gm->HERO()->ISREDZONE());
    EXPECT_EQ(eng::GameObject::Find("Arrow(Clone)"), nullptr);
}

TEST_F(csWaveManagerGold, TheCoinShowerWaitsLongerTheMoreWavesAreQueued) {
    Hero();
    gm->m_objRedmask = eng::GameObject::Create("Redmask");
    const auto row = std::make_shared<jsWavefile>();
    layer->m_lpCurwavefile = row;
    // No queued wave: a coin each frame, landed at once.
    layer->m_arrWavefiles.clear();
    // Started directly, since the mission index plays no part in the timing checked here.
    layer->StartCoroutine(layer->CoCoinShower(), "CoCoinShower");
    step.Step(4);
    // Four frames give five coins because the first pass runs as soon as the coroutine starts.
    EXPECT_EQ(Drops().size(), 5u);
    layer->StopAllCoroutines();
    // Two queued waves: 0.14 s between coins.
    ClearDrops();
    layer->m_arrWavefiles = {row, std::make_shared<jsWavefile>()};
    layer->StartCoroutine(layer->CoCoinShower(), "CoCoinShower");
    step.RunFor(0.3f);
    // Coins fall at about 0, 0.14 and 0.28 seconds; the next would be due near 0.42.
    EXPECT_EQ(Drops().size(), 3u);
    row->BOSSWAVECHECK = 1;
    // The boss flag is read after each wait and before the next coin, so the one already due is
    // not made. Half a second would otherwise have been enough for several more.
    step.RunFor(0.5f);
    EXPECT_EQ(Drops().size(), 3u);
}

}  // namespace
