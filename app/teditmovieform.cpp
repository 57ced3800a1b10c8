/*
 * A Qt dialog that adds a movie, updates one or several selected movies, or duplicates one. The
 * static entry points addMovie, updateMovies and duplicateMovie build the dialog, load values into
 * it, run it, and on acceptance pass values() to a TMovieEditor, which commits or builds the
 * movie. lineBox, comboBox and memoBox register each field in m_boxes under its movie column, and
 * boxText, setBoxText, load and values all read and write through that map; keywords and rating
 * are handled beside it. In multi-edit, MixedValue marks fields that differ across the selection,
 * and paintBox and paintAll colour them. Add mode watches Shift so OK can commit and reopen, while
 * single update can commit and step through the source grid.
 */
#include "teditmovieform.h"

#include "tcataloguepanels.h"
#include "tratingpicture.h"

#include "tartistform.h"
#include "tbonuschoice.h"
#include "tbonusform.h"
#include "tcatalogue.h"
#include "tconfiguration.h"
#include "teancheck.h"
#include "tfullcolorform.h"
#include "tkeywordsframe.h"
#include "tlanguageform.h"
#include "tlinkframe.h"
#include "tmovieeditrules.h"
#include "tmovielistboxes.h"
#include "tmovieratingbox.h"
#include "tmoviepages.h"
#include "tpictureframe.h"
#include "tsubtitleform.h"
#include "tsystemcolors.h"
#include "ttexthelpers.h"
#include "tuserprompts.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

using Group = TMovieEditLists::Group;

// Base colour painted into the code box when the EAN check fails.
const QColor EanFailureColor(255, 128, 128);

// Multi-line boxes show LF line breaks; the movie keeps CR LF.
QString toBoxText(const QString &text)
{
    // Works on a copy because replace changes the string in place; "a\r\nb" becomes "a\nb".
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString fromBoxText(const QString &text)
{
    // The reverse of toBoxText, so a memo's "a\nb" is stored as "a\r\nb" and the pair round-trips.
    return QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// The tooltip part of a "short|long" hint.
QString shortHint(const QString &hint)
{
    // Takes the text before the first bar, or the whole hint when there is no bar, then turns CR
    // LF into LF; "Couleurs && format|Choix..." gives "Couleurs && format".
    return toBoxText(hint.section(QLatin1Char('|'), 0, 0));
}

// The drop-down lists of the whole database, with the wait cursor while they are gathered.
TMovieEditChoices choicesOf(TCatalogue &catalogue)
{
    // The busy scope lasts until the function returns, so it covers all of the gathering.
    const TBusyScope busy(catalogue.prompts());
    // A temporary editor over the catalogue gathers the choices; the dialog keeps the result for
    // its whole life, so lists are not refreshed while it is open.
    return TMovieEditor(catalogue).choices();
}

// One lookup shared by every dialog, held in a function-local static; it stays empty until
// setWebLookup is called.
std::function<void(TEditMovieForm &)> &webLookup()
{
    // The web button reads this when buttons are built, so a lookup set after a dialog exists does
    // not enable that dialog's button.
    static std::function<void(TEditMovieForm &)> lookup;
    return lookup;
}

} // namespace

// Replaces the lookup for every later dialog; an empty function turns the web search off.
void TEditMovieForm::setWebLookup(std::function<void(TEditMovieForm &)> lookup)
{
    webLookup() = std::move(lookup);
}

void TEditMovieForm::searchWeb()
{
    // Does nothing while no lookup is set.
    if (webLookup())
        webLookup()(*this);
}

// Merges values found by a lookup into the form; with replace false, only parts that are still
// empty get filled.
void TEditMovieForm::completeFrom(const TLookupCompletion &values, bool replace)
{
    // Currency is skipped as its own key and written only together with Cost below. For example,
    // with Cost "12" and a currency in the values, replace false and an empty cost box, both boxes
    // are set; if the cost box already has text, neither changes.
    for (auto it = values.texts.cbegin(); it != values.texts.cend(); ++it) {
        // The price's currency goes with the price.
        if (it.key() == MovieCol::Currency || !m_boxes.contains(it.key()))
            continue;
        // Keys with no box on this form were dropped just above.
        if (!replace && !boxText(it.key()).isEmpty())
            continue;
        setBoxText(it.key(), it.value());
        if (it.key() == MovieCol::Cost && values.texts.contains(MovieCol::Currency))
            setBoxText(MovieCol::Currency, values.texts.value(MovieCol::Currency));
    }
    // New pictures are appended to the ones already shown, even when replace is true.
    if (values.pictures && !values.pictures->isEmpty() && (replace || m_picture->pictures().isEmpty()))
        m_picture->load(m_picture->pictures() + *values.pictures, m_settings.moviePictureFolder());
    // The link is added only if it is not already listed; existing links are kept in either mode.
    if (values.link && !values.link->isEmpty() && (replace || m_links->links().isEmpty())) {
        QStringList links = m_links->links();
        if (!links.contains(*values.link))
            links.append(*values.link);
        m_links->load(links);
    }
    if (values.artists && (replace || m_lists.artists.isEmpty())) {
        // Clearing the mixed flag means multi-edit no longer paints the artists as undecided.
        m_lists.artists = *values.artists;
        m_lists.artistsMixed = false;
        m_listBoxes->rebuild(Group::Artists);
    }
    if (values.languages && (replace || m_lists.languages.isEmpty())) {
        // Languages arrive as pairs and are rebuilt into the list entries one by one.
        m_lists.languages.clear();
        for (const auto &[language, format] : *values.languages)
            m_lists.languages.append({language, format});
        m_lists.languagesMixed = false;
        m_listBoxes->rebuild(Group::Languages);
    }
    if (values.subtitles && (replace || m_lists.subtitles.isEmpty())) {
        m_lists.subtitles = *values.subtitles;
        m_lists.subtitlesMixed = false;
        m_listBoxes->rebuild(Group::Subtitles);
    }
    // setBoxText repaints its own boxes, but the lists and other panels changed here still need a
    // repaint.
    paintAll();
}

// m_multiEdit can only be true in Update mode, and the drop-down choices are gathered once, here,
// under a wait cursor.
TEditMovieForm::TEditMovieForm(TCatalogue &catalogue, Mode mode, bool multiEdit, TGrid &sourceView,
                               TViewCode view, QWidget *parent)
    : TGradientDialog(parent), m_catalogue(catalogue), m_settings(catalogue.settings()), m_editor(catalogue),
      m_choices(choicesOf(catalogue)), m_directorCompletion(catalogue.artists, catalogue.movies),
      m_artistCompletion(catalogue.artists, catalogue.movies), m_mode(mode),
      m_multiEdit(mode == Mode::Update && multiEdit), m_newEntryMode(mode == Mode::Add),
      m_sourceView(sourceView)
{
    setObjectName(QStringLiteral("TEditMovieForm"));
    // Add mode always takes the Movies colours, whatever view was passed in.
    setGradient(colorsOf(m_settings, mode == Mode::Add ? TViewCode::Movies : view));
    switch (mode) {
    case Mode::Add:
        setWindowTitle(tr("Ajout d'un nouveau film"));
        break;
    case Mode::Update:
        setWindowTitle(m_multiEdit ? tr("Modification des films") : tr("Modification du film"));
        break;
    case Mode::Duplicate:
        setWindowTitle(tr("Duplication du film"));
        break;
    }

    // The list-box helper must exist before the pages are built, because the page builders call
    // m_listBoxes->build.
    m_listBoxes = new TMovieListBoxes(*this, m_lists, m_settings, m_choices, m_artistCompletion, m_multiEdit);
    // The builders handed over here assign m_picture, m_links, m_keywords, m_rating and m_flags,
    // which the lines below and the rest of the class rely on.
    m_pages = TMoviePages::createPages(
        this, m_settings, [this](QWidget *page) { buildGeneralPage(page); },
        [this](QWidget *page) { buildDetailsPage(page); },
        [this](QWidget *page) { buildCharacteristicsPage(page); });

    const TPanelContext context =
        cataloguePanelContext(m_catalogue, mode == Mode::Add ? TViewCode::Movies : view);
    m_picture->setContext(context);
    m_picture->setEditMode(true);
    m_links->setContext(context);
    m_links->setEditMode(true);
    m_keywords->setContext(context);
    m_keywords->setEditMode(true);

    // The buttons must exist before they are placed in the bottom row.
    buildButtons();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_colorChoice);
    buttons->addWidget(m_web);
    buttons->addWidget(m_previous);
    buttons->addWidget(m_next);
    buttons->addStretch();
    buttons->addWidget(m_help);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_okAgain);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);

    // A new entry starts from the editor's empty values, not from a movie.
    if (m_newEntryMode)
        resetForAdd();
}

