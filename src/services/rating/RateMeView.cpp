/*
 * Takes the player from the prompt to the native review or the help page and reports what was
 * chosen. When the native review has opened, LeaveRating leaves the prompt standing behind it, and
 * the next gain of focus closes it through OnRatingSubmitted. A failed review and ContactUs close
 * it at once. Focus and pause callbacks share one handler, so the flags are tested and set in one
 * step to let a second callback pass without effect.
 */
#include "services/rating/RateMeView.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Fields.h"
#include "platform/services/ReviewFlow.h"

namespace game {

using platform::ReviewFlow;

REGISTER_COMPONENT(RateMeView, ServiceScreen);

void RateMeView::Describe(Fields<RateMeView>& fields) {
    fields.Action("LeaveRating", &RateMeView::LeaveRating).Action("ContactUs", &RateMeView::ContactUs);
}

void RateMeView::OnCreate() {
    ServiceScreen::OnCreate();
    if (const SegmentAPI* analytics = SegmentAPI::Instance()) _eventSource = analytics->GetEventSource();
    Track(Actions::InGameReviewViewed);
}

void RateMeView::LeaveRating() {
    Track(Actions::InGameReviewClicked, "Leave Rating");
    ReviewFlow flow;
    ReviewFlow::Error error = flow.Request();
    // Launch is tried once Request has succeeded, so error ends up holding the first failure of
    // the two.
    if (error == ReviewFlow::Error::NoError) error = flow.Launch();
    if (error == ReviewFlow::Error::NoError) return OnViewedNativeRateMeModal();
    Log::Error("{}", EnumName(error));
    ClosePopup(false);
}

void RateMeView::OnViewedNativeRateMeModal() {
    _hasViewedNativeRateMeModal = true;
    Track(Actions::InGameReviewViewed, "Leave Rating", _NATIVE_SCREEN_NAME);
}

void RateMeView::ContactUs() {
    Track(Actions::InGameReviewClicked, "Contact Us");
    platform::Links::Open(platform::Settings::Get("helpUrl"));
    ClosePopup(false);
}

void RateMeView::ClosePopup(bool logEvent) {
    if (logEvent) Track(Actions::InGameReviewClicked, "Close");
    Close();
}

void RateMeView::OnApplicationFocus(bool focused) {
    if (focused) OnRatingSubmitted();
}

void RateMeView::OnRatingSubmitted() {
    if (std::exchange(_isClosing, true)) return;
    // Submitted stands for a return from the native review, whatever the player did there; without
    // that review, regained focus just closes the prompt.
    if (_hasViewedNativeRateMeModal && !std::exchange(_hasSubmittedRating, true)) Track(Actions::InGameReviewSubmitted);
    ClosePopup(false);
}

void RateMeView::Track(Actions action, std::string_view buttonText, std::string_view screenName) const {
    const auto analytics = SegmentAPI::Instance();
    if (!analytics) return;
    Json properties{{"eventSource", _eventSource}};
    if (!buttonText.empty()) properties["buttonText"] = buttonText;
    properties["screenName"] = screenName;
    analytics->Track(action, properties);
}

}  // namespace game
