/*
 * Runs one HTTP request on an easy handle of its own, added to a multi handle that it does not
 * own. Curl passes the reply to `receive` piece by piece, and `finish` turns curl's closing
 * message into a status and perhaps an error. Success and failure both end with `done_` set and
 * the outcome in `reply_`.
 */
#include "engine/platform/transfer.h"

#include <fmt/core.h>

#include "engine/platform/network.h"

namespace engine {

Transfer::Transfer(CURLM* multi, const std::string& address, const std::vector<FormPart>* form,
                   const HttpLimits& limits)
    : multi_(multi), replyLimit_(limits.replyBytes) {
    curl_easy_setopt(easy_, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http");
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, long(limits.timeout * 1000));
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Otherwise cancelling waits for a name lookup to end, which can take seconds.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    // The way back from curl's message to this object, which `finish` reads.
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    // An empty proxy also overrides one named in the environment, which could not reach this
    // machine's own loopback address.
    if (isLoopbackAddress(address)) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
    if (form) attach(*form);
    if (const CURLMcode result = curl_multi_add_handle(multi_, easy_); result != CURLM_OK) {
        // The request is then done before the constructor returns, with the error in its reply.
        fail(curl_multi_strerror(result));
    }
}

Transfer::~Transfer() {
    // The order matters: the easy handle leaves the multi handle before it is freed, and the form
    // goes last because the easy handle refers to it.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_mime_free(form_);
}

void Transfer::attach(const std::vector<FormPart>& form) {
    form_ = curl_mime_init(easy_);
    for (const FormPart& field : form) {
        curl_mimepart* part = curl_mime_addpart(form_);
        curl_mime_name(part, field.name.c_str());
        // Curl copies the bytes, so the form need not outlive the constructor. The explicit size
        // lets the content hold zero bytes.
        curl_mime_data(part, field.content.data(), field.content.size());
        if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
        if (!field.contentType.empty()) curl_mime_type(part, field.contentType.c_str());
    }
    curl_easy_setopt(easy_, CURLOPT_MIMEPOST, form_);
}

size_t Transfer::receive(const char* bytes, size_t /*one*/, size_t count, Transfer* transfer) {
    std::string& body = transfer->reply_.body;
    // With a limit of 100 and 90 bytes held, 10 more fit but 11 end the transfer with
    // CURLE_WRITE_ERROR, which `finish` reports as too long a reply.
    if (body.size() + count > transfer->replyLimit_) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

void Transfer::finish(CURLMsg message) {
    Transfer* transfer = nullptr;
    long status = 0;
    curl_easy_getinfo(message.easy_handle, CURLINFO_PRIVATE, &transfer);
    curl_easy_getinfo(message.easy_handle, CURLINFO_RESPONSE_CODE, &status);
    transfer->reply_.status = int(status);
    transfer->done_ = true;
    if (message.data.result == CURLE_WRITE_ERROR) {
        transfer->fail(fmt::format("The reply is longer than {} bytes", transfer->replyLimit_));
    } else if (message.data.result != CURLE_OK) {
        transfer->fail(curl_easy_strerror(message.data.result));
    } else if (status / 100 != 2) {
        // Unlike `fail`, this keeps the body the server sent. Status 204 passes, as 204 / 100 is
        // 2; 404 does not.
        transfer->reply_.error = fmt::format("The server answered with status {}", status);
    }
}

void Transfer::fail(std::string error) {
    curl_multi_remove_handle(multi_, easy_);
    reply_.error = std::move(error);
    // Drops a body that may have been cut short.
    reply_.body.clear();
    done_ = true;
}

}  // namespace engine
