#pragma once
// The reminder commands of the main window: send to every borrower, send to the selected
// borrowers, and the run at start-up. The messages are written on the window's thread, sent on a
// worker thread while the window keeps painting behind a progress window that can cancel the
// run, and the reminder dates are recorded back on the window's thread for the messages that
// really went out.
#include "treminders.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <atomic>

class QProgressDialog;
class TMain;
struct TSmtpSettings;

class TMainReminders : public QObject
{
    Q_OBJECT
public:
    enum class Scope
    {
        AllBorrowers,
        SelectedBorrowers,
        AtStartUp
    };

    explicit TMainReminders(TMain &window);

    // Connects the commands; their names, for the window's list of commands that work.
    QStringList connectActions();
    // The enabled state of the two commands, by what the settings and the selection allow.
    void refreshActions();
    // One run over the borrowers of the scope: the confirmation (not at start-up), the sending,
    // the dates recorded, the lists shown again, then the summary or the beep.
    void run(Scope scope);
    // The run at start-up, when LoanMode, BorrowerMode, ReminderEmails and AutomaticReminder are on.
    void runAtStartUp();
    bool running() const { return m_running; }
    // Stops a run under way: the message being sent is interrupted, the rest are not tried.
    void cancel() { m_cancel = true; }

private:
    // Sends on a worker thread and waits for it, the window's events still running.
    QList<TReminders::TSendResult> sendOnWorker(const QList<TReminders::TOutgoingReminder> &messages,
                                                const TSmtpSettings &smtp, bool showProgress);

    TMain &m_window;
    bool m_running = false;
    std::atomic<bool> m_cancel = false;
    QPointer<QProgressDialog> m_progress;
};
