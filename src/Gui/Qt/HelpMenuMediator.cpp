#include "Gui/Qt/HelpMenuMediator.h"

#include <QKeySequence>
#include <QMenu>

namespace Gui {

HelpMenuMediator::HelpMenuMediator(QMenu* menu, const std::string& productName,
                                   App::MessageService& messages, Observer* observer)
    : QObject(menu), actions_(productName, messages, observer) {
    menu->clear();
    for (const HelpMenuActions::Item& item : HelpMenuActions::items()) {
        if (item.caption == "-") {
            menu->addSeparator();
            continue;
        }
        const int tag = item.tag;
        // Each caption begins with a letter of its own: it is the item's mnemonic.
        menu->addAction(QStringLiteral("&") + QString::fromStdString(item.caption),
                        QKeySequence(QString::fromStdString(item.shortcut)), this,
                        [this, tag] { actions_.choose(tag); });
    }
}

} // namespace Gui
