#pragma once

#include <optional>
#include <string_view>

namespace server {

/// Points into the request.
struct FormFile {
    std::string_view name;
    std::string_view content;
};

/// The file in one field of a multipart/form-data body. Nothing when there is none, or when the
/// body is not a whole form.
std::optional<FormFile> findFormFile(std::string_view contentType, std::string_view body,
                                     std::string_view field);

}  // namespace server