TEditMovieForm::~TEditMovieForm()
{
    // showEvent installs this object as an application-wide filter in add mode; removing it here
    // stops key events from reaching a destroyed dialog.
    qApp->removeEventFilter(this);
}

// A limit above zero overrides the column's maximum from TMovie::maxLength; if neither is above
// zero, no length limit is set. The box is stored in m_boxes under its cell, replacing any box
// already there.
QLineEdit *TEditMovieForm::lineBox(int cell, const QString &name, const QString &hint, int limit)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(name);
    if (!hint.isEmpty())
        box->setToolTip(shortHint(hint));
    const int max = limit > 0 ? limit : TMovie::maxLength(cell);
    if (max > 0)
        box->setMaxLength(max);
    m_boxes.insert(cell, box);
    // Every change repaints the cell, including changes made by setBoxText.
    connect(box, &QLineEdit::textChanged, this, [this, cell] { paintBox(cell); });
    return box;
}

QComboBox *TEditMovieForm::comboBox(int cell, const QString &name, const QString &hint,
                                    const QStringList &items, int limit)
{
    // Editable with NoInsert, so typed text stays in the edit field and is never added to the
    // list. The edit text is cleared after the items are added so that no item appears selected.
    auto *box = new QComboBox(this);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setEditText(QString());
    if (!hint.isEmpty())
        box->setToolTip(shortHint(hint));
    const int max = limit > 0 ? limit : TMovie::maxLength(cell);
    // The length limit applies to the combo's line edit, since that is where text is typed.
    if (max > 0)
        box->lineEdit()->setMaxLength(max);
    m_boxes.insert(cell, box);
    connect(box, &QComboBox::editTextChanged, this, [this, cell] { paintBox(cell); });
    return box;
}

// Memos get no length limit; boxText converts their LF line breaks back to CR LF.
QPlainTextEdit *TEditMovieForm::memoBox(int cell, const QString &name, const QString &hint)
{
    auto *box = new QPlainTextEdit(this);
    box->setObjectName(name);
    if (!hint.isEmpty())
        box->setToolTip(shortHint(hint));
    m_boxes.insert(cell, box);
    connect(box, &QPlainTextEdit::textChanged, this, [this, cell] { paintBox(cell); });
    return box;
}

