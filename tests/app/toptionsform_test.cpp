/*
 * Drives the options dialog through its named child widgets with googletest, and checks what
 * reaches the configuration, the catalogue and the settings file. The fixture builds a temporary
 * program folder, a configuration whose settings file lies inside it, scripted prompts, and a
 * catalogue over both. Each test builds a TOptionsForm over that catalogue, changes controls, then
 * accepts or rejects the form. Prompt answers and file choices are queued before the action that
 * asks for them. Nested modal dialogs are answered by handlers registered with TModalDialogs
 * before the click that opens them, and the window tests reach the dialog through the main
 * window's commands.
 */
#include "tcatalogue.h"
#include "tcolorspanel.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tinifile.h"
#include "tmain.h"
#include "tmodaldialogs.h"
#include "toptionsemailtemplateform.h"
#include "toptionsform.h"
#include "toptionsrules.h"
#include "tscriptedprompts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QScrollArea>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh temporary folder, so anything written to disk is discarded with the
// QTemporaryDir when the fixture is destroyed.
class OptionsFormTest : public ::testing::Test
{
protected:
    // Points the program folder and the settings file into the temporary folder, so defaults that
    // derive from the program folder and every settings write stay there. Grids are set up before
    // any test calls addMovie, which links each movie to the movie grid.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings.setUpProgram(dir.path());
        settings.settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
        catalogue.setUpGrids();
    }
    // Fails a test that queued prompt answers the code under test never asked for, so a prompt
    // that silently stopped appearing is caught here.
    void TearDown() override { EXPECT_FALSE(prompts.answersLeft()); }

    // Creates the subfolder, which also succeeds when it already exists, and returns it with a
    // trailing slash. For example, "Films" gives "<temp>/Films/", the same form that folder
    // settings are compared in further down.
    QString folder(const QString &name)
    {
        QDir(dir.path()).mkpath(name);
        return dir.filePath(name) + QLatin1Char('/');
    }
    // Ownership of the movie passes to the catalogue's movie list through the moved unique_ptr,
    // and the returned pointer is the one that list holds.
    TMovie *addMovie(const QString &title, const QString &lastName = QString(), const QString &firstName = QString())
    {
        auto movie = std::make_unique<TMovie>(settings);
        movie->SetLastName(lastName);
        movie->SetFirstName(firstName);
        movie->SetTitle(title);
        movie->Grid = &catalogue.grdMovies;
        return catalogue.movies.add(std::move(movie));
    }
    // Looks a widget up by object name and type. A missing widget or a wrong type records a
    // non-fatal failure naming the widget, and nullptr is returned.
    template <typename Widget> static Widget *child(const TOptionsForm &form, const char *name)
    {
        auto *widget = form.findChild<Widget *>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // OK pressed; true when the dialog closed.
    static bool pressOk(TOptionsForm &form)
    {
        // Calling accept() runs the form's own checks without showing it. When those checks
        // refuse, result() keeps its starting Rejected value, so the return tells a closed dialog
        // from one left open.
        form.accept();
        return form.result() == QDialog::Accepted;
    }

    QTemporaryDir dir;
    TConfiguration settings;
    TScriptedPrompts prompts;
    // The catalogue is built from settings and prompts, so it must stay declared after them;
    // members are initialised in declaration order.
    TCatalogue catalogue{settings, prompts};
};

