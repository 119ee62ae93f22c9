#pragma once
// The lobby's full operator view, as far as the library needs it: it is shown for an operator in
// a skin; the drawing comes with the lobby's own screens.

#include <cstdint>

#include "game/ui/csUIView.h"

class csOperatorView : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/OperatorView";

    int32_t m_iOperatorindex = 0;
    int32_t m_iSkinindex = 0;
    int32_t m_iInits = 0;
    bool m_bFlag = false, m_bBadge = false, m_bFlag2 = false;  // as the last caller gave them

    void InitOperatorview(int32_t operatorindex, int32_t skin, bool flag, bool badge, bool flag2);
    void OnClickedExit() override;
};

void RegisterOperatorViewTemplate();
