#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csOutcome.h"
#include "game/ui/csBuypopupLink.h"
#include "game/ui/csPurchaseDoubt.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class ObjectTemplate;
class Text;
class Toggle;
}  // namespace eng
class csBattleshipsetting;
class csOperatorInfo;
class csOperatorequipChangeview;
class csOperatorequipinfo;
class csOperatorRankupResult;
struct ZGS_BUY_OPERATOR_SUCC_U;
struct ZGS_OPERATOR_AWAKEN_SUCC_U;
struct ZGS_OPERATOR_LEVELUP_SUCC_U;
struct ZGS_SET_SENIOR_OPERATOR_SUCC_U;
class csSkillbox;
struct jsOperatorlevelupinfo;
struct jsSpaceshipLevelupinfo;

// The operator detail screen, the hub of an operator's growth: art and speech, the info and skill
// panels, skins, level-up costs or the rank-up state, the lead toggle, the equipment slot and,
// opened from a fleet team screen, the team button. It shows an owned operator or, for
// recruitment, only a kind.
class csOperatorSetting : public csUIView {
    // The growth popups call back by name (they are handed this screen when opened).
    // Screens of other folders fill it by name: an owned operator's number, or a kind not owned.
    ENG_MESSAGES(csOperatorSetting, ENG_MSG(BatchLevelup), ENG_MSG(InitOwnedOperator),
                 ENG_MSG(InitOperatorKind), ENG_MSG(ProcessBuyMymarketplanetItem))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/OperatorSetting";
    // The child screens of the growth subsystem, opened by template over this screen and handed
    // it by the by-name message named after their initialiser.
    static constexpr const char* kLeveluppopupPath = "Prefabs/UI/OperatorLeveluppopup";  // "InitLeveluppopup"
    static constexpr const char* kLeveldownpopupPath =
        "Prefabs/UI/OperatorLeveldownpopup";  // "InitOperatorLeveldown"
    static constexpr const char* kRankuppopupPath = "Prefabs/UI/OperatorRankuppopup";  // "InitOperatorRankup"
    static constexpr const char* kRankupResultPath = "Prefabs/UI/OperatorRankupResult";
    static constexpr const char* kAwakenviewPath = "Prefabs/UI/AwakenView";
    static constexpr int32_t kSkinslots = 18;
    static constexpr int32_t kGoldmarker = 7;  // the need-item code of gold
    static constexpr int32_t kEssencebase = 300000;
    static constexpr std::array<const char*, 3> kTeamnames{"TEAM 1", "STRIKER A", "STRIKER B"};
    static constexpr float kLockedgrey = 0.3584906f;

    // The most recently started detail screen (the lobby's back key leaves it alone while it exists).
    inline static eng::Ref<eng::GameObject> INSTANCE;

    // ---- shown operator and state ----
    ZGS_MYOPERATOR m_lpOperator;  // a copy; m_iUniqindex 0: not owned (or nothing shown)
    int32_t m_iSelectedskin = 0;
    bool m_bIgnoretoggle = false;
    bool m_bLevelupbusy = false;
    bool m_bAwakenbusy = false;
    bool m_bLevelupheld = false;
    bool m_bAwakenheld = false;
    bool m_bFromteam = false;
    eng::Ref<csBattleshipsetting> m_Battleshipsetting;
    bool m_bInteam = false;
    std::vector<int32_t> m_arrMissingitems;  // kGoldmarker and the short materials
    std::vector<std::string> m_arrSpeeches;
    eng::Ref<eng::GameObject> m_objChildpopup;
    bool m_bPausedpreview = false;

