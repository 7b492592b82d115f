// The versus tables: matches won, the median round and match and the longest
// pairing per character, the aims, and the pairings outside them.
#include "tools/stagerun/versus_table.h"

#include "tools/stagerun/report_options.h"
#include "tools/stagerun/roster_groups.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace
{
// The round a person waits through at most, for a pairing's median.
constexpr versusAims kNewcomerAims = {30, 70, 20, 90, 180, true, 25, 75, 45, 55};
// New players who all lean one way (both sides favouring C) but differ in the
// rest: a character may do worse or better than among every kind, within reason.
constexpr versusAims kMixedPointAims = {20, 80, 20, 90, 180, true, 0, 0, 45, 55};
// The zero and false entries switch off the aims whose checks below skip a zero or false setting.
constexpr versusAims kScriptedAims = {25, 75, 15, 90, 0, false, 0, 0, 0, 0};
// A match of two or three rounds, intros and knock-outs, to start the longest first.
constexpr double kExpectedMatchSeconds = 150.0;

// Milliseconds to seconds, keeping the fraction: 42500 gives 42.5.
double seconds(unsigned ms)
{
    return ms / 1000.0;
}

// Rounds to the nearest whole percent using integers: 2 of 3 gives (400+3)/6 = 67 and 1 of 3 gives
// 203/6 = 33. A `whole` of 0 gives 0.
int percentOf(int part, int whole)
{
    return whole > 0 ? (200 * part + whole) / (2 * whole) : 0;
}

// Adds a match's rounds, in seconds, to `rounds`.
void addRounds(const runFigures& f, std::vector<double>& rounds)
{
    // Only the first `rounds` entries of roundMs hold recorded rounds.
    for (int r = 0; r < f.match.rounds; ++r)
        rounds.push_back(seconds(f.match.roundMs[r]));
}

std::string secondsText(const std::optional<double>& s)
{
    return orDash(s, "%.0f s");
}

std::string shareText(const halfShare& h)
{
    // Reads as won over played, for example "7/12".
    return std::to_string(h.won) + "/" + std::to_string(h.matches);
}

std::string halfText(const halfShare& h)
{
    return std::string(spreadHalfName(h.half)) + " " + shareText(h);
}

// Whether a group holds enough matches to tell a share and that share is outside the aim.
bool outsideAim(const halfShare& h, const versusAims& aims)
{
    // A group with too few matches never counts as out of aim; tooFewToJudge reports it separately
    // instead.
    if (h.matches < kLeastHalfMatches)
        return false;
    const int percent = percentOf(h.won, h.matches);
    return percent < aims.leastHalfPercent || percent > aims.mostHalfPercent;
}
} // namespace

// The seed depends only on the names, the seed and the side, so a rerun draws the same traits, and
// swapping the sides draws different ones.
unsigned newcomerTraitsSeed(const std::string& left, const std::string& right, unsigned seed, int side)
{
    // FNV-1a over the names and the seed's bytes.
    std::uint32_t h = 2166136261u;
    auto mix = [&](unsigned char c)
    {
        h ^= c;
        h *= 16777619u;
    };
    for (const std::string* name : {&left, &right})
    {
        for (char c : *name)
            mix(static_cast<unsigned char>(c));
        // The zero byte after each name keeps "ab" with "c" apart from "a" with "bc".
        mix(0);
    }
    for (int b = 0; b < 4; ++b)
        mix(static_cast<unsigned char>(seed >> (8 * b)));
    // The left side draws as a match's one player did before the sides drew apart.
    if (side != 1)
        mix(static_cast<unsigned char>(side));
    return h;
}

std::array<newcomerTraits, 2> matchNewcomers(const std::string& left, const std::string& right, unsigned seed,
                                             const std::optional<newcomerPoint>& point)
{
    std::array<newcomerTraits, 2> players;
    // Sides 1 and 2 fill slots 0 and 1. With a point, each side's drawn traits are passed through
    // atPoint.
    for (int side = 1; side <= 2; ++side)
    {
        const newcomerTraits drawn = drawNewcomerTraits(newcomerTraitsSeed(left, right, seed, side));
        players[side - 1] = point ? atPoint(*point, drawn) : drawn;
    }
    return players;
}

