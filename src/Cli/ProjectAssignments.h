#ifndef TALLYPORT_CLI_PROJECTASSIGNMENTS_H
#define TALLYPORT_CLI_PROJECTASSIGNMENTS_H

// "SECTION.Key=VALUE" assignments to the master project, named by the section and key of the
// master project file and applied through the editing rules, one block setter per section.

#include <string>
#include <utility>
#include <vector>

namespace Controllers {
class MainFormController;
}

namespace Cli {

struct SectionAssignments {
    std::string section;
    std::vector<std::pair<std::string, std::string>> values; // key, value
};

// Groups "SECTION.Key=VALUE" texts by section, sections in the order they first appear. On a
// malformed text returns false with the reason in `error`.
bool parseAssignments(const std::vector<std::string>& texts, std::vector<SectionAssignments>& out,
                      std::string& error);

// Checks every assignment first, then applies each section through its block's setter, so
// that a bad value changes nothing. False with the reason in `error` for an unknown section or
// key or a value of the wrong kind.
bool applyAssignments(Controllers::MainFormController& controller,
                      const std::vector<SectionAssignments>& sections, std::string& error);

} // namespace Cli

#endif
