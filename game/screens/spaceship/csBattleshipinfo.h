#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/spaceship/csSpaceshipScreens.h"
#include "game/state/csOutcome.h"
#include "game/ui/csSpaceshipTeamsetting.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng
class csBattleshipsetting;
struct ZGS_SPACESHIP_LEVELUP_SUCC_U;
class csSpaceshipStatus;
class csSpaceshipRankup;
class csSpaceshipicon;
class csSpaceshipequipChangeview;
class csSpaceshipequipinfo;
class csSpaceshipequipUpgradeview;
struct jsSpaceshipLevelupinfo;
struct ZGS_BUY_SPACESHIP_SUCC_U;

// The battleship detail screen: one spaceship's picture, rank, level, element, the cost of its
// next level, its equipment slots, skins and status panel. The hub of the ship's growth (level-up
// by tap, hold or batch, level reset, rank-up) and, opened from a team screen, the button that
// makes it the team's battleship. A kind the player does not own shows its price and buys it.
class csBattleshipinfo : public csUIView, public csBattleshipinfoHost {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Battleshipinfo";
    static constexpr std::array<const char*, 6> kElements{"",         "HUMAN", "HIVE",
                                                          "ADVANCED", "SOLID", "SPECIAL"};
    static constexpr std::array<const char*, 3> kTeamnames{"TEAM 1", "STRIKER A", "STRIKER B"};

    inline static eng::Ref<eng::GameObject> INSTANCE;

    eng::Ref<csSpaceshipicon> m_Spaceshipicon;
    eng::Ref<eng::Image> m_imgRank;
    eng::Ref<eng::Text> m_strLevel;
    eng::Ref<eng::Image> m_imgTag, m_imgTag2;
    eng::Ref<eng::GameObject> m_objSpaceship;  // first child: the model
    eng::Ref<eng::Image> m_imgRaremetalicon, m_imgHardronicon;
    eng::Ref<eng::Text> m_strGoldcount, m_strRaremetalcount, m_strHardroncount;
    eng::Ref<eng::GameObject> m_tfNeeditemparent;
    eng::Ref<eng::Text> m_strLevelupmessage;
    eng::Ref<eng::GameObject> m_btnLevelup, m_btnRankup, m_btnDown;
    eng::Ref<eng::Image> m_imgElemental;
    eng::Ref<eng::Text> m_strElemental;
    eng::Ref<csSpaceshipStatus> m_SpaceshipStatus;
    eng::Ref<eng::GameObject> m_objLevelup;
    eng::Ref<eng::ObjectTemplate> m_pfSpaceshipRankup;
    eng::Ref<csSpaceshipRankup> m_SpaceshipRankup;
    std::array<eng::Ref<eng::GameObject>, 5> m_btnSkins;  // children "Locked" and "Selected"
    eng::Ref<eng::GameObject> m_objSelected;
    ZGS_MYSPACESHIP m_Myspaceship;  // MYINDEX 0: a kind the player does not own
    std::vector<int32_t> m_arrLackitems;
    bool m_bLevelupbusy = false;
    bool m_bPressLevelup = false;
    eng::Ref<eng::GameObject> m_objSpaceshipinfoback;
    eng::Ref<eng::GameObject> m_objBlackback;
    eng::Ref<eng::GameObject> m_objEquipback;  // cells "GameItemitem1" to "GameItemitem3"
    eng::Ref<eng::ObjectTemplate> m_pfEquipchangeview, m_pfEquipinfoview, m_pfEquipUpgradeview;
    eng::Ref<csSpaceshipequipChangeview> m_Equipchangeview;
    eng::Ref<csSpaceshipequipinfo> m_Equipinfo;
    eng::Ref<csSpaceshipequipUpgradeview> m_EquipUpgradeview;
    eng::Ref<eng::ObjectTemplate> m_pfLeveldownview;
    eng::Ref<eng::ObjectTemplate> m_pfLevelupView;
    eng::Ref<eng::GameObject> m_objChildview;
    std::array<eng::Ref<eng::Text>, 3> m_strEquiplock;
    eng::Ref<eng::GameObject> m_btnPurchase;
    eng::Ref<eng::GameObject> m_btnEquip;  // text: child "enable/text"
    bool m_bTeamequipped = false;
    bool m_bFromTeamsetting = false;
    bool m_bPausedpreview = false;  // the opening paused a running preview: the exit restarts it
    eng::Ref<csBattleshipsetting> m_Battleshipsetting;
    eng::Ref<eng::Image> m_imgCrystal, m_imgGold;
    eng::Ref<eng::Text> m_strPrice;

