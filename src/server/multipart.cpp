#include "server/multipart.h"

#include "engine/base/text.h"

// The HTTP library's own form reader works only on a live connection, so it could not be fuzzed.
namespace server {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr size_t kLongestBoundary = 70;

/// Takes what stands before the first `separator` off the text, and the separator too. Takes
/// everything when there is none.
std::string_view takeUntil(std::string_view& text, std::string_view separator) {
    const std::string_view before = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), before.size() + separator.size()));
    return before;
}

/// In `form-data; name="level"`, the parameter "name" is `level`.
std::string_view parameterOf(std::string_view headerValue, std::string_view name) {
    while (!headerValue.empty()) {
        std::string_view value = engine::trimmed(takeUntil(headerValue, ";"));
        if (!engine::equalIgnoringCase(takeUntil(value, "="), name)) continue;
        const bool isQuoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
        return isQuoted ? value.substr(1, value.size() - 2) : value;
    }
    return {};
}

std::string_view headerOf(std::string_view head, std::string_view name) {
    while (!head.empty()) {
        std::string_view line = takeUntil(head, kLineEnd);
        if (engine::equalIgnoringCase(takeUntil(line, ":"), name)) return line;
    }
    return {};
}

}  // namespace

std::optional<FormFile> findFormFile(std::string_view contentType, std::string_view body,
                                     std::string_view field) {
    const std::string_view kind = engine::trimmed(takeUntil(contentType, ";"));
    const std::string_view boundary = parameterOf(contentType, "boundary");
    if (!engine::equalIgnoringCase(kind, "multipart/form-data") || boundary.empty() ||
        boundary.size() > kLongestBoundary) {
        return {};
    }

    // Each delimiter is followed by a line end and a part, and the last one by "--".
    const std::string delimiter = std::string("\r\n--").append(boundary);
    std::optional<FormFile> file;
    takeUntil(body, std::string_view(delimiter).substr(kLineEnd.size()));
    while (body.starts_with(kLineEnd)) {
        std::string_view part = takeUntil(body, delimiter);
        const std::string_view head = takeUntil(part, "\r\n\r\n");
        const std::string_view disposition = headerOf(head, "Content-Disposition");
        if (!file && parameterOf(disposition, "name") == field) {
            file = FormFile{parameterOf(disposition, "filename"), part};
        }
    }
    return body.starts_with("--") ? file : std::nullopt;
}

}  // namespace server
