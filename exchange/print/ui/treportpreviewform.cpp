/*
 * Shows a report job's pages in a window with page navigation, zoom, printing and PDF export.
 * showPages fills m_pages through the job's render call. Its PageReady callback shows the first
 * page, refreshes from time to time and processes events, so the user can act while layout runs. A
 * close during layout only cancels it, and showPages finishes the close once render returns. Every
 * change of page, zoom or layout state goes through refresh, which updates the buttons, the status
 * labels and the size of the TPageView, whose paint draws a cached image of the current page at
 * scale(). Closed is called once, with true only after print has copied the chosen printer
 * settings onto the job.
 */
#include "treportpreviewform.h"

#include "tatomicfile.h"
#include "tgridreport.h"
#include "treportcomposite.h"
#include "treportunits.h"
#include "tuserprompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

namespace {

// Bounds of the zoom scroll bar and of setZoomPercent, in percent.
constexpr int MinimumPercent = 10;
constexpr int MaximumPercent = 400;
// Pixels of grey kept around the page on every side; scale() also removes them from the room a
// fitted page may take.
constexpr int PageMargin = 12;

} // namespace

// The current page drawn at the zoom factor, on a grey background.
class TReportPreviewForm::TPageView : public QWidget
{
public:
    explicit TPageView(TReportPreviewForm &form) : m_form(form) {}

    // The current page's size in pixels is its layout's page size times scale(). The size is empty
    // while no page is current, as with m_current 0 before the first page is ready.
    QSize pageSize() const
    {
        if (m_form.m_current < 1 || m_form.m_current > m_form.m_pages.count())
            return {};
        const QSizeF size = TReportUnits::pageSize(m_form.m_pages.page(m_form.m_current - 1).layout) * m_form.scale();
        return size.toSize();
    }
    // The widget is fixed to the page plus a margin on both sides, so the scroll area shows scroll
    // bars only when that outgrows the viewport; a 600×800 page gives a 624×824 widget.
    void updateSize()
    {
        const QSize page = pageSize();
        setFixedSize(page + QSize(2 * PageMargin, 2 * PageMargin));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().dark());
        // Only the grey fill is drawn until a page exists.
        if (m_form.m_current < 1 || m_form.m_current > m_form.m_pages.count())
            return;
        painter.drawImage(PageMargin, PageMargin, pageImage());
    }

private:
    // The page is played into a picture of its own, as it is for a file: played straight onto the
    // window, a recorded text could be lost (the list's title left a blank band).
    QImage pageImage()
    {
        const QSize size = pageSize();
        const qreal scale = m_form.scale();
        // The cached picture is reused while page number, scale and pixel size all match, so
        // repaints and scrolling do not replay the page. A page change, a zoom change or a resize
        // in a fitted mode draws it anew.
        if (m_image.size() == size && m_imagePage == m_form.m_current && m_imageScale == scale)
            return m_image;
        m_image = QImage(size, QImage::Format_RGB32);
        m_image.fill(Qt::white);
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The painter works in page units scaled up, so drawPage draws the same way at every zoom.
        painter.scale(scale, scale);
        m_form.m_pages.drawPage(painter, m_form.m_current - 1);
        painter.end();
        m_imagePage = m_form.m_current;
        m_imageScale = scale;
        return m_image;
    }

    TReportPreviewForm &m_form;
    QImage m_image;
    // 0 matches no page, since pages count from 1, so the first call always draws.
    int m_imagePage = 0;
    qreal m_imageScale = 0;
};

