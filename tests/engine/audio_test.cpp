// Sound lists, playing by name with or without an audio device, and music tracks.
#include "engine/audio.h"
#include "engine/globals.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace
{
// A short 16-bit mono PCM WAV.
std::string wavBytes(int samples = 2205)
{
    auto le32 = [](Uint32 v) {
        return std::string{static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                           static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 24) & 0xff)};
    };
    auto le16 = [](Uint16 v) { return std::string{static_cast<char>(v & 0xff), static_cast<char>(v >> 8)}; };
    const Uint32 dataSize = static_cast<Uint32>(samples * 2);
    // Two bytes per sample, as the samples are 16-bit and mono: the default 2205 samples give 4410
    // data bytes, a tenth of a second at 22050 Hz.
    std::string w = "RIFF" + le32(36 + dataSize) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(22050) +
                    le32(44100) + le16(2) + le16(16) + "data" + le32(dataSize);
    // A square wave: each run of 25 samples is +8000, then 25 are -8000, so a cycle is 50 samples,
    // which is 441 Hz at 22050 Hz. Casting -8000 to Uint16 keeps its two's-complement bits.
    for (int i = 0; i < samples; ++i)
        w += le16(static_cast<Uint16>((i % 50) < 25 ? 8000 : -8000));
    return w;
}

// Every test in this fixture opens a real mixer, and fails in SetUp when no audio device opens.
// g_audioOpen mirrors whether the open succeeded.
class AudioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SDL_InitSubSystem(SDL_INIT_AUDIO);
        g_audioOpen = Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 4096) >= 0;
        ASSERT_TRUE(g_audioOpen) << Mix_GetError();
    }
    void TearDown() override
    {
        // All channels and the music are halted before the mixer closes, so nothing one test
        // started is still playing in the next.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        g_audioOpen = false;
    }
    ScratchDir dir;
};

TEST_F(AudioTest, ListLoadsNamesInOrderAndFailedFilesStillCount)
{
    // The list is a "SOUNDS: n" header and then one name per line. Words after a name on its line
    // are dropped, so the name is just "hit". "missing" has no .wav file.
    writeFile("snd/sound", "SOUNDS: 3\nhit extra words\nmissing\nswing\n");
    writeFile("snd/hit.wav", wavBytes());
    writeFile("snd/swing.wav", wavBytes());
    soundSet set;
    set.getList("snd");
    EXPECT_TRUE(set.loaded);
    // The entry whose file failed to load still counts, giving 3, not 2.
    EXPECT_EQ(set.count, 3);
    ASSERT_NE(set.find("hit"), nullptr);
    EXPECT_NE(set.returnSound("hit"), nullptr);
    ASSERT_NE(set.find("missing"), nullptr);
    EXPECT_EQ(set.returnSound("missing"), nullptr);
    EXPECT_EQ(set.find("Hit"), nullptr) << "names are case-sensitive";

    // Mix_Playing(-1) counts busy channels across all channels. Neither a failed entry nor the
    // name "NULL" starts one.
    set.Play("missing", -1);
    set.Play("NULL", -1);
    EXPECT_EQ(Mix_Playing(-1), 0) << "a sound that failed to load, or no sound, plays nothing";
    set.Play("hit", -1);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

// The game's shut-down closes the mixer with a sound playing and frees what
// it decoded; a mixer opened after it decodes every file afresh (the file has
// grown meanwhile) instead of handing out a sound already freed.
TEST_F(AudioTest, ClosingTheMixerLetsGoOfEverySoundDecoded)
{
    writeFile("snd/sound", "SOUNDS: 1\nhit\n");
    writeFile("snd/hit.wav", wavBytes(2205));
    Uint32 firstLength = 0;
    {
        soundSet set;
        set.getList("snd");
        ASSERT_NE(set.returnSound("hit"), nullptr);
        firstLength = set.returnSound("hit")->alen;
        set.Play("hit", -1);
        ASSERT_EQ(Mix_Playing(-1), 1);
    }
    // The set has already been destroyed while its sound was still playing. closeAudio must still
    // shut the mixer and clear g_audioOpen.
    closeAudio();
    EXPECT_FALSE(g_audioOpen);

    // 4410 samples is twice the first file. If the set returned the chunk cached before, alen
    // would be unchanged. Both files are converted to one device format, so the length doubles
    // exactly.
    writeFile("snd/hit.wav", wavBytes(4410));
    g_audioOpen = Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 4096) >= 0;
    ASSERT_TRUE(g_audioOpen) << Mix_GetError();
    soundSet again;
    again.getList("snd");
    ASSERT_NE(again.returnSound("hit"), nullptr);
    EXPECT_EQ(again.returnSound("hit")->alen, 2 * firstLength);
}

