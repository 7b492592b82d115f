// The options screens and the small menus the modes open, in the title
// screen's look: the dusk city, a fire-metal title on a gold-trimmed plate,
// slanted buttons matted onto the shaded part of the picture they sit on.
#include "content/fight_hud.h"
#include "content/fight_look.h"
#include "content/look.h"
#include "content/screens.h"
#include "core/files.h"
#include "core/mask.h"
#include "core/sprite_folder.h"
#include "core/text.h"

#include <cmath>

namespace datagen
{
namespace
{
constexpr int kW = look::kScreenW;
constexpr int kH = look::kScreenH;
constexpr std::uint32_t kShade = 0x05020a;

// A title in the logo's fire metal on a plate centred on (cx, cy).
void title(Canvas& c, const std::string& text, float cx, float cy, float size = 40.0f)
{
    fightlook::TextStyle style{look::titleFont(), size, 1.5f, 0.14f};
    const float half = std::min(300.0f, fightlook::textWidth(style, text) * 0.5f + 30.0f);
    Mask plate(kW, kH);
    plate.polygon({{cx - half + 12.0f, cy - size * 0.75f},
                   {cx + half + 12.0f, cy - size * 0.75f},
                   {cx + half - 12.0f, cy + size * 0.75f},
                   {cx - half - 12.0f, cy + size * 0.75f}});
    fightlook::plate(c, plate, cy - size * 0.75f, cy + size * 0.75f,
                     fightlook::PlateStyle{1.3f, 1.5f, false, -0.4f});
    float cap = 0.0f;
    const Mask letters = fightlook::lettering(style, text, kW, kH, cx, cy, &cap);
    fightlook::fireLetters(c, letters, cy - cap * 0.5f, cy + cap * 0.5f);
}

// A soft dark area that keeps buttons and notes readable over the city.
void shade(Canvas& c, float x0, float y0, float x1, float y1, float opacity = 0.55f)
{
    Mask m(kW, kH);
    m.roundedRect(x0, y0, x1, y1, 16.0f);
    c.fill(m.blurred(10.0f), solid(hex(kShade)), Blend::Normal, opacity);
}

// Plain lines of menu text, centred on cx, one every `step` pixels from y.
void lines(Canvas& c, const std::vector<std::string>& text, float cx, float y, float step, float size = 16.0f)
{
    look::CaptionOptions o;
    o.cx = cx;
    o.size = size;
    o.spacing = 1.0f;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        o.cy = y + step * static_cast<float>(i);
        c.draw(look::caption(text[i], o), 0, 0);
    }
}

Canvas city()
{
    look::CityOptions o;
    o.fighters = false;
    return look::duskCity(o);
}

bool writeBackdrop(const std::string& dir, const Canvas& picture)
{
    FrameInfo still;
    still.key = {-1, 0, 0};
    still.pause = 1000;
    SpriteFolder folder(dir);
    return folder.add(picture, still) && folder.finish();
}

bool writeArcade(const std::string& screens)
{
    Canvas c = city();
    // The screen stacks its three buttons from the left edge at y 150, so they
    // hang on a sign there with the title on its head.
    Mask sign(kW, kH);
    sign.roundedRect(-30.0f, 50.0f, 232.0f, 262.0f, 14.0f);
    c.fill(sign.grown(3.0f).blurred(8.0f), solid(hex(0x000000)), Blend::Normal, 0.5f);
    c.fill(sign, linear(0, 50, 0, 262, Gradient{{0.0f, hex(0x1c1428)}, {1.0f, hex(0x0a0610)}}), Blend::Normal,
           0.88f);
    fightlook::goldTrim(c, sign.grown(2.0f).minus(sign), 48.0f, 264.0f);
    title(c, "ARCADE", 104.0f, 100.0f, 32.0f);
    const std::string dir = joinPath(screens, "arcade");
    return writeBackdrop(dir, c) &&
           writeMenuButtons(joinPath(dir, "Players"), c, {"1 PLAYER", "2 PLAYERS", "BACK"}, 0, 150);
}

bool writeGameOver(const std::string& screens)
{
    Canvas c = city();
    // Night has fallen on the city.
    c.fill(solid(hex(0x12020a)), Blend::Multiply, 0.35f);
    c.fill(solid(hex(0x300008)), Blend::Normal, 0.35f);
    title(c, "GAME OVER", 320.0f, 170.0f, 56.0f);
    // The plate behind the pause menu's CONTINUE and QUIT.
    Mask well(kW, kH);
    well.polygon({{212.0f, 240.0f}, {436.0f, 240.0f}, {428.0f, 320.0f}, {204.0f, 320.0f}});
    c.fill(well, solid(hex(kShade)), Blend::Normal, 0.6f);
    fightlook::goldTrim(c, well.grown(2.0f).minus(well), 238.0f, 322.0f);
    return writeBackdrop(joinPath(screens, "gameOver"), c);
}

bool writeHint(const std::string& screens)
{
    const HintWords words = hintWords();
    Canvas c = city();
    shade(c, 60.0f, 140.0f, 580.0f, 420.0f, 0.75f);
    title(c, words.title, 320.0f, 80.0f, 44.0f);
    // The C button, drawn large, beside what it does.
    const Canvas icon = buttonIcon(2);
    const int zoom = 3;
    for (int y = 0; y < icon.height() * zoom; ++y)
        for (int x = 0; x < icon.width() * zoom; ++x)
        {
            const Colour& p = icon.at(x / zoom, y / zoom);
            c.blendPixel(100 + x, 170 + y, withAlpha(p, 1.0f), p.a);
        }
    look::CaptionOptions o;
    o.size = 18.0f;
    o.spacing = 1.0f;
    o.cx = 360.0f;
    o.cy = 197.0f;
    c.draw(look::caption(words.button, o), 0, 0);
    lines(c, words.lines, 320.0f, 280.0f, 28.0f);
    lines(c, {"Press a button to go on"}, 320.0f, 400.0f, 0.0f, 13.0f);
    return writeBackdrop(joinPath(screens, "hint/hint2"), c);
}

bool writeResetData(const std::string& screens)
{
    Canvas c = city();
    shade(c, 190.0f, 236.0f, 450.0f, 320.0f, 0.7f);
    title(c, "ERASE ALL STORY PROGRESS?", 320.0f, 170.0f, 30.0f);
    const std::string dir = joinPath(screens, "resetData");
    return writeBackdrop(dir, c) && writeMenuButtons(dir, c, {"NO", "YES"}, 224, 250);
}

// The volume screen's big buttons: 280x150 plates with the label level with
// the bar the game draws beside them.
Canvas soundPlate(const std::string& label, bool selected)
{
    Canvas p(280, 150);
    Mask shape(280, 150);
    shape.polygon({{24.0f, 40.0f}, {270.0f, 40.0f}, {256.0f, 110.0f}, {10.0f, 110.0f}});
    fightlook::PlateStyle style;
    style.warm = selected;
    fightlook::plate(p, shape, 40.0f, 110.0f, style);
    fightlook::TextStyle text{look::menuFont(), 26.0f, 2.0f, 0.12f};
    float cap = 0.0f;
    const Mask letters = fightlook::lettering(text, label, 280, 150, 140.0f, 75.0f, &cap);
    p.fill(letters.grown(1.5f), solid(hex(fightlook::kEdge)));
    p.fill(letters, solid(selected ? hex(0xffffff) : hex(0xd8cce8)));
    return p;
}

// The sound screen stacks MUSIC, EFFECTS (280x150) and SAVE from (0, 150)
// over the options backdrop and draws each volume bar (196x21) at
// (290, 225 + 150 i). One dark console runs behind the three rows and both
// bars, split across the buttons' pictures, with a slot under each bar; SAVE
// stands centred under the plates.
constexpr int kConsoleW = 512;
constexpr float kSoundPlateMid = 140.0f;

Canvas soundConsole()
{
    Canvas layer(kW, kH);
    Mask console(kW, kH);
    console.roundedRect(-30.0f, 160.0f, kConsoleW - 8.0f, kH + 30.0f, 14.0f);
    layer.fill(console, linear(0, 160, 0, kH, Gradient{{0.0f, hex(0x1c1428)}, {1.0f, hex(0x0a0610)}}),
               Blend::Normal, 0.9f);
    fightlook::goldTrim(layer, console.grown(2.0f).minus(console), 158.0f, kH);
    for (int i = 0; i < 2; ++i)
    {
        const float top = 219.0f + 150.0f * i;
        Mask slot(kW, kH);
        slot.roundedRect(283.0f, top, 493.0f, top + 33.0f, 6.0f);
        layer.fill(slot.grown(1.3f), solid(hex(fightlook::kEdge)));
        layer.fill(slot, solid(hex(0x05020a)));
        fightlook::goldTrim(layer, slot.minus(fightlook::eroded(slot, 1.2f)), top, top + 33.0f);
    }
    return layer;
}

bool writeSoundButtons(const std::string& dir, const Canvas& backdrop)
{
    const Canvas console = soundConsole();
    QuantiseOptions q;
    q.cutoff = 0.03f;
    q.dither = 0.5f;
    bool ok = true;
    const char* const labels[2] = {"MUSIC", "EFFECTS"};
    for (int i = 0; i < 2; ++i)
    {
        const int top = 150 + 150 * i;
        const Canvas behind = backdrop.crop(0, top, kConsoleW, 150);
        q.matte = &behind;
        SpriteFolder button(joinPath(dir, "button" + std::to_string(i)));
        for (bool selected : {false, true})
        {
            Canvas picture = console.crop(0, top, kConsoleW, 150);
            picture.draw(soundPlate(labels[i], selected), 0, 0);
            button.add(picture, FrameInfo{}, q);
        }
        ok = button.finish() && ok;
    }
    // SAVE under the two plates, at y 450.
    const Canvas behind = backdrop.crop(0, 450, kConsoleW, 30);
    q.matte = &behind;
    SpriteFolder save(joinPath(dir, "button2"));
    for (bool selected : {false, true})
    {
        Canvas picture = console.crop(0, 450, kConsoleW, 30);
        const Canvas plate = menuButton("SAVE", selected);
        picture.draw(plate, static_cast<int>(kSoundPlateMid) - plate.width() / 2, 0);
        save.add(picture, FrameInfo{}, q);
    }
    return save.finish() && ok;
}

bool writeOptions(const std::string& screens)
{
    Canvas c = city();
    shade(c, 208.0f, 318.0f, 432.0f, 500.0f);
    title(c, "OPTIONS", 320.0f, 80.0f, 48.0f);
    const std::string dir = joinPath(screens, "options");
    bool ok = writeBackdrop(dir, c);
    ok = writeMenuButtons(dir, c, {"SCREEN SIZE", "SOUND", "CONTROLS", "RESET DATA", "BACK"}, 224, 330) && ok;
    // Every size but the first opens a window.
    ok = writeMenuButtons(joinPath(dir, "ScreenSize"), c,
                          {"FULL SCREEN",
                           "640\xC3\x97"
                           "480",
                           "800\xC3\x97"
                           "600",
                           "1024\xC3\x97"
                           "768",
                           "BACK"},
                          224, 330) &&
         ok;
    return writeSoundButtons(joinPath(dir, "Sound/buttons"), c) && ok;
}

bool writeControls(const std::string& screens)
{
    Canvas c = city();
    shade(c, 208.0f, 378.0f, 432.0f, 500.0f);
    title(c, "CONTROLS", 320.0f, 80.0f, 48.0f);
    lines(c, {"Choose whose keys and buttons to change."}, 320.0f, 340.0f, 0.0f);
    const std::string dir = joinPath(screens, "options/Controls");
    return writeBackdrop(dir, c) &&
           writeMenuButtons(joinPath(dir, "players"), c, {"PLAYER 1", "PLAYER 2", "BACK"}, 224, 390);
}

// A gamepad with leader lines from its parts to where the game writes each
// key's name (the game draws the boxes there).
Canvas padPicture()
{
    Canvas c = city();
    c.fill(solid(hex(kShade)), Blend::Normal, 0.35f);
    Mask body(kW, kH);
    body.roundedRect(150.0f, 150.0f, 490.0f, 270.0f, 50.0f);
    body.ellipse(190.0f, 260.0f, 52.0f, 70.0f);
    body.ellipse(450.0f, 260.0f, 52.0f, 70.0f);
    fightlook::plate(c, body, 150.0f, 330.0f, fightlook::PlateStyle{1.6f, 1.8f, false, -0.2f});

    // The cross of the directions, the start button and the three action buttons.
    Mask cross(kW, kH);
    cross.roundedRect(200.0f, 196.0f, 214.0f, 244.0f, 3.0f);
    cross.roundedRect(183.0f, 213.0f, 231.0f, 227.0f, 3.0f);
    c.fill(cross.grown(1.5f), solid(hex(fightlook::kEdge)));
    c.fill(cross, solid(hex(0x2a2036)));
    Mask start(kW, kH);
    start.roundedRect(306.0f, 240.0f, 336.0f, 252.0f, 6.0f);
    c.fill(start.grown(1.5f), solid(hex(fightlook::kEdge)));
    c.fill(start, solid(hex(0x6e5a8c)));
    const struct
    {
        float x, y;
        std::uint32_t top, bottom;
    } buttons[3] = {{410.0f, 200.0f, 0xffc24a, 0xc8400c},
                    {440.0f, 226.0f, 0xb48ae0, 0x4a2a78},
                    {452.0f, 190.0f, 0x8ee0d0, 0x1e6a70}};
    for (const auto& b : buttons)
    {
        Mask disc(kW, kH);
        disc.circle(b.x, b.y, 11.0f);
        c.fill(disc.grown(1.5f), solid(hex(fightlook::kEdge)));
        c.fill(disc,
               linear(0, b.y - 11.0f, 0, b.y + 11.0f, Gradient{{0.0f, hex(b.top)}, {1.0f, hex(b.bottom)}}));
    }

    // From each part to its label: up, down, left, right, A, B, C, pause.
    const Vec2 parts[8] = {{207.0f, 198.0f}, {207.0f, 244.0f}, {185.0f, 220.0f}, {229.0f, 220.0f},
                           {410.0f, 200.0f}, {440.0f, 226.0f}, {452.0f, 190.0f}, {321.0f, 252.0f}};
    const Vec2 labels[8] = {{169.0f, 123.0f}, {102.0f, 236.0f}, {148.0f, 169.0f}, {252.0f, 111.0f},
                            {445.0f, 130.0f}, {487.0f, 176.0f}, {507.0f, 127.0f}, {301.0f, 319.0f}};
    // The game's box for a key runs from 2 pixels left of its spot, 4 pixels
    // wider than the key's name, from 5 above to 20 below: for a name of one
    // narrow letter ("i") about 8 pixels wide. Each leader ends inside that
    // narrowest box, so no box leaves a stub of line poking out past it.
    // The action buttons' leaders start at their rims, clear of the letters
    // that name them as the fight's command lists do.
    Mask leaders(kW, kH);
    for (int i = 0; i < 8; ++i)
    {
        const Vec2 spot{labels[i].x + 2.0f, labels[i].y + 7.0f};
        Vec2 from = parts[i];
        if (i >= 4 && i <= 6)
        {
            const float dx = spot.x - from.x, dy = spot.y - from.y, len = std::hypot(dx, dy);
            from = {from.x + dx / len * 11.0f, from.y + dy / len * 11.0f};
        }
        leaders.line(from, spot, 1.6f);
        leaders.circle(from.x, from.y, 2.6f);
    }
    c.fill(leaders.grown(1.2f), solid(hex(fightlook::kEdge)), Blend::Normal, 0.8f);
    c.fill(leaders, solid(hex(0xffd27a)));
    const char* const letters[3] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i)
    {
        fightlook::TextStyle style{look::menuFont(), 13.0f, 0.0f, 0.0f};
        const Mask letter = fightlook::lettering(style, letters[i], kW, kH, buttons[i].x, buttons[i].y);
        c.fill(letter.grown(1.3f), solid(hex(fightlook::kEdge)));
        c.fill(letter, solid(hex(0xffffff)));
    }

