#pragma once
// The HTML page made from a template: the head, the record block written once per record with
// its placeholders filled by the record's values (as HTML text), and the tail; the pictures copied
// beside the page when asked. Also the default template the export dialog builds from the fields.
#include "texportsettings.h"
#include "texportsource.h"
#include "thtmlpictures.h"

#include <QStringList>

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
    // From the last "<tr>" line before the first line holding a record cell to the last "</tr>"
    // line after it; nothing when the template has no such block.
    static std::optional<TRecordBlock> FindRecordBlock(const QStringList &lines);
    static QStringList BuildDefaultTemplate(const QStringList &entries, bool fieldNames,
                                            TExportSettings::Presentation presentation);
    // "Exportation impossible à cause du modèle HTML utilisé.\r\nL'utilisation du modèle par
    // défaut devrait corriger ce problème."
    static QString badTemplateMessage();
    // A value as HTML text: "&", "<", ">" and both quotes written as entities.
    static QString escaped(const QString &value);
    // The page is written in UTF-8: the head's own character set declaration says so, or one is
    // put right after its "<head>" line (first when it has none).
    static void declareEncoding(QStringList &head);

    // Writes the page in UTF-8; false when the template has no record block (before anything is
    // written) or the device refused the bytes. The pictures left out of the page are told in
    // pictureMessage (empty when there are none).
    static bool write(QIODevice &out, const QString &pagePath, const TExportSource &source,
                      const TExportSettings &settings, const THtmlPictures::PictureReader &pictureReader,
                      QString *pictureMessage = nullptr);
};
