#include "tversionblock.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>

#ifndef VR_VERSION
#error "VR_VERSION names the product version; the build defines it"
#endif
#ifndef VR_PRODUCT_NAME
#error "VR_PRODUCT_NAME names the product; the build defines it"
#endif

namespace {

constexpr int MarkerSize = 16;

// The only copy of the marker in the executable: the reader takes it from here, so that the file
// holds it once. volatile keeps the compiler from folding the version into the code that reads it,
// so that a block written into the file is what the program reports.
struct TBlock
{
    char marker[MarkerSize];
    char field[TVersionBlock::FieldSize];
    char productName[TVersionBlock::FieldSize];
};
static_assert(sizeof(VR_VERSION) <= TVersionBlock::FieldSize, "VR_VERSION does not fit the version block");
static_assert(sizeof(VR_PRODUCT_NAME) <= TVersionBlock::FieldSize, "VR_PRODUCT_NAME does not fit the version block");
[[gnu::used]] volatile const TBlock versionBlock = {{'\x01', 'V', 'R', '-', 'V', 'E', 'R', 'S', 'I', 'O', 'N', '-',
                                                     'B', 'L', 'K', '\x02'},
                                                    VR_VERSION, VR_PRODUCT_NAME};

QByteArray marker()
{
    QByteArray bytes(MarkerSize, '\0');
    for (int i = 0; i < MarkerSize; ++i)
        bytes[i] = versionBlock.marker[i];
    return bytes;
}

QString fieldText(const char *field, int size)
{
    const int length = int(qstrnlen(field, size_t(size)));
    return QString::fromLatin1(field, length);
}

QString tr(const char *text)
{
    return QCoreApplication::translate("TVersionBlock", text);
}

// The offset of the version field in the file, or -1. The file is searched where it lies in
// memory when it can be mapped (a program with its debugging data runs to hundreds of megabytes),
// else read in chunks.
qint64 locateField(QFile &file)
{
    const QByteArray wanted = marker();
    if (const qint64 size = file.size(); size > 0) {
        if (uchar *data = file.map(0, size, QFileDevice::MapPrivateOption)) {
            const qsizetype at = QByteArrayView(data, size).indexOf(wanted);
            file.unmap(data);
            return at < 0 ? -1 : at + MarkerSize;
        }
    }
    constexpr qint64 ChunkSize = 1 << 20;
    qint64 offset = 0;
    QByteArray carry;
    while (true) {
        const QByteArray chunk = file.read(ChunkSize);
        if (chunk.isEmpty())
            return -1;
        const QByteArray window = carry + chunk;
        const qsizetype at = window.indexOf(wanted);
        if (at >= 0)
            return offset - carry.size() + at + MarkerSize;
        offset += chunk.size();
        carry = window.right(MarkerSize - 1);
    }
}

} // namespace

namespace TVersionBlock {

QString current()
{
    char field[FieldSize];
    for (int i = 0; i < FieldSize; ++i)
        field[i] = versionBlock.field[i];
    return fieldText(field, FieldSize);
}

QString read(const QString &executableFile)
{
    return readIdentity(executableFile).version;
}

Identity readIdentity(const QString &executableFile)
{
    QFile file(executableFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 at = locateField(file);
    if (at < 0 || !file.seek(at))
        return {};
    const QByteArray fields = file.read(2 * FieldSize);
    if (fields.size() != 2 * FieldSize)
        return {};
    return {fieldText(fields.constData() + FieldSize, FieldSize), fieldText(fields.constData(), FieldSize)};
}

bool write(const QString &executableFile, const QString &version, QString *error)
{
    const QByteArray text = version.toLatin1();
    if (text.size() >= FieldSize || QString::fromLatin1(text) != version) {
        if (error)
            *error = tr("Le numéro de version %1 ne tient pas dans le bloc de version").arg(version);
        return false;
    }
    QFile file(executableFile);
    if (!file.open(QIODevice::ReadWrite)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const qint64 at = locateField(file);
    if (at < 0) {
        if (error)
            *error = tr("%1 n'a pas de bloc de version").arg(executableFile);
        return false;
    }
    QByteArray field = text;
    field.append(FieldSize - text.size(), '\0');
    if (!file.seek(at) || file.write(field) != FieldSize || !file.flush()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace TVersionBlock
