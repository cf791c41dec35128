#pragma once
// Basic types shared by the plug-in and the host: integers, reals, points,
// rectangles, matrices, result codes and the exception that carries them.

#include <cstdint>
#include <exception>
#include <string>

namespace ai {

using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;

// A 32-bit result code: 0 for success, else a four-character code.
using Err = std::int32_t;

// Document coordinates are single-precision points, h rightwards, v upwards.
using Real = float;

struct RealPoint {
    Real h = 0;
    Real v = 0;
    friend bool operator==(const RealPoint&, const RealPoint&) = default;
};

// A document rectangle; with v upwards, top >= bottom.
struct RealRect {
    Real left = 0;
    Real top = 0;
    Real right = 0;
    Real bottom = 0;
    friend bool operator==(const RealRect&, const RealRect&) = default;
};

// View coordinates are whole pixels, origin top left, v downwards.
struct Point {
    int32 h = 0;
    int32 v = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int32 left = 0;
    int32 top = 0;
    int32 right = 0;
    int32 bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Affine matrix: h' = a·h + c·v + tx, v' = b·h + d·v + ty.
struct RealMatrix {
    Real a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    friend bool operator==(const RealMatrix&, const RealMatrix&) = default;
};

// A cubic Bézier: p0 anchor, p1 and p2 controls, p3 anchor.
struct RealBezier {
    RealPoint p0, p1, p2, p3;
};

constexpr Err fourCC(const char (&c)[5]) {
    return static_cast<Err>((static_cast<uint32>(static_cast<uint8>(c[0])) << 24) |
                            (static_cast<uint32>(static_cast<uint8>(c[1])) << 16) |
                            (static_cast<uint32>(static_cast<uint8>(c[2])) << 8) |
                            static_cast<uint32>(static_cast<uint8>(c[3])));
}

constexpr Err kNoErr = 0;
constexpr Err kUnhandledMsgErr = fourCC("!MSG");  // 0x214D5347: message not handled
constexpr Err kOutOfMemoryErr = fourCC("!MEM");   // 0x214D454D
constexpr Err kCantHappenErr = fourCC("CANT");    // 0x43414E54: unexpected exception
constexpr Err kBadParameterErr = fourCC("PARM");  // an argument the call cannot take
constexpr Err kSuiteNotFoundErr = fourCC("S!FD"); // no suite of that name and version
constexpr Err kNoSuchObjectErr = fourCC("!OBJ");  // a handle to nothing the host knows
constexpr Err kWrongTypeErr = fourCC("TYP!");     // the object is not of the kind asked for
constexpr Err kNotFoundErr = fourCC("!FND");      // no such entry (tag, preference, resource)
constexpr Err kLockedErr = fourCC("LCK!");        // the target layer or art is locked

// A failing host call as an exception; the entry turns it back into its code.
class Error : public std::exception {
public:
    explicit Error(Err code) : code_(code) {}
    Err code() const noexcept { return code_; }
    operator Err() const noexcept { return code_; }
    const char* what() const noexcept override { return "ai::Error"; }

private:
    Err code_;
};

// Raises the code of a failing call; success passes through.
inline void check(Err e) {
    if (e != kNoErr)
        throw Error(e);
}

} // namespace ai