// Halves with too few matches are skipped, and the first one that qualifies seeds both ends. If
// none qualifies, the result stays empty.
std::optional<std::pair<halfShare, halfShare>> worstAndBestHalf(const halfShare (&halves)[kSpreadHalves])
{
    std::optional<std::pair<halfShare, halfShare>> out;
    for (const halfShare& c : halves)
    {
        if (c.matches < kLeastHalfMatches)
            continue;
        if (!out)
        {
            out = std::make_pair(c, c);
            continue;
        }
        // Shares compared without rounding: won/matches against won/matches.
        if (c.won * out->first.matches < out->first.won * c.matches)
            out->first = c;
        if (c.won * out->second.matches > out->second.won * c.matches)
            out->second = c;
    }
    return out;
}

const versusAims& versusTable::aimsFor(playerModel m, const std::optional<newcomerPoint>& point)
{
    // A point holding every trait is judged by the plain newcomer aims; a partial point uses the
    // mixed ones.
    if (m != playerModel::Newcomer)
        return kScriptedAims;
    return point && !holdsEveryTrait(*point) ? kMixedPointAims : kNewcomerAims;
}

versusTable::versusTable(playerModel m, const std::vector<std::string>& characters,
                         const std::vector<std::string>& focus, int seeds,
                         const std::optional<newcomerPoint>& point)
    : model(m), characters(characters), seeds(seeds), point(point)
{
    // Each unordered pair appears once, with a before b, and only when at least one of the two
    // characters is picked by `focus`.
    for (const std::string& c : characters)
        shown.push_back(isPicked(focus, c));
    for (std::size_t a = 0; a < characters.size(); ++a)
        for (std::size_t b = a + 1; b < characters.size(); ++b)
            if (shown[a] || shown[b])
            {
                pairing p{a, b, {}};
                // Each pairing holds 2*seeds matches, in the order seed 1 first-on-left, seed 1
                // swapped, seed 2, and so on; take depends on this order.
                for (int s = 1; s <= seeds; ++s)
                    for (bool firstOnLeft : {true, false})
                    {
                        const unsigned seed = static_cast<unsigned>(s);
                        std::optional<std::array<newcomerTraits, 2>> traits;
                        // Traits are drawn with the names in the seats they take in that match, so
                        // the swapped match gets its own draw.
                        if (model == playerModel::Newcomer)
                            traits = matchNewcomers(characters[firstOnLeft ? a : b],
                                                    characters[firstOnLeft ? b : a], seed, point);
                        p.matches.push_back({firstOnLeft, seed, traits, false, runEnd{}});
                    }
                pairings.push_back(p);
            }
}

const char* versusTable::name() const
{
    return model == playerModel::Newcomer ? "versus-newcomer" : "versus-scripted";
}

std::vector<reportRun> versusTable::runs() const
{
    // Runs come out in pairing and match order, so a run's index maps back to its match in take.
    std::vector<reportRun> out;
    for (const pairing& p : pairings)
        for (const match& m : p.matches)
        {
            reportRun r;
            r.what = reportRun::kind::Versus;
            r.player = characters[m.firstOnLeft ? p.first : p.second];
            r.opponent = characters[m.firstOnLeft ? p.second : p.first];
            r.model = model;
            r.seed = m.seed;
            r.traits = m.traits;
            r.gameLimitMs = kVersusLimitMs;
            r.expectedSeconds = kExpectedMatchSeconds;
            out.push_back(r);
        }
    return out;
}

void versusTable::take(std::size_t run, const runEnd& end)
{
    // With 3 seeds there are 6 runs per pairing: run 14 is pairing 2, match 2, which is seed 2
    // with the first character on the left.
    const std::size_t perPairing = 2 * static_cast<std::size_t>(seeds);
    match& m = pairings[run / perPairing].matches[run % perPairing];
    m.end = end;
    m.ended = true;
}

std::optional<double> versusTable::pairingRound(const pairing& p) const
{
    // The rounds of every match that ran are pooled, both sides and all seeds together.
    std::vector<double> rounds;
    for (const match& m : p.matches)
        if (m.end.end == childEnd::Ran)
            addRounds(m.end.figures, rounds);
    return median(rounds);
}

