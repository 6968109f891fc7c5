#pragma once

#include "game/core/game.h"

// What saved progress knows of user levels: two lists of codes, and keys that start with a code.
namespace game {

/// A level made on this device.
struct OwnLevel {
    std::string code;
    std::string text;
    std::string creator;
    int theme = 0;
    int length = 0;
};

/// Level codes under one key, joined by '_'.
struct CodeList {
    const char* key;

    std::vector<std::string> codes() const;
    bool contains(std::string_view code) const;
    /// False when it was there already.
    bool add(const std::string& code) const;
    void replace(const std::string& code, const std::string& replacement) const;
};

namespace device {

inline constexpr CodeList kCreated{"createulevels"};
inline constexpr CodeList kPlayed{"ulevelss"};

void prepareLists();
bool holds(std::string_view code);

/// Replaces the text of a level that was saved before, and leaves the rest as it was.
void save(const OwnLevel& level);
void noteUploaded(const std::string& code);
void notePublished(const OwnLevel& level);
void notePlayed(const std::string& code, int theme);
/// Moves an unpublished level, if there is one under that code, to another code.
void moveDraft(const std::string& code, const std::string& newCode);

std::string textOf(const std::string& code);
std::string creatorOf(const std::string& code);
int themeOf(const std::string& code);
bool isPublished(const std::string& code);

}  // namespace device
}  // namespace game
