#pragma once
// The four databases that import and export work on, and the texts that name each of them.
#include <QString>

#include <optional>

enum class TExchangeKind { Movies, Artists, Borrowers, Loans };

namespace TExchangeTexts {
// "Exportation de la base des films" and the others: the dialog caption and the progress text.
QString exportCaption(TExchangeKind kind);
// "Importation de la base des films" and the others: the progress text of an import.
QString importCaption(TExchangeKind kind);
// The record element of the exchange document: "Movie", "Artist", "Borrower", "Loan".
const char *recordElement(TExchangeKind kind);
// The kind whose record element has this name; nothing for any other name.
std::optional<TExchangeKind> recordKind(QStringView element);
// " film(s)", " artistes(s)", " emprunteur(s)", " prêt(s)": follows the record count of a page.
QString recordsSuffix(TExchangeKind kind);
// "Base des artistes", "Base des emprunteurs", "Base des prêts"; empty for movies (their
// description is the database's own).
QString databaseTitle(TExchangeKind kind);
// "Le fichier XML semble invalide. Opération annulée."
QString invalidXmlFile();
// "Le fichier %s existe déjà, souhaitez-vous le remplacer ?" with the file filled in.
QString replaceFileQuestion(const QString &path);
} // namespace TExchangeTexts
