/*
 * The export dialog: the user picks CSV/TXT, XML or HTML, moves field titles from the available
 * list to the selected one, sets that type's options, then exports through TDataExport, or saves
 * and loads these choices as a profile. run() takes the source and opens the dialog modally.
 * reset() and loadProfile() fill the widgets through applySettings(), and currentSettings() reads
 * them back into one TExportSettings used for checking, exporting, building the template and
 * saving. m_loadingProfile is raised while widgets are filled in bulk, so typeChanged() leaves the
 * lists alone and rebuildTemplate() neither regenerates the template nor prompts. Each change to
 * the selected fields goes through fieldsChanged(), which keeps the picture options, the buttons
 * and the default HTML template in step.
 */
#include "texportform.h"

#include "tatomicfile.h"
#include "tcodec.h"
#include "tdataexport.h"
#include "texportprofile.h"
#include "thtmlexport.h"
#include "ttemplateform.h"
#include "tuserprompts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shared by saveProfile and loadProfile.
const QString profileFilter = QStringLiteral("Configuration d'export (*.EXC)|*.EXC");

// Only a file the picture reader recognises goes into a page.
std::optional<QSize> readPicture(const QString &path)
{
    // canRead() only checks that a reader for the file's format exists; a file it refuses gives
    // nullopt instead of a size.
    QImageReader reader(path);
    return reader.canRead() ? std::optional<QSize>(reader.size()) : std::nullopt;
}

} // namespace

TExportForm::TExportForm(TUserPrompts &prompts, QWidget *parent) : QDialog(parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("frmExport"));
    build();
}

// Slider position 0 means real size. Positions 1 to 45 give a ratio that grows every five steps: 1
// to 5 give 1:2, 6 to 10 give 1:3, up to 41 to 45 giving 1:10. Any higher position (46 to 400) is
// the height in pixels.
QString TExportForm::sizeHint(int position)
{
    QString value;
    if (position == 0)
        value = tr("Taille réelle");
    else if (position <= 45)
        value = QStringLiteral("1:%1").arg((position - 1) / 5 + 2);
    else
        value = QString::number(position) + tr(" pixels");
    return tr("Hauteur maximale des images dans les cellules du tableau HTML exporté = %1").arg(value);
}

