/*
 * Declares the picker popup on top of csStrikerlist, which supplies the grid, while this class
 * decides which strikers appear and what a click does. InitAwakequestionpopup must come first: the
 * selection limit, the grid and the request all use the record and step it stores.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/striker/csStrikerlist.h"
#include "game/state/csOutcome.h"

namespace eng {
class GameObject;
}
struct jsStrikerAwaken;
struct ZGS_STRIKER_AWAKEN_SUCC_U;
class csStrikerAwakenView;
class csStrikerawakentable;

// The popup that picks the duplicates an awakening step consumes and sends the awakening.
class csStrikerAwakenquestion : public csStrikerlist {
public:
    static constexpr const char* kNoneText = "스트라이커를 선택하세요.";

    // Indexes of the chosen copies in click order, never more than Need() allows, which is also
    // the order they are sent in.
    std::vector<int32_t> m_arrSelectedstrikers;
    // Rank name in UTF-8 to its table index, filled in Start and used only to break ties in the
    // sort.
    std::map<std::string, int32_t> m_hashRankindexes;
    ZGS_MYSTRIKER m_Mystriker;
    eng::Ref<csStrikerAwakenView> m_lpParent;
    eng::Ref<csStrikerawakentable> m_Strikertable;
    // Not owned, and may be null: then Need() is 0 and the request works out its step from the
    // record.
    const jsStrikerAwaken* m_Strikerawaken = nullptr;
    // Its child named "disable" covers it until enough copies are chosen.
    eng::Ref<eng::GameObject> m_btnStart;

    void Start() override;
    void InitAwakequestionpopup(const ZGS_MYSTRIKER& record, const jsStrikerAwaken* step, int32_t owned);
    eng::Task CoMakeIcons() override;
    void OnClickedIcon(eng::Object* icon) override;
    void OnClickedItemuse();
    void OnClickedOK() { Close(); }
    void OnClickedCancel() { Close(); }
    void OnClickExit() override { Close(); }
    void ShowStrikerAwaken(const ZGS_STRIKER_AWAKEN_SUCC_U& rec);
    // An awakening's answer, once the reply table applied it.
    void ProcessStrikerAwaken(const csOutcome<ZGS_STRIKER_AWAKEN_SUCC_U>& outcome);

    // The three comparisons return -1, 0 or 1, with a negative result placing a first.
    static int32_t CompareRankorder(const std::map<std::string, int32_t>& order, const ZGS_MYSTRIKER& a,
                                    const ZGS_MYSTRIKER& b);
    static int32_t CompareAwakenstep(const ZGS_MYSTRIKER& a, const ZGS_MYSTRIKER& b);
    static int32_t CompareExp(const ZGS_MYSTRIKER& a, const ZGS_MYSTRIKER& b);

private:
    int32_t Need() const;
    void Close();
    eng::Task CoStrikerAwaken(std::vector<int32_t> materials);
};
