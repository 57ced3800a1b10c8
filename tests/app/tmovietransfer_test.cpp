// Moving movies to another database from the main window: which movies and which picture files
// are left in the source and in the target, on disk.
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tmain.h"
#include "tmodaldialogs.h"
#include "tmovie.h"
#include "tmoviecollection.h"
#include "tmoviefile.h"
#include "tscriptedprompts.h"
#include "ttransferform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Title and picture entries of one movie written to a test database.
struct Movie
{
    const char *title;
    // Each entry is stored as written after "@" is expanded, so "./Film/a.jpg" stays relative
    // while "@/Film/a.jpg" becomes absolute.
    std::vector<const char *> pictures; // entries as stored; "@" stands for the program folder
};

// A file written into the program folder before the move, or expected there after it.
struct File
{
    const char *path; // relative to the program folder
    // Each picture holds the letter of the movie it belongs to, so after the move its bytes show
    // which picture ended up at which path.
    const char *bytes;
};

// One transfer scenario: the starting databases and files, the titles moved, and the expected
// state on disk afterwards.
struct TransferCase
{
    const char *what;
    // Picture folder of the target database. Several cases name the source's own folder in other
    // spellings to check that it is recognised as the same folder.
    const char *targetPictureFolder; // "@" stands for the program folder
    std::vector<Movie> source;
    std::vector<Movie> target;
    std::vector<File> files;
    // Titles selected in the grid and moved to the target.
    std::vector<const char *> moved;
    // After the move:
    std::vector<const char *> sourceTitles;
    std::vector<Movie> targetMovies; // the target's own movies first, then the moved ones
    std::vector<File> filesAfter;
    // Paths that must not exist after the move: sources deleted, or "#2" copies that must not be
    // made.
    std::vector<const char *> filesGone;
};

// Every case starts from a program folder of its own (ProgramFolder below), the open database
// keeping its pictures in "./Film".
const TransferCase cases[] = {
    {"another folder: the picture moves with its movie",
     "./Cible",
     {{"A", {"./Film/a.jpg"}}, {"B", {}}},
     {},
     {{"Film/a.jpg", "A"}},
     {"A"},
     {"B"},
     {{"A", {"./Cible/a.jpg"}}},
     {{"Cible/a.jpg", "A"}},
     {"Film/a.jpg"}},
    {"the current folder spelt ./Film/",
     "./Film/",
     {{"A", {"./Film/a.jpg"}}},
     {},
     {{"Film/a.jpg", "A"}},
     {"A"},
     {},
     {{"A", {"./Film/a.jpg"}}},
     {{"Film/a.jpg", "A"}},
     {}},
    {"the current folder spelt absolute with a trailing /",
     "@/./Film/",
     {{"A", {"./Film/a.jpg"}}},
     {},
     {{"Film/a.jpg", "A"}},
     {"A"},
     {},
     {{"A", {"./Film/a.jpg"}}},
     {{"Film/a.jpg", "A"}},
     {}},
    {"the current folder through a link",
     "./Lien",
     {{"A", {"./Film/a.jpg"}}},
     {},
     {{"Film/a.jpg", "A"}},
     {"A"},
     {},
     {{"A", {"./Film/a.jpg"}}},
     {{"Film/a.jpg", "A"}},
     {}},
    {"the picture already lies in the target folder",
     "./Cible",
     {{"A", {"./Cible/a.jpg"}}},
     {},
     {{"Cible/a.jpg", "A"}},
     {"A"},
     {},
     {{"A", {"./Cible/a.jpg"}}},
     {{"Cible/a.jpg", "A"}},
     {}},
    {"a picture still used by a duplicate that stays",
     "./Cible",
     {{"A", {"./Film/a.jpg"}}, {"A (copie)", {"@/Film/a.jpg"}}},
     {},
     {{"Film/a.jpg", "A"}},
     {"A"},
     {"A (copie)"},
     {{"A", {"./Cible/a.jpg"}}},
     {{"Film/a.jpg", "A"}, {"Cible/a.jpg", "A"}},
     {}},
    {"two different pictures of one name",
     "./Cible",
     {{"A", {"./Film/cover.jpg"}}, {"B", {"./Autre/cover.jpg"}}},
     {},
     {{"Film/cover.jpg", "A"}, {"Autre/cover.jpg", "B"}},
     {"A", "B"},
     {},
     {{"A", {"./Cible/cover.jpg"}}, {"B", {"./Cible/cover #2.jpg"}}},
     {{"Cible/cover.jpg", "A"}, {"Cible/cover #2.jpg", "B"}},
     {"Film/cover.jpg", "Autre/cover.jpg"}},
    {"one picture shared by two moved movies",
     "./Cible",
     {{"A", {"./Film/a.jpg"}}, {"B", {"./Film/a.jpg"}}},
     {},
     {{"Film/a.jpg", "A"}},
     {"A", "B"},
     {},
     {{"A", {"./Cible/a.jpg"}}, {"B", {"./Cible/a.jpg"}}},
     {{"Cible/a.jpg", "A"}},
     {"Film/a.jpg", "Cible/a #2.jpg"}},
    {"the name is taken in the target by another picture",
     "./Cible",
     {{"A", {"./Film/a.jpg"}}},
     {{"T", {"./Cible/a.jpg"}}},
     {{"Film/a.jpg", "A"}, {"Cible/a.jpg", "T"}},
     {"A"},
     {},
     {{"T", {"./Cible/a.jpg"}}, {"A", {"./Cible/a #2.jpg"}}},
     {{"Cible/a.jpg", "T"}, {"Cible/a #2.jpg", "A"}},
     {"Film/a.jpg"}},
    {"the same picture is already in the target",
     "./Cible",
     {{"A", {"./Film/a.jpg"}}},
     {{"T", {"./Cible/a.jpg"}}},
     {{"Film/a.jpg", "A"}, {"Cible/a.jpg", "A"}},
     {"A"},
     {},
     {{"T", {"./Cible/a.jpg"}}, {"A", {"./Cible/a.jpg"}}},
     {{"Cible/a.jpg", "A"}},
     {"Film/a.jpg", "Cible/a #2.jpg"}},
};

