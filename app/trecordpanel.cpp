/*
 * Shows one record in a group box as caption and value rows, on a single page or on tabs, with one
 * Cell per column. After construction, callers adjust cells through the set functions, add buttons
 * and icons to a flow row under the first page, and may add picture, link and keyword frames.
 * showRecord then fills every part for the current record; a null record clears them. valueText
 * reads back what a cell shows.
 */
#include "trecordpanel.h"

#include "tartist.h"
#include "tflowlayout.h"
#include "tgridrow.h"
#include "tkeywordsframe.h"
#include "tlinkframe.h"
#include "tmovie.h"
#include "tpictureframe.h"
#include "ttexthelpers.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

TRecordPanel::TRecordPanel(const QString &title, const TColumnSpecs &columns, const QList<Page> &pages,
                           QWidget *parent)
    : QGroupBox(title, parent)
{
    auto *layout = new QVBoxLayout(this);
    // There is one cell per column, even for columns placed on no page. Those keep null widgets,
    // so showCell skips them and setCellShown ignores them.
    m_cells.resize(columns.size());
    const auto buildPage = [this, &columns](const QList<int> &cells) {
        auto *page = new QWidget;
        auto *form = new QFormLayout(page);
        form->setLabelAlignment(Qt::AlignRight);
        // Values take the room the panel has: long texts wrap instead of being cut.
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        // In a narrow panel a value that cannot sit beside its caption goes below it, rather than
        // widening the page past the panel's edge, where the value would be cut.
        form->setRowWrapPolicy(QFormLayout::WrapLongRows);
        for (int index : cells) {
            // Indexes outside the columns are ignored.
            if (index < 0 || index >= columns.size())
                continue;
            Cell &cell = m_cells[index];
            // The cell remembers its form so setCellShown can hide its caption and value row
            // together.
            cell.form = form;
            cell.caption = new QLabel(columns.at(index).caption + QStringLiteral(" :"));
            if (columns.at(index).kind == SortFlag) {
                // Flags are check marks the user cannot change here.
                cell.flag = new QCheckBox;
                cell.flag->setObjectName(QStringLiteral("value%1").arg(index));
                cell.flag->setAttribute(Qt::WA_TransparentForMouseEvents);
                cell.flag->setFocusPolicy(Qt::NoFocus);
                form->addRow(cell.caption, cell.flag);
                continue;
            }
            cell.value = new QLabel;
            // Values can be selected and copied, but not edited.
            cell.value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            cell.value->setWordWrap(true);
            cell.value->setObjectName(QStringLiteral("value%1").arg(index));
            form->addRow(cell.caption, cell.value);
        }
        auto *scroll = new QScrollArea;
        scroll->setWidget(page);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        // The first page is remembered because buttonRow appends the button row to it.
        if (!m_firstPage)
            m_firstPage = page;
        return scroll;
    };
    // A single page gets no tabs, and m_pages stays null; retranslate checks for that.
    if (pages.size() == 1) {
        layout->addWidget(buildPage(pages.first().cells));
    } else {
        m_pages = new QTabWidget;
        for (const Page &page : pages)
            m_pages->addTab(buildPage(page.cells), page.caption);
        layout->addWidget(m_pages);
    }
}

void TRecordPanel::showCell(Cell &cell, int index, const TGridRow *record)
{
    // A null record gives empty text. Otherwise a custom text function, when set, replaces the
    // record's own displayText for that column.
    const QString text = !record ? QString() : cell.text ? cell.text(*record) : record->displayText(index);
    if (cell.flag) {
        // A flag is checked only for the exact text "1", and only the mixed value shows as
        // partially checked.
        cell.flag->setChecked(record && text == QLatin1String("1"));
        cell.flag->setTristate(false);
        if (text == MixedValue())
            cell.flag->setCheckState(Qt::PartiallyChecked);
        return;
    }
    if (!cell.value)
        return;
    // The picture function receives the cell text. A null pixmap, or no function, falls back to
    // showing the text; a shown picture keeps its text as tool tip.
    const QPixmap picture = record && cell.picture ? cell.picture(text) : QPixmap();
    if (!picture.isNull()) {
        cell.value->setPixmap(picture);
        cell.value->setToolTip(text);
    } else {
        // Setting the text a label already has keeps its picture: the former record's stars
        // would stay on an empty panel.
        cell.value->clear();
        cell.value->setText(text);
        cell.value->setToolTip(QString());
    }
    if (cell.colour) {
        const std::optional<QColor> colour = record ? cell.colour(*record) : std::nullopt;
        // With no colour, the background fill is turned off and reset to the panel's own window
        // colour, so a former record's colour does not remain.
        cell.value->setAutoFillBackground(bool(colour));
        QPalette palette = cell.value->palette();
        palette.setColor(QPalette::Window, colour.value_or(this->palette().color(QPalette::Window)));
        cell.value->setPalette(palette);
    }
}

void TRecordPanel::showRecord(const TGridRow *record)
{
    for (int index = 0; index < m_cells.size(); ++index)
        showCell(m_cells[index], index, record);
    for (const Button &button : std::as_const(m_buttons))
        button.button->setEnabled(record && button.enabled(*record));
    for (const Icon &icon : std::as_const(m_icons)) {
        // Hints are asked even for a null record, and an icon shows only while its hint is not
        // empty.
        const QString hint = icon.hint(record);
        icon.label->setToolTip(hint);
        icon.label->setVisible(!hint.isEmpty());
    }
    // Without addPanels there are no frames to fill.
    if (!m_pictures)
        return;
    const QString folder = m_pictureFolder ? m_pictureFolder() : QString();
    // Movies fill pictures, links and keywords, and artists fill pictures and links. Any other
    // record, null included, resets the frames to empty.
    if (const auto *movie = dynamic_cast<const TMovie *>(record)) {
        m_pictures->load(movie->Pictures.items(), folder);
        m_links->load(movie->Links.items());
        if (m_keywords)
            m_keywords->setText(movie->Keywords());
    } else if (const auto *artist = dynamic_cast<const TArtist *>(record)) {
        m_pictures->load(artist->Pictures.items(), folder);
        m_links->load(artist->Links.items());
    } else {
        m_pictures->reset(folder);
        m_links->reset();
        if (m_keywords)
            m_keywords->setText(QString());
    }
}