// Every control named after a key, changed through the dialog, reaches the settings file and
// reads back the same.
TEST_F(OptionsFormTest, EveryKeyedControlIsWrittenToTheSettingsFileAndReadBack)
{
    // Filled in advance so that, if the loop turns reminder emails on, OK does not stop on the
    // missing-server rule checked in ChecksBeforeOkInTheirOrder.
    settings.ReminderServer = QStringLiteral("smtp.example.org");
    settings.ReminderName = QStringLiteral("Moi");
    settings.ReminderEmail = QStringLiteral("moi@example.org");
    TOptionsForm form(catalogue);
    // A default configuration is used only for its key tables, which classify each control name as
    // boolean, integer, text or style.
    TConfiguration keys;
    const TSettingFields fields = keys.fields();
    QStringList changed;
    for (QWidget *widget : form.findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        // Only controls named with the "zds" prefix are bound to keys. Disabled controls are
        // skipped, and so are folder fields, because an invented path would fail the existence
        // check at OK; real folders are typed in by hand below.
        if (!name.startsWith(QLatin1String("zds")) || !widget->isEnabled() || name.endsWith(QLatin1String("Folder")))
            continue;
        // The key is the name without its three-letter prefix, e.g. "zdsReservation" gives
        // "Reservation".
        const QString key = name.mid(3);
        // The branches are tried in order and only the first match counts. The two linked boxes
        // are left out because turning loans off also unchecks and disables the borrower box.
        if (auto *box = qobject_cast<QCheckBox *>(widget); box && fields.booleans.contains(key)) {
            if (key == QLatin1String("LoanMode") || key == QLatin1String("BorrowerMode"))
                continue; // their dependency has its own test
            box->setChecked(!box->isChecked());
        } else if (auto *spin = qobject_cast<QSpinBox *>(widget); spin && fields.integers.contains(key)) {
            // Adding one always differs from the start value, which is checked later against the
            // defaults.
            spin->setValue(spin->value() + 1);
        } else if (auto *combo = qobject_cast<QComboBox *>(widget); combo && !combo->isEditable() &&
                                                                    fields.integers.contains(key)) {
            // Editable combos are left to the explicit currency step. The index wraps, e.g. with 3
            // items index 2 becomes 0, which still differs from the start.
            combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
        } else if (auto *slider = qobject_cast<QSlider *>(widget); slider && fields.integers.contains(key)) {
            slider->setValue(slider->value() + 1);
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget); edit && fields.integers.contains(key)) {
            // An integer shown as text gets a fixed number, since appending a letter would not
            // parse as an integer.
            edit->setText(QStringLiteral("12"));
        } else if (edit && fields.texts.contains(key)) {
            edit->setText(edit->text() + QStringLiteral("X"));
        } else if (auto *panel = qobject_cast<TColorsPanel *>(widget); panel && fields.styles.contains(key)) {
            // Colour and boldness are both changed, so the stored style must carry more than one
            // field to compare equal after rereading.
            TRowStyle style = panel->readStyle();
            style.Color = 0x123456;
            style.FontBold = !style.FontBold;
            panel->showStyle(style);
        } else {
            // Widgets that match no table, such as radio buttons, labels and push buttons, are not
            // counted as changed.
            continue;
        }
        changed.append(key);
    }
    // Guards the scan itself: a renamed prefix or a shrunken key table would drop the count below
    // this bound.
    EXPECT_GT(changed.size(), 90);
    // The controls below fall outside the loop's patterns and are set by hand. The currency combo
    // is editable, so its text is typed; the radio buttons select the non-default side of their
    // pairs.
    child<QComboBox>(form, "zdsCurrency")->setCurrentText(QStringLiteral("$CA"));
    child<QRadioButton>(form, "zdsFirstNameFirst")->setChecked(true);
    child<QRadioButton>(form, "zdsLandscape")->setChecked(true);
    // The group style uses a colour distinct from the loop's, so the checks below can tell the two
    // apart.
    TRowStyle group = child<TColorsPanel>(form, "zdsGroupColors")->readStyle();
    group.Color = 0x654321;
    child<TColorsPanel>(form, "zdsGroupColors")->showStyle(group);
    // Each folder is created on disk so the existence check at OK passes.
    child<QLineEdit>(form, "zdsMoviePicturesFolder")->setText(folder(QStringLiteral("Films")));
    child<QLineEdit>(form, "zdsArtistPicturesFolder")->setText(folder(QStringLiteral("Artistes")));
    child<QLineEdit>(form, "zdsFixedFolder")->setText(folder(QStringLiteral("Bases")));
    child<QLineEdit>(form, "zdsDescription")->setText(QStringLiteral("Ma base"));
    child<QLineEdit>(form, "zdsFlag2")->setText(QStringLiteral("Vu"));
    child<QLineEdit>(form, "zdsMovieCustomField")->setText(QStringLiteral("Éditeur"));
    child<QLineEdit>(form, "zdsDefaultLocation")->setText(QStringLiteral("Salon"));
    // ASSERT stops the test here if the form refused OK, before anything is written.
    ASSERT_TRUE(pressOk(form));

    // Writes, then loads the file into a separate ini reader and a fresh configuration, so the
    // values are proven to round-trip through the file and not just through memory.
    ASSERT_TRUE(settings.write(prompts));
    TIniFile ini;
    ASSERT_TRUE(ini.load(settings.settingsFile));
    TConfiguration reread;
    // The rereading configuration gets the same program folder as the one that wrote the file.
    reread.setUpProgram(dir.path());
    reread.readFrom(ini);
    TSettingFields after = reread.fields();
    TSettingFields now = settings.fields();
    TConfiguration defaults;
    TSettingFields before = defaults.fields();
    // Each changed key must read back equal to the live settings and, for booleans and integers,
    // must differ from the defaults. This relies on the form having started from default values
    // for those keys.
    for (const QString &key : std::as_const(changed)) {
        if (after.booleans.contains(key)) {
            EXPECT_EQ(*after.booleans.value(key), *now.booleans.value(key)) << key.toStdString();
            EXPECT_NE(*after.booleans.value(key), *before.booleans.value(key)) << key.toStdString();
        } else if (after.integers.contains(key)) {
            EXPECT_EQ(*after.integers.value(key), *now.integers.value(key)) << key.toStdString();
            EXPECT_NE(*after.integers.value(key), *before.integers.value(key)) << key.toStdString();
        } else if (after.texts.contains(key)) {
            EXPECT_EQ(*after.texts.value(key), *now.texts.value(key)) << key.toStdString();
            // Texts may start empty, so the appended X is what proves the edit reached the file.
            EXPECT_TRUE(after.texts.value(key)->endsWith(QLatin1Char('X'))) << key.toStdString();
        } else {
            // Whatever key is left is a style, since the loop recorded only the four kinds.
            EXPECT_EQ(after.styles.value(key)->Color, 0x123456) << key.toStdString();
            EXPECT_EQ(*after.styles.value(key), *now.styles.value(key)) << key.toStdString();
        }
    }
    EXPECT_EQ(reread.Currency, QStringLiteral("$CA"));
    // Choosing the first-name-first and landscape buttons leaves the opposite flags false.
    EXPECT_FALSE(reread.LastNameFirst);
    EXPECT_FALSE(reread.Portrait);
    EXPECT_EQ(reread.Group.Color, 0x654321);
    EXPECT_EQ(reread.MoviePictureFolder, dir.filePath(QStringLiteral("Films/")));
    EXPECT_EQ(reread.ArtistPictureFolder, dir.filePath(QStringLiteral("Artistes/")));
    EXPECT_EQ(reread.FixedFolder, dir.filePath(QStringLiteral("Bases/")));
    // The per-database fields belong to the movie file's header.
    EXPECT_EQ(settings.Header.DatabaseDescription, QStringLiteral("Ma base"));
    // These are read from the live settings, not from the reread copy. Flag2 maps to index 1 of
    // the zero-based label array, and the custom movie field maps to the publisher label.
    EXPECT_EQ(settings.Header.FlagLabel[1], QStringLiteral("Vu"));
    EXPECT_EQ(settings.Header.PublisherLabel, QStringLiteral("Éditeur"));
    EXPECT_EQ(settings.Header.DefaultLocation, QStringLiteral("Salon"));
}

