/*
 * Builds the title from the name with a leading "*" when modified: "Survey", modified, "Tallyport"
 * gives "*Survey - Tallyport".
 */
#include "Gui/MainWindowTitle.h"

namespace Gui {

std::string mainWindowTitle(const std::string& projectName, bool modified,
                            const std::string& caption) {
    std::string title = (modified ? "*" : "") + projectName;
    if (!caption.empty())
        title += (title.empty() ? "" : " - ") + caption;
    return title;
}

} // namespace Gui
