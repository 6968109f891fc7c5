/*
 * Runs web requests on one curl multi handle without blocking the caller. start() pairs a Transfer
 * with a weak pointer to the reply slot that the WebRequest owns. poll() then drives curl, fills
 * the slots of finished transfers and forgets them. Dropping the WebRequest expires the pointer,
 * and the next advance() destroys the transfer.
 */
#include "engine/platform/http.h"

#include <algorithm>

#include "engine/platform/network.h"
#include "engine/platform/transfer.h"

namespace engine {

struct Http::Session {
    struct Pending {
        std::unique_ptr<Transfer> transfer;
        std::weak_ptr<std::optional<WebReply>> reply;  // expires when the request is dropped
    };

    CURLM* multi = curl_multi_init();
    std::vector<Pending> pending;

    ~Session() {
        // The transfers use the multi handle, so they must go before it is cleaned up.
        pending.clear();
        curl_multi_cleanup(multi);
    }

    void advance() {
        // Dropped requests go first, so no more work is done for them.
        std::erase_if(pending, [](const Pending& entry) { return entry.reply.expired(); });
        if (pending.empty()) return;
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* ended = curl_multi_info_read(multi, &count)) Transfer::finish(*ended);
    }
};

Http::Http(const HttpLimits& limits) : limits_(limits) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    session_ = std::make_unique<Session>();
}

Http::~Http() {
    // The session's curl handles must be gone before curl's global cleanup.
    session_.reset();
    curl_global_cleanup();
}

WebRequest Http::get(const std::string& address) {
    return start(address, nullptr);
}

WebRequest Http::post(const std::string& address, const std::vector<FormPart>& form) {
    return start(address, &form);
}

WebRequest Http::start(const std::string& address, const std::vector<FormPart>* form) {
    auto transfer = std::make_unique<Transfer>(session_->multi, address, form, limits_);
    // The failed transfer is queued like the others, so this error too is handed over by poll().
    if (offline_) transfer->fail("There is no network");
    WebRequest request;
    session_->pending.push_back({std::move(transfer), request.reply_});
    return request;
}

void Http::poll() {
    session_->advance();
    std::erase_if(session_->pending, [](const Session::Pending& entry) {
        // advance() has just removed the entries whose request was dropped, so the lock() below
        // finds a slot.
        if (!entry.transfer->isDone()) return false;
        *entry.reply.lock() = entry.transfer->takeReply();
        return true;
    });
}

bool Http::busy() const {
    return std::ranges::any_of(session_->pending, [](const Session::Pending& entry) {
        // A finished transfer no longer counts, even while its reply still waits for poll().
        return !entry.reply.expired() && !entry.transfer->isDone();
    });
}

void Http::waitUntilIdle() {
    constexpr int kLongestWaitMilliseconds = 100;
    for (session_->advance(); busy(); session_->advance()) {
        // Returns early when a connection has something to do.
        curl_multi_poll(session_->multi, nullptr, 0, kLongestWaitMilliseconds, nullptr);
    }
}

bool Http::isReachable(const std::string& address) const {
    return !offline_ && (isLoopbackAddress(address) || hasNetwork());
}

std::string percentEncoded(std::string_view text) {
    if (text.empty()) return {};  // curl would take a length of 0 for "up to the first zero"
    char* escaped = curl_easy_escape(nullptr, text.data(), int(text.size()));
    std::string encoded = escaped ? escaped : "";
    curl_free(escaped);
    return encoded;
}

}  // namespace engine
