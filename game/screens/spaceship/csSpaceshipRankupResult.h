#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csUIView.h"

namespace eng {
class SkeletonGraphic;
}
class csSpaceshipicon;

// The ship at its new rank, over the lobby until the player closes it.
class csSpaceshipRankupResult : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/SpaceshipRankupResult";

    // The result screen while one exists (a blocking popup for the back key).
    inline static eng::Ref<eng::GameObject> INSTANCE;

    eng::Ref<csSpaceshipicon> m_Spaceshipicon;
    eng::Ref<eng::GameObject> m_objSpaceshipstatuspos;
    eng::Ref<eng::SkeletonGraphic> m_Spaceship;
    eng::Ref<eng::GameObject> m_objStatuscopy;

    void InitSpaceshipRankupResult(const ZGS_MYSPACESHIP& record, eng::GameObject* statuscopy);
    void OnClickedExit() override;
    void OnClickExit();
    void Start() override;

private:
    eng::Task CoShowSpaceship();
};