// Records the text of every message box and closes it, for as long as it lives.
class MessageBoxes
{
public:
    // A modal box runs its own event loop, and the timer still fires inside it. Polling every 10
    // ms therefore catches each box shown while the object lives. It must be built before the
    // action that may raise a box.
    MessageBoxes()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts.append(TModalDialogs::boxText(*box));
                // Rejecting closes the box so the blocked call can return. The recorded text lets
                // a test require no box, or one exact message.
                box->reject();
            }
        });
        m_timer.start(10);
    }
    QStringList texts;

private:
    QTimer m_timer;
};

// A program folder of its own holding "Film" (the open database's pictures), "Cible", "Autre",
// a link "Lien" to "Film", the open database "Films.FIL" and the target "Cible.FIL".
class ProgramFolder
{
public:
    // Each instance gets a fresh temporary folder that is removed with it, so cases cannot see
    // each other's files.
    ProgramFolder()
    {
        EXPECT_TRUE(dir.isValid());
        settings.setUpProgram(dir.path());
        // The settings file points into the temporary folder.
        settings.settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
        for (const char *folder : {"Film", "Cible", "Autre"})
            EXPECT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(folder)));
        // "Lien" is a symbolic link to "Film", used by the case that names the current folder
        // through a link.
        EXPECT_TRUE(QFile::link(dir.filePath(QStringLiteral("Film")), dir.filePath(QStringLiteral("Lien"))));
    }

    QString path(const char *relative) const { return dir.filePath(QString::fromUtf8(relative)); }

    QString expand(const char *text) const
    {
        // Replaces every "@", so "@/./Film/" becomes the absolute path of the folder, still spelt
        // with "./".
        return QString::fromUtf8(text).replace(QLatin1Char('@'), dir.path());
    }

    // Uses its own TConfiguration, so each database file can carry its own picture folder without
    // touching the program settings.
    void writeDatabase(const QString &file, const char *pictureFolder, const std::vector<Movie> &movies)
    {
        TConfiguration own;
        own.Header.DatabasePictureFolder = expand(pictureFolder);
        TMovieCollection collection;
        collection.Settings = &own;
        int id = 0;
        for (const Movie &movie : movies) {
            auto record = std::make_unique<TMovie>(own);
            record->SetTitle(QString::fromUtf8(movie.title));
            // Ids are the file's base name plus a counter, for example "Films1", "Films2" and
            // "Cible1", so moved movies cannot collide with the target's own ids.
            record->Id = QFileInfo(file).baseName() + QString::number(++id);
            for (const char *picture : movie.pictures)
                record->Pictures.add(expand(picture));
            collection.add(std::move(record));
        }
        TScriptedPrompts quiet;
        // Writing must succeed, or the case would test a database that was never there.
        EXPECT_EQ(TMovieFile(settings, quiet).write(collection, file, false, false).status,
                  TMovieFile::WriteStatus::Written);
    }

    // One line per movie of a database file: its title and picture entries, "@" for the program
    // folder.
    std::vector<std::string> readDatabase(const QString &file)
    {
        TConfiguration own;
        TMovieCollection collection;
        collection.Settings = &own;
        TScriptedPrompts quiet;
        // The file must read back completely, or the comparison below would run on a partial list.
        EXPECT_EQ(TMovieFile(settings, quiet).read(collection, file, {}).status, TMovieFile::ReadStatus::Complete);
        std::vector<std::string> movies;
        for (const auto &movie : collection) {
            QString line = movie->Title() + QLatin1Char(':');
            if (!movie->Pictures.isEmpty())
                line += QLatin1Char(' ') + movie->Pictures.items().join(QStringLiteral(" | "));
            // Absolute paths are turned back into "@" so lines compare with the case tables, for
            // example "A (copie): @/Film/a.jpg" or "A: ./Cible/a.jpg".
            movies.push_back(line.replace(dir.path(), QStringLiteral("@")).toStdString());
        }
        return movies;
    }

    // Selects the movies of those titles in the window's movie grid and moves them to the target
    // through the transfer dialog, keeping the source open.
    void moveMovies(TMain &window, const std::vector<const char *> &titles)
    {
        TGrid &grid = window.catalogue().grdMovies;
        grid.ClearSelection();
        for (const char *title : titles) {
            // Selects every movie carrying the title. The assertion below then requires exactly
            // one match per title.
            for (const auto &movie : window.catalogue().movies) {
                if (movie->Title() == QString::fromUtf8(title))
                    grid.SetRowSelected(grid.RowOfObject(movie.get()), true);
            }
        }
        window.refreshStatus();
        ASSERT_EQ(grid.selectedRecords().size(), qsizetype(titles.size()));
        bool shown = false;
        // Registered before the action is triggered, because the transfer dialog runs modally.
        TModalDialogs::whenOpen<TTransferForm>([&](TTransferForm &dialog) {
            shown = true;
            // The target is typed as the full path of "Cible.FIL".
            dialog.findChild<QComboBox *>(QStringLiteral("cmbTransferTarget"))->setEditText(target);
            EXPECT_TRUE(dialog.findChild<QRadioButton *>(QStringLiteral("rbTransferMove"))->isChecked());
            // Leaving the target closed keeps the source open in the window. Loans are left out,
            // and the pictures option must be on, since it is what moves the picture files.
            dialog.findChild<QCheckBox *>(QStringLiteral("chkTransferOpen"))->setChecked(false);
            dialog.findChild<QCheckBox *>(QStringLiteral("chkTransferLoans"))->setChecked(false);
            EXPECT_TRUE(dialog.findChild<QCheckBox *>(QStringLiteral("chkTransferPictures"))->isChecked());
            TModalDialogs::clickOk(dialog);
        });
        window.action(QStringLiteral("actMovieTransfer"))->trigger();
        EXPECT_TRUE(shown);
    }

    QTemporaryDir dir;
    TConfiguration settings;
    const QString source = path("Films.FIL");
    const QString target = path("Cible.FIL");
};

