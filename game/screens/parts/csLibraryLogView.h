#pragma once
// The library's log screen: a story tab listing every unlocked episode in episode order (a tap
// replays it) and an abyss tab.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/csUIView.h"

namespace eng {
class ObjectTemplate;
class Transform;
}  // namespace eng

class csLibraryLogView : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/LibraryLogView";

    eng::Ref<eng::Transform> m_tfLogitemparent;  // its child "tag" stays last
    eng::Ref<eng::ObjectTemplate> m_pfLogitem;
    eng::Ref<eng::ObjectTemplate> m_pfAbyssitem;            // no operation uses it
    std::vector<eng::Ref<eng::GameObject>> m_objLeftmenus;  // child 0 selected look, child 1 the other
    int32_t m_iCurrentmenu = 0;

    void InitLibraryLogView();
    void InitAbyssLogView();
    void OnClickedLeftMenu(int32_t menu);
    void OnClickedExit() override;
    // The back key: popups do not block it, a story player does.
    void FixedUpdate() override;

private:
    void ShowTabs() const;
};
