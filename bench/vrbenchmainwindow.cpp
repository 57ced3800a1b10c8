// The main window's commands on a catalogue of 100 000 generated movies, timed as the user waits
// for them: the real TMain (offscreen) opens a generated database once, and each benchmark
// triggers the window's own action (popup menu commands, column menu choices, the picture-mode
// switch, saving) and stops the clock when the command has returned.
#include "tconfiguration.h"
#include "tmain.h"
#include "tmovieeditor.h"
#include "tmoviecollection.h"
#include "tmoviefile.h"
#include "tmoviegenerator.h"
#include "tconsoleprompts.h"
#include "tinformationsform.h"
#include "treplaceform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "tbenchmainwindow.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

constexpr int movieCount = 100000;

// Answers the next question of the window with "&Oui" as soon as it is shown.
void answerYes()
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer->stop();
        timer->deleteLater();
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == QStringLiteral("&Oui"))
                button->click();
        }
    });
    timer->start(0);
}

// Confirms the next dialog with its OK button once it is shown.
void confirmNextDialog()
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        for (const QString &name : {QStringLiteral("btnOk"), QStringLiteral("btnOK")}) {
            if (auto *ok = dialog->findChild<QPushButton *>(name)) {
                ok->click();
                return;
            }
        }
        if (auto *buttons = dialog->findChild<QDialogButtonBox *>())
            buttons->button(QDialogButtonBox::Ok)->click();
    });
    timer->start(0);
}

void reportSelection(benchmark::State &state)
{
    state.counters["selected"] = double(TBenchMainWindow::instance().movies().selectedRecords().size());
}

// Times a command of the window, each run after the given preparation (not timed).
void timeCommand(benchmark::State &state, QAction *command, const std::function<void()> &prepare)
{
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        command->trigger();
    }
}

void MainWindowSelectAll(benchmark::State &state)
{
    TBenchMainWindow &bench = TBenchMainWindow::instance();
    timeCommand(state, bench.movieCommand(QStringLiteral("Tout sélectionner")), [&bench] { bench.selectFirstRows(1); });
    reportSelection(state);
}

void MainWindowInvertSelection(benchmark::State &state)
{
    TBenchMainWindow &bench = TBenchMainWindow::instance();
    timeCommand(state, bench.movieCommand(QStringLiteral("Inverser la sélection")),
                [&bench] { bench.selectFirstRows(10); });
    reportSelection(state);
}

void MainWindowClearSelection(benchmark::State &state)
{
    TBenchMainWindow &bench = TBenchMainWindow::instance();
    timeCommand(state, bench.movieCommand(QStringLiteral("Supprimer la sélection")),
                [&bench] { bench.movies().SelectAll(); });
    reportSelection(state);
}

// "Modifier..." on every movie, the dialog confirmed without a change: the merge of the working
// movie, the writing back and the refill that selects the edited movies again.
void MainWindowJointEditOfAllMovies(benchmark::State &state)
{
    TBenchMainWindow &bench = TBenchMainWindow::instance();
    timeCommand(state, bench.main().action(QStringLiteral("actMovieUpdate")), [&bench] {
        bench.movies().SelectAll();
        confirmNextDialog();
    });
    reportSelection(state);
}

// What follows the writing of a joint edit of every movie: the movie list and the views refilled,
// the edited movies selected again, the panels and the status shown once.
void MainWindowRefillAfterJointEdit(benchmark::State &state)
{
    TBenchMainWindow &bench = TBenchMainWindow::instance();
    TCatalogue &catalogue = bench.catalogue();
    for (auto _ : state) {
        state.PauseTiming();
        bench.movies().SelectAll();
        const QList<TMovie *> edited = catalogue.selectedMovies(bench.movies());
        state.ResumeTiming();
        // As "Modifier..." runs it: the panels and the status follow once, at the end.
        const TMain::TRecordsShownOnce once(bench.main());
        TMovieEditor(catalogue).finishUpdate(bench.movies(), edited);
    }
    reportSelection(state);
}

void MainWindowDuplicate1000(benchmark::State &state)
{
    TBenchMainWindow &bench = TBenchMainWindow::instance();
    timeCommand(state, bench.main().action(QStringLiteral("actMovieDuplicate")), [&bench] {
        bench.selectFirstRows(1000);
        answerYes();
    });
    state.counters["movies"] = double(bench.catalogue().movies.count());
}

void MainWindowDelete1000(benchmark::State &state)
{
    TBenchMainWindow &bench = TBenchMainWindow::instance();
    timeCommand(state, bench.main().action(QStringLiteral("actMovieDelete")), [&bench] {
        bench.selectFirstRows(1000);
        answerYes();
    });
    state.counters["movies"] = double(bench.catalogue().movies.count());
}

// A sort criterion chosen in the column menu, alternately the release year and the title.
void MainWindowSortOnColumn(benchmark::State &state)
{
    TBenchMainWindow &bench = TBenchMainWindow::instance();
    TGrid &grid = bench.movies();
    bool year = false;
    for (auto _ : state) {
        year = !year;
        TGridMenuItem item;
        item.action = TGridMenuItem::Action::SortOn;
        item.criterion = 1;
        item.column = grid.Column(year ? MovieCol::TheatricalYear : MovieCol::Title);
        grid.chooseMenuItem(item);
    }
}

