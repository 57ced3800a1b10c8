#include "tcheckupdates.h"
#include "tcommandline.h"
#include "tconfiguration.h"
#include "tdatabasebackup.h"
#include "tfileassociation.h"
#include "tinstallationkind.h"
#include "tguiprompts.h"
#include "tkeyringsecretstore.h"
#include "tlanguage.h"
#include "tmain.h"
#include "tmainreminders.h"
#include "tmainupdates.h"
#include "tmainrules.h"
#include "tmainweblookup.h"
#include "tprogramfolder.h"
#include "trecentdatabasesform.h"
#include "tsamplecatalogue.h"
#include "tsingleinstance.h"
#include "tupgrade.h"
#include "tupgradeform.h"
#include "tversionblock.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QSplashScreen>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {

// The text of --help, also the source of the program's manual page.
const char *const commandLineHelp =
    "Usage: vidorama [FILE.FIL]\n"
    "       vidorama --backup=FOLDER [--config] [--pictures]\n"
    "       vidorama --screenshots=FOLDER [FILE.FIL]\n"
    "Catalogue of a private movie collection: movies, artists, borrowers and loans.\n"
    "\n"
    "Options:\n"
    "  FILE.FIL               open that movie database (a running program receives it)\n"
    "  --backup=FOLDER        back up every database the settings know of into FOLDER, without a\n"
    "                         window; also written /backup:FOLDER; exit status 0, or 1 when the\n"
    "                         folder could not be prepared\n"
    "  --config               with --backup, add the settings files (/config)\n"
    "  --pictures             with --backup, add the default picture folders (/pictures)\n"
    "  --xml                  write the requests and answers of the Internet lookup beside the\n"
    "                         program, for diagnosis (/xml)\n"
    "  --screenshots=FOLDER   save a picture of each tab of the window into FOLDER and leave,\n"
    "                         asking nothing and saving nothing\n"
    "  --upgrade              the upgrade mode the update check starts (/upgrade)\n"
    "  --version              print the version and leave\n"
    "  -h, --help             print this help and leave\n"
    "\n"
    "F1 opens the user manual at the page of the window in front.\n";

// The texts of this file, in the translation context that the translation tool gives them.
struct TMainTexts
{
    Q_DECLARE_TR_FUNCTIONS(TMain)
};

QPixmap splashPicture()
{
    QPixmap picture(420, 200);
    picture.fill(QColor(225, 255, 225));
    QPainter painter(&picture);
    painter.setPen(QColor(0, 96, 0));
    QFont font = painter.font();
    font.setPointSize(26);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 30, 420, 60), Qt::AlignCenter, QStringLiteral("Vido'Rama"));
    font.setPointSize(11);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRect(0, 95, 420, 30), Qt::AlignCenter, TMainTexts::tr("Gestionnaire de filmothèque personnelle"));
    painter.drawText(QRect(0, 130, 420, 30), Qt::AlignCenter, QStringLiteral("v") + TVersionBlock::current());
    return picture;
}

bool neverUsedADatabase(const TConfiguration &settings)
{
    if (!settings.MovieDatabase.isEmpty())
        return false;
    for (const QString &entry : settings.RecentDatabases) {
        if (!entry.isEmpty() && entry != TConfiguration::noDatabaseText())
            return false;
    }
    return true;
}

