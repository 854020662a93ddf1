#ifndef TALLYPORT_GUI_QT_BRANDING_H
#define TALLYPORT_GUI_QT_BRANDING_H

// The program's logo and the link to the maker's products, shared by the windows.

#include <QIcon>

class QLabel;
class QWidget;

namespace Gui {

QIcon logoIcon();
// "All products can be downloaded from the QARN website", the link opened by the system.
QLabel* createWebsiteLabel(QWidget* parent);
// Opens a link in the system's program for it (browser, mail program).
void openLink(const QString& link);

} // namespace Gui

#endif