// Builds the director's three name rows. Completion runs on textEdited, which fires only when the
// user types, so the boxes that completeDirector fills do not trigger it again.
void TEditMovieForm::addDirectorRows(const TRowAdder &addRow)
{
    QComboBox *lastName = comboBox(MovieCol::LastName, QStringLiteral("zdsDirectorLastName"),
                                   tr("Nom du réalisateur"), m_choices.lastNames);
    QComboBox *firstName = comboBox(MovieCol::FirstName, QStringLiteral("zdsDirectorFirstName"),
                                    tr("Prénom du réalisateur"), m_choices.firstNames);
    QComboBox *nickName = comboBox(MovieCol::NickName, QStringLiteral("zdsDirectorNickName"),
                                   tr("Pseudo du réalisateur"), m_choices.nickNames);
    // The boxes complete from the directors themselves; the list's own inline completion would
    // compete with it.
    for (QComboBox *box : {lastName, firstName, nickName})
        box->setCompleter(nullptr);
    connect(lastName->lineEdit(), &QLineEdit::textEdited, this,
            [this] { completeDirector(TDirectorCompletion::Field::LastName); });
    connect(firstName->lineEdit(), &QLineEdit::textEdited, this,
            [this] { completeDirector(TDirectorCompletion::Field::FirstName); });
    connect(nickName->lineEdit(), &QLineEdit::textEdited, this,
            [this] { completeDirector(TDirectorCompletion::Field::NickName); });
    m_switchNames = new QToolButton(this);
    m_switchNames->setObjectName(QStringLiteral("btnSwitchNames"));
    m_switchNames->setText(QStringLiteral("<->"));
    m_switchNames->setToolTip(tr("Intervertit le nom et le prénom du réalisateur"));
    // Swapping last and first name is offered only when updating.
    m_switchNames->setVisible(m_mode == Mode::Update);
    // Swaps the two names through a temporary copy of the last name.
    connect(m_switchNames, &QToolButton::clicked, this, [this] {
        const QString last = boxText(MovieCol::LastName);
        setBoxText(MovieCol::LastName, boxText(MovieCol::FirstName));
        setBoxText(MovieCol::FirstName, last);
    });
    addRow(tr("Nom du réalisateur"), lastName, m_switchNames);
    addRow(tr("Prénom du réalisateur"), firstName, nullptr);
    addRow(tr("Pseudo du réalisateur"), nickName, nullptr);
}

void TEditMovieForm::addTitleRows(const TRowAdder &addRow)
{
    QLineEdit *title = lineBox(MovieCol::Title, QStringLiteral("zdsTitle"), tr("Titre du film"), 0);
    title->setContextMenuPolicy(Qt::CustomContextMenu);
    m_titleMenu = new QMenu(this);
    m_titleMenu->setObjectName(QStringLiteral("mnpTitle"));
    // The array index is the style number passed to applyTitleCase, so the order of the entries
    // decides which case each menu item applies.
    const struct
    {
        const char *name;
        QString caption;
    } caseActions[] = {{"actClassic", tr("C&lassique")},
                       {"actUppercase", tr("&Majuscule")},
                       {"actLowercase", tr("M&inuscule")},
                       {"actCapitalize", tr("Mi&xte")}};
    for (int style = 0; style < 4; ++style) {
        QAction *action = m_titleMenu->addAction(caseActions[style].caption);
        action->setObjectName(QString::fromLatin1(caseActions[style].name));
        connect(action, &QAction::triggered, this, [this, style] { applyTitleCase(style); });
    }
    // The box's usual editing commands come first, the case styles after them.
    connect(title, &QLineEdit::customContextMenuRequested, this, [this, title](const QPoint &pos) {
        // A fresh standard menu is built on every request and deleted when it closes. m_titleMenu
        // is never shown itself; it only holds the case actions that are added to each popup.
        QMenu *menu = title->createStandardContextMenu();
        menu->setObjectName(QStringLiteral("mnpTitleEdit"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        menu->addActions(m_titleMenu->actions());
        menu->popup(title->mapToGlobal(pos));
    });
    // Keeps the picture panel's proposed file name in step with the title.
    connect(title, &QLineEdit::textChanged, this, &TEditMovieForm::titleChanged);
    addRow(tr("Titre"), title, nullptr);
    addRow(tr("Titre original"),
           lineBox(MovieCol::OriginalTitle, QStringLiteral("zdsOriginalTitle"), tr("Titre original du film"), 0),
           nullptr);
}

// The button pops up a menu holding a calendar. On opening, the calendar selects the date parsed
// from the box; text that does not parse leaves the previous selection. Clicking a day writes it
// formatted into the box and closes the menu.
QToolButton *TEditMovieForm::calendarButton(QLineEdit *date)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QStringLiteral("btnAcquisitionDate"));
    button->setText(QStringLiteral("..."));
    button->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(button);
    auto *calendar = new QCalendarWidget(menu);
    auto *calendarAction = new QWidgetAction(menu);
    calendarAction->setDefaultWidget(calendar);
    menu->addAction(calendarAction);
    button->setMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, [calendar, date] {
        if (const std::optional<QDate> shown = parseDate(date->text()))
            calendar->setSelectedDate(*shown);
    });
    connect(calendar, &QCalendarWidget::clicked, this, [date, menu](const QDate &day) {
        date->setText(formatDate(day));
        menu->close();
    });
    return button;
}

