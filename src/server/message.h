#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// A whole HTTP request, with its path and query decoded.
struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string, std::less<>> query;
    std::string contentType;
    std::string body;

    std::optional<std::string_view> parameter(std::string_view name) const {
        const auto found = query.find(name);
        if (found == query.end()) return {};
        return found->second;
    }
};

enum class Status {
    Ok = 200,
    BadRequest = 400,
    NotFound = 404,
    MethodNotAllowed = 405,
    Conflict = 409,
    TooLarge = 413,
    Unavailable = 503,
};

struct Reply {
    std::string body;
    Status status = Status::Ok;
    const char* contentType = "text/plain; charset=utf-8";
    const char* cacheControl = "no-store";
    const char* allowedMethods = nullptr;
};

/// `reason` is one line, and quotes nothing of the request.
inline Reply refusal(Status status, std::string_view reason) {
    return {.body = std::string(reason) + "\n", .status = status};
}

}  // namespace server
