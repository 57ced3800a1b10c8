// The import wizard on a generated text file of 100 000 lines (delimited, or in fixed-width
// columns) through the real main window (offscreen): "Importation" > "Base des films...", the file
// chosen in the open dialog, the wizard's steps one user action at a time, then "Annuler" (the
// preview only) or "Terminer" (the movies made from every line, the follow-up and the grid).
// A 0 ms timer runs whenever the window handles its events; the longest time between two of its
// runs is the longest the window was blocked. While the status bar's gauge is shown, the longest
// time it stood still is measured too.
#include "tconfiguration.h"
#include "tcatalogue.h"
#include "tmain.h"
#include "tmoviecollection.h"
#include "timportform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include "twidgetbenchmarks.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int lineCount = 100000;

enum class Layout
{
    Delimited,
    Fixed
};

class TImportBench
{
public:
    static std::unique_ptr<TImportBench> &holder()
    {
        static std::unique_ptr<TImportBench> bench;
        return bench;
    }
    static TImportBench &instance() { return *holder(); }

    TImportBench()
    {
        m_settings.setUpProgram(m_dir.path());
        m_settings.settingsFile = m_dir.filePath(QStringLiteral("Vidorama.ini"));
        m_settings.NoWarning = true;
        writeFile(Layout::Delimited);
        writeFile(Layout::Fixed);
        m_window = std::make_unique<TMain>(m_settings);
        m_window->resize(1200, 800);
        m_window->show();
        QApplication::processEvents();
    }

    TMain &main() { return *m_window; }
    QString file(Layout layout) const
    {
        return m_dir.filePath(layout == Layout::Delimited ? QStringLiteral("films.csv") : QStringLiteral("films.txt"));
    }

private:
    void writeFile(Layout layout)
    {
        QFile out(file(layout));
        if (!out.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(out.fileName()));
        QByteArray bytes;
        bytes.reserve(lineCount * 110);
        for (int i = 1; i <= lineCount; ++i) {
            const QByteArray n = QByteArray::number(i).rightJustified(6, '0');
            const QByteArray fields[] = {"Film-" + n, "Nom" + n, "Pr\xe9nom", QByteArray::number(1930 + i % 90),
                                         i % 3 ? "Drame" : "Com\xe9" "die", i % 2 ? "DVD" : "Blu-ray",
                                         "Un r\xe9sum\xe9 de la longueur d'une phrase, num\xe9ro " + n};
            const int widths[] = {14, 12, 10, 6, 10, 10, 50};
            for (int f = 0; f < 7; ++f) {
                if (layout == Layout::Delimited)
                    bytes += fields[f] + (f < 6 ? ";" : "");
                else
                    bytes += fields[f].leftJustified(widths[f], ' ');
            }
            bytes += "\r\n";
        }
        out.write(bytes);
    }

    QTemporaryDir m_dir;
    TConfiguration m_settings;
    std::unique_ptr<TMain> m_window;
};

// Times between the runs of a 0 ms timer, and the stillness of the gauge while it is shown.
class TBlockProbe
{
public:
    explicit TBlockProbe(QProgressBar *gauge) : m_gauge(gauge)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.setInterval(0);
    }
    void start()
    {
        m_clock.start();
        m_last = 0;
        m_stillSince = -1;
        m_timer.start();
    }
    void stop()
    {
        tick();
        m_timer.stop();
    }
    double maxBlockedMs() const { return m_maxBlocked / 1e6; }
    double maxStillMs() const { return m_maxStill / 1e6; }
    int gaugeMoves() const { return m_moves; }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_maxBlocked = std::max(m_maxBlocked, now - m_last);
        m_last = now;
        if (m_gauge && m_gauge->isVisible()) {
            if (m_stillSince < 0 || m_gauge->value() != m_value) {
                if (m_stillSince >= 0)
                    ++m_moves;
                m_stillSince = now;
                m_value = m_gauge->value();
            }
            m_maxStill = std::max(m_maxStill, now - m_stillSince);
        } else {
            m_stillSince = -1;
        }
    }

    QProgressBar *m_gauge;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_maxBlocked = 0;
    qint64 m_stillSince = -1;
    qint64 m_maxStill = 0;
    int m_value = 0;
    int m_moves = 0;
};

