/*
 * The tests play pure tones through the SoundManager and measure how strong each pitch is in the
 * mixed output, so one recording shows which layers sound and how loudly. Listening moves the
 * playback on just as stepping does, so the times in a test are the sum of both. A stage starts a
 * melody and pads that chain clip after clip, while effects are played by their id in the sound
 * table. Volumes are kept in PPrefWrapper and applied to the mixer, which lets a new manager pick
 * up what an earlier one stored.
 */
#include "core/sound/SoundManager.h"

#include "core/prefs/PPrefWrapper.h"
#include "engine/scene/Template.h"
#include "support/SoundTest.h"

namespace game {
namespace {
using namespace listening;
using testing::ElementsAre;

/// Every layer is a tone of its own pitch, so that the mix tells which of them sound.
class SoundManagerTest : public SoundTest {
protected:
    static constexpr float kMelody = 300, kOtherMelody = 400, kPad = 500, kEffect = 700;
    // A layer at full strength measures 0.2 * 0.8 = 0.16, the amplitude of the tone times the base
    // volume.
    static constexpr float kAmplitude = 0.2f, kFull = kAmplitude * 0.8f, kTolerance = 0.006f;

    static SoundManager& Sounds() { return *SoundManager::Instance(); }

    // Each layer gets a single clip, so whatever the manager chains next has the same pitch and
    // can be measured the same way.
    static void StartStage(float melody, bool fade, float clipSeconds = 20) {
        Sounds().InitStage({Tone(melody, clipSeconds, kAmplitude)}, {Tone(kPad, clipSeconds, kAmplitude)}, 0.8f, fade,
                           2);
    }

    void SetUp() override {
        // With a chance of 1 the pads play, while tests that need a rest set it to -1 before the
        // pads are chosen.
        Sounds().chanceToPad = 1;
        Sounds().soundList[0] = {.soundClip = Tone(kEffect, 0.5f, kAmplitude)};
    }

