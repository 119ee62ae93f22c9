#pragma once
// The end of an arena battle, for both arenas: won or lost, the new points with the grade ladder
// around them, the points and streak bonus, the coins (solo), the battle figures, and for the
// three-on-three both names, both sides' ships with comparison bars and a demotion warning.

#include <array>
#include <cstdint>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csBattleendArgs.h"
#include "game/ui/csPrefabEng.h"

namespace eng {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace eng
class csSpaceshipicon;

class csPvpsoloresult : public csPrefabEng {
    ENG_MESSAGES(
        csPvpsoloresult,
        (::eng::detail::MessageEntry{"StartCompleteSolo",
                                     &::eng::detail::InvokeHandler<&csPvpsoloresult::OnStartCompleteSolo>}),
        (::eng::detail::MessageEntry{"StartComplete3on3",
                                     &::eng::detail::InvokeHandler<&csPvpsoloresult::OnStartComplete3on3>}))

public:
    static constexpr const char* kTemplatePath = "csPvpsoloresult";

    eng::Ref<eng::GameObject> m_objSoloback, m_obj3on3back;
    eng::Ref<eng::Text> m_strMyscore;
    eng::Ref<eng::Text> m_strSoloLevel, m_str3on3Level;
    eng::Ref<eng::Image> m_imgMymark, m_imgMy3on3mark;
    std::array<eng::Ref<eng::GameObject>, 3> m_objMark;
    std::array<eng::Ref<eng::Text>, 4> m_strLeaguenames, m_strLeaguescores;
    eng::Ref<eng::Image> m_imgVictory;
    eng::Ref<eng::Image> m_imgStreak;
    std::array<eng::Ref<eng::Text>, 2> m_strRewardpoint;
    std::array<eng::Ref<eng::Image>, 2> m_imgRewardpoint;
    std::array<eng::Ref<eng::Text>, 2> m_strRewardcoin;
    eng::Ref<eng::Text> m_strDegrademessage;
    std::array<eng::Ref<eng::Text>, 3> m_strBattledatas;
    eng::Ref<eng::Text> m_strMyname, m_strEnemyname;
    std::array<eng::Ref<csSpaceshipicon>, 3> m_MySpaceshipicons, m_EnemySpaceshipicons;
    // The items the battle's end reply gave, a cell each under their heading; hidden when none.
    eng::Ref<eng::GameObject> m_tfRewarditems;
    std::array<eng::Ref<eng::Slider>, 3> m_sldMyHitdatas, m_sldMyDamagedatas, m_sldMyHealdatas;
    std::array<eng::Ref<eng::Slider>, 3> m_sldEnemyHitdatas, m_sldEnemyDamagedatas, m_sldEnemyHealdatas;

    void OnCreate() override;
    void FixedUpdate() override;
    void StartCompleteSolo(const csPvpResultArgs& args);
    void StartComplete3on3(const csPvpResultArgs& args);
    void ShowRewards(int32_t mode, bool won, int32_t points, int32_t coins, int32_t streakkind,
                     int32_t streakpoints, int32_t streakcoins);
    void ShowRewarditems(const std::vector<ZGS_MYITEM>& items);
    void OnClickedExit();

private:
    void OnStartCompleteSolo(const csPvpResultArgs* args);
    void OnStartComplete3on3(const csPvpResultArgs* args);
    // Ladder element 1 from the reached row, 0, 2 and 3 from its neighbours.
    void ShowLadder(int32_t mode, const csRow& reached);
    // A new-mail count above 0 joins the player's.
    static void CountNewmails(int32_t newmails);
};