// Upgrade mode, in the copy of the program started by the update dialog: no main window; the
// settings give the language and the proxy; 0 when the new version is in place.
int runUpgradeMode()
{
    const QString programFolder = TProgramFolder::path();
    // The files of a packaged program belong to the package manager, which brings its updates.
    if (TInstallationKind::fromSystemPackage(programFolder)) {
        std::fprintf(stderr, "%s\n", TMainUpdates::packageManagerText().toLocal8Bit().constData());
        return 1;
    }
    QDir::setCurrent(programFolder);
    TKeyringSecretStore keyring(QStringLiteral("Vido'Rama"));
    TConfiguration settings;
    settings.setUpProgram(programFolder);
    settings.setSecretStore(&keyring);
    TGuiPrompts prompts;
    TSettingsStart start;
    start.upgradeMode = true;
    if (settings.read(prompts, start) == TConfiguration::ReadStatus::Cancelled)
        return 1;
    // The upgrade reads the settings without moving any password; the proxy's, which the
    // download needs, is taken from the keyring unless an older settings file still holds it.
    if (settings.ProxyPassword.isEmpty())
        settings.ProxyPassword = keyring.valueOf(QStringLiteral("ProxyPassword")).value_or(QString());
    if (!settings.Language.isEmpty())
        TLanguage::install(programFolder, settings.Language);

    TCheckUpdates site;
    site.Software = QStringLiteral("Vido'Rama");
    site.WebSite = TCheckUpdates::configuredWebSite();
    site.proxy = TProxySettings::fromConfiguration(settings);
    if (site.WebSite.isEmpty()) {
        prompts.tell(TPromptKind::Error, TCheckUpdates::noWebSiteText());
        return 1;
    }
    TUpgradeForm window;
    TUpgrade upgrade(site, programFolder, prompts, window);
    return upgrade.RunUpgrade() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // The version of this program file, as its version block holds it; needs no screen.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s\n", TVersionBlock::current().toLatin1().constData());
        return 0;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(commandLineHelp, stdout);
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vido'Rama"));
    TLanguage::install(TProgramFolder::path(), QString());

    const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1024, 768);
    if (TMainRules::screenTooSmall(screen.width(), screen.height())) {
        QMessageBox::critical(nullptr, TGuiPrompts::title(TPromptKind::Error),
                              TMainTexts::tr("Vido'Rama ne peut s'exécuter qu'en mode 800x600. Désolé."));
        return 1;
    }

    const TCommandLine commandLine = TCommandLine::parse(app.arguments().mid(1));
    if (commandLine.backup && !commandLine.upgrade) {
        // Backup mode: no window; only the exit code tells how it went, and errors inside the
        // backup are shown by the backup itself.
        const QString programFolder = TProgramFolder::path();
        QDir::setCurrent(programFolder);
        switch (TDatabaseBackup::prepareFolder(commandLine.backupFolder)) {
        case TBackupFolderResult::DeleteFailed:
            std::fputs("Deltree error\n", stderr);
            return 1;
        case TBackupFolderResult::CreateFailed:
            std::fputs("ForceDirectories error\n", stderr);
            return 1;
        case TBackupFolderResult::Ready:
            break;
        }
        TGuiPrompts prompts;
        TDatabaseBackup(programFolder, prompts)
            .RunBackup({commandLine.backupFolder, commandLine.backupPictures, commandLine.backupConfig, true});
        return 0;
    }
    if (commandLine.upgrade)
        return runUpgradeMode();

    // The screenshot run photographs its own window: it leaves a running program alone.
    const bool screenshots = !commandLine.screenshots.isEmpty();
    TSingleInstance instance(QStringLiteral("Vidorama"));
    if (!screenshots && !instance.acquire()) {
        // A second start hands its database to the running program rather than only refusing.
        // The running program may have another current folder: it is given the whole path.
        if (!commandLine.database.isEmpty()
            && instance.sendToRunning(QFileInfo(commandLine.database).absoluteFilePath()))
            return 0;
        QMessageBox::information(nullptr, TGuiPrompts::title(TPromptKind::Information),
                                 TMainTexts::tr("Une autre instance de Vido'Rama  a été détectée.\rIl est préférable de l'utiliser.")
                                     .replace(QLatin1Char('\r'), QLatin1Char('\n')));
        return 0;
    }

    QSplashScreen splash(splashPicture());
    splash.show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    app.processEvents();

    // The passwords of the mail and proxy servers live in the desktop keyring.
    TKeyringSecretStore keyring(QStringLiteral("Vido'Rama"));
    TConfiguration settings;
    settings.setUpProgram(TProgramFolder::path());
    settings.setSecretStore(&keyring);
    TGuiPrompts startPrompts;
    QApplication::restoreOverrideCursor();
    splash.hide();
    TSettingsStart start;
    start.screenshotMode = screenshots;
    start.chooseLanguage = [screenshots](const QStringList &languages,
                                         const QString &selected) -> std::optional<QString> {
        // The screenshot run asks nothing, even on a first start: it keeps the proposed language.
        if (screenshots)
            return selected;
        return TLanguage::choose(languages, selected);
    };
    start.installLanguage = [&settings](const QString &language) {
        TLanguage::install(settings.programFolder, language);
    };
    if (settings.read(startPrompts, start) == TConfiguration::ReadStatus::Cancelled)
        return 0;
    // Installed for French too: Qt's own dialogs (the file chooser) then speak French.
    if (!TLanguage::install(settings.programFolder, settings.Language)) {
        settings.Language.clear();
        TLanguage::install(settings.programFolder, QString());
    }
    if (screenshots)
        settings.NoWarning = true; // no report on the links waits for a click
    QDir::setCurrent(settings.programFolder);

    TMain window(settings);
    window.listenForHandOvers(instance);
    window.webLookup().setSaveXml(commandLine.xml);
    QString database = commandLine.database;
    if (database.isEmpty() && neverUsedADatabase(settings))
        database = TSampleCatalogue::databaseToOpen(settings);
    if (!screenshots && TRecentDatabase::launcherWanted(settings, commandLine.database)) {
        TRecentDatabasesForm launcher(TRecentDatabasesForm::Mode::Launcher, settings.RecentDatabases,
                                      settings.programFolder, window.prompts());
        if (launcher.exec() == QDialog::Accepted && launcher.chosenDatabase())
            database = *launcher.chosenDatabase();
    }
    // The splash stays until the lists are filled; a question or a message asked meanwhile
    // takes its place.
    splash.show();
    const QMetaObject::Connection splashAside =
        QObject::connect(&app, &QApplication::focusChanged, &splash, [&splash](QWidget *, QWidget *now) {
            if (now && qobject_cast<QDialog *>(now->window()))
                splash.hide();
        });
    QApplication::setOverrideCursor(Qt::WaitCursor);
    app.processEvents();
    window.loadDatabases(database);
    QApplication::restoreOverrideCursor();
    QObject::disconnect(splashAside);
    if (screenshots) {
        window.updates().automaticCheck = false;
        window.resize(1200, 800);
        window.show();
        app.processEvents();
        const bool saved = window.saveTabScreenshots(commandLine.screenshots);
        // Nothing was changed: the databases are closed without saving and the settings file
        // is left as it was.
        window.closeCatalogue(false);
        return saved ? 0 : 1;
    }
    // ".FIL" files open with this program from the desktop's file manager; a packaged program has
    // its file type and menu entry from the package.
    if (!TInstallationKind::fromSystemPackage(settings.programFolder))
        TFileAssociation::registerFileType(QCoreApplication::applicationFilePath(), QStringLiteral("Vido'Rama"));
    window.show();
    splash.finish(&window);
    // Once the window is up, so that a slow mail server can be watched and cancelled.
    QTimer::singleShot(0, &window, [&window] { window.reminders().runAtStartUp(); });
    return app.exec();
}
