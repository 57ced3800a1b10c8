#pragma once
// The HTML page made from a template: the head, the record block written once per record with
// its placeholders filled, and the tail; the pictures copied beside the page when asked. Also the
// default template the export dialog builds from the selected fields.
#include "texportsettings.h"
#include "texportsource.h"

#include <QSize>
#include <QStringList>

#include <functional>
#include <optional>

class QIODevice;

struct TRecordBlock
{
    int first = 0;
    int last = 0;
    // The block's lines, each followed by CR LF.
    QString text;
};

class THtmlExport
{
public:
    // The size of a picture file in pixels; an invalid size when it cannot be read.
    using PictureSizeReader = std::function<QSize(const QString &path)>;

    // From the last "<tr>" line before the first line holding a record cell to the last "</tr>"
    // line after it; nothing when the template has no such block.
    static std::optional<TRecordBlock> FindRecordBlock(const QStringList &lines);
    // The cell of a record's pictures. Pictures are copied into the folder named after the page
    // (without extension) beside it, or named by absolute "file:///" addresses.
    static QString BuildPictureCell(const QString &pagePath, const QStringList &pictures, bool copyPictures,
                                    bool hyperlink, int limit, int size, const QString &programFolder,
                                    const PictureSizeReader &pictureSize);
    static QStringList BuildDefaultTemplate(const QStringList &entries, bool fieldNames,
                                            TExportSettings::Presentation presentation);
    // "%XX" for every byte of the UTF-8 text other than letters, digits and "-./\_|".
    static QString percentEncode(const QString &text);
    // A picture's size in the page: 0 the real size, 1 to 45 a reduction, above it the largest side.
    static QSize scaledSize(QSize real, int size);
    // "Exportation impossible à cause du modèle HTML utilisé.\r\nL'utilisation du modèle par
    // défaut devrait corriger ce problème."
    static QString badTemplateMessage();

    // Writes the page; an empty error when it went well. The message of a template without a
    // record block comes before anything is written.
    static bool write(QIODevice &out, const QString &pagePath, const TExportSource &source,
                      const TExportSettings &settings, const PictureSizeReader &pictureSize);
};
