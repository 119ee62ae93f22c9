/*
 * Shows the ranked-up ship with its icon, its status panel and an animated model, until the player
 * closes it. InitSpaceshipRankupResult takes over the panel copy made by the rank-up screen and
 * starts a coroutine that reveals the model one frame later. Closing destroys both the panel copy
 * and the screen.
 */
#include "game/screens/spaceship/csSpaceshipRankupResult.h"

#include "engine/core/GameObject.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/text/Format.h"
#include "game/screens/spaceship/csSpaceshipRules.h"
#include "game/ui/csSpaceshipicon.h"

using namespace spaceship;

void csSpaceshipRankupResult::Start() {
    INSTANCE = gameObject();
    csUIView::Start();
}

void csSpaceshipRankupResult::InitSpaceshipRankupResult(const ZGS_MYSPACESHIP& record,
                                                        eng::GameObject* statuscopy) {
    // Set here as well as in Start, so the screen is registered whichever runs first.
    INSTANCE = gameObject();
    if (csSpaceshipicon* icon = m_Spaceshipicon.get())
        icon->InitIcon(nullptr, record, SpaceshipRow(record.m_iSpaceshipindex), false, 0, std::u16string(),
                       true);
    if (statuscopy != nullptr) {
        statuscopy->transform()->SetParent(
            m_objSpaceshipstatuspos ? m_objSpaceshipstatuspos->transform() : nullptr, false);
        statuscopy->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        statuscopy->transform()->SetLocalScale({1.f, 1.f, 1.f});
        m_objStatuscopy = statuscopy;
    }
    if (eng::SkeletonGraphic* g = m_Spaceship.get()) {
        // The number is padded to three digits: kind 1 loads Plane_001.
        g->SetSkeletonDataPath(
            eng::Format("Spine/Plane/Plane_{0:D3}_SkeletonData", record.m_iSpaceshipindex));
        g->initialSkinName = "default";
        // Hidden until CoShowSpaceship has set up the skeleton, so no unprepared frame is seen.
        g->gameObject()->SetActive(false);
        StartCoroutine(CoShowSpaceship(), "CoShowSpaceship");
    }
}

eng::Task csSpaceshipRankupResult::CoShowSpaceship() {
    co_await eng::NextFrame();
    eng::SkeletonGraphic* g = m_Spaceship.get();
    if (g == nullptr) co_return;
    g->gameObject()->SetActive(true);
    g->Initialize(true);
    g->ClearTracks();
    g->SetAnimation(0, "idle_Plane", true);
    // Advancing by zero applies the first pose, which the bounds below are measured from.
    g->Advance(0.f);
    g->MatchRectTransformWithBounds();
}

void csSpaceshipRankupResult::OnClickedExit() { OnClickExit(); }

void csSpaceshipRankupResult::OnClickExit() {
    // Destroyed explicitly, because the copy has no parent here when the position object is
    // absent.
    if (eng::GameObject* copy = m_objStatuscopy.get()) eng::Destroy(copy);
    eng::Destroy(gameObject());
}
