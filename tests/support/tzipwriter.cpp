/*
 * Builds a ZIP archive with libzip from a list of entries, giving each its compression and either
 * its Unix mode or a symbolic-link mode, the link's target being its content. A failed add
 * discards the whole archive; otherwise closing it writes the file.
 */
#include "tzipwriter.h"

#include <QFile>

#include <sys/stat.h>
#include <zip.h>

bool TZipWriter::write(const QString &archiveFile, const QList<Entry> &entries, bool compress)
{
    // Removed first because ZIP_EXCL makes zip_open fail when the file already exists.
    QFile::remove(archiveFile);
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(archiveFile).constData(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!archive)
        return false;
    bool ok = true;
    for (const Entry &entry : entries) {
        // libzip reads the buffer when the archive is closed: it owns a copy of the content.
        void *copy = nullptr;
        if (!entry.content.isEmpty()) {
            copy = malloc(size_t(entry.content.size()));
            memcpy(copy, entry.content.constData(), size_t(entry.content.size()));
        }
        // An empty entry passes a null buffer of size zero with the ownership flag off, so libzip
        // has nothing to free.
        zip_source_t *source = zip_source_buffer(archive, copy, zip_uint64_t(entry.content.size()), copy ? 1 : 0);
        const QByteArray name = entry.name.toUtf8();
        const zip_int64_t index = source ? zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (source)
                zip_source_free(source);
            ok = false;
            break;
        }
        zip_set_file_compression(archive, zip_uint64_t(index), compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 1);
        const zip_uint32_t mode = (entry.isLink ? S_IFLNK | 0777 : S_IFREG | entry.unixMode);
        // The Unix mode goes in the high 16 bits of the external attributes: a regular 0644 file
        // stores (S_IFREG | 0644) << 16.
        zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, mode << 16);
    }
    if (!ok) {
        zip_discard(archive);
        return false;
    }
    return zip_close(archive) == 0;
}
