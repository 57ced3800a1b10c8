#include "thtmlpictures.h"

#include "tpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("THtmlPictures", source);
}

} // namespace

THtmlPictures::THtmlPictures(const QString &pagePath, bool copyPictures, const QString &programFolder,
                             PictureReader reader)
    : m_pagePath(QFileInfo(pagePath).absoluteFilePath()), m_copy(copyPictures), m_programFolder(programFolder),
      m_reader(std::move(reader))
{
    const QFileInfo page(pagePath);
    // For "/home/x/films.html" the folder name is "films" and the folder is "/home/x/films";
    // completeBaseName drops only the last suffix, so "a.b.html" gives "a.b".
    m_folderName = page.completeBaseName();
    m_folder = page.absolutePath() + QLatin1Char('/') + m_folderName;
}

QString THtmlPictures::percentEncode(const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    QString result;
    for (const char byte : text.toUtf8()) {
        const uchar b = uchar(byte);
        // Only ASCII letters, digits and "-./\_|" pass; each other UTF-8 byte becomes %XX in
        // uppercase hex, so a space gives "%20" and "é" (two bytes) gives "%C3%A9".
        const bool kept = (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '-'
                          || b == '.' || b == '/' || b == '\\' || b == '_' || b == '|';
        if (kept) {
            result += QLatin1Char(char(b));
        } else {
            result += QLatin1Char('%');
            result += QLatin1Char(hex[b >> 4]);
            result += QLatin1Char(hex[b & 15]);
        }
    }
    return result;
}

QSize THtmlPictures::scaledSize(QSize real, int size)
{
    // An invalid real size, which the reader gives when the picture does not tell its size, comes
    // back unchanged, so the cell writes no width and height for it.
    if (size <= 0 || !real.isValid())
        return real;
    if (size <= 45) {
        // Integer division: sizes 1 to 5 divide by 2, 6 to 10 by 3, and so on up to 41 to 45 by
        // 10; a 640x480 picture at size 7 is shown 213x160.
        const double factor = (size - 1) / 5 + 2;
        return {qRound(real.width() / factor), qRound(real.height() / factor)};
    }
    // Above 45 the larger side is brought down to the size and proportions are kept, so 800x600 at
    // size 200 gives 200x150; a picture already within the size stays as it is.
    if (real.width() <= size && real.height() <= size)
        return real;
    if (real.width() >= real.height())
        return {size, qRound(double(real.height()) * size / real.width())};
    return {qRound(double(real.width()) * size / real.height()), size};
}

bool THtmlPictures::makeFolder()
{
    // The outcome of the first attempt is kept, so a folder that failed is reported once and is
    // not tried again for later pictures.
    if (m_folderMade)
        return *m_folderMade;
    QString reason;
    const QFileInfo folder(m_folder);
    // A page without an extension would give a folder path equal to the page's own path.
    if (folder.absoluteFilePath() == m_pagePath)
        reason = text("la page n'a pas d'extension : son dossier d'images porterait son nom");
    else if (folder.exists() && !folder.isDir())
        reason = text("un fichier porte déjà ce nom");
    else if (!QDir().mkpath(m_folder))
        reason = text("il ne peut pas être créé");
    m_folderMade = reason.isEmpty();
    if (!reason.isEmpty())
        m_problems << text("Dossier %1 : %2").arg(QDir::toNativeSeparators(m_folder), reason);
    return *m_folderMade;
}

QString THtmlPictures::freeName(const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString name = fileName;
    // Names are compared in lower case, so "A.jpg" after "a.jpg" becomes "A-2.jpg"; the number
    // goes up until a name is free.
    for (int n = 2; m_names.contains(name.toLower()); ++n)
        name = base + QLatin1Char('-') + QString::number(n) + suffix;
    m_names.insert(name.toLower());
    return name;
}

std::optional<QString> THtmlPictures::copied(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // A file already copied for an earlier record reuses its copy and name instead of being copied
    // again.
    if (const auto known = m_copies.constFind(absolute); known != m_copies.constEnd())
        return percentEncode(QStringLiteral("./") + m_folderName + QLatin1Char('/') + *known);
    if (!makeFolder())
        return std::nullopt;
    const QString name = freeName(QFileInfo(path).fileName());
    const QString copy = m_folder + QLatin1Char('/') + name;
    QFile source(path);
    // A copy left by an earlier export of the page is replaced.
    if ((QFileInfo::exists(copy) && !QFile::remove(copy)) || !source.copy(copy)) {
        m_problems << text("%1 : la copie dans %2 a échoué (%3)")
                          .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(m_folder), source.errorString());
        return std::nullopt;
    }
    // Only a copy that succeeded is recorded, so a failed file is tried again if another record
    // names it.
    m_copies.insert(absolute, name);
    return percentEncode(QStringLiteral("./") + m_folderName + QLatin1Char('/') + name);
}

