/*
 * Shows one looked-up product in two tabs of editable boxes, lists and a picture frame, and writes
 * the edits back. showProduct fills the widgets from a TCacheMovie, and saveInto copies them back.
 * The list buttons and the context menus change the product returned by the m_product callback in
 * place, then redraw it through showLists. Every field label is filed under its switch in
 * m_switchLabels, so paintSwitchLabels can dim the fields that the settings ignore. The context
 * menus change no settings themselves; they emit switchToggled or allSwitchesSet for the owner.
 */
#include "tproductdetailspanel.h"

#include "tamazondimensions.h"
#include "tcachemovie.h"
#include "tconfiguration.h"
#include "tmovie.h"
#include "tmoviedisplaylines.h"
#include "tpictureframe.h"
#include "ttexthelpers.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using TWebServiceRules::Switch;

TProductDetailsPanel::TProductDetailsPanel(TConfiguration &settings, TUserPrompts &prompts, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_prompts(prompts)
{
    setObjectName(QStringLiteral("pnlDetails"));
    pcDetails = new QTabWidget(this);
    pcDetails->setObjectName(QStringLiteral("pcDetails"));
    // The pages are created without a parent; addTab reparents them to the tab widget.
    auto *general = new QWidget;
    general->setObjectName(QStringLiteral("tsGeneral"));
    auto *details = new QWidget;
    details->setObjectName(QStringLiteral("tsDetails"));
    pcDetails->addTab(general, QCoreApplication::translate("TWebServiceForm", "Général"));
    pcDetails->addTab(details, QCoreApplication::translate("TWebServiceForm", "Détails"));
    auto *panelLayout = new QVBoxLayout(this);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(pcDetails);
    // The order matters: the layout functions place the boxes that createControls made and use
    // them as label buddies, so calling them first would pass null pointers.
    createControls();
    layOutGeneralPage(general);
    layOutDetailsPage(details);
}

void TProductDetailsPanel::createControls()
{
    // Boxes are created on the details panel and moved into their page's layout.
    using namespace MovieCol;
    // Each box is given its movie column, so its maximum length follows TMovie's limit for that
    // column.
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
    zdsLink = detailBox("zdsLink", Link,
                        QCoreApplication::translate("TWebServiceForm", "URL de la page du film sur Amazon"));
    zdsDiscNb = detailBox("zdsDiscNb", DiscNb);
    zdsComments = new QPlainTextEdit(this);
    zdsComments->setObjectName(QStringLiteral("zdsComments"));
    const auto list = [this](const char *name) {
        auto *box = new QListWidget(this);
        box->setObjectName(QLatin1String(name));
        return box;
    };
    zdsArtists = list("zdsArtists");
    zdsLanguages = list("zdsLanguages");
    zdsSubtitles = list("zdsSubtitles");
    frmPicture = new TPictureFrame(this);
    frmPicture->setObjectName(QStringLiteral("frmPicture"));
    // The picture frame receives the settings and prompts through a context and is put in
    // view-only mode.
    TPanelContext context;
    context.settings = &m_settings;
    context.prompts = &m_prompts;
    frmPicture->setContext(context);
    frmPicture->setEditMode(false);

    const auto toolButton = [this](const char *name, const QString &text, const QString &hint) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setText(text);
        button->setToolTip(hint);
        return button;
    };
    btnSwitchNames = toolButton(
        "btnSwitchNames", QStringLiteral("<>"),
        QCoreApplication::translate("TWebServiceForm", "Intervertit le nom et le prénom du réalisateur"));
    btnRestoreNames =
        toolButton("btnRestoreNames", QStringLiteral("<->"),
                   QCoreApplication::translate("TWebServiceForm", "Restituer/éclater le nom et le prénom"));
    btnPreviousComment =
        toolButton("btnPreviousComment", QStringLiteral("<"),
                   QCoreApplication::translate("TWebServiceForm", "Voir le commentaire précédent"));
    btnNextComment =
        toolButton("btnNextComment", QStringLiteral(">"),
                   QCoreApplication::translate("TWebServiceForm", "Voir le commentaire suivant"));
    connect(btnSwitchNames, &QToolButton::clicked, this, &TProductDetailsPanel::switchDirectorNames);
    // The product is fetched through the callback at each click. Without a callback, null is
    // passed, and restoreOrSplitDirectorName then does nothing.
    connect(btnRestoreNames, &QToolButton::clicked, this,
            [this] { restoreOrSplitDirectorName(m_product ? m_product() : nullptr); });
    // Stepping between comments is left to the owner: the panel only emits the direction, -1 or 1.
    connect(btnPreviousComment, &QToolButton::clicked, this, [this] { emit commentStepped(-1); });
    connect(btnNextComment, &QToolButton::clicked, this, [this] { emit commentStepped(1); });
    btnLink = new QPushButton(QCoreApplication::translate("TWebServiceForm", "Voir la page web"), this);
    btnLink->setObjectName(QStringLiteral("btnLink"));
    connect(btnLink, &QPushButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl(zdsLink->text())); });
    // updateButtons enables btnLink from this text, so each change of the link is reported as
    // controlsChanged.
    connect(zdsLink, &QLineEdit::textChanged, this, &TProductDetailsPanel::controlsChanged);
}

