#pragma once
// The print preview window "Aperçu avant impression": the pages of a prepared job, laid out one
// after the other while the first one already shows; page navigation (buttons and mouse
// wheel), zoom to 100 %, whole page, page width or a chosen factor, "Imprimer" through the
// system print dialog, "Exporter en PDF...", and for a list the hints of an incomplete list or
// of a list without print column.
#include "treportpages.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QScrollArea;
class QScrollBar;
class QToolButton;
class QFrame;
class TReportComposite;
class TUserPrompts;

class TReportPreviewForm : public QWidget
{
    Q_OBJECT
public:
    enum class Hint { None, Incomplete, NoColumn };
    enum class ZoomMode { Percent, WholePage, PageWidth };

    TReportPreviewForm(TReportComposite &job, QPrinter &printer, TUserPrompts &prompts, QWidget *parent = nullptr);
    ~TReportPreviewForm() override;

    // Shows the window and lays the pages out; the first page shows as soon as it is ready.
    void showPages(Hint hint);

    // The system print dialog (replaced in tests): pages 1 to the page count, all selected, one
    // copy, collate off; true when confirmed, the choices on the printer.
    std::function<bool(QPrinter &printer, int pageCount, QWidget *parent)> choosePrinter;
    // The preview closed; true when "Imprimer" was confirmed (the printer settings are on the job).
    std::function<void(bool print)> Closed;
    // "Options" of the incomplete-list hint: the preview closes, then this opens the options.
    std::function<void()> OptionsRequested;

    int pageCount() const { return m_pages.count(); }
    int currentPage() const { return m_current; }
    ZoomMode zoomMode() const { return m_zoomMode; }
    int zoomPercent() const;
    QString zoomText() const;
    QString pageText() const;
    bool layingOut() const { return m_layingOut; }

    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    void setZoomMode(ZoomMode mode);
    void setZoomPercent(int percent);
    // "Imprimer": the print dialog, then the printer settings go to the job and the window closes.
    void print();
    // "Exporter en PDF...": a file chosen, every page written to it.
    void exportPdf();

signals:
    void pageShown(int page);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class TPageView;
    void buildControls();
    void showPage(int page);
    void refresh();
    qreal scale() const;
    void finishClose();

    TReportComposite &m_job;
    QPrinter &m_printer;
    TUserPrompts &m_prompts;
    TReportPages m_pages;
    int m_current = 0;
    ZoomMode m_zoomMode = ZoomMode::WholePage;
    int m_percent = 100;
    bool m_layingOut = false;
    bool m_closeRequested = false;
    bool m_printChosen = false;
    bool m_closedTold = false;
    QFrame *m_hintPanel = nullptr;
    QLabel *m_hintText = nullptr;
    QToolButton *m_optionsButton = nullptr;
    QScrollArea *m_scroll = nullptr;
    TPageView *m_view = nullptr;
    QScrollBar *m_zoomBar = nullptr;
    QToolButton *m_first = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    QToolButton *m_last = nullptr;
    QLabel *m_zoomLabel = nullptr;
    QLabel *m_pageLabel = nullptr;
};
