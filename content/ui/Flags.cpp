#include "content/ui/Flags.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

#include "game/ui/languages/AllLanguages.h"

namespace content {
namespace {

using engine::Color;

// Every flag is painted on a 3 x 2 field, x to the right, y downwards.
constexpr float kFieldWidth = 3;
constexpr float kFieldHeight = 2;
constexpr float kPi = std::numbers::pi_v<float>;

constexpr Color Rgb(int r, int g, int b) {
    return Color(r / 255.0f, g / 255.0f, b / 255.0f);
}

constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kBlack = Rgb(0, 0, 0);

struct Point {
    float x, y;
};

float Cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

float Dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

Point Unit(float x, float y) {
    const float length = std::sqrt(x * x + y * y);
    return {x / length, y / length};
}

bool InDisc(float x, float y, float cx, float cy, float radius) {
    const float dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= radius * radius;
}

// Within half a stroke width of the segment a-b.
bool OnSegment(float x, float y, Point a, Point b, float width) {
    const Point ab{b.x - a.x, b.y - a.y}, ap{x - a.x, y - a.y};
    const float t = std::clamp(Dot(ap, ab) / Dot(ab, ab), 0.0f, 1.0f);
    const float dx = ap.x - ab.x * t, dy = ap.y - ab.y * t;
    return dx * dx + dy * dy <= width * width / 4;
}

// A five-pointed star with one point at `tipAngle` (radians, screen y down).
bool InStar(float x, float y, float cx, float cy, float radius, float tipAngle) {
    const float dx = x - cx, dy = y - cy;
    const float rho = std::sqrt(dx * dx + dy * dy);
    if (rho > radius)
        return false;
    const float sector = 2 * kPi / 5;
    float a = std::fmod(std::atan2(dy, dx) - tipAngle + 4 * kPi, sector);
    a = std::fabs(a > sector / 2 ? a - sector : a);
    const float inner = radius * 0.381966f;  // a regular star's inner radius
    const Point tip{radius, 0};
    const Point notch{inner * std::cos(sector / 2), inner * std::sin(sector / 2)};
    const Point p{rho * std::cos(a), rho * std::sin(a)};
    return Cross({notch.x - tip.x, notch.y - tip.y}, {p.x - tip.x, p.y - tip.y}) >= 0;
}

// Three horizontal bands, top to bottom, of the given heights out of 2.
Color Bands(float y, const Color& top, const Color& middle, const Color& bottom,
            float topHeight = kFieldHeight / 3, float middleHeight = kFieldHeight / 3) {
    if (y < topHeight)
        return top;
    return y < topHeight + middleHeight ? middle : bottom;
}

Color UnionFlag(float x, float y) {
    const Color blue = Rgb(1, 33, 105), red = Rgb(200, 16, 46);
    // Proportions of the 30-high pattern, on this field's height of 2.
    const float unit = kFieldHeight / 30;
    const Point p{x - kFieldWidth / 2, -(y - kFieldHeight / 2)};  // y up from the centre
    if (std::fabs(p.x) < 3 * unit || std::fabs(p.y) < 3 * unit)
        return red;
    if (std::fabs(p.x) < 5 * unit || std::fabs(p.y) < 5 * unit)
        return kWhite;
    // The arm of the saltire in this quarter; the red is counterchanged, lying on the
    // anticlockwise side of each arm's centre line.
    const Point arm =
        Unit(p.x < 0 ? -kFieldWidth : kFieldWidth, p.y < 0 ? -kFieldHeight : kFieldHeight);
    const float side = Cross(arm, p);
    if (side > 0 && side < 2 * unit)
        return red;
    if (std::fabs(side) < 3 * unit)
        return kWhite;
    return blue;
}

Color Russia(float, float y) {
    return Bands(y, kWhite, Rgb(0, 57, 166), Rgb(213, 43, 30));
}

Color France(float x, float) {
    if (x < 1)
        return Rgb(0, 35, 149);
    return x < 2 ? kWhite : Rgb(237, 41, 57);
}

Color Germany(float, float y) {
    return Bands(y, kBlack, Rgb(221, 0, 0), Rgb(255, 206, 0));
}

Color Spain(float x, float y) {
    const Color red = Rgb(170, 21, 27), gold = Rgb(241, 191, 0);
    // The arms, simplified: crown, quartered shield and the two pillars, a third in.
    const float cx = 1.0f, top = 0.78f;
    const bool pillar =
        (std::fabs(x - (cx - 0.3f)) < 0.04f || std::fabs(x - (cx + 0.3f)) < 0.04f) && y > 0.8f &&
        y < 1.32f;
    if (pillar)
        return std::fabs(y - 1.05f) < 0.04f ? red : Rgb(220, 220, 220);
    const float halfWidth = 0.19f;
    const bool inShieldTop = std::fabs(x - cx) < halfWidth && y >= top && y < top + 0.3f;
    const bool inShieldFoot = InDisc(x, y, cx, top + 0.3f, halfWidth) && y >= top + 0.3f;
    if (inShieldTop || inShieldFoot) {
        const bool rim = !(std::fabs(x - cx) < halfWidth - 0.03f && y > top + 0.03f &&
                           (y < top + 0.3f || InDisc(x, y, cx, top + 0.3f, halfWidth - 0.03f)));
        if (rim)
            return gold;
        const bool left = x < cx, upper = y < top + 0.25f;
        if (upper)
            return left ? red : kWhite;
        return left ? (static_cast<int>((x - cx + 1) * 30) % 2 ? gold : red) : red;
    }
    const bool crownBand = std::fabs(x - cx) < 0.17f && y > top - 0.09f && y < top - 0.02f;
    const bool crownPoints =
        y > top - 0.17f && y <= top - 0.09f &&
        (InDisc(x, y, cx, top - 0.13f, 0.045f) || InDisc(x, y, cx - 0.12f, top - 0.12f, 0.035f) ||
         InDisc(x, y, cx + 0.12f, top - 0.12f, 0.035f));
    if (crownBand || crownPoints)
        return gold;
    return Bands(y, red, gold, red, 0.5f, 1.0f);
}

Color Portugal(float x, float y) {
    const Color green = Rgb(0, 102, 0), red = Rgb(255, 0, 0), gold = Rgb(255, 204, 0);
    const Color blue = Rgb(0, 51, 153);
    const float cx = 1.2f, cy = 1.0f;
    const float dx = x - cx, dy = y - cy;
    // The shield in the middle of the armillary sphere: red rim with castles, white inside,
    // five blue escutcheons in a cross.
    const float halfWidth = 0.17f, top = cy - 0.2f, footY = cy + 0.05f;
    const bool inShield = (std::fabs(dx) < halfWidth && y >= top && y < footY) ||
                          (y >= footY && InDisc(x, y, cx, footY, halfWidth));
    if (inShield) {
        const float inset = 0.055f;
        const bool inner = (std::fabs(dx) < halfWidth - inset && y >= top + inset && y < footY) ||
                           (y >= footY && InDisc(x, y, cx, footY, halfWidth - inset));
        if (!inner) {
            const bool castle = InDisc(x, y, cx - 0.115f, top + 0.04f, 0.022f) ||
                                InDisc(x, y, cx + 0.115f, top + 0.04f, 0.022f) ||
                                InDisc(x, y, cx, top + 0.028f, 0.022f) ||
                                InDisc(x, y, cx - 0.13f, cy - 0.02f, 0.022f) ||
                                InDisc(x, y, cx + 0.13f, cy - 0.02f, 0.022f);
            return castle ? gold : red;
        }
        for (const Point q : {Point{0, -0.09f}, Point{-0.065f, 0}, Point{0, 0}, Point{0.065f, 0},
                              Point{0, 0.09f}}) {
            if (std::fabs(dx - q.x) < 0.025f && std::fabs(dy - q.y) < 0.032f)
                return blue;
        }
        return kWhite;
    }
    // The sphere: its rim and two bands across it.
    const float rho = std::sqrt(dx * dx + dy * dy);
    if (rho > 0.42f && rho < 0.48f)
        return gold;
    if (rho < 0.45f) {
        const float band = std::sqrt(dx * dx / (0.45f * 0.45f) + dy * dy / (0.14f * 0.14f));
        const float tilted = std::sqrt((dx + dy * 0.6f) * (dx + dy * 0.6f) / (0.45f * 0.45f) +
                                       (dy - dx * 0.3f) * (dy - dx * 0.3f) / (0.12f * 0.12f));
        if (std::fabs(band - 1) < 0.14f || std::fabs(tilted - 1) < 0.16f)
            return gold;
    }
    return x < 1.2f ? green : red;
}

// The creed in white above the sword, drawn as strokes that read as Arabic script from afar:
// a gently waving baseline, leaning uprights of varied height, short teeth, bowls below the
// line, a few sweeping strokes and dots.
bool SaudiScript(float x, float y) {
    const float stroke = 0.05f;
    const float base = 0.93f + 0.015f * std::sin(x * 11);
    if (x > 0.6f && x < 2.4f && std::fabs(y - base) < stroke / 2)
        return true;
    struct Upright {
        float x, height;
    };
    for (const Upright u :
         {Upright{0.64f, 0.36f}, Upright{0.9f, 0.44f}, Upright{0.98f, 0.44f}, Upright{1.17f, 0.3f},
          Upright{1.42f, 0.46f}, Upright{1.5f, 0.46f}, Upright{1.78f, 0.4f}, Upright{2.0f, 0.46f},
          Upright{2.08f, 0.46f}, Upright{2.36f, 0.34f}}) {
        if (OnSegment(x, y, {u.x, 0.93f}, {u.x + 0.05f, 0.93f - u.height}, stroke))
            return true;
    }
    for (const float tx : {0.76f, 1.08f, 1.28f, 1.62f, 1.9f, 2.24f}) {
        if (OnSegment(x, y, {tx, 0.93f}, {tx + 0.01f, 0.84f}, stroke * 0.9f))
            return true;
    }
    struct Bowl {
        float x, radius;
    };
    for (const Bowl w :
         {Bowl{0.72f, 0.09f}, Bowl{1.3f, 0.12f}, Bowl{1.7f, 0.08f}, Bowl{2.2f, 0.11f}}) {
        const float dx = x - w.x, dy = y - 0.93f;
        if (dy > 0 && std::fabs(std::sqrt(dx * dx + dy * dy) - w.radius) < stroke / 2)
            return true;
    }
    if (OnSegment(x, y, {1.26f, 0.64f}, {1.04f, 0.78f}, stroke * 0.9f) ||
        OnSegment(x, y, {2.3f, 0.6f}, {2.16f, 0.72f}, stroke * 0.9f))
        return true;
    for (const Point d : {Point{0.8f, 0.7f}, Point{1.3f, 1.12f}, Point{1.66f, 0.74f},
                          Point{1.9f, 0.72f}, Point{2.2f, 1.1f}}) {
        if (InDisc(x, y, d.x, d.y, 0.03f))
            return true;
    }
    return false;
}

// The sword below the creed, its point towards the hoist and its hilt towards the fly.
bool SaudiSword(float x, float y) {
    const float line = 1.42f;
    if (x >= 0.62f && x <= 2.12f) {
        const float t = (x - 0.62f) / 1.5f;            // 0 at the point, 1 at the guard
        const float rise = 0.06f * (1 - t) * (1 - t);  // the blade curves up at its point
        const float half = 0.012f + 0.026f * std::min(1.0f, t * 4);
        if (std::fabs(y - (line - rise)) < half)
            return true;
    }
    if (OnSegment(x, y, {2.14f, line - 0.09f}, {2.14f, line + 0.09f}, 0.05f))
        return true;
    if (OnSegment(x, y, {2.14f, line}, {2.34f, line}, 0.06f))
        return true;
    return InDisc(x, y, 2.36f, line, 0.045f);
}

Color SaudiArabia(float x, float y) {
    if (SaudiScript(x, y) || SaudiSword(x, y))
        return kWhite;
    return Rgb(0, 108, 53);
}

Color Japan(float x, float y) {
    return InDisc(x, y, 1.5f, 1.0f, 0.6f) ? Rgb(188, 0, 45) : kWhite;
}

// A trigram: three bars across the diagonal towards `corner`; `broken` marks the bars cut
// in two, innermost first.
bool Trigram(Point p, Point corner, const bool (&broken)[3]) {
    const float radial = Dot(p, corner);
    const float across = Cross(corner, p);
    const float bar = 0.083f, gap = 0.042f, first = 0.75f;
    if (std::fabs(across) > 0.25f)
        return false;
    for (int i = 0; i < 3; ++i) {
        const float from = first + i * (bar + gap);
        if (radial >= from && radial < from + bar)
            return !(broken[i] && std::fabs(across) < gap / 2);
    }
    return false;
}

Color Korea(float x, float y) {
    const Color red = Rgb(205, 46, 58), blue = Rgb(0, 71, 160);
    const Point p{x - 1.5f, y - 1.0f};
    const float radius = 0.5f;
    if (p.x * p.x + p.y * p.y <= radius * radius) {
        // The circle splits along the diagonal from the upper hoist to the lower fly: red
        // above, blue below, each swirling into the other's half at its own end.
        const Point axis = Unit(kFieldWidth, kFieldHeight);
        const float along = Dot(p, axis);
        const float above = -Cross(axis, p);
        const float small = radius / 2;
        const float toRed = (along + small) * (along + small) + above * above;
        const float toBlue = (along - small) * (along - small) + above * above;
        if (toRed <= small * small)
            return red;
        if (toBlue <= small * small)
            return blue;
        return above > 0 ? red : blue;
    }
    static constexpr bool kGeon[3] = {false, false, false};  // heaven, upper hoist
    static constexpr bool kGon[3] = {true, true, true};      // earth, lower fly
    static constexpr bool kGam[3] = {true, false, true};     // water, upper fly
    static constexpr bool kRi[3] = {false, true, false};     // fire, lower hoist
    if (Trigram(p, Unit(-kFieldWidth, -kFieldHeight), kGeon) ||
        Trigram(p, Unit(kFieldWidth, kFieldHeight), kGon) ||
        Trigram(p, Unit(kFieldWidth, -kFieldHeight), kGam) ||
        Trigram(p, Unit(-kFieldWidth, kFieldHeight), kRi))
        return kBlack;
    return kWhite;
}

Color China(float x, float y) {
    const Color yellow = Rgb(255, 222, 0);
    // On a 30 x 20 grid: the great star at (5, 5), the four small ones turned towards it.
    const float unit = 0.1f;
    if (InStar(x, y, 5 * unit, 5 * unit, 3 * unit, -kPi / 2))
        return yellow;
    for (const Point s : {Point{10, 2}, Point{12, 4}, Point{12, 7}, Point{10, 9}}) {
        const float cx = s.x * unit, cy = s.y * unit;
        if (InStar(x, y, cx, cy, unit, std::atan2(5 * unit - cy, 5 * unit - cx)))
            return yellow;
    }
    return Rgb(238, 28, 37);
}

Color Vietnam(float x, float y) {
    return InStar(x, y, 1.5f, 1.0f, 0.6f, -kPi / 2) ? Rgb(255, 255, 0) : Rgb(218, 37, 29);
}

using Painter = Color (*)(float, float);

Painter PainterOf(std::string_view code) {
    struct Entry {
        std::string_view code;
        Painter painter;
    };
    static constexpr Entry kPainters[] = {
        {"EN", UnionFlag}, {"RU", Russia},   {"FR", France},      {"DE", Germany},
        {"ES", Spain},     {"PT", Portugal}, {"SA", SaudiArabia}, {"JP", Japan},
        {"KR", Korea},     {"CN", China},    {"VN", Vietnam},
    };
    for (const Entry& e : kPainters) {
        if (e.code == code)
            return e.painter;
    }
    return nullptr;
}

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

engine::Color Flags::ColorAt(std::string_view code, float x, float y) {
    const Painter painter = PainterOf(code);
    return painter ? painter(x, y) : kWhite;
}

engine::Sprite Flags::Draw(std::string_view code, int width, int height) {
    const Painter painter = PainterOf(code);
    if (!painter || width <= 0 || height <= 0)
        return {};
    auto image = std::make_shared<engine::PixelImage>();
    image->width = width;
    image->height = height;
    image->rgba.resize(static_cast<std::size_t>(width) * height * 4);
    image->version = 1;
    // Four by four samples a pixel keep the thin strokes and the stars smooth when small.
    constexpr int kSamples = 4;
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            float r = 0, g = 0, b = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float x = (px + (sx + 0.5f) / kSamples) * kFieldWidth / width;
                    const float y = (py + (sy + 0.5f) / kSamples) * kFieldHeight / height;
                    const Color c = painter(x, y);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                }
            }
            constexpr float kShare = 1.0f / (kSamples * kSamples);
            std::uint8_t* out = &image->rgba[(static_cast<std::size_t>(py) * width + px) * 4];
            out[0] = Byte(r * kShare);
            out[1] = Byte(g * kShare);
            out[2] = Byte(b * kShare);
            out[3] = 255;
        }
    }
    return engine::Sprite::Whole(image);
}

std::vector<engine::Sprite> Flags::DrawAll(int width, int height) {
    std::vector<engine::Sprite> flags;
    for (const std::string& code : game::AllLanguages::listLangShort)
        flags.push_back(Draw(code, width, height));
    return flags;
}

}  // namespace content
