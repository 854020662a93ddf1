#include "Gui/Qt/WindowPlacementKeeper.h"

#include "App/ProgramLocations.h"
#include "Gui/Qt/ScreenPlacement.h"
#include "Ini/IniSettings.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace Gui {

namespace {

const std::string section = "Window";

} // namespace

WindowPlacementKeeper::WindowPlacementKeeper(QWidget* form, const std::string& name,
                                             const std::string& settingsFile)
    : form_(form), name_(name), settingsFile_(settingsFile) {
    form_->installEventFilter(this);
}

WindowPlacementKeeper::~WindowPlacementKeeper() {
    savePlacement();
    form_->removeEventFilter(this);
}

bool WindowPlacementKeeper::eventFilter(QObject* watched, QEvent* event) {
    // Minimising and restoring come from the window system as spontaneous events: they are
    // no placement of the user's.
    if (watched == form_ && !event->spontaneous()) {
        switch (event->type()) {
        case QEvent::Show:
            restorePlacement();
            break;
        default:
            break;
        }
    }
    if (watched == form_ && event->type() == QEvent::Close)
        savePlacement();
    // A window manager's frame is known from the first move or activation after the show.
    if (watched == form_ &&
        (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate))
        placeFrame();
    return QObject::eventFilter(watched, event);
}

void WindowPlacementKeeper::savePlacement() {
    Ini::WindowPlacement placement;
    placement.top = form_->y();
    placement.left = form_->x();
    placement.height = form_->height();
    placement.width = form_->width();
    placement.state = 0;
    placement.visible = true;
    // Closing and then going save the same placement: the file is written once.
    if (saved_ == placement)
        return;
    Ini::IniSettings settings(settingsFile(), Ini::Access::Update);
    // The keys without the screen stay for the programs that read only those.
    settings.writeWindowPlacement(section, name_, placement);
    settings.writeWindowPlacement(section, screenName(), placement);
    // A placement that cannot be saved leaves the one stored before and is tried again at the
    // next save; the user is told of a settings file that cannot be saved by the writes of the
    // settings themselves, not once more for the window's place.
    if (settings.close())
        saved_ = placement;
}

std::string WindowPlacementKeeper::screenName() const {
    const QScreen* screen = form_->screen();
    if (!screen)
        return name_;
    const qreal ratio = screen->devicePixelRatio();
    return screenPlacementName(name_, qRound(screen->geometry().width() * ratio),
                               qRound(screen->geometry().height() * ratio), qRound(ratio * 100));
}

// Looked up at each use: the program's settings file is the per-user copy once one appears.
std::string WindowPlacementKeeper::settingsFile() const {
    return settingsFile_.empty() ? App::defaultSettingsFileName() : settingsFile_;
}

void WindowPlacementKeeper::restorePlacement() {
    Ini::WindowPlacement defaults;
    defaults.visible = true;
    Ini::WindowPlacement stored;
    {
        // The placement kept for this screen and scale, else the one kept last anywhere.
        Ini::IniSettings settings(settingsFile());
        const std::string scoped = screenName();
        stored = settings.readWindowPlacement(
            section, settings.keyExists(section, scoped + "_Width") ? scoped : name_, defaults);
    }
    if (const QScreen* screen = form_->screen();
        screen && tooSmallForScreen(stored, form_->width(), form_->height(),
                                    boundsOf(screen->availableGeometry())))
        return;
    // A window kept smaller than the form may now be (another zoom, more content) comes back at
    // the form's smallest: the window manager is not asked to grow it again once it is placed.
    const QSize smallest = form_->minimumSizeHint().expandedTo(form_->minimumSize());
    if (stored.width > 9 && stored.height > 9) {
        stored.width = std::max(stored.width, smallest.width());
        stored.height = std::max(stored.height, smallest.height());
    }
    const std::optional<Bounds> bounds = restoredBounds(stored, workAreas(), frameMargins(form_));
    if (!bounds)
        return;
    form_->move(bounds->left, bounds->top);
    form_->resize(bounds->width, bounds->height);
    wanted_ = *bounds;
}

void WindowPlacementKeeper::placeFrame() {
    // The stored position is the frame's. A window not yet on the screen has no frame to
    // measure, so under X11 its client area lands where the frame was to go, the title bar
    // off the top of the screen, and the size was fitted to a frame only guessed at; once the
    // frame is known, fit the window to the real frame and move the frame there.
    const std::optional<Margins> frame = measuredFrameMargins(form_);
    if (!wanted_ || !frame)
        return;
    const Bounds bounds = onWorkArea(*wanted_, workAreas(), *frame);
    wanted_.reset();
    if (form_->size() != QSize(bounds.width, bounds.height))
        form_->resize(bounds.width, bounds.height);
    if (form_->pos() != QPoint(bounds.left, bounds.top))
        form_->move(bounds.left, bounds.top);
}

} // namespace Gui
