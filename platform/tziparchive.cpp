/*
 * Reads a ZIP archive through libzip. open() keeps the libzip handle and builds the entry list at
 * once, taking each entry's name, size, folder mark and Unix link and permission bits. The other
 * calls work from that list: firstUnsafeEntry() screens names and links, extractEntry() streams
 * one entry into a QSaveFile, and extractAll() checks every name before it creates folders and
 * extracts entry by entry. close() drops the handle and the list together, so a list index is
 * always an archive index.
 */
#include "tziparchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>
#include <zip.h>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TZipArchive", text);
}

QString zipError(zip_t *archive)
{
    return QString::fromLocal8Bit(zip_strerror(archive));
}

// Turns the nine rwx bits of a Unix mode into Qt flags: 0644 gives ReadOwner, WriteOwner,
// ReadGroup and ReadOther, then ReadUser and WriteUser as well.
QFileDevice::Permissions permissionsOf(int mode)
{
    QFileDevice::Permissions permissions;
    const std::pair<int, QFileDevice::Permission> bits[] = {
        {0400, QFileDevice::ReadOwner},  {0200, QFileDevice::WriteOwner}, {0100, QFileDevice::ExeOwner},
        {0040, QFileDevice::ReadGroup},  {0020, QFileDevice::WriteGroup}, {0010, QFileDevice::ExeGroup},
        {0004, QFileDevice::ReadOther},  {0002, QFileDevice::WriteOther}, {0001, QFileDevice::ExeOther}};
    for (const auto &[bit, permission] : bits) {
        if (mode & bit)
            permissions |= permission;
    }
    // Qt's "user" bits are the owner's for the file's owner.
    if (permissions & QFileDevice::ReadOwner)
        permissions |= QFileDevice::ReadUser;
    if (permissions & QFileDevice::WriteOwner)
        permissions |= QFileDevice::WriteUser;
    if (permissions & QFileDevice::ExeOwner)
        permissions |= QFileDevice::ExeUser;
    return permissions;
}

// Only when an entry's system byte has this value are the upper 16 bits of its external attributes
// read as a Unix mode.
constexpr zip_uint8_t UnixSystem = 3; // ZIP_OPSYS_UNIX

} // namespace

struct TZipArchive::Handle
{
    zip_t *archive = nullptr;
    ~Handle()
    {
        if (archive)
            zip_discard(archive);
    }
};

TZipArchive::TZipArchive() = default;
TZipArchive::~TZipArchive() = default;

bool TZipArchive::open(const QString &archiveFile, QString *error)
{
    // Drops any archive already open, so that after a failure the object holds none.
    close();
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(archiveFile).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        if (error) {
            // zip_open has no archive to report through, so its error code is turned into a libzip
            // error just long enough to get its text.
            zip_error_t failure;
            zip_error_init_with_code(&failure, code);
            *error = tr("%1 : %2").arg(archiveFile, QString::fromLocal8Bit(zip_error_strerror(&failure)));
            zip_error_fini(&failure);
        }
        return false;
    }
    // The handle is kept before the entries are read, so close() below releases the archive when
    // an entry fails.
    m_handle = std::make_unique<Handle>();
    m_handle->archive = archive;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // One entry libzip cannot describe fails the whole open, leaving no partial list.
        if (zip_stat_index(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS, &stat) != 0) {
            if (error)
                *error = tr("%1 : %2").arg(archiveFile, zipError(archive));
            close();
            return false;
        }
        Entry entry;
        entry.name = QString::fromUtf8(stat.name);
        entry.size = (stat.valid & ZIP_STAT_SIZE) ? qint64(stat.size) : 0;
        entry.isFolder = entry.name.endsWith(QLatin1Char('/'));
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive, zip_uint64_t(i), 0, &system, &attributes) == 0
            && system == UnixSystem) {
            // Unix archivers put st_mode in the upper half: attributes 0x81A40000 give mode
            // 0100644, a regular file with unixMode 0644.
            const mode_t mode = attributes >> 16;
            entry.isLink = S_ISLNK(mode);
            entry.unixMode = int(mode & 0777);
        }
        m_entries.append(entry);
    }
    return true;
}

