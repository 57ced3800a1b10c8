// Draws an SVG picture as square PNG files of the given sizes, for the desktop's icon theme:
//   vr-render-icon PICTURE.svg OUTPUT_FOLDER NAME SIZE...  -> OUTPUT_FOLDER/SIZExSIZE/NAME.png
// Needs no display (offscreen platform) and reads SVG through Qt's image plugin.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList words = app.arguments().mid(1);
    if (words.size() < 4) {
        std::fputs("usage: vr-render-icon PICTURE.svg OUTPUT_FOLDER NAME SIZE...\n", stderr);
        return 1;
    }
    for (const QString &sizeText : words.mid(3)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "vr-render-icon: not a size: %s\n", qPrintable(sizeText));
            return 1;
        }
        QImageReader reader(words.at(0));
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        const QString folder = words.at(1) + QStringLiteral("/%1x%1").arg(size);
        if (image.isNull() || !QDir().mkpath(folder) ||
            !image.save(folder + QLatin1Char('/') + words.at(2) + QStringLiteral(".png"))) {
            std::fprintf(stderr, "vr-render-icon: cannot draw %s at %d: %s\n", qPrintable(words.at(0)), size,
                         qPrintable(reader.errorString()));
            return 1;
        }
    }
    return 0;
}