TEST_F(OptionsFormTest, SubDialogsEditTheirSettings)
{
    // Each sub-dialog edits a working copy that the options form applies to the settings only at
    // its own OK.
    TOptionsForm form(catalogue);
    // The font chooser is replaced by a function that checks the starting font and returns Courier
    // 9 as if the user had picked it.
    form.fontChooser = [](const QFont &current, QWidget *) {
        EXPECT_EQ(current.family(), QStringLiteral("Arial"));
        QFont font(QStringLiteral("Courier"));
        font.setPointSize(9);
        return std::optional<QFont>(font);
    };
    QTest::mouseClick(child<QPushButton>(form, "btnFont"), Qt::LeftButton);
    // The size label is refreshed from the chosen font straight away, before OK.
    EXPECT_EQ(child<QLabel>(form, "zdsPrintFontSize")->text(), QStringLiteral("9"));

    // The handler is registered before the click and runs while the proxy dialog is open modally;
    // the click returns after clickOk closes it.
    TModalDialogs::whenOpen<QDialog>([](QDialog &proxy) {
        ASSERT_EQ(proxy.objectName(), QStringLiteral("TProxyForm"));
        proxy.findChild<QLineEdit *>(QStringLiteral("zdsProxyServer"))->setText(QStringLiteral("proxy.local"));
        auto *password = proxy.findChild<QLineEdit *>(QStringLiteral("zdsProxyPassword"));
        // The password field hides its text.
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        password->setText(QStringLiteral("s3cret"));
        TModalDialogs::clickOk(proxy);
    });
    child<QPushButton>(form, "btnProxy")->click();
    TModalDialogs::whenOpen<QDialog>([](QDialog &gradients) {
        auto *movies = gradients.findChild<TColorsPanel *>(QStringLiteral("zdsMovieColor"));
        ASSERT_NE(movies, nullptr);
        // The gradient dialog's movie panel sets the end colour, later seen as MovieColorTo 255.
        movies->setColorTo(255);
        TModalDialogs::clickOk(gradients);
    });
    child<QPushButton>(form, "btnGradiant")->click();
    // The templates' dialog starts from the copy box of the page and gives it back.
    child<QCheckBox>(form, "zdsReminderCopy")->setChecked(true);
    // The templates dialog has its own copy box. It opens with the page's checked state, and the
    // unchecked state it is given must flow back to the page.
    TModalDialogs::whenOpen<TOptionsEmailTemplateForm>([](TOptionsEmailTemplateForm &templates) {
        EXPECT_EQ(templates.windowTitle(), QStringLiteral("Editer les modèles de courriel"));
        auto *copy = templates.findChild<QCheckBox *>(QStringLiteral("zdsReminderCopy"));
        EXPECT_TRUE(copy->isChecked());
        copy->setChecked(false);
        const auto type = [&templates](const char *name, const char *text) {
            templates.findChild<QLineEdit *>(QLatin1String(name))->setText(QString::fromUtf8(text));
        };
        type("zdsReminderServer", "mail.local");
        type("zdsReminderUser", "moi");
        type("zdsReminderPassword", "m0t de passe");
        type("zdsReminderName", "Médiathèque");
        type("zdsReminderEmail", "films@example.org");
        EXPECT_EQ(templates.findChild<QLineEdit *>(QStringLiteral("zdsReminderPassword"))->echoMode(),
                  QLineEdit::Password);
        TModalDialogs::clickOk(templates);
    });
    // click() returns only after the handler above has closed the templates dialog.
    child<QPushButton>(form, "btnEditEmailTemplates")->click();
    EXPECT_FALSE(child<QCheckBox>(form, "zdsReminderCopy")->isChecked());
    EXPECT_TRUE(settings.ReminderServer.isEmpty()) << "kept by the options dialog until its OK";
    ASSERT_TRUE(pressOk(form));
    // Every value edited in the three sub-dialogs and through the font chooser arrives together at
    // the options dialog's OK.
    EXPECT_EQ(settings.ReminderServer, QStringLiteral("mail.local"));
    EXPECT_EQ(settings.ReminderUser, QStringLiteral("moi"));
    EXPECT_EQ(settings.ReminderPassword, QStringLiteral("m0t de passe"));
    EXPECT_EQ(settings.ReminderName, QStringLiteral("Médiathèque"));
    EXPECT_FALSE(settings.ReminderCopy);
    EXPECT_EQ(settings.PrintFontName, QStringLiteral("Courier"));
    EXPECT_EQ(settings.PrintFontSize, 9);
    EXPECT_EQ(settings.ProxyServer, QStringLiteral("proxy.local"));
    EXPECT_EQ(settings.ProxyPassword, QStringLiteral("s3cret"));
    EXPECT_EQ(settings.MovieColorTo, 255);
    // The password is kept out of the settings file.
    ASSERT_TRUE(settings.write(prompts));
    TIniFile ini;
    ASSERT_TRUE(ini.load(settings.settingsFile));
    // The proxy server is written under WEBSERVICES and the reminder server under BORROWER, while
    // hasKey confirms that neither password key exists in its section.
    EXPECT_EQ(ini.readString(QStringLiteral("WEBSERVICES"), QStringLiteral("ProxyServer"), QString()),
              QStringLiteral("proxy.local"));
    EXPECT_FALSE(ini.hasKey(QStringLiteral("WEBSERVICES"), QStringLiteral("ProxyPassword")));
    EXPECT_EQ(ini.readString(QStringLiteral("BORROWER"), QStringLiteral("ReminderServer"), QString()),
              QStringLiteral("mail.local"));
    EXPECT_FALSE(ini.hasKey(QStringLiteral("BORROWER"), QStringLiteral("ReminderPassword")));
}

