/*
 * Listens to the level music through the sound manager, partly as rendered sound and partly as the
 * volumes set on its slots. A music prefab is added first and then started by BeginPlay or
 * StartBGM; time is stepped before the result is measured where a fade is involved.
 */
#include "level/music/HuemendBGM.h"

#include "core/prefs/PPrefWrapper.h"
#include "engine/scene/Template.h"
#include "support/SoundTest.h"

namespace game {
namespace {
using namespace listening;

class HuemendBGMTest : public SoundTest {
protected:
    static HuemendBGM& Add(const std::string& path) { return *Instantiate(Template{path})->Get<HuemendBGM>(); }
    static float Volume(int slot) { return SoundManager::Instance()->audios[slot]->GetVolume(); }
};

TEST_F(HuemendBGMTest, EverySetIsHeardOnceItsLevelStartsOrAtOnceOnTheMap) {
    for (const std::string& path : Resources::List("Prefabs/Music", ".json")) {
        SCOPED_TRACE(path);
        World::Reset();
        HuemendBGM& music = Add(path);
        // Before BeginPlay the map's set must already sound and every other must be silent.
        EXPECT_EQ(Peak(Listen(0.5f)) > 1e-6f, path.ends_with("Map"));
        music.BeginPlay();
        if (path.ends_with("Title")) music.StartBGM(false, 0);
        EXPECT_GT(DecibelsFromGain(Rms(Listen(3))), -40.f);
    }
}

TEST_F(HuemendBGMTest, OnlyTheFirstStartFromTheMapFadesInSlowly) {
    HuemendBGM& music = Add("Prefabs/Music/Meadow");
    SoundManager::Instance()->InitLevelSelectionToLoadingLevel();
    // The same music is started twice: the first start takes 5 s to come up fully, the second 3.5
    // s. Each is checked 0.1 s before its end and 0.1 s after it.
    for (const float fade : {5.f, 3.5f}) {
        music.BeginPlay();
        StepSeconds(fade - 0.1f);
        EXPECT_GT(Volume(SoundManager::MELODY2), Volume(SoundManager::MELODY));
        StepSeconds(0.2f);
        EXPECT_EQ(Volume(SoundManager::MELODY), 0.8f);
    }
}

TEST_F(HuemendBGMTest, AStartWithTheMusicOffDoesNotSilenceLaterPads) {
    HuemendBGM& music = Add("Prefabs/Music/Meadow");
    // What is stored, and the share of the pads' own volume that they start at. Nonsense reads as the nearest sense.
    const std::pair<float, float> cases[] = {{0.f, 0.f},  {1.f, 1.f}, {0.f, 0.f}, {1.5f, 1.f},
                                             {-3.f, 0.f}, {7.f, 1.f}, {NAN, 1.f}};
    // Silent and full starts alternate on one and the same object, so a start at 0 that spoiled
    // the pads' own volume would show in the next. A stored 1.5 counts as 1 and gives 0.8.
    for (const auto& [preference, share] : cases) {
        PPrefWrapper::SetFloat("MUSICVOL", preference);
        music.StartBGM(false, 0);
        EXPECT_EQ(Volume(SoundManager::PADS), 0.8f * share) << preference;
    }
}

}  // namespace
}  // namespace game
