/*
 * Checks TInfoImage, which reads a picture file into a QImage and fills a description of it: type
 * text, bits per pixel, colour count, pixel size and file fields, plus the unit texts they use.
 * The kind is chosen from the path alone and then the file is decoded. GIF and bitmap details come
 * from the file's own header bytes, so those cases are built byte by byte here instead of being
 * saved through Qt. ReadPicture takes the target image, the path, a quiet flag, an optional
 * description, optional prompts and an optional callback that picks a smaller decode size. A bad
 * file of a known kind shows one error prompt unless quiet; an empty path, a missing file, a
 * folder or an unknown kind fails without any prompt.
 */
#include "tinfoimage.h"
#include "tscriptedprompts.h"
#include "twidgettesthelpers.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two bytes, low byte first: 300 gives 0x2C then 0x01. Bits above the sixteenth are dropped, so
// 32-bit fields are built from two calls (see le32 below).
QByteArray littleEndian16(int value)
{
    QByteArray bytes;
    bytes += char(value & 0xFF);
    bytes += char((value >> 8) & 0xFF);
    return bytes;
}

// A GIF of 1 × 1 pixel frames written byte by byte, so that the version, the interlacing of the
// first frame, the colour tables and the frame count are those asked for.
QByteArray gifBytes(const char *version, bool globalTable, bool firstInterlaced, int frames)
{
    const QByteArray fourColours = QByteArray::fromHex("000000ffffffff00000000ff");
    // The header is the signature, the version text as given, then a width and a height of 1 each.
    QByteArray gif = QByteArray("GIF") + version + littleEndian16(1) + littleEndian16(1);
    gif += char(globalTable ? 0x81 : 0x00); // a table of 4 colours (2 bits)
    gif += char(0);
    gif += char(0);
    if (globalTable)
        gif += fourColours;
    // A delay block precedes each frame only when there are several, so a one-frame file carries
    // none.
    for (int frame = 0; frame < frames; ++frame) {
        if (frames > 1)
            gif += QByteArray::fromHex("21f904000a000000"); // delay between frames
        gif += QByteArray::fromHex("2c000000000100010000");
        char flags = 0;
        if (firstInterlaced && frame == 0)
            flags |= 0x40;
        if (!globalTable)
            flags |= char(0x81);
        // The descriptor's last byte is overwritten with the flags computed here. Only the first
        // frame can get the 0x40 bit, and each frame carries its own 4-colour table exactly when
        // there is no global one.
        gif[gif.size() - 1] = flags;
        if (!globalTable)
            gif += fourColours;
        gif += QByteArray::fromHex("0202440100"); // clear, pixel 0, end
    }
    gif += char(0x3B);
    return gif;
}

// Each test gets a fresh temporary folder, removed with the fixture, and a scripted prompt sink
// whose shown list records every message ReadPicture displays.
class InfoImageTest : public testing::Test
{
protected:
    QString file(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    TScriptedPrompts m_prompts;
};

TEST(InfoImageTexts, SizeBitsAndColourTextsFollowTheUsersDecimalFormat)
{
    // The expected texts use a comma as decimal point, so the test stops on any system whose
    // locale formats decimals otherwise.
    ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral(","));
    const struct
    {
        qint64 bytes;
        const char *text;
    } sizes[] = {{0, "0 octets"},        {800, "800 octets"}, {1023, "1023 octets"},
                 {1024, "1,0 Ko"},       {2048, "2,0 Ko"},    {1536, "1,5 Ko"},
                 {1048575, "1024,0 Ko"}, {5242880, "5,0 Mo"}, {qint64(1536) << 20, "1536,0 Mo"}};
    // Below 1024 bytes the count is shown whole in octets; from 1024 it is divided with one
    // decimal, e.g. 1536 gives 1,5 Ko. 1048575 rounds to 1024,0 Ko yet stays in Ko, and Mo is the
    // largest unit: 1536 × 2^20 bytes read 1536,0 Mo.
    for (const auto &c : sizes)
        EXPECT_EQ(TInfoImage::sizeText(c.bytes), QString::fromUtf8(c.text)) << c.bytes;

    // Zero means unknown for both bits and colours. 2^24 colours get a word text, while 2^32 is
    // printed as a plain number.
    EXPECT_EQ(TInfoImage::bitsText(0), QStringLiteral("inconnu"));
    EXPECT_EQ(TInfoImage::bitsText(1), QStringLiteral("1 bit"));
    EXPECT_EQ(TInfoImage::bitsText(2), QStringLiteral("2 bits"));
    EXPECT_EQ(TInfoImage::colorsText(0), QStringLiteral("inconnu"));
    EXPECT_EQ(TInfoImage::colorsText(16777216), QStringLiteral("16 millions"));
    EXPECT_EQ(TInfoImage::colorsText(4294967296), QStringLiteral("4294967296"));
}

