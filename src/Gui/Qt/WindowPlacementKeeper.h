#ifndef TALLYPORT_GUI_QT_WINDOWPLACEMENTKEEPER_H
#define TALLYPORT_GUI_QT_WINDOWPLACEMENTKEEPER_H

// Restores a form's placement from a settings file when it is shown and saves it when the form
// closes or the mediator goes (once: an unchanged placement is not saved again). A placement is
// kept for each screen and scale, and under the form's own name for the last one.

#include "Gui/FormPlacement.h"
#include "Ini/IniSettings.h"

#include <QObject>
#include <optional>
#include <string>

class QWidget;

namespace Gui {

class WindowPlacementKeeper : public QObject {
    Q_OBJECT
public:
    // An empty settings file name selects the program settings.
    WindowPlacementKeeper(QWidget* form, const std::string& name, const std::string& settingsFile);
    ~WindowPlacementKeeper() override;

    void savePlacement();
    void restorePlacement();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeFrame();
    std::string settingsFile() const;
    // The name the placement is kept under for the form's screen and its scale.
    std::string screenName() const;

    QWidget* form_;
    std::string name_;
    std::string settingsFile_;
    std::optional<Ini::WindowPlacement> saved_;
    // Where the restored window belongs, until the window's frame is known.
    std::optional<Bounds> wanted_;
};

} // namespace Gui

#endif
