/*
 * Writes one export file. For HTML the template is checked first, then the writer for the export
 * type writes into an atomic file that replaces the target only when writing and finishing both
 * succeed. The result holds the error text or the HTML picture problems.
 */
#include "tdataexport.h"

#include "tatomicfile.h"
#include "tdelimitedexport.h"
#include "txmlexport.h"

TDataExport::Result TDataExport::writeFile(const QString &path, const TExportSource &source,
                                           const TExportSettings &settings,
                                           const THtmlPictures::PictureReader &pictureReader)
{
    Result result;
    // A template without a record block is refused before any file is touched.
    if (settings.type == TExportType::Html && !THtmlExport::FindRecordBlock(settings.htmlTemplate)) {
        result.error = THtmlExport::badTemplateMessage();
        return result;
    }
    // The file the user chose to replace is replaced only by a whole export: a failed write (a full
    // disk) leaves it as it was.
    TAtomicFile file(path);
    if (!file.start()) {
        result.error = file.error();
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
    if (!written || !file.finish()) {
        // The atomic file's own message is preferred and the device's errorString is the fallback;
        // abandon() then drops the partial output.
        result.error = file.error().isEmpty() ? file.errorString() : file.error();
        file.abandon();
        return result;
    }
    result.written = true;
    return result;
}
