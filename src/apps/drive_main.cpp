/*
 * Runs a driver script from the file that the options name, or from standard input when they name
 * none; an exception becomes a message and exit status 1.
 */
#include <cstdio>
#include <fstream>
#include <iostream>

#include "drive/driver.h"

int main(int argc, char** argv) try {
    const auto options = launch::parseOptions(launch::Program::Driver, argc, argv);
    if (!options) return 0;
    std::ifstream file(options->script);
    if (!options->script.empty() && !file)
        throw std::runtime_error("cannot read " + options->script);

    drive::Driver driver(*options, std::cout);
    driver.run(options->script.empty() ? std::cin : file);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "vantorel-drive: %s\n", error.what());
    return 1;
}
