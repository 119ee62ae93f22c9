#pragma once
// The lobby's full operator view: one operator's figure in a skin, with its name. The library,
// the market's skin preview and the abyss rewards open it through the lobby hub.

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class SkeletonGraphic;
class Text;
}  // namespace eng

class csOperatorView : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/OperatorView";

    eng::Ref<eng::GameObject> m_objOperator;  // its first child carries the figure
    eng::Ref<eng::Text> m_strName;            // the operator's name
    eng::Ref<eng::Text> m_strSkinname;        // the skin's name; empty for the operator's own look
    int32_t m_iOperatorindex = 0;
    int32_t m_iSkinindex = 0;
    int32_t m_iInits = 0;
    bool m_bFlag = false, m_bBadge = false, m_bFlag2 = false;  // as the last caller gave them

    // The skin is a skin number as the library counts them (0 the operator's own look, 6 and 15
    // to 17 its transform skins, ...).
    void InitOperatorview(int32_t operatorindex, int32_t skin, bool flag, bool badge, bool flag2);
    void OnClickedExit() override;

    // The figure's skeleton: the skin's own art when the tables name a safe one, else the
    // operator's base art.
    static std::string ArtPath(int32_t operatorindex, int32_t skin);

private:
    eng::SkeletonGraphic* Art() const;
};

void RegisterOperatorViewTemplate();