int versusTable::unfinishedMatches(const pairing& p) const
{
    // Counts matches that ran to the limit without a winner. Matches that did not run are not
    // counted.
    return static_cast<int>(std::count_if(p.matches.begin(), p.matches.end(), [](const match& m)
                                          { return m.end.end == childEnd::Ran && !m.end.figures.finished; }));
}

versusTable::row versusTable::rowOf(std::size_t c) const
{
    row r;
    for (std::size_t i = 0; i < pairings.size(); ++i)
    {
        const pairing& p = pairings[i];
        if (p.first != c && p.second != c)
            continue;
        for (const match& m : p.matches)
        {
            // Matches not yet taken are skipped. Those taken are kept in `ends` even when they did
            // not run, so the tally of unusual runs includes them.
            if (!m.ended)
                continue;
            r.ends.push_back(m.end);
            if (m.end.end != childEnd::Ran)
                continue;
            const runFigures& f = m.end.figures;
            // The character sits on the left exactly when its being `first` agrees with
            // firstOnLeft. For example, second and firstOnLeft false means it is on the left, so
            // its side is 1.
            const int side = (p.first == c) == m.firstOnLeft ? 1 : 2;
            ++r.matches;
            // A winner of 0 adds a match but no win.
            r.won += f.match.winner == side;
            r.unfinished += !f.finished;
            if (m.traits)
            {
                auto count = [&](halfShare& in, int which)
                {
                    in.half = which;
                    ++in.matches;
                    in.won += f.match.winner == side;
                };
                // The character's own player, whatever the other side's is.
                const newcomerTraits& own = (*m.traits)[side - 1];
                // A match counts once in each half its own traits fall into, but in exactly one
                // button group.
                for (int half : spreadHalvesOf(own))
                    count(r.halves[half], half);
                const int group = buttonGroupOf(own);
                count(r.groups[group], group);
            }
            // Rounds of unfinished matches still count, while match lengths come only from
            // finished matches.
            addRounds(f, r.roundSeconds);
            if (f.finished)
                r.matchSeconds.push_back(seconds(f.gameMs));
        }
        // A pairing replaces the longest only when its median is strictly greater; printRows shows
        // "-" while the value stays below 0.
        const std::optional<double> round = pairingRound(p);
        if (round && *round > r.longestPairingRound)
        {
            r.longestPairingRound = *round;
            r.longestPairing = p.first == c ? p.second : p.first;
        }
    }
    return r;
}

std::vector<std::string> versusTable::tooFewToJudge(const row& r) const
{
    std::vector<std::string> out;
    // Nothing is reported when the aims ignore halves or the row has no matches yet.
    if (!aims().mostHalfPercent || !r.matches)
        return out;
    // Without a point, a default point decides which groups and halves the draw can reach.
    const newcomerPoint everywhere;
    const newcomerPoint& at = point ? *point : everywhere;
    auto check = [&](const halfShare& h, const std::string& name, bool reachable)
    {
        // Only groups and halves reachable at the point are reported, so a fixed corner does not
        // list the groups it leaves out.
        if (reachable && h.matches < kLeastHalfMatches)
            out.push_back(name + " too few (" + std::to_string(h.matches) + ")");
    };
    for (int g = 0; g < kButtonGroups; ++g)
        check(r.groups[g], std::string(buttonGroupName(g)) + " group", pointReachesGroup(at, g));
    for (int h = 0; h < kSpreadHalves; ++h)
        check(r.halves[h], spreadHalfName(h), pointReachesHalf(at, h));
    return out;
}

