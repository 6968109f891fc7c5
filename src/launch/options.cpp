/*
 * Builds the Options from the shipped settings, the file of --config and the command line. The
 * command line is parsed first, to answer --help and to find the file. A key of the file is either
 * a setting, stored at once, or an option, turned back into an argument and parsed again in front
 * of the command line's own. Errors in parsing leave as a FatalError.
 */
#include "launch/options.h"

#include <CLI/CLI.hpp>

#include "engine/base/errors.h"
#include "engine/base/installation.h"
#include "engine/base/node.h"
#include "engine/base/text.h"

namespace launch {
namespace {

using engine::FatalError;
using engine::Node;

void setSize(Options& options, const std::string& text) {
    const std::vector<std::string> sides = engine::split(text, 'x');
    // A side that is no number becomes 0 and fails the range check below. "1280" alone would pass
    // as both front and back, so the count of sides is checked too.
    const int width = engine::parseInt(sides.front()).value_or(0);
    const int height = engine::parseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || width < 320 || height < 200 || width > 7680 || height > 4320) {
        throw CLI::ValidationError("--size", "expected WxH from 320x200 to 7680x4320");
    }
    options.width = width;
    options.height = height;
}

void declareOptions(CLI::App& app, Program program, Options& options) {
    // Lets an option be repeated, which the second parse in parseOptions relies on. Options copy
    // these defaults when they are added, so this has to come before them.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.get_formatter()->column_width(34);
    const auto addChoice = [&app](const char* name, std::string& value, const char* choices,
                                  const std::string& help) {
        // The help quotes the value that the variable holds now, so options must be declared
        // before anything is parsed into them.
        app.add_option(name, value, help + "; default " + value)
            ->check(CLI::IsMember(engine::split(choices, '|')))
            ->option_text(choices);
    };
    addChoice("--game", options.game, "main|themed", "Which game");
    addChoice("--menu", options.menu, "pages|older|single|single-first",
              "What the main game's scene \"Menu\" holds");
    app.add_option("--scene", options.scene, "Open this scene once the start-up is through")
        ->option_text("NAME");
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { setSize(options, text); },
           "The window's size in pixels; default 1280x720. The picture in it keeps "
           "to shapes from 4:3 to 20:9, with black bars beside it")
        ->option_text("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the display in place of a window");
    addChoice("--antialias", options.antialias, "auto|on|off", "Smooth edges");
    app.add_option("--server", options.server,
                   "The level server, on port 80 unless named; default one inside the program")
        ->check([](const std::string& text) {
            // To CLI11 an empty string means that the value passed, and other text is the error.
            return text.find("://") == text.npos ? "" : "expected HOST[:PORT], with no http://";
        })
        ->option_text("HOST[:PORT]");
    app.add_option("--data-dir", options.dataFolder,
                   program == Program::Game ? "Saved progress; default your standard data folder"
                                            : "Saved progress; default a fresh temporary folder")
        ->option_text("DIR");
    // Bound to no variable: readConfig asks the app for its value by name.
    app.add_option("--config", "YAML with these options, the links and advertising identifiers")
        ->option_text("FILE");
    // One folder for each --assets, so that a script's name after it is not taken for another.
    // TakeAll replaces the TakeLast set above, so the folders add up.
    app.add_option("--assets", options.assetFolders, "More assets, laid over the shipped ones")
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->option_text("DIR");
    app.add_flag("--verbose", options.verbose, "Also log what the game's components say");
    // For the game these stay undeclared, so it rejects them on the command line and in the file
    // alike.
    if (program == Program::Driver) {
        app.add_option("--seed", options.seed, "Of all chance; default 0")->option_text("N");
        app.add_option("script", options.script, "The script; default standard input");
    }
}

/// Parses one option of the file on its own, so that a bad value is named with its file and line.
void checkAlone(Program program, const std::string& argument, const Node& entry) {
    Options ignored;
    CLI::App app;
    declareOptions(app, program, ignored);
    try {
        app.parse(std::vector{argument});
    } catch (const CLI::Success&) {
        // Success derives from ParseError, so it has to be caught first, or a request for help
        // would be reported as a bad entry.
        throw;
    } catch (const CLI::ParseError& error) {
        entry.fail(error.what());
    }
}

/// Takes the settings out of a file and returns the rest of it as arguments.
std::vector<std::string> readConfig(const CLI::App& app, Program program, Options& options) {
    std::vector<std::string> arguments;
    const Node config = engine::readYamlFile(app["--config"]->as<std::string>());
    for (const Node& entry : config.asMap()) {
        // The shipped settings must be loaded by now, since their keys decide which names count as
        // settings.
        if (options.settings.contains(entry.key)) {
            options.settings[entry.key] = entry.asText();
        } else if (app.get_option_no_throw("--" + entry.key)) {
            // Joined by "=", the value stays with its name even if it starts with a dash, and a
            // flag can take one: "fullscreen: true" becomes "--fullscreen=true".
            arguments.push_back("--" + entry.key + "=" + entry.asText());
            checkAlone(program, arguments.back(), entry);
        } else {
            entry.fail("unknown option '" + entry.key + "'");
        }
    }
    return arguments;
}

}  // namespace

std::optional<Options> parseOptions(Program program, int argc, const char* const* argv) {
    Options options;
    CLI::App app(program == Program::Game ? "Vantorel 3D, a motorbike stunt game"
                                          : "Plays Vantorel 3D from a script (docs/driver.md)");
    declareOptions(app, program, options);
    std::string shipped;
    try {
        app.parse(argc, argv);
        // Only now: --help needs no assets, and the manual pages are made from it at build time.
        shipped = engine::shippedAssetFolder();
        const Node defaults = engine::readYamlFile(shipped + "/config/settings.yaml");
        for (const Node& entry : defaults.asMap()) options.settings[entry.key] = entry.asText();
        if (app.count("--config") > 0) {
            // Once more with the file's options in front, so that the command line wins.
            std::vector<std::string> arguments = readConfig(app, program, options);
            // Skips the program's name, which this form of parse would take for an argument.
            arguments.insert(arguments.end(), argv + 1, argv + argc);
            // CLI11 reads a vector from its back, hence the reversal. With "game: themed" in the
            // file and "--game main" typed, it meets themed first and main last, and keeps main.
            app.parse(std::vector(arguments.rbegin(), arguments.rend()));
        }
    } catch (const CLI::Success& help) {
        app.exit(help);
        return {};
    } catch (const CLI::ParseError& error) {
        throw FatalError(std::string(error.what()) + " (see --help)");
    }
    // Waits for the last parse, which may write the list anew. Session takes the front folder as
    // its level server's assets.
    options.assetFolders.insert(options.assetFolders.begin(), shipped);
    return options;
}

}  // namespace launch
