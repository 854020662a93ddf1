#include "Gui/Qt/LogView.h"

#include "Gui/LogSearch.h"
#include "Gui/Qt/FindDialog.h"
#include "Gui/Qt/PromptDialog.h"
#include "Gui/Qt/QtUserInterface.h"
#include "Gui/Qt/ScreenPlacement.h"
#include "Utils/ProgramIdentity.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>
#include <QVBoxLayout>

namespace Gui {

namespace {

// Point size the log's font is designed for, handed to scaleFontToMonitor.
constexpr int designedPointSize = 8;

// A view over the string's UTF-16 units, with no copy. It is valid only while that string lives; a
// temporary argument lasts until the end of the full expression that holds the call.
std::u16string_view utf16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Case and words as the toolkit knows them for every script, not only for ASCII.
CharacterRules textRules() {
    CharacterRules rules;
    // Folds one UTF-16 unit at a time, so each half of a surrogate pair is folded on its own.
    rules.fold = [](char16_t c) { return static_cast<char16_t>(QChar::toCaseFolded(char32_t{c})); };
    rules.isWordCharacter = [](char16_t c) {
        const QChar character(c);
        // Letters, digits and the underscore count as word characters.
        return character.isLetterOrNumber() || character == QLatin1Char('_');
    };
    return rules;
}

// Both press and release count, so the filters see Escape whichever of the two reaches them.
bool isEscape(const QEvent* event) {
    return (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
           static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

void mergeIntoSelection(QPlainTextEdit* log, const QTextCharFormat& format) {
    QTextCursor cursor = log->textCursor();
    cursor.mergeCharFormat(format);
    log->setTextCursor(cursor);
}

// The wait cursor shows for the object's lifetime and is restored on every return. The object
// cannot be copied, so each override is restored exactly once.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

LogView::LogView(const std::string& printTitle, QWidget* panel)
    : QFrame(panel), printTitle_(QString::fromStdString(printTitle)) {
    // The panel keeps its own margins when it brings a layout.
    QLayout* panelLayout = panel->layout();
    // A panel with no layout gets a margin-free vertical one, so the view fills it.
    if (!panelLayout) {
        panelLayout = new QVBoxLayout(panel);
        panelLayout->setContentsMargins(0, 0, 0, 0);
    }
    panelLayout->addWidget(this);

    log_ = new QPlainTextEdit(this);
    log_->setObjectName(QStringLiteral("Log"));
    log_->setReadOnly(true);
    log_->setFont(QFont(QStringLiteral("Tahoma")));
    scaleFontToMonitor(log_, designedPointSize);
    // A custom policy makes right-click open menu_ through the handler connected below, not the
    // editor's standard menu.
    log_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Lets eventFilter see Escape in the log, which closes the find dialog.
    log_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(log_);

    // Created once and reused, so the text and options persist between searches.
    findDialog_ = new FindDialog(this);
    connect(findDialog_, &FindDialog::findNext, this, &LogView::findNext);
    createActions();
    connect(log_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { menu_->popup(log_->mapToGlobal(position)); });
}

LogView::~LogView() {
    if (!backupFile_.isEmpty())
        QFile::remove(backupFile_);
}

void LogView::createActions() {
    auto action = [this](const QString& text, const QKeySequence& keys, auto handler) {
        auto* created = new QAction(text, this);
        created->setShortcut(keys);
        // The shortcuts fire only while the focus is inside this view, so several log views in one
        // window do not clash.
        created->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(created, &QAction::triggered, this, handler);
        // Adding the action to the view enables its shortcut; Find Next, Bold, Italic and
        // Underline are in no menu and work only by their keys.
        addAction(created);
        return created;
    };
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("PopupMenu"));
    menu_->addAction(
        action(QStringLiteral("Find"), QKeySequence(Qt::CTRL | Qt::Key_F), &LogView::showFind));
    menu_->addAction(action(QStringLiteral("Filter"), {}, &LogView::filter));
    menu_->addSeparator();
    menu_->addAction(action(QStringLiteral("Select All"), {}, &LogView::selectAll));
    menu_->addAction(action(QStringLiteral("Copy"), {}, &LogView::copy));
    menu_->addSeparator();
    menu_->addAction(action(QStringLiteral("Print"), {}, &LogView::print));

    action(QStringLiteral("Find Next"), QKeySequence(Qt::Key_F3), &LogView::findNext);
    action(QStringLiteral("Bold"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] {
        QTextCharFormat format;
        // A toggle: if the format at the cursor is heavier than Normal the weight becomes Normal,
        // otherwise Bold.
        format.setFontWeight(log_->textCursor().charFormat().fontWeight() > QFont::Normal
                                 ? QFont::Normal
                                 : QFont::Bold);
        mergeIntoSelection(log_, format);
    });
    action(QStringLiteral("Italic"), QKeySequence(Qt::CTRL | Qt::Key_I), [this] {
        QTextCharFormat format;
        format.setFontItalic(!log_->textCursor().charFormat().fontItalic());
        mergeIntoSelection(log_, format);
    });
    action(QStringLiteral("Underline"), QKeySequence(Qt::CTRL | Qt::Key_U), [this] {
        QTextCharFormat format;
        format.setFontUnderline(!log_->textCursor().charFormat().fontUnderline());
        mergeIntoSelection(log_, format);
    });
}

void LogView::setWordWrap(bool on) {
    log_->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    log_->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void LogView::clear() {
    log_->clear();
}

void LogView::appendLine(const std::string& line) {
    log_->appendPlainText(QString::fromStdString(line));
    // With autoScroll_ off, the view stays where the user scrolled.
    if (!autoScroll_)
        return;
    log_->moveCursor(QTextCursor::End);
    log_->ensureCursorVisible();
}

void LogView::moveToStart() {
    log_->moveCursor(QTextCursor::Start);
    log_->ensureCursorVisible();
}

void LogView::showFind() {
    findDialog_->show();
    findDialog_->raise();
    findDialog_->activateWindow();
}

void LogView::findNext() {
    const QString pattern = findDialog_->findText();
    const QTextCursor selection = log_->textCursor();
    // The search starts from the selection's start and end; with nothing selected, both are the
    // cursor position.
    const auto found = findInText(utf16(log_->toPlainText()), utf16(pattern),
                                  static_cast<std::size_t>(selection.selectionStart()),
                                  static_cast<std::size_t>(selection.selectionEnd()),
                                  findDialog_->options(), textRules());
    // With no match, the selection and the focus are left unchanged.
    if (!found)
        return;
    QTextCursor match(log_->document());
    match.setPosition(static_cast<int>(*found));
    // The match covers the pattern's length in UTF-16 units; for example, a match at 10 for "abc"
    // selects 10 to 13.
    match.setPosition(static_cast<int>(*found) + static_cast<int>(pattern.size()),
                      QTextCursor::KeepAnchor);
    // The focus moves to the log so the selection shows and the F3 shortcut stays within this
    // view.
    log_->setFocus();
    log_->setTextCursor(match);
}

void LogView::filter() {
    const DialogResult answer =
        showFilterPrompt(window(), "Filter", "Type filter phrase (cancel to remove filter):", {},
                         "Case sensitive", false);
    // OK applies the phrase; Cancel removes any filter.
    if (answer.ok)
        applyFilter(QString::fromStdString(answer.text1), answer.checkState);
    else
        removeFilter();
}

void LogView::applyFilter(const QString& phrase, bool caseSensitive) {
    const WaitCursor wait;
    // Without its copy the text could not be brought back, so nothing is filtered then.
    if (!filtered_ && !writeBackup())
        return;
    // The backup is written only for the first filter. Later filters narrow the already filtered
    // text, and removeFilter still brings back the full original.
    filtered_ = true;
    log_->hide();
    // Lines split on '\n' are joined back the same way below.
    const QStringList lines = log_->toPlainText().split(QLatin1Char('\n'));
    log_->clear();
    stopFilter_ = false;
    filtering_ = true;
    // Escape must reach the filter wherever the focus went while the text is hidden.
    qApp->installEventFilter(this);
    const CharacterRules rules = textRules();
    QStringList kept;
    for (const QString& line : lines) {
        // Handling events for each line keeps the window responsive and lets Escape set
        // stopFilter_; after a stop, only the lines matched so far are kept.
        QCoreApplication::processEvents();
        if (stopFilter_)
            break;
        if (lineMatchesFilter(utf16(line), utf16(phrase), caseSensitive, rules))
            kept.append(line);
    }
    qApp->removeEventFilter(this);
    filtering_ = false;
    log_->setPlainText(kept.join(QLatin1Char('\n')));
    log_->show();
    moveToStart();
}

void LogView::removeFilter() {
    if (!filtered_)
        return;
    QFile backup(backupFile_);
    // On failure the filtered text and filtered_ stay as they are, so a later Cancel tries again.
    if (!backup.open(QIODevice::ReadOnly)) {
        QtUserInterface().showError("Cannot open file \"" + backupFile_.toStdString() + "\". " +
                                    backup.errorString().toStdString());
        return;
    }
    log_->setPlainText(QString::fromUtf8(backup.readAll()));
    backup.close();
    moveToStart();
    QFile::remove(backupFile_);
    backupFile_.clear();
    filtered_ = false;
}

bool LogView::writeBackup() {
    // QTemporaryFile replaces the XXXXXX with a unique part. Auto-removal is off so the file
    // outlives this object; removeFilter or the destructor deletes it.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/Tallyport-log-XXXXXX.txt"));
    file.setAutoRemove(false);
    const QByteArray bytes = log_->toPlainText().toUtf8();
    // A failed open, a short write or a failed flush all count as failure; any file already
    // created is removed.
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
        // The error text is read before remove, which could replace it.
        const QString error = file.errorString();
        if (!file.fileName().isEmpty())
            file.remove();
        QtUserInterface().showError("Cannot create a temporary file in \"" +
                                    QDir::toNativeSeparators(QDir::tempPath()).toStdString() +
                                    "\". " + error.toStdString());
        return false;
    }
    backupFile_ = file.fileName();
    return true;
}

void LogView::selectAll() {
    log_->selectAll();
}

void LogView::copy() {
    log_->copy();
}

void LogView::print() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The document name is set after the dialog is accepted, so the print job is named by
    // printJobTitle.
    printer.setDocName(printJobTitle());
    log_->print(&printer);
}

QString LogView::printJobTitle() const {
    // The main caption, followed by " - " and the print title when there is one.
    QString title = QString::fromStdString(Utils::mainCaption({}));
    if (!printTitle_.isEmpty())
        title += QStringLiteral(" - ") + printTitle_;
    return title;
}

bool LogView::eventFilter(QObject* watched, QEvent* event) {
    // While filtering, Escape sent to any object is swallowed and stops the loop.
    if (filtering_ && isEscape(event)) {
        stopFilter_ = true;
        return true;
    }
    // An Escape released in the log closes the find dialog; the event still passes on to the log.
    if (watched == log_ && event->type() == QEvent::KeyRelease && isEscape(event)) {
        findDialog_->close();
        stopFilter_ = true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace Gui
