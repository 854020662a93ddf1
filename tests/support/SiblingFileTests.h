#ifndef TALLYPORT_TESTS_SIBLINGFILETESTS_H
#define TALLYPORT_TESTS_SIBLINGFILETESTS_H

// The tests every sibling with a project file passes: its file as "Create Project Files" writes
// it new, over an older file and where it cannot be written. A sibling's own tests include this
// once and instantiate SiblingFileTest with its SiblingFile.

#include "App/InputRules.h"
#include "App/ProjectEditing.h"
#include "App/ProjectManager.h"
#include "ScriptedMessages.h"
#include "Siblings/SiblingTable.h"
#include "TestFiles.h"
#include "Utils/DateTime.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace TestSupport {

using App::ProjectParms;
using App::SiblingNumber;

// What a sibling's file is made of, given by the sibling's own tests and not taken from the
// table, so that a table entry that goes wrong shows.
struct SiblingFile {
    App::SiblingNumber sibling;
    const char* fixture;
    const char* path; // below the test's folder, names joined by '/'
    std::string_view summaryEnd = "\n\n";
    // An overwrite keeps the keys and sections the sibling does not write.
    bool keepsForeignKeys = true;
    // An old file is also copied to ".bak", which the sibling reads.
    bool keepsBakCopy = false;
    // The sample master project's values. Folders the command creates lie in the test's
    // folder; other folders are only named in the file, and with no project folder set the
    // command creates none.
    void (*sample)(App::ProjectParms& project, const TempFolder& temp);
};

struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys;
};

// The sections of an INI text with their keys, read apart from the program's own store.
std::vector<Section> sectionsOf(const std::string& text) {
    std::vector<Section> sections;
    for (const std::string& line : TestSupport::linesOf(text)) {
        if (line.starts_with('[') && line.ends_with(']'))
            sections.push_back({line.substr(1, line.size() - 2), {}});
        else if (const std::size_t equals = line.find('=');
                 equals != std::string::npos && !sections.empty())
            sections.back().keys.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
    return sections;
}

// Every value by "[section]key".
std::map<std::string, std::string> valuesOf(const std::vector<Section>& sections) {
    std::map<std::string, std::string> values;
    for (const Section& section : sections) {
        for (const auto& [key, value] : section.keys)
            values["[" + section.name + "]" + key] = value;
    }
    return values;
}

// A file as an older version or the crew left it: the sections in another order, every value
// changed, a key of the crew's own in each section, and a section of the crew's own.
std::string olderFile(const std::vector<Section>& sections) {
    std::string text = "[Crew Notes]\nSeen=1\n\n";
    for (auto section = sections.rbegin(); section != sections.rend(); ++section) {
        text += "[" + section->name + "]\n";
        for (const auto& [key, value] : section->keys)
            text += key + "=tuned by hand\n";
        text += "Crew Note=kept\n\n";
    }
    return text;
}

// Each sibling's file as "Create Project Files" writes it, over a project where that sibling
// alone is active and its program folder alone is set.
class SiblingFileTest : public ::testing::TestWithParam<SiblingFile> {
protected:
    void SetUp() override {
        file = &GetParam();
        ASSERT_NE(Siblings::siblingEntry(file->sibling), nullptr);
        file->sample(project, temp);
        for (const App::SiblingEntry& other : Siblings::siblingTable())
            App::setSiblingActive(project, other.number, other.number == entry().number);
        std::string relative = file->path;
        std::ranges::replace(relative, '/', Utils::pathDelimiter);
        path = temp / relative;
        // The fixtures' placeholders: the project folder, Thornet's output folder, today.
        fixture = TestSupport::fixtureWith(file->fixture,
                                           {{"{F}", project.details.folder},
                                            {"{PROJECT}", project.details.folder},
                                            {"{OUTPUT}", project.thornet.outputFolder},
                                            {"{TODAY}", Utils::toIso8601(Utils::today())}});
    }

    const App::SiblingEntry& entry() const { return *Siblings::siblingEntry(file->sibling); }
    std::string name() const { return App::siblingName(entry().number); }

    Utils::Outcome create(int answer) {
        messages.defaultAnswer = answer;
        App::ProjectManager manager(messages, Siblings::siblingTable());
        App::ProgramFolders folders;
        folders.set(entry().number, temp / name());
        return manager.createAllProjectFiles(project, folders);
    }
    // The closing message's list of this one file under `heading`.
    std::string listed(const std::string& heading) const {
        return heading + name() + ": \n" + path + std::string(file->summaryEnd);
    }
    std::string createdSummary() const {
        return listed("The following project files have been created:\n\n");
    }
    void expectOverwriteQuestion(const TestSupport::RecordedMessage& message) const {
        EXPECT_EQ(message.kind, App::MessageKind::Warning);
        EXPECT_TRUE(message.text.starts_with(name() + " project file already exists:\n\n    " +
                                             path + "\n\nIt changes "))
            << message.text;
        EXPECT_TRUE(message.text.ends_with(" keys.\n\nDo you want to overwrite it?"))
            << message.text;
        EXPECT_EQ(message.buttons, App::MessageButtons::yesYesToAllNoCancel);
    }
    void expectWriteFailure() {
        EXPECT_EQ(create(App::MessageResult::ok), Utils::Outcome::Told);
        ASSERT_EQ(messages.messages.size(), 2u);
        EXPECT_EQ(messages.messages[0].kind, App::MessageKind::Error);
        EXPECT_TRUE(
            messages.messages[0].text.starts_with("Unable to write file:\n\n    " + path + "\n\n"))
            << messages.messages[0].text;
        EXPECT_EQ(messages.messages[1].text,
                  "No project files were created.\n\n" +
                      listed("The following project files could not be written:\n\n"));
    }

    TempFolder temp;
    TestSupport::ScriptedMessages messages;
    App::ProjectParms project;
    const SiblingFile* file = nullptr;
    std::string path;
    std::string fixture;
};

TEST_P(SiblingFileTest, ANewFileEqualsItsFixture) {
    EXPECT_EQ(create(App::MessageResult::ok), Utils::Outcome::Done);
    ASSERT_TRUE(Utils::fileExists(path));
    EXPECT_EQ(readFile(path), fixture);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{createdSummary()});
}

