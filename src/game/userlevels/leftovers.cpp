/*
 * Puts a test bike back, checks e-mail addresses, packs level rows as base64 text, keeps two
 * timers and fills two rows of level tiles. These parts hardly touch each other, but ObjectToStr
 * and StrToObject both go through regrouped, in opposite directions, and both scroll classes build
 * their tiles with layOut.
 */
#include "game/userlevels/leftovers.h"

#include <regex>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/errors.h"
#include "engine/content/templates.h"
#include "engine/platform/calendar.h"
#include "engine/platform/http.h"
#include "engine/platform/screen.h"
#include "game/core/daily_rule.h"
#include "game/riding/contacts/tire_cam_switch.h"
#include "game/userlevels/crashsetup.h"
#include "game/userlevels/device_levels.h"
#include "game/userlevels/level_parser.h"
#include "game/userlevels/level_tiles.h"

namespace game {
namespace {

constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// Reads values of `from` bits each as values of `to` bits. Bits that are left over are dropped.
std::string regrouped(std::string_view values, int from, int to) {
    std::string result;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char value : values) {
        // Bits already handed out stay above the new ones until they are shifted off the top, and
        // the mask below keeps them out of the result. "Man", read from 8 bits to 6, gives 19, 22,
        // 5, 46.
        bits = bits << from | value;
        for (count += from; count >= to; count -= to) {
            result += char(bits >> (count - to) & ((1u << to) - 1));
        }
    }
    return result;
}

/// Calls `setUp(Object& tile, code)` for a new tile of each code.
template <class SetUp>
void layOut(const CodeList& list, const char* tileTemplate, Object& holder, const SetUp& setUp) {
    int j = 0;
    for (const std::string& code : list.codes()) {
        // Such a code takes up no slot either, as j grows only with a tile: the first is "tile1"
        // at x 0.01, the second "tile2" at about 0.199.
        if (code.size() <= 2) continue;
        Object& tile = instantiate(tileTemplate, {Vec3(j / 5.3 + 0.01, 0.01, 1), {}, &holder});
        tile.setName("tile" + std::to_string(++j));
        setUp(tile, code);
    }
}

}  // namespace

ENGINE_COMPONENT(emailValidator);
ENGINE_COMPONENT(DailyChallengeTimer);
ENGINE_COMPONENT(timers);
ENGINE_COMPONENT(createlevelsscroll);
ENGINE_COMPONENT(downloadlevelsscroll);

Routine Crashsetup::resetBikea() {
    co_await seconds(0.1f);
    constexpr const char* kCopy = "modified_Quv5_3_orgnew(Clone)";
    if (Object* originalBike = findNamed(kCopy)) {
        originalBike->setActive(false);
        originalBike->destroy();
    }
    const Object& dummyBike = named("Playerpos");
    const Vec3 place = tireCamSwitch::savedPoint ? tireCamSwitch::bikeposNew : dummyBike.position();
    // The new bike takes the name searched for above, so that the next call finds and removes it.
    instantiate("modified_Quv5_3_orgnew", {place}).setName(kCopy);
}

void DorrikCustomEvent::tellIamMoving(Object& mover) {
    // Goes over a copy, so a handler may change the list without upsetting the loop. One that is
    // removed meanwhile is still called this round.
    for (const Handler handler : std::vector(onSomeBodyMoving)) handler(mover);
}

bool emailValidator::IsValidEmail(const std::string& address) {
    static const std::regex kShape(R"([\w%+-]+(\.[\w%+-]+)*@([a-z0-9][a-z0-9-]*\.)+)"
                                   "(com|edu|info|gov|int|mil|net|org|biz|name|museum|coop|aero|"
                                   "pro|tv|[a-z]{2})",
                                   std::regex::icase);
    return std::regex_match(address, kShape);
}

std::string LevelParser::GetHtmlFromUri(const std::string& address) {
    const WebRequest request = http().get(address);
    // Holds the caller up so that the reply can be read right below. A failed request and an empty
    // page both come back as "".
    http().waitUntilIdle();
    http().poll();
    const WebReply& reply = request.reply();
    return reply.ok() && reply.status < 299 ? reply.body.substr(0, 80) : "";
}

std::string DorrikJsonListParser::ObjectToStr(const LVO& row) {
    std::string bytes = nlohmann::json{row.uname, row.levelname, row.stars, row.played}.dump();
    // 10 bytes get 2 spaces and become 16 digits; 12 get none, because of the outer remainder.
    // JSON allows the spaces at its end, so StrToObject need not strip them.
    bytes.append((3 - bytes.size() % 3) % 3, ' ');  // whole groups need no padding
    std::string text = regrouped(bytes, 8, 6);
    for (char& digit : text) digit = kBase64[digit];
    return text;
}

LVO DorrikJsonListParser::StrToObject(std::string_view _data) {
    // Broken JSON or a missing field throws too, but from the JSON library.
    if (_data.empty()) throw Fault("_data is null or empty");
    std::string digits(_data);
    for (char& digit : digits) digit = char(kBase64.find(digit));
    const auto fields = nlohmann::json::parse(regrouped(digits, 6, 8));
    return {fields.at(0), fields.at(1), fields.at(2), fields.at(3)};
}

void DailyChallengeTimer::onStart() {
    mee = this;
    validateDailyChallange();
}

void DailyChallengeTimer::validateDailyChallange() {
    // Comes before the reads below, so that they see the new mark.
    if (daily::isOpen()) daily::mark();
    dailyTime = daily::markedHour();
    remainingTime = daily::hoursLeft();
    remainingMinutes = daily::markedMonth() - calendar().now().minute;
    remainingDay = daily::markedDay() - calendar().now().day;
}

void timers::onStart() {
    displaytimer = named<ScreenText>("CountDowntimer");
    displaytimer->fontSize = screenWidth() / 60;
}

void timers::onFrame() {
    if (!startime) return;
    sec -= frameTime();
    if (std::floor(sec) == 0) {
        sec = 60;
        --min;
    }
    if (min == 0) {
        min = 60;
        --hou;
    }
    timedis = fmt::format("{}:{}:{}", hou, min, int(std::floor(sec)));
    displaytimer->text = timedis;
}

void createlevelsscroll::describe(Schema& schema) {
    schema.field("createbuttonsholder", createbuttonsholder);
}

void createlevelsscroll::setCreatedItems() const {
    layOut(device::kCreated, "Createlvlgroup", *createbuttonsholder,
           [](Object& tile, const std::string& code) { tile.get<prevCreated>().levelName = code; });
}

void downloadlevelsscroll::describe(Schema& schema) {
    schema.field("downloadbuttonsholder", downloadbuttonsholder);
    schema.field("aa", aa);
}

void downloadlevelsscroll::setDownloadedItems() const {
    layOut({"ulevels"}, "Downloadlevelsicon", *downloadbuttonsholder,
           [this](Object& tile, const std::string& code) {
               auto& played = tile.get<prevDonloaded>();
               played.levelName = code;
               // themeOf keeps any saved number within 0 and kThemeCount - 1, so aa needs a
               // picture for each theme, in that order.
               played.myLvlGui->texture = aa.at(device::themeOf(code));
           });
}

}  // namespace game
