/*
 * Builds and runs the modal options dialog, whose eleven tabbed pages of controls edit a working
 * copy of the catalogue's settings (m_edited), while reject() compares the live settings with
 * m_opened to undo changes. Each control registers a load callback and a store callback with
 * m_controls. load() fills the widgets from m_edited with m_loading raised, so change handlers
 * stay quiet, and store() writes the widgets back before any step that reads m_edited.
 * refreshDependencies enables or hides controls that depend on others, finding widgets across
 * pages by object name. The mode boxes write the live settings at once; accept() checks the edits,
 * moves pictures, applies the result and keeps it for edit() to return.
 */
#include "toptionsform.h"
#include "toptionscontrols.h"

#include "tcatalogue.h"
#include "tcolorspanel.h"
#include "tgradientsform.h"
#include "tlanguage.h"
#include "tokcancelbuttons.h"
#include "toptionsbonusform.h"
#include "tpaths.h"
#include "toptionsemailtemplateform.h"
#include "tproxyform.h"
#include "tuserprompts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A page scrolls only when the screen is too small for it: it asks for the room its content needs,
// so that the dialog opens with no label cut.
class TOptionsPageScroll : public QScrollArea
{
public:
    // The width is the content's wanted width plus both frame edges and a vertical scroll bar, and
    // the height is the content's plus the frames. With NoFrame (frame 0), content of 400x300 and
    // a 16-pixel bar, the hint is 416x300; reserving the bar's width keeps labels uncut if the bar
    // appears.
    QSize sizeHint() const override
    {
        const QWidget *content = widget();
        // A scroll area that has no content yet falls back to Qt's own hint.
        if (!content)
            return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        return content->sizeHint() + QSize(frame + verticalScrollBar()->sizeHint().width(), frame);
    }
};

// The size the user last gave the dialog, kept while the program runs.
QSize &keptOptionsSize()
{
    // A default-constructed QSize is invalid until done() first stores a size, so openingSize uses
    // the dialog's own size hint until then.
    static QSize size;
    return size;
}

// A picture label that reports double clicks (the flag pictures).
class TFlagPicture : public QLabel
{
public:
    // The callback runs on every double click; the fixed 24x24 box leaves room around a 16x16 flag
    // picture.
    TFlagPicture(std::function<void()> onDoubleClick, QWidget *parent)
        : QLabel(parent), m_onDoubleClick(std::move(onDoubleClick))
    {
        setFixedSize(24, 24);
        setFrameShape(QFrame::Box);
        setAlignment(Qt::AlignCenter);
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent *) override { m_onDoubleClick(); }

private:
    std::function<void()> m_onDoubleClick;
};

// The list is built anew on each call, so each of the four case combo boxes on the Divers page
// gets the same translated list in the same order.
QStringList caseStyles()
{
    return {QCoreApplication::translate("TOptionsForm", "Inchangée"),
            QCoreApplication::translate("TOptionsForm", "minuscules"),
            QCoreApplication::translate("TOptionsForm", "MAJUSCULES"),
            QCoreApplication::translate("TOptionsForm", "Mixte")};
}

} // namespace

TOptionsForm::TOptionsForm(TCatalogue &catalogue, QWidget *parent)
    : QDialog(parent), m_catalogue(catalogue), m_edited(catalogue.settings()), m_opened(catalogue.settings())
{
    setObjectName(QStringLiteral("TOptionsForm"));
    setWindowTitle(tr("Options"));
    // The text-field map is taken before the pages are built, because buildGeneral looks up the
    // replacement string in it.
    m_fields = m_edited.fields();
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pcOptions"));
    // Every page's tab stays in sight: the dialog is as wide as the tabs.
    m_pages->setUsesScrollButtons(false);
    // The build order fixes each tab's index, and edit() uses a Page value directly as that index,
    // so this order must follow the Page values.
    buildGeneral();
    buildMiscellaneous();
    buildDisplay();
    buildExternalLinks();
    buildPrinting();
    buildWebServices();
    buildMovies();
    buildArtists();
    buildLoans();
    buildBorrowers();
    buildLanguage();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(OkCancelButtons(this));
    // chooseFont goes through this callable, which returns the chosen font, or no value when the
    // user cancels the font dialog.
    fontChooser = [](const QFont &current, QWidget *parent) -> std::optional<QFont> {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, current, parent);
        return ok ? std::optional<QFont>(font) : std::nullopt;
    };
    // Loading comes after every page exists, since refreshDependencies looks up widgets on several
    // pages. It comes before the resize so the size hint counts the widths and visibility that
    // refreshDependencies sets.
    load();
    resize(openingSize());
}

QSize TOptionsForm::openingSize() const
{
    // Example: a kept size of 1400x1000 on a screen whose free area is 1280x984 gives 1280x984.
    // That result then grows back to the minimum size hint in either direction if the hint is
    // larger, so the minimum wins over the screen.
    const QSize wanted = keptOptionsSize().isValid() ? keptOptionsSize() : sizeHint();
    // The parent's screen is preferred so the dialog fits the display its main window is on; with
    // no screen, the wanted size is used as is.
    const QScreen *display = parentWidget() ? parentWidget()->screen() : screen();
    if (!display)
        return wanted;
    return wanted.boundedTo(display->availableGeometry().size()).expandedTo(minimumSizeHint());
}

void TOptionsForm::done(int result)
{
    // This runs for both OK and Cancel, so the next opening in this run reuses the size the user
    // left; an accept that stops on a failed check never reaches here.
    keptOptionsSize() = size();
    QDialog::done(result);
}

std::optional<TOptionsOutcome> TOptionsForm::edit(TCatalogue &catalogue, Page page, QWidget *parent)
{
    TOptionsForm form(catalogue, parent);
    // The Language tab is hidden when there are no translations; asking for it then leaves the
    // first tab current.
    if (page != Language || form.m_pages->isTabVisible(Language))
        form.m_pages->setCurrentIndex(page);
    // Cancel or closing gives no outcome; OK returns what accept() computed.
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return form.outcome();
}

template <typename Widget> Widget *TOptionsForm::named(const char *name) const
{
    // Looks up any descendant by object name; a name with no match gives nullptr, so callers rely
    // on the name existing.
    return findChild<Widget *>(QLatin1String(name));
}

QWidget *TOptionsForm::addPage(const QString &caption, QVBoxLayout *&layout)
{
    // The page sits inside a resizable scroll area, so it stretches with the tab and scrolls only
    // when the screen is smaller than its hint; the caller adds its groups to the returned layout.
    auto *page = new QWidget;
    layout = new QVBoxLayout(page);
    auto *scroll = new TOptionsPageScroll;
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_pages->addTab(scroll, caption);
    return page;
}

