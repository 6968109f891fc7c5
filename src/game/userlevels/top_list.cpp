#include "game/userlevels/top_list.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/world/world.h"
#include "game/userlevels/server_address.h"
#include "levelformat/creator_name.h"

namespace game {
namespace {

using Json = nlohmann::json;

constexpr int kPageCount = 10;

/// Empty unless the row has such a text.
std::string textMember(const Json& row, const char* name) {
    const auto member = row.find(name);
    return member != row.end() && member->is_string() ? member->get<std::string>() : "";
}

/// Digits alone, of a whole number that the game can hold.
bool isCount(const std::string& text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }) &&
           parseInt(text).has_value();
}

}  // namespace

ENGINE_COMPONENT(DorrikJsonListParser);

WebRequest askForDailyChallenge() {
    return http().get(serverAddress("dailychanllenge.php"));
}

std::optional<std::vector<LVO>> readTopListPage(std::string_view text) {
    const Json page = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    const auto data = page.find("alldata");
    if (data == page.end() || !data->is_array()) return std::nullopt;
    std::vector<LVO> rows;
    for (const Json& element : *data) {
        LVO& row = rows.emplace_back();
        // Another server may send anything: a name is held to the rule of names, and a count
        // that is no count of plays is left out.
        row.uname = levelformat::creatorNameFrom(textMember(element, "uname"));
        row.levelname = textMember(element, "levelname");
        row.played = textMember(element, "played");
        if (!isCount(row.played)) row.played.clear();
        row.stars = parseInt(textMember(element, "stars")).value_or(row.stars);
    }
    return rows;
}

void DorrikJsonListParser::onStart() {
    mee = this;
    getAllUserLevelData();
    startRoutine(getDailyChallenge());
    logDebug("top list fetch {}", RandomString(5));
}

std::string DorrikJsonListParser::RandomString(int length) {
    std::string letters(length, 'A');
    for (char& letter : letters) letter = char(world().random().whole('A', 'Z' + 1));
    return letters;
}

Routine DorrikJsonListParser::getTopLevelsList() {
    std::vector<LVO> fetched;
    for (int hundredCounter = 0; hundredCounter < kPageCount; ++hundredCounter) {
        const std::string page =
            serverAddress("list_new.php?need=") + std::to_string(hundredCounter);
        const WebReply reply = co_await http().get(page);
        if (!reply.ok()) co_return;
        const auto rows = readTopListPage(reply.body);
        if (!rows) break;
        fetched.insert(fetched.end(), rows->begin(), rows->end());
        // An earlier list serves until this one has caught up with it.
        if (fetched.size() >= AllUserLevelsList.size()) AllUserLevelsList = fetched;
    }
    if (!fetched.empty()) AllUserLevelsList = std::move(fetched);
}

Routine DorrikJsonListParser::getDailyChallenge() {
    const WebReply reply = co_await askForDailyChallenge();
    if (reply.ok()) dailyChallengelevelName = reply.body;
}

}  // namespace game
