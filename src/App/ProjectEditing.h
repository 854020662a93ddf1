#ifndef TALLYPORT_APP_PROJECTEDITING_H
#define TALLYPORT_APP_PROJECTEDITING_H

// The editing rules of the master project: each setter stores its block and derives the
// dependent folders of the other blocks. The main form controller calls these and marks the
// project modified.

#include "App/ProjectParms.h"
#include "App/SiblingNumber.h"

#include <string>

namespace App {

void setProjectDetails(ProjectParms& project, const std::string& name, ProjectType type,
                       const std::string& folder);
void setQuaylineParms(ProjectParms& project, const ProjectQuayline& block);
void setHarrowParms(ProjectParms& project, const ProjectHarrow& block);
void setTillardParms(ProjectParms& project, const ProjectTillard& block);
void setMeridaleParms(ProjectParms& project, const ProjectMeridale& block);
void setLarchetParms(ProjectParms& project, const ProjectLarchet& block);
void setCorrieParms(ProjectParms& project, const ProjectCorrie& block);
void setThornetParms(ProjectParms& project, const ProjectThornet& block);
void setWendleParms(ProjectParms& project, const ProjectWendle& block);
// A sibling's use flag, the Use field of its block; a sibling without a block is never active
// and setting its flag changes nothing.
bool isSiblingActive(const ProjectParms& project, SiblingNumber sibling);

// Two sets of edits of one project kept together, field by field of the master project: every
// field `mine` changed from `base` takes my value, every other field the value of `theirs`.
ProjectParms keepBothEdits(const ProjectParms& base, const ProjectParms& mine,
                           const ProjectParms& theirs);
void setSiblingActive(ProjectParms& project, SiblingNumber sibling, bool use);

} // namespace App

#endif
