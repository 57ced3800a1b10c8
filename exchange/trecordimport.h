#pragma once
// Records made from imported data: the rows the wizard cut from a text file (each value converted
// by its field's rule, the cast rule for movies) or the record elements of an XML exchange
// document, appended to the database of their kind and normalised as after a file reading.
#include "texchangekind.h"
#include "ttextimport.h"
#include "txmlschema.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TArtistCollection;
class TBorrowerCollection;
class TConfiguration;
class TGrid;
class TGridRow;
class TLoan;
class TLoanCollection;
class TMovie;
class TMovieCollection;
class TUserPrompts;
struct TXmlNode;

// The databases an import reads and fills. Only the collection of the imported kind is filled;
// the movies (loan look-ups) and the artists (cast names) are read when given.
struct TImportTarget
{
    TExchangeKind kind = TExchangeKind::Movies;
    // The settings the records are made with; an XML document sets labels in them.
    TConfiguration *settings = nullptr;
    TMovieCollection *movies = nullptr;
    TArtistCollection *artists = nullptr;
    TBorrowerCollection *borrowers = nullptr;
    TLoanCollection *loans = nullptr;
    // The grid new records are attached to (nothing without a window).
    TGrid *grid = nullptr;
    // Progress and messages; nothing without.
    TUserPrompts *prompts = nullptr;
};

class TRecordImport
{
public:
    struct XmlResult
    {
        enum class Status { Imported, WrongRoot, Failed } status = Status::Failed;
        // The document's fault, with its line; nothing of the document is kept then.
        QString error;
        // Movies: the root's "Name" and "Description", when present.
        std::optional<QString> name;
        std::optional<QString> description;
    };

    explicit TRecordImport(const TImportTarget &target);

    // The wizard's field titles of the kind, in order (49 for movies, 17 artists, 9 borrowers,
    // 10 loans); the publisher, indicator and custom field titles come from the settings.
    static QStringList titles(TExchangeKind kind, const TConfiguration &settings);
    // A yes/no text of a delimited file: "1", "Y", "O", "YES" or "OUI", case ignored.
    static bool yesNoText(const QString &value);

    // Appends one record per row (loans without a movie title are dropped).
    void fromRows(const QList<QStringList> &rows, const QString &multiValueSeparator);
    // Reads and checks the whole exchange document, keeping its records aside: nothing changes
    // yet (neither the databases nor the labels of the settings). On a fault nothing is kept.
    XmlResult readXml(const QByteArray &bytes);
    // Appends the records read by readXml and sets the labels the document carries; identifiers,
    // duplicates and loan look-ups are settled against the databases as they are now (a caller
    // may empty a database between the two).
    void commitXml();
    // Both: the document's records, all of them or none.
    XmlResult fromXml(const QByteArray &bytes);

    // The records this import appended, in order.
    const QList<TGridRow *> &added() const { return m_added; }

private:
    void movieFromRow(const QStringList &row, const QString &separator);
    void artistFromRow(const QStringList &row, const QString &separator);
    void borrowerFromRow(const QStringList &row);
    void loanFromRow(const QStringList &row, const QString &separator);
    bool recordFromXml(const TXmlNode &element, const class TXmlReader &reader, QString &error);
    void appendCast(TMovie &movie, const QStringList &values, const QString &separator);
    void appendMovie(std::unique_ptr<TMovie> movie);
    void appendLoan(std::unique_ptr<TLoan> loan, bool lookUpMovie);
    void takenMovieIds();
    QString freshMovieId();
    struct Names
    {
        QString last, first, nick;
    };
    std::optional<Names> knownName(const QString &piece);

    TImportTarget m_target;
    QList<TGridRow *> m_added;
    // An exchange document's records and labels, read and not yet committed.
    std::vector<std::unique_ptr<TGridRow>> m_pending;
    std::vector<std::pair<TXmlFieldSpec::Label, QString>> m_pendingLabels;
    QSet<QString> m_movieIds;
    bool m_movieIdsTaken = false;
    qint64 m_idStep = 0;
    double m_idMoment = 0;
    bool m_namesBuilt = false;
    QHash<QString, Names> m_artistNames;
    QHash<QString, Names> m_directorNames;
};