QLineEdit *TOptionsForm::folder(QGridLayout *grid, int row, const char *name, QString *field, const QString &caption)
{
    auto *box = new QLineEdit;
    box->setObjectName(QLatin1String(name));
    auto *choose = new QPushButton(QStringLiteral("..."));
    // The button takes the box's name with its first three letters replaced, e.g.
    // zdsMovieDatabaseFolder gives btnMovieDatabaseFolder, which refreshDependencies enables
    // together with the box.
    choose->setObjectName(QStringLiteral("btn") + QLatin1String(name).mid(3));
    choose->setFixedWidth(30);
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(choose, row, 2);
    connect(choose, &QPushButton::clicked, this, [this, box, caption] {
        // The picker starts at the box's folder made absolute against the program folder. A chosen
        // folder is written back in the form the current links-storage choice asks for, not the
        // stored one, so switching the radio buttons takes effect at once.
        const std::optional<QString> chosen = m_catalogue.prompts().chooseFolder(
            caption, TPaths::makeAbsolute(box->text(), m_edited.programFolder));
        // Cancel and an empty choice both leave the box untouched.
        if (chosen && !chosen->isEmpty())
            box->setText(TOptionsRules::folderForStorage(*chosen, m_linksStorage, m_edited.programFolder));
    });
    m_controls.onLoad([box, field] { box->setText(*field); });
    // The text is stored trimmed, so surrounding spaces typed in the box never reach the settings.
    m_controls.onStore([box, field] { *field = box->text().trimmed(); });
    return box;
}

void TOptionsForm::buildGeneral()
{
    QVBoxLayout *layout = nullptr;
    addPage(tr("Général"), layout);
    QGridLayout *grid = nullptr;
    m_controls.group(layout, tr("Modes actifs"), grid);
    // The movie base is always active, so its box is shown but can't be changed.
    m_controls.check(grid, 0, 0, "MovieMode", tr("Base des films"))->setEnabled(false);
    m_controls.check(grid, 0, 1, "ArtistMode", tr("Base des artistes"));
    QCheckBox *loans = m_controls.check(grid, 1, 0, "LoanMode", tr("Base des prêts"));
    m_controls.check(grid, 1, 1, "BorrowerMode", tr("Base des emprunteurs"));
    connect(loans, &QCheckBox::toggled, this, [this](bool on) {
        // Borrowers need loans: turning loans off also clears the borrower box, whose own handler
        // below then writes the live setting, and refreshDependencies disables it.
        if (!on)
            named<QCheckBox>("zdsBorrowerMode")->setChecked(false);
        refreshDependencies();
    });
    // The modes reach the settings at once, so that the menus that depend on them follow; Cancel
    // puts them back.
    for (const auto &[name, mode] : {std::pair{"zdsArtistMode", &TConfiguration::ArtistMode},
                                     std::pair{"zdsLoanMode", &TConfiguration::LoanMode},
                                     std::pair{"zdsBorrowerMode", &TConfiguration::BorrowerMode}}) {
        // mode is a pointer to a TConfiguration member, so one handler serves all three boxes; it
        // writes the live settings, not m_edited.
        connect(named<QCheckBox>(name), &QCheckBox::toggled, this, [this, mode](bool on) {
            // While load() fills the boxes, nothing is written or announced.
            if (m_loading)
                return;
            m_catalogue.settings().*mode = on;
            emit m_catalogue.statusChanged();
        });
    }

    m_controls.group(layout, tr("Saisie"), grid);
    m_controls.check(grid, 0, 0, "ReplaceEmptyFields", tr("Remplacer les champs vides par"));
    auto *replacement = new QLineEdit;
    replacement->setObjectName(QStringLiteral("zdsReplacementString"));
    grid->addWidget(replacement, 0, 1);
    // The replacement text has no helper, so its box is wired to the field pointer by hand; unlike
    // folders, it is stored untrimmed, keeping any spaces typed in.
    QString *replacementField = m_fields.texts.value(QStringLiteral("ReplacementString"));
    m_controls.onLoad([replacement, replacementField] { replacement->setText(*replacementField); });
    m_controls.onStore([replacement, replacementField] { *replacementField = replacement->text(); });
    m_controls.check(grid, 1, 0, "CheckEanCode", tr("Vérifier le code EAN"));
    m_controls.check(grid, 1, 1, "CheckNumber", tr("Vérifier l'unicité des numéros"));
    m_controls.check(grid, 2, 0, "DeployKeywords", tr("Saisir les mots clés sous forme de liste"));
    m_controls.check(grid, 2, 1, "AllowsDirectUpdate", tr("Modification directe par double-clic"));
    QGridLayout *rating = nullptr;
    m_controls.group(layout, tr("Appréciation"), rating);
    m_controls.choice(rating, 0, "RatingType", tr("Type d'appréciation"),
           {tr("Appréciation en mots"), tr("Note sur 20"), tr("Texte libre")});

    m_controls.group(layout, tr("Démarrage"), grid);
    m_controls.check(grid, 0, 0, "CheckUpdates", tr("Vérifier les mises à jour au démarrage"));
    m_controls.check(grid, 0, 1, "DatabaseLauncher", tr("Proposer les bases récentes au démarrage"));
    m_controls.check(grid, 1, 0, "BackupDatabases", tr("Conserver une copie des bases avant chaque sauvegarde"));
    layout->addStretch();
}

