/*
 * Checks that a sprite registered in the packed resources is found by its exact path, and that
 * other paths give nullptr. The resources are registered inside the test itself, so no image files
 * are needed.
 */
#include "game/data/csBundleManager.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "testkit/EngineTest.h"

namespace {

class csBundleManagerTest : public testkit::EngineTest {};

TEST_F(csBundleManagerTest, ResourceloadFindsPackedSpritesAndNothingElse) {
    auto* manager = eng::GameObject::Create("BundleManager")->AddComponent<csBundleManager>();
    ASSERT_EQ(csBundleManager::INSTANCE.get(), manager);
    eng::Resources::Register("Images/UI/GameItem/icon-item-001",
                             std::make_shared<eng::Sprite>("icon-item-001"));
    // A path that exists but holds text: the typed lookup must not hand it out as a sprite.
    eng::Resources::RegisterText("Images/UI/notasprite", "text");

    eng::Sprite* sprite = csBundleManager::INSTANCE->Resourceload("Images/UI/GameItem/icon-item-001");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "icon-item-001");
    for (const char* path : {"Images/UI/GameItem/icon-item-002", "Images/UI/notasprite", "", "../Images/x",
                             "/Images/UI/GameItem/icon-item-001"})
        EXPECT_EQ(manager->Resourceload(path), nullptr) << path;
}

}  // namespace
