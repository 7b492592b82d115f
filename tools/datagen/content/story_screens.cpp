// The story's own screens. The map is the city seen from above: blocks of
// roofs between minor streets, the story's road drawn wide along the links
// of the 24 node spots, and a landmark by each chapter (home street, border,
// rich street, long street, tower, elevator, harbour, airship, hell road,
// ruins); a strip of light paper at the top left carries the node's name.
// The loot screen is a light panel under a "REWARDS" title; its pictures are
// plates holding coins, experience, the weapons drawn as the roster draws
// them and the allies' own roster figures.
#include "content/story_screens.h"

#include "content/fight_look.h"
#include "content/look.h"
#include "content/roster/cast.h"
#include "content/roster/writer.h"
#include "core/files.h"
#include "core/noise.h"
#include "core/quantise.h"
#include "core/sprite_folder.h"
#include "modes/story_map.h"

#include <cmath>
#include <map>

namespace datagen
{
namespace
{
constexpr int kW = look::kScreenW;
constexpr int kH = look::kScreenH;
// Node icons are kNodeSize pixels square and nodeCentre adds half of it, so each kMapNodes entry's
// x and y are taken as the icon's top-left corner.
constexpr int kNodeSize = 20;
// The cursor ring is drawn about (15, 15); its largest radius, 13.5, plus the 1.2 outline still
// fits inside this square.
constexpr int kRingSize = 30;
// Reward pictures of 40 or 42 pixels are centred on a plate this size by itemWith.
constexpr int kItemSize = 48;
// The rewards card and the tray of equipped weapons along its foot.
constexpr float kCardLeft = 86.0f;
constexpr float kCardRight = 556.0f;
// The tray's top edge lies one pixel above the weapon wells, which start at y 400.
constexpr float kTrayTop = 399.0f;

// `node` must be a valid index into kMapNodes, from 0 to kMapNodeCount - 1.
Vec2 nodeCentre(int node)
{
    const MapNode& n = kMapNodes[static_cast<std::size_t>(node)];
    return {n.x + kNodeSize * 0.5f, n.y + kNodeSize * 0.5f};
}

// A small deterministic generator for the roofs.
struct Dice
{
    // The seed decides every value drawn after it, so the same seed gives the same pictures on
    // every run.
    std::uint32_t state;
    float next()
    {
        // A linear congruential step; the unsigned arithmetic wraps modulo 2^32.
        state = state * 1664525u + 1013904223u;
        // The top 24 bits are divided by 2^24, so the result lies in [0, 1) and never reaches 1:
        // the largest value, 16777215 / 16777216, is just under it.
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
};

void roofs(Canvas& c)
{
    const Colour tones[] = {hex(0x6b5a4e), hex(0x5a6168), hex(0x7a6a58), hex(0x4e5e5a),
                            hex(0x6e5048), hex(0x585a70), hex(0x807866)};
    // The fixed seed keeps the roofs identical between runs. Changing the number or order of
    // next() calls below moves every roof after that point.
    Dice dice{0x51a7u};
    // 48 matches the 48-pixel spacing of the minor streets in streets(), so each block fills one
    // cell of that grid.
    constexpr int kBlock = 48;
    for (int by = 0; by < kH; by += kBlock)
        for (int bx = 0; bx < kW; bx += kBlock)
        {
            // Two to four buildings share a block.
            const int count = 2 + static_cast<int>(dice.next() * 3.0f);
            for (int i = 0; i < count; ++i)
            {
                // x0 and y0 fall between 6 and 24 pixels into the block.
                const float x0 = bx + 6.0f + dice.next() * 18.0f, y0 = by + 6.0f + dice.next() * 18.0f;
                // Because x0 is at most bx + 24, x0 + 10 never passes the clamp at bx + 42, so
                // every roof is at least 10 pixels wide. The same holds for y1.
                const float x1 = std::min(bx + kBlock - 6.0f, x0 + 10.0f + dice.next() * 22.0f);
                const float y1 = std::min(by + kBlock - 6.0f, y0 + 10.0f + dice.next() * 22.0f);
                // next() * 7 truncates to an index from 0 to 6.
                const Colour tone = tones[static_cast<int>(dice.next() * 7.0f) % 7];
                // The shadow is filled before the roof, offset 3 pixels down and right, so only
                // its lower and right edges stay visible.
                Mask shadow(kW, kH);
                shadow.rect(x0 + 3.0f, y0 + 3.0f, x1 + 3.0f, y1 + 3.0f);
                c.fill(shadow, solid(hex(0x101216)), Blend::Normal, 0.55f);
                Mask roof(kW, kH);
                roof.rect(x0, y0, x1, y1);
                c.fill(roof, linear(x0, y0, x1, y1,
                                    Gradient{{0.0f, shade(tone, 0.15f)}, {1.0f, shade(tone, -0.2f)}}));
                Mask ridge(kW, kH);
                // A 1.2-pixel band across the roof's middle, set 2 pixels in from each end.
                ridge.rect(x0 + 2.0f, (y0 + y1) * 0.5f - 0.6f, x1 - 2.0f, (y0 + y1) * 0.5f + 0.6f);
                c.fill(ridge, solid(shade(tone, 0.35f)), Blend::Normal, 0.6f);
            }
        }
}

// Called after roofs(), so the streets paint over any roof or shadow that reaches a block's edge.
void streets(Canvas& c)
{
    // The grid of minor streets between the blocks.
    Mask minor(kW, kH);
    // Using <= also puts a street on the far edge. Each street is 6 pixels wide and centred on a
    // multiple of 48, which is the border between blocks.
    for (int x = 0; x <= kW; x += 48)
        minor.rect(x - 3.0f, 0.0f, x + 3.0f, kH);
    for (int y = 0; y <= kH; y += 48)
        minor.rect(0.0f, y - 3.0f, kW, y + 3.0f);
    c.fill(minor, solid(hex(0x34373d)));

    // The story's road along every link, wide and marked.
    Mask road(kW, kH);
    Mask kerb(kW, kH);
    Mask marks(kW, kH);
    // Only the 'R' and 'D' directions are looked up for each node, and a negative result means
    // there is no link that way.
    for (int node = 0; node < kMapNodeCount; ++node)
        for (char way : {'R', 'D'})
        {
            const int next = mapLink(node, way);
            if (next < 0)
                continue;
            const Vec2 a = nodeCentre(node), b = nodeCentre(next);
            road.line(a, b, 14.0f);
            // The kerb is 4 pixels wider than the road, so once the road is filled on top of it, a
            // 2-pixel kerb shows along each side.
            kerb.line(a, b, 18.0f);
            const float len = std::hypot(b.x - a.x, b.y - a.y);
            // Dashes are 6 long, start 8 in and repeat every 14; none is drawn if it would run
            // past the end. For len 50 that gives dashes at 8–14, 22–28 and 36–42.
            for (float t = 8.0f; t + 6.0f < len; t += 14.0f)
                marks.line(lerp(a, b, t / len), lerp(a, b, (t + 6.0f) / len), 1.4f);
        }
    // The fill order matters: kerb, then road, then markings.
    c.fill(kerb, solid(hex(0xa89c86)));
    c.fill(road, linear(0, 0, 0, kH, Gradient{{0.0f, hex(0x4a4d55)}, {1.0f, hex(0x3e4148)}}));
    c.fill(marks, solid(hex(0xe8c85a)), Blend::Normal, 0.85f);
    // A warm pool of street light on every node spot.
    for (int node = 0; node < kMapNodeCount; ++node)
    {
        Mask pool(kW, kH);
        const Vec2 p = nodeCentre(node);
        pool.circle(p.x, p.y, 17.0f);
        // Screen blending only lightens, and the blurred disc softens the pool's edge.
        c.fill(pool.blurred(5.0f), solid(hex(0xffc070)), Blend::Screen, 0.35f);
    }
}

// The shadow offset is cast to int, so a fractional shadow is truncated; 0 or less skips the
// shadow. A dark outline grown by 0.8 pixels sits under the fill.
void drawShape(Canvas& c, const std::vector<Vec2>& points, const Colour& colour, float shadow = 3.0f)
{
    Mask m(kW, kH);
    m.polygon(points);
    if (shadow > 0.0f)
        c.fill(m.shifted(static_cast<int>(shadow), static_cast<int>(shadow)).blurred(1.5f),
               solid(hex(0x0a0c10)), Blend::Normal, 0.6f);
    c.fill(m.grown(0.8f), solid(hex(0x14100c)));
    c.fill(m, solid(colour));
}

void box(Canvas& c, float x0, float y0, float x1, float y1, const Colour& colour, float shadow = 3.0f)
{
    drawShape(c, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, colour, shadow);
}

// Coordinates here are absolute screen pixels, so moving a node in kMapNodes does not move its
// landmark.
void landmarks(Canvas& c)
{
    // Home street: Nick's house, a gabled red roof, and its yard.
    box(c, 22.0f, 272.0f, 70.0f, 306.0f, hex(0x4c7a3c), 0.0f);
    // The upper half of the roof casts a shadow; the darker lower half, which has no shadow of its
    // own, reads as the other slope.
    drawShape(c, {{30.0f, 278.0f}, {62.0f, 278.0f}, {62.0f, 290.0f}, {30.0f, 290.0f}}, hex(0xb8452e));
    drawShape(c, {{30.0f, 290.0f}, {62.0f, 290.0f}, {62.0f, 300.0f}, {30.0f, 300.0f}}, hex(0x8e3222), 0.0f);

    // The border: a striped barrier across the road and the guard's booth.
    for (int i = 0; i < 6; ++i)
        box(c, 160.0f, 236.0f + i * 6.0f, 165.0f, 242.0f + i * 6.0f, i % 2 ? hex(0xf0f0f0) : hex(0xd02020),
            0.0f);
    // The booth sits above the stripes, which are 6 pixels tall each and touch with no gap, from y
    // 236 to 272.
    box(c, 150.0f, 196.0f, 172.0f, 214.0f, hex(0x8a8e96));

    // Rich street: a mansion with a lawn and a pool.
    box(c, 246.0f, 196.0f, 300.0f, 236.0f, hex(0x3f8a3a), 0.0f);
    box(c, 252.0f, 200.0f, 286.0f, 220.0f, hex(0xd8c8a0));
    box(c, 288.0f, 222.0f, 298.0f, 234.0f, hex(0x3aa8d8), 0.0f);

    // Long street: lamps along it.
    for (float x = 246.0f; x < 360.0f; x += 16.0f)
    {
        // Each pass places one lamp on each of two rows, 8 pixels apart sideways, so they
        // alternate along both kerbs. x runs from 246 to 358, giving 16 lamps.
        Mask lamp(kW, kH);
        lamp.circle(x, 309.0f, 1.6f);
        lamp.circle(x + 8.0f, 331.0f, 1.6f);
        c.fill(lamp.grown(3.0f).blurred(2.0f), solid(hex(0xffd890)), Blend::Screen, 0.7f);
        c.fill(lamp, solid(hex(0xfff4d0)));
    }

    // The tower: floors stepping up to its roof, with a long shadow.
    Mask towerShadow(kW, kH);
    // The shadow is filled before the three tower boxes, which then cover its top-left part and
    // leave a tail reaching out to x and y 362 and 252.
    towerShadow.polygon({{300.0f, 190.0f},
                         {346.0f, 190.0f},
                         {362.0f, 206.0f},
                         {362.0f, 252.0f},
                         {316.0f, 252.0f},
                         {300.0f, 236.0f}});
    c.fill(towerShadow.blurred(2.0f), solid(hex(0x08090c)), Blend::Normal, 0.6f);
    // Each of the three boxes is set 6 pixels inside the one before, so the floors step up toward
    // the gold roof.
    box(c, 296.0f, 186.0f, 342.0f, 232.0f, hex(0x7c8490), 0.0f);
    box(c, 302.0f, 192.0f, 336.0f, 226.0f, hex(0x98a0ac), 0.0f);
    box(c, 308.0f, 198.0f, 330.0f, 220.0f, hex(0xd8b048), 0.0f);

    // The elevator: its shaft beside the road, cables crossing it.
    box(c, 386.0f, 210.0f, 404.0f, 236.0f, hex(0x5a5e66));
    Mask cables(kW, kH);
    cables.line({388.0f, 212.0f}, {402.0f, 234.0f}, 1.2f);
    cables.line({402.0f, 212.0f}, {388.0f, 234.0f}, 1.2f);
    c.fill(cables, solid(hex(0xd8d0b8)));

    // The harbour: water east of the road, piers and a navy ship.
    Mask water(kW, kH);
    // The water reaches the right edge of the screen; the band grown by 3 pixels underneath forms
    // its stone rim.
    water.polygon(
        {{446.0f, 196.0f}, {kW + 0.0f, 196.0f}, {kW + 0.0f, 344.0f}, {470.0f, 344.0f}, {446.0f, 320.0f}});
    c.fill(water.grown(3.0f), solid(hex(0x8a8270)));
    c.fill(water, linear(0, 196, 0, 344, Gradient{{0.0f, hex(0x1e4a6a)}, {1.0f, hex(0x12304a)}}));
    for (int i = 0; i < 5; ++i)
    {
        Mask ripple(kW, kH);
        // Each ripple sits 30 pixels right of and 16 pixels above the one before.
        ripple.line({470.0f + i * 30.0f, 300.0f - i * 16.0f}, {486.0f + i * 30.0f, 300.0f - i * 16.0f}, 1.0f);
        c.fill(ripple, solid(hex(0x6a9ac0)), Blend::Normal, 0.7f);
    }
    box(c, 446.0f, 240.0f, 500.0f, 248.0f, hex(0x8a6a48), 0.0f);
    box(c, 446.0f, 280.0f, 486.0f, 288.0f, hex(0x8a6a48), 0.0f);
    drawShape(c, {{520.0f, 258.0f}, {600.0f, 258.0f}, {616.0f, 268.0f}, {600.0f, 278.0f}, {520.0f, 278.0f}},
              hex(0x6c7480));
    box(c, 548.0f, 262.0f, 572.0f, 274.0f, hex(0x9aa2ae), 0.0f);

    // The airship: a hull with fins, its shadow far below it.
    Mask hullShadow(kW, kH);
    // The shadow sits 30 pixels below the hull and is drawn first, which makes the airship look
    // high up.
    hullShadow.ellipse(610.0f, 146.0f, 26.0f, 10.0f);
    c.fill(hullShadow.blurred(3.0f), solid(hex(0x08090c)), Blend::Normal, 0.5f);
    // The fin is drawn before the hull, so the hull covers the fin's root.
    drawShape(c, {{612.0f, 108.0f}, {632.0f, 98.0f}, {632.0f, 118.0f}}, hex(0x7a4a3a), 0.0f);
    Mask hull(kW, kH);
    hull.ellipse(600.0f, 116.0f, 28.0f, 11.0f);
    c.fill(hull.grown(0.8f), solid(hex(0x14100c)));
    c.fill(hull, linear(0, 105, 0, 127, Gradient{{0.0f, hex(0xb8b0a0)}, {1.0f, hex(0x6a6458)}}));

    // The hell road: cracks glowing through the asphalt.
    Mask cracks(kW, kH);
    // This generator has its own seed and carries on into the rubble, so changing the crack count
    // also moves every piece of rubble.
    Dice dice{0xfe11u};
    for (int i = 0; i < 14; ++i)
    {
        // Cracks start with x from 236 to 336 and y from 90 to 100.
        const float x = 236.0f + dice.next() * 100.0f, y = 90.0f + dice.next() * 10.0f;
        cracks.polyline(
            {{x, y}, {x + 5.0f + dice.next() * 6.0f, y + 3.0f}, {x + 12.0f, y - 2.0f + dice.next() * 5.0f}},
            1.3f);
    }
    // The blurred, grown copy gives the glow; the sharp crack lines are then drawn on top of it.
    c.fill(cracks.grown(2.5f).blurred(3.0f), solid(hex(0xff3a10)), Blend::Screen, 0.8f);
    c.fill(cracks, solid(hex(0xffd040)));

    // The ruins: broken walls and rubble by the final run.
    const std::vector<std::vector<Vec2>> broken = {
        {{252.0f, 120.0f}, {280.0f, 118.0f}, {276.0f, 130.0f}, {262.0f, 134.0f}, {250.0f, 130.0f}},
        {{288.0f, 122.0f}, {312.0f, 126.0f}, {306.0f, 146.0f}, {292.0f, 140.0f}},
        {{258.0f, 138.0f}, {272.0f, 140.0f}, {266.0f, 150.0f}},
    };
    for (const auto& piece : broken)
        drawShape(c, piece, hex(0x77706a));
    Mask rubble(kW, kH);
    // Twenty-four pebbles, each with a radius of 0.8 to 2.0 pixels, scattered over x 248–318 and y
    // 116–152.
    for (int i = 0; i < 24; ++i)
        rubble.circle(248.0f + dice.next() * 70.0f, 116.0f + dice.next() * 36.0f, 0.8f + dice.next() * 1.2f);
    c.fill(rubble, solid(hex(0x9a928a)));
}

// The layers run roofs, streets, landmarks, then grain and vignette over all of them. The paper
// and caption are drawn after those two effects, so neither is darkened or grained.
Canvas mapBackdrop()
{
    Canvas c(kW, kH, hex(0x24262b));
    roofs(c);
    streets(c);
    landmarks(c);
    c.addGrain(0x3a9u, 0.025f);
    c.vignette(0.35f);

    // The light paper the node's name is written on.
    Mask paper(kW, kH);
    // The right edge zigzags between x 254 and 262, giving the paper a torn look.
    paper.polygon(
        {{0.0f, 0.0f}, {262.0f, 0.0f}, {256.0f, 8.0f}, {262.0f, 16.0f}, {254.0f, 24.0f}, {0.0f, 24.0f}});
    c.fill(paper.shifted(2, 2).blurred(2.0f), solid(hex(0x000000)), Blend::Normal, 0.5f);
    c.fill(paper, linear(0, 0, 262, 24, Gradient{{0.0f, hex(0xf4ecd8)}, {1.0f, hex(0xe4d8bc)}}));

    look::CaptionOptions caption;
    caption.cx = 560.0f;
    caption.cy = 462.0f;
    caption.size = 12.0f;
    caption.spacing = 3.0f;
    c.draw(look::caption("QUILLFEN CITY", caption), 0, 0);
    return c;
}

// An open node is a fiery disc with a white five-pointed star; a closed one is a grey disc with a
// padlock.
Canvas nodeIcon(bool open)
{
    Canvas c(kNodeSize, kNodeSize);
    Mask disc(kNodeSize, kNodeSize);
    disc.circle(10.0f, 10.0f, 8.5f);
    c.fill(disc.grown(1.0f), solid(hex(fightlook::kEdge)));
    if (open)
    {
        c.fill(disc, radial(8.0f, 7.0f, 10.0f,
                            Gradient{{0.0f, hex(0xfff6c0)}, {0.5f, hex(0xffb838)}, {1.0f, hex(0xc0501a)}}));
        Mask star(kNodeSize, kNodeSize);
        std::vector<Vec2> points;
        for (int i = 0; i < 10; ++i)
        {
            // Steps of π/5 (36°) starting at -π/2 put the first point straight up. Points
            // alternate between radius 5.2 and 2.2, giving five tips.
            const float a = static_cast<float>(M_PI) * i / 5.0f - static_cast<float>(M_PI) / 2.0f;
            const float r = i % 2 ? 2.2f : 5.2f;
            points.push_back({10.0f + r * std::cos(a), 10.0f + r * std::sin(a)});
        }
        star.polygon(points);
        c.fill(star, solid(hex(0xffffff)));
    }
    else
    {
        c.fill(disc, solid(hex(0x4a4650)));
        // The padlock: its shackle and body.
        Mask shackle(kNodeSize, kNodeSize);
        shackle.ellipse(10.0f, 8.0f, 3.6f, 3.8f);
        // The shackle is a ring: the ellipse minus a copy eroded by 1.4 pixels. The body drawn
        // next covers the ring's lower half.
        c.fill(shackle.minus(fightlook::eroded(shackle, 1.4f)), solid(hex(0xb0aab8)));
        Mask body(kNodeSize, kNodeSize);
        body.roundedRect(5.5f, 9.0f, 14.5f, 15.5f, 1.2f);
        c.fill(body, solid(hex(0x9a94a4)));
        Mask hole(kNodeSize, kNodeSize);
        hole.circle(10.0f, 12.0f, 1.1f);
        c.fill(hole, solid(hex(0x24222a)));
    }
    return c;
}

Canvas cursorRing(int frame)
{
    Canvas c(kRingSize, kRingSize);
    // For frames 0 to 3, pulse is 0, 0.5, 1 and 0.5, so the radius goes 11.5, 12.5, 13.5, 12.5.
    // The loop repeats every 4 frames, matching the four frames written in writeLevelSelect.
    const float pulse = 0.5f - 0.5f * std::cos(static_cast<float>(M_PI) * 0.5f * frame);
    const float r = 11.5f + 2.0f * pulse;
    Mask ring(kRingSize, kRingSize);
    ring.circle(15.0f, 15.0f, r);
    Mask inside(kRingSize, kRingSize);
    inside.circle(15.0f, 15.0f, r - 2.4f);
    // The band is 2.4 pixels thick; pulse also moves its colour from cyan toward white.
    const Mask band = ring.minus(inside);
    c.fill(band.grown(1.2f), solid(hex(fightlook::kEdge)));
    c.fill(band, solid(mix(hex(0x7ae8ff), hex(0xffffff), pulse)));
    return c;
}

// The plate every reward picture stands on.
Canvas itemPlate()
{
    Canvas c(kItemSize, kItemSize);
    Mask shape(kItemSize, kItemSize);
    shape.roundedRect(2.0f, 2.0f, kItemSize - 2.0f, kItemSize - 2.0f, 7.0f);
    fightlook::PlateStyle style;
    style.tone = -0.4f;
    fightlook::plate(c, shape, 2.0f, kItemSize - 2.0f, style);
    return c;
}

Canvas itemWith(const Canvas& picture)
{
    Canvas c = itemPlate();
    // Integer division centres the picture: a 42-pixel picture sits at (3, 3) and a 40-pixel one
    // at (4, 4).
    c.draw(picture, (kItemSize - picture.width()) / 2, (kItemSize - picture.height()) / 2);
    return c;
}

Canvas coinsPicture()
{
    Canvas c(40, 40);
    const Gradient gold{{0.0f, hex(0xfff0a0)}, {0.5f, hex(0xf0b830)}, {1.0f, hex(0x9a6410)}};
    const struct
    {
        float x, y;
        int height;
    } stacks[] = {{12.0f, 30.0f, 4}, {27.0f, 32.0f, 3}, {20.0f, 35.0f, 2}};
    for (const auto& s : stacks)
        for (int k = 0; k < s.height; ++k)
        {
            // Each higher coin is drawn 4.5 pixels up and after the one below it, so it sits on
            // top. The four coins at y 30 are at 30, 25.5, 21 and 16.5.
            const float y = s.y - k * 4.5f;
            Mask coin(40, 40);
            // A top ellipse, a 2.5-pixel band and a bottom ellipse together form the side of a
            // flat cylinder.
            coin.ellipse(s.x, y, 8.0f, 3.6f);
            coin.rect(s.x - 8.0f, y, s.x + 8.0f, y + 2.5f);
            coin.ellipse(s.x, y + 2.5f, 8.0f, 3.6f);
            c.fill(coin.grown(0.8f), solid(hex(0x3a2406)));
            c.fill(coin, linear(s.x - 8.0f, 0, s.x + 8.0f, 0, gold));
            Mask top(40, 40);
            top.ellipse(s.x, y, 6.2f, 2.4f);
            c.fill(top, solid(hex(0xffe070)));
        }
    return c;
}

Canvas expPicture()
{
    Canvas c(40, 40);
    Mask star(40, 40);
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i)
    {
        const float a = static_cast<float>(M_PI) * i / 5.0f - static_cast<float>(M_PI) / 2.0f;
        const float r = i % 2 ? 7.0f : 17.0f;
        // A ten-point star alternating radius 17 and 7 about (20, 21), drawn as glow, then
        // outline, then gradient, with an upward arrow on top.
        points.push_back({20.0f + r * std::cos(a), 21.0f + r * std::sin(a)});
    }
    star.polygon(points);
    c.fill(star.grown(3.0f).blurred(2.5f), solid(hex(0x40c8ff)), Blend::Normal, 0.8f);
    c.fill(star.grown(1.0f), solid(hex(0x06203a)));
    c.fill(star, radial(18.0f, 17.0f, 18.0f,
                        Gradient{{0.0f, hex(0xffffff)}, {0.5f, hex(0x80e0ff)}, {1.0f, hex(0x1a78c8)}}));
    Mask arrow(40, 40);
    arrow.polygon({{20.0f, 12.0f},
                   {26.0f, 20.0f},
                   {22.5f, 20.0f},
                   {22.5f, 28.0f},
                   {17.5f, 28.0f},
                   {17.5f, 20.0f},
                   {14.0f, 20.0f}});
    c.fill(arrow.grown(0.8f), solid(hex(0x06203a)));
    c.fill(arrow, solid(hex(0xfff4a0)));
    return c;
}

// Finds the first spec whose name matches exactly. The pointer points into `specs`, so it stays
// valid only while that vector lives and is not resized.
const roster::CharacterSpec* findSpec(const std::vector<roster::CharacterSpec>& specs,
                                      const std::string& name)
{
    for (const roster::CharacterSpec& s : specs)
        if (s.name == name)
            return &s;
    return nullptr;
}

bool writeItem(const std::string& dir, const Canvas& picture)
{
    return fightlook::writeFrames(dir, {picture}, {1000}, 0.3f);
}
} // namespace

bool writeLevelSelect(const std::string& dataDir)
{
    const std::string dir = joinPath(dataDir, "screens/levelSelect");
    // Each write is tried, and `&& ok` comes after the call, so one failure does not skip the
    // writes that follow.
    bool ok = fightlook::writeFrames(dir, {mapBackdrop()}, {1000}, 0.4f, false);
    // Frame 0 is the locked icon and frame 1 the open one.
    ok = fightlook::writeFrames(joinPath(dir, "node"), {nodeIcon(false), nodeIcon(true)}, {1000, 1000},
                                0.0f) &&
         ok;
    std::vector<Canvas> ring;
    for (int f = 0; f < 4; ++f)
        ring.push_back(cursorRing(f));
    return fightlook::writeFrames(joinPath(dir, "player"), ring, {60, 60, 60, 60}, 0.0f) && ok;
}

bool writeLootScreen(const std::string& dataDir)
{
    const std::string dir = joinPath(dataDir, "screens/loot");

    look::CityOptions city;
    city.fighters = false;
    Canvas back = look::duskCity(city);
    back.fill(solid(hex(0x140a22)), Blend::Normal, 0.45f);
    // The screen lists the rewards from (150, 150) one every 50 pixels, their
    // labels 60 to the right, and draws the two equipped weapons' boxes at
    // (100, 400) and (300, 400) with their "Lv / Exp" lines beside them: the
    // card holds both, the weapons on a tray of their own along its foot.
    Mask panel(kW, kH);
    // The card spans x 86–556 and y 138–464. The next fill casts a soft shadow under it, and the
    // plate draws a 3-pixel frame that is the grown card minus the card.
    panel.roundedRect(kCardLeft, 138.0f, kCardRight, 464.0f, 10.0f);
    back.fill(panel.grown(4.0f).blurred(6.0f), solid(hex(0x000000)), Blend::Normal, 0.6f);
    fightlook::plate(back, panel.grown(3.0f).minus(panel), 135.0f, 467.0f);
    back.fill(panel, linear(0, 138, 0, 464, Gradient{{0.0f, hex(0xf6eedc)}, {1.0f, hex(0xe2d6bc)}}));
    Mask tray(kW, kH);
    tray.rect(kCardLeft, kTrayTop, kCardRight, 470.0f);
    // The tray rectangle runs to y 470, past the card's bottom at 464. Multiplying it by the panel
    // trims it to the card's rounded corners.
    tray = tray.times(panel);
    back.fill(tray, linear(0, kTrayTop, 0, 464, Gradient{{0.0f, hex(0xe8dcc0)}, {1.0f, hex(0xe0d2b4)}}));
    Mask rule(kW, kH);
    rule.rect(kCardLeft + 6.0f, kTrayTop - 0.5f, kCardRight - 6.0f, kTrayTop + 1.0f);
    back.fill(rule, solid(hex(0x9a7a4a)));
    // Each weapon box sits in a well on the tray.
    for (float x : {100.0f, 300.0f})
    {
        Mask well(kW, kH);
        // Each well is 52 by 50 pixels and starts 2 pixels left of the box it holds.
        well.roundedRect(x - 2.0f, 400.0f, x + 50.0f, 450.0f, 8.0f);
        back.fill(well, solid(hex(0xb0a080)), Blend::Normal, 0.8f);
    }
    fightlook::TextStyle tag{look::menuFont(), 10.0f, 2.0f, 0.0f};
    back.fill(fightlook::lettering(tag, "EQUIPPED", kW, kH, 508.0f, 412.0f), solid(hex(0x6a5230)));
    fightlook::TextStyle title{look::titleFont(), 54.0f, 2.0f, 0.14f};
    float cap = 0.0f;
    const Mask letters = fightlook::lettering(title, "REWARDS", kW, kH, 330.0f, 84.0f, &cap);
    // The top and bottom passed here are the cap height centred on the title's y of 84.
    fightlook::fireLetters(back, letters, 84.0f - cap * 0.5f, 84.0f + cap * 0.5f);
    bool ok = fightlook::writeFrames(dir, {back}, {1000}, 0.4f, false);

    // There is one weapon per hero form, in the order heroForms returns them, and weaponSet holds
    // them all as frames.
    const std::vector<roster::CharacterSpec> heroes = roster::heroForms();
    std::vector<Canvas> weapons;
    for (const roster::CharacterSpec& hero : heroes)
        weapons.push_back(itemWith(fromIndexed(roster::weaponIcon(hero, 42, 42))));
    ok = fightlook::writeFrames(joinPath(dir, "weaponSet"), weapons, std::vector<int>(weapons.size(), 1000),
                                0.3f) &&
         ok;
    // These names give folders for the first six weapons. Entry 1 is null, so that weapon appears
    // only in weaponSet.
    const char* const weaponFolders[6] = {"vlad", nullptr, "whip", "swords", "gauntlets", "blackblade"};
    for (std::size_t i = 0; i < weapons.size() && i < 6; ++i)
        if (weaponFolders[i])
            ok = writeItem(joinPath(dir, weaponFolders[i]), weapons[i]) && ok;

    ok = writeItem(joinPath(dir, "coins"), itemWith(coinsPicture())) && ok;
    ok = writeItem(joinPath(dir, "wexp"), itemWith(expPicture())) && ok;

    std::vector<roster::CharacterSpec> cast = roster::theAllies();
    // All groups are merged into one list before any lookup, so the findSpec pointers below stay
    // valid.
    for (auto&& group : {roster::theDemons(), roster::theBosses(), roster::theBonus()})
        cast.insert(cast.end(), group.begin(), group.end());
    const std::pair<const char*, const char*> allies[] = {
        {"sadghost", "SadGhost"}, {"male", "Male"},           {"female", "Female"}, {"andy", "Andy"},
        {"spectre", "Spectre"},   {"hellskull", "HellSkull"}, {"rigby", "Rigby"},
    };
    for (const auto& ally : allies)
    {
        const roster::CharacterSpec* spec = findSpec(cast, ally.second);
        // A missing ally makes the function return false at once, skipping the remaining allies
        // and the bonus picture.
        if (!spec)
            return false;
        ok = writeItem(joinPath(dir, ally.first), itemWith(fromIndexed(roster::figureIcon(*spec, 42, 42)))) &&
             ok;
    }
    // The bonus allies stand together.
    Canvas bonus(42, 42);
    const char* const bonusNames[3] = {"Vellin", "Merrowby", "Tavin"};
    for (int i = 0; i < 3; ++i)
        if (const roster::CharacterSpec* spec = findSpec(cast, bonusNames[i]))
            bonus.draw(fromIndexed(roster::figureIcon(*spec, 20, 40)), 1 + i * 11, i == 1 ? 0 : 2);
    return writeItem(joinPath(dir, "bonuscharas"), itemWith(bonus)) && ok;
}
} // namespace datagen
