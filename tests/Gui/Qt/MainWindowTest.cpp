#include "Gui/Qt/MainWindow.h"

#include "App/MasterProjectFile.h"
#include "App/ProjectEditing.h"
#include "App/ProjectType.h"
#include "App/Settings.h"
#include "Controllers/OptionsGridRows.h"
#include "Controllers/ProjectSession.h"
#include "EventWait.h"
#include "Gui/Qt/EllipsisEdit.h"
#include "Gui/Qt/ProjectFilesPreviewDialog.h"
#include "ModalAnswer.h"
#include "ScriptedUpdateTransport.h"
#include "ScriptedUserInterface.h"
#include "Siblings/SiblingTable.h"
#include "TemporaryInstallation.h"
#include "Update/UpdateConfiguration.h"
#include "Update/WebUpdateManager.h"
#include "UpdateInformationText.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <memory>

using App::SiblingNumber;
using Gui::EllipsisEdit;
using Gui::MainWindow;
using TestSupport::eventWait;
namespace Result = App::MessageResult;

namespace {

// A user interface whose update server offers version 1.31.
class OfferingUserInterface : public TestSupport::ScriptedUserInterface {
public:
    OfferingUserInterface() {
        server.bodies[Update::updateInformationAddress(Update::defaultUpdateSiteAddress,
                                                       "Tallyport")] =
            TestSupport::updateInformationText(TestSupport::offeredUpdate(
                "1.31", "https://www.qarn.example/TallyportSetup.exe", "setup"));
    }
    std::unique_ptr<Update::UpdateTransport> createUpdateTransport() override {
        return std::make_unique<TestSupport::ScriptedUpdateTransport>(server);
    }

    TestSupport::ScriptedUpdateTransport server;
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestSupport::TemporaryInstallation> installation;
    std::unique_ptr<TestSupport::ScriptedUserInterface> ui;
    std::unique_ptr<MainWindow> form;

    void openForm() {
        form = std::make_unique<MainWindow>(*ui);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get(), eventWait));
    }
    // The window on a project of that name below the installation, saved and opened again.
    void openSavedProject(const std::string& name) {
        openForm();
        QVERIFY(!form->session().document().setProjectDetails(name, 0, *installation / "Survey"));
        QCOMPARE(form->session().fileKeeper().saveProject(), Utils::Outcome::Done);
        openForm(); // the saved project is the current one now
    }
    // The window as the keyboard needs it: active.
    void openActiveForm() {
        openForm();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get(), eventWait));
    }
    // The widget of a row's editor that takes the focus.
    QWidget* cell(int row) const {
        QWidget* editor = grid()->cellWidget(row, 1);
        return editor->focusProxy() ? editor->focusProxy() : editor;
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focused(), key, modifiers);
    }
    // The menu that `open` brings up, closed again; `open` may not return while the menu is up
    // (a launch button's drop-down runs an event loop of its own). Null when no menu came up,
    // or when the window did not get the keyboard back afterwards.
    static QMenu* menuOpenedBy(const std::function<void()>& open) {
        QWidget* const window = QApplication::activeWindow();
        QPointer<QMenu> opened;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // Closed before the platform has activated it, a menu takes that activation later,
            // hidden, and the window never gets the keyboard back: wait for it.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu && QGuiApplication::focusWindow() == menu->windowHandle()) {
                opened = menu;
                poll.stop();
                menu->close();
            }
        });
        poll.start();
        open();
        if (!QTest::qWaitFor([&] { return !poll.isActive(); }, eventWait))
            return nullptr;
        // The keys that follow go to the window that opened the menu, once it is active again.
        if (!QTest::qWaitFor(
                [&] {
                    return QApplication::activeWindow() == window &&
                           !QApplication::activePopupWidget();
                },
                eventWait)) {
            qWarning("The window is not active again after its menu closed");
            return nullptr;
        }
        return opened;
    }
    QTreeWidget* tree() const { return form->findChild<QTreeWidget*>("OptionsTree"); }
    QTableWidget* grid() const { return form->findChild<QTableWidget*>("OptionsGrid"); }
    QTreeWidgetItem* node(int row) const {
        return row == 0 ? tree()->topLevelItem(0) : tree()->topLevelItem(0)->child(row - 1);
    }
    void select(int row) { tree()->setCurrentItem(node(row)); }
    QString label(int row) const { return grid()->item(row, 0)->text(); }
    template <typename Editor> Editor* editor(int row) const {
        return qobject_cast<Editor*>(grid()->cellWidget(row, 1));
    }
    QString statusText() const { return form->findChild<QLabel*>("StatusLabel")->text(); }
    // A menu item's caption as shown, without the mark of its mnemonic.
    static QString shown(const QAction* action) { return QString(action->text()).remove('&'); }
    // Every menu of the menu bar has its place in the bar, none is folded behind its chevron.
    bool wholeMenuBarShown() const {
        const QMenuBar* bar = form->menuBar();
        for (QAction* action : bar->actions()) {
            const QRect place = bar->actionGeometry(action);
            if (place.isEmpty() || !bar->rect().contains(place))
                return false;
        }
        return true;
    }
    // The menu item of that caption, mnemonic left out.
    QAction* menuItem(const QString& caption) const {
        for (QAction* action : form->findChildren<QAction*>())
            if (shown(action) == caption)
                return action;
        return nullptr;
    }
    QString title() const { return form->windowTitle(); }
    // Answers the next prompt dialog with the name, with OK.
    static void answerPromptWith(const QString& name) {
        TestSupport::answerNextModal([name](QWidget* modal) {
            modal->findChild<QLineEdit*>("Edit1")->setText(name);
            modal->findChild<QPushButton*>("OkButton")->click();
        });
    }
    // Drags the file onto the window and drops it there; false when the window refuses it.
    bool dropFile(const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
        return true;
    }
    // Types into a plain cell and leaves it, as the user does.
    void typeInto(int row, const QString& text) {
        QLineEdit* edit = editor<QLineEdit>(row);
        QVERIFY(edit);
        edit->setText(text);
        emit edit->editingFinished();
    }

