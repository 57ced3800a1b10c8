#pragma once
// The four import commands of the main window: the clearing question, the file read as an exchange
// document or through the wizard, the records appended, and what follows (artists linked, picture
// and link check with its report, borrowers created for loans, grids refilled). The database is
// emptied only once the whole file was read and checked: a wizard cancelled or a document refused
// (whatever the place of its fault) leaves it as it was.
#include "texchangekind.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TCatalogue;

struct TImportRows
{
    QList<QStringList> rows;
    QString multiValueSeparator;
};

class TImportCommand
{
public:
    // The wizard: the rows of a text file for the field titles, or nothing when cancelled.
    using Wizard = std::function<std::optional<TImportRows>(const QString &path, const QStringList &titles)>;

    TImportCommand(TCatalogue &catalogue, Wizard wizard);

    // The command: the open dialog, then the import of the chosen file.
    void choose(TExchangeKind kind);
    // The import of a file of the kind; true when records were read (none may have been new).
    bool run(TExchangeKind kind, const QString &path);

    static QString openFilter();

private:
    int countOf(TExchangeKind kind) const;
    QString clearingQuestion(TExchangeKind kind) const;
    // Empties the database; false when the user kept it (the save question of the movies).
    bool clear(TExchangeKind kind);
    void followUp(TExchangeKind kind, const QList<class TGridRow *> &added);

    TCatalogue &m_catalogue;
    Wizard m_wizard;
};
