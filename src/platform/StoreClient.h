/// The client of the desktop store that the program was started from. There is none unless a build installs one.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {

class StoreClient {
public:
    virtual ~StoreClient() = default;

    /// The initialised client, or null.
    static StoreClient* Current() { return _current.get(); }
    static void Install(std::unique_ptr<StoreClient> client) { _current = std::move(client); }

    /// The signed-in user.
    virtual std::uint64_t UserId() const = 0;

private:
    static inline std::unique_ptr<StoreClient> _current;
};

}  // namespace platform
