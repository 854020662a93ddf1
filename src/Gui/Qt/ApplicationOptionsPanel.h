#ifndef TALLYPORT_GUI_QT_APPLICATIONOPTIONSPANEL_H
#define TALLYPORT_GUI_QT_APPLICATIONOPTIONSPANEL_H

// The "Application Options" group of the Options dialog: how often to check for updates.

#include "App/ApplicationSettings.h"

#include <QWidget>

class QComboBox;

namespace Gui {

class SingleColumnComboMediator;

class ApplicationOptionsPanel : public QWidget {
    Q_OBJECT
public:
    ApplicationOptionsPanel(const App::ApplicationSettings& settings, QWidget* parent = nullptr);

    App::ApplicationSettings applicationSettings() const;
    QComboBox* updateCheckFrequencySelection() const { return frequency_; }

private:
    App::ApplicationSettings settings_;
    QComboBox* frequency_;
    SingleColumnComboMediator* frequencyItems_;
};

} // namespace Gui

#endif