// row is shared by reference with addRow and is passed on to the flag row and picture column, so
// every row lands below the previous one.
void TEditMovieForm::buildGeneralPage(QWidget *page)
{
    auto *form = new QGridLayout(page);
    int row = 0;
    const auto addRow = [form, &row](const QString &caption, QWidget *field, QWidget *extra = nullptr) {
        TMoviePages::addRow(form, row, caption, field, extra);
    };
    addDirectorRows(addRow);
    addTitleRows(addRow);

    m_rating = new TMovieRatingBox(m_settings, m_choices.ratings, this);
    m_rating->setObjectName(QStringLiteral("zdsRating"));
    m_rating->setToolTip(tr("Note du film"));
    connect(m_rating, &TMovieRatingBox::ratingChanged, this, [this] { paintBox(MovieCol::Rating); });
    addRow(tr("Note"), m_rating);

    addRow(tr("Genre"), comboBox(MovieCol::Category, QStringLiteral("zdsCategory"), tr("Genre du film"),
                                 m_choices.categories));
    addRow(tr("Support"), comboBox(MovieCol::MediaType, QStringLiteral("zdsType"),
                                   tr("Type de support (VHS, DVD, Blue-Ray...)"), m_choices.mediaTypes));
    addRow(tr("Caractéristiques"),
           comboBox(MovieCol::Characteristics, QStringLiteral("zdsCharacteristics"),
                    tr("Caractéristiques (PAL, NTSC...)"), m_choices.characteristics));
    addRow(tr("Nationalité"), comboBox(MovieCol::Nationality, QStringLiteral("zdsNationality"),
                                       tr("Nationalité du film"), m_choices.nationalities));
    // The publisher caption comes from the settings when one is set, otherwise "Studio".
    addRow(m_settings.Header.PublisherLabel.isEmpty() ? tr("Studio") : m_settings.Header.PublisherLabel,
           comboBox(MovieCol::Publisher, QStringLiteral("zdsPublisher"), tr("Studio cinématographique"),
                    m_choices.publishers));

    // The code box is painted by paintCode, which also checks and rewrites EAN codes.
    addRow(tr("Code"), lineBox(MovieCol::Code, QStringLiteral("zdsCode"), tr("Code EAN du film"), 50));

    auto *nextNumber = new QToolButton(this);
    nextNumber->setObjectName(QStringLiteral("btnSearchNextNumber"));
    nextNumber->setText(QStringLiteral("#"));
    nextNumber->setToolTip(tr("Recherche le premier numéro libre"));
    connect(nextNumber, &QToolButton::clicked, this, &TEditMovieForm::searchNextNumber);
    // The # button fills the Number box with the editor's next free number.
    addRow(tr("Numéro"), lineBox(MovieCol::Number, QStringLiteral("zdsNumber"), tr("Numéro du film"), 10),
           nextNumber);
    addRow(tr("Durée"),
           lineBox(MovieCol::Duration, QStringLiteral("zdsDuration"), tr("Durée du film (en minutes)"), 10));
    addRow(tr("Région"), lineBox(MovieCol::RegionCode, QStringLiteral("zdsRegionCode"),
                               tr("Zone du DVD (2 = Europe...)"), 5));
    addRow(tr("Année de sortie"), lineBox(MovieCol::TheatricalYear, QStringLiteral("zdsTheatricalYear"),
                                          tr("Année de sortie du film"), 0));
    addRow(tr("Année de publication"), lineBox(MovieCol::PublishedYear, QStringLiteral("zdsPublishedYear"),
                                               tr("Année de publication du support"), 0));
    addRow(tr("Localisation"), comboBox(MovieCol::Location, QStringLiteral("zdsLocation"),
                                        tr("Zone où se trouve le film"), m_choices.locations, 100));

    QLineEdit *date =
        lineBox(MovieCol::AcquisitionDate, QStringLiteral("zdsAcquisitionDate"), tr("Date d'achat"), 10);
    addRow(tr("Date d'achat"), date, calendarButton(date));

    QLineEdit *cost =
        lineBox(MovieCol::Cost, QStringLiteral("zdsCost"), tr("Valeur du film lors de l'achat"), 6);
    QComboBox *costCurrency = comboBox(MovieCol::Currency, QStringLiteral("zdsCostCurrency"),
                                       tr("Monnaie du prix"), m_choices.currencies);
    addRow(tr("Prix"), cost, costCurrency);
    QLineEdit *quote = lineBox(MovieCol::Quote, QStringLiteral("zdsQuote"), tr("Valeur actuelle du film"), 6);
    QComboBox *quoteCurrency = comboBox(MovieCol::QuoteCurrency, QStringLiteral("zdsQuoteCurrency"),
                                        tr("Monnaie de la cote"), m_choices.currencies);
    addRow(tr("Cote"), quote, quoteCurrency);

    m_flags = TMoviePages::addFlagRow(this, form, row, m_settings);
    m_picture = TMoviePages::addPictureColumn(this, form, row);
    // The static_cast relies on the Duration box having been made by lineBox.
    TMoviePages::alignUnitBoxes(m_settings,
                                {static_cast<QLineEdit *>(m_boxes.value(MovieCol::Duration)), cost, quote});
}

void TEditMovieForm::buildDetailsPage(QWidget *page)
{
    TMoviePages::DetailsBoxes boxes;
    boxes.comments = memoBox(MovieCol::Comments, QStringLiteral("zdsComments"), tr("Commentaire"));
    boxes.summary = memoBox(MovieCol::Summary, QStringLiteral("zdsSummary"), tr("Résumé du film"));
    boxes.artists = m_listBoxes->build(Group::Artists, QStringLiteral("zdsArtists"), tr("Liste des artistes"),
                              {QStringLiteral("btnAddArtist"), QStringLiteral("btnRemoveArtist"),
                               QStringLiteral("btnArtistUp"), QStringLiteral("btnArtistDown")});
    boxes.dimensions =
        lineBox(MovieCol::Dimensions, QStringLiteral("zdsDimensions"), tr("Dimensions du support"), 50);
    boxes.weight = lineBox(MovieCol::Weight, QStringLiteral("zdsWeight"), tr("Poids du support"), 50);
    // The link panel has its own caption.
    const TMoviePages::DetailsPanels panels =
        TMoviePages::layOutDetailsPage(this, page, boxes, m_settings, /*linksCaption=*/false);
    // The links and keywords panels come from the page layout, not from m_boxes, so boxText and
    // setBoxText reach keywords through m_keywords.
    m_links = panels.links;
    m_keywords = panels.keywords;
}