TEST_F(AudioTest, ShortListsStopAtTheEndAndALoadedSetIsNotReread)
{
    // The header promises 40 names but the file holds 2, so reading stops at end of file and count
    // becomes 2.
    writeFile("a/sound", "SOUNDS: 40\none\r\ntwo\r\n");
    writeFile("b/sound", "SOUNDS: 1\nthree\n");
    soundSet set;
    set.getList("a");
    EXPECT_EQ(set.count, 2);
    EXPECT_NE(set.find("two"), nullptr) << "CRLF names lose the CR";
    // A set that has already loaded ignores a second getList, so "three" never enters it.
    set.getList("b");
    EXPECT_EQ(set.count, 2);
    EXPECT_EQ(set.find("three"), nullptr);
}

TEST_F(AudioTest, AddToListSkipsKnownNamesButAddsRepeatsWithinItself)
{
    // "hit" is already known and is skipped, but both "roar" lines are added: 2 shared names plus
    // roar, roar and step gives 5.
    writeFile("shared/sound", "SOUNDS: 2\nhit\nswing\n");
    writeFile("own/sound", "SOUNDS: 4\nhit\nroar\nroar\nstep\n");
    soundSet set;
    set.getList("shared");
    set.addToList("own");
    EXPECT_EQ(set.count, 5);
    EXPECT_NE(set.find("roar"), nullptr);
    EXPECT_NE(set.find("step"), nullptr);

    soundSet empty;
    // A missing folder leaves the set empty. A header of 0 reads no names, even though a name
    // follows it.
    empty.addToList("nowhere");
    EXPECT_EQ(empty.count, 0);
    writeFile("zero/sound", "SOUNDS: 0\nhit\n");
    empty.addToList("zero");
    EXPECT_EQ(empty.count, 0);
}

TEST_F(AudioTest, MusicIsLoadedByNameOnlyForLowerCaseOgg)
{
    // A .dat file holding WAV bytes is read into memory (data) and decoded from there.
    writeFile("music/track.dat", wavBytes(22050));
    writeFile("music/TRACK.OGG", wavBytes(22050));
    musicPlayer fromMemory;
    fromMemory.setupMusic("music/track.dat");
    EXPECT_NE(fromMemory.data, nullptr);
    EXPECT_NE(fromMemory.music, nullptr) << Mix_GetError();

    musicPlayer upperCase;
    upperCase.setupMusic("music/TRACK.OGG");
    EXPECT_NE(upperCase.data, nullptr) << "the extension test is case-sensitive";

    // A lower-case .ogg path goes by name, never through memory, so data stays null. The file is
    // absent, so music is null too, and play must then do nothing.
    musicPlayer byName;
    byName.setupMusic("music/absent.ogg");
    EXPECT_EQ(byName.data, nullptr);
    EXPECT_EQ(byName.music, nullptr);
    byName.play(); // silent, no crash

    // A folder, a missing file or a folder named .ogg is no music, and the game goes on.
    makeDirs("music/folder.ogg");
    // Each of these paths names a folder, the folder itself, a missing file, or a folder ending in
    // .ogg. Each must leave both pointers null.
    for (const char* path : {"music/", "music/.", "music/missing.dat", "music/folder.ogg"})
    {
        SCOPED_TRACE(path);
        musicPlayer none;
        none.setupMusic(path);
        EXPECT_EQ(none.data, nullptr);
        EXPECT_EQ(none.music, nullptr);
    }

    // A second track replaces the first, freeing it.
    fromMemory.play();
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // Setting up a second track frees the first one, which is playing, so Mix_PlayingMusic drops
    // to 0.
    fromMemory.setupMusic("music/TRACK.OGG");
    EXPECT_EQ(Mix_PlayingMusic(), 0) << "the freed track was the one playing";
    fromMemory.play();
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    fromMemory.stop();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// A plain TEST, not the fixture, so no mixer is opened. With g_audioOpen false the list is still
// counted, but no file is decoded.
TEST(AudioClosed, EverythingIsSilentAndSafe)
{
    ScratchDir dir;
    g_audioOpen = false;
    writeFile("snd/sound", "SOUNDS: 1\nhit\n");
    writeFile("snd/hit.wav", wavBytes());
    writeFile("music/track.dat", wavBytes());
    soundSet set;
    set.getList("snd");
    EXPECT_EQ(set.count, 1);
    EXPECT_EQ(set.returnSound("hit"), nullptr);
    {
        // Tests still see what was asked for, known or not.
        SoundRecorder recorder;
        // While the recorder lives, every name asked for is recorded in order, whether or not it
        // is in the set and whatever the channel.
        set.Play("hit", -1);
        set.Play("nothing", 2);
        EXPECT_EQ(recorder.names(), (std::vector<std::string>{"hit", "nothing"}));
    }
    // Once the recorder is gone, playing with no mixer has to simply return.
    set.Play("hit", -1);
    musicPlayer music;
    music.setupMusic("music/track.dat");
    EXPECT_EQ(music.music, nullptr);
    music.play();
    music.stop();
}
} // namespace
