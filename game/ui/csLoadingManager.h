#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class ObjectTemplate;
class Transform;
}  // namespace eng

// The busy overlay that covers the screen while a server request runs.
// Shows and hides are counted: a show while the overlay is up reuses it (and
// brings it to the front), and the overlay goes when every show has had its
// hide, so nested requests can never leave one behind.
class csLoadingManager : public eng::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/LoadingView";

    inline static eng::Ref<csLoadingManager> INSTANCE;

    eng::Ref<eng::ObjectTemplate> m_pfLoadingview;
    eng::Ref<eng::GameObject> m_objLoadingview;

    void Awake() override;

    // The overlay goes under the active scene canvas, on top; only when there is
    // none does it go under the parent asked for (else this object's parent).
    eng::GameObject* ShowLoadingView(eng::Transform* parent = nullptr);
    // Removes the overlay once the last show has been matched; an unmatched
    // hide does nothing.
    void HideLoadingView();

    int showCount() const noexcept { return m_iShows; }

private:
    int m_iShows = 0;
};
