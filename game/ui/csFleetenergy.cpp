/*
 * Draws the energy gauge as a row of cell images with a points label, from two numbers read out of
 * the table and user singletons. Build and BuildCells lay out the nodes; RefreshFleetenergy reads
 * the numbers and hands them to Paint, which keeps no state of its own and can repaint the same
 * row again.
 */
#include "game/ui/csFleetenergy.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/state/csUserManager.h"
#include "game/ui/csTreeBuilder.h"

int32_t csFleetenergy::MaxPoints() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db != nullptr && db->m_Services ? db->m_Services->HEARTMAXCOUNT : 0;
}

int32_t csFleetenergy::Points() {
    const csUserManager* user = csUserManager::INSTANCE.get();
    return user != nullptr ? user->m_iHeartcount : 0;
}

void csFleetenergy::Paint(eng::GameObject* parent, int32_t points, int32_t max) {
    if (parent == nullptr) return;
    // The label is a child too, so BuildCells leaves 11 children: a maximum of 12 gives 11 here,
    // and the Image tests below keep the label out. A negative maximum counts as 0.
    const int cells = std::min(parent->childCount(), std::max(max, 0));
    // With 3 points of 5, cells 0 to 2 get alpha 1, cells 3 and 4 get 0.2, and cells 5 to 9 are
    // switched off below.
    for (int k = 0; k < cells; ++k)
        if (auto* img = parent->GetChild(k)->GetComponent<eng::Image>())
            img->SetColor({1.f, 1.f, 1.f, k < points ? 1.f : kUnlitAlpha});
    // The row is the maximum's cells long: the template's spare cells are no points.
    for (int k = 0; k < parent->childCount(); ++k)
        if (eng::GameObject* cell = parent->GetChild(k); cell->GetComponent<eng::Image>())
            cell->SetActive(k < cells);
    // No art draws the cells: the points held and the maximum in words, after them.
    if (eng::GameObject* words = parent->FindChild(kPointsName))
        if (auto* t = words->GetComponent<eng::Text>())
            t->SetText(eng::Format("{0} / {1}", std::max(points, 0), std::max(max, 0)));
}

void csFleetenergy::RefreshFleetenergy() { Paint(m_tfGaugeparent.get(), Points(), MaxPoints()); }

eng::GameObject* csFleetenergy::BuildCells(const csTreeBuilder& at, const std::string& name) {
    csTreeBuilder cells = at.Node(name);
    for (int k = 0; k < kCells; ++k) cells.Image("Cell" + std::to_string(k));
    // Added last because Paint goes by child index: a label in front would take the first point's
    // place.
    cells.Label(kPointsName);
    return cells;
}

csFleetenergy* csFleetenergy::Build(const csTreeBuilder& at, const std::string& name) {
    csTreeBuilder node = at.Node(name);
    auto* gauge = node.Add<csFleetenergy>();
    gauge->m_tfGaugeparent = BuildCells(node, "Cells");
    return gauge;
}
