/*
 * Loads and saves the artist database through the shared database reader and writer, which handle
 * the header line, the record count, progress and the replacement of the file. Reading decodes
 * each record field by field into a new artist, repairing picture paths and links on the way and
 * counting the repairs in m_counters, which reportLinks() later shows. Writing puts out the same
 * fields in the same order, so read() and write() must change together. The counters are reset by
 * each read and kept until the next one.
 */
#include "tartistfile.h"

#include "tartistcollection.h"
#include "tcodec.h"
#include "tconfiguration.h"
#include "tfolderlistings.h"
#include "tdatabasefilereader.h"
#include "tformat.h"
#include "tlinescrambler.h"
#include "trecordlinereader.h"
#include "tdatabasefilewriter.h"
#include "trecordlinewriter.h"
#include "ttexthelpers.h"
#include "tuserprompts.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TArtistFile", text);
}

} // namespace

TArtistFile::TArtistFile(const TConfiguration &settings, TUserPrompts &prompts)
    : m_settings(settings), m_prompts(prompts)
{
}

QString TArtistFile::headerLine()
{
    return TDatabaseFileReader::headerPrefix() + QStringLiteral("1.0");
}

double TArtistFile::versionOf(const QString &headerLine)
{
    return TDatabaseFileReader::versionOf(headerLine);
}

TArtistFile::ReadResult TArtistFile::read(TArtistCollection &artists, const QString &path, TGrid *grid)
{
    ReadResult result;
    // The counters start from zero on every read, even one that finds no file, so reportLinks()
    // only reports on the last reading.
    m_counters = Counters();
    // A missing file keeps the default status Missing and prompts nothing.
    if (!QFileInfo::exists(path))
        return result;

    // The messages carry %s and %d placeholders for the reader to fill with the path and the
    // number of the corrupt artist.
    TDatabaseFileReader file(path, m_prompts,
                             {tr("Le fichier %s n'est pas un fichier d'artistes valide."),
                              tr("Ouverture de la base des artistes"),
                              tr("Le fichier %s est corrompu (artiste no %d).")});
    if (!file.open()) {
        result.status = ReadStatus::Failed;
        return result;
    }
    result.version = versionOf(file.headerLine());
    // The negated comparison also refuses a NaN version, which is not greater than 0.
    if (!(result.version > 0)) {
        file.refuse();
        result.status = ReadStatus::Refused;
        return result;
    }

    TRecordLineReader in(file.lines(), m_settings);
    TFolderListings listings;
    TLinkRepair repair(m_settings, &listings);
    const QString &former = m_settings.formerArtistPictureFolder;
    // Builds one artist from a record; the reader hands over the record's first line, already
    // taken, and the lambda pulls the remaining lines in the order write() puts them out.
    const auto read = [&](QByteArrayView first) {
        auto artist = std::make_unique<TArtist>(m_settings);
        TArtist &a = *artist;
        a.SetLastName(in.filled(in.repaired(first)));
        a.SetFirstName(in.repairedFilled());
        a.SetNickName(in.repairedFilled());
        a.SetBirthDate(in.repairedFilled());
        a.SetBirthPlace(in.repairedFilled());
        a.SetDeathDate(in.repairedFilled());
        a.SetDeathPlace(in.repairedFilled());
        a.SetNationality(in.repairedFilled());
        a.SetCategory(in.repairedFilled());
        a.SetDirector(in.yes());
        a.SetActor(in.yes());
        a.SetScreenwriter(in.yes());
        a.SetComposer(in.yes());
        a.SetProducer(in.yes());
        a.SetComments(in.multiLine());

        QStringList pictures;
        in.list([&](const QString &line) {
            // The invalid count before this repair, so that a picture rescued by the folder
            // substitution below is taken off the invalid tally only if this repair counted it.
            const int invalidBefore = m_counters.pictures.invalid;
            QString picture = repair.repairFile(line, m_counters.pictures);
            // A repaired picture that still does not exist is tried with the first occurrence of
            // the former folder replaced by the current one: former "C:/old/" and current
            // "D:/pics/" turn "C:/old/a.jpg" into "D:/pics/a.jpg". It counts as fixed only when
            // that new file exists.
            if (!picture.isEmpty() && !repair.fileExists(picture) && !former.isEmpty()) {
                const qsizetype at = picture.indexOf(former);
                if (at >= 0) {
                    picture.replace(at, former.size(), m_settings.ArtistPictureFolder);
                    if (repair.fileExists(picture)) {
                        ++m_counters.pictures.fixed;
                        if (m_counters.pictures.invalid > invalidBefore)
                            --m_counters.pictures.invalid;
                    }
                }
            }
            // Empty picture lines, and pictures the repair left empty, are dropped.
            if (!picture.isEmpty())
                pictures.append(picture);
        });
        a.Pictures.assign(pictures);
        QStringList links;
        in.list([&](const QString &line) {
            // Empty link lines are skipped before repair.
            if (!line.isEmpty())
                links.append(repair.repairLink(line, m_counters.links));
        });
        a.Links.assign(links);
        in.style(a.UserStyle);
        return artist;
    };
    // Called by the reader for each record read whole; artists taken before a corrupt record stay
    // in the collection.
    const auto take = [&](std::unique_ptr<TArtist> artist) {
        artist->normalizeDates();
        artist->Grid = grid;
        artists.add(std::move(artist));
        ++result.recordsRead;
    };
    // The reader's status is mapped to ReadStatus; recordsRead counts only the artists actually
    // added.
    result.status = TDatabaseFileReader::status<ReadStatus>(file.readRecords(in.recordCount(), read, take));
    return result;
}

