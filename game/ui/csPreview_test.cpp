// The team preview as the covering screens reach it: the one started last, not the one made last.
#include "game/ui/csPreview.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "testkit/EngineTest.h"
#include "testkit/PreviewStage.h"

namespace {

class csPreviewTest : public testkit::EngineTest {};

TEST_F(csPreviewTest, APreviewOnlyMadeLeavesTheStartedOneToTheCoveringScreens) {
    testkit::PreviewStage* lobby = testkit::PreviewStage::Make("Lobby");
    EXPECT_EQ(csPreview::INSTANCE.get(), nullptr) << "made is not started";
    lobby->preview->StartPreview(-1.f);
    ASSERT_EQ(csPreview::INSTANCE.get(), lobby->preview);

    // a screen whose template holds a preview of its own, not started yet
    auto* other = eng::GameObject::Create("Other")->AddComponent<csPreview>();
    EXPECT_EQ(csPreview::INSTANCE.get(), lobby->preview);

    // nothing flies on the lobby's stage: a cover's pause finds nothing to restart later
    EXPECT_FALSE(csPreview::PauseCovered());
    bool paused = false;
    csPreview::RestartCovered(paused);
    EXPECT_EQ(lobby->builds, 1);

    // once started, the other is the one the covers pause
    other->StartPreview(-1.f);
    EXPECT_EQ(csPreview::INSTANCE.get(), other);
    EXPECT_TRUE(csPreview::PauseCovered());
}

}  // namespace
