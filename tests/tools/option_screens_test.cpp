// The options, small menus and winner screen over the generated data: the
// sizes and places the screens rely on, read back through the game's loaders,
// and a screenshot of each as a player sees it.
#include "content/data_tree.h"
#include "content/roster/roster.h"
#include "content/screens.h"

#include "engine/font.h"
#include "engine/globals.h"
#include "engine/present.h"
#include "engine/sprite_sheet.h"
#include "engine/text_file.h"
#include "screens/character_select.h"
#include "screens/controller_options.h"
#include "screens/options.h"
#include "screens/small_menus.h"
#include "screens/winner_screen.h"
#include "tests/support/test_support.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace testing_support;

namespace
{
// A fixture shared by the suite: the data tree and Rigby's character files are generated once, and
// every test needs a video surface before it draws.
class OptionScreens : public ::testing::Test
{
protected:
    // The && stops at the first failure, so writeCharacters never runs over a tree that failed to
    // generate, and `generated` stays false. Each test then stops in SetUp instead of reading a
    // partial tree.
    static void SetUpTestSuite()
    {
        // Made before the tree is generated and kept until TearDownTestSuite resets it, so every
        // test in the suite reads the same files.
        scratch = std::make_unique<ScratchDir>();
        generated =
            datagen::generateDataTree(".", {"gamefiles", "gamepads", "menusounds", "fonts", "fighthud",
                                            "buttonicons", "pause", "options", "winning"}) &&
            datagen::writeCharacters("data", {"Rigby"});
    }
    static void TearDownTestSuite() { scratch.reset(); }
    void SetUp() override
    {
        // An ASSERT in SetUp ends the test before its body runs, so no test reports failures that
        // come only from missing data.
        ASSERT_TRUE(generated);
        // Without a video surface none of the screens below can draw or be sampled.
        ASSERT_NE(openTestVideo(), nullptr);
        fullyQuit = false;
    }
    // Clears any observer still installed, for example when a test stops between setting one and
    // clearing it.
    void TearDown() override { setFrameObserver(nullptr); }

    // Draws one frame of a screen and keeps it as <name>.bmp among the screenshots.
    static void screenshot(const std::string& name, const std::function<void()>& draw)
    {
        // The lambda captures `seen` and `name` by reference, so the observer must be removed
        // before this function returns. If draw() presents several frames, each one overwrites the
        // same file and the last one is kept.
        makeDirs(QUILLFEN_SCREENSHOT_DIR);
        bool seen = false;
        setFrameObserver(
            [&](SDL_Surface* s)
            {
                seen = true;
                SDL_SaveBMP(s, (std::string(QUILLFEN_SCREENSHOT_DIR) + "/" + name + ".bmp").c_str());
            });
        draw();
        setFrameObserver(nullptr);
        // Fails when draw() presented no frame at all, because then no file was written.
        EXPECT_TRUE(seen) << name;
    }

