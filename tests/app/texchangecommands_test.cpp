/*
 * Drives the main window's import and export commands end to end with gtest and QTest: the text
 * wizard, XML import and export, clipboard, HTML pages and the template editor, and import and
 * export profiles. Each command blocks in modal dialogs while it runs, so every test queues its
 * answers first. The answers are nested callbacks (file dialog, then the question box, then the
 * form), registered with whenOpen and answerNextBox before the action is triggered. The fixture
 * writes a small semicolon file beside each test's database. Results are then checked on the
 * catalogue, the written files, the clipboard or the box texts collected along the way.
 */
#include "tatomicfile.h"
#include "tcodec.h"
#include "tconfiguration.h"
#include "texportform.h"
#include "tfixtures.h"
#include "tprogramfoldertest.h"
#include "timportform.h"
#include "trulerheader.h"
#include "ttemplateform.h"
#include "tmain.h"
#include "timportprofile.h"
#include "tmodaldialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>
#include <QTableWidget>
#include <QDesktopServices>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using TModalDialogs::answerNextBox;
using TModalDialogs::whenOpen;

// Picks the file in the next file dialog, then runs `then`.
void chooseFile(const QString &path, std::function<void()> then = {})
{
    // The handler runs once the dialog is open. The path is typed into the dialog's own name box,
    // so the chosen file goes through the dialog's normal accept path.
    whenOpen<QFileDialog>([path, then](QFileDialog &dialog) {
        // `then` runs before accept, so any handler it queues is registered before the program
        // moves on to its next dialog.
        if (then)
            then();
        // The name box has the focus: the path is typed there, as a user would.
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // A fatal assertion here leaves only the lambda, not the calling test.
        ASSERT_NE(name, nullptr);
        name->setText(path);
        // Calls the accept slot by name through the meta-object system, as the dialog's accept
        // button would.
        QMetaObject::invokeMethod(&dialog, "accept");
    });
}

