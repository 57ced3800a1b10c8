/*
 * Tests TEmailTemplateRules, which checks the reminder e-mail settings field by field, compares
 * the templates with their defaults, converts body text to and from lines, and moves the values to
 * and from TConfiguration. Every test starts from complete(), a value set that passes the check.
 */
#include "tconfiguration.h"
#include "temailtemplaterules.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using TEmailTemplateRules::Field;

// The default templates from a fresh TConfiguration plus a server and a sender, which is enough
// for check() to return nullopt.
TEmailTemplateValues complete()
{
    TConfiguration settings;
    TEmailTemplateValues values = TEmailTemplateValues::fromSettings(settings);
    values.server = QStringLiteral("smtp.example.org");
    values.senderName = QStringLiteral("Médiathèque");
    values.senderEmail = QStringLiteral("films@example.org");
    return values;
}

// Each required field, emptied (or left blank) alone, is the one named; all empty, the first in
// the dialog's order.
TEST(EmailTemplateRules, RequiredFieldsAreCheckedInTheirOrder)
{
    ASSERT_EQ(TEmailTemplateRules::check(complete()), std::nullopt);
    // The message names the field to fill, as the dialog labels it.
    const auto fill = [](const char *field) {
        // Builds the expected failure message for one field from its dialog label.
        return QStringLiteral("Merci de remplir le champ « %1 » afin de compléter le paramétrage de la fonction")
            .arg(QString::fromUtf8(field));
    };
    // Each case empties one field; text of only spaces counts as empty, and a body counts as empty
    // when all of its lines are blank.
    const struct
    {
        std::function<void(TEmailTemplateValues &)> empty;
        Field field;
        const char *name;
    } cases[] = {
        {[](auto &v) { v.simpleTitle = QStringLiteral("  "); }, Field::SimpleTitle, "Objet du modèle simple"},
        {[](auto &v) { v.simpleBody = {QString(), QStringLiteral(" ")}; }, Field::SimpleBody, "Corps du modèle simple"},
        {[](auto &v) { v.multipleTitle.clear(); }, Field::MultipleTitle, "Objet du modèle de type liste"},
        {[](auto &v) { v.multipleBody = {QString()}; }, Field::MultipleBody, "Corps du modèle de type liste"},
        {[](auto &v) { v.server.clear(); }, Field::Server, "Serveur SMTP"},
        {[](auto &v) { v.port.clear(); }, Field::Port, "Port"},
        {[](auto &v) { v.senderName.clear(); }, Field::SenderName, "Nom de l'expéditeur"},
        {[](auto &v) { v.senderEmail = QStringLiteral(" "); }, Field::SenderEmail, "Courriel de l'expéditeur"},
    };
    // Collects every emptying in turn, so that after the loop all required fields are empty at
    // once.
    TEmailTemplateValues all = complete();
    for (const auto &c : cases) {
        TEmailTemplateValues values = complete();
        c.empty(values);
        EXPECT_EQ(TEmailTemplateRules::check(values), (TEmailTemplateRules::TTemplateFailure{fill(c.name), c.field}))
            << int(c.field);
        c.empty(all);
    }
    // With all fields empty, the failure names the first field in dialog order.
    EXPECT_EQ(TEmailTemplateRules::check(all)->field, Field::SimpleTitle);
}

TEST(EmailTemplateRules, TheListBodyNeedsARepeatedLineAndTheCertificateAFile)
{
    TEmailTemplateValues values = complete();
    // The second line holds "@" but starts with a space, so no line starts with "@" and the list
    // body fails.
    values.multipleBody = {QStringLiteral("Bonjour"), QStringLiteral(" @ pas en tête")};
    const auto failure = TEmailTemplateRules::check(values);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->field, Field::MultipleBody);
    EXPECT_EQ(failure->message, QStringLiteral("Le corps du modèle de type liste doit contenir une ligne commençant "
                                               "par le caractère @.\r\nElle se répètera pour chaque prêt hors délai "
                                               "signalé dans le courriel."));

    QTemporaryDir dir;
    values = complete();
    // A certificate path to a file that does not exist fails on the certificate; creating an empty
    // file there is enough to pass.
    values.certificate = dir.filePath(QStringLiteral("serveur.pem"));
    EXPECT_EQ(TEmailTemplateRules::check(values)->field, Field::Certificate);
    QFile pem(values.certificate);
    ASSERT_TRUE(pem.open(QIODevice::WriteOnly));
    pem.close();
    EXPECT_EQ(TEmailTemplateRules::check(values), std::nullopt);
}

TEST(EmailTemplateRules, DefaultsAndTheRoundTripThroughTheSettings)
{
    TEmailTemplateValues values = complete();
    EXPECT_FALSE(TEmailTemplateRules::differsFromDefaults(values)) << "the server is no template";
    // Index 3 is within the default list body; any change to one of its lines makes the templates
    // differ from the defaults.
    values.multipleBody[3] += u'!';
    EXPECT_TRUE(TEmailTemplateRules::differsFromDefaults(values));
    EXPECT_FALSE(TEmailTemplateRules::differsFromDefaults(TEmailTemplateRules::withDefaultTemplates(values)));

    // A blank middle line survives the text round trip, and CRLF text splits into the same three
    // lines.
    const QStringList lines = {QStringLiteral("a"), QString(), QStringLiteral("@ {Titre}")};
    EXPECT_EQ(TEmailTemplateRules::bodyLines(TEmailTemplateRules::bodyText(lines)), lines);
    EXPECT_EQ(TEmailTemplateRules::bodyLines(QStringLiteral("a\r\n\r\n@ {Titre}")), lines);

    values.password = QStringLiteral("secret");
    // storeIn trims the certificate path; the password is stored as typed.
    values.certificate = QStringLiteral(" /etc/serveur.pem ");
    values.useTls = values.copyToSender = true;
    TConfiguration settings;
    values.storeIn(settings);
    EXPECT_EQ(settings.ReminderPassword, QStringLiteral("secret"));
    EXPECT_EQ(settings.ReminderCertificate, QStringLiteral("/etc/serveur.pem"));
    // Reading the settings back gives the stored values, certificate trimmed, as the equality
    // shows.
    values.certificate = values.certificate.trimmed();
    EXPECT_EQ(TEmailTemplateValues::fromSettings(settings), values);
}

} // namespace