    static std::unique_ptr<ScratchDir> scratch;
    static bool generated;
};
std::unique_ptr<ScratchDir> OptionScreens::scratch;
bool OptionScreens::generated = false;

// The plain mean of the three channels, from 0 to 255, decoded with the global screen's pixel
// format. For example, (255, 128, 0) gives 383 / 3 = 127 by integer division.
int brightness(Uint32 pixel)
{
    Uint8 r, g, b;
    SDL_GetRGB(pixel, screen->format, &r, &g, &b);
    return (r + g + b) / 3;
}

// Each frame's size, loaded as the screens load them.
std::vector<std::pair<int, int>> frameSizes(const std::string& dir)
{
    // Loaded through the same CSpriteBase::init the screens call. A directory with no frames gives
    // an empty vector, which fails any comparison against a non-empty expectation.
    CSpriteBase sheet;
    sheet.init(dir, false);
    std::vector<std::pair<int, int>> sizes;
    for (int i = 0; i < sheet.frameCount(); ++i)
        sizes.push_back({sheet.normalFrame(i)->image->w, sheet.normalFrame(i)->image->h});
    return sizes;
}

TEST_F(OptionScreens, PicturesHaveTheSizesAndPlacesTheScreensUse)
{
    using Sizes = std::vector<std::pair<int, int>>;
    // Backdrops are one 640×480 frame. Each menu button is two 192×30 frames.
    const Sizes screenSize = {{640, 480}};
    const Sizes menuButton = {{192, 30}, {192, 30}};
    struct Case
    {
        std::string dir;
        int buttons;
        Sizes each;
    };
    // When buttons is 0, the directory itself is the picture. Otherwise only its subdirectories
    // button0 to button(N-1) are loaded, and the parent directory is not read as a sheet.
    const Case cases[] = {
        {"data/screens/arcade", 0, screenSize},
        {"data/screens/arcade/Players", 3, menuButton},
        {"data/screens/gameOver", 0, screenSize},
        {"data/screens/hint/hint2", 0, screenSize},
        {"data/screens/resetData", 2, menuButton},
        {"data/screens/options", 5, menuButton},
        {"data/screens/options/ScreenSize", 5, menuButton},
        {"data/screens/options/Controls", 0, screenSize},
        {"data/screens/options/Controls/players", 3, menuButton},
        {"data/screens/options/Controls/map", 4, menuButton},
        {"data/screens/winning", 0, screenSize},
    };
    for (const Case& c : cases)
    {
        if (c.buttons == 0)
        {
            EXPECT_EQ(frameSizes(c.dir), c.each) << c.dir;
        }
        for (int i = 0; i < c.buttons; ++i)
            EXPECT_EQ(frameSizes(c.dir + "/button" + std::to_string(i)), c.each) << c.dir << " " << i;
    }
    // The volume plates span y 150-300 and 300-450, SAVE sits under them; the
    // pictures reach past the bars at x 290-486, the console behind them.
    EXPECT_EQ(frameSizes("data/screens/options/Sound/buttons/button0"), (Sizes{{512, 150}, {512, 150}}));
    EXPECT_EQ(frameSizes("data/screens/options/Sound/buttons/button1"), (Sizes{{512, 150}, {512, 150}}));
    // Only the height is bounded for the SAVE button. The width is bound to `w` so that a failure
    // names the frame.
    for (const auto& [w, h] : frameSizes("data/screens/options/Sound/buttons/button2"))
        EXPECT_LE(h, 30) << w;

    // The winner's four frames fit the lit corner.
    const Sizes winner = frameSizes("data/screens/winning/Rigby");
    // Exactly four frames, each no wider than 260 and no taller than 400.
    EXPECT_EQ(winner.size(), 4u);
    for (const auto& [w, h] : winner)
    {
        EXPECT_LE(w, 260);
        EXPECT_LE(h, 400);
    }
}

// Needs no fixture: it compares datagen canvases in memory and reads no file or video surface.
TEST(MenuButtonLabels, FitBetweenTheSelectedButtonsArrows)
{
    // The arrows: the dark marks on a selected button that carries no label.
    const datagen::Canvas bare = datagen::menuButton("", true);
    // Both tips start outside the image. If no dark mark is found on a side, the ASSERTs below
    // stop the test.
    int leftTip = -1, rightTip = bare.width();
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x)
        {
            const datagen::Colour& p = bare.at(x, y);
            // A dark mark is opaque enough (alpha at least 0.5) with little red and almost no
            // green; blue is not tested. Marks in the left half move leftTip right, and marks in
            // the right half move rightTip left. The tips therefore end up as the arrows' inner
            // edges; with a width of 192, the split falls at x = 96.
            if (p.a < 0.5f || p.r > 0.4f || p.g > 0.1f)
                continue;
            if (x < bare.width() / 2)
                leftTip = std::max(leftTip, x);
            else
                rightTip = std::min(rightTip, x);
        }
    ASSERT_GT(leftTip, 0);
    ASSERT_LT(rightTip, bare.width());