void TEditMovieForm::buildCharacteristicsPage(QWidget *page)
{
    TMoviePages::CharacteristicsBoxes boxes;
    boxes.languages =
        m_listBoxes->build(Group::Languages, QStringLiteral("zdsLanguages"), tr("Liste des langues disponibles"),
                  {QStringLiteral("btnAddLanguage"), QStringLiteral("btnRemoveLanguage"),
                   QStringLiteral("btnLanguageUp"), QStringLiteral("btnLanguageDown")});
    boxes.subtitles =
        m_listBoxes->build(Group::Subtitles, QStringLiteral("zdsSubtitles"), tr("Liste des sous-titres disponibles"),
                  {QStringLiteral("btnAddSubtitle"), QStringLiteral("btnRemoveSubtitle"),
                   QStringLiteral("btnSubtitleUp"), QStringLiteral("btnSubtitleDown")});
    boxes.discNb = lineBox(MovieCol::DiscNb, QStringLiteral("zdsDiscNb"),
                           tr("Nombre de disques présents dans le coffret"), 50);
    boxes.aspectRatio = comboBox(MovieCol::AspectRatio, QStringLiteral("zdsAspectRatio"),
                                 tr("Rapport largeur/hauteur"), m_choices.aspectRatios, 50);
    m_bonusButton = new QPushButton(tr("Choix des bonus"), this);
    m_bonusButton->setObjectName(QStringLiteral("btnBonusManagement"));
    m_bonusButton->setToolTip(tr("Choix des bonus"));
    // With no bonus list in the settings the button is disabled; chooseBonus checks this again.
    m_bonusButton->setEnabled(!m_settings.Bonus.isEmpty());
    connect(m_bonusButton, &QPushButton::clicked, this, &TEditMovieForm::chooseBonus);
    boxes.bonusButton = m_bonusButton;
    boxes.bonus = memoBox(MovieCol::Bonus, QStringLiteral("zdsBonus"), tr("Bonus"));
    TMoviePages::layOutCharacteristicsPage(page, boxes);
}

void TEditMovieForm::buildButtons()
{
    m_colorChoice = new QPushButton(tr("Couleurs"), this);
    m_colorChoice->setObjectName(QStringLiteral("btnColorChoice"));
    m_colorChoice->setToolTip(
        shortHint(tr("Couleurs && format|Choix de l'affichage de ce film dans les grilles")));
    connect(m_colorChoice, &QPushButton::clicked, this, &TEditMovieForm::chooseStyle);

    m_web = new QPushButton(tr("Recherche sur Internet"), this);
    m_web->setObjectName(QStringLiteral("btnWeb"));
    m_web->setToolTip(tr("Recherche sur Internet"));
    // Enabled only if a web lookup was set before this dialog was built, and hidden in multi-edit.
    m_web->setEnabled(bool(webLookup()));
    m_web->setVisible(!m_multiEdit);
    connect(m_web, &QPushButton::clicked, this, &TEditMovieForm::searchWeb);

    m_previous = new QPushButton(tr("<"), this);
    m_previous->setObjectName(QStringLiteral("btnPrevious"));
    m_previous->setToolTip(tr("Modifie le film précédent"));
    m_next = new QPushButton(tr(">"), this);
    m_next->setObjectName(QStringLiteral("btnNext"));
    m_next->setToolTip(tr("Modifie le film suivant"));
    // Previous and next appear only when updating a single movie.
    const bool stepping = m_mode == Mode::Update && !m_multiEdit;
    m_previous->setVisible(stepping);
    m_next->setVisible(stepping);
    connect(m_previous, &QPushButton::clicked, this, [this] { stepMovie(false); });
    connect(m_next, &QPushButton::clicked, this, [this] { stepMovie(true); });

    // shortHint keeps the part before the bar, so the tooltip and the help popup both show the
    // SHIFT instructions, with their CR LF turned into LF.
    const QString okHint =
        tr("Pour prendre en compte les modifications puis relancer la création d'une\r\nnouvelle "
           "entrée dans la base, laissez appuyée la touche SHIFT avant de \r\ncliquer sur ce "
           "bouton.|Fermeture de cette fenêtre et prise en compte des modifications");
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setDefault(true);
    if (m_newEntryMode)
        m_ok->setToolTip(shortHint(okHint));
    // Goes through the overridden accept, which checks the date and number first.
    connect(m_ok, &QPushButton::clicked, this, &TEditMovieForm::accept);

    m_okAgain = new QPushButton(tr("OK"), this);
    m_okAgain->setObjectName(QStringLiteral("btnOkAgain"));
    m_okAgain->setToolTip(tr("Prise en compte des modifications puis réouverture de la fenêtre"));
    // Shown only while Shift is held, through showOkAgain.
    m_okAgain->setVisible(false);
    connect(m_okAgain, &QPushButton::clicked, this, &TEditMovieForm::okAgain);

    m_cancel = new QPushButton(tr("Annuler"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(m_cancel, &QPushButton::clicked, this, &TEditMovieForm::reject);

    m_help = new QPushButton(tr("?"), this);
    m_help->setObjectName(QStringLiteral("btnHelp"));
    m_help->setVisible(m_newEntryMode);
    // The help button shows the same text as OK's tooltip, just below OK.
    connect(m_help, &QPushButton::clicked, this, [this, okHint] {
        QToolTip::showText(m_ok->mapToGlobal(QPoint(0, m_ok->height())), shortHint(okHint), m_ok);
    });
}

// Finds the widget by its type: line edits and combos give their text as typed, memos give CR LF
// text. Keywords and rating are not in m_boxes and are reached only when the cell has none of the
// three box types; any other cell gives an empty string.
QString TEditMovieForm::boxText(int cell) const
{
    QWidget *box = m_boxes.value(cell);
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->text();
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->currentText();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(box))
        return fromBoxText(memo->toPlainText());
    if (cell == MovieCol::Keywords)
        return m_keywords->text();
    if (cell == MovieCol::Rating)
        return m_rating->rating();
    return QString();
}

// Cells without a box are ignored, apart from keywords; the rating is set by load through
// m_rating, not here.
void TEditMovieForm::setBoxText(int cell, const QString &text)
{
    QWidget *box = m_boxes.value(cell);
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(box))
        combo->setEditText(text);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(box))
        memo->setPlainText(toBoxText(text));
    else if (cell == MovieCol::Keywords)
        m_keywords->setText(text);
}

// Rating and code have their own painting. Any other box is marked undecided only in multi-edit
// and only when its text equals MixedValue; cells with no box are ignored.
void TEditMovieForm::paintBox(int cell)
{
    if (cell == MovieCol::Rating) {
        paintUndecided(m_rating, m_multiEdit && m_rating->isUndecided());
        return;
    }
    if (cell == MovieCol::Code) {
        paintCode();
        return;
    }
    if (QWidget *box = m_boxes.value(cell))
        paintUndecided(box, m_multiEdit && boxText(cell) == MixedValue());
}

