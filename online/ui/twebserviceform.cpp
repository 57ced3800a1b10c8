/*
 * Runs the web lookup window: the criteria box starts a search, the lookup session fetches one
 * page of results into the list, and choosing a line fetches that product and shows it in the
 * details panel. That panel writes the user's corrections back before another product is shown.
 * Every search and fetch runs under a TBusy guard that sets m_busy, shows the wait cursor and
 * refreshes the buttons, and most commands return at once while it is set. In add mode several
 * lines can be selected, each selected one is fetched and marked, and OK passes the chosen
 * products on; in completion mode one line is taken and read through completion().
 */
#include "twebserviceform.h"

#include "tbackgroundcall.h"
#include "tconfiguration.h"
#include "tlookupcriteriabox.h"
#include "tlookupsourcemenu.h"
#include "tlookupsources.h"
#include "teancheck.h"
#include "tmovie.h"
#include "tonlineip.h"
#include "tpictureframe.h"
#include "tpicturedownloader.h"
#include "tuserprompts.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

using TWebServiceRules::Switch;

namespace {

// The code box's background while its text passes the EAN check.
const QColor EanPassColor(179, 253, 168);
// How far the window's left edge moves when the details are shown or hidden.
constexpr int DetailsShift = 252;

// Keeps the text before the first '|', so "long|short" gives "long"; a text without '|' comes back
// whole.
QString shortHint(const QString &hint)
{
    return hint.section(QLatin1Char('|'), 0, 0);
}

} // namespace

// The busy mark and cursor of one search or selection; ended also when the work fails.
class TWebServiceForm::TBusy
{
public:
    // The mark is set before updateControls so that the buttons stay disabled for the whole work;
    // the destructor undoes both steps, also when an exception leaves the scope.
    explicit TBusy(TWebServiceForm &form) : m_form(form)
    {
        m_form.m_busy = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_form.updateControls();
    }
    ~TBusy()
    {
        QApplication::restoreOverrideCursor();
        m_form.m_busy = false;
        m_form.updateControls();
    }
    TBusy(const TBusy &) = delete;
    TBusy &operator=(const TBusy &) = delete;

private:
    TWebServiceForm &m_form;
};

TWebServiceForm::TWebServiceForm(TConfiguration &settings, TUserPrompts &prompts, QWidget *parent)
    : TGradientDialog(parent), m_settings(settings), m_prompts(prompts), m_session(settings)
{
    setObjectName(QStringLiteral("TWebServiceForm"));
    setWindowTitle(tr("Ajout d'un nouveau film"));
    // The callback is queued onto the window's event loop, so showProgress touches the bar only
    // from there, whichever thread reports the transfer.
    m_session.http().setProgress([this](qint64 received, qint64 total) {
        QMetaObject::invokeMethod(this, [this, received, total] { showProgress(received, total); }, Qt::QueuedConnection);
    });

    auto *left = new QWidget(this);
    left->setObjectName(QStringLiteral("pnlSearch"));
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    buildCriteria(left);
    buildResults(left);
    buildDetails();
    buildButtons();

    auto *top = new QHBoxLayout;
    // The search side keeps a fixed width; the details panel takes the rest of DetailsWidth.
    left->setFixedWidth(CompactWidth - 16);
    top->addWidget(left);
    top->addWidget(pnlDetails, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("pnlButtons"));
    buttons->setMinimumHeight(btnOk->sizeHint().height() + 4);
    layout->addWidget(buttons);
    // The dialog buttons sit in this panel without a layout, so placeButtons can set their
    // geometry by hand and lay btnOkAgain exactly over btnOk.
    for (QPushButton *button : {btnOk, btnOkAgain, btnCancel, btnHelp})
        button->setParent(buttons);
    setFixedWidth(DetailsWidth);
    resize(DetailsWidth, 560);
}

TWebServiceForm::~TWebServiceForm() = default;

void TWebServiceForm::setConfiguration(const TLookupConfiguration &configuration)
{
    // The results and products of the previous sources go with them.
    m_current = nullptr;
    m_session.setConfiguration(configuration);
}

