#include "Cli/CommandLine.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <iostream>

int main(int argc, char** argv) {
    return Cli::runCommandLine(Utils::Platform::commandLineArguments(argc, argv),
                               Utils::applicationFolder(), std::cin, std::cout, std::cerr,
                               Utils::Platform::standardInputIsTerminal());
}