void MainWindowGroupOnColumn(benchmark::State &state)
{
    TBenchMainWindow &bench = TBenchMainWindow::instance();
    TGrid &grid = bench.movies();
    bool grouped = false;
    for (auto _ : state) {
        grouped = !grouped;
        TGridMenuItem item;
        item.action = grouped ? TGridMenuItem::Action::GroupOn : TGridMenuItem::Action::NoGroup;
        item.column = grid.Column(MovieCol::Category);
        grid.chooseMenuItem(item);
    }
    if (grid.IsGrouped())
        grid.Ungroup(true);
}

void MainWindowSwitchToPictures(benchmark::State &state)
{
    TBenchMainWindow &bench = TBenchMainWindow::instance();
    auto *toggle = bench.main().findChild<QToolButton *>(QStringLiteral("btnMoviesSwitch"));
    for (auto _ : state) {
        toggle->click();
        QApplication::processEvents();
    }
    if (toggle->isChecked())
        toggle->click();
}

void MainWindowSave(benchmark::State &state)
{
    TBenchMainWindow &bench = TBenchMainWindow::instance();
    QAction *command = bench.main().action(QStringLiteral("actFileSave"));
    for (auto _ : state) {
        state.PauseTiming();
        bench.catalogue().settings().databaseModified = true;
        state.ResumeTiming();
        command->trigger();
    }
}

// Runs the action on the next modal dialog of that class once it is shown.
template <typename Dialog> void whenShown(const std::function<void(Dialog &)> &action)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        action(*dialog);
    });
    timer->start(0);
}

// "Remplacer..." of a word in the titles of every movie, without questions: timed from the OK of the
// dialog to the report of the count. The word goes back and forth between two spellings.
void MainWindowReplaceInTitles(benchmark::State &state)
{
    TBenchMainWindow &bench = TBenchMainWindow::instance();
    QAction *command = bench.main().action(QStringLiteral("actMiscellaneousReplace"));
    bool forth = false;
    int replaced = 0;
    for (auto _ : state) {
        forth = !forth;
        QElapsedTimer clock;
        qint64 elapsed = 0;
        whenShown<TReplaceForm>([&](TReplaceForm &form) {
            form.zdsSearch->setText(forth ? QStringLiteral("la") : QStringLiteral("LA#"));
            form.zdsReplacement->setText(forth ? QStringLiteral("LA#") : QStringLiteral("la"));
            form.zdsMovieFields->setCurrentText(QStringLiteral("Titre"));
            form.zdsPartial->setChecked(true);
            form.zdsConfirmNo->setChecked(true);
            whenShown<QMessageBox>([&](QMessageBox &report) {
                elapsed = clock.nsecsElapsed();
                replaced = report.text().section(QLatin1Char(' '), -1).toInt();
                report.accept();
            });
            clock.start();
            form.accept();
        });
        command->trigger();
        state.SetIterationTime(double(elapsed) / 1e9);
    }
    state.counters["replaced"] = replaced;
}

// "Informations..." on the whole catalogue: timed from the command to the dialog shown.
void MainWindowStatistics(benchmark::State &state)
{
    TBenchMainWindow &bench = TBenchMainWindow::instance();
    QAction *command = bench.main().action(QStringLiteral("actFileInformations"));
    for (auto _ : state) {
        QElapsedTimer clock;
        qint64 elapsed = 0;
        whenShown<TInformationsForm>([&](TInformationsForm &form) {
            elapsed = clock.nsecsElapsed();
            form.reject();
        });
        clock.start();
        command->trigger();
        state.SetIterationTime(double(elapsed) / 1e9);
    }
}

BENCHMARK(MainWindowSelectAll)->Name("MainWindowSelectAll/100000")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(MainWindowInvertSelection)->Name("MainWindowInvertSelection/100000")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(MainWindowClearSelection)->Name("MainWindowClearSelection/100000")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(MainWindowJointEditOfAllMovies)->Name("MainWindowJointEditOfAllMovies/100000")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(MainWindowRefillAfterJointEdit)->Name("MainWindowRefillAfterJointEdit/100000")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(MainWindowDuplicate1000)->Name("MainWindowDuplicate1000/100000")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(MainWindowDelete1000)->Name("MainWindowDelete1000/100000")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(MainWindowSortOnColumn)->Name("MainWindowSortOnColumn/100000")->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(MainWindowGroupOnColumn)->Name("MainWindowGroupOnColumn/100000")->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(MainWindowSwitchToPictures)->Name("MainWindowSwitchToPictures/100000")->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(MainWindowSave)->Name("MainWindowSave/100000")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(MainWindowReplaceInTitles)->Name("MainWindowReplaceInTitles/100000")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4);
BENCHMARK(MainWindowStatistics)->Name("MainWindowStatistics/100000")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return TBenchMainWindow::run(argc, argv, [] {
        return std::make_unique<TBenchMainWindow>(TBenchMainWindow::generatedMovies(movieCount),
                                                  [](TConfiguration &settings) { settings.BackupDatabases = false; });
    });
}
