/*
 * Wraps a RecentList and rebuilds the whole sub-menu after every change: one action per entry,
 * tagged 1, 2, 3 and so on in list order, with captions from the observer. A click hands the
 * action's tag to the list's choose, with a callback that asks the observer to open that project,
 * and rebuilds the menu when choose reports true.
 */
#include "Gui/Qt/RecentMenuMediator.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>

namespace Gui {

namespace {

// About as many characters as a menu item shows before it is cut short.
constexpr int captionCharacters = 60;

} // namespace

RecentMenuMediator::RecentMenuMediator(QMenu* menu, Observer& observer, int maxCount)
    : QObject(menu), menu_(menu), observer_(observer), list_(maxCount) {
    menu_->setToolTipsVisible(true);
    connect(menu_, &QMenu::triggered, this, &RecentMenuMediator::itemClick);
    rebuild();
}

void RecentMenuMediator::setEntries(const std::vector<std::string>& entries) {
    list_.setEntries(entries);
    rebuild();
}

void RecentMenuMediator::addEntry(const std::string& text) {
    list_.addEntry(text);
    rebuild();
}

void RecentMenuMediator::removeEntry(const std::string& text) {
    list_.removeEntry(text);
    rebuild();
}

void RecentMenuMediator::rebuild() {
    // The chosen item may still be delivering its signal: let it go when control returns.
    for (QAction* action : menu_->actions()) {
        menu_->removeAction(action);
        action->deleteLater();
    }
    const QFontMetrics metrics(menu_->font());
    // With an average character width of 7 pixels, captions are cut to 420 pixels.
    const int widest = captionCharacters * metrics.averageCharWidth();
    int tag = 1;
    for (const std::string& entry : list_.menuEntries()) {
        const QString name = QString::fromStdString(observer_.recentProjectCaption(entry));
        QString caption = metrics.elidedText(name, Qt::ElideMiddle, widest);
        // A single ampersand would mark a shortcut; doubled, it shows as itself.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = menu_->addAction(caption);
        action->setToolTip(name);
        action->setStatusTip(name);
        action->setData(tag++);
    }
    // The whole sub-menu is greyed out when the list says so.
    menu_->menuAction()->setEnabled(list_.menuEnabled());
}

void RecentMenuMediator::itemClick(QAction* action) {
    const int tag = action->data().toInt();
    if (list_.choose(tag,
                     [this](const std::string& name) { return observer_.openRecentProject(name); }))
        rebuild();
}

} // namespace Gui