TReportPreviewForm::TReportPreviewForm(TReportComposite &job, QPrinter &printer, TUserPrompts &prompts, QWidget *parent)
    : QWidget(parent, Qt::Window), m_job(job), m_printer(printer), m_prompts(prompts)
{
    setObjectName(QStringLiteral("frmReportPreview"));
    setWindowTitle(tr("Aperçu avant impression"));
    // The window is not deleted when it closes, so its owner can still use it in the Closed
    // handler and show it again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Before each dialog the default chooser resets the printer to all pages, one copy and no
    // collation. The dialog then only offers pages 1 to pageCount, and the user's choices stay on
    // the printer.
    choosePrinter = [](QPrinter &chosen, int pageCount, QWidget *owner) {
        chosen.setPrintRange(QPrinter::AllPages);
        chosen.setFromTo(1, pageCount);
        chosen.setCopyCount(1);
        chosen.setCollateCopies(false);
        QPrintDialog dialog(&chosen, owner);
        dialog.setMinMax(1, pageCount);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange);
        dialog.setOption(QAbstractPrintDialog::PrintCollateCopies);
        return dialog.exec() == QDialog::Accepted;
    };
    buildControls();
    resize(900, 700);
}

TReportPreviewForm::~TReportPreviewForm() = default;

void TReportPreviewForm::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *tools = new QHBoxLayout;
    tools->setContentsMargins(4, 4, 4, 4);
    // Makes an auto-raised tool button, connects its click to the given slot and adds it to the
    // toolbar in call order, so the order of the calls below is the order of the buttons.
    const auto button = [this, tools](const QString &name, const QString &text, const QString &hint, auto slot) {
        auto *b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        b->setToolTip(hint);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, slot);
        tools->addWidget(b);
        return b;
    };
    m_first = button(QStringLiteral("btnFirst"), QStringLiteral("|<"), tr("Première page"), [this] { firstPage(); });
    m_previous = button(QStringLiteral("btnPrevious"), QStringLiteral("<"), tr("Page précédente"), [this] { previousPage(); });
    m_next = button(QStringLiteral("btnNext"), QStringLiteral(">"), tr("Page suivante"), [this] { nextPage(); });
    m_last = button(QStringLiteral("btnLast"), QStringLiteral(">|"), tr("Dernière page"), [this] { lastPage(); });
    tools->addSpacing(12);
    button(QStringLiteral("btnZoom100"), tr("100 %"), tr("Zoom à 100 %"), [this] { setZoomPercent(100); });
    button(QStringLiteral("btnWholePage"), tr("Page entière"), tr("Page entière"), [this] { setZoomMode(ZoomMode::WholePage); });
    button(QStringLiteral("btnPageWidth"), tr("Largeur de page"), tr("Largeur de page"), [this] { setZoomMode(ZoomMode::PageWidth); });
    m_zoomBar = new QScrollBar(Qt::Horizontal, this);
    m_zoomBar->setObjectName(QStringLiteral("sbZoom"));
    m_zoomBar->setRange(MinimumPercent, MaximumPercent);
    m_zoomBar->setValue(100);
    m_zoomBar->setFixedWidth(160);
    // Only a value that differs from the shown zoom, or any value while a fitted mode is on,
    // switches to that percentage. setZoomPercent blocks the bar while it sets it, so its own
    // update does not come back here.
    connect(m_zoomBar, &QScrollBar::valueChanged, this, [this](int value) {
        if (value != zoomPercent() || m_zoomMode != ZoomMode::Percent)
            setZoomPercent(value);
    });
    tools->addWidget(m_zoomBar);
    tools->addSpacing(12);
    button(QStringLiteral("btnPrint"), tr("Imprimer"), tr("Imprimer"), [this] { print(); });
    button(QStringLiteral("btnExportPdf"), tr("Exporter en PDF..."), tr("Enregistre les pages dans un fichier PDF"),
           [this] { exportPdf(); });
    tools->addStretch();
    button(QStringLiteral("btnQuit"), tr("Fermer"), tr("Fermer l'aperçu"), [this] { close(); });
    layout->addLayout(tools);

    m_hintPanel = new QFrame(this);
    m_hintPanel->setObjectName(QStringLiteral("pnlHint"));
    m_hintPanel->setFrameShape(QFrame::StyledPanel);
    m_hintPanel->setAutoFillBackground(true);
    QPalette hintPalette = m_hintPanel->palette();
    hintPalette.setColor(QPalette::Window, QColor(255, 255, 225));
    m_hintPanel->setPalette(hintPalette);
    auto *hintLayout = new QHBoxLayout(m_hintPanel);
    m_hintText = new QLabel(m_hintPanel);
    m_hintText->setObjectName(QStringLiteral("lblHint"));
    m_hintText->setWordWrap(true);
    hintLayout->addWidget(m_hintText, 1);
    m_optionsButton = new QToolButton(m_hintPanel);
    m_optionsButton->setObjectName(QStringLiteral("btnOptions"));
    m_optionsButton->setText(tr("Options"));
    connect(m_optionsButton, &QToolButton::clicked, this, [this] {
        // OptionsRequested is copied before close(), so the copy still runs whatever the Closed
        // handler called by close() does to the member.
        const std::function<void()> options = OptionsRequested;
        close();
        if (options)
            options();
    });
    hintLayout->addWidget(m_optionsButton);
    auto *hideHint = new QToolButton(m_hintPanel);
    hideHint->setObjectName(QStringLiteral("btnHideHint"));
    hideHint->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    hideHint->setAutoRaise(true);
    // This hides only the panel; the next showPages with a hint shows it again.
    connect(hideHint, &QToolButton::clicked, m_hintPanel, &QWidget::hide);
    hintLayout->addWidget(hideHint, 0, Qt::AlignTop);
    // Stays hidden until showPages is given a hint.
    m_hintPanel->hide();
    layout->addWidget(m_hintPanel);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrPages"));
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_view = new TPageView(*this);
    m_scroll->setWidget(m_view);
    // Wheel events on the viewport go to eventFilter, which turns pages instead of scrolling.
    m_scroll->viewport()->installEventFilter(this);
    layout->addWidget(m_scroll, 1);

    auto *status = new QHBoxLayout;
    status->setContentsMargins(6, 2, 6, 2);
    m_zoomLabel = new QLabel(this);
    m_zoomLabel->setObjectName(QStringLiteral("lblZoom"));
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    status->addWidget(m_zoomLabel);
    status->addSpacing(24);
    status->addWidget(m_pageLabel);
    status->addStretch();
    layout->addLayout(status);
    // Comes last, because refresh reads every button, label and the view made above.
    refresh();
}

