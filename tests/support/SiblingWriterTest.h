#ifndef TALLYPORT_TESTS_SIBLINGWRITERTEST_H
#define TALLYPORT_TESTS_SIBLINGWRITERTEST_H

// The base of a sibling writer's tests: each test gets its own folder, a project manager over
// the sibling table that answers questions from `messages`, and the sample master project it
// was given.

#include "App/ProjectManager.h"
#include "Ini/IniSettings.h"
#include "ScriptedMessages.h"
#include "Siblings/SiblingTable.h"
#include "TestFiles.h"
#include "Utils/FileResult.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace TestSupport {

// Writes one sibling's file as "Create Project Files" does, without the summary and the
// folders: its path, or the empty text when the file does not hold the text (declined, failed).
std::string createProjectFile(App::ProjectManager& manager, App::SiblingNumber sibling,
                              const App::ProjectParms& project, const std::string& programFolder);

// Runs a model's key writer over the file at `path` in memory and saves the result.
template <class Store = Ini::IniSettings>
Utils::FileResult
writeKeysOver(const std::string& path,
              const std::type_identity_t<std::function<void(Store&)>>& writeKeys) {
    std::optional<std::string> existing;
    if (Utils::FileResult read = Ini::readStoreFile(path, existing); !read.ok())
        return read;
    Store ini(Ini::IniSettings::FileBytes{existing.value_or(std::string())});
    writeKeys(ini);
    std::string text;
    if (Utils::FileResult rendered = ini.render(text); !rendered.ok())
        return rendered;
    return Ini::saveStoreFile(path, text);
}

class SiblingWriterTest : public ::testing::Test {
protected:
    explicit SiblingWriterTest(App::ProjectParms sample) : project(std::move(sample)) {}

    TempFolder temp;
    ScriptedMessages messages;
    App::ProjectManager manager{messages, Siblings::siblingTable()};
    App::ProjectParms project;
};

} // namespace TestSupport

#endif
