#include "levelformat/level.h"
#include "server/multipart.h"
#include "server/protocol.h"
#include "support/temporary_folder.h"

namespace {

using namespace server;

Reply ask(const Request& request) {
    static const TemporaryFolder folder;
    static Protocol protocol({.dataFolder = folder.path()});
    return protocol.answer(request);
}

std::string takeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    return std::string(line);
}

}  // namespace

/// The input is a line with the creator's name, a line with the content type, and the body of an
/// upload. Whatever gets published must come back unchanged and fit into the top list.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(bytes), size);
    const std::string creator = takeLine(input);
    const std::string type = takeLine(input);
    const Request upload{"POST", "/vantorel3d/uploadxml.php", {}, type, std::string(input)};
    if (ask(upload).status != Status::Ok) return 0;

    const FormFile file = findFormFile(type, input, "fileUpload").value();
    const std::string code(file.name.substr(0, 6));
    const Reply registered =
        ask({"GET", "/vantorel3d/register.php", {{"levelname", code}, {"uname", creator}}});
    if (registered.status != Status::Ok) return 0;

    const std::string served = ask({"GET", "/vantorel3d/xmls/" + code + ".xml"}).body;
    if (served != file.content || !levelformat::readLevel(served)) std::abort();
    ask({"GET", "/vantorel3d/totalplayed.php", {{"levelname", code}}});
    ask({"GET", "/vantorel3d/list_new.php", {{"need", "0"}}});
    return 0;
}
