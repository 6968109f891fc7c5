// What LevelParser asks of the level server, and what it makes of the answers.
#include "engine/base/text.h"
#include "game/core/premenu.h"
#include "game/userlevels/level_parser.h"
#include "game/userlevels/publish_screen.h"
#include "game/userlevels/server_address.h"
#include "game/userlevels/top_list.h"
#include "levelformat/level.h"
#include "levelformat/level_code.h"

namespace game {
namespace {

using levelformat::ServedLimit;

constexpr int kCodeTaken = 409;
constexpr int kTooLarge = 413;
constexpr int kMostCodesTried = 5;

WebRequest upload(const OwnLevel& level) {
    return http().post(
        serverAddress("uploadxml.php"),
        {{"action", "Upload Data", {}, {}},
         {"fileUpload", level.text, levelformat::fileNameOf(level.code), "text/xml"}});
}

WebRequest registration(const OwnLevel& level) {
    std::string creator = level.creator;
    std::erase(creator, ' ');
    const std::string storeServerLink = serverAddress("register.php?");
    return http().get(storeServerLink + "uname=" + percentEncoded(creator) +
                      "&levelname=" + percentEncoded(lowerCase(level.code)) + "&emailid=temail");
}

}  // namespace

// Every level is held to our limits before it is sent, so a server that still finds one too large
// keeps smaller limits of its own: the level's size is all that the player can be told.
void LevelParser::reportPublishFailure(const WebReply& reply, float y, float buttonY) {
    if (reply.status == 0) return showNetworkError(y, buttonY);
    if (reply.status == kTooLarge) return showPublishRefused(y, buttonY, ServedLimit::bytes);
    showPublishRefused(y, buttonY);
}

Routine LevelParser::getCurrentVerion() {
    const std::string versioncheckurl = serverAddress("currentversion.php");
    const WebReply reply = co_await http().get(versioncheckurl);
    const std::optional<int> version = parseInt(reply.body);
    if (!reply.ok() || !version || version == mycurrentVerion) co_return;
    Premenu::runWithOutStop = false;
    showUpdate();
}

Routine LevelParser::loadLevel(std::string code, LevelOutcome outcome) {
    const std::string file = serverAddress("xmls/" + percentEncoded(levelformat::fileNameOf(code)));
    const WebReply reply = co_await http().get(file);
    HideLoading();
    if (!reply.ok()) {
        refuseLevel(outcome);
        co_return;
    }
    // Held to the limits of this game's own server: a level beyond them comes from one that keeps
    // larger limits, and the player is told which of them it passes.
    levelformat::ServedReading reading = levelformat::readWithinServedLimits(reply.body);
    if (takeLevel(std::move(reading.level), reading.problem)) {
        outcome.opened();
        startRoutine(hitCountPlay(code));
    } else {
        refuseLevel(outcome, reading.broken);
    }
}

Routine LevelParser::fetchDailyChallenge(LevelOutcome outcome) {
    const WebReply reply = co_await askForDailyChallenge();
    HideLoading();
    if (reply.ok()) DorrikJsonListParserState::dailyChallengelevelName = reply.body;
    if (DorrikJsonListParserState::dailyChallengelevelName.empty()) {
        showNetworkError();
        outcome.refused();
        co_return;
    }
    playDailyChallenge(std::move(outcome));
}

Routine LevelParser::hitCountPlay(std::string code) {
    const std::string countPlayedURL = serverAddress(
        "totalplayed.php?levelname=" + percentEncoded(levelformat::withoutFileEnding(code)));
    co_await http().get(countPlayedURL);
}

Routine LevelParser::UploadData(Submission level) {
    // Every server would refuse it, for a reason that the player can mend.
    if (const auto limit = levelformat::readWithinServedLimits(level.text).broken) {
        showPublishRefused(0.27f, 0.28f, limit);
        localSaveFun(level);
        co_return;
    }
    WebReply reply = co_await upload(level);
    for (int tried = 1; reply.status == kCodeTaken && tried < kMostCodesTried; ++tried) {
        takeNewCode(level);
        reply = co_await upload(level);
    }
    if (!reply.ok()) {
        reportPublishFailure(reply, 0.27f, 0.28f);
        localSaveFun(level);
        co_return;
    }
    device::noteUploaded(level.code);
    if (level.editor) level.editor->send("checkLevels");
    startRoutine(storeToServer(level));
}

Routine LevelParser::storeToServer(Submission level) {
    const WebReply reply = co_await registration(level);
    PublishScreen* screen = level.editor ? PublishScreen::current() : nullptr;
    if (reply.ok() && reply.body == "success") {
        device::notePublished(level);
        if (screen) screen->onPublished(level.code);
    } else {
        reportPublishFailure(reply, 0.35f, 0.36f);
        localSaveFun(level);
        if (screen) screen->onRegistrationFailed();
    }
}

}  // namespace game
