#pragma once
// The shape the four kinds of database file share in vidorama-cli: dump and rewrite read the file
// and print or write it, load and save serve an export or an import. A kind says how its file is
// read and written and how its records print.
#include "tclikind.h"

#include <QByteArray>
#include <QString>

class TCliFileKind : public TCliKind
{
public:
    int dump(const QString &path, TConfiguration &settings) final;
    int rewrite(const QString &in, const QString &out, TConfiguration &settings) final;
    int load(const QString &path, TConfiguration &settings, bool missingIsEmpty) final;
    int save(const QString &path, TConfiguration &settings) final;

protected:
    // Reads the file named on the command line into the kind's records; the status of the command
    // (Done, Corrupt or Refused). The version read goes to m_version.
    virtual int readFile(const QString &path, TConfiguration &settings) = 0;
    // Writes the records to the file through the safe save; false with the reason when not written.
    virtual bool writeFile(const QString &path, TConfiguration &settings, QString *error) = 0;
    // The first line of a dump: kind, version, count and header.
    virtual QByteArray headerLine() const = 0;
    // One dump line per record, in file order.
    virtual void printRecords() const = 0;
    // An import into a file that does not exist yet starts from an empty database.
    virtual void startEmpty(TConfiguration &) {}

    // The settings of the last load, for database().
    TConfiguration *m_settings = nullptr;
    double m_version = 0;
};