void TOptionsForm::buildMiscellaneous()
{
    QVBoxLayout *layout = nullptr;
    addPage(tr("Divers"), layout);
    QGridLayout *grid = nullptr;
    m_controls.group(layout, tr("Affichage des noms"), grid);
    auto *lastFirst = new QRadioButton(tr("Nom puis prénom"));
    lastFirst->setObjectName(QStringLiteral("zdsLastNameFirst"));
    auto *firstFirst = new QRadioButton(tr("Prénom puis nom"));
    firstFirst->setObjectName(QStringLiteral("zdsFirstNameFirst"));
    grid->addWidget(lastFirst, 0, 0);
    grid->addWidget(firstFirst, 0, 1);
    // The two radio buttons share a parent group box, so Qt keeps only one of them checked; store
    // reads lastFirst alone for that reason.
    m_controls.onLoad([this, lastFirst, firstFirst] {
        lastFirst->setChecked(m_edited.LastNameFirst);
        firstFirst->setChecked(!m_edited.LastNameFirst);
    });
    m_controls.onStore([this, lastFirst] { m_edited.LastNameFirst = lastFirst->isChecked(); });
    QGridLayout *cases = nullptr;
    m_controls.group(layout, tr("Casse"), cases);
    m_controls.choice(cases, 0, "LastNameCaseLetter", tr("Nom"), caseStyles());
    m_controls.choice(cases, 1, "FirstNameCaseLetter", tr("Prénom"), caseStyles());
    m_controls.choice(cases, 2, "NickNameCaseLetter", tr("Pseudo"), caseStyles());
    m_controls.choice(cases, 3, "RoleCaseLetter", tr("Rôle"), caseStyles());

    QGridLayout *money = nullptr;
    m_controls.group(layout, tr("Monnaie"), money);
    auto *currency = new QComboBox;
    currency->setObjectName(QStringLiteral("zdsCurrency"));
    // The combo box is editable, so a currency outside the list can be typed, and setCurrentText
    // shows a stored value even when it is not one of the items.
    currency->setEditable(true);
    currency->addItems({QStringLiteral("€"), QStringLiteral("$"), QStringLiteral("¥"), QStringLiteral("£"),
                        QStringLiteral("$CA"), QStringLiteral("F")});
    money->addWidget(new QLabel(tr("Monnaie par défaut")), 0, 0);
    money->addWidget(currency, 0, 1);
    m_controls.onLoad([this, currency] { currency->setCurrentText(m_edited.Currency); });
    m_controls.onStore([this, currency] { m_edited.Currency = currency->currentText().trimmed(); });

    m_controls.group(layout, tr("Filtre rapide"), grid);
    m_controls.check(grid, 0, 0, "FullNameFilter", tr("Nom && Prénom"));
    m_controls.check(grid, 0, 1, "TitleFilter", tr("Titre"));
    m_controls.check(grid, 1, 0, "CommentsFilter", tr("Commentaires"));
    m_controls.check(grid, 1, 1, "KeywordFilter", tr("Mots clés"));
    QCheckBox *all = m_controls.check(grid, 2, 0, "AllFilter", tr("Tous"));
    // Tous overrides the four single filters, which refreshDependencies greys out while it is
    // checked.
    connect(all, &QCheckBox::toggled, this, &TOptionsForm::refreshDependencies);
    m_controls.check(grid, 2, 1, "FilterLogicalOperator", tr("Tous les mots (sinon l'un des mots)"));

    QGridLayout *bonus = nullptr;
    m_controls.group(layout, tr("Bonus"), bonus);
    connect(m_controls.button(bonus, 0, 0, "btnBonus", tr("Gestion des bonus")), &QPushButton::clicked, this, [this] {
        TOptionsBonusForm::edit(m_edited.Bonus, m_catalogue.movies, m_catalogue.prompts(), this);
    });
    layout->addStretch();
}

void TOptionsForm::buildDisplay()
{
    QVBoxLayout *layout = nullptr;
    addPage(tr("Affichage"), layout);
    QGridLayout *grid = nullptr;
    m_controls.group(layout, tr("Fenêtres"), grid);
    m_controls.check(grid, 0, 0, "Gradiant", tr("Fonds dégradés"));
    connect(m_controls.button(grid, 0, 1, "btnGradiant", tr("Configurer")), &QPushButton::clicked, this,
            &TOptionsForm::editGradients);
    m_controls.check(grid, 1, 0, "GraphicalRating", tr("Appréciation graphique"));
    m_controls.check(grid, 1, 1, "TabPicture", tr("Images sur les onglets"));
    m_controls.check(grid, 2, 0, "ShowDetails", tr("Afficher la fiche détaillée"));
    m_controls.check(grid, 2, 1, "AlignUnitFields", tr("Aligner les champs avec unité"));
    m_controls.check(grid, 3, 0, "MainWindowSizeable", tr("Fenêtre principale redimensionnable"));
    m_controls.check(grid, 3, 1, "TransparentSelect", tr("Sélection transparente"));
    QGridLayout *scheme = nullptr;
    m_controls.group(layout, tr("Sélection"), scheme);
    m_controls.choice(scheme, 0, "SelectionScheme", tr("Couleur de la sélection"),
           {tr("Défaut"), tr("Vert"), tr("Argent"), tr("Rouge"), tr("Bleu"), tr("Fuchsia"), tr("Jaune"), tr("Orange"),
            tr("Bleu-vert"), tr("Gris"), tr("Windows"), tr("Personnalisée")});

    m_controls.group(layout, tr("Groupes"), grid);
    m_controls.check(grid, 0, 0, "GroupCounter", tr("Afficher le nombre de lignes"));
    m_controls.check(grid, 0, 1, "GroupReduced", tr("Groupes réduits à l'ouverture"));
    TColorsPanel *groupColors = m_controls.stylePanel(grid, 1, 0, "Group", tr("Groupe"));
    groupColors->setObjectName(QStringLiteral("zdsGroupColors"));
    groupColors->setGroup(true);

    QGridLayout *pictures = nullptr;
    m_controls.group(layout, tr("Mode image"), pictures);
    // The range is 40 to 300; the formatter builds the caption that shows the current value.
    m_controls.slider(pictures, 0, "PictureSize", tr("Taille des cellules"), 40, 300,
           [](int value) { return tr("Taille de la cellule = %1").arg(value); });
    m_controls.slider(pictures, 1, "PictureMargin", tr("Marge des cellules"), 0, 30,
           [](int value) { return tr("Marge de la cellule = %1").arg(value); });
    layout->addStretch();
}

void TOptionsForm::buildExternalLinks()
{
    QVBoxLayout *layout = nullptr;
    addPage(tr("Liens externes"), layout);
    QGridLayout *grid = nullptr;
    m_controls.group(layout, tr("Stockage des liens"), grid);
    auto *absolute = new QRadioButton(tr("Chemin absolu"));
    absolute->setObjectName(QStringLiteral("zdsLinksStorage0"));
    auto *relative = new QRadioButton(tr("Chemin relatif au répertoire du logiciel"));
    relative->setObjectName(QStringLiteral("zdsLinksStorage1"));
    // The group's ids 0 and 1 are the stored LinksStorage values for absolute and relative paths.
    auto *storage = new QButtonGroup(this);
    storage->setObjectName(QStringLiteral("zdsLinksStorage"));
    storage->addButton(absolute, 0);
    storage->addButton(relative, 1);
    grid->addWidget(absolute, 0, 0);
    grid->addWidget(relative, 0, 1);
    m_controls.onLoad([this, storage] {
        // Any stored value other than 1 loads as absolute, e.g. 2 or -1 both give 0, so button()
        // finds one of the two ids.
        m_linksStorage = m_edited.LinksStorage == 1 ? 1 : 0;
        storage->button(m_linksStorage)->setChecked(true);
    });
    // m_linksStorage is stored rather than the buttons, since it is the form the folder boxes were
    // converted to.
    m_controls.onStore([this] { m_edited.LinksStorage = m_linksStorage; });
    connect(storage, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // idToggled also fires for the button being turned off; only the newly checked one counts,
        // never during load, and only when the choice really changes, so the folder boxes are
        // converted once per switch.
        if (on && !m_loading && id != m_linksStorage) {
            m_linksStorage = id;
            linksStorageChanged();
        }
    });
    m_controls.check(grid, 1, 0, "CheckExternalLinks", tr("Vérifier les liens à l'ouverture d'une base"));
    m_controls.check(grid, 1, 1, "NoWarning", tr("Pas de rapport après la vérification"));
    m_controls.check(grid, 2, 0, "DriveSubstitution", tr("Essayer les autres lecteurs"));

    m_controls.group(layout, tr("Répertoires"), grid);
    // The field pointers point into m_edited, which the load and store callbacks read and write
    // through.
    folder(grid, 0, "zdsMoviePicturesFolder", &m_edited.MoviePictureFolder, tr("Images des films"));
    folder(grid, 1, "zdsArtistPicturesFolder", &m_edited.ArtistPictureFolder, tr("Images des artistes"));
    folder(grid, 2, "zdsFixedFolder", &m_edited.FixedFolder, tr("Bases fixes (artistes, emprunteurs)"));
    connect(m_controls.button(grid, 3, 1, "btnRepairLinks", tr("Réparer les liens invalides")), &QPushButton::clicked, this,
            &TOptionsForm::repairLinks);
    layout->addStretch();
}

