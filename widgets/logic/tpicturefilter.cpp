/*
 * Builds the chooser's "description|mask" type list from a table of flags, splits such a list back
 * into pairs, and reads the masks typed in a file-name box.
 */
#include "tpicturefilter.h"

namespace {

struct TTypeEntry
{
    // Member pointer to the flag that switches this type on; build reads it with .*.
    bool TPictureFilter::*option;
    const char *description;
    const char *mask;
};

// The types in the order the type box lists them.
constexpr TTypeEntry Types[] = {
    {&TPictureFilter::bmp, "Fichiers Bitmaps (*.BMP)", "*.BMP"},
    {&TPictureFilter::gif, "Fichiers GIF (*.GIF)", "*.GIF"},
    {&TPictureFilter::jpeg, "Fichiers JPEG (*.JPG,*.JPEG)", "*.JPG;*.JPEG"},
    {&TPictureFilter::ico, "Fichiers Icônes (*.ICO)", "*.ICO"},
    {&TPictureFilter::emf, "MétaFichiers améliorés (*.EMF)", "*.EMF"},
    {&TPictureFilter::wmf, "MétaFichiers (*.WMF)", "*.WMF"},
};

} // namespace

namespace TPictureFilters {

QString build(const TPictureFilter &filter)
{
    const QChar bar = QLatin1Char('|');
    QString entries;
    // The all-files pair is added before the supported-formats pair is prepended, so the
    // supported-formats pair ends up first.
    if (filter.all)
        entries += QStringLiteral("Tous les fichiers (*.*)|*.*|");
    QStringList masks;
    for (const TTypeEntry &type : Types) {
        if (!(filter.*type.option))
            continue;
        const QString mask = QString::fromLatin1(type.mask);
        entries += QString::fromUtf8(type.description) + bar + mask + bar;
        masks.append(mask);
    }
    const QString joined = masks.join(QLatin1Char(';'));
    // When no type is ticked there is no supported-formats pair; if only all is set, the result is
    // just the all-files pair.
    if (!joined.isEmpty())
        entries.prepend(QStringLiteral("Formats supportés (") + joined + QStringLiteral(")|") + joined + bar);
    // Every pair ends with a bar, so chopping removes the last one. With no flag set the text is
    // empty and stays "".
    entries.chop(1);
    // The whole text is lower-cased, descriptions included: "Fichiers GIF (*.GIF)" becomes
    // "fichiers gif (*.gif)".
    return entries.toLower();
}

std::vector<TPictureFilterEntry> entries(const QString &filter)
{
    std::vector<TPictureFilterEntry> result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Walks the parts in pairs; an odd last part has no mask and is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        TPictureFilterEntry entry;
        entry.description = parts.at(i);
        for (const QString &mask : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            entry.masks.append(mask.trimmed());
        result.push_back(entry);
    }
    return result;
}

QStringList masksOf(const QString &text)
{
    // A text without a wildcard names a single file.
    if (!text.contains(QLatin1Char('*')) && !text.contains(QLatin1Char('?')))
        return {};
    QStringList masks;
    for (const QString &mask : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = mask.trimmed();
        if (!trimmed.isEmpty())
            masks.append(trimmed);
    }
    return masks;
}

} // namespace TPictureFilters
