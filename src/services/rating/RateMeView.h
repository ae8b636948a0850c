/// Asks the player to rate the game or to get in touch, and reports each step to the publisher's analytics.
#pragma once

#include "services/ServiceScreen.h"
#include "services/analytics/SegmentAPI.h"

namespace game {

class RateMeView : public ServiceScreen {
public:
    static void Describe(Fields<RateMeView>& fields);

    void LeaveRating();
    void ContactUs();
    void OnClosePopupClick() { ClosePopup(true); }
    void Dismiss() override { OnClosePopupClick(); }
    void ClosePopup(bool logEvent);
    /// The player is back from the store, or from wherever else they went.
    void OnRatingSubmitted();
    void OnViewedNativeRateMeModal();

private:
    static constexpr char _CUSTOM_SCREEN_NAME[] = "Custom Load Screen";
    static constexpr char _NATIVE_SCREEN_NAME[] = "Native Load Screen";

    void OnCreate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override { OnApplicationFocus(!paused); }
    void Track(Actions action, std::string_view buttonText = "",
               std::string_view screenName = _CUSTOM_SCREEN_NAME) const;

    std::string _eventSource = "bv_gv_demo";
    bool _hasViewedNativeRateMeModal = false;
    bool _hasSubmittedRating = false;
    bool _isClosing = false;
};

}  // namespace game
