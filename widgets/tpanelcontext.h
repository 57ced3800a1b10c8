#pragma once
// What a picture, link or keyword panel needs from its owner: the settings, the prompts, the view
// whose colours its dialogs take, the picture import and the keywords of every movie.
#include "tgradientdialog.h"

#include <QStringList>
#include <functional>

class TConfiguration;
class TUserPrompts;

// Downloads a web address into a file created anew; false with a reason on any failure.
using TPictureDownloader = std::function<bool(const QString &url, const QString &targetFile, QString *error)>;

struct TPanelContext
{
    const TConfiguration *settings = nullptr;
    TUserPrompts *prompts = nullptr;
    TViewCode view = TViewCode::Movies;        // the colours of the panel's dialogs (the main window's current tab)
    TPictureDownloader downloader;             // the picture import; none: the import reports the download failure
    std::function<QStringList()> keywordTexts; // every movie's Keywords text, for the keyword dialog's list
};