TEST_P(SiblingFileTest, AnAcceptedOverwriteKeepsABackupAndWritesEveryKey) {
    const std::vector<Section> expected = sectionsOf(fixture);
    const std::string old = olderFile(expected);
    TestSupport::writeFile(path, old);

    EXPECT_EQ(create(App::MessageResult::yes), Utils::Outcome::Done);

    ASSERT_EQ(messages.messages.size(), 2u);
    expectOverwriteQuestion(messages.messages[0]);
    EXPECT_EQ(messages.messages[1].text,
              listed("The following project files have been updated (each old file is kept with "
                     "\"._bak\" appended):\n\n"));
    EXPECT_EQ(readFile(path + "._bak"), old);
    if (file->keepsBakCopy) {
        EXPECT_EQ(readFile(path + ".bak"), old);
    } else {
        EXPECT_FALSE(Utils::fileExists(path + ".bak"));
    }
    if (!file->keepsForeignKeys) {
        EXPECT_EQ(readFile(path), fixture);
        return;
    }
    // Every key holds what a new file holds, and the crew's own keys and section stay.
    std::map<std::string, std::string> kept = valuesOf(expected);
    for (const Section& section : expected)
        kept["[" + section.name + "]Crew Note"] = "kept";
    kept["[Crew Notes]Seen"] = "1";
    EXPECT_EQ(valuesOf(sectionsOf(readFile(path))), kept);
}

TEST_P(SiblingFileTest, ADeclinedOverwriteLeavesTheFileAlone) {
    const std::string old = olderFile(sectionsOf(fixture));
    TestSupport::writeFile(path, old);

    EXPECT_EQ(create(App::MessageResult::no), Utils::Outcome::Done);

    ASSERT_EQ(messages.messages.size(), 2u);
    expectOverwriteQuestion(messages.messages[0]);
    EXPECT_EQ(messages.messages[1].text,
              "No project files were created.\n\n" +
                  listed("The following project files were kept as they were, as you answered "
                         "No:\n\n"));
    EXPECT_EQ(readFile(path), old);
    EXPECT_FALSE(Utils::fileExists(path + "._bak"));
    EXPECT_FALSE(Utils::fileExists(path + ".bak"));
}

TEST_P(SiblingFileTest, AFileInPlaceOfItsFolderIsReportedAsFailed) {
    const std::string folder = Utils::directoryOf(path);
    TestSupport::writeFile(folder, "a file, not a folder");
    expectWriteFailure();
    EXPECT_FALSE(Utils::fileExists(path));
    EXPECT_EQ(readFile(folder), "a file, not a folder");
}

TEST_P(SiblingFileTest, AFolderInPlaceOfTheFileIsReportedAsFailed) {
    ASSERT_TRUE(Utils::forceFolders(path));
    expectWriteFailure();
    EXPECT_TRUE(Utils::folderExists(path));
}

// The input rules bound the name so that every file made from it, backups included, is one
// that the file system holds.
TEST_P(SiblingFileTest, TheLongestProjectNameGivesFilesThatSave) {
    project.details.name = std::string(App::maxProjectNameSize, 'n');
    const std::string longPath = App::projectFilePath(entry(), project, temp / name());
    (void)create(App::MessageResult::yes);
    TestSupport::writeFile(longPath, "[MINE]\nA=1\n");
    messages.messages.clear();

    (void)create(App::MessageResult::yes);

    EXPECT_EQ(messages.messages.back().kind, App::MessageKind::Information)
        << messages.messages.back().text;
    EXPECT_EQ(readFile(longPath + "._bak"), "[MINE]\nA=1\n");
    EXPECT_EQ(Utils::fileExists(longPath + ".bak"), file->keepsBakCopy);
}

} // namespace TestSupport

#endif