// Clicks a named button with a real mouse event, so its clicked signal and slots run as they would
// for a user.
void click(QWidget &dialog, const char *name)
{
    auto *button = dialog.findChild<QAbstractButton *>(QString::fromLatin1(name));
    // A missing button reports its name instead of failing on a null dereference.
    ASSERT_NE(button, nullptr) << name;
    // A click on a disabled button would do nothing without any error, so disabled buttons are
    // rejected here.
    ASSERT_TRUE(button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// In the wizard's mapping page: the field of that title takes the column.
void map(TImportForm &form, const QString &title, int column)
{
    // The mapping is made by the click on the column list, not by selection alone: the field is
    // made current, then the column item is clicked at its centre.
    auto *fields = form.findChild<QListWidget *>(QStringLiteral("lstFields"));
    auto *columns = form.findChild<QListWidget *>(QStringLiteral("lstColumns"));
    // value(0) gives nullptr when no field has that exact title, which clears the current field.
    fields->setCurrentItem(fields->findItems(title, Qt::MatchExactly).value(0));
    // Row 0 of the column list is the ignored-field entry, so data column n sits at row n. For
    // example, in the first test row 1 reads "Colonne 1 (Titre, Alien, Brazil,  ...)".
    QListWidgetItem *item = columns->item(column);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(columns->viewport(), Qt::LeftButton, {}, columns->visualItemRect(item).center());
}

// Chooses "Charger" or "Sauver" in the profile button's menu, then clicks the button, the file
// dialog answered with the path.
void runProfile(QWidget &dialog, const QString &mode, const QString &path, std::function<void()> then = {})
{
    // The tool button's text follows the last triggered menu action. Clicking the button then runs
    // that mode.
    auto *button = dialog.findChild<QToolButton *>(QStringLiteral("btnConfiguration"));
    ASSERT_NE(button, nullptr);
    // Every action whose text equals `mode` is triggered, and the assertion after the loop checks
    // that one of them was.
    for (QAction *action : button->menu()->actions()) {
        if (action->text() == mode)
            action->trigger();
    }
    // This fails when no menu entry has that caption.
    ASSERT_EQ(button->text(), mode);
    // The file dialog answer must be queued before the click, because the click opens the dialog
    // modally.
    chooseFile(path, then);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Opens the editor's context menu, runs `check` on it and triggers the entry of that caption.
void contextCommand(TTemplateForm &form, const QString &caption, std::function<void(QMenu &)> check = {})
{
    // The menu is handled from a zero timer queued before the signal. The timer then fires inside
    // the menu's event loop once the handler shows the menu.
    bool shown = false;
    // The lambda captures `shown`, `check` and `caption` by reference.
    QTimer::singleShot(0, [&] {
        // Only a popup that is active when the timer fires is handled. Otherwise `shown` stays
        // false and the expectation below reports it.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        shown = true;
        if (check)
            check(*menu);
        for (QAction *action : menu->actions()) {
            // Each action whose caption matches is triggered. With an empty caption, only the
            // check matters to the caller.
            if (action->text() == caption)
                action->trigger();
        }
        // Closing the menu ends its event loop, so the emit below can return.
        menu->close();
    });
    // The point is in editor coordinates. The menu acts on the editor's current cursor or
    // selection, which callers set beforehand.
    emit form.editor()->customContextMenuRequested(QPoint(5, 5));
    EXPECT_TRUE(shown) << "no context menu";
}

// Selects the first occurrence of the text in the editor.
void selectText(QPlainTextEdit &editor, const QString &text)
{
    // Offsets are in characters of the plain text. For "abc" found at 4, the anchor is set at 4
    // and the cursor at 7.
    const qsizetype at = editor.toPlainText().indexOf(text);
    ASSERT_GE(at, 0) << text.toStdString();
    QTextCursor cursor(editor.document());
    // QTextCursor positions are int, so the qsizetype offsets are narrowed.
    cursor.setPosition(int(at));
    cursor.setPosition(int(at + text.size()), QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

// Polls a condition every 10 ms for up to 5000 ms. qWait processes events meanwhile, so work
// driven by timers or queued signals can finish.
template <typename Predicate> bool waitFor(Predicate done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QTest::qWait(10);
    // The condition is evaluated once more, so one that turns true just at the deadline still
    // counts.
    return done();
}

// Builds on TProgramFolderTest, whose dir, settings and database members every test here uses.
class ExchangeCommandsTest : public TProgramFolderTest
{
protected:
    void SetUp() override
    {
        TProgramFolderTest::SetUp();
        // If the base setup failed fatally, nothing more is written.
        if (HasFatalFailure())
            return;
        text = dir.filePath(QStringLiteral("films.txt"));
        // CRLF lines: a header line, then two records. The wizard therefore sees three lines and
        // two columns.
        TFixtures::writeBytes(text, "Titre;Nom\r\nAlien;Scott\r\nBrazil;Gilliam\r\n");
    }

    // Titles come in catalogue order, so comparisons also check the position of each movie.
    QStringList titles(TMain &window)
    {
        QStringList result;
        for (const auto &movie : window.catalogue().movies)
            result.append(movie->Title());
        return result;
    }

    // Path of the semicolon file written in SetUp.
    QString text;
};

TEST_F(ExchangeCommandsTest, TheWizardThroughItsFourStepsReplacesTheMovies)
{
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    QStringList texts;
    // Steps are recorded after each move. For a delimited file, Next from step 1 goes straight to
    // step 3, while a fixed-width file stops at step 2.
    std::vector<int> steps;
    chooseFile(text, [&] {
        answerNextBox(QStringLiteral("&Oui"), &texts, [&] {
            whenOpen<TImportForm>([&](TImportForm &form) {
                steps.push_back(form.step());
                EXPECT_EQ(form.windowTitle(), QStringLiteral("Importation - Etape 1 sur 3"));
                form.findChild<QRadioButton *>(QStringLiteral("rbDelimited"))->setChecked(true);
                form.findChild<QAbstractButton *>(QStringLiteral("speFirstLine"));
                click(form, "btnNext");
                steps.push_back(form.step());
                EXPECT_EQ(form.windowTitle(), QStringLiteral("Importation - Etape 2 sur 3"));
                form.findChild<QCheckBox *>(QStringLiteral("cbxSemicolon"))->setChecked(true);
                click(form, "btnPrevious");
                steps.push_back(form.step());
                click(form, "btnNext");
                click(form, "btnNext");
                steps.push_back(form.step());
                EXPECT_EQ(form.windowTitle(), QStringLiteral("Importation - Etape 3 sur 3"));
                auto *columns = form.findChild<QListWidget *>(QStringLiteral("lstColumns"));
                // One ignored-field entry plus the two columns of the file.
                ASSERT_EQ(columns->count(), 3);
                EXPECT_EQ(columns->item(0)->text(), QStringLiteral("<Champ ignoré>"));
                EXPECT_EQ(columns->item(1)->text(), QStringLiteral("Colonne 1 (Titre, Alien, Brazil,  ...)"));
                // The wizard shows each field by its title, not by its identifier.
                map(form, QStringLiteral("Titre"), 1);
                map(form, QStringLiteral("Nom du réalisateur"), 2);
                click(form, "btnFinish");
            });
        });
    });
    window.action(QStringLiteral("actFileImportMovieDatabase"))->trigger();
    // Next, Previous, Next, Next gives 0, 1, 0, 3: step 2 is skipped for this format.
    EXPECT_EQ(steps, std::vector<int>({0, 1, 0, 3}));
    EXPECT_EQ(texts, QStringList{QStringLiteral("Voulez-vous effacer la base de film actuelle (ainsi que les prêts qui "
                                                "leurs sont associés) avant de continuer ?")});
    // "Oui" cleared the two former movies. Since the first line to import was left at 1, the
    // header became a movie titled "Titre".
    EXPECT_EQ(titles(window), QStringList({QStringLiteral("Titre"), QStringLiteral("Alien"), QStringLiteral("Brazil")}))
        << "the header line was imported too: the first line to import stayed 1";
    // Index 1 is "Alien", the first data line. Its second column went to the director's name.
    EXPECT_EQ(window.catalogue().movies.at(1)->LastName(), QStringLiteral("Scott"));
    EXPECT_TRUE(settings.databaseModified);
}

TEST_F(ExchangeCommandsTest, CancellingTheWizardAfterYesToTheClearingQuestionKeepsTheDatabase)
{
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    const QStringList before = titles(window);
    // The fixture database holds two movies. This count is the baseline the test compares against.
    ASSERT_EQ(before.size(), 2);
    chooseFile(text, [&] {
        answerNextBox(QStringLiteral("&Oui"), nullptr, [&] {
            // Cancel is pressed on the first page, after the clearing question was answered yes.
            whenOpen<TImportForm>([&](TImportForm &form) { click(form, "btnCancel"); });
        });
    });
    window.action(QStringLiteral("actFileImportMovieDatabase"))->trigger();
    EXPECT_EQ(titles(window), before) << "nothing imported, nothing cleared";
    // The database path in the settings must not change either.
    EXPECT_EQ(settings.MovieDatabase, database);
}

TEST_F(ExchangeCommandsTest, ADocumentOfAnotherKindOrWithAFaultLeavesTheDatabaseAsItWasAfterYes)
{
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    const QStringList before = titles(window);
    // Each case holds a document that must fail to load after the user agreed to clear. The
    // message is matched on its start only.
    struct Case
    {
        const char *name;
        QByteArray document;
        const char *message; // the start of the box's text
    };
    // The cases are an unknown root element, another kind of element, a file cut off after one
    // valid movie, and a bad value in a later movie.
    const Case cases[] = {
        {"another root", "<?xml version='1.0' encoding='ISO-8859-1' ?>\r\n<ExportProfile Version=\"2.1\"/>",
         "Le fichier XML semble invalide. Opération annulée."},
        {"an artists document", "<VidoRama>\r\n<Artist><LastName>Gabin</LastName></Artist></VidoRama>",
         "Le fichier XML ne peut pas être lu (ligne 2, colonne 1)"},
        {"cut short after a good movie",
         "<VidoRama><Movie Id=\"n1\"><Title>Neuf</Title></Movie>\r\n<Movie Id=\"n2\"><Title>Di",
         "Le fichier XML ne peut pas être lu (ligne 2"},
        {"a bad yes/no in the last movie",
         "<VidoRama><Movie Id=\"n1\"><Title>Neuf</Title></Movie>\r\n<Movie Id=\"n2\"><Reserved>?</Reserved></Movie></VidoRama>",
         "Le fichier XML ne peut pas être lu (ligne 2"},
    };
    // The same window is reused across the cases, so each case also shows that the previous ones
    // left the database untouched.
    for (const Case &c : cases) {
        // One path is rewritten for each case.
        const QString xml = dir.filePath(QStringLiteral("autre.xml"));
        TFixtures::writeBytes(xml, c.document);
        QStringList texts;
        // The first answer is yes to the clearing question, the second is OK on the error box.
        // Both texts are collected.
        chooseFile(xml, [&] { answerNextBox(QStringLiteral("&Oui"), &texts, [&] { answerNextBox(QStringLiteral("OK"), &texts); }); });
        window.action(QStringLiteral("actFileImportMovieDatabase"))->trigger();
        ASSERT_EQ(texts.size(), 2) << c.name;
        // texts[0] is the clearing question. texts[1] is the error.
        EXPECT_TRUE(texts.at(1).startsWith(QString::fromUtf8(c.message))) << c.name << ": " << texts.at(1).toStdString();
        // Even a valid first movie is not kept: the catalogue is only cleared and filled once the
        // whole document has loaded.
        EXPECT_EQ(titles(window), before) << c.name << ": \"Oui\" empties nothing before the document is known good";
        EXPECT_FALSE(window.catalogue().settings().databaseModified) << c.name;
    }
}

TEST_F(ExchangeCommandsTest, ExportsToAnXmlFileAndTheClipboardAndImportsTheDocumentBack)
{
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    const QString xml = dir.filePath(QStringLiteral("films.xml"));
    whenOpen<TExportForm>([&](TExportForm &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Exportation de la base des films"));
        // Before any format is chosen, the separator defaults to semicolon.
        EXPECT_EQ(form.currentSettings().separator, TExportSettings::Separator::Semicolon);
        // check() returns a message while no field has been selected.
        EXPECT_EQ(form.check(), QStringLiteral("Sélectionner les champs à exporter"));
        form.findChild<QRadioButton *>(QStringLiteral("rbXml"))->setChecked(true);
        // XML export selects every field on its own. No addEntries call is needed.
        EXPECT_EQ(form.selectedEntries().size(), 55) << "an XML document holds every field (the four flags labelled)";
        chooseFile(xml);
        click(form, "btnOK");
    });
    window.action(QStringLiteral("actFileExportMovieDatabase"))->trigger();
    const QByteArray document = TFixtures::readBytes(xml);
    EXPECT_TRUE(document.startsWith("<?xml version='1.0' encoding='ISO-8859-1' ?>\r\n<VidoRama Version=\"1.0\" Name=\"Films\""));
    // One Movie element per catalogue entry.
    EXPECT_EQ(document.count("<Movie Id="), 2);

    const QString temp = dir.filePath(QStringLiteral("temp"));
    QDir().mkpath(temp);
    // TEMP is pointed at an empty folder for this export, so any file the clipboard path leaves
    // there can be seen afterwards.
    qputenv("TEMP", temp.toLocal8Bit());
    whenOpen<TExportForm>([&](TExportForm &form) {
        form.findChild<QCheckBox *>(QStringLiteral("cbxClipboard"))->setChecked(true);
        // With the clipboard chosen, the OK button is hidden and the copy button takes its place.
        EXPECT_FALSE(form.findChild<QPushButton *>(QStringLiteral("btnOK"))->isVisible());
        form.addEntries({QStringLiteral("Titre")});
        click(form, "btnCopy");
    });
    window.action(QStringLiteral("actFileExportMovieDatabase"))->trigger();
    qunsetenv("TEMP");
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Titre;\r\n2001 : l'odyssée de l'espace;\r\nCléo de 5 à 7;\r\n"));
    EXPECT_TRUE(QDir(temp).isEmpty()) << "no file is left behind";

    QStringList texts;
    // "Non" keeps the catalogue, so the import merges into the two movies that were just exported.
    chooseFile(xml, [&] { answerNextBox(QStringLiteral("&Non"), &texts); });
    window.action(QStringLiteral("actFileImportMovieDatabase"))->trigger();
    // Both movies already exist with the same identifiers, so the count stays 2.
    EXPECT_EQ(titles(window).size(), 2) << "the same identifiers are not added twice";
}

} // namespace

TEST_F(ExchangeCommandsTest, FixedWidthColumnsSetOnTheRulerFeedTheFields)
{
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    const QString fixed = dir.filePath(QStringLiteral("colonnes.txt"));
    // Each line is 23 characters: "Alien" padded to 10, "Scott" padded to 9, then the 4-digit
    // year.
    TFixtures::writeBytes(fixed, "Alien     Scott    1979\r\nBrazil    Gilliam  1985\r\n");
    std::vector<int> widths;
    chooseFile(fixed, [&] {
        answerNextBox(QStringLiteral("&Non"), nullptr, [&] {
            whenOpen<TImportForm>([&](TImportForm &form) {
                // No format was chosen. The wizard is expected to detect the fixed columns itself.
                EXPECT_TRUE(form.findChild<QRadioButton *>(QStringLiteral("rbFixed"))->isChecked())
                    << "the columns of the file were seen";
                click(form, "btnNext");
                // The fixed format stops at step 2, the ruler page.
                ASSERT_EQ(form.step(), 2);
                EXPECT_EQ(form.settings().widths, QList<int>({10, 9, 4})) << "found in the file";
                // Back to one column, then two splits made on the ruler.
                click(form, "btnReset");
                auto *ruler = form.findChild<TRulerHeader *>();
                ASSERT_NE(ruler, nullptr);
                // Aims at the middle of the n-th character (counted from 1) of a column. A left
                // click there splits the column into n-1 characters and the rest.
                const auto clickAt = [ruler](int column, int character, Qt::MouseButton button) {
                    const int x = ruler->sectionViewportPosition(column) + character * ruler->pitch() - ruler->pitch() / 2;
                    QTest::mouseClick(ruler->viewport(), button, {}, QPoint(x, ruler->height() / 2));
                };
                // After the reset, one column of 23. Character 11 splits it into 10 and 13.
                clickAt(0, 11, Qt::LeftButton);
                EXPECT_EQ(form.settings().widths, QList<int>({10, 13}));
                // Column 1 (13 wide) splits into 4 and 9. Then column 2 (9 wide) splits into 4 and
                // 5, giving {10, 4, 4, 5}. The total stays 23 throughout.
                clickAt(1, 5, Qt::LeftButton);
                clickAt(2, 5, Qt::LeftButton);
                EXPECT_EQ(form.settings().widths, QList<int>({10, 4, 4, 5}));
                // A right click merges a column into the one before it.
                clickAt(2, 1, Qt::RightButton);
                EXPECT_EQ(form.settings().widths, QList<int>({10, 8, 5}));
                // The widths are copied out for an assertion after the command returns.
                for (const int w : form.settings().widths)
                    widths.push_back(w);
                click(form, "btnNext");
                map(form, QStringLiteral("Titre"), 1);
                map(form, QStringLiteral("Nom du réalisateur"), 2);
                map(form, QStringLiteral("Année de sortie"), 3);
                click(form, "btnFinish");
            });
        });
    });
    window.action(QStringLiteral("actFileImportMovieDatabase"))->trigger();
    // The widths in effect at Finish are the ones the import used.
    ASSERT_EQ(widths, std::vector<int>({10, 8, 5}));
    const auto &movies = window.catalogue().movies;
    // "Non" kept the two fixture movies, so the imported rows are at indexes 2 and 3.
    ASSERT_EQ(movies.count(), 4);
    // "Alien     " is trimmed, and the year column " 1979" likewise loses its leading blank.
    EXPECT_EQ(movies.at(2)->Title(), QStringLiteral("Alien")) << "pieces are trimmed of blanks";
    EXPECT_EQ(movies.at(2)->LastName(), QStringLiteral("Scott"));
    EXPECT_EQ(movies.at(3)->LastName(), QStringLiteral("Gilliam"));
    EXPECT_EQ(movies.at(3)->TheatricalYear(), QStringLiteral("1985"));
}

// A profile naming widths near the largest integer, loaded in the wizard of a fixed-width file:
// the preview and the ruler take them within bounds, and the import reads the columns it names.
TEST_F(ExchangeCommandsTest, AProfileWithHugeWidthsLoadsInTheWizardWithinBounds)
{
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    const QString fixed = dir.filePath(QStringLiteral("colonnes.txt"));
    TFixtures::writeBytes(fixed, "Alien     Scott    1979\r\nBrazil    Gilliam  1985\r\n");
    const QString profile = dir.filePath(QStringLiteral("enorme.IMC"));
    // The second width is the largest 32-bit int and the third is negative.
    TFixtures::writeBytes(profile, "<ImportProfile Version=\"1.0\">\r\n"
                                   "  <OriginDataFormat>FIXED</OriginDataFormat>\r\n"
                                   "  <Columns><Column>10</Column><Column>2147483647</Column><Column>-5</Column></Columns>\r\n"
                                   "  <Fields><Field Value=\"1\">Titre</Field><Field Value=\"2\">Nom du réalisateur</Field></Fields>\r\n"
                                   "</ImportProfile>");
    chooseFile(fixed, [&] {
        answerNextBox(QStringLiteral("&Non"), nullptr, [&] {
            whenOpen<TImportForm>([&](TImportForm &form) {
                click(form, "btnNext");
                runProfile(form, QStringLiteral("Charger"), profile);
                // Loading a profile from step 1 goes straight to the mapping step.
                EXPECT_EQ(form.step(), 3);
                // The huge width is capped at MaxColumnWidth and the negative one leaves no
                // column. The two widths are {10, MaxColumnWidth}.
                EXPECT_EQ(form.settings().widths, QList<int>({10, TImportProfile::MaxColumnWidth}));
                auto *preview = form.findChild<QTableWidget *>();
                ASSERT_NE(preview, nullptr);
                for (int c = 0; c < preview->columnCount(); ++c)
                    EXPECT_GT(preview->columnWidth(c), 0) << "column " << c;
                click(form, "btnFinish");
            });
        });
    });
    window.action(QStringLiteral("actFileImportMovieDatabase"))->trigger();
    const auto &movies = window.catalogue().movies;
    ASSERT_EQ(movies.count(), 4);
    EXPECT_EQ(movies.at(2)->Title(), QStringLiteral("Alien"));
    // The second column runs from character 10 to the end of the line, so it holds the name and
    // the year, trimmed.
    EXPECT_EQ(movies.at(2)->LastName(), QStringLiteral("Scott    1979"));
}

TEST_F(ExchangeCommandsTest, AnImportProfileSavedFromTheWizardIsLoadedBack)
{
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    const QString csv = dir.filePath(QStringLiteral("films.csv"));
    // The first title is quoted and contains a comma. It tests the text indicator with a comma
    // separator.
    TFixtures::writeBytes(csv, "\"Alien, le huitième passager\",Scott\r\n\"Brazil\",Gilliam\r\n");
    const QString profile = dir.filePath(QStringLiteral("virgules.IMC"));
    chooseFile(csv, [&] {
        answerNextBox(QStringLiteral("&Non"), nullptr, [&] {
            whenOpen<TImportForm>([&](TImportForm &form) {
                click(form, "btnNext");
                form.findChild<QCheckBox *>(QStringLiteral("cbxSemicolon"))->setChecked(false);
                form.findChild<QCheckBox *>(QStringLiteral("cbxComma"))->setChecked(true);
                // Index 1 is the choice written as QUOTE in the profile.
                form.findChild<QComboBox *>(QStringLiteral("cbxTextIndicator"))->setCurrentIndex(1);
                form.findChild<QLineEdit *>(QStringLiteral("edtMultipleFields"))->setText(QStringLiteral("+"));
                click(form, "btnNext");
                map(form, QStringLiteral("Titre"), 1);
                // A quoted cell takes the separator after it: the name is the second column.
                map(form, QStringLiteral("Nom du réalisateur"), 2);
                // The profile is saved with the settings and the mapping made so far.
                runProfile(form, QStringLiteral("Sauver"), profile);
                // Everything changed back, then the profile brings the settings and the mapping again.
                click(form, "btnPrevious");
                form.findChild<QCheckBox *>(QStringLiteral("cbxComma"))->setChecked(false);
                form.findChild<QCheckBox *>(QStringLiteral("cbxSemicolon"))->setChecked(true);
                form.findChild<QComboBox *>(QStringLiteral("cbxTextIndicator"))->setCurrentIndex(0);
                click(form, "btnNext");
                // Maps "Titre" to row 0, the ignored entry, so only the loaded profile can restore
                // the title mapping.
                map(form, QStringLiteral("Titre"), 0);
                // Loading from the mapping step restores both the step 2 settings and the mapping.
                runProfile(form, QStringLiteral("Charger"), profile);
                EXPECT_EQ(form.step(), 3);
                EXPECT_TRUE(form.findChild<QCheckBox *>(QStringLiteral("cbxComma"))->isChecked());
                EXPECT_FALSE(form.findChild<QCheckBox *>(QStringLiteral("cbxSemicolon"))->isChecked());
                EXPECT_EQ(form.findChild<QComboBox *>(QStringLiteral("cbxTextIndicator"))->currentIndex(), 1);
                click(form, "btnFinish");
            });
        });
    });
    window.action(QStringLiteral("actFileImportMovieDatabase"))->trigger();
    // The profile is read through TCodec, as its bytes are in the program's encoding.
    const QString written = TCodec::decode(TFixtures::readBytes(profile));
    EXPECT_TRUE(written.contains(QStringLiteral("<ImportProfile Version=\"1.0\">"))) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("<OriginDataFormat>DELIMITED</OriginDataFormat>")));
    // A checked separator box is written as -1.
    EXPECT_TRUE(written.contains(QStringLiteral("<Comma>-1</Comma>")));
    EXPECT_TRUE(written.contains(QStringLiteral("<TextIndicator>QUOTE</TextIndicator>")));
    EXPECT_TRUE(written.contains(QStringLiteral("<MultipleFields>+</MultipleFields>")));
    EXPECT_TRUE(written.contains(QStringLiteral("<Field Value=\"2\">Nom du réalisateur</Field>")));
    const auto &movies = window.catalogue().movies;
    ASSERT_EQ(movies.count(), 4);
    // The quoted title keeps its comma. This proves both the text indicator and the title mapping
    // came back from the profile.
    EXPECT_EQ(movies.at(2)->Title(), QStringLiteral("Alien, le huitième passager"));
    // Index 3 is the second line of the file. Its unquoted second column is the director's name.
    EXPECT_EQ(movies.at(3)->LastName(), QStringLiteral("Gilliam"));
}

TEST_F(ExchangeCommandsTest, AnExportProfileSavedFromTheDialogIsLoadedBackAtTheNextShowing)
{
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    const QString profile = dir.filePath(QStringLiteral("barres.EXC"));
    whenOpen<TExportForm>([&](TExportForm &form) {
        form.findChild<QRadioButton *>(QStringLiteral("rbOther"))->setChecked(true);
        form.findChild<QLineEdit *>(QStringLiteral("edtOther"))->setText(QStringLiteral("|"));
        form.findChild<QLineEdit *>(QStringLiteral("edtMultipleValues"))->setText(QStringLiteral("+"));
        form.findChild<QCheckBox *>(QStringLiteral("cbxHeader"))->setChecked(false);
        form.addEntries({QStringLiteral("Titre"), QStringLiteral("Note")});
        runProfile(form, QStringLiteral("Sauver"), profile);
        // The profile file is written by the save itself, even though the export is then
        // cancelled.
        click(form, "btnCancel");
    });
    window.action(QStringLiteral("actFileExportMovieDatabase"))->trigger();
    // Checks that the cancelled export still left the profile on disk.
    ASSERT_TRUE(QFileInfo::exists(profile));

    const QString out = dir.filePath(QStringLiteral("export/films.txt"));
    QDir().mkpath(QFileInfo(out).path());
    whenOpen<TExportForm>([&](TExportForm &form) {
        // Entries added in the previous showing are not carried over.
        EXPECT_TRUE(form.selectedEntries().isEmpty()) << "a new showing starts from the opening values";
        runProfile(form, QStringLiteral("Charger"), profile);
        const TExportSettings s = form.currentSettings();
        EXPECT_EQ(s.separator, TExportSettings::Separator::Other);
        EXPECT_EQ(s.otherSeparator, QStringLiteral("|"));
        EXPECT_EQ(s.multiValueSeparator, QStringLiteral("+"));
        EXPECT_FALSE(s.header);
        EXPECT_EQ(form.selectedEntries(), QStringList({QStringLiteral("Titre"), QStringLiteral("Note")}));
        chooseFile(out);
        click(form, "btnOK");
    });
    window.action(QStringLiteral("actFileExportMovieDatabase"))->trigger();
    const QString text = TCodec::decode(TFixtures::readBytes(out));
    EXPECT_TRUE(text.startsWith(QStringLiteral("2001 : l'odyssée de l'espace|"))) << text.toStdString();
    // Two movies and no header, so there are two CRLF line ends.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 2) << "no header line";
    // A profile loaded during the showing is not the one saved: no default folder is written.
    EXPECT_FALSE(TCodec::decode(TFixtures::readBytes(profile)).contains(QStringLiteral("DefaultFolder")));

    // Saved and used in the same showing, the profile remembers the folder of the export.
    QStringList asked;
    whenOpen<TExportForm>([&](TExportForm &form) {
        form.addEntries({QStringLiteral("Titre")});
        // Replacing the profile and the export is asked once each, by the program.
        runProfile(form, QStringLiteral("Sauver"), profile, [&] { answerNextBox(QStringLiteral("&Oui"), &asked); });
        // The export file exists from the previous run, so its overwrite question is answered the
        // same way.
        chooseFile(out, [&] { answerNextBox(QStringLiteral("&Oui"), &asked); });
        click(form, "btnOK");
    });
    window.action(QStringLiteral("actFileExportMovieDatabase"))->trigger();
    // Exactly two questions: first the profile's, then the export's.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked.at(0).startsWith(QStringLiteral("Le fichier ")) && asked.at(0).contains(QStringLiteral("souhaitez-vous le remplacer")))
        << asked.at(0).toStdString();
    // The folder is written as the absolute path of the export's folder.
    EXPECT_TRUE(TCodec::decode(TFixtures::readBytes(profile))
                    .contains(QStringLiteral("DefaultFolder=\"") + QFileInfo(out).absolutePath() + QStringLiteral("\"")));
}

TEST_F(ExchangeCommandsTest, AnHtmlPageIsWrittenWithItsPicturesCopiedBesideIt)
{
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    // Two pictures of the same name in two folders, and a text file named as a picture.
    const QString pictures = dir.filePath(QStringLiteral("Mes images"));
    const QString others = dir.filePath(QStringLiteral("Autres"));
    QDir().mkpath(pictures);
    QDir().mkpath(others);
    const QString picture = pictures + QStringLiteral("/affiche été.png");
    const QString namesake = others + QStringLiteral("/affiche été.png");
    const QString notes = others + QStringLiteral("/notes.txt");
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    ASSERT_TRUE(image.save(picture));
    // scaled ignores the aspect ratio by default, so the namesake is 30×30 and can be told apart
    // from the 40×20 original.
    ASSERT_TRUE(image.scaled(30, 30).save(namesake));
    TFixtures::writeBytes(notes, "pas une image");
    TMovie &first = *window.catalogue().movies.at(0);
    TMovie &second = *window.catalogue().movies.at(1);
    first.Pictures.add(picture);
    second.Pictures.add(namesake);
    second.Pictures.add(notes);
    // The title has markup and a placeholder-like word. Both must come out as plain text.
    second.SetTitle(QStringLiteral("<script>alert(1)</script> {Image} Cléo"));
    const QString page = dir.filePath(QStringLiteral("page web.html"));
    QStringList told;
    whenOpen<TExportForm>([&](TExportForm &form) {
        form.findChild<QRadioButton *>(QStringLiteral("rbHtml"))->setChecked(true);
        form.addEntries({QStringLiteral("Titre"), QStringLiteral("Image")});
        EXPECT_TRUE(form.findChild<QCheckBox *>(QStringLiteral("cbxCopyPictures"))->isChecked());
        // The box about the file that is not a picture is answered OK, and its text is collected.
        chooseFile(page, [&] { answerNextBox(QStringLiteral("OK"), &told); });
        click(form, "btnOK");
    });
    window.action(QStringLiteral("actFileExportMovieDatabase"))->trigger();
    const QByteArray bytes = TFixtures::readBytes(page);
    const QString html = QString::fromUtf8(bytes);
    ASSERT_FALSE(html.isEmpty());
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">"))) << "the page says how its bytes read";
    // The title's literal "{Image}" is removed first. Any "{" followed by a word character left
    // after that would be an unfilled placeholder.
    EXPECT_FALSE(QString(html).remove(QStringLiteral("{Image} Cléo")).contains(QRegularExpression(QStringLiteral("\\{\\w"))))
        << "every placeholder is filled: " << html.toStdString();
    // Apostrophes are escaped as &#39;.
    EXPECT_TRUE(html.contains(QStringLiteral("<strong>2001 : l&#39;odyssée de l&#39;espace</strong>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<strong>&lt;script&gt;alert(1)&lt;/script&gt; {Image} Cléo</strong>")))
        << "a value is text, never markup nor a placeholder: " << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("<script>")));
    // Pictures go into a folder named after the page, beside it. The width and height come from
    // the image, here 40×20.
    EXPECT_TRUE(html.contains(QStringLiteral(
        "<div align=\"center\"><img src=\"./page%20web/affiche%20%C3%A9t%C3%A9.png\"width=40 height=20 /></div>")))
        << html.toStdString();
    // The second picture of the same name gets the suffix "-2" before its extension.
    EXPECT_TRUE(html.contains(QStringLiteral(
        "<div align=\"center\"><img src=\"./page%20web/affiche%20%C3%A9t%C3%A9-2.png\"width=30 height=30 /></div>")))
        << "the namesake picture gets a name of its own: " << html.toStdString();
    // The text file is neither copied nor linked.
    EXPECT_FALSE(html.contains(QStringLiteral("notes")));
    EXPECT_TRUE(html.contains(QStringLiteral("Nombre d'enregistrements : <strong>2 film(s)</strong>")));
    EXPECT_TRUE(html.contains(QStringLiteral("Nom de la base : <strong>Films.FIL</strong>")));
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("page web/affiche été.png"))).size(), QSize(40, 20));
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("page web/affiche été-2.png"))).size(), QSize(30, 30));
    // Only the two pictures are in the page's folder.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("page web"))).entryList(QDir::Files).size(), 2)
        << "only pictures are copied";
    ASSERT_EQ(told.size(), 1) << "the picture left out is told";
    EXPECT_TRUE(told.at(0).contains(QStringLiteral("notes.txt : ce fichier n'est pas une image"))) << told.at(0).toStdString();
}