void TProductDetailsPanel::layOutGeneralPage(QWidget *general)
{
    // The director and title are always taken: their menus only offer the switches of all fields.
    const auto untied = static_cast<Switch>(-1);
    auto *page = new QGridLayout(general);
    int row = 0;
    // The label goes in column 0 and the box in column 1. An optional extra widget goes in column
    // 2; without one, the box spans columns 1 and 2. Each call takes the next row.
    const auto add = [&page, &row](QWidget *label, QWidget *box, QWidget *extra = nullptr) {
        page->addWidget(label, row, 0);
        page->addWidget(box, row, 1, 1, extra ? 1 : 2);
        if (extra)
            page->addWidget(extra, row, 2);
        ++row;
    };
    add(switchLabel(QCoreApplication::translate("TWebServiceForm", "Titre"), untied, zdsMovieTitle),
        zdsMovieTitle);
    auto *names = new QHBoxLayout;
    names->addWidget(btnSwitchNames);
    names->addWidget(btnRestoreNames);
    add(switchLabel(QCoreApplication::translate("TWebServiceForm", "Nom"), untied, zdsLastName), zdsLastName);
    add(switchLabel(QCoreApplication::translate("TWebServiceForm", "Prénom"), untied, zdsFirstName),
        zdsFirstName);
    // After the Nom and Prénom rows, row - 2 is the Nom row, so the two name buttons span both
    // rows in column 2.
    page->addLayout(names, row - 2, 2, 2, 1);
    add(switchLabel(QCoreApplication::translate("TWebServiceForm", "Surnom"), untied, zdsNickName),
        zdsNickName);
    add(switchLabel(QCoreApplication::translate("TWebServiceForm", "Support"), Switch::Format, zdsMediaType),
        zdsMediaType);
    add(switchLabel(QCoreApplication::translate("TWebServiceForm", "Caractéristiques"),
                    Switch::Characteristics, zdsCharacteristics),
        zdsCharacteristics);
    add(switchLabel(QCoreApplication::translate("TWebServiceForm", "Code"), Switch::EANCode, zdsMovieCode),
        zdsMovieCode);
    // The "mn" unit is a second label filed under Duration. It has no buddy, so it dims with the
    // field but gets no context menu of its own.
    add(switchLabel(QCoreApplication::translate("TWebServiceForm", "Durée"), Switch::Duration, zdsDuration),
        zdsDuration,
        switchLabel(QCoreApplication::translate("TWebServiceForm", "mn"), Switch::Duration, nullptr));
    add(switchLabel(QCoreApplication::translate("TWebServiceForm", "Région"), Switch::RegionCode,
                    zdsRegionCode),
        zdsRegionCode);
    add(switchLabel(QCoreApplication::translate("TWebServiceForm", "Année de sortie"), Switch::TheatricalYear,
                    zdsTheatricalYear),
        zdsTheatricalYear);
    add(switchLabel(QCoreApplication::translate("TWebServiceForm", "Année de parution"),
                    Switch::PublisherYear, zdsPublishedYear),
        zdsPublishedYear);
    add(switchLabel(QCoreApplication::translate("TWebServiceForm", "Studio"), Switch::Publisher,
                    zdsPublisher),
        zdsPublisher);
    // The currency label starts empty; showProduct sets its text from the currency sign it is
    // given.
    lblCurrency = switchLabel(QString(), Switch::Cost, nullptr);
    lblCurrency->setObjectName(QStringLiteral("lblCurrency"));
    add(switchLabel(QCoreApplication::translate("TWebServiceForm", "Prix"), Switch::Cost, zdsCost), zdsCost,
        lblCurrency);
    // The comment label shares a row with the step buttons, and it takes the stretch so the
    // buttons stay at the right. The memo gets its own full-width row below.
    lblComments = switchLabel(QCoreApplication::translate("TWebServiceForm", "Commentaire"), Switch::Comments,
                              zdsComments);
    lblComments->setObjectName(QStringLiteral("lblComments"));
    auto *comments = new QHBoxLayout;
    comments->addWidget(lblComments, 1);
    comments->addWidget(btnPreviousComment);
    comments->addWidget(btnNextComment);
    page->addLayout(comments, row++, 0, 1, 3);
    page->addWidget(zdsComments, row++, 0, 1, 3);
}

