#include "twebserviceform.h"

#include "tamazondimensions.h"
#include "tbackgroundcall.h"
#include "tconfiguration.h"
#include "tjsonlookupsource.h"
#include "tlookupsources.h"
#include "teancheck.h"
#include "tmovie.h"
#include "tonlineip.h"
#include "tmoviedisplaylines.h"
#include "tpictureframe.h"
#include "tpicturedownloader.h"
#include "ttexthelpers.h"
#include "tuserprompts.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

using TWebServiceRules::Switch;

namespace {

const QColor EanPassColor(179, 253, 168);
// How far the window's left edge moves when the details are shown or hidden.
constexpr int DetailsShift = 252;

struct SiteChoice
{
    const char *caption;
    TAmazonWebSite site;
};
// The WebService setting's order.
const SiteChoice Sites[] = {
    {"Amazon FR", TAmazonWebSite::wsFR}, {"Amazon US", TAmazonWebSite::wsUS}, {"Amazon UK", TAmazonWebSite::wsUK},
    {"Amazon CA", TAmazonWebSite::wsCA}, {"Amazon DE", TAmazonWebSite::wsDE}, {"Amazon IT", TAmazonWebSite::wsIT},
    {"Amazon ES", TAmazonWebSite::wsES},
};
constexpr int SiteCount = int(std::size(Sites));

QString shortHint(const QString &hint)
{
    return hint.section(QLatin1Char('|'), 0, 0);
}

} // namespace