// Each block toggles one control and checks the enabled or visible state of the controls that
// depend on it, without pressing OK.
TEST_F(OptionsFormTest, ControlsFollowTheirDependencies)
{
    TOptionsForm form(catalogue);
    auto *loans = child<QCheckBox>(form, "zdsLoanMode");
    auto *borrowers = child<QCheckBox>(form, "zdsBorrowerMode");
    // Turning loans off both unchecks and disables the borrower box.
    loans->setChecked(false);
    EXPECT_FALSE(borrowers->isChecked());
    EXPECT_FALSE(borrowers->isEnabled());
    loans->setChecked(true);
    EXPECT_FALSE(borrowers->isChecked()) << "re-checking leaves the borrower mode unchecked";
    EXPECT_TRUE(borrowers->isEnabled());

    // The all-fields filter disables the four specific filter boxes and enables them again when it
    // is cleared.
    child<QCheckBox>(form, "zdsAllFilter")->setChecked(true);
    for (const char *name : {"zdsFullNameFilter", "zdsTitleFilter", "zdsCommentsFilter", "zdsKeywordFilter"})
        EXPECT_FALSE(child<QCheckBox>(form, name)->isEnabled()) << name;
    child<QCheckBox>(form, "zdsAllFilter")->setChecked(false);
    EXPECT_TRUE(child<QCheckBox>(form, "zdsTitleFilter")->isEnabled());

    auto *reservation = child<QCheckBox>(form, "zdsReservation");
    // Reservation enables the expiration delay and shows, rather than enables, the reserved colour
    // panel; the panel is checked through isHidden.
    for (const bool on : {true, false}) {
        reservation->setChecked(on);
        EXPECT_EQ(child<QSpinBox>(form, "zdsExpirationDelay")->isEnabled(), on);
        EXPECT_EQ(!child<TColorsPanel>(form, "zdsMovieReserved")->isHidden(), on);
    }

    // Working days apply only to a positive whole loan duration. Surrounding spaces are accepted,
    // as " 14 " shows, while zero, negative, empty and non-numeric text disable the group.
    const struct
    {
        const char *duration;
        bool enabled;
    } durations[] = {{"0", false}, {"abc", false}, {"", false}, {"-2", false}, {"3", true}, {" 14 ", true}};
    for (const auto &row : durations) {
        child<QLineEdit>(form, "zdsDefaultLoanDuration")->setText(QLatin1String(row.duration));
        EXPECT_EQ(child<QGroupBox>(form, "grpWorkingDays")->isEnabled(), row.enabled) << row.duration;
    }

    // The custom database folder box enables both the folder field and its browse button.
    auto *custom = child<QCheckBox>(form, "zdsCustomMovieDatabaseFolder");
    for (const bool on : {true, false}) {
        custom->setChecked(on);
        EXPECT_EQ(child<QLineEdit>(form, "zdsMovieDatabaseFolder")->isEnabled(), on);
        EXPECT_EQ(child<QPushButton>(form, "btnMovieDatabaseFolder")->isEnabled(), on);
    }

    // Each slider's tooltip follows its value. Column size 0 shows a word instead of a number.
    const struct
    {
        const char *slider;
        int value;
        const char *hint;
    } hints[] = {{"zdsPictureSize", 120, "Taille de la cellule = 120"},
                 {"zdsPictureMargin", 6, "Marge de la cellule = 6"},
                 {"zdsColumnSize", 0, "Taille des colonnes imprimées = Automatique"},
                 {"zdsColumnSize", 15, "Taille des colonnes imprimées = 15"}};
    for (const auto &row : hints) {
        child<QSlider>(form, row.slider)->setValue(row.value);
        EXPECT_EQ(child<QSlider>(form, row.slider)->toolTip(), QString::fromUtf8(row.hint));
    }
}

TEST_F(OptionsFormTest, SharedBorrowerFileShowsItsOwner)
{
    // Checking the shared box opens a file chooser. The owner label shows which program the chosen
    // borrower file belongs to.
    TOptionsForm form(catalogue);
    auto *shared = child<QCheckBox>(form, "zdsSharedDatabase");
    auto *owner = child<QLabel>(form, "lblSharedDatabase");
    // An empty optional stands for a cancelled file chooser.
    prompts.expectFile(std::nullopt);
    shared->setChecked(true);
    EXPECT_FALSE(shared->isChecked()) << "cancelling the file dialog unchecks the box";
    EXPECT_EQ(owner->text(), QString());
    const struct
    {
        const char *file;
        const char *owner;
    } rows[] = {{"/x/LiraVo.EMP", "Lira'Vo"}, {"/x/sonodis.emp", "Sono'Dis"}, {"/x/Vidorama.emp", "Vido'Rama"},
                {"/x/autre.emp", "UNKNOWN"}};
    for (const auto &row : rows) {
        prompts.expectFile(QLatin1String(row.file));
        shared->setChecked(true);
        EXPECT_EQ(owner->text(), QLatin1String(row.owner)) << row.file;
        // Unchecking clears the owner label, so each row starts from an empty label.
        shared->setChecked(false);
        EXPECT_EQ(owner->text(), QString());
    }
    // The whole sequence shows no message box. File choices are not counted in shown.
    EXPECT_EQ(prompts.shown.size(), 0u);
}

