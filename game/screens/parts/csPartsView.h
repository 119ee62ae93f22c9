#pragma once
// The parts detail screen: one owned part's picture, tier, description and stats, with the lock
// toggle, the equip button (from the fleet team setting), the stat reroll and the tier-up panel
// where other parts of the same tier are fed to it. Made on demand under the scene's canvas;
// destroys itself when closed.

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
#include "game/ui/csPartsViewBase.h"

namespace eng {
class Button;
class Image;
class Text;
class Toggle;
class Transform;
}  // namespace eng
class csBattleshipsetting;
class csPartsicon;
class csRerollparts;
struct ZGS_LOCK_PARTS_SUCC_U;
struct ZGS_TIERUP_PARTS_SUCC_U;
struct jsPartsTierinfo;

class csPartsView : public csPartsViewBase {
    ENG_MESSAGES(csPartsView, ENG_MSG(OnClickedIcon))

public:
    static constexpr const char* kLockFailText = "시스템 오류입니다. 잠시 후 다시 시도하세요.";
    static constexpr const char* kTierupFailText = "시스템 오류입니다. 잠시 후 다시 시도해주세요.";
    static constexpr const char* kTierupAnimation = "Ani_UI_PartsBoostSuccess";
    static constexpr float kTierupShow = 2.5f;      // seconds of the success presentation
    static constexpr float kDesignHeight = 3556.f;  // screens lower than this scale their content
    static constexpr int kMaterialPerRow = 12;
    static constexpr float kMaterialRowScale = 1.95f;
    static constexpr int kMaterialStartRows = 8;
    // A material slot keeps this box with a copy in it or not: choosing moves nothing beside it.
    static constexpr float kMaterialslotWidth = 130.f, kMaterialslotHeight = 52.f;
    // What the tier-up says it cannot do, or did: {0} the materials needed, {1} those chosen;
    // {0} the part's name, {1} its new tier.
    static constexpr const char* kNeedMaterialsText =
        "Choose {0} materials of the same tier first: {1} chosen.";
    static constexpr const char* kTieredupText = "Tier up done: {0} is now tier {1}.";
    static constexpr const char* kTopTierText = "This part is at its highest tier: it cannot tier up.";

    // The object of the detail screen that started last; none once it is gone.
    inline static eng::Ref<eng::GameObject> INSTANCE;

    ZGS_MYPART m_Partsdata;
    eng::Ref<eng::Image> m_imgParts;
    eng::Ref<eng::Image> m_imgTier;
    std::array<eng::Ref<eng::Text>, 5> m_strStatuses;  // each text's parent is its row
    eng::Ref<eng::Text> m_strInfo;
    std::array<eng::Ref<eng::Text>, 2> m_strResultBoostnum;
    std::array<eng::Ref<eng::Text>, 2> m_strResultBoosttext;
    eng::Ref<csRerollparts> m_Rerollparts;
    eng::Ref<eng::Toggle> m_tglLock;
    bool m_bIgnoreLockevent = false;
    eng::Ref<eng::GameObject> m_btnEquip;  // child "enable" / child "text" holds the label
    bool m_bFromTeamsetting = false;
    eng::Ref<csBattleshipsetting> m_Fleetsetting;
    int32_t m_iSpaceshipindex = 0;
    std::string m_strSpaceshiprank;
    bool m_bEquipped = false;
    bool m_bRequesting = false;
    bool m_bPausedpreview = false;        // the opening paused a running preview: the exit restarts it
    eng::Ref<eng::Button> m_btnLevelsup;  // child "enable"
    eng::Ref<eng::Button> m_btnStatus;

    // ---- the tier-up panel ----
    eng::Ref<eng::GameObject> m_btnTierupbutton;  // child "enable": the ready look
    eng::Ref<eng::Text> m_strTierupwords;         // the start button's words: the materials chosen
    eng::Ref<eng::GameObject> m_objStatuspan;
    eng::Ref<eng::GameObject> m_objPartslistpan;
    std::vector<eng::Ref<eng::GameObject>> m_objUsepartsicons;  // child 0 background, child 1 a copy
    eng::Ref<eng::Transform> m_tfPartsparent;
    std::vector<eng::Ref<csPartsicon>> m_lstMaterialicons;
    int32_t m_iSortmode = 0;  // 0 number, 1 level
    std::array<bool, 6> m_bSortdescending{};
    std::array<eng::Ref<eng::Image>, 2> m_imgSelectedSorticons;
    std::array<eng::Ref<eng::Image>, 2> m_imgDisableSorticons;
    std::array<eng::Ref<eng::Button>, 4> m_btnSorts;  // entries may be empty

    void Start() override;
    void FixedUpdate() override;
    void OnClickedExit() override;
    void OnDestroy() override;

    void InitPartsview(const ZGS_MYPART& record, int32_t tierup, bool fromTeamsetting,
                       csBattleshipsetting* fleetsetting, int32_t spaceshipindex,
                       const std::string& spaceshiprank) override;
    void RefreshPartsview(const ZGS_MYPART& record);
    void OnClickedLock(bool isOn);
    void OnClickedEquip();
    void OnClickRerollparts();
    void ShowStatusline(int32_t slot);

    // ---- tier-up ----
    void OnClickLevelupparts(int32_t unused);
    void OnClickedStatus();
    void OnClickedIcon(eng::GameObject* icon);
    void OnClickedAutoselect();
    void OnClickedTierupStart();
    void OnClickedSortnumnber() { OnClickedMaterialsort(0); }
    void OnClickedSortlevel() { OnClickedMaterialsort(1); }
    void BuildMateriallist();
    bool CheckTierupReady();
    int CompareMaterials(const csPartsicon& a, const csPartsicon& b) const;

    // The label of fleet team k: "TEAM 1", "STRIKER A", "STRIKER B"; empty outside 0..2.
    static std::string TeamLabel(int32_t team);

private:
    eng::Task CoRevealStatusline(int32_t slot);
    eng::Task CoLockParts(bool lock, int32_t uniqindex);
    void ShowLockParts(const ZGS_LOCK_PARTS_SUCC_U& rec);
    // A lock's and a tier-up's answers, once the reply table applied them.
    void ProcessLockReply(const csOutcome<ZGS_LOCK_PARTS_SUCC_U>& outcome);
    void ProcessTierupReply(const csOutcome<ZGS_TIERUP_PARTS_SUCC_U>& outcome);
    // The toggle shows the record's lock state; the change event this raises is dropped.
    void SyncLockToggle();
    void SetLockInteractable(bool value) const;
    void DrawEquipButton();

    void OnClickedMaterialsort(int32_t mode);
    void ResetMaterialgrid();
    void ClearMaterialcopies();
    // The tier row that the part's tier-up reaches, or none (tier 9, a tier outside 1..9).
    std::shared_ptr<const jsPartsTierinfo> NextTierRow() const;
    int32_t ChosenCount() const;
    // The start button's count of materials chosen and the empty slots' words.
    void ShowTierupwords();
    // Puts a copy of the icon into the first material slot holding only its background.
    void AddMaterialcopy(const csPartsicon& icon, int32_t slot = -1);
    eng::Task CoArrangeMaterials();
    eng::Task CoTierupParts();
    eng::Task CoTierupSuccess(ZGS_MYPART upgraded);
};
