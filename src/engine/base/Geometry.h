#pragma once

#include <cmath>

namespace engine {

inline constexpr float kDegreesPerRadian = 57.29578F;

/// A point or a displacement. Y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
};

constexpr Vec2 midpoint(Vec2 a, Vec2 b) { return (a + b) * 0.5F; }

/// The value `amount` of the way from one to the other; exact at both ends.
template <class T>
constexpr T blend(T from, T to, float amount) {
    return amount == 1 ? to : from + (to - from) * amount;
}

struct Size {
    float width = 0;
    float height = 0;

    /// The point at the given fractions of the width and the height.
    constexpr Vec2 at(Vec2 fractions) const { return {width * fractions.x, height * fractions.y}; }
    constexpr Vec2 center() const { return at({0.5F, 0.5F}); }

    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    static constexpr Rect around(Vec2 center, Size size) { return {center - size.center(), size}; }

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    constexpr bool contains(Vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
    constexpr bool contains(Rect other) const {
        return contains(other.origin) && contains(Vec2{other.right(), other.top()});
    }

    friend constexpr bool operator==(Rect, Rect) = default;
};

/// An affine map, given by where it sends the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 offset;

    static constexpr Transform scaling(Vec2 factors, Vec2 shift = {}) {
        return {{factors.x, 0}, {0, factors.y}, shift};
    }
    static constexpr Transform stretching(Size from, Size to) {
        return scaling({to.width / from.width, to.height / from.height});
    }

    constexpr Vec2 applyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToVector(point) + offset; }

    /// The smallest upright rectangle around the transformed one.
    Rect apply(Rect rect) const;

    /// A map that flattens the plane has no inverse; it gets one that sends every point far away.
    Transform inverse() const;

    /// First `inner`, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.applyToVector(inner.xAxis), outer.applyToVector(inner.yAxis), outer.apply(inner.offset)};
    }
};

}  // namespace engine