// Checks the EAN code when the setting asks for it and shows a failure in colour.
void TEditMovieForm::paintCode()
{
    auto *code = static_cast<QLineEdit *>(m_boxes.value(MovieCol::Code));
    const QString text = code->text();
    bool failed = false;
    // Empty and mixed codes are never checked.
    if (m_settings.CheckEanCode && !text.isEmpty() && text != MixedValue()) {
        QString checked = text;
        // The check works on a copy, which it can rewrite into the 13-digit form compared below.
        failed = !PassesEanCheck(checked);
        // A code of 11 or 12 digits is shown in its 13-digit form.
        QString typed = text;
        typed.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
        // Only dashes and spaces are stripped from the typed copy. When that leaves 11 or 12
        // characters and the check passes with 13, the box takes the 13-digit form; setText fires
        // textChanged, which reruns this method on the full code and paints it then, so it returns
        // here.
        if (!failed && checked.size() == 13 && (typed.size() == 11 || typed.size() == 12)) {
            code->setText(checked);
            return;
        }
    }
    // A failed code keeps the failure colour; otherwise the box is painted as undecided or not.
    if (failed) {
        QPalette palette = code->palette();
        palette.setColor(QPalette::Base, EanFailureColor);
        code->setPalette(palette);
    } else {
        paintUndecided(code, m_multiEdit && text == MixedValue());
    }
}

// Repaints every field and list, for use after a bulk load or reset.
void TEditMovieForm::paintAll()
{
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        paintBox(it.key());
    // The rating and keywords are painted here because they are not in m_boxes.
    paintBox(MovieCol::Rating);
    paintUndecided(m_keywords, m_multiEdit && m_keywords->text() == MixedValue());
    for (Group group : {Group::Artists, Group::Languages, Group::Subtitles})
        paintUndecided(listBox(group), m_multiEdit && m_lists.isMixed(group));
}

// Fills the whole form from values. Boxes come first, then keywords, rating, flags, pictures and
// links. m_lists, the style and the mixed flags are copied before the list boxes are rebuilt from
// them.
void TEditMovieForm::load(const TMovieEditValues &values)
{
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        setBoxText(it.key(), values.text(it.key()));
    m_keywords->setText(values.text(MovieCol::Keywords));
    // An undecided rating is shown as MixedValue.
    m_rating->setRating(values.ratingUndecided ? MixedValue() : values.rating);
    // A flag with no value is mixed across the selection, so its box becomes tristate and shows
    // partially checked; a flag with a value is a plain checked or unchecked box.
    for (int n = 0; n < 4; ++n) {
        const std::optional<bool> flag = values.flags[size_t(n)];
        m_flags[n]->setTristate(!flag.has_value());
        m_flags[n]->setCheckState(!flag ? Qt::PartiallyChecked : *flag ? Qt::Checked : Qt::Unchecked);
    }
    m_picture->load(values.pictures, m_settings.moviePictureFolder());
    m_picture->setProposedName(values.text(MovieCol::Title));
    m_links->load(values.links);
    m_lists = values.lists;
    m_style = values.style;
    m_styleMixed = values.styleMixed;
    for (Group group : {Group::Artists, Group::Languages, Group::Subtitles})
        m_listBoxes->rebuild(group);
    // Painting comes last because the list boxes and flags were set after the boxes' own repaints.
    paintAll();
}

// The reverse of load: it gathers every box, keywords, rating, flags, pictures, links, lists and
// style into one value.
TMovieEditValues TEditMovieForm::values() const
{
    TMovieEditValues values;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        values.texts.insert(it.key(), boxText(it.key()));
    values.texts.insert(MovieCol::Keywords, m_keywords->text());
    values.rating = m_rating->rating();
    values.ratingUndecided = m_rating->isUndecided();
    // A flag left partially checked gets no value, which marks it undecided.
    for (int n = 0; n < 4; ++n) {
        if (m_flags[n]->checkState() != Qt::PartiallyChecked)
            values.flags[size_t(n)] = m_flags[n]->checkState() == Qt::Checked;
    }
    values.pictures = m_picture->pictures();
    values.picturesMixed = m_picture->isMultiple();
    values.links = m_links->links();
    values.linksMixed = m_links->isMultiple();
    values.lists = m_lists;
    values.style = m_style;
    values.styleMixed = m_styleMixed;
    return values;
}

// Clears the form for a new entry. The original number "0" tells checkNumber that this is a new
// entry, and a null m_edited makes stepMovie do nothing.
void TEditMovieForm::resetForAdd()
{
    load(m_editor.emptyValues());
    // A new movie's rating shows nothing.
    m_rating->clearRating();
    m_picture->reset(m_settings.moviePictureFolder());
    m_links->reset();
    m_keywords->setText(QString());
    m_originalNumber = QStringLiteral("0");
    m_edited = nullptr;
}

// listBox and the entry methods below forward to m_listBoxes, which was constructed over m_lists.
QListWidget *TEditMovieForm::listBox(Group group) const
{
    return m_listBoxes->listBox(group);
}

void TEditMovieForm::addEntry(Group group)
{
    m_listBoxes->add(group);
}

void TEditMovieForm::editEntry(Group group, int row)
{
    m_listBoxes->edit(group, row);
}

void TEditMovieForm::removeEntry(Group group)
{
    m_listBoxes->remove(group);
}

void TEditMovieForm::moveEntry(Group group, bool up)
{
    m_listBoxes->move(group, up);
}

void TEditMovieForm::deleteAllEntries(Group group)
{
    m_listBoxes->deleteAll(group);
}

