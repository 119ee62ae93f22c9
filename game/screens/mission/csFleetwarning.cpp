/*
 * Works out which warning boxes two energy values call for and rebuilds a parent's children to
 * match. Boxes only makes the list, which a caller hands to Build with a parent and a template.
 */
#include "game/screens/mission/csFleetwarning.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"

namespace fleetwarning {

namespace {

eng::Color Html(std::string_view text) {
    eng::Color c{1.f, 1.f, 1.f, 1.f};
    eng::ParseHtmlString(text, c);
    return c;
}

}  // namespace

// The boxes hold views of the keys, not copies, so the text behind bothOut1 and bothOut2 must
// outlive the returned list.
std::vector<Box> Boxes(int32_t energyA, int32_t energyB, std::string_view bothOut1,
                       std::string_view bothOut2) {
    if (energyA != 0 && energyB != 0) return {};
    if (energyA != 0) return {{Html("#DBBE00"), "csAutomodeinfo1-3"}};
    if (energyB != 0) return {{eng::Color{1.f, 1.f, 1.f, 1.f}, "csAutomodeinfo1-4"}};
    const eng::Color red = Html("#DB0000");
    return {{red, bothOut1}, {red, bothOut2}};
}

void Build(eng::GameObject* parent, const eng::ObjectTemplate* tmpl, const std::vector<Box>& boxes) {
    if (parent == nullptr) return;
    // Backwards, so the remaining indices hold even if a child leaves the list at once. Clearing
    // before the template check leaves the parent empty when there is no template.
    for (int i = parent->childCount() - 1; i >= 0; --i) eng::Destroy(parent->GetChild(i));
    if (tmpl == nullptr) return;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    for (const Box& box : boxes) {
        eng::GameObject* obj = eng::Instantiate(tmpl, parent);
        if (obj == nullptr) continue;
        obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
        obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        if (auto* img = obj->GetComponent<eng::Image>()) img->SetColor(box.color);
        if (obj->childCount() > 1)
            if (auto* label = obj->GetChild(1)->GetComponent<eng::Text>())
                label->SetText(db ? db->m_Popupcodes.GetText(box.key) : std::string());
    }
}

}  // namespace fleetwarning
