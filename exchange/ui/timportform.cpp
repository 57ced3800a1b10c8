/*
 * Runs a three-step wizard for importing a text file. The file is read and its fixed columns are
 * guessed on a worker thread. The user then picks delimited or fixed width and the first line,
 * sets the separators or cuts columns on a ruler, and maps each target field to a column.
 * m_settings is the one state every panel works on: readPanels copies the widgets into it, and
 * fillPanels copies it back under m_filling. Every change redraws the shared preview table. On
 * "Terminer" the rows are cut aside and returned with the multi-value separator. Profiles save or
 * load m_settings as a file.
 */
#include "timportform.h"

#include "tatomicfile.h"
#include "texchangekind.h"
#include "timportprofile.h"
#include "trulerheader.h"
#include "ttextfile.h"
#include "tuserprompts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Passed to the file choosers of TUserPrompts when saving and loading profiles.
const QString profileFilter = QStringLiteral("Configuration d'import (*.IMC)|*.IMC");

} // namespace

TImportForm::TImportForm(TUserPrompts &prompts, QWidget *parent) : QDialog(parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("frmImport"));
    buildPanels();
    resize(760, 560);
}

void TImportForm::buildPanels()
{
    auto *layout = new QVBoxLayout(this);
    // The page indices are the step numbers showStep uses: 0 format, 1 delimited, 2 fixed width, 3
    // mapping.
    m_panels = new QStackedWidget;
    m_panels->setObjectName(QStringLiteral("pnlSteps"));
    layout->addWidget(m_panels);

    // Step 0: the format and the first line.
    auto *format = new QWidget;
    auto *formatLayout = new QGridLayout(format);
    m_delimited = new QRadioButton(tr("Délimité - Des caractères tels que des virgules ou des tabulations séparent "
                                      "chaque champ."));
    m_delimited->setObjectName(QStringLiteral("rbDelimited"));
    m_fixed = new QRadioButton(tr("Largeur fixe - Les champs sont alignés en colonnes et séparés par des espaces."));
    m_fixed->setObjectName(QStringLiteral("rbFixed"));
    m_firstLine = new QSpinBox;
    m_firstLine->setObjectName(QStringLiteral("speFirstLine"));
    // The range is widened to the file's line count by fillPanels once the lines are known.
    m_firstLine->setRange(1, 1);
    formatLayout->addWidget(new QLabel(tr("Type de données d'origine :")), 0, 0, 1, 2);
    formatLayout->addWidget(m_delimited, 1, 0, 1, 2);
    formatLayout->addWidget(m_fixed, 2, 0, 1, 2);
    formatLayout->addWidget(new QLabel(tr("Commencer l'importation à la ligne :")), 3, 0);
    formatLayout->addWidget(m_firstLine, 3, 1);
    m_panels->addWidget(format);

    // Step 1: delimited.
    auto *delimited = new QWidget;
    auto *delimitedLayout = new QGridLayout(delimited);
    auto *separators = new QGroupBox(tr("Séparateurs"));
    auto *separatorLayout = new QHBoxLayout(separators);
    const auto box = [](const QString &text, const char *name) {
        auto *b = new QCheckBox(text);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    m_semicolon = box(tr("Point-virgule"), "cbxSemicolon");
    m_tab = box(tr("Tabulation"), "cbxTab");
    m_comma = box(tr("Virgule"), "cbxComma");
    m_space = box(tr("Espace"), "cbxSpace");
    m_other = box(tr("Autre :"), "cbxOther");
    m_otherCharacter = new QLineEdit;
    m_otherCharacter->setObjectName(QStringLiteral("edtOther"));
    m_otherCharacter->setMaxLength(1);
    m_otherCharacter->setMaximumWidth(40);
    for (QWidget *w : std::initializer_list<QWidget *>{m_semicolon, m_tab, m_comma, m_space, m_other, m_otherCharacter})
        separatorLayout->addWidget(w);
    m_indicator = new QComboBox;
    m_indicator->setObjectName(QStringLiteral("cbxTextIndicator"));
    // The index is cast to TImportSettings::Indicator in readPanels and set from it in fillPanels,
    // so the items stand in that enum's order.
    m_indicator->addItems({tr("Aucun"), QStringLiteral("\""), QStringLiteral("'")});
    m_ignore = box(tr("Ignorer plusieurs séparateurs identiques consécutifs"), "cbxIgnore");
    m_multiValue = new QLineEdit(QStringLiteral(","));
    m_multiValue->setObjectName(QStringLiteral("edtMultipleFields"));
    delimitedLayout->addWidget(separators, 0, 0, 1, 2);
    delimitedLayout->addWidget(new QLabel(tr("Identificateur de texte :")), 1, 0);
    delimitedLayout->addWidget(m_indicator, 1, 1);
    delimitedLayout->addWidget(m_ignore, 2, 0, 1, 2);
    delimitedLayout->addWidget(new QLabel(tr("Séparateur des valeurs multiples :")), 3, 0);
    delimitedLayout->addWidget(m_multiValue, 3, 1);
    m_panels->addWidget(delimited);

    // Step 2: fixed width.
    auto *fixed = new QWidget;
    auto *fixedLayout = new QGridLayout(fixed);
    auto *reset = new QPushButton(tr("Reset"));
    reset->setObjectName(QStringLiteral("btnReset"));
    auto *automatic = new QPushButton(tr("Auto"));
    automatic->setObjectName(QStringLiteral("btnAuto"));
    m_fixedMultiValue = new QLineEdit(QStringLiteral(","));
    m_fixedMultiValue->setObjectName(QStringLiteral("edtFixedMultipleFields"));
    fixedLayout->addWidget(new QLabel(tr("Un clic dans la règle sépare une colonne, un clic droit la fusionne avec la "
                                         "précédente.")),
                           0, 0, 1, 3);
    fixedLayout->addWidget(reset, 1, 0);
    fixedLayout->addWidget(automatic, 1, 1);
    fixedLayout->addWidget(new QLabel(tr("Séparateur des valeurs multiples :")), 2, 0);
    fixedLayout->addWidget(m_fixedMultiValue, 2, 1);
    m_panels->addWidget(fixed);

    // Step 3: the mapping.
    auto *mapping = new QWidget;
    auto *mappingLayout = new QHBoxLayout(mapping);
    m_fields = new QListWidget;
    m_fields->setObjectName(QStringLiteral("lstFields"));
    m_columns = new QListWidget;
    m_columns->setObjectName(QStringLiteral("lstColumns"));
    mappingLayout->addWidget(m_fields);
    mappingLayout->addWidget(m_columns);
    m_panels->addWidget(mapping);

    // One preview serves every step, below the panels. The fixed-pitch font lets character counts
    // on the ruler line up with the text, since column widths are characters times the ruler's
    // pitch.
    m_preview = new QTableWidget;
    m_preview->setObjectName(QStringLiteral("grdPreview"));
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->verticalHeader()->hide();
    m_preview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_ruler = new TRulerHeader(m_preview);
    m_preview->setHorizontalHeader(m_ruler);
    layout->addWidget(m_preview, 1);

    auto *buttons = new QHBoxLayout;
    m_profile = new QToolButton;
    m_profile->setObjectName(QStringLiteral("btnConfiguration"));
    m_profile->setPopupMode(QToolButton::MenuButtonPopup);
    auto *profileMenu = new QMenu(m_profile);
    profileMenu->addAction(tr("Charger"), this, [this] { setProfileMode(false); })
        ->setToolTip(tr("Charge la configuration à partir d'un fichier"));
    profileMenu->addAction(tr("Sauver"), this, [this] { setProfileMode(true); })
        ->setToolTip(tr("Sauver la configuration dans un fichier"));
    m_profile->setMenu(profileMenu);
    // A click on the button body runs the last mode chosen from the menu; the menu entries only
    // switch the mode and the label.
    connect(m_profile, &QToolButton::clicked, this, [this] { m_saveMode ? saveProfile() : loadProfile(); });
    m_previous = new QPushButton(tr("< Précédent"));
    m_previous->setObjectName(QStringLiteral("btnPrevious"));
    m_next = new QPushButton(tr("Suivant >"));
    m_next->setObjectName(QStringLiteral("btnNext"));
    m_finish = new QPushButton(tr("Terminer"));
    m_finish->setObjectName(QStringLiteral("btnFinish"));
    auto *cancel = new QPushButton(tr("Annuler"));
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(m_profile);
    buttons->addStretch();
    for (QPushButton *b : {m_previous, m_next, m_finish, cancel})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(m_previous, &QPushButton::clicked, this, &TImportForm::previous);
    connect(m_next, &QPushButton::clicked, this, &TImportForm::next);
    connect(m_finish, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Any widget change copies all panels into m_settings and redraws. While fillPanels sets
    // widgets one by one, m_filling mutes this, so half-filled panels are never read back over
    // settings not yet written.
    const auto changed = [this] {
        if (m_filling)
            return;
        readPanels();
        rebuildPreview();
    };
    for (QCheckBox *b : {m_semicolon, m_tab, m_comma, m_space, m_other, m_ignore})
        connect(b, &QCheckBox::toggled, this, changed);
    // Only m_delimited is connected: toggling the radio pair fires it for either choice.
    connect(m_delimited, &QRadioButton::toggled, this, changed);
    connect(m_indicator, &QComboBox::currentIndexChanged, this, changed);
    connect(m_firstLine, &QSpinBox::valueChanged, this, changed);
    // Typing a separator of one's own ticks its box.
    for (QLineEdit *edit : {m_otherCharacter, m_multiValue, m_fixedMultiValue})
        connect(edit, &QLineEdit::textEdited, this, [this] { m_other->setChecked(true); });
    for (QLineEdit *edit : {m_otherCharacter, m_multiValue, m_fixedMultiValue})
        connect(edit, &QLineEdit::textChanged, this, changed);
    // With no widths, the fixed cut is one column as wide as the longest line; see splitColumn and
    // rebuildPreview.
    connect(reset, &QPushButton::clicked, this, [this] {
        m_settings.widths.clear();
        rebuildPreview();
    });
    connect(automatic, &QPushButton::clicked, this, [this] {
        m_settings.widths = detectedWidths();
        rebuildPreview();
    });
    connect(m_ruler, &TRulerHeader::splitRequested, this, &TImportForm::splitColumn);
    connect(m_ruler, &TRulerHeader::mergeRequested, this, &TImportForm::mergeColumn);
    // Selecting a field highlights the column it maps to. Row 0 of m_columns is "<Champ ignoré>",
    // so a mapping of 0 means the field is ignored and a mapping of k means column k.
    connect(m_fields, &QListWidget::currentRowChanged, this, [this](int field) {
        if (field >= 0 && field < m_settings.mapping.size())
            m_columns->setCurrentRow(m_settings.mapping.at(field));
    });
    // The clicked row index is stored as is, which matches the row numbering above.
    connect(m_columns, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { mapSelectedField(m_columns->row(item)); });
}

std::optional<TImportForm::Result> TImportForm::RunImportWizard(const QString &path, const QStringList &titles)
{
    // Reading, cutting into lines and looking for fixed columns take long on large files: they
    // run aside, the window going on and the gauge moving.
    m_caption = tr("Importation") + QStringLiteral(" - ") + QFileInfo(path).fileName();
    TTextFile::Read read;
    QList<int> widths;
    const int firstLine = m_settings.firstLine;
    if (QFileInfo::exists(path)) {
        // The gauge follows the bytes read. Width detection runs in the same worker, for the first
        // line as it stands before start clamps it.
        runAside(m_caption, std::max<qint64>(1, QFileInfo(path).size()), [&](std::atomic<qint64> &done) {
            read = TTextFile::readLines(path, [&done](qint64 bytes, qint64) { done = bytes; });
            if (read.error.isEmpty())
                widths = TTextImport::detectFixedWidths(read.lines, firstLine);
        });
        if (!read.error.isEmpty()) {
            m_prompts.tell(TPromptKind::Error, read.error);
            return std::nullopt;
        }
    }
    // The widths are cached with the first line they were found for, so detectedWidths reuses them
    // until the first line changes.
    m_detected = widths;
    m_detectedFrom = firstLine;
    start(read.lines, titles);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // The separator is taken for the format that was chosen; the rows are filled in below.
    Result result{{}, m_settings.activeMultiValueSeparator()};
    // The worker gets its own copies while the local event loop keeps running.
    const QStringList lines = m_lines;
    const TImportSettings settings = m_settings;
    runAside(m_caption, std::max<qint64>(1, lines.size() - std::max(0, settings.firstLine - 1)),
             [&](std::atomic<qint64> &done) {
                 result.rows = TTextImport::rows(lines, settings, [&done](qsizetype cut) { done = cut; });
             });
    return result;
}

void TImportForm::start(const QStringList &lines, const QStringList &titles)
{
    m_lines = lines;
    m_titles = titles;
    m_longest = TTextImport::longestLine(lines);
    // A mapping from an earlier run is kept only if it has one entry per field. Otherwise every
    // field starts at 0, that is, ignored.
    if (m_settings.mapping.size() != titles.size())
        m_settings.mapping = QList<int>(titles.size(), 0);
    m_fields->clear();
    m_fields->addItems(titles);
    m_saveMode = false;
    // Each showing starts in load mode, whatever mode the last one ended in.
    setProfileMode(false);
    // The format is guessed from the file: fixed width when its columns show.
    const QList<int> widths = detectedWidths();
    // Fixed width is guessed when at least two column widths are detected. The widths themselves
    // are cleared and taken again on entering the fixed step.
    m_settings.format = widths.size() >= 2 ? TImportSettings::Format::Fixed : TImportSettings::Format::Delimited;
    m_settings.widths.clear();
    // Clamps a first line kept from an earlier run: 50 on a 10-line file gives 10, and an empty
    // file gives 1.
    m_settings.firstLine = std::min(m_settings.firstLine, std::max<int>(1, int(lines.size())));
    fillPanels();
    showStep(0);
}

QList<int> TImportForm::detectedWidths()
{
    const int firstLine = m_settings.firstLine;
    if (m_detectedFrom != firstLine) {
        QList<int> widths;
        const QStringList lines = m_lines;
        // A total of 1 with no progress keeps the gauge empty until runAside fills it at the end.
        runAside(m_caption, 1, [&](std::atomic<qint64> &) { widths = TTextImport::detectFixedWidths(lines, firstLine); });
        m_detected = widths;
        m_detectedFrom = firstLine;
    }
    return m_detected;
}

// Runs work on a new thread. A local event loop keeps the window painting, and a 50 ms timer moves
// the gauge from the shared counter. User input is kept out of the loop, so the dialog can't be
// used mid-work. The call returns only after the thread has ended, so work may capture locals by
// reference.
void TImportForm::runAside(const QString &caption, qint64 total,
                           const std::function<void(std::atomic<qint64> &done)> &work)
{
    TBusyScope busy(m_prompts);
    std::atomic<qint64> done{0};
    constexpr int scale = 1000;
    m_prompts.progressStart(caption, 0, scale);
    std::unique_ptr<QThread> worker(QThread::create([&work, &done] { work(done); }));
    QEventLoop loop;
    QTimer gauge;
    gauge.setInterval(50);
    QObject::connect(&gauge, &QTimer::timeout, &loop, [this, &done, total] {
        // Maps progress onto 0..1000. For example, 250 bytes of 1000 give 250. The total is
        // floored at 1, and a count past the total is capped at 1000.
        m_prompts.progressStep(int(std::min<qint64>(scale, done.load() * scale / std::max<qint64>(1, total))));
    });
    // Connected before the thread starts. The signal comes from the worker thread and is queued,
    // so a worker that ends before exec still ends the loop.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    gauge.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Ensures the thread has fully ended before unique_ptr deletes it and the captured locals go
    // out of scope.
    worker->wait();
    // Shows the gauge full before it closes, whatever the last timer tick showed.
    m_prompts.progressStep(scale);
    m_prompts.progressEnd();
}

void TImportForm::fillPanels()
{
    m_filling = true;
    const TImportSettings &s = m_settings;
    m_delimited->setChecked(s.format == TImportSettings::Format::Delimited);
    m_fixed->setChecked(s.format == TImportSettings::Format::Fixed);
    // The range is set before the value, so a first line beyond the old range isn't clamped by the
    // spin box.
    m_firstLine->setRange(1, std::max<int>(1, int(m_lines.size())));
    m_firstLine->setValue(s.firstLine);
    m_semicolon->setChecked(s.semicolon);
    m_tab->setChecked(s.tab);
    m_comma->setChecked(s.comma);
    m_space->setChecked(s.space);
    m_other->setChecked(s.other);
    m_otherCharacter->setText(s.otherCharacter);
    m_indicator->setCurrentIndex(int(s.indicator));
    m_ignore->setChecked(s.ignoreConsecutive);
    m_multiValue->setText(s.multiValueSeparator);
    m_fixedMultiValue->setText(s.fixedMultiValueSeparator);
    m_filling = false;
}

// Widths and mapping have no widgets: they are kept as they are.
void TImportForm::readPanels()
{
    TImportSettings &s = m_settings;
    s.format = m_fixed->isChecked() ? TImportSettings::Format::Fixed : TImportSettings::Format::Delimited;
    s.firstLine = m_firstLine->value();
    s.semicolon = m_semicolon->isChecked();
    s.tab = m_tab->isChecked();
    s.comma = m_comma->isChecked();
    s.space = m_space->isChecked();
    s.other = m_other->isChecked();
    s.otherCharacter = m_otherCharacter->text();
    // An index of -1 (no current item) becomes 0, the first entry, "Aucun".
    s.indicator = TImportSettings::Indicator(std::max(0, m_indicator->currentIndex()));
    s.ignoreConsecutive = m_ignore->isChecked();
    s.multiValueSeparator = m_multiValue->text();
    s.fixedMultiValueSeparator = m_fixedMultiValue->text();
}

// Switches to a panel and sets the buttons for it. Entering the fixed step takes the detected
// widths if none are set; entering the mapping step rebuilds the column list before the preview.
void TImportForm::showStep(int step)
{
    m_step = step;
    m_panels->setCurrentIndex(step);
    // Four panels show as three steps, since delimited and fixed are both step 2: 0 gives 1, 1 or
    // 2 gives 2, and 3 gives 3.
    const int shown = step == 0 ? 1 : step == 3 ? 3 : 2;
    setWindowTitle(tr("Importation") + QStringLiteral(" - ") + tr("Etape") + QStringLiteral(" %1 ").arg(shown)
                   + tr("sur") + QStringLiteral(" 3"));
    m_previous->setEnabled(step != 0);
    m_next->setEnabled(step != 3);
    m_finish->setEnabled(step == 3);
    if (step == 2 && m_settings.widths.isEmpty())
        m_settings.widths = detectedWidths();
    if (step == 3)
        fillColumnList();
    rebuildPreview();
    if (step == 3 && m_fields->count() > 0) {
        m_fields->setCurrentRow(0);
        // value(0) gives 0, the ignored entry, if the mapping is empty.
        m_columns->setCurrentRow(m_settings.mapping.value(0));
    }
}

void TImportForm::next()
{
    readPanels();
    if (m_step == 0) {
        // From the format step, the next step is the panel for the chosen format. The fixed step
        // goes straight on to the mapping below.
        showStep(m_settings.format == TImportSettings::Format::Fixed ? 2 : 1);
        return;
    }
    // The clash check runs only when leaving the delimited step.
    if (m_step == 1 && m_settings.separatorClash()) {
        m_prompts.tell(TPromptKind::Information,
                       tr("Vous ne pouvez pas choisir le même séparateur pour les champs et les valeurs multiples."));
        return;
    }
    showStep(3);
}

void TImportForm::previous()
{
    if (m_step == 1 || m_step == 2)
        showStep(0);
    else if (m_step == 3)
        showStep(m_settings.format == TImportSettings::Format::Fixed ? 2 : 1);
}

// Cuts one line by the current settings, passing the longest line's length along for the fixed
// cut.
QStringList TImportForm::previewColumns(const QString &line) const
{
    return TTextImport::columns(line, m_settings, m_longest);
}

void TImportForm::rebuildPreview()
{
    const bool fixed = m_settings.format == TImportSettings::Format::Fixed;
    // firstLine is 1-based, so 3 gives index 2. The end is clamped, so a short file shows fewer
    // rows than previewLines.
    const qsizetype from = std::max(0, m_settings.firstLine - 1);
    const qsizetype to = std::min<qsizetype>(m_lines.size(), from + previewLines);
    m_preview->setUpdatesEnabled(false);
    m_preview->clear();
    m_preview->setColumnCount(0);
    // The ruler is shown only on the fixed-width step, where clicks on it split or merge columns.
    m_ruler->setRulerShown(m_step == 2);
    m_preview->setRowCount(int(to - from));
    QStringList headings;
    if (m_step == 0) {
        headings = {QString(), QString()};
        m_preview->setColumnCount(2);
        for (qsizetype l = from; l < to; ++l) {
            m_preview->setItem(int(l - from), 0, new QTableWidgetItem(QString::number(l - from + 1)));
            m_preview->setItem(int(l - from), 1, new QTableWidgetItem(m_lines.at(l)));
        }
    } else if (m_step == 3) {
        headings = m_titles;
        m_preview->setColumnCount(int(m_titles.size()));
        // Only lines up to the end of the preview window are cut, not the whole file.
        const QList<QStringList> shown = TTextImport::rows(m_lines.mid(0, to), m_settings);
        for (int r = 0; r < shown.size(); ++r) {
            for (int c = 0; c < shown.at(r).size(); ++c)
                m_preview->setItem(r, c, new QTableWidgetItem(shown.at(r).at(c)));
        }
    } else {
        int columns = 0;
        for (qsizetype l = from; l < to; ++l) {
            const QStringList pieces = previewColumns(m_lines.at(l));
            columns = std::max(columns, int(pieces.size()));
            // Columns grow as wider lines appear. The delimited table keeps column 0 for the line
            // number, so its pieces are shifted right by one.
            if (m_preview->columnCount() < columns + 1)
                m_preview->setColumnCount(columns + (fixed ? 0 : 1));
            for (int c = 0; c < pieces.size(); ++c)
                m_preview->setItem(int(l - from), c + (fixed ? 0 : 1), new QTableWidgetItem(pieces.at(c)));
            if (!fixed)
                m_preview->setItem(int(l - from), 0, new QTableWidgetItem(QString::number(l - from + 1)));
        }
        if (fixed) {
            // Fixed columns follow the widths list, not the pieces. With no widths there is one
            // column as wide as the longest line. Pixel width is characters times the pitch: 8
            // characters at 7 pixels give 56.
            const QList<int> widths = m_settings.widths.isEmpty() ? QList<int>{m_longest} : m_settings.widths;
            m_preview->setColumnCount(int(widths.size()));
            for (int c = 0; c < widths.size(); ++c)
                m_preview->setColumnWidth(c, widths.at(c) * m_ruler->pitch());
        } else {
            // A blank heading over the line-number column, then 1 to n.
            headings.append(QString());
            for (int c = 1; c <= columns; ++c)
                headings.append(QString::number(c));
        }
    }
    if (!headings.isEmpty())
        m_preview->setHorizontalHeaderLabels(headings);
    // On the fixed step the widths come from the ruler, so resizing to the contents is skipped
    // there.
    if (!fixed || m_step != 2)
        m_preview->resizeColumnsToContents();
    m_preview->setUpdatesEnabled(true);
}

void TImportForm::fillColumnList()
{
    // Columns of the delimited or fixed cut, with up to three samples from the top of the file.
    const qsizetype from = std::max(0, m_settings.firstLine - 1);
    const qsizetype to = std::min<qsizetype>(m_lines.size(), from + previewLines);
    QList<QStringList> pieces;
    // A fixed cut starts from its widths count (at least one) and a delimited cut from zero.
    // Either is widened to the most pieces any preview line gives.
    int columns = m_settings.format == TImportSettings::Format::Fixed ? std::max<int>(1, int(m_settings.widths.size())) : 0;
    for (qsizetype l = from; l < to; ++l) {
        pieces.append(previewColumns(m_lines.at(l)));
        columns = std::max(columns, int(pieces.last().size()));
    }
    m_columns->clear();
    // Row 0 is the ignored entry, so column c lands on row c+1, matching the mapping values.
    m_columns->addItem(tr("<Champ ignoré>"));
    for (int c = 0; c < columns; ++c) {
        QString sample;
        QString last;
        int taken = 0;
        for (const QStringList &line : pieces) {
            // Skips blanks and a value equal to the last one taken: A, A, B, C, D give "A, B, C, "
            // and stop at three.
            const QString value = line.value(c).trimmed();
            if (value.isEmpty() || value == last)
                continue;
            sample += value + QStringLiteral(", ");
            last = value;
            if (++taken == 3)
                break;
        }
        m_columns->addItem(tr("Colonne ") + QString::number(c + 1) + QStringLiteral(" (") + sample + tr(" ...)"));
    }
}

// Stores the list row as the current field's mapping. With no current field, or one outside the
// mapping, nothing changes.
void TImportForm::mapSelectedField(int column)
{
    const int field = m_fields->currentRow();
    if (field < 0 || field >= m_settings.mapping.size())
        return;
    m_settings.mapping[field] = column;
    rebuildPreview();
}

QList<QStringList> TImportForm::rows() const
{
    // Cuts the whole file on the calling thread, without the gauge.
    return TTextImport::rows(m_lines, m_settings);
}

void TImportForm::splitColumn(int column, int characters)
{
    // With no widths yet, the ruler shows one column as wide as the longest line, so that column
    // is the one split.
    if (m_settings.widths.isEmpty())
        m_settings.widths = {m_longest};
    if (column < 0 || column >= m_settings.widths.size())
        return;
    const int width = m_settings.widths.at(column);
    // characters is the 1-based position within the column. Width 10 split at 4 gives 3 and 7.
    // Positions outside 2..width are ignored, because they would leave an empty column.
    if (characters < 2 || characters > width)
        return;
    m_settings.widths[column] = characters - 1;
    m_settings.widths.insert(column + 1, width - characters + 1);
    rebuildPreview();
}

void TImportForm::mergeColumn(int column)
{
    // Merges a column into the one before it, so column 0 can't be merged. Widths 3, 7, 5 merged
    // at 1 give 10, 5.
    if (column <= 0 || column >= m_settings.widths.size())
        return;
    m_settings.widths[column - 1] += m_settings.widths.at(column);
    m_settings.widths.removeAt(column);
    rebuildPreview();
}

void TImportForm::setProfileMode(bool save)
{
    // Only sets the mode and the label; nothing is loaded or saved until the button is clicked.
    m_saveMode = save;
    m_profile->setText(save ? tr("Sauver") : tr("Charger"));
    m_profile->setToolTip(save ? tr("Sauver la configuration dans un fichier")
                               : tr("Charge la configuration à partir d'un fichier"));
}

void TImportForm::saveProfile()
{
    // Reads the panels first, so edits not yet read are saved too.
    readPanels();
    const std::optional<QString> path =
        m_prompts.chooseSaveFile(tr("Choix du fichier de configuration"), profileFilter, QString(), TReplaceCheck::ByCaller);
    if (!path || path->isEmpty())
        return;
    // The replace question is asked here, after the choice; declining leaves the existing file
    // alone.
    if (QFileInfo::exists(*path)
        && m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo, TExchangeTexts::replaceFileQuestion(*path))
               != TPromptAnswer::Yes)
        return;
    QString error;
    // The profile holds the settings and the field titles.
    if (!TAtomicFile::write(*path, TImportProfile::write(m_settings, m_titles), &error))
        m_prompts.tell(TPromptKind::Error, error);
}

void TImportForm::loadProfile()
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
    // The profile is read into a copy, so a failed read leaves the current settings untouched. Any
    // status other than the two failures handled below counts as success.
    TImportSettings loaded = m_settings;
    const TImportProfile::Loaded result = TImportProfile::read(file.readAll(), m_titles, loaded);
    if (result.status == TImportProfile::Status::WrongRoot) {
        m_prompts.tell(TPromptKind::Information, TExchangeTexts::invalidXmlFile());
        return;
    }
    if (result.status == TImportProfile::Status::Unreadable) {
        m_prompts.tell(TPromptKind::Error, result.error);
        return;
    }
    m_settings = loaded;
    fillPanels();
    setUpdatesEnabled(false);
    // Showing the format panel first runs its side effects: the fixed step takes the detected
    // widths if the profile has none. Then the view jumps to the mapping. Updates are off, so the
    // step in between is never painted.
    showStep(m_settings.format == TImportSettings::Format::Fixed ? 2 : 1);
    showStep(3);
    setUpdatesEnabled(true);
}
