/*
 * Checks whether each stored path still names a file or folder and, for a missing file, tries the
 * same path under a new folder. Results are counted in the caller's TLinkCounters. fileExists and
 * folderExists resolve paths against the program folder and ask the listings when there are any.
 * ReportLinkRepairs turns the counters into the message shown afterwards.
 */
#include "tlinkrepair.h"

#include "tconfiguration.h"
#include "tfolderlistings.h"
#include "tformat.h"
#include "tpaths.h"
#include "tuserprompts.h"

#include <QCoreApplication>

#include <QDir>

bool TLinkRepair::fileExists(const QString &path) const
{
    // An empty path goes to TPaths directly rather than being made absolute and looked up in the
    // listings.
    if (!m_listings || path.trimmed().isEmpty())
        return TPaths::fileExists(path, m_settings.programFolder);
    return m_listings->fileExists(TPaths::makeAbsolute(path, m_settings.programFolder));
}

bool TLinkRepair::folderExists(const QString &path) const
{
    if (!m_listings || path.trimmed().isEmpty())
        return TPaths::folderExists(path, m_settings.programFolder);
    return m_listings->folderExists(TPaths::makeAbsolute(path, m_settings.programFolder));
}

QString TLinkRepair::substituteDrive(const QString &path, TLinkCounters &counters) const
{
    // There are no drive letters to try here: a drive substitution finds nothing.
    ++counters.invalid;
    return path;
}

QString TLinkRepair::repairFile(const QString &path, TLinkCounters &counters, const QString &formerFolder,
                                const QString &newFolder, bool onlyWhenChecking, bool *exists) const
{
    if (exists)
        *exists = false;
    // With link checking off in the settings, the path is returned unchecked and *exists stays
    // false.
    if (onlyWhenChecking && !m_settings.CheckExternalLinks)
        return path;
    if (path.trimmed().isEmpty())
        return path;
    if (fileExists(path)) {
        if (exists)
            *exists = true;
        return path;
    }

    if (!newFolder.isEmpty() && folderExists(newFolder)) {
        const QString programFolder = m_settings.programFolder;
        const QString absolutePath = TPaths::makeAbsolute(path, programFolder);
        const QString to = TPaths::withTrailingSeparator(TPaths::makeAbsolute(newFolder, programFolder));
        QString candidate;
        if (!formerFolder.isEmpty()) {
            const QString from = TPaths::withTrailingSeparator(TPaths::makeAbsolute(formerFolder, programFolder));
            // The part after the former folder is kept: with former "/old", new "/new" and path
            // "/old/a/b.jpg", the candidate is "/new/a/b.jpg". A path outside the former folder
            // gives no candidate.
            if (absolutePath.startsWith(from, Qt::CaseInsensitive))
                candidate = to + absolutePath.mid(from.size());
        } else {
            // Without a former folder only the file name is kept. Backslashes become slashes first
            // so that Windows-style paths split too, and "C:\Pics\b.jpg" gives "b.jpg" under the
            // new folder.
            QString unixPath = absolutePath;
            unixPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
            candidate = to + unixPath.section(QLatin1Char('/'), -1);
        }
        if (!candidate.isEmpty() && fileExists(candidate)) {
            ++counters.fixed;
            if (exists)
                *exists = true;
            // A relative path stays relative when the candidate can be expressed relative to the
            // program folder.
            if (TPaths::isRelative(path)) {
                const QString relative = TPaths::makeRelative(candidate, programFolder);
                return relative.isEmpty() ? candidate : relative;
            }
            return candidate;
        }
    }

    // A missing relative path is returned unchanged and is not counted as invalid.
    if (TPaths::isRelative(path))
        return path;
    if (m_settings.DriveSubstitution)
        return substituteDrive(path, counters);
    ++counters.invalid;
    return path;
}

QString TLinkRepair::repairFolder(const QString &path, TLinkCounters &counters, bool onlyWhenChecking) const
{
    if (onlyWhenChecking && !m_settings.CheckExternalLinks)
        return path;
    if (path.trimmed().isEmpty() || folderExists(path) || TPaths::isRelative(path))
        return path;
    if (m_settings.DriveSubstitution)
        return substituteDrive(path, counters);
    ++counters.invalid;
    return path;
}

QString TLinkRepair::repairLink(const QString &link, TLinkCounters &counters) const
{
    const QString key = link.trimmed().toLower();
    if (key.startsWith(QLatin1String("http://")) || key.startsWith(QLatin1String("https://"))
        || key.startsWith(QLatin1String("www.")))
        return link;
    // A link naming an existing folder is repaired as a folder; anything else as a file, with no
    // folder substitution.
    if (folderExists(link))
        return repairFolder(link, counters);
    return repairFile(link, counters);
}

bool ReportLinkRepairs(TUserPrompts &prompts, const QString &head, const TLinkCounters &pictures,
                       const TLinkCounters &links)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("TLinkRepair", text); };
    QString report;
    const auto line = [&report, &tr](int count, const char *text) {
        if (count > 0)
            report += FormatText(tr(text), {QString::number(count)});
    };
    line(pictures.invalid, " - %d liens invalides vers des images ont été détectés\r\n");
    line(pictures.fixed, " - %d liens invalides vers des images ont été corrigés\r\n");
    line(links.invalid, " - %d liens externes invalides ont été détectés\r\n");
    line(links.fixed, " - %d liens externes invalides ont été corrigés\r\n");
    if (report.isEmpty())
        return false;
    // Drops the CR LF of the last line.
    report.chop(2);
    const QString text = head + report;
    // Only invalid picture links lead to the question; otherwise the report is just shown and
    // false returned.
    if (pictures.invalid == 0) {
        prompts.tell(TPromptKind::Information, text);
        return false;
    }
    return prompts.ask(TPromptKind::Information, TPromptButtons::YesNo,
                       text + QStringLiteral("\r\n\r\n")
                           + QCoreApplication::translate("TLinkRepair", "Souhaitez-vous visualiser dès à présent les liens invalides en question dans la base ?"))
           == TPromptAnswer::Yes;
}