void TReportPreviewForm::showPages(Hint hint)
{
    // The panel shows for any hint and the Options button only for an incomplete list; NoColumn
    // gets the empty-list warning.
    m_hintPanel->setVisible(hint != Hint::None);
    m_optionsButton->setVisible(hint == Hint::Incomplete);
    if (hint == Hint::Incomplete)
        m_hintText->setText(TGridReport::incompleteWarning());
    else if (hint == Hint::NoColumn)
        m_hintText->setText(TGridReport::emptyWarning());
    // The window is shown before rendering, so it is on screen while the pages are laid out.
    show();
    // While this is set, print and export stay disabled and closeEvent only cancels the layout.
    m_layingOut = true;
    refresh();
    // The first page shows at once; the window stays responsive while the others are laid out.
    m_pages.PageReady = [this](int index) {
        if (index == 0)
            showPage(1);
        // Refreshes after page 1 and after every eighth page (indices 0, 7, 15, 23 and so on),
        // then processes events so that clicks, keys and close requests reach the window during
        // layout.
        if (index == 0 || index % 8 == 7) {
            refresh();
            QCoreApplication::processEvents();
        }
    };
    m_job.render(m_pages);
    // The callback captures this; clearing it keeps it from being called outside this layout.
    m_pages.PageReady = nullptr;
    m_layingOut = false;
    // A close asked for during layout is completed only here, after render has returned.
    if (m_closeRequested) {
        finishClose();
        return;
    }
    // Covers a layout that produced pages without showing the first one through PageReady.
    if (m_current == 0 && m_pages.count() > 0)
        showPage(1);
    refresh();
}

int TReportPreviewForm::zoomPercent() const
{
    // In a fitted mode this is the computed factor: a scale of 0.876 gives 88.
    return int(std::lround(scale() * 100));
}

