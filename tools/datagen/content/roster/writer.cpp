// Character folders: frames are planned from keys, drawn with the
// character's fixed palette, cropped to the union of a clip's frames (so the
// anchor stays put) and given boxes from the posed body and striking part.
#include "content/roster/writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "content/look.h"
#include "content/roster/roster.h"
#include "core/files.h"
#include "core/sprite_folder.h"
#include "core/text.h"

namespace datagen::roster
{
namespace
{
// Margin in output pixels kept clear on every side of a picture. layoutOf moves the origin back by
// kMargin/scale world units and adds kMargin pixels to the far edge, so both ends get the same gap
// at any scale.
constexpr int kMargin = 2;
// How far above the feet a sweeping blow reaches down to.
constexpr float kShinHeight = 18.0f;

// Every character folder is <dataDir>/characters/<name>. writeFiles and characterJobs both build
// it here, so clips and the chardata files land side by side.
std::string charDir(const std::string& dataDir, const std::string& name)
{
    return joinPath(joinPath(dataDir, "characters"), name);
}

// Palette 0, or any number outside 1..7, gives the character's own colours unchanged. Palettes
// 1..7 start from those colours and overwrite only the base slots listed in spec.palettes[p - 1],
// each change being a (slot, colour) pair.
Colours coloursFor(const CharacterSpec& spec, int palette)
{
    Colours c = spec.colours;
    if (palette >= 1 && palette <= 7)
        for (const auto& change : spec.palettes[static_cast<std::size_t>(palette - 1)])
            c.base[static_cast<std::size_t>(change.first)] = change.second;
    return c;
}

// One planned frame as drawn: its vector drawing and the Hot points drawFigure reports for it
// (body box, hands, feet, grips, tips, muzzle, gas). drawFrames keeps these at the same index as
// the plan.
struct DrawnFrame
{
    Drawing drawing;
    Hot hot;
};

// Builds the damage box, in figure coordinates, around whatever part the frame strikes with. The
// fist's radius is the style's hand size, enlarged 1.8 times for gauntlets, plus 4. For example, a
// hand of 5 gives 9, or 13 with gauntlets.
Box strikeBox(const PlannedFrame& f, const Hot& h, const Style& st)
{
    Box b;
    const float hand = st.body.hand * (st.weapon == Weapon::Gauntlets ? 1.8f : 1.0f) + 4.0f;
    switch (f.strike)
    {
    case Strike::None:
        break;
    case Strike::HandN:
        b.add(h.handN, hand);
        break;
    case Strike::HandF:
        b.add(h.handF, hand);
        break;
    case Strike::FootN:
        b.add(h.footN, 7.0f);
        break;
    case Strike::FootF:
        b.add(h.footF, 7.0f);
        break;
    case Strike::WeaponN:
    case Strike::WeaponF:
    {
        const Vec2 g = f.strike == Strike::WeaponN ? h.gripN : h.gripF;
        const Vec2 t = f.strike == Strike::WeaponN ? h.tipN : h.tipF;
        // Samples the blade from 35% of the way out to the tip, in steps of 0.13: 0.35, 0.48,
        // 0.61, 0.74, 0.87 and about 1.0. The 1.001 limit keeps the last step even if the float
        // sum runs slightly over 1. The hilt end near the grip never hurts.
        for (float s = 0.35f; s <= 1.001f; s += 0.13f)
            b.add(lerp(g, t, s), h.tipRadius);
        break;
    }
    case Strike::Head:
        b.add(h.head, 10.0f);
        break;
    case Strike::Body:
    {
        // A body blow, such as a charge, covers from the top of the body's middle to 6 units past
        // its front edge at the bottom.
        const float mid = (h.body.x0 + h.body.x1) * 0.5f;
        b.add(Vec2{mid, h.body.y0});
        b.add(Vec2{h.body.x1 + 6.0f, h.body.y1});
        break;
    }
    case Strike::Gas:
        b = h.gas;
        break;
    case Strike::Around:
        // A spin or blast around the body widens it by reachOut on both sides and raises its top
        // by half that.
        b = h.body;
        b.x0 -= f.reachOut;
        b.x1 += f.reachOut;
        b.y0 -= f.reachOut * 0.5f;
        break;
    }
    // A limb or weapon strikes along its whole reach, from the front of the
    // body out to its tip: a fighter standing close is hit, not passed over.
    switch (f.strike)
    {
    case Strike::HandN:
    case Strike::HandF:
    case Strike::FootN:
    case Strike::FootF:
    case Strike::WeaponN:
    case Strike::WeaponF:
        // This assumes the fighter faces +x. A blow box that starts ahead of the body's front is
        // pulled back to 4 units inside it, at the box's mid-height.
        if (!b.empty() && !h.body.empty() && b.x0 > h.body.x1)
            b.add(Vec2{h.body.x1 - 4.0f, (b.y0 + b.y1) * 0.5f});
        // A blow that carries on past its tip (a lunge's thrust, a punch's
        // blast) reaches that much further forward.
        if (!b.empty())
            b.x1 += f.reachOut;
        break;
    default:
        break;
    }
    // A sweeping blow carries on down to the shins, where a low body such as a
    // tank's hull or a hound stands: a standing striker's shins, or, for one
    // that floats, the height of a stander's shins (the feet stand at y 0).
    if (f.sweepLow && !b.empty() && !h.body.empty())
        b.y1 = std::max(b.y1, std::max(h.body.y1, 0.0f) - kShinHeight);
    return b;
}

// The point where the hit lands and a held fighter hangs. Limbs and the head give their own point.
// A weapon gives the point 80% of the way from grip to tip. Any other strike gives 4 units inside
// the front of the damage box, at its mid-height.
Vec2 impactPoint(const PlannedFrame& f, const Hot& h, const Box& dmg)
{
    switch (f.strike)
    {
    case Strike::HandN:
        return h.handN;
    case Strike::HandF:
        return h.handF;
    case Strike::FootN:
        return h.footN;
    case Strike::FootF:
        return h.footF;
    case Strike::WeaponN:
        return lerp(h.gripN, h.tipN, 0.8f);
    case Strike::WeaponF:
        return lerp(h.gripF, h.tipF, 0.8f);
    case Strike::Head:
        return h.head;
    default:
        return {dmg.x1 - 4.0f, (dmg.y0 + dmg.y1) * 0.5f};
    }
}

// Turns a world box into a pixel rectangle {x0, y0, x1, y1} in the picture whose top-left is (ox,
// oy). Near edges round down and far edges round up, so the rectangle never shrinks; each is then
// clamped into the picture. For example, x0 -3.2 with ox -23 gives floor(19.8) = 19.
std::array<int, 4> toImage(const Box& b, float ox, float oy, int w, int h)
{
    std::array<int, 4> r{static_cast<int>(std::floor(b.x0 - ox)), static_cast<int>(std::floor(b.y0 - oy)),
                         static_cast<int>(std::ceil(b.x1 - ox)), static_cast<int>(std::ceil(b.y1 - oy))};
    r[0] = std::clamp(r[0], 0, w - 1);
    r[2] = std::clamp(r[2], 0, w - 1);
    r[1] = std::clamp(r[1], 0, h - 1);
    r[3] = std::clamp(r[3], 0, h - 1);
    return r;
}

// The world point shown at the picture's top-left (ox, oy) and the picture's size in pixels. A
// world coordinate v lands at pixel (v - ox) * scale.
struct Layout
{
    float ox = 0.0f, oy = 0.0f;
    int w = 1, h = 1;
};

// Sizes one picture to hold every given frame's drawing and body box. With nothing to hold, it
// uses a 1-unit box at the origin. For example, bounds x -20.3..15.6 at scale 1 give ox = -21 - 2
// = -23 and w = ceil(38.6) + 2 = 41. At scale 2 they give ox = -22 and w = ceil(75.2) + 2 = 78.
Layout layoutOf(const std::vector<DrawnFrame>& frames, float scale)
{
    Box all;
    for (const DrawnFrame& f : frames)
    {
        all.add(bounds(f.drawing));
        all.add(f.hot.body);
    }
    if (all.empty())
        all.add({0.0f, 0.0f}, 1.0f);
    Layout l;
    l.ox = std::floor(all.x0) - kMargin / scale;
    l.oy = std::floor(all.y0) - kMargin / scale;
    l.w = static_cast<int>(std::ceil((all.x1 - l.ox) * scale)) + kMargin;
    l.h = static_cast<int>(std::ceil((all.y1 - l.oy) * scale)) + kMargin;
    return l;
}

std::vector<DrawnFrame> drawFrames(const CharacterSpec& spec, const std::vector<PlannedFrame>& plan)
{
    std::vector<DrawnFrame> out(plan.size());
    for (std::size_t i = 0; i < plan.size(); ++i)
        drawFigure(spec.style, plan[i].pose, out[i].drawing, out[i].hot);
    return out;
}

bool firesEvents(const Key& k)
{
    return !k.sound.empty() || !k.shot.empty() || !k.puff.empty() || !k.face.empty();
}

// The same test writeClip uses for giving a frame a damage box. A strike with zero damage counts
// as no strike.
bool strikes(const PlannedFrame& p)
{
    return p.strike != Strike::None && p.damage > 0;
}

// For each planned frame, the frame whose key's sound, shot, dust and face it
// carries, or -1. The control steps past a frame as soon as its events fire,
// so a striking frame that fires them never lands its blow: a striking key's
// events go on the frame before it, the wind-up, unless that frame belongs to
// the same blow (which then lands there), fires events of its own or is the
// move's first frame (where a move's start may pass them by).
std::vector<int> eventFrames(const std::vector<PlannedFrame>& plan)
{
    std::vector<int> from(plan.size(), -1);
    for (std::size_t i = 0; i < plan.size(); ++i)
    {
        if (!plan[i].key || !firesEvents(*plan[i].key))
            continue;
        std::size_t at = i;
        // i > 1 leaves the move's first frame alone as a target. from[i - 1] < 0 means frame i - 1
        // has not already taken events of its own. For example, with a wind-up at frame 3, a
        // striking key at 4 with a sound puts the sound on 3, and frame 4 lands the blow silently.
        if (strikes(plan[i]) && i > 1 && !strikes(plan[i - 1]) && from[i - 1] < 0)
            at = i - 1;
        from[at] = static_cast<int>(i);
    }
    return from;
}

// Writes one clip folder: a BMP per distinct frame picture plus an info text listing every frame.
// `deflected` is copied into each striking frame's entry. Failed picture writes are remembered but
// the rest still run; an info text that infoText rejects returns false and writes no info.
bool writeClip(const std::string& dir, const CharacterSpec& spec, const Clip& clip,
               const std::string& deflected)
{
    const std::vector<PlannedFrame> plan = planFrames(clip);
    const std::vector<int> events = eventFrames(plan);
    const std::vector<DrawnFrame> drawn = drawFrames(spec, plan);
    // Clip pictures always use the base colours; the seven palette files written by writeFiles
    // carry the variants.
    const std::array<Rgb8, 256> palette = buildPalette(spec.colours);
    const std::string folder = joinPath(dir, clip.name);
    // A failed makeDirs only marks the result false; the loop still tries every frame.
    bool ok = makeDirs(folder);
    std::vector<InfoEntry> entries;
    std::vector<IndexedImage> pictures;
    for (std::size_t i = 0; i < plan.size(); ++i)
    {
        const PlannedFrame& p = plan[i];
        const Hot& hot = drawn[i].hot;
        // Each frame is cropped to itself and its striking box: the anchor
        // moves within the picture, the figure stays put on the field.
        std::vector<DrawnFrame> one(1);
        one[0].hot = hot;
        one[0].drawing = drawn[i].drawing;
        if (p.strike != Strike::None && p.damage > 0)
            one[0].hot.body.add(strikeBox(p, hot, spec.style));
        const Layout l = layoutOf(one, 1.0f);
        FrameInfo info;
        info.pause = p.pause;
        // The anchor is the world origin, the point between the feet, in picture pixels. With ox
        // -23 it sits at x 23, so the anchor moves between frames while the figure keeps its place
        // on the field.
        info.anchorX = static_cast<int>(std::lround(-l.ox));
        info.anchorY = static_cast<int>(std::lround(-l.oy));
        info.collision = toImage(hot.body, l.ox, l.oy, l.w, l.h);
        info.xStep = p.xStep;
        info.yBoost = p.yBoost;
        // Where a held fighter hangs while this frame shows: the near hand.
        info.hitPointX = std::clamp(static_cast<int>(std::lround(hot.handN.x - l.ox)), 0, l.w - 1);
        info.hitPointY = std::clamp(static_cast<int>(std::lround(hot.handN.y - l.oy)), 0, l.h - 1);
        info.pointX = info.hitPointX;
        info.pointY = info.hitPointY;
        if (p.strike != Strike::None && p.damage > 0)
        {
            const Box dmg = strikeBox(p, hot, spec.style);
            const Vec2 at = impactPoint(p, hot, dmg);
            info.damageBox = toImage(dmg, l.ox, l.oy, l.w, l.h);
            info.damage = p.damage;
            info.hitType = p.hitType;
            info.hitPointX = std::clamp(static_cast<int>(std::lround(at.x - l.ox)), 0, l.w - 1);
            info.hitPointY = std::clamp(static_cast<int>(std::lround(at.y - l.oy)), 0, l.h - 1);
            info.pointX = info.hitPointX;
            info.pointY = info.hitPointY;
            info.deflected = deflected;
        }
        if (events[i] >= 0)
        {
            const std::size_t from = static_cast<std::size_t>(events[i]);
            // The events come from the key whose frame they were moved from, and the muzzle is
            // read from that frame's pose. The shot offset is relative to the anchor, with y
            // negated so that up is positive. A puff starts at the anchor itself.
            const Key& k = *plan[from].key;
            const Hot& at = drawn[from].hot;
            if (!k.sound.empty())
                info.sound = k.sound;
            if (!k.shot.empty())
                info.particles.push_back({k.shot, static_cast<int>(std::lround(at.muzzle.x)),
                                          static_cast<int>(std::lround(-at.muzzle.y))});
            if (!k.puff.empty())
                info.particles.push_back({k.puff, 0, 0});
            if (!k.face.empty())
                info.face = k.face;
        }
        if (p.key)
        {
            const Key& k = *p.key;
            info.deflecting = k.deflecting;
            // Frames of a held (down) key stop the animation while HP < 1 and restart it
            // otherwise. A jumpIfUp key's frame sends playback to that key's frame while HP > 0.
            // When a key has both, the jump replaces the hold because it is assigned last.
            if (k.holdIfDown)
                info.conditions = {"HP < 1", "ANIM = STOP", "ELSE", "ANIM = START"};
            if (k.jumpIfUp >= 0)
                info.conditions = {"HP > 0", "FRAME = " + std::to_string(frameOfKey(clip, k.jumpIfUp))};
        }
        // A frame that looks like an earlier one (a hold) shows the same file.
        IndexedImage img = render(drawn[i].drawing, l.w, l.h, l.ox, l.oy, palette);
        std::string name;
        // Searches the pictures already written for this clip. The first identical one, by size
        // and every pixel, lends its file name, so a held pose costs no extra BMP.
        for (std::size_t j = 0; j < pictures.size() && name.empty(); ++j)
            if (pictures[j].width == img.width && pictures[j].height == img.height &&
                pictures[j].pixels == img.pixels)
                name = entries[j].image;
        if (name.empty())
        {
            char file[32];
            // Files are named after the frame's index, for example f007.bmp. Reused frames write
            // nothing, so the numbers can skip.
            std::snprintf(file, sizeof file, "f%03zu.bmp", i);
            name = file;
            // The write comes before `&& ok` so that a failure earlier in the clip does not stop
            // later pictures from being written.
            ok = writeBytes(joinPath(folder, name), encodeBmp(img)) && ok;
        }
        // entries and pictures grow together, so pictures[j] is always the picture of
        // entries[j].image.
        entries.push_back({name, img.width, img.height, info});
        pictures.push_back(std::move(img));
    }
    std::string text, error;
    if (!infoText(entries, text, error))
    {
        std::fprintf(stderr, "datagen: %s/info: %s\n", folder.c_str(), error.c_str());
        return false;
    }
    return writeText(joinPath(folder, "info"), text) && ok;
}

// The moveset's flags are written as 1 or 0.
std::string yes(bool b)
{
    return b ? "1" : "0";
}

// An 8-bit picture whose palette is the file's point: a strip of the ramps.
IndexedImage paletteImage(const std::array<Rgb8, 256>& palette)
{
    IndexedImage img;
    // 16 × 16 pixels whose indices run 0..255 in order, so every one of the 256 palette entries
    // appears once.
    img.width = 16;
    img.height = 16;
    img.palette = palette;
    img.pixels.resize(256);
    for (int i = 0; i < 256; ++i)
        img.pixels[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    return img;
}

// Writes the folder's text files, the ai and palette subfolders, seven palette pictures and the
// sounds. Because of the && chain, the first failure skips every later write and the result is
// false.
bool writeFiles(const std::string& dataDir, const CharacterSpec& spec)
{
    const std::string dir = charDir(dataDir, spec.name);
    // The info file lists only the plain animations; moves go in the moveset, which has its own
    // count.
    std::string info = "ANIMS: " + std::to_string(spec.anims.size()) + "\n";
    for (const Clip& c : spec.anims)
        info += c.name + "\n";
    // chardata is one value per line: name, hp, mp, speed, jump, bullets, bulletsMax, extra, then
    // the folder path under data/characters.
    const std::string chardata = spec.name + "\n" + std::to_string(spec.hp) + "\n" + std::to_string(spec.mp) +
                                 "\n" + std::to_string(spec.speed) + "\n" + std::to_string(spec.jump) + "\n" +
                                 std::to_string(spec.bullets) + "\n" + std::to_string(spec.bulletsMax) +
                                 "\n" + std::to_string(spec.extra) + "\ndata/characters/" + spec.name + "\n";
    bool ok = makeDirs(joinPath(dir, "ai")) && makeDirs(joinPath(dir, "palette"));
    ok = ok && writeText(joinPath(dir, "info"), info);
    ok = ok && writeText(joinPath(dir, "moveset"), movesetText(spec.moves));
    ok = ok && writeText(joinPath(dir, "chardata"), chardata);
    ok = ok && writeText(joinPath(joinPath(dir, "ai"), "attack"), attackText(spec.moves));
    for (int p = 1; p <= 7; ++p)
        ok = ok && writeBytes(joinPath(joinPath(dir, "palette"), std::to_string(p) + ".bmp"),
                              encodeBmp(paletteImage(buildPalette(coloursFor(spec, p)))));
    ok = ok && writeSoundFolder(dir, spec.sounds);
    return ok;
}

// The select screen's card: the character's colours behind a name plate that
// carries the name a player reads, and Nick's weapon on a line under it.
bool writePanel(const std::string& dataDir, const CharacterSpec& spec)
{
    // A character with no entry in the card-name table gets no card, and the whole job reports
    // failure.
    const CardName* shown = cardName(spec.name);
    if (!shown)
    {
        std::fprintf(stderr, "datagen: the select screen has no name for \"%s\"\n", spec.name.c_str());
        return false;
    }
    // A 170 × 380 card. The gradient darkens the character's Top colour from top to bottom. A
    // blurred accent glow is screened over the lower half, and a light border runs outside a
    // rounded inner edge.
    constexpr int w = 170, h = 380;
    const Colour main = spec.colours.base[Top];
    const Colour accent = spec.colours.base[Accent];
    Canvas card(w, h, hex(0x000000));
    card.fill(linear(0, 0, 0, h,
                     Gradient{{0.0f, mix(shade(main, -0.6f), hex(0x101020), 0.5f)},
                              {0.7f, mix(shade(main, -0.2f), hex(0x202030), 0.4f)},
                              {1.0f, shade(main, -0.7f)}}));
    Mask glow(w, h);
    glow.ellipse(80.0f, 250.0f, 90.0f, 120.0f);
    card.fill(glow.blurred(18.0f), solid(accent), Blend::Screen, 0.35f);
    Mask border(w, h);
    border.rect(0, 0, w, h);
    Mask inner(w, h);
    inner.roundedRect(4, 4, w - 4, h - 4, 6);
    card.fill(border.minus(inner), solid(hex(0xe8d8b0)));
    // The name sits at the top of the card: the character stands over its lower half.
    const bool withWeapon = shown->weapon[0] != '\0';
    Mask plate(w, h);
    plate.roundedRect(10, 14, w - 10, withWeapon ? 62 : 50, 5);
    card.fill(plate, solid(hex(0x100810)), Blend::Normal, 0.8f);
    Typeface face(look::menuFont());
    // Without a usable menu font the card is still written, just with a blank plate.
    if (face.ok())
    {
        // Each line as large as fits the plate, from `size` down.
        auto line = [&](const char* text, float size, float cy, const Colour& colour)
        {
            face.setSize(size);
            // The text shrinks one point at a time until it measures at most 142 px (the card less
            // 14 px each side) or the size reaches 9. For example, a name that is too wide at 17
            // is tried at 16, then 15, and so on.
            while (face.measure(text) > w - 28 && size > 9.0f)
            {
                size -= 1.0f;
                face.setSize(size);
            }
            Mask letters(w, h);
            face.drawCentred(letters, text, w * 0.5f, cy);
            // The letters are first drawn in black, grown by 1.5, and the colour goes on top,
            // leaving a dark outline that reads over any plate.
            card.fill(letters.grown(1.5f), solid(hex(0x000000)));
            card.fill(letters, solid(colour));
        };
        line(shown->name, 17.0f, 31.0f, hex(0xf4ead8));
        if (withWeapon)
            line(shown->weapon, 12.0f, 50.0f, hex(0xffc860));
    }
    SpriteFolder folder(
        joinPath(joinPath(joinPath(dataDir, "screens"), "characterSelect"), joinPath("panel", spec.name)));
    FrameInfo info;
    info.key = {-1, 0, 0};
    info.pause = 100;
    QuantiseOptions q;
    q.dither = 0.6f;
    // finish runs only when add succeeded.
    return folder.add(card, info, q) && folder.finish();
}

// Eight frames, frame p in palette p: the standing pose, large.
bool writeSelectPicture(const std::string& dataDir, const CharacterSpec& spec)
{
    // Without any animation there is no standing pose to draw, so the job fails.
    if (spec.anims.empty())
        return false;
    Clip still = spec.anims.front();
    still.keys.resize(1);
    const std::vector<PlannedFrame> plan = planFrames(still);
    const std::vector<DrawnFrame> drawn = drawFrames(spec, plan);
    Box b = bounds(drawn[0].drawing);
    // The scale is the smallest of the character's own select scale and what keeps the figure
    // within about 250 × 300 pixels. For example, a figure 100 wide and 150 tall with selectScale
    // 3 gives min(3, 2.5, 2.0) = 2.
    const float scale = std::min(
        {spec.selectScale, 250.0f / std::max(1.0f, b.x1 - b.x0), 300.0f / std::max(1.0f, b.y1 - b.y0)});
    const Layout l = layoutOf(drawn, scale);
    SpriteFolder folder(joinPath(joinPath(joinPath(dataDir, "screens"), "characterSelect"),
                                 joinPath("character", spec.name)));
    bool ok = true;
    // Frame p uses palette p, and frame 0 is the base colours. Each frame is added even after an
    // earlier one failed, because add runs before `&& ok`.
    for (int p = 0; p < 8; ++p)
    {
        FrameInfo info;
        info.pause = 100;
        ok = folder.add(
                 render(drawn[0].drawing, l.w, l.h, l.ox, l.oy, buildPalette(coloursFor(spec, p)), scale),
                 info) &&
             ok;
    }
    return folder.finish() && ok;
}

// The winner screen's picture: four frames of the winning pose, large, the
// last one held. The screen draws it at (0, 0), so every frame is as tall as
// the stage's floor (y 396) with the fighter standing on it; at most 200
// wide, it stays in the lit corner and the folder stays small.
bool writeWinnerPicture(const std::string& dataDir, const CharacterSpec& spec)
{
    constexpr int kWinnerFloor = 396;
    const MoveDef* win = nullptr;
    // The last move named endPose1 wins; without one, the first animation stands in.
    for (const MoveDef& m : spec.moves)
        if (m.clip.name == "endPose1")
            win = &m;
    const Clip& clip = win ? win->clip : spec.anims.front();
    const std::vector<PlannedFrame> plan = planFrames(clip);
    if (plan.empty())
        return false;
    std::vector<PlannedFrame> chosen;
    for (int i = 0; i < 4; ++i)
        chosen.push_back(plan[plan.size() - 1 - (plan.size() - 1) * static_cast<std::size_t>(3 - i) / 3]);
    const std::vector<DrawnFrame> drawn = drawFrames(spec, chosen);
    float scale = 2.4f;
    Layout l = layoutOf(drawn, scale);
    // The scale starts at 2.4 and shrinks by 5% at a time until the picture is at most 200 wide
    // and 396 tall, or the scale falls to 0.2.
    while ((l.w > 200 || l.h > kWinnerFloor) && scale > 0.2f)
    {
        scale *= 0.95f;
        l = layoutOf(drawn, scale);
    }
    SpriteFolder folder(joinPath(joinPath(joinPath(dataDir, "screens"), "winning"), spec.name));
    const auto palette = buildPalette(coloursFor(spec, 0));
    bool ok = true;
    for (std::size_t i = 0; i < drawn.size(); ++i)
    {
        FrameInfo info;
        // The first three frames show for 120 each and the last for 2000.
        info.pause = i + 1 < drawn.size() ? 120 : 2000;
        const IndexedImage figure = render(drawn[i].drawing, l.w, l.h, l.ox, l.oy, palette, scale);
        IndexedImage standing = figure;
        standing.height = kWinnerFloor;
        // The figure is pasted into the bottom rows of a 396-tall picture filled with the key
        // index, so its feet meet the floor line.
        standing.pixels.assign(static_cast<std::size_t>(l.w) * kWinnerFloor, kKeyIndex);
        std::copy(figure.pixels.begin(), figure.pixels.end(),
                  standing.pixels.begin() + static_cast<std::ptrdiff_t>(l.w) * (kWinnerFloor - l.h));
        ok = folder.add(standing, info) && ok;
    }
    return folder.finish() && ok;
}

// Lower ranks are listed first. For example, an unconditional "DFA" ranks (10 - 3) * 2 + 1 = 15,
// ahead of a conditional "A" at 18. "zzz" ranks 1000 and always goes last.
int commandRank(const MoveDef& m)
{
    // Moves the input matcher can start: longer commands first; among equal
    // lengths, moves that need a particular state before those that do not.
    if (m.command == "zzz")
        return 1000;
    const bool specific = m.condition != "NULL" && m.condition != "ground = true";
    return (10 - static_cast<int>(m.command.size())) * 2 + (specific ? 0 : 1);
}
} // namespace

namespace
{
// Draws d centred in a w × h picture, scaled to fill it less `margin` on each side in the tighter
// direction. For example, bounds 40 × 80 in a 32 × 32 icon with margin 1.5 give scale min(29/40,
// 29/80) = 0.3625. The base palette is used.
IndexedImage fitted(const Drawing& d, const CharacterSpec& spec, int w, int h, float margin)
{
    const Box b = bounds(d);
    const float bw = std::max(1.0f, b.x1 - b.x0), bh = std::max(1.0f, b.y1 - b.y0);
    const float scale = std::min((w - 2.0f * margin) / bw, (h - 2.0f * margin) / bh);
    const float ox = (b.x0 + b.x1) * 0.5f - w * 0.5f / scale;
    const float oy = (b.y0 + b.y1) * 0.5f - h * 0.5f / scale;
    return render(d, w, h, ox, oy, buildPalette(coloursFor(spec, 0)), scale);
}
} // namespace

// The icon shows the first key of the first animation. A character without animations gets an
// empty drawing.
IndexedImage figureIcon(const CharacterSpec& spec, int w, int h)
{
    Drawing d;
    Hot hot;
    if (!spec.anims.empty())
    {
        Clip still = spec.anims.front();
        still.keys.resize(1);
        drawFigure(spec.style, planFrames(still).front().pose, d, hot);
    }
    return fitted(d, spec, w, h, 1.5f);
}

IndexedImage weaponIcon(const CharacterSpec& spec, int w, int h)
{
    Drawing d;
    // The character's weapon is drawn alone, at scale 1 and angle 135, then fitted like the
    // figure.
    drawLooseWeapon(d, spec.style.weapon, 1.0f, {0.0f, 0.0f}, 135.0f);
    return fitted(d, spec, w, h, 2.0f);
}

IndexedImage renderPose(const CharacterSpec& spec, const std::string& clip, int key, float scale, int palette,
                        const std::function<void(Pose&)>& adjust)
{
    // An unknown clip name falls back to the first animation. Moves are searched after animations
    // and the last match wins, so a move wins over an animation of the same name.
    const Clip* found = spec.anims.empty() ? nullptr : &spec.anims.front();
    for (const Clip& c : spec.anims)
        if (c.name == clip)
            found = &c;
    for (const MoveDef& m : spec.moves)
        if (m.clip.name == clip)
            found = &m.clip;
    if (!found || found->keys.empty())
        return IndexedImage{};
    // The key index is clamped into the clip. For example, 9 on a four-key clip draws key 3, and
    // -1 draws key 0.
    key = std::clamp(key, 0, static_cast<int>(found->keys.size()) - 1);
    Clip still;
    still.keys.push_back(found->keys[static_cast<std::size_t>(key)]);
    // `adjust` edits only this one-key copy, never the character's clip.
    if (adjust)
        adjust(still.keys.back().pose);
    const std::vector<DrawnFrame> drawn = drawFrames(spec, planFrames(still));
    const Layout l = layoutOf(drawn, scale);
    return render(drawn[0].drawing, l.w, l.h, l.ox, l.oy, buildPalette(coloursFor(spec, palette)), scale);
}

// Expands keys into frames. Before each key after the first come `between` eased in-between
// frames; key 0's `between` is never read. In-betweens carry no key, so they fire no events, set
// no conditions and give no yBoost. Each key frame points into clip.keys, so the plan is valid
// only while the clip is unchanged.
std::vector<PlannedFrame> planFrames(const Clip& clip)
{
    std::vector<PlannedFrame> out;
    for (std::size_t i = 0; i < clip.keys.size(); ++i)
    {
        const Key& k = clip.keys[i];
        if (i > 0)
        {
            const Key& prev = clip.keys[i - 1];
            for (int b = 0; b < k.between; ++b)
            {
                PlannedFrame f;
                // With between 2, t is the eased value of 1/3 and of 2/3. The key itself, at t 1,
                // follows as its own frame.
                const float t = easeInOut(static_cast<float>(b + 1) / static_cast<float>(k.between + 1));
                f.pose = mix(prev.pose, k.pose, t);
                f.pause = k.pause;
                f.xStep = k.xStep;
                // An in-between strikes only when both keys around it strike, and then with the
                // later key's blow.
                if (prev.strike != Strike::None && k.strike != Strike::None)
                {
                    f.strike = k.strike;
                    f.damage = k.damage;
                    f.hitType = k.hitType;
                    f.reachOut = k.reachOut;
                    f.sweepLow = k.sweepLow;
                }
                out.push_back(f);
            }
        }
        PlannedFrame f;
        f.pose = k.pose;
        f.key = &k;
        f.pause = k.pause;
        f.strike = k.strike;
        f.damage = k.damage;
        f.hitType = k.hitType;
        f.xStep = k.xStep;
        f.yBoost = k.yBoost;
        f.reachOut = k.reachOut;
        f.sweepLow = k.sweepLow;
        out.push_back(f);
    }
    return out;
}

// The plan index of key keyIndex: each earlier key counts 1, and each key up to and including it
// adds its in-betweens. For example, keys with between 0, 2 and 3 put key 2 at frame (0 + 1) + (2
// + 1) + 3 = 7. A negative index gives 0.
int frameOfKey(const Clip& clip, int keyIndex)
{
    int frame = 0;
    for (int i = 0; i <= keyIndex && i < static_cast<int>(clip.keys.size()); ++i)
        frame += (i > 0 ? clip.keys[static_cast<std::size_t>(i)].between : 0) + (i < keyIndex ? 1 : 0);
    return frame;
}

std::vector<const MoveDef*> listingOrder(const std::vector<MoveDef>& moves)
{
    std::vector<const MoveDef*> out;
    for (const MoveDef& m : moves)
        out.push_back(&m);
    // The sort is stable, so moves of equal rank keep their order in the spec.
    std::stable_sort(out.begin(), out.end(),
                     [](const MoveDef* a, const MoveDef* b) { return commandRank(*a) < commandRank(*b); });
    return out;
}

std::string movesetText(const std::vector<MoveDef>& moves)
{
    // Each move takes eleven lines: name, command, energy, link, linkFrame, interruptible,
    // startFrom, startFrame, special, a literal 0 and condition.
    std::string s = "ANIMS: " + std::to_string(moves.size()) + "\n";
    for (const MoveDef* m : listingOrder(moves))
    {
        s += m->clip.name + "\n" + m->command + "\n" + std::to_string(m->energy) + "\n" + m->link + "\n" +
             std::to_string(m->linkFrame) + "\n" + yes(m->interruptible) + "\n" + m->startFrom + "\n" +
             std::to_string(m->startFrame) + "\n" + yes(m->special) + "\n0\n" + m->condition + "\n";
    }
    return s;
}

std::string attackText(const std::vector<MoveDef>& moves)
{
    struct Record
    {
        std::string name;
        char range;
        std::string link = "NULL";
        std::string cancel = "NULL";
    };
    // Records are grouped by range letter in the order S, M, L, U, D. A move whose ranges hold two
    // letters appears once under each.
    const std::string order = "SMLUD";
    auto section = [&](AiKind kind)
    {
        std::vector<Record> r;
        for (char letter : order)
            for (const MoveDef& m : moves)
                if (m.ai == kind && m.ranges.find(letter) != std::string::npos)
                    r.push_back({m.clip.name, letter});
        return r;
    };
    auto text = [](const std::vector<Record>& records)
    {
        std::string s = "Attacks: " + std::to_string(records.size()) + "\n";
        for (const Record& r : records)
            s += r.name + "\n" + std::string(1, r.range) + "\n" + r.link + "\n" + r.cancel + "\n";
        return s;
    };
    std::vector<Record> linkedRecords;
    std::vector<Record> cancelRecords;
    // Follow-ups of one attack stand together.
    std::vector<std::string> keys;
    // Follow-ups are grouped by the move they follow, in the order each name first appears. Every
    // record is given range S and names that move as its link; cancels are handled the same way
    // through the cancel field.
    for (const MoveDef& m : moves)
        if (!m.aiFollows.empty() && std::find(keys.begin(), keys.end(), m.aiFollows) == keys.end())
            keys.push_back(m.aiFollows);
    for (const std::string& k : keys)
        for (const MoveDef& m : moves)
            if (m.aiFollows == k)
                linkedRecords.push_back({m.clip.name, 'S', k, "NULL"});
    keys.clear();
    for (const MoveDef& m : moves)
        if (!m.aiCancels.empty() && std::find(keys.begin(), keys.end(), m.aiCancels) == keys.end())
            keys.push_back(m.aiCancels);
    for (const std::string& k : keys)
        for (const MoveDef& m : moves)
            if (m.aiCancels == k)
                cancelRecords.push_back({m.clip.name, 'S', "NULL", k});
    // Six sections always appear in this order: ground, duck, aerial, an empty one, cancels, then
    // follow-ups. Each section opens with its record count.
    return text(section(AiKind::Ground)) + text(section(AiKind::Duck)) + text(section(AiKind::Aerial)) +
           text({}) + text(cancelRecords) + text(linkedRecords);
}

// Unlike writeClip, this shares one layout across the clip, so every frame is the same size and
// has the same anchor. The palette number picks colours as in coloursFor.
RenderedClip renderClip(const CharacterSpec& spec, const Clip& clip, int palette)
{
    const std::vector<PlannedFrame> plan = planFrames(clip);
    const std::vector<DrawnFrame> drawn = drawFrames(spec, plan);
    const Layout l = layoutOf(drawn, 1.0f);
    const std::array<Rgb8, 256> pal = buildPalette(coloursFor(spec, palette));
    RenderedClip out;
    out.name = clip.name;
    for (const DrawnFrame& d : drawn)
    {
        out.frames.push_back(render(d.drawing, l.w, l.h, l.ox, l.oy, pal));
        out.anchorX.push_back(static_cast<int>(std::lround(-l.ox)));
        out.anchorY.push_back(static_cast<int>(std::lround(-l.oy)));
    }
    return out;
}

// Returns one independent job per file group: the character's text files, each animation and each
// move, and for selectable characters the card, select picture and winner picture. The jobs hold
// pointers into `specs`, which must stay alive and unchanged until every job has run.
std::vector<std::function<bool()>> characterJobs(const std::string& dataDir,
                                                 const std::vector<CharacterSpec>& specs)
{
    std::vector<std::function<bool()>> jobs;
    for (const CharacterSpec& spec : specs)
    {
        const CharacterSpec* s = &spec;
        const std::string dir = charDir(dataDir, spec.name);
        jobs.push_back([=] { return writeFiles(dataDir, *s); });
        for (const Clip& c : spec.anims)
        {
            const Clip* clip = &c;
            // Plain animations have no deflection response, so they are written with "NULL".
            jobs.push_back([=] { return writeClip(dir, *s, *clip, "NULL"); });
        }
        for (const MoveDef& m : spec.moves)
        {
            const MoveDef* mv = &m;
            jobs.push_back([=] { return writeClip(dir, *s, mv->clip, mv->deflected); });
        }
        if (spec.selectable)
        {
            jobs.push_back([=] { return writePanel(dataDir, *s); });
            jobs.push_back([=] { return writeSelectPicture(dataDir, *s); });
            jobs.push_back([=] { return writeWinnerPicture(dataDir, *s); });
        }
    }
    return jobs;
}
} // namespace datagen::roster
