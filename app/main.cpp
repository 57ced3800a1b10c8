#include "tmoviefile.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>

// Until the main window exists, the program says which movie database it would open.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QString text = QStringLiteral("Vido'Rama\n\n");
    const QStringList arguments = app.arguments().mid(1);
    const QString path = arguments.isEmpty() ? QString() : arguments.join(QLatin1Char(' '));
    if (path.isEmpty()) {
        text += QStringLiteral("Aucune base de films à ouvrir : une nouvelle base sera créée.");
    } else {
        const TMovieFileSummary summary = TMovieFile::readSummary(QFileInfo(path).absoluteFilePath());
        text += QStringLiteral("Base de films à ouvrir : %1\n").arg(path);
        if (summary.count < 0)
            text += QStringLiteral("Le fichier n'existe pas.");
        else
            text += QStringLiteral("%1 - %2 films").arg(summary.description).arg(summary.count);
    }
    QLabel window(text);
    window.setMargin(24);
    window.setWindowTitle(QStringLiteral("Vido'Rama"));
    window.show();
    return app.exec();
}
