#ifndef TALLYPORT_GUI_PROGRESSCOUNTER_H
#define TALLYPORT_GUI_PROGRESSCOUNTER_H

// The percentage a progress bar shows, changed only when the whole percent changes, so that
// a long count does not repaint the bar at every step.

namespace Gui {

class ProgressCounter {
public:
    static constexpr int total = 100;

    // True when the percent changed and the bar must be moved to percent().
    bool setProgress(int value);
    // The bar was moved by other means (completion, reset by the timer).
    void setPercent(int percent) { percent_ = percent; }

    int current() const { return current_; }
    int percent() const { return percent_; }

private:
    int current_ = 0;
    int percent_ = 0;
};

} // namespace Gui

#endif
