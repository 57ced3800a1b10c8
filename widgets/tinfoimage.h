#pragma once
// The description of a picture file (type, size, colours, file size and date) and the reading of
// the file into an image. Used by the thumbnails of the picture grid and by the picture panel.
#include <QDateTime>
#include <QImage>
#include <QString>
#include <functional>

class TUserPrompts;

// The kinds of picture files the program reads, decided by the file name.
enum class TPictureKind
{
    None,
    Metafile,
    EnhancedMetafile,
    Icon,
    Gif,
    Jpeg,
    Bitmap
};

class TInfoImage
{
public:
    QString FullPath;
    QString FileName;
    // Without the trailing separator; empty for a bare file name.
    QString Folder;
    // "JPEG", "GIF V89a non entrelacée animée[x3]", "Bitmap", "Icône", "Métafichier"...
    QString PictureType;
    int BitsPerPixel = 0;
    QString BitsText;
    qint64 ColorCount = 0;
    QString ColorsText;
    int PictureWidth = 0;
    int PictureHeight = 0;
    qint64 PixelCount = 0;
    qint64 FileSize = 0;
    QString SizeText;
    QDateTime FileDate;

    // The size that a picture of the given full size is decoded at (thumbnails decode small).
    using DecodeSize = std::function<QSize(const QSize &fullSize)>;

    // Loads a picture file into the image and describes it. False, with an empty image, for an
    // empty path, a missing file, a name of no known kind, or a file the reader refuses; in the
    // last case the error is shown through the prompts unless quiet. Safe on worker threads when
    // no prompts are given.
    static bool ReadPicture(QImage &image, const QString &path, bool quiet, TInfoImage *info = nullptr,
                            TUserPrompts *prompts = nullptr, const DecodeSize &decodeSize = {});

    // The kind of a file: the upper-cased path contains ".WMF", ".EMF", ".ICO", ".GIF",
    // ".JPG" or ".JPEG", ".BMP", tried in that order.
    static TPictureKind KindOf(const QString &path);

    // "inconnu" below 1 bit, else "1 bit", "8 bits"...
    static QString bitsText(int bits);
    // "inconnu" below 1 colour, "16 millions" for 16 777 216, else the number.
    static QString colorsText(qint64 colors);
    // "800 octets", "2,0 Ko", "5,0 Mo" in the user's decimal format.
    static QString sizeText(qint64 bytes);
};
