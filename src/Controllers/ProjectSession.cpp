/*
 * Builds the session's rooms in member order, handing each the user interface, the shared document
 * and log, and the rooms built before it.
 */
#include "Controllers/ProjectSession.h"

namespace Controllers {

ProjectSession::ProjectSession(UserInterface& ui)
    : fileKeeper_(ui, document_), files_(ui, document_, fileKeeper_, activityLog_),
      transfer_(ui, document_, fileKeeper_, files_, activityLog_),
      launcher_(ui, document_, fileKeeper_, files_, activityLog_) {}

} // namespace Controllers
