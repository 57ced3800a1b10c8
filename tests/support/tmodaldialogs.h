#pragma once
// Drives modal dialogs in the GUI test suites. A command that opens a dialog waits in exec()
// until it closes, so a test schedules what to do with the dialog before running the command.
// Header-only: the shared test library links only QtCore, the GUI suites bring QtWidgets and QtTest.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>

namespace TModalDialogs {

// Runs the action on the next modal dialog of that class once it is open and active; the command
// that opened it is still waiting in exec(). The class is always named: whenOpen<TEditLoanForm>(...).
template <typename Dialog> void whenOpen(std::type_identity_t<std::function<void(Dialog &)>> action)
{
    auto *timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, action] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        // The window system activates a shown window later; until then no box of the dialog has
        // the focus and typing goes nowhere.
        if (!dialog || !dialog->isActiveWindow()) {
            // About five seconds: the dialog never came, the test goes on and fails.
            if (++*tries > 500) {
                ADD_FAILURE() << "no dialog opened";
                timer->deleteLater();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        action(*dialog);
        // A dialog left open by a failed expectation must not hang the test.
        if (dialog->isVisible())
            dialog->reject();
    });
    timer->start(10);
}

// Clicks the dialog's OK button: the push button named "btnOk" or "btnOK" where the dialog builds
// its own buttons, otherwise the OK button of its button box.
inline void clickOk(QDialog &dialog)
{
    for (const QString &name : {QStringLiteral("btnOk"), QStringLiteral("btnOK")}) {
        if (auto *ok = dialog.findChild<QPushButton *>(name)) {
            QTest::mouseClick(ok, Qt::LeftButton);
            return;
        }
    }
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    ASSERT_NE(buttons, nullptr) << "the dialog has no OK button";
    buttons->button(QDialogButtonBox::Ok)->click();
}

// The text of a message box as the program wrote it: the no-break spaces that keep a French "?"
// or ":" on the line of its word read as plain spaces.
inline QString boxText(const QMessageBox &box)
{
    return box.text().replace(QChar(0x00A0), QLatin1Char(' '));
}

// Answers the next message boxes in turn with the buttons of those captions (a caption no button
// has rejects the box), recording their texts when asked. Each waits for its box, about thirty
// seconds at most: other events, or a run on another thread, may come before the question.
inline void answerMessageBoxes(QStringList captions, QStringList *texts = nullptr)
{
    if (captions.isEmpty())
        return;
    auto *timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, captions, texts] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            if (++*tries > 3000) {
                ADD_FAILURE() << "no message box opened";
                timer->deleteLater();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        if (texts)
            texts->append(boxText(*box));
        answerMessageBoxes(captions.mid(1), texts);
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == captions.first()) {
                button->click();
                return;
            }
        }
        box->reject();
    });
    timer->start(10);
}

// Answers the next message boxes in turn with the buttons of those captions, recording their
// texts when asked; `then` runs while the first box is open, before it is answered. Each box is
// waited for about five seconds; a caption that no button of its box has fails the test.
inline void answerNextBoxes(QStringList captions, QStringList *texts = nullptr, std::function<void()> then = {})
{
    if (captions.isEmpty())
        return;
    whenOpen<QMessageBox>([captions, texts, then](QMessageBox &box) {
        if (texts)
            texts->append(boxText(box));
        if (then)
            then();
        answerNextBoxes(captions.mid(1), texts);
        for (QAbstractButton *button : box.buttons()) {
            if (button->text() == captions.first()) {
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << captions.first().toStdString();
    });
}

inline void answerNextBox(const QString &caption, QStringList *texts = nullptr, std::function<void()> then = {})
{
    answerNextBoxes({caption}, texts, std::move(then));
}

// A modal dialog that nothing answers would hold its test in exec(), idle, until CTest's timeout.
// Called once by the GUI test programs: a modal window left open this long fails the running
// test, naming the window and its text, and is closed so that the test goes on.
inline void failUnansweredDialogs(int seconds = 20)
{
    auto *timer = new QTimer(qApp);
    auto open = std::make_shared<QPointer<QWidget>>();
    auto since = std::make_shared<QElapsedTimer>();
    QObject::connect(timer, &QTimer::timeout, [open, since, seconds] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal != open->data()) {
            *open = modal;
            since->start();
            return;
        }
        if (!modal || since->elapsed() < seconds * 1000)
            return;
        auto *box = qobject_cast<QMessageBox *>(modal);
        ADD_FAILURE() << "a modal window stayed unanswered for " << seconds << " s: "
                      << modal->metaObject()->className() << " \"" << modal->windowTitle().toStdString() << "\""
                      << (box ? " saying \"" + box->text().toStdString() + "\"" : std::string());
        *open = nullptr;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    timer->start(250);
}

} // namespace TModalDialogs