void TOptionsForm::buildPrinting()
{
    QVBoxLayout *layout = nullptr;
    addPage(tr("Impression"), layout);
    QGridLayout *grid = nullptr;
    m_controls.group(layout, tr("Contenu"), grid);
    m_controls.check(grid, 0, 0, "PrintTitle", tr("Titre"));
    m_controls.check(grid, 0, 1, "CustomTitle", tr("Titre personnalisé"));
    m_controls.check(grid, 1, 0, "PrintColumnHeader", tr("En-têtes des colonnes"));
    m_controls.check(grid, 1, 1, "PrintNb", tr("Nombre d'éléments"));
    m_controls.check(grid, 2, 0, "PrintFooter", tr("Pied de page"));
    m_controls.check(grid, 2, 1, "PrintMultiPage", tr("Sur plusieurs pages"));
    m_controls.check(grid, 3, 0, "PrintPreview", tr("Aperçu avant impression"));
    m_controls.group(layout, tr("Lignes"), grid);
    m_controls.check(grid, 0, 0, "PrintVerticalLines", tr("Lignes verticales"));
    m_controls.check(grid, 0, 1, "PrintHorizontalLines", tr("Lignes horizontales"));
    m_controls.check(grid, 1, 0, "PrintExternalLines", tr("Cadre extérieur"));
    m_controls.group(layout, tr("Orientation"), grid);
    auto *portrait = new QRadioButton(tr("Portrait"));
    portrait->setObjectName(QStringLiteral("zdsPortrait"));
    auto *landscape = new QRadioButton(tr("Paysage"));
    landscape->setObjectName(QStringLiteral("zdsLandscape"));
    grid->addWidget(portrait, 0, 0);
    grid->addWidget(landscape, 0, 1);
    m_controls.onLoad([this, portrait, landscape] {
        portrait->setChecked(m_edited.Portrait);
        landscape->setChecked(!m_edited.Portrait);
    });
    m_controls.onStore([this, portrait] { m_edited.Portrait = portrait->isChecked(); });
    m_controls.group(layout, tr("Fonte"), grid);
    // The font is held as the two labels' texts until store parses them; chooseFont reads and
    // rewrites them.
    m_fontName = new QLabel;
    m_fontName->setObjectName(QStringLiteral("zdsPrintFontName"));
    m_fontSize = new QLabel;
    m_fontSize->setObjectName(QStringLiteral("zdsPrintFontSize"));
    grid->addWidget(m_fontName, 0, 0);
    grid->addWidget(m_fontSize, 0, 1);
    connect(m_controls.button(grid, 0, 2, "btnFont", tr("Choix de la fonte")), &QPushButton::clicked, this,
            &TOptionsForm::chooseFont);
    m_controls.onLoad([this] {
        m_fontName->setText(m_edited.PrintFontName);
        m_fontSize->setText(QString::number(m_edited.PrintFontSize));
    });
    m_controls.onStore([this] {
        m_edited.PrintFontName = m_fontName->text();
        bool ok = false;
        const int size = m_fontSize->text().toInt(&ok);
        // A size text that is not a whole number falls back to 10.
        m_edited.PrintFontSize = ok ? size : 10;
    });
    QGridLayout *columns = nullptr;
    m_controls.group(layout, tr("Colonnes"), columns);
    // A value of 0 is shown as Automatique instead of a number, e.g. 0 gives "Taille des colonnes
    // imprimées = Automatique" and 12 gives "... = 12".
    m_controls.slider(columns, 0, "ColumnSize", tr("Taille des colonnes imprimées"), 0, 50, [](int value) {
        return tr("Taille des colonnes imprimées = %1").arg(value == 0 ? tr("Automatique") : QString::number(value));
    });
    layout->addStretch();
}

