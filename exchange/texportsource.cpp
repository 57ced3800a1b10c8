/*
 * Gives the export source's derived texts and shows progress. exported filters records by each
 * row's Visible flag, and the text methods give the page's placeholder values. TExportProgress
 * starts the progress display on construction and ends it on destruction, so it must live through
 * the whole record loop.
 */
#include "texportsource.h"

#include "tconfiguration.h"
#include "tgridrow.h"
#include "tuserprompts.h"

#include <QCoreApplication>
#include <QFileInfo>

QList<const TGridRow *> TExportSource::exported(bool filteredOnly) const
{
    if (!filteredOnly)
        return records;
    QList<const TGridRow *> shown;
    for (const TGridRow *row : records) {
        if (row->Visible)
            shown.append(row);
    }
    return shown;
}

QString TExportSource::description() const
{
    if (kind != TExchangeKind::Movies)
        return TExchangeTexts::databaseTitle(kind);
    // Without a configuration the description is empty, or just " (sélection)" for a search
    // result.
    const QString text = settings ? settings->Header.DatabaseDescription : QString();
    return selection ? text + QCoreApplication::translate("TExchange", " (sélection)") : text;
}

QString TExportSource::recordsText() const
{
    if (selection)
        return QString::number(records.size()) + TExchangeTexts::recordsSuffix(kind)
               + QCoreApplication::translate("TExchange", " sélectionné(s)");
    return QString::number(databaseCount) + TExchangeTexts::recordsSuffix(kind);
}

QString TExportSource::databaseName() const
{
    return QFileInfo(databaseFile).fileName();
}

// With no records no progress is started or ended; the range runs from 0 to count - 1.
TExportProgress::TExportProgress(const TExportSource &source, int count)
    : m_prompts(count > 0 ? source.prompts : nullptr), m_count(count)
{
    if (m_prompts)
        m_prompts->progressStart(TExchangeTexts::exportCaption(source.kind), 0, count - 1);
}

TExportProgress::~TExportProgress()
{
    if (m_prompts)
        m_prompts->progressEnd();
}

// With 300 records the indexes reported are 0, 128, 256 and 299.
void TExportProgress::step(int index)
{
    // Every record would make the bar's own drawing the larger part of a long export.
    if (m_prompts && (index % 128 == 0 || index == m_count - 1))
        m_prompts->progressStep(index);
}
