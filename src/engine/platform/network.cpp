/*
 * Answers from the address text and the list of interfaces alone, without sending anything.
 */
#include "engine/platform/network.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/base/text.h"

namespace engine {
namespace {

// An address that cannot be parsed gives an empty host, which matches no loopback name. Lower case
// lets "LOCALHOST" match.
std::string hostOf(const std::string& address) {
    CURLU* parts = curl_url();
    char* found = nullptr;
    curl_url_set(parts, CURLUPART_URL, address.c_str(), CURLU_GUESS_SCHEME);
    curl_url_get(parts, CURLUPART_HOST, &found, 0);
    std::string host = found ? lowerCase(found) : "";
    curl_free(found);
    curl_url_cleanup(parts);
    return host;
}

}  // namespace

bool isLoopbackAddress(const std::string& address) {
    const std::string host = hostOf(address);
    if (in_addr number{}; inet_pton(AF_INET, host.c_str(), &number) == 1) {
        return ntohl(number.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    // curl leaves the brackets around an IPv6 host.
    return host == "localhost" || host == "[::1]";
}

bool hasNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true;  // unknown, so let the request find out
    bool connected = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface may come without an address.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // True when the running flag is set and the loopback flag is not.
        connected |= (family == AF_INET || family == AF_INET6) &&
                     (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return connected;
}

}  // namespace engine
