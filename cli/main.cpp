#include "tclicommands.h"
#include "tprintcli.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char **argv)
{
    // Printing draws with fonts, which need a GUI application: it gets one on the offscreen
    // platform, without any window; every other command stays a plain console program.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    std::unique_ptr<QCoreApplication> app;
    if (TPrintCli::isPrintCommand(arguments)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    const int status = TCliCommands::run(app->arguments().mid(1));
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}
