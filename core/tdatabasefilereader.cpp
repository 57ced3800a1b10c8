/*
 * Carries out the steps the database readers share over a scrambled line reader: opening, the
 * header version, record markers, the progress bar and error messages through the user prompts.
 * The m_progress flag pairs startProgress with endProgress, so the bar is closed once, by
 * readRecords or else by the destructor. The stopped overloads prefer the system's read error to
 * the corrupt-record message.
 */
#include "tdatabasefilereader.h"

#include "tformat.h"
#include "tuserprompts.h"

TDatabaseFileReader::TDatabaseFileReader(const QString &path, TUserPrompts &prompts, Texts texts,
                                         const QString &shownPath)
    : m_path(path), m_shownPath(shownPath.isEmpty() ? path : shownPath), m_prompts(prompts), m_texts(std::move(texts))
{
}

TDatabaseFileReader::~TDatabaseFileReader()
{
    endProgress();
}

bool TDatabaseFileReader::open()
{
    QString error;
    if (m_lines.open(m_path, &error))
        return true;
    m_prompts.tell(TPromptKind::Error, error);
    return false;
}

void TDatabaseFileReader::refuse()
{
    m_prompts.tell(TPromptKind::Error, FormatText(m_texts.notValid, {m_shownPath}));
}

void TDatabaseFileReader::startProgress(int records)
{
    // Zero or fewer records show no bar and leave the flag unset, so endProgress then closes
    // nothing.
    if (records <= 0)
        return;
    m_prompts.progressStart(m_texts.opening, 1, records);
    m_progress = true;
}

void TDatabaseFileReader::step(int record) const
{
    m_prompts.progressStep(record);
}

void TDatabaseFileReader::endProgress()
{
    if (m_progress)
        m_prompts.progressEnd();
    m_progress = false;
}

bool TDatabaseFileReader::hasRecordMarker(QByteArrayView line)
{
    return !line.isEmpty() && uchar(line.front()) == 0xE8;
}

QString TDatabaseFileReader::headerPrefix()
{
    return QStringLiteral("VIDO'RAMA - Format de fichier ");
}

double TDatabaseFileReader::versionOf(const QString &headerLine)
{
    const QString prefix = headerPrefix();
    if (!headerLine.startsWith(prefix))
        return 0;
    bool ok = false;
    // The trimmed rest must read wholly as a number: "... fichier 2.5 " gives 2.5, while "2.5a"
    // fails the conversion and gives 0.
    const double version = QStringView(headerLine).mid(prefix.size()).trimmed().toDouble(&ok);
    return ok ? version : 0;
}

bool TDatabaseFileReader::recordStart(QByteArrayView &rest)
{
    const QByteArrayView first = m_lines.next();
    if (!hasRecordMarker(first))
        return false;
    rest = first.sliced(1);
    return true;
}

void TDatabaseFileReader::stopped(int recordsRead)
{
    stopped(recordsRead, m_lines.error());
}

void TDatabaseFileReader::stopped(int recordsRead, const QString &readError)
{
    // A file that could not be read to its end is no corrupt file: the system says why.
    if (!readError.isEmpty())
        m_prompts.tell(TPromptKind::Error, readError);
    else
        m_prompts.tell(TPromptKind::Error,
                       FormatText(m_texts.corrupt, {m_shownPath, QString::number(recordsRead)}));
}

TDatabaseFileReader::Outcome TDatabaseFileReader::damagedCount()
{
    // The failed() test keeps a read error that ended the file from passing as an empty database;
    // stopped(0) then shows the system's message instead.
    if (m_lines.atEnd() && !failed())
        return Outcome::Complete;
    stopped(0);
    return failed() ? Outcome::Failed : Outcome::Corrupt;
}