// Fills the two boxes not being typed in from the director completion; nothing changes when no
// completion is found.
void TEditMovieForm::completeDirector(TDirectorCompletion::Field typed)
{
    // Setting the other boxes could call back in here; the flag stops the nesting.
    if (m_completing)
        return;
    const TArtistNames boxes{boxText(MovieCol::LastName), boxText(MovieCol::FirstName),
                             boxText(MovieCol::NickName)};
    const std::optional<TArtistNames> names = m_directorCompletion.complete(typed, boxes, m_multiEdit);
    if (!names)
        return;
    m_completing = true;
    // The box being typed in keeps its text and cursor.
    if (typed != TDirectorCompletion::Field::LastName)
        setBoxText(MovieCol::LastName, names->lastName);
    if (typed != TDirectorCompletion::Field::FirstName)
        setBoxText(MovieCol::FirstName, names->firstName);
    if (typed != TDirectorCompletion::Field::NickName)
        setBoxText(MovieCol::NickName, names->nickName);
    m_completing = false;
}

void TEditMovieForm::titleChanged()
{
    m_picture->setProposedName(boxText(MovieCol::Title));
}

// The style number is cast straight to TitleCase, so it must match the order of the case menu.
void TEditMovieForm::applyTitleCase(int style)
{
    setBoxText(MovieCol::Title,
               TMovieEditRules::applyTitleCase(boxText(MovieCol::Title), TMovieEditRules::TitleCase(style)));
}

void TEditMovieForm::searchNextNumber()
{
    setBoxText(MovieCol::Number, m_editor.nextFreeNumber());
}

// The choice decides how chosen bonuses combine with the current text. In multi-edit with mixed
// bonuses, they replace it without asking. With empty text, they are composed without replacing
// and without a prompt. Otherwise Yes replaces, No appends and Cancel stops.
void TEditMovieForm::chooseBonus()
{
    if (m_settings.Bonus.isEmpty())
        return;
    const QString current = boxText(MovieCol::Bonus);
    bool replace = false;
    if (m_multiEdit && current == MixedValue()) {
        replace = true;
    } else if (!current.isEmpty()) {
        const TPromptAnswer answer =
            m_catalogue.prompts().ask(TPromptKind::Confirmation, TPromptButtons::YesNoCancel,
                                      tr("Voulez-vous remplacer le bonus actuel ?\r\nEn cas de réponse "
                                         "négative il sera simplement complété"));
        if (answer == TPromptAnswer::Cancel)
            return;
        replace = answer == TPromptAnswer::Yes;
    }
    const std::optional<QStringList> chosen = TBonusForm::choose(m_settings.Bonus, this);
    // No value means the bonus form was cancelled, and the box is left as it was.
    if (!chosen)
        return;
    setBoxText(MovieCol::Bonus, TBonusChoice::compose(current, replace, *chosen, m_settings.Bonus));
}

// The view is found by comparing addresses with the catalogue's three grids; any other grid gives
// Other, and those colours are passed to the style editor.
TGradientColors TEditMovieForm::styleColors() const
{
    TViewCode view = TViewCode::Other;
    if (&m_sourceView == &m_catalogue.grdMovies)
        view = TViewCode::Movies;
    else if (&m_sourceView == &m_catalogue.grdArtistMovies)
        view = TViewCode::Artists;
    else if (&m_sourceView == &m_catalogue.grdMoviesSearch)
        view = TViewCode::SearchResult;
    return colorsOf(m_settings, view);
}

// When the selected movies' styles differ, a confirmation is needed before one style is applied to
// all of them.
void TEditMovieForm::chooseStyle()
{
    if (m_multiEdit && m_styleMixed &&
        m_catalogue.prompts().ask(TPromptKind::Information, TPromptButtons::YesNo,
                                  tr("La modification des couleurs s'appliquera à l'ensemble des films "
                                     "sélectionnés. Voulez-vous continuer ?")) != TPromptAnswer::Yes)
        return;
    const TGradientColors colors = styleColors();
    TStyleEditRequest request;
    request.style = m_style;
    request.showGradient = m_settings.Gradiant;
    request.tintedDefault = false;
    request.formColor = colors.from;
    request.formColorTo = colors.to;
    // EditStyle edits m_style in place; a true result means a single style now holds for the whole
    // selection.
    if (TFullColorForm::EditStyle(m_style, request, this))
        m_styleMixed = false;
}

// The first movie row is 1, or 2 when row 1 is a group row. For example, with 10 rows, row 1 a
// group row and BrowseRow 2, previous is disabled and next is enabled.
void TEditMovieForm::updateStepButtons()
{
    const int row = m_sourceView.BrowseRow;
    const int first = m_sourceView.IsGroupRow(1) ? 2 : 1;
    m_previous->setEnabled(row > first);
    m_next->setEnabled(row < m_sourceView.rowCount() - 1);
}

// Stepping commits the current edits before moving, and m_stepped tells updateMovies to finish the
// update even if the dialog is later cancelled.
void TEditMovieForm::stepMovie(bool forward)
{
    if (!m_edited || m_multiEdit)
        return;
    m_editor.commitUpdate(*m_edited, values());
    m_stepped = true;
    const int before = m_sourceView.BrowseRow;
    if (forward)
        m_sourceView.StepForward();
    else
        m_sourceView.StepBack();
    // If the new row holds no movie, the row is put back and the current movie is reloaded, now
    // with its committed edits.
    if (auto *movie = dynamic_cast<TMovie *>(m_sourceView.RecordAt(m_sourceView.BrowseRow))) {
        m_edited = movie;
        load(TMovieEditValues::fromMovie(*movie));
        // Resets the number checkNumber compares against to the newly loaded movie's number.
        m_originalNumber = boxText(MovieCol::Number);
    } else {
        m_sourceView.BrowseRow = before;
        load(TMovieEditValues::fromMovie(*m_edited));
    }
    updateStepButtons();
}

// Only add mode swaps buttons, and nothing is done when OK-again is already in the requested
// state; OK and OK-again are never shown together.
void TEditMovieForm::showOkAgain(bool on)
{
    if (!m_newEntryMode || m_okAgain->isVisible() == on)
        return;
    m_okAgain->setVisible(on);
    m_ok->setVisible(!on);
}

