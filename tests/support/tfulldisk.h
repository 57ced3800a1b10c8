#pragma once
// Runs vidorama-cli on a small disk of its own with a chosen amount of room left, as a user whose
// disk is nearly full: a memory file system mounted in a user namespace of the test's own, so
// that no root rights are needed. Where the system refuses such namespaces, the tests that need
// one skip and say why.
#include "tclirun.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace TFullDisk {
// Empty when a small disk can be made on this machine, else the reason it cannot.
QString unavailableReason();

struct Run
{
    CliRun cli;
    // Every file left on the disk after the run, by name.
    QMap<QString, QByteArray> files;
};
// Puts the files on a fresh disk, fills it up so that `room` bytes are left, then runs the
// command line with the arguments, in which "{disk}/" stands for the disk's folder.
Run runCli(const QMap<QString, QByteArray> &files, qint64 room, const QStringList &arguments);
} // namespace TFullDisk
