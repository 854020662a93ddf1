#ifndef TALLYPORT_TESTS_SIBLINGWRITERTEST_H
#define TALLYPORT_TESTS_SIBLINGWRITERTEST_H

// The base of a sibling writer's tests: each test gets its own folder, a project manager that
// answers questions from `messages`, and the sample master project it was given.

#include "App/ProjectManager.h"
#include "ScriptedMessages.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <utility>

namespace TestSupport {

class SiblingWriterTest : public ::testing::Test {
protected:
    explicit SiblingWriterTest(App::ProjectParms sample) : project(std::move(sample)) {}

    TempFolder temp;
    ScriptedMessages messages;
    App::ProjectManager manager{messages, {}};
    App::ProjectParms project;
};

} // namespace TestSupport

#endif
