#pragma once

#include <map>

#include "drive/driver.h"

namespace drive {

/// A command takes its arguments from the words, and must take them all.
using CommandTable = std::map<std::string, std::function<void(Driver&, Words&)>, std::less<>>;

void addFlowCommands(CommandTable& commands);
void addInputCommands(CommandTable& commands);
void addMonkeyCommand(CommandTable& commands);
void addQueryCommands(CommandTable& commands);
void addRideCommands(CommandTable& commands);

}  // namespace drive
