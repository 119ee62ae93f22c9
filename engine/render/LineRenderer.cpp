/*
 * Stores a line's points and material, with counts and indexes checked before the vector is
 * touched.
 */
#include "engine/render/LineRenderer.h"

#include "engine/resources/Resources.h"

namespace eng {

void LineRenderer::SetPositionCount(int n) { m_positions.resize(n > 0 ? static_cast<std::size_t>(n) : 0u); }

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_positions.size()) return;
    m_positions[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_positions.size()) return {};
    return m_positions[static_cast<std::size_t>(index)];
}

// Replaces all points; null or a count below 1 empties the line. The array must hold count points
// and must not be this line's own positions(), which assign cannot read from.
void LineRenderer::SetPositions(const Vector3* points, int count) {
    if (!points || count <= 0) {
        m_positions.clear();
        return;
    }
    m_positions.assign(points, points + count);
}

void LineRenderer::SetMaterial(Material* m) { m_material = m; }

}  // namespace eng