TEST(InfoImageKinds, TheKindComesFromTheUpperCasedPathInAFixedOrder)
{
    const struct
    {
        const char *path;
        TPictureKind kind;
    } cases[] = {{"/a/cover.jpg", TPictureKind::Jpeg},
                 {"/a/COVER.Jpeg", TPictureKind::Jpeg},
                 {"/a/x.gif", TPictureKind::Gif},
                 {"/a/x.bmp", TPictureKind::Bitmap},
                 {"/a/x.ico", TPictureKind::Icon},
                 {"/a/x.wmf", TPictureKind::Metafile},
                 {"/a/x.emf", TPictureKind::EnhancedMetafile},
                 {"/a/x.png", TPictureKind::None},
                 {"/a/jpg", TPictureKind::None},
                 // "contains", not "ends with": the earlier kind of the list wins
                 {"/old.gif/cover.jpg", TPictureKind::Gif},
                 {"/a/x.bmp.wmf.jpg", TPictureKind::Metafile}};
    // The kinds are tried in an order where GIF comes before JPEG and metafile before bitmap and
    // JPEG. The first match in that order wins, whatever the extensions' positions in the path.
    for (const auto &c : cases)
        EXPECT_EQ(TInfoImage::KindOf(QString::fromUtf8(c.path)), c.kind) << c.path;
}

TEST_F(InfoImageTest, GifDescriptionIsReadFromTheFileItself)
{
    const struct
    {
        const char *version;
        bool globalTable;
        bool interlaced;
        int frames;
        const char *type;
        int bits;
        qint64 colours;
    } cases[] = {
        {"87a", true, false, 1, "GIF V87a non entrelacée", 2, 4},
        {"89a", true, true, 1, "GIF V89a entrelacée", 2, 4},
        {"89a", true, false, 3, "GIF V89a non entrelacée animée[x3]", 2, 4},
        // Only the first frame decides the interlacing.
        {"89a", true, true, 2, "GIF V89a entrelacée animée[x2]", 2, 4},
        // Without a global table the colour count is unknown; the bits come from the frame's table.
        {"89a", false, false, 1, "GIF V89a non entrelacée", 2, 0},
        // Any version other than 87a reads as 89a.
        {"90z", true, false, 1, "GIF V89a non entrelacée", 2, 4},
    };
    int n = 0;
    for (const auto &c : cases) {
        // Each case writes its own p<n>.gif, so files of earlier cases never interfere.
        const QString path = file(QStringLiteral("p%1.gif").arg(n++));
        ASSERT_TRUE(TWidgetTest::writeFile(path, gifBytes(c.version, c.globalTable, c.interlaced, c.frames)));
        QImage image;
        TInfoImage info;
        ASSERT_TRUE(TInfoImage::ReadPicture(image, path, false, &info, &m_prompts)) << c.type;
        EXPECT_EQ(info.PictureType, QString::fromUtf8(c.type));
        // Every table gifBytes builds holds 4 colours, so 2 bits is expected in each case,
        // whichever table supplies them.
        EXPECT_EQ(info.BitsPerPixel, c.bits) << c.type;
        EXPECT_EQ(info.ColorCount, c.colours) << c.type;
        // ColorsText mirrors ColorCount, with 0 shown as inconnu.
        EXPECT_EQ(info.ColorsText, c.colours ? QString::number(c.colours) : QStringLiteral("inconnu"));
        EXPECT_EQ(image.size(), QSize(1, 1));
    }
    // Successful reads show nothing, even though quiet was false.
    EXPECT_TRUE(m_prompts.shown.empty());
}

