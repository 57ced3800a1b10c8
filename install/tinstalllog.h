#pragma once
// The installation log "install.dat": one entry a line, a kind word, "=" and a value (split at the
// first "="). The installer appends what it creates; an upgrade appends a new group (Issue, Type,
// Date, then its entries) to the same file; the uninstaller reads it back and undoes it.
#include <QList>
#include <QString>

#include <optional>

class TInstallLog
{
public:
    // The numbers are those both programs use for the kinds.
    enum class Kind { File = 0, Directory = 1, DirectoryContents = 2, RegistryValue = 3, RegistryKey = 4,
                      Issue = 5, Type = 6, Date = 7, SharedDll = 8 };
    struct Entry
    {
        Kind kind = Kind::File;
        QString value;
        bool operator==(const Entry &) const = default;
    };

    static QString fileName() { return QStringLiteral("install.dat"); }
    static QString kindWord(Kind kind);
    static std::optional<Kind> kindFromWord(const QString &word);

    // Why reading stopped: the file is missing, or a line has no "=" or an unknown kind word.
    enum class ReadResult { Read, Missing, BadLine };
    // Reads the entries up to the first bad line (those before it are kept in `entries`).
    static ReadResult read(const QString &path, QList<Entry> *entries);
    // The value of the last "Issue" entry, and the number of "Issue" entries (one per run).
    static QString lastIssue(const QList<Entry> &entries);
    static int issueCount(const QList<Entry> &entries);

    explicit TInstallLog(const QString &path = QString()) : m_path(path) {}
    const QString &path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }
    // Appends one line at once, so that what an interrupted run created is already logged. A
    // failed write is ignored: logging never stops an installation.
    void append(Kind kind, const QString &value);

private:
    QString m_path;
};
