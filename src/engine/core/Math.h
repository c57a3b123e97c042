/*
 * Supplies value types for points, directions, colours and 2D transforms, plus helpers on single
 * floats. Vector3::SmoothDamp runs the scalar smoothing in Mathf once per axis, with the velocity
 * kept by the caller between steps. Affine2D matrices are built by TRS, chained with operator*,
 * applied to points or directions, and inverted to go from parent space back to local. TRS and
 * DeltaAngle take degrees; TRS converts to radians just before the trigonometry.
 */
#pragma once
// Vectors, colours and the small numeric helpers the game code uses everywhere.
// The arena is the xy plane; z is carried along for drawing order and ignored by physics.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares exactly, so two results that differ by rounding alone are unequal.
    constexpr bool operator==(const Vector2&) const = default;
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Vectors of length 1e-5 or less come back as zero rather than being divided by almost
    // nothing, so callers must expect length 0 as well as 1.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
};
inline Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vector2 can be passed where a Vector3 is taken, with z set to 0. The
    // conversion below goes back just as silently and drops z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr operator Vector2() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: right() with up() gives forward(), and swapping
    // them gives its negative.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    // With no clamp, t = 1.5 lands half the distance beyond b and a negative t lands before a.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Scales the whole vector, so its direction holds: (3, 4, 0) has length 5, and a max of 2.5
    // makes it (1.5, 2, 0).
    static Vector3 ClampMagnitude(Vector3 v, float max) {
        float m = v.magnitude();
        return m > max && m > 0 ? v * (max / m) : v;
    }
    // Returns target itself once it is within reach, so repeated calls arrive exactly instead of
    // circling it. From the origin toward (3, 4, 0) with maxDelta 1 the step ends at (0.6, 0.8,
    // 0).
    static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
        Vector3 d = target - cur;
        float m = d.magnitude();
        if (m <= maxDelta || m == 0) return target;
        return cur + d / m * maxDelta;
    }
    // Critically damped approach: the classic game-engine smoothing with a speed cap.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};
inline Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // 8-bit channels to the float colour (channel / 255).
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Blends the channels separately without weighting by alpha, so halfway from red() to clear()
    // is (0.5, 0, 0, 0.5), darker as well as fainter.
    static Color Lerp(Color x, Color y, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    uint32_t ToRGBA8() const;
};

namespace Mathf {
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Equal ends would divide by zero, so they give 0 whatever v is.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
inline float MoveTowards(float cur, float target, float maxDelta) {
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + Sign(target - cur) * maxDelta;
}
// floor rounds downward, so negative input wraps upward: Repeat(-1, 3) is 2. The clamp catches
// rounding that would land just outside the range.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Folds a sawtooth of twice the length into a triangle: for length 2, t = 3 stays 3 after Repeat
// and becomes 2 - |3 - 2| = 1.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2);
    return length - std::fabs(t - length);
}
// x wrapped into half a turn either way, exactly as std::remainder(x, turn), which is slow; most
// angles asked for every step are in range already.
inline float WrapTurn(float x, float turn) {
    // Both ends of the range count as inside, so for a turn of 360 both 180 and -180 are returned
    // unchanged, while 190 goes to remainder and becomes -170.
    float half = turn * 0.5f;
    return x >= -half && x <= half ? x : std::remainder(x, turn);
}
// Shortest signed difference between two angles in degrees, in [-180, 180].
inline float DeltaAngle(float current, float target) {
    // From 10 to 350 the raw difference 340 exceeds half a turn and becomes -20; from 350 to 10,
    // -340 wraps to 20.
    float d = Repeat(target - current, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}
// Advances a critically damped spring by one step. velocity is both input and output, so the
// caller must keep one variable per smoothed value and pass it back each step; resetting it makes
// the motion start from rest again.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float expo = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // Moves the working target to match the capped distance. With smoothTime 0.5 and maxSpeed 10
    // the cap is 5, so going from 0 to 20 this step aims at 5.
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * expo;
    float output = target + (change + temp) * expo;
    // Detects overshoot of the real target, hence the saved original: going from 8 to 10, an
    // output of 10.5 makes both comparisons true and is pulled back to 10.
    if ((original - current > 0.0f) == (output > original)) {
        output = original;
        velocity = (output - original) / deltaTime;
    }
    return output;
}
}  // namespace Mathf

// A 2D affine transform: [a c tx; b d ty]. Maps local xy to parent xy.
struct Affine2D {
    // The defaults form the identity. (a, b) is where the local x axis lands and (c, d) the local
    // y axis; the braced initialisers below rely on this member order.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static Affine2D TRS(Vector2 t, float rotationDeg, Vector2 s) {
        // Most containers are unturned; their matrices are asked for on every position lookup.
        if (rotationDeg == 0) return {s.x, 0, 0, s.y, t.x, t.y};
        float r = rotationDeg * kDeg2Rad;
        return TRS(t, std::cos(r), std::sin(r), s);
    }
    // The same, from the rotation's cosine and sine.
    static Affine2D TRS(Vector2 t, float cs, float sn, Vector2 s) {
        // Scales first, then rotates, then translates. For a quarter turn (cs 0, sn 1) and scale
        // (2, 3), local x becomes (0, 2) and local y (-3, 0).
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    // The right-hand transform acts first, so parent * child maps the child's local space to the
    // space the parent maps into.
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, as directions and offsets need.
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    Affine2D Inverse() const {
        float det = Determinant();
        // A transform flattened by a zero scale has no inverse; the identity is returned instead,
        // so callers get no sign of it from the result.
        if (std::fabs(det) < 1e-12f) return {};
        float id = 1.0f / det;
        Affine2D r{d * id, -b * id, -c * id, a * id, 0, 0};
        // Undoes the translation in the already inverted axes. With scale (2, 4) and offset (6,
        // 8), the inverse has scale (0.5, 0.25) and offset (-3, -2).
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
};

}  // namespace engine
