#include "Cli/CommandLine.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <iostream>

int main(int argc, char** argv) {
    // What the commands print (a file's text, a diff) is data whose bytes must come out as made.
    Utils::Platform::useBinaryStandardOutput();
    return Cli::runCommandLine(Utils::Platform::commandLineArguments(argc, argv),
                               Utils::applicationFolder(), std::cin, std::cout, std::cerr,
                               Utils::Platform::standardInputIsTerminal());
}