std::string versusTable::failedAims(const row& r) const
{
    const versusAims& aims = this->aims();
    std::string failed;
    auto fail = [&](const std::string& what) { failed += (failed.empty() ? "" : ", ") + what; };
    // A row with no matches gives 0%, which fails any positive least share.
    const int percent = percentOf(r.won, r.matches);
    if (percent < aims.leastWinPercent || percent > aims.mostWinPercent)
        fail("won " + std::to_string(percent) + "%");
    const std::optional<double> round = median(r.roundSeconds);
    if (round && (*round < aims.shortestRound || *round > aims.longestRound))
        fail("round " + secondsText(round));
    // A zero longestPairingRound turns this check off.
    if (aims.longestPairingRound && r.longestPairingRound > aims.longestPairingRound)
        fail("a pairing's round " + secondsText(r.longestPairingRound));
    if (aims.everyMatchEnds && r.unfinished)
        fail(std::to_string(r.unfinished) + " unfinished");
    if (aims.mostHalfPercent)
        for (const halfShare& g : r.groups)
            if (outsideAim(g, aims))
                fail(std::string(buttonGroupName(g.half)) + " group " + std::to_string(percentOf(g.won, g.matches)) +
                     "%");
    if (aims.mostHalfPercent)
        if (const auto ends = worstAndBestHalf(r.halves))
        {
            const int worst = percentOf(ends->first.won, ends->first.matches);
            const int best = percentOf(ends->second.won, ends->second.matches);
            if (worst < aims.leastHalfPercent)
                fail("worst half " + std::to_string(worst) + "%");
            if (best > aims.mostHalfPercent)
                fail("best half " + std::to_string(best) + "%");
        }
    // A group or half with too few matches also counts as a failed aim.
    for (const std::string& unjudged : tooFewToJudge(r))
        fail(unjudged);
    return failed.empty() ? "-" : failed;
}

void versusTable::printRows(std::FILE* out) const
{
    // Group and half columns are printed only for newcomers, the only model that draws traits.
    const bool halves = model == playerModel::Newcomer;
    std::fprintf(out, "%-15s %-10s %8s %4s %6s %6s  %-24s  ", "character", "kind", "won", "", "round", "match",
                 "longest pairing");
    if (halves)
    {
        for (int g = 0; g < kButtonGroups; ++g)
            std::fprintf(out, "%6s ", buttonGroupName(g));
        std::fprintf(out, "%-20s %-20s ", "worst half", "best half");
    }
    std::fprintf(out, "%-22s %s\n", "not ended in the game", "failed aims");
    for (std::size_t c = 0; c < characters.size(); ++c)
    {
        if (!shown[c])
            continue;
        const row r = rowOf(c);
        const std::string won = std::to_string(r.won) + "/" + std::to_string(r.matches);
        // A value below 0 means no pairing had a median round.
        const std::string longest = r.longestPairingRound < 0
                                        ? std::string("-")
                                        : characters[r.longestPairing] + " " + secondsText(r.longestPairingRound);
        const std::string percent = std::to_string(percentOf(r.won, r.matches)) + "%";
        std::fprintf(out, "%-15s %-10s %8s %4s %6s %6s  %-24s  ", characters[c].c_str(),
                     fightsOneOnOne(characters[c]) ? "one-on-one" : "crowd", won.c_str(), percent.c_str(),
                     secondsText(median(r.roundSeconds)).c_str(), secondsText(median(r.matchSeconds)).c_str(),
                     longest.c_str());
        if (halves)
        {
            for (const halfShare& g : r.groups)
                std::fprintf(out, "%6s ", shareText(g).c_str());
            const auto ends = worstAndBestHalf(r.halves);
            std::fprintf(out, "%-20s %-20s ", ends ? halfText(ends->first).c_str() : "-",
                         ends ? halfText(ends->second).c_str() : "-");
        }
        std::fprintf(out, "%-22s %s\n", unusualRuns(tallyRuns(r.ends)).c_str(), failedAims(r).c_str());
    }
}