qreal TReportPreviewForm::scale() const
{
    // Percent mode, or having no page to measure, uses m_percent directly; 150 gives 1.5.
    if (m_zoomMode == ZoomMode::Percent || m_current < 1 || m_current > m_pages.count())
        return m_percent / 100.0;
    const QSizeF page = TReportUnits::pageSize(m_pages.page(m_current - 1).layout);
    const QSize room = m_scroll->viewport()->size() - QSize(2 * PageMargin, 2 * PageMargin);
    // The room is kept at one pixel or more, so a viewport smaller than the margins gives a small
    // positive scale. With 824 px of room, a page 412 wide gives 2.0.
    const qreal width = std::max(1, room.width()) / page.width();
    if (m_zoomMode == ZoomMode::PageWidth)
        return width;
    // Whole page takes the smaller of the two fits: 824×600 of room for a 412×600 page gives
    // min(2.0, 1.0) = 1.0.
    return std::min(width, std::max(1, room.height()) / page.height());
}

QString TReportPreviewForm::zoomText() const
{
    switch (m_zoomMode) {
    case ZoomMode::WholePage: return tr("Entière");
    case ZoomMode::PageWidth: return tr("Largeur");
    case ZoomMode::Percent: break;
    }
    // Only Percent mode shows a number, for example "150 %".
    return QString::number(m_percent) + tr(" %");
}

QString TReportPreviewForm::pageText() const
{
    // For example "Page 3/12", or "Page 0/0" before any page exists.
    return tr("Page ") + QString::number(m_current) + u'/' + QString::number(m_pages.count());
}

void TReportPreviewForm::refresh()
{
    const int count = m_pages.count();
    m_first->setEnabled(m_current > 1);
    m_previous->setEnabled(m_current > 1);
    m_next->setEnabled(m_current < count);
    m_last->setEnabled(m_current < count);
    // These two buttons are not kept in members, so they are found by object name. They stay
    // disabled during layout and when there is no page.
    for (const char *name : {"btnPrint", "btnExportPdf"}) {
        if (auto *b = findChild<QToolButton *>(QString::fromLatin1(name)))
            b->setEnabled(!m_layingOut && count > 0);
    }
    m_zoomLabel->setText(zoomText());
    m_pageLabel->setText(pageText());
    // Comes last, so the view takes the size of the current page at the current scale and
    // repaints.
    m_view->updateSize();
}

void TReportPreviewForm::showPage(int page)
{
    // Requests out of range do nothing. Previous on page 1, next on the last page and last with no
    // pages are all ignored.
    if (page < 1 || page > m_pages.count())
        return;
    m_current = page;
    refresh();
    // Emitted only when the page was actually set.
    emit pageShown(page);
}

void TReportPreviewForm::firstPage() { showPage(1); }
void TReportPreviewForm::previousPage() { showPage(m_current - 1); }
void TReportPreviewForm::nextPage() { showPage(m_current + 1); }
void TReportPreviewForm::lastPage() { showPage(m_pages.count()); }

void TReportPreviewForm::setZoomMode(ZoomMode mode)
{
    // Returning to Percent uses m_percent again; a fitted factor is not carried over.
    m_zoomMode = mode;
    refresh();
}

void TReportPreviewForm::setZoomPercent(int percent)
{
    // Out-of-range values are clamped: 5 gives 10 and 500 gives 400.
    m_percent = std::clamp(percent, MinimumPercent, MaximumPercent);
    m_zoomMode = ZoomMode::Percent;
    // Blocks the bar's valueChanged, so setting the bar does not call back into this method.
    const QSignalBlocker blocker(m_zoomBar);
    m_zoomBar->setValue(m_percent);
    refresh();
}