    // The literal is split after the escape because a \x escape takes every hex digit that follows
    // it. Written directly before 480, the escape would swallow those digits.
    for (const char* label : {"640\xC3\x97"
                              "480 FULL SCREEN",
                              "640\xC3\x97"
                              "480 WINDOW",
                              "PAD BUTTONS", "JOYSTICK OFF", "SCREEN SIZE", "RESET DATA", "STORY"})
    {
        SCOPED_TRACE(label);
        const datagen::Canvas lit = datagen::menuButton(label, true);
        // The label's box is every pixel where the labelled button differs from the bare one by
        // more than 0.02, summed over the four channels. If nothing differs, y1 - y0 comes out
        // negative and the readability check fails.
        int x0 = lit.width(), x1 = -1, y0 = lit.height(), y1 = -1;
        for (int y = 0; y < lit.height(); ++y)
            for (int x = 0; x < lit.width(); ++x)
            {
                const datagen::Colour &a = lit.at(x, y), &b = bare.at(x, y);
                if (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) +
                        std::fabs(a.a - b.a) >
                    0.02f)
                {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
            }
        // At least one clear column must separate the label from each arrow tip. For example, with
        // leftTip at 20, the label must start at x = 22 or later.
        EXPECT_GT(x0, leftTip + 1);
        EXPECT_LT(x1, rightTip - 1);
        // The label's lit pixels must span at least 9 rows.
        EXPECT_GE(y1 - y0, 9) << "the label stays readable";
    }
}

