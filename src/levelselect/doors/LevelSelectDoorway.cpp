/*
 * Sets up a door from the saved progress and changes its look on request. OnCreate finds the parts
 * that OnStart needs, and OnStart then registers the door, settles whether it is enabled and
 * dresses it for its action. Questions about stars and play go through LevelName, which turns a
 * stage or an override into the name that the save uses. The focus mark and the padlock are
 * instead refreshed each frame from the door's flags.
 */
#include "levelselect/doors/LevelSelectDoorway.h"

#include "core/config/StagesManager.h"
#include "core/prefs/SaveManager.h"
#include "core/tools/GeneralTools.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/SpriteEffects.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "levelselect/scrolling/FadeInOnScroll.h"

namespace game {
namespace {

constexpr Color kUnreachedTint = Color::FromHex(0xA1A1A1);

/// An upright screen is usually a phone's, where nothing has a focus; but a desktop window can be upright too.
bool ShowsFocus() {
    const InputDevice device = Input::LastDevice();
    // On an upright screen the mark shows only after input from some other device, such as a
    // gamepad.
    const bool pointing = device == InputDevice::None || device == InputDevice::Mouse || device == InputDevice::Touch;
    return GeneralTools::IsWidescreen() || !pointing;
}

}  // namespace

REGISTER_COMPONENT(LevelSelectDoorway);

void LevelSelectDoorway::Describe(Fields<LevelSelectDoorway>& fields) {
    using Self = LevelSelectDoorway;
    fields.Add("_actionType", &Self::MainActionType)
        .Add("_isEnabled", &Self::IsEnabled)
        .Add("_stageId", &Self::StageId)
        .Add("_levelOverride", &Self::LevelOverride)
        .Add("_levelOverrideTitle", &Self::LevelOverrideTitle)
        .Add("_manualLevelNumber", &Self::ManualLevelNumber)
        .Add("_playStoryLevel", &Self::PlayStoryLevel)
        .Add("_switchWorldId", &Self::SwitchWorldId)
        .Add("_targetWorldCentre", &Self::TargetWorldCentre)
        .Add("_linkedSnapTransform", &Self::LinkedSnapTransform)
        .Add("_showProgressCanvas", &Self::_showProgressCanvas)
        .Add("_storyLevelName", &Self::_storyLevelName)
        .Add("_storyLevelRequired", &Self::_storyLevelRequired)
        .Add("_requiredCrystals", &Self::_requiredCrystals)
        .Add("_portalBase", &Self::_portalBase)
        .Add("_lockedSprite", &Self::_lockedSprite)
        .Add("_unlockedIncompleteSprite", &Self::_unlockedIncompleteSprite)
        .Add("_completeNoStarSprite", &Self::_completeNoStarSprite)
        .Add("_starButtonSprite", &Self::_starButtonSprite)
        .Add("_selectedEmphasis", &Self::_selectedEmphasis)
        .Add("_glowAnimator", &Self::_glowAnimator)
        .Add("_newMark", &Self::_newMark)
        .Add("_padlock", &Self::_padlock)
        .Add("_leaf1", &Self::_leaf1)
        .Add("_leaf2", &Self::_leaf2)
        .Add("_leaf3", &Self::_leaf3)
        .Action("ManualPress", &Self::ManualPress);
}

LevelSelectDoorway* LevelSelectDoorway::OfStage(int stageId) {
    // Looks up with find, since the index operator would add an empty entry for a stage without a
    // door. Secret levels are never in the map.
    const auto found = LevelNumberToDoorwayMapping.find(stageId);
    return found == LevelNumberToDoorwayMapping.end() ? nullptr : found->second.Get();
}

void LevelSelectDoorway::OnCreate() {
    _starSprite = Sprite::Find(_crystalStar);
    _levelNumberMesh = GetObject()->GetInChildren<Text>();
    _animator = Get<Animator>();
    // Without a collider the offset stays zero, and taps are measured from the object's own
    // position.
    if (const Collider* collider = Get<Collider>()) _colliderOffset = collider->Offset;
}

void LevelSelectDoorway::OnStart() {
    switch (MainActionType) {
        case ActionType::ShowStage:
            if (LevelOverride.empty()) LevelNumberToDoorwayMapping[StageId] = this;
            // Must come before SetStars, which shows the new mark only on an enabled door.
            if (IsStageUnreached()) Disable();
            // Such a door is still registered and can still be disabled, but its stars, number and
            // colours are left alone.
            if (_requiredCrystals >= 0) break;
            SetStars();
            SetLevelNumber();
            // Must follow SetLevelNumber, which paints the number of a locked door white. This
            // turns it black where the stage is unreached.
            SetLockedStatus();
            break;
        case ActionType::SwitchWorld: SetLeafRecolourStatus(); break;
        case ActionType::OpenStory:
            DisableLevelLeaf();
            SetLevelNumber();
            // Comes last because it may switch off the whole object. A story with no required
            // level always shows.
            GetObject()->SetActive(_storyLevelRequired.empty() || SaveManager::IsLevelComplete(_storyLevelRequired));
            break;
    }
}

void LevelSelectDoorway::OnLateUpdate() {
    // Tested each frame, so the mark appears or goes as soon as the player changes device, without
    // a new selection.
    if (_selectedEmphasis) _selectedEmphasis->GetObject()->SetActive(_hasFocus && ShowsFocus());
    if (_padlock) _padlock->SetActive(!IsEnabled);
}

std::string LevelSelectDoorway::LevelName(SequenceEnd end) const {
    std::string name = LevelOverride;
    const auto stages = StagesManager::Instance();
    // An override wins over the stage list. The range check lets a door with the default stage 0
    // end up with an empty name.
    if (name.empty() && stages && StageId >= 1 && StageId <= std::ssize(stages->masterStageList)) {
        const auto& levels = stages->masterStageList[StageId - 1].levelSequence;
        if (!levels.empty()) name = (end == SequenceEnd::First ? levels.front() : levels.back())._levelName;
    }
    // "2-5.json" becomes "2-5". A name without the ending is kept whole, because rfind then
    // returns npos and substr takes everything.
    return name.substr(0, name.rfind(".json"));
}

bool LevelSelectDoorway::IsStageUnreached() const {
    // With a current stage of 7, stage 7 is open and stage 8 is unreached. An override never
    // counts as unreached, whatever its stage.
    return LevelOverride.empty() && SaveManager::GetCurrentStage() < StageId;
}

bool LevelSelectDoorway::IsLevelLocked() const {
    return LevelOverride.empty() ? IsStageUnreached() : SaveManager::GetLevelStars(LevelName()) == 0;
}

bool LevelSelectDoorway::IsLevelPlayed() const {
    return SaveManager::HasLevelPlayed(LevelName());
}

int LevelSelectDoorway::GetStars() const {
    return MainActionType == ActionType::ShowStage ? SaveManager::GetLevelStars(LevelName()) : -1;
}

// The first case that fits decides the look, so a level with one star keeps its star look even if
// its stage is unreached. A secret level without a star counts as locked and gets the locked
// sprite, even if it has been played.
int LevelSelectDoorway::SetStars(float /*transitTime*/) {
    if (MainActionType != ActionType::ShowStage) return -1;
    const std::string level = LevelName();
    // Leaves before any sprite or mark is touched, so a door without a level keeps the look it
    // had.
    if (level.empty()) return 0;
    _starsInLevel = GetStars();
    const bool locked = IsLevelLocked(), played = IsLevelPlayed();

    if (_starsInLevel == 0 && !locked && played) {
        _portalBase->SetSprite(_completeNoStarSprite);
        SetGlow("Inactive");
    } else if (_starsInLevel == 1) {
        // Levels whose names start with "0-" keep the plain sprite when they have their star, and
        // only the shine and their own glow tell them apart.
        const bool secret = level.starts_with("0-");
        _portalBase->SetSprite(secret ? _completeNoStarSprite : _starButtonSprite);
        SetEffects(/*grey=*/false, /*shine=*/true);
        SetGlow(secret ? "NoStarActive" : "Active");
    } else if (locked) {
        SetToUnclickableSprite();
        SetGlow("Inactive");
    } else if (!played) {
        SetToClickableSprite();
        SetEffects(/*grey=*/true, /*shine=*/false);
        SetGlow("Inactive");
    }
    if (_newMark) _newMark->SetActive(IsEnabled && !played);
    return _starsInLevel;
}

// Sets both effects on each call, so that switching one on clears the other. A door's base may
// lack either.
void LevelSelectDoorway::SetEffects(bool grey, bool shine) {
    if (auto* effect = _portalBase->Get<GrayScaleEffect>()) effect->SetEnabled(grey);
    if (auto* effect = _portalBase->Get<GoldShineEffect>()) effect->SetEnabled(shine);
}

void LevelSelectDoorway::SetGlow(const char* trigger) {
    if (_glowAnimator) _glowAnimator->SetTrigger(trigger);
}

void LevelSelectDoorway::SetLevelNumber() {
    if (!_levelNumberMesh) return;
    if (!LevelOverrideTitle.empty()) {
        SetDoorText(LevelOverrideTitle);
    } else if (!_storyLevelRequired.empty()) {
        SetDoorText("S");
    } else {
        // With ten levels to a chapter, stage 14 gives (14 - 1) % 10 + 1 = 4, shown as IV. Taking
        // 1 off first makes stage 20 a 10 and not a 0.
        SetDoorText(GeneralTools::GetRomanNumerals((StageId - 1) % Constants::LEVELS_PER_STAGE + 1));
    }
    // A level that is both played and unlocked keeps the number's present colour.
    if (!IsLevelPlayed() || IsLevelLocked()) _levelNumberMesh->SetColor(Color::White());
}

void LevelSelectDoorway::SetLockedStatus() {
    if (!IsStageUnreached()) return;
    if (_levelNumberMesh) {
        _levelNumberMesh->SetColor(Color::Black());
        _levelNumberMesh->OutlineColor = Color::Clear();
    }
    _portalBase->SetColor(kUnreachedTint);
}

void LevelSelectDoorway::SetLeafRecolourStatus() {
    const int stars = SaveManager::GetStarsByWorld(SwitchWorldId);
    Log::Info("[LSD] SLRS: SIW: {}", stars);
    // With ten levels to a chapter, 7 stars give 0.7. Without the cast the division would be
    // between whole numbers and give 0 for anything short of a full world.
    _portalBase->OwnMaterial()->SetFloat("_YOffset", static_cast<float>(stars) / Constants::LEVELS_PER_STAGE);
}

void LevelSelectDoorway::SetDoorText(const std::string& text) {
    if (_levelNumberMesh) _levelNumberMesh->SetText(text);
}

void LevelSelectDoorway::SetToClickableSprite() {
    _portalBase->SetSprite(_unlockedIncompleteSprite);
}

void LevelSelectDoorway::SetToUnclickableSprite() {
    _portalBase->SetSprite(_lockedSprite);
}

void LevelSelectDoorway::ShowLockedIndicator() {
    if (_levelNumberMesh) _levelNumberMesh->SetColor(Color::Black());
    SetToUnclickableSprite();
}

void LevelSelectDoorway::DisableLevelLeaf() {
    _portalBase->GetObject()->SetActive(false);
}

void LevelSelectDoorway::ClearStarStatus() {
    for (const SpriteRenderer* leaf : {_leaf1, _leaf2, _leaf3}) {
        // Hides the shine by its alpha alone and leaves the effect enabled. Leaves that are unset
        // or have no shine are passed over.
        if (auto* shine = leaf ? leaf->Get<GoldShineEffect>() : nullptr) shine->SetAlpha(0.f);
    }
}

void LevelSelectDoorway::PlayLeafTransition() {
    if (_animator) _animator->SetTrigger("TransitLeaf");
}

void LevelSelectDoorway::EmphasiseLevelButton() {
    if (_animator) _animator->SetTrigger("Emphasise");
}

void LevelSelectDoorway::ShowcaseLevel() {
    // The tint starts from the present colour, so the number is made black first. It turns white
    // over 0.9 seconds, and the base appears at 1.4.
    if (_levelNumberMesh) _levelNumberMesh->SetColor(Color::Black());
    Tweens::Sequence(this)
        .Append(Tweens::Tint(_levelNumberMesh, Color::White(), 0.9f).SetEase(Ease::InExpo))
        .AppendInterval(0.5f)
        .AppendCallback([this] { _portalBase->GetObject()->SetActive(true); });
}

void LevelSelectDoorway::StopFadingWithScroll() {
    // Nothing in this class enables the fader again, so the door stays out of the scroll's control
    // from here on.
    if (auto* fader = Get<FadeInOnScroll>()) fader->SetEnabled(false);
}

void LevelSelectDoorway::Fade(float alpha, float duration, float delay) {
    StopFadingWithScroll();
    Tweens::Fade(_levelNumberMesh, alpha, duration).SetDelay(delay);
    for (SpriteRenderer* sprite : GetObject()->GetAllInChildren<SpriteRenderer>()) {
        // The glow skips the delay and so starts to fade first. With a delay of 0.2 and a duration
        // of 0.6, it ends at 0.6 seconds and the rest at 0.8.
        const bool isGlow = _glowAnimator && sprite->GetObject() == _glowAnimator->GetObject();
        Tweens::Fade(sprite, alpha, duration).SetDelay(isGlow ? 0.f : delay);
    }
}

// Uses the sprite that OnCreate found, so it must not be called earlier. The star is given no
// parent or position here, which is left to the caller.
Object* LevelSelectDoorway::CreateStar() const {
    Object* star = Object::Create("Star");
    star->Add<SpriteRenderer>()->SetSprite(_starSprite);
    return star;
}

void LevelSelectDoorway::DeselectAll() {
    // Covers the doors of every page, not just this one. Their focus marks go out at the next
    // OnLateUpdate.
    for (LevelSelectDoorway* door : World::FindAll<LevelSelectDoorway>()) door->OnDeselected();
}

}  // namespace game
