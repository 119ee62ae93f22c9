#pragma once
// Everything a mission can give, from its wave rows: the first-clear rewards, then the drops of
// ordinary and of boss waves grouped by drop grade, rarest first. Opened by the briefing.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/text/Color.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csPrefabEng.h"

namespace eng {
class GameObject;
class ObjectTemplate;
class Text;
}  // namespace eng

class csDropitemsPopup : public csPrefabEng {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Dropitemspopup";
    static constexpr const char* kCellTemplatePath = "Prefabs/UI/Pieces/Dropitem";
    static constexpr float kCellWidth = 130.f;
    static constexpr int kGrades = 4;  // 0 normal .. 3 epic

    eng::Ref<eng::Text> m_strTitle;
    eng::Ref<eng::GameObject> m_tfItemsparent1;  // first clear
    eng::Ref<eng::GameObject> m_tfItemsparent2;  // ordinary waves
    eng::Ref<eng::GameObject> m_tfItemsparent3;  // boss waves
    eng::Ref<eng::ObjectTemplate> m_pfDropitem;

    void InitDropitemsPopup(int32_t mission, bool cleared);
    void OnClickedExit();
    void FixedUpdate() override;

    static const char* GradeName(int grade);
    // The grade's background: the services colour with the grade's alpha.
    static eng::Color GradeColor(int grade);

private:
    // One section's drops of one grade; repeats are dropped as they are collected.
    struct Drops {
        std::vector<int32_t> items;
        std::vector<std::pair<int32_t, int32_t>> parts;  // parts index, tier
        std::map<int32_t, std::string> operatorequips;   // index -> first grade code seen
        std::map<int32_t, std::string> spaceshipequips;
    };
    std::array<std::array<Drops, kGrades>, 2> m_Drops;  // [0 boss wave, 1 ordinary wave][grade]

    void Collect(const csRow& row);
    void LayoutSection(int section, eng::GameObject* container, const char* title);
    void LayoutFirstclear(const csRow& first, bool cleared);
    eng::GameObject* NewCell(eng::GameObject* container, int& count);
    static void TitleCell(eng::GameObject* cell, int count, const char* title, bool line);
};
