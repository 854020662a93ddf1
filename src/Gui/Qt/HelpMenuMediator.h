#ifndef TALLYPORT_GUI_QT_HELPMENUMEDIATOR_H
#define TALLYPORT_GUI_QT_HELPMENUMEDIATOR_H

// Builds the "Help" menu: the program's manual and release notes, the update check and the
// About box.

#include "Gui/HelpMenuActions.h"

#include <QObject>
#include <string>

class QMenu;

namespace Gui {

class HelpMenuMediator : public QObject {
    Q_OBJECT
public:
    using Observer = HelpMenuActions::Observer;

    // The observer may be missing.
    HelpMenuMediator(QMenu* menu, const std::string& productName, App::MessageService& messages,
                     Observer* observer);

private:
    HelpMenuActions actions_;
};

} // namespace Gui

#endif
