/// A store client without a store: one user, whose statistics are those of the games service.
#pragma once

#include "platform/StoreClient.h"

namespace platform {

class LocalStoreClient : public StoreClient, public engine::Referable {
public:
    /// Installs one when the setting "storeUserId" holds a number.
    static void InstallIfConfigured();

    explicit LocalStoreClient(std::uint64_t userId);

    std::uint64_t UserId() const override { return _userId; }
    std::optional<bool> IsAchieved(const std::string& id) const override;
    std::string DisplayAttribute(const std::string& id, const std::string&) const override { return id; }

private:
    std::uint64_t _userId;
};

}  // namespace platform
