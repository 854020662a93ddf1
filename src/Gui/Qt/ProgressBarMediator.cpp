/*
 * Keeps a ProgressCounter and the bar in step. setProgress passes a value on only when the counter
 * takes it. complete fills the bar and starts a single-shot timer whose tick empties both again.
 */
#include "Gui/Qt/ProgressBarMediator.h"

#include <QProgressBar>
#include <QTimer>

namespace Gui {

namespace {

constexpr int clearAfterMs = 2500;

} // namespace

ProgressBarMediator::ProgressBarMediator(QProgressBar* bar)
    : QObject(bar), bar_(bar), timer_(new QTimer(this)) {
    bar_->setRange(0, ProgressCounter::total);
    bar_->setValue(0);
    timer_->setInterval(clearAfterMs);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &ProgressBarMediator::timerTick);
}

bool ProgressBarMediator::setProgress(int value) {
    if (!counter_.setProgress(value))
        return false;
    bar_->setValue(counter_.percent());
    return true;
}

void ProgressBarMediator::complete() {
    counter_.setPercent(100);
    bar_->setValue(100);
    // Painting now shows the full bar at once, before control goes back to the event loop.
    bar_->repaint();
    timer_->start();
}

void ProgressBarMediator::timerTick() {
    counter_.setPercent(0);
    bar_->setValue(0);
}

} // namespace Gui
