/*
 * Maps each exchange kind to its translated captions, count suffix and database title, and to the
 * record element name used in the exchange document. recordKind is the reverse lookup over those
 * names.
 */
#include "texchangekind.h"

#include "tformat.h"

#include <QCoreApplication>

namespace {
// Translates in the TExchangeTexts context, so all these texts share one translation group.
QString tr(const char *text)
{
    return QCoreApplication::translate("TExchangeTexts", text);
}
} // namespace

namespace TExchangeTexts {

QString exportCaption(TExchangeKind kind)
{
    switch (kind) {
    case TExchangeKind::Movies: return tr("Exportation de la base des films");
    case TExchangeKind::Artists: return tr("Exportation de la base des artistes");
    case TExchangeKind::Borrowers: return tr("Exportation de la base des emprunteurs");
    case TExchangeKind::Loans: return tr("Exportation de la base des prêts");
    }
    return {};
}

QString importCaption(TExchangeKind kind)
{
    switch (kind) {
    case TExchangeKind::Movies: return tr("Importation de la base des films");
    case TExchangeKind::Artists: return tr("Importation de la base des artistes");
    case TExchangeKind::Borrowers: return tr("Importation de la base des emprunteurs");
    case TExchangeKind::Loans: return tr("Importation de la base des prêts");
    }
    return {};
}

const char *recordElement(TExchangeKind kind)
{
    switch (kind) {
    case TExchangeKind::Movies: return "Movie";
    case TExchangeKind::Artists: return "Artist";
    case TExchangeKind::Borrowers: return "Borrower";
    case TExchangeKind::Loans: return "Loan";
    }
    return "";
}

std::optional<TExchangeKind> recordKind(QStringView element)
{
    for (const TExchangeKind kind :
         {TExchangeKind::Movies, TExchangeKind::Artists, TExchangeKind::Borrowers, TExchangeKind::Loans}) {
        // A name that matches no kind gives nothing, an empty name included, since only the four
        // kinds' element names are compared.
        if (element == QLatin1StringView(recordElement(kind)))
            return kind;
    }
    return std::nullopt;
}

QString recordsSuffix(TExchangeKind kind)
{
    switch (kind) {
    case TExchangeKind::Movies: return tr(" film(s)");
    case TExchangeKind::Artists: return tr(" artistes(s)");
    case TExchangeKind::Borrowers: return tr(" emprunteur(s)");
    case TExchangeKind::Loans: return tr(" prêt(s)");
    }
    return {};
}

QString databaseTitle(TExchangeKind kind)
{
    switch (kind) {
    // Empty for movies, so only the other three databases get a title.
    case TExchangeKind::Movies: return {};
    case TExchangeKind::Artists: return tr("Base des artistes");
    case TExchangeKind::Borrowers: return tr("Base des emprunteurs");
    case TExchangeKind::Loans: return tr("Base des prêts");
    }
    return {};
}

QString invalidXmlFile()
{
    return tr("Le fichier XML semble invalide. Opération annulée.");
}

QString replaceFileQuestion(const QString &path)
{
    // FormatText fills the %s placeholder with the path.
    return FormatText(tr("Le fichier %s existe déjà, souhaitez-vous le remplacer ?"), {path});
}

} // namespace TExchangeTexts