TEST_F(OptionsFormTest, FlagPictureMustMeasureSixteenPixels)
{
    const QString small = dir.filePath(QStringLiteral("small.png"));
    const QString large = dir.filePath(QStringLiteral("large.png"));
    // Two blank images are saved on disk, one of the accepted size and one twice as large.
    QImage(16, 16, QImage::Format_RGB32).save(small);
    QImage(32, 32, QImage::Format_RGB32).save(large);
    TOptionsForm form(catalogue);
    auto *picture = child<QLabel>(form, "imgFlag1");
    prompts.expectFile(small);
    // A double click on the flag picture opens the file chooser. The first, 16-pixel choice is
    // taken silently.
    QTest::mouseDClick(picture, Qt::LeftButton);
    prompts.expectFile(large);
    QTest::mouseDClick(picture, Qt::LeftButton);
    // The 32-pixel image is refused with exactly one message.
    ASSERT_EQ(prompts.texts(), QStringList{QStringLiteral("L'image doit mesurer 16 pixels de large et de haut")});
    // editedSettings is the form's working copy, so the check needs no OK.
    EXPECT_EQ(form.editedSettings().Header.FlagIcon[0], small) << "the former picture stays";
    // Cancelling the file dialog offers to go back to the built-in picture.
    prompts.expectFile(std::nullopt);
    // Yes to the removal question resets the icon to an empty path.
    prompts.expect({TPromptAnswer::Yes});
    QTest::mouseDClick(picture, Qt::LeftButton);
    EXPECT_EQ(form.editedSettings().Header.FlagIcon[0], QString());
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Voulez-vous supprimer l'image associée à cet indicateur ?"));
}

TEST_F(OptionsFormTest, ChecksBeforeOkInTheirOrder)
{
    const QString programFolder = settings.programFolder;
    const QString films = folder(QStringLiteral("Films"));
    const QString absoluteMissing = dir.filePath(QStringLiteral("Absent/"));
    const QString absolute =
        QStringLiteral("Le répertoire doit être absolu pour que le stockage des liens soit opérationnel");
    const QString relative =
        QStringLiteral("Le répertoire doit être relatif pour que le stockage des liens soit opérationnel");
    const QString missing = QStringLiteral("Le répertoire est introuvable");
    const QString reminders = QStringLiteral(
        "Vous ne pouvez activer les courriels de relance sans avoir configuré au préalable les modèles de courriel "
        "et le serveur SMTP à utiliser.\r\nUtilisez le bouton 'Modèles' pour accéder à ces paramètres.");
    const struct
    {
        const char *name;
        std::function<void(TConfiguration &)> change;
        bool perDatabase;
        std::optional<TOptionsFailure> failure;
    } rows[] = {
        {"defaults pass", [](TConfiguration &) {}, false, std::nullopt},
        {"relative folder with absolute storage",
         [](TConfiguration &c) { c.ArtistPictureFolder = QStringLiteral("./Films/"); }, false,
         TOptionsFailure{absolute, QStringLiteral("zdsArtistPicturesFolder")}},
        {"absolute folder with relative storage",
         [](TConfiguration &c) {
             // LinksStorage 1 asks for relative folders. Both picture folders are made relative,
             // so the absolute fixed folder is the one reported.
             c.LinksStorage = 1;
             c.MoviePictureFolder = QStringLiteral("./Films/");
             c.ArtistPictureFolder = QStringLiteral("./Films/");
         },
         false, TOptionsFailure{relative, QStringLiteral("zdsFixedFolder")}},
        {"per-database folder first",
         [&](TConfiguration &c) {
             // With per-database folders on, the database picture folder is checked before the
             // missing fixed folder.
             c.Header.DatabasePictureFolder = QStringLiteral("./Films/");
             c.FixedFolder = absoluteMissing;
         },
         true, TOptionsFailure{absolute, QStringLiteral("zdsMovieDatabaseFolder")}},
        {"per-database folder ignored when unchecked",
         [&](TConfiguration &c) { c.Header.DatabasePictureFolder = QStringLiteral("./Films/"); }, false,
         std::nullopt},
        {"storage before existence",
         [&](TConfiguration &c) {
             // Both folders break a rule. The storage rule on the fixed folder wins over the
             // missing movie folder, showing that storage is checked before existence.
             c.MoviePictureFolder = absoluteMissing;
             c.FixedFolder = QStringLiteral("./Films/");
         },
         false, TOptionsFailure{absolute, QStringLiteral("zdsFixedFolder")}},
        {"missing folder", [&](TConfiguration &c) { c.ArtistPictureFolder = absoluteMissing; }, false,
         TOptionsFailure{missing, QStringLiteral("zdsArtistPicturesFolder")}},
        {"reminders without server",
         [](TConfiguration &c) {
             c.ReminderEmails = true;
             c.ReminderName = QStringLiteral("Moi");
             c.ReminderEmail = QStringLiteral("moi@example.org");
         },
         false, TOptionsFailure{reminders, QStringLiteral("btnEditEmailTemplates")}},
        {"reminders with an empty body",
         [](TConfiguration &c) {
             c.ReminderEmails = true;
             c.ReminderServer = QStringLiteral("smtp.example.org");
             c.ReminderName = QStringLiteral("Moi");
             c.ReminderEmail = QStringLiteral("moi@example.org");
             // A reminder body holding only an empty text fails with the same message as a missing
             // server.
             c.ReminderMultipleBody = {QString()};
         },
         false, TOptionsFailure{reminders, QStringLiteral("btnEditEmailTemplates")}},
        {"reminders set up",
         [](TConfiguration &c) {
             c.ReminderEmails = true;
             c.ReminderServer = QStringLiteral("smtp.example.org");
             c.ReminderName = QStringLiteral("Moi");
             c.ReminderEmail = QStringLiteral("moi@example.org");
         },
         false, std::nullopt},
    };
    for (const auto &row : rows) {
        // Each row starts from its own copy whose picture folders exist and whose fixed folder is
        // the program folder, so the base passes and only the row's change can fail.
        TConfiguration edited = settings;
        edited.MoviePictureFolder = edited.ArtistPictureFolder = films;
        edited.FixedFolder = programFolder;
        if (QString(QLatin1String(row.name)).contains(QLatin1String("relative storage")))
            edited.FixedFolder = programFolder;
        row.change(edited);
        // TOptionsFailure is compared as a whole, message and field name alike, inside
        // std::optional.
        EXPECT_EQ(TOptionsRules::check(edited, row.perDatabase), row.failure) << row.name;
    }
}

