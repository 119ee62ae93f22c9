#pragma once
// A poly-line, recorded rather than drawn: its points, widths and colours.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/text/Color.h"

namespace eng {

struct Material;

class LineRenderer : public Component {
public:
    int positionCount() const noexcept { return static_cast<int>(m_positions.size()); }
    // Negative counts as 0; new points are (0, 0, 0).
    void SetPositionCount(int n);
    // Out-of-range indexes are ignored (Get gives (0, 0, 0)).
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const Vector3* points, int count);
    const std::vector<Vector3>& positions() const noexcept { return m_positions; }

    float startWidth = 1.f;
    float endWidth = 1.f;
    float widthMultiplier = 1.f;
    Color startColor{1.f, 1.f, 1.f, 1.f};
    Color endColor{1.f, 1.f, 1.f, 1.f};
    bool useWorldSpace = true;
    bool loop = false;
    int sortingOrder = 0;

    Material* material() const noexcept { return m_material.get(); }
    void SetMaterial(Material* m);

private:
    std::vector<Vector3> m_positions;
    Ref<Material> m_material;
};

}  // namespace eng
