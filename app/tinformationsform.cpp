/*
 * Builds the "Informations" dialog as a tab widget of form layouts. addTab makes each tab and
 * addRow fills it with caption and value rows. The constructor computes every value once, through
 * the TStatistics functions, from the catalogue's lists and the settings. Each tab page and each
 * value label is named after its caption, which is how value() later finds a shown value by tab
 * text and caption. A one-second timer keeps only the usage-duration label current, through
 * refreshDuration. The movie totals of "Films" are reused for the reserved share on "Prêts" and
 * for the movies-per-director ratio on "Artistes".
 */
#include "tinformationsform.h"

#include "tcatalogue.h"
#include "tclock.h"
#include "tconfiguration.h"
#include "tamazoncurrency.h"
#include "tstatistics.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLocale>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// Prices in other currencies converted with the lookup's exchange-rate table (its built-in rates:
// the statistics never go online); none when the main currency itself is unknown to the table.
TStatistics::TCurrencyConverter currencyConverter(const QString &mainCurrency)
{
    // The main currency is resolved first, so an unknown one yields an empty converter, and
    // movieTotals receives it as it is.
    const std::optional<TAmazonMainCurrency> main = TAmazonCurrency::fromCodeOrSign(mainCurrency);
    if (!main)
        return {};
    // The shared pointer captured by the lambda lets every call of the returned converter use one
    // table, built once per dialog rather than once per price.
    const auto table = std::make_shared<const TAmazonCurrency>();
    return [table, main = *main](double amount, const QString &currency) -> std::optional<double> {
        // A price whose currency is not recognized gives nullopt; otherwise the table converts the
        // amount from that currency into the main one.
        const std::optional<TAmazonMainCurrency> from = TAmazonCurrency::fromCodeOrSign(currency);
        if (!from)
            return std::nullopt;
        return table->convertAmount(amount, *from, main);
    };
}

} // namespace

