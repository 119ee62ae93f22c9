#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/striker/csStrikerlist.h"
#include "game/state/csOutcome.h"
#include "game/ui/csItem.h"

namespace eng {
class GameObject;
class Slider;
}  // namespace eng
class csStrikerInfo;
class csStrikerSetting;
class csStrikerdropquestion;
struct ZGS_EXPUP_MYSTRIKER_SUCC_U;

// Feeds one owned striker with other strikers and exp chips: the roster's grid of the other
// strikers, a row of chip cells, the grown striker's info panel and the previewed level and bar.
class csStrikerexpupView : public csStrikerlist {
    ENG_MESSAGES(csStrikerexpupView, ENG_MSG(OnClickedItem), ENG_MSG(OnClickedMinusitem))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/StrikerexpupView";
    static constexpr const char* kNoneText = "스트라이커를 선택하세요.";
    static constexpr const char* kWarnText =
        "재료로 포함된 스트라이커 중 성장시켰거나 4성 이상이 포함되어 있습니다.<BR>레벨업을 진행할까요?";
    static constexpr int32_t kTutorialBlock = 2200000;

    std::vector<int32_t> m_arrMaterialstrikers;
    eng::Ref<csStrikerInfo> m_Strikerinfo;
    ZGS_MYSTRIKER m_Mystriker;
    eng::Ref<csStrikerSetting> m_Opener;
    bool m_bLevelup = false;
    eng::Ref<eng::Slider> m_sldNextexp;
    // Chosen chips; a number is present only while its count is 1 or more.
    std::map<int32_t, int32_t> m_hashSelecteditems;
    std::vector<eng::Ref<csItem>> m_Expchipicons;
    eng::Ref<csStrikerdropquestion> m_Questionpopup;

    void Start() override;
    void OnShow() override;
    void InitExpplusView(const ZGS_MYSTRIKER& record, csStrikerSetting* opener, bool keepLevelup);
    eng::Task CoMakeIcons() override;
    void OnClickedIcon(eng::Object* icon) override;
    void SortStrikerIcon(bool reveal) override;
    void OnClickExit() override;
    // A cell's tap and minus button, given the cell (its csItem or its object).
    void OnClickedItem(eng::Object* cell);
    void OnClickedMinusitem(eng::Object* cell);
    void OnClickedAutocheck();
    void OnClickedItemuse();
    void ExcuteDropstrikers();
    int32_t RefreshNextexp();
    void RequestExpup();

    // The chips' and the materials' exp (64 bits).
    int64_t ChipExp() const;
    int64_t MaterialExp() const;

private:
    void TapItem(csItem* cell);
    void MinusItem(csItem* cell);
    void RefreshChips();
    void ShowChip(csItem* cell) const;
    void ShowChosenCount();
    csStrikericon* IconOf(int32_t myindex) const;
    eng::Task CoExpupMystriker(std::vector<int32_t> materials, std::vector<ZGS_MYITEM> chips);
    // The applied feeding: the choice cleared, the chips and the screen refilled, the roster reloaded.
    void ShowExpup(const ZGS_EXPUP_MYSTRIKER_SUCC_U& rec, int32_t before);
    void ProcessExpupMystriker(const csOutcome<ZGS_EXPUP_MYSTRIKER_SUCC_U>& outcome, int32_t before);
    eng::Task CoStartTutorial(int32_t step);
};

// The confirmation panel that shows the chosen materials before the feeding.
class csStrikerdropquestion : public eng::Component {
public:
    eng::Ref<csStrikerexpupView> m_Parent;
    eng::Ref<eng::GameObject> m_tfItemlist;

    void InitStrikersdropQuestion(const std::vector<csStrikericon*>& icons);
    void OnClickedOK();
    void OnClickedCancel();
};

// A chip or item cell: its tap and minus button go to the screen above it by name.
class csStrikeritemcell : public csItem {
public:
    void OnTap();
    void OnMinus();
};
