/*
 * Describes a picture file and decodes it into a QImage. The kind comes from the file name only.
 * The type text, bit depth and colour count come from that kind and, for GIF and BMP, from the
 * file's own header bytes, before any decoding. ReadPicture then decodes the bytes with the reader
 * forced to that kind's format, optionally at a smaller size. It fills a TInfoImage with file
 * facts and display texts. A refused file still hands back the header-based part of the
 * description and can raise an error through the prompts.
 */
#include "tinfoimage.h"

#include "tuserprompts.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>

#include <array>

namespace {

// The texts of this file, in the translation context that the translation tool gives them.
struct TInfoImageTexts
{
    // Gives the free functions below a static tr() under the "TInfoImage" context, so their texts
    // translate along with the class's own.
    Q_DECLARE_TR_FUNCTIONS(TInfoImage)
};

// Assembles width bytes starting at at, least significant byte first: the loop starts at the last
// byte and shifts earlier ones in below it. For example, bytes 0x34 0x12 with width 2 give 0x1234.
// Callers must check that at + width is within the array.
quint32 littleEndian(const QByteArray &bytes, qsizetype at, int width)
{
    quint32 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

// What the GIF reader gives besides the pixels, read from the file's own blocks.
struct TGifFacts
{
    bool version87a = false;
    bool interlaced = false;
    int imageCount = 0;
    int globalColors = 0;
    int bitsPerPixel = 0;
};

// Skips a chain of data sub-blocks; -1 when the file ends inside it.
qsizetype skipSubBlocks(const QByteArray &bytes, qsizetype pos)
{
    // Each sub-block starts with a length byte, and a zero length ends the chain; the returned
    // position is just past that zero. For example, from pos 5 the bytes 3,a,b,c,0 give 10. A
    // length that jumps past the end leaves the loop and yields -1.
    while (pos < bytes.size()) {
        const int length = quint8(bytes.at(pos++));
        if (length == 0)
            return pos;
        pos += length;
    }
    return -1;
}

// A GIF starts with a 6-byte signature whose last three bytes are the version. If the file is too
// short for that, mid gives fewer bytes, the check fails and the 89a wording is used. The screen
// flags byte sits at offset 10, and blocks start at 13.
TGifFacts readGifFacts(const QByteArray &bytes)
{
    TGifFacts facts;
    facts.version87a = bytes.mid(3, 3) == "87a";
    if (bytes.size() < 13)
        return facts;
    const int screenFlags = quint8(bytes.at(10));
    qsizetype pos = 13;
    // Bit 0x80 means a global colour table follows; the low three bits n give 2^(n+1) entries of 3
    // bytes. For example, flags 0xF7 give 8 bits and 256 colours, and the blocks start at 13 + 768
    // = 781.
    if (screenFlags & 0x80) {
        facts.bitsPerPixel = (screenFlags & 7) + 1;
        facts.globalColors = 1 << facts.bitsPerPixel;
        pos += 3 * facts.globalColors;
    }
    // A -1 from skipSubBlocks, or a position past the end, stops the walk with the facts counted
    // so far.
    while (pos >= 0 && pos < bytes.size()) {
        const int block = quint8(bytes.at(pos++));
        if (block == 0x21) {
            // 0x21 starts an extension; pos + 1 steps over its label byte before its sub-blocks
            // are skipped.
            pos = skipSubBlocks(bytes, pos + 1);
        } else if (block == 0x2C) {
            // 0x2C is an image descriptor with nine bytes after it; the flags are the last of
            // them, at offset 8.
            if (pos + 9 > bytes.size())
                break;
            const int imageFlags = quint8(bytes.at(pos + 8));
            // Only the first image decides the interlace flag, and its local table sets the depth
            // only when no global table did.
            if (facts.imageCount == 0) {
                facts.interlaced = imageFlags & 0x40;
                if (facts.bitsPerPixel == 0 && (imageFlags & 0x80))
                    facts.bitsPerPixel = (imageFlags & 7) + 1;
            }
            ++facts.imageCount;
            pos += 9;
            if (imageFlags & 0x80)
                pos += 3 * (1 << ((imageFlags & 7) + 1));
            pos = skipSubBlocks(bytes, pos + 1); // after the LZW code size
        } else {
            break; // the trailer, or bytes that are no block
        }
    }
    return facts;
}

// Bits per pixel of the pixel format of a BMP file; 0 for a format of its own (custom masks).
int bitmapBitsPerPixel(const QByteArray &bytes)
{
    // 18 bytes cover the 14-byte file header and the 4-byte size of the header that follows.
    if (bytes.size() < 18 || !bytes.startsWith("BM"))
        return 0;
    const quint32 headerSize = littleEndian(bytes, 14, 4);
    int bits = 0;
    quint32 compression = 0;
    // A 12-byte header keeps the bit count at offset 24 and has no compression field. Larger
    // headers keep the bit count at 28 and the compression at 30.
    if (headerSize == 12) {
        if (bytes.size() < 26)
            return 0;
        bits = int(littleEndian(bytes, 24, 2));
    } else {
        if (bytes.size() < 34)
            return 0;
        bits = int(littleEndian(bytes, 28, 2));
        compression = littleEndian(bytes, 30, 4);
    }
    const bool bitFields = compression == 3;
    // The masks are read only when a case needs them, at offsets 54, 58 and 62 right after a
    // 40-byte header. A file too short for them yields zeros, which match none of the patterns
    // below.
    const auto masks = [&]() -> std::array<quint32, 3> {
        if (bytes.size() < 66)
            return {0, 0, 0};
        return {littleEndian(bytes, 54, 4), littleEndian(bytes, 58, 4), littleEndian(bytes, 62, 4)};
    };
    switch (bits) {
    case 1:
    case 4:
    case 8:
    case 24:
        return bits;
    // Without bit fields, 16-bit pixels count as 15 bits. With them, 0xF800/0x07E0/0x001F gives
    // 16, 0x7C00/0x03E0/0x001F gives 15, and any other mask set gives 0.
    case 16:
        if (!bitFields)
            return 15;
        if (masks() == std::array<quint32, 3>{0xF800, 0x07E0, 0x001F})
            return 16;
        if (masks() == std::array<quint32, 3>{0x7C00, 0x03E0, 0x001F})
            return 15;
        return 0;
    case 32:
        // 32 bits is reported for plain pixels or for the 0xFF0000/0xFF00/0xFF masks; any other
        // masks give 0.
        if (!bitFields || masks() == std::array<quint32, 3>{0xFF0000, 0xFF00, 0xFF})
            return 32;
        return 0;
    default:
        return 0;
    }
}

QByteArray readerFormat(TPictureKind kind)
{
    // The empty result for metafiles and None is how ReadPicture knows not to try decoding.
    switch (kind) {
    case TPictureKind::Icon:
        return "ico";
    case TPictureKind::Gif:
        return "gif";
    case TPictureKind::Jpeg:
        return "jpeg";
    case TPictureKind::Bitmap:
        return "bmp";
    default:
        return {};
    }
}

// Type, bits and colours as the kind and the file's header give them, before any decoding.
void describeKind(TPictureKind kind, const QByteArray &bytes, TInfoImage &info)
{
    switch (kind) {
    // JPEG files are not inspected: 24 bits and 2^24 colours are always reported.
    case TPictureKind::Jpeg:
        info.PictureType = TInfoImageTexts::tr("JPEG");
        info.BitsPerPixel = 24;
        info.ColorCount = 16777216;
        return;
    // For GIF, the colours are the global table size, or 0 without one. The return skips the
    // shared colour rule below.
    case TPictureKind::Gif: {
        const TGifFacts facts = readGifFacts(bytes);
        info.PictureType = facts.version87a ? TInfoImageTexts::tr("GIF V87a") : TInfoImageTexts::tr("GIF V89a");
        info.PictureType += facts.interlaced ? TInfoImageTexts::tr(" entrelacée") : TInfoImageTexts::tr(" non entrelacée");
        if (facts.imageCount > 1)
            info.PictureType += TInfoImageTexts::tr(" animée[x") + QString::number(facts.imageCount) + TInfoImageTexts::tr("]");
        info.BitsPerPixel = facts.bitsPerPixel;
        info.ColorCount = facts.globalColors;
        return;
    }
    case TPictureKind::Bitmap:
        info.PictureType = TInfoImageTexts::tr("Bitmap");
        info.BitsPerPixel = bitmapBitsPerPixel(bytes);
        break;
    case TPictureKind::Icon:
        info.PictureType = TInfoImageTexts::tr("Icône");
        info.BitsPerPixel = 0;
        break;
    case TPictureKind::EnhancedMetafile:
        info.PictureType = TInfoImageTexts::tr("Métafichier amélioré");
        info.BitsPerPixel = 0;
        break;
    case TPictureKind::Metafile:
        info.PictureType = TInfoImageTexts::tr("Métafichier");
        info.BitsPerPixel = 0;
        break;
    // None leaves the description untouched.
    case TPictureKind::None:
        return;
    }
    // Colours are 2^bits, so 8 bits give 256. Zero bits would give 1, which becomes 0 so that
    // colorsText shows "inconnu".
    info.ColorCount = qint64(1) << info.BitsPerPixel;
    if (info.ColorCount == 1)
        info.ColorCount = 0;
}

QString refusalText(TPictureKind kind, const QString &path, const QString &pictureType)
{
    // JPEG and GIF have sentences of their own. Other kinds insert their type text, for example
    // "Le fichier 'a.bmp' n'est pas un fichier Bitmap valide."
    QString text = TInfoImageTexts::tr("Le fichier '") + path + TInfoImageTexts::tr("' n'est ");
    if (kind == TPictureKind::Jpeg)
        return text + TInfoImageTexts::tr("pas un fichier JPEG valide.");
    if (kind == TPictureKind::Gif)
        return text + TInfoImageTexts::tr("pas un fichier GIF valide.");
    return text + TInfoImageTexts::tr("pas un fichier ") + pictureType + QStringLiteral(" ") + TInfoImageTexts::tr("valide.");
}

QString folderOf(const QString &path)
{
    // Only '/' counts as a separator. "a.png" gives an empty folder, "/p/a.png" gives "/p", and
    // "/a.png" keeps "/" so the root is not empty.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    return slash == 0 ? path.left(1) : path.left(slash);
}

} // namespace

TPictureKind TInfoImage::KindOf(const QString &path)
{
    const QString upper = path.toUpper();
    // The match is anywhere in the path, not just at the end, and the first test in order wins.
    // For example, "x.ico/y.jpg" is an Icon.
    const auto has = [&](const char *extension) { return upper.contains(QLatin1String(extension)); };
    if (has(".WMF"))
        return TPictureKind::Metafile;
    if (has(".EMF"))
        return TPictureKind::EnhancedMetafile;
    if (has(".ICO"))
        return TPictureKind::Icon;
    if (has(".GIF"))
        return TPictureKind::Gif;
    if (has(".JPG") || has(".JPEG"))
        return TPictureKind::Jpeg;
    if (has(".BMP"))
        return TPictureKind::Bitmap;
    return TPictureKind::None;
}

QString TInfoImage::bitsText(int bits)
{
    if (bits < 1)
        return TInfoImageTexts::tr("inconnu");
    // Only 1 takes the singular: 1 gives "1 bit" and 2 gives "2 bits".
    return QString::number(bits) + (bits < 2 ? TInfoImageTexts::tr(" bit") : TInfoImageTexts::tr(" bits"));
}

QString TInfoImage::colorsText(qint64 colors)
{
    if (colors < 1)
        return TInfoImageTexts::tr("inconnu");
    if (colors == 16777216)
        return TInfoImageTexts::tr("16 millions");
    return QString::number(colors);
}

QString TInfoImage::sizeText(qint64 bytes)
{
    // The thresholds are 1024 and 1048576. Below 1024, QString::number is used without the locale.
    // Above it, there is one decimal in the user's format and no grouping, so 2048 gives "2,0 Ko"
    // with a comma decimal.
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (bytes < 1024)
        return QString::number(bytes) + TInfoImageTexts::tr(" octets");
    if (bytes < 1048576)
        return locale.toString(double(bytes) / 1024.0, 'f', 1) + TInfoImageTexts::tr(" Ko");
    return locale.toString(double(bytes) / 1048576.0, 'f', 1) + TInfoImageTexts::tr(" Mo");
}

bool TInfoImage::ReadPicture(QImage &image, const QString &path, bool quiet, TInfoImage *info,
                             TUserPrompts *prompts, const DecodeSize &decodeSize)
{
    // Cleared first so that every false return leaves an empty image.
    image = QImage();
    if (path.isEmpty())
        return false;
    const QFileInfo file(path);
    // Directories and missing paths both fail here.
    if (!file.isFile())
        return false;
    const TPictureKind kind = KindOf(path);
    if (kind == TPictureKind::None)
        return false;

    // Lives until whichever return leaves the function.
    const TBusyScope busy(prompts);
    QByteArray bytes;
    QFile input(path);
    // If the file cannot be opened, bytes stay empty. Decoding is then skipped and the refusal
    // path runs with header-less values, such as 0 bits for a Bitmap.
    if (input.open(QIODevice::ReadOnly))
        bytes = input.readAll();

    TInfoImage described;
    // Described before decoding so that a refused file still has a type for the message and for
    // info.
    describeKind(kind, bytes, described);

    // Metafiles are described but cannot be drawn here: the reader refuses them.
    QSize fullSize;
    bool read = false;
    const QByteArray format = readerFormat(kind);
    if (!format.isEmpty() && !bytes.isEmpty()) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, format);
        // Detection is off, so the name's kind chooses the decoder, and a file whose contents are
        // another format is refused.
        reader.setAutoDetectImageFormat(false);
        // Read from the header alone; it can be invalid, in which case the decoded image's size is
        // used after reading.
        fullSize = reader.size();
        if (decodeSize && fullSize.isValid()) {
            const QSize wanted = decodeSize(fullSize);
            // Scaling happens only for a non-empty size that differs from the full one. fullSize
            // keeps the file's dimensions, so the width and height describe the file, not the
            // thumbnail.
            if (wanted.isValid() && !wanted.isEmpty() && wanted != fullSize)
                reader.setScaledSize(wanted);
        }
        read = reader.read(&image);
        if (read && !fullSize.isValid())
            fullSize = image.size();
    }
    if (!read || image.isNull()) {
        image = QImage();
        // On refusal, info gets only the header-based fields: type, bits and colours, with no
        // path, dimensions or sizes.
        if (info)
            *info = described;
        if (!quiet && prompts)
            prompts->tell(TPromptKind::Error, refusalText(kind, path, described.PictureType));
        return false;
    }

    described.FullPath = path;
    described.FileName = file.fileName();
    described.Folder = folderOf(path);
    described.PictureWidth = fullSize.width();
    described.PictureHeight = fullSize.height();
    // Widened before multiplying, since 50000 × 50000 = 2.5e9 does not fit in an int.
    described.PixelCount = qint64(fullSize.width()) * fullSize.height();
    described.FileDate = file.lastModified();
    described.FileSize = file.size();
    described.SizeText = sizeText(described.FileSize);
    described.BitsText = bitsText(described.BitsPerPixel);
    described.ColorsText = colorsText(described.ColorCount);
    if (info)
        *info = described;
    return true;
}