TInformationsForm::TInformationsForm(TCatalogue &catalogue, QWidget *parent) : QDialog(parent), m_catalogue(catalogue)
{
    setObjectName(QStringLiteral("TInformationsForm"));
    setWindowTitle(tr("Informations"));
    const TConfiguration &settings = catalogue.settings();
    using namespace TStatistics;
    m_pages = new QTabWidget(this);

    QFormLayout *general = addTab(tr("Général"));
    // The label is created empty, and refreshDuration fills it just below, so it is not blank
    // during the first second.
    m_duration = addRow(general, tr("Temps cumulé d'utilisation du logiciel"), QString());
    addRow(general, tr("Répertoire d'exécution"), settings.programFolder);
    refreshDuration();
    // The timer is a child of the dialog, so it stops and is freed with it; each tick rewrites
    // only the duration label.
    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &TInformationsForm::refreshDuration);
    timer->start(1000);

    // The same four rows serve "Films" and "Recherche", so both tabs use identical captions, and
    // value() tells them apart by the tab text. settings is captured by reference and outlives the
    // constructor's use of the lambda.
    const auto movieRows = [&](QFormLayout *tab, const TMovieTotals &totals) {
        addRow(tab, tr("Nombre total de films"), countText(totals.count));
        addRow(tab, tr("Valeur correspondante"), amountText(totals.value, settings.Currency));
        addRow(tab, tr("Cote correspondante"), amountText(totals.quote, settings.Currency));
        addRow(tab, tr("Poids correspondant"), weightText(totals.weight));
    };
    QFormLayout *movies = addTab(tr("Films"));
    // One converter is built and passed to both movieTotals calls, so the whole catalogue and the
    // search results are valued the same way.
    const TStatistics::TCurrencyConverter converter = currencyConverter(settings.Currency);
    const TMovieTotals movieTotals = TStatistics::movieTotals(catalogue.movies, settings, converter);
    movieRows(movies, movieTotals);
    // Surrounding spaces left by flagsText are trimmed before the text is shown.
    addRow(movies, tr("Nombre d'indicateurs personnalisables"), flagsText(movieTotals, settings).trimmed());
    addRow(movies, tr("Base des films"),
           settings.MovieDatabase.isEmpty() ? tr("Nouvelle base") : settings.MovieDatabase);

    // Without the artist mode, the tab and the button are never created, so withoutMovieButton()
    // returns null.
    if (settings.ArtistMode) {
        QFormLayout *artists = addTab(tr("Artistes"));
        const TArtistTotals a = artistTotals(catalogue.artists, catalogue.movies);
        addRow(artists, tr("Nombre total d'artistes"), countText(a.count));
        // Each share is taken against a.count, the total number of artists.
        addRow(artists, tr("Artistes sans film"), shareText(a.withoutMovie, a.count));
        addRow(artists, tr("Réalisateurs / Scénaristes"),
               shareText(a.directors, a.count) + QStringLiteral(" / ") + shareText(a.screenwriters, a.count));
        addRow(artists, tr("Acteurs"), shareText(a.actors, a.count));
        addRow(artists, tr("Producteurs / Compositeurs"),
               shareText(a.producers, a.count) + QStringLiteral(" / ") + shareText(a.composers, a.count));
        // For example, 120 movies and 8 directors show 15.00 in the system locale's notation; with
        // no director the row reads "Aucun" instead of dividing by zero.
        addRow(artists, tr("Films par réalisateur"),
               a.directors == 0 ? tr("Aucun")
                                : QLocale::system().toString(double(movieTotals.count) / a.directors, 'f', 2));
        m_withoutMovie = new QPushButton(tr("Montrer les artistes sans film"));
        m_withoutMovie->setObjectName(QStringLiteral("btnWithoutMovie"));
        m_withoutMovie->setCheckable(true);
        // The button starts checked when the artist list already highlights in mode 2. Toggling
        // sets the artist database's highlight mode to 2 or back to 0.
        m_withoutMovie->setChecked(catalogue.artists.HighlightMode == 2);
        connect(m_withoutMovie, &QPushButton::toggled, this,
                [this](bool on) { m_catalogue.artistDatabase.setHighlightMode(on ? 2 : 0); });
        // The widget is added to the form directly, spanning the row, so it has no caption and
        // value() cannot find it.
        artists->addRow(m_withoutMovie);
    }

    // One moment is taken from TClock and shared by the loan and borrower totals, so both tabs
    // judge overdue loans against the same time.
    const QDateTime now = TClock::current().now();
    QFormLayout *loans = addTab(tr("Prêts"));
    const TLoanTotals l = loanTotals(catalogue.loans, now);
    addRow(loans, tr("Nombre total de prêts"), countText(l.count));
    addRow(loans, tr("Prêts en cours"), shareText(l.open, l.count));
    addRow(loans, tr("Prêts hors délai"), shareText(l.overdue, l.count));
    // The reserved share is taken against all the catalogue's movies, not against the loans.
    if (settings.Reservation)
        addRow(loans, tr("Films réservés"), shareText(movieTotals.reserved, movieTotals.count));
    addRow(loans, tr("Base des prêts"), settings.loanDatabase);

    QFormLayout *borrowers = addTab(tr("Emprunteurs"));
    const TBorrowerTotals b = borrowerTotals(catalogue.borrowers, catalogue.loans, now);
    addRow(borrowers, tr("Nombre total d'emprunteurs"), countText(b.count));
    addRow(borrowers, tr("Emprunteurs ayant un prêt en cours"), shareText(b.withOpenLoan, b.count));
    addRow(borrowers, tr("Emprunteurs ayant un prêt hors délai"), shareText(b.withOverdueLoan, b.count));
    addRow(borrowers, tr("Base des emprunteurs"), catalogue.borrowerDatabase.path());

    QFormLayout *search = addTab(tr("Recherche"));
    // The search results go through the same converter and the same four rows as the whole
    // catalogue.
    movieRows(search, TStatistics::movieTotals(catalogue.search, settings, converter));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The only button, Close, emits rejected, so the dialog always ends as Rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
}

QFormLayout *TInformationsForm::addTab(const QString &caption)
{
    // The page has no parent until addTab hands it to m_pages; its object name is the caption.
    auto *page = new QWidget;
    page->setObjectName(caption);
    auto *form = new QFormLayout(page);
    m_pages->addTab(page, caption);
    return form;
}

QLabel *TInformationsForm::addRow(QFormLayout *tab, const QString &caption, const QString &value)
{
    auto *label = new QLabel(value);
    // The caption doubles as the label's object name, the key that value() passes to findChild.
    // Mouse selection lets a value be copied.
    label->setObjectName(caption);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    tab->addRow(caption, label);
    return label;
}

QString TInformationsForm::value(const QString &tab, const QString &caption) const
{
    // Tabs are matched by their shown text; findChild searches the whole page. An absent tab, such
    // as "Artistes" without the artist mode, or an unknown caption gives an empty string.
    for (int i = 0; i < m_pages->count(); ++i) {
        if (m_pages->tabText(i) != tab)
            continue;
        if (auto *label = m_pages->widget(i)->findChild<QLabel *>(caption))
            return label->text();
    }
    return QString();
}

void TInformationsForm::refreshDuration()
{
    // The duration is read from the settings on each tick, so the label follows whatever
    // useDuration reports at that second.
    m_duration->setText(TStatistics::durationText(m_catalogue.settings().useDuration()));
}
