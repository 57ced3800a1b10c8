// vidorama-uninst: removes the product of its folder by undoing its installation log.
#include "tlanguagechoice.h"
#include "tuninstallwindow.h"

#include <QApplication>
#include <QDir>
#include <QTranslator>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    // As in the installer, the current folder becomes the program's own, and that is where
    // findProduct looks for the product.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    QString message;
    TProductIdentity product;
    // If no product is found there, the reason in message is shown and the program exits with code
    // 1.
    if (!TUninstall::findProduct(QDir::currentPath(), self, &product, &message)) {
        TWizardWindow::warning(QStringLiteral("Uninstall"), message);
        return 1;
    }
    QTranslator translator;
    if (!TLanguageChoice::choose(self, &translator))
        return 0;
    TUninstallWindow window(product, TInstallFolders::system(), self);
    // If start fails, the program exits with code 0 and the window is never shown.
    if (!window.start())
        return 0;
    window.show();
    return app.exec();
}
