#pragma once
// The essence research screen: the way in to chip making, with the player's money, a character,
// four operator chip icons that open the exchange and a link to the planet market.

#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/ui/csUIView.h"

namespace eng {
class ObjectTemplate;
class Text;
}  // namespace eng

class csEssenceResearch : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/EssenceResearch";

    eng::Ref<eng::GameObject> m_objOperator;
    eng::Ref<eng::Text> m_strGold, m_strCrystal;
    std::array<eng::Ref<eng::GameObject>, 4> m_objOperatoricons;
    eng::ObjectTemplate* m_pfEssenceExchange = nullptr;
    eng::Ref<eng::GameObject> m_Balloon;

    void InitEssenceResearch();
    // Opens the exchange for the chip of star grade n (300000 + 10000 n).
    void OnClickedOperatoricon(int32_t grade);
    void OnClickedPublicchipicon() {}
    void OnClickedMarketplanet();
    // Closes and destroys the screen, then asks the mothership to redraw.
    void OnClickedExit() override;
};
