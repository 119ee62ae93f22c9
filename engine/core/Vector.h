/*
 * Small value types for points, directions and rotations, with the scalar helpers that go with
 * them. Arithmetic returns new values, and the compound operators change the vector in place. The
 * two vector types convert into each other implicitly, so planar and spatial code can be mixed;
 * going to Vector2 loses z. Angles in the interface are in degrees and become radians only inside
 * the trigonometric functions. Equality of vectors and rotations is approximate, and quaternion
 * operations expect unit length.
 */
#pragma once
// 2D/3D vectors and rotations in 32-bit floats, as the game's arithmetic reads them.

#include <cmath>

namespace eng {

// Vector2 names Vector3 in a constructor before that type is complete; the constructor's body
// therefore comes after Vector3.
struct Vector3;

// Two floats, zero unless given; y points up, as up() shows.
struct Vector2 {
    float x = 0.f, y = 0.f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2(const Vector3& v);  // drops z

    static constexpr Vector2 zero() { return {0.f, 0.f}; }
    static constexpr Vector2 one() { return {1.f, 1.f}; }
    static constexpr Vector2 up() { return {0.f, 1.f}; }
    static constexpr Vector2 down() { return {0.f, -1.f}; }
    static constexpr Vector2 left() { return {-1.f, 0.f}; }
    static constexpr Vector2 right() { return {1.f, 0.f}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Spares the square root and can be used in constant expressions; enough for comparing lengths
    // or testing for zero.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const {
        float m = magnitude();
        // Vectors of length 1e-5 or less give zero, so the result is either a unit vector or
        // exactly zero, and callers can test for the latter.
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked; MoveTowards, for example, rules out zero length before dividing.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
    // Approximate equality (squared distance below 1e-10), as the game compares positions.
    constexpr bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }

    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // t is clamped to [0, 1].
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Clamping keeps the result on the segment: t = 2 gives b, t = -1 gives a.
        t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 cur, Vector2 target, float maxDelta) {
        Vector2 d = target - cur;
        float m = d.magnitude();
        // Returns the target itself when it is within reach, so repeated calls arrive exactly. The
        // zero test matters for a negative maxDelta, where equal points would otherwise lead to 0
        // / 0.
        if (m <= maxDelta || m == 0.f) return target;
        // One step of length maxDelta along the unit direction: from (0, 0) to (3, 4) with
        // maxDelta 1 the length is 5 and the result (0.6, 0.8).
        return cur + d / m * maxDelta;
    }
    // Unsigned angle in degrees between two directions.
    static float Angle(Vector2 from, Vector2 to);
    // Signed angle in degrees, positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to);
};

// Lets the scalar stand on the left; the member operator covers only the vector on the left.
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

// Three floats, zero unless given, with the same rules for equality, normalizing and clamping as
// Vector2.
struct Vector3 {
    float x = 0.f, y = 0.f, z = 0.f;

    constexpr Vector3() = default;
    // z may be left out for points in the plane.
    constexpr Vector3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
    // Implicit on purpose of use: a Vector2 can be passed wherever a Vector3 is expected and lands
    // at z 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.f) {}

    static constexpr Vector3 zero() { return {0.f, 0.f, 0.f}; }
    static constexpr Vector3 one() { return {1.f, 1.f, 1.f}; }
    static constexpr Vector3 up() { return {0.f, 1.f, 0.f}; }
    static constexpr Vector3 down() { return {0.f, -1.f, 0.f}; }
    static constexpr Vector3 left() { return {-1.f, 0.f, 0.f}; }
    static constexpr Vector3 right() { return {1.f, 0.f, 0.f}; }
    // Positive z, the axis of turns within the x-y plane; a positive angle about it takes right()
    // towards up().
    static constexpr Vector3 forward() { return {0.f, 0.f, 1.f}; }
    static constexpr Vector3 back() { return {0.f, 0.f, -1.f}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        // FromToRotation and AngleAxis test for this zero result to recognize input without a
        // direction.
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    // Points closer than about 1e-5 count as equal. This is not transitive: a can equal b and b
    // equal c while a and c differ, so it does not suit hashing or ordered look-ups.
    constexpr bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }

    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // At right angles to both inputs, with length |a| |b| sin. The order matters: right x up is
    // forward, up x right is back. Parallel inputs give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Multiplies component by component; this is how a local scale is applied to a point and how
    // scales combine along a parent chain.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // t is clamped to [0, 1].
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
        Vector3 d = target - cur;
        float m = d.magnitude();
        // As in Vector2: arrive exactly, and never divide by a zero length.
        if (m <= maxDelta || m == 0.f) return target;
        return cur + d / m * maxDelta;
    }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
// Placed here because it reads members of Vector3, which is complete only from this point on.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

// Rotation as a unit quaternion. The game turns about z only, but products and
// Euler angles are kept general so chains of parents stay exact.
struct Quaternion {
    // w = 1 with the rest 0 is no rotation, so a default-constructed value is usable at once,
    // unlike an all-zero one.
    float x = 0.f, y = 0.f, z = 0.f, w = 1.f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {}; }
    // Degrees, applied z, then x, then y (the component engine's convention).
    static Quaternion Euler(float ex, float ey, float ez);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The shortest rotation turning direction `from` onto direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Flipping the vector part gives the inverse only at unit length; no division by the squared
    // length is made.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    // t is clamped to [0, 1], and the shorter arc is taken between the two.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // Unsigned angle in degrees between two rotations, from 0 to 180.
    static float Angle(Quaternion a, Quaternion b);

    // Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const;

    // a * b applies b first and then a, so a world rotation is parent * local. Swapping the
    // factors gives a different rotation unless both turn about the same axis.
    Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(Vector3 v) const;
    bool operator==(Quaternion o) const {
        float d = x * o.x + y * o.y + z * o.z + w * o.w;
        // The absolute value makes q and -q equal, as they are the same rotation. The margin
        // treats turns less than about 0.16 degrees apart as equal.
        return std::fabs(d) > 1.f - 1e-6f;
    }
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
// Expects lo <= hi; the lower bound is tested first and would win otherwise.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
// t is clamped, so the result does not run past a or b.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Shortest difference between two angles in degrees, in [-180, 180].
float DeltaAngle(float current, float target);
// Moves by at most maxDelta and stops on the target; a negative maxDelta moves away from it.
float MoveTowards(float current, float target, float maxDelta);
}  // namespace Mathf

}  // namespace eng