// Plays the user: answers the open dialog with the file, then takes the wizard through its steps,
// one action per run of its timer so that the window handles its events in between.
class TWizardUser
{
public:
    TWizardUser(QString path, bool finish) : m_path(std::move(path)), m_finish(finish)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { act(); });
        m_timer.start(5);
    }
    bool failed() const { return m_failed; }

private:
    void act()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(m_path);
            QMetaObject::invokeMethod(dialog, "accept");
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            // Only a message nobody expected: the run fails.
            m_failed = true;
            box->reject();
            return;
        }
        auto *form = qobject_cast<TImportForm *>(modal);
        if (!form || !form->isVisible())
            return;
        const auto button = [form](const char *name) {
            return form->findChild<QAbstractButton *>(QString::fromLatin1(name));
        };
        switch (m_action++) {
        case 0: button("btnNext")->click(); break;      // the delimited or fixed-width step
        case 1: button("btnPrevious")->click(); break;  // back to the format
        case 2: button("btnNext")->click(); break;
        case 3: button("btnNext")->click(); break;      // the mapping
        case 4: {
            auto *fields = form->findChild<QListWidget *>(QStringLiteral("lstFields"));
            auto *columns = form->findChild<QListWidget *>(QStringLiteral("lstColumns"));
            fields->setCurrentRow(3);                    // "Titre"
            emit columns->itemClicked(columns->item(1));
            break;
        }
        case 5: button(m_finish ? "btnFinish" : "btnCancel")->click(); break;
        default: break;
        }
    }

    QString m_path;
    bool m_finish;
    QTimer m_timer;
    int m_action = 0;
    bool m_failed = false;
};

void runWizard(benchmark::State &state, Layout layout, bool finish)
{
    TImportBench &bench = TImportBench::instance();
    TMain &window = bench.main();
    QAction *command = window.action(QStringLiteral("actFileImportMovieDatabase"));
    QProgressBar *gauge = window.findChild<QProgressBar *>();
    double maxBlocked = 0;
    double maxStill = 0;
    int moves = 0;
    for (auto _ : state) {
        TBlockProbe probe(gauge);
        TWizardUser user(bench.file(layout), finish);
        probe.start();
        command->trigger();
        probe.stop();
        state.PauseTiming();
        if (user.failed()) {
            state.SkipWithError("a message box opened");
            break;
        }
        if (finish && window.catalogue().movies.count() != lineCount) {
            state.SkipWithError("not every line became a movie");
            break;
        }
        maxBlocked = std::max(maxBlocked, probe.maxBlockedMs());
        maxStill = std::max(maxStill, probe.maxStillMs());
        moves += probe.gaugeMoves();
        state.ResumeTiming();
    }
    state.counters["max_blocked_ms"] = maxBlocked;
    state.counters["max_gauge_still_ms"] = maxStill;
    state.counters["gauge_moves"] = moves / double(std::max<benchmark::IterationCount>(1, state.iterations()));
}

void WizardPreviewDelimited(benchmark::State &state)
{
    runWizard(state, Layout::Delimited, false);
}
void WizardPreviewFixed(benchmark::State &state)
{
    runWizard(state, Layout::Fixed, false);
}
void WizardImportDelimited(benchmark::State &state)
{
    runWizard(state, Layout::Delimited, true);
}
BENCHMARK(WizardPreviewDelimited)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(WizardPreviewFixed)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
// Once: the movies stay, and a second import would ask whether to empty the database first.
BENCHMARK(WizardImportDelimited)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(
        argc, argv, [] { TImportBench::holder() = std::make_unique<TImportBench>(); },
        [] { TImportBench::holder().reset(); });
}
