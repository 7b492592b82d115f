// Every character's balance numbers.
#include "content/roster/roster_numbers.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "content/roster/motion.h"

namespace datagen::roster
{
const std::vector<FighterNumbers>& fighterNumbers()
{
    // damage, heavy, health, fury power and damage[, unlocked, finisher].
    //
    // The story fights its stages' crowds and its bosses as the computer
    // plays them, so their `damage` is what the story's player bears; a
    // player's own blows (heavy and fury) are free: the computer never throws
    // them, and the heavy answers C only in versus (elsewhere C swaps weapons). The story's player fights
    // the first stage and Vlad with the bat and every later chapter with
    // Nick's sword, so those two forms' `damage` sets how long the story's
    // fights last. The health column is free for every character but Nick's
    // forms (1000, the shop's "HP: 1000"). A fury's power weighs apart in
    // versus and arcade: a dear one is thrown seldom in a short versus round
    // and as often as ever in a long arcade boss fight.
    //
    // A heavy is fitted against the others' for new players who lean on C,
    // who find it the hard button: it hits harder than the close blow it is
    // copied from, and the brawlers' short kick (Brask, the gauntlets, Female,
    // Tavin), which lands only up close, hits as hard as that must. It is that
    // blow's swing, so a player leaning on B throws the same swing weaker:
    // where B has a player's copy (below), the copy strikes at least about
    // half as hard as the heavy, or leaning on B loses to leaning on C
    // whoever plays.
    static const std::vector<FighterNumbers> rows = {
        // Nick and his weapons. The sword's finisher, the impaling Ultra his
        // level 3 unlocks, is what a practised player saves for in versus and
        // what takes arcade's last bosses within five minutes.
        {"Nick", 3.1f, 60, 0, 0, 0, 1.0f, 2.8f},
        // The bat's level-1 special strikes as the story's Vlad fight needs;
        // its levels 2 and 3 carry it through arcade's last bosses, and its
        // finisher is as hard as that needs and no harder, since a practised
        // versus player spends every bar on it.
        {"NickBBBat", 0.63f, 310, 0, 0, 0, 15.5f, 1.4f},
        {"NickWhip", 3.14f, 26, 0, 0, 0, 1.0f, 7.0f},
        {"NickSwords", 3.292f, 60, 0, 0, 0, 1.0f, 7.2f},
        {"NickGauntlets", 1.3f, 30, 0, 0, 0, 1.0f, 4.4f},
        {"NickBlackBlade", 4.177f, 95, 0, 0, 0, 1.0f, 15.93f},
        // The story's bosses, harder the later the story meets them; Johnny's
        // blows stay light enough for Nick's sword to outlast him in arcade,
        // at more than twice the story's health.
        {"Vlad", 0.364f, 75, 1010, 30, 610},
        {"Spectre", 0.72f, 60, 1030, 30, 600},
        {"Weldy", 1.01f, 34, 1070, 30, 450},
        {"Brask", 1.235f, 45, 790, 30, 520},
        {"Oleck", 1.235f, 75, 950, 30, 700},
        {"Giancarlo", 1.04f, 68, 1000, 30, 560},
        {"Johnny", 0.8f, 92, 990, 30, 600},
        {"Lilith", 0.53f, 100, 1270, 50, 900},
        {"Mech", 0.96f, 21, 660, 30, 760},
        // The allies and the bonus characters, whom the story never fights.
        {"Male", 3.152f, 180, 1270, 60, 420},
        {"Female", 1.679f, 55, 890, 30, 550},
        {"Rigby", 2.377f, 15, 930, 30, 520},
        {"Andy", 3.045f, 120, 1240, 60, 450},
        {"Vellin", 3.19f, 68, 1000, 30, 560},
        {"Tavin", 1.474f, 45, 850, 30, 560},
        {"Merrowby", 3.153f, 103, 1320, 60, 400},
        {"Dravenholt", 2.61f, 56, 1030, 30, 530},
        {"Zhevan", 3.23f, 68, 1000, 30, 530},
        // The stage crowds: the walking dead make the first stages, the
        // hounds, skulls, fiends and the great ghost come late and strike harder.
        {"ZombieGuy", 0.15f, 130, 1260, 40, 480},
        {"ZombieGal", 0.5f, 85, 1390, 40, 440},
        {"FatZombie", 0.25f, 111, 1320, 40, 450},
        {"MegaZombie", 1.25f, 89, 1480, 40, 360},
        {"ArmyGunner", 1.125f, 10, 970, 40, 700},
        {"ArmyShield", 1.125f, 45, 730, 40, 950},
        {"Tank", 0.15f, 43, 1320, 40, 460},
        {"HellHound", 0.375f, 15, 1000, 40, 400},
        {"HellSkull", 0.3125f, 92, 1150, 40, 650},
        {"FiendM", 0.3125f, 44, 960, 40, 740},
        {"SadGhost", 0.1875f, 26, 980, 40, 260},
        {"MegaGhost", 0.4375f, 20, 950, 30, 220},
        // Stage pieces no one picks: the airship's door, the gas sprayer and
        // the breakable props.
        {"AirshipDoor", 0.9f, 0, 0, 0, 0},
        {"GasSprayer", 0.15f, 0, 0, 0, 0},
        {"PostBox", 1.0f, 0, 0, 0, 0},
        {"window1", 1.0f, 0, 0, 0, 0},
        {"window2", 1.0f, 0, 0, 0, 0},
    };
    return rows;
}

const std::vector<PlayerBlowNumbers>& playerBlowNumbers()
{
    // Versus and arcade are where a player presses a character's A and B;
    // the story's player is Nick, whose forms keep one set of blows. The
    // factors even the versus matches of new players who lean on A or on B:
    // a boss or a crowd the story keeps light needs its blows several times
    // over in a person's hands, the zombies' slow claws and bites most (a
    // bite is the heavy's own swing, and at a seventh of the heavy a new
    // player leaning on it won one match in five); a gun's copies fire a
    // player's rounds, whatever the factor.
    static const std::vector<PlayerBlowNumbers> rows = {
        {"ZombieGuy", 28.0f, 27.00f},
        {"Spectre", 3.19f, 3.47f},
        {"FatZombie", 13.00f, 19.00f},
        {"SadGhost", 8.0f, 5.00f, 25.0f},
        {"ZombieGal", 11.38f, 9.50f},
        {"MegaZombie", 5.37f, 3.50f},
        {"Vlad", 6.06f, 3.44f},
        {"Lilith", 3.19f, 4.83f},
        {"Rigby", 0.41f, 1.80f},
        {"Johnny", 2.51f, 2.00f},
        {"Vellin", 0.95f, 1.20f},
        {"Dravenholt", 0.80f, 1.08f},
        {"Andy", 0.79f, 1.49f},
        {"Male", 0.70f, 1.00f},
        {"Zhevan", 0.79f, 0.74f},
        {"ArmyGunner", 0.75f, 1.80f},
        {"Merrowby", 0.59f, 1.00f},
        {"Oleck", 2.13f, 1.00f},
        {"Female", 0.73f, 0.76f},
        {"Giancarlo", 1.82f, 2.10f},
        {"FiendM", 4.06f, 6.25f},
        {"Weldy", 1.55f, 0.73f},
        {"MegaGhost", 2.70f, 0.94f},
        {"HellSkull", 12.45f, 0.52f},
        {"Mech", 1.27f, 1.80f},
        {"Tank", 1.50f, 1.80f},
        {"ArmyShield", 3.18f, 1.70f},
        {"Brask", 1.0f, 1.80f},
        {"HellHound", 3.00f, 3.10f},
    };
    return rows;
}

const FighterNumbers* numbersOf(const std::string& name)
{
    for (const FighterNumbers& n : fighterNumbers())
        if (name == n.name)
            return &n;
    return nullptr;
}

bool checkNumbers(const std::vector<CharacterSpec>& specs)
{
    bool ok = true;
    for (const FighterNumbers& n : fighterNumbers())
    {
        const auto count = std::count_if(fighterNumbers().begin(), fighterNumbers().end(),
                                         [&](const FighterNumbers& m) { return std::string(m.name) == n.name; });
        if (count > 1)
        {
            std::fprintf(stderr, "datagen: the numbers table has %d rows for \"%s\"\n", static_cast<int>(count),
                         n.name);
            ok = false;
        }
        if (std::none_of(specs.begin(), specs.end(), [&](const CharacterSpec& s) { return s.name == n.name; }))
        {
            std::fprintf(stderr, "datagen: the numbers table names \"%s\", which the roster does not have\n",
                         n.name);
            ok = false;
        }
    }
    for (const CharacterSpec& s : specs)
        if (!numbersOf(s.name))
        {
            std::fprintf(stderr, "datagen: \"%s\" has no row in the numbers table\n", s.name.c_str());
            ok = false;
        }
    return ok;
}

namespace
{
// The weapon levels' specials: levels 2 and 3 times `unlocked`; a Lv3 special
// times `finisher` again, sweeping low and left out of the computer's list.
// Level 1 stays as it is.
void scaleUnlocked(CharacterSpec& spec, float unlocked, float finisher)
{
    for (MoveDef& m : spec.moves)
    {
        if (m.clip.name.find("Lv") == std::string::npos)
            continue;
        float factor = m.clip.name.find("Lv1") != std::string::npos ? 1.0f : unlocked;
        if (finisher != 1.0f && m.clip.name.find("Lv3") != std::string::npos)
        {
            factor *= finisher;
            m.ai = AiKind::None;
            m.ranges.clear();
            for (Key& k : m.clip.keys)
                k.sweepLow = k.damage > 0;
        }
        if (factor != 1.0f)
            for (Key& k : m.clip.keys)
                k.damage = static_cast<int>(k.damage * factor);
    }
}
} // namespace

void applyNumbers(CharacterSpec& spec, const FighterNumbers& n)
{
    if (n.damage > 0.0f && n.damage != 1.0f)
        scaleDamage(spec, n.damage);
    scaleUnlocked(spec, n.unlocked, n.finisher);
    if (n.health > 0)
        spec.hp = n.health;
    if (n.furyDamage > 0)
    {
        addFury(spec, n.furyEnergy, n.furyDamage);
        spec.mp = std::max(spec.mp, n.furyEnergy);
    }
    if (n.heavy > 0)
        addHeavy(spec, n.heavy);
    for (const PlayerBlowNumbers& p : playerBlowNumbers())
        if (spec.name == p.name)
            for (const auto& [button, factor] : {std::pair{"A", p.a}, std::pair{"B", p.b}})
                if (factor != 1.0f || p.reach != 0.0f)
                    addPlayerBlows(spec, button, factor, p.reach);
}
} // namespace datagen::roster