QString THtmlPictures::cell(const QStringList &pictures, bool hyperlink, int limit, int size)
{
    if (pictures.isEmpty())
        return QStringLiteral("&nbsp;");
    QString cell = QStringLiteral("<div align=\"center\">");
    for (int number = 1; number <= pictures.size(); ++number) {
        const QString &name = pictures.at(number - 1);
        // number counts positions in the list with empty entries included, so a limit of 2 looks
        // only at the first two entries even when one of them is empty.
        if (name.isEmpty() || (limit > 0 && number > limit))
            continue;
        const QString path = TPaths::makeAbsolute(name, m_programFolder);
        if (!QFileInfo(path).isFile())
            continue;
        // Without a reader the size is an invalid QSize, so the picture is kept but gets no size
        // attributes.
        const std::optional<QSize> real = m_reader ? m_reader(path) : std::optional<QSize>(QSize());
        if (!real) {
            m_problems << text("%1 : ce fichier n'est pas une image").arg(QDir::toNativeSeparators(path));
            continue;
        }
        QString attributes;
        const QSize shown = scaledSize(*real, size);
        if (shown.isValid())
            attributes = QStringLiteral("width=%1 height=%2 ").arg(shown.width()).arg(shown.height());
        if (hyperlink)
            attributes += QStringLiteral("border=0 ");
        QString address;
        if (m_copy) {
            const std::optional<QString> copy = copied(path);
            // The record's other pictures are left out with it.
            if (!copy)
                break;
            address = *copy;
        } else {
            QString absolute = path;
            if (absolute.size() > 1 && absolute.at(1) == u':' && absolute.at(0).isLetter())
                absolute[1] = u'|';
            // A Linux path brings its own leading "/" after the "file://" of the address.
            if (absolute.startsWith(u'/'))
                absolute.remove(0, 1);
            address = QStringLiteral("file:///") + percentEncode(absolute).replace(u'\\', u'/');
        }
        if (hyperlink)
            cell += QStringLiteral("<a href=\"") + address + QStringLiteral("\">");
        cell += QStringLiteral("<img src=\"") + address + QLatin1Char('"') + attributes + QStringLiteral("/> ");
        if (hyperlink)
            cell += QStringLiteral("</a> ");
    }
    // trimmed drops the space after the last image; when every picture was skipped, the cell is an
    // empty centred div rather than "&nbsp;".
    return cell.trimmed() + QStringLiteral("</div>");
}

QString THtmlPictures::problemsMessage() const
{
    if (m_problems.isEmpty())
        return {};
    constexpr int shown = 10;
    QString message = text("Des images n'ont pas été mises dans la page :");
    for (int i = 0; i < std::min(int(m_problems.size()), shown); ++i)
        message += QStringLiteral("\r\n") + m_problems.at(i);
    if (m_problems.size() > shown)
        message += QStringLiteral("\r\n") + text("... et %1 autres").arg(m_problems.size() - shown);
    return message;
}
