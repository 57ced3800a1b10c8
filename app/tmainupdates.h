#pragma once
// The update commands of the main window: the silent check a few seconds after the window is
// first activated (utlCheck), the check of the help menu, the maker's pages, and the start of an
// upgrade from the dialog that announces a newer version.
#include "tcheckupdates.h"
#include "tonlineip.h"

#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;
class TConfiguration;
class TUserPrompts;

class TMainUpdates : public QObject
{
    Q_OBJECT
public:
    // closeWindow closes the main window and tells whether it closed (the user may keep it open
    // when asked about an unsaved database).
    TMainUpdates(TConfiguration &settings, TUserPrompts &prompts, QWidget &window, std::function<bool()> closeWindow);

    TCheckUpdates &checker() { return *utlCheckUpdates; }
    // Whether the computer is on a network, tested every five seconds (the web lookup's search
    // button follows it).
    TOnlineIP &onlineDetector() { return *utlOnLineDetector; }
    // Off in a run that only photographs the window: no silent check.
    bool automaticCheck = true;
    QTimer &checkTimer() { return utlCheck; }

    // The window was activated: the first time, the silent check is planned.
    void windowActivated();
    void checkNow(bool silent);
    void showPage(TCheckUpdates::Page page);
    // Copies the program, closes the window and starts the copy in upgrade mode; a program of the
    // system's package manager only says where its updates come from.
    void startUpgrade();
    // Where the updates of a program installed by the system's package manager come from.
    static QString packageManagerText();

private:
    void present(const TUpdateCheckResult &result, bool silent);

    TConfiguration &m_settings;
    TUserPrompts &m_prompts;
    QWidget &m_window;
    std::function<bool()> m_closeWindow;
    TCheckUpdates *utlCheckUpdates = nullptr;
    TOnlineIP *utlOnLineDetector = nullptr;
    QTimer utlCheck;
    bool m_timerStarted = false;
    bool m_silentCheckRun = false;
    bool m_fromSystemPackage = false;
};
