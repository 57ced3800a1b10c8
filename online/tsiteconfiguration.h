#pragma once

#include <QString>

// The address of the program's web site: a deployment setting read from "site.conf" beside the
// program, then the user's (which wins), then VIDORAMA_WEBSITE (which wins over both). Kept apart
// from the update check so that the command-line companion can read it without the version block
// the update check reads programs with.
class TSiteConfiguration
{
public:
    static QString fileName();
    static QString webSite();
};
