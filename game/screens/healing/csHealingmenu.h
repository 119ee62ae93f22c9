#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsHealing.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
}
class csOperatoricon;

// A healing-out reply carried by a message to the menu's holder.
class csHealStopReply : public eng::Object {
public:
    ZGS_HEALING_OUT_OPERATOR_SUCC_U rec;
};

// Acts on one occupied bed: stop healing (with a question while the mental is not full) and the
// mental item screen. Tells its holder (a bed card or the healing popup) by message.
class csHealingmenu : public eng::Component {
public:
    eng::Ref<eng::GameObject> m_objOpener;
    ZGS_MYHEALSLOT m_lpMyhealtable;

    void InitHealingmenu(const ZGS_MYHEALSLOT& bed, eng::GameObject* opener);
    void OnClickedStophealing();
    void ConfirmStophealing();
    void OnClickedChipitem();

    // The stop question's text for a mental value now of `mental`.
    static std::string QuestionText(float mental, int32_t maxfatigue);

private:
    bool OwnedOperator(ZGS_MYOPERATOR* out) const;
    eng::Task CoHealingOutOperator(int32_t bed, int32_t myoperator);
    void ProcessHealingOutOperator(const ZGS_HEALING_OUT_OPERATOR_SUCC_U& rec);
};

// The arena team screen's popup for an operator in a bed: its icon and a healing menu.
class csHealingpopup : public csUIView {
    ENG_MESSAGES(csHealingpopup, ENG_MSG(OnHealStopSucc),
                 ::eng::detail::MessageEntry{"OnClickedExit",
                                             &::eng::detail::InvokeHandler<&csHealingpopup::CloseByMenu>})
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Healpopup";

    eng::Ref<csOperatoricon> m_Operatoricon;
    eng::Ref<csOperatoricon> m_Openericon;
    eng::Ref<csHealingmenu> m_Healingmenu;
    bool m_bPausedpreview = false;

    static csHealingpopup* ShowPopup(csOperatoricon* icon);
    void OnClickedExit(bool calledbymenu);
    void OnClickedExit() override { OnClickedExit(false); }
    void CloseByMenu(bool calledbymenu) { OnClickedExit(calledbymenu); }
    void OnHealStopSucc(eng::Object* reply);
};