// Two buttons are written into one column, one with a short label and one with a long label. If
// the long label were shrunk to fit, its letters would be shorter than the short label's.
TEST_F(OptionScreens, AColumnsLabelsAreSetAlikeWhenOneIsLong)
{
    // The height of a button's lit letters, as the game loads the picture.
    auto letterHeight = [](const std::string& dir)
    {
        CSpriteBase sheet;
        sheet.init(dir, false);
        // A missing sheet returns -1, which fails the check that longLabel is greater than 5.
        if (sheet.frameCount() < 1)
            return -1;
        SDL_Surface* idle = sheet.normalFrame(0)->image;
        int top = idle->h, bottom = -1;
        for (int y = 0; y < idle->h; ++y)
            for (int x = 0; x < idle->w; ++x)
                if (brightness(pixelAt(idle, x, y)) > 170)
                {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return bottom - top;
    };
    const datagen::Canvas backdrop(640, 480, datagen::hex(0x101010));
    ASSERT_TRUE(datagen::writeMenuButtons("column", backdrop,
                                          {"BACK",
                                           "640\xC3\x97"
                                           "480 FULL SCREEN"},
                                          0, 0));
    const int shortLabel = letterHeight("column/button0");
    const int longLabel = letterHeight("column/button1");
    EXPECT_GT(longLabel, 5);
    EXPECT_EQ(shortLabel, longLabel);
}

TEST_F(OptionScreens, KeyLeadersEndInsideTheNarrowestKeyBoxes)
{
    // Every key named by one narrow letter: the smallest boxes the game draws.
    optionsPlayerControllerScreen s;
    s.init(screen, 1);
    // GPad1 is copied and restored right after the one draw, so later tests see the original keys.
    // Every key is set to SDLK_i so that each box is as narrow as the game draws one.
    const gamePad saved = GPad1;
    for (int* key : {&GPad1.keyUp, &GPad1.keyDown, &GPad1.keyLeft, &GPad1.keyRight, &GPad1.keyA, &GPad1.keyB,
                     &GPad1.keyC, &GPad1.keyPause})
        *key = SDLK_i;
    GPad1.joystickIndex = -1;
    s.draw();
    GPad1 = saved;

    // The boxes, found by their fill.
    const int w = screen->w, h = screen->h;
    // Marks pixels that are already filled, so each box is collected only once.
    std::vector<int> seen(static_cast<std::size_t>(w * h), 0);
    const auto at = [&](int x, int y) -> int& { return seen[static_cast<std::size_t>(y * w + x)]; };
    // The top byte is masked off, so only the RGB value 0x7FF500 is compared.
    const auto boxFill = [&](int x, int y) { return (pixelAt(screen, x, y) & 0xFFFFFF) == 0x7FF500u; };
    const auto leader = [&](int x, int y)
    {
        Uint8 r, g, b;
        SDL_GetRGB(pixelAt(screen, x, y), screen->format, &r, &g, &b);
        // The leaders' pale gold core.
        return r > 230 && g > 190 && g < 225 && b > 105 && b < 140;
    };
    struct Box
    {
        int x0, y0, x1, y1;
    };
    std::vector<Box> boxes;
    // An iterative 4-connected flood fill with an explicit stack. It grows each region's bounding
    // box as it goes.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            if (!boxFill(x, y) || at(x, y))
                continue;
            Box b{x, y, x, y};
            std::vector<std::pair<int, int>> todo{{x, y}};
            at(x, y) = 1;
            while (!todo.empty())
            {
                const auto [px, py] = todo.back();
                todo.pop_back();
                b = {std::min(b.x0, px), std::min(b.y0, py), std::max(b.x1, px), std::max(b.y1, py)};
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                {
                    const int nx = px + dx, ny = py + dy;
                    if (nx >= 0 && ny >= 0 && nx < w && ny < h && !at(nx, ny) && boxFill(nx, ny))
                    {
                        at(nx, ny) = 1;
                        todo.push_back({nx, ny});
                    }
                }
            }
            // Regions wider than 3 and taller than 10 count as boxes. Smaller specks of the same
            // colour are dropped.
            if (b.x1 - b.x0 > 3 && b.y1 - b.y0 > 10)
                boxes.push_back(b);
        }
    // Eight boxes, one for each remapped key.
    ASSERT_EQ(boxes.size(), 8u);

    // Round each box, every stretch of leader runs on away from it: a stretch
    // that stops within a few pixels of the box is a line's end poking out past it.
    constexpr int kNear = 12;
    for (const Box& b : boxes)
    {
        SCOPED_TRACE(std::to_string(b.x0) + "," + std::to_string(b.y0));
        // The band reaches 12 pixels outside the box on every side and is clipped to the screen.
        // For a box with x0 = 100, the band starts at x = 88.
        const Box near{b.x0 - kNear, b.y0 - kNear, b.x1 + kNear, b.y1 + kNear};
        std::vector<std::pair<int, int>> ring;
        for (int y = near.y0; y <= near.y1; ++y)
            for (int x = near.x0; x <= near.x1; ++x)
                if ((x < b.x0 || x > b.x1 || y < b.y0 || y > b.y1) && x >= 0 && y >= 0 && x < w && y < h &&
                    leader(x, y))
                    ring.push_back({x, y});
        std::vector<bool> done(ring.size(), false);
        // Groups the gold pixels into clusters, joining two pixels when they are within 2 on both
        // axes. A cluster runs on when any of its pixels lies within one pixel of the band's outer
        // edge. With a band starting at x = 88, a pixel at x = 89 qualifies.
        for (std::size_t i = 0; i < ring.size(); ++i)
        {
            if (done[i])
                continue;
            bool runsOn = false;
            int size = 0;
            std::vector<std::size_t> todo{i};
            done[i] = true;
            while (!todo.empty())
            {
                const auto [x, y] = ring[todo.back()];
                todo.pop_back();
                ++size;
                runsOn =
                    runsOn || x <= near.x0 + 1 || x >= near.x1 - 1 || y <= near.y0 + 1 || y >= near.y1 - 1;
                for (std::size_t j = 0; j < ring.size(); ++j)
                    if (!done[j] && std::abs(ring[j].first - x) <= 2 && std::abs(ring[j].second - y) <= 2)
                    {
                        done[j] = true;
                        todo.push_back(j);
                    }
            }
            // A lone pixel of that gold on the pad's rim is no line.
            EXPECT_TRUE(runsOn || size < 3) << "a leader ends at " << ring[i].first << "," << ring[i].second;
        }
    }
}