TEST(MovieTransfer, MovingMoviesNeverLosesAPicture)
{
    for (const TransferCase &c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        // Bytes tell pictures apart. Where the target's "a.jpg" holds the same byte as the moved
        // one it is reused. Where it holds another byte, the moved picture becomes "a #2.jpg".
        for (const File &file : c.files)
            TFixtures::writeBytes(folder.path(file.path), file.bytes);
        // The source always keeps its pictures in "./Film". Only the target's picture folder
        // varies from case to case.
        folder.writeDatabase(folder.source, "./Film", c.source);
        folder.writeDatabase(folder.target, c.targetPictureFolder, c.target);

        TMain window(folder.settings);
        window.loadDatabases(folder.source);
        MessageBoxes boxes;
        folder.moveMovies(window, c.moved);
        // Any message box raised during the move fails the case, and its text is shown in the
        // failure.
        EXPECT_EQ(boxes.texts.join(QLatin1Char('\n')).toStdString(), "");

        std::vector<std::string> sourceMovies;
        for (const std::string &movie : folder.readDatabase(folder.source))
            sourceMovies.push_back(movie.substr(0, movie.find(':')));
        EXPECT_EQ(sourceMovies, std::vector<std::string>(c.sourceTitles.begin(), c.sourceTitles.end()))
            << "movies left in the source file";

        std::vector<std::string> targetMovies;
        // Builds the expected lines in readDatabase's format: "title:", then " " before the first
        // picture and " | " between pictures.
        for (const Movie &movie : c.targetMovies) {
            std::string line = std::string(movie.title) + ':';
            for (size_t i = 0; i < movie.pictures.size(); ++i)
                line += (i == 0 ? " " : " | ") + std::string(movie.pictures[i]);
            targetMovies.push_back(line);
        }
        EXPECT_EQ(folder.readDatabase(folder.target), targetMovies) << "movies of the target file and their pictures";

        for (const File &file : c.filesAfter) {
            EXPECT_TRUE(QFile::exists(folder.path(file.path))) << file.path;
            EXPECT_EQ(TFixtures::readBytes(folder.path(file.path)), QByteArray(file.bytes)) << file.path;
        }
        for (const char *gone : c.filesGone)
            EXPECT_FALSE(QFile::exists(folder.path(gone))) << gone;
    }
}