void TWebServiceForm::buildCriteria(QWidget *left)
{
    m_criteria = new TLookupCriteriaBox(left);
    rbCode = m_criteria->rbCode;
    rbArtist = m_criteria->rbArtist;
    zdsCode = m_criteria->zdsCode;
    zdsArtist = m_criteria->zdsArtist;
    zdsTitle = m_criteria->zdsTitle;
    btnSearch = m_criteria->btnSearch;
    m_siteMenu = m_criteria->sourceMenu();
    connect(m_criteria, &TLookupCriteriaBox::criterionChosen, this, &TWebServiceForm::setCriterion);
    connect(m_criteria, &TLookupCriteriaBox::criteriaEdited, this, [this] {
        // Typing a new criterion leaves the current result.
        zdsMovies->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
        updateControls();
    });
    connect(m_criteria, &TLookupCriteriaBox::criteriaChanged, this, &TWebServiceForm::updateControls);
    connect(m_criteria, &TLookupCriteriaBox::searchRequested, this, &TWebServiceForm::newSearch);
    connect(m_siteMenu, &TLookupSourceMenu::sourceChosen, this, &TWebServiceForm::chooseSource);
    connect(m_siteMenu, &TLookupSourceMenu::siteChosen, this, &TWebServiceForm::chooseSite);
    left->layout()->addWidget(m_criteria);
}

void TWebServiceForm::buildResults(QWidget *left)
{
    zdsMovies = new QListWidget(left);
    zdsMovies->setObjectName(QStringLiteral("zdsMovies"));
    zdsMovies->setToolTip(tr("Liste des films trouvés sur le web"));
    connect(zdsMovies, &QListWidget::currentRowChanged, this, [this](int row) {
        // A fetch starts only when idle and on a real row; a row of -1 (cleared list) or a change
        // made during a search only refreshes the buttons.
        if (row >= 0 && !m_busy)
            selectResult();
        updateControls();
    });
    connect(zdsMovies, &QListWidget::itemSelectionChanged, this, &TWebServiceForm::updateCaption);
    lblCount = new QLabel(left);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    lblPage = new QLabel(left);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    lblPage->setWordWrap(true);
    const auto pageButton = [left](const char *name, const QString &text, const QString &hint) {
        auto *button = new QPushButton(text, left);
        button->setObjectName(QLatin1String(name));
        button->setToolTip(hint);
        return button;
    };
    btnFirstPage = pageButton("btnFirstPage", QStringLiteral("|<"), tr("Première page"));
    btnPreviousPage = pageButton("btnPreviousPage", QStringLiteral("<"), tr("Page précédente"));
    btnNextPage = pageButton("btnNextPage", QStringLiteral(">"), tr("Page suivante"));
    btnLastPage = pageButton("btnLastPage", QStringLiteral(">|"), tr("Dernière page"));
    connect(btnFirstPage, &QPushButton::clicked, this, [this] { showPage(1); });
    // showPage rejects pages out of range, so Previous on page 1 or Next on the last page does
    // nothing.
    connect(btnPreviousPage, &QPushButton::clicked, this, [this] { showPage(m_session.page() - 1); });
    connect(btnNextPage, &QPushButton::clicked, this, [this] { showPage(m_session.page() + 1); });
    connect(btnLastPage, &QPushButton::clicked, this, [this] { showPage(m_session.totalPages()); });
    pgbProgress = new QProgressBar(left);
    pgbProgress->setObjectName(QStringLiteral("pgbProgress"));
    pgbProgress->setTextVisible(false);
    btnStop = pageButton("btnStop", tr("Arrêter"), tr("Arrête la requête en cours"));
    btnStop->setEnabled(false);
    connect(btnStop, &QPushButton::clicked, this, &TWebServiceForm::stop);
    btnShowDetails = pageButton("btnShowDetails", tr("Voir les détails"), QString());
    btnHideDetails = pageButton("btnHideDetails", tr("Masquer les détails"), QString());
    connect(btnShowDetails, &QPushButton::clicked, this, [this] { showDetails(true); });
    connect(btnHideDetails, &QPushButton::clicked, this, [this] { showDetails(false); });

    auto *layout = static_cast<QVBoxLayout *>(left->layout());
    layout->addWidget(zdsMovies, 1);
    layout->addWidget(lblCount);
    layout->addWidget(lblPage);
    auto *pages = new QHBoxLayout;
    for (QPushButton *button : {btnFirstPage, btnPreviousPage, btnNextPage, btnLastPage})
        pages->addWidget(button);
    layout->addLayout(pages);
    auto *progress = new QHBoxLayout;
    progress->addWidget(pgbProgress, 1);
    progress->addWidget(btnStop);
    layout->addLayout(progress);
    auto *details = new QHBoxLayout;
    details->addWidget(btnShowDetails);
    details->addWidget(btnHideDetails);
    layout->addLayout(details);
}