void TProductDetailsPanel::layOutDetailsPage(QWidget *details)
{
    auto *more = new QGridLayout(details);
    int row = 0;
    more->addWidget(
        switchLabel(QCoreApplication::translate("TWebServiceForm", "Artistes"), Switch::Artists, zdsArtists),
        row++, 0, 1, 3);
    // listGroup creates the list's four buttons and places them beside the artists list.
    more->addWidget(listGroup(List::Artists), row++, 0, 1, 3);
    const auto addMore = [&more, &row](QWidget *label, QWidget *box, QWidget *extra = nullptr) {
        more->addWidget(label, row, 0);
        more->addWidget(box, row, 1, 1, extra ? 1 : 2);
        if (extra)
            more->addWidget(extra, row, 2);
        ++row;
    };
    addMore(switchLabel(QCoreApplication::translate("TWebServiceForm", "Rapport de forme"),
                        Switch::AspectRatio, zdsAspectRatio),
            zdsAspectRatio);
    lblDimensionsUnit = switchLabel(QString(), Switch::Dimensions, nullptr);
    lblDimensionsUnit->setObjectName(QStringLiteral("lblDimensionsUnit"));
    addMore(switchLabel(QCoreApplication::translate("TWebServiceForm", "Dimensions"), Switch::Dimensions,
                        zdsDimensions),
            zdsDimensions, lblDimensionsUnit);
    lblWeightUnit = switchLabel(QString(), Switch::Weight, nullptr);
    lblWeightUnit->setObjectName(QStringLiteral("lblWeightUnit"));
    addMore(switchLabel(QCoreApplication::translate("TWebServiceForm", "Poids"), Switch::Weight, zdsWeight),
            zdsWeight, lblWeightUnit);
    addMore(switchLabel(QCoreApplication::translate("TWebServiceForm", "Lien"), Switch::Links, zdsLink),
            zdsLink, btnLink);
    addMore(switchLabel(QCoreApplication::translate("TWebServiceForm", "Nombre de disques"), Switch::DiscNb,
                        zdsDiscNb),
            zdsDiscNb);
    // Languages and Subtitles share a row: languages in column 0, subtitles spanning columns 1 and
    // 2. Their lists take the same columns on the next row.
    more->addWidget(switchLabel(QCoreApplication::translate("TWebServiceForm", "Langues"), Switch::Languages,
                                zdsLanguages),
                    row, 0);
    more->addWidget(switchLabel(QCoreApplication::translate("TWebServiceForm", "Sous-titres"),
                                Switch::Subtitles, zdsSubtitles),
                    row++, 1, 1, 2);
    more->addWidget(listGroup(List::Languages), row, 0);
    more->addWidget(listGroup(List::Subtitles), row++, 1, 1, 2);
    more->addWidget(
        switchLabel(QCoreApplication::translate("TWebServiceForm", "Images"), Switch::Pictures, frmPicture),
        row++, 0, 1, 3);
    more->addWidget(frmPicture, row++, 0, 1, 3);
}

QLineEdit *TProductDetailsPanel::detailBox(const char *name, int cell, const QString &hint)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    // A limit of zero or less is not applied, so the box keeps QLineEdit's default maximum length.
    if (const int limit = TMovie::maxLength(cell); limit > 0)
        edit->setMaxLength(limit);
    if (!hint.isEmpty())
        edit->setToolTip(hint);
    return edit;
}

