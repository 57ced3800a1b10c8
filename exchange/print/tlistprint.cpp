/*
 * Turns a list kind into the title and summary it prints, copies the printing settings into a
 * TGridReport, and runs the list print. A busy printer or a cancelled title prompt leaves the
 * report as it was and returns Nothing. Otherwise Grid, Title and Summary are set, and Print
 * chooses between preview and printing. kindNamed maps command-line words to kinds.
 */
#include "tlistprint.h"

#include "tconfiguration.h"
#include "tgrid.h"
#include "treportunits.h"
#include "tuserprompts.h"

#include <QCoreApplication>

namespace {

QString text(const char *source)
{
    // Translated in the TListPrint context, with the French source strings as keys.
    return QCoreApplication::translate("TListPrint", source);
}

QString withDescription(const QString &description, const QString &title)
{
    // An empty description gives the title alone; otherwise a description "Home" gives "Home -
    // Liste des films".
    return description.isEmpty() ? title : description + QStringLiteral(" - ") + title;
}

} // namespace

TListPrint::TTexts TListPrint::texts(TListKind kind, const QString &description, int shown, int resultSize,
                                     int databaseMovies)
{
    switch (kind) {
    case TListKind::Movies:
        return {withDescription(description, text("Liste des films")),
                text("Nombre de films = %1").arg(shown)};
    case TListKind::Search:
        // A search summary counts the result against the whole database, so 12 out of 340 ends in
        // "= 12/340"; shown is not used here.
        return {withDescription(description, text("Sélection des films")),
                text("Nombre de films sélectionnés = %1/%2").arg(resultSize).arg(databaseMovies)};
    case TListKind::Artists:
        // Artists and borrowers ignore the database description.
        return {text("Liste des artistes"), text("Nombre d'artistes = %1").arg(shown)};
    case TListKind::Loans:
        return {withDescription(description, text("Liste des prêts")), text("Nombre de prêts = %1").arg(shown)};
    case TListKind::Borrowers:
        return {text("Liste des emprunteurs"), text("Nombre d'emprunteurs = %1").arg(shown)};
    }
    // Reached only for a value outside the enum; both texts are then empty.
    return {};
}

void TListPrint::applySettings(TGridReport &report, const TConfiguration &settings)
{
    report.BandTitle = settings.PrintTitle;
    report.BandColumnHeader = settings.PrintColumnHeader;
    report.BandSummary = settings.PrintNb;
    report.BandFooter = settings.PrintFooter;
    report.VerticalLines = settings.PrintVerticalLines;
    report.HorizontalLines = settings.PrintHorizontalLines;
    report.ExternalLines = settings.PrintExternalLines;
    report.Orientation = settings.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
    report.MultiPage = settings.PrintMultiPage;
    report.Preview = settings.PrintPreview;
    // A font size of 0 or less falls back to 12.
    report.Font = TReportUnits::printFont(settings.PrintFontName, settings.PrintFontSize > 0 ? settings.PrintFontSize : 12);
    report.ColumnSize = settings.ColumnSize;
}

TGridReport::Outcome TListPrint::print(TGridReport &report, TGrid &grid, const TTexts &texts,
                                       const TConfiguration &settings, TUserPrompts &prompts)
{
    // Checked before any prompt, so a second command while one runs asks nothing.
    if (report.busy())
        return TGridReport::Outcome::Nothing;
    QString title = texts.title;
    if (settings.CustomTitle) {
        const std::optional<QString> chosen =
            prompts.inputText(text("Titre de l'état"), text("Tapez un nouveau titre"), title, false);
        // Cancelling the prompt leaves the report's grid, title and summary as they were.
        if (!chosen)
            return TGridReport::Outcome::Nothing;
        title = *chosen;
    }
    report.Grid = &grid;
    report.Title = title;
    report.Summary = texts.summary;
    // Not forced: the Preview setting decides whether the job prints or previews.
    return report.Print(false);
}

std::optional<TListKind> TListPrint::kindNamed(const QString &name)
{
    static const std::pair<const char *, TListKind> kinds[] = {{"movies", TListKind::Movies},
                                                              {"search", TListKind::Search},
                                                              {"artists", TListKind::Artists},
                                                              {"loans", TListKind::Loans},
                                                              {"borrowers", TListKind::Borrowers}};
    for (const auto &[word, kind] : kinds) {
        // Exact, case-sensitive comparison: "Movies" gives nothing.
        if (name == QLatin1String(word))
            return kind;
    }
    return std::nullopt;
}