void TWebServiceForm::buildDetails()
{
    m_details = new TProductDetailsPanel(m_settings, m_prompts, this);
    // The panel asks for the product through this callback each time, so it always sees the
    // current m_current, nullptr included.
    m_details->setProductSource([this] { return m_current; });
    pnlDetails = m_details;
    connect(m_details, &TProductDetailsPanel::switchToggled, this, &TWebServiceForm::toggleSwitch);
    connect(m_details, &TProductDetailsPanel::allSwitchesSet, this, &TWebServiceForm::setAllSwitches);
    connect(m_details, &TProductDetailsPanel::commentStepped, this, &TWebServiceForm::stepComment);
    connect(m_details, &TProductDetailsPanel::controlsChanged, this, &TWebServiceForm::updateControls);
}

void TWebServiceForm::buildButtons()
{
    btnOk = new QPushButton(tr("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    // The tooltip gets only the part before '|'.
    btnOk->setToolTip(shortHint(
        tr("Pour prendre en compte les modifications puis relancer la création d'une\r\nnouvelle entrée dans la base, "
           "laissez appuyée les touches SHIFT ou CTRL \r\navant de cliquer sur ce bouton.\r\nLa touche CTRL permet de "
           "conserver les résultats de recherche actuels.|Fermeture de cette fenêtre et prise en compte des "
           "modifications")));
    btnOkAgain = new QPushButton(tr("OK"), this);
    btnOkAgain->setObjectName(QStringLiteral("btnOkAgain"));
    btnOkAgain->setToolTip(tr("Prise en compte des modifications puis réouverture de la fenêtre"));
    btnOkAgain->hide();
    btnCancel = new QPushButton(tr("Annuler"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnHelp = new QPushButton(tr("?"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    connect(btnOk, &QPushButton::clicked, this, &TWebServiceForm::accept);
    connect(btnOkAgain, &QPushButton::clicked, this,
            [this] { okAgain(QApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier)); });
    connect(btnCancel, &QPushButton::clicked, this, &TWebServiceForm::reject);
    connect(btnHelp, &QPushButton::clicked, this, [this] {
        // The help button shows OK's tooltip at OK's top-left corner.
        QToolTip::showText(btnOk->mapToGlobal(QPoint(0, 0)), btnOk->toolTip(), btnOk);
    });
}

void TWebServiceForm::placeButtons()
{
    const int okWidth = btnOk->sizeHint().width();
    const int cancelWidth = btnCancel->sizeHint().width();
    const int helpWidth = btnHelp->sizeHint().width();
    // Annuler follows OK after 4 pixels and "?" follows Annuler after 8; the row starts half of
    // what remains of the width after the three widths and 8 pixels: width 500 with buttons 80, 80
    // and 30 wide gives round((500 - 190 - 8) / 2) = 151.
    const int left = int(std::lround((width() - okWidth - cancelWidth - helpWidth - 8) / 2.0));
    const int top = 2;
    btnOk->setGeometry(left, top, okWidth, btnOk->sizeHint().height());
    // btnOkAgain takes OK's place, as showOkAgain keeps only one of the two visible.
    btnOkAgain->setGeometry(btnOk->geometry());
    btnCancel->setGeometry(left + okWidth + 4, top, cancelWidth, btnCancel->sizeHint().height());
    btnHelp->setGeometry(btnCancel->geometry().right() + 1 + 8, top, helpWidth, btnHelp->sizeHint().height());
}

// --- Opening -------------------------------------------------------------------------------------

void TWebServiceForm::prepareForAdd(const QString &artistName)
{
    m_addMode = true;
    setWindowTitle(tr("Ajout d'un nouveau film"));
    zdsCode->clear();
    zdsArtist->setText(artistName);
    zdsTitle->clear();
    // A given artist name makes showEvent search by artist as soon as the window appears.
    m_searchAtShow = !artistName.isEmpty();
    // Add mode lets several results be chosen at once.
    zdsMovies->setSelectionMode(QAbstractItemView::MultiSelection);
}

void TWebServiceForm::prepareForCompletion(const QString &caption, const QString &code, const QString &artist,
                                           const QString &title)
{
    m_addMode = false;
    m_searchAtShow = false;
    setWindowTitle(caption);
    zdsCode->setText(code);
    zdsArtist->setText(artist);
    zdsTitle->setText(title);
    zdsMovies->setSelectionMode(QAbstractItemView::SingleSelection);
}

void TWebServiceForm::showEvent(QShowEvent *event)
{
    TGradientDialog::showEvent(event);
    resetWindow();
    // The flag is read and cleared, so a later showing searches only if the settings ask for it.
    const bool searchForArtist = m_searchAtShow;
    m_searchAtShow = false;
    // With AutomaticSearch on, a search starts when the criterion in use is filled: the code for a
    // code search, the artist or the title otherwise.
    const bool automatic = m_settings.AutomaticSearch &&
                           (m_byCode ? !zdsCode->text().isEmpty()
                                     : !zdsArtist->text().isEmpty() || !zdsTitle->text().isEmpty());
    if (searchForArtist)
        setCriterion(false);
    if (searchForArtist || automatic)
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                newSearch();
        });
}

void TWebServiceForm::resetWindow()
{
    clearResults();
    m_session.clearProducts();
    showDetails(false);
    // The search goes by code when a code was given or the settings prefer it.
    setCriterion(!zdsCode->text().isEmpty() || m_settings.SearchByCode);
    lblCount->clear();
    lblPage->clear();
    pgbProgress->reset();
    clearDetails();

    m_siteMenu->check(m_settings);
    // The service gets this run's site, rates and XML setting each time the window opens.
    m_session.service().WebSite = m_session.site();
    m_session.service().LastRates = m_settings.LastRates;
    m_session.service().SaveXml = m_saveXml;
    zdsMovies->setSelectionMode(m_addMode ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    if (m_settings.DetailedMode)
        showDetails(true);
    m_details->paintSwitchLabels();
    showOkAgain(false);
    btnHelp->setVisible(m_addMode);
    (m_byCode ? zdsCode : zdsArtist)->setFocus();
    m_details->pcDetails->setCurrentIndex(0);
    // A source that cannot be asked says why at once; the menu offers the others.
    const QString problem = configurationProblem();
    // An empty problem clears the line; any other is escaped and shown in italics.
    lblPage->setText(problem.isEmpty() ? QString() : QStringLiteral("<i>%1</i>").arg(problem.toHtmlEscaped()));
    updateCaption();
    updateControls();
}

void TWebServiceForm::setCriterion(bool byCode)
{
    m_byCode = byCode;
    m_criteria->setByCode(byCode);
    updateControls();
}

void TWebServiceForm::showDetails(bool shown)
{
    // Only a change while the window is visible moves it; otherwise just the width and buttons
    // follow.
    const bool clicked = isVisible() && shown != m_detailsShown;
    m_detailsShown = shown;
    pnlDetails->setVisible(shown);
    const int newWidth = shown ? DetailsWidth : CompactWidth;
    setFixedWidth(newWidth);
    // A click keeps the right edge where it is.
    if (clicked)
        move(x() + (shown ? -DetailsShift : DetailsShift), y());
    btnShowDetails->setEnabled(!shown);
    btnHideDetails->setEnabled(shown);
    (shown ? btnHideDetails : btnShowDetails)->setFocus();
    placeButtons();
    // Opening the details on a current line refills them through selectResult.
    if (shown && clicked && zdsMovies->currentRow() >= 0)
        selectResult();
}

// --- Settings and requests -----------------------------------------------------------------------

bool TWebServiceForm::callService(const std::function<bool()> &request)
{
    // The stop state of the previous request is cleared, so a stop only ends the request it was
    // pressed for.
    m_session.resetStop();
    m_stopped = false;
    btnStop->setEnabled(true);
    // A range of 0..0 makes the bar show activity until showProgress sets real numbers.
    pgbProgress->setRange(0, 0);
    bool done = false;
    TBackgroundCall::run([&done, &request] { done = request(); });
    btnStop->setEnabled(false);
    pgbProgress->setRange(0, 100);
    pgbProgress->setValue(100);
    // A stopped request counts as failed even when it returned true.
    return done && !m_stopped;
}

void TWebServiceForm::stop()
{
    // runSearch reads this mark to report "Recherche interrompue" instead of the source's error.
    m_stopped = true;
    m_session.stop();
}

void TWebServiceForm::showProgress(qint64 received, qint64 total)
{
    // Progress that arrives after the work has ended is dropped, as the queued calls can land
    // late.
    if (!m_busy)
        return;
    // With an unknown total the maximum is twice what came so far, so the bar sits near half:
    // 307200 bytes received with a total of 0 give a range of 0..601 and a value of 300.
    const qint64 maximum = total > 0 ? total : std::max<qint64>(1, 2 * received);
    // The bar counts in kilobytes so that large transfers fit its range.
    pgbProgress->setRange(0, int(std::min<qint64>(maximum / 1024 + 1, INT_MAX)));
    pgbProgress->setValue(int(std::min<qint64>(received / 1024, pgbProgress->maximum())));
}

// --- Searching -----------------------------------------------------------------------------------

void TWebServiceForm::newSearch()
{
    if (m_busy)
        return;
    recordSelection();
    clearResults();
    m_session.clearProducts();
    runSearch(1);
}

void TWebServiceForm::showPage(int page)
{
    // A totalPages of 0 sets no upper bound.
    if (m_busy || page < 1 || (m_session.totalPages() > 0 && page > m_session.totalPages()))
        return;
    // Recording the selection first keeps the marks of the products on this page when another page
    // is shown.
    recordSelection();
    runSearch(page);
}

void TWebServiceForm::chooseSite(int index)
{
    // The index is clamped to the sites the session knows, so an index past the end chooses the
    // last site.
    m_settings.WebService = std::clamp(index, 0, TLookupSession::siteCount() - 1);
    m_settings.LookupSource = int(TLookupSourceKind::Service);
    m_siteMenu->check(m_settings);
    lblPage->clear();
    if (btnSearch->isEnabled())
        newSearch();
}

void TWebServiceForm::chooseSource(TLookupSourceKind kind)
{
    m_settings.LookupSource = int(kind);
    m_siteMenu->check(m_settings);
    QString token;
    // Only for TMDB with a configuration problem is the token callback asked; when it returns true
    // the token goes into the configuration, which also drops the shown product and results.
    if (kind == TLookupSourceKind::Tmdb && !source().configurationProblem().isEmpty() && m_tokenRequest &&
        m_tokenRequest(&token)) {
        TLookupConfiguration configuration = m_session.configuration();
        configuration.tmdbToken = token;
        setConfiguration(configuration);
        clearResults();
    }
    const QString problem = configurationProblem();
    lblPage->setText(problem.isEmpty() ? QString() : QStringLiteral("<i>%1</i>").arg(problem.toHtmlEscaped()));
    if (problem.isEmpty() && btnSearch->isEnabled())
        newSearch();
}

void TWebServiceForm::runSearch(int page)
{
    int results = 0;
    {
        // The guard ends at the closing brace, before the current row is set, so that the row
        // change handler below is free to fetch the first product.
        const TBusy busy(*this);
        m_session.applySettings();
        clearDetails();
        m_current = nullptr;
        zdsMovies->clear();
        m_session.clearResults();
        // The alternative mode is only ever turned on here.
        if (m_settings.ForceIeHttpMethod)
            m_session.service().AlternativeMode = true;
        m_session.service().setSignature(m_settings.SignatureAmazon);

        QString error;
        bool found = false;
        TLookupSource *source = m_session.searchSource(m_byCode, &error);
        if (source) {
            if (m_byCode) {
                const TWebServiceRules::CodeCriterion criterion = TWebServiceRules::codeCriterion(zdsCode->text());
                // An EAN code is written back in the form codeCriterion returns.
                if (criterion.isEan && criterion.code != zdsCode->text())
                    zdsCode->setText(criterion.code);
                const QString code = zdsCode->text();
                // The criteria are copied into the request, which then does not read the boxes
                // while it runs.
                found = callService([source, code, page] { return source->lookupCode(code, page); });
            } else {
                const QString artist = zdsArtist->text();
                const QString title = zdsTitle->text();
                found = callService([source, artist, title, page] { return source->search(artist, title, page); });
            }
            results = source->totalResults();
            error = m_stopped ? tr("Recherche interrompue") : source->lastError();
        }
        // Without a source, found stays false, so the test below never reads source.
        m_session.takeResults(source, found, page);
        const int totalPages = m_session.totalPages();
        if (!found || source->items().empty()) {
            results = 0;
            lblCount->setText(tr("Aucun film n'a été trouvé"));
            lblPage->setText(error.isEmpty() ? QString() : QStringLiteral("<i>%1</i>").arg(error.toHtmlEscaped()));
            (m_byCode ? zdsCode : zdsArtist)->setFocus();
        } else {
            // Each line names the director when the search did not name an artist.
            const bool withDirector = m_byCode || zdsArtist->text().isEmpty();
            // Signals are blocked so that filling and preselecting lines starts no fetch and no
            // caption update.
            const QSignalBlocker block(zdsMovies);
            const auto &found = m_session.results();
            for (int row = 0; row < int(found.size()); ++row) {
                auto *line = new QListWidgetItem(source->resultLine(*found.at(size_t(row)), withDirector), zdsMovies);
                const TCacheMovie *product = m_session.fetchedProduct(row);
                // A product already marked keeps its line selected, e.g. when coming back to a
                // page.
                if (m_addMode && product && product->selected)
                    line->setSelected(true);
            }
            // The source's total is kept unless the list shows more: a source reporting 0 with 20
            // lines gives 20.
            results = std::max(results, int(found.size()));
            lblCount->setText(tr("Nombre total de films trouvés : %1").arg(results));
            lblPage->setText(totalPages < 2 ? tr("Une seule page de résultat affichée")
                                            : tr("Page de résultat affichée : %1/%2").arg(page).arg(totalPages));
            // A single result in add mode is selected at once.
            if (found.size() == 1 && m_addMode)
                zdsMovies->item(0)->setSelected(true);
        }
    }
    if (zdsMovies->count() > 0) {
        zdsMovies->setFocus();
        // In add mode the current row moves without touching the selection, so the user's marks
        // stay.
        zdsMovies->setCurrentRow(0, m_addMode ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
        // If setting the row started no fetch, e.g. because the row did not change, the first
        // product is fetched here.
        if (!m_current)
            selectResult();
    }
    updateCaption();
    updateControls();
}

void TWebServiceForm::recordSelection()
{
    if (m_busy || zdsMovies->count() == 0)
        return;
    const TBusy busy(*this);
    zdsMovies->setUpdatesEnabled(false);
    // The shown product is remembered because fetching unfetched selected lines makes each of them
    // current in turn.
    TCacheMovie *shown = m_current;
    saveIntoProduct();
    for (int row = 0; row < zdsMovies->count(); ++row) {
        const bool selected = zdsMovies->item(row)->isSelected();
        TCacheMovie *product = m_session.fetchedProduct(row);
        if (selected) {
            if (!product) {
                // Each selected line not yet fetched is fetched, worked out through
                // fillFromProduct and saved back, so it is complete when taken.
                product = fetchProduct(row);
                m_current = product;
                fillFromProduct();
                saveIntoProduct();
            }
            product->selected = true;
        } else if (product) {
            product->selected = false;
        }
    }
    // The panel is refilled only when the loop replaced the shown product.
    if (m_current != shown) {
        m_current = shown;
        if (m_current)
            fillFromProduct();
        else
            clearDetails();
    }
    zdsMovies->setUpdatesEnabled(true);
}

void TWebServiceForm::selectResult()
{
    saveIntoProduct();
    const int row = zdsMovies->currentRow();
    if (QListWidgetItem *item = zdsMovies->item(row)) {
        // The list's tooltip shows the whole line when the line is wider than the list.
        const bool wide = QFontMetrics(zdsMovies->font()).horizontalAdvance(item->text()) > zdsMovies->viewport()->width();
        zdsMovies->setToolTip(wide ? item->text() : tr("Liste des films trouvés sur le web"));
    }
    // While busy, e.g. during recordSelection, only the tooltip and caption change.
    if (!m_busy && row >= 0) {
        const TBusy busy(*this);
        m_session.applySettings();
        m_current = fetchProduct(row);
        fillFromProduct();
    }
    updateCaption();
}

TCacheMovie *TWebServiceForm::fetchProduct(int row)
{
    // The session gets callService as the way to run its request, so a product fetch shares the
    // stop button and progress bar of a search.
    return m_session.product(row, [this](const std::function<bool()> &request) { return callService(request); });
}

QList<const TCacheMovie *> TWebServiceForm::chosenProducts() const
{
    return m_session.chosenProducts();
}

void TWebServiceForm::updateCaption()
{
    if (!m_addMode)
        return;
    // The count is the chosen products plus lines selected but not yet marked, minus marked lines
    // no longer selected: 2 chosen, one new selection and one deselection give 2.
    int chosen = int(chosenProducts().size());
    for (int row = 0; row < zdsMovies->count() && row < int(m_session.results().size()); ++row) {
        const TCacheMovie *product = m_session.fetchedProduct(row);
        const bool marked = product && product->selected;
        const bool selected = zdsMovies->item(row)->isSelected();
        if (selected && !marked)
            ++chosen;
        else if (!selected && marked)
            --chosen;
    }
    // Fewer than two gives the singular caption.
    setWindowTitle(chosen < 2 ? tr("Ajout d'un nouveau film") : tr("Ajout de %1 nouveaux films").arg(chosen));
}

// --- The product in the window -------------------------------------------------------------------

void TWebServiceForm::clearResults()
{
    m_current = nullptr;
    zdsMovies->clear();
    m_session.clearResults();
}

void TWebServiceForm::fillFromProduct()
{
    clearDetails();
    if (!m_current)
        return;
    TCacheMovie &product = *m_current;
    // Working out and downloading pictures happen only while the product is not yet visited;
    // saveInto marks it visited.
    if (!product.visited)
        product.workOut(m_findArtist);
    m_details->showProduct(product, m_session.currencySign());
    if (!product.visited && m_settings.Pictures)
        downloadPictures(product);
    m_details->frmPicture->load(product.localPictures, m_settings.cacheFolder());
    updateControls();
}

void TWebServiceForm::downloadPictures(TCacheMovie &product)
{
    const QString folder = m_settings.cacheFolder();
    const auto download = pictureDownloader(m_settings);
    bool fetched = false;
    // Each download first checks the session's stop, so Arrêter skips the remaining pictures;
    // fetched notes whether any picture came.
    callService([&product, &folder, &download, &fetched, this] {
        product.downloadPictures(folder, [&](const QString &url, const QString &target, QString *error) {
            if (m_session.stopRequested())
                return false;
            const bool done = download(url, target, error);
            fetched = fetched || done;
            return done;
        });
        return true;
    });
    // The bar is filled only when at least one picture was downloaded.
    if (fetched)
        pgbProgress->setValue(pgbProgress->maximum());
}

void TWebServiceForm::saveIntoProduct()
{
    if (m_current)
        m_details->saveInto(*m_current);
}

// --- Commands on the product ---------------------------------------------------------------------

void TWebServiceForm::stepComment(int delta)
{
    if (!m_current)
        return;
    const int index = m_current->reviewIndex + delta;
    // Steps outside 0..size-1 do nothing, e.g. "previous" at review 0 or any step with no reviews.
    if (index < 0 || index >= int(m_current->reviews.size()))
        return;
    // The boxes are saved into the product before the index moves and the panel is refilled from
    // it.
    saveIntoProduct();
    m_current->reviewIndex = index;
    fillFromProduct();
}

void TWebServiceForm::toggleSwitch(Switch which)
{
    // switchSetting returns a reference into the settings, so flipping it changes the setting
    // itself.
    bool &on = TWebServiceRules::switchSetting(m_settings, which);
    on = !on;
    // Switching pictures on fetches them only for a shown product with no local pictures but with
    // picture sets, and only when idle.
    if (which == Switch::Pictures && on && m_current && m_current->localPictures.isEmpty() &&
        m_current->hasPictureSets() && !m_busy) {
        const TBusy busy(*this);
        downloadPictures(*m_current);
        m_details->frmPicture->load(m_current->localPictures, m_settings.cacheFolder());
    }
    m_details->paintSwitchLabels();
}

void TWebServiceForm::setAllSwitches(bool on)
{
    TWebServiceRules::setAllSwitches(m_settings, on);
    m_details->paintSwitchLabels();
}

void TWebServiceForm::updateControls()
{
    // m_online, when set, replaces the reachability test of the source's address.
    const bool online = m_online ? m_online() : TOnlineIP::canReach(m_session.sourceAddress());
    const bool filled = m_byCode ? !zdsCode->text().isEmpty()
                                 : !zdsArtist->text().isEmpty() || !zdsTitle->text().isEmpty();
    btnSearch->setEnabled(!m_busy && online && filled);
    QPalette palette = zdsCode->palette();
    QString code = zdsCode->text();
    // The code box gets EanPassColor only while a code search could start and the code passes the
    // EAN check; otherwise the application's base colour.
    const bool passes = btnSearch->isEnabled() && m_byCode && PassesEanCheck(code);
    palette.setColor(QPalette::Base, passes ? EanPassColor : QApplication::palette().color(QPalette::Base));
    zdsCode->setPalette(palette);
    const int page = m_session.page();
    btnFirstPage->setEnabled(!m_busy && page > 1);
    btnPreviousPage->setEnabled(!m_busy && page > 1);
    // totalPages 0 disables Next and Last, as no page is below 0.
    btnNextPage->setEnabled(!m_busy && page < m_session.totalPages());
    btnLastPage->setEnabled(!m_busy && page < m_session.totalPages());
    const bool hasLine = zdsMovies->currentRow() >= 0;
    // OK needs a current line and no work under way.
    btnOk->setEnabled(hasLine && !m_busy);
    btnOkAgain->setEnabled(hasLine && !m_busy);
    btnOk->setDefault(hasLine);
    btnHelp->setVisible(m_addMode);
    m_details->updateButtons(m_current);
}

// --- Keys and closing ----------------------------------------------------------------------------

void TWebServiceForm::showOkAgain(bool on)
{
    // btnOkAgain shows only in add mode.
    m_okAgainShown = on && m_addMode;
    btnOk->setVisible(!m_okAgainShown);
    btnOkAgain->setVisible(m_okAgainShown);
}

void TWebServiceForm::keyPressEvent(QKeyEvent *event)
{
    // Holding Shift or Control swaps OK for btnOkAgain; releasing either swaps them back.
    if (event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control)
        showOkAgain(true);
    TGradientDialog::keyPressEvent(event);
}

void TWebServiceForm::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control)
        showOkAgain(false);
    TGradientDialog::keyReleaseEvent(event);
}

void TWebServiceForm::commitChosen(bool keepPictureSources)
{
    const QList<const TCacheMovie *> chosen = chosenProducts();
    if (m_addCommit && !chosen.isEmpty())
        m_addCommit(chosen, keepPictureSources);
    // A product added once is not added again by a later OK.
    m_session.unchoose();
}

void TWebServiceForm::okAgain(Qt::KeyboardModifiers modifiers)
{
    if (m_busy || !m_addMode)
        return;
    // Selected lines are fetched and marked before the chosen products are counted.
    recordSelection();
    if (chosenProducts().isEmpty()) {
        m_prompts.tell(TPromptKind::Information, tr("Merci de sélectionner au moins un film avant de valider cette fenêtre"));
        return;
    }
    // Control keeps the results and only clears the selection; Shift alone clears the criteria,
    // results and products.
    const bool keepResults = modifiers & Qt::ControlModifier;
    commitChosen(keepResults);
    if (keepResults) {
        zdsMovies->clearSelection();
        zdsMovies->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
        m_current = nullptr;
        clearDetails();
    } else {
        zdsCode->clear();
        zdsArtist->clear();
        zdsTitle->clear();
        clearResults();
        m_session.clearProducts();
        clearDetails();
        lblCount->clear();
        lblPage->clear();
    }
    showOkAgain(false);
    updateCaption();
    updateControls();
}

void TWebServiceForm::accept()
{
    if (m_busy)
        return;
    recordSelection();
    if (m_addMode && chosenProducts().isEmpty()) {
        m_prompts.tell(TPromptKind::Information, tr("Merci de sélectionner au moins un film avant de valider cette fenêtre"));
        return;
    }
    // In completion mode the boxes go into the shown product, which completion() reads afterwards.
    if (!m_addMode)
        saveIntoProduct();
    m_settings.SearchByCode = m_byCode;
    if (m_addMode)
        commitChosen(false);
    // Undoes the shift that toggling the details made when the details state differs from
    // DetailedMode.
    if (m_detailsShown != m_settings.DetailedMode)
        move(x() + (m_detailsShown ? DetailsShift : -DetailsShift), y());
    TGradientDialog::accept();
}

void TWebServiceForm::reject()
{
    if (m_busy) {
        // Escape or "Annuler" during a request stops the request first.
        stop();
        return;
    }
    m_settings.SearchByCode = m_byCode;
    if (m_detailsShown != m_settings.DetailedMode)
        move(x() + (m_detailsShown ? DetailsShift : -DetailsShift), y());
    TGradientDialog::reject();
}

TLookupCompletion TWebServiceForm::completion() const
{
    if (!m_current)
        return {};
    // The prices are read with the currency sign the panel shows.
    TLookupCompletion values = m_current->completion(m_settings, m_details->lblCurrency->text(), false);
    // The comment is the box's text, whatever review it came from.
    if (values.texts.contains(MovieCol::Comments))
        values.texts.insert(MovieCol::Comments, m_details->zdsComments->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    return values;
}
