/*
 * Declares a striker's rank-up screen as a ladder view, a row prefab and a result view. The ladder
 * view holds the record and deals with a rank-up's request and outcome, while a row keeps one
 * step's data and takes the tap. The result view has a row of its own to show the finished step.
 * Level-up rows pass through these calls as plain pointers, so the table behind them must outlive
 * their use here.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csOutcome.h"
#include "game/ui/csPrefabEng.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class Image;
class ObjectTemplate;
class ScrollRect;
class Slider;
class Text;
}  // namespace eng
struct jsStrikerdata;
struct jsStrikerlevelupinfo;
struct ZGS_RANKUP_MYSTRIKER_SUCC_U;
class csStrikerInfo;
class csStrikerStatus;
class csStrikerrankupresult;

// The grade ladder of one striker: one step row per rank-up, step markers and a slider; only the
// next step with its level and materials met can be confirmed.
class csStrikerRankupview : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/StrikerRankupView";
    static constexpr const char* kRowTemplatePath = "Prefabs/UI/Pieces/Strikerrankupitem";
    static constexpr const char* kNemoTemplatePath = "Prefabs/UI/Pieces/Strikerrankupnemo";
    static constexpr const char* kLevelText = "필요 레벨에 도달하지 못했습니다.";

    std::map<std::string, int32_t> m_hashRankorders;
    // Held by value, so a change in the user's striker table does not reach the ladder until this
    // copy is set again.
    ZGS_MYSTRIKER m_Mystriker;
    int32_t m_iWeaponindex = 0;
    eng::Ref<eng::GameObject> m_tfRankupitemParent;
    eng::Ref<eng::ObjectTemplate> m_pfRankupitem;
    eng::Ref<eng::ScrollRect> m_srRankuptable;
    eng::Ref<eng::ObjectTemplate> m_pfNemo;
    eng::Ref<eng::GameObject> m_tfNemoparent;
    eng::Ref<eng::Slider> m_sldLader;
    eng::Ref<csStrikerrankupresult> m_RankupResult;
    // The start position of the last fill (0 when the ladder has two rows or fewer).
    float m_fStartposition = 0.f;

    void Awake() override;
    void InitStrikerrankupview(const ZGS_MYSTRIKER& record, const jsStrikerdata& kind);
    void Rankup(const std::string& target, const jsStrikerlevelupinfo* row, const jsStrikerlevelupinfo* prev);
    void OnLaderChanged(float value);
    void OnRanklistChanged();
    void OnClickedExit() override;
    // The code picks the text: 1 gives kLevelText, 0 a general system error, and 101 names the
    // missing item.
    void ShowRankupRefusal(int32_t code);
    void ShowRankup(const ZGS_RANKUP_MYSTRIKER_SUCC_U& rec, const jsStrikerlevelupinfo* row,
                    const jsStrikerlevelupinfo* prev);
    // A rank-up's answer, once the reply table applied it.
    void ProcessRankup(const csOutcome<ZGS_RANKUP_MYSTRIKER_SUCC_U>& outcome, const jsStrikerlevelupinfo* row,
                       const jsStrikerlevelupinfo* prev);

    // The weapon number of a kind (ATTACKDATA1 of its step-0 weapon), 0 without one.
    static int32_t WeaponIndex(int32_t strikerindex);

private:
    eng::Task CoScrollRanklist(float position);
    // The target is taken by value because the coroutine runs on after its caller has returned.
    // The two row pointers are only borrowed and must stay valid until the answer is handled.
    eng::Task CoRankupMystriker(std::string target, const jsStrikerlevelupinfo* row,
                                const jsStrikerlevelupinfo* prev);
    eng::ScrollRect* List() const;
};

class csStrikerrankupitem : public csPrefabEng {
public:
    eng::Ref<csStrikerRankupview> m_Rankupview;
    const jsStrikerlevelupinfo* m_lpLevelupinfo = nullptr;
    const jsStrikerlevelupinfo* m_lpPrevlevelupinfo = nullptr;
    eng::Ref<csStrikerInfo> m_Strikerinfo;
    eng::Ref<csStrikerStatus> m_Strikerstatus;
    eng::Ref<eng::Text> m_strLimitlevel;
    eng::Ref<eng::Text> m_strAttackbonus;
    eng::Ref<eng::Image> m_imgUnlockskill;
    eng::Ref<eng::Image> m_imgRank;
    eng::Ref<eng::Text> m_strCurlevel;
    eng::Ref<eng::Text> m_strNeedlevel;
    // Slots beyond the step's materials are switched off: a step with two materials leaves index 2
    // inactive.
    std::array<eng::Ref<eng::GameObject>, 6> m_objNeeditems;
    eng::Ref<eng::GameObject> m_btnRankup;
    eng::Ref<eng::Text> m_strDisable;

    // At most one of current and done holds for a step. For grade A on the nine-grade ladder, rows
    // 0 to 3 are done, row 4 is current and rows 5 to 7 come later.
    void InitStrikerrankupitem(csStrikerRankupview* view, const ZGS_MYSTRIKER& record,
                               const jsStrikerdata& kind, const jsStrikerlevelupinfo* row,
                               const jsStrikerlevelupinfo* prev, bool current, bool done,
                               int32_t weaponindex);
    // Sends nothing while the cover is on, nor for an uncovered step that is not the next one.
    void OnClickedRankup();
};

class csStrikerrankupresult : public csUIView {
public:
    eng::Ref<csStrikerrankupitem> m_Strikerrankupitem;
    eng::Ref<eng::GameObject> m_objStriker;

    void InitRankupResult(const ZGS_MYSTRIKER& record, csStrikerRankupview* view, const jsStrikerdata& kind,
                          const jsStrikerlevelupinfo* row, const jsStrikerlevelupinfo* prev,
                          int32_t weaponindex);
};
