#pragma once
// One row of the recent-databases dialog, built from a stored entry of the recent list: the file
// name, its folder, the description and movie count read from the file, its date, and whether it
// can be reached at all. Building the rows needs no window.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class TConfiguration;

struct TRecentDatabase
{
    QString path;
    // The file name without its extension.
    QString name;
    // The folder of the file; for a relative path, the absolute folder with " (accès relatif)".
    QString folder;
    QString description;
    int count = -1;
    QDateTime date;
    bool exists = false;

    // The file name, " - " and the description.
    QString caption() const;
    // "dd/MM/yy hh:mm"; empty for an inaccessible entry.
    QString dateText() const;
    // "%d films"; empty for an inaccessible entry.
    QString countText() const;

    static TRecentDatabase fromPath(const QString &path, const QString &programFolder);
    // The rows of the stored entries that are not "<Aucune>", in order.
    static QList<TRecentDatabase> rows(const QStringList &entries, const QString &programFolder);
    // The list as the settings keep it: the paths in order, filled up to five with "<Aucune>".
    static QStringList storedList(const QStringList &paths);
    // The launcher is offered at start: it is switched on, no database came with the command
    // line, and the list holds more than one entry.
    static bool launcherWanted(const TConfiguration &settings, const QString &commandLineDatabase);
};
