#pragma once
// The banner of boss waves and duels: mission and wave numbers, the battle
// kind's marks, the boss operator's figures and line, then the banner's end
// hands over to the battle manager, which starts the wave.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/ui/csPrefabEng.h"

namespace eng {
class Image;
class SkeletonGraphic;
class Text;
}  // namespace eng
class csSpeech;

class csBattlestart : public csPrefabEng {
public:
    static constexpr int32_t kBosslineKind = 14;  // the speech table's boss-appearance lines
    static constexpr const char* kItemboxSound = "Sound/QELM_SE_00_GAIN_ITEMBOX";

    eng::Ref<eng::Text> m_strMissionnum;
    eng::Ref<eng::Text> m_strCurwave;
    eng::Ref<eng::Text> m_strTotalwave;
    std::array<eng::Ref<eng::Text>, 2> m_strBossname;
    eng::Ref<eng::SkeletonGraphic> m_sgBossship;
    std::array<eng::Ref<eng::SkeletonGraphic>, 3> m_sgBossoperators;
    eng::Ref<eng::Image> m_imgBossicon;
    eng::Ref<eng::Image> m_imgBosstag;
    eng::Ref<csSpeech> m_Speech;
    eng::Ref<eng::Image> m_imgSolobattle;
    eng::Ref<eng::Image> m_img3on3battle;
    eng::Ref<eng::Image> m_imgDuel;
    eng::Ref<eng::Image> m_imgMission;
    eng::Ref<eng::Image> m_imgWave;

    // The last two values are not read. Always true.
    bool StartBattleAni(std::string_view missiontext, int32_t missionindex, int32_t curwave,
                        int32_t totalwave, bool isboss, int32_t operatorindex, int32_t battletype,
                        int32_t stage, std::string_view text);

    // The banner animation StartBattleAni picks.
    static const char* BannerAni(int32_t battletype, bool isboss, int32_t curwave);
    // A random boss line of the operator, or none (empty).
    static std::string Bossline(int32_t operatorindex);

private:
    eng::Task CoBattleAni(bool isboss, int32_t operatorindex, bool firstwave, bool lastwave, bool isgoblin);
};
