#pragma once
// Runs one export into a file: the writer of the chosen type, the file replaced whole only when
// everything was written.
#include "texportsettings.h"
#include "texportsource.h"
#include "thtmlexport.h"

class TDataExport
{
public:
    struct Result
    {
        bool written = false;
        // The system's message when the file could not be written, or the message of a template
        // without a record block.
        QString error;
        // The pictures an HTML page was written without (the page itself is written).
        QString pictureProblems;
    };
    static Result writeFile(const QString &path, const TExportSource &source, const TExportSettings &settings,
                            const THtmlPictures::PictureReader &pictureReader = {});
};