void TExportForm::build()
{
    // Widgets are created without a parent and are reparented to the dialog when their layout is
    // installed on it, so the dialog owns and deletes them.
    auto *layout = new QVBoxLayout(this);
    const auto radio = [](const QString &text, const char *name) {
        auto *r = new QRadioButton(text);
        r->setObjectName(QString::fromLatin1(name));
        return r;
    };
    const auto check = [](const QString &text, const char *name) {
        auto *c = new QCheckBox(text);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    const auto button = [](const QString &text, const char *name) {
        auto *b = new QPushButton(text);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };

    auto *type = new QGroupBox(tr("Type d'export"));
    auto *typeLayout = new QHBoxLayout(type);
    m_csv = radio(tr("Fichier CSV/TXT"), "rbCsv");
    m_xml = radio(tr("Fichier XML"), "rbXml");
    m_html = radio(tr("Fichier HTML"), "rbHtml");
    // The group keeps exactly one export type checked at a time.
    auto *types = new QButtonGroup(this);
    for (QRadioButton *r : {m_csv, m_xml, m_html}) {
        typeLayout->addWidget(r);
        types->addButton(r);
    }
    layout->addWidget(type);

    // The field lists and their buttons.
    auto *fields = new QHBoxLayout;
    m_available = new QListWidget;
    m_available->setObjectName(QStringLiteral("lstAvailable"));
    m_available->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_selected = new QListWidget;
    m_selected->setObjectName(QStringLiteral("lstSelected"));
    m_selected->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto *moves = new QVBoxLayout;
    m_add = button(QStringLiteral(">"), "btnAdd");
    m_addAll = button(QStringLiteral(">>"), "btnAddAll");
    m_remove = button(QStringLiteral("<"), "btnRemove");
    m_removeAll = button(QStringLiteral("<<"), "btnRemoveAll");
    m_up = button(tr("Monter"), "btnUp");
    m_down = button(tr("Descendre"), "btnDown");
    m_addSpecific = button(tr("Séparateur..."), "btnAddSpecific");
    for (QPushButton *b : {m_add, m_addAll, m_remove, m_removeAll, m_up, m_down, m_addSpecific})
        moves->addWidget(b);
    fields->addWidget(m_available);
    fields->addLayout(moves);
    fields->addWidget(m_selected);
    layout->addLayout(fields, 1);

    // Delimited text.
    m_csvPanel = new QGroupBox(tr("Fichier CSV/TXT"));
    auto *csv = new QGridLayout(m_csvPanel);
    auto *separators = new QGroupBox(tr("Séparateur des champs"));
    auto *separatorLayout = new QHBoxLayout(separators);
    // The order of these five buttons must match TExportSettings::Separator, because applySettings
    // and currentSettings convert between the two by index.
    const char *separatorNames[5] = {"rbNone", "rbTab", "rbSemicolon", "rbCrLf", "rbOther"};
    const QString separatorTexts[5] = {tr("Aucun"), tr("Tabulation"), tr("Point-virgule"), tr("Retour chariot"),
                                       tr("Autre")};
    for (int i = 0; i < 5; ++i) {
        m_separators[i] = radio(separatorTexts[i], separatorNames[i]);
        separatorLayout->addWidget(m_separators[i]);
    }
    m_otherSeparator = new QLineEdit;
    m_otherSeparator->setObjectName(QStringLiteral("edtOther"));
    m_otherSeparator->setMaximumWidth(60);
    separatorLayout->addWidget(m_otherSeparator);
    m_multiValue = new QLineEdit;
    m_multiValue->setObjectName(QStringLiteral("edtMultipleValues"));
    m_lineBreak = new QLineEdit;
    m_lineBreak->setObjectName(QStringLiteral("edtLineBreaks"));
    m_header = check(tr("En-tête"), "cbxHeader");
    m_clipboard = check(tr("Export vers le presse-papier"), "cbxClipboard");
    csv->addWidget(separators, 0, 0, 1, 4);
    csv->addWidget(new QLabel(tr("Valeurs multiples")), 1, 0);
    csv->addWidget(m_multiValue, 1, 1);
    csv->addWidget(new QLabel(tr("Sauts de lignes")), 1, 2);
    csv->addWidget(m_lineBreak, 1, 3);
    csv->addWidget(m_header, 2, 0, 1, 2);
    csv->addWidget(m_clipboard, 2, 2, 1, 2);
    layout->addWidget(m_csvPanel);

    m_xmlPanel = new QGroupBox(tr("Fichier XML"));
    auto *xml = new QHBoxLayout(m_xmlPanel);
    m_descriptions = check(tr("Description des tags"), "cbxTagsDescription");
    xml->addWidget(m_descriptions);
    layout->addWidget(m_xmlPanel);

    m_htmlPanel = new QGroupBox(tr("Fichier HTML"));
    auto *html = new QGridLayout(m_htmlPanel);
    auto *presentation = new QGroupBox(tr("Présentation"));
    auto *presentationLayout = new QHBoxLayout(presentation);
    m_columns = radio(tr("Colonnes"), "rbColumns");
    m_rows = radio(tr("Lignes"), "rbRows");
    presentationLayout->addWidget(m_columns);
    presentationLayout->addWidget(m_rows);
    m_fieldNames = check(tr("Nom des champs"), "cbxFieldNames");
    auto *editTemplate = button(tr("Editer le modèle"), "btnEditTemplate");
    m_pictures = new QGroupBox(tr("Images"));
    auto *pictures = new QGridLayout(m_pictures);
    m_copyPictures = check(tr("Copie dans un dossier"), "cbxCopyPictures");
    m_size = new QSlider(Qt::Horizontal);
    m_size->setObjectName(QStringLiteral("trkPictureSize"));
    // Range 0 to 400 covers every case of sizeHint().
    m_size->setRange(0, 400);
    m_limit = new QComboBox;
    m_limit->setObjectName(QStringLiteral("cbxLimit"));
    // The index is stored as it is: 0 means no limit, and any other index equals the number shown.
    m_limit->addItems({tr("Pas de limite"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                       QStringLiteral("4"), QStringLiteral("5")});
    m_hyperlink = check(tr("Hyperlien"), "cbxHyperlink");
    pictures->addWidget(m_copyPictures, 0, 0);
    pictures->addWidget(m_hyperlink, 0, 1);
    pictures->addWidget(m_size, 1, 0, 1, 2);
    pictures->addWidget(new QLabel(tr("Limite")), 2, 0);
    pictures->addWidget(m_limit, 2, 1);
    html->addWidget(presentation, 0, 0);
    html->addWidget(m_fieldNames, 0, 1);
    html->addWidget(editTemplate, 0, 2);
    html->addWidget(m_pictures, 1, 0, 1, 3);
    layout->addWidget(m_htmlPanel);

    m_filtered = check(tr("Tenir compte du filtrage"), "cbxFiltered");
    layout->addWidget(m_filtered);

    auto *buttons = new QHBoxLayout;
    m_profile = new QToolButton;
    m_profile->setObjectName(QStringLiteral("btnConfiguration"));
    m_profile->setPopupMode(QToolButton::MenuButtonPopup);
    auto *menu = new QMenu(m_profile);
    // The menu actions only switch what a click on the button does; the load or save itself runs
    // on the button's click, connected below.
    menu->addAction(tr("Charger"), this, [this] { setProfileMode(false); });
    menu->addAction(tr("Sauver"), this, [this] { setProfileMode(true); });
    m_profile->setMenu(menu);
    // m_ok and m_copy share a text, but refreshButtons shows only one of them at a time, so the
    // tooltip matches the target; both end in accept().
    m_ok = button(tr("Exporter..."), "btnOK");
    m_ok->setToolTip(tr("Exporte la base vers un fichier texte"));
    m_copy = button(tr("Exporter..."), "btnCopy");
    m_copy->setToolTip(tr("Exporte la base vers le presse papier"));
    auto *cancel = button(tr("Annuler"), "btnCancel");
    buttons->addWidget(m_profile);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_copy);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // m_saveMode, set by setProfileMode, decides whether a click saves or loads.
    connect(m_profile, &QToolButton::clicked, this, [this] { m_saveMode ? saveProfile() : loadProfile(); });
    connect(m_ok, &QPushButton::clicked, this, &TExportForm::accept);
    connect(m_copy, &QPushButton::clicked, this, &TExportForm::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // toggled fires both for the button turned off and for the one turned on; only the second
    // calls typeChanged, so it runs once per change.
    for (QRadioButton *r : {m_csv, m_xml, m_html})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                typeChanged();
        });
    connect(m_clipboard, &QCheckBox::toggled, this, &TExportForm::refreshButtons);
    // Only m_columns is watched, because choosing rows turns it off and fires toggled just the
    // same.
    connect(m_columns, &QRadioButton::toggled, this, &TExportForm::rebuildTemplate);
    connect(m_fieldNames, &QCheckBox::toggled, this, &TExportForm::rebuildTemplate);
    // Keeps the tooltip describing the height for the slider's current position.
    connect(m_size, &QSlider::valueChanged, this, [this](int value) { m_size->setToolTip(sizeHint(value)); });
    connect(m_available, &QListWidget::itemSelectionChanged, this, &TExportForm::refreshButtons);
    connect(m_selected, &QListWidget::itemSelectionChanged, this, &TExportForm::refreshButtons);
    // A double-click moves an item to the other list, like the arrow buttons.
    connect(m_available, &QListWidget::itemDoubleClicked, this, &TExportForm::addSelected);
    connect(m_selected, &QListWidget::itemDoubleClicked, this, &TExportForm::removeSelected);
    connect(m_add, &QPushButton::clicked, this, &TExportForm::addSelected);
    connect(m_addAll, &QPushButton::clicked, this, &TExportForm::addAll);
    connect(m_remove, &QPushButton::clicked, this, &TExportForm::removeSelected);
    connect(m_removeAll, &QPushButton::clicked, this, &TExportForm::removeAll);
    connect(m_up, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(m_addSpecific, &QPushButton::clicked, this, &TExportForm::addCustomSeparator);
    connect(editTemplate, &QPushButton::clicked, this, &TExportForm::editTemplate);
}

// m_source keeps a copy of the source, with prompts pointing at this dialog's TUserPrompts. The
// titles are computed once per run from the source's kind and settings, and reset() rebuilds the
// lists from them.
void TExportForm::run(const TExportSource &source, bool filterActive)
{
    m_source = source;
    m_source.prompts = &m_prompts;
    m_titles = TExportFields::titles(TExportFields::fields(source.kind, *source.settings));
    setWindowTitle(TExchangeTexts::exportCaption(source.kind));
    reset();
    m_filtered->setEnabled(filterActive);
    // The dialog opens inside the window that calls it, its buttons in sight: the field lists give
    // up height and width when that window is small (room is left for the window frames).
    if (const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr)
        resize(QDialog::sizeHint().boundedTo(owner->size() - QSize(40, 60)).expandedTo(minimumSizeHint()));
    // Modal: returns only when accept() succeeds or the dialog is cancelled.
    exec();
}

// Only the clipboard choice carries over from the previous run; every other option goes back to
// TExportSettings's defaults, and the profile path and default folder are forgotten. The guard is
// lowered before typeChanged and rebuildTemplate are called by hand, so a default XML type still
// fills the selected list and the template matches the fresh selection.
void TExportForm::reset()
{
    m_loadingProfile = true;
    TExportSettings opening;
    opening.clipboard = m_clipboard->isChecked();
    applySettings(opening);
    m_available->clear();
    m_available->addItems(m_titles);
    m_selected->clear();
    // Cleared before rebuildTemplate so that rebuilding the template does not prompt.
    m_templateEdited = false;
    m_profilePath.clear();
    m_defaultFolder.clear();
    setProfileMode(false);
    m_loadingProfile = false;
    typeChanged();
    rebuildTemplate();
}

void TExportForm::applySettings(const TExportSettings &s)
{
    m_csv->setChecked(s.type == TExportType::Delimited);
    m_xml->setChecked(s.type == TExportType::Xml);
    m_html->setChecked(s.type == TExportType::Html);
    // Casts the enum to an index into the button array, which relies on the values 0 to 4
    // following the array's order.
    m_separators[int(s.separator)]->setChecked(true);
    m_otherSeparator->setText(s.otherSeparator);
    m_multiValue->setText(s.multiValueSeparator);
    m_lineBreak->setText(s.lineBreakReplacement);
    m_header->setChecked(s.header);
    m_clipboard->setChecked(s.clipboard);
    m_descriptions->setChecked(s.tagDescriptions);
    m_columns->setChecked(s.presentation == TExportSettings::Presentation::Columns);
    m_rows->setChecked(s.presentation == TExportSettings::Presentation::Rows);
    m_fieldNames->setChecked(s.htmlFieldNames);
    m_copyPictures->setChecked(s.copyPictures);
    m_size->setValue(s.pictureSize);
    // setValue emits valueChanged only when the value changes, so the tooltip is set here directly
    // as well.
    m_size->setToolTip(sizeHint(s.pictureSize));
    m_limit->setCurrentIndex(s.pictureLimit);
    m_hyperlink->setChecked(s.pictureHyperlink);
    m_filtered->setChecked(s.filteredOnly);
}

TExportSettings TExportForm::currentSettings() const
{
    TExportSettings s;
    // With none of the three checked, the type falls back to Delimited.
    s.type = m_xml->isChecked() ? TExportType::Xml : m_html->isChecked() ? TExportType::Html : TExportType::Delimited;
    // If no separator button is checked, s.separator keeps its default.
    for (int i = 0; i < 5; ++i) {
        if (m_separators[i]->isChecked())
            s.separator = TExportSettings::Separator(i);
    }
    s.otherSeparator = m_otherSeparator->text();
    s.multiValueSeparator = m_multiValue->text();
    s.lineBreakReplacement = m_lineBreak->text();
    s.header = m_header->isChecked();
    s.clipboard = m_clipboard->isChecked();
    s.tagDescriptions = m_descriptions->isChecked();
    s.presentation = m_rows->isChecked() ? TExportSettings::Presentation::Rows : TExportSettings::Presentation::Columns;
    s.htmlFieldNames = m_fieldNames->isChecked();
    s.copyPictures = m_copyPictures->isChecked();
    s.pictureSize = m_size->value();
    s.pictureLimit = m_limit->currentIndex();
    s.pictureHyperlink = m_hyperlink->isChecked();
    // A disabled filter box counts as off whatever it shows, so filtering applies only when run()
    // was told a filter is active.
    s.filteredOnly = m_filtered->isChecked() && m_filtered->isEnabled();
    s.fields = selectedEntries();
    s.htmlTemplate = m_template;
    return s;
}

QStringList TExportForm::selectedEntries() const
{
    QStringList entries;
    for (int i = 0; i < m_selected->count(); ++i)
        entries.append(m_selected->item(i)->text());
    return entries;
}

void TExportForm::selectType(TExportType type)
{
    (type == TExportType::Xml ? m_xml : type == TExportType::Html ? m_html : m_csv)->setChecked(true);
}

// Titles missing from the available list (already selected or unknown) are skipped; each found
// title moves over in the order given.
void TExportForm::addEntries(const QStringList &titles)
{
    for (const QString &title : titles) {
        const QList<QListWidgetItem *> found = m_available->findItems(title, Qt::MatchExactly);
        if (!found.isEmpty()) {
            // takeItem gives ownership back to the caller, hence the delete; a new item with the
            // same text is added to the selected list.
            delete m_available->takeItem(m_available->row(found.first()));
            m_selected->addItem(title);
        }
    }
    fieldsChanged();
}

// The panels of the other types are both disabled and hidden.
void TExportForm::typeChanged()
{
    const bool csv = m_csv->isChecked();
    const bool xml = m_xml->isChecked();
    m_csvPanel->setEnabled(csv);
    m_xmlPanel->setEnabled(xml);
    m_htmlPanel->setEnabled(m_html->isChecked());
    m_csvPanel->setVisible(csv);
    m_xmlPanel->setVisible(xml);
    m_htmlPanel->setVisible(m_html->isChecked());
    // An XML document holds every field.
    if (xml && !m_loadingProfile) {
        m_selected->clear();
        m_available->clear();
        m_selected->addItems(m_titles);
    }
    m_available->setEnabled(!xml);
    m_selected->setEnabled(!xml);
    refreshButtons();
    fieldsChanged();
}

// All list buttons are off for XML, whose field list is fixed; the separator button is on only for
// CSV.
void TExportForm::refreshButtons()
{
    const bool lists = !m_xml->isChecked();
    m_add->setEnabled(lists && !m_available->selectedItems().isEmpty());
    m_addAll->setEnabled(lists && m_available->count() > 0);
    m_removeAll->setEnabled(lists && m_selected->count() > 0);
    const bool chosen = lists && !m_selected->selectedItems().isEmpty();
    m_remove->setEnabled(chosen);
    m_up->setEnabled(chosen);
    m_down->setEnabled(chosen);
    m_addSpecific->setEnabled(m_csv->isChecked());
    const bool toClipboard = m_csv->isChecked() && m_clipboard->isChecked();
    // Only CSV can go to the clipboard, so m_copy appears just for CSV with the clipboard box
    // checked.
    m_copy->setVisible(toClipboard);
    m_ok->setVisible(!toClipboard);
}

void TExportForm::fieldsChanged()
{
    // The picture options apply only when the picture field is among the selected entries.
    m_pictures->setEnabled(selectedEntries().contains(TExportFields::pictureTitle()));
    refreshButtons();
    rebuildTemplate();
}

void TExportForm::rebuildTemplate()
{
    if (m_loadingProfile)
        return;
    // A hand-edited template is replaced only after a yes. On a no it stays, and m_templateEdited
    // stays set, so the next change asks again.
    if (m_templateEdited) {
        if (m_prompts.ask(TPromptKind::Information, TPromptButtons::YesNo,
                          tr("Faut-il écraser le modèle HTML que vous avez précédemment modifié ?\r\nEn cas de "
                             "réponse négative, il sera préservé mais ne tiendra plus compte de la modification de "
                             "la configuration."))
            != TPromptAnswer::Yes)
            return;
        m_templateEdited = false;
    }
    const TExportSettings s = currentSettings();
    m_template = THtmlExport::BuildDefaultTemplate(s.fields, s.htmlFieldNames, s.presentation);
}

// Each selected item is moved by its text: a new item goes to the end of the selected list and the
// original is deleted.
void TExportForm::addSelected()
{
    const QList<QListWidgetItem *> items = m_available->selectedItems();
    for (QListWidgetItem *item : items) {
        m_selected->addItem(item->text());
        delete m_available->takeItem(m_available->row(item));
    }
    fieldsChanged();
}

void TExportForm::addAll()
{
    // takeItem(0) moves each item object itself, keeping the available list's order.
    while (m_available->count() > 0)
        m_selected->addItem(m_available->takeItem(0));
    fieldsChanged();
}

// A custom separator has no place in the available list, so removing it discards it.
void TExportForm::removeSelected()
{
    const QList<QListWidgetItem *> items = m_selected->selectedItems();
    for (QListWidgetItem *item : items) {
        const QString text = item->text();
        delete m_selected->takeItem(m_selected->row(item));
        if (!TExportFields::isCustomSeparator(text))
            m_available->addItem(text);
    }
    fieldsChanged();
}

void TExportForm::removeAll()
{
    for (const QString &text : selectedEntries()) {
        if (!TExportFields::isCustomSeparator(text))
            m_available->addItem(text);
    }
    m_selected->clear();
    fieldsChanged();
}

// Moves only the current row, not the whole selection. With 4 entries, going up from row 0 gives
// (0 - 1 + 4) % 4 = 3, and going down from row 3 gives (3 + 1 + 4) % 4 = 0.
void TExportForm::moveSelected(int direction)
{
    const int row = m_selected->currentRow();
    const int count = m_selected->count();
    if (row < 0 || count < 2)
        return;
    // Up from the first place goes last, down from the last goes first.
    const int target = (row + direction + count) % count;
    QListWidgetItem *item = m_selected->takeItem(row);
    m_selected->insertItem(target, item);
    m_selected->setCurrentRow(target);
    fieldsChanged();
}

// Cancel or an empty text adds nothing. makeCustomSeparator encodes the entry so that
// isCustomSeparator can recognise it later, and the same separator may be added more than once.
void TExportForm::addCustomSeparator()
{
    const std::optional<QString> text =
        m_prompts.inputText(tr("Séparateur personnalisé"), tr("Taper le séparateur à insérer"), QString(), false);
    if (!text || text->isEmpty())
        return;
    m_selected->addItem(TExportFields::makeCustomSeparator(*text));
    fieldsChanged();
}

// The template form is created on first use and kept as a child of the dialog for later edits.
// Once m_templateEdited is set it stays set, even if a later edit returns the template unchanged.
void TExportForm::editTemplate()
{
    if (!m_templateForm)
        m_templateForm = new TTemplateForm(this);
    const TExportSettings s = currentSettings();
    const std::optional<QStringList> edited =
        m_templateForm->edit(s.fields, s.htmlFieldNames, s.presentation, m_template);
    if (!edited)
        return;
    m_templateEdited = m_templateEdited || *edited != m_template;
    m_template = *edited;
}

// Returns the first problem found, or an empty text when the settings can be exported. A semicolon
// field separator clashes only with a multi-value separator of exactly ";".
QString TExportForm::check() const
{
    const TExportSettings s = currentSettings();
    if (s.fields.isEmpty())
        return tr("Sélectionner les champs à exporter");
    if (s.separator == TExportSettings::Separator::Other && s.otherSeparator.isEmpty())
        return tr("Le caractère séparateur ne peut être nul.");
    if ((s.separator == TExportSettings::Separator::Other && s.otherSeparator == s.multiValueSeparator)
        || (s.separator == TExportSettings::Separator::Semicolon && s.multiValueSeparator == QLatin1String(";")))
        return tr("Les deux types de caractères séparateurs ne peuvent être identiques.");
    return {};
}

std::optional<QString> TExportForm::chooseTarget()
{
    const TExportSettings s = currentSettings();
    // A clipboard export is written to Clipboard.txt in TEMP (or Qt's temporary folder when TEMP
    // is unset), then read back and deleted by exportTo.
    if (s.type == TExportType::Delimited && s.clipboard) {
        const QString temp = qEnvironmentVariable("TEMP", QDir::tempPath());
        return QDir(temp).filePath(QStringLiteral("Clipboard.txt"));
    }
    QString title;
    QString filter;
    switch (s.type) {
    case TExportType::Delimited:
        title = tr("Choix du nom du fichier texte à créer");
        filter = tr("Fichier Texte (*.TXT)|*.TXT|Fichier CSV (*.CSV)|*.CSV");
        break;
    case TExportType::Xml:
        title = tr("Choix du nom du fichier XML à créer");
        filter = tr("Fichier XML (*.XML)|*.XML");
        break;
    case TExportType::Html:
        title = tr("Choix du nom du fichier HTML à créer");
        filter = tr("Fichier HTML (*.HTML)|*.HTML");
        break;
    }
    // The folder remembered in a loaded profile is offered only while it still exists as a
    // directory.
    const QString start = !m_defaultFolder.isEmpty() && QFileInfo(m_defaultFolder).isDir() ? m_defaultFolder : QString();
    // ByCaller: the replace question is asked below, after the extension is added, so it concerns
    // the file that will actually be written.
    std::optional<QString> path = m_prompts.chooseSaveFile(title, filter, start, TReplaceCheck::ByCaller);
    if (!path || path->isEmpty())
        return std::nullopt;
    // A name without a suffix gets one for its type: "films" becomes "films.XML" for XML, while
    // "films.csv" is kept as it is.
    if (QFileInfo(*path).suffix().isEmpty()) {
        const char *extension = s.type == TExportType::Xml ? ".XML" : s.type == TExportType::Html ? ".HTML" : ".TXT";
        *path += QString::fromLatin1(extension);
    }
    if (QFileInfo::exists(*path)
        && m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo, TExchangeTexts::replaceFileQuestion(*path))
               != TPromptAnswer::Yes)
        return std::nullopt;
    return path;
}