TEST_F(OptionsFormTest, FailedCheckShowsThePageOfTheFieldAndKeepsTheDialogOpen)
{
    TOptionsForm form(catalogue);
    // The folder does not exist, so OK stops on the existence rule.
    child<QLineEdit>(form, "zdsArtistPicturesFolder")->setText(dir.filePath(QStringLiteral("Absent")));
    EXPECT_FALSE(pressOk(form));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Le répertoire est introuvable")});
    // The dialog switches to the page holding the failing field.
    EXPECT_EQ(form.pages()->currentIndex(), int(TOptionsForm::ExternalLinks));
    // Nothing is copied into the settings while the check fails, and the typed text is left for
    // the user to correct.
    EXPECT_EQ(settings.ArtistPictureFolder, settings.programFolder) << "nothing taken while the check fails";
    EXPECT_EQ(child<QLineEdit>(form, "zdsArtistPicturesFolder")->text(), dir.filePath(QStringLiteral("Absent")))
        << "the typed value stays";
}

TEST_F(OptionsFormTest, SwitchingToRelativeStorageConvertsTheFolders)
{
    const QString films = folder(QStringLiteral("Films"));
    settings.MoviePictureFolder = films;
    TOptionsForm form(catalogue);
    // Choosing relative storage rewrites the folders in place against the program folder, e.g.
    // "<temp>/Films/" becomes "./Films/" and the program folder itself becomes "./".
    child<QRadioButton>(form, "zdsLinksStorage1")->setChecked(true);
    EXPECT_EQ(child<QLineEdit>(form, "zdsMoviePicturesFolder")->text(), QStringLiteral("./Films/"));
    EXPECT_EQ(child<QLineEdit>(form, "zdsFixedFolder")->text(), QStringLiteral("./"));
    // A folder typed in absolute form afterwards refuses OK.
    child<QLineEdit>(form, "zdsArtistPicturesFolder")->setText(films);
    EXPECT_FALSE(pressOk(form));
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("Le répertoire doit être relatif pour que le stockage des liens soit opérationnel")});
}

TEST_F(OptionsFormTest, AfterOkPicturesMoveLinksConvertAndNamesRebuild)
{
    const QString films = folder(QStringLiteral("Films"));
    const QString nouveau = folder(QStringLiteral("Nouveau"));
    settings.MoviePictureFolder = films;
    // Default naming puts the last name first, so the director reads "Lestrade Jean" before the
    // dialog opens.
    TMovie *movie = addMovie(QStringLiteral("Brumes"), QStringLiteral("Lestrade"), QStringLiteral("Jean"));
    QFile cover(films + QStringLiteral("brumes.jpg"));
    ASSERT_TRUE(cover.open(QIODevice::WriteOnly));
    cover.write("jpeg");
    cover.close();
    movie->Pictures.add(films + QStringLiteral("brumes.jpg"));
    // A picture whose file is gone is not moved, but its link is converted.
    movie->Pictures.add(dir.filePath(QStringLiteral("Perdues/perdue.jpg")));
    EXPECT_EQ(movie->Director(), QStringLiteral("Lestrade Jean"));

    TOptionsForm form(catalogue);
    // Four changes are applied together at OK: the movie picture folder, name order and case, link
    // storage, and an empty custom field label.
    child<QLineEdit>(form, "zdsMoviePicturesFolder")->setText(nouveau);
    child<QRadioButton>(form, "zdsFirstNameFirst")->setChecked(true);
    // Index 2 of the case combo gives an upper-case last name, as "Jean LESTRADE" below shows.
    child<QComboBox>(form, "zdsLastNameCaseLetter")->setCurrentIndex(2);
    child<QRadioButton>(form, "zdsLinksStorage1")->setChecked(true);
    child<QLineEdit>(form, "zdsMovieCustomField")->clear();
    // The move of the picture, then the conversion of the links.
    prompts.expect({TPromptAnswer::Yes, TPromptAnswer::Yes});
    ASSERT_TRUE(pressOk(form));
    EXPECT_TRUE(QFileInfo::exists(nouveau + QStringLiteral("brumes.jpg")));
    EXPECT_FALSE(QFileInfo::exists(films + QStringLiteral("brumes.jpg")));
    // The moved picture now points into the new folder. The missing picture keeps its folder, only
    // rewritten in relative form.
    EXPECT_EQ(movie->Pictures.at(0), QStringLiteral("./Nouveau/brumes.jpg"));
    EXPECT_EQ(movie->Pictures.at(1), QStringLiteral("./Perdues/perdue.jpg"));
    EXPECT_EQ(settings.MoviePictureFolder, QStringLiteral("./Nouveau/"));
    EXPECT_EQ(movie->Director(), QStringLiteral("Jean LESTRADE"));
    EXPECT_EQ(settings.Header.PublisherLabel, QStringLiteral("Studio")) << "an empty label takes its default";
    const QStringList texts = prompts.texts();
    // Four messages in order: the move question, the move report, the conversion question and the
    // conversion counts.
    ASSERT_EQ(texts.size(), 4);
    EXPECT_TRUE(texts.at(0).startsWith(QStringLiteral("Vous venez de modifier l'emplacement des images associées aux films. "
                                                      "Souhaitez vous déplacer les 1 images")));
    EXPECT_TRUE(texts.at(1).startsWith(QStringLiteral("Opération terminée. 1 images ont été déplacées")));
    EXPECT_EQ(texts.at(2),
              QStringLiteral("Souhaitez-vous appliquer aux bases en mémoire le changement de stockage des liens externes ?"));
    EXPECT_EQ(texts.at(3),
              QStringLiteral("Nombre de liens correctement convertis = 1\r\nNombre de liens déjà conforme = 1"));
}

