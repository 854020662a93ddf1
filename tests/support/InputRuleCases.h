#ifndef TALLYPORT_TESTS_INPUTRULECASES_H
#define TALLYPORT_TESTS_INPUTRULECASES_H

// One table of values offered to the master project, each taken (and stored as tidied) or
// refused, shared by the tests that offer them through the controller and the command line.

#include <string>
#include <vector>

namespace TestSupport {

struct InputRuleCase {
    std::string what;
    std::string section; // of the master project file
    std::string key;
    std::string given;
    bool taken;
    std::string stored;      // what the field holds when the value was taken
    bool commandLine = true; // false for texts that no argument vector can carry
};

// Cases built on `absoluteFolder`, a folder that is absolute on this platform.
std::vector<InputRuleCase> inputRuleCases(const std::string& absoluteFolder);

} // namespace TestSupport

#endif