void TZipArchive::close()
{
    m_handle.reset();
    m_entries.clear();
}

bool TZipArchive::isSafeName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return false;
    QString path = name;
    // One trailing slash marks a folder and is dropped first, so "docs/" passes, while "a//b",
    // "a/./b" and "../x" have an empty, "." or ".." part and fail.
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

QString TZipArchive::firstUnsafeEntry() const
{
    for (const Entry &entry : m_entries) {
        if (entry.isLink || !isSafeName(entry.name))
            return entry.name;
    }
    return QString();
}

bool TZipArchive::extractEntry(int index, const QString &targetFile, QString *error) const
{
    if (!m_handle || index < 0 || index >= m_entries.size()) {
        if (error)
            *error = tr("Entrée d'archive inconnue");
        return false;
    }
    zip_t *archive = m_handle->archive;
    // The list index is the archive's index, since open() appended one entry per archive index in
    // order.
    zip_file_t *entry = zip_fopen_index(archive, zip_uint64_t(index), 0);
    if (!entry) {
        if (error)
            *error = tr("%1 : %2").arg(m_entries[index].name, zipError(archive));
        return false;
    }
    // QSaveFile replaces the target only on commit(); on any failure an existing file stays as it
    // was and the partial copy is discarded.
    QSaveFile target(targetFile);
    bool ok = target.open(QIODevice::WriteOnly);
    QString failure = ok ? QString() : target.errorString();
    char buffer[64 * 1024];
    while (ok) {
        const zip_int64_t read = zip_fread(entry, buffer, sizeof buffer);
        if (read < 0) {
            // A damaged entry: its inflated data or its CRC is wrong.
            failure = tr("%1 : %2").arg(m_entries[index].name, QString::fromLocal8Bit(zip_file_strerror(entry)));
            ok = false;
        } else if (read == 0) {
            break;
        } else if (target.write(buffer, read) != read) {
            failure = target.errorString();
            ok = false;
        }
    }
    zip_fclose(entry);
    if (ok && !target.commit()) {
        failure = target.errorString();
        ok = false;
    }
    if (!ok && error)
        *error = failure;
    // Applied after the commit, so on the final file; an entry without stored bits keeps the
    // permissions the file got when written.
    if (ok && m_entries[index].unixMode != 0)
        QFile::setPermissions(targetFile, permissionsOf(m_entries[index].unixMode));
    return ok;
}

bool TZipArchive::extractAll(const QString &folder, const EntryStep &step, QString *error, bool *cancelled) const
{
    if (cancelled)
        *cancelled = false;
    const QString unsafe = firstUnsafeEntry();
    // A null text from firstUnsafeEntry() means every entry passed.
    if (!m_handle || !unsafe.isNull()) {
        if (error)
            *error = m_handle ? tr("L'archive contient une entrée refusée : %1").arg(unsafe) : tr("Aucune archive ouverte");
        return false;
    }
    const QDir target(folder);
    if (!target.mkpath(QStringLiteral("."))) {
        if (error)
            *error = tr("Le dossier %1 n'a pas pu être créé").arg(folder);
        return false;
    }
    for (int i = 0; i < m_entries.size(); ++i) {
        // The step runs before folders as well as files; stopping leaves what was already written.
        if (step && !step(i)) {
            if (cancelled)
                *cancelled = true;
            return false;
        }
        const Entry &entry = m_entries[i];
        const QString path = target.filePath(entry.name);
        if (entry.isFolder) {
            if (!target.mkpath(entry.name)) {
                if (error)
                    *error = tr("Le dossier %1 n'a pas pu être créé").arg(path);
                return false;
            }
            continue;
        }
        // The file's parent folder is made here too, since an archive need not list its folders
        // before their files.
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            if (error)
                *error = tr("Le dossier %1 n'a pas pu être créé").arg(QFileInfo(path).absolutePath());
            return false;
        }
        if (!extractEntry(i, path, error))
            return false;
    }
    return true;
}