void TReportPreviewForm::print()
{
    // Nothing can be printed until layout has finished and produced at least one page.
    if (m_layingOut || m_pages.count() == 0)
        return;
    // With no chooser, or when the dialog is cancelled, the job and the window are left as they
    // were.
    if (!choosePrinter || !choosePrinter(m_printer, m_pages.count(), this))
        return;
    // Both bounds are 0 when the dialog returned no page range; otherwise they hold the chosen
    // pages, for example 2 to 5.
    const bool range = m_printer.printRange() == QPrinter::PageRange;
    m_job.FromPage = range ? m_printer.fromPage() : 0;
    m_job.ToPage = range ? m_printer.toPage() : 0;
    // At least one copy, even if the printer reports fewer.
    m_job.Copies = std::max(1, m_printer.copyCount());
    m_job.Collate = m_printer.collateCopies();
    m_job.PrinterName = m_printer.printerName();
    // Set before close(), so that Closed reports true.
    m_printChosen = true;
    close();
}

void TReportPreviewForm::exportPdf()
{
    if (m_layingOut || m_pages.count() == 0)
        return;
    const std::optional<QString> chosen =
        m_prompts.chooseSaveFile(tr("Exporter en PDF"), tr("Documents PDF (*.pdf)|*.pdf"), QString(), TReplaceCheck::Here);
    if (!chosen || chosen->isEmpty())
        return;
    QString path = *chosen;
    // The extension is added unless it is already there in any case: "liste" becomes "liste.pdf"
    // and "Liste.PDF" stays as it is.
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    // Every page, once, whatever was chosen for the printer.
    const int from = m_job.FromPage, to = m_job.ToPage, copies = m_job.Copies;
    // The printer range and copy count saved above are put back after writing, so a later print
    // still uses them; Collate is left as it is.
    m_job.FromPage = m_job.ToPage = 0;
    m_job.Copies = 1;
    // The PDF replaces a file of that name only once it is whole.
    TAtomicFile file(path);
    // If the file cannot be started, nothing is written and the error message below is shown.
    bool written = file.start();
    if (written) {
        // pdf lives only in this block, so it is gone before finish() below.
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("Vido'Rama"));
        pdf.setTitle(windowTitle());
        written = m_job.print(pdf);
    }
    // finish() is called only when the pages were written.
    written = written && file.finish();
    m_job.FromPage = from;
    m_job.ToPage = to;
    m_job.Copies = copies;
    // The file's own error, when there is one, goes on a second line after the general message.
    if (!written)
        m_prompts.tell(TPromptKind::Error, tr("Impossible d'écrire le fichier %1.").arg(path)
                                               + (file.error().isEmpty() ? QString() : QStringLiteral("\r\n") + file.error()));
}

void TReportPreviewForm::closeEvent(QCloseEvent *event)
{
    // The event is always accepted; during layout the actual close is only put off.
    event->accept();
    if (m_layingOut) {
        // The layout stops at its next page; the window is told closed once it has.
        m_pages.cancel();
        // showPages checks this after render returns and calls finishClose then.
        m_closeRequested = true;
        return;
    }
    finishClose();
}

void TReportPreviewForm::finishClose()
{
    hide();
    // Closed is called at most once for this window, however often it is closed.
    if (m_closedTold)
        return;
    m_closedTold = true;
    if (Closed)
        Closed(m_printChosen);
}

void TReportPreviewForm::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_PageDown: nextPage(); return;
    case Qt::Key_PageUp: previousPage(); return;
    case Qt::Key_Home: firstPage(); return;
    case Qt::Key_End: lastPage(); return;
    default: QWidget::keyPressEvent(event);
    }
}

bool TReportPreviewForm::eventFilter(QObject *watched, QEvent *event)
{
    // A wheel turn over the pages moves by one page: down to the next, up to the previous.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->angleDelta().y() < 0)
            nextPage();
        else if (wheel->angleDelta().y() > 0)
            previousPage();
        // The event is consumed in every case, horizontal-only turns included, so the scroll area
        // never scrolls with the wheel.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TReportPreviewForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Fitted zooms depend on the viewport size, so they are worked out again; a fixed percentage
    // does not need this.
    if (m_zoomMode != ZoomMode::Percent)
        refresh();
}