void versusTable::printAims(std::FILE* out) const
{
    const versusAims& aims = this->aims();
    int rows = 0, winsInAim = 0, roundsInAim = 0, halvesInAim = 0, groupsInAim = 0, unjudged = 0;
    std::vector<double> rounds;
    for (std::size_t c = 0; c < characters.size(); ++c)
    {
        if (!shown[c])
            continue;
        const row r = rowOf(c);
        ++rows;
        const int percent = percentOf(r.won, r.matches);
        winsInAim += percent >= aims.leastWinPercent && percent <= aims.mostWinPercent;
        const std::optional<double> round = median(r.roundSeconds);
        roundsInAim += round && *round >= aims.shortestRound && *round <= aims.longestRound;
        // A row with a group or a half too few to judge is not counted within those aims.
        const bool judged = tooFewToJudge(r).empty();
        unjudged += !judged;
        const auto ends = worstAndBestHalf(r.halves);
        // A judged row with no half large enough to compare counts as within this aim.
        halvesInAim +=
            judged && (!ends || (percentOf(ends->first.won, ends->first.matches) >= aims.leastHalfPercent &&
                                 percentOf(ends->second.won, ends->second.matches) <= aims.mostHalfPercent));
        groupsInAim += judged && std::none_of(std::begin(r.groups), std::end(r.groups),
                                              [&](const halfShare& g) { return outsideAim(g, aims); });
    }
    // Every round of every match that ran is pooled into the overall median shown on the round
    // line.
    for (const pairing& p : pairings)
        for (const match& m : p.matches)
            if (m.end.end == childEnd::Ran)
                addRounds(m.end.figures, rounds);
    std::fprintf(out, "aim: every character wins %d to %d%% of its matches: %d of %d\n", aims.leastWinPercent,
                 aims.mostWinPercent, winsInAim, rows);
    std::fprintf(out, "aim: the median round of its matches lasts %d to %d s: %d of %d (all rounds: median %s)\n",
                 aims.shortestRound, aims.longestRound, roundsInAim, rows, secondsText(median(rounds)).c_str());
    int longPairings = 0, unfinished = 0;
    for (const pairing& p : pairings)
    {
        const std::optional<double> round = pairingRound(p);
        // Pairings are counted over the limit even when it is 0, but that line is printed only
        // when a limit is set.
        longPairings += round && *round > aims.longestPairingRound;
        unfinished += unfinishedMatches(p);
    }
    if (aims.longestPairingRound)
        std::fprintf(out, "aim: no pairing's median round over %d s: %d over\n", aims.longestPairingRound,
                     longPairings);
    if (aims.everyMatchEnds)
        std::fprintf(out, "aim: every match ends within %u minutes of game time: %d unfinished\n",
                     kVersusLimitMs / 60000u, unfinished);
    if (aims.mostHalfPercent)
    {
        const std::string tooFew =
            unjudged ? "; " + std::to_string(unjudged) + " with a group or a half of fewer than " +
                           std::to_string(kLeastHalfMatches) + " matches, too few to judge"
                     : std::string();
        std::fprintf(out, "aim: it wins %d to %d%% in each button group (even, A, B, C): %d of %d%s\n",
                     aims.leastHalfPercent, aims.mostHalfPercent, groupsInAim, rows, tooFew.c_str());
        std::fprintf(out, "aim: its worst and best half of the other traits win %d to %d%%: %d of %d%s\n",
                     aims.leastHalfPercent, aims.mostHalfPercent, halvesInAim, rows, tooFew.c_str());
    }
    printSides(out);
}

void versusTable::printSides(std::FILE* out) const
{
    const versusAims& aims = this->aims();
    // A zero mostSidePercent switches the side aim off.
    if (!aims.mostSidePercent)
        return;
    int won[2] = {0, 0};
    for (const pairing& p : pairings)
        for (const match& m : p.matches)
            if (m.end.end == childEnd::Ran &&
                (m.end.figures.match.winner == 1 || m.end.figures.match.winner == 2))
                ++won[m.end.figures.match.winner - 1];
    // Only matches with a winner count: 30 left wins and 20 right wins make 50 decided, at 60% and
    // 40%.
    const int decided = won[0] + won[1];
    const int left = percentOf(won[0], decided);
    const int right = percentOf(won[1], decided);
    auto within = [&](int percent)
    { return percent >= aims.leastSidePercent && percent <= aims.mostSidePercent; };
    const char* verdict = !decided ? "none decided" : within(left) && within(right) ? "within" : "outside";
    std::fprintf(
        out,
        "aim: each side wins %d to %d%% of the decided matches: left %d (%d%%), right %d (%d%%) of %d: %s\n",
        aims.leastSidePercent, aims.mostSidePercent, won[0], left, won[1], right, decided, verdict);
}

