/*
 * Restores and stores the main window's geometry and its splitters' positions in TConfiguration.
 * Each registered splitter carries a pointer-to-member that names the TWindowRect holding its
 * first pane's rectangle. Its Resize and Show events are filtered so that the kept size is
 * reapplied through a zero-delay timer until the user drags the handle. restoreWindow applies the
 * sizeable and ShowDetails settings and places the window. store writes the values back only for a
 * sizeable window, and only for splitters that went through restoreSplitter. Splitters and grids
 * must be registered before restoreWindow runs.
 */
#include "tmainlayout.h"

#include "tgrid.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSplitter>
#include <QTimer>

namespace {

// A kept rectangle smaller than this is taken for none (a first start, or a damaged file).
constexpr int smallestWindow = 200;

} // namespace

TMainLayout::TMainLayout(TConfiguration &settings, QMainWindow &window)
    : QObject(&window), m_settings(settings), m_window(window)
{
}

void TMainLayout::addSplitter(QSplitter *splitter, TWindowRect TConfiguration::*rect, SecondPane second)
{
    // The entry is reached by index because later appends may move the list's storage.
    const int index = int(m_splitters.size());
    m_splitters.append({splitter, rect, second});
    splitter->installEventFilter(this);
    // Until the user drags it, a splitter keeps its kept size through the window's first layouts.
    connect(splitter, &QSplitter::splitterMoved, this, [this, index] { m_splitters[index].userMoved = true; });
}

QRect TMainLayout::toRect(const TWindowRect &rect)
{
    // TWindowRect keeps exclusive right and bottom edges while QRect's corners are inclusive: Left
    // 10, Right 110 gives a width of 100.
    return QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1));
}

TWindowRect TMainLayout::fromRect(const QRect &rect)
{
    // The initializer follows TWindowRect's order (top, left, right, bottom). QRect(10, 20, 100,
    // 50) becomes {20, 10, 110, 70}, and toRect turns that back into the same 100 by 50 rectangle.
    return {rect.top(), rect.left(), rect.left() + rect.width(), rect.top() + rect.height()};
}

void TMainLayout::centre()
{
    // A window not yet on a screen uses the primary screen; with no screen at all, the window
    // stays where it is.
    const QScreen *screen = m_window.screen() ? m_window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = m_window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    m_window.move(frame.topLeft());
}

void TMainLayout::restoreWindow()
{
    const bool sizeable = m_settings.MainWindowSizeable;
    for (TGrid *grid : m_grids)
        grid->CustomMode = sizeable;
    for (Splitter &entry : m_splitters) {
        // Handles start at index 1 because a QSplitter's handle 0 is never shown.
        for (int i = 1; i < entry.splitter->count(); ++i)
            entry.splitter->handle(i)->setEnabled(sizeable);
        if (entry.second == SecondPane::RecordSide && entry.splitter->count() > 1)
            entry.splitter->widget(1)->setVisible(m_settings.ShowDetails);
    }
    if (!sizeable) {
        centre();
        // A fixed window ignores the kept rectangle and the maximised state.
        m_window.setFixedSize(m_window.size());
        return;
    }
    const QRect kept = toRect(m_settings.MainRect);
    bool onScreen = false;
    // A partial overlap with any screen's available area counts as on screen.
    for (const QScreen *screen : QGuiApplication::screens())
        onScreen = onScreen || screen->availableGeometry().intersects(kept);
    if (kept.width() >= smallestWindow && kept.height() >= smallestWindow && onScreen)
        m_window.setGeometry(kept);
    else
        centre();
    // Maximising after setGeometry leaves the kept rectangle as the normal geometry to return to.
    if (m_settings.Maximized)
        m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
}

void TMainLayout::restoreSplitter(Splitter &entry)
{
    entry.shown = true;
    QSplitter *splitter = entry.splitter;
    const QRect kept = toRect(m_settings.*entry.rect);
    // Example: a horizontal splitter 1000 wide, with a kept width of 300 and a handle of 5, gets
    // sizes {300, 695}.
    const int first = splitter->orientation() == Qt::Horizontal ? kept.width() : kept.height();
    const int total = splitter->orientation() == Qt::Horizontal ? splitter->width() : splitter->height();
    // shown is set even when the kept size is rejected (for instance 1200 in a 1000-wide
    // splitter), so store will then write the current size.
    if (splitter->count() < 2 || first <= 0 || first >= total)
        return;
    splitter->setSizes({first, total - first - splitter->handleWidth()});
}

bool TMainLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Resize && event->type() != QEvent::Show)
        return QObject::eventFilter(watched, event);
    for (int i = 0; i < m_splitters.size(); ++i) {
        const Splitter &entry = m_splitters.at(i);
        // pending stops a second restore from queueing while one is waiting; a hidden splitter
        // waits for its Show event.
        if (entry.splitter == watched && !entry.userMoved && !entry.pending && entry.splitter->isVisible())
            restoreLater(i);
    }
    return QObject::eventFilter(watched, event);
}

void TMainLayout::restoreLater(int index)
{
    // A page shown for the first time gets its final size once the pending layouts have run.
    m_splitters[index].pending = true;
    QTimer::singleShot(0, this, [this, index] {
        Splitter &entry = m_splitters[index];
        entry.pending = false;
        // The user may have dragged the handle or hidden the page before the timer ran.
        if (entry.splitter->isVisible() && !entry.userMoved)
            restoreSplitter(entry);
    });
}

void TMainLayout::store()
{
    if (!m_settings.MainWindowSizeable)
        return;
    m_settings.Maximized = m_window.isMaximized();
    // For a maximised window the normal geometry is kept, so the next restore brings back the
    // unmaximised rectangle.
    m_settings.MainRect = fromRect(m_window.isMaximized() ? m_window.normalGeometry() : m_window.geometry());
    for (const Splitter &entry : m_splitters) {
        // A splitter never shown, or whose record side is hidden, has no size of the user's.
        const bool recordSideHidden = entry.second == SecondPane::RecordSide && !m_settings.ShowDetails;
        if (!entry.shown || recordSideHidden || entry.splitter->count() < 2)
            continue;
        // Only the width and height of this rectangle matter to restoreSplitter.
        m_settings.*entry.rect = fromRect(entry.splitter->widget(0)->geometry());
    }
}
