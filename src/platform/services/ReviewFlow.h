/// Asks the player for a review. Ours opens the store page in the setting "storeUrl".
#pragma once

#include <string>

#include "platform/Links.h"
#include "platform/Settings.h"

namespace platform {

class ReviewFlow {
public:
    enum class Error { NoError, StoreNotFound, ErrorLaunchingFlow };

    Error Request() {
        _page = Settings::Get("storeUrl");
        return _page.empty() ? Error::StoreNotFound : Error::NoError;
    }

    /// After a `Request` that succeeded.
    Error Launch() const { return Links::Open(_page) ? Error::NoError : Error::ErrorLaunchingFlow; }

private:
    std::string _page;
};

}  // namespace platform
