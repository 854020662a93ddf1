#include "Gui/Qt/Branding.h"

#include "App/MakerAddresses.h"
#include "Utils/FileUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>

namespace Gui {

namespace {

// A label whose links take the keyboard gets the focus with no link marked, which shows no
// focus at all and costs a second Tab to pass. Mark the link as the focus arrives, so that it
// is one marked stop from either side.
class LinkFocus : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            QCoreApplication::postEvent(
                watched, new QKeyEvent(QEvent::KeyPress,
                                       reason == Qt::TabFocusReason ? Qt::Key_Tab : Qt::Key_Backtab,
                                       Qt::NoModifier));
        return false;
    }
};

} // namespace

QIcon logoIcon() {
    const QString drawing = QStringLiteral(":/tallyport/logo.svg");
    if (QFile::exists(drawing))
        return QIcon(drawing);
    // Built without Qt Svg: pictures of the logo in several sizes, the nearest one is drawn.
    QIcon icon;
    for (const QFileInfo& picture :
         QDir(QStringLiteral(":/tallyport/logo")).entryInfoList(QDir::Files))
        icon.addFile(picture.filePath());
    return icon;
}

QLabel* createWebsiteLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("WebsiteLabel"));
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("All products can be downloaded from the <a href=\"%1\">QARN "
                                  "website</a>")
                       .arg(QString::fromUtf8(App::makerProductsPage)));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->installEventFilter(new LinkFocus(label));
    QObject::connect(label, &QLabel::linkActivated, label, openLink);
    return label;
}

void openLink(const QString& link) {
    Utils::shellOpen(link.toStdString(), {});
}

} // namespace Gui
