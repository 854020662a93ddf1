#include "Gui/Qt/AboutDialog.h"

#include "App/MakerAddresses.h"
#include "Gui/Qt/Branding.h"
#include "Utils/VersionInfo.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace Gui {

namespace {

QLabel* namedLabel(const QString& name, const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    return label;
}

QLabel* linkLabel(const QString& name, const QString& target, const QString& text) {
    QLabel* label = namedLabel(
        name,
        QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), text.toHtmlEscaped()));
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // A click on the link, or Enter on it, hands its href to openLink; with the mailto: prefix
    // added by createDetails, the email link opens the mail program.
    QObject::connect(label, &QLabel::linkActivated, label, openLink);
    return label;
}

// The logo beside the product's name, centred.
QHBoxLayout* createHeader(const App::AboutInfo& info) {
    auto* icon = new QLabel;
    icon->setPixmap(logoIcon().pixmap(QSize(33, 33)));
    QLabel* title = namedLabel(QStringLiteral("Title"), QString::fromStdString(info.productName));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSize(12);
    title->setFont(titleFont);
    auto* header = new QHBoxLayout;
    header->addStretch();
    header->addWidget(icon);
    header->addSpacing(8);
    header->addWidget(title);
    header->addStretch();
    return header;
}

// Version, build date (none shown without one), website and support address, each under its
// caption.
QGridLayout* createDetails(const App::AboutInfo& info, const Utils::VersionInfo& version) {
    const QString web = QString::fromUtf8(App::makerWebSite);
    const QString email = QString::fromUtf8(App::supportEmail);
    QLabel* webLink = linkLabel(QStringLiteral("WebLink"), web, web);
    webLink->setToolTip(web);
    QLabel* emailLink =
        linkLabel(QStringLiteral("EmailLink"), QStringLiteral("mailto:") + email, email);
    emailLink->setToolTip(email);

    QLabel* buildDateCaption =
        namedLabel(QStringLiteral("BuildDateCaption"), QStringLiteral("Build date:"));
    QLabel* buildDate = namedLabel(QStringLiteral("BuildDate"), {});
    // A day number below 1 means there is no build date: both the caption and the value are
    // hidden, and row 1 of the grid stays empty.
    if (info.buildDay < 1) {
        buildDateCaption->hide();
        buildDate->hide();
    } else {
        buildDate->setText(AboutDialog::shortDate(info.buildDay));
    }

    auto* grid = new QGridLayout;
    grid->setContentsMargins(18, 0, 18, 0);
    grid->setColumnMinimumWidth(0, 140);
    grid->setVerticalSpacing(10);
    grid->addWidget(new QLabel(QStringLiteral("Version:")), 0, 0);
    grid->addWidget(
        namedLabel(QStringLiteral("Version"), QString::fromStdString(version.productVersion())), 0,
        1);
    grid->addWidget(buildDateCaption, 1, 0);
    grid->addWidget(buildDate, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Website:")), 2, 0);
    grid->addWidget(webLink, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Technical support:")), 3, 0);
    grid->addWidget(emailLink, 3, 1);
    grid->setColumnStretch(1, 1);
    return grid;
}

QLabel* createCopyright(const Utils::VersionInfo& version) {
    QLabel* copyright = namedLabel(QStringLiteral("Copyright"),
                                   QStringLiteral("Copyright \u00A9 ") +
                                       QString::fromStdString(version.legalCopyright()));
    copyright->setAlignment(Qt::AlignCenter);
    return copyright;
}

QDialogButtonBox* createButtons() {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    return buttons;
}

} // namespace

AboutDialog::AboutDialog(const std::string& caption, const App::AboutInfo& info, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QString::fromStdString(caption));
    // CustomizeWindowHint drops the default title-bar buttons, so the window shows only its title
    // and stays above other windows; the OK button is the way to close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
    resize(453, 409);

    const Utils::VersionInfo version;
    QDialogButtonBox* buttons = createButtons();
    connect(buttons, &QDialogButtonBox::accepted, this, &AboutDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addSpacing(12);
    layout->addLayout(createHeader(info));
    layout->addSpacing(24);
    layout->addLayout(createDetails(info, version));
    layout->addStretch();
    layout->addWidget(createCopyright(version));
    layout->addSpacing(16);
    layout->addWidget(buttons, 0, Qt::AlignCenter);
}

QString AboutDialog::shortDate(int dayNumber) {
    // Day 0 is 30 December 1899, so day 1 is 31 December 1899 and day 2 is 1 January 1900; the
    // date is written in the current locale's short format.
    return QLocale().toString(QDate(1899, 12, 30).addDays(dayNumber), QLocale::ShortFormat);
}

void AboutDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus is set once the base class has shown the dialog, and the button is found by the object
    // name that createButtons gives it.
    if (auto* ok = findChild<QPushButton*>(QStringLiteral("OKButton")))
        ok->setFocus();
}

} // namespace Gui
