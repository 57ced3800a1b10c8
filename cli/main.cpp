#include "tclicommands.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return TCliCommands::run(app.arguments().mid(1));
}