void TOptionsForm::buildWebServices()
{
    QVBoxLayout *layout = nullptr;
    addPage(tr("Services Web"), layout);
    QGridLayout *grid = nullptr;
    m_controls.group(layout, tr("Recherche des films"), grid);
    m_controls.choice(grid, 0, "WebService", tr("Service"),
           {QStringLiteral("Amazon (FR)"), QStringLiteral("Amazon (US)"), QStringLiteral("Amazon (UK)"),
            QStringLiteral("Amazon (CA)"), QStringLiteral("Amazon (DE)"), QStringLiteral("Amazon (IT)"),
            QStringLiteral("Amazon (ES)")});
    m_controls.choice(grid, 1, "MainCurrency", tr("Monnaie principale"),
           {QStringLiteral("€"), QStringLiteral("$"), QStringLiteral("¥"), QStringLiteral("£"), QStringLiteral("$CA"),
            QStringLiteral("F"), tr("site")});
    QGridLayout *flags = nullptr;
    m_controls.group(layout, tr("Fonctionnement"), flags);
    m_controls.check(flags, 0, 0, "LastRates", tr("Taux de change du jour"));
    m_controls.check(flags, 0, 1, "DetailedMode", tr("Mode détaillé"));
    m_controls.check(flags, 1, 0, "AutomaticSearch", tr("Recherche automatique"));
    m_controls.check(flags, 1, 1, "ReplaceExistingValues", tr("Remplacer les valeurs existantes"));
    m_controls.check(flags, 2, 0, "IncludeAuthor", tr("Réalisateur dans le nom des images"));
    m_controls.check(flags, 2, 1, "DeleteSpaces", tr("Noms d'images compacts"));
    m_controls.check(flags, 3, 0, "ReplaceExistingFiles", tr("Remplacer les images existantes"));
    m_controls.check(flags, 3, 1, "SearchByCode", tr("Recherche par code"));
    m_controls.check(flags, 4, 0, "ForceIeHttpMethod", tr("Méthode de connexion alternative"));
    connect(m_controls.button(flags, 4, 1, "btnProxy", tr("Configuration Proxy")), &QPushButton::clicked, this,
            &TOptionsForm::editProxy);
    QGridLayout *imported = nullptr;
    m_controls.group(layout, tr("Champs importés"), imported);
    // Each key names both a check box and the setting it edits; the array order fixes the grid
    // position.
    const std::pair<const char *, QString> fields[] = {
        {"Format", tr("Format")},
        {"Characteristics", tr("Caractéristiques")},
        {"EANCode", tr("Code EAN")},
        {"Duration", tr("Durée")},
        {"RegionCode", tr("Région")},
        {"TheatricalYear", tr("Année de sortie")},
        {"PublisherYear", tr("Année de publication")},
        {"Publisher", tr("Studio")},
        {"Cost", tr("Prix")},
        {"Comments", tr("Commentaires")},
        {"Pictures", tr("Images")},
        {"Links", tr("Liens")},
        {"Dimensions", tr("Dimensions")},
        {"Weight", tr("Poids")},
        {"Artists", tr("Artistes")},
        {"DiscNb", tr("Nombre de disques")},
        {"AspectRatio", tr("Rapport de forme")},
        {"Languages", tr("Langues")},
        {"Subtitles", tr("Sous-titres")},
    };
    int i = 0;
    for (const auto &[key, caption] : fields) {
        // The boxes go three per row: entry i goes to row i/3, column i%3, so the nineteenth
        // entry, Subtitles (i = 18), sits alone on row 6, column 0.
        m_controls.check(imported, i / 3, i % 3, key, caption);
        ++i;
    }
    layout->addStretch();
}

void TOptionsForm::buildMovies()
{
    QVBoxLayout *layout = nullptr;
    addPage(tr("Films"), layout);
    QGridLayout *grid = nullptr;
    m_controls.group(layout, tr("Base de films courante"), grid);
    // This helper builds the three one-line header texts; it spans each box over columns 1 and 2
    // and stores the text untrimmed.
    const auto headerText = [&](int row, const char *name, QString *field, const QString &caption) {
        auto *box = new QLineEdit;
        box->setObjectName(QLatin1String(name));
        grid->addWidget(new QLabel(caption), row, 0);
        grid->addWidget(box, row, 1, 1, 2);
        m_controls.onLoad([box, field] { box->setText(*field); });
        m_controls.onStore([box, field] { *field = box->text(); });
        return box;
    };
    headerText(0, "zdsDescription", &m_edited.Header.DatabaseDescription, tr("Description"));
    headerText(1, "zdsMovieCustomField", &m_edited.Header.PublisherLabel, tr("Champ personnalisé"));
    headerText(2, "zdsDefaultLocation", &m_edited.Header.DefaultLocation, tr("Localisation par défaut"));

    QGridLayout *flags = nullptr;
    m_controls.group(layout, tr("Indicateurs personnalisables"), flags);
    // There are four flags, numbered from 1 in object names and captions and from 0 in the label
    // and icon arrays.
    for (int flag = 0; flag < 4; ++flag) {
        auto *label = new QLineEdit;
        label->setObjectName(QStringLiteral("zdsFlag%1").arg(flag + 1));
        QString *field = &m_edited.Header.FlagLabel[size_t(flag)];
        m_controls.onLoad([label, field] { label->setText(*field); });
        m_controls.onStore([label, field] { *field = label->text(); });
        // Pictures are appended in flag order, so m_flagPictures.at(flag) in showFlagPicture is
        // this flag's picture.
        auto *picture = new TFlagPicture([this, flag] { chooseFlagPicture(flag); }, this);
        picture->setObjectName(QStringLiteral("imgFlag%1").arg(flag + 1));
        picture->setToolTip(tr("Double-cliquez pour choisir l'image de l'indicateur"));
        m_flagPictures.append(picture);
        flags->addWidget(new QLabel(tr("Indicateur %1").arg(flag + 1)), flag, 0);
        flags->addWidget(label, flag, 1);
        flags->addWidget(picture, flag, 2);
        // This loader is registered after the label's, so each load also redraws the flag's
        // picture from its icon path.
        m_controls.onLoad([this, flag] { showFlagPicture(flag); });
    }

    m_controls.group(layout, tr("Images"), grid);
    auto *custom = new QCheckBox(tr("Répertoire des images"));
    custom->setObjectName(QStringLiteral("zdsCustomMovieDatabaseFolder"));
    grid->addWidget(custom, 0, 0);
    QLineEdit *databaseFolder =
        folder(grid, 1, "zdsMovieDatabaseFolder", &m_edited.Header.DatabasePictureFolder, tr("Répertoire"));
    // The box is checked exactly when the database has its own picture folder.
    m_controls.onLoad([this, custom] { custom->setChecked(!m_edited.Header.DatabasePictureFolder.isEmpty()); });
    m_controls.onStore([this, custom] {
        // Unchecking drops the per-database folder on store, whatever the folder box still shows.
        if (!custom->isChecked())
            m_edited.Header.DatabasePictureFolder.clear();
    });
    connect(custom, &QCheckBox::toggled, this, &TOptionsForm::refreshDependencies);
    Q_UNUSED(databaseFolder);
    layout->addStretch();
}

void TOptionsForm::buildArtists()
{
    QVBoxLayout *layout = nullptr;
    addPage(tr("Artistes"), layout);
    QGridLayout *grid = nullptr;
    m_controls.group(layout, tr("Création automatique des artistes"), grid);
    m_controls.check(grid, 0, 0, "AutomaticDirectorCreation", tr("Réalisateurs"));
    m_controls.check(grid, 0, 1, "AutomaticActorCreation", tr("Acteurs"));
    m_controls.check(grid, 1, 0, "AutomaticScreenwriterCreation", tr("Scénaristes"));
    m_controls.check(grid, 1, 1, "AutomaticComposerCreation", tr("Compositeurs"));
    m_controls.check(grid, 2, 0, "AutomaticProducerCreation", tr("Producteurs"));
    m_controls.check(grid, 2, 1, "AutomaticOtherCreation", tr("Autres"));
    m_controls.check(grid, 3, 0, "IgnoreExistingArtists", tr("Ignorer les artistes existants"));
    m_controls.group(layout, tr("Fiche des artistes"), grid);
    m_controls.text(grid, 0, "ArtistCustomField", tr("Champ personnalisé"));
    layout->addStretch();
}

