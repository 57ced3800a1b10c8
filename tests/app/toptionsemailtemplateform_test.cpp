/*
 * Tests the e-mail template options form, built from default settings plus a server and a sender
 * typed in the fixture. Widgets are reached by object name through child, and the body's context
 * menu through menuEntry, which matches the exact action text. Each prompt goes to a
 * TScriptedPrompts, whose texts lets a test check what was shown, while TearDown requires that no
 * scripted answer was left unused. The tests cover field insertion and clipboard entries in the
 * menu, the defaults button, the TLS check, and OK refused on an empty or invalid field.
 */
#include "tconfiguration.h"
#include "toptionsemailtemplateform.h"
#include "tscriptedprompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

class EmailTemplateFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Templates start from the defaults, so the defaults button sees them as unchanged.
        values = TEmailTemplateValues::fromSettings(TConfiguration());
        values.server = QStringLiteral("smtp.example.org");
        values.senderName = QStringLiteral("Médiathèque");
        values.senderEmail = QStringLiteral("films@example.org");
    }
    // Every answer scripted for a test must have been consumed by a prompt.
    void TearDown() override { EXPECT_FALSE(prompts.answersLeft()); }

    template <typename Widget> static Widget *child(const QWidget &form, const char *name)
    {
        auto *widget = form.findChild<Widget *>(QLatin1String(name));
        // Reports the missing object name, but still returns null to the caller.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static QAction *menuEntry(QMenu *menu, const QString &text)
    {
        for (QAction *action : menu->actions()) {
            if (action->text() == text)
                return action;
        }
        // Null when no action carries exactly that text.
        return nullptr;
    }

    TEmailTemplateValues values;
    TScriptedPrompts prompts;
};

TEST_F(EmailTemplateFormTest, TheBodyMenuInsertsFieldsAndFollowsTheSelectionAndTheClipboard)
{
    TOptionsEmailTemplateForm form(values, prompts);
    auto *body = child<QPlainTextEdit>(form, "zdsReminderMultipleBody");
    body->setPlainText(QStringLiteral("Bonjour ,\n@ - "));
    QTextCursor caret = body->textCursor();
    // Position 8 lies just after "Bonjour " and before the comma, so the inserted field lands in
    // between.
    caret.setPosition(8);
    body->setTextCursor(caret);
    // With an empty clipboard, paste is disabled.
    QApplication::clipboard()->clear();

    // Each call builds the menu from the current selection and clipboard. That is why it is
    // fetched again after every change below.
    QMenu *menu = form.bodyMenu(body);
    EXPECT_FALSE(menuEntry(menu, QStringLiteral("Couper"))->isEnabled());
    EXPECT_FALSE(menuEntry(menu, QStringLiteral("Copier"))->isEnabled());
    EXPECT_FALSE(menuEntry(menu, QStringLiteral("Coller"))->isEnabled());
    QMenu *fields = menuEntry(menu, QStringLiteral("Insérer un champ"))->menu();
    ASSERT_NE(fields, nullptr);
    QStringList titles;
    for (QAction *field : fields->actions())
        titles.append(field->text());
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Réalisateur"), QStringLiteral("Titre"), QStringLiteral("Emprunteur"),
                                   QStringLiteral("Nom de l'emprunteur"), QStringLiteral("Prénom de l'emprunteur"),
                                   QStringLiteral("Code de l'emprunteur"), QStringLiteral("Date de prêt"),
                                   QStringLiteral("Date due"), QStringLiteral("Date de retour"),
                                   QStringLiteral("Commentaire")}));
    // Inserts the field name in braces at the caret.
    menuEntry(fields, QStringLiteral("Prénom de l'emprunteur"))->trigger();
    EXPECT_EQ(body->toPlainText(), QStringLiteral("Bonjour {Prénom de l'emprunteur},\n@ - "));

    // Select all, copy: paste is offered, and cut takes the text away.
    menuEntry(form.bodyMenu(body), QStringLiteral("Tout sélectionner"))->trigger();
    menu = form.bodyMenu(body);
    ASSERT_TRUE(menuEntry(menu, QStringLiteral("Copier"))->isEnabled());
    menuEntry(menu, QStringLiteral("Copier"))->trigger();
    // Cut on the whole selected text leaves the body empty, while the copy keeps the text on the
    // clipboard.
    menuEntry(form.bodyMenu(body), QStringLiteral("Couper"))->trigger();
    EXPECT_TRUE(body->toPlainText().isEmpty());
    menu = form.bodyMenu(body);
    ASSERT_TRUE(menuEntry(menu, QStringLiteral("Coller"))->isEnabled());
    // Pasting restores the text exactly, field included.
    menuEntry(menu, QStringLiteral("Coller"))->trigger();
    EXPECT_EQ(body->toPlainText(), QStringLiteral("Bonjour {Prénom de l'emprunteur},\n@ - "));
}

