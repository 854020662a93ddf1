/*
 * Opens the first existing file of a list with the system's viewer, or tells the user through the
 * message service why not.
 */
#include "App/Documents.h"

#include "Utils/FileUtils.h"

namespace App {

bool openDocumentOrTell(MessageService& messages, MessageKind kind,
                        const std::vector<std::string>& places, const std::string& remedy) {
    for (const std::string& path : places) {
        if (!Utils::fileExists(path))
            continue;
        if (Utils::openDocument(path))
            return true;
        messages.showMessage(kind,
                             "Unable to open file:\n\n" + path +
                                 "\n\nNo program to show it was found. Please install a PDF "
                                 "viewer and open the file from its folder.",
                             MessageButtons::ok);
        // An existing file that no program opens ends the search, and later places are not tried.
        return false;
    }
    // Reached only when no place exists; an empty list gives just this heading and any remedy.
    std::string text = "Unable to find file:";
    for (const std::string& path : places)
        text += "\n\n" + path;
    if (!remedy.empty())
        text += "\n\n" + remedy;
    messages.showMessage(kind, text, MessageButtons::ok);
    return false;
}

} // namespace App
