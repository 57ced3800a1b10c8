/*
 * Tests for TGuiPrompts that drive real Qt modal dialogs by queuing a callback before the call
 * that opens the dialog, since that call blocks until the dialog closes. The save-file test types
 * a name into the file dialog and answers the replace question that may follow. The question test
 * clicks a button by caption and checks the answer it maps to. A last test checks how
 * pipe-separated filters become Qt's filter syntax.
 */
#include "tguiprompts.h"
#include "tmodaldialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Clicks the button of the open message box whose caption is given, once the box shows.
void clickWhenShown(const QString &caption, QString *shownText = nullptr)
{
    // A zero-delay timer runs on the next pass of the event loop, so it must be queued before the
    // blocking ask call; by then the box is expected to be the active modal widget.
    QTimer::singleShot(0, [caption, shownText] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // An assertion in a void lambda only leaves the lambda; the test itself goes on.
        ASSERT_NE(box, nullptr);
        if (shownText)
            *shownText = TModalDialogs::boxText(*box);
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == caption) {
                button->click();
                return;
            }
        }
        // No button matched: the failure is recorded and the box rejected, so the blocking call
        // returns instead of hanging the test.
        ADD_FAILURE() << "no button " << caption.toStdString();
        box->reject();
    });
}

} // namespace

TEST(GuiPrompts, ReplacingAFileIsAskedOnceAboutTheFileWritten)
{
    // "base" names base.FIL once the filter's extension is added: that file exists, and the
    // question is about it, asked once; a caller that asks itself gets no question.
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("base.FIL"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    TGuiPrompts prompts;
    const QString filter = QStringLiteral("Fichier Vido'Rama (*.FIL)|*.FIL");
    int asked = 0;
    QString text;
    // Types the name in the save dialog and accepts it; a question that follows is answered with
    // the caption given (none: no question is expected).
    const auto typeName = [&](const QString &name, const char *answer) {
        // A message-box handler is queued only for a non-null answer; it counts the question and
        // keeps its text for the checks below.
        if (answer) {
            TModalDialogs::whenOpen<QMessageBox>([&, answer](QMessageBox &box) {
                ++asked;
                text = TModalDialogs::boxText(box);
                for (QAbstractButton *button : box.buttons()) {
                    // Captions are compared with their '&' mnemonic marker, e.g. "&Non", since
                    // that is how the button text is stored.
                    if (button->text() == QString::fromUtf8(answer))
                        button->click();
                }
            });
        }
        TModalDialogs::whenOpen<QFileDialog>([name](QFileDialog &dialog) {
            // Depends on the name field of Qt's widget-based file dialog; without it the assertion
            // fails.
            auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            edit->setText(name);
            QMetaObject::invokeMethod(&dialog, "accept");
        });
    };
    typeName(dir.filePath(QStringLiteral("base")), "&Non");
    // Answering "&Non" declines the replace, so no file is returned.
    EXPECT_EQ(prompts.chooseSaveFile(QStringLiteral("Enregistrer"), filter, dir.path(), TReplaceCheck::Here), std::nullopt);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("base.FIL"))) << text.toStdString();

    typeName(existing, "&Oui");
    EXPECT_EQ(prompts.chooseSaveFile(QStringLiteral("Enregistrer"), filter, dir.path(), TReplaceCheck::Here), existing);
    // The count rises by one, not two: the only question came from the prompts, none from the file
    // dialog.
    EXPECT_EQ(asked, 2) << "the dialog itself asks nothing";

    typeName(existing, nullptr);
    // With ByCaller no question is asked, so the count stays at 2.
    EXPECT_EQ(prompts.chooseSaveFile(QStringLiteral("Enregistrer"), filter, dir.path(), TReplaceCheck::ByCaller),
              existing);
    EXPECT_EQ(asked, 2);
}

TEST(GuiPrompts, QuestionsAnswerWithTheClickedButton)
{
    TGuiPrompts prompts;
    const struct
    {
        TPromptButtons buttons;
        const char *caption;
        TPromptAnswer answer;
    } cases[] = {
        {TPromptButtons::YesNo, "&Non", TPromptAnswer::No},
        {TPromptButtons::YesNoCancel, "Annuler", TPromptAnswer::Cancel},
        {TPromptButtons::YesNoAll, "&Tous", TPromptAnswer::All},
        {TPromptButtons::YesNoAllNoToAll, "Non pour tous", TPromptAnswer::NoToAll},
        {TPromptButtons::YesNoAllNoToAll, "Oui pour tous", TPromptAnswer::All},
        {TPromptButtons::YesNoCancel, "&Oui", TPromptAnswer::Yes},
        {TPromptButtons::Ok, "OK", TPromptAnswer::Ok},
    };
    for (const auto &c : cases) {
        QString text;
        clickWhenShown(QString::fromUtf8(c.caption), &text);
        EXPECT_EQ(prompts.ask(TPromptKind::Confirmation, c.buttons, QStringLiteral("Première ligne\r\nSeconde")), c.answer);
        // The message given with "\r\n" is shown with a plain "\n".
        EXPECT_EQ(text, QStringLiteral("Première ligne\nSeconde"));
    }
}

TEST(GuiPrompts, FiltersTakeTheQtFormAndBothCases)
{
    // Text before '|' is the description and the pattern after it gains a lower-case twin;
    // ';'-separated patterns become space-separated, and description/pattern pairs are joined with
    // ";;".
    EXPECT_EQ(TGuiPrompts::qtFilter(QStringLiteral("Fichier Vido'Rama (*.FIL)|*.FIL")),
              QStringLiteral("Fichier Vido'Rama (*.FIL *.fil)"));
    EXPECT_EQ(TGuiPrompts::qtFilter(QStringLiteral("Texte|*.txt;*.csv|XML|*.xml")),
              QStringLiteral("Texte (*.txt *.csv);;XML (*.xml)"));
}