TEST_F(OptionScreens, EveryFighterHasThreeQuotesThatFitTheLine)
{
    // One font is used to measure every quote and is freed after the loop.
    SDLFont* font = initFont("data/font/Calibri2", 0, 0, 0, 1);
    ASSERT_NE(font, nullptr);
    for (const std::string& name : characterSelectScreen::getAllCharacters())
    {
        TextFileReader file;
        ASSERT_TRUE(file.open("data/screens/winning/" + name + "/lines")) << name;
        std::string line;
        ASSERT_TRUE(file.readLine(line));
        // The file begins with the count "3", followed by exactly three quotes and nothing after
        // them.
        EXPECT_EQ(line, "3") << name;
        for (int i = 0; i < 3; ++i)
        {
            ASSERT_TRUE(file.readLine(line)) << name;
            EXPECT_FALSE(line.empty()) << name;
            EXPECT_LE(line.size(), 70u) << name << ": " << line;
            EXPECT_EQ(line.find('%'), std::string::npos) << name;
            // The quote's width plus a 5-pixel margin must fit the 640-pixel screen.
            EXPECT_LE(stringWidth(font, "%s", line.c_str()) + 5, 640) << name << ": " << line;
        }
        EXPECT_FALSE(file.readLine(line)) << name;
    }
    freeFont(font);
}

TEST_F(OptionScreens, ScreenshotsOfEachScreen)
{
    {
        // Each screen is built in its own block, so it is destroyed before the next one is made.
        optionsScreen s;
        s.init(screen);
        screenshot("options", [&] { s.draw(); });
    }
    {
        optionsScreenSizeScreen s;
        s.init(screen);
        // Index 2 shows the third button highlighted in the shot.
        s.buttons.setSelection(2);
        screenshot("options_size", [&] { s.draw(); });
    }
    {
        optionsMusicScreen s;
        s.init(screen);
        screenshot("options_sound", [&] { s.draw(); });
    }
    {
        optionsControllerScreen s;
        s.init(screen);
        screenshot("controls", [&] { s.draw(); });
    }
    {
        optionsPlayerControllerScreen s;
        s.init(screen, 1);
        // The screen is put mid-entry on entry 2, and the pixel checks below depend on that state.
        s.mode = optionsPlayerControllerScreen::EnterKeys;
        s.entry = 2;
        screenshot("controls_map", [&] { s.draw(); });
        // The notes stand on dark, the boxes where the labels go.
        EXPECT_LT(brightness(pixelAt(screen, 630, 455)), 60);
        // The box of the entry being entered is pure yellow. Other boxes, as checked on the next
        // line, keep the 0x7FF500 fill that the leader test searches for.
        EXPECT_EQ(pixelAt(screen, 148 - 2, 169 - 4) & 0xFFFFFF, 0xFFFF00u) << "the entry being entered";
        EXPECT_EQ(pixelAt(screen, 169 - 2, 123 - 4) & 0xFFFFFF, 0x7FF500u);
    }
    {
        playersScreen s;
        s.init(screen);
        screenshot("players", [&] { s.draw(); });
    }
    {
        gameOverScreen s;
        s.init(screen);
        screenshot("game_over", [&] { s.draw(); });
    }
    {
        resetDataScreen s;
        s.init(screen);
        screenshot("reset_data", [&] { s.draw(); });
    }
    {
        hintScreen s;
        // The 2 is passed to init; data/screens/hint/hint2 is checked above as a 640×480 picture.
        s.init(screen, 2);
        screenshot("hint", [&] { s.draw(); });
    }
    {
        winnerScreen s;
        s.init(screen, "Rigby");
        s.picture.setFrame(3); // the held last frame
        screenshot("winner", [&] { s.draw(); });
        // Black text on a light strip.
        EXPECT_GT(brightness(pixelAt(screen, 630, 410)), 180);
        // The strip behind the quote must be light at both sampled heights, above 180 and above
        // 150.
        EXPECT_GT(brightness(pixelAt(screen, 630, 436)), 150);
    }
}
} // namespace
