/*
 * Goes through the system's network interfaces until one is connected, unless Pretend has set the
 * answer.
 */
#include "platform/net/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

namespace platform::Network {
namespace {

std::optional<bool> pretended;

bool IsConnected(const ifaddrs& link) {
    // An entry without an address has a null ifa_addr, so that is tested before the family is
    // read.
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

bool IsReachable() {
    if (pretended) return *pretended;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;  // Unknown: a request will tell.
    // Freeing the head frees the whole list, on the early return too.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> links(first, &freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        if (IsConnected(*link)) return true;
    }
    return false;
}

void Pretend(std::optional<bool> reachable) {
    pretended = reachable;
}

}  // namespace platform::Network