private slots:
    void init() {
        installation = std::make_unique<TestSupport::TemporaryInstallation>();
        ui = std::make_unique<TestSupport::ScriptedUserInterface>();
        ui->script.defaultAnswer = Result::no;
    }

    void cleanup() {
        form.reset();
        ui.reset();
        installation.reset();
    }

    void theTreeHoldsTheProjectAndTheSiblingsWithAFileAndNeverFolds() {
        openForm();
        QCOMPARE(tree()->topLevelItemCount(), 1);
        QCOMPARE(node(0)->text(0), QString("Project"));
        QCOMPARE(node(0)->childCount(), Controllers::optionsNodeCount() - 1);
        for (int row = 1; row < Controllers::optionsNodeCount(); ++row) {
            QCOMPARE(node(row)->text(0),
                     QString::fromStdString(Controllers::optionsNodeCaption(row)));
            QVERIFY(node(row)->flags() & Qt::ItemIsUserCheckable);
        }
        QCOMPARE(node(5)->text(0), QString("Larchet"));
        QCOMPARE(node(6)->text(0), QString("Corrie"));
        QVERIFY(node(0)->isExpanded());
        tree()->collapseItem(node(0));
        QVERIFY(node(0)->isExpanded());
        // The defaults use Quayline, Harrow and Corrie.
        QCOMPARE(node(1)->checkState(0), Qt::Checked);
        QCOMPARE(node(3)->checkState(0), Qt::Unchecked);
        QCOMPARE(node(6)->checkState(0), Qt::Checked);
    }

    void eachNodeShowsItsRowsWithTheirEditors() {
        openForm();
        for (int row = 1; row < Controllers::optionsNodeCount(); ++row)
            node(row)->setCheckState(0, Qt::Checked);
        // The labels themselves are the rows' business; the window must show every row in order.
        for (int shown = 0; shown < Controllers::optionsNodeCount(); ++shown) {
            const std::vector<Controllers::OptionsRow> rows =
                Controllers::optionsRows(shown, form->session().document().projectParms(), {});
            select(shown);
            QCOMPARE(form->selectedNode(), shown);
            QCOMPARE(grid()->rowCount(), static_cast<int>(rows.size()));
            for (int row = 0; row < grid()->rowCount(); ++row)
                QCOMPARE(label(row), QString::fromStdString(rows[static_cast<size_t>(row)].label));
        }

        select(0);
        QVERIFY(editor<QLineEdit>(0));
        QComboBox* types = editor<QComboBox>(1);
        QVERIFY(types);
        QCOMPARE(types->count(), 22);
        for (int i = 0; i < 22; ++i)
            QCOMPARE(types->itemText(i).toStdString(),
                     App::projectTypeName(App::projectTypeDisplayOrder[static_cast<size_t>(i)]));
        QCOMPARE(types->currentText(), QString::fromStdString(App::projectTypeName(0)));
        QCOMPARE(editor<EllipsisEdit>(2)->picks(), EllipsisEdit::Picks::Folder);
        select(2);
        QVERIFY(editor<QLineEdit>(1));
        QVERIFY(editor<QCheckBox>(3));
        QVERIFY(editor<QCheckBox>(3)->isChecked());
        select(6);
        QCOMPARE(editor<EllipsisEdit>(4)->picks(), EllipsisEdit::Picks::File);
        select(8);
        QCOMPARE(editor<QLineEdit>(2)->text(), QString("4326"));
        // The planning tool's own folder stands in, greyed, for an empty Meridale folder.
        select(4);
        QCOMPARE(editor<EllipsisEdit>(0)->text(), QString());
        QCOMPARE(editor<EllipsisEdit>(0)->lineEdit()->placeholderText(),
                 QString::fromStdString(Utils::joinPath(
                     installation->programFolder(SiblingNumber::Meridale), "Project")));
    }

    void editsGoToTheControllerByTheCommitRules() {
        openForm();
        select(1);
        // A number that is not whole is refused with a message that states the field's range,
        // and the cell shows the old one.
        typeInto(5, "12a");
        QCOMPARE(form->session().document().projectParms().quayline.spsLineNumStart, 1);
        QCOMPARE(editor<QLineEdit>(5)->text(), QString("1"));
        QCOMPARE(ui->script.texts(),
                 std::vector<std::string>{"\"SPS line number from line name: start\" must be a "
                                          "whole number from 1 to 2147483647:\n\n    "
                                          "12a\n\nThe value has not been changed."});
        QCOMPARE(ui->script.messages[0].kind, App::MessageKind::Warning);
        QVERIFY(!form->session().document().modified());
        typeInto(6, " 8 ");
        QCOMPARE(form->session().document().projectParms().quayline.spsLineNumLength, 8);
        typeInto(6, "");
        QCOMPARE(form->session().document().projectParms().quayline.spsLineNumLength, 8);
        QCOMPARE(ui->script.messages.size(), 2u);
        QVERIFY(form->session().document().modified());

        select(0);
        typeInto(0, "North");
        QCOMPARE(form->session().document().projectParms().details.name, std::string("North"));
        QCOMPARE(statusText(), QString("Project: North"));
        QComboBox* types = editor<QComboBox>(1);
        types->setCurrentIndex(1);
        emit types->activated(1);
        QCOMPARE(form->session().document().projectParms().details.type,
                 App::projectTypeDisplayOrder[1]);

        select(2);
        editor<QCheckBox>(3)->click();
        QCOMPARE(form->session().document().projectParms().harrow.seq.fromRight, false);
    }

    void anInactiveSiblingIsNotInUseUntilItIsCheckedAgain() {
        openForm();
        App::ProjectParms edited = form->session().document().projectParms();
        const std::string folder = *installation / "tillard";
        edited.tillard.projectFolder = folder;
        QVERIFY(!form->session().document().setProjectBlock(
            static_cast<int>(App::SiblingNumber::Tillard), edited));

        select(3);
        QCOMPARE(grid()->rowCount(), 1);
        QCOMPARE(label(0), QString("< not in use >"));
        QVERIFY(!grid()->cellWidget(0, 1));

        node(3)->setCheckState(0, Qt::Checked);
        QVERIFY(form->session().document().projectParms().tillard.use);
        QCOMPARE(grid()->rowCount(), 4);
        QCOMPARE(editor<EllipsisEdit>(0)->text(), QString::fromStdString(folder));

        node(3)->setCheckState(0, Qt::Unchecked);
        QCOMPARE(label(0), QString("< not in use >"));
        QCOMPARE(form->session().document().projectParms().tillard.projectFolder, folder);
    }

    // Larchet's folders are not read while it is unused: ticking it in the reopened project fills
    // them, and one undo takes back the tick and its folders together.
    void tickingASiblingReadUnusedFillsItsFoldersAndUndoTakesThemBack() {
        openSavedProject("Reopened");
        Controllers::ProjectDocument& document = form->session().document();
        const App::ProjectParms read = document.projectParms();
        QVERIFY(!read.larchet.use);
        QCOMPARE(read.larchet.receiverPreplotSpsFolder, std::string());

        node(5)->setCheckState(0, Qt::Checked);
        const App::ProjectLarchet& larchet = document.projectParms().larchet;
        const std::string survey = *installation / "Survey";
        QCOMPARE(larchet.sourcePingerSpsFolder, read.quayline.outputFolder);
        QCOMPARE(larchet.receiverPreplotSpsFolder, Utils::joinPath(survey, "SPS Receiver Preplot"));
        QCOMPARE(larchet.receiverPostplotSpsFolder,
                 Utils::joinPath(survey, "SPS Receiver Postplot"));
        select(5);
        QCOMPARE(editor<EllipsisEdit>(1)->text(),
                 QString::fromStdString(larchet.receiverPreplotSpsFolder));

        form->findChild<QUndoStack*>("UndoStack")->undo();
        QCOMPARE(document.projectParms(), read);
    }

    void checkingANodeDoesNotCommitTheGrid() {
        openForm();
        select(1);
        QLineEdit* p2 = editor<EllipsisEdit>(0)->lineEdit();
        p2->setText("/typed/but/not/left"); // no editingFinished: not committed
        node(5)->setCheckState(0, Qt::Checked);
        QVERIFY(form->session().document().projectParms().larchet.use);
        QVERIFY(form->session().document().modified());
        QCOMPARE(form->session().document().projectParms().quayline.p2Folder, std::string());
        QCOMPARE(editor<EllipsisEdit>(0)->text(), QString()); // shown again from the controller
    }

    void theEllipsisButtonsOpenTheirPickers() {
        openActiveForm();
        const QString chosen = QString::fromStdString(*installation / "Chosen");
        QVERIFY(QDir().mkpath(chosen));
        QString title;
        TestSupport::answerNextModal([&](QWidget* modal) {
            title = modal->windowTitle();
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            // A folder picker with nothing selected answers its current folder; selecting an
            // entry would wait on the dialog's file model, which loads in the background.
            dialog->setDirectory(chosen);
            QCOMPARE(QDir::cleanPath(dialog->selectedFiles().value(0)), QDir::cleanPath(chosen));
            static_cast<QDialog*>(dialog)->accept();
        });
        select(0);
        const std::string before = form->session().document().projectParms().details.folder;
        editor<EllipsisEdit>(2)->ellipsisButton()->click();
        QCOMPARE(title, QString("Select Folder"));
        QCOMPARE(form->session().document().projectParms().details.folder,
                 QDir::toNativeSeparators(chosen).toStdString());
        // The keyboard is back in the cell, in an active window: the keys take the pick back
        // and bring it again.
        QTRY_COMPARE_WITH_TIMEOUT(focused(), cell(2), eventWait);
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->session().document().projectParms().details.folder, before);
        press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(form->session().document().projectParms().details.folder,
                 QDir::toNativeSeparators(chosen).toStdString());

        // A picker starts at the cell's folder, the nearest one of it that exists, else the
        // project folder.
        const QString project = QString::fromStdString(*installation / "Survey");
        QVERIFY(QDir().mkpath(project + "/P2"));
        QVERIFY(!form->session().document().setProjectDetails("Survey", 0, project.toStdString()));
        const struct {
            QString cell;
            QString start;
        } starts[] = {{project + "/P2", project + "/P2"},
                      {project + "/P2/not yet", project + "/P2"},
                      {project + "/nowhere/P2", project},
                      {"", project}};
        select(1);
        for (const auto& c : starts) {
            QString started;
            TestSupport::answerNextModal([&](QWidget* modal) {
                started = qobject_cast<QFileDialog*>(modal)->directory().absolutePath();
                qobject_cast<QDialog*>(modal)->reject();
            });
            editor<EllipsisEdit>(0)->setText(c.cell);
            editor<EllipsisEdit>(0)->lineEdit()->setPlaceholderText({});
            editor<EllipsisEdit>(0)->ellipsisButton()->click();
            QCOMPARE(QDir::cleanPath(started), QDir::cleanPath(c.start));
        }

        // A file cell names a file its sibling will create: any name, no overwrite question.
        bool newFile = false;
        TestSupport::answerNextModal([&](QWidget* modal) {
            title = modal->windowTitle();
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            newFile = dialog && dialog->acceptMode() == QFileDialog::AcceptSave &&
                      dialog->fileMode() == QFileDialog::AnyFile &&
                      dialog->testOption(QFileDialog::DontConfirmOverwrite);
            qobject_cast<QDialog*>(modal)->reject();
        });
        select(6);
        editor<EllipsisEdit>(4)->setText("kept.txt");
        editor<EllipsisEdit>(4)->ellipsisButton()->click();
        QCOMPARE(title, QString("Open File"));
        QVERIFY(newFile);
        QCOMPARE(editor<EllipsisEdit>(4)->text(), QString("kept.txt"));
    }

    void theProjectMenuPreviewsTheFilesWithoutWritingThem() {
        openForm();
        // Typed and not yet left: the preview takes what the grid shows, as the command does.
        select(0);
        editor<EllipsisEdit>(2)->setText(QString::fromStdString(*installation / "Survey"));
        auto* projectMenu = form->findChild<QMenu*>("ProjectMenu");
        auto* action = form->findChild<QAction*>("PreviewProjectFilesAction");
        QVERIFY(action && projectMenu->actions().contains(action));
        QCOMPARE(action->text(), QString("Pre&view Project Files..."));
        QStringList shown;
        TestSupport::answerNextModal([&shown](QWidget* modal) {
            auto* preview = qobject_cast<Gui::ProjectFilesPreviewDialog*>(modal);
            QVERIFY(preview);
            for (int row = 0; row < preview->filesTable()->rowCount(); ++row)
                shown << preview->filesTable()->item(row, 0)->text() + " " +
                             preview->filesTable()->item(row, 1)->text();
            preview->reject();
        });
        action->trigger();
        QStringList active;
        for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
            if (entry.hasProjectFile() &&
                App::isSiblingActive(form->session().document().projectParms(), entry.number))
                active << QString::fromStdString(App::siblingName(entry.number)) + " new file";
        }
        QVERIFY(!active.isEmpty());
        QCOMPARE(shown, active);
        // Nothing was written, the master project file included.
        QVERIFY(form->session().document().modified());
        QVERIFY(!QDir(QString::fromStdString(installation->programFolder(SiblingNumber::Quayline)))
                     .exists());
    }

    // Neither the preview nor Create Project Files changes the project: an active sibling stays
    // active, and an unchanged project keeps its title without "*".
    void thePreviewAndCreateNeverChangeTheProject() {
        openForm();
        QVERIFY(!form->session().document().setProjectDetails("Kept", 0, *installation / "Survey"));
        form->session().document().setSiblingActive(SiblingNumber::Larchet, true);
        QCOMPARE(form->session().fileKeeper().saveProject(), Utils::Outcome::Done);
        openForm(); // the saved project is the current one now
        Controllers::ProjectSession& controller = form->session();
        const App::ProjectParms saved = controller.document().projectParms();
        QVERIFY(App::isSiblingActive(saved, SiblingNumber::Larchet));
        select(0);
        QStringList shown;
        TestSupport::answerNextModal([&shown](QWidget* modal) {
            auto* preview = qobject_cast<Gui::ProjectFilesPreviewDialog*>(modal);
            QVERIFY(preview);
            for (int row = 0; row < preview->filesTable()->rowCount(); ++row)
                shown << preview->filesTable()->item(row, 0)->text();
            preview->reject();
        });
        form->findChild<QAction*>("PreviewProjectFilesAction")->trigger();
        QVERIFY(shown.contains("Larchet"));
        QCOMPARE(controller.document().projectParms(), saved);
        QVERIFY(!controller.document().modified());
        QVERIFY(!form->windowTitle().contains('*'));

        ui->script.defaultAnswer = Result::yes;
        form->findChild<QPushButton*>("CreateProjectButton")->click();
        QCOMPARE(controller.document().projectParms(), saved);
        QVERIFY(!form->windowTitle().contains('*'));
    }

    // A sibling's own edit is taken from the preview as an edit of the project, which undo takes
    // back.
    void aFilesValuesTakenFromThePreviewAreUndoneLikeAnEdit() {
        openForm();
        QVERIFY(
            !form->session().document().setProjectDetails("Taken", 0, *installation / "Survey"));
        form->session().document().setSiblingActive(SiblingNumber::Wendle, true);
        QCOMPARE(form->session().fileKeeper().saveProject(), Utils::Outcome::Done);
        ui->script.defaultAnswer = Result::yes;
        QCOMPARE(form->session().files().createProjectFiles(), Utils::Outcome::Done);
        openForm(); // the saved project is the current one now
        Controllers::ProjectDocument& document = form->session().document();
        const App::ProjectParms before = document.projectParms();
        const std::string path =
            App::projectFilePath(*Siblings::siblingEntry(SiblingNumber::Wendle), before,
                                 installation->programFolder(SiblingNumber::Wendle));
        std::string text = TestSupport::readFile(path);
        const std::string crs = "CRS_Code=" + std::to_string(before.wendle.crsCode);
        QVERIFY(text.find(crs) != std::string::npos);
        text.replace(text.find(crs), crs.size(), "CRS_Code=4230");
        TestSupport::writeFile(path, text);

        TestSupport::answerNextModal([](QWidget* modal) {
            auto* preview = qobject_cast<Gui::ProjectFilesPreviewDialog*>(modal);
            QVERIFY(preview);
            for (int row = 0; row < preview->filesTable()->rowCount(); ++row)
                if (preview->filesTable()->item(row, 0)->text() == "Wendle")
                    preview->filesTable()->selectRow(row);
            QVERIFY(preview->takeFileButton()->isEnabled());
            preview->takeFileButton()->click();
            QVERIFY(!preview->takeFileButton()->isEnabled());
            preview->reject();
        });
        form->findChild<QAction*>("PreviewProjectFilesAction")->trigger();
        QCOMPARE(document.projectParms().wendle.crsCode, 4230);
        QVERIFY(form->windowTitle().contains('*'));
        auto* undo = form->findChild<QUndoStack*>("UndoStack");
        QVERIFY(undo->canUndo());
        undo->undo();
        QCOMPARE(document.projectParms(), before);
    }

    // The tree and the launch buttons show each file as it is on disk, and follow a file that
    // a sibling saves and a master project that a command saves.
    void theTreeShowsEachFileAsItIsOnDisk() {
        // The window shows a change within a quarter of a second.
        openSavedProject("Watched");
        QTreeWidgetItem* quayline = node(1);
        auto* button = form->findChild<QToolButton*>("RunQuaylineButton");
        QTRY_VERIFY_WITH_TIMEOUT(quayline->toolTip(0).startsWith("Quayline project file: new file"),
                                 eventWait);
        ui->script.defaultAnswer = Result::yes;
        form->findChild<QPushButton*>("CreateProjectButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(
            quayline->toolTip(0).startsWith("Quayline project file: unchanged"), eventWait);
        QVERIFY(button->toolTip().startsWith("Quayline project file: unchanged"));

        const std::string path =
            App::projectFilePath(*Siblings::siblingEntry(SiblingNumber::Quayline),
                                 form->session().document().projectParms(),
                                 installation->programFolder(SiblingNumber::Quayline));
        std::string tuned = TestSupport::readFile(path);
        tuned.replace(tuned.find("VirtualShotInterval=5.00"), 24, "VirtualShotInterval=2.50");
        TestSupport::writeFile(path, tuned);
        QTRY_VERIFY_WITH_TIMEOUT(quayline->toolTip(0).startsWith("Quayline project file: changes"),
                                 eventWait);
        QVERIFY(button->toolTip().startsWith("Quayline project file: changes"));
        QVERIFY(quayline->toolTip(0).contains("Edited by another program"));

        // A command saves the master project: the unmodified window shows what it saved.
        Controllers::ProjectSession command(*ui);
        QVERIFY(!command.document().setProjectDetails("Watched", 5, *installation / "Survey"));
        QCOMPARE(command.fileKeeper().saveProject(), Utils::Outcome::Done);
        QTRY_COMPARE_WITH_TIMEOUT(form->session().document().projectParms().details.type, 5,
                                  eventWait);
        QCOMPARE(editor<QComboBox>(1)->currentText(),
                 QString::fromStdString(App::projectTypeName(5)));
    }

    void yesToAChangeOnDiskSavesAndTheQuestionIsAskedOnce() {
        openSavedProject("Watched");
        select(1);
        typeInto(6, "7");
        QCOMPARE(title(), QString("*Watched - QARN - Tallyport - 1.30"));
        // A save asked for while the question is open asks nothing more.
        int questions = 0;
        ui->script.whileShown = [&](const TestSupport::RecordedMessage&) {
            ++questions;
            menuItem("Save Project")->trigger();
        };
        ui->script.answers = {Result::yes};
        {
            Controllers::ProjectSession command(*ui);
            App::ProjectParms edited = command.document().projectParms();
            edited.wendle.crsCode = 25831;
            QVERIFY(!command.document().setProjectBlock(static_cast<int>(SiblingNumber::Wendle),
                                                        edited));
            QCOMPARE(command.fileKeeper().saveProject(), Utils::Outcome::Done);
        }
        QTRY_COMPARE_WITH_TIMEOUT(title(), QString("Watched - QARN - Tallyport - 1.30"), eventWait);
        ui->script.whileShown = nullptr;
        QCOMPARE(questions, 1);
        QVERIFY(ui->script.texts()[0].find("Yes saves your changes") != std::string::npos);
        const std::string bytes = TestSupport::readFile(App::masterProjectFilePath("Watched"));
        QVERIFY(bytes.find("SPSLineNumLength=7") != std::string::npos);
        QVERIFY(bytes.find("CRSCode=25831") != std::string::npos);
    }

    void theLaunchButtonsCarryTheirTagsAndMenus() {
        installation->install(SiblingNumber::Harrow);
        openForm();
        for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
            const SiblingNumber sibling = entry.number;
            const QString name = QString::fromStdString(App::siblingName(sibling));
            auto* button = form->findChild<QToolButton*>("Run" + name + "Button");
            QVERIFY(button);
            QCOMPARE(button->text(), name);
            QCOMPARE(button->property("sibling").toInt(), static_cast<int>(sibling));
            QVERIFY(!button->icon().isNull());
            QVERIFY(button->menu());
            const QString executable = QDir::toNativeSeparators(QString::fromStdString(
                App::siblingExecutablePath(installation->programFolder(sibling), sibling)));
            QVERIFY(button->toolTip().endsWith(executable));
            QCOMPARE(button->property("installed").toBool(), sibling == SiblingNumber::Harrow);

            emit button->menu()->aboutToShow();
            QVERIFY(form->dropDownProgram() == sibling);
            const QList<QAction*> actions = button->menu()->actions();
            QCOMPARE(actions.size(), 4);
            QCOMPARE(shown(actions[0]), QString("View User Manual"));
            QCOMPARE(actions[0]->isVisible(), sibling != SiblingNumber::Gorsey);
            QCOMPARE(shown(actions[1]), QString("View Release Notes"));
            QCOMPARE(shown(actions[2]), QString("Open Installation Folder"));
            QCOMPARE(shown(actions[3]), QString("Earlier Versions of the Project File..."));
            QCOMPARE(actions[3]->isVisible(), sibling != SiblingNumber::Gorsey);
        }
        // The drop-down's commands go to the program whose menu was opened last.
        auto* tillard = form->findChild<QToolButton*>("RunTillardButton");
        emit tillard->menu()->aboutToShow();
        tillard->menu()->actions()[2]->trigger();
        QCOMPARE(ui->script.texts(),
                 (std::vector<std::string>{"Unable to find folder:\n\n" +
                                           installation->programFolder(SiblingNumber::Tillard)}));
    }

    // The start-up keeps its course (a new project) and the user sees why.
    void aProjectThatCannotBeReopenedIsShownAsAnError() {
        const std::string broken = App::masterProjectFilePath("Broken");
        QVERIFY(Utils::forceFolders(broken));
        {
            App::Settings settings;
            settings.writeCurrentProject(broken);
        }
        openForm();
        QCOMPARE(ui->script.messages.size(), std::size_t(1));
        QCOMPARE(ui->script.messages[0].kind, App::MessageKind::Error);
        QVERIFY(ui->script.messages[0].text.starts_with(
            "Unable to open the master project file:\n\n    " + broken));
        QCOMPARE(statusText(), QString("Project: default"));
        QCOMPARE(App::Settings().readCurrentProject(), broken);
    }

    void theSlimLayoutAndBack() {
        openForm();
        // Without a stored layout the window opens as designed, with the title it has after a
        // switch.
        QCOMPARE(form->windowTitle(), QString("default - QARN - Tallyport - 1.30"));
        QCOMPARE(statusText(), QString("Project: default"));
        auto* layoutButton = form->findChild<QPushButton*>("LayoutButton");
        QCOMPARE(layoutButton->text(), QString("<< Hide &Details"));
        const int normalWidth = form->width();

        layoutButton->click();
        QVERIFY(form->isSlimView());
        QVERIFY(form->width() >= form->findChild<QWidget*>("LaunchPanel")->width() + 15);
        QVERIFY(wholeMenuBarShown());
        QCOMPARE(form->windowTitle(), QString("default"));
        QCOMPARE(statusText(), QString("Project: default"));
        QCOMPARE(layoutButton->text(), QString(">> Show &Details"));
        QVERIFY(!form->findChild<QWidget*>("MainPanel")->isVisible());

        layoutButton->click();
        QVERIFY(!form->isSlimView());
        QCOMPARE(form->width(), normalWidth);
        QVERIFY(wholeMenuBarShown());
        QCOMPARE(form->windowTitle(), QString("default - QARN - Tallyport - 1.30"));
        QCOMPARE(statusText(), QString("Project: default"));
        QCOMPARE(layoutButton->text(), QString("<< Hide &Details"));
    }

    void theLayoutAndRecentProjectsAreKeptBetweenRuns() {
        openForm();
        const int normalWidth = form->width();
        form->toggleLayout();
        form.reset();
        {
            App::Settings settings;
            QVERIFY(settings.readSlimView());
            // "default" was never saved, so it cannot be reopened from the list.
            QCOMPARE(settings.readRecentProjects(), std::vector<std::string>{});
        }
        openForm();
        QVERIFY(form->isSlimView());
        QCOMPARE(form->findChild<QPushButton*>("LayoutButton")->text(),
                 QString(">> Show &Details"));
        // The restored width is the slim one: showing the options again brings back the normal
        // width, not a window too narrow for the values.
        form->toggleLayout();
        QCOMPARE(form->width(), normalWidth);
    }

    void aResizedWindowKeepsItsSizeAfterARestart() {
        openForm();
        // Narrower and shorter than designed fits any screen the designed window fits.
        const QSize resized((form->minimumSizeHint().width() + form->width()) / 2,
                            (form->minimumSizeHint().height() + form->height()) / 2);
        QVERIFY(resized.width() < form->width());
        form->resize(resized);
        form.reset();
        openForm();
        QVERIFY(!form->isSlimView());
        QCOMPARE(form->size(), resized);
    }

    void theRecentMenuFollowsSavedAndOpenedProjects() {
        openForm();
        QMenu* recent = form->findChild<QMenu*>("RecentProjectsMenu");
        QVERIFY(!recent->menuAction()->isEnabled());
        QAction* save = nullptr;
        for (QAction* action : form->findChildren<QAction*>())
            if (shown(action) == "Save Project")
                save = action;
        QVERIFY(save);
        QCOMPARE(save->shortcut(), QKeySequence(QKeySequence::Save));
        for (const char* name : {"A", "B"}) {
            menuItem("New Project")->trigger();
            typeInto(0, name);
            save->trigger();
        }
        // A saved project is not renamed to the name of another.
        typeInto(0, "A");
        save->trigger();
        QCOMPARE(form->recentProjects(), (std::vector<std::string>{"B", "A"}));
        QCOMPARE(ui->script.messages.size(), 1u);
        QVERIFY(ui->script.texts()[0].starts_with("A master project file of that name exists"));
        QVERIFY(Utils::fileExists(App::masterProjectFilePath("B")));
        // A new project saved under the name of a saved one replaces it only when the user agrees.
        menuItem("New Project")->trigger();
        typeInto(0, "A");
        ui->script.messages.clear();
        ui->script.answers = {Result::no};
        save->trigger();
        QCOMPARE(ui->script.messages.size(), 1u);
        QCOMPARE(form->recentProjects(), (std::vector<std::string>{"B", "A"}));
        ui->script.answers = {Result::yes};
        save->trigger();
        ui->script.messages.clear();
        QCOMPARE(form->recentProjects(), (std::vector<std::string>{"A", "B"}));
        QVERIFY(recent->menuAction()->isEnabled());
        QCOMPARE(recent->actions().size(), 1);
        QCOMPARE(recent->actions()[0]->text(), QString("B"));

        // Opening a recent project offers to save unsaved changes first, as Open Project does.
        QVERIFY(!form->session().document().setProjectDetails("A", 3, {}));
        recent->actions()[0]->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(form->session().document().projectParms().details.name, std::string("B"));
        QCOMPARE(ui->script.texts(),
                 std::vector<std::string>{
                     "Current project has been changed, would you like to save it now?"});
        QCOMPARE(form->recentProjects(), (std::vector<std::string>{"B", "A"}));
        QCOMPARE(recent->actions()[0]->text(), QString("A"));
    }

    void theRecentListFindsEveryNameAgainAfterARestart() {
        openForm();
        QAction* save = nullptr;
        for (QAction* action : form->findChildren<QAction*>())
            if (shown(action) == "Save Project")
                save = action;
        QVERIFY(save);
        for (const char* name : {"Gone", "Line/01: test*?", "Other"}) {
            menuItem("New Project")->trigger();
            typeInto(0, name);
            save->trigger();
        }
        form.reset(); // the recent list is written as the window closes
        QVERIFY(
            std::filesystem::remove(Utils::Platform::toPath(App::masterProjectFilePath("Gone"))));
        openForm();
        QMenu* recent = form->findChild<QMenu*>("RecentProjectsMenu");
        QCOMPARE(recent->actions().size(), 2);
        // The menu shows the project's name; the list keeps its file's.
        QCOMPARE(recent->actions()[0]->text(), QString("Line/01: test*?"));

        recent->actions()[0]->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(form->session().document().projectParms().details.name,
                 std::string("Line/01: test*?"));
        QVERIFY(ui->script.messages.empty());

        // A gone file is said so and, when the user agrees, leaves the list; nothing is created.
        ui->script.answers = {Result::yes};
        QCOMPARE(recent->actions()[1]->text(), QString("Gone"));
        recent->actions()[1]->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(ui->script.messages.size(), 1u);
        QVERIFY(!Utils::fileExists(App::masterProjectFilePath("Gone")));
        QCOMPARE(form->session().document().projectParms().details.name,
                 std::string("Line/01: test*?"));
        QCOMPARE(form->recentProjects(), (std::vector<std::string>{"Line_01_ test__", "Other"}));
    }

    void aDroppedMasterProjectOpensAfterTheSaveQuestion() {
        openForm();
        QVERIFY(!form->session().document().setProjectDetails("Dropped", 2, {}));
        QCOMPARE(form->session().fileKeeper().saveProject(), Utils::Outcome::Done);
        const std::string path = App::masterProjectFilePath("Dropped");
        QVERIFY(!form->session().document().setProjectDetails("Edited", 0, {}));

        ui->script.answers = {Result::cancel};
        QVERIFY(dropFile(QString::fromStdString(path)));
        QCOMPARE(form->session().document().projectParms().details.name, std::string("Edited"));

        ui->script.answers = {Result::no};
        QVERIFY(dropFile(QString::fromStdString(path)));
        QCOMPARE(form->session().document().projectParms().details.name, std::string("Dropped"));
        QCOMPARE(statusText(), QString("Project: Dropped"));
        QCOMPARE(ui->script.texts().size(), 2u);
        QCOMPARE(form->recentProjects().front(), std::string("Dropped"));
        // Only a master project file is taken.
        TestSupport::writeFile(*installation / "notes.txt", "");
        QVERIFY(!dropFile(QString::fromStdString(*installation / "notes.txt")));
    }

    void closingAsksToSaveChangesAndCancelKeepsTheWindow() {
        openForm();
        QVERIFY(form->close()); // unchanged: closes without a question
        QVERIFY(ui->script.messages.empty());
        form->show();
        QVERIFY(!form->session().document().setProjectDetails("Changed", 0, {}));
        ui->script.answers = {Result::cancel};
        QVERIFY(!form->close());
        QVERIFY(form->isVisible());
        QCOMPARE(ui->script.texts().back(),
                 std::string("Current project has been changed, would you like to save it now?"));
        ui->script.answers = {Result::no};
        QVERIFY(form->close());
    }

    void helpAboutShowsTheBoxWithTheCaption() {
        openForm();
        form->toggleLayout();
        form->toggleLayout();
        QMenu* help = form->findChild<QMenu*>("HelpMenu");
        QStringList captions;
        for (QAction* action : help->actions())
            captions << (action->isSeparator() ? QString("-") : shown(action));
        QCOMPARE(captions,
                 (QStringList{"Manual", "Release Notes", "-", "Check For Updates", "About"}));
        help->actions().last()->trigger();
        QCOMPARE(ui->aboutCaptions, std::vector<std::string>{"QARN - Tallyport - 1.30"});
        QCOMPARE(ui->aboutInfos.back().productName, std::string("Tallyport"));
        QVERIFY(ui->aboutInfos.back().buildDay > 0); // the build's day, shown
    }

    void theStartupTimerRunsTheScheduledUpdateCheck() {
        {
            App::Settings settings;
            settings.writeUpdateCheckFrequency(Update::UpdateFrequency::always);
        }
        ui = std::make_unique<OfferingUserInterface>();
        ui->script.defaultAnswer = Result::no;
        openForm();
        const std::string question =
            "There is a new version available, would you like to see what's new?";
        QTRY_VERIFY_WITH_TIMEOUT(!ui->script.messages.empty(), eventWait);
        QCOMPARE(ui->script.texts(), std::vector<std::string>{question});
        App::Settings settings;
        QVERIFY(settings.keyExists("APPLICATION", "LastUpdateCheck"));
        QCOMPARE(settings.readUpdateCheckFrequency(), Update::UpdateFrequency::always);
    }

    void checkForUpdatesRunsTheManualCheck() {
        openForm();
        QMenu* help = form->findChild<QMenu*>("HelpMenu");
        help->actions()[3]->trigger();
        // The window's default link is offline here: the check says it could not ask.
        QCOMPARE(ui->script.texts(),
                 std::vector<std::string>{"The update server cannot be reached. Please check the "
                                          "internet connection and try again later."});
        QCOMPARE(ui->script.messages[0].kind, App::MessageKind::Warning);
        App::Settings settings;
        QVERIFY(settings.keyExists("APPLICATION", "LastUpdateCheck"));
    }

    void tabRunsThroughTheCellsRowByRowAndOnOutOfTheGrid() {
        openActiveForm();
        select(1); // five folders and two numbers
        tree()->setFocus(Qt::TabFocusReason);
        for (int row = 0; row < 7; ++row) {
            press(Qt::Key_Tab);
            QCOMPARE(focused(), cell(row));
        }
        press(Qt::Key_Tab);
        QCOMPARE(focused(), form->findChild<QPushButton*>("CreateProjectButton"));
        // The website link is one stop from either side, marked as it takes the focus.
        auto* website = form->findChild<QLabel*>("WebsiteLabel");
        press(Qt::Key_Tab);
        QCOMPARE(focused(), website);
        QCoreApplication::processEvents();
        press(Qt::Key_Tab);
        QCOMPARE(focused(), form->findChild<QToolButton*>("RunQuaylineButton"));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), website);
        QCoreApplication::processEvents();
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), form->findChild<QPushButton*>("CreateProjectButton"));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), cell(6));
        press(Qt::Key_Up);
        QCOMPARE(focused(), cell(5));
        // The row being edited shows it on its label.
        QCOMPARE(grid()->item(5, 0)->background(), grid()->palette().highlight());
        QCOMPARE(grid()->item(6, 0)->background(), grid()->palette().window());
        press(Qt::Key_Down);
        press(Qt::Key_Down); // the last row keeps the focus
        QCOMPARE(focused(), cell(6));
        cell(0)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), tree());

        // Every kind of cell is on the way; Up and Down pass a drop-down list without
        // changing it.
        select(2);
        tree()->setFocus(Qt::TabFocusReason);
        for (int row = 0; row < 4; ++row)
            press(Qt::Key_Tab);
        QVERIFY(qobject_cast<QCheckBox*>(focused()));
        select(0);
        cell(0)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Down);
        QCOMPARE(focused(), cell(1));
        press(Qt::Key_Down);
        QTRY_COMPARE_WITH_TIMEOUT(focused(), cell(2), eventWait);
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        QCOMPARE(focused(), cell(0));
        QCOMPARE(form->session().document().projectParms().details.type, 0);
        // Walking through the cells changes nothing.
        QVERIFY(!form->session().document().modified());
    }

    void escapeGivesACellBackItsValue() {
        openActiveForm();
        select(0);
        cell(0)->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(focused(), "North");
        press(Qt::Key_Escape);
        QCOMPARE(editor<QLineEdit>(0)->text(), QString("default"));
        press(Qt::Key_Tab);
        QCOMPARE(form->session().document().projectParms().details.name, std::string("default"));
        QVERIFY(!form->session().document().modified());

        // Once committed, a value is the one Escape gives back.
        cell(0)->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(focused(), "North");
        press(Qt::Key_Return);
        QTest::keyClicks(focused(), "ern");
        press(Qt::Key_Escape);
        QCOMPARE(editor<QLineEdit>(0)->text(), QString("North"));

        select(1);
        cell(4)->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(focused(), "/typed");
        press(Qt::Key_Escape);
        QCOMPARE(editor<EllipsisEdit>(4)->text(), QString());
        press(Qt::Key_Tab);
        QCOMPARE(form->session().document().projectParms().quayline.acousticOutputFolder,
                 std::string());
    }

    void theLaunchButtonsWorkByKeyboard() {
        openActiveForm();
        auto* tillard = form->findChild<QToolButton*>("RunTillardButton");
        QVERIFY(tillard->focusPolicy() & Qt::TabFocus);
        tillard->setFocus(Qt::TabFocusReason);
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } openers[] = {{Qt::Key_Down, Qt::AltModifier},
                       {Qt::Key_F4, Qt::NoModifier},
                       {Qt::Key_F10, Qt::ShiftModifier}};
        for (const auto& opener : openers) {
            // As the pointer left it when it went to the menu.
            tillard->setAttribute(Qt::WA_UnderMouse, true);
            QCOMPARE(menuOpenedBy([&] { press(opener.key, opener.modifiers); }), tillard->menu());
            QVERIFY(!tillard->underMouse());
        }
        // The platform turns the Menu key into a context menu request.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                  tillard->mapToGlobal(QPoint(5, 5)));
        QCOMPARE(menuOpenedBy([&] { QApplication::sendEvent(tillard, &menuKey); }),
                 tillard->menu());
        QVERIFY(form->dropDownProgram() == SiblingNumber::Tillard);

        // Space and Enter start the program (not installed here: the user is told so).
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            ui->script.messages.clear();
            press(key);
            QCOMPARE(ui->script.messages.size(), 1u);
            QVERIFY(ui->script.texts()[0].starts_with("Unable to find Tillard"));
        }
        // A held Enter starts it once.
        ui->script.messages.clear();
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(tillard, &held);
        QVERIFY(ui->script.messages.empty());
    }

    void theMenusOpenByTheirMnemonicsAndF10() {
        openActiveForm();
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            QString menu;
        } keys[] = {
            {Qt::Key_F, Qt::AltModifier, "FileMenu"},    {Qt::Key_E, Qt::AltModifier, "EditMenu"},
            {Qt::Key_P, Qt::AltModifier, "ProjectMenu"}, {Qt::Key_L, Qt::AltModifier, "LaunchMenu"},
            {Qt::Key_T, Qt::AltModifier, "ToolsMenu"},   {Qt::Key_H, Qt::AltModifier, "HelpMenu"},
            {Qt::Key_F10, Qt::NoModifier, "FileMenu"}};
        for (bool slim : {false, true}) {
            if (slim)
                form->toggleLayout();
            for (const auto& k : keys) {
                QMenu* opened =
                    menuOpenedBy([&] { QTest::keyClick(form.get(), k.key, k.modifiers); });
                QVERIFY2(opened, qPrintable(k.menu));
                QCOMPARE(opened->objectName(), k.menu);
            }
        }

        // The layout button has its own, clear of the menus'; a button pressed by its
        // mnemonic shows itself pressed for a moment first.
        QVERIFY(form->isSlimView());
        form->findChild<QPushButton*>("LayoutButton")->setFocus();
        QTest::keyClick(form.get(), Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!form->isSlimView(), eventWait);
        QTest::keyClick(form.get(), Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(form->isSlimView(), eventWait);

        // Every item has a mnemonic, and no two in one menu share theirs.
        QList<QList<QAction*>> menus = {form->menuBar()->actions()};
        for (QMenu* menu : form->findChildren<QMenu*>())
            if (menu->objectName() != "RecentProjectsMenu") // project names
                menus << menu->actions();
        for (const QList<QAction*>& actions : menus) {
            QSet<int> taken;
            for (QAction* action : actions) {
                if (action->isSeparator())
                    continue;
                const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
                QVERIFY2(!mnemonic.isEmpty(), qPrintable(action->text()));
                QVERIFY2(!taken.contains(mnemonic[0].toCombined()), qPrintable(action->text()));
                taken << mnemonic[0].toCombined();
            }
        }
    }

    void theTitleShowsTheProjectAndItsUnsavedChanges() {
        openForm();
        QCOMPARE(form->windowTitle(), QString("default - QARN - Tallyport - 1.30"));
        select(0);
        typeInto(0, "North");
        QCOMPARE(form->windowTitle(), QString("*North - QARN - Tallyport - 1.30"));
        form->toggleLayout();
        QCOMPARE(form->windowTitle(), QString("*North"));
        for (QAction* action : form->findChildren<QAction*>())
            if (shown(action) == "Save Project")
                action->trigger();
        QCOMPARE(form->windowTitle(), QString("North"));
        form->toggleLayout();
        QCOMPARE(form->windowTitle(), QString("North - QARN - Tallyport - 1.30"));
    }

    void undoAndRedoTakeBackEveryEditByKeyboard() {
        openActiveForm();
        const QString saved = title();
        const App::ProjectParms start = form->session().document().projectParms();
        select(0);
        typeInto(0, "North");
        QComboBox* types = editor<QComboBox>(1);
        types->setCurrentIndex(3);
        emit types->activated(3);
        node(4)->setCheckState(0, Qt::Checked);
        select(2);
        editor<QCheckBox>(3)->click();
        const App::ProjectParms edited = form->session().document().projectParms();
        QCOMPARE(menuItem("Undo Harrow Sequence no. from line name - from right")->isEnabled(),
                 true);

        // Back through the four edits, each shown where it was made.
        tree()->setFocus();
        const int shownAt[] = {2, 4, 0, 0};
        for (int node : shownAt) {
            press(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(form->selectedNode(), node);
        }
        QCOMPARE(form->session().document().projectParms(), start);
        QCOMPARE(title(), saved);
        QVERIFY(!form->session().document().modified());
        QVERIFY(!menuItem("Undo")->isEnabled());
        // And forward again by both redo keys.
        for (int i = 0; i < 4; ++i)
            press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form->session().document().projectParms(), edited);
        press(Qt::Key_Z, Qt::ControlModifier);
        press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(form->session().document().projectParms(), edited);
        QCOMPARE(title(), "*North - QARN - Tallyport - 1.30");

        // In a cell, Ctrl+Z takes back the typing first, then the project's edits.
        select(0);
        cell(0)->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(focused(), "ern");
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor<QLineEdit>(0)->text(), QString("North"));
        QCOMPARE(form->session().document().projectParms(), edited);
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->session().document().projectParms().harrow.seq.fromRight, true);
        // From the menu, a cell's text not committed yet is the step that Undo takes back and
        // Redo brings again.
        const App::ProjectParms kept = form->session().document().projectParms();
        // A folder the input rules take on every platform.
        const std::string typed = *installation / "typed";
        select(1);
        editor<EllipsisEdit>(0)->lineEdit()->setText(QString::fromStdString(typed));
        const QList<QAction*> steps = form->findChild<QMenu*>("EditMenu")->actions();
        steps[0]->trigger();
        QCOMPARE(form->session().document().projectParms(), kept);
        QCOMPARE(editor<EllipsisEdit>(0)->text(), QString());
        steps[1]->trigger();
        QCOMPARE(form->session().document().projectParms().quayline.p2Folder, typed);
        // A project opened or made afresh has nothing to undo.
        menuItem("New Project")->trigger();
        QVERIFY(!form->findChild<QUndoStack*>("UndoStack")->canUndo());
    }

    void theMenusCarryEveryCommandWithItsKey() {
        openActiveForm();
        const struct {
            QString caption;
            QList<QKeySequence> keys;
        } items[] = {
            {"Exit", {QKeySequence("Ctrl+Q")}},
            {"Undo", {QKeySequence::Undo}},
            {"Redo", {QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}},
            {"Save Project As...", {QKeySequence("Ctrl+Shift+S")}},
            {"Rename Project...", {}},
            {"Delete Project...", {}},
            {"Create Project Files", {QKeySequence("Ctrl+R")}},
            {"Preview Project Files...", {}},
            {"Manual", {QKeySequence("F1")}},
        };
        for (const auto& item : items) {
            QAction* action = menuItem(item.caption);
            QVERIFY2(action, qPrintable(item.caption));
            QCOMPARE(action->shortcuts(), item.keys);
        }
        // A project not yet on disk has no file to rename or delete.
        QVERIFY(!menuItem("Rename Project...")->isEnabled());
        QVERIFY(!menuItem("Delete Project...")->isEnabled());

        // The keys reach their commands: Create asks for a folder, the manual is not there.
        press(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(ui->script.texts(), std::vector<std::string>{"Please specify a project folder."});
        ui->script.messages.clear();
        press(Qt::Key_F1);
        QCOMPARE(ui->script.messages.size(), 1u);
        QVERIFY(ui->script.texts()[0].starts_with("Unable to find file"));

        // The Launch menu: every sibling of the table, only the installed ones enabled when it
        // opens (its key is tried with the other menus').
        installation->install(SiblingNumber::Harrow);
        QMenu* launch = form->findChild<QMenu*>("LaunchMenu");
        emit launch->aboutToShow();
        QCOMPARE(launch->actions().size(), static_cast<qsizetype>(Siblings::siblingTable().size()));
        for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
            const QString name = QString::fromStdString(App::siblingName(entry.number));
            QAction* action = menuItem(name);
            QVERIFY2(action && action->menu() == nullptr, qPrintable(name));
            QCOMPARE(action->isEnabled(), entry.number == SiblingNumber::Harrow);
        }

        // Ctrl+Q closes the window.
        QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!form->isVisible());
    }

    void aFirstStartSaysWhatToDoFirst() {
        openActiveForm();
        auto* notice = form->findChild<QWidget*>("NoProgramsNotice");
        QVERIFY(notice->isVisible());
        QVERIFY(notice->findChild<QLabel*>()->text().contains("Tools > Options"));
        installation->install(SiblingNumber::Quayline);
        form->findChild<QPushButton*>("NoProgramsOptionsButton")->click();
        QCOMPARE(ui->optionsShown, 1);
        QVERIFY(!notice->isVisible());
    }

    void aNewProjectIsNamedFirstAndItsFolderFollowsTheName() {
        const std::string base = *installation / "Surveys";
        App::Settings().writeDefaultProjectPath(base);
        openActiveForm();
        menuItem("New Project")->trigger();
        QCOMPARE(focused(), cell(0));
        QCOMPARE(editor<QLineEdit>(0)->selectedText(), QString("default"));
        QTest::keyClicks(focused(), "North");
        const QString north = QString::fromStdString(Utils::joinPath(base, "North"));
        QCOMPARE(editor<EllipsisEdit>(2)->text(), north);
        press(Qt::Key_Tab);
        QCOMPARE(form->session().document().projectParms().details.folder, north.toStdString());
        // One undo takes the name and the folder back together.
        tree()->setFocus();
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->session().document().projectParms().details.folder,
                 Utils::joinPath(base, "default"));
    }

    void saveAsRenameAndDeleteKeepTheRecentListTrue() {
        openForm();
        select(0);
        typeInto(0, "North");
        menuItem("Save Project")->trigger();
        answerPromptWith("South");
        menuItem("Save Project As...")->trigger();
        QCOMPARE(form->session().document().projectParms().details.name, std::string("South"));
        QVERIFY(Utils::fileExists(App::masterProjectFilePath("North")));
        QCOMPARE(form->recentProjects(), (std::vector<std::string>{"South", "North"}));
        QVERIFY(menuItem("Rename Project...")->isEnabled());

        answerPromptWith("East");
        menuItem("Rename Project...")->trigger();
        QVERIFY(!Utils::fileExists(App::masterProjectFilePath("South")));
        QCOMPARE(form->recentProjects(), (std::vector<std::string>{"East", "North"}));
        QCOMPARE(statusText(), QString("Project: East"));

        ui->script.answers = {Result::yes};
        menuItem("Delete Project...")->trigger();
        QVERIFY(!Utils::fileExists(App::masterProjectFilePath("East")));
        QCOMPARE(form->recentProjects(), std::vector<std::string>{"North"});
        QCOMPARE(form->session().document().projectParms().details.name, std::string("default"));
    }

    void saveAsAsksForTheFolderAndARefusedNameKeepsItsDialog() {
        const std::string base = *installation / "Surveys";
        App::Settings().writeDefaultProjectPath(base);
        openForm();
        menuItem("New Project")->trigger();
        typeInto(0, "North");
        menuItem("Save Project")->trigger();
        const auto in = [&](const char* name) {
            return QString::fromStdString(Utils::joinPath(base, name));
        };
        // The copy's folder is proposed below the default one and follows the name typed; a
        // folder that another project names is said so, and No keeps what was typed.
        TestSupport::answerNextModal([&](QWidget* modal) {
            auto* name = modal->findChild<QLineEdit*>("Edit1");
            auto* folder = modal->findChild<QLineEdit*>("Edit2");
            QCOMPARE(folder->text(), in("North"));
            name->setText("South");
            QCOMPARE(folder->text(), in("South"));
            folder->setText(in("North"));
            ui->script.messages.clear();
            ui->script.answers = {Result::no};
            modal->findChild<QPushButton*>("OkButton")->click();
            QVERIFY(modal->isVisible());
            QCOMPARE(name->text(), QString("South"));
            QCOMPARE(ui->script.messages.size(), 1u);
            QVERIFY(ui->script.texts()[0].find("is the project folder of \"North\" as well") !=
                    std::string::npos);
            folder->setText(in("South"));
            modal->findChild<QPushButton*>("OkButton")->click();
        });
        menuItem("Save Project As...")->trigger();
        QCOMPARE(QString::fromStdString(form->session().document().projectParms().details.folder),
                 in("South"));
        QVERIFY(Utils::fileExists(App::masterProjectFilePath("North")));

        // The name of a saved project edited in the grid is a rename when saved; the folder its
        // name gave, not made yet, follows.
        typeInto(0, "West");
        menuItem("Save Project")->trigger();
        QVERIFY(!Utils::fileExists(App::masterProjectFilePath("South")));
        QVERIFY(Utils::fileExists(App::masterProjectFilePath("West")));
        QCOMPARE(form->recentProjects(), (std::vector<std::string>{"West", "North"}));
        QCOMPARE(title(), QString("West - QARN - Tallyport - 1.30"));
        QCOMPARE(editor<EllipsisEdit>(2)->text(), in("West"));

        // A name that is taken keeps the Rename dialog open with what was typed.
        TestSupport::answerNextModal([&](QWidget* modal) {
            auto* name = modal->findChild<QLineEdit*>("Edit1");
            name->setText("North");
            ui->script.messages.clear();
            modal->findChild<QPushButton*>("OkButton")->click();
            QVERIFY(modal->isVisible());
            QCOMPARE(name->text(), QString("North"));
            QVERIFY(ui->script.texts()[0].starts_with("A master project file of that name"));
            modal->findChild<QPushButton*>("CancelButton")->click();
        });
        menuItem("Rename Project...")->trigger();
        QVERIFY(Utils::fileExists(App::masterProjectFilePath("West")));
        QCOMPARE(form->session().document().projectParms().details.name, std::string("West"));
    }

    // The options give way to the actions beside and below them: at its smallest the window
    // keeps a value column that shows a path's ends, and the grid brings each cell into view
    // as the keyboard reaches it.
    void atItsSmallestTheWindowShowsEveryLabelAndValue() {
        openActiveForm();
        form->resize(1, 1);
        QCOMPARE(form->size(), form->minimumSize());
        // A path longer than its place shows both of its ends, and its tip holds it whole.
        const QString folder = QDir::toNativeSeparators(QString::fromStdString(
            *installation / "surveys/2027/a project folder that no cell is wide enough for"));
        select(0);
        EllipsisEdit* folderCell = editor<EllipsisEdit>(2);
        folderCell->lineEdit()->setText(folder);
        emit folderCell->edited();
        QCOMPARE(form->session().document().projectParms().details.folder, folder.toStdString());
        QCOMPARE(folderCell->lineEdit()->toolTip(), folder);
        auto* shown = form->findChild<QLabel*>("ProjectFolderLabel");
        QCOMPARE(shown->toolTip(), folder);
        QVERIFY(shown->text().contains(QChar(0x2026)));
        QVERIFY(shown->text().startsWith(folder.left(4)) && shown->text().endsWith("for"));
        for (int node : {0, 1, 2, 5, 6}) {
            select(node);
            QVERIFY(grid()->columnWidth(1) >= 160);
            for (int row = 0; row < grid()->rowCount(); ++row) {
                if (!grid()->cellWidget(row, 1))
                    continue;
                cell(row)->setFocus(Qt::TabFocusReason);
                const QWidget* editor = grid()->cellWidget(row, 1);
                const QRect place(editor->mapTo(grid()->viewport(), QPoint(0, 0)), editor->size());
                QVERIFY2(grid()->viewport()->rect().contains(place), qPrintable(label(row)));
            }
            for (int row = 0; row < grid()->rowCount(); ++row) {
                const QTableWidgetItem* item = grid()->item(row, 0);
                // The tooltip holds the label in full and, on a field's row, what the sibling
                // does with the value.
                const bool field = item->text() != QLatin1String(Controllers::notInUseText);
                const QString label = field ? item->text().toHtmlEscaped() : item->text();
                QVERIFY2(item->toolTip().contains(label) &&
                             (item->toolTip().size() > item->text().size() + 20) == field,
                         qPrintable(item->toolTip()));
                // A label too long for its column wraps onto a row tall enough for it.
                const QRect lines = grid()->fontMetrics().boundingRect(
                    QRect(0, 0, grid()->columnWidth(0) - 12, 1000), Qt::TextWordWrap, item->text());
                QVERIFY2(grid()->rowHeight(row) >= lines.height(), qPrintable(item->text()));
            }
        }
        for (QToolButton* button : form->findChildren<QToolButton*>())
            if (button->objectName().startsWith("Run"))
                QVERIFY2(button->height() >= button->sizeHint().height() &&
                             button->width() >= button->sizeHint().width(),
                         qPrintable(button->objectName()));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
