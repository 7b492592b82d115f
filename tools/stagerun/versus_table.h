// The balance report's versus tables: versus mode's own match, every select
// character against every other from both sides, both sides pressed by one
// player model (two new players, or two practised ones). Per character: its
// matches won, the median round and match, and its longest pairing; between
// new players, each side of a match is pressed by a new player of its own
// drawn from the spread of their traits (some traits, or all, may be held at
// one point of it), a character's share in each button group and its worst
// and best half of the other traits are told by its own side's player, and
// the left and right sides' shares of the decided matches are told too.
#pragma once

#include "tools/stagerun/report_table.h"

#include <array>
#include <optional>
#include <utility>

// What a versus table is judged by.
struct versusAims
{
    int leastWinPercent;
    int mostWinPercent;
    // The median round of a character's matches, in seconds.
    int shortestRound;
    int longestRound;
    // No pairing's median round above this (0: no such aim).
    int longestPairingRound;
    // Every match comes to its winner within the game-time limit.
    bool everyMatchEnds;
    // The share won in each button group and each half of the newcomers'
    // other traits (0: no such aim).
    int leastHalfPercent;
    int mostHalfPercent;
    // The share of the decided matches each side of the screen wins (0: no such aim).
    int leastSidePercent;
    int mostSidePercent;
};

// A half's or a button group's share is told once it holds this many of a
// character's matches.
constexpr int kLeastHalfMatches = 10;

// The seed one side's newcomer traits are drawn from: the match's two
// characters, left first, its seed and the side (1 left, 2 right); the same
// whichever other characters the table holds.
unsigned newcomerTraitsSeed(const std::string& left, const std::string& right, unsigned seed, int side);
// The new players of a match, left and right, each drawn on its own, with
// what `point` holds in place of their own traits: everything a match line
// holds, with the point the table was run at, to draw them again by.
std::array<newcomerTraits, 2> matchNewcomers(const std::string& left, const std::string& right, unsigned seed,
                                             const std::optional<newcomerPoint>& point = std::nullopt);

// A character's matches won in one half of the spread, or one button group.
struct halfShare
{
    int half = 0;
    int won = 0;
    int matches = 0;
};
// Its worst and best half of those holding at least kLeastHalfMatches
// matches (the first half of equals); none when no half holds as many.
std::optional<std::pair<halfShare, halfShare>> worstAndBestHalf(const halfShare (&halves)[kSpreadHalves]);

// A match still going after this much game time is left, unfinished.
constexpr unsigned kVersusLimitMs = 10u * 60u * 1000u;

class versusTable : public reportTable
{
public:
    // `characters` in select order; with `focus`, only the pairings of those
    // characters are fought and only their rows printed. Between new players
    // each side of every match draws its player from the spread, with the
    // traits `point` holds in place of the drawn ones.
    versusTable(playerModel model, const std::vector<std::string>& characters,
                const std::vector<std::string>& focus, int seeds,
                const std::optional<newcomerPoint>& point = std::nullopt);

    const char* name() const override;
    std::vector<reportRun> runs() const override;
    void take(std::size_t run, const runEnd& end) override;
    void print(std::FILE* out) const override;
    // One line a match that ran, for fitting the roster's numbers, in the
    // runs' order whatever order they ended in: the table, the left and right
    // character, the seed, the winning side (0 for none), the damage each side
    // dealt and the rounds' fighting seconds.
    void writeMatches(std::FILE* out) const;
    bool empty() const { return pairings.empty(); }

    // The aims of the table of two new players, and of two practised ones;
    // between new players at a point that holds some traits but not all, the
    // aim of such mixed players.
    static const versusAims& aimsFor(playerModel model,
                                     const std::optional<newcomerPoint>& point = std::nullopt);

private:
    struct match
    {
        bool firstOnLeft;
        unsigned seed;
        std::optional<std::array<newcomerTraits, 2>> traits; // between new players: left, right
        bool ended = false; // its end has come back
        runEnd end;
    };
    struct pairing
    {
        std::size_t first;
        std::size_t second;
        // In the order of the table's runs, which is the order of its match lines.
        std::vector<match> matches;
    };
    // One character's figures over its matches.
    struct row
    {
        int matches = 0; // those that ran
        int won = 0;
        int unfinished = 0;
        std::vector<runEnd> ends;
        std::vector<double> roundSeconds;
        std::vector<double> matchSeconds; // the finished matches
        std::size_t longestPairing = 0;
        double longestPairingRound = -1.0;
        halfShare halves[kSpreadHalves];
        halfShare groups[kButtonGroups];
    };

    row rowOf(std::size_t character) const;
    // The median round of a pairing's matches; none when none ran.
    std::optional<double> pairingRound(const pairing& p) const;
    int unfinishedMatches(const pairing& p) const;
    // The groups and halves a new player at the table's point can fall in that hold too few of the
    // row's matches to judge, as "A group too few (7)".
    std::vector<std::string> tooFewToJudge(const row& r) const;
    std::string failedAims(const row& r) const;
    const versusAims& aims() const { return aimsFor(model, point); }
    void printRows(std::FILE* out) const;
    void printAims(std::FILE* out) const;
    void printSides(std::FILE* out) const;
    void printPairingsOutOfAim(std::FILE* out) const;

    playerModel model;
    std::vector<std::string> characters;
    std::vector<bool> shown;
    int seeds;
    std::optional<newcomerPoint> point;
    std::vector<pairing> pairings;
};

// The file the match lines go to (`--matches`), opened and emptied before any
// run is played, so that a name that cannot be written is told at once, not
// after every run; null, with one line on stderr naming it, when it cannot be.
std::FILE* openMatchLines(const std::string& path);
// Closes it; false, with one line on stderr naming it, when one of its writes
// or its close failed.
bool closeMatchLines(std::FILE* file, const std::string& path);
