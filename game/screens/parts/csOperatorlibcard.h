#pragma once
// One card of the operator library: portrait, name, element, the 18 skin pips, a lock for
// operators not owned and a New badge for what the player has not looked at yet.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/text/Color.h"
#include "game/data/jsUnitrecords.h"
#include "game/protocol/zgsOwned.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class csLibraryOperatorSelectView;

class csOperatorlibcard : public eng::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Operatorlibcard";
    static inline const eng::Color kUnlockedMission{1.f, 0.3509675f, 0.f, 1.f};
    static inline const eng::Color kLocked{0.3584906f, 0.3584906f, 0.3584906f, 1.f};
    static inline const eng::Color kItemSkin{0.2877f, 1.f, 0.699287f, 1.f};
    static inline const eng::Color kTransformSkin{1.f, 0.3254717f, 0.7842f, 1.f};

    ZGS_MYOPERATOR m_Myoperator;  // all zero when not owned
    std::shared_ptr<const jsOperatordata> m_Operatordata;
    eng::Ref<csLibraryOperatorSelectView> m_Selectview;
    eng::Ref<eng::Image> m_imgOperator;
    std::array<eng::Ref<eng::Image>, 18> m_imgSkins;
    eng::Ref<eng::Text> m_strName;
    eng::Ref<eng::Image> m_imgElement;
    eng::Ref<eng::Image> m_imgLock;
    eng::Ref<eng::Image> m_imgNew;

    // UNIQINDEX + "_ISOPERATORCARD_CUT" + skin: that skin was selected in the view.
    static std::string CutKey(int32_t uniq, int32_t skin);

    void InitOperatorcard(csLibraryOperatorSelectView* picker, const ZGS_MYOPERATOR& record,
                          std::shared_ptr<const jsOperatordata> row);
    void RefreshCard();
    void OnClickedCard();
    // Shown again: the owned record is read anew first.
    void OnEnable() override;
};
