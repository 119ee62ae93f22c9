#pragma once
// Position, rotation and scale of an object relative to its parent.
// The hierarchy itself lives in GameObject; the transform offers the same
// look-ups in transform terms. The world position and rotation are computed
// through the parent chain when first read and kept until a local value of
// the transform or of one above it changes, or the object changes parent:
// a read gives the same value as computing afresh.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace eng {

enum class Space { Self, World };

class Transform : public Component {
public:
    Transform();

    // ---- local ----
    Vector3 localPosition() const noexcept { return m_localPosition; }
    void SetLocalPosition(Vector3 p) noexcept {
        m_localPosition = p;
        StaleTree(false);
    }
    Quaternion localRotation() const noexcept { return m_localRotation; }
    void SetLocalRotation(Quaternion q) noexcept {
        m_localRotation = q;
        StaleTree(true);
    }
    // Degrees, each in [0, 360).
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 localScale() const noexcept { return m_localScale; }
    void SetLocalScale(Vector3 s) noexcept {
        m_localScale = s;
        StaleTree(false);
    }

    // ---- world ----
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // Product of the scales up the chain (exact without rotated non-uniform parents).
    Vector3 lossyScale() const;

    // Unit axes in world space.
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    // Turns the object so that its up axis points along `dir`.
    void SetUp(Vector3 dir);
    void SetRight(Vector3 dir);

    void Translate(Vector3 delta, Space space = Space::Self);
    void Translate(float x, float y, float z = 0.f, Space space = Space::Self) {
        Translate({x, y, z}, space);
    }
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void Rotate(float x, float y, float z, Space space = Space::Self) { Rotate({x, y, z}, space); }
    // Rotates about the world z axis through `point` (the game turns in the plane).
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }

    // ---- hierarchy (same tree as GameObject's) ----
    Transform* parent() const noexcept;
    Transform* root() const noexcept;
    // Appends this object last under `parent` (nullptr: a root of its scene).
    // keepWorld keeps the world position, rotation and scale.
    void SetParent(Transform* parent, bool keepWorld = true);
    int childCount() const noexcept;
    Transform* GetChild(int index) const noexcept;
    // A child by name, or a descendant by slash path ("Axis/Spine"); nullptr if none.
    // Inactive children are found too.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const noexcept;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const noexcept;  // true for itself too
    void DetachChildren();

private:
    friend class GameObject;

    // A local value changed: the kept world positions here and below are
    // dropped, and the rotations too when a rotation changed (positions and
    // scales leave every world rotation as it was).
    void StaleTree(bool rotations) noexcept;

    Vector3 m_localPosition{};
    Quaternion m_localRotation{};
    Vector3 m_localScale{1.f, 1.f, 1.f};
    // Kept world values. A change walks the whole tree below: a value may be
    // kept under one that is not (a child read before its parent).
    mutable Vector3 m_worldPosition{};
    mutable Quaternion m_worldRotation{};
    mutable bool m_positionKept = false;
    mutable bool m_rotationKept = false;
};

struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

// Transform of a screen object. Anchors are fractions of the parent's rect; the
// anchored position is the pivot's offset from the anchor reference point.
// Headless, a parent that is not a RectTransform counts as a zero-size rect.
class RectTransform : public Transform {
public:
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    Vector2 sizeDelta() const noexcept { return m_sizeDelta; }
    void SetSizeDelta(Vector2 s) noexcept { m_sizeDelta = s; }
    Vector2 pivot() const noexcept { return m_pivot; }
    void SetPivot(Vector2 p) noexcept { m_pivot = p; }
    Vector2 anchorMin() const noexcept { return m_anchorMin; }
    void SetAnchorMin(Vector2 a) noexcept { m_anchorMin = a; }
    Vector2 anchorMax() const noexcept { return m_anchorMax; }
    void SetAnchorMax(Vector2 a) noexcept { m_anchorMax = a; }
    // The rect in local space, relative to the pivot.
    Rect rect() const;
    void SetSizeWithCurrentAnchors(bool horizontal, float size);

private:
    Vector2 AnchorReference() const;

    Vector2 m_sizeDelta{100.f, 100.f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
};

}  // namespace eng
