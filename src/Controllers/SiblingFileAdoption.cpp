// A sibling's own edits of its file: taken into the master project on request, and never
// overwritten by a launch without a question whose default keeps them.

#include "App/MessageService.h"
#include "App/ProjectEditing.h"
#include "Controllers/MainFormController.h"
#include "Controllers/UserInterface.h"
#include "Ini/IniChanges.h"
#include "Siblings/SiblingFileKeys.h"
#include "Siblings/SiblingTable.h"
#include "Utils/StringUtils.h"

#include <algorithm>

namespace Controllers {

namespace MessageButtons = App::MessageButtons;
namespace MessageResult = App::MessageResult;
using App::FileKeyValue;
using App::SiblingNumber;

namespace {

// "    SECTION.Key (from FIELDSECTION.FieldKey)", one a line.
std::string listed(const std::vector<FileKeyValue>& values) {
    std::string text;
    for (const FileKeyValue& value : values)
        text += "    " + value.name() + " (from " + value.fieldName() + ")\n";
    return text;
}

// The keys whose file's value can be taken and differs from what the master project writes.
std::vector<FileKeyValue> differingAdoptable(const std::vector<FileKeyValue>& values) {
    std::vector<FileKeyValue> chosen;
    std::ranges::copy_if(values, std::back_inserter(chosen), [](const FileKeyValue& value) {
        return value.adoptable() && value.differs();
    });
    return chosen;
}

} // namespace

// Asks siblingFileInput for the sibling's entry and paths, then plans the master project's file
// from them. A read failure shows an error and a missing file a warning, and either gives nothing.
// Otherwise it returns the file's path with each key the sibling's file holds, comparing the file
// as it exists against the text the master project would write.
std::optional<MainFormController::SiblingFileValues>
MainFormController::siblingFileValues(SiblingNumber sibling) {
    const std::optional<SiblingFileInput> file = siblingFileInput(sibling);
    if (!file)
        return std::nullopt;
    const std::string& programFolder = file->input.folders.of(sibling);
    const App::PlannedFile planned =
        projectManager_->planProjectFile(*file->entry, file->input.used, programFolder);
    const std::string name = App::siblingName(sibling);
    if (!planned.result.ok()) {
        ui_.showError("Unable to read the " + name + " project file:\n\n    " + planned.path +
                      "\n\n" + planned.result.error);
        return std::nullopt;
    }
    // Only a file already on disk has values of its own to take.
    if (!planned.exists) {
        ui_.showWarning("The " + name + " project file does not exist yet:\n\n    " + planned.path);
        return std::nullopt;
    }
    return SiblingFileValues{planned.path, App::compareFileKeys(Siblings::siblingFileKeys(sibling),
                                                                planned.existing, planned.text)};
}

// All or nothing: the first named key that the master project does not write, or that cannot be
// taken, shows an error and returns false before anything reaches the project. Names match without
// regard to case, so "section.key" finds SECTION.Key. An empty list takes every key that can be
// taken and differs.
bool MainFormController::adoptSiblingFile(SiblingNumber sibling,
                                          const std::vector<std::string>& keys) {
    std::optional<SiblingFileValues> file = siblingFileValues(sibling);
    if (!file)
        return false;
    const std::string name = App::siblingName(sibling);
    std::vector<FileKeyValue> chosen;
    for (const std::string& key : keys) {
        const auto found = std::ranges::find_if(file->keys, [&key](const FileKeyValue& value) {
            return Utils::equalsIgnoreCase(value.name(), key);
        });
        if (found == file->keys.end()) {
            ui_.showError("The master project writes no key " + key + " in the " + name +
                          " project file; nothing was taken.");
            return false;
        }
        // A key that can be taken is chosen even when its value already matches. adoptFileValues
        // then leaves it out of the report of what was taken.
        if (!found->adoptable()) {
            ui_.showError(found->name() + " of the " + name + " project file is " +
                          std::string(App::notAdoptableText) + " (it comes from " +
                          found->fieldName() + "); nothing was taken.");
            return false;
        }
        chosen.push_back(*found);
    }
    // Only an empty request falls back to the differing, adoptable keys; the loop above added
    // nothing in that case.
    if (keys.empty())
        chosen = differingAdoptable(file->keys);
    return adoptFileValues(name, file->keys, chosen);
}

// Works on a copy of the project, so a refusal leaves project_ as it was. Only after the report is
// shown does takeEdit put the copy in place. The report lists the chosen keys whose values differ,
// then any derived keys that differ but cannot be taken.
bool MainFormController::adoptFileValues(const std::string& name,
                                         const std::vector<FileKeyValue>& values,
                                         const std::vector<FileKeyValue>& chosen) {
    App::ProjectParms adopted = project_;
    // The refusal converts to true when App::adoptFileValues rejects a value; its owner and
    // describe() name which one.
    if (const App::InputRefusal refusal = App::adoptFileValues(adopted, chosen, values)) {
        ui_.showError("The values of the " + name +
                      " project file were not taken: " + refusal.owner + " " + refusal.describe());
        return false;
    }
    std::string taken;
    for (const FileKeyValue& value : chosen) {
        // A key missing from the file is reported with an empty value.
        if (value.differs())
            taken += "    " + value.name() + "=" + value.inFile.value_or("") + " (into " +
                     value.fieldName() + ")\n";
    }
    std::vector<FileKeyValue> derived;
    std::ranges::copy_if(values, std::back_inserter(derived), [](const FileKeyValue& value) {
        return value.key->source == App::KeySource::Derived && value.differs();
    });
    // With nothing differing among the chosen keys, the message says the project already holds the
    // file's values rather than listing an empty set.
    std::string text = taken.empty()
                           ? "The master project holds the " + name + " project file's values.\n"
                           : "Taken from the " + name + " project file:\n\n" + taken;
    if (!derived.empty())
        text +=
            "\nDiffering, but " + std::string(App::notAdoptableText) + ":\n\n" + listed(derived);
    ui_.showInformation(text);
    takeEdit(std::move(adopted));
    return true;
}

// True only for a file with changes whose current content is not, by the history, what this
// program last wrote there.
bool MainFormController::holdsOthersEdits(const App::FilePreview& file) const {
    return file.state == App::PreviewState::Changes &&
           !history_.isLastWrite(file.path, file.existing);
}

// Maps the dialog's answer onto the yes/no/cancel of a question about an out-of-date file. A no
// from the dialog becomes yes (write the file), and any answer other than yes, no or cancel
// becomes no (start as it is). A yes takes the file's values.
int MainFormController::askAboutSiblingEdits(const App::PlannedFile& file) {
    const SiblingNumber sibling = file.sibling->number;
    const std::string name = App::siblingName(sibling);
    const std::string text =
        name + " project file was changed by another program since Tallyport last wrote it:\n\n" +
        "    " + file.path +
        "\n\nTake the file's values into the master project, overwrite the file from the "
        "master project, or start " +
        name + " with the file as it is?";
    const int answer = ui_.showDetailedMessage(App::MessageKind::Warning, text,
                                               Ini::describeRewrite(file.existing, file.text),
                                               MessageButtons::takeOverwriteKeepCancel);
    if (answer == MessageResult::no)
        return MessageResult::yes;
    if (answer == MessageResult::cancel)
        return MessageResult::cancel;
    if (answer != MessageResult::yes)
        return MessageResult::no;
    const std::vector<FileKeyValue> values =
        App::compareFileKeys(Siblings::siblingFileKeys(sibling), file.existing, file.text);
    // The sibling starts on the saved project, so what is taken is saved.
    if (adoptFileValues(name, values, differingAdoptable(values)) && (!modified_ || saveProject()))
        return MessageResult::no;
    // A refused take or a failed save stops the launch rather than starting the sibling on a
    // project that lacks the taken values.
    return MessageResult::cancel;
}

} // namespace Controllers
