#pragma once
// The settings that belong to one movie database and travel in its file header.
#include <QString>
#include <array>

struct TDatabaseHeader
{
    QString DatabaseDescription;
    std::array<QString, 4> FlagLabel;
    std::array<QString, 4> FlagIcon;
    QString PublisherLabel;
    QString DefaultLocation;
    QString DatabasePictureFolder;

    bool operator==(const TDatabaseHeader &) const = default;

    // The header of a new database: flags "à compléter", publisher "Studio", the rest empty.
    static TDatabaseHeader newDatabase();
};
