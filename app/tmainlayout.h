#pragma once
// The main window's dimensions as the settings keep them: the window's rectangle and maximised
// state and the rectangles of the seven splitters between the lists and the current-record
// panels, put back at the first showing and kept at closing; and the display settings that go
// with them (a fixed or sizeable window, the record panels shown or not).
#include "tconfiguration.h"

#include <QList>
#include <QObject>

class QMainWindow;
class QSplitter;
class TGrid;

class TMainLayout : public QObject
{
    Q_OBJECT
public:
    TMainLayout(TConfiguration &settings, QMainWindow &window);

    // A splitter whose first pane's rectangle the settings keep under that key. The second pane of
    // a tab's splitter is its current-record side, shown only with ShowDetails.
    enum class SecondPane
    {
        RecordSide,
        Other
    };
    void addSplitter(QSplitter *splitter, TWindowRect TConfiguration::*rect, SecondPane second);
    // The grids whose columns may be sized and moved only in a sizeable window.
    void setGrids(const QList<TGrid *> &grids) { m_grids = grids; }

    // Puts the window where it was (maximised, or at its rectangle when that still lies on a
    // screen; centred at its default size otherwise), or, when the window is not sizeable, fixes
    // its size and centres it. Locks or frees the splitters and the grids' columns, and hides the
    // record panels when ShowDetails is off.
    void restoreWindow();
    // The window's state and rectangles into the settings (only for a sizeable window). A splitter
    // of a tab never shown keeps the rectangle it had.
    void store();

    // A rectangle of the settings as a geometry, and the reverse.
    static QRect toRect(const TWindowRect &rect);
    static TWindowRect fromRect(const QRect &rect);

protected:
    // A splitter takes its kept size when it is shown and whenever the window's layout resizes it
    // (a window manager maximising the window after showing it), until the user drags it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Splitter
    {
        QSplitter *splitter;
        TWindowRect TConfiguration::*rect;
        SecondPane second;
        bool shown = false;
        bool pending = false;
        bool userMoved = false;
    };
    void centre();
    void restoreSplitter(Splitter &entry);
    void restoreLater(int index);

    TConfiguration &m_settings;
    QMainWindow &m_window;
    QList<Splitter> m_splitters;
    QList<TGrid *> m_grids;
};
