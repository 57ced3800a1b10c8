/*
 * Carries out what follows an import for each kind of record, working on the whole collections
 * reached through m_db. The exception is the loans' movie lookup, which covers only the appended
 * rows. run picks the branch. Movies and artists repair picture and link paths with repairLinks
 * and report the counts unless warnings are off; their answer becomes run's result. Borrowers and
 * loans always return false.
 */
#include "timportfollowup.h"

#include "tartistcollection.h"
#include "tartistdatabase.h"
#include "tborrowerdatabase.h"
#include "tconfiguration.h"
#include "tlinkrepair.h"
#include "tloancollection.h"
#include "tloandatabase.h"
#include "tmoviecollection.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TImportCommand", text);
}

// The record's picture files and links repaired in place, counted.
template <typename Record>
void repairLinks(Record &record, const TLinkRepair &repair, TLinkCounters &pictures, TLinkCounters &links)
{
    for (int i = 0; i < record.Pictures.count(); ++i) {
        // A value is written back with put only when the repair changed it; the counters add up
        // over every record of the run, which feeds a single report.
        const QString repaired = repair.repairFile(record.Pictures.at(i), pictures);
        if (repaired != record.Pictures.at(i))
            record.Pictures.put(i, repaired);
    }
    for (int i = 0; i < record.Links.count(); ++i) {
        const QString repaired = repair.repairLink(record.Links.at(i), links);
        if (repaired != record.Links.at(i))
            record.Links.put(i, repaired);
    }
}

} // namespace

bool TImportFollowUp::run(TExchangeKind kind, const QList<TGridRow *> &added)
{
    switch (kind) {
    case TExchangeKind::Movies: return movies();
    case TExchangeKind::Artists: return artists();
    case TExchangeKind::Borrowers:
        m_db.borrowerDatabase.setChanged();
        m_db.borrowerDatabase.linkLoans();
        // Borrowers have no picture report, so the caller never shows invalid links after them.
        return false;
    case TExchangeKind::Loans: loans(added); return false;
    }
    return false;
}

bool TImportFollowUp::movies()
{
    const TLinkRepair repair(m_db.settings);
    TLinkCounters pictures, links;
    for (const auto &movie : m_db.movies) {
        // Every movie, not only the imported ones, passes through the artist database before its
        // paths are repaired.
        m_db.artistDatabase.createFromMovie(*movie, false);
        repairLinks(*movie, repair, pictures, links);
    }
    // With NoWarning set, the report is not shown at all and the result stays false.
    const bool show = !m_db.settings.NoWarning
                      && ReportLinkRepairs(m_db.prompts, tr("Bilan concernant la base des films :\r\n"), pictures, links);
    // The database is marked modified only when the movie collection holds at least one movie.
    if (!m_db.movies.isEmpty())
        m_db.settings.databaseModified = true;
    return show;
}

bool TImportFollowUp::artists()
{
    const TLinkRepair repair(m_db.settings);
    TLinkCounters pictures, links;
    for (const auto &artist : m_db.artists)
        repairLinks(*artist, repair, pictures, links);
    const bool show = !m_db.settings.NoWarning
                      && ReportLinkRepairs(m_db.prompts, tr("Bilan concernant la base des artistes :\r\n"), pictures,
                                           links);
    m_db.loanDatabase.linkArtists();
    return show;
}

void TImportFollowUp::loans(const QList<TGridRow *> &added)
{
    for (TGridRow *row : added) {
        auto *loan = static_cast<TLoan *>(row);
        // Only appended loans that have no movie but carry an Id look their movie up by that Id.
        if (!loan->Movie && !loan->Id.isEmpty())
            loan->tieTo(m_db.movies.findById(loan->Id));
    }
    // Every loan, not only the appended ones, finds or creates its borrower from last name, first
    // name and code.
    for (const auto &loan : m_db.loans)
        m_db.borrowerDatabase.findOrCreateForLoan({loan->BorrowerLastName(), loan->BorrowerFirstName(),
                                                   loan->BorrowerCode()},
                                                  true);
    m_db.loans.PartlyRead = false;
    // The links to artists and borrowers are rebuilt last, once the borrowers created above exist.
    m_db.loanDatabase.linkArtists();
    m_db.borrowerDatabase.linkLoans();
}
