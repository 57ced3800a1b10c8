#pragma once
// The main window's printing: the list printer utlPrint with its job utlComposite, the sheet
// printer utlCompositeReport, the printer they print on, and the preview window they open.
#include "tcompositereport.h"
#include "tgridreport.h"
#include "tlistprint.h"
#include "treportpreviewform.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;
class TCatalogue;
class TConfiguration;
class TGrid;
class TUserPrompts;

class TMainPrint : public QObject
{
    Q_OBJECT
public:
    TMainPrint(TCatalogue &catalogue, TConfiguration &settings, TUserPrompts &prompts, QWidget *window);
    ~TMainPrint() override;

    // The PRINTING settings, copied into the printers.
    void applySettings();
    // The list commands; Database prints the list of the current tab.
    void printList(TListKind kind);
    // The sheet commands: the selected movies of a movie grid.
    void printSheets(TGrid &grid);

    // The open preview window, if any.
    TReportPreviewForm *preview() const { return m_preview; }
    QPrinter &printer() { return *m_printer; }
    // Opens the options dialog on its printing page ("Options" of the preview's hint).
    std::function<void()> showPrintingOptions;
    // Set up on every preview window before it lays its pages out (tests replace its print dialog).
    std::function<void(TReportPreviewForm &)> previewOpened;

    // The job first: the list printer refers to it.
    TReportComposite utlComposite;
    TGridReport utlPrint;
    TCompositeReport utlCompositeReport;

private:
    // Replaces an open preview with a new one on the job; closed tells whether to print.
    void openPreview(TReportComposite &job, int hint, const std::function<void(bool print)> &closed);

    TCatalogue &m_catalogue;
    TConfiguration &m_settings;
    TUserPrompts &m_prompts;
    QWidget *m_window;
    std::unique_ptr<QPrinter> m_printer;
    QPointer<TReportPreviewForm> m_preview;
};
