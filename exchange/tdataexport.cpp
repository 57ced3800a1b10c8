#include "tdataexport.h"

#include "tdelimitedexport.h"
#include "txmlexport.h"

#include <QSaveFile>

TDataExport::Result TDataExport::writeFile(const QString &path, const TExportSource &source,
                                           const TExportSettings &settings,
                                           const THtmlExport::PictureSizeReader &pictureSize)
{
    Result result;
    if (settings.type == TExportType::Html && !THtmlExport::FindRecordBlock(settings.htmlTemplate)) {
        result.error = THtmlExport::badTemplateMessage();
        return result;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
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
        written = THtmlExport::write(file, path, source, settings, pictureSize);
        break;
    }
    if (!written || !file.commit()) {
        result.error = file.errorString();
        file.cancelWriting();
        return result;
    }
    result.written = true;
    return result;
}
