#include "tdataexport.h"

#include "tdelimitedexport.h"
#include "txmlexport.h"

#include <QFile>

TDataExport::Result TDataExport::writeFile(const QString &path, const TExportSource &source,
                                           const TExportSettings &settings,
                                           const THtmlPictures::PictureReader &pictureReader)
{
    Result result;
    if (settings.type == TExportType::Html && !THtmlExport::FindRecordBlock(settings.htmlTemplate)) {
        result.error = THtmlExport::badTemplateMessage();
        return result;
    }
    // An export is no database: the file the user chose to replace is written in place (a failed
    // write may leave part of it, as it says), without waiting for the disk at the end.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        result.error = file.errorString();
        return result;
    }
    bool written = false;
    switch (settings.type) {
    case TExportType::Delimited:
        written = TDelimitedExport::write(file, source, settings);
        break;
    case TExportType::Xml:
        written = TXmlExport::write(file, source, settings.filteredOnly, settings.tagDescriptions);
        break;
    case TExportType::Html:
        written = THtmlExport::write(file, path, source, settings, pictureReader, &result.pictureProblems);
        break;
    }
    if (!written || !file.flush()) {
        result.error = file.errorString();
        return result;
    }
    file.close();
    result.written = true;
    return result;
}
