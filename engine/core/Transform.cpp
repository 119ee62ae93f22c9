/*
 * Converts between an object's local values and world space by walking the parent chain, and
 * places screen objects against their parent's rect. World setters turn their argument into a
 * local value and go through the local setters, whose StaleTree call drops the kept world values
 * here and below; position() and rotation() fill them again when read. Hierarchy calls are passed
 * on to the GameObject. A RectTransform does not store its anchored position but derives it from
 * the local position, the anchors and the parent's rect.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace eng {

namespace {
// A zero scale has no inverse, so a flattened axis reads back as 0 instead of infinity or NaN.
float SafeDiv(float a, float b) { return b == 0.f ? 0.f : a / b; }
}  // namespace

Transform::Transform() = default;

Vector3 Transform::TransformPoint(Vector3 p) const {
    // Scale, then rotation, then offset; InverseTransformPoint undoes them in the opposite order.
    const Vector3 q = m_localPosition + m_localRotation * Vector3::Scale(m_localScale, p);
    const Transform* up = parent();
    return up ? up->TransformPoint(q) : q;
}

Vector3 Transform::InverseTransformPoint(Vector3 w) const {
    const Transform* up = parent();
    // The ancestors are undone first. With a parent at x 10 scaled by -2, world x 4 becomes (4 -
    // 10) / -2 = 3 in its space.
    const Vector3 pp = up ? up->InverseTransformPoint(w) : w;
    const Vector3 v = Quaternion::Inverse(m_localRotation) * (pp - m_localPosition);
    return {SafeDiv(v.x, m_localScale.x), SafeDiv(v.y, m_localScale.y), SafeDiv(v.z, m_localScale.z)};
}

void Transform::StaleTree(bool rotations) noexcept {
    m_positionKept = false;
    if (rotations) m_rotationKept = false;
    if (GameObject* g = gameObject())
        for (const auto& child : g->m_children)
            if (Transform* t = child->m_transform) t->StaleTree(rotations);
}

Vector3 Transform::position() const {
    if (m_positionKept) return m_worldPosition;
    const Transform* up = parent();
    // TransformPoint works from the local values above, so the parent's own kept position is
    // neither used nor filled.
    m_worldPosition = up ? up->TransformPoint(m_localPosition) : m_localPosition;
    m_positionKept = true;
    return m_worldPosition;
}

void Transform::SetPosition(Vector3 p) {
    const Transform* up = parent();
    SetLocalPosition(up ? up->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    if (m_rotationKept) return m_worldRotation;
    const Transform* up = parent();
    // Unlike position(), this reads the parent's rotation(), which keeps a value at each level on
    // the way up.
    m_worldRotation = up ? up->rotation() * m_localRotation : m_localRotation;
    m_rotationKept = true;
    return m_worldRotation;
}

void Transform::SetRotation(Quaternion q) {
    const Transform* up = parent();
    // Solves parent * local = q for local; the inverse must stand on the left.
    SetLocalRotation(up ? Quaternion::Inverse(up->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
    const Transform* up = parent();
    return up ? Vector3::Scale(up->lossyScale(), m_localScale) : m_localScale;
}

// Replaces the whole rotation, whatever it was before; a zero `dir` gives the identity.
void Transform::SetUp(Vector3 dir) { SetRotation(Quaternion::FromToRotation(Vector3::up(), dir)); }
void Transform::SetRight(Vector3 dir) { SetRotation(Quaternion::FromToRotation(Vector3::right(), dir)); }

void Transform::Translate(Vector3 delta, Space space) {
    // The delta is turned by the world rotation but not scaled, so its length stays in world
    // units.
    if (space == Space::Self) delta = rotation() * delta;
    SetPosition(position() + delta);
}

void Transform::Rotate(Vector3 e, Space space) {
    const Quaternion q = Quaternion::Euler(e);
    // Self appends the turn on the right, about the object's own axes; World puts it on the left
    // of the world rotation, about the world axes.
    if (space == Space::Self)
        SetLocalRotation(m_localRotation * q);
    else
        SetRotation(q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

Transform* Transform::parent() const noexcept {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? p->transform() : nullptr;
}

Transform* Transform::root() const noexcept { return gameObject()->root()->transform(); }

void Transform::SetParent(Transform* p, bool keepWorld) {
    gameObject()->SetParent(p ? p->gameObject() : nullptr, keepWorld);
}

int Transform::childCount() const noexcept { return gameObject()->childCount(); }

Transform* Transform::GetChild(int index) const noexcept {
    GameObject* c = gameObject()->GetChild(index);
    return c ? c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* c = gameObject()->FindChild(path);
    return c ? c->transform() : nullptr;
}

int Transform::GetSiblingIndex() const noexcept { return gameObject()->GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject()->SetSiblingIndex(index); }
void Transform::SetAsFirstSibling() { gameObject()->SetAsFirstSibling(); }
void Transform::SetAsLastSibling() { gameObject()->SetAsLastSibling(); }

bool Transform::IsChildOf(const Transform* ancestor) const noexcept {
    return ancestor && gameObject()->IsChildOf(ancestor->gameObject());
}

void Transform::DetachChildren() {
    // Each pass takes the first child out of the list, so index 0 is then the next one.
    GameObject* g = gameObject();
    while (g->childCount() > 0) g->GetChild(0)->SetParent(nullptr, true);
}

// ---- RectTransform ----

static Rect ParentRect(const RectTransform& r) {
    const Transform* p = r.parent();
    const auto* pr = dynamic_cast<const RectTransform*>(p);
    return pr ? pr->rect() : Rect{};
}

Rect RectTransform::rect() const {
    const Rect pr = ParentRect(*this);
    // The anchor span takes its share of the parent and the size delta is added: 800 * (1 - 0) -
    // 40 = 760.
    const float w = pr.width * (m_anchorMax.x - m_anchorMin.x) + m_sizeDelta.x;
    const float h = pr.height * (m_anchorMax.y - m_anchorMin.y) + m_sizeDelta.y;
    return {-m_pivot.x * w, -m_pivot.y * h, w, h};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect pr = ParentRect(*this);
    // The pivot picks a point between the two anchors; when they coincide it has no effect. Anchor
    // (0, 1) in an 800 x 600 parent with a centred pivot gives (-400, 300).
    const float ax = m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x;
    const float ay = m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 lp = localPosition();
    // Changing the anchors or the parent's size changes this result while the local position stays
    // put.
    return Vector2{lp.x, lp.y} - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    const Vector2 ref = AnchorReference();
    const Vector3 lp = localPosition();
    SetLocalPosition({p.x + ref.x, p.y + ref.y, lp.z});
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    // Solves rect() for the size delta; the pivot point does not move, so the rect grows or
    // shrinks around it.
    const Rect pr = ParentRect(*this);
    if (horizontal)
        m_sizeDelta.x = size - pr.width * (m_anchorMax.x - m_anchorMin.x);
    else
        m_sizeDelta.y = size - pr.height * (m_anchorMax.y - m_anchorMin.y);
}

}  // namespace eng
