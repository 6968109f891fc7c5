#pragma once

#include <curl/curl.h>

#include "engine/platform/http.h"

namespace engine {

/// One request as curl sees it. It runs in a multi handle for as long as it exists.
class Transfer {
public:
    /// A GET when there is no form.
    Transfer(CURLM* multi, const std::string& address, const std::vector<FormPart>* form,
             const HttpLimits& limits);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Takes curl's message that one of the transfers has ended.
    static void finish(CURLMsg message);
    /// Ends it with no more sent or received.
    void fail(std::string error);

    bool isDone() const { return done_; }
    WebReply takeReply() { return std::move(reply_); }

private:
    static size_t receive(const char* bytes, size_t one, size_t count, Transfer* transfer);
    void attach(const std::vector<FormPart>& form);

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_mime* form_ = nullptr;
    size_t replyLimit_;
    WebReply reply_;
    bool done_ = false;
};

}  // namespace engine
