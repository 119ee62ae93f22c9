#pragma once
// The lobby's operator arrangement editor: the user's saved arrangement sets listed, each to edit,
// pick for the lobby or remove (or a random pick each time), and its operator edit screen, which
// takes a library pick into its selected slot, opens the library picker in editor mode and saves
// the set being edited.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/ui/csLibraryLinks.h"
#include "game/ui/csUIView.h"

class csLobbyeditView;

class csLobbyOperatoreditView : public csLobbyOperatoreditBase {
public:
    static constexpr const char* kNoOperatorText = "최소 한 명 이상의 오퍼레이터를 배치하여야 합니다.";

    eng::Ref<csLobbyeditView> m_Lobbyeditview;
    int32_t m_iSelectslot = 0;  // 0..3
    int32_t m_iRedraws = 0;
    // Each slot button's "Name" label: the name of the operator placed there, empty for none.
    std::array<eng::Ref<eng::Text>, 4> m_strSlotnames{};

    // A pick of an operator the user does not own, or for a slot out of range, is ignored. The
    // slot's mode is cleared, and it becomes the delegate when no slot held an operator before.
    void SelectOperator(int32_t myoperatorindex, int32_t skinvalue) override;
    void OnClickedChangeoperator();
    // The slot the next pick goes into (0..3; another value is ignored).
    void OnClickedSlot(int32_t slot);
    // Saves the set being edited (CHANGE_LOBBYOPERATOREDIT, 0 for a set never saved) when a slot
    // holds an operator; else says that one is needed.
    void OnClickedComplete();
    // The slots' names and the selected slot's mark, from the set being edited.
    void Redraw();

private:
    eng::Task CoChange(NetLobbyeditset saved);
};

class csLobbyeditView : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/LobbyeditView";
    static constexpr const char* kFullText = "더 이상 추가할 수 없습니다.";
    // The server's refusal (1) to remove the set in use.
    static constexpr const char* kInUseText = "선택되있는 세팅은 제거할 수 없습니다.";
    static constexpr size_t kMaxEditsets = 10;

    eng::Ref<csLobbyOperatoreditView> m_LobbyOperaotreditView;
    eng::Ref<eng::GameObject> m_tfEditsets;      // one row a saved set
    std::vector<NetLobbyeditset> m_arrEditsets;  // the saved sets by their number
    int32_t m_iCurrentset = 0;                   // index into m_arrEditsets

    // The user's saved arrangement sets; the one in use is edited first.
    void InitLobbyeditView();
    // The set being edited, or none.
    NetLobbyeditset* CurrentSet();
    void OnClickedExit() override;
    // A row's controls: edit that set (by its place in the list: the operator edit screen shows
    // over the list), pick it for the lobby or remove it (by its number); the random button picks
    // 0, a set at random each time.
    void OnClickedEditset(int32_t index);
    void OnClickedSelect(int32_t number);
    void OnClickedRandom() { OnClickedSelect(0); }
    void OnClickedDelete(int32_t number);
    // A new set (number 0 until the server saves it), its four slots empty, opened for editing;
    // refused when the list holds ten.
    void OnClickedAdd();

private:
    // The rows again: each set's number, its pick mark and its controls.
    void ListEditsets();
    eng::Task CoSelect(int32_t number);
    eng::Task CoDelete(int32_t number);
};

// Registers the editor's template.
void RegisterLobbyeditTemplates();
