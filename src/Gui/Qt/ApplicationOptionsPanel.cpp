/*
 * Shows one drop-down, Check for Updates, inside an Application Options group. The panel gives
 * back the settings it was built with, changed only in that choice. The items are filled through
 * SingleColumnComboMediator with tags 0 to 4, and the stored frequency is selected by its tag when
 * the panel is made.
 */
#include "Gui/Qt/ApplicationOptionsPanel.h"

#include "Gui/Qt/SingleColumnComboMediator.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Gui {

ApplicationOptionsPanel::ApplicationOptionsPanel(const App::ApplicationSettings& settings,
                                                 QWidget* parent)
    : QWidget(parent), settings_(settings), frequency_(new QComboBox),
      frequencyItems_(new SingleColumnComboMediator(frequency_)) {
    auto* group = new QGroupBox(QStringLiteral("Application Options"));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(24, 8, 8, 8);
    row->addWidget(new QLabel(QStringLiteral("Check for Updates:")));
    frequency_->setObjectName(QStringLiteral("UpdateCheckFrequencySelection"));
    frequency_->setMinimumWidth(145);
    row->addWidget(frequency_);
    row->addStretch();
    auto* rows = new QVBoxLayout(group);
    rows->addLayout(row);
    rows->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);

    frequencyItems_->beginUpdate();
    const char* names[] = {"Always", "Daily", "Weekly", "Monthly", "Never"};
    // Each tag is its item's position, so tag 0 is Always and tag 4 is Never.
    for (int tag = 0; tag < 5; ++tag)
        frequencyItems_->addItem(QString::fromLatin1(names[tag]), tag);
    frequencyItems_->endUpdate();
    frequencyItems_->setIndex(0);
    frequencyItems_->selectTag(settings_.updateCheckFrequency, 0);
}

App::ApplicationSettings ApplicationOptionsPanel::applicationSettings() const {
    // Starts from the settings passed in, so every field other than the update frequency comes
    // back unchanged.
    App::ApplicationSettings settings = settings_;
    settings.updateCheckFrequency = frequencyItems_->selectedTag();
    return settings;
}

} // namespace Gui