QLabel *TProductDetailsPanel::switchLabel(const QString &caption, Switch which, QWidget *buddy)
{
    // A label with a buddy takes the buddy's parent; a label without one takes the panel. Every
    // label is filed under its switch, including unit labels without a buddy, so paintSwitchLabels
    // dims them together with their field.
    auto *label = new QLabel(caption, buddy ? buddy->parentWidget() : static_cast<QWidget *>(this));
    label->setBuddy(buddy);
    m_switchLabels[int(which)].append(label);
    if (buddy)
        attachSwitchMenu(buddy, which);
    return label;
}

void TProductDetailsPanel::attachSwitchMenu(QWidget *box, Switch which)
{
    // CustomContextMenu replaces the widget's own menu with customContextMenuRequested. For line
    // edits and memos, the standard menu is rebuilt and extended here, so the usual edit actions
    // stay available.
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this, [this, box, which](const QPoint &at) {
        // The menu from createStandardContextMenu belongs to the caller. The unique_ptr deletes it
        // when the lambda ends, after the blocking exec returns.
        std::unique_ptr<QMenu> menu;
        if (auto *edit = qobject_cast<QLineEdit *>(box))
            menu.reset(edit->createStandardContextMenu());
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(box))
            menu.reset(memo->createStandardContextMenu());
        else
            menu = std::make_unique<QMenu>();
        // "Effacer tout" empties all the parallel lists behind the box together, so their indexes
        // stay aligned, then redraws the lists. It does nothing when there is no product.
        if (auto *list = qobject_cast<QListWidget *>(box)) {
            menu->addAction(
                QCoreApplication::translate("TWebServiceForm", "Effacer tout"), this, [this, list] {
                    TCacheMovie *product = m_product ? m_product() : nullptr;
                    if (!product)
                        return;
                    // Any list box other than artists and languages is taken as the subtitles
                    // list.
                    if (list == zdsArtists) {
                        for (QStringList *cast :
                             {&product->castLastNames, &product->castFirstNames, &product->castNickNames,
                              &product->castRoles, &product->castCharacters})
                            cast->clear();
                    } else if (list == zdsLanguages) {
                        product->audioLanguages.clear();
                        product->audioFormats.clear();
                    } else {
                        product->subtitles.clear();
                    }
                    showLists(product);
                });
        }
        // Reversing changes the order of the product's own picture list, and the frame is then
        // reloaded from the cache folder in that new order.
        if (box == frmPicture) {
            menu->addAction(QCoreApplication::translate("TWebServiceForm", "Inverser la liste des images"),
                            this, [this] {
                                TCacheMovie *product = m_product ? m_product() : nullptr;
                                if (!product)
                                    return;
                                std::reverse(product->localPictures.begin(), product->localPictures.end());
                                frmPicture->load(product->localPictures, m_settings.cacheFolder());
                            });
        }
        if (box == zdsMovieTitle) {
            menu->addSeparator();
            // QT_TRANSLATE_NOOP only marks the captions for translation; they are translated when
            // the menu is built. Their order, 0 to 3, is the style number that applyTitleCase
            // receives.
            const char *styles[] = {QT_TRANSLATE_NOOP("TWebServiceForm", "C&lassique"),
                                    QT_TRANSLATE_NOOP("TWebServiceForm", "&Majuscule"),
                                    QT_TRANSLATE_NOOP("TWebServiceForm", "M&inuscule"),
                                    QT_TRANSLATE_NOOP("TWebServiceForm", "Mi&xte")};
            for (int style = 0; style < 4; ++style)
                menu->addAction(QCoreApplication::translate("TWebServiceForm", styles[style]), this,
                                [this, style] { applyTitleCase(style); });
        }
        // The switch entries always come last, after a separator, below any entries added above.
        addSwitchActions(menu.get(), which);
        // The request position is in the box's own coordinates, so it is mapped to the screen
        // before exec.
        menu->exec(box->mapToGlobal(at));
    });
}

