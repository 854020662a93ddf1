#ifndef TALLYPORT_TESTS_SIBLINGWRITERTEST_H
#define TALLYPORT_TESTS_SIBLINGWRITERTEST_H

// The base of a sibling writer's tests: each test gets its own folder, a project manager over
// the sibling table that answers questions from `messages`, and the sample master project it
// was given.

#include "App/FileResult.h"
#include "App/IniSettings.h"
#include "App/ProjectManager.h"
#include "ScriptedMessages.h"
#include "Siblings/SiblingTable.h"
#include "TestFiles.h"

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
template <class Store = App::IniSettings>
App::FileResult writeKeysOver(const std::string& path,
                              const std::type_identity_t<std::function<void(Store&)>>& writeKeys) {
    std::optional<std::string> existing;
    if (App::FileResult read = App::readStoreFile(path, existing); !read.ok())
        return read;
    Store ini(App::IniSettings::FileBytes{existing.value_or(std::string())});
    writeKeys(ini);
    std::string text;
    if (App::FileResult rendered = ini.render(text); !rendered.ok())
        return rendered;
    return App::saveStoreFile(path, text);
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
