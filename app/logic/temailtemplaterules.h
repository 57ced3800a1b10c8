#pragma once
// The rules of the e-mail template dialog that need no window: the values it edits (the two
// templates and the mail server), whether the templates differ from the defaults, and the checks
// made before the dialog may close.
#include <QString>
#include <QStringList>

#include <optional>

class TConfiguration;

struct TEmailTemplateValues
{
    QString simpleTitle;
    QStringList simpleBody;
    QString multipleTitle;
    QStringList multipleBody;
    QString server;
    QString port;
    QString user;
    QString password;
    bool useTls = false;
    QString senderName;
    QString senderEmail;
    bool copyToSender = false;
    // A PEM file trusted as the only authority of a server with a self-signed certificate.
    QString certificate;

    static TEmailTemplateValues fromSettings(const TConfiguration &settings);
    void storeIn(TConfiguration &settings) const;
    bool operator==(const TEmailTemplateValues &) const = default;
};

namespace TEmailTemplateRules {

// A body as its editor shows it (lines joined by line feeds), and back.
QString bodyText(const QStringList &lines);
QStringList bodyLines(const QString &text);

// The values with the default subjects and bodies of the language in use.
TEmailTemplateValues withDefaultTemplates(TEmailTemplateValues values);
// At least one of the two subjects and two bodies differs from its default.
bool differsFromDefaults(const TEmailTemplateValues &values);

enum class Field
{
    SimpleTitle,
    SimpleBody,
    MultipleTitle,
    MultipleBody,
    Server,
    Port,
    SenderName,
    SenderEmail,
    Certificate
};

// A check that refused OK: the message shown and the field that gets the focus.
struct TTemplateFailure
{
    QString message;
    Field field;
    bool operator==(const TTemplateFailure &) const = default;
};

// The name a user reads for a field, as the dialog labels it.
QString fieldName(Field field);

// The checks before OK, in their order: simple subject and body, list subject and body, server,
// port, sender name and address filled; the list body holds a line beginning with "@"; a
// certificate named is a file that exists.
std::optional<TTemplateFailure> check(const TEmailTemplateValues &values);

} // namespace TEmailTemplateRules
