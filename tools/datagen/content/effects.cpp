// Fight effects in a cel-shaded arcade style: hard-edged shapes in a white
// core, a hot middle and a dark rim, so they read over any stage without
// soft alpha. Sparks and flecks are anchored at their centre, dust at its
// foot, the special backdrop at the screen's corner.
#include "content/effects.h"

#include "core/files.h"
#include "core/jobs.h"
#include "core/mask.h"
#include "core/noise.h"
#include "core/particle_file.h"
#include "core/sprite_folder.h"

#include <cmath>
#include <cstdio>
#include <functional>

namespace datagen
{
namespace
{
constexpr float kPi = 3.14159265f;

// One particle kind: writeKind calls draw for every frame index from 0 to frames - 1 in parallel,
// then, in order, builds each frame's FrameInfo from pause and a centre anchor before data may
// override it; name becomes both the kind's folder and its entry in the list file.
struct Kind
{
    std::string name;
    int w = 0;
    int h = 0;
    // The draw lambdas index fixed per-frame tables (six entries for most kinds, eight for the
    // face cut-ins and knife), so this count must not exceed those tables.
    int frames = 1;
    // Draws frame i into a clear w x h canvas.
    std::function<Canvas(int i)> draw;
    // Fills in frame i's data; the anchor defaults to the centre.
    std::function<void(int i, FrameInfo& info)> data;
    // Serialised by particleText into the kind's "particle" file; writeKind fails if that
    // conversion reports an error.
    ParticleDescription desc;
    // Copied into every frame's FrameInfo before data runs, so a data callback may still change
    // it.
    int pause = 20;
    // Chooses a dither of 0.8 when quantising the frames instead of none.
    bool opaque = false;
};

// Multiplies each pixel's alpha by the mask's coverage; it walks the canvas's size, so the mask
// must be at least as large.
void clipTo(Canvas& c, const Mask& m)
{
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            c.at(x, y).a *= m.at(x, y);
}

// A hard three-tone fill: dark rim, body, bright core inset.
void celFill(Canvas& c, const Mask& shape, Colour rim, Colour body, Colour core, float rimWidth,
             float coreInset)
{
    // The rim is the shape grown by rimWidth, and the body is painted over it, so only a band
    // rimWidth wide keeps the rim colour.
    c.fill(shape.grown(rimWidth), solid(rim));
    c.fill(shape, solid(body));
    // Growing the inverted shape and inverting again shrinks the shape by coreInset, so a larger
    // inset leaves a smaller core.
    Mask inner = shape.inverted().grown(coreInset).inverted();
    c.fill(inner, solid(core));
}

// Builds 2 * points vertices that alternate outer (even i) and inner radius; each outer radius is
// cut by up to jitter times rng.unit(), so the same seed always gives the same spikes.
std::vector<Vec2> star(float cx, float cy, int points, float rOut, float rIn, float turn, Rng& rng,
                       float jitter)
{
    std::vector<Vec2> p;
    for (int i = 0; i < points * 2; ++i)
    {
        // Adjacent vertices are pi / points apart: with 7 points that is 14 vertices about 25.7
        // degrees apart.
        const float a = turn + i * kPi / points;
        const float r = i % 2 == 0 ? rOut * (1.0f - jitter * rng.unit()) : rIn;
        p.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return p;
}

// Impact sparks: a jagged star that bursts, hollows out and breaks into
// fragments; heavier ones add a shock ring.
Kind impact(const std::string& name, int size, int points, bool shockRing, std::uint32_t seed)
{
    Kind k;
    k.name = name;
    k.w = k.h = size;
    k.frames = 6;
    k.draw = [=](int i)
    {
        // Both tables hold six entries, one per frame: the star pops from 0.45 to full size, then
        // widens slowly while its centre is cut away.
        const float scale[] = {0.45f, 1.0f, 1.08f, 1.12f, 1.16f, 1.2f};
        const float hollow[] = {0.0f, 0.0f, 0.3f, 0.55f, 0.72f, 0.86f};
        const float cx = size * 0.5f, cy = size * 0.5f;
        // Dividing by the last scale keeps the largest star at 0.46 of the sprite, so it never
        // reaches the edge: for size 48, R is 8.28 on frame 0 and 22.08 on frame 5.
        const float R = size * 0.46f * scale[i] / 1.2f;
        Canvas c(size, size);
        // i / 2 makes frames 0 and 1, 2 and 3, 4 and 5 share their jitter, so the spikes change
        // shape every second frame.
        Rng rng(seed + static_cast<std::uint32_t>(i / 2));
        Mask shape(size, size);
        shape.polygon(star(cx, cy, points, R, R * 0.38f, 0.3f + i * 0.05f, rng, 0.35f));
        // A solid disc fills the star's middle on the first two frames, when hollow is zero.
        if (i == 0 || i == 1)
            shape.circle(cx, cy, R * 0.45f);
        Mask hole(size, size);
        hole.circle(cx, cy, R * hollow[i]);
        shape = shape.minus(hole);
        if (shockRing && i >= 1)
        {
            Mask ring(size, size);
            // The ring widens with each frame (0.88 R on frame 1, 1.6 R on frame 5) while its
            // thickness, 4 - 0.6 i, falls to its 1.5 pixel floor by frame 5.
            const float rr = R * (0.7f + 0.18f * i);
            ring.circle(cx, cy, rr);
            Mask in(size, size);
            in.circle(cx, cy, rr - std::max(1.5f, 4.0f - i * 0.6f));
            // Painted before celFill so the star covers it; on frame 5 its opacity is zero.
            c.fill(ring.minus(in), solid(hex(0xfff0b0)), Blend::Normal, i < 5 ? 1.0f : 0.0f);
        }
        // Frames 4 and 5 switch to a darker rim as the spark dies.
        const Colour rim = i < 4 ? hex(0xd2300c) : hex(0x8a1c08);
        // Sprites wider than 60 pixels get the thicker 2 pixel rim; the core inset drops from 7%
        // to 2% of the size after frame 2, so the white core grows as the star hollows.
        celFill(c, shape, rim, hex(0xffb21e), hex(0xffffff), size > 60 ? 2.0f : 1.2f,
                i < 3 ? size * 0.07f : size * 0.02f);
        // A white disc over the first frame makes it read as a flash before the star takes shape.
        if (i == 0)
        {
            Mask core(size, size);
            core.circle(cx, cy, R * 0.5f);
            c.fill(core, solid(hex(0xffffff)));
        }
        return c;
    };
    k.desc.dieAtLastFrame = true;
    return k;
}

// Blade sparks: one or two white-hot arcs that sweep, then thin away.
Kind slash(const std::string& name, int size, float turn, bool cross, Colour glow)
{
    Kind k;
    k.name = name;
    k.w = k.h = size;
    k.frames = 6;
    k.draw = [=](int i)
    {
        // The arc runs from tail to reach as fractions of its span: the head reaches full length
        // by frame 2, then the tail catches up while the stroke thins.
        const float reach[] = {0.45f, 0.85f, 1.0f, 1.0f, 1.0f, 1.0f};
        const float tail[] = {0.0f, 0.0f, 0.15f, 0.4f, 0.62f, 0.8f};
        const float thick[] = {0.16f, 0.2f, 0.18f, 0.13f, 0.08f, 0.04f};
        Canvas c(size, size);
        const float cx = size * 0.5f, cy = size * 0.5f;
        Mask shape(size, size);
        const int arcs = cross ? 2 : 1;
        for (int a = 0; a < arcs; ++a)
        {
            // With cross set, the second arc is turned a quarter turn from the first.
            const float rot = turn + a * kPi * 0.5f;
            const float span = kPi * 0.8f;
            // On frame 3, for example, the arc covers 0.4 to 1.0 of its 0.8 pi span.
            const float a0 = rot + span * tail[i];
            const float a1 = rot + span * reach[i];
            // Arcs are centred off the sprite's middle so the stroke passes
            // near it, and stay inside the frame.
            const float r = size * 0.34f;
            // The centre moves away from the arc's midpoint by 0.3 r, so the stroke passes near
            // the sprite's middle.
            const float ox = cx - std::cos(rot + span * 0.5f) * r * 0.3f;
            const float oy = cy - std::sin(rot + span * 0.5f) * r * 0.3f;
            // Skips an arc shorter than 0.05 radians; with these tables the gap is at least 0.2 of
            // the span.
            if (a1 > a0 + 0.05f)
            {
                // The stroke as a chain of limbs, thickest past its middle
                // and tapering to points at both ends.
                const int n = 16;
                Vec2 prev{};
                float prevW = 0.0f;
                for (int k = 0; k <= n; ++k)
                {
                    const float t = static_cast<float>(k) / n;
                    const float a = a0 + (a1 - a0) * t;
                    // sin(pi t) takes the width to zero at both ends and (0.4 + 0.6 t) shifts the
                    // bulk towards the head: for size 56 on frame 1 the middle sample is 56 * 0.2
                    // * 0.7 = 7.84 pixels.
                    const float wgt = size * thick[i] * std::pow(std::max(0.0f, std::sin(kPi * t)), 0.8f) * (0.4f + 0.6f * t);
                    // The radius is cut by half the width so the outer edge of the stroke stays on
                    // the circle of radius r.
                    const Vec2 p{ox + std::cos(a) * (r - wgt * 0.5f), oy + std::sin(a) * (r - wgt * 0.5f)};
                    if (k > 0)
                        shape.limb(prev, p, std::max(prevW, 0.6f), std::max(wgt, 0.6f));
                    prev = p;
                    prevW = wgt;
                }
            }
        }
        const float rimW = i < 4 ? 1.6f : 1.0f;
        // Three layers from the outside in: a darkened glow halo one pixel beyond the glow, the
        // glow, then the white stroke.
        c.fill(shape.grown(rimW + 1.0f), solid(shade(glow, -0.55f)));
        c.fill(shape.grown(rimW), solid(glow));
        c.fill(shape, solid(hex(0xffffff)));
        // Chips of light thrown off the cut.
        Rng rng(static_cast<std::uint32_t>(size * 7 + i));
        if (i >= 1 && i <= 4)
        {
            Mask chips(size, size);
            for (int n = 0; n < 6; ++n)
            {
                const float a = rng.range(0.0f, 2.0f * kPi);
                // Chips move outward each frame, from 0.25 of the size on frame 1 to 0.46 on frame
                // 4, each varied by up to 20%.
                const float d = size * (0.18f + 0.07f * i) * rng.range(0.8f, 1.2f);
                const float x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
                chips.line({x, y}, {x + std::cos(a) * 4.0f, y + std::sin(a) * 4.0f}, 1.6f);
            }
            c.fill(chips.grown(0.8f), solid(glow));
            c.fill(chips, solid(hex(0xffffff)));
        }
        return c;
    };
    k.desc.dieAtLastFrame = true;
    return k;
}

// A hot chip of debris flying off a hit; dx/dy give its compass direction.
Kind fleck(const std::string& name, int dx, int dy)
{
    Kind k;
    k.name = name;
    k.w = k.h = 14;
    k.frames = 6;
    k.draw = [=](int i)
    {
        Canvas c(14, 14);
        Mask m(14, 14);
        // The chip spins 1.1 radians a frame and shortens from 4.5 to 2.25 pixels over the six
        // frames.
        const float a = i * 1.1f;
        const float len = 4.5f - i * 0.45f;
        const Vec2 d{std::cos(a) * len, std::sin(a) * len};
        const Vec2 n{-std::sin(a) * 1.6f, std::cos(a) * 1.6f};
        const Vec2 o{7.0f, 7.0f};
        m.polygon({o + d, o + n, o - d, o - n});
        // A short streak trails behind it.
        Mask trail(14, 14);
        // dy is negated because canvas y grows downward; for fleckNE (1, 1) the streak runs left
        // and down, behind a chip moving up and right.
        trail.line(o, o - Vec2{static_cast<float>(dx) * 4.5f, static_cast<float>(-dy) * 4.5f}, 1.5f);
        // The streak drops out on frames 4 and 5.
        c.fill(trail, solid(hex(0xff8a1c)), Blend::Normal, i < 4 ? 1.0f : 0.0f);
        c.fill(m.grown(0.8f), solid(hex(0x7a1c06)));
        c.fill(m, solid(i < 3 ? hex(0xfff4b0) : hex(0xffa030)));
        return c;
    };
    k.data = [=](int i, FrameInfo& info)
    {
        // Horizontal step per frame follows the compass direction: plus or minus 4.
        info.xStep = dx * 4;
        // Rising flecks slow and drop; falling ones speed up.
        info.yBoost = dy > 0 ? 5 - 2 * i : -1 - i;
    };
    k.desc.dieAtLastFrame = true;
    k.desc.lifetime = 600;
    return k;
}

Kind dust()
{
    Kind k;
    k.name = "dustJump";
    k.w = 80;
    k.h = 40;
    k.frames = 6;
    k.pause = 25;
    k.draw = [](int i)
    {
        Canvas c(80, 40);
        Mask puffs(80, 40);
        // t goes from 0 on the first frame to 1 on the sixth.
        const float t = i / 5.0f;
        for (int side = -1; side <= 1; side += 2)
            for (int n = 0; n < 3; ++n)
            {
                // Three puffs on each side, mirrored about x 40, drift outward and upward, and the
                // outer ones travel further.
                const float x = 40.0f + side * (6.0f + n * 9.0f + t * (14.0f + n * 6.0f));
                const float y = 33.0f - n * 2.0f - t * 8.0f;
                puffs.circle(x, y, (7.0f - n * 1.2f) + t * 5.0f);
            }
        puffs.ellipse(40.0f, 34.0f - t * 4.0f, 10.0f + t * 10.0f, 5.0f + t * 2.0f);
        // Breaks up as it settles.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 80; ++x)
                if (valueNoise(x / 7.0f, y / 6.0f, 19) < t * 0.7f)
                    puffs.cell(x, y) = 0.0f;
        // The lit band is the part of the puffs that a copy shifted by (2, 2) does not cover, a
        // two pixel edge.
        const Mask lit = puffs.minus(puffs.shifted(2, 2));
        c.fill(puffs.grown(1.0f), solid(hex(0x4a3a2c)));
        c.fill(puffs, solid(hex(0xb8a48a)));
        c.fill(lit, solid(hex(0xeadcc4)));
        return c;
    };
    k.data = [](int, FrameInfo& info)
    {
        // Anchored at its foot, near the bottom of the 40 pixel high sprite, so the puff sits on
        // the ground.
        info.anchorX = 40;
        info.anchorY = 38;
    };
    k.desc.alpha = 200;
    k.desc.dieAtLastFrame = true;
    return k;
}

Kind blood()
{
    Kind k;
    k.name = "bloodSplat1";
    k.w = k.h = 64;
    k.frames = 6;
    k.draw = [](int i)
    {
        Canvas c(64, 64);
        Mask m(64, 64);
        // The same seed on every frame draws the same 11 droplets, so only t moves them from frame
        // to frame.
        Rng rng(404);
        // t runs from 1/6 on frame 0 to 1 on frame 5.
        const float t = (i + 1) / 6.0f;
        for (int n = 0; n < 11; ++n)
        {
            // Angles from -0.9 pi to 0.1 pi send most droplets upward, since negative sine is up
            // on the canvas.
            const float a = rng.range(-kPi * 0.9f, kPi * 0.1f);
            const float speed = rng.range(14.0f, 28.0f);
            const float r = rng.range(2.2f, 4.4f) * (1.0f - t * 0.45f);
            const float d = speed * t;
            const float x = 32.0f + std::cos(a) * d;
            // The t * t term pulls the droplets down like gravity: 18 pixels by the last frame.
            const float y = 32.0f + std::sin(a) * d + t * t * 18.0f;
            // Each droplet is a limb from its head back along its flight, twice r wide at the head
            // and r at the tail.
            m.limb({x, y}, {x - std::cos(a) * r * 2.2f, y - std::sin(a) * r * 2.2f + t * 3.0f}, r * 2.0f, r);
        }
        // A central blot shrinks over the first three frames (radius 9, 6.5, 4) and is gone after.
        if (i < 3)
            m.circle(32.0f, 32.0f, 9.0f - i * 2.5f);
        c.fill(m.grown(0.8f), solid(hex(0x2a0204)));
        c.fill(m, solid(hex(0xb0101a)));
        c.fill(m.minus(m.shifted(1, 1)), solid(hex(0xff5a5a)));
        return c;
    };
    k.desc.dieAtLastFrame = true;
    return k;
}

// The backdrop of a special move: the stage sinks into a dim violet haze
// crossed by faint speed lines rushing to the middle. Laid over the stage at
// part strength it darkens and tints the picture and never lightens it, so a
// special reads without a flash of light.
Kind specialBackdrop()
{
    Kind k;
    k.name = "special";
    k.w = 640;
    k.h = 480;
    k.frames = 8;
    k.pause = 35;
    k.opaque = true;
    k.draw = [](int i)
    {
        Canvas c(640, 480);
        c.fill(elliptical(320, 240, 420, 320,
                          Gradient{{0.0f, hex(0x24184e)}, {0.5f, hex(0x150c34)}, {1.0f, hex(0x06020f)}}));
        Mask lines(640, 480);
        // Seeded per frame, so the speed lines change every frame.
        Rng rng(900 + static_cast<std::uint32_t>(i));
        for (int n = 0; n < 90; ++n)
        {
            const float a = rng.range(0.0f, 2.0f * kPi);
            const float inner = rng.range(150.0f, 260.0f);
            const float spread = rng.range(0.004f, 0.018f);
            const float outer = 560.0f;
            // The inner tip's vertical offset is squashed by 0.75; the outer edge at radius 560
            // lies beyond every screen corner, 400 pixels from the centre.
            lines.polygon({{320.0f + std::cos(a) * inner, 240.0f + std::sin(a) * inner * 0.75f},
                           {320.0f + std::cos(a - spread) * outer, 240.0f + std::sin(a - spread) * outer},
                           {320.0f + std::cos(a + spread) * outer, 240.0f + std::sin(a + spread) * outer}});
        }
        c.fill(lines, solid(hex(0x5a4aa0)), Blend::Normal, 0.6f);
        return c;
    };
    k.data = [](int, FrameInfo& info)
    {
        // Anchored at the top left so the full-screen picture lines up with the screen.
        info.anchorX = 0;
        info.anchorY = 0;
        info.key = {-1, 0, 0};
    };
    k.desc.alpha = 160;
    k.desc.dieAtLastFrame = true;
    return k;
}

// Projectiles face right as drawn; the engine mirrors them for the left.
// Their damage is part of the game's difficulty: the gunners, tanks and
// casters of the later stages fire them from out of reach.
void projectileData(Kind& k, int xStep, int damage, int hitType)
{
    // Copied out because the lambda is stored in k and outlives this call.
    const int w = k.w, h = k.h;
    k.data = [=](int, FrameInfo& info)
    {
        info.xStep = xStep;
        info.damage = damage;
        info.hitType = hitType;
        // The collision and damage boxes are the same, set in from the sprite's edges: for the 28
        // by 10 bullet both are {2, 2, 25, 7}.
        info.collision = std::array<int, 4>{2, 2, w - 3, h - 3};
        info.damageBox = {2, 2, w - 3, h - 3};
        // The hit point sits near the front edge at mid-height, (24, 5) for the bullet.
        info.hitPointX = w - 4;
        info.hitPointY = h / 2;
    };
    // Unlike the sparks, a projectile keeps looping its frames instead of dying on its last one.
    k.desc.dieAtLastFrame = false;
}

// A gun's bullet; `damage` a frame it is in flight.
Kind bullet(const std::string& name, int damage)
{
    Kind k;
    k.name = name;
    k.w = 28;
    k.h = 10;
    k.frames = 2;
    k.draw = [](int i)
    {
        Canvas c(28, 10);
        Mask trail(28, 10);
        trail.polygon({{2.0f, 5.0f}, {20.0f, 3.0f}, {20.0f, 7.0f}});
        Mask slug(28, 10);
        slug.roundedRect(16.0f, 2.5f, 26.0f, 7.5f, 2.5f);
        // The trail dims to 0.8 on the second frame, giving a two-frame flicker.
        c.fill(trail, linear(2, 0, 20, 0, Gradient{{0.0f, hex(0xff4010)}, {1.0f, hex(0xffc040)}}),
               Blend::Normal, i == 0 ? 1.0f : 0.8f);
        c.fill(slug.grown(0.8f), solid(hex(0x8a3a08)));
        c.fill(slug, solid(hex(0xffe07a)));
        Mask hot(28, 10);
        hot.rect(19.0f, 4.0f, 25.0f, 6.0f);
        c.fill(hot, solid(hex(0xffffff)));
        return c;
    };
    // Step 14 a frame, against 8 for the fireball and 11 for the grab shot.
    projectileData(k, 14, damage, 4);
    k.desc.lifetime = 2000;
    k.desc.events[kOnHitEnemy] = {"hit1 14 5"};
    return k;
}

Kind fireball(const std::string& name, int damage)
{
    Kind k;
    k.name = name;
    k.w = 56;
    k.h = 40;
    k.frames = 4;
    k.pause = 25;
    k.draw = [](int i)
    {
        Canvas c(56, 40);
        Mask flame(56, 40);
        // A ball at the front and tongues of flame licking back from it.
        flame.circle(38.0f, 20.0f, 14.0f);
        // Seeded per frame, so the tongues change on each of the four frames.
        Rng rng(600 + static_cast<std::uint32_t>(i));
        for (int n = 0; n < 5; ++n)
        {
            const float y = 20.0f + rng.range(-10.0f, 10.0f);
            const float len = rng.range(18.0f, 34.0f);
            flame.polygon({{36.0f, y - 6.0f}, {36.0f - len, y + rng.range(-4.0f, 4.0f)}, {36.0f, y + 6.0f}});
        }
        Mask mid(56, 40);
        mid.circle(40.0f, 20.0f, 9.5f);
        // The middle tongue's tip moves right 2 pixels a frame.
        mid.polygon({{38.0f, 14.0f}, {14.0f + i * 2.0f, 20.0f}, {38.0f, 26.0f}});
        Mask core(56, 40);
        core.circle(42.0f, 20.0f, 5.5f);
        c.fill(flame.grown(1.2f), solid(hex(0x6a0e04)));
        c.fill(flame, solid(hex(0xe8400c)));
        c.fill(mid, solid(hex(0xffaa1e)));
        c.fill(core, solid(hex(0xfff8d0)));
        return c;
    };
    projectileData(k, 8, damage, 6);
    k.desc.lifetime = 2500;
    k.desc.events[kOnHitEnemy] = {"hit3 28 20"};
    return k;
}

// A chain of light with a claw at its head: on a hit it grabs the victim.
Kind grabShot()
{
    Kind k;
    k.name = "grabShot";
    k.w = 48;
    k.h = 24;
    k.frames = 3;
    k.draw = [](int i)
    {
        Canvas c(48, 24);
        Mask chain(48, 24);
        for (int n = 0; n < 4; ++n)
        {
            // Links shift 2 pixels on odd frames so the chain seems to crawl.
            const float x = 4.0f + n * 7.5f + (i % 2) * 2.0f;
            chain.ellipse(x, 12.0f, 4.0f, 2.6f);
        }
        Mask hollow(48, 24);
        for (int n = 0; n < 4; ++n)
            hollow.ellipse(4.0f + n * 7.5f + (i % 2) * 2.0f, 12.0f, 2.2f, 1.0f);
        chain = chain.minus(hollow);
        Mask claw(48, 24);
        // The claw's jaws open wider each frame: 4, 6, then 8.
        const float open = 4.0f + i * 2.0f;
        claw.polygon({{34.0f, 12.0f}, {46.0f, 12.0f - open - 4.0f}, {41.0f, 10.0f}});
        claw.polygon({{34.0f, 12.0f}, {46.0f, 12.0f + open + 4.0f}, {41.0f, 14.0f}});
        claw.circle(34.0f, 12.0f, 4.0f);
        Mask all = chain;
        // Merges the claw into the chain cell by cell so the outline and highlight treat them as
        // one shape.
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 48; ++x)
                all.unite(x, y, claw.at(x, y));
        c.fill(all.grown(1.5f), solid(hex(0x2a0a5a)));
        c.fill(all, solid(hex(0xa070ff)));
        c.fill(all.minus(all.shifted(1, 1)), solid(hex(0xf0e0ff)));
        return c;
    };
    // Damage 1 with hit type 7; the hit event, not the damage, carries the grab.
    projectileData(k, 11, 1, 7);
    k.desc.lifetime = 900;
    k.desc.events[kOnHitEnemy] = {"death true"};
    return k;
}

Kind knife()
{
    Kind k;
    k.name = "knife";
    k.w = k.h = 32;
    k.frames = 8;
    k.draw = [](int i)
    {
        Canvas c(32, 32);
        // Turns 45 degrees a frame, one full spin over the eight frames.
        const float a = i * kPi / 4.0f;
        // Maps a point given along the blade's axis (u) and across it (v) into the canvas, rotated
        // by a about the centre (16, 16).
        auto at = [&](float u, float v) {
            return Vec2{16.0f + std::cos(a) * u - std::sin(a) * v, 16.0f + std::sin(a) * u + std::cos(a) * v};
        };
        Mask blade(32, 32);
        blade.polygon({at(-2, -3), at(13, -2), at(15, 0), at(13, 2), at(-2, 3)});
        Mask handle(32, 32);
        handle.polygon({at(-13, -2.2f), at(-3, -2.2f), at(-3, 2.2f), at(-13, 2.2f)});
        handle.polygon({at(-3, -5), at(-1, -5), at(-1, 5), at(-3, 5)});
        c.fill(blade.grown(1.0f), solid(hex(0x10141c)));
        c.fill(handle.grown(1.0f), solid(hex(0x10141c)));
        c.fill(blade, solid(hex(0xc8d4e0)));
        c.fill(blade.minus(blade.shifted(0, 1)), solid(hex(0xffffff)));
        c.fill(handle, solid(hex(0x6a3a1c)));
        return c;
    };
    projectileData(k, 12, 5, 1);
    k.desc.lifetime = 1500;
    k.desc.events[kOnHitEnemy] = {"slash1 16 16"};
    return k;
}

// Face cut-ins: a letterbox band that snaps open over the fighter's head,
// holds a close-up, and snaps shut.
enum class Face
{
    Angry,
    Shout,
    Focus
};

Kind faceCutIn(const std::string& name, Face face)
{
    Kind k;
    k.name = name;
    k.w = 132;
    k.h = 56;
    k.frames = 8;
    k.pause = 30;
    k.draw = [face](int i)
    {
        const int w = 132, h = 56;
        Canvas c(w, h);
        // Each face has its own band colour: red for Angry, orange for Shout, blue for Focus.
        const Colour tint = face == Face::Angry   ? hex(0xc81e1e)
                            : face == Face::Shout ? hex(0xf07a14)
                                                  : hex(0x2a78e0);
        c.fill(linear(0, 0, 0, h,
                      Gradient{{0.0f, shade(tint, -0.2f)}, {0.5f, tint}, {1.0f, shade(tint, -0.75f)}}));
        Mask streaks(w, h);
        // Seeded per frame, so the streaks race across the band.
        Rng rng(31 + static_cast<std::uint32_t>(i));
        for (int n = 0; n < 14; ++n)
        {
            const float y = rng.range(2.0f, h - 2.0f);
            const float x = rng.range(-20.0f, w * 1.0f);
            streaks.line({x, y}, {x + rng.range(20.0f, 60.0f), y}, rng.range(0.8f, 2.0f));
        }
        c.fill(streaks, solid(hex(0xffffff)), Blend::Normal, 0.25f);
        // The close-up jolts right on frame 2 and left on frame 3.
        const float jx = (i == 2) ? 2.0f : (i == 3 ? -1.0f : 0.0f);
        Mask ink(w, h);
        Mask white(w, h);
        Mask iris(w, h);
        if (face == Face::Shout)
        {
            // A wide shouting mouth with bared teeth.
            const float cx = 66 + jx;
            ink.polygon(
                {{cx - 34, 22}, {cx - 14, 10}, {cx + 14, 10}, {cx + 34, 22}, {cx + 22, 50}, {cx - 22, 50}});
            white.polygon(
                {{cx - 28, 22}, {cx - 12, 14}, {cx + 12, 14}, {cx + 28, 22}, {cx + 26, 25}, {cx - 26, 25}});
            white.polygon({{cx - 18, 44}, {cx + 18, 44}, {cx + 20, 47}, {cx - 20, 47}});
            iris.ellipse(cx, 40, 12, 5);
            Mask lines(w, h);
            for (int n = 0; n < 3; ++n)
            {
                lines.line({cx - 44.0f - n * 6, 8.0f + n * 12}, {cx - 56.0f - n * 6, 2.0f + n * 14}, 2.0f);
                lines.line({cx + 44.0f + n * 6, 8.0f + n * 12}, {cx + 56.0f + n * 6, 2.0f + n * 14}, 2.0f);
            }
            c.fill(lines, solid(hex(0xffffff)));
        }
        else
        {
            // Focus shows one centred eye; the others show two, at x 38 and 94.
            const int eyes = face == Face::Focus ? 1 : 2;
            for (int e = 0; e < eyes; ++e)
            {
                const float cx = (eyes == 1 ? 66.0f : 38.0f + e * 56.0f) + jx;
                const float side = e == 0 ? 1.0f : -1.0f; // inner corner towards the nose
                const float lid = face == Face::Focus ? 5.0f : 7.0f;
                white.polygon({{cx - 20, 32},
                               {cx - 6, 32 - lid},
                               {cx + 12, 31 - lid},
                               {cx + 20, 32},
                               {cx + 8, 36},
                               {cx - 10, 36}});
                iris.circle(cx + 2 * side, 32, face == Face::Focus ? 5.0f : 5.5f);
                // Brows: angry ones dive to the nose, calm ones lie level.
                const float dive = face == Face::Angry ? 9.0f : 2.0f;
                // inner mirrors the brow for the second eye so both dip towards the middle, 9
                // pixels for Angry and 2 otherwise.
                const float inner = side > 0 ? 1.0f : -1.0f;
                ink.polygon({{cx - 22 * inner, 14},
                             {cx + 20 * inner, 14 + dive},
                             {cx + 20 * inner, 19 + dive},
                             {cx - 22 * inner, 19}});
                ink.polygon({{cx - 22, 33},
                             {cx - 8, 28 - lid},
                             {cx + 12, 27 - lid},
                             {cx + 22, 32},
                             {cx + 12, 29 - lid + 2},
                             {cx - 8, 30 - lid + 2}});
            }
        }
        // The Shout mouth is inked first so the teeth lie on it; the eyes are inked last so the
        // lids and brows cover the whites.
        if (face == Face::Shout)
            c.fill(ink, solid(hex(0x0c0406)));
        c.fill(white, solid(hex(0xf8f4ee)));
        // The iris is cut to the eye white so it never spills past the lids.
        c.fill(iris.times(white).grown(face == Face::Shout ? 0.0f : 0.5f),
               solid(face == Face::Shout ? hex(0xa01818) : hex(0x100808)));
        if (face == Face::Shout)
            c.fill(iris, solid(hex(0xa01818)));
        else
        {
            Mask glint(w, h);
            glint.circle(face == Face::Focus ? 66.0f + jx : 38.0f + jx, 30.0f, 1.5f);
            if (face != Face::Focus)
                glint.circle(94.0f + jx, 30.0f, 1.5f);
            c.fill(glint, solid(hex(0xffffff)));
        }
        if (face != Face::Shout)
            c.fill(ink, solid(hex(0x0c0406)));
        // The band opening and closing, with a white border.
        const float open[] = {0.12f, 0.6f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.12f};
        // At full open half is 26, so the band covers y 2 to 54 and the 2 pixel border fills the
        // rest of the 56 pixel height.
        const float half = (h - 4) * 0.5f * open[i];
        Mask band(w, h);
        band.rect(0, h * 0.5f - half, w, h * 0.5f + half);
        Mask border = band.grown(2.0f).minus(band);
        // Clipping comes before the border so the border itself is not cut away.
        clipTo(c, band);
        c.fill(border, solid(hex(0xffffff)));
        return c;
    };
    k.desc.dieAtLastFrame = true;
    return k;
}

bool writeKind(const std::string& folder, const Kind& k)
{
    // Sized up front so each parallel job writes only its own slot.
    std::vector<IndexedImage> images(static_cast<std::size_t>(k.frames));
    QuantiseOptions q;
    q.dither = k.opaque ? 0.8f : 0.0f;
    // The draw calls run concurrently, so each draw builds its own canvas and Rng and shares
    // nothing mutable.
    parallelFor(k.frames, [&](int i) { images[static_cast<std::size_t>(i)] = quantise(k.draw(i), q); });
    SpriteFolder sprites(folder);
    for (int i = 0; i < k.frames; ++i)
    {
        FrameInfo info;
        info.pause = k.pause;
        // The centre anchor and pause are defaults that a kind's data callback may replace.
        info.anchorX = k.w / 2;
        info.anchorY = k.h / 2;
        if (k.data)
            k.data(i, info);
        sprites.add(images[static_cast<std::size_t>(i)], info);
    }
    std::string text, error;
    // On a conversion error it returns false before finishing the sprites or writing the particle
    // file.
    if (!particleText(k.desc, text, error))
    {
        std::fprintf(stderr, "datagen: %s/particle: %s\n", folder.c_str(), error.c_str());
        return false;
    }
    // Short-circuits: the particle file is written only when the sprites finish.
    return sprites.finish() && writeText(joinPath(folder, "particle"), text);
}

std::vector<Kind> defaultKinds()
{
    // The order here is the order of the names in the list file and in defaultParticleKinds.
    return {dust(),
            specialBackdrop(),
            slash("slash1", 56, -2.4f, false, hex(0x5ad0ff)),
            slash("slash2", 64, -1.2f, false, hex(0x7ab8ff)),
            slash("slash3", 84, -2.0f, true, hex(0xffd05a)),
            impact("hit1", 48, 7, false, 11),
            impact("hit2", 64, 9, true, 23),
            impact("hit3", 96, 12, true, 37),
            fleck("fleckNE", 1, 1),
            fleck("fleckNW", -1, 1),
            fleck("fleckSE", 1, -1),
            fleck("fleckSW", -1, -1),
            blood(),
            // The computer's rounds are light: a stage's gunners fire many
            // from out of reach. A player fires fewer, and the versus player
            // who leans on a gun's button must win by them as others do by
            // their blows, so a player's own rounds hit as a blow does.
            bullet("bullet", 1),
            bullet("bulletOwn", 16),
            fireball("fireball", 4),
            fireball("fireballOwn", 30),
            grabShot(),
            knife()};
}

std::vector<Kind> faceKinds()
{
    return {faceCutIn("faceAngry", Face::Angry), faceCutIn("faceShout", Face::Shout),
            faceCutIn("faceFocus", Face::Focus)};
}

std::vector<std::string> namesOf(const std::vector<Kind>& kinds)
{
    std::vector<std::string> names;
    for (const Kind& k : kinds)
        names.push_back(k.name);
    return names;
}

bool writeKinds(const std::string& dir, const std::string& listFile, const std::vector<Kind>& kinds)
{
    // char rather than bool, because vector<bool> packs bits and parallel writes to neighbouring
    // entries would share bytes.
    std::vector<char> ok(kinds.size(), 0);
    parallelFor(static_cast<int>(kinds.size()),
                [&](int i)
                {
                    ok[static_cast<std::size_t>(i)] =
                        writeKind(joinPath(dir, kinds[static_cast<std::size_t>(i)].name),
                                  kinds[static_cast<std::size_t>(i)]);
                });
    // The list is written even when some kind failed; every kind's result is still folded into the
    // return value.
    bool all = writeText(joinPath(dir, listFile), particleListText(namesOf(kinds)));
    for (char k : ok)
        all = all && k;
    return all;
}
} // namespace

const std::vector<std::string>& defaultParticleKinds()
{
    // Built once on first call; this constructs every Kind but only reads the names, so no frame
    // is drawn.
    static const std::vector<std::string> names = namesOf(defaultKinds());
    return names;
}

const std::vector<std::string>& faceParticleKinds()
{
    static const std::vector<std::string> names = namesOf(faceKinds());
    return names;
}

bool writeDefaultParticles(const std::string& dataDir)
{
    // Default kinds go under "default" with the list file "particle"; the face kinds below use
    // "faces" and "face".
    return writeKinds(joinPath(dataDir, "default"), "particle", defaultKinds());
}

bool writeFaceParticles(const std::string& dataDir)
{
    return writeKinds(joinPath(dataDir, "faces"), "face", faceKinds());
}
} // namespace datagen