TEST(MovieTransfer, ADamagedTargetIsNotWrittenOver)
{
    ProgramFolder folder;
    TFixtures::writeBytes(folder.path("Film/a.jpg"), "A");
    folder.writeDatabase(folder.source, "./Film", {{"A", {"./Film/a.jpg"}}, {"B", {}}});
    // A database fixture with a damaged record stands as the target.
    QFile::copy(TFixtures::path(QStringLiteral("movies-bad-marker.fil")), folder.target);
    // Made writable by its owner, so the move could overwrite the target. The test then checks
    // that it does not.
    QFile::setPermissions(folder.target, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray damaged = TFixtures::readBytes(folder.target);
    const QByteArray before = TFixtures::readBytes(folder.source);

    TMain window(folder.settings);
    window.loadDatabases(folder.source);
    MessageBoxes boxes;
    folder.moveMovies(window, {"A"});
    // Exactly one box, naming the target file and the number of the damaged record.
    EXPECT_EQ(boxes.texts.join(QLatin1Char('\n')).toStdString(),
              QStringLiteral("Le fichier %1 est corrompu (film no 1).").arg(folder.target).toStdString());
    // The target keeps every byte, including the records after the damaged one.
    EXPECT_EQ(TFixtures::readBytes(folder.target), damaged) << "the movies after the damaged record are kept";
    EXPECT_EQ(TFixtures::readBytes(folder.source), before);
    // Both movies stay in the open catalogue, and the picture stays in place with its bytes.
    EXPECT_EQ(window.catalogue().movies.count(), 2);
    EXPECT_EQ(TFixtures::readBytes(folder.path("Film/a.jpg")), QByteArray("A"));
}

} // namespace
