/*
 * Paints planets and a glowing sun into images by computing each pixel from noise and one fixed
 * light direction, without textures. planet() walks the picture, turns pixel positions into globe
 * radii, undoes the roll and averages sample() calls. sample() finds the surface point, its
 * brightness and its body coordinates, hands them to the surface function of the type, and lays
 * Saturn's ring over or behind the globe. The crater list is the one piece of shared state, built
 * on first use. typePicture() and sunFrame() run the two painters at fixed sizes, then adjust
 * pixels so that one exact colour marks the background.
 */
#include "bodies.h"

#include "noise.h"
#include "rng.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{

using Bodies::Planet;

constexpr double Pi = 3.14159265358979323846;

// Picture axes are x right, y down and z towards the viewer. normalized() divides by the length,
// so the vector must not be zero.
struct Vec {
    double x = 0, y = 0, z = 0;
    Vec operator+(const Vec &o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec operator-(const Vec &o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec operator*(double k) const { return {x * k, y * k, z * k}; }
    double dot(const Vec &o) const { return x * o.x + y * o.y + z * o.z; }
    Vec normalized() const
    {
        const double n = std::sqrt(dot(*this));
        return {x / n, y / n, z / n};
    }
};

// Channels run nominally 0..1 but may pass 1 while glints and haze are added; the painters clamp
// when they write a pixel.
struct Rgb {
    double r = 0, g = 0, b = 0;
    Rgb operator+(const Rgb &o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator*(double k) const { return {r * k, g * k, b * k}; }
};

Rgb mix(const Rgb &a, const Rgb &b, double t)
{
    return a * (1 - t) + b * t;
}

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

// Eases from 0 at e0 to 1 at e1 and stays flat beyond both. The edges must differ, since their
// difference is the divisor. With edges 0.525 and 0.545, an input of 0.535 gives t = 0.5 and a
// result of 0.5.
double smoothstep(double e0, double e1, double x)
{
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Light comes from the upper left, a little in front of the picture.
const Vec Light = Vec{-0.62, -0.48, 0.62}.normalized();

struct Pose {
    double tilt; // the north pole leans towards the viewer by this angle
    double roll; // the axis leans in the picture plane
};

// Angles are in radians. Saturn's tilt must not be 0, because sample() divides by its sine to find
// the depth of the ring plane.
Pose poseOf(Planet type)
{
    switch (type) {
    case Planet::Earth:
        return {0.30, 0.22};
    case Planet::Saturn:
        return {0.42, -0.30};
    case Planet::Mars:
        return {0.20, 0.15};
    default:
        return {0.15, 0.10};
    }
}

// Surface frame of a tilted body: east, north and the direction that faces the viewer
// at the equator.
struct Frame {
    Vec east, north, front;
    explicit Frame(double tilt)
        : east{1, 0, 0}, north{0, -std::cos(tilt), std::sin(tilt)}, front{0, std::sin(tilt),
                                                                          std::cos(tilt)}
    {
    }
    // Projects v onto the three axes, then turns it about the north axis, so y of the result is
    // the sine of the latitude and does not change with the spin. As spinAngle grows, features
    // facing the viewer move left. With a tilt of 0.30 the point (0, 0, 1) gets y = sin 0.30,
    // which is latitude 0.30.
    Vec toBody(const Vec &v, double spinAngle) const
    {
        const double bx = v.dot(east), by = v.dot(north), bz = v.dot(front);
        const double c = std::cos(spinAngle), s = std::sin(spinAngle);
        return {bx * c + bz * s, by, -bx * s + bz * c};
    }
};

// The centre is a unit vector in body coordinates. The size is kept as 1 - cos so that
// mercurySurface() can compare it with 1 - dot product and needs no arc cosine for each pixel and
// crater.
struct Crater {
    Vec centre;
    double size; // 1 - cos(angular radius)
    double depth;
};

// Built once from a fixed seed. The order of the draws is part of the layout: adding or moving one
// changes the craters that follow.
const std::vector<Crater> &craters()
{
    static const std::vector<Crater> list = [] {
        std::vector<Crater> out;
        Rng rng(0x4d45524bULL);
        for (int i = 0; i < 46; ++i) {
            // An even spread of heights along the axis, with an even spread of longitudes, covers
            // a sphere evenly; drawing the latitude evenly instead would crowd the craters at the
            // poles.
            const double z = rng.range(-1, 1), a = rng.range(0, 2 * Pi);
            const double rho = std::sqrt(1 - z * z);
            // The power favours small craters: a draw of 0.5 becomes 0.22 and gives an angular
            // radius of about 0.10, where a linear scale would give 0.16.
            const double angle = 0.05 + 0.22 * std::pow(rng.uniform(), 2.2);
            out.push_back({{rho * std::cos(a), z, rho * std::sin(a)},
                           1 - std::cos(angle),
                           rng.range(0.7, 1.0)});
        }
        return out;
    }();
    return list;
}

// The order of the layers matters: sea, land, ice, then light, glint, clouds and haze. One
// continent value sets the depth of the sea, the shoreline and the bare heights, so shallows hug
// the coast and brown uplands lie inland.
Rgb earthSurface(const Vec &b, const Vec &n, double lit)
{
    // Rounding can carry b.y just past 1, where asin gives NaN; hence the clamp.
    const double lat = std::asin(std::clamp(b.y, -1.0, 1.0));
    const double continent = Noise::fbm3(b.x * 1.9 + 3, b.y * 1.9, b.z * 1.9, 11, 5);
    const double land = smoothstep(0.525, 0.545, continent);
    const Rgb deep{0.02, 0.09, 0.33}, shallow{0.06, 0.27, 0.55};
    Rgb colour = mix(deep, shallow, smoothstep(0.40, 0.53, continent));
    const double dry = Noise::fbm3(b.x * 3.1, b.y * 3.1, b.z * 3.1, 23, 4);
    // Full strength between latitudes 0.17 and 0.67 in either hemisphere, gone beyond 0.97. At the
    // equator the distance from 0.42 is 0.42, which leaves about 0.40 of the belt.
    const double desertBelt = 1 - smoothstep(0.25, 0.55, std::abs(std::abs(lat) - 0.42));
    Rgb ground = mix(Rgb{0.13, 0.38, 0.10}, Rgb{0.30, 0.45, 0.16}, smoothstep(0.4, 0.6, dry));
    ground = mix(ground, Rgb{0.66, 0.54, 0.30}, smoothstep(0.45, 0.62, dry) * desertBelt);
    ground = mix(ground, Rgb{0.42, 0.34, 0.24}, smoothstep(0.64, 0.74, continent));
    colour = mix(colour, ground, land);
    const double iceLine = 1.16 - 0.16 * Noise::value3(b.x * 4, b.y * 4, b.z * 4, 29);
    colour = mix(colour, Rgb{0.90, 0.94, 0.98}, smoothstep(iceLine, iceLine + 0.05, std::abs(lat)));
    Rgb shaded = colour * lit;
    // Sunlight glinting on the sea.
    const Vec half = (Light + Vec{0, 0, 1}).normalized();
    // Masked by land, and added before the clouds so that they cover it. The high exponent keeps
    // the glint to a small spot.
    shaded =
        shaded + Rgb{0.55, 0.55, 0.48} * (std::pow(std::max(0.0, n.dot(half)), 38) * (1 - land));
    const double cloud = Noise::fbm3(b.x * 3.3 - 7, b.y * 3.6, b.z * 3.3, 31, 5);
    const double cover = smoothstep(0.54, 0.70, cloud) * 0.92;
    shaded = mix(shaded, Rgb{0.96, 0.97, 1.0} * lit, cover);
    // A blue haze thickening towards the rim.
    const double rim = std::pow(1 - std::max(0.0, n.z), 2.5);
    // The haze keeps at least a quarter of its strength on the dark side, so the night rim still
    // shows faintly.
    return shaded + Rgb{0.16, 0.34, 0.85} * (rim * (0.25 + 0.75 * lit) * 0.75);
}

Rgb marsSurface(const Vec &b, const Vec &n, double lit)
{
    const double lat = std::asin(std::clamp(b.y, -1.0, 1.0));
    const double region = Noise::fbm3(b.x * 2.2, b.y * 2.2, b.z * 2.2, 41, 5);
    const double detail = Noise::fbm3(b.x * 8, b.y * 8, b.z * 8, 43, 3) - 0.5;
    Rgb colour = mix(Rgb{0.40, 0.17, 0.09}, Rgb{0.84, 0.44, 0.22}, smoothstep(0.36, 0.60, region));
    colour = colour * (1 + 0.35 * detail);
    colour = mix(colour, Rgb{0.95, 0.92, 0.88}, smoothstep(1.28, 1.34, std::abs(lat)));
    const double rim = std::pow(1 - std::max(0.0, n.z), 3);
    // Unlike Earth's haze, this glow is scaled fully by lit and nearly vanishes on the night side.
    return colour * lit + Rgb{0.85, 0.50, 0.35} * (rim * lit * 0.25);
}

Rgb mercurySurface(const Vec &b, double lit)
{
    const double tone = Noise::fbm3(b.x * 3.5, b.y * 3.5, b.z * 3.5, 51, 5);
    double k = 0.72 + 0.55 * (tone - 0.5);
    // Each crater multiplies the brightness, so overlapping ones compound. For depth 1 the centre
    // is scaled by 0.72, and outside the rim the factor falls from 1.22 to exactly 1 at t = 1.5,
    // which is why skipping craters beyond that leaves no step.
    for (const Crater &c : craters()) {
        const double d = 1 - b.dot(c.centre); // 0 at the crater's centre
        if (d > c.size * 1.5)
            continue;
        const double t = d / c.size;
        if (t < 1)
            k *= 1 - c.depth * 0.28 * (1 - t * t) + c.depth * 0.35 * smoothstep(0.6, 1.0, t);
        else
            k *= 1 + c.depth * 0.22 * (1 - smoothstep(1.0, 1.5, t));
    }
    return Rgb{0.60, 0.56, 0.52} * (k * lit);
}

Rgb plutoSurface(const Vec &b, double lit)
{
    const double region = Noise::fbm3(b.x * 2.6, b.y * 2.6, b.z * 2.6, 61, 5);
    Rgb colour = mix(Rgb{0.40, 0.27, 0.21}, Rgb{0.82, 0.74, 0.64}, smoothstep(0.35, 0.62, region));
    const Vec heart = Vec{0.15, 0.25, 1.0}.normalized();
    const double wobble = 0.12 * (Noise::value3(b.x * 5, b.y * 5, b.z * 5, 67) - 0.5);
    // A cap whose edge lies where the dot product is near 0.9, about 0.45 radians from its centre;
    // the wobble makes that outline uneven.
    colour = mix(colour, Rgb{0.94, 0.91, 0.86}, smoothstep(0.88, 0.92, b.dot(heart) + wobble));
    return colour * lit;
}

Rgb saturnSurface(const Vec &b, double lit)
{
    const double lat = std::asin(std::clamp(b.y, -1.0, 1.0));
    // The larger scale on y draws the noise out along the parallels. It shifts the phase of the
    // sine below, which bends the bands; without it they would repeat every 2 * Pi / 15, about
    // 0.42 radians of latitude.
    const double swirl = Noise::fbm3(b.x * 2.5, b.y * 9, b.z * 2.5, 71, 4);
    const double band = 0.5 + 0.5 * std::sin(lat * 15 + 2.2 * swirl);
    Rgb colour = mix(Rgb{0.70, 0.55, 0.34}, Rgb{0.93, 0.84, 0.62}, band);
    colour = mix(colour, Rgb{0.62, 0.60, 0.52}, smoothstep(1.0, 1.25, std::abs(lat)));
    return colour * lit;
}

// Saturn's ring: opacity and colour at a distance from the centre, in globe radii.
constexpr double RingInner = 1.24, RingOuter = 2.12;

// Returns false outside the ring and then leaves alpha and colour as they were, so callers must
// test the result first.
bool ringAt(double r, double &alpha, Rgb &colour)
{
    if (r < RingInner || r > RingOuter)
        return false;
    if (r < 1.50) {
        alpha = 0.28;
        colour = {0.55, 0.48, 0.40};
    } else if (r < 1.88) {
        alpha = 0.92;
        colour = mix(Rgb{0.84, 0.74, 0.56}, Rgb{0.95, 0.88, 0.70}, (r - 1.5) / 0.38);
    } else if (r < 1.95) {
        alpha = 0.10;
        colour = {0.4, 0.35, 0.3};
    } else {
        alpha = 0.72;
        colour = {0.80, 0.72, 0.56};
    }
    // Fine grooves: the factor swings between 0.72 and 1, and one groove spans 2 * Pi / 95, about
    // 0.066 globe radii, or some 13 across the ring.
    alpha *= 0.86 + 0.14 * std::sin(r * 95);
    return true;
}

// One sample of a planet at (x, y), in globe radii from its centre, y downwards.
// Returns the opacity; `out` is the colour.
double sample(Planet type, const Frame &frame, double spinAngle, double x, double y, Rgb &out)
{
    // The roll is already undone in x and y, so the tilt in the frame is the one pose angle left.
    // Light is used in these same coordinates, so changing a roll also turns the lit side in the
    // picture.
    const double d2 = x * x + y * y;
    const bool onGlobe = d2 < 1.0;
    const double globeDepth = onGlobe ? std::sqrt(1 - d2) : -1e9;

    Rgb globe;
    if (onGlobe) {
        const Vec n{x, y, globeDepth};
        const double d = n.dot(Light);
        // Brightness runs from 0.035 on the night side to 1 facing the light. The offset of 0.06
        // carries light a little past the terminator: at d = 0 lit is still about 0.12.
        double lit = 0.035 + 0.965 * std::pow(clamp01((d + 0.06) / 1.06), 0.85);
        const Vec b = frame.toBody(n, spinAngle);
        if (type == Planet::Saturn) {
            // The ring's shadow on the globe.
            const double towards = Light.dot(frame.north);
            // The distance along the light ray from the surface point to the ring plane, from (n +
            // Light * u).dot(north) = 0. A positive u means the plane lies between the point and
            // the sun. The divisor would be 0 if the light fell along the ring plane.
            const double u = -n.dot(frame.north) / towards;
            if (u > 0) {
                const Vec hit = n + Light * u;
                double a;
                Rgb c;
                if (ringAt(std::sqrt(hit.dot(hit)), a, c))
                    lit *= 1 - 0.65 * a;
            }
        }
        switch (type) {
        case Planet::Earth:
            globe = earthSurface(b, n, lit);
            break;
        case Planet::Mars:
            globe = marsSurface(b, n, lit);
            break;
        case Planet::Mercury:
            globe = mercurySurface(b, lit);
            break;
        case Planet::Pluto:
            globe = plutoSurface(b, lit);
            break;
        case Planet::Saturn:
            globe = saturnSurface(b, lit);
            break;
        }
    }
    if (type != Planet::Saturn) {
        out = globe;
        return onGlobe ? 1.0 : 0.0;
    }

    // The ring plane through the centre; the near half lies below.
    const double ringDepth = -y * frame.north.y / frame.north.z;
    // The depth solves p.dot(north) = 0 for z, about 2.24 * y at Saturn's tilt. At (0, 0.6) it is
    // 1.34 and r is 1.47, in the faint inner band; the globe's depth there is 0.8, so the ring
    // passes in front.
    const Vec p{x, y, ringDepth};
    const double r = std::sqrt(p.dot(p));
    double alpha = 0;
    Rgb ring;
    if (!ringAt(r, alpha, ring)) {
        out = globe;
        return onGlobe ? 1.0 : 0.0;
    }
    // The globe's shadow on the ring: the rays are parallel, so it is a cylinder of radius 1.
    // Without the test for a negative `along`, the sunward part of the ring would darken too.
    const double along = p.dot(Light);
    const Vec across = p - Light * along;
    double lit = 0.95;
    if (along < 0 && across.dot(across) < 1)
        lit = 0.14;
    ring = ring * lit;
    // The ring colour goes out unweighted; planet() multiplies it by the opacity.
    if (!onGlobe) {
        out = ring;
        return alpha;
    }
    out = ringDepth > globeDepth ? mix(globe, ring, alpha) : globe;
    return 1.0;
}

} // namespace

namespace Bodies
{

double ringReach()
{
    return RingOuter;
}

// The radius must not be 0 and samples must be at least 1, since both are divisors. Pixels out of
// reach keep the initial black and a coverage of 0.
Layer planet(Planet type, const View &view)
{
    const Pose pose = poseOf(type);
    const Frame frame(pose.tilt);
    const double spinAngle = 2 * Pi * view.spin;
    const double cr = std::cos(pose.roll), sr = std::sin(pose.roll);
    const double reach = type == Planet::Saturn ? RingOuter : 1.0;
    const double edge = 1.5 / view.radius; // where a pixel may straddle an outline

    Layer layer;
    layer.colour = QImage(view.size, QImage::Format_RGB32);
    layer.colour.fill(Qt::black);
    layer.coverage.assign(size_t(view.size.width()) * view.size.height(), 0.0f);

    for (int py = 0; py < view.size.height(); ++py) {
        auto *line = reinterpret_cast<QRgb *>(layer.colour.scanLine(py));
        for (int px = 0; px < view.size.width(); ++px) {
            const double cx = (px + 0.5 - view.centre.x()) / view.radius;
            const double cy = (py + 0.5 - view.centre.y()) / view.radius;
            const double dist = std::sqrt(cx * cx + cy * cy);
            if (dist > reach + edge)
                continue;
            // Extra samples go to pixels near the globe's outline and, for Saturn, to those
            // outside it as well, where the ring has edges and grooves. At radius 24.4 the edge is
            // 0.061, which is 1.5 pixels to either side.
            const bool smooth = type == Planet::Saturn
                                    ? dist > 1 - edge || std::abs(dist - 1) < edge
                                    : std::abs(dist - 1) < edge;
            const int n = smooth ? view.samples : 1;
            Rgb sum;
            double cover = 0;
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    const double ox = (px + (sx + 0.5) / n - view.centre.x()) / view.radius;
                    const double oy = (py + (sy + 0.5) / n - view.centre.y()) / view.radius;
                    // Undo the roll of the axis in the picture plane.
                    const double x = ox * cr + oy * sr, y = -ox * sr + oy * cr;
                    Rgb c;
                    const double a = sample(type, frame, spinAngle, x, y, c);
                    // Weighting by opacity puts the body over black: a white body covering half a
                    // pixel is stored as mid grey with coverage 0.5.
                    sum = sum + c * a;
                    cover += a;
                }
            }
            sum = sum * (1.0 / (n * n));
            cover /= n * n;
            auto channel = [](double v) { return int(std::lround(clamp01(v) * 255)); };
            line[px] = qRgb(channel(sum.r), channel(sum.g), channel(sum.b));
            layer.coverage[size_t(py) * view.size.width() + px] = float(cover);
        }
    }
    return layer;
}

QImage typePicture(Planet type)
{
    View view;
    view.size = QSize(50, 50);
    view.centre = QPointF(25, 25);
    // Saturn's globe shrinks to about 11.4 pixels so that its ring reaches 24.2 pixels from the
    // centre and stays inside the picture.
    view.radius = type == Planet::Saturn ? 24.2 / RingOuter : 24.4;
    view.spin = 0.1;
    view.samples = 6;
    const Layer layer = planet(type, view);
    QImage out = layer.colour;
    for (int y = 0; y < 50; ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < 50; ++x) {
            // Coverage decides what is background, not colour, because black on a body must not be
            // taken for the surroundings.
            if (layer.coverageAt(x, y) <= 0.0f)
                line[x] = qRgb(255, 0, 255);
            else if (line[x] == qRgb(255, 0, 255))
                line[x] = qRgb(254, 0, 254);
        }
    }
    return out;
}

QImage sunLight(QSize size, QPointF centre, double radius, double phase)
{
    QImage out(size, QImage::Format_RGB32);
    const Frame frame(0.2);
    // To loop without a jump, each use of the phase must repeat after a whole turn. The sines take
    // whole multiples of it, and the squared cosine of half a turn repeats as well.
    const double turn = 2 * Pi * phase;
    const double pulse = 1 + 0.05 * std::sin(turn);
    constexpr int n = 4;
    for (int py = 0; py < size.height(); ++py) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(py));
        for (int px = 0; px < size.width(); ++px) {
            Rgb sum;
            // Counts a 4 x 4 grid, with s % n as the column and the integer s / n as the row: s =
            // 6 gives column 2, row 1 and offsets of 0.625 and 0.375 pixel.
            for (int s = 0; s < n * n; ++s) {
                const double x = (px + (s % n + 0.5) / n - centre.x()) / radius;
                const double y = (py + (s / n + 0.5) / n - centre.y()) / radius;
                const double rho = std::sqrt(x * x + y * y);
                if (rho < 1) {
                    const double mu = std::sqrt(1 - rho * rho);
                    // Granulation boils: two cell patterns fade into each other and back.
                    const Vec b = frame.toBody({x, y, mu}, 0);
                    const double w = std::pow(std::cos(turn / 2), 2);
                    const double cells = w * Noise::fbm3(b.x * 9, b.y * 9, b.z * 9, 83, 3) +
                                         (1 - w) * Noise::fbm3(b.x * 9, b.y * 9, b.z * 9, 89, 3) -
                                         0.5;
                    const double limb = 0.80 + 0.20 * mu;
                    Rgb c = mix(Rgb{1.0, 0.56, 0.08}, Rgb{1.0, 0.95, 0.62}, std::pow(mu, 0.6));
                    sum = sum + c * (limb * (1 + 0.30 * cells));
                    continue;
                }
                // Corona: rays that turn and breathe; every term returns to its start at phase 1.
                const double phi = std::atan2(y, x);
                // The amplitudes add up to 0.40, so the value stays between 0.22 and 1.02 and the
                // division below cannot hit zero.
                const double rays = 0.62 + 0.20 * std::sin(7 * phi + turn) +
                                    0.12 * std::sin(12 * phi - 2 * turn) +
                                    0.08 * std::sin(3 * phi + 3 * turn);
                const double fall = (rho - 1) / (0.42 * pulse * rays);
                // The corona ends well inside the picture, so no edge of it ever shows.
                const double end = 1 - smoothstep(1.40, 1.96, rho);
                // The first term follows the rays, the second is an even halo; together they start
                // at 0.92 at the disc's edge.
                const double glow =
                    (0.62 * std::exp(-fall * 1.8) + 0.30 * std::exp(-(rho - 1) * 2.2 / pulse)) *
                    end;
                const Rgb warm =
                    mix(Rgb{0.80, 0.16, 0.0}, Rgb{1.0, 0.66, 0.16}, clamp01(glow * 1.3));
                sum = sum + warm * glow;
            }
            sum = sum * (1.0 / (n * n));
            auto channel = [](double v) { return int(std::lround(clamp01(v) * 255)); };
            line[px] = qRgb(channel(sum.r), channel(sum.g), channel(sum.b));
        }
    }
    return out;
}

QImage sunFrame(int frame)
{
    // Dividing by 8.0 keeps the fraction: frame 2 gives phase 0.25. The corona ends at 1.96 * 17.5
    // = 34.3 pixels, just inside the half width of 35.
    QImage out = sunLight(QSize(70, 70), QPointF(35, 35), 17.5, frame / 8.0);
    for (int y = 0; y < 70; ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < 70; ++x) {
            // A colour such as (200, 60, 0) becomes (200, 60, 1), while (5, 1, 0) turns black.
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            // Faint glow ends in exact black, the key colour; the glow itself never reaches it.
            if (std::max({r, g, b}) < 6)
                line[x] = qRgb(0, 0, 0);
            else
                line[x] = qRgb(std::max(r, 1), std::max(g, 1), std::max(b, 1));
        }
    }
    return out;
}

} // namespace Bodies
