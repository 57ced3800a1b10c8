// vidorama-install: installs, upgrades or repairs the product of the archive lying beside it.
#include "tinstallwindow.h"
#include "tlanguagechoice.h"

#include <QApplication>
#include <QDir>
#include <QTranslator>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    // The working folder becomes the program's own, so the archive is looked for beside the
    // program wherever it was started from.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    QString message;
    const QString archivePath = TProductArchive::find(QDir::currentPath(), &message);
    const TInstallFolders folders = TInstallFolders::system();
    TProductArchive archive;
    // A missing archive and one that fails to open both end with a warning and exit code 1;
    // message carries the reason.
    if (archivePath.isEmpty() || !archive.open(archivePath, folders.temporary, &message)) {
        TWizardWindow::warning(QStringLiteral("Setup"), message);
        return 1;
    }
    QTranslator translator;
    // Declining the language choice quits with code 0 before any window is shown.
    if (!TLanguageChoice::choose(self, &translator))
        return 0;
    TInstallWindow window(archive, folders, self);
    // A start that fails also quits with code 0, without showing the window.
    if (!window.start())
        return 0;
    window.show();
    return app.exec();
}
