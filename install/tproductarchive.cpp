/*
 * Finds the product archive, then identifies its product by unpacking candidate executables one at
 * a time into temporary copies and reading their version blocks until one gives both a name and a
 * version. While walking the entries, open also adds up the unpacked size and picks the help file.
 * identity, uninstallerName and licenceText therefore depend on a successful open. The licence is
 * unpacked the same way and its lines are joined into paragraphs.
 */
#include "tproductarchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TProductArchive", text);
}

bool isExecutableEntry(const TZipArchive::Entry &entry)
{
    // Only files at the archive's top level count; links and folders never do.
    if (entry.isFolder || entry.isLink || entry.name.contains(QLatin1Char('/')))
        return false;
    const QString suffix = QFileInfo(entry.name).suffix().toLower();
    // 0111 tests the owner, group and other execute bits, so "tool" with mode 0755 counts and
    // "readme" with 0644 does not.
    return suffix == QLatin1String("exe") || (suffix.isEmpty() && (entry.unixMode & 0111) != 0);
}

} // namespace

QString TProductArchive::find(const QString &folder, QString *message)
{
    QStringList archives;
    // Both patterns are given for file systems that tell case apart; where one file matches both,
    // the contains check below keeps it once.
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.zip"), QStringLiteral("*.ZIP")}, QDir::Files);
    for (const QFileInfo &file : files) {
        if (!file.fileName().toLower().contains(QLatin1String("_setup.zip")) && !archives.contains(file.absoluteFilePath()))
            archives.append(file.absoluteFilePath());
    }
    // Exactly one archive is accepted; the messages use "\r" as their line break.
    if (archives.size() == 1)
        return archives.first();
    *message = archives.isEmpty() ? tr("No compressed file found on current directory.\rInstallation cancelled.")
                                  : tr("Too many compressed files found on current directory.\rInstallation cancelled.");
    return QString();
}

bool TProductArchive::open(const QString &path, const QString &temporaryFolder, QString *message)
{
    m_path = path;
    // The identity is reset first, so a second open keeps nothing from the previous archive.
    m_identity = TProductIdentity();
    QString error;
    if (!m_zip.open(path, &error)) {
        *message = error;
        return false;
    }
    QList<int> candidates;
    for (int i = 0; i < m_zip.entries().size(); ++i) {
        const TZipArchive::Entry &entry = m_zip.entries()[i];
        m_identity.totalSize += quint64(entry.size);
        // The help file: a compiled help file, or the contents page of the HTML manual.
        if (entry.name.toLower().endsWith(QLatin1String(".chm")) || entry.name == QLatin1String("manual/index.html"))
            m_identity.helpFileName = entry.name;
        if (isExecutableEntry(entry) && !TProductIdentity::isUninstallerName(entry.name))
            candidates.append(i);
    }
    // The product's own names first: the companion programs carry no block, and most archives
    // need only one look.
    std::stable_partition(candidates.begin(), candidates.end(), [this](int index) {
        return TProductIdentity::kindOf(m_zip.entries()[index].name) >= 0;
    });
    for (const int index : candidates) {
        // open and close only create the file and settle its name for extraction; QTemporaryFile
        // deletes it at the end of each iteration.
        QTemporaryFile copy(temporaryFolder + QStringLiteral("/vr-product-XXXXXX"));
        if (!copy.open())
            continue;
        copy.close();
        if (!m_zip.extractEntry(index, copy.fileName()))
            continue;
        TProductIdentity found = TProductIdentity::ofExecutable(copy.fileName());
        if (!found.isComplete())
            continue;
        // Only the name and version come from the copy: its file name is the temporary one, and
        // the size and help file were gathered above.
        m_identity.productName = found.productName;
        m_identity.productVersion = found.productVersion;
        m_identity.executableName = m_zip.entries()[index].name;
        m_identity.kind = TProductIdentity::kindOf(m_identity.executableName);
        return true;
    }
    *message = tr("No software detected on current compressed file.\rInstallation cancelled.");
    return false;
}

QString TProductArchive::uninstallerName() const
{
    for (const TZipArchive::Entry &entry : m_zip.entries()) {
        // The first top-level uninstaller in archive order; one inside a subfolder is never
        // returned.
        if (!entry.name.contains(QLatin1Char('/')) && TProductIdentity::isUninstallerName(entry.name))
            return entry.name;
    }
    return QString();
}

QString TProductArchive::licenceText() const
{
    for (int i = 0; i < m_zip.entries().size(); ++i) {
        if (m_zip.entries()[i].name.toLower() != QLatin1String("license.txt"))
            continue;
        QTemporaryFile copy;
        // An entry over 4 MiB gives no licence; the copy goes to the system temporary folder.
        if (!copy.open() || m_zip.entries()[i].size > 4 * 1024 * 1024)
            return QString();
        copy.close();
        if (!m_zip.extractEntry(i, copy.fileName()))
            return QString();
        QFile file(copy.fileName());
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        QString text = QString::fromUtf8(file.readAll());
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QStringList lines = text.split(QLatin1Char('\n'));
        // With five lines or fewer, mid(5) leaves an empty list and the result is empty.
        lines = lines.mid(5);
        QStringList paragraphs;
        QString paragraph;
        for (const QString &line : lines) {
            if (line.trimmed().isEmpty()) {
                if (!paragraph.isEmpty())
                    paragraphs.append(paragraph);
                paragraph.clear();
            } else {
                // The lines of a paragraph are joined; a blank keeps their last and first words apart.
                const bool glued = paragraph.isEmpty() || paragraph.back().isSpace() || line.front().isSpace();
                paragraph += (glued ? QString() : QStringLiteral(" ")) + line;
            }
        }
        if (!paragraph.isEmpty())
            paragraphs.append(paragraph);
        // Only the first entry named license.txt, in any case, is read.
        return paragraphs.join(QStringLiteral("\n\n")).trimmed();
    }
    return QString();
}