// The busy mark and cursor of one search or selection; ended also when the work fails.
class TWebServiceForm::TBusy
{
public:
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
    : TGradientDialog(parent), m_settings(settings), m_prompts(prompts)
{
    setObjectName(QStringLiteral("TWebServiceForm"));
    setWindowTitle(tr("Ajout d'un nouveau film"));
    m_http.setCancelCheck([this] { return m_abort.load(); });
    // The user can stop a request sooner.
    m_http.setTimeoutSeconds(TAmazonWebService::AnswerTimeoutSeconds);
    m_http.setProgress([this](qint64 received, qint64 total) {
        QMetaObject::invokeMethod(this, [this, received, total] { showProgress(received, total); }, Qt::QueuedConnection);
    });
    setConfiguration(TLookupConfiguration());

    auto *left = new QWidget(this);
    left->setObjectName(QStringLiteral("pnlSearch"));
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    buildCriteria(left);
    buildResults(left);
    buildDetails();
    buildButtons();

    auto *top = new QHBoxLayout;
    left->setFixedWidth(CompactWidth - 16);
    top->addWidget(left);
    top->addWidget(pnlDetails, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("pnlButtons"));
    buttons->setMinimumHeight(btnOk->sizeHint().height() + 4);
    layout->addWidget(buttons);
    for (QPushButton *button : {btnOk, btnOkAgain, btnCancel, btnHelp})
        button->setParent(buttons);
    setFixedWidth(DetailsWidth);
    resize(DetailsWidth, 560);
}

TWebServiceForm::~TWebServiceForm()
{
    // The products point at the service; the results go first.
    m_current = nullptr;
    m_cache.clear();
    m_results.clear();
}

void TWebServiceForm::setConfiguration(const TLookupConfiguration &configuration)
{
    // The results and products of the previous sources go with them.
    m_current = nullptr;
    m_cache.clear();
    m_results.clear();
    m_resultSource = nullptr;
    m_configuration = configuration;
    m_service = std::make_unique<TAmazonWebService>(configuration);
    m_service->Http = &m_http;
    if (m_service->IeHttp)
        m_service->IeHttp->setTimeoutSeconds(TAmazonWebService::AnswerTimeoutSeconds);
    m_service->ItemSearch = TAmazonItemSearch::isDVD;
    m_service->SearchGroup = TAmazonResponseGroup::rgSmall;
    m_service->ResultGroup = TAmazonResponseGroup::rgMedium;
    m_service->MainLength = TAmazonLengthUnit::mlMillimeter;
    m_service->MainWeight = TAmazonWeightUnit::mwGram;
    m_service->SaveXmlFolder = m_settings.programFolder;
    for (const TLookupSourceKind kind : {TLookupSourceKind::Wikidata, TLookupSourceKind::Tmdb, TLookupSourceKind::Service}) {
        std::unique_ptr<TLookupSource> &source = m_sources.at(size_t(kind));
        source = TLookupSources::make(kind, configuration, *m_service);
        source->setHttp(&m_http);
        if (auto *json = dynamic_cast<TJsonLookupSource *>(source.get()))
            json->setStopCheck([this] { return m_abort.load(); });
    }
}

TLookupSource &TWebServiceForm::sourceOf(TLookupSourceKind kind)
{
    return *m_sources.at(size_t(kind));
}

TLookupSource &TWebServiceForm::source()
{
    return sourceOf(TLookupSources::fromSetting(m_settings.LookupSource));
}

QString TWebServiceForm::configurationProblem()
{
    m_service->WebSite = site();
    return source().configurationProblem();
}

void TWebServiceForm::buildCriteria(QWidget *left)
{
    auto *group = new QGroupBox(tr("Recherche"), left);
    group->setObjectName(QStringLiteral("grpSearch"));
    auto *grid = new QGridLayout(group);
    auto *criteria = new QGroupBox(tr("Critères"), group);
    criteria->setObjectName(QStringLiteral("rgCriteria"));
    auto *criteriaLayout = new QHBoxLayout(criteria);
    rbCode = new QRadioButton(tr("Code EAN"), criteria);
    rbCode->setObjectName(QStringLiteral("rbCode"));
    rbArtist = new QRadioButton(tr("Artiste && Titre"), criteria);
    rbArtist->setObjectName(QStringLiteral("rbArtist"));
    auto *choice = new QButtonGroup(criteria);
    choice->addButton(rbCode);
    choice->addButton(rbArtist);
    criteriaLayout->addWidget(rbCode);
    criteriaLayout->addWidget(rbArtist);
    grid->addWidget(criteria, 0, 0, 1, 2);
    connect(rbCode, &QRadioButton::toggled, this, [this](bool on) { setCriterion(on); });

    const auto box = [group](const char *name) {
        auto *edit = new QLineEdit(group);
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    zdsCode = box("zdsCode");
    zdsCode->setToolTip(tr("Code associé au film (EAN, ASIN...)"));
    m_codeLabel = new QLabel(tr("Code"), group);
    m_codeLabel->setBuddy(zdsCode);
    m_codeInfo = new QLabel(tr("Vous pouvez rechercher un film en utilisant son code barre (EAN) ou sa référence Amazon (ASIN)"), group);
    m_codeInfo->setWordWrap(true);
    zdsArtist = box("zdsArtist");
    m_artistLabel = new QLabel(tr("Artiste"), group);
    zdsTitle = box("zdsTitle");
    m_titleLabel = new QLabel(tr("Titre"), group);
    grid->addWidget(m_codeLabel, 1, 0);
    grid->addWidget(zdsCode, 1, 1);
    grid->addWidget(m_codeInfo, 2, 0, 1, 2);
    grid->addWidget(m_artistLabel, 3, 0);
    grid->addWidget(zdsArtist, 3, 1);
    grid->addWidget(m_titleLabel, 4, 0);
    grid->addWidget(zdsTitle, 4, 1);
    for (QLineEdit *edit : {zdsCode, zdsArtist, zdsTitle}) {
        connect(edit, &QLineEdit::textEdited, this, [this] {
            // Typing a new criterion leaves the current result.
            zdsMovies->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
            updateControls();
        });
        connect(edit, &QLineEdit::textChanged, this, &TWebServiceForm::updateControls);
        connect(edit, &QLineEdit::returnPressed, this, [this] {
            if (btnSearch->isEnabled())
                newSearch();
        });
    }

    btnSearch = new QToolButton(group);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    btnSearch->setText(tr("Lancer la recherche"));
    btnSearch->setToolButtonStyle(Qt::ToolButtonTextOnly);
    btnSearch->setPopupMode(QToolButton::MenuButtonPopup);
    m_siteMenu = new QMenu(btnSearch);
    m_siteMenu->setObjectName(QStringLiteral("mnpSites"));
    auto *sites = new QActionGroup(m_siteMenu);
    for (const TLookupSourceKind kind : {TLookupSourceKind::Wikidata, TLookupSourceKind::Tmdb}) {
        QAction *action = m_siteMenu->addAction(TLookupSources::name(kind));
        action->setCheckable(true);
        sites->addAction(action);
        connect(action, &QAction::triggered, this, [this, kind] { chooseSource(kind); });
        m_sourceActions.append(action);
    }
    m_siteMenu->addSeparator();
    for (int i = 0; i < SiteCount; ++i) {
        QAction *action = m_siteMenu->addAction(QLatin1String(Sites[i].caption));
        action->setCheckable(true);
        sites->addAction(action);
        connect(action, &QAction::triggered, this, [this, i] { chooseSite(i); });
        m_siteActions.append(action);
    }
    btnSearch->setMenu(m_siteMenu);
    connect(btnSearch, &QToolButton::clicked, this, &TWebServiceForm::newSearch);
    grid->addWidget(btnSearch, 5, 0, 1, 2);
    left->layout()->addWidget(group);
}

void TWebServiceForm::buildResults(QWidget *left)
{
    zdsMovies = new QListWidget(left);
    zdsMovies->setObjectName(QStringLiteral("zdsMovies"));
    zdsMovies->setToolTip(tr("Liste des films trouvés sur le web"));
    connect(zdsMovies, &QListWidget::currentRowChanged, this, [this](int row) {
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
    connect(btnPreviousPage, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(btnNextPage, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(btnLastPage, &QPushButton::clicked, this, [this] { showPage(m_totalPages); });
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

QLineEdit *TWebServiceForm::detailBox(const char *name, int cell, const QString &hint)
{
    auto *edit = new QLineEdit(pnlDetails);
    edit->setObjectName(QLatin1String(name));
    if (const int limit = TMovie::maxLength(cell); limit > 0)
        edit->setMaxLength(limit);
    if (!hint.isEmpty())
        edit->setToolTip(hint);
    return edit;
}

QLabel *TWebServiceForm::switchLabel(const QString &caption, Switch which, QWidget *buddy)
{
    auto *label = new QLabel(caption, buddy ? buddy->parentWidget() : pnlDetails);
    label->setBuddy(buddy);
    m_switchLabels[int(which)].append(label);
    if (buddy)
        attachSwitchMenu(buddy, which);
    return label;
}

void TWebServiceForm::attachSwitchMenu(QWidget *box, Switch which)
{
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this, [this, box, which](const QPoint &at) {
        std::unique_ptr<QMenu> menu;
        if (auto *edit = qobject_cast<QLineEdit *>(box))
            menu.reset(edit->createStandardContextMenu());
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(box))
            menu.reset(memo->createStandardContextMenu());
        else
            menu = std::make_unique<QMenu>();
        if (auto *list = qobject_cast<QListWidget *>(box)) {
            menu->addAction(tr("Effacer tout"), this, [this, list] {
                if (!m_current)
                    return;
                if (list == zdsArtists) {
                    for (QStringList *cast : {&m_current->castLastNames, &m_current->castFirstNames,
                                              &m_current->castNickNames, &m_current->castRoles,
                                              &m_current->castCharacters})
                        cast->clear();
                } else if (list == zdsLanguages) {
                    m_current->audioLanguages.clear();
                    m_current->audioFormats.clear();
                } else {
                    m_current->subtitles.clear();
                }
                showLists();
            });
        }
        if (box == frmPicture) {
            menu->addAction(tr("Inverser la liste des images"), this, [this] {
                if (!m_current)
                    return;
                std::reverse(m_current->localPictures.begin(), m_current->localPictures.end());
                frmPicture->load(m_current->localPictures, m_settings.cacheFolder());
            });
        }
        if (box == zdsMovieTitle) {
            menu->addSeparator();
            const char *styles[] = {QT_TR_NOOP("C&lassique"), QT_TR_NOOP("&Majuscule"), QT_TR_NOOP("M&inuscule"),
                                    QT_TR_NOOP("Mi&xte")};
            for (int style = 0; style < 4; ++style)
                menu->addAction(tr(styles[style]), this, [this, style] { applyTitleCase(style); });
        }
        addSwitchActions(menu.get(), which);
        menu->exec(box->mapToGlobal(at));
    });
}

void TWebServiceForm::addSwitchActions(QMenu *menu, Switch which)
{
    menu->addSeparator();
    if (int(which) >= 0) {
        QAction *ignore = menu->addAction(tr("Ignorer ce champ"), this, [this, which] { toggleSwitch(which); });
        ignore->setCheckable(true);
        ignore->setChecked(!TWebServiceRules::switchOn(m_settings, which));
    }
    menu->addAction(tr("Ignorer tous les champs"), this, [this] { setAllSwitches(false); });
    menu->addAction(tr("Accepter tous les champs"), this, [this] { setAllSwitches(true); });
}

void TWebServiceForm::buildDetails()
{
    pnlDetails = new QWidget(this);
    pnlDetails->setObjectName(QStringLiteral("pnlDetails"));
    pcDetails = new QTabWidget(pnlDetails);
    pcDetails->setObjectName(QStringLiteral("pcDetails"));
    auto *general = new QWidget;
    general->setObjectName(QStringLiteral("tsGeneral"));
    auto *details = new QWidget;
    details->setObjectName(QStringLiteral("tsDetails"));
    pcDetails->addTab(general, tr("Général"));
    pcDetails->addTab(details, tr("Détails"));
    auto *panelLayout = new QVBoxLayout(pnlDetails);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(pcDetails);

    // Boxes are created on the details panel and moved into their page's layout.
    using namespace MovieCol;
    zdsMovieTitle = detailBox("zdsMovieTitle", Title);
    zdsLastName = detailBox("zdsLastName", LastName);
    zdsFirstName = detailBox("zdsFirstName", FirstName);
    zdsNickName = detailBox("zdsNickName", NickName);
    zdsMediaType = detailBox("zdsMediaType", MediaType);
    zdsCharacteristics = detailBox("zdsCharacteristics", Characteristics);
    zdsMovieCode = detailBox("zdsMovieCode", Code);
    zdsDuration = detailBox("zdsDuration", Duration);
    zdsRegionCode = detailBox("zdsRegionCode", RegionCode);
    zdsTheatricalYear = detailBox("zdsTheatricalYear", TheatricalYear);
    zdsPublishedYear = detailBox("zdsPublishedYear", PublishedYear);
    zdsPublisher = detailBox("zdsPublisher", Publisher);
    zdsCost = detailBox("zdsCost", Cost);
    zdsAspectRatio = detailBox("zdsAspectRatio", AspectRatio);
    zdsDimensions = detailBox("zdsDimensions", Dimensions);
    zdsWeight = detailBox("zdsWeight", Weight);
    zdsLink = detailBox("zdsLink", Link, tr("URL de la page du film sur Amazon"));
    zdsDiscNb = detailBox("zdsDiscNb", DiscNb);
    zdsComments = new QPlainTextEdit(pnlDetails);
    zdsComments->setObjectName(QStringLiteral("zdsComments"));
    const auto list = [this](const char *name) {
        auto *box = new QListWidget(pnlDetails);
        box->setObjectName(QLatin1String(name));
        return box;
    };
    zdsArtists = list("zdsArtists");
    zdsLanguages = list("zdsLanguages");
    zdsSubtitles = list("zdsSubtitles");
    frmPicture = new TPictureFrame(pnlDetails);
    frmPicture->setObjectName(QStringLiteral("frmPicture"));
    TPanelContext context;
    context.settings = &m_settings;
    context.prompts = &m_prompts;
    frmPicture->setContext(context);
    frmPicture->setEditMode(false);

    const auto toolButton = [this](const char *name, const QString &text, const QString &hint) {
        auto *button = new QToolButton(pnlDetails);
        button->setObjectName(QLatin1String(name));
        button->setText(text);
        button->setToolTip(hint);
        return button;
    };
    btnSwitchNames = toolButton("btnSwitchNames", QStringLiteral("<>"), tr("Intervertit le nom et le prénom du réalisateur"));
    btnRestoreNames = toolButton("btnRestoreNames", QStringLiteral("<->"), tr("Restituer/éclater le nom et le prénom"));
    btnPreviousComment = toolButton("btnPreviousComment", QStringLiteral("<"), tr("Voir le commentaire précédent"));
    btnNextComment = toolButton("btnNextComment", QStringLiteral(">"), tr("Voir le commentaire suivant"));
    connect(btnSwitchNames, &QToolButton::clicked, this, &TWebServiceForm::switchDirectorNames);
    connect(btnRestoreNames, &QToolButton::clicked, this, &TWebServiceForm::restoreOrSplitDirectorName);
    connect(btnPreviousComment, &QToolButton::clicked, this, [this] { stepComment(-1); });
    connect(btnNextComment, &QToolButton::clicked, this, [this] { stepComment(1); });
    btnLink = new QPushButton(tr("Voir la page web"), pnlDetails);
    btnLink->setObjectName(QStringLiteral("btnLink"));
    connect(btnLink, &QPushButton::clicked, this, [this] { QDesktopServices::openUrl(QUrl(zdsLink->text())); });
    connect(zdsLink, &QLineEdit::textChanged, this, &TWebServiceForm::updateControls);

    // The director and title are always taken: their menus only offer the switches of all fields.
    const auto untied = static_cast<Switch>(-1);
    auto *page = new QGridLayout(general);
    int row = 0;
    const auto add = [&page, &row](QWidget *label, QWidget *box, QWidget *extra = nullptr) {
        page->addWidget(label, row, 0);
        page->addWidget(box, row, 1, 1, extra ? 1 : 2);
        if (extra)
            page->addWidget(extra, row, 2);
        ++row;
    };
    add(switchLabel(tr("Titre"), untied, zdsMovieTitle), zdsMovieTitle);
    auto *names = new QHBoxLayout;
    names->addWidget(btnSwitchNames);
    names->addWidget(btnRestoreNames);
    add(switchLabel(tr("Nom"), untied, zdsLastName), zdsLastName);
    add(switchLabel(tr("Prénom"), untied, zdsFirstName), zdsFirstName);
    page->addLayout(names, row - 2, 2, 2, 1);
    add(switchLabel(tr("Surnom"), untied, zdsNickName), zdsNickName);
    add(switchLabel(tr("Support"), Switch::Format, zdsMediaType), zdsMediaType);
    add(switchLabel(tr("Caractéristiques"), Switch::Characteristics, zdsCharacteristics), zdsCharacteristics);
    add(switchLabel(tr("Code"), Switch::EANCode, zdsMovieCode), zdsMovieCode);
    add(switchLabel(tr("Durée"), Switch::Duration, zdsDuration), zdsDuration, switchLabel(tr("mn"), Switch::Duration, nullptr));
    add(switchLabel(tr("Région"), Switch::RegionCode, zdsRegionCode), zdsRegionCode);
    add(switchLabel(tr("Année de sortie"), Switch::TheatricalYear, zdsTheatricalYear), zdsTheatricalYear);
    add(switchLabel(tr("Année de parution"), Switch::PublisherYear, zdsPublishedYear), zdsPublishedYear);
    add(switchLabel(tr("Studio"), Switch::Publisher, zdsPublisher), zdsPublisher);
    lblCurrency = switchLabel(QString(), Switch::Cost, nullptr);
    lblCurrency->setObjectName(QStringLiteral("lblCurrency"));
    add(switchLabel(tr("Prix"), Switch::Cost, zdsCost), zdsCost, lblCurrency);
    lblComments = switchLabel(tr("Commentaire"), Switch::Comments, zdsComments);
    lblComments->setObjectName(QStringLiteral("lblComments"));
    auto *comments = new QHBoxLayout;
    comments->addWidget(lblComments, 1);
    comments->addWidget(btnPreviousComment);
    comments->addWidget(btnNextComment);
    page->addLayout(comments, row++, 0, 1, 3);
    page->addWidget(zdsComments, row++, 0, 1, 3);

    auto *more = new QGridLayout(details);
    row = 0;
    more->addWidget(switchLabel(tr("Artistes"), Switch::Artists, zdsArtists), row++, 0, 1, 3);
    more->addWidget(listGroup(List::Artists), row++, 0, 1, 3);
    const auto addMore = [&more, &row](QWidget *label, QWidget *box, QWidget *extra = nullptr) {
        more->addWidget(label, row, 0);
        more->addWidget(box, row, 1, 1, extra ? 1 : 2);
        if (extra)
            more->addWidget(extra, row, 2);
        ++row;
    };
    addMore(switchLabel(tr("Rapport de forme"), Switch::AspectRatio, zdsAspectRatio), zdsAspectRatio);
    lblDimensionsUnit = switchLabel(QString(), Switch::Dimensions, nullptr);
    lblDimensionsUnit->setObjectName(QStringLiteral("lblDimensionsUnit"));
    addMore(switchLabel(tr("Dimensions"), Switch::Dimensions, zdsDimensions), zdsDimensions, lblDimensionsUnit);
    lblWeightUnit = switchLabel(QString(), Switch::Weight, nullptr);
    lblWeightUnit->setObjectName(QStringLiteral("lblWeightUnit"));
    addMore(switchLabel(tr("Poids"), Switch::Weight, zdsWeight), zdsWeight, lblWeightUnit);
    addMore(switchLabel(tr("Lien"), Switch::Links, zdsLink), zdsLink, btnLink);
    addMore(switchLabel(tr("Nombre de disques"), Switch::DiscNb, zdsDiscNb), zdsDiscNb);
    more->addWidget(switchLabel(tr("Langues"), Switch::Languages, zdsLanguages), row, 0);
    more->addWidget(switchLabel(tr("Sous-titres"), Switch::Subtitles, zdsSubtitles), row++, 1, 1, 2);
    more->addWidget(listGroup(List::Languages), row, 0);
    more->addWidget(listGroup(List::Subtitles), row++, 1, 1, 2);
    more->addWidget(switchLabel(tr("Images"), Switch::Pictures, frmPicture), row++, 0, 1, 3);
    more->addWidget(frmPicture, row++, 0, 1, 3);
}

QWidget *TWebServiceForm::listGroup(List list)
{
    auto *group = new QWidget(pnlDetails);
    auto *layout = new QHBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    QListWidget *box = listBox(list);
    layout->addWidget(box, 1);
    auto *buttons = new QVBoxLayout;
    const QString names[] = {QStringLiteral("Add"), QStringLiteral("Remove"), QStringLiteral("Up"), QStringLiteral("Down")};
    const QString texts[] = {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("^"), QStringLiteral("v")};
    const QString hints[] = {tr("Ajouter"), tr("Supprimer"), tr("Monter"), tr("Descendre")};
    const QString listName = list == List::Artists ? QStringLiteral("Artist")
                             : list == List::Languages ? QStringLiteral("Language")
                                                       : QStringLiteral("Subtitle");
    for (int i = 0; i < 4; ++i) {
        auto *button = new QPushButton(texts[i], group);
        button->setObjectName(QStringLiteral("btn") + names[i] + listName);
        button->setToolTip(hints[i]);
        button->setFixedWidth(24);
        buttons->addWidget(button);
        m_listButtons.insert(int(list) * 4 + i, button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(listButton(list, 0), &QPushButton::clicked, this, [this, list] { addListEntry(list); });
    connect(listButton(list, 1), &QPushButton::clicked, this, [this, list] { removeListEntry(list); });
    connect(listButton(list, 2), &QPushButton::clicked, this, [this, list] { moveListEntry(list, true); });
    connect(listButton(list, 3), &QPushButton::clicked, this, [this, list] { moveListEntry(list, false); });
    connect(box, &QListWidget::itemDoubleClicked, this, [this, list, box] { editListEntry(list, box->currentRow()); });
    connect(box, &QListWidget::currentRowChanged, this, &TWebServiceForm::updateControls);
    return group;
}

QListWidget *TWebServiceForm::listBox(List list) const
{
    switch (list) {
    case List::Artists: return zdsArtists;
    case List::Languages: return zdsLanguages;
    case List::Subtitles: break;
    }
    return zdsSubtitles;
}

int TWebServiceForm::entryCount(List list) const
{
    if (!m_current)
        return 0;
    switch (list) {
    case List::Artists: return int(m_current->castLastNames.size());
    case List::Languages: return int(m_current->audioLanguages.size());
    case List::Subtitles: break;
    }
    return int(m_current->subtitles.size());
}

void TWebServiceForm::addListEntry(List list)
{
    if (!m_current)
        return;
    TCacheMovie &product = *m_current;
    switch (list) {
    case List::Artists: {
        TMovieArtistEntry entry;
        if (!m_listEditors.artist || !m_listEditors.artist(entry, this))
            return;
        product.castLastNames.append(entry.lastName);
        product.castFirstNames.append(entry.firstName);
        product.castNickNames.append(entry.nickName);
        product.castRoles.append(entry.role);
        product.castCharacters.append(entry.character);
        break;
    }
    case List::Languages: {
        QString language, format;
        if (!m_listEditors.language || !m_listEditors.language(language, format, this) || language.isEmpty())
            return;
        product.audioLanguages.append(language);
        product.audioFormats.append(format);
        break;
    }
    case List::Subtitles: {
        QString subtitle;
        if (!m_listEditors.subtitle || !m_listEditors.subtitle(subtitle, this) || subtitle.isEmpty())
            return;
        product.subtitles.append(subtitle);
        break;
    }
    }
    showLists();
    listBox(list)->setCurrentRow(entryCount(list) - 1);
}

void TWebServiceForm::editListEntry(List list, int row)
{
    if (!m_current || row < 0 || row >= entryCount(list))
        return;
    TCacheMovie &product = *m_current;
    switch (list) {
    case List::Artists: {
        TMovieArtistEntry entry{product.castLastNames.at(row), product.castFirstNames.value(row),
                                product.castNickNames.value(row), product.castRoles.value(row),
                                product.castCharacters.value(row)};
        if (!m_listEditors.artist || !m_listEditors.artist(entry, this))
            return;
        product.castLastNames[row] = entry.lastName;
        product.castFirstNames[row] = entry.firstName;
        product.castNickNames[row] = entry.nickName;
        product.castRoles[row] = entry.role;
        product.castCharacters[row] = entry.character;
        break;
    }
    case List::Languages: {
        QString language = product.audioLanguages.at(row);
        QString format = product.audioFormats.value(row);
        if (!m_listEditors.language || !m_listEditors.language(language, format, this) || language.isEmpty())
            return;
        product.audioLanguages[row] = language;
        product.audioFormats[row] = format;
        break;
    }
    case List::Subtitles: {
        QString subtitle = product.subtitles.at(row);
        if (!m_listEditors.subtitle || !m_listEditors.subtitle(subtitle, this) || subtitle.isEmpty())
            return;
        product.subtitles[row] = subtitle;
        break;
    }
    }
    showLists();
    listBox(list)->setCurrentRow(row);
}

void TWebServiceForm::removeListEntry(List list)
{
    const int row = listBox(list)->currentRow();
    if (!m_current || row < 0 || row >= entryCount(list))
        return;
    TCacheMovie &product = *m_current;
    switch (list) {
    case List::Artists:
        for (QStringList *cast : {&product.castLastNames, &product.castFirstNames, &product.castNickNames,
                                  &product.castRoles, &product.castCharacters})
            cast->removeAt(row);
        break;
    case List::Languages:
        product.audioLanguages.removeAt(row);
        product.audioFormats.removeAt(row);
        break;
    case List::Subtitles:
        product.subtitles.removeAt(row);
        break;
    }
    showLists();
    listBox(list)->setCurrentRow(std::min(row, entryCount(list) - 1));
}

void TWebServiceForm::moveListEntry(List list, bool up)
{
    const int row = listBox(list)->currentRow();
    const int target = up ? row - 1 : row + 1;
    if (!m_current || row < 0 || target < 0 || target >= entryCount(list))
        return;
    TCacheMovie &product = *m_current;
    QList<QStringList *> lists;
    switch (list) {
    case List::Artists:
        lists = {&product.castLastNames, &product.castFirstNames, &product.castNickNames, &product.castRoles,
                 &product.castCharacters};
        break;
    case List::Languages:
        lists = {&product.audioLanguages, &product.audioFormats};
        break;
    case List::Subtitles:
        lists = {&product.subtitles};
        break;
    }
    for (QStringList *values : lists) {
        if (target < values->size() && row < values->size())
            values->swapItemsAt(row, target);
    }
    showLists();
    listBox(list)->setCurrentRow(target);
}

void TWebServiceForm::buildButtons()
{
    btnOk = new QPushButton(tr("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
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
        QToolTip::showText(btnOk->mapToGlobal(QPoint(0, 0)), btnOk->toolTip(), btnOk);
    });
}

void TWebServiceForm::placeButtons()
{
    const int okWidth = btnOk->sizeHint().width();
    const int cancelWidth = btnCancel->sizeHint().width();
    const int helpWidth = btnHelp->sizeHint().width();
    const int left = int(std::lround((width() - okWidth - cancelWidth - helpWidth - 8) / 2.0));
    const int top = 2;
    btnOk->setGeometry(left, top, okWidth, btnOk->sizeHint().height());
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
    m_searchAtShow = !artistName.isEmpty();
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
    const bool searchForArtist = m_searchAtShow;
    m_searchAtShow = false;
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
    m_cache.clear();
    showDetails(false);
    setCriterion(!zdsCode->text().isEmpty() || m_settings.SearchByCode);
    lblCount->clear();
    lblPage->clear();
    pgbProgress->reset();
    clearDetails();

    checkSiteMenu();
    m_service->WebSite = site();
    m_service->LastRates = m_settings.LastRates;
    m_service->SaveXml = m_saveXml;
    zdsMovies->setSelectionMode(m_addMode ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    if (m_settings.DetailedMode)
        showDetails(true);
    paintSwitchLabels();
    showOkAgain(false);
    btnHelp->setVisible(m_addMode);
    (m_byCode ? zdsCode : zdsArtist)->setFocus();
    pcDetails->setCurrentIndex(0);
    // A source that cannot be asked says why at once; the menu offers the others.
    const QString problem = configurationProblem();
    lblPage->setText(problem.isEmpty() ? QString() : QStringLiteral("<i>%1</i>").arg(problem.toHtmlEscaped()));
    updateCaption();
    updateControls();
}

void TWebServiceForm::checkSiteMenu()
{
    const TLookupSourceKind kind = TLookupSources::fromSetting(m_settings.LookupSource);
    if (kind == TLookupSourceKind::Service)
        m_siteActions.at(std::clamp(m_settings.WebService, 0, SiteCount - 1))->setChecked(true);
    else
        m_sourceActions.at(int(kind))->setChecked(true);
}

void TWebServiceForm::setCriterion(bool byCode)
{
    m_byCode = byCode;
    const QSignalBlocker blockCode(rbCode);
    const QSignalBlocker blockArtist(rbArtist);
    rbCode->setChecked(byCode);
    rbArtist->setChecked(!byCode);
    for (QWidget *widget : {static_cast<QWidget *>(zdsCode), static_cast<QWidget *>(m_codeLabel),
                            static_cast<QWidget *>(m_codeInfo)}) {
        widget->setVisible(byCode);
        widget->setEnabled(byCode);
    }
    for (QWidget *widget : {static_cast<QWidget *>(zdsArtist), static_cast<QWidget *>(zdsTitle),
                            static_cast<QWidget *>(m_artistLabel), static_cast<QWidget *>(m_titleLabel)}) {
        widget->setVisible(!byCode);
        widget->setEnabled(!byCode);
    }
    updateControls();
}

void TWebServiceForm::showDetails(bool shown)
{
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
    if (shown && clicked && zdsMovies->currentRow() >= 0)
        selectResult();
}

// --- Settings and requests -----------------------------------------------------------------------

TAmazonWebSite TWebServiceForm::site() const
{
    return Sites[std::clamp(m_settings.WebService, 0, SiteCount - 1)].site;
}

TAmazonMainCurrency TWebServiceForm::mainCurrency() const
{
    switch (m_settings.MainCurrency) {
    case 0: return TAmazonMainCurrency::mcEUR;
    case 1: return TAmazonMainCurrency::mcUSD;
    case 2: return TAmazonMainCurrency::mcJPY;
    case 3: return TAmazonMainCurrency::mcGBP;
    case 4: return TAmazonMainCurrency::mcCND;
    case 5: return TAmazonMainCurrency::mcFRF;
    default: break;
    }
    // The site's own currency; the Italian and Spanish sites sell in euros.
    switch (site()) {
    case TAmazonWebSite::wsUS: return TAmazonMainCurrency::mcUSD;
    case TAmazonWebSite::wsUK: return TAmazonMainCurrency::mcGBP;
    case TAmazonWebSite::wsCA: return TAmazonMainCurrency::mcCND;
    default: return TAmazonMainCurrency::mcEUR;
    }
}

QString TWebServiceForm::currencySign() const
{
    return TAmazonCurrency::sign(mainCurrency());
}

void TWebServiceForm::applySettings()
{
    m_service->WebSite = site();
    m_service->MainCurrency = mainCurrency();
    m_http.setProxy(TProxySettings::fromConfiguration(m_settings));
    if (m_service->IeHttp)
        m_service->IeHttp->setProxyCredentials(m_settings.ProxyUser, m_settings.ProxyPassword);
}

bool TWebServiceForm::callService(const std::function<bool()> &request)
{
    m_abort = false;
    m_stopped = false;
    btnStop->setEnabled(true);
    pgbProgress->setRange(0, 0);
    bool done = false;
    TBackgroundCall::run([&done, &request] { done = request(); });
    btnStop->setEnabled(false);
    pgbProgress->setRange(0, 100);
    pgbProgress->setValue(100);
    return done && !m_stopped;
}

void TWebServiceForm::stop()
{
    m_stopped = true;
    m_abort = true;
}

void TWebServiceForm::showProgress(qint64 received, qint64 total)
{
    if (!m_busy)
        return;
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
    m_cache.clear();
    runSearch(1);
}

void TWebServiceForm::showPage(int page)
{
    if (m_busy || page < 1 || (m_totalPages > 0 && page > m_totalPages))
        return;
    recordSelection();
    runSearch(page);
}

void TWebServiceForm::chooseSite(int index)
{
    m_settings.WebService = std::clamp(index, 0, SiteCount - 1);
    m_settings.LookupSource = int(TLookupSourceKind::Service);
    checkSiteMenu();
    lblPage->clear();
    if (btnSearch->isEnabled())
        newSearch();
}

void TWebServiceForm::chooseSource(TLookupSourceKind kind)
{
    m_settings.LookupSource = int(kind);
    checkSiteMenu();
    QString token;
    if (kind == TLookupSourceKind::Tmdb && !source().configurationProblem().isEmpty() && m_tokenRequest &&
        m_tokenRequest(&token)) {
        TLookupConfiguration configuration = m_configuration;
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
        const TBusy busy(*this);
        applySettings();
        clearDetails();
        m_current = nullptr;
        zdsMovies->clear();
        m_results.clear();
        if (m_settings.ForceIeHttpMethod)
            m_service->AlternativeMode = true;
        m_service->setSignature(m_settings.SignatureAmazon);

        QString error;
        bool found = false;
        TLookupSource *source = searchSource(&error);
        if (source) {
            if (m_byCode) {
                const TWebServiceRules::CodeCriterion criterion = TWebServiceRules::codeCriterion(zdsCode->text());
                if (criterion.isEan && criterion.code != zdsCode->text())
                    zdsCode->setText(criterion.code);
                const QString code = zdsCode->text();
                found = callService([source, code, page] { return source->lookupCode(code, page); });
            } else {
                const QString artist = zdsArtist->text();
                const QString title = zdsTitle->text();
                found = callService([source, artist, title, page] { return source->search(artist, title, page); });
            }
            results = source->totalResults();
            error = m_stopped ? tr("Recherche interrompue") : source->lastError();
        }
        m_resultSource = found ? source : nullptr;
        m_page = page;
        m_totalPages = found ? source->totalPages() : 0;
        if (!found || source->items().empty()) {
            results = 0;
            lblCount->setText(tr("Aucun film n'a été trouvé"));
            lblPage->setText(error.isEmpty() ? QString() : QStringLiteral("<i>%1</i>").arg(error.toHtmlEscaped()));
            (m_byCode ? zdsCode : zdsArtist)->setFocus();
        } else {
            source->copyResults(m_results);
            const bool withDirector = m_byCode || zdsArtist->text().isEmpty();
            const QSignalBlocker block(zdsMovies);
            for (const auto &item : m_results) {
                auto *line = new QListWidgetItem(source->resultLine(*item, withDirector), zdsMovies);
                if (m_addMode) {
                    for (const auto &product : m_cache) {
                        if (product->asin == item->asin && product->selected)
                            line->setSelected(true);
                    }
                }
            }
            results = std::max(results, int(m_results.size()));
            lblCount->setText(tr("Nombre total de films trouvés : %1").arg(results));
            lblPage->setText(m_totalPages < 2 ? tr("Une seule page de résultat affichée")
                                              : tr("Page de résultat affichée : %1/%2").arg(page).arg(m_totalPages));
            if (m_results.size() == 1 && m_addMode)
                zdsMovies->item(0)->setSelected(true);
        }
    }
    if (zdsMovies->count() > 0) {
        zdsMovies->setFocus();
        zdsMovies->setCurrentRow(0, m_addMode ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
        if (!m_current)
            selectResult();
    }
    updateCaption();
    updateControls();
}

TLookupSource *TWebServiceForm::searchSource(QString *problem)
{
    TLookupSource *chosen = &source();
    if (m_byCode && !chosen->answersCodes()) {
        // A code goes to the source that answers codes, when it can be asked.
        TLookupSource &service = sourceOf(TLookupSourceKind::Service);
        if (!service.configurationProblem().isEmpty()) {
            *problem = tr("%1 ne recherche pas par code EAN : seul le service de produits le fait (un site Amazon "
                          "du menu de la recherche), et il n'est pas configuré. Cherchez plutôt par artiste et "
                          "titre.")
                           .arg(chosen->name());
            return nullptr;
        }
        chosen = &service;
    }
    *problem = chosen->configurationProblem();
    return problem->isEmpty() ? chosen : nullptr;
}

TCacheMovie *TWebServiceForm::cachedProduct(int row)
{
    if (row < 0 || row >= int(m_results.size()))
        return nullptr;
    TAmazonDVD &result = *m_results.at(size_t(row));
    for (const auto &product : m_cache) {
        if (product->asin == result.asin)
            return product.get();
    }
    // A detail lookup; when it fails the product keeps the search's data.
    applySettings();
    if (TLookupSource *source = m_resultSource) {
        TAmazonDVD detailed(result.service());
        detailed.Assign(result);
        if (callService([source, &detailed] { return source->details(detailed); }))
            result.Assign(detailed);
    }
    auto product = std::make_unique<TCacheMovie>(m_service.get());
    product->Assign(result);
    m_cache.push_back(std::move(product));
    return m_cache.back().get();
}

void TWebServiceForm::recordSelection()
{
    if (m_busy || zdsMovies->count() == 0)
        return;
    const TBusy busy(*this);
    zdsMovies->setUpdatesEnabled(false);
    TCacheMovie *shown = m_current;
    saveIntoProduct();
    for (int row = 0; row < zdsMovies->count(); ++row) {
        const bool selected = zdsMovies->item(row)->isSelected();
        TCacheMovie *product = nullptr;
        for (const auto &cached : m_cache) {
            if (cached->asin == m_results.at(size_t(row))->asin)
                product = cached.get();
        }
        if (selected) {
            if (!product) {
                product = cachedProduct(row);
                m_current = product;
                fillFromProduct();
                saveIntoProduct();
            }
            product->selected = true;
        } else if (product) {
            product->selected = false;
        }
    }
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
        const bool wide = QFontMetrics(zdsMovies->font()).horizontalAdvance(item->text()) > zdsMovies->viewport()->width();
        zdsMovies->setToolTip(wide ? item->text() : tr("Liste des films trouvés sur le web"));
    }
    if (!m_busy && row >= 0) {
        const TBusy busy(*this);
        applySettings();
        m_current = cachedProduct(row);
        fillFromProduct();
    }
    updateCaption();
}

QList<const TCacheMovie *> TWebServiceForm::chosenProducts() const
{
    QList<const TCacheMovie *> chosen;
    for (const auto &product : m_cache) {
        if (product->selected)
            chosen.append(product.get());
    }
    return chosen;
}

void TWebServiceForm::updateCaption()
{
    if (!m_addMode)
        return;
    int chosen = int(chosenProducts().size());
    for (int row = 0; row < zdsMovies->count() && row < int(m_results.size()); ++row) {
        bool marked = false;
        for (const auto &product : m_cache) {
            if (product->asin == m_results.at(size_t(row))->asin)
                marked = product->selected;
        }
        const bool selected = zdsMovies->item(row)->isSelected();
        if (selected && !marked)
            ++chosen;
        else if (!selected && marked)
            --chosen;
    }
    setWindowTitle(chosen < 2 ? tr("Ajout d'un nouveau film") : tr("Ajout de %1 nouveaux films").arg(chosen));
}

// --- The product in the window -------------------------------------------------------------------

void TWebServiceForm::clearDetails()
{
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        if (edit->parentWidget() != nullptr && pnlDetails->isAncestorOf(edit)) {
            edit->clear();
            edit->setToolTip(edit == zdsLink ? tr("URL de la page du film sur Amazon") : QString());
        }
    }
    zdsComments->clear();
    lblComments->setText(tr("Commentaire"));
    lblCurrency->clear();
    lblDimensionsUnit->clear();
    lblWeightUnit->clear();
    zdsArtists->clear();
    zdsLanguages->clear();
    zdsSubtitles->clear();
    frmPicture->reset(m_settings.cacheFolder());
}

void TWebServiceForm::clearResults()
{
    m_current = nullptr;
    m_resultSource = nullptr;
    zdsMovies->clear();
    m_results.clear();
    m_page = 0;
    m_totalPages = 0;
}

void TWebServiceForm::fillFromProduct()
{
    clearDetails();
    if (!m_current)
        return;
    TCacheMovie &product = *m_current;
    if (!product.visited)
        product.workOut(m_findArtist);
    zdsLastName->setText(product.directorLastName);
    zdsFirstName->setText(product.directorFirstName);
    zdsNickName->setText(product.directorNickName);
    zdsMovieTitle->setText(SingleLine(product.title));
    zdsMediaType->setText(SingleLine(product.binding));
    zdsCharacteristics->setText(SingleLine(product.formats.join(QStringLiteral(", "))));
    zdsMovieCode->setText(SingleLine(product.ean));
    zdsDuration->setText(SingleLine(TWebServiceRules::durationOf(product.runningTime)));
    zdsRegionCode->setText(SingleLine(product.regionCode));
    zdsTheatricalYear->setText(SingleLine(product.theatricalReleaseYear));
    zdsPublishedYear->setText(SingleLine(product.releaseYear));
    zdsPublisher->setText(SingleLine(product.studio));
    zdsCost->setText(SingleLine(product.price.amount));
    lblCurrency->setText(currencySign());
    zdsLink->setText(SingleLine(product.detailPageUrl));
    zdsDimensions->setText(SingleLine(product.dimensionsText));
    lblDimensionsUnit->setText(TAmazonDimensions::lengthUnit(product.mainDimensions.lengthUnit)
                                   ? TAmazonDimensions::shortName(*TAmazonDimensions::lengthUnit(product.mainDimensions.lengthUnit))
                                   : QString());
    zdsWeight->setText(SingleLine(product.mainDimensions.weight));
    if (const auto unit = TAmazonDimensions::weightUnit(product.mainDimensions.weightUnit))
        lblWeightUnit->setText(TAmazonDimensions::shortName(*unit));
    zdsDiscNb->setText(SingleLine(product.numberOfItems));
    zdsAspectRatio->setText(SingleLine(product.aspectRatio));
    if (!product.fullDirectorName.isEmpty())
        zdsLastName->setToolTip(tr("Nom original : ") + product.fullDirectorName);
    if (const TAmazonReview *review = product.currentReview()) {
        lblComments->setText(review->source.isEmpty() ? tr("Commentaire") : review->source);
        zdsComments->setPlainText(NormalizeLineBreaks(review->content).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
    showLists();
    if (!product.visited && m_settings.Pictures)
        downloadPictures(product);
    frmPicture->load(product.localPictures, m_settings.cacheFolder());
    updateControls();
}

void TWebServiceForm::showLists()
{
    zdsArtists->clear();
    zdsLanguages->clear();
    zdsSubtitles->clear();
    if (!m_current)
        return;
    const TCacheMovie &product = *m_current;
    for (qsizetype i = 0; i < product.castLastNames.size(); ++i)
        zdsArtists->addItem(TMovieDisplayLines::artistLine(
            {product.castLastNames.at(i), product.castFirstNames.value(i), product.castNickNames.value(i),
             product.castRoles.value(i), product.castCharacters.value(i)},
            m_settings));
    for (qsizetype i = 0; i < product.audioLanguages.size(); ++i)
        zdsLanguages->addItem(
            TMovieDisplayLines::languageLine(product.audioLanguages.at(i), product.audioFormats.value(i), m_settings));
    for (const QString &subtitle : product.subtitles)
        zdsSubtitles->addItem(TMovieDisplayLines::subtitleLine(subtitle, m_settings));
}

void TWebServiceForm::downloadPictures(TCacheMovie &product)
{
    const QString folder = m_settings.cacheFolder();
    const auto download = pictureDownloader(m_settings);
    bool fetched = false;
    callService([&product, &folder, &download, &fetched, this] {
        product.downloadPictures(folder, [&](const QString &url, const QString &target, QString *error) {
            if (m_abort)
                return false;
            const bool done = download(url, target, error);
            fetched = fetched || done;
            return done;
        });
        return true;
    });
    if (fetched)
        pgbProgress->setValue(pgbProgress->maximum());
}

void TWebServiceForm::saveIntoProduct()
{
    if (!m_current)
        return;
    TCacheMovie &product = *m_current;
    product.directorLastName = zdsLastName->text();
    product.directorFirstName = zdsFirstName->text();
    product.directorNickName = zdsNickName->text();
    product.title = zdsMovieTitle->text();
    product.binding = zdsMediaType->text();
    product.dimensionsText = zdsDimensions->text();
    product.formats = zdsCharacteristics->text().isEmpty() ? QStringList() : QStringList{zdsCharacteristics->text()};
    product.ean = zdsMovieCode->text();
    product.runningTime = zdsDuration->text();
    product.regionCode = zdsRegionCode->text();
    product.theatricalReleaseYear = zdsTheatricalYear->text();
    product.releaseYear = zdsPublishedYear->text();
    product.studio = zdsPublisher->text();
    product.price.amount = zdsCost->text();
    product.detailPageUrl = zdsLink->text();
    product.mainDimensions.weight = zdsWeight->text();
    product.numberOfItems = zdsDiscNb->text();
    product.aspectRatio = zdsAspectRatio->text();
    const QString comment = zdsComments->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (product.reviews.empty()) {
        if (!comment.isEmpty())
            product.reviews.push_back({tr("Commentaire"), comment});
    } else if (product.reviewIndex >= 0 && product.reviewIndex < int(product.reviews.size())) {
        product.reviews[size_t(product.reviewIndex)].content = comment;
    }
    product.visited = true;
}

// --- Commands on the product ---------------------------------------------------------------------

void TWebServiceForm::switchDirectorNames()
{
    const QString last = zdsLastName->text();
    zdsLastName->setText(zdsFirstName->text());
    zdsFirstName->setText(last);
}

void TWebServiceForm::restoreOrSplitDirectorName()
{
    if (!m_current || m_current->fullDirectorName.isEmpty())
        return;
    const QString full = m_current->fullDirectorName;
    if (zdsLastName->text() != full) {
        zdsLastName->setText(full);
        zdsFirstName->clear();
        zdsLastName->setToolTip(QString());
    } else {
        const TWebServiceRules::DirectorNames names = TWebServiceRules::resplitFullName(full);
        zdsLastName->setText(names.lastName);
        zdsFirstName->setText(names.firstName);
        zdsLastName->setToolTip(tr("Nom original : ") + full);
    }
}

void TWebServiceForm::stepComment(int delta)
{
    if (!m_current)
        return;
    const int index = m_current->reviewIndex + delta;
    if (index < 0 || index >= int(m_current->reviews.size()))
        return;
    saveIntoProduct();
    m_current->reviewIndex = index;
    fillFromProduct();
}

void TWebServiceForm::applyTitleCase(int style)
{
    const QString title = zdsMovieTitle->text();
    switch (style) {
    case 0: zdsMovieTitle->setText(TWebServiceRules::classicTitleCase(title)); break;
    case 1: zdsMovieTitle->setText(title.toUpper()); break;
    case 2: zdsMovieTitle->setText(title.toLower()); break;
    default: zdsMovieTitle->setText(ApplyCaseStyle(title, 3)); break;
    }
}

void TWebServiceForm::toggleSwitch(Switch which)
{
    bool &on = TWebServiceRules::switchSetting(m_settings, which);
    on = !on;
    if (which == Switch::Pictures && on && m_current && m_current->localPictures.isEmpty() &&
        m_current->hasPictureSets() && !m_busy) {
        const TBusy busy(*this);
        downloadPictures(*m_current);
        frmPicture->load(m_current->localPictures, m_settings.cacheFolder());
    }
    paintSwitchLabels();
}

void TWebServiceForm::setAllSwitches(bool on)
{
    TWebServiceRules::setAllSwitches(m_settings, on);
    paintSwitchLabels();
}

void TWebServiceForm::paintSwitchLabels()
{
    for (auto it = m_switchLabels.cbegin(); it != m_switchLabels.cend(); ++it) {
        const bool on = it.key() < 0 || TWebServiceRules::switchOn(m_settings, static_cast<Switch>(it.key()));
        for (QLabel *label : it.value())
            label->setEnabled(on);
    }
}

void TWebServiceForm::updateControls()
{
    const TLookupSourceKind kind = TLookupSources::fromSetting(m_settings.LookupSource);
    const QString address = kind == TLookupSourceKind::Service ? m_service->configuration().endpoint(site())
                            : kind == TLookupSourceKind::Tmdb  ? m_configuration.tmdbAddress
                                                               : m_configuration.wikidataAddress;
    const bool online = m_online ? m_online() : TOnlineIP::canReach(address);
    const bool filled = m_byCode ? !zdsCode->text().isEmpty()
                                 : !zdsArtist->text().isEmpty() || !zdsTitle->text().isEmpty();
    btnSearch->setEnabled(!m_busy && online && filled);
    QPalette palette = zdsCode->palette();
    QString code = zdsCode->text();
    const bool passes = btnSearch->isEnabled() && m_byCode && PassesEanCheck(code);
    palette.setColor(QPalette::Base, passes ? EanPassColor : QApplication::palette().color(QPalette::Base));
    zdsCode->setPalette(palette);
    btnLink->setEnabled(!zdsLink->text().isEmpty());
    btnFirstPage->setEnabled(!m_busy && m_page > 1);
    btnPreviousPage->setEnabled(!m_busy && m_page > 1);
    btnNextPage->setEnabled(!m_busy && m_page < m_totalPages);
    btnLastPage->setEnabled(!m_busy && m_page < m_totalPages);
    const bool hasLine = zdsMovies->currentRow() >= 0;
    btnOk->setEnabled(hasLine && !m_busy);
    btnOkAgain->setEnabled(hasLine && !m_busy);
    btnOk->setDefault(hasLine);
    btnRestoreNames->setEnabled(m_current && !m_current->fullDirectorName.isEmpty());
    btnPreviousComment->setEnabled(m_current && m_current->reviewIndex > 0);
    btnNextComment->setEnabled(m_current && m_current->reviewIndex + 1 < int(m_current->reviews.size()));
    btnHelp->setVisible(m_addMode);
    for (List list : {List::Artists, List::Languages, List::Subtitles}) {
        if (!listButton(list, 0))
            continue;
        const int row = listBox(list)->currentRow();
        const int count = entryCount(list);
        const bool editor = list == List::Artists     ? bool(m_listEditors.artist)
                            : list == List::Languages ? bool(m_listEditors.language)
                                                      : bool(m_listEditors.subtitle);
        listButton(list, 0)->setEnabled(m_current && editor);
        listButton(list, 1)->setEnabled(row >= 0 && row < count);
        listButton(list, 2)->setEnabled(row > 0 && row < count);
        listButton(list, 3)->setEnabled(row >= 0 && row + 1 < count);
    }
}

// --- Keys and closing ----------------------------------------------------------------------------

void TWebServiceForm::showOkAgain(bool on)
{
    m_okAgainShown = on && m_addMode;
    btnOk->setVisible(!m_okAgainShown);
    btnOkAgain->setVisible(m_okAgainShown);
}

void TWebServiceForm::keyPressEvent(QKeyEvent *event)
{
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
    for (const auto &product : m_cache)
        product->selected = false;
}

void TWebServiceForm::okAgain(Qt::KeyboardModifiers modifiers)
{
    if (m_busy || !m_addMode)
        return;
    recordSelection();
    if (chosenProducts().isEmpty()) {
        m_prompts.tell(TPromptKind::Information, tr("Merci de sélectionner au moins un film avant de valider cette fenêtre"));
        return;
    }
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
        m_cache.clear();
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
    if (!m_addMode)
        saveIntoProduct();
    m_settings.SearchByCode = m_byCode;
    if (m_addMode)
        commitChosen(false);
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
    TLookupCompletion values = m_current->completion(m_settings, lblCurrency->text(), false);
    // The comment is the box's text, whatever review it came from.
    if (values.texts.contains(MovieCol::Comments))
        values.texts.insert(MovieCol::Comments, zdsComments->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    return values;
}