// Passes both tallies of the last read to the shared report under the database's heading; its
// result is returned as is.
bool TArtistFile::reportLinks()
{
    return ReportLinkRepairs(m_prompts, tr("Bilan concernant la base des artistes :\r\n"), m_counters.pictures,
                             m_counters.links);
}

TArtistFile::WriteResult TArtistFile::write(const TArtistCollection &artists, const QString &path, bool backup)
{
    WriteResult result;
    TDatabaseFileWriter file(path, backup);
    // An open failure returns the writer's error with the status left at its default, Failed.
    if (!file.isOpen()) {
        result.error = file.error();
        return result;
    }
    TRecordLineWriter &out = file.lines();
    out.line(headerLine());
    // The count goes before the records so the reader knows how many to expect; progress is shown
    // only for at least one artist, so an empty database writes just the header and 0.
    const int n = artists.count();
    out.number(n);
    if (n > 0)
        m_prompts.progressStart(tr("Sauvegarde de la base des artistes"), 1, n);
    for (int i = 0; i < n; ++i) {
        const TArtist &a = *artists.at(i);
        out.repairedLine(QString(QChar(0xE8) + a.LastName()));
        // The eight text fields follow the last name in the order read() sets them.
        for (int c : {ArtistCol::FirstName, ArtistCol::NickName, ArtistCol::BirthDate, ArtistCol::BirthPlace,
                      ArtistCol::DeathDate, ArtistCol::DeathPlace, ArtistCol::Nationality, ArtistCol::Category})
            out.repairedLine(a.cell(c));
        out.yesNo(a.Director());
        out.yesNo(a.Actor());
        out.yesNo(a.Screenwriter());
        out.yesNo(a.Composer());
        out.yesNo(a.Producer());
        out.repairedMultiLine(a.Comments());
        out.list(a.Pictures.items());
        out.list(a.Links.items());
        out.style(a.UserStyle);
        m_prompts.progressStep(i + 1);
    }
    if (n > 0)
        m_prompts.progressEnd();

    // The file is replaced only when commit succeeds; otherwise its error is returned with the
    // status still Failed.
    if (!file.commit()) {
        result.error = file.error();
        return result;
    }
    result.status = WriteStatus::Written;
    return result;
}
