#pragma once
// The community screens' templates:
//   "Prefabs/UI/Moneyhistoryview"   the money history (csMoneyhistoryView)
//   "Prefabs/UI/Moneyhistoryitem"   one of its lines (csMoneyhistoryitem)
//   "Prefabs/UI/CustomerQuestion"   the inquiry form (csCustomerQuestion)
//   "Prefabs/UI/Maillistview"       the mailbox (csMaillistView) with its content panel;
//   "Prefabs/UI/Mailitem"           its rows (csMailitem), "Prefabs/UI/Mailgameitem" reward icons

#include <cstdint>

namespace eng {
class GameObject;
}
class csChatView;
struct csUserinfoData;

void RegisterCommunityTemplates();

// Opens a community screen under `opener` the way the settings screen does: sized to the scene
// canvas, the opener as its m_objHideBack, active; the money history is also initialised.
// None when the template or the opener is missing.
eng::GameObject* ShowMoneyhistoryView(eng::GameObject* opener);
eng::GameObject* ShowCustomerQuestion(eng::GameObject* opener);

// The lobby's screens, on the scene canvas with the opener (the lobby hub) as m_objHideBack,
// initialised; none when the template or a canvas is missing.
eng::GameObject* ShowMaillistView(eng::GameObject* opener);
// `today` 0 hides the day toggle (the lobby always passes 0).
eng::GameObject* ShowGongjipopupNew(eng::GameObject* opener, int32_t today);
eng::GameObject* ShowUserinfoView(eng::GameObject* opener, const csUserinfoData& info);
// The lobby's chat window, made hidden under the lobby canvas (it lives as long as the lobby).
csChatView* MakeChatView(eng::GameObject* canvas);