TEST_F(OptionsFormTest, CancelledMoveKeepsTheDialogOpenAndChangesNothing)
{
    const QString films = folder(QStringLiteral("Films"));
    settings.MoviePictureFolder = films;
    TMovie *movie = addMovie(QStringLiteral("Brumes"));
    QFile cover(films + QStringLiteral("brumes.jpg"));
    ASSERT_TRUE(cover.open(QIODevice::WriteOnly));
    cover.close();
    movie->Pictures.add(films + QStringLiteral("brumes.jpg"));
    TOptionsForm form(catalogue);
    child<QLineEdit>(form, "zdsMoviePicturesFolder")->setText(folder(QStringLiteral("Nouveau")));
    // Cancel at the move question keeps the dialog open and leaves the settings and the links as
    // they were.
    prompts.expect({TPromptAnswer::Cancel});
    EXPECT_FALSE(pressOk(form));
    EXPECT_EQ(settings.MoviePictureFolder, films);
    EXPECT_EQ(movie->Pictures.at(0), films + QStringLiteral("brumes.jpg"));
    // As with a failed check, the dialog shows the page of the folders.
    EXPECT_EQ(form.pages()->currentIndex(), int(TOptionsForm::ExternalLinks));
}

TEST_F(OptionsFormTest, ModesReachTheSettingsAtOnceAndASwitchedOnArtistBaseIsFilled)
{
    settings.ArtistMode = false;
    addMovie(QStringLiteral("Brumes"), QStringLiteral("Lestrade"), QStringLiteral("Jean"));
    {
        TOptionsForm form(catalogue);
        // The artist mode reaches the settings while the dialog is still open.
        child<QCheckBox>(form, "zdsArtistMode")->setChecked(true);
        EXPECT_TRUE(settings.ArtistMode) << "the menus follow the mode at once";
        form.reject();
    }
    EXPECT_FALSE(settings.ArtistMode) << "Cancel puts the mode back";
    // Rejecting restores the mode and creates no artists.
    EXPECT_TRUE(catalogue.artists.isEmpty());
    TOptionsForm form(catalogue);
    child<QCheckBox>(form, "zdsArtistMode")->setChecked(true);
    // With automatic director creation on, OK fills the empty artist base from the movies'
    // directors, giving one artist from the single movie.
    child<QCheckBox>(form, "zdsAutomaticDirectorCreation")->setChecked(true);
    ASSERT_TRUE(pressOk(form));
    EXPECT_TRUE(settings.ArtistMode);
    ASSERT_EQ(catalogue.artists.count(), 1);
    EXPECT_EQ(catalogue.artists.at(0)->DisplayName(), QStringLiteral("Lestrade Jean"));
}

TEST_F(OptionsFormTest, ChangedSharedBorrowerFileReloadsTheBorrowers)
{
    const QString shared = dir.filePath(QStringLiteral("liravo.emp"));
    // A fixture borrower file is copied into the temporary folder, so choosing it reads a real
    // file.
    ASSERT_TRUE(QFile::copy(TFixtures::path(QStringLiteral("borrowers-shared-liravo-v3.emp")), shared));
    EXPECT_TRUE(catalogue.borrowers.isEmpty());
    TOptionsForm form(catalogue);
    prompts.expectFile(shared);
    child<QCheckBox>(form, "zdsSharedDatabase")->setChecked(true);
    ASSERT_TRUE(pressOk(form));
    // After OK both the stored path and the path the borrower base is read from name the chosen
    // file, and the borrowers have been loaded from it.
    EXPECT_EQ(settings.SharedDatabase, shared);
    EXPECT_EQ(settings.borrowerDatabase(), shared);
    EXPECT_FALSE(catalogue.borrowers.isEmpty());
}

