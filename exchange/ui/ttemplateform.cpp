/*
 * Edits an HTML template as plain text in a dialog whose editor colours the HTML and does not wrap
 * lines. edit builds the default template from the entries, the field-name flag and the
 * presentation, then fills the editor with the given lines. The default button puts that template
 * back and stays enabled only while the text differs from it. A right-click menu wraps the
 * selection in tags or inserts a colour code, and the result button writes the text to a page in
 * the cache folder and opens it; that page is removed when edit returns and when the dialog is
 * destroyed.
 */
#include "ttemplateform.h"
#include "tatomicfile.h"

#include "thtmlexport.h"
#include "thtmlhighlighter.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

TTemplateForm::TTemplateForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTemplate"));
    setWindowTitle(tr("Editer le modèle"));
    auto *layout = new QVBoxLayout(this);
    m_editor = new QPlainTextEdit;
    m_editor->setObjectName(QStringLiteral("memTemplate"));
    m_editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    new THtmlHighlighter(m_editor->document());
    layout->addWidget(m_editor, 1);
    auto *buttons = new QHBoxLayout;
    m_default = new QPushButton(tr("Modèle par défaut"));
    m_default->setObjectName(QStringLiteral("btnDefault"));
    auto *result = new QPushButton(tr("Voir le résultat"));
    result->setObjectName(QStringLiteral("btnResult"));
    auto *ok = new QPushButton(tr("OK"));
    ok->setObjectName(QStringLiteral("btnOK"));
    auto *cancel = new QPushButton(tr("Annuler"));
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(m_default);
    buttons->addWidget(result);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    resize(760, 520);

    // The default lines are joined with \n, as refreshButtons joins them, so after a click the
    // texts match and textChanged greys the button out.
    connect(m_default, &QPushButton::clicked, this, [this] { m_editor->setPlainText(m_defaultTemplate.join(u'\n')); });
    connect(result, &QPushButton::clicked, this, &TTemplateForm::showResult);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Every edit checks again whether the text still differs from the default template.
    connect(m_editor, &QPlainTextEdit::textChanged, this, &TTemplateForm::refreshButtons);

    m_editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_editor, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // Read once when the menu opens; the wrapping, cut and copy actions are enabled from it.
        const bool selection = m_editor->textCursor().hasSelection();
        QMenu menu(this);
        menu.addAction(tr("Insérer un code couleur"), this, [this] {
            const QString selected = m_editor->textCursor().selectedText();
            QColor start = Qt::white;
            // A selected seven-character code starting with '#' seeds the colour dialog; any other
            // selection starts it from white.
            if (selected.size() == 7 && selected.startsWith(u'#'))
                start = QColor::fromString(selected);
            const QColor colour = QColorDialog::getColor(start, this);
            // A cancelled colour dialog gives an invalid colour, so nothing is inserted.
            if (colour.isValid())
                insertColour(colour);
        });
        // Each wrap action copies its two tags into its own lambda, so it still has them when
        // triggered after this helper has returned.
        const auto wrap = [&](const QString &text, const QString &before, const QString &after) {
            menu.addAction(text, this, [this, before, after] { wrapSelection(before, after); })->setEnabled(selection);
        };
        wrap(tr("Mise en gras"), QStringLiteral("<strong>"), QStringLiteral("</strong>"));
        wrap(tr("Mise en italique"), QStringLiteral("<em>"), QStringLiteral("</em>"));
        wrap(tr("Aligner à gauche"), QStringLiteral("<div align=\"left\">"), QStringLiteral("</div>"));
        wrap(tr("Centrer"), QStringLiteral("<div align=\"center\">"), QStringLiteral("</div>"));
        wrap(tr("Aligner à droite"), QStringLiteral("<div align=\"right\">"), QStringLiteral("</div>"));
        wrap(tr("Justifier"), QStringLiteral("<div align=\"justify\">"), QStringLiteral("</div>"));
        menu.addSeparator();
        menu.addAction(tr("Couper"), m_editor, &QPlainTextEdit::cut)->setEnabled(selection);
        menu.addAction(tr("Copier"), m_editor, &QPlainTextEdit::copy)->setEnabled(selection);
        menu.addAction(tr("Coller"), m_editor, &QPlainTextEdit::paste)
            ->setEnabled(!QApplication::clipboard()->text().isEmpty());
        menu.addAction(tr("Sélectionner tout"), m_editor, &QPlainTextEdit::selectAll);
        // exec blocks until the menu closes, so the actions run while menu still exists.
        menu.exec(m_editor->mapToGlobal(at));
    });
}

TTemplateForm::~TTemplateForm()
{
    // A preview page written by showResult and not yet removed goes with the dialog.
    if (!m_preview.isEmpty())
        QFile::remove(m_preview);
}

std::optional<QStringList> TTemplateForm::edit(const QStringList &entries, bool fieldNames,
                                               TExportSettings::Presentation presentation, const QStringList &lines)
{
    // Built before the text is set, because setting the text fires textChanged and refreshButtons
    // compares against this template.
    m_defaultTemplate = THtmlExport::BuildDefaultTemplate(entries, fieldNames, presentation);
    m_editor->setPlainText(lines.join(u'\n'));
    // Called directly as well, so the button's state does not hang on textChanged having fired.
    refreshButtons();
    const bool accepted = exec() == QDialog::Accepted;
    // The page is removed whether the dialog was accepted or not, and the name is cleared so the
    // destructor does not try again.
    if (!m_preview.isEmpty()) {
        QFile::remove(m_preview);
        m_preview.clear();
    }
    if (!accepted)
        return std::nullopt;
    // Split on \n, the separator used to fill the editor, so unchanged text gives back the same
    // lines.
    return m_editor->toPlainText().split(u'\n');
}

void TTemplateForm::refreshButtons()
{
    m_default->setEnabled(m_editor->toPlainText() != m_defaultTemplate.join(u'\n'));
}

void TTemplateForm::wrapSelection(const QString &before, const QString &after)
{
    QTextCursor cursor = m_editor->textCursor();
    if (!cursor.hasSelection())
        return;
    cursor.insertText(before + cursor.selectedText() + after);
}

void TTemplateForm::insertColour(const QColor &colour)
{
    // Upper-cased to "#RRGGBB"; once selected, a code in that form seeds the colour dialog next
    // time.
    m_editor->textCursor().insertText(colour.name(QColor::HexRgb).toUpper());
}

void TTemplateForm::showResult()
{
    // The page lives in the user's own cache folder: in the shared temporary folder another user
    // could have prepared its name.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // The cache folder is created first, since a fresh account may not have it yet.
    QDir().mkpath(folder);
    // The same name is used each time, so each preview overwrites the one before.
    m_preview = QDir(folder).filePath(QStringLiteral("template.html"));
    // Written as an exported page is: in UTF-8, which the page says.
    QStringList lines = m_editor->toPlainText().split(u'\n');
    THtmlExport::declareEncoding(lines);
    QString error;
    // The lines are joined with CRLF; on failure the text placed in error is shown to the user and
    // the browser is not opened.
    if (!TAtomicFile::write(m_preview, lines.join(QStringLiteral("\r\n")).toUtf8(), &error)) {
        QMessageBox::warning(this, windowTitle(), error);
        return;
    }
    // The page opens in whatever program the desktop uses for local HTML files.
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_preview));
}
