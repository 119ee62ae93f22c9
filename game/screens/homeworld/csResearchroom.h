#pragma once
// The research room: fourteen abilities with their levels, the research button that lets the
// server raise one for a research point, the result popup, and the history of what is researched
// grouped by type. A tap on an ability opens the level-up panel inside the room.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/state/csOutcome.h"
#include "game/ui/csTouchpopup.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng
struct jsAbilityinfo;
struct ZGS_RESEARCH_LEVELUP_SUCC_U;
class csResearchLevelupPopup;

// Lobby window 3 is told by name that a research level changed.
void NotifyResearchChanged();

class csResearhpopup : public csTouchpopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Researchpopup";

    eng::Ref<eng::Text> m_strTitle, m_strContent;

    void InitResearchpopup(const jsAbilityinfo& row, eng::GameObject* icon, const std::u16string& levelchar,
                           int32_t levels);
    // Closes on the first step after a press, from the first step on; destroyed, not hidden.
    void FixedUpdate() override;

private:
    eng::Task CoFillGauge(eng::Ref<eng::Image> gauge, float target);
};

class csResearchhistory : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Researchhistory";
    static constexpr const char* kEntryPath = "Prefabs/UI/Researchhistoryicon";

    std::array<eng::Ref<eng::GameObject>, 4> m_tfResearchlist;
    eng::ObjectTemplate* m_pfHistoryicon = nullptr;
    std::array<eng::Ref<eng::GameObject>, 4> m_objNoresearch;

    void InitResearchhistory(const std::u16string& levels);
    void OnClickedExit() override;

private:
    void FillHistory(const std::u16string& levels);
};

class csResearchroom : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Researchroom";
    static constexpr const char* kIconPath = "Prefabs/UI/Researchicon";
    static constexpr int32_t kAbilities = 14;
    static constexpr const char* kNoPoint = "연구 포인트가 부족합니다.";
    static constexpr const char* kNoItem = "아이템이 부족합니다.";

    eng::ObjectTemplate* m_pfResearchhistory = nullptr;
    eng::ObjectTemplate* m_pfResearchpopup = nullptr;
    std::array<eng::Ref<eng::GameObject>, kAbilities> m_objAbilityicons;
    eng::Ref<eng::Text> m_strMypoint;
    eng::Ref<csResearchLevelupPopup> m_LevelupPopup;

    void InitResearchroom();
    void OnClickedResearchstart();
    void OnClickedIcon(int32_t n);
    void OnClickedResearchhistory();
    void OnClickedExit() override;
    eng::Task CoResearchLevelup();
    void ShowResearchLevelup(const ZGS_RESEARCH_LEVELUP_SUCC_U& rec);
    void ProcessResearchLevelup(const csOutcome<ZGS_RESEARCH_LEVELUP_SUCC_U>& outcome);

    // An ability icon's level text and gauge.
    static void DrawLevel(eng::GameObject* icon, int32_t level, float gauge);
};