void TOptionsForm::buildLoans()
{
    QVBoxLayout *layout = nullptr;
    addPage(tr("Prêts"), layout);
    QGridLayout *grid = nullptr;
    m_controls.group(layout, tr("Durée des prêts"), grid);
    auto *duration = new QLineEdit;
    duration->setObjectName(QStringLiteral("zdsDefaultLoanDuration"));
    grid->addWidget(new QLabel(tr("Délai de retour par défaut")), 0, 0);
    grid->addWidget(duration, 0, 1);
    m_controls.onLoad([this, duration] { duration->setText(QString::number(m_edited.DefaultLoanDuration)); });
    m_controls.onStore([this, duration] {
        bool ok = false;
        const int days = duration->text().trimmed().toInt(&ok);
        // Anything that is not a positive whole number stores 0, e.g. " 14 " gives 14, while
        // "abc", "0" or "-5" give 0.
        m_edited.DefaultLoanDuration = ok && days > 0 ? days : 0;
    });
    // Each keystroke re-evaluates whether the working-days group is enabled.
    connect(duration, &QLineEdit::textChanged, this, &TOptionsForm::refreshDependencies);
    QGridLayout *days = nullptr;
    QGroupBox *working = m_controls.group(layout, tr("Jours ouvrés"), days);
    // The group is named so that refreshDependencies can find it, as is pnlMovieColors below.
    working->setObjectName(QStringLiteral("grpWorkingDays"));
    m_controls.check(days, 0, 0, "Monday", tr("Lundi"));
    m_controls.check(days, 0, 1, "Tuesday", tr("Mardi"));
    m_controls.check(days, 0, 2, "Wednesday", tr("Mercredi"));
    m_controls.check(days, 0, 3, "Thursday", tr("Jeudi"));
    m_controls.check(days, 1, 0, "Friday", tr("Vendredi"));
    m_controls.check(days, 1, 1, "Saturday", tr("Samedi"));
    m_controls.check(days, 1, 2, "Sunday", tr("Dimanche"));
    m_controls.check(days, 1, 3, "Holiday", tr("Jour férié"));

    m_controls.group(layout, tr("Fonctionnement"), grid);
    m_controls.check(grid, 0, 0, "LoanTo", tr("Afficher « Prêter à » dans les menus"));
    m_controls.check(grid, 0, 1, "DeployLoanWindow", tr("Fenêtre de prêt détaillée"));
    m_controls.check(grid, 1, 0, "ColorLoan", tr("Colorer les prêts"));
    m_controls.check(grid, 1, 1, "ColorMovie", tr("Colorer les films prêtés"));
    QCheckBox *reservation = m_controls.check(grid, 2, 0, "Reservation", tr("Permettre la réservation des films"));
    connect(reservation, &QCheckBox::toggled, this, &TOptionsForm::refreshDependencies);
    QGridLayout *expiry = nullptr;
    // This untitled group holds the expiry spin box, which is enabled only while reservation is
    // allowed.
    m_controls.group(layout, QString(), expiry);
    m_controls.spin(expiry, 0, "ExpirationDelay", tr("Nombre de jours avant expiration"), 0, 3650);

    QGridLayout *colours = nullptr;
    m_controls.group(layout, tr("Couleurs des prêts"), colours);
    m_controls.stylePanel(colours, 0, 0, "LoanOverdue", tr("Hors délai"));
    m_controls.stylePanel(colours, 0, 1, "OldLoan", tr("Clôturé"));
    QGridLayout *movieColours = nullptr;
    QGroupBox *movies = m_controls.group(layout, tr("Couleurs des films"), movieColours);
    movies->setObjectName(QStringLiteral("pnlMovieColors"));
    m_controls.stylePanel(movieColours, 0, 0, "MovieOverdue", tr("Hors délai"));
    m_controls.stylePanel(movieColours, 0, 1, "MovieLoaned", tr("Prêté"));
    m_controls.stylePanel(movieColours, 0, 2, "MovieReserved", tr("Réservé"));
    layout->addStretch();
}

void TOptionsForm::buildBorrowers()
{
    QVBoxLayout *layout = nullptr;
    addPage(tr("Emprunteurs"), layout);
    QGridLayout *grid = nullptr;
    m_controls.group(layout, tr("Emprunteurs"), grid);
    m_controls.check(grid, 0, 0, "AutomaticBorrowerCreation", tr("Création automatique des emprunteurs"));
    m_controls.check(grid, 0, 1, "BorrowerLoanColor", tr("Colorer les emprunteurs ayant un prêt"));
    QGridLayout *limit = nullptr;
    m_controls.group(layout, QString(), limit);
    m_controls.spin(limit, 0, "LoanLimit", tr("Nombre maximum de prêts par emprunteur (0 : sans limite)"), 0, 9999);

    m_controls.group(layout, tr("Relances"), grid);
    m_controls.check(grid, 0, 0, "ReminderEmails", tr("Courriel de relance en cas de prêt hors délai"));
    // The templates and the mail server are edited in the reminders' own dialog.
    connect(m_controls.button(grid, 0, 1, "btnEditEmailTemplates", tr("Modèles")), &QPushButton::clicked, this,
            &TOptionsForm::editEmailTemplates);
    m_controls.check(grid, 1, 0, "MultipleReminder", tr("Relances multiples"));
    m_controls.check(grid, 1, 1, "AutomaticReminder", tr("Relances automatiques au démarrage"));
    m_controls.check(grid, 2, 0, "ReminderSummary", tr("Récapitulatif des relances"));
    m_controls.check(grid, 2, 1, "ReminderCopy", tr("Copie des courriels à l'expéditeur"));
    QGridLayout *delays = nullptr;
    m_controls.group(layout, QString(), delays);
    m_controls.spin(delays, 0, "DelayBeforeReminder", tr("Délai avant relance (jours)"), 0, 3650);
    m_controls.spin(delays, 1, "DelayMultipleReminder", tr("Délai entre deux relances (jours)"), 0, 3650);

    m_controls.group(layout, tr("Base partagée"), grid);
    auto *shared = new QCheckBox(tr("Utilisation d'une autre base d'emprunteur"));
    shared->setObjectName(QStringLiteral("zdsSharedDatabase"));
    // The label shows the owner derived from m_sharedDatabase, with the full path as its tool tip.
    m_sharedDatabaseOwner = new QLabel;
    m_sharedDatabaseOwner->setObjectName(QStringLiteral("lblSharedDatabase"));
    grid->addWidget(shared, 0, 0);
    grid->addWidget(m_sharedDatabaseOwner, 0, 1);
    m_controls.onLoad([this, shared] {
        // The path is taken first and the box is then set from it; sharedDatabaseToggled ignores
        // this change because m_loading is raised.
        m_sharedDatabase = m_edited.SharedDatabase;
        shared->setChecked(!m_sharedDatabase.isEmpty());
        m_sharedDatabaseOwner->setText(TOptionsRules::sharedDatabaseOwner(m_sharedDatabase));
        m_sharedDatabaseOwner->setToolTip(m_sharedDatabase);
    });
    // An unchecked box stores an empty path, even if a file was picked earlier while the dialog
    // was open.
    m_controls.onStore([this, shared] { m_edited.SharedDatabase = shared->isChecked() ? m_sharedDatabase : QString(); });
    connect(shared, &QCheckBox::toggled, this, &TOptionsForm::sharedDatabaseToggled);
    layout->addStretch();
}

