#include "tclicommands.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int status = TCliCommands::run(app.arguments().mid(1));
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}
