#ifndef TALLYPORT_APP_DOCUMENTS_H
#define TALLYPORT_APP_DOCUMENTS_H

// Opening a manual or release notes with the system's viewer, and telling the user why not.

#include "App/MessageService.h"

#include <string>
#include <vector>

namespace App {

// Opens the first of `places` that exists. When none does, the user is told every place it was
// looked for and then `remedy` (what to do, when there is something to say); when no program
// shows it, that a viewer is needed. False when it was not opened.
bool openDocumentOrTell(MessageService& messages, MessageKind kind,
                        const std::vector<std::string>& places, const std::string& remedy = {});

} // namespace App

#endif
