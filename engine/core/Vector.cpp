/*
 * Implements the angle and rotation arithmetic that needs trigonometry. Quaternions are built from
 * half angles and multiplied so that the rightmost factor acts first; eulerAngles() reverses
 * Euler() by way of rotation matrix entries. Degenerate input such as a zero vector or axis gives
 * a zero angle or the identity instead of NaN, and values handed to acos are held at or below 1
 * against rounding.
 */
#include "engine/core/Vector.h"

#include <algorithm>

namespace eng {

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    // A zero vector has no direction, so the angle is reported as 0 and the division is avoided.
    if (d < 1e-15f) return 0.f;
    return std::acos(std::clamp(Dot(from, to) / d, -1.f, 1.f)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    const float a = Angle(from, to);
    // The sign comes from the 2D cross product: (1, 0) to (0, -1) gives -1, hence -90. Exactly
    // opposite directions give 0 and so +180.
    return (from.x * to.y - from.y * to.x) < 0.f ? -a : a;
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    const float hx = ex * Mathf::Deg2Rad * 0.5f, hy = ey * Mathf::Deg2Rad * 0.5f,
                hz = ez * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0.f, 0.f, std::cos(hx)};
    const Quaternion qy{0.f, std::sin(hy), 0.f, std::cos(hy)};
    const Quaternion qz{0.f, 0.f, std::sin(hz), std::cos(hz)};
    // The rightmost factor acts first, so z is applied before x and x before y; eulerAngles()
    // relies on this order.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    // The axis may have any length; one too short to normalize gives no rotation.
    const Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.f) return identity();
    const float h = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

static Quaternion Normalize(Quaternion q) {
    const float m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (m < 1e-12f) return Quaternion::identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized(), b = to.normalized();
    if (a.sqrMagnitude() == 0.f || b.sqrMagnitude() == 0.f) return identity();
    const float d = Vector3::Dot(a, b);
    if (d >= 1.f - 1e-6f) return identity();
    // Must be handled before the general formula, where both the cross product and 1 + d would
    // shrink towards zero.
    if (d <= -1.f + 1e-6f) {
        // Opposite directions: half a turn about an axis at right angles to `from`,
        // the z axis for directions in the plane.
        Vector3 axis = std::fabs(a.z) < 1e-6f ? Vector3::forward() : Vector3::Cross(a, Vector3::right());
        // The first cross product vanishes when `a` lies almost along x, so y is used instead.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(a, Vector3::up());
        return AngleAxis(180.f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and w is 1 + cos, which normalizes to the sine and cosine
    // of the half angle. Up to right gives (0, 0, -1, 1), or -90 degrees about z.
    return Normalize({c.x, c.y, c.z, 1.f + d});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping one makes the blend take the shorter way round.
    if (d < 0.f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Near-equal rotations would divide by a sine close to 0, so they are blended linearly and
    // normalized.
    if (d > 0.9995f) {
        return Normalize(
            {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
    }
    const float th = std::acos(d);
    const float s = std::sin(th);
    const float wa = std::sin((1.f - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    // Rotations less than about 0.16 degrees apart read as 0.
    return d > 1.f - 1e-6f ? 0.f : 2.f * std::acos(std::min(d, 1.f)) * Mathf::Rad2Deg;
}

static float Wrap360(float deg) {
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270 below, while 540 becomes
    // 180.
    float r = std::fmod(deg, 360.f);
    if (r < 0.f) r += 360.f;
    if (r >= 360.f - 1e-4f) r = 0.f;  // keep -0.00001 from reading as 359.99999
    return r;
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix entries of y * x * z order.
    const float r12 = 2.f * (y * z - w * x);
    const float r02 = 2.f * (x * z + w * y);
    const float r22 = 1.f - 2.f * (x * x + y * y);
    const float r10 = 2.f * (x * y + w * z);
    const float r11 = 1.f - 2.f * (x * x + z * z);
    float ex, ey, ez;
    // asin yields x within 90 degrees of 0, so a larger x comes back as another triple for the
    // same rotation: (100, 0, 0) reads as (80, 180, 180).
    if (std::fabs(r12) < 0.99999f) {
        ex = std::asin(-r12);
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        // With x at 90 or -90 degrees, y and z turn about the same axis; the whole turn is given
        // to y and z is set to 0.
        const float r20 = 2.f * (x * z - w * y);
        const float r00 = 1.f - 2.f * (y * y + z * z);
        ex = r12 < 0.f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
        ey = std::atan2(-r20, r00);
        ez = 0.f;
    }
    return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    const Vector3 u{x, y, z};
    // Equals q * v * inverse(q) with fewer multiplications, but only for a unit quaternion.
    const Vector3 t = Vector3::Cross(u, v) * 2.f;
    return v + t * w + Vector3::Cross(u, t);
}

namespace Mathf {
float DeltaAngle(float current, float target) {
    float d = std::fmod(target - current, 360.f);
    if (d < 0.f) d += 360.f;
    // Takes the shorter way: 10 to 350 is 340, hence -20. Exactly half a turn gives 180 in either
    // direction.
    if (d > 180.f) d -= 360.f;
    return d;
}
float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself prevents overshooting and lands on it exactly.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
}  // namespace Mathf

}  // namespace eng
