#ifndef TALLYPORT_CLI_PROJECTASSIGNMENTS_H
#define TALLYPORT_CLI_PROJECTASSIGNMENTS_H

// "SECTION.Key=VALUE" assignments to the master project, named by the section and key of the
// master project file and applied through the editing rules, one block setter per section.

#include "Utils/FileResult.h"

#include <string>
#include <utility>
#include <vector>

namespace Controllers {
class ProjectDocument;
}

namespace Cli {

struct SectionAssignments {
    std::string section;
    std::vector<std::pair<std::string, std::string>> values; // key, value
};

// Groups "SECTION.Key=VALUE" texts by section, sections in the order they first appear. A
// malformed text fails the result, which names it and says why.
Utils::FileResult parseAssignments(const std::vector<std::string>& texts,
                                   std::vector<SectionAssignments>& out);

// Applies each section through its block's setter, which checks it by the input rules; a bad
// value anywhere puts the project back as it was, so that it changes nothing. An unknown
// section or key or a value of the wrong kind fails the result, which names the text and says
// why.
Utils::FileResult applyAssignments(Controllers::ProjectDocument& document,
                                   const std::vector<SectionAssignments>& sections);

} // namespace Cli

#endif
