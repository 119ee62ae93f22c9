#pragma once
// The targeted operator choice of the normal gate: up to eight operators, two per element, kept in
// the device's preferences ("GACHYA.OPERATORSELECT.1" to ".8"); a limited pull sends them.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class csGachyagate;
class csGachyaOperatorselect;

// The operators of one element, at most seven.
class csOperatorselectitem : public eng::Component {
public:
    static constexpr int32_t kMaxOperators = 7;

    int32_t m_iElement = 0;
    std::array<int32_t, kMaxOperators> m_iElementoperators{};
    int32_t m_iOperatorcount = 0;
    std::array<eng::Ref<eng::Image>, kMaxOperators> m_imgOperators;
    eng::Ref<eng::Text> m_strCount;
    eng::Ref<csGachyaOperatorselect> m_lpParent;

    void Start() override { CreateGroup(); }
    // Lists the element's operators but the pickup gate's featured one.
    void CreateGroup();
    void InitSelectitem();
    void OnClickedIcon(int32_t position);

private:
    void ShowCount();
};

class csGachyaOperatorselect : public csUIView {
public:
    static std::string Key(int32_t slot) { return "GACHYA.OPERATORSELECT." + std::to_string(slot + 1); }

    std::array<int32_t, 8> m_iOperatorindexes{};
    std::array<eng::Ref<eng::Image>, 8> m_imgSelectedoperators;
    eng::Ref<csGachyagate> m_lpParent;
    eng::Ref<eng::GameObject> m_tfOperatorselectParent;
    eng::Ref<eng::GameObject> m_tfSelectedElementalParent;
    std::array<eng::Ref<csOperatorselectitem>, 4> m_Operatorselectitems;

    void InitGachyaOperatorselect();
    void SetSelectoperator(int32_t slot, int32_t operatorindex);
    void OnClickedSortelemental();
    void OnClickedComplete();

private:
    void ShowChoice(int32_t slot, int32_t operatorindex);
};
