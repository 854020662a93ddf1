#include "Gui/Qt/QtUserInterface.h"

#include "Gui/Qt/AboutDialog.h"
#include "Gui/Qt/OptionsDialog.h"
#include "Gui/Qt/UpdateDialog.h"
#include "Net/QtUpdateTransport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QStyle>

namespace Gui {

namespace {

namespace Buttons = App::MessageButtons;
namespace Result = App::MessageResult;

QMessageBox::StandardButtons buttonSet(int code) {
    switch (Buttons::setOf(code)) {
    case Buttons::okCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::yesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::yesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::yesYesToAllNoCancel:
        return QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::retryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case Buttons::takeOverwriteKeepCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Ignore | QMessageBox::Cancel;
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
    case QMessageBox::YesToAll:
        return Result::yesToAll;
    case QMessageBox::No:
        return Result::no;
    default:
        return Result::ok;
    }
}

// The window that asks: an open dialog, else the active window. Between two boxes shown one
// after the other no window may be active yet (the window manager has not given the focus
// back): then it is the main window, never no window at all, which would leave the box
// uncentred and without its owner's icon.
QWidget* askingWindow() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window) && window->isVisible())
            return window;
    return nullptr;
}

QStyle::StandardPixmap iconOf(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Warning:
        return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

// A message whose lines hold tab-separated columns (a plan of files, one per line) shows them
// as a table: a label draws no tab stops. Every text is escaped, never read as markup.
QString tableMarkup(const QString& text) {
    QString html;
    QStringList lines;
    const auto endLines = [&] {
        if (lines.isEmpty())
            return;
        // A paragraph drops an empty first or last line: a line break keeps it.
        const QString text = lines.join(QLatin1Char('\n')).toHtmlEscaped();
        const bool blankFirst = !html.isEmpty() && text.startsWith(QLatin1Char('\n'));
        const bool blankLast = text.endsWith(QLatin1Char('\n'));
        html +=
            QStringLiteral("<p style=\"white-space:pre-wrap; margin:0\">") +
            (blankFirst ? QStringLiteral("<br>") : QString()) +
            text.mid(blankFirst ? 1 : 0, text.size() - (blankFirst ? 1 : 0) - (blankLast ? 1 : 0)) +
            (blankLast ? QStringLiteral("<br></p>") : QStringLiteral("</p>"));
        lines.clear();
    };
    bool inTable = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const bool row = line.contains(QLatin1Char('\t'));
        if (!row) {
            if (inTable)
                html += QStringLiteral("</table>");
            inTable = false;
            lines << line;
            continue;
        }
        endLines();
        if (!inTable)
            html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">");
        inTable = true;
        html += QStringLiteral("<tr>");
        for (const QString& cell : line.split(QLatin1Char('\t')))
            html += QStringLiteral("<td style=\"padding-right:16px\">") + cell.toHtmlEscaped() +
                    QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    if (inTable)
        html += QStringLiteral("</table>");
    endLines();
    return html;
}

} // namespace

int QtUserInterface::showMessage(App::MessageKind kind, const std::string& text, int buttons) {
    return showDetailedMessage(kind, text, {}, buttons);
}

int QtUserInterface::showDetailedMessage(App::MessageKind kind, const std::string& text,
                                         const std::string& details, int buttons) {
    QMessageBox::Icon icon = QMessageBox::Information;
    QString title = QStringLiteral("Information");
    if (kind == App::MessageKind::Warning) {
        icon = QMessageBox::Warning;
        title = QStringLiteral("Warning");
    } else if (kind == App::MessageKind::Error) {
        icon = QMessageBox::Critical;
        title = QStringLiteral("Error");
    }
    const QString plain = QString::fromStdString(text);
    const bool table = plain.contains(QLatin1Char('\t'));
    QMessageBox box(icon, title, table ? tableMarkup(plain) : plain, buttonSet(buttons),
                    askingWindow());
    // The title bar and the task bar show the kind too.
    box.setWindowIcon(box.style()->standardIcon(iconOf(icon), nullptr, &box));
    // Paths and names are shown as they are, never read as markup.
    box.setTextFormat(table ? Qt::RichText : Qt::PlainText);
    if (!details.empty())
        box.setDetailedText(QString::fromStdString(details));
    if (buttons == Buttons::takeOverwriteKeepCancel) {
        box.button(QMessageBox::Yes)->setText(QStringLiteral("&Take the File's Values"));
        box.button(QMessageBox::No)->setText(QStringLiteral("&Overwrite"));
        box.button(QMessageBox::Ignore)->setText(QStringLiteral("&Start As It Is"));
        // The choice that loses nothing.
        box.setDefaultButton(QMessageBox::Ignore);
    }
    if (buttons & Buttons::defaultNo)
        box.setDefaultButton(QMessageBox::No);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    QApplication::beep();
    box.exec();
    return resultCode(box.standardButton(box.clickedButton()));
}

void QtUserInterface::showOptions() {
    OptionsDialog form(*this, askingWindow());
    form.exec();
}

void QtUserInterface::showAboutBox(const std::string& caption, const App::AboutInfo& info) {
    AboutDialog box(caption, info, askingWindow());
    box.exec();
}

std::unique_ptr<Update::UpdateTransport> QtUserInterface::createUpdateTransport() {
    return std::make_unique<Net::QtUpdateTransport>();
}

void QtUserInterface::showUpdateDialog(Update::UpdateOffer& offer) {
    UpdateDialog form(&offer, *this, askingWindow());
    form.exec();
}

} // namespace Gui
