#pragma once
// Repairs the picture and link paths of records read from a database file: a path whose file is
// gone may be found again under a new folder. Counts what it fixed and what stays invalid.
#include <QString>

class TConfiguration;
class TUserPrompts;
class TFolderListings;

struct TLinkCounters
{
    int fixed = 0;
    int invalid = 0;
};

class TLinkRepair
{
public:
    // With listings, existence is answered from folder listings taken once (a reading, which
    // changes no file); without, each path is checked on the file system.
    explicit TLinkRepair(const TConfiguration &settings, TFolderListings *listings = nullptr)
        : m_settings(settings), m_listings(listings)
    {
    }

    // A file path; the former folder is replaced by the new one when a new folder is given.
    // `exists`, when given, tells whether the returned path names an existing file (unknown,
    // and so false, when the check was skipped).
    QString repairFile(const QString &path, TLinkCounters &counters, const QString &formerFolder = {},
                       const QString &newFolder = {}, bool onlyWhenChecking = true, bool *exists = nullptr) const;
    QString repairFolder(const QString &path, TLinkCounters &counters, bool onlyWhenChecking = true) const;
    // A web address stays as it is; an existing folder is a folder; anything else is a file.
    QString repairLink(const QString &link, TLinkCounters &counters) const;

    bool fileExists(const QString &path) const;
    bool folderExists(const QString &path) const;

private:
    QString substituteDrive(const QString &path, TLinkCounters &counters) const;

    const TConfiguration &m_settings;
    TFolderListings *m_listings;
};

// The report of the link repairs after a reading or an import: the head ("Bilan concernant la base
// des films :\r\n"), then a line per count above zero. While invalid picture links remain it asks
// whether to show them (true for Yes); nothing is shown when every count is zero.
bool ReportLinkRepairs(TUserPrompts &prompts, const QString &head, const TLinkCounters &pictures,
                       const TLinkCounters &links);