void versusTable::printPairingsOutOfAim(std::FILE* out) const
{
    const versusAims& aims = this->aims();
    std::vector<std::pair<double, const pairing*>> outOfAim;
    for (const pairing& p : pairings)
    {
        const std::optional<double> round = pairingRound(p);
        const bool tooLong = aims.longestPairingRound && round && *round > aims.longestPairingRound;
        if (tooLong || (aims.everyMatchEnds && unfinishedMatches(p)))
            outOfAim.push_back({round.value_or(0.0), &p});
    }
    // Stable sorting puts the longest median first and keeps pairing order among equal medians.
    std::stable_sort(outOfAim.begin(), outOfAim.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [round, p] : outOfAim)
    {
        const int unfinished = unfinishedMatches(*p);
        std::fprintf(out, "  %-15s against %-15s median round %s%s\n", characters[p->first].c_str(),
                     characters[p->second].c_str(), secondsText(round).c_str(),
                     unfinished ? (", " + std::to_string(unfinished) + " unfinished").c_str() : "");
    }
}

void versusTable::print(std::FILE* out) const
{
    // The header comes first, then the rows, the aim lines and the pairings out of aim.
    std::fprintf(out,
                 "Versus, %s against %s: versus mode's best-of-three match, %d a side of each pairing, at most "
                 "%u minutes of game time; a round is its fighting time, a match its whole length.\n",
                 playerModelName(model), playerModelName(model), seeds, kVersusLimitMs / 60000u);
    if (model == playerModel::Newcomer)
    {
        // A point holding every trait puts every match at one corner; otherwise the traits are
        // drawn from the spread.
        if (point && holdsEveryTrait(*point))
            std::fprintf(out, "Every match at one corner: %s.\n", newcomerPointText(*point).c_str());
        else
        {
            std::fprintf(
                out,
                "Each side of a match a new player of its own, drawn from the spread: reach %.2f-%.2f of "
                "its own blows', %.0f-%.0f presses a second, the buttons even or A, B or C favoured (a "
                "button group each), moving about or not, pressing from %d px farther than it stops or "
                "not. A character's button group and halves are its own side's player's; a half of the "
                "other traits is one end of one (near or far, slow or fast, still or moving, stops first "
                "or walks in); a group's or a half's share is told from %d of a character's matches.\n",
                kNearestReach, kFarthestReach, kSlowestPresses, kFastestPresses, kWalkInPressGap,
                kLeastHalfMatches);
            if (point)
                std::fprintf(
                    out,
                    "Both sides at %s, the other traits drawn for each side: every character's aim is "
                    "%d to %d%% of its matches.\n",
                    newcomerPointText(*point).c_str(), aims().leastWinPercent, aims().mostWinPercent);
        }
    }
    printRows(out);
    printAims(out);
    printPairingsOutOfAim(out);
}

// Writes one line per match that ran: table name, left and right characters, seed, winner, damage
// dealt by each side, then each round's seconds to two decimals.
void versusTable::writeMatches(std::FILE* out) const
{
    for (const pairing& p : pairings)
        for (const match& m : p.matches)
        {
            if (m.end.end != childEnd::Ran)
                continue;
            const runFigures& f = m.end.figures;
            const std::string& left = characters[m.firstOnLeft ? p.first : p.second];
            const std::string& right = characters[m.firstOnLeft ? p.second : p.first];
            std::fprintf(out, "%s %s %s %u %d %d %d", name(), left.c_str(), right.c_str(), m.seed,
                         f.match.winner, f.match.damageDealt[0], f.match.damageDealt[1]);
            for (int r = 0; r < f.match.rounds; ++r)
                std::fprintf(out, " %.2f", seconds(f.match.roundMs[r]));
            std::fprintf(out, "\n");
        }
}

std::FILE* openMatchLines(const std::string& path)
{
    // On failure, a message is printed and null is returned, so the caller must check the result
    // before writing.
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        std::fprintf(stderr, "cannot write the match lines to %s: %s\n", path.c_str(), std::strerror(errno));
    return file;
}

bool closeMatchLines(std::FILE* file, const std::string& path)
{
    // A write that failed leaves the stream's error set; one still buffered fails here or at the close.
    const bool written = std::fflush(file) == 0 && !std::ferror(file);
    // errno is saved before fclose, which may overwrite it.
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (written && closed)
        return true;
    // Reports the flush or write error when there was one, and otherwise the error from the close.
    std::fprintf(stderr, "cannot write the match lines to %s: %s\n", path.c_str(),
                 std::strerror(written ? errno : writeError));
    return false;
}
