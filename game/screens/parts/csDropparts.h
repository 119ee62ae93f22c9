#pragma once
// The single-part dismantle dialog: the part's icon, grade label, shape and stats, and the same
// DROP_PARTS request for that one part.

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class csPartsicon;
struct ZGS_DROP_PARTS_SUCC_U;

class csDropparts : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Dropparts";

    eng::Ref<csPartsicon> m_Partsicon;
    eng::Ref<eng::Image> m_imgTier;
    eng::Ref<eng::Image> m_imgShape;
    std::array<eng::Ref<eng::Text>, 5> m_strStatuses;
    eng::Ref<eng::Text> m_strBoostcount;
    eng::Ref<eng::Text> m_strNeedBoostmoney;
    ZGS_MYPART m_Partsdata;
    eng::Ref<eng::GameObject> m_objParent;  // hidden with the dialog after a dismantle

    void InitDropparts(const ZGS_MYPART& record, eng::GameObject* parent);
    void OnClickConfirm();
    void OnClickCancel() { gameObject()->SetActive(false); }
    void OnClickExit() { gameObject()->SetActive(false); }
    void OnClickedExit() override { gameObject()->SetActive(false); }
    // The dismantle the server made: shown, then the dialog and its opener close.
    void ReceiveDropparts(const ZGS_DROP_PARTS_SUCC_U& rec);

private:
    eng::Task CoDropparts();
};
