#pragma once
// The import and export commands of the main window's file menu: the import wizard and the export
// dialog, made at their first use and kept for the run (they keep their settings between uses).
#include <QObject>
#include <QStringList>

class TExportForm;
class TImportForm;
class TMain;

class TMainExchange : public QObject
{
    Q_OBJECT
public:
    explicit TMainExchange(TMain &window);

    // Connects the commands; their names, for the window's list of commands that work.
    QStringList connectActions();

    TImportForm &importForm();
    TExportForm &exportForm();

private:
    TMain &m_window;
    TImportForm *m_importForm = nullptr;
    TExportForm *m_exportForm = nullptr;
};
