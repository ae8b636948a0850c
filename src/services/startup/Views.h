/// The start-up scene's two views, and the kit's small menus.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game::KestrelDemo {

enum class ViewIds { Loading, UpdateGame };

class View : public Component {
public:
    static void Describe(Fields<View>& fields);

    ViewIds ViewId() const { return viewId; }
    void OnTosClicked();
    void OnPrivacyPolicyClicked();

protected:
    ViewIds viewId = ViewIds::Loading;
};

class LoadingView : public View {
    void OnStart() override;
};

/// A dead end, whose one button leads to the store.
class UpdateGameView : public Component {
public:
    static void Describe(Fields<UpdateGameView>& fields);

    void UpdateMyApp();
};

/// The kit's settings menu.
class CogMenu : public Component {
public:
    static void Describe(Fields<CogMenu>& fields);

    void ToggleMenu() { options->SetActive(!options->IsActive()); }
    void OpenTerms();
    void OpenPrivacyPolicy();
    void RateMe();

private:
    Ref<Object> options;
};

/// Stands in for a game, to try the kit's events without one.
class GameStub : public Component {
public:
    static void Describe(Fields<GameStub>& fields);

    void OpenRateUs();

private:
    void OnStart() override;
};

}  // namespace game::KestrelDemo
