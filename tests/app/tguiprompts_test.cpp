#include "tguiprompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Clicks the button of the open message box whose caption is given, once the box shows.
void clickWhenShown(const QString &caption, QString *shownText = nullptr)
{
    QTimer::singleShot(0, [caption, shownText] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (shownText)
            *shownText = box->text();
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == caption) {
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << caption.toStdString();
        box->reject();
    });
}

} // namespace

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
        EXPECT_EQ(text, QStringLiteral("Première ligne\nSeconde"));
    }
}

TEST(GuiPrompts, FiltersTakeTheQtFormAndBothCases)
{
    EXPECT_EQ(TGuiPrompts::qtFilter(QStringLiteral("Fichier Vido'Rama (*.FIL)|*.FIL")),
              QStringLiteral("Fichier Vido'Rama (*.FIL *.fil)"));
    EXPECT_EQ(TGuiPrompts::qtFilter(QStringLiteral("Texte|*.txt;*.csv|XML|*.xml")),
              QStringLiteral("Texte (*.txt *.csv);;XML (*.xml)"));
}
