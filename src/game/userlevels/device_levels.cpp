#include "game/userlevels/device_levels.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/platform/store.h"
#include "levelformat/creator_name.h"
#include "levelformat/level.h"
#include "levelformat/level_code.h"

namespace game {

std::vector<std::string> CodeList::codes() const {
    std::vector<std::string> all = split(store().getText(key), '_');
    // A damaged or hand-edited save may hold anything between the '_'s, but what no server could
    // be asked for is no level: it gets no tile. It stays in the save as it was.
    std::erase_if(all, [](const std::string& code) { return !levelformat::isPlainCode(code); });
    return all;
}

// The whole code: a code from another server may be part of a longer one.
bool CodeList::contains(std::string_view code) const {
    const std::vector<std::string> all = split(store().getText(key), '_');
    return std::ranges::find(all, code) != all.end();
}

bool CodeList::add(const std::string& code) const {
    if (contains(code)) return false;
    const std::string joined = store().getText(key);
    store().setText(key, joined + (joined.empty() ? "" : "_") + code);
    return true;
}

void CodeList::replace(const std::string& code, const std::string& replacement) const {
    std::vector<std::string> all = split(store().getText(key), '_');
    std::ranges::replace(all, code, replacement);
    store().setText(key, fmt::to_string(fmt::join(all, "_")));
}

namespace device {
namespace {

// Each follows a level's code. The texts are in players' saves.
constexpr const char* kTheme = "skyboxnumber";
constexpr const char* kLength = "lvldistance";
constexpr const char* kCreator = "uname";
constexpr const char* kPublished = "ispublished";

void describe(const OwnLevel& level) {
    store().setInt(level.code + kTheme, level.theme);
    store().setInt(level.code + kLength, level.length);
    store().setText(level.code + kCreator, level.creator);
    store().setText(level.code + kPublished, "false");
}

}  // namespace

void prepareLists() {
    for (const CodeList& list : {kPlayed, kCreated}) {
        if (!store().has(list.key)) store().setText(list.key, "");
    }
}

bool holds(std::string_view code) {
    return kCreated.contains(code) || kPlayed.contains(code);
}

void save(const OwnLevel& level) {
    store().setText(level.code, level.text);
    if (kCreated.add(level.code)) describe(level);
}

void noteUploaded(const std::string& code) {
    store().setText("lastlevel", store().getText("lastlevel") + "_" + code);
}

void notePublished(const OwnLevel& level) {
    if (kCreated.add(level.code)) describe(level);
    store().setText(level.code + kPublished, "true");
}

void notePlayed(const std::string& code, int theme) {
    if (kPlayed.add(code)) store().setInt(code + kTheme, theme);
}

void moveDraft(const std::string& code, const std::string& newCode) {
    if (!kCreated.contains(code) || isPublished(code)) return;
    describe({newCode, {}, creatorOf(code), themeOf(code), store().getInt(code + kLength)});
    store().setText(newCode, textOf(code));
    store().setText(code, "");
    kCreated.replace(code, newCode);
    kPlayed.replace(code, newCode);
}

std::string textOf(const std::string& code) {
    return store().getText(code);
}

// One saved before the name field kept to the server's rule may hold what the server refuses.
std::string creatorOf(const std::string& code) {
    return levelformat::creatorNameFrom(store().getText(code + kCreator));
}

// A save may hold any number here; the lists pick a thumbnail by it.
int themeOf(const std::string& code) {
    return std::clamp(store().getInt(code + kTheme), 0, levelformat::kThemeCount - 1);
}

bool isPublished(const std::string& code) {
    return store().getText(code + kPublished) == "true";
}

}  // namespace device
}  // namespace game
