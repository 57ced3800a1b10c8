/*
 * Turns the paths the catalogue stores into absolute or relative ones against the program folder,
 * and tests what they name on disk. isRelative decides which stored paths are taken against the
 * program folder, makeAbsolute and makeRelative convert in each direction, and fileExists and
 * folderExists resolve through makeAbsolute first.
 */
#include "tpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace TPaths {

bool isRelative(const QString &path)
{
    // Only these prefixes count: "pics/a.jpg" is neither relative here nor absolute, so
    // makeRelative gives an empty text for it.
    return path == QLatin1String(".") || path.startsWith(QLatin1String("./"))
           || path.startsWith(QLatin1String("../")) || path.startsWith(QLatin1String(".\\"))
           || path.startsWith(QLatin1String("..\\"));
}

QString withTrailingSeparator(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

namespace {
// A path starting with "./" with no backslash, "/." or "//" in it: nothing to clean.
bool isPlainRelative(QStringView path)
{
    // Starts at 1 to skip the leading "."; "./a/../b" holds "/." and so takes the cleaning path.
    for (qsizetype i = 1; i < path.size(); ++i) {
        const char16_t c = path[i].unicode();
        if (c == u'\\')
            return false;
        if (c == u'/' && i + 1 < path.size() && (path[i + 1] == u'.' || path[i + 1] == u'/'))
            return false;
    }
    return true;
}
} // namespace

QString makeAbsolute(const QString &path, const QString &programFolder)
{
    if (!isRelative(path))
        return path;
    // The common case, "./folder/file" under a program folder ending with "/", needs no cleaning.
    if (path.startsWith(QLatin1String("./")) && programFolder.endsWith(QLatin1Char('/'))
        && programFolder.startsWith(QLatin1Char('/')) && isPlainRelative(path))
        return programFolder + QStringView(path).mid(2);
    // With "./pics/a.jpg" and "/prog/" the fast path gives "/prog/pics/a.jpg"; otherwise
    // backslashes become slashes and cleanPath folds "." and ".." away, so "./a/../b" under
    // "/prog" gives "/prog/b".
    QString unixPath = path;
    unixPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(QDir(programFolder).absoluteFilePath(unixPath));
}

QString makeRelative(const QString &path, const QString &programFolder)
{
    if (isRelative(path))
        return path;
    if (!QDir::isAbsolutePath(path))
        return QString();
    QString relative = QDir(programFolder).relativeFilePath(path);
    // The program folder itself comes back as "."; "/prog/pics/a.jpg" against "/prog" gives
    // "pics/a.jpg", stored as "./pics/a.jpg", while "/other/a.jpg" keeps its "../other/a.jpg".
    if (relative.isEmpty() || relative == QLatin1String("."))
        return QStringLiteral(".");
    if (!relative.startsWith(QLatin1String("../")) && relative != QLatin1String(".."))
        relative.prepend(QLatin1String("./"));
    return relative;
}

QString changeExtension(const QString &path, const QString &extension)
{
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // Only a dot after the last separator counts: "./pics.d/a" with ".png" gives "./pics.d/a.png".
    // The extension is appended as given, so it carries its own dot.
    if (dot > slash && dot > 0)
        return path.left(dot) + extension;
    return path + extension;
}

bool fileExists(const QString &path, const QString &programFolder)
{
    // A blank or whitespace-only path is false, and so is a directory of that name.
    if (path.trimmed().isEmpty())
        return false;
    const QFileInfo info(makeAbsolute(path, programFolder));
    return info.exists() && !info.isDir();
}

bool folderExists(const QString &path, const QString &programFolder)
{
    if (path.trimmed().isEmpty())
        return false;
    return QFileInfo(makeAbsolute(path, programFolder)).isDir();
}

bool sameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    std::error_code error;
    // The error_code form does not throw; a path that does not exist sets the error, so the result
    // is false.
    const bool same = std::filesystem::equivalent(std::filesystem::path(QFile::encodeName(a).toStdString()),
                                                  std::filesystem::path(QFile::encodeName(b).toStdString()), error);
    return same && !error;
}

} // namespace TPaths
