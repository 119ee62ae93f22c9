#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/ui/csInvasionScreen.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class ObjectTemplate;
}  // namespace eng

// One icon of the lead picker: a tap tells the picker which owned operator it stands for.
class csChangeoperatoricon : public eng::Component {
public:
    eng::Ref<eng::GameObject> m_lpParent;  // the picker's object
    int32_t m_iOperatorindex = 0;          // kind
    int32_t m_iUniqindex = 0;              // owned number
    void OnClickedIcon();
};

// The lead operator picker: one icon per owned operator, the current lead marked; a tap on another
// makes it the lead (SET_SENIOR_OPERATOR). The lobby makes a fresh picker each time; it closes
// itself after the answer or when the lead is tapped again.
class csChangeoperatorView : public csUIView, public csSetseniorReader {
    ENG_MESSAGES(csChangeoperatorView, ENG_MSG(OnClikcedIcon), ENG_MSG(InitChangeoperatoricon))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/ChangeoperatorView";
    static constexpr const char* kIconTemplatePath = "Prefabs/UI/Changeoperatoricon";

    eng::Ref<eng::GameObject> m_tfIconparent;
    eng::Ref<eng::ObjectTemplate> m_pfOperatoricon;  // child 0: the selection marker
    int32_t m_iSenioruniqindex = 0;

    // senioroperatorindex: the lead's kind (the lobby passes 1 when the lead is not owned).
    void InitChangeoperatoricon(int32_t senioroperatorindex);
    void OnClikcedIcon(int32_t uniqindex);
    // The first reply only; the picker closes in every case. The invasion screen's reply reader
    // calls it with that one reply.
    void ProcessSetsenior(std::vector<PacketEntry>& replies) override;
    void OnClickedExit() override;

private:
    eng::Task CoSetSenior(bool check, int32_t uniqindex, int32_t skinindex);
};