    // ---- template references ----
    eng::Ref<csOperatorInfo> m_Operatorinfo;
    eng::Ref<csSkillbox> m_Skillbox;
    eng::Ref<eng::GameObject> m_objSDOperator;  // child 0: the figure; child 1's child 0: the speech
    eng::Ref<eng::GameObject> m_objTavikoperator;
    eng::Ref<eng::GameObject> m_btnViewOperator, m_btnViewUI;  // first child: the state
    eng::Ref<eng::GameObject> m_objInfowindow;
    eng::Ref<eng::GameObject> m_objSkinbtnwindow;                  // child "Menu Scroll View"
    std::array<eng::Ref<eng::GameObject>, kSkinslots> m_btnSkins;  // children "Selected", "Locked"
    eng::Ref<eng::Image> m_objSkinselected;
    eng::Ref<eng::Toggle> m_tglSenioroperator;
    eng::Ref<eng::GameObject> m_btnRankup;  // "enable" (its fourth child; its child 1 an image), "text"
    eng::Ref<eng::GameObject> m_btnAwaken;  // "enable" (with "text"), "text", "alimicon"
    eng::Ref<eng::GameObject> m_btnExpup;   // "enable"
    eng::Ref<eng::GameObject> m_btnDown;
    eng::Ref<eng::GameObject> m_btnEquip;  // "enable/text"; its parent holds the team button
    eng::Ref<eng::GameObject> m_objLock;
    eng::Ref<eng::GameObject> m_uiChiptext;
    eng::Ref<eng::Text> m_strGoldcount;
    eng::Ref<eng::Image> m_imgHardronicon;
    eng::Ref<eng::Text> m_strHardroncount;
    eng::Ref<eng::Image> m_imgRaremetalicon;
    eng::Ref<eng::Text> m_strRaremetalcount;
    eng::Ref<eng::GameObject> m_tfNeeditemparent;
    eng::Ref<eng::Text> m_strLevelupmessage;
    eng::Ref<eng::GameObject> m_objLevelup;
    eng::Ref<eng::GameObject> m_objAwakenup;
    eng::Ref<eng::Text> m_strEquiplock;
    eng::Ref<eng::GameObject> m_objMarketplanetitem;
    eng::Ref<eng::GameObject> m_objBlackback;
    eng::Ref<eng::GameObject> m_objEquipback;  // "GameItemitem" (icon at child 0, its frame at 1), "lock"
    eng::Ref<csOperatorequipChangeview> m_Equipchangeview;
    eng::Ref<csOperatorequipinfo> m_Equipinfoview;
    eng::Ref<eng::ObjectTemplate> m_pfLeveluppopup;
    eng::Ref<eng::ObjectTemplate> m_pfLeveldownpopup;
    eng::Ref<eng::ObjectTemplate> m_pfOperatorRankuppopup;
    eng::Ref<eng::ObjectTemplate> m_pfRankupResult;
    eng::Ref<eng::ObjectTemplate> m_pfAwakenview;  // the awakening ladder, opened by its own button

    // ---- opening ----
    // An owned operator. keeplink false stores fromteam and teamscreen; true keeps the stored link.
    void InitOperatorSetting(const ZGS_MYOPERATOR& record, bool keeplink, bool fromteam,
                             csBattleshipsetting* teamscreen);
    // A kind the player does not own (recruitment).
    void InitOperatorSetting(int32_t operatorindex, bool fromteam, csBattleshipsetting* teamscreen);
    void OperatorRankup(const ZGS_MYOPERATOR& record) { InitOperatorSetting(record, false, false, nullptr); }
    // The owned operator of that number (nothing when not owned), keeping the stored link.
    void InitOwnedOperator(int myoperatorindex);
    void InitOperatorKind(int operatorindex) { InitOperatorSetting(operatorindex, false, nullptr); }
    void AddSpeech(const std::string& text) { m_arrSpeeches.insert(m_arrSpeeches.begin(), text); }

    // ---- buttons ----
    void OnClickedSkin(int32_t slot);
    void OnClickedViewOperator();
    void OnClickedViewUI();
    void OnClickedOperatorFullview();
    void OnClickedOperatoredit();
    void OnClickedLog() {}
    void OnClickedExit() override { OnClickExit(); }
    void OnClickExit();
    void OnClikedEquip();

    // ---- level and rank ----
    void OnClickedExpplus();
    void OnPointerdownLevelup();
    void OnPointerupLevelup();
    void BatchLevelup();
    void OnClickedDown();
    void OnClickedRankup();
    // OPERATOR_LEVELUP's first reply; true on success.
    // The applied level-up: the hub's figures, the screen redrawn with the stored record.
    void ShowLevelup(const ZGS_OPERATOR_LEVELUP_SUCC_U& rec);
    void ProcessOperatorLevelup(const csOutcome<ZGS_OPERATOR_LEVELUP_SUCC_U>& outcome);
    void ShowNeeditems();

    // ---- equipment slot and lead operator ----
    void ChangeEquip(const ZGS_MYOPERATOREQUIP& record);
    void OnClickedAccessory();
    void OnClickExitAccessory();
    void ShowEquipChangeview(int32_t myequipindex);
    void ShowEquipUpgradeview(int32_t /*myequipindex*/) {}  // the upgrade screen opens from the inventory
    void OperatorequipUpgraded(int32_t myoperatorindex, int32_t myequipindex);
    void OnClickedSetsenior();
    // The applied lead: the shown record takes its skin, the hub its lead.
    void ShowSenioroperator(const ZGS_SET_SENIOR_OPERATOR_SUCC_U& rec);
    void ProcessSetSenioroperator(const csOutcome<ZGS_SET_SENIOR_OPERATOR_SUCC_U>& outcome);

