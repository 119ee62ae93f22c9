#pragma once
// The spaceship library: every ship numbered 1..99 as a card, two tabs that list the same cards.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/csTablereader.h"
#include "game/ui/csUIView.h"

namespace eng {
class ObjectTemplate;
class Transform;
}  // namespace eng
struct ZGS_MYSPACESHIP;

class csLibrarySpaceshipSelectview : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/LibrarySpaceshipSelectview";
    static constexpr int32_t kMaxLibraryShip = 99;

    std::array<eng::Ref<eng::GameObject>, 2> m_objLeftmenus;  // child 0 selected look, 1 unselected
    eng::Ref<eng::Transform> m_tfSpaceshipcardparent;
    eng::Ref<eng::ObjectTemplate> m_pfSpaceshipcard;
    eng::Ref<eng::ObjectTemplate> m_pfSpaceshipView;
    // The log rows, read by the first view opened and handed to the later ones.
    std::shared_ptr<const std::vector<csTablerow>> m_Logs;

    void InitSpaceshipSelectView();
    void OnClickedLeftMenu(int32_t tab);
    void ShowSpaceshipView(const ZGS_MYSPACESHIP& record);
    void OnClickedExit() override;
};
