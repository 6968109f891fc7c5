#include "game/userlevels/top_list.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/world/world.h"
#include "game/userlevels/server_address.h"

namespace game {
namespace {

using Json = nlohmann::json;

constexpr int kPageCount = 10;

/// Empty unless the row has such a text.
std::string textMember(const Json& row, const char* name) {
    const auto member = row.find(name);
    return member != row.end() && member->is_string() ? member->get<std::string>() : "";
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
        row.uname = textMember(element, "uname");
        row.levelname = textMember(element, "levelname");
        row.played = textMember(element, "played");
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
