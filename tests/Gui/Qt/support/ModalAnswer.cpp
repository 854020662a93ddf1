#include "ModalAnswer.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace TestSupport {

void answerNextModal(std::function<void(QWidget*)> answer) {
    // Poll from the event loop the dialog's exec() runs.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        const QPointer<QWidget> answered = modal;
        answer(modal);
        // A check that failed inside the answer returns before it closed the dialog, whose
        // exec() would then wait for ever: close it, so the test ends with its failure.
        if (QTest::currentTestFailed() && answered && answered->isVisible()) {
            if (auto* dialog = qobject_cast<QDialog*>(answered.data()))
                dialog->reject();
            else
                answered->close();
        }
    });
    timer->start();
}

} // namespace TestSupport