bool TExportForm::exportTo(const QString &path)
{
    const TExportSettings s = currentSettings();
    const TDataExport::Result result = TDataExport::writeFile(path, m_source, s, readPicture);
    // An HTML export that fails because its template has no record block is reported as
    // information; any other failure is reported as an error.
    if (!result.written) {
        m_prompts.tell(s.type == TExportType::Html && !THtmlExport::FindRecordBlock(s.htmlTemplate)
                           ? TPromptKind::Information
                           : TPromptKind::Error,
                       result.error);
        return false;
    }
    // The file's bytes are decoded with TCodec and put on the clipboard. If the file cannot be
    // opened, the clipboard is left as it is, but the file is removed either way.
    if (s.type == TExportType::Delimited && s.clipboard) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            QApplication::clipboard()->setText(TCodec::decode(file.readAll()));
        file.close();
        QFile::remove(path);
    }
    // Picture problems do not stop the export; they are reported after it succeeds.
    if (!result.pictureProblems.isEmpty())
        m_prompts.tell(TPromptKind::Warning, result.pictureProblems);
    return true;
}

// Any step that fails or is cancelled returns with the dialog still open, so the user can change
// settings and try again.
void TExportForm::accept()
{
    const QString failure = check();
    if (!failure.isEmpty()) {
        m_prompts.tell(TPromptKind::Warning, failure);
        return;
    }
    const std::optional<QString> path = chooseTarget();
    if (!path)
        return;
    if (!exportTo(*path))
        return;
    // Only when a profile was loaded or saved during this run: the export's folder is written into
    // that profile file as its default folder, and a failure there is reported without undoing the
    // export.
    if (!m_profilePath.isEmpty()) {
        QString error;
        if (!TExportProfile::setDefaultFolder(m_profilePath, QFileInfo(*path).absolutePath(), &error))
            m_prompts.tell(TPromptKind::Error, error);
    }
    QDialog::accept();
}