TEST_F(InfoImageTest, SavedPicturesAreDescribedByKind)
{
    const struct
    {
        const char *name;
        QImage::Format format;
        const char *type;
        int bits;
        const char *colours;
    } cases[] = {
        {"c.jpg", QImage::Format_RGB32, "JPEG", 24, "16 millions"},
        {"c.JPEG", QImage::Format_Grayscale8, "JPEG", 24, "16 millions"},
        {"c.bmp", QImage::Format_RGB32, "Bitmap", 24, "16 millions"},
        {"i.bmp", QImage::Format_Indexed8, "Bitmap", 8, "256"},
        {"m.bmp", QImage::Format_Mono, "Bitmap", 1, "2"},
        {"c.ico", QImage::Format_ARGB32, "Icône", 0, "inconnu"},
    };
    // For JPEG the depth reported is 24 even when saved as 8-bit grey, and an icon reports 0 bits
    // and unknown colours. Bitmaps keep their own depth: Indexed8 gives 8 bits and 256 colours.
    // PixelCount is 30 × 20 = 600.
    for (const auto &c : cases) {
        const QString path = file(QString::fromUtf8(c.name));
        ASSERT_TRUE(TWidgetTest::savePicture(path, 30, 20, Qt::white, c.format)) << c.name;
        QImage image;
        TInfoImage info;
        ASSERT_TRUE(TInfoImage::ReadPicture(image, path, false, &info, &m_prompts)) << c.name;
        EXPECT_EQ(info.PictureType, QString::fromUtf8(c.type)) << c.name;
        EXPECT_EQ(info.BitsPerPixel, c.bits) << c.name;
        EXPECT_EQ(info.ColorsText, QString::fromUtf8(c.colours)) << c.name;
        EXPECT_EQ(QSize(info.PictureWidth, info.PictureHeight), QSize(30, 20)) << c.name;
        EXPECT_EQ(info.PixelCount, 600) << c.name;
    }
}

TEST_F(InfoImageTest, BitmapPixelFormatsOfTheHeader)
{
    // Headers of 2 × 1 bitmaps: 16 bits without masks is 5-5-5, masks decide otherwise, and
    // masks of no standard format are a custom format (0 bits, colours unknown).
    const auto bitmap16 = [](int compression, quint32 red, quint32 green, quint32 blue) -> QByteArray {
        QByteArray info;
        // Splits a value into two 16-bit halves, low half first, giving four little-endian bytes.
        const auto le32 = [](quint32 v) -> QByteArray {
            return littleEndian16(int(v & 0xFFFF)) + littleEndian16(int(v >> 16));
        };
        // The info header adds up to 40 bytes; compression 3 adds the three masks, 12 bytes more.
        info += le32(40) + le32(2) + le32(1) + littleEndian16(1) + littleEndian16(16) + le32(compression);
        info += le32(4) + le32(2835) + le32(2835) + le32(0) + le32(0);
        if (compression == 3)
            info += le32(red) + le32(green) + le32(blue);
        const QByteArray pixels(4, '\x10');
        // The 14-byte file header comes first, so the pixels start at 14 + 40 = 54, or 66 with
        // masks. The size field is that offset plus the 4 pixel bytes: two 16-bit pixels, already
        // a multiple of 4.
        const quint32 offset = 14 + info.size();
        return QByteArray("BM") + le32(offset + pixels.size()) + le32(0) + le32(offset) + info + pixels;
    };
    const struct
    {
        QByteArray bytes;
        int bits;
        const char *colours;
    } cases[] = {{bitmap16(0, 0, 0, 0), 15, "32768"},
                 {bitmap16(3, 0xF800, 0x07E0, 0x001F), 16, "65536"},
                 {bitmap16(3, 0x7C00, 0x03E0, 0x001F), 15, "32768"},
                 {bitmap16(3, 0x000F, 0x00F0, 0x0F00), 0, "inconnu"}};
    int n = 0;
    // The colours text is 2^bits: 32768 for 15 bits and 65536 for 16.
    for (const auto &c : cases) {
        const QString path = file(QStringLiteral("b%1.bmp").arg(n++));
        ASSERT_TRUE(TWidgetTest::writeFile(path, c.bytes));
        QImage image;
        TInfoImage info;
        // The read is quiet and passes no prompts object. n has already been incremented, so a
        // failure names the case counted from 1.
        ASSERT_TRUE(TInfoImage::ReadPicture(image, path, true, &info)) << n;
        EXPECT_EQ(info.BitsPerPixel, c.bits) << n;
        EXPECT_EQ(info.ColorsText, QString::fromUtf8(c.colours)) << n;
    }
}

TEST_F(InfoImageTest, FileFieldsAndTextsAreFilledOnSuccess)
{
    const QString path = file(QStringLiteral("cover.jpg"));
    ASSERT_TRUE(TWidgetTest::savePicture(path, 50, 70));
    QImage image;
    TInfoImage info;
    ASSERT_TRUE(TInfoImage::ReadPicture(image, path, false, &info, &m_prompts));
    const QFileInfo onDisk(path);
    EXPECT_EQ(info.FullPath, path);
    EXPECT_EQ(info.FileName, QStringLiteral("cover.jpg"));
    // Folder has no trailing separator, matching QTemporaryDir::path, and FileDate is the file's
    // last modification time.
    EXPECT_EQ(info.Folder, m_dir.path());
    EXPECT_EQ(info.FileSize, onDisk.size());
    EXPECT_EQ(info.SizeText, TInfoImage::sizeText(onDisk.size()));
    EXPECT_EQ(info.FileDate, onDisk.lastModified());
    EXPECT_EQ(info.BitsText, QStringLiteral("24 bits"));
    EXPECT_EQ(image.size(), QSize(50, 70));
}