// Takes the files the program opens "in the browser".
class TFileUrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Routes QDesktopServices::openUrl for file URLs to the open slot, named as a string. This
    // needs Q_OBJECT and the moc include at the end of the file.
    TFileUrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Removes the handler so later tests open file URLs normally again.
    ~TFileUrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // Local paths of every file URL opened while the catcher lives.
    QStringList opened;

public slots:
    void open(const QUrl &url) { opened.append(url.toLocalFile()); }
};

// "Voir le résultat" writes the page into the user's own cache folder, never the shared temporary
// one, opens it, removes it with the editor, and says so when the disk is full.
TEST_F(ExchangeCommandsTest, TheTemplatePreviewIsThePagesOwnFileOrAMessage)
{
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    // The previous value is kept so it can be restored after the command.
    const QByteArray cache = qgetenv("XDG_CACHE_HOME");
    // The cache root is pointed inside the test folder, so the page's location can be checked.
    qputenv("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache")).toLocal8Bit());
    TFileUrlCatcher browser;
    QString page;
    QByteArray shown;
    QStringList messages;
    whenOpen<TExportForm>([&](TExportForm &form) {
        form.findChild<QRadioButton *>(QStringLiteral("rbHtml"))->setChecked(true);
        form.addEntries({QStringLiteral("Titre")});
        whenOpen<TTemplateForm>([&](TTemplateForm &editor) {
            editor.editor()->setPlainText(QStringLiteral("<html><body>Cléo de 5 à 7</body></html>"));
            click(editor, "btnResult");
            ASSERT_EQ(browser.opened.size(), 1);
            page = browser.opened.first();
            shown = TFixtures::readBytes(page);
            // With the free-space limit at 0, the second preview is expected to fail to write. It
            // should show one message and open nothing.
            TAtomicFile::limitFreeSpace(0);
            // Registered before the click that raises the box.
            whenOpen<QMessageBox>([&](QMessageBox &box) {
                messages.append(TModalDialogs::boxText(box));
                box.accept();
            });
            click(editor, "btnResult");
            // Set back to -1 before the editor closes, so later writes are unaffected.
            TAtomicFile::limitFreeSpace(-1);
            click(editor, "btnCancel");
        });
        click(form, "btnEditTemplate");
        click(form, "btnCancel");
    });
    window.action(QStringLiteral("actFileExportMovieDatabase"))->trigger();
    // A null array from qgetenv is taken as unset, so the variable is unset again rather than set
    // empty.
    if (cache.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", cache);
    EXPECT_TRUE(page.startsWith(dir.filePath(QStringLiteral("cache/")))) << page.toStdString();
    EXPECT_TRUE(shown.contains("Cléo de 5 à 7")) << "written in UTF-8";
    // The page was removed when the editor closed, after its bytes were read inside the handler.
    EXPECT_FALSE(QFile::exists(page)) << "removed with the editor";
    // Only the first click opened a page.
    EXPECT_EQ(browser.opened.size(), 1) << "nothing opened when the page could not be written";
    ASSERT_EQ(messages.size(), 1);
    EXPECT_FALSE(messages.first().isEmpty());
}