TEST_F(EmailTemplateFormTest, TheDefaultsButtonIsOfferedWhileATemplateDiffers)
{
    TOptionsEmailTemplateForm form(values, prompts);
    auto *defaults = child<QPushButton>(form, "btnDefaultTemplates");
    // Disabled while every template equals its default.
    EXPECT_FALSE(defaults->isEnabled());
    child<QLineEdit>(form, "zdsReminderSimpleTitle")->setText(QStringLiteral("Rappel"));
    EXPECT_TRUE(defaults->isEnabled());
    // Typing the default title back disables the button again, so it compares against the defaults
    // and does not track edits.
    child<QLineEdit>(form, "zdsReminderSimpleTitle")->setText(values.simpleTitle);
    EXPECT_FALSE(defaults->isEnabled());
    child<QPlainTextEdit>(form, "zdsReminderSimpleBody")->appendPlainText(QStringLiteral("PS"));
    child<QPlainTextEdit>(form, "zdsReminderMultipleBody")->clear();
    ASSERT_TRUE(defaults->isEnabled());
    // Two templates differ here, and one click restores both.
    defaults->click();
    EXPECT_FALSE(defaults->isEnabled());
    // Only the templates are reset. The server and sender set in SetUp stay.
    EXPECT_EQ(form.values(), values) << "the mail server stays as typed";
}

TEST_F(EmailTemplateFormTest, TlsIsOfferedOnlyWhenTheLibraryHasIt)
{
    TOptionsEmailTemplateForm form(values, prompts);
    auto *tls = child<QCheckBox>(form, "zdsReminderUseTLS");
    // tlsAvailable replaces the library check, so both outcomes can be tested.
    form.tlsAvailable = [] { return false; };
    tls->setChecked(true);
    // Without the library, checking the box is undone and one message explains why.
    EXPECT_FALSE(tls->isChecked());
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral(
                                   "Cette option nécessite l'installation préalable de librairies complémentaires. "
                                   "Pour plus de précisions, consultez l'aide en ligne du logiciel à la page \"Les "
                                   "fichiers\".")});
    form.tlsAvailable = [] { return true; };
    tls->setChecked(true);
    EXPECT_TRUE(tls->isChecked());
    // With the library present the box stays checked and no new message is shown.
    EXPECT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(form.values().useTls);
}

// A failed check keeps the dialog open on the tab of the field, the field focused.
TEST_F(EmailTemplateFormTest, OkShowsTheTabOfTheFieldToFill)
{
    const struct
    {
        const char *field;
        QString text;
        int tab;
        const char *message;
    } cases[] = {
        {"zdsReminderPort", QString(), TOptionsEmailTemplateForm::Configuration, "Merci de remplir"},
        {"zdsReminderSimpleTitle", QString(), TOptionsEmailTemplateForm::SimpleTemplate, "Merci de remplir"},
        {"zdsReminderMultipleBody", QStringLiteral("Bonjour\n - {Titre}"), TOptionsEmailTemplateForm::ListTemplate,
         "Le corps du modèle de type liste"},
    };
    for (const auto &c : cases) {
        TScriptedPrompts shown;
        TOptionsEmailTemplateForm form(values, shown);
        // Shown so that the form's focus widget can be checked after the refused OK.
        form.show();
        // Starts on the tab at index Configuration minus the expected tab.
        form.tabs()->setCurrentIndex(TOptionsEmailTemplateForm::Configuration - c.tab);
        QWidget *field = child<QWidget>(form, c.field);
        if (auto *line = qobject_cast<QLineEdit *>(field))
            line->setText(c.text);
        else
            qobject_cast<QPlainTextEdit *>(field)->setPlainText(c.text);
        // accept runs the checks. A failed check leaves the result other than Accepted and keeps
        // the form open.
        form.accept();
        EXPECT_NE(form.result(), QDialog::Accepted) << c.field;
        ASSERT_EQ(shown.texts().size(), 1);
        // Only the start of the message is compared. The list body given here contains no "@".
        EXPECT_TRUE(shown.texts().first().startsWith(QString::fromUtf8(c.message))) << c.field;
        EXPECT_EQ(form.tabs()->currentIndex(), c.tab) << c.field;
        EXPECT_EQ(form.focusWidget(), field) << c.field;
    }
    // The unchanged values from SetUp pass every check. The fixture's prompts stay unused, as
    // TearDown requires.
    TOptionsEmailTemplateForm form(values, prompts);
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

} // namespace
