#pragma once
// The file types the picture chooser offers, and the type list built from them: the Windows-style
// "description|mask|description|mask" text the chooser's type box is filled from.
#include <QString>
#include <QStringList>
#include <vector>

struct TPictureFilter
{
    bool all = false, bmp = false, gif = false, jpeg = false, ico = false, emf = false, wmf = false;
};

// One entry of the type box: its text and its masks ("*.jpg", "*.jpeg").
struct TPictureFilterEntry
{
    QString description;
    QStringList masks;
};

namespace TPictureFilters {
// "formats supportés (*.bmp;*.jpg;*.jpeg)|*.bmp;*.jpg;*.jpeg|fichiers bitmaps (*.bmp)|*.bmp|..."
// (lower case, no trailing "|"); the supported-formats entry first when a type is chosen.
QString build(const TPictureFilter &filter);
// The pairs of a built filter; a description without its mask is dropped.
std::vector<TPictureFilterEntry> entries(const QString &filter);
// The masks of a file-name box such as "*.jpg;*.jpeg;*.gif;*.bmp"; empty when the text names
// one file (it holds no "*" or "?").
QStringList masksOf(const QString &text);
} // namespace TPictureFilters
