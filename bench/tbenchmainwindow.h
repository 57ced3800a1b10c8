#pragma once
// The real main window (offscreen, 1200 × 800) on a generated database in a temporary program
// folder, for the benchmarks that time the window's own commands: made before the benchmarks run
// and closed before the application ends.
#include "tconfiguration.h"
#include "tconsoleprompts.h"
#include "tmain.h"
#include "tmoviecollection.h"
#include "tmoviefile.h"
#include "tmoviegenerator.h"
#include "twidgetbenchmarks.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class TBenchMainWindow
{
public:
    // Writes the database file at the path with the program's settings.
    using DatabaseWriter = std::function<void(const QString &path, TConfiguration &settings)>;

    static std::unique_ptr<TBenchMainWindow> &holder()
    {
        static std::unique_ptr<TBenchMainWindow> window;
        return window;
    }
    static TBenchMainWindow &instance() { return *holder(); }

    // The program's settings first take the changes of `adjust`, then the database is written and
    // opened in the window.
    TBenchMainWindow(const DatabaseWriter &writeDatabase,
                     const std::function<void(TConfiguration &)> &adjust = {})
    {
        m_settings.setUpProgram(m_dir.path());
        m_settings.settingsFile = m_dir.filePath(QStringLiteral("Vidorama.ini"));
        if (adjust)
            adjust(m_settings);
        const QString path = m_dir.filePath(QStringLiteral("Films.FIL"));
        writeDatabase(path, m_settings);
        m_window = std::make_unique<TMain>(m_settings);
        m_window->resize(1200, 800);
        m_window->show();
        m_window->loadDatabases(path);
        QApplication::processEvents();
    }

    TMain &main() { return *m_window; }
    TCatalogue &catalogue() { return m_window->catalogue(); }
    TGrid &movies() { return catalogue().grdMovies; }

    // A command of the movie list's popup menu, by object name or by caption ("Tout sélectionner").
    QAction *movieCommand(const QString &nameOrCaption)
    {
        auto *menu = m_window->findChild<QMenu *>(QStringLiteral("mnpMovie"));
        for (QAction *action : menu->findChildren<QAction *>()) {
            if (action->objectName() == nameOrCaption || action->text() == nameOrCaption)
                return action;
        }
        for (QAction *action : menu->actions()) {
            if (action->objectName() == nameOrCaption)
                return action;
        }
        return nullptr;
    }
    // Selects rows 1 to count of the movie list, as a drag with the mouse does.
    void selectFirstRows(int count)
    {
        TGrid &grid = movies();
        grid.setCurrentRow(1);
        grid.mouseDown(1);
        grid.mouseDragTo(count);
        grid.mouseUp(count, false, false);
    }

    // A movie file of `count` generated movies (seed 1), without loans.
    static DatabaseWriter generatedMovies(int count)
    {
        return [count](const QString &path, TConfiguration &settings) {
            TConfiguration fileSettings;
            TMovieGenerator::fillHeader(fileSettings.Header);
            TMovieCollection movies;
            movies.Settings = &fileSettings;
            TMovieGenerator(1).fill(movies, count);
            TConsolePrompts prompts;
            TMovieFile(settings, prompts).write(movies, path, false, false);
        };
    }

    // The main() of such a benchmark program: `make` opens the window once the application exists.
    static int run(int argc, char **argv, const std::function<std::unique_ptr<TBenchMainWindow>()> &make)
    {
        return runWidgetBenchmarks(
            argc, argv, [&make] { holder() = make(); }, [] { holder().reset(); });
    }

private:
    QTemporaryDir m_dir;
    TConfiguration m_settings;
    std::unique_ptr<TMain> m_window;
};