void TOptionsForm::buildLanguage()
{
    QVBoxLayout *layout = nullptr;
    addPage(tr("Langue"), layout);
    auto *list = new QListWidget;
    list->setObjectName(QStringLiteral("zdsLanguageList"));
    // The built-in French stays a choice beside the translations.
    for (const QString &language : QStringList{QString()} + m_edited.languages) {
        auto *item = new QListWidgetItem(TLanguage::displayName(language), list);
        item->setData(Qt::UserRole, language);
    }
    layout->addWidget(new QLabel(tr("Langue de l'interface")));
    layout->addWidget(list);
    // With no translations only the French entry would exist, so the tab is hidden; edit() checks
    // this before opening it.
    m_pages->setTabVisible(Language, !m_edited.languages.isEmpty());
    m_controls.onLoad([this, list] {
        for (int i = 0; i < list->count(); ++i) {
            // Matching ignores case; with no match no row is current, and with several matches the
            // last one wins.
            if (list->item(i)->data(Qt::UserRole).toString().compare(m_edited.Language, Qt::CaseInsensitive) == 0)
                list->setCurrentRow(i);
        }
    });
    m_controls.onStore([this, list] {
        // With no current row, the language setting is left as it was.
        if (QListWidgetItem *item = list->currentItem())
            m_edited.Language = item->data(Qt::UserRole).toString();
    });
}

void TOptionsForm::load()
{
    // m_loading silences the handlers that write live settings, open file pickers or convert
    // folders while the widgets are filled.
    m_loading = true;
    m_controls.load();
    m_loading = false;
    // This runs once all values are set, so every dependent control matches the loaded state.
    refreshDependencies();
}

void TOptionsForm::store()
{
    // Copies every widget back into m_edited through the registered callbacks; the helpers that
    // read m_edited call this first.
    m_controls.store();
}

TConfiguration TOptionsForm::editedSettings()
{
    // The widgets are stored first, so the returned copy matches them rather than the last store.
    store();
    return m_edited;
}

void TOptionsForm::refreshDependencies()
{
    // Widgets on several pages are found by object name, so this may run only after every page has
    // been built.
    auto *loans = named<QCheckBox>("zdsLoanMode");
    // Borrower mode needs loan mode.
    named<QCheckBox>("zdsBorrowerMode")->setEnabled(loans->isChecked());

    const bool all = named<QCheckBox>("zdsAllFilter")->isChecked();
    for (const char *name : {"zdsFullNameFilter", "zdsTitleFilter", "zdsCommentsFilter", "zdsKeywordFilter"})
        named<QCheckBox>(name)->setEnabled(!all);

    const bool reservation = named<QCheckBox>("zdsReservation")->isChecked();
    named<QSpinBox>("zdsExpirationDelay")->setEnabled(reservation);
    named<QLabel>("lblExpirationDelay")->setEnabled(reservation);
    named<TColorsPanel>("zdsMovieReserved")->setVisible(reservation);
    // The group is 442 pixels wide with the reserved panel shown and 306 without it.
    named<QGroupBox>("pnlMovieColors")->setFixedWidth(reservation ? 221 * 2 : 153 * 2);

    // TOptionsRules decides from the loan duration's raw text whether the working days apply.
    named<QGroupBox>("grpWorkingDays")
        ->setEnabled(TOptionsRules::loanDurationEnablesDays(named<QLineEdit>("zdsDefaultLoanDuration")->text()));

    const bool custom = named<QCheckBox>("zdsCustomMovieDatabaseFolder")->isChecked();
    // The per-database folder box and its ... button follow the check box.
    named<QLineEdit>("zdsMovieDatabaseFolder")->setEnabled(custom);
    named<QPushButton>("btnMovieDatabaseFolder")->setEnabled(custom);
}

void TOptionsForm::linksStorageChanged()
{
    // Every folder box, including the per-database one on the Films page, is rewritten from its
    // trimmed text into the newly chosen form, absolute or relative to the program folder.
    for (const char *name : {"zdsMovieDatabaseFolder", "zdsMoviePicturesFolder", "zdsArtistPicturesFolder",
                             "zdsFixedFolder"}) {
        auto *box = named<QLineEdit>(name);
        box->setText(TOptionsRules::folderForStorage(box->text().trimmed(), m_linksStorage, m_edited.programFolder));
    }
}

void TOptionsForm::sharedDatabaseToggled(bool checked)
{
    // Load sets the box from m_sharedDatabase itself, so no picker opens then.
    if (m_loading)
        return;
    if (checked) {
        const std::optional<QString> file = m_catalogue.prompts().chooseOpenFile(
            tr("Base des emprunteurs partagée"), tr("Base d'emprunteurs (*.EMP)|*.EMP"),
            QFileInfo(m_catalogue.borrowerDatabase.path()).absolutePath());
        if (!file || file->isEmpty()) {
            // Cancelling unchecks the box; that toggle re-enters this slot with checked false,
            // which clears the path and label before this call returns.
            named<QCheckBox>("zdsSharedDatabase")->setChecked(false);
            return;
        }
        m_sharedDatabase = *file;
    } else {
        m_sharedDatabase.clear();
    }
    // The owner label and tool tip follow the path after every change.
    m_sharedDatabaseOwner->setText(TOptionsRules::sharedDatabaseOwner(m_sharedDatabase));
    m_sharedDatabaseOwner->setToolTip(m_sharedDatabase);
}

void TOptionsForm::showFlagPicture(int flag)
{
    // Icon paths may be relative, so they are resolved against the program folder.
    const QString file = m_edited.Header.FlagIcon[size_t(flag)];
    QPixmap picture;
    if (!file.isEmpty())
        picture.load(TPaths::makeAbsolute(file, m_edited.programFolder));
    // An empty path and a file that fails to load both fall back to the built-in square.
    if (picture.isNull()) {
        // The built-in flag: a small square of the flag's colour.
        static const QColor colours[] = {QColor(220, 40, 40), QColor(40, 160, 40), QColor(40, 80, 220),
                                         QColor(230, 180, 0)};
        picture = QPixmap(16, 16);
        // The colour is indexed by flag, so flag must be 0 to 3.
        picture.fill(colours[flag]);
    }
    m_flagPictures.at(flag)->setPixmap(picture);
}