TEST_F(InfoImageTest, ADecodeSizeShrinksThePixelsButNotTheDescription)
{
    const QString path = file(QStringLiteral("big.jpg"));
    ASSERT_TRUE(TWidgetTest::savePicture(path, 500, 700));
    QImage image;
    TInfoImage info;
    QSize asked;
    // The callback is handed the full picture size and returns the size to decode at. Only the
    // pixels shrink: PixelCount keeps 500 × 700 = 350000. Prompts may be null when quiet.
    ASSERT_TRUE(TInfoImage::ReadPicture(image, path, true, &info, nullptr, [&](const QSize &full) {
        asked = full;
        return QSize(50, 70);
    }));
    EXPECT_EQ(asked, QSize(500, 700));
    EXPECT_EQ(image.size(), QSize(50, 70));
    EXPECT_EQ(info.PixelCount, 350000);
}

TEST_F(InfoImageTest, UnreadableFilesFailWithTheirKindsMessageUnlessQuiet)
{
    const QByteArray notAPicture("this is no picture at all");
    const QString png = file(QStringLiteral("real.png"));
    ASSERT_TRUE(TWidgetTest::savePicture(png, 4, 4));
    // A real PNG under a .jpg name: the kind comes from the name, so the file is judged as JPEG
    // and rejected.
    QFile::copy(png, file(QStringLiteral("png-inside.jpg")));
    const struct
    {
        const char *name;
        const char *end; // what follows "Le fichier '<path>' n'est "
        const char *type;
    } cases[] = {
        {"bad.jpg", "pas un fichier JPEG valide.", "JPEG"},
        {"png-inside.jpg", "pas un fichier JPEG valide.", "JPEG"},
        {"bad.gif", "pas un fichier GIF valide.", "GIF V89a non entrelacée"},
        {"bad.bmp", "pas un fichier Bitmap valide.", "Bitmap"},
        {"bad.ico", "pas un fichier Icône valide.", "Icône"},
        {"drawing.wmf", "pas un fichier Métafichier valide.", "Métafichier"},
        {"drawing.emf", "pas un fichier Métafichier amélioré valide.", "Métafichier amélioré"},
    };
    for (const auto &c : cases) {
        const QString path = file(QString::fromUtf8(c.name));
        // png-inside.jpg already exists from the copy, so only the other names receive the text
        // content.
        if (!QFileInfo::exists(path)) {
            ASSERT_TRUE(TWidgetTest::writeFile(path, notAPicture));
        }
        for (const bool quiet : {false, true}) {
            TScriptedPrompts prompts;
            // The image starts non-null so the test can see that a failed read clears it.
            QImage image(5, 5, QImage::Format_RGB32);
            TInfoImage info;
            EXPECT_FALSE(TInfoImage::ReadPicture(image, path, quiet, &info, &prompts)) << c.name;
            EXPECT_TRUE(image.isNull()) << c.name;
            // PictureType is filled from the kind even on failure; a rejected GIF still reads as a
            // non-interlaced V89a.
            EXPECT_EQ(info.PictureType, QString::fromUtf8(c.type)) << c.name;
            if (quiet) {
                EXPECT_TRUE(prompts.shown.empty()) << c.name;
                continue;
            }
            // A non-quiet failure shows exactly one prompt, of the error kind.
            ASSERT_EQ(prompts.shown.size(), 1u) << c.name;
            EXPECT_EQ(prompts.shown[0].kind, TPromptKind::Error);
            EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Le fichier '") + path +
                                                 QStringLiteral("' n'est ") + QString::fromUtf8(c.end));
        }
    }
}

TEST_F(InfoImageTest, NoPathMissingFileOrUnknownKindFailsSilently)
{
    const QString png = file(QStringLiteral("cover.png"));
    ASSERT_TRUE(TWidgetTest::savePicture(png, 4, 4));
    // An empty path, a missing file, a PNG (a kind KindOf maps to None) and a folder all fail with
    // no prompt even though quiet is false. A null description pointer is accepted.
    for (const QString &path : {QString(), file(QStringLiteral("missing.jpg")), png, m_dir.path()}) {
        QImage image(5, 5, QImage::Format_RGB32);
        EXPECT_FALSE(TInfoImage::ReadPicture(image, path, false, nullptr, &m_prompts)) << path.toStdString();
        EXPECT_TRUE(image.isNull());
    }
    EXPECT_TRUE(m_prompts.shown.empty());
}

} // namespace
