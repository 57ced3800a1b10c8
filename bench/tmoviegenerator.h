#pragma once
// Builds large catalogues of realistic movies for benchmarks and timed runs: French titles, names
// and texts with accents, pictures, links, cast lists, multi-line summaries, a few reservations;
// and the artists, borrowers and loans that go with them. The same seed gives the same records on
// every platform (the draws never go through the standard library's distributions, whose results
// differ between implementations).
#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <random>
#include <span>

class TArtistCollection;
class TBorrowerCollection;
class TConfiguration;
class TLoanCollection;
class TMovie;
class TMovieCollection;
struct TDatabaseHeader;

class TMovieGenerator
{
public:
    explicit TMovieGenerator(std::uint32_t seed = 1);

    // Appends n movies built with the collection's Settings, which must be set. Numbering goes on
    // from the movies already there, so that Ids and numbers stay unique.
    void fill(TMovieCollection &movies, int n);
    // The movie of the given 0-based index: the index makes its Id and its number.
    std::unique_ptr<TMovie> movie(const TConfiguration &settings, int index);
    // A header such as a user would have set: description, flag labels, publisher label, location.
    static void fillHeader(TDatabaseHeader &header);

    // One artist for each name the movies give (directors and cast), with the role it has there,
    // as "Créer la base" makes them: a few thousand for a large catalogue.
    static void fillArtists(TArtistCollection &artists, const TMovieCollection &movies,
                            const TConfiguration &settings);
    // n borrowers of distinct names, with an address, a code and an e-mail address.
    void fillBorrowers(TBorrowerCollection &borrowers, const TConfiguration &settings, int n);
    // n loans of distinct movies to the borrowers (which must not be empty), about 40 % still open
    // and most of those overdue, some with reminders.
    void fillLoans(TLoanCollection &loans, const TMovieCollection &movies, const TBorrowerCollection &borrowers,
                   const TConfiguration &settings, int n);

    // Writes n generated movies to the movie file at `path` (whose folder is the program folder of
    // the writing); with `catalogue`, also what goes with them beside it: N/25 loans in the loan
    // file (".PRE"), 200 borrowers in "Vidorama.emp" and the artists of fillArtists in
    // "Vidorama.rea" (loanCount loans instead of N/25 when given). The answer is empty, or the path
    // that could not be written and why.
    static QString writeFiles(const QString &path, int n, std::uint32_t seed, bool catalogue, int loanCount = -1);

    // The Id of the movie of an index: a fixed run of digits followed by the index.
    static QString idOf(int index);

private:
    // A whole number from low to high, both included.
    int between(int low, int high);
    bool chance(int percent);
    QString pick(std::span<const QStringView> words);

    QString title();
    QString englishTitle();
    QString sentence(int minLength, int maxLength);
    QString paragraph(int minLines, int maxLines, int minLength, int maxLength);
    // Items picked from the list, one per line.
    QString lines(std::span<const QStringView> items, int minLines, int maxLines);
    QString dateBetween(int firstYear, int lastYear);
    QString amount(int lowEuros, int highEuros);
    QString barcode();
    void addCast(TMovie &movie);
    void addLanguages(TMovie &movie);

    std::mt19937 m_random;
};