    // ---- called by other screens ----
    void InitBattleshipinfo(const ZGS_MYSPACESHIP& record, bool forTeam,
                            csBattleshipsetting* teamsetting) override;
    void SpaceshipRankup(const ZGS_MYSPACESHIP& record);
    void ChangeEquip(const ZGS_MYSPACESHIPEQUIP& piece);
    void BatchLevelup();
    // After an equipment upgrade: the three slots are drawn again from the store.
    void SpaceshipequipUpgraded(int32_t myspaceshipindex, int32_t myequipindex);
    // The change list for a slot that holds the piece, and the upgrade screen of a piece.
    void ShowEquipChangeview(int32_t myequipindex, int32_t equiptype);
    void ShowEquipUpgradeview(int32_t myequipindex);
    // Closes every equipment screen and restores the panel.
    void OnClickExitAccessory();

    // ---- buttons ----
    void OnClickedEquip();
    void OnClickedLevelup();
    void OnPointerdownLevelup();
    void OnPointerupLevelup();
    void OnClickedRankup();
    void OnClickedDown();
    void OnClickedAccessory(int32_t slot);
    void OnClickedSkin(int32_t button);
    void OnClickedBuy();
    void OnClickedExit() override;
    void OnClickExit();
    void OnClickedLog() {}
    void OnClickedMarketplanetitem() {}

    // ---- hooks ----
    void Start() override;
    void OnShow() override;
    void FixedUpdate() override;

    // The team screen that opened the detail, through its spaceship hooks; none when it has none.
    csSpaceshipTeamsetting* TeamHooks() const;
    // Tells the team screen over the lobby, if any, that the player's ships changed.
    static void RefreshTeamscreen();

    // Levelled (filed by the reply table): the lobby's figures, the detail and the team screen drawn
    // again; false when the reply names another ship than the one shown.
    bool ShowLevelup(const ZGS_SPACESHIP_LEVELUP_SUCC_U& rec);
    // Bought: the detail shows the new ship, the team screen's list takes it.
    void ShowBought(const ZGS_MYSPACESHIP& record);
    // The level-up's and the purchase's answers, once the reply table applied them; the level-up's
    // true when the shown ship rose.
    bool ProcessLevelup(const csOutcome<ZGS_SPACESHIP_LEVELUP_SUCC_U>& outcome);
    void ProcessBuySpaceship(const csOutcome<ZGS_BUY_SPACESHIP_SUCC_U>& outcome);
    void ShowLackitems();

private:
    eng::Task CoLevelup(bool isbatch);
    eng::Task CoRepeatLevelup();
    eng::Task CoLevelupEffect();
    spaceship::csSpaceshipDoubt m_Buydoubt;  // a purchase whose answer was lost
    eng::Task CoBuySpaceship(int32_t spaceshipindex);
    void OpenMarketplanet();
    eng::GameObject* OpenChildview(const eng::Ref<eng::ObjectTemplate>& tmpl);
    csSpaceshipequipChangeview* OpenEquipChangeview();
    csSpaceshipequipinfo* OpenEquipinfo();
    void RaiseEquippanel();
    eng::GameObject* Cell(int32_t slot) const;
    void PlayModel(bool reinit);
};
