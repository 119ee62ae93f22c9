#include "game/ui/csLook.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "testkit/EngineTest.h"

namespace {

class csLookTest : public testkit::EngineTest {};

// What a template's root is taken for, by its name alone (no view component on it).
TEST_F(csLookTest, ATemplateRootIsAScreenOrAPopupByItsName) {
    struct Case {
        const char* name;
        eng::LookRole role;
    };
    const Case cases[] = {
        {"Inventoryview", eng::LookRole::Screen},
        {"Strikerstatuspopup", eng::LookRole::Popup},
        // Outcomes are shown over the battle or the draw that led to them.
        {"Battleclear", eng::LookRole::Popup},
        {"Battlefail", eng::LookRole::Popup},
        {"SweepClear", eng::LookRole::Popup},
        {"Gachyaresult", eng::LookRole::Popup},
        // What an outcome holds is laid out where it is put.
        {"Victory", eng::LookRole::Auto},
        {"Abyssresultitems", eng::LookRole::Auto},
        {"ResultPartsicon", eng::LookRole::Auto},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("Prefabs/UI/") + c.name;
        const std::string name = c.name;
        eng::Resources::RegisterTemplate(
            path, [name](eng::GameObject* parent) { return eng::GameObject::CreateUI(name, parent); });
        eng::GameObject* made = eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(path), nullptr);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(csLook::RoleOf(*made), c.role);
        // The same name on a node that no template made is laid out as any other.
        EXPECT_EQ(csLook::RoleOf(*eng::GameObject::CreateUI(name, nullptr)), eng::LookRole::Auto);
    }
}

}  // namespace
