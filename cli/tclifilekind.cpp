/*
 * Implements the four shared operations on top of a kind's readFile and writeFile. dump and
 * rewrite read first and stop only on Refused, so a damaged file still prints or writes the
 * records before the damage and then ends with Corrupt. load also stores the settings that
 * database() hands out, and save only writes.
 */
#include "tclifilekind.h"

#include <QFileInfo>

#include <cstdio>

int TCliFileKind::dump(const QString &path, TConfiguration &settings)
{
    const int status = readFile(path, settings);
    if (status == TCliCommands::Refused)
        return status;
    // A 1 MiB fully buffered stdout lets the many record lines go out in large writes; it is set
    // before the header, the first output of the dump.
    std::setvbuf(stdout, nullptr, _IOFBF, 1 << 20);
    TCliOutput::printLine(headerLine());
    printRecords();
    std::fflush(stdout);
    return status;
}

int TCliFileKind::rewrite(const QString &in, const QString &out, TConfiguration &settings)
{
    const int status = readFile(in, settings);
    if (status == TCliCommands::Refused)
        return status;
    QString error;
    if (!writeFile(TCliOutput::commandLinePath(out), settings, &error)) {
        TCliOutput::printError(error);
        return TCliCommands::WriteFailed;
    }
    return status;
}

int TCliFileKind::load(const QString &path, TConfiguration &settings, bool missingIsEmpty)
{
    m_settings = &settings;
    // Only a load with missingIsEmpty (the import) starts from an empty database when the file is
    // absent; export reads, and a missing file is refused.
    if (missingIsEmpty && !QFileInfo::exists(TCliOutput::commandLinePath(path))) {
        startEmpty(settings);
        return TCliCommands::Done;
    }
    return readFile(path, settings);
}

int TCliFileKind::save(const QString &path, TConfiguration &settings)
{
    QString error;
    if (!writeFile(TCliOutput::commandLinePath(path), settings, &error)) {
        TCliOutput::printError(error);
        return TCliCommands::WriteFailed;
    }
    return TCliCommands::Done;
}
