// The grid's refills and copies over 100 000 generated movies: a refill after a change of sort
// criterion and after a change of filter, ungrouped and grouped on a text column, and selecting
// every row then copying it.
#include "tbenchsupport.h"
#include "tgrid.h"

#include <iterator>
#include <memory>

namespace {

constexpr int movieCount = 100000;

// One grid column: its caption, how its values are compared when sorting, and whether it shows at
// the start.
struct TColumnDeclaration
{
    const char *caption;
    TSortKind kind;
    bool visible;
};

// The movie grid's columns in the order of the record's cells; the visible ones as a user might
// have them.
constexpr TColumnDeclaration movieColumns[] = {
    {"Réalisateur", SortText, true},
    {"Nom du réalisateur", SortText, false},
    {"Prénom du réalisateur", SortText, false},
    {"Pseudo du réalisateur", SortText, false},
    {"Titre", SortText, true},
    {"Titre original", SortText, false},
    {"Note", SortRating, true},
    {"Genre", SortText, true},
    {"Support", SortText, true},
    {"Caractéristiques", SortText, false},
    {"Nationalité", SortText, false},
    {"Code", SortInteger, false},
    {"Numéro", SortInteger, true},
    {"Durée", SortInteger, false},
    {"Région", SortInteger, false},
    {"Année de sortie", SortInteger, true},
    {"Année de publication", SortInteger, false},
    {"Studio", SortText, false},
    {"Localisation", SortText, false},
    {"Date d'achat", SortDate, true},
    {"Prix", SortFloat, false},
    {"Monnaie du prix", SortText, false},
    {"Prix + Monnaie", SortText, false},
    {"Indicateur 1", SortFlag, false},
    {"Indicateur 2", SortFlag, false},
    {"Indicateur 3", SortFlag, false},
    {"Indicateur 4", SortFlag, false},
    {"Image (nom fichier)", SortText, false},
    {"Commentaire", SortText, true},
    {"Liens", SortText, false},
    {"Dimensions", SortText, false},
    {"Poids", SortText, false},
    {"Artiste", SortText, false},
    {"Nom de l'artiste", SortText, false},
    {"Prénom de l'artiste", SortText, false},
    {"Pseudo de l'artiste", SortText, false},
    {"Rôle de l'artiste", SortText, false},
    {"Personnage de l'artiste", SortText, false},
    {"Résumé", SortText, true},
    {"Nombre de disques", SortText, false},
    {"Rapport de forme", SortText, false},
    {"Langue", SortText, false},
    {"Format de la piste", SortText, false},
    {"Sous-titre", SortText, false},
    {"Bonus", SortText, false},
    {"Mots clés", SortText, false},
    {"Cote", SortFloat, false},
    {"Monnaie de la cote", SortText, false},
    {"Cote + Monnaie", SortText, false},
    {"Réservé", SortFlag, false},
    {"Date de réservation", SortDate, false},
    {"Futur emprunteur", SortText, false},
    {"Nom du futur emprunteur", SortText, false},
    {"Prénom du futur emprunteur", SortText, false},
};
// The table must hold one entry per record cell; a cell added to MovieCol without a row here stops
// the build.
static_assert(std::size(movieColumns) == MovieCol::Count);

constexpr int titleColumn = MovieCol::Title;
constexpr int directorColumn = MovieCol::Director;
constexpr int categoryColumn = MovieCol::Category;

// Builds a grid over the shared 100 000 movies, sorted on the title, optionally grouped on the
// category, and fills it once. The collection is the same for every case, so the visibility a
// filter case left behind must be reset.
std::unique_ptr<TGrid> movieGrid(bool grouped)
{
    auto grid = std::make_unique<TGrid>(QStringLiteral("grdMovies"));
    grid->setMultiSelect(true);
    for (const TColumnDeclaration &column : movieColumns)
        grid->AddColumn(QString::fromUtf8(column.caption), column.kind, false, QString(), column.visible);
    TMovieCollection &movies = TBenchMovies::instance(movieCount).movies();
    // fillAfterFilterChange hides and shows movies in the shared collection; without this, later
    // cases would start from whatever it left.
    for (int i = 0; i < movies.count(); ++i)
        movies.at(i)->Visible = true;
    grid->BindRecords(&movies);
    // Makes the title the sort criterion. fillAfterSortChange then moves it to the director by
    // swapping this index with the director's.
    grid->Column(titleColumn)->SortIndex = 1;
    if (grouped)
        grid->groupOn(grid->Column(categoryColumn), false);
    grid->FillGrid(true);
    return grid;
}

// The sequence the collections run after every change.
bool refill(TGrid &grid)
{
    // The selection and the groups are cleared before the fill, and only the fill's result is
    // returned.
    grid.ClearSelection();
    grid.ResetGroups(true);
    return grid.FillGrid(true);
}

void fillAfterSortChange(benchmark::State &state, bool grouped)
{
    std::unique_ptr<TGrid> grid = movieGrid(grouped);
    TGridColumn *title = grid->Column(titleColumn);
    TGridColumn *director = grid->Column(directorColumn);
    // Both orders once, so that each column's keys are known as they are after a first use.
    for (int i = 0; i < 2; ++i) {
        std::swap(title->SortIndex, director->SortIndex);
        refill(*grid);
    }
    for (auto _ : state) {
        std::swap(title->SortIndex, director->SortIndex);
        // A false result from the fill means the bound records do not match the columns, and the
        // case stops.
        if (!refill(*grid)) {
            state.SkipWithError("the records do not match the columns");
            return;
        }
    }
    // The grid's row count less one.
    state.counters["rows"] = grid->rowCount() - 1;
}

void fillAfterFilterChange(benchmark::State &state, bool grouped)
{
    std::unique_ptr<TGrid> grid = movieGrid(grouped);
    TMovieCollection &movies = TBenchMovies::instance(movieCount).movies();
    // Indexes 0, 3, 6 and so on are hidden: 33 334 hidden and 66 666 shown.
    for (int i = 0; i < movies.count(); ++i)
        movies.at(i)->Visible = i % 3 != 0;
    refill(*grid);
    for (auto _ : state) {
        // The filter's own work is not the grid's.
        state.PauseTiming();
        // Inverting every flag swaps the two sets, so the grid alternates between 33 334 and 66
        // 666 shown movies.
        for (int i = 0; i < movies.count(); ++i)
            movies.at(i)->Visible = !movies.at(i)->Visible;
        state.ResumeTiming();
        if (!refill(*grid)) {
            state.SkipWithError("the records do not match the columns");
            return;
        }
    }
    // After the 20 registered toggles, the visible set is back to the 66 666 movies it started
    // with.
    state.counters["rows"] = grid->rowCount() - 1;
}

void selectAllAndCopy(benchmark::State &state, bool grouped)
{
    std::unique_ptr<TGrid> grid = movieGrid(grouped);
    // Kept outside the loop so that the counter reports the last copy's length.
    qsizetype length = 0;
    for (auto _ : state) {
        grid->ClearSelection();
        grid->SelectAll();
        const QString text = grid->clipboardText();
        length = text.size();
        // Uses the copied text so that building it cannot be dropped as unused.
        benchmark::DoNotOptimize(text.constData());
    }
    state.counters["chars"] = double(length);
}

// The first fill of a newly bound grid: every key is computed.
void firstFill(benchmark::State &state, bool grouped)
{
    // The whole build is timed, including adding the columns, binding and sorting; only destroying
    // the grid is paused.
    for (auto _ : state) {
        std::unique_ptr<TGrid> grid = movieGrid(grouped);
        benchmark::DoNotOptimize(grid.get());
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}

// Each case pairs a function with the grouped flag it receives and a fixed iteration count: 20 for
// refills, 10 for copies and 3 for first fills, where one iteration is the longest.
void registerCases()
{
    struct Case
    {
        const char *name;
        void (*function)(benchmark::State &, bool);
        bool grouped;
        int iterations;
    };
    static const Case cases[] = {
        {"FillAfterSortChange/100000", fillAfterSortChange, false, 20},
        {"FillAfterSortChange/100000/grouped", fillAfterSortChange, true, 20},
        {"FillAfterFilterChange/100000", fillAfterFilterChange, false, 20},
        {"FillAfterFilterChange/100000/grouped", fillAfterFilterChange, true, 20},
        {"SelectAllAndCopy/100000", selectAllAndCopy, false, 10},
        {"SelectAllAndCopy/100000/grouped", selectAllAndCopy, true, 10},
        {"FirstFill/100000", firstFill, false, 3},
        {"FirstFill/100000/grouped", firstFill, true, 3},
    };
    // Each case is registered under its own name, timed in wall-clock milliseconds.
    for (const Case &c : cases) {
        benchmark::RegisterBenchmark(c.name, c.function, c.grouped)
            ->Iterations(c.iterations)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The cases are registered from the callback given to runCoreBenchmarks.
    return TBench::runCoreBenchmarks(argc, argv, [] {
        registerCases();
        return true;
    });
}
