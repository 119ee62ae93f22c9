#include "game/ui/csLadderBand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace csLadderBand {

namespace {

// World x of the middle of an object's rect (its position when it has none).
float CentreX(const eng::GameObject& g) {
    const eng::Transform* t = g.transform();
    if (const eng::RectTransform* rt = g.rectTransform()) {
        const eng::Vector2 c = rt->rect().center();
        return t->TransformPoint({c.x, c.y, 0.f}).x;
    }
    return t->position().x;
}

// World units per band unit: the canvas's world height over the band's. Without a canvas the
// world's own units are taken.
float WorldPerUnit(const eng::GameObject& row) {
    const eng::Canvas* canvas = row.GetComponentInParent<eng::Canvas>();
    if (canvas == nullptr) return 1.f;
    const eng::Canvas* root = canvas->rootCanvas();
    const float height = root->size().y * root->gameObject()->transform()->lossyScale().y;
    return height > 0.f ? height / kCanvasHeight : 1.f;
}

}  // namespace

float RowX(const eng::GameObject& row) {
    const eng::GameObject* viewport = row.parent() != nullptr ? row.parent()->parent() : nullptr;
    if (viewport == nullptr) return 0.f;
    return (row.transform()->position().x - CentreX(*viewport)) / WorldPerUnit(row);
}

bool InBand(const eng::GameObject& row) {
    const float x = RowX(row);
    return x >= kLeft && x <= kRight;
}

void ShowRowsInBand(eng::GameObject* rows) {
    if (rows == nullptr) return;
    for (int i = 0; i < rows->childCount(); ++i) {
        eng::GameObject* row = rows->GetChild(i);
        if (eng::GameObject* content = row->GetChild(0)) content->SetActive(InBand(*row));
    }
}

}  // namespace csLadderBand