TEST_F(ExchangeCommandsTest, TheTemplateEditorEditsPutsBackTheDefaultAndHandsItsTextToTheExport)
{
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    const QString page = dir.filePath(QStringLiteral("modele.html"));
    QString defaultText;
    bool question = false;
    whenOpen<TExportForm>([&](TExportForm &form) {
        form.findChild<QRadioButton *>(QStringLiteral("rbHtml"))->setChecked(true);
        form.addEntries({QStringLiteral("Titre")});
        whenOpen<TTemplateForm>([&](TTemplateForm &editor) {
            QPlainTextEdit &text = *editor.editor();
            defaultText = text.toPlainText();
            auto *reset = editor.findChild<QPushButton *>(QStringLiteral("btnDefault"));
            // The button is off while the text equals the default template.
            EXPECT_FALSE(reset->isEnabled()) << "the text is the default template";
            // Without a selection the wrapping commands, cut and copy are off.
            text.moveCursor(QTextCursor::Start);
            // An empty caption is passed, so only the check runs on the menu.
            contextCommand(editor, QString(), [](QMenu &menu) {
                for (QAction *action : menu.actions()) {
                    if (action->text() == QStringLiteral("Mise en gras") || action->text() == QStringLiteral("Couper")
                        || action->text() == QStringLiteral("Justifier"))
                        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
                }
            });
            selectText(text, QStringLiteral("Nombre d'enregistrements : "));
            // Bold wraps the selection in strong tags.
            contextCommand(editor, QStringLiteral("Mise en gras"));
            EXPECT_TRUE(text.toPlainText().contains(QStringLiteral("<strong>Nombre d'enregistrements : </strong>")));
            EXPECT_TRUE(reset->isEnabled());
            // Restores the default text, which turns the button off again.
            click(editor, "btnDefault");
            EXPECT_EQ(text.toPlainText(), defaultText);
            EXPECT_FALSE(reset->isEnabled());
            selectText(text, QStringLiteral("Date de l'exportation : "));
            contextCommand(editor, QStringLiteral("Mise en italique"));
            selectText(text, QStringLiteral("#333333"));
            // Replaces the selected colour. The page expects it as #12ABEF, in upper-case hex.
            editor.insertColour(QColor(0x12, 0xab, 0xef));
            click(editor, "btnOK");
        });
        click(form, "btnEditTemplate");
        // The edited template is kept when the user refuses to overwrite it.
        whenOpen<QMessageBox>([&](QMessageBox &box) {
            question = box.text().startsWith(QStringLiteral("Faut-il écraser le modèle HTML"));
            for (QAbstractButton *button : box.buttons()) {
                if (button->text() == QStringLiteral("&Non"))
                    button->click();
            }
        });
        // Rows layout, whose page puts each record in a table cell, as asserted below.
        form.findChild<QRadioButton *>(QStringLiteral("rbRows"))->setChecked(true);
        chooseFile(page);
        click(form, "btnOK");
    });
    window.action(QStringLiteral("actFileExportMovieDatabase"))->trigger();
    EXPECT_TRUE(question);
    // The default template starts with html and head tags, with LF line ends.
    EXPECT_TRUE(defaultText.startsWith(QStringLiteral("<html>\n <head>")));
    const QString html = QString::fromUtf8(TFixtures::readBytes(page));
    // The italic edit survived the later reset because it was made after the reset.
    EXPECT_TRUE(html.contains(QStringLiteral("<em>Date de l'exportation : </em><strong>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("#12ABEF")));
    // The edited template was used, as "Non" kept it rather than overwriting it.
    EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"record\" nowrap><strong>Cléo de 5 à 7</strong></td>")))
        << "the edited template, in columns, is kept";
}

