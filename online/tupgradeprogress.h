#pragma once
// The window of an upgrade as the upgrade sees it: a caption, a status line, a bar, the user's
// request to stop, and pauses that keep the window responsive.
#include <QString>
#include <chrono>

class TUpgradeProgress
{
public:
    virtual ~TUpgradeProgress() = default;

    // Shows the window; the stop request is cleared.
    virtual void showWindow(const QString &caption) = 0;
    virtual void closeWindow() = 0;
    virtual void setStatus(const QString &text) = 0;
    virtual void setRange(int minimum, int maximum) = 0;
    virtual void setPosition(int position) = 0;
    // Processes pending events, then tells whether the user asked to stop ("Interrompre").
    virtual bool abortRequested() = 0;
    // Waits that long while pending events run.
    virtual void pause(std::chrono::milliseconds duration) = 0;
};
