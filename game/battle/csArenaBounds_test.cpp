// Pickups inside the red mask's arena: the buff box's drift and the drops' landing points stay
// where the hero ship can fly while the mask is up, and only the screen bounds them without it.
#include "game/battle/csArenaBounds.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/util/Random.h"
#include "game/battle/csBuffIcon.h"
#include "game/battle/csDropTemplates.h"
#include "game/battle/csDroptiem.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csWaveManager.h"
#include "testkit/EngineTest.h"

namespace {

constexpr float kMaskScale = 2.5f;  // an arena of 8 units, well inside the 35.6 x 20 view

// Builds the smallest battle these cases need: a camera, the game manager with its wave and item
// objects, a red mask and a hero at the mask's centre.
class ArenaBoundsTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes the random choices repeat from run to run.
        eng::Random::InitState(5);
        RegisterDropTemplates();
        auto* cam = eng::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<eng::Camera>()->SetOrthographicSize(10.f);
        cam->transform()->SetPosition({0.f, 0.f, -10.f});

        gm = eng::GameObject::Create("GameManager")->AddComponent<csGameManager>();
        auto* modes = eng::GameObject::Create("WaveManager");
        modes->AddComponent<csWaveManager>()->m_iBattletype = 1;
        gm->m_WaveManager = modes;
        gm->m_ItemManager = eng::GameObject::Create("ItemManager");
        gm->m_pfAPs[0] = eng::Resources::Load<eng::ObjectTemplate>(std::string(kAPTemplates[0]));
        mask = eng::GameObject::Create("Redmask");
        mask->transform()->SetPosition(centre);
        mask->transform()->SetLocalScale({kMaskScale, kMaskScale, 1.f});
        gm->m_objRedmask = mask;
        hero = eng::GameObject::Create("Hero")->AddComponent<csHero>();
        hero->transform()->SetPosition(centre);
        gm->HERO(hero);
        stepper.Step();
    }
    float Radius() const { return kMaskScale * csHero::kArenaLimit; }
    // Depth is dropped, because the rim is a circle in the x-y plane.
    float FromCentre(const eng::GameObject* obj) const {
        const eng::Vector3 p = obj->transform()->position();
        return eng::Vector3::Distance({p.x, p.y, 0.f}, centre);
    }

    // Off the world origin, so distances measured from the origin by mistake would not match the
    // arena's.
    const eng::Vector3 centre{2.f, -1.f, 0.f};
    csGameManager* gm = nullptr;
    csHero* hero = nullptr;
    eng::GameObject* mask = nullptr;
};

TEST_F(ArenaBoundsTest, ABuffBoxDriftsOnlyWhereTheShipCanFly) {
    struct Case {
        const char* name;
        bool mask;
        eng::Vector3 start;  // on screen, beyond the arena's rim
        float heading;       // outward
    };
    // The first start lies 11 units from the centre and the second exactly 8, on the rim. A z
    // angle of 270 turns up into +x and 0 leaves it at +y, so both headings lead away from the
    // centre.
    const Case cases[] = {
        {"outside the rim, heading out", true, {13.f, -1.f, 0.f}, 270.f},
        {"on the rim, heading out", true, {2.f, 7.f, 0.f}, 0.f},
        {"no mask: the screen is the bound", false, {13.f, -1.f, 0.f}, 270.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mask->SetActive(c.mask);
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kBuffboxTemplate);
        csBuffIcon* box = eng::Instantiate(tmpl, nullptr, c.start)->GetComponent<csBuffIcon>();
        box->InitBufficon(csOwnedoperators{}, false);
        box->transform()->SetEulerAngles({0.f, 0.f, c.heading});
        float farthest = 0.f;
        for (int frame = 0; frame < 60 * 20; ++frame) {
            stepper.Step();
            // The position after the first step is left out, since a box may start beyond the rim
            // and needs that step to be brought in.
            if (frame > 0) farthest = std::max(farthest, FromCentre(box->gameObject()));
        }
        // A bounce's speed-up may carry it a frame's way past the margin, never past the rim.
        if (c.mask)
            EXPECT_LT(farthest, Radius());
        else
            EXPECT_GT(farthest, Radius()) << "without the mask the box roams the whole screen";
        // The box is removed and one step run before the next case, so no two boxes share the
        // field.
        eng::Destroy(box->gameObject());
        stepper.Step();
    }
}

TEST_F(ArenaBoundsTest, DropsOfAKillNearTheRimLandInsideTheArena) {
    struct Case {
        const char* name;
        bool mask;
        eng::Vector3 kill;
    };
    // The kills lie 8, 9.5 and 0 units from the centre, against a limit of 8 - 1 = 7 for the
    // landing points. The last one repeats the rim position with the mask off.
    const Case cases[] = {
        {"on the rim", true, {2.f + 8.f, -1.f, 0.f}},
        {"outside the rim", true, {2.f, -1.f - 9.5f, 0.f}},
        {"at the centre: the fly-out is untouched", true, {2.f, -1.f, 0.f}},
        {"no mask", false, {2.f + 8.f, -1.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mask->SetActive(c.mask);
        // Landing points vary from drop to drop, so each kill is tried twenty times.
        for (int n = 0; n < 20; ++n) {
            eng::GameObject* drop = gm->CreateAP(1, c.kill);
            ASSERT_NE(drop, nullptr);
            auto* item = drop->GetComponent<csDroptiem>();
            // Even a fly-out of 5 units has only 5 / 2^30 left after thirty halvings, so the drop
            // is at rest when it is measured.
            stepper.Step(30);  // the fly-out halves its way each step
            const float flown = eng::Vector3::Distance(drop->transform()->position(), c.kill);
            if (c.mask) {
                EXPECT_LE(FromCentre(drop), Radius() - arena::kPickupMargin + 0.2f);
                // Resting at its own target while inside the limit shows that the target itself
                // was moved in, not that the drop was stopped on its way.
                EXPECT_NEAR(eng::Vector3::Distance(drop->transform()->position(), item->m_vTargetpos), 0.f,
                            0.2f);
            } else {
                // With no mask the full fly-out of 3 to 5 units remains, even where it ends beyond
                // the rim.
                EXPECT_GE(flown, 3.f - 0.1f);
                EXPECT_LE(flown, 5.f + 0.01f);
            }
            // From the centre the longest fly-out, 5 units, stays short of 7, so nothing is pulled
            // in and the minimum of 3 must still hold.
            if (c.kill.x == centre.x && c.kill.y == centre.y) {
                EXPECT_GE(flown, 3.f - 0.1f);
            }
            eng::Destroy(drop);
        }
        stepper.Step();
    }
}

}  // namespace
