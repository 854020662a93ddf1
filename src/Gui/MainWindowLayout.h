#ifndef TALLYPORT_GUI_MAINWINDOWLAYOUT_H
#define TALLYPORT_GUI_MAINWINDOWLAYOUT_H

// How the main window shares its width, as plain arithmetic over sizes in pixels; the Qt layer
// measures the texts and controls and applies the results.

namespace Gui {

struct GridColumns {
    int label = 0;
    int value = 0;

    bool operator==(const GridColumns&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

// The smallest the window's scrolled content may be: what the content needs, but never more
// than the room the screen leaves for it, so that the whole window fits the screen at any zoom.
// A side cut short gets a scroll bar, which takes its extent from the other side.
Size scrolledContentMinimum(Size content, Size room, int scrollBarExtent);

// The options grid's two columns: the labels get what their longest one needs while the
// values keep at least minimumValue; in a narrower grid the labels give way (and wrap) down to
// minimumLabel, and only below that does the value column shrink further.
GridColumns optionsGridColumns(int gridWidth, int longestLabel, int minimumLabel, int minimumValue);

// The slim layout's width: the launch panel with its margin, but never so narrow that the menu
// bar folds its last menus away.
int slimLayoutWidth(int launchPanelWidth, int menuBarWidth);

// The width the normal layout comes back at: the one it had, at least its minimum, and no
// wider than the work area unless the minimum itself is.
int normalLayoutWidth(int rememberedWidth, int minimumWidth, int workAreaWidth);

} // namespace Gui

#endif