    // Each call uses up 0.2 s of playback, which counts towards the timing of the steps after it.
    float Hear(float hertz) { return AmplitudeAt(Listen(0.2f), hertz); }
};

// The row with id x and the row without a volume are dropped, while a surplus field does no harm.
// Of four rows two remain, so the sound with id 3 ends up at index 1.
TEST(SoundTableTest, UnreadableRowsAreSkippedAndShiftTheRest) {
    const auto sounds =
        SoundManager::ParseSoundTable("id,name,volume\r\n0,Tap,0.5\r\nx,Win,1\r\n2,Win\r\n3,None,1,more\r\n");
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_TRUE(sounds[0].soundClip);
    EXPECT_EQ(sounds[0].volume, 0.5);
    EXPECT_EQ(sounds[1].soundId, 3);
    EXPECT_FALSE(sounds[1].soundClip);
}

TEST_F(SoundManagerTest, TheShippedTableIsInIdOrderAndEveryNameHasItsClip) {
    const auto sounds = SoundManager::ParseSoundTable(Resources::ReadText(SoundManager::SOUNDINFOPATH).value());
    // The table must reach at least this id, or a lookup by it would run past the end.
    ASSERT_GT(std::ssize(sounds), SoundManager::SOUND_END_CRYSTAL_TOUCHED);
    for (int id = 0; id < std::ssize(sounds); ++id) {
        // Sounds are looked up by their position in the list, so one skipped row would make every
        // later id play the wrong clip.
        EXPECT_EQ(sounds[id].soundId, id);
        EXPECT_EQ(sounds[id].soundClip == nullptr, sounds[id].soundName.empty()) << id;
    }
}

TEST_F(SoundManagerTest, BrushSoundsClimbAPentatonicScaleAndStayAtTheTop) {
    const auto brush = [&] {
        Sounds().PlayCrystalBrushedSFX();
        // The pitch is measured in the first 0.15 s only; the rest of the 1.5 s gives the sound
        // time to die away before the next one.
        const Frames heard = Between(Listen(1.5f), 0, 0.15);
        // The lower of the two notes, an octave apart, that each sound is made of.
        for (int semitone = 0; semitone <= 24; ++semitone) {
            // Twelve semitones double the frequency, so semitone 12 is tested at about 523 Hz.
            // Searching upwards finds the lower note before its octave.
            if (AmplitudeAt(heard, 261.63f * std::exp2(semitone / 12.f)) > 0.015f) return semitone;
        }
        return -1;
    };
    std::vector<int> notes(12);
    std::ranges::generate(notes, brush);
    // Each octave repeats the steps 0, 2, 4, 7 and 9 until 24 is reached, and the twelfth sound
    // stays there.
    EXPECT_THAT(notes, ElementsAre(0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24, 24));
    Sounds().ResetBrushSFXIndex();
    EXPECT_EQ(brush(), 0);
}

TEST_F(SoundManagerTest, APlayOnceSoundIsSuppressedOnlyWhileItPlays) {
    for (int round = 0; round < 2; ++round) {
        Sounds().PlayAudioOnceById(0);
        // Were this second call not suppressed, the two equal tones would add up to about 0.32
        // instead of 0.16. By the next round 0.2 + 0.4 = 0.6 s have passed, longer than the clip
        // of 0.5 s, so the sound may play again.
        Sounds().PlayAudioOnceById(0);
        EXPECT_NEAR(Hear(kEffect), kFull, kTolerance);
        StepSeconds(0.4f);
    }
    for (const int id : {-1, 1, 1000}) Sounds().PlayAudioById(id);
    EXPECT_LT(Peak(Listen(0.2f)), 1e-6f);
}

TEST_F(SoundManagerTest, TheFirstRunStoresFullVolumeAndALaterOneObeysWhatIsStored) {
    EXPECT_EQ(PPrefWrapper::GetFloat("SOUNDVOL"), 1.f);
    PPrefWrapper::SetFloat("SOUNDVOL", 0);
    PPrefWrapper::SetFloat("MUSICVOL", 1.5f);
    // With the old manager gone, the next access brings up a new one, which reads the volumes
    // stored above.
    Sounds().GetObject()->DestroyNow();
    EXPECT_FALSE(Sounds().OnSound());
    // A volume of 0 becomes -80 decibels in the mixer; the stored 1.5 is brought down to 1, which
    // is 0 decibels.
    EXPECT_EQ(Audio::Mixer().GetFloat("SfxVolume"), -80.f);
    EXPECT_EQ(Audio::Mixer().GetFloat("MusicVolume"), 0.f);
    EXPECT_EQ(PPrefWrapper::GetFloat("MUSICVOL"), 1.f);

    const Ref<Object> second = Instantiate(Template{"Prefabs/Managers/SoundManager"});
    StepFrames();
    // A manager created beside a living one removes itself, which empties the reference.
    EXPECT_FALSE(second);
    EXPECT_TRUE(SoundManager::Exists());
}

TEST_F(SoundManagerTest, ClipsAreChainedExceptWhileTheApplicationIsPausedOrTheStageIsOver) {
    StartStage(kMelody, false, 1);
    // After 2.5 s a clip of one second must have been followed by others, or nothing would be
    // heard.
    StepSeconds(2.5f);
    EXPECT_NEAR(Hear(kMelody), kFull, kTolerance);
    // The pause outlasts a clip, so silence shows that a source stopped by the pause is not
    // mistaken for one that has finished.
    World::NotifyPause(true);
    StepSeconds(1);
    EXPECT_LT(Peak(Listen(0.2f)), 1e-6f);
    World::NotifyPause(false);
    StepFrames();

    Sounds().DeInitStage();
    // Ending the stage lets the current clip play to its end; it only keeps the next one from
    // starting.
    EXPECT_NEAR(Hear(kPad), kFull, kTolerance);
    StepSeconds(1);
    EXPECT_LT(Peak(Listen(0.2f)), 1e-6f);
}

TEST_F(SoundManagerTest, ANewStageCrossFadesEvenWhileTheGameIsPaused) {
    StartStage(kMelody, false);
    // At a time scale of 0 the cross-fade must still progress, so it cannot depend on scaled game
    // time.
    Time::SetScale(0);
    StartStage(kOtherMelody, true);
    const Frames heard = Listen(3);
    for (const float melody : {kMelody, kOtherMelody}) EXPECT_GT(AmplitudeAt(Between(heard, 0.5, 0.7), melody), 0.05f);
    EXPECT_LT(AmplitudeAt(Between(heard, 2.5, 3), kMelody), 1e-4f);
    EXPECT_NEAR(AmplitudeAt(Between(heard, 2.5, 3), kOtherMelody), kFull, kTolerance);
    // A source that started or stopped abruptly would show as a large step between neighbouring
    // frames.
    EXPECT_LT(LargestStep(heard), 0.03f);
}

TEST_F(SoundManagerTest, AFadeDuringACrossFadeLeavesOneMelodyThatStillChains) {
    StartStage(kMelody, false);
    StartStage(kOtherMelody, true, 3);
    StepSeconds(0.5f);
    // This fade begins half a second into the cross-fade, while both melodies sound. The old one
    // must still vanish, and since 3.5 s exceed the clip's 3 s, the new one must also have
    // chained.
    Sounds().FadeIn(0.4f);
    StepSeconds(3);
    EXPECT_LT(Hear(kMelody), 1e-4f);
    EXPECT_NEAR(Hear(kOtherMelody), kFull, kTolerance);
}

TEST_F(SoundManagerTest, ARestLastsThePadsLengthAndEndsWithTheStage) {
    Sounds().chanceToPad = -1;
    StartStage(kMelody, false, 3);
    // The rest was already chosen when the stage started, so this affects only the choice after
    // it.
    Sounds().chanceToPad = 1;
    // For a clip of 3 s the pads stay silent through the first 3.4 s, and they sound again once
    // 3.4 + 2.2 = 5.6 s have passed.
    EXPECT_LT(AmplitudeAt(Listen(3.4f), kPad), 0.001f);
    StepSeconds(2.2f);
    EXPECT_NEAR(Hear(kPad), kFull, kTolerance);

    Sounds().chanceToPad = -1;
    // A rest is begun and the stage is ended during it. The pads of the next stage must sound and
    // chain past their clip of one second as if no rest were pending.
    Sounds().PlayNextPads(false);
    Sounds().DeInitStage();
    Sounds().chanceToPad = 1;
    StartStage(kMelody, false, 1);
    StepSeconds(1.5f);
    EXPECT_NEAR(Hear(kPad), kFull, kTolerance);
}

TEST_F(SoundManagerTest, FadingOutAndInBringsBackEveryLayer) {
    StartStage(kMelody, false);
    Sounds().FadeOut(0.5f);
    StepSeconds(0.7f);
    EXPECT_LT(Peak(Listen(0.2f)), 1e-4f);

    Sounds().FadeIn(0.5f);
    StepSeconds(0.6f);
    Sounds().PlayExtraLayerAudioById(0);
    const Frames heard = Listen(0.2f);
    for (const float layer : {kMelody, kPad, kEffect}) EXPECT_NEAR(AmplitudeAt(heard, layer), kFull, kTolerance);
}

TEST_F(SoundManagerTest, WhatWasOffDuringAFadeInReturnsWhenSwitchedOnInThePauseMenu) {
    StartStage(kMelody, false);
    Sounds().MusicVolume(0);
    Sounds().SoundVolume(0);
    StepSeconds(0.3f);
    Sounds().PlayAudioById(0);
    EXPECT_EQ(Peak(Listen(0.2f)), 0.f);
    // The fades run while both volumes are 0, yet they must leave the layers in a state from which
    // switching on restores full strength.
    Sounds().FadeOut(0.1f);
    StepSeconds(0.2f);
    Sounds().FadeIn(0.1f);

    // The pause menu stops game time, so the music has to return without it.
    Time::SetScale(0);
    Sounds().MusicVolume(1);
    Sounds().SoundVolume(1);
    StepSeconds(0.5f);
    Sounds().PlayAudioById(0);
    const Frames heard = Listen(0.2f);
    for (const float layer : {kMelody, kPad, kEffect}) EXPECT_NEAR(AmplitudeAt(heard, layer), kFull, kTolerance);
}

TEST_F(SoundManagerTest, TheLowpassMufflesTheMusicWhileTheGameIsPaused) {
    // A melody this high lies well above what the lowpass lets through, so its loss of strength
    // shows the filter at work.
    constexpr float kHigh = 2500;
    StartStage(kHigh, false);
    Time::SetScale(0);
    Sounds().FadeInLowpass();
    StepSeconds(0.6f);
    EXPECT_LT(Hear(kHigh), kFull / 6);
    Sounds().FadeOutLowpass();
    StepSeconds(0.6f);
    EXPECT_NEAR(Hear(kHigh), kFull, kTolerance);
}

TEST_F(SoundManagerTest, WhatNoSceneAsksForStillPlaysFindsAndHoldsItsPlace) {
    EXPECT_EQ(Sounds().GetAudioById(0), Sounds().soundList[0].soundClip);
    EXPECT_EQ(Sounds().GetAudioById(1000), nullptr);
    for (const int type : {0, 1, 2}) {
        Sounds().PlayCrystalCollectSFX(type);
        EXPECT_GT(Peak(Listen(0.2f)), 0.01f) << type;
    }

    EXPECT_EQ(Sounds().GetMelodyTime(), 0);
    StartStage(kMelody, false);
    StepSeconds(1.f);
    // The melody time counts samples, not seconds, so one second gives tens of thousands.
    EXPECT_GT(Sounds().GetMelodyTime(), 40000);
    Sounds().SetMelodyTime(0);
    EXPECT_LT(Sounds().GetMelodyTime(), 1000);

    Sounds().DeInitStage();
    // Both sources are silenced and two frames pass, so that what is heard later comes from the
    // delayed starts alone.
    for (const int slot : {SoundManager::MELODY, SoundManager::PADS}) Sounds().audios[slot]->Stop();
    StepFrames(2);
    Routines::Start(&Sounds(), Sounds().DelayPlayMelody(0.5f));
    Routines::Start(&Sounds(), Sounds().DelayPlayPads(1.2f));
    EXPECT_LT(Hear(kMelody) + Hear(kPad), kTolerance);
    // The two measurements above took 0.4 s, so this step leads to 0.6 s, past the melody's delay
    // of 0.5 s. The pads are then measured from 0.8 to 1.0 s, before their 1.2 s, and again at 1.4
    // s.
    StepSeconds(0.2f);
    EXPECT_NEAR(Hear(kMelody), kFull, kTolerance);
    EXPECT_LT(Hear(kPad), kTolerance);
    StepSeconds(0.4f);
    EXPECT_NEAR(Hear(kPad), kFull, kTolerance);
}

TEST_F(SoundManagerTest, EachLayerFadesOutOnItsOwn) {
    StartStage(kMelody, false);
    StepSeconds(1.f);
    EXPECT_TRUE(Sounds().OnMusic());
    // Unlike the melody time, the playback time of a slot is in seconds.
    EXPECT_NEAR(Sounds().GetPlaybackTime(SoundManager::MELODY), 1.f, 0.1f);
    EXPECT_EQ(Sounds().GetBaseMusicVolume(), 0.8f);
    EXPECT_EQ(Sounds().GetBaseSfxVolume(), 0.8f);
    Sounds().FadeOutMelody(0.3f);
    StepSeconds(0.4f);
    EXPECT_LT(Hear(kMelody), kTolerance);
    EXPECT_NEAR(Hear(kPad), kFull, kTolerance);
    Sounds().FadeOutPads(0.3f);
    StepSeconds(0.4f);
    EXPECT_LT(Hear(kPad), kTolerance);

    Sounds().MusicVolume(0.f);
    EXPECT_EQ(Sounds().MusicVolume(), 0.f);
    EXPECT_FALSE(Sounds().OnMusic());
    EXPECT_EQ(Audio::Mixer().GetFloat("MusicVolume"), -80.f);
    Sounds().SoundVolume(1.f);
    EXPECT_EQ(Sounds().SoundVolume(), 1.f);
    Sounds().InitLevelSelectionToLoadingLevel();
    Sounds().DeInitLevelSelectionToLoadingLevel();
    EXPECT_FALSE(SoundManager::FromStageSelection);
    Sounds().ResetRuntimeFXIndex();
    Sounds().PlayEnemyHitSFX();
    EXPECT_GT(Peak(Listen(0.2f)), 0.01f);
}

TEST_F(SoundManagerTest, AFreeSourceIsAnIdleOneOrElseANewOne) {
    Sounds().DeInitStage();
    AudioSource* idle = Sounds().GetFreeAudioSource(false);
    // The argument asks for a source that plays once, so false yields a looping one. Handing out
    // the same source again resets its looping.
    EXPECT_TRUE(idle->IsLooping());
    EXPECT_EQ(Sounds().GetFreeAudioSource(true), idle);
    EXPECT_FALSE(idle->IsLooping());

    const size_t count = Sounds().audios.size();
    // A tone of five seconds keeps every source busy, so the next request has to add one at the
    // back of the list.
    for (const auto& source : Sounds().audios) source->PlayOneShot(Tone(kEffect, 5, kAmplitude));
    AudioSource* added = Sounds().GetFreeAudioSource(true);
    EXPECT_EQ(Sounds().audios.size(), count + 1);
    EXPECT_EQ(added, Sounds().audios.back());
    EXPECT_EQ(added->Bus, AudioBus::Effects);
    EXPECT_FALSE(added->IsLooping());
}

}  // namespace
}  // namespace game
