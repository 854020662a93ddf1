#include "Gui/Qt/Branding.h"

#include "App/MakerAddresses.h"
#include "Utils/FileUtils.h"

#include <QLabel>

namespace Gui {

QIcon logoIcon() {
    return QIcon(QStringLiteral(":/tallyport/logo.svg"));
}

QLabel* createWebsiteLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("WebsiteLabel"));
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("All products can be downloaded from the <a href=\"%1\">QARN "
                                  "website</a>")
                       .arg(QString::fromUtf8(App::makerProductsPage)));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    QObject::connect(label, &QLabel::linkActivated, label, openLink);
    return label;
}

void openLink(const QString& link) {
    Utils::shellOpen(link.toStdString(), {});
}

} // namespace Gui
