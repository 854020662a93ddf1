#ifndef TALLYPORT_GUI_QT_ABOUTDIALOG_H
#define TALLYPORT_GUI_QT_ABOUTDIALOG_H

// The About box: product, version, build date, how to reach the maker, copyright.

#include "App/AboutInfo.h"

#include <QDialog>
#include <QString>
#include <string>

namespace Gui {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(const std::string& caption, const App::AboutInfo& info, QWidget* parent = nullptr);

    // The day number (days since 30 December 1899) in the user's short date format.
    static QString shortDate(int dayNumber);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace Gui

#endif
