// The stand-in units the client draws without art: their HUD anchor where a unit looks for it,
// over the body (so that the bars ride with the unit, clear of its name), and the opponent's ships
// of an arena in a colour and with names of their own.
#include "game/battle/csUnitStandins.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/battle/csMonster.h"
#include "game/data/csJsondatas.h"
#include "testkit/EngineTest.h"

namespace {

class csUnitStandinsTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = eng::GameObject::Create("Jsondatas")->AddComponent<csJsondatas>();
        auto ship = std::make_shared<jsSpaceship>();
        ship->UNIQINDEX = 1;
        ship->PREFAB = "Standinship";
        data->m_hashSpaceships[1] = ship;
        auto monster = std::make_shared<jsMonsterdata>();
        monster->UNIQINDEX = 1;
        monster->PREFAB = "Standinraider";
        data->m_hashMonsters[1] = monster;
        // Must follow the rows above: it walks the tables once, and a row added later would get no
        // template.
        RegisterUnitStandins(*data);
    }
    // Each call builds a new unit, but units of one prefab share the sprite registered under its
    // name.
    static eng::GameObject* Make(const char* prefab) {
        return eng::Instantiate(
            eng::Resources::Load<eng::ObjectTemplate>(std::string("Prefabs/Char/") + prefab), nullptr);
    }
    // The body is drawn on the figure's node, not on the root; null if that node or its renderer
    // is missing.
    static const eng::SpriteRenderer* BodyOf(const eng::GameObject* unit) {
        const eng::GameObject* spine = unit->FindChild("Axis/Spine");
        return spine ? spine->GetComponent<eng::SpriteRenderer>() : nullptr;
    }
    csJsondatas* data = nullptr;
};

TEST_F(csUnitStandinsTest, AUnitFindsItsHudAnchorOverItsBody) {
    for (const char* prefab : {"Standinship", "Standinraider"}) {
        SCOPED_TRACE(prefab);
        eng::GameObject* obj = Make(prefab);
        ASSERT_NE(obj, nullptr);
        // The ship gets a csMonster too: what matters is the unit code that looks for the "UI"
        // node under itself.
        const auto* unit = obj->AddComponent<csMonster>();
        ASSERT_NE(unit->m_tfParentUI.get(), nullptr) << "the bars would never follow the unit";
        EXPECT_EQ(unit->m_tfParentUI->parent(), obj->transform()) << "it does not turn with the hull";
        const eng::SpriteRenderer* body = BodyOf(obj);
        ASSERT_NE(body, nullptr);
        // Half the body's height in world units. For the ship that is 240 / 100 * 0.5 = 1.2 with
        // the anchor at 2.1, for the monster 1.0 with the anchor at 1.9.
        const float top = body->sprite()->size.y / body->sprite()->pixelsPerUnit * 0.5f;
        EXPECT_GT(unit->m_tfParentUI->localPosition().y, top) << "over the body, clear of its name";
    }
}

TEST_F(csUnitStandinsTest, TheOpponentsShipIsDrawnInItsOwnColourAndSaysWhose) {
    // Two ships of the same prefab, of which only one is marked: the marking must give it another
    // sprite, because changing the shared one would rename both.
    eng::GameObject* mine = Make("Standinship");
    eng::GameObject* theirs = Make("Standinship");
    eng::GameObject* raider = Make("Standinraider");
    MarkOpponentStandin(theirs);
    const eng::SpriteRenderer* a = BodyOf(mine);
    const eng::SpriteRenderer* b = BodyOf(theirs);
    const eng::SpriteRenderer* m = BodyOf(raider);
    ASSERT_TRUE(a && b && m);
    EXPECT_EQ(a->sprite()->name, "Standinship");
    EXPECT_EQ(b->sprite()->name, "Opponent's Standinship");
    // Compares red, green and blue only; a difference in alpha alone would not count.
    const auto differ = [](eng::Color x, eng::Color y) { return x.r != y.r || x.g != y.g || x.b != y.b; };
    EXPECT_TRUE(differ(b->color, a->color)) << "told from the player's ships";
    EXPECT_TRUE(differ(b->color, m->color)) << "told from the monsters";
    EXPECT_EQ(b->sprite()->size.x, a->sprite()->size.x);
    // The marked sprite is no longer the one registered under the plain body path, so the second
    // call skips it and does not put another "Opponent's" in front.
    MarkOpponentStandin(theirs);  // again: unchanged
    EXPECT_EQ(BodyOf(theirs)->sprite()->name, "Opponent's Standinship");
}

}  // namespace
