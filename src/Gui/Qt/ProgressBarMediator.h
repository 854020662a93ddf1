#ifndef TALLYPORT_GUI_QT_PROGRESSBARMEDIATOR_H
#define TALLYPORT_GUI_QT_PROGRESSBARMEDIATOR_H

// Drives a progress bar in whole percents; a completed bar shows full for a moment and then
// empties itself.

#include "Gui/ProgressCounter.h"

#include <QObject>

class QProgressBar;
class QTimer;

namespace Gui {

class ProgressBarMediator : public QObject {
    Q_OBJECT
public:
    explicit ProgressBarMediator(QProgressBar* bar);

    // False when the bar already shows this percent.
    bool setProgress(int value);
    void reset() { setProgress(0); }
    void complete();
    QTimer* clearTimer() const { return timer_; }

private:
    void timerTick();

    QProgressBar* bar_;
    QTimer* timer_;
    ProgressCounter counter_;
};

} // namespace Gui

#endif