    // ---- awakening, recruitment, mental recovery and rank purchase (csOperatorSetting_awaken.cpp) ----
    static constexpr int32_t kRankmarket = 4;  // market type of the rank purchase
    // Next awakening step of an owned operator, or recruitment of a kind not owned.
    void OnClickedAwaken();
    // The awakening ladder of the shown owned operator over this screen.
    void OnClickedAwakenview();
    void OnPointerdownAwaken();
    void OnPointerupAwaken();
    void OnClickedMentalplus();
    // Buys the next rank through the planet market's buy popup; nothing at the last rank.
    void OnClickedMarketplanetitem();
    // The buy popup's answer, already applied to the state, by name; the popup is hidden in every
    // case.
    void ProcessBuyMymarketplanetItem(csPacketArg* packet);
    void ShowBuyanswer(const csReplyAnswer& answer);
    // The applied awakening and recruitment: the screen redrawn with the stored record.
    void ShowAwaken(const ZGS_OPERATOR_AWAKEN_SUCC_U& rec);
    void ShowRecruited(const ZGS_BUY_OPERATOR_SUCC_U& rec);
    // The operator of a kind as the player's state holds it, shown as recruited.
    void ShowRecruitedKind(int32_t kind);
    // The awakening's and the recruitment's answers, once the reply table applied them.
    void ProcessOperatorAwaken(const csOutcome<ZGS_OPERATOR_AWAKEN_SUCC_U>& outcome);
    void ProcessBuyOperator(const csOutcome<ZGS_BUY_OPERATOR_SUCC_U>& outcome);
    // The rank after the operator's in the level-up rows; empty at the last rank or for a rank the
    // rows lack.
    std::string NextRank() const;
    eng::Ref<csOperatorRankupResult> m_RankupResult;  // the open rank-up result, if any

    // ---- rules ----
    // The skin slot a record shows: its stored skin for the lead operator (1..17 as they are; an
    // item number above 18 by the item's skin group), else 0; a value that names no button, 0.
    static int32_t SkinSlot(int32_t skin, bool lead);
    // The skin value the lead request carries for a slot: the slot itself, or for the slots of
    // bought skins the first owned skin item of the slot's group in the kind's list (0: none).
    static int32_t SeniorSkinvalue(int32_t operatorindex, int32_t slot);
    // Gold of one level-up from a level, rounded up to the table's unit.
    static int64_t LevelupCost(int32_t level);
    // The team a fleet-team button names: the stored team number, team 0 outside 0..2.
    static int32_t PreferredTeam();

    // ---- lifecycle ----
    void OnShow() override;
    void OnHide() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void ShowLevelsection(const jsOperatorlevelupinfo& row);
    const jsOperatorlevelupinfo* RankRow() const;
    const jsSpaceshipLevelupinfo* TierRow() const;
    void ShowSpeech();
    void ShowArt(int32_t operatorindex);
    void ShowInfowindow();
    void SetLeadToggle(bool lead);
    void ShowEquipslot();
    bool EquipUnlocked() const;
    eng::GameObject* EquipIcon() const;
    void ShowEquipFrame(bool on) const;
    void MoveEquipback(eng::GameObject* parent) const;
    eng::GameObject* OpenChildpopup(const eng::Ref<eng::ObjectTemplate>& tmpl, const char* initialiser);
    void Close(bool toteam);
    void RevertLeadToggle();

    eng::Task CoOperatorLevelup(bool batch);
    eng::Task CoHoldLevelup();
    eng::Task CoLevelupEffect();
    eng::Task CoSkinselected(int32_t slot);
    eng::Task CoSkinscroll();
    eng::Task CoSetSenioroperator(bool on, int32_t myoperatorindex, int32_t skin);
    eng::Task CoOperatorAwaken(int32_t step);
    eng::Task CoBuyOperator();
    eng::Task CoHoldAwaken();
    eng::Task CoAwakenEffect();
    void ShowRankupResult(const ZGS_MYOPERATOR& record);

    bool m_bLeadasked = false;       // the toggle state the running lead request asked for
    csPurchaseDoubt m_RecruitDoubt;  // a recruitment whose answer was lost
};
