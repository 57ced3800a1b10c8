#pragma once
// Small helpers shared by the widget tests: readable QString failures and picture files.
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QColor &color, std::ostream *out)
{
    *out << color.name(QColor::HexArgb).toStdString();
}

namespace TWidgetTest {

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A picture of the given size in one colour, saved in the format of its file name.
inline bool savePicture(const QString &path, int width, int height, QColor color = Qt::darkCyan,
                        QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    if (format == QImage::Format_Indexed8)
        image.setColorCount(256);
    image.fill(color);
    return image.save(path);
}

} // namespace TWidgetTest
