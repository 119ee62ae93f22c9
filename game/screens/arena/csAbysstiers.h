#pragma once
// The abyss tiers and their rewards: a tier row of the ranking's list, the tier-change view, the
// reward information and the small season widget.

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/ui/csPrefabEng.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class csAbysstieritem : public csPrefabEng {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Abysstieritem";

    eng::Ref<eng::Image> m_imgMytiermark1;
    eng::Ref<eng::GameObject> m_objHere;
    eng::Ref<eng::Text> m_strName, m_strMyhighscore, m_strMyrank, m_strNexttier, m_strPrevtier, m_strAlim;
    std::array<eng::Ref<eng::Image>, 4> m_imgRewardicons;
    std::array<eng::Ref<eng::Image>, 2> m_imgRewardskins;

    void InitAbysstieritem(int32_t tier, bool here, int32_t rank, int32_t points, int32_t upper,
                           int32_t lower);
};

class csAbysstieralimView : public csUIView {
public:
    eng::Ref<eng::Image> m_imgPrevtiermark;
    eng::Ref<eng::Text> m_strPrevPercentile;
    eng::Ref<eng::Image> m_imgNexttiermark;
    eng::Ref<eng::Text> m_strNextPercentile;
    std::array<eng::Ref<eng::Image>, 4> m_imgRewardicons;
    std::array<eng::Ref<eng::Image>, 2> m_imgRewardskins;
    int64_t m_lRemainseconds = 0;
    eng::Ref<eng::Text> m_strRemaintime;
    std::array<eng::Ref<eng::GameObject>, 2> m_objOperators;

    void Start() override;
    void OnHide() override;
    void InitTieralimView(int32_t oldtier, int32_t oldrank, double oldpercentile, int32_t tier, int32_t rank,
                          double percentile);

private:
    eng::Task CoRemaintime();
};

class csAbyssrewardalimView : public csUIView {
public:
    int64_t m_lRemainseconds = 0;
    eng::Ref<eng::Text> m_strRemaintime;
    std::array<eng::Ref<eng::GameObject>, 4> m_objOperators;
    std::array<int32_t, 2> m_iRewardskins{};
    std::array<int32_t, 2> m_iRewardoperators{};

    void Start() override;
    void OnClickedShowoperator(int32_t index);
};

class csAbyssminialim : public eng::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Abyssminialim";

    int64_t m_lRemainseconds = 0;
    eng::Ref<eng::Text> m_strDate;
    eng::Ref<eng::Image> m_imgMark;

    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Task CoRemaintime();
};

namespace abyss {
// The skin number the operator view takes for a reward character: 6 for the operator's first
// skin resource of item kind 10 whose character is `character`, c + 14 for the c-th (from 0)
// after it; 0 without a match.
int32_t RewardSkin(int32_t operatorindex, std::string_view character);
}  // namespace abyss
