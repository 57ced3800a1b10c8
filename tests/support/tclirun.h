#pragma once
// Runs the real vidorama-cli of the build and collects what it printed, for the command-line tests.
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

struct CliRun
{
    int exitCode = -1;
    QList<QByteArray> lines;
    QString errors;
};

CliRun runCli(const QStringList &arguments);
// One printed line parsed as a JSON object (a test failure when it is no JSON).
QJsonObject json(const QByteArray &line);