// Switches what the profile button does when clicked.
void TExportForm::setProfileMode(bool save)
{
    m_saveMode = save;
    m_profile->setText(save ? tr("Sauver") : tr("Charger"));
    m_profile->setToolTip(save ? tr("Sauver la configuration dans un fichier")
                               : tr("Charge la configuration à partir d'un fichier"));
}

void TExportForm::saveProfile()
{
    const std::optional<QString> path =
        m_prompts.chooseSaveFile(tr("Choix du fichier de configuration"), profileFilter, QString(), TReplaceCheck::ByCaller);
    if (!path || path->isEmpty())
        return;
    if (QFileInfo::exists(*path)
        && m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo, TExchangeTexts::replaceFileQuestion(*path))
               != TPromptAnswer::Yes)
        return;
    QString error;
    // The profile is written through TAtomicFile, and m_profilePath is set only once the write
    // succeeds.
    if (!TAtomicFile::write(*path, TExportProfile::write(currentSettings()), &error)) {
        m_prompts.tell(TPromptKind::Error, error);
        return;
    }
    m_profilePath = *path;
}

void TExportForm::loadProfile()
{
    const std::optional<QString> path =
        m_prompts.chooseOpenFile(tr("Choix du fichier de configuration"), profileFilter, QString());
    if (!path || path->isEmpty() || !QFileInfo::exists(*path))
        return;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_prompts.tell(TPromptKind::Error, file.errorString());
        return;
    }
    // s starts as the dialog's current settings before read() fills it from the profile.
    TExportSettings s = currentSettings();
    const TExportProfile::Loaded loaded = TExportProfile::read(file.readAll(), m_titles, s);
    if (loaded.status == TExportProfile::Loaded::Status::WrongRoot) {
        m_prompts.tell(TPromptKind::Information, TExchangeTexts::invalidXmlFile());
        return;
    }
    if (loaded.status == TExportProfile::Loaded::Status::Unreadable) {
        m_prompts.tell(TPromptKind::Error, loaded.error);
        return;
    }
    // The guard stays raised through typeChanged, so an XML profile keeps its own field list and
    // the profile's template is not regenerated or questioned.
    m_defaultFolder = loaded.defaultFolder;
    m_loadingProfile = true;
    applySettings(s);
    m_template = s.htmlTemplate;
    m_selected->clear();
    m_available->clear();
    // The available list gets the titles the profile did not select, in m_titles order; the
    // selected list gets the profile's own order, custom separators included.
    for (const QString &title : m_titles) {
        if (!s.fields.contains(title))
            m_available->addItem(title);
    }
    m_selected->addItems(s.fields);
    typeChanged();
    m_loadingProfile = false;
    m_pictures->setEnabled(s.fields.contains(TExportFields::pictureTitle()));
}