TEST_F(OptionsFormTest, RepairLinksUsesTheFoldersTyped)
{
    const QString films = folder(QStringLiteral("Films"));
    QFile cover(films + QStringLiteral("brumes.jpg"));
    ASSERT_TRUE(cover.open(QIODevice::WriteOnly));
    cover.close();
    TMovie *movie = addMovie(QStringLiteral("Brumes"));
    // Both links point outside the picture folder. Only the first file name exists in the folder
    // typed below.
    movie->Pictures.add(QStringLiteral("/ailleurs/brumes.jpg"));
    movie->Pictures.add(QStringLiteral("/ailleurs/perdue.jpg"));
    TOptionsForm form(catalogue);
    // Repair uses the folder typed in the field, not the saved setting, and runs without OK.
    child<QLineEdit>(form, "zdsMoviePicturesFolder")->setText(films);
    child<QPushButton>(form, "btnRepairLinks")->click();
    // The link is repointed to the file of the same name in the typed folder, while the missing
    // one is counted as not convertible.
    EXPECT_EQ(movie->Pictures.at(0), films + QStringLiteral("brumes.jpg"));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Nombre de liens correctement convertis = 1\r\n"
                                                          "Nombre de liens ne pouvant être convertis = 1")});
}

TEST(OptionsFormWindowTest, OptionsCommandOpensTheDialogAndCancelChangesNothing)
{
    QTemporaryDir dir;
    TConfiguration settings;
    settings.setUpProgram(dir.path());
    settings.settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
    // Builds the main window over its own settings, without the fixture's catalogue.
    TMain window(settings);
    // Status is refreshed before the options command's enabled state is read.
    window.refreshStatus();
    QAction *options = window.action(QStringLiteral("actMiscellaneousOptions"));
    ASSERT_TRUE(options->isEnabled());
    TModalDialogs::whenOpen<TOptionsForm>([](TOptionsForm &form) {
        // Eleven pages are expected. The language page is hidden because the temporary program
        // folder holds no translation.
        EXPECT_EQ(form.pages()->count(), 11);
        EXPECT_FALSE(form.pages()->isTabVisible(TOptionsForm::Language)) << "no translation beside the program";
        form.findChild<QCheckBox *>(QStringLiteral("zdsReservation"))->setChecked(true);
        form.reject();
    });
    options->trigger();
    // Rejecting throws away the reservation change made in the dialog.
    EXPECT_FALSE(settings.Reservation);
    TModalDialogs::whenOpen<TOptionsForm>([](TOptionsForm &form) {
        EXPECT_EQ(form.pages()->currentIndex(), int(TOptionsForm::Loans));
        form.findChild<QCheckBox *>(QStringLiteral("zdsReservation"))->setChecked(true);
        TModalDialogs::clickOk(form);
    });
    // editOptions opens the dialog on the page it is given, and OK then applies the change.
    window.editOptions(TOptionsForm::Loans);
    EXPECT_TRUE(settings.Reservation);
}

// Every tab of the dialog stays in sight: the tab bar has no arrows to scroll it.
TEST(OptionsFormWindowTest, EveryTabIsInSight)
{
    QTemporaryDir dir;
    TConfiguration settings;
    settings.setUpProgram(dir.path());
    settings.settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
    TMain window(settings);
    // The window is shown so the dialog gets real on-screen geometry.
    window.show();
    TModalDialogs::whenOpen<TOptionsForm>([](TOptionsForm &form) {
        QTabWidget *pages = form.pages();
        // The tab bar's preferred width fits within the tab widget, which leaves no room for
        // scroll arrows to appear.
        EXPECT_LE(pages->tabBar()->sizeHint().width(), pages->width());
        form.reject();
    });
    window.editOptions(TOptionsForm::General);
}

TEST(OptionsFormWindowTest, OpensWithEveryPageWholeAndKeepsTheSizeItWasGiven)
{
    QTemporaryDir dir;
    TConfiguration settings;
    settings.setUpProgram(dir.path());
    settings.settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
    TMain window(settings);
    window.show();
    // The available screen size bounds the dialog's first size.
    const QSize screen = window.screen()->availableGeometry().size();
    QSize given;
    TModalDialogs::whenOpen<TOptionsForm>([&](TOptionsForm &form) {
        QTabWidget *pages = form.pages();
        // A dimension that already fills the screen is exempt from the room check below.
        const bool fullWidth = form.width() >= screen.width();
        const bool fullHeight = form.height() >= screen.height();
        for (int i = 0; i < pages->count(); ++i) {
            // Each page's content has the room it asks for, unless the screen is too small for it.
            pages->setCurrentIndex(i);
            // Events are processed after switching pages, so layout and viewport sizes settle
            // before they are read.
            QCoreApplication::processEvents();
            // Every page is wrapped in a scroll area; its inner widget's size hint is the room the
            // page asks for.
            const auto *scroll = qobject_cast<QScrollArea *>(pages->widget(i));
            ASSERT_TRUE(scroll) << i;
            const QSize content = scroll->widget()->sizeHint();
            if (!fullWidth)
                EXPECT_GE(scroll->viewport()->width(), content.width()) << pages->tabText(i).toStdString();
            if (!fullHeight)
                EXPECT_GE(scroll->viewport()->height(), content.height()) << pages->tabText(i).toStdString();
        }
        // Within the screen, unless the dialog cannot be smaller (its tabs side by side).
        EXPECT_LE(form.width(), std::max(screen.width(), form.minimumSizeHint().width()));
        EXPECT_LE(form.height(), std::max(screen.height(), form.minimumSizeHint().height()));
        // The dialog is shrunk by uneven amounts, giving a size distinct from any it would pick by
        // itself.
        form.resize(form.width() - 37, form.height() - 11);
        given = form.size();
        form.reject();
    });
    window.editOptions(TOptionsForm::General);
    QSize kept;
    TModalDialogs::whenOpen<TOptionsForm>([&](TOptionsForm &form) {
        kept = form.size();
        form.reject();
    });
    // The second opening, on another page, must come back at the size the first one was left at.
    window.editOptions(TOptionsForm::Printing);
    EXPECT_EQ(kept, given);
}

} // namespace
