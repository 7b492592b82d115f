// The balance report's command line.
#include "tools/stagerun/report_options.h"

#include "tools/stagerun/roster_groups.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace
{
const char* const kTables[] = {"story", "versus-newcomer", "versus-scripted", "arcade"};

// Clears the list first, so a given --tables replaces the defaults rather than adding to them;
// duplicates are kept, so "versus,versus-newcomer" lists versus-newcomer twice.
bool readTables(const std::string& list, std::vector<std::string>& tables)
{
    tables.clear();
    for (const std::string& t : splitList(list))
    {
        if (t == "versus")
        {
            tables.push_back("versus-newcomer");
            tables.push_back("versus-scripted");
        }
        else if (std::find(std::begin(kTables), std::end(kTables), t) != std::end(kTables))
            tables.push_back(t);
        else
            return false;
    }
    return true;
}

bool readFighters(const std::string& list, std::vector<std::string>& fighters)
{
    const std::vector<std::string> roster = selectCharacters();
    // The list is stored before it is checked, so on a failure `fighters` still holds every name
    // given, the unknown one included.
    fighters = splitList(list);
    for (const std::string& f : fighters)
        if (std::find(roster.begin(), roster.end(), f) == roster.end())
        {
            std::fprintf(stderr, "no select character called %s\n", f.c_str());
            return false;
        }
    return true;
}

bool readModels(const std::string& list, std::vector<playerModel>& models)
{
    models.clear();
    // A model name that parsePlayerModel refuses fails at once, leaving `models` with those read
    // before it.
    for (const std::string& name : splitList(list))
    {
        playerModel m;
        if (!parsePlayerModel(name, m))
            return false;
        models.push_back(m);
    }
    return true;
}
} // namespace

bool parseReportOptions(int argc, char** argv, reportOptions& r)
{
    // sysconf answers -1 when it cannot tell, so at least one core is assumed; --jobs is later
    // clamped into 1..cores.
    const int cores = std::max(1, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
    r.jobs = cores;
    // Every option takes exactly one value after it, so an option given last, with nothing after
    // it, fails the whole line.
    for (int i = 2; i < argc; ++i)
    {
        const std::string a = argv[i];
        if (i + 1 >= argc)
            return false;
        const std::string v = argv[++i];
        // atoi answers 0 for a word that is not a number, which the counts then raise to 1:
        // "--seeds x" plays one seed, and "--time-limit 20" gives 20000 ms.
        const int n = std::atoi(v.c_str());
        if (a == "--seeds")
            r.seeds = std::max(1, n);
        else if (a == "--versus-seeds")
            r.versusSeeds = std::max(1, n);
        else if (a == "--roster-seeds")
            r.rosterSeeds = std::max(1, n);
        else if (a == "--jobs")
            r.jobs = std::clamp(n, 1, cores);
        else if (a == "--time-limit")
            r.timeLimitMs = static_cast<unsigned>(std::max(1, n)) * 1000u;
        else if (a == "--matches")
            r.matchesFile = v;
        else if (a == "--newcomer")
        {
            newcomerPoint p;
            if (!parseNewcomerPoint(v, p))
                return false;
            r.newcomer = p;
        }
        else if (a == "--only")
            r.only = splitList(v);
        else if (a == "--tables")
        {
            if (!readTables(v, r.tables))
                return false;
        }
        else if (a == "--fighters")
        {
            if (!readFighters(v, r.fighters))
                return false;
        }
        else if (a == "--models")
        {
            if (!readModels(v, r.models))
                return false;
        }
        else
            return false;
    }
    return true;
}

int reportUsage()
{
    std::fprintf(
        stderr,
        "usage: quillfen_balance <data folder> [--tables story,versus,versus-newcomer,versus-scripted,"
        "arcade] [--fighters NAME,...] [--seeds N] [--versus-seeds N] [--roster-seeds N] [--jobs N] "
        "[--models scripted,newcomer] [--only NAME,...] [--time-limit S] [--matches FILE] "
        "[--newcomer reach=R,presses=P,buttons=even|A|B|C,moves=yes|no,walkin=yes|no (any of them)]\n");
    return 2;
}

std::vector<std::string> splitList(const std::string& list)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    // Running to `from == size` lets the last name, after the final comma, be taken. For "a,,b"
    // this yields "a" at comma 1, skips the empty name at comma 2, then yields "b" with comma
    // clamped to 4; "" yields nothing.
    while (from <= list.size())
    {
        // find answers npos when no comma is left; min turns that into the end of the string.
        const std::size_t comma = std::min(list.find(',', from), list.size());
        if (comma > from)
            out.push_back(list.substr(from, comma - from));
        from = comma + 1;
    }
    return out;
}

bool isPicked(const std::vector<std::string>& picked, const std::string& name)
{
    return picked.empty() || std::find(picked.begin(), picked.end(), name) != picked.end();
}