void TProductDetailsPanel::addSwitchActions(QMenu *menu, Switch which)
{
    menu->addSeparator();
    // The single-field toggle appears only for a real switch (0 or more). It shows as checked
    // while the settings ignore the field, and clicking it only emits switchToggled.
    if (int(which) >= 0) {
        QAction *ignore = menu->addAction(QCoreApplication::translate("TWebServiceForm", "Ignorer ce champ"),
                                          this, [this, which] { emit switchToggled(which); });
        ignore->setCheckable(true);
        ignore->setChecked(!TWebServiceRules::switchOn(m_settings, which));
    }
    menu->addAction(QCoreApplication::translate("TWebServiceForm", "Ignorer tous les champs"), this,
                    [this] { emit allSwitchesSet(false); });
    menu->addAction(QCoreApplication::translate("TWebServiceForm", "Accepter tous les champs"), this,
                    [this] { emit allSwitchesSet(true); });
}

QWidget *TProductDetailsPanel::listGroup(List list)
{
    auto *group = new QWidget(this);
    auto *layout = new QHBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    QListWidget *box = listBox(list);
    layout->addWidget(box, 1);
    auto *buttons = new QVBoxLayout;
    const QString names[] = {QStringLiteral("Add"), QStringLiteral("Remove"), QStringLiteral("Up"),
                             QStringLiteral("Down")};
    const QString texts[] = {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("^"),
                             QStringLiteral("v")};
    const QString hints[] = {QCoreApplication::translate("TWebServiceForm", "Ajouter"),
                             QCoreApplication::translate("TWebServiceForm", "Supprimer"),
                             QCoreApplication::translate("TWebServiceForm", "Monter"),
                             QCoreApplication::translate("TWebServiceForm", "Descendre")};
    const QString listName = list == List::Artists     ? QStringLiteral("Artist")
                             : list == List::Languages ? QStringLiteral("Language")
                                                       : QStringLiteral("Subtitle");
    for (int i = 0; i < 4; ++i) {
        auto *button = new QPushButton(texts[i], group);
        // Object names combine action and list, for example btnAddArtist or btnDownSubtitle.
        button->setObjectName(QStringLiteral("btn") + names[i] + listName);
        button->setToolTip(hints[i]);
        button->setFixedWidth(24);
        buttons->addWidget(button);
        // The buttons are keyed by list value times 4 plus the button index (0 add, 1 remove, 2
        // up, 3 down). For example, a list whose value is 2 stores its Down button under 2 * 4 + 3
        // = 11.
        m_listButtons.insert(int(list) * 4 + i, button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(listButton(list, 0), &QPushButton::clicked, this, [this, list] { addListEntry(list); });
    connect(listButton(list, 1), &QPushButton::clicked, this, [this, list] { removeListEntry(list); });
    connect(listButton(list, 2), &QPushButton::clicked, this, [this, list] { moveListEntry(list, true); });
    connect(listButton(list, 3), &QPushButton::clicked, this, [this, list] { moveListEntry(list, false); });
    // A double click edits the row that is current in the box.
    connect(box, &QListWidget::itemDoubleClicked, this,
            [this, list, box] { editListEntry(list, box->currentRow()); });
    // The remove and move buttons depend on the current row, so each change of row is reported as
    // controlsChanged.
    connect(box, &QListWidget::currentRowChanged, this, &TProductDetailsPanel::controlsChanged);
    return group;
}

QListWidget *TProductDetailsPanel::listBox(List list) const
{
    // Subtitles, and any other value, fall through to the subtitles list.
    switch (list) {
    case List::Artists:
        return zdsArtists;
    case List::Languages:
        return zdsLanguages;
    case List::Subtitles:
        break;
    }
    return zdsSubtitles;
}

void TProductDetailsPanel::clear()
{
    // findChildren searches recursively, so line edits nested in child widgets are cleared too,
    // not only the panel's own boxes. The link box gets back its fixed hint, and every other edit
    // loses its tooltip, such as the original-name hint on Nom.
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        if (edit->parentWidget() != nullptr) {
            edit->clear();
            edit->setToolTip(edit == zdsLink ? QCoreApplication::translate(
                                                   "TWebServiceForm", "URL de la page du film sur Amazon")
                                             : QString());
        }
    }
    zdsComments->clear();
    lblComments->setText(QCoreApplication::translate("TWebServiceForm", "Commentaire"));
    lblCurrency->clear();
    lblDimensionsUnit->clear();
    lblWeightUnit->clear();
    zdsArtists->clear();
    zdsLanguages->clear();
    zdsSubtitles->clear();
    // The picture frame is reset against the cache folder, not only emptied.
    frmPicture->reset(m_settings.cacheFolder());
}

void TProductDetailsPanel::showProduct(const TCacheMovie &product, const QString &currencySign)
{
    // The director names are set as stored, without the SingleLine step that the other boxes use.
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
    lblCurrency->setText(currencySign);
    zdsLink->setText(SingleLine(product.detailPageUrl));
    zdsDimensions->setText(SingleLine(product.dimensionsText));
    // The dimensions unit label is emptied when the unit code is not recognized. The weight unit
    // label is left as it was in that case, so it relies on clear() having run before.
    lblDimensionsUnit->setText(
        TAmazonDimensions::lengthUnit(product.mainDimensions.lengthUnit)
            ? TAmazonDimensions::shortName(*TAmazonDimensions::lengthUnit(product.mainDimensions.lengthUnit))
            : QString());
    zdsWeight->setText(SingleLine(product.mainDimensions.weight));
    if (const auto unit = TAmazonDimensions::weightUnit(product.mainDimensions.weightUnit))
        lblWeightUnit->setText(TAmazonDimensions::shortName(*unit));
    zdsDiscNb->setText(SingleLine(product.numberOfItems));
    zdsAspectRatio->setText(SingleLine(product.aspectRatio));
    // The original-name tooltip is set only when there is a full director name; otherwise the
    // tooltip from before stays.
    if (!product.fullDirectorName.isEmpty())
        zdsLastName->setToolTip(QCoreApplication::translate("TWebServiceForm", "Nom original : ") +
                                product.fullDirectorName);
    // Without a current review, the comment label and memo keep their earlier contents.
    if (const TAmazonReview *review = product.currentReview()) {
        lblComments->setText(review->source.isEmpty()
                                 ? QCoreApplication::translate("TWebServiceForm", "Commentaire")
                                 : review->source);
        // Line breaks are normalized, and \r\n becomes \n for the editor; saveInto turns \n back
        // into \r\n.
        zdsComments->setPlainText(
            NormalizeLineBreaks(review->content).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
    showLists(&product);
}

void TProductDetailsPanel::showLists(const TCacheMovie *shown)
{
    // The boxes are cleared before the null check, so a null product shows empty lists.
    zdsArtists->clear();
    zdsLanguages->clear();
    zdsSubtitles->clear();
    if (!shown)
        return;
    const TCacheMovie &product = *shown;
    // The artist count follows castLastNames. The other cast lists are read with value(i), which
    // gives an empty string past their end, so a shorter list shows blanks.
    for (qsizetype i = 0; i < product.castLastNames.size(); ++i)
        zdsArtists->addItem(TMovieDisplayLines::artistLine(
            {product.castLastNames.at(i), product.castFirstNames.value(i), product.castNickNames.value(i),
             product.castRoles.value(i), product.castCharacters.value(i)},
            m_settings));
    for (qsizetype i = 0; i < product.audioLanguages.size(); ++i)
        zdsLanguages->addItem(TMovieDisplayLines::languageLine(product.audioLanguages.at(i),
                                                               product.audioFormats.value(i), m_settings));
    for (const QString &subtitle : product.subtitles)
        zdsSubtitles->addItem(TMovieDisplayLines::subtitleLine(subtitle, m_settings));
}

void TProductDetailsPanel::saveInto(TCacheMovie &product) const
{
    product.directorLastName = zdsLastName->text();
    product.directorFirstName = zdsFirstName->text();
    product.directorNickName = zdsNickName->text();
    product.title = zdsMovieTitle->text();
    product.binding = zdsMediaType->text();
    product.dimensionsText = zdsDimensions->text();
    // The characteristics were shown joined with ", " but are saved back as a single element:
    // {"DTS", "16/9"} returns as {"DTS, 16/9"}.
    product.formats =
        zdsCharacteristics->text().isEmpty() ? QStringList() : QStringList{zdsCharacteristics->text()};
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
    // With no reviews, a non-empty comment becomes a new review captioned "Commentaire". Otherwise
    // only the current review receives the text. With an index out of range, the edited comment is
    // not stored.
    if (product.reviews.empty()) {
        if (!comment.isEmpty())
            product.reviews.push_back(
                {QCoreApplication::translate("TWebServiceForm", "Commentaire"), comment});
    } else if (product.reviewIndex >= 0 && product.reviewIndex < int(product.reviews.size())) {
        product.reviews[size_t(product.reviewIndex)].content = comment;
    }
    // Each save marks the product as visited, even when nothing changed.
    product.visited = true;
}

void TProductDetailsPanel::switchDirectorNames()
{
    const QString last = zdsLastName->text();
    zdsLastName->setText(zdsFirstName->text());
    zdsFirstName->setText(last);
}

void TProductDetailsPanel::restoreOrSplitDirectorName(const TCacheMovie *product)
{
    // This works as a toggle. If Nom does not already hold the full name, the full name goes into
    // Nom, Prénom is emptied and the hint is dropped. Otherwise the full name is split again by
    // resplitFullName, and the hint comes back. Nothing happens without a product or a full name.
    if (!product || product->fullDirectorName.isEmpty())
        return;
    const QString full = product->fullDirectorName;
    if (zdsLastName->text() != full) {
        zdsLastName->setText(full);
        zdsFirstName->clear();
        zdsLastName->setToolTip(QString());
    } else {
        const TWebServiceRules::DirectorNames names = TWebServiceRules::resplitFullName(full);
        zdsLastName->setText(names.lastName);
        zdsFirstName->setText(names.firstName);
        zdsLastName->setToolTip(QCoreApplication::translate("TWebServiceForm", "Nom original : ") + full);
    }
}

void TProductDetailsPanel::applyTitleCase(int style)
{
    const QString title = zdsMovieTitle->text();
    // The cases follow the menu order. Any style above 2 goes to ApplyCaseStyle with 3.
    switch (style) {
    case 0:
        zdsMovieTitle->setText(TWebServiceRules::classicTitleCase(title));
        break;
    case 1:
        zdsMovieTitle->setText(title.toUpper());
        break;
    case 2:
        zdsMovieTitle->setText(title.toLower());
        break;
    default:
        zdsMovieTitle->setText(ApplyCaseStyle(title, 3));
        break;
    }
}

void TProductDetailsPanel::paintSwitchLabels()
{
    for (auto it = m_switchLabels.cbegin(); it != m_switchLabels.cend(); ++it) {
        // Labels under a negative key are always enabled. The others follow their switch in the
        // settings, for example dimmed while the Weight switch is off.
        const bool on = it.key() < 0 || TWebServiceRules::switchOn(m_settings, static_cast<Switch>(it.key()));
        for (QLabel *label : it.value())
            label->setEnabled(on);
    }
}

int TProductDetailsPanel::entryCount(List list, const TCacheMovie *product)
{
    // A null product counts as 0 entries, which turns the remove and move buttons off in
    // updateButtons.
    if (!product)
        return 0;
    // Each count follows the list that the box shows: cast last names for artists, audio languages
    // for languages, subtitles otherwise.
    switch (list) {
    case List::Artists:
        return int(product->castLastNames.size());
    case List::Languages:
        return int(product->audioLanguages.size());
    case List::Subtitles:
        break;
    }
    return int(product->subtitles.size());
}

void TProductDetailsPanel::updateButtons(const TCacheMovie *product)
{
    btnLink->setEnabled(!zdsLink->text().isEmpty());
    btnRestoreNames->setEnabled(product && !product->fullDirectorName.isEmpty());
    btnPreviousComment->setEnabled(product && product->reviewIndex > 0);
    btnNextComment->setEnabled(product && product->reviewIndex + 1 < int(product->reviews.size()));
    for (List list : {List::Artists, List::Languages, List::Subtitles}) {
        // A list with no add button registered is skipped.
        if (!listButton(list, 0))
            continue;
        const int row = listBox(list)->currentRow();
        const int count = entryCount(list, product);
        // Add needs both a product and an editor callback for that list.
        const bool editor = list == List::Artists     ? bool(m_listEditors.artist)
                            : list == List::Languages ? bool(m_listEditors.language)
                                                      : bool(m_listEditors.subtitle);
        listButton(list, 0)->setEnabled(product && editor);
        // currentRow is -1 when nothing is selected. For example, with 3 entries and row 2
        // current, Remove and Up are enabled and Down is not.
        listButton(list, 1)->setEnabled(row >= 0 && row < count);
        listButton(list, 2)->setEnabled(row > 0 && row < count);
        listButton(list, 3)->setEnabled(row >= 0 && row + 1 < count);
    }
}

void TProductDetailsPanel::addListEntry(List list)
{
    TCacheMovie *shown = m_product ? m_product() : nullptr;
    if (!shown)
        return;
    TCacheMovie &product = *shown;
    switch (list) {
    case List::Artists: {
        TMovieArtistEntry entry;
        // The editor callback fills the entry modally over the window. A false return, or a
        // missing callback, adds nothing.
        if (!m_listEditors.artist || !m_listEditors.artist(entry, window()))
            return;
        // All five cast lists are appended together, so index i keeps describing the same artist
        // in each of them.
        product.castLastNames.append(entry.lastName);
        product.castFirstNames.append(entry.firstName);
        product.castNickNames.append(entry.nickName);
        product.castRoles.append(entry.role);
        product.castCharacters.append(entry.character);
        break;
    }
    case List::Languages: {
        QString language, format;
        // A language or subtitle left empty is refused. Artist entries are not checked this way.
        if (!m_listEditors.language || !m_listEditors.language(language, format, window()) ||
            language.isEmpty())
            return;
        product.audioLanguages.append(language);
        product.audioFormats.append(format);
        break;
    }
    case List::Subtitles: {
        QString subtitle;
        if (!m_listEditors.subtitle || !m_listEditors.subtitle(subtitle, window()) || subtitle.isEmpty())
            return;
        product.subtitles.append(subtitle);
        break;
    }
    }
    // After the redraw, the new last row is selected, so the new entry shows as current.
    showLists(&product);
    listBox(list)->setCurrentRow(entryCount(list, &product) - 1);
}

void TProductDetailsPanel::editListEntry(List list, int row)
{
    TCacheMovie *shown = m_product ? m_product() : nullptr;
    // A row outside the entries, such as -1 from a double click with no current row, is ignored.
    if (!shown || row < 0 || row >= entryCount(list, shown))
        return;
    TCacheMovie &product = *shown;
    switch (list) {
    case List::Artists: {
        // The editor starts from the row's current values. value(row) gives an empty string where
        // a parallel list is shorter.
        TMovieArtistEntry entry{product.castLastNames.at(row), product.castFirstNames.value(row),
                                product.castNickNames.value(row), product.castRoles.value(row),
                                product.castCharacters.value(row)};
        if (!m_listEditors.artist || !m_listEditors.artist(entry, window()))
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
        if (!m_listEditors.language || !m_listEditors.language(language, format, window()) ||
            language.isEmpty())
            return;
        product.audioLanguages[row] = language;
        product.audioFormats[row] = format;
        break;
    }
    case List::Subtitles: {
        QString subtitle = product.subtitles.at(row);
        if (!m_listEditors.subtitle || !m_listEditors.subtitle(subtitle, window()) || subtitle.isEmpty())
            return;
        product.subtitles[row] = subtitle;
        break;
    }
    }
    showLists(&product);
    listBox(list)->setCurrentRow(row);
}

void TProductDetailsPanel::removeListEntry(List list)
{
    // The row is read from the box before the product is fetched, so it names the entry the user
    // has selected.
    const int row = listBox(list)->currentRow();
    TCacheMovie *shown = m_product ? m_product() : nullptr;
    if (!shown || row < 0 || row >= entryCount(list, shown))
        return;
    TCacheMovie &product = *shown;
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
    showLists(&product);
    // The selection stays at the same index, or moves to the new last entry. For example, removing
    // row 2 of 3 selects row 1, and removing the only entry leaves -1, no selection.
    listBox(list)->setCurrentRow(std::min(row, entryCount(list, &product) - 1));
}

void TProductDetailsPanel::moveListEntry(List list, bool up)
{
    const int row = listBox(list)->currentRow();
    const int target = up ? row - 1 : row + 1;
    TCacheMovie *shown = m_product ? m_product() : nullptr;
    // The target must lie inside the entries, so Up on row 0 and Down on the last row do nothing.
    if (!shown || row < 0 || target < 0 || target >= entryCount(list, shown))
        return;
    TCacheMovie &product = *shown;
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
        // A parallel list is swapped only where both indexes exist in it, so a shorter list is
        // left as it was.
        if (target < values->size() && row < values->size())
            values->swapItemsAt(row, target);
    }
    showLists(&product);
    // The selection follows the moved entry to its new row.
    listBox(list)->setCurrentRow(target);
}
