/*
 * Reads and writes the installation log as UTF-8 text lines of "Kind=value". The kind words sit in
 * one array whose positions are the Kind numbers, so the mapping works both ways through it.
 * Reading adds entries to the caller's list and stops at the first bad line; appending reopens the
 * file for each entry.
 */
#include "tinstalllog.h"

#include <QFile>

namespace {

// The order must follow the Kind numbers: kindWord indexes this array by the enum value, and
// kindFromWord returns the index it finds.
const char *const kindWords[] = {"File", "Directory", "DirectoryContents", "RegistryValue", "RegistryKey",
                                 "Issue", "Type", "Date", "SharedDll"};

} // namespace

QString TInstallLog::kindWord(Kind kind)
{
    return QLatin1String(kindWords[int(kind)]);
}

std::optional<TInstallLog::Kind> TInstallLog::kindFromWord(const QString &word)
{
    // The search is case-sensitive, so "file=x" has no kind and ends reading with BadLine.
    for (int i = 0; i < int(std::size(kindWords)); ++i) {
        if (word == QLatin1String(kindWords[i]))
            return Kind(i);
    }
    return std::nullopt;
}

TInstallLog::ReadResult TInstallLog::read(const QString &path, QList<Entry> *entries)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::Missing;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // Both CR and LF are cut, so a log written with CRLF endings reads the same.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        // A blank line is accepted only as the last one; a blank line elsewhere has no "=" and
        // gives BadLine.
        if (line.isEmpty() && file.atEnd())
            break;
        const QString text = QString::fromUtf8(line);
        const qsizetype equal = text.indexOf(QLatin1Char('='));
        // Only the first "=" splits, so "File=a=b" gives kind File and value "a=b".
        const std::optional<Kind> kind = equal < 0 ? std::nullopt : kindFromWord(text.left(equal));
        if (!kind)
            return ReadResult::BadLine;
        // Entries go after what the list already holds; it is never cleared here.
        entries->append({*kind, text.mid(equal + 1)});
    }
    return ReadResult::Read;
}

QString TInstallLog::lastIssue(const QList<Entry> &entries)
{
    // Scanning from the end makes the newest group's Issue win after an upgrade has appended a
    // second group.
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
        if (entry->kind == Kind::Issue)
            return entry->value;
    }
    return QString();
}

int TInstallLog::issueCount(const QList<Entry> &entries)
{
    return int(std::count_if(entries.cbegin(), entries.cend(), [](const Entry &e) { return e.kind == Kind::Issue; }));
}

void TInstallLog::append(Kind kind, const QString &value)
{
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // A line break inside a value would make a second entry of it.
    QString clean = value;
    clean.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    file.write((kindWord(kind) + QLatin1Char('=') + clean + QLatin1Char('\n')).toUtf8());
}
