#ifndef TALLYPORT_CLI_COMMANDLINE_H
#define TALLYPORT_CLI_COMMANDLINE_H

#include <iosfwd>
#include <string>
#include <vector>

namespace Cli {

// Exit codes of tallyport-cli.
inline constexpr int exitDone = 0;
inline constexpr int exitStopped = 1; // the command stopped with a message
inline constexpr int exitUsage = 2;
inline constexpr int exitDifferences = 1; // diff --exit-code: something would change

// Runs one command line (without the program name). `ownFolder` is the folder of the
// executable, used as the application folder unless --app-folder names another.
int runCommandLine(const std::vector<std::string>& arguments, const std::string& ownFolder,
                   std::istream& in, std::ostream& out, std::ostream& err, bool interactive);

} // namespace Cli

#endif