void TOptionsForm::chooseFlagPicture(int flag)
{
    // This is a reference into m_edited, so clearing or setting it changes the edited header at
    // once, ahead of store.
    QString &icon = m_edited.Header.FlagIcon[size_t(flag)];
    const std::optional<QString> file = m_catalogue.prompts().chooseOpenFile(
        tr("Image de l'indicateur"), tr("Images (*.bmp;*.png)|*.bmp;*.png"),
        icon.isEmpty() ? m_edited.programFolder : QFileInfo(TPaths::makeAbsolute(icon, m_edited.programFolder)).path());
    if (!file || file->isEmpty()) {
        // Cancel removes an existing icon only after a Yes; with no icon, or on No, nothing
        // changes.
        if (!icon.isEmpty() &&
            m_catalogue.prompts().ask(TPromptKind::Confirmation, TPromptButtons::YesNo,
                                      tr("Voulez-vous supprimer l'image associée à cet indicateur ?")) ==
                TPromptAnswer::Yes) {
            icon.clear();
            showFlagPicture(flag);
        }
        return;
    }
    // QImageReader reads the size without decoding the whole image; an unreadable file gives an
    // invalid size and is refused like a wrong one, e.g. a 32x32 image.
    if (QImageReader(*file).size() != QSize(16, 16)) {
        m_catalogue.prompts().tell(TPromptKind::Warning, tr("L'image doit mesurer 16 pixels de large et de haut"));
        return;
    }
    // With relative links, the icon is stored relative to the program folder when makeRelative
    // gives a path; an empty result keeps the absolute path as chosen.
    icon = m_linksStorage == 1 && !TPaths::makeRelative(*file, m_edited.programFolder).isEmpty()
               ? TPaths::makeRelative(*file, m_edited.programFolder)
               : *file;
    showFlagPicture(flag);
}

void TOptionsForm::chooseFont()
{
    QFont current(m_fontName->text());
    bool ok = false;
    const int size = m_fontSize->text().toInt(&ok);
    // A missing or non-positive size opens the chooser at 10 points; the family comes from the
    // label as is.
    current.setPointSize(ok && size > 0 ? size : 10);
    // Cancel leaves both labels unchanged.
    if (const std::optional<QFont> font = fontChooser(current, this)) {
        m_fontName->setText(font->family());
        m_fontSize->setText(QString::number(font->pointSize()));
    }
}

void TOptionsForm::editGradients()
{
    // The gradients dialog receives m_edited, not the live settings.
    TGradientsForm::edit(m_edited, this);
}

void TOptionsForm::editProxy()
{
    TProxyForm::edit(m_edited, this);
}

void TOptionsForm::editEmailTemplates()
{
    // The copy to the sender is a box of this page too: the dialog starts from what it shows.
    store();
    // On OK, the template values go into m_edited and the check box is set to match, so the next
    // store does not overwrite copyToSender with the box's older state; on Cancel nothing changes.
    if (const std::optional<TEmailTemplateValues> values =
            TOptionsEmailTemplateForm::edit(TEmailTemplateValues::fromSettings(m_edited), m_catalogue.prompts(), this)) {
        values->storeIn(m_edited);
        named<QCheckBox>("zdsReminderCopy")->setChecked(values->copyToSender);
    }
}

void TOptionsForm::repairLinks()
{
    // The folder boxes' current text is used, so unsaved edits count: the per-database folder when
    // it is checked and not empty, or else the general movie pictures folder.
    const bool custom = named<QCheckBox>("zdsCustomMovieDatabaseFolder")->isChecked();
    const QString databaseFolder = named<QLineEdit>("zdsMovieDatabaseFolder")->text().trimmed();
    const QString movieFolder = custom && !databaseFolder.isEmpty()
                                    ? databaseFolder
                                    : named<QLineEdit>("zdsMoviePicturesFolder")->text().trimmed();
    TOptionsRules::repairLinks(m_catalogue, movieFolder, named<QLineEdit>("zdsArtistPicturesFolder")->text().trimmed());
}

void TOptionsForm::reject()
{
    TConfiguration &settings = m_catalogue.settings();
    // Only the three mode settings are written live, so only they need undoing; statusChanged is
    // emitted once, and only when one of them differed.
    if (settings.ArtistMode != m_opened.ArtistMode || settings.LoanMode != m_opened.LoanMode ||
        settings.BorrowerMode != m_opened.BorrowerMode) {
        settings.ArtistMode = m_opened.ArtistMode;
        settings.LoanMode = m_opened.LoanMode;
        settings.BorrowerMode = m_opened.BorrowerMode;
        emit m_catalogue.statusChanged();
    }
    QDialog::reject();
}

void TOptionsForm::fail(const TOptionsFailure &failure)
{
    // A failure may carry no message, as after movePictures, and then only moves the focus.
    if (!failure.message.isEmpty())
        m_catalogue.prompts().tell(TPromptKind::Warning, failure.message);
    if (auto *field = findChild<QWidget *>(failure.field)) {
        // The tab whose scroll area holds the field becomes current, so the focused field is in
        // view.
        for (int page = 0; page < m_pages->count(); ++page) {
            if (m_pages->widget(page)->isAncestorOf(field))
                m_pages->setCurrentIndex(page);
        }
        field->setFocus();
    }
}

void TOptionsForm::accept()
{
    store();
    // Whenever the box is ticked, the per-database folder is checked from the box's trimmed text.
    const bool perDatabase = named<QCheckBox>("zdsCustomMovieDatabaseFolder")->isChecked();
    TConfiguration checked = m_edited;
    if (perDatabase)
        checked.Header.DatabasePictureFolder = named<QLineEdit>("zdsMovieDatabaseFolder")->text().trimmed();
    // The check runs on a copy, so a failed check leaves m_edited as stored and keeps the dialog
    // open.
    if (const std::optional<TOptionsFailure> failure = TOptionsRules::check(checked, perDatabase)) {
        fail(*failure);
        return;
    }
    QString field;
    // Pictures move from the opened folders to the edited ones; on failure, movePictures names the
    // field to focus and the dialog stays open.
    if (!TOptionsRules::movePictures(m_catalogue, m_opened, m_edited, &field)) {
        fail({QString(), field});
        return;
    }
    // The folders the pictures were moved to are the ones opened against from now on.
    m_opened.ArtistPictureFolder = m_edited.ArtistPictureFolder;
    m_opened.MoviePictureFolder = m_edited.MoviePictureFolder;
    m_opened.Header.DatabasePictureFolder = m_edited.Header.DatabasePictureFolder;
    // The outcome is kept for edit() to return after exec().
    m_outcome = TOptionsRules::apply(m_catalogue, m_opened, m_edited);
    QDialog::accept();
}
