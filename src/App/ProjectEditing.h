#ifndef TALLYPORT_APP_PROJECTEDITING_H
#define TALLYPORT_APP_PROJECTEDITING_H

// The editing rules of the master project: an edit stores one block and derives the dependent
// fields of the other blocks, as the field table says. The main form controller calls these and
// marks the project modified.

#include "App/ProjectParms.h"
#include "App/SiblingNumber.h"

#include <string>
#include <string_view>

namespace App {

// Stores one block of `edited` in `project` (0 the project's details, otherwise the sibling's
// number): every field the field table gives the block, then each field of another block that
// follows a changed one takes its derived value. A block ticked in the edit also gets each of
// its empty text fields filled as setting the project folder would fill it (a block read
// unticked holds none of the fields it reads only when used); values it holds are kept. A block
// without fields changes nothing.
void setProjectBlock(ProjectParms& project, int block, const ProjectParms& edited);
// The section of the master project file that holds the block; empty for a block without
// fields.
std::string_view blockSection(int block);
// The project's details: setProjectBlock of block 0 with these values.
void setProjectDetails(ProjectParms& project, const std::string& name, ProjectType type,
                       const std::string& folder);
// A sibling's use flag, the Use field of its block; a sibling without a block is never active
// and setting its flag changes nothing.
bool isSiblingActive(const ProjectParms& project, SiblingNumber sibling);

// Two sets of edits of one project kept together, field by field of the master project: every
// field `mine` changed from `base` takes my value, every other field the value of `theirs`.
ProjectParms keepBothEdits(const ProjectParms& base, const ProjectParms& mine,
                           const ProjectParms& theirs);
// Ticks or unticks a sibling: setProjectBlock of its block with its use flag changed.
void setSiblingActive(ProjectParms& project, SiblingNumber sibling, bool use);

} // namespace App

#endif