TEST_F(ExchangeCommandsTest, OnlyTheRecordsLeftByTheQuickFilterBoxAreExportedWhenAsked)
{
    // A loans file named after the database, beside it, gives the loan export something to show.
    QFile::copy(TFixtures::path(QStringLiteral("loans-v3.pre")), dir.filePath(QStringLiteral("Films.PRE")));
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    // Starts true so that the check below only passes if the handler really ran.
    bool offered = true;
    // The returned loan is hidden by the loan switches, with no text in the box: nothing filtered.
    whenOpen<TExportForm>([&](TExportForm &form) {
        // With no text in the filter box, the filtered-only option stays off.
        offered = form.findChild<QCheckBox *>(QStringLiteral("cbxFiltered"))->isEnabled();
        click(form, "btnCancel");
    });
    window.action(QStringLiteral("actFileExportLoanDatabase"))->trigger();
    EXPECT_FALSE(offered);

    auto *box = window.findChild<QLineEdit *>(QStringLiteral("zdsFilter"));
    ASSERT_NE(box, nullptr);
    // Typed without the accent. The filter is expected to keep "Cléo de 5 à 7" and hide the first
    // movie.
    QTest::keyClicks(box, QStringLiteral("Cleo"));
    // The filter applies after a delay, so the test polls for movie 0 to become hidden.
    ASSERT_TRUE(waitFor([&] { return !window.catalogue().movies.at(0)->Visible; }));
    const QString out = dir.filePath(QStringLiteral("filtre.txt"));
    whenOpen<TExportForm>([&](TExportForm &form) {
        auto *filtered = form.findChild<QCheckBox *>(QStringLiteral("cbxFiltered"));
        EXPECT_TRUE(filtered->isEnabled());
        // The option is offered but left unchecked until the user asks.
        EXPECT_FALSE(filtered->isChecked());
        filtered->setChecked(true);
        form.addEntries({QStringLiteral("Titre")});
        chooseFile(out);
        click(form, "btnOK");
    });
    window.action(QStringLiteral("actFileExportMovieDatabase"))->trigger();
    // Only the visible movie is written, after the header.
    EXPECT_EQ(TCodec::decode(TFixtures::readBytes(out)), QStringLiteral("Titre;\r\nCléo de 5 à 7;\r\n"));
}

#include "texchangecommands_test.moc"