// Commits the entry, counts it, and resets the form back to the first page with the director's
// last name focused. Because of m_added, addMovie reports success even if the dialog is later
// cancelled.
void TEditMovieForm::okAgain()
{
    m_editor.commitAdd(values());
    ++m_added;
    resetForAdd();
    paintAll();
    m_pages->setCurrentIndex(0);
    if (QWidget *lastName = m_boxes.value(MovieCol::LastName))
        lastName->setFocus();
}

// Checks the purchase date first; a rejected date keeps the dialog open.
void TEditMovieForm::accept()
{
    if (!m_editor.checkPurchaseDate(boxText(MovieCol::AcquisitionDate)))
        return;
    // int(m_mode) is passed as the editor's mode, which relies on both enums listing their modes
    // in the same order. Close goes on to accept, CloseAsCancel closes as a cancel, and Stay keeps
    // the dialog open.
    switch (m_editor.checkNumber(TMovieEditor::Mode(int(m_mode)), boxText(MovieCol::Number), m_originalNumber,
                                 m_edited)) {
    case TMovieEditor::NumberCheck::Close:
        break;
    case TMovieEditor::NumberCheck::CloseAsCancel:
        reject();
        return;
    case TMovieEditor::NumberCheck::Stay:
        return;
    }
    TGradientDialog::accept();
}

// Runs on every show and resets the first page, focus, the OK button and the original number.
// updateMovies loads before exec, so the number captured here is the loaded movie's.
void TEditMovieForm::showEvent(QShowEvent *event)
{
    TGradientDialog::showEvent(event);
    m_pages->setCurrentIndex(0);
    if (QWidget *lastName = m_boxes.value(MovieCol::LastName))
        lastName->setFocus();
    m_okAgain->setVisible(false);
    m_ok->setVisible(true);
    m_originalNumber = m_mode == Mode::Add ? QStringLiteral("0") : boxText(MovieCol::Number);
    paintAll();
    if (m_mode == Mode::Update && !m_multiEdit)
        updateStepButtons();
    // Only add mode watches Shift, and it watches the whole application so Shift works whichever
    // widget has focus.
    if (m_newEntryMode)
        qApp->installEventFilter(this);
}

bool TEditMovieForm::eventFilter(QObject *watched, QEvent *event)
{
    // Shift alone held down turns OK into OK-again; any key released turns it back.
    if (m_newEntryMode && isVisible()) {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Masking out Shift's own modifier lets a lone Shift through while Ctrl+Shift and
            // similar combinations are ignored.
            if (key->key() == Qt::Key_Shift && (key->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier)
                showOkAgain(true);
        } else if (event->type() == QEvent::KeyRelease) {
            showOkAgain(false);
        }
    }
    // Events are never consumed here; they always pass on to the base filter.
    return TGradientDialog::eventFilter(watched, event);
}

// Runs an Add dialog on the movies grid. An OK adds one last movie; the result is true if any
// movie was added, including those added with OK-again.
bool TEditMovieForm::addMovie(TCatalogue &catalogue, QWidget *parent)
{
    TEditMovieForm dialog(catalogue, Mode::Add, false, catalogue.grdMovies, TViewCode::Movies, parent);
    if (dialog.exec() == QDialog::Accepted) {
        dialog.m_editor.commitAdd(dialog.values());
        ++dialog.m_added;
    }
    return dialog.m_added > 0;
}

// Returns false at once when the catalogue has no movies or the grid has no selection.
bool TEditMovieForm::updateMovies(TCatalogue &catalogue, TGrid &sourceView, TViewCode view, QWidget *parent)
{
    if (catalogue.movies.isEmpty())
        return false;
    const QList<TMovie *> selected = catalogue.selectedMovies(sourceView);
    if (selected.isEmpty())
        return false;
    TMovieEditor editor(catalogue);
    const bool several = selected.size() > 1;
    // With several movies, the dialog edits a merged working movie that must outlive exec; the
    // commit itself goes to the selected movies.
    std::unique_ptr<TMovie> working = several ? editor.merged(selected) : nullptr;
    TEditMovieForm dialog(catalogue, Mode::Update, several, sourceView, view, parent);
    if (several) {
        dialog.m_edited = working.get();
        dialog.load(TMovieEditValues::fromMovie(*working));
    } else {
        dialog.m_edited = selected.first();
        // A single movie sets the grid's browse row so the previous and next buttons step from it.
        sourceView.BrowseRow = sourceView.RowOfObject(selected.first());
        dialog.load(TMovieEditValues::fromMovie(*selected.first()));
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // For a single movie, this takes m_edited, because stepping may have moved to a different
    // movie than the one first selected.
    QList<TMovie *> edited = several ? selected : QList<TMovie *>{dialog.m_edited};
    const TBusyScope busy(catalogue.prompts());
    if (accepted) {
        const TMovieEditValues values = dialog.values();
        editor.commitUpdates(edited, values);
    }
    // Stepping commits edits, so the update is finished after a step even when the dialog was
    // cancelled.
    if (accepted || dialog.m_stepped)
        editor.finishUpdate(sourceView, edited);
    return accepted;
}

// The view comes from which grid the movie was taken from, and any other grid counts as Movies.
// Cancelling gives a null pointer; otherwise the editor builds a new movie from the form, and
// nothing here commits it.
std::unique_ptr<TMovie> TEditMovieForm::duplicateMovie(TCatalogue &catalogue, const TMovie &source,
                                                       TGrid &fromList, QWidget *parent)
{
    const TViewCode view = &fromList == &catalogue.grdMoviesSearch   ? TViewCode::SearchResult
                           : &fromList == &catalogue.grdArtistMovies ? TViewCode::Artists
                                                                      : TViewCode::Movies;
    TEditMovieForm dialog(catalogue, Mode::Duplicate, false, fromList, view, parent);
    dialog.load(TMovieEditValues::fromMovie(source));
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return dialog.m_editor.build(dialog.values());
}
