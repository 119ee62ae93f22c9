#pragma once
// The lobby's operator arrangement editor, as far as the library needs it: the user's saved
// arrangement sets, the one being edited, and its operator edit screen, which takes a library
// pick into its selected slot and opens the library picker in editor mode.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/ui/csLibraryLinks.h"
#include "game/ui/csUIView.h"

class csLobbyeditView;

class csLobbyOperatoreditView : public csLobbyOperatoreditBase {
public:
    eng::Ref<csLobbyeditView> m_Lobbyeditview;
    int32_t m_iSelectslot = 0;  // 0..3
    int32_t m_iRedraws = 0;     // the slot has no drawing yet: redraws are counted

    // A pick of an operator the user does not own, or for a slot out of range, is ignored.
    void SelectOperator(int32_t myoperatorindex, int32_t skinvalue) override;
    void OnClickedChangeoperator();
};

class csLobbyeditView : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/LobbyeditView";

    eng::Ref<csLobbyOperatoreditView> m_LobbyOperaotreditView;
    std::vector<NetLobbyeditset> m_arrEditsets;  // the saved sets by their number
    int32_t m_iCurrentset = 0;                   // index into m_arrEditsets

    // The user's saved arrangement sets; the one in use is edited first.
    void InitLobbyeditView();
    // The set being edited, or none.
    NetLobbyeditset* CurrentSet();
    void OnClickedExit() override;
};

// Registers the editor's template.
void RegisterLobbyeditTemplates();
