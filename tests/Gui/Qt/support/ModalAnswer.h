#ifndef TALLYPORT_TESTS_GUI_QT_MODALANSWER_H
#define TALLYPORT_TESTS_GUI_QT_MODALANSWER_H

// Answers the next modal dialog: once one is open, `answer` gets it (and must close it; after
// a failed check it is closed for it).

#include <functional>

class QWidget;

namespace TestSupport {

void answerNextModal(std::function<void(QWidget*)> answer);

} // namespace TestSupport

#endif
