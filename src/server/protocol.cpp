/*
 * Maps each HTTP request to an action on the level store and its outcome to a reply. answer()
 * picks the handler by path and method; the handler checks its input, calls the store and turns a
 * false or empty result into a refusal. Publishing a level takes two requests, uploadxml.php with
 * the text and then register.php with the creator's name. Apart from the store, members stay
 * unchanged after construction, so handlers take no locks of their own.
 */
#include "server/protocol.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/text.h"
#include "levelformat/creator_name.h"
#include "levelformat/level.h"
#include "levelformat/level_code.h"
#include "server/multipart.h"
#include "server/shipped_content.h"

namespace server {
namespace {

constexpr std::string_view kDownloads = "/vantorel3d/xmls/";
// Page 3 thus shows the levels after the first 30, and the ten pages reach the hundred most
// played.
constexpr int kRowsPerPage = 10;
constexpr int kPageCount = 10;

// Lasts 365 days. This suits level texts because the store never replaces the text of a registered
// code.
constexpr const char* kCacheForGood = "public, max-age=31536000, immutable";
constexpr const char* kCacheBriefly = "public, max-age=10";

/// The code in "123456.xml"; empty for any other kind of name.
std::string_view codeOfFile(std::string_view name) {
    // A name that comes back unchanged had no file ending, so a bare "123456" is refused. The
    // result points into `name`.
    const std::string_view code = levelformat::withoutFileEnding(name);
    return code != name && levelformat::isLevelCode(code) ? code : std::string_view();
}

/// Empty when the parameter is missing or no code.
std::string_view codeOfQuery(const Request& request) {
    // Points into the request, so it must not outlive it.
    const std::string_view code = request.parameter("levelname").value_or("");
    return levelformat::isLevelCode(code) ? code : std::string_view();
}

Reply badCode() {
    return refusal(Status::BadRequest, "levelname must be a level code");
}

Reply noSuchLevel() {
    return refusal(Status::NotFound, "there is no such level");
}

/// The game takes nothing else for success, not even with a line end.
Reply success() {
    return {"success"};
}

}  // namespace

Protocol::Protocol(const ServerOptions& options)
    : version_(options.version),
      clock_(options.clock),
      termsPage_(readTermsPage(options.assetFolder)),
      store_(options.dataFolder) {
    // Runs at each start but adds nothing once there are levels. The starter files are read and
    // checked every time, so a bad one stops the start even then.
    store_.fillIfEmpty(readStarterLevels(options.assetFolder));
}

Reply Protocol::answer(const Request& request) {
    struct Route {
        std::string_view path;  // one that ends in "/" takes everything below it
        const char* methods;
        Reply (Protocol::*handler)(const Request&);
    };
    // register.php and totalplayed.php leave out HEAD, which would run the same handler and so
    // register a level or count a play.
    static constexpr Route kRoutes[] = {
        {kDownloads, "GET,HEAD", &Protocol::download},
        {"/vantorel3d/uploadxml.php", "POST", &Protocol::upload},
        {"/vantorel3d/register.php", "GET", &Protocol::registration},
        {"/vantorel3d/totalplayed.php", "GET", &Protocol::playCount},
        {"/vantorel3d/currentversion.php", "GET,HEAD", &Protocol::version},
        {"/vantorel3d/list_new.php", "GET,HEAD", &Protocol::topList},
        {"/vantorel3d/dailychanllenge.php", "GET,HEAD", &Protocol::dailyLevel},
        {"/terms.html", "GET,HEAD", &Protocol::terms},
    };

    // The first route whose path fits decides, even when the method does not: a POST to
    // /terms.html gets 405 with "GET,HEAD" as the allowed methods, not 404.
    for (const Route& route : kRoutes) {
        const bool isBelow = route.path.ends_with('/') && request.path.starts_with(route.path);
        if (!isBelow && request.path != route.path) continue;
        // Compares whole names, so that "GE" does not pass for "GET".
        if (std::ranges::count(engine::split(route.methods, ','), request.method) > 0) {
            return (this->*route.handler)(request);
        }
        Reply reply = refusal(Status::MethodNotAllowed, "that method is not allowed here");
        reply.allowedMethods = route.methods;
        return reply;
    }
    return refusal(Status::NotFound, "there is no such page");
}

Reply Protocol::upload(const Request& request) {
    const auto file = findFormFile(request.contentType, request.body, "fileUpload");
    if (!file) return refusal(Status::BadRequest, "expected a form with the file fileUpload");
    const std::string_view code = codeOfFile(file->name);
    if (code.empty()) return refusal(Status::BadRequest, "the file must be named CODE.xml");
    // Read only to check it. What gets stored is the text exactly as sent, so that the same upload
    // sent twice compares equal and succeeds again.
    const levelformat::ServedReading reading = levelformat::readWithinServedLimits(file->content);
    // Asked first, so that a text beyond the limits gets 413 and other unreadable ones 400.
    if (reading.broken) return refusal(Status::TooLarge, reading.problem);
    if (!reading.level) return refusal(Status::BadRequest, reading.problem);
    if (!store_.upload(code, file->content, clock_())) {
        return refusal(Status::Conflict, "that code is taken by another level");
    }
    return success();
}

Reply Protocol::registration(const Request& request) {
    const std::string_view code = codeOfQuery(request);
    const std::optional<std::string_view> creator = request.parameter("uname");
    if (code.empty()) return badCode();
    if (!creator || !levelformat::isCreatorName(*creator)) {
        return refusal(Status::BadRequest, "uname must be up to 40 printable characters of UTF-8");
    }
    // Also false when the upload has waited for more than a day, as the store drops it first.
    // Registering a level again succeeds but leaves its creator as it was.
    if (!store_.registerLevel(code, *creator, clock_())) {
        return refusal(Status::NotFound, "no level was uploaded under that code");
    }
    return success();
}

// As plain text: a browser would run scripts that an uploader had put into XML.
Reply Protocol::download(const Request& request) {
    // The route matched this prefix, so the path is at least as long.
    const std::string_view name = std::string_view(request.path).substr(kDownloads.size());
    // A name that is no CODE.xml gives an empty code, under which upload() stores nothing, so it
    // ends as 404 as well. So does a level that is uploaded but not yet registered.
    std::optional<std::string> text = store_.text(codeOfFile(name));
    if (!text) return noSuchLevel();
    return {.body = std::move(*text), .cacheControl = kCacheForGood};
}

Reply Protocol::playCount(const Request& request) {
    const std::string_view code = codeOfQuery(request);
    if (code.empty()) return badCode();
    return store_.countPlay(code) ? success() : noSuchLevel();
}

Reply Protocol::version(const Request& /*request*/) {
    return {.body = std::to_string(version_), .cacheControl = kCacheBriefly};
}

Reply Protocol::topList(const Request& request) {
    // A missing or unreadable number becomes -1, which the range check refuses.
    const int page = engine::parseInt(request.parameter("need").value_or("")).value_or(-1);
    if (page < 0 || page >= kPageCount) {
        return refusal(Status::BadRequest, "need must be a page number from 0 to 9");
    }
    std::vector<Listing> levels = store_.mostPlayed(page * kRowsPerPage, kRowsPerPage);
    // The game never shows the very first row, so the most played level must not be it.
    if (const auto daily = page == 0 ? store_.dailyLevel(clock_()) : std::nullopt) {
        // Page 0 can therefore have eleven rows, and the daily level may appear again at its own
        // rank.
        levels.insert(levels.begin(), *daily);
    }

    nlohmann::json rows = nlohmann::json::array();
    // Plays go out as text, so 12 becomes "12".
    for (const Listing& level : levels) {
        // The store may hold a name from before the rule, which could not even be written as JSON.
        rows.push_back({{"uname", levelformat::creatorNameFrom(level.creator)},
                        {"levelname", level.code},
                        {"played", std::to_string(level.plays)}});
    }
    // A damaged code, too, spoils only itself.
    return {.body = nlohmann::json{{"alldata", std::move(rows)}}.dump(
                -1, ' ', false, nlohmann::json::error_handler_t::replace),
            .contentType = "application/json",
            .cacheControl = kCacheBriefly};
}

// Not cached, so that the level changes at midnight for everyone at once.
Reply Protocol::dailyLevel(const Request& /*request*/) {
    // topList() asks for the same choice, so whichever request comes first on a day makes it and
    // both show the same level.
    const std::optional<Listing> level = store_.dailyLevel(clock_());
    return level ? Reply{level->code} : refusal(Status::NotFound, "there are no levels yet");
}

Reply Protocol::terms(const Request& /*request*/) {
    // Sends the copy read at the start; a change to the file shows only after a restart.
    return {.body = termsPage_,
            .contentType = "text/html; charset=utf-8",
            .cacheControl = kCacheBriefly};
}

}  // namespace server