    // The notes the game writes at the lower right stay on dark.
    Mask notes(kW, kH);
    notes.rect(437.0f, 400.0f, 640.0f, 460.0f);
    c.fill(notes, solid(hex(kShade)), Blend::Normal, 0.85f);
    shade(c, 208.0f, 350.0f, 432.0f, 500.0f);
    return c;
}

bool writeMapping(const std::string& screens)
{
    const Canvas c = padPicture();
    const std::string dir = joinPath(screens, "options/Controls/map");
    return writeBackdrop(dir, c) &&
           writeMenuButtons(dir, c, {"KEYS", "PAD BUTTONS", "JOYSTICK OFF", "SAVE"}, 224, 360);
}
} // namespace

HintWords hintWords()
{
    // Shown after the first boss, when the chain sword has joined the bat and
    // only the next chapter has opened: the shop, weapon and ally nodes are
    // still locked, so the hint names none of them.
    return {"DUAL WIELDING",
            "switch between your two weapons",
            {"Weapons level up with the experience", "they gain in your hands.", "",
             "Each win opens the next chapter on the map."}};
}

bool writeOptionScreens(const std::string& dataDir)
{
    const std::string screens = joinPath(dataDir, "screens");
    bool ok = writeArcade(screens);
    ok = writeGameOver(screens) && ok;
    ok = writeHint(screens) && ok;
    ok = writeResetData(screens) && ok;
    ok = writeOptions(screens) && ok;
    ok = writeControls(screens) && ok;
    return writeMapping(screens) && ok;
}
} // namespace datagen
