/*
 * Plays a script against a launch::Session, line by line. run() passes each line to runLine(),
 * which looks up the command by the first word and lets it take its arguments from the same Words.
 * wait(), waitUntil() and settle() all advance the game through tick(), so its wait for web
 * requests, load timing, fault check and afterTick apply to each of their ticks.
 */
#include "drive/driver.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <istream>

#include <fmt/core.h>

#include "drive/commands.h"
#include "engine/content/scenes.h"
#include "engine/platform/http.h"
#include "engine/world/world.h"

namespace drive {
namespace {

using namespace engine;

const CommandTable& commands() {
    static const CommandTable table = [] {
        CommandTable all;
        addFlowCommands(all);
        addInputCommands(all);
        addMonkeyCommand(all);
        addQueryCommands(all);
        addRideCommands(all);
        return all;
    }();
    return table;
}

int ticksIn(float seconds) {
    constexpr float kLongestSeconds = 1e7f;
    if (seconds < 0 || seconds > kLongestSeconds) throw ScriptError("that is no length of time");
    return int(std::lround(seconds * kTicksPerSecond));
}

}  // namespace

Driver::TemporaryFolder::TemporaryFolder()
    : path(std::filesystem::temp_directory_path() / "vantorel-drive-XXXXXX") {
    // mkdtemp writes the real name over the X's in place, so path is right from here on.
    if (!mkdtemp(path.data())) throw FatalError("cannot make the folder " + path);
}

Driver::TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

Driver::Driver(launch::Options options, std::ostream& out)
    : options_(std::move(options)), out_(out) {
    // The folder must exist before the session opens. As the earlier member it also outlives the
    // session, and is removed last.
    if (options_.dataFolder.empty()) options_.dataFolder = temporaryFolder_.emplace().path;
    session_.emplace(launch::Program::Driver, options_);
}

void Driver::run(std::istream& script) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            runLine(line);
        } catch (const std::exception& error) {
            throw ScriptError(fmt::format("line {}: {}: {}", number, trimmed(line), error.what()));
        }
    }
    if (script.bad()) throw ScriptError("the script cannot be read");
}

void Driver::runLine(const std::string& line) {
    Words words(line);
    if (words.empty()) return;
    const std::string name = words.text();
    const auto command = commands().find(name);
    if (command == commands().end()) throw ScriptError("there is no such command");
    command->second(*this, words);
    // Noticed only after the command has run, so its effects remain although the line fails.
    if (!words.empty()) throw ScriptError(fmt::format("'{}' is one word too many", words.text()));
}

void Driver::tick() {
    http().waitUntilIdle();
    // Both are read before the tick, which may change them.
    const bool wasFresh = session_->isSceneFresh();
    const bool wasPending = scenes().isChangePending();
    const auto start = std::chrono::steady_clock::now();
    session_->tick();
    const std::chrono::duration<double, std::milli> taken =
        std::chrono::steady_clock::now() - start;

    // An opening tick of 40 ms sets the figure to 40; the next one, which began with the scene
    // fresh, adds its 15 ms to make 55. Later ticks leave it alone until another change.
    if (wasPending || session_->isSceneFresh()) {
        loadMilliseconds_ = taken.count();
    } else if (wasFresh) {
        loadMilliseconds_ += taken.count();
    }
    if (world().faultCount() > 0) throw ScriptError("the engine counted a fault");
    if (afterTick) afterTick();
}

void Driver::wait(float seconds) {
    for (int left = ticksIn(seconds); left > 0; --left) tick();
}

bool Driver::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each tick and once after the last, so a time of 0 still tests
    // it once, without a tick.
    for (int left = ticksIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        tick();
    }
    return true;
}

void Driver::settle() {
    if (!waitUntil([this] { return isSettled(); }, 1)) throw ScriptError("no scene stays open");
}

bool Driver::isSettled() const {
    return !session_->isSceneFresh() && !scenes().isChangePending();
}

}  // namespace drive