void TRecordPanel::setCellText(int cell, std::function<QString(const TGridRow &)> text)
{
    // The set functions ignore cell numbers outside the columns.
    if (cell >= 0 && cell < m_cells.size())
        m_cells[cell].text = std::move(text);
}

void TRecordPanel::setCellPicture(int cell, std::function<QPixmap(const QString &)> picture)
{
    if (cell >= 0 && cell < m_cells.size())
        m_cells[cell].picture = std::move(picture);
}

void TRecordPanel::setCellColour(int cell, std::function<std::optional<QColor>(const TGridRow &)> colour)
{
    if (cell >= 0 && cell < m_cells.size())
        m_cells[cell].colour = std::move(colour);
}

void TRecordPanel::setCellShown(int cell, bool shown)
{
    // setRowVisible hides caption and value together, so the form leaves no gap.
    if (cell < 0 || cell >= m_cells.size() || !m_cells.at(cell).form)
        return;
    m_cells.at(cell).form->setRowVisible(m_cells.at(cell).caption, shown);
}

bool TRecordPanel::isCellShown(int cell) const
{
    // isHidden reflects only an explicit hide, so the answer holds even while the panel itself is
    // not visible.
    return cell >= 0 && cell < m_cells.size() && m_cells.at(cell).caption && !m_cells.at(cell).caption->isHidden();
}

QWidget *TRecordPanel::buttonRow()
{
    // The row is created on the first button or icon and appended as a full-width row at the end
    // of the first page.
    if (!m_buttonRow) {
        m_buttonRow = new QWidget;
        auto *row = new TFlowLayout(m_buttonRow);
        row->setContentsMargins(0, 6, 0, 0);
        if (auto *form = qobject_cast<QFormLayout *>(m_firstPage ? m_firstPage->layout() : nullptr))
            form->addRow(m_buttonRow);
    }
    return m_buttonRow;
}

QPushButton *TRecordPanel::addButton(const QString &name, const QString &caption,
                                     std::function<bool(const TGridRow &)> enabled, std::function<void()> clicked)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    // Buttons start disabled and are enabled by showRecord.
    button->setEnabled(false);
    connect(button, &QPushButton::clicked, this, std::move(clicked));
    buttonRow()->layout()->addWidget(button);
    m_buttons.append({button, std::move(enabled)});
    return button;
}

QLabel *TRecordPanel::addIcon(const QString &name, const QIcon &icon, std::function<QString(const TGridRow *)> hint)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setPixmap(icon.pixmap(20, 20));
    label->hide();
    // Before the buttons.
    static_cast<TFlowLayout *>(buttonRow()->layout())->insertWidget(int(m_icons.size()), label);
    m_icons.append({label, std::move(hint)});
    return label;
}

void TRecordPanel::addPanels(const TPanelContext &context, bool keywords, std::function<QString()> pictureFolder)
{
    m_pictureFolder = std::move(pictureFolder);
    auto *box = qobject_cast<QVBoxLayout *>(layout());
    m_pictures = new TPictureFrame;
    m_links = new TLinkFrame;
    // The record pages, at index 0, get stretch 3 and the pictures 2, so they share the spare
    // height 3 to 2; links and keywords keep their own height.
    box->addWidget(m_pictures, 2);
    box->addWidget(m_links);
    m_pictures->setContext(context);
    m_links->setContext(context);
    m_pictures->setEditMode(false);
    m_links->setEditMode(false);
    if (keywords) {
        m_keywords = new TKeywordsFrame;
        m_keywords->setContext(context);
        m_keywords->setEditMode(false);
        box->addWidget(m_keywords);
    }
    box->setStretch(0, 3);
}

void TRecordPanel::setCaption(int cell, const QString &caption)
{
    if (cell >= 0 && cell < m_cells.size() && m_cells.at(cell).caption)
        m_cells.at(cell).caption->setText(caption + QStringLiteral(" :"));
}

void TRecordPanel::retranslate(const QString &title, const TColumnSpecs &columns, const QStringList &pageCaptions)
{
    setTitle(title);
    // Captions stop at the shorter of cells and columns, and tab texts are changed only when tabs
    // exist.
    for (int i = 0; i < m_cells.size() && i < columns.size(); ++i)
        setCaption(i, columns.at(i).caption);
    for (int i = 0; m_pages && i < m_pages->count() && i < pageCaptions.size(); ++i)
        m_pages->setTabText(i, pageCaptions.at(i));
}

QString TRecordPanel::valueText(int cell) const
{
    if (cell < 0 || cell >= m_cells.size())
        return {};
    const Cell &shown = m_cells.at(cell);
    // A flag reads back as the mixed value when partially checked, else as YesNoText of its check.
    // A label showing a picture gives empty text, since setPixmap cleared it.
    if (shown.flag)
        return shown.flag->checkState() == Qt::PartiallyChecked ? MixedValue()
                                                                 : YesNoText(shown.flag->isChecked());
    return shown.value ? shown.value->text() : QString();
}
