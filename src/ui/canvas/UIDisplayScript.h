/// The canvas manager of a scene: opens, finds and closes every screen by its key, and knows whether input is blocked.
#pragma once

#include "core/Singleton.h"
#include "engine/tween/Tween.h"
#include "ui/canvas/CanvasBase.h"
#include "ui/canvas/CanvasPrefabString.h"
#include "ui/canvas/UIList.h"

namespace game {

class PlayingCanvasScript;
class WalkingLevelSelectCanvasScript;

/// Put the template "Prefabs/UI/Display" in a scene.
class UIDisplayScript : public Singleton<UIDisplayScript> {
public:
    enum class UIElements {
        SETTINGS,
        GAMEOVER,
        ENDLEVEL,
        ENDSTAGE,
        PLAYING,
        WIDESCREENPLAYING,
        LEVELSELECT,
        WIDESCREENLEVELSELECT
    };

    static void Describe(Fields<UIDisplayScript>& fields);

    /// `CheckScreensActive` of the scene's manager; false in a scene that has none.
    static bool IsInputBlocked(const CanvasBase* selfCanvas = nullptr);

    /// Null when the screen is open already, or has no template.
    template <class T = CanvasBase>
    T* Open(std::string_view key) {
        Object* screen = Spawn(key);
        return screen ? static_cast<T*>(Register(*screen, screen->Get<T>())) : nullptr;
    }

    /// Destroys the screen at once, if it is open.
    void Close(std::string_view key);
    CanvasBase* FindActiveCanvas(std::string_view key) const;
    /// Lists a screen that the scene holds already, under its object's name.
    void AddExistingCanvas(CanvasBase* canvas);

    /// Whether input is blocked: by a screen other than `selfCanvas`, or by a running fade.
    bool CheckScreensActive(const CanvasBase* selfCanvas = nullptr) const;

    // These two screens have a variant for each shape of window. The shape decides which one opens; closing and
    // finding take whichever is open, since the window may have changed since.
    void OpenPlayingCanvas();
    void ClosePlayingCanvas();
    PlayingCanvasScript* GetPlayingCanvasScript() const;
    void OpenLevelSelectCanvas();
    void CloseLevelSelectCanvas();
    WalkingLevelSelectCanvasScript* GetLevelSelectScript() const;

    CanvasBase* GetUiElements(UIElements element) const;
    bool GetAvailabilty(UIElements element) const;
    void SetAvailabilty(UIElements element, bool available);

    /// The window's shape when the scene began.
    bool IsWidescreen() const { return isWidescreen; }

    /// Slides a widget to the middle of the screen, or else to the anchored position `pos`.
    void TweenMoveUiElementToFocus(Object* target, Vec2 pos, bool toFocus, TweenCallback callback,
                                   float duration = 0.5f);

    UIList uiList;

private:
    void OnCreate() override;
    void OpenByKey(const std::string& key) { Open(key); }
    Object* Spawn(std::string_view key);
    CanvasBase* Register(Object& screen, CanvasBase* canvas);
    CanvasBase* FindEither(std::string_view key, std::string_view otherKey) const;

    std::vector<Ref<CanvasBase>> activeCanvasSet;  ///< Oldest first.
    bool isWidescreen = false;
};

}  // namespace game
