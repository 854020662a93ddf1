#include "Gui/Qt/QtUserInterface.h"

#include "Gui/Qt/TAboutBox.h"
#include "Gui/Qt/TSettingsForm.h"
#include "Gui/Qt/TWebUpdateForm.h"
#include "Net/QtUpdateTransport.h"

#include <QApplication>
#include <QMessageBox>

namespace Gui {

namespace {

namespace Buttons = App::MessageButtons;
namespace Result = App::MessageResult;

QMessageBox::StandardButtons buttonSet(int code) {
    switch (code) {
    case Buttons::okCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::yesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::yesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::retryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    default:
        return QMessageBox::Ok;
    }
}

int resultCode(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Cancel:
        return Result::cancel;
    case QMessageBox::Abort:
        return Result::abort;
    case QMessageBox::Retry:
        return Result::retry;
    case QMessageBox::Ignore:
        return Result::ignore;
    case QMessageBox::Yes:
        return Result::yes;
    case QMessageBox::No:
        return Result::no;
    default:
        return Result::ok;
    }
}

} // namespace

int QtUserInterface::showMessage(App::MessageKind kind, const std::string& text, int buttons) {
    QMessageBox::Icon icon = QMessageBox::Information;
    QString title = QStringLiteral("Information");
    if (kind == App::MessageKind::Warning) {
        icon = QMessageBox::Warning;
        title = QStringLiteral("Warning");
    } else if (kind == App::MessageKind::Error) {
        icon = QMessageBox::Critical;
        title = QStringLiteral("Error");
    }
    QMessageBox box(icon, title, QString::fromStdString(text), buttonSet(buttons),
                    QApplication::activeWindow());
    // Paths and names are shown as they are, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    QApplication::beep();
    box.exec();
    return resultCode(box.standardButton(box.clickedButton()));
}

void QtUserInterface::showOptions() {
    TSettingsForm form(*this, QApplication::activeWindow());
    form.exec();
}

void QtUserInterface::showAboutBox(const std::string& caption, const App::AboutInfo& info) {
    TAboutBox box(caption, info, QApplication::activeWindow());
    box.exec();
}

std::unique_ptr<App::UpdateTransport> QtUserInterface::createUpdateTransport() {
    return std::make_unique<Net::QtUpdateTransport>();
}

void QtUserInterface::showUpdateDialog(App::UpdateOffer& offer) {
    TWebUpdateForm form(&offer, *this, QApplication::activeWindow());
    form.exec();
}

} // namespace Gui
