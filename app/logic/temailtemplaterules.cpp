/*
 * Holds the e-mail reminder settings that the template dialog edits, copies them from and back to
 * the configuration, and checks them before the dialog may close. Bodies travel as lists of lines,
 * and bodyText and bodyLines convert to and from the editor's single text. differsFromDefaults
 * compares the values with a copy that carries the default templates, so only the two subjects and
 * the two bodies can make it true. check returns the first rule that fails, with its message and
 * the field that gets the focus.
 */
#include "temailtemplaterules.h"

#include "tconfiguration.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TEmailTemplateRules", text);
}

bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// An empty list also counts as blank, so a body with no lines fails check.
bool blank(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (!blank(line))
            return false;
    }
    return true;
}

} // namespace

TEmailTemplateValues TEmailTemplateValues::fromSettings(const TConfiguration &s)
{
    TEmailTemplateValues v;
    v.simpleTitle = s.ReminderSimpleTitle;
    v.simpleBody = s.ReminderSimpleBody;
    v.multipleTitle = s.ReminderMultipleTitle;
    v.multipleBody = s.ReminderMultipleBody;
    v.server = s.ReminderServer;
    v.port = s.ReminderPort;
    v.user = s.ReminderUser;
    v.password = s.ReminderPassword;
    v.useTls = s.ReminderUseTLS;
    v.senderName = s.ReminderName;
    v.senderEmail = s.ReminderEmail;
    v.copyToSender = s.ReminderCopy;
    v.certificate = s.ReminderCertificate;
    return v;
}

void TEmailTemplateValues::storeIn(TConfiguration &s) const
{
    s.ReminderSimpleTitle = simpleTitle;
    s.ReminderSimpleBody = simpleBody;
    s.ReminderMultipleTitle = multipleTitle;
    s.ReminderMultipleBody = multipleBody;
    // Server, port, sender address and certificate are stored trimmed; names, user, password and
    // the templates are stored exactly as entered.
    s.ReminderServer = server.trimmed();
    s.ReminderPort = port.trimmed();
    s.ReminderUser = user;
    s.ReminderPassword = password;
    s.ReminderUseTLS = useTls;
    s.ReminderName = senderName;
    s.ReminderEmail = senderEmail.trimmed();
    s.ReminderCopy = copyToSender;
    s.ReminderCertificate = certificate.trimmed();
}

namespace TEmailTemplateRules {

QString bodyText(const QStringList &lines)
{
    return lines.join(u'\n');
}

QStringList bodyLines(const QString &text)
{
    QString lines = text;
    // Windows line ends become a single line feed before lone carriage returns are converted, so
    // "a\r\nb" gives two lines and not three.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    // An empty text gives a list with one empty line, never an empty list.
    return lines.split(u'\n');
}

TEmailTemplateValues withDefaultTemplates(TEmailTemplateValues values)
{
    const TDefaultTexts defaults = TDefaultTexts::current();
    values.simpleTitle = defaults.reminderSimpleTitle;
    values.simpleBody = defaults.reminderSimpleBody;
    values.multipleTitle = defaults.reminderMultipleTitle;
    values.multipleBody = defaults.reminderMultipleBody;
    return values;
}

bool differsFromDefaults(const TEmailTemplateValues &values)
{
    // Values that differ from the defaults only in their server compare equal once the templates
    // are replaced, so this returns false for them.
    return !(withDefaultTemplates(values) == values);
}

QString fieldName(Field field)
{
    switch (field) {
    case Field::SimpleTitle: return tr("Objet du modèle simple");
    case Field::SimpleBody: return tr("Corps du modèle simple");
    case Field::MultipleTitle: return tr("Objet du modèle de type liste");
    case Field::MultipleBody: return tr("Corps du modèle de type liste");
    case Field::Server: return tr("Serveur SMTP");
    case Field::Port: return tr("Port");
    case Field::SenderName: return tr("Nom de l'expéditeur");
    case Field::SenderEmail: return tr("Courriel de l'expéditeur");
    case Field::Certificate: return tr("Certificat du serveur");
    }
    return QString();
}

std::optional<TTemplateFailure> check(const TEmailTemplateValues &v)
{
    // The order of this array is the order of the checks, so the first blank field in it is the
    // one reported and focused.
    const std::pair<bool, Field> required[] = {
        {blank(v.simpleTitle), Field::SimpleTitle},     {blank(v.simpleBody), Field::SimpleBody},
        {blank(v.multipleTitle), Field::MultipleTitle}, {blank(v.multipleBody), Field::MultipleBody},
        {blank(v.server), Field::Server},               {blank(v.port), Field::Port},
        {blank(v.senderName), Field::SenderName},       {blank(v.senderEmail), Field::SenderEmail}};
    for (const auto &[empty, field] : required) {
        if (empty)
            return TTemplateFailure{
                tr("Merci de remplir le champ « %1 » afin de compléter le paramétrage de la fonction").arg(fieldName(field)),
                field};
    }
    // This check runs only after the list body was found not blank. A line counts only if its very
    // first character is "@", so " @…" does not satisfy it.
    if (std::none_of(v.multipleBody.begin(), v.multipleBody.end(),
                     [](const QString &line) { return line.startsWith(u'@'); }))
        return TTemplateFailure{tr("Le corps du modèle de type liste doit contenir une ligne commençant par le "
                                   "caractère @.\r\nElle se répètera pour chaque prêt hors délai signalé dans le "
                                   "courriel."),
                                Field::MultipleBody};
    // The certificate is optional. A name that is given is trimmed before the file is looked for,
    // which is the same trimming storeIn applies.
    if (!blank(v.certificate) && !QFileInfo(v.certificate.trimmed()).isFile())
        return TTemplateFailure{tr("Le fichier du certificat est introuvable"), Field::Certificate};
    return std::nullopt;
}

} // namespace TEmailTemplateRules
