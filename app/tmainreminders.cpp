/*
 * Wires the two reminder commands and the start-up run to one routine, run. It asks for
 * confirmation unless the run is automatic, plans the messages for the borrowers of the scope,
 * sends them on a worker thread, records the results and shows the loan and borrower lists again.
 * While sending, m_running greys both commands through refreshActions and makes any other run
 * return at once. m_cancel is shared with the worker and set by the progress dialog's Cancel
 * button. The worker reaches the dialog only through queued calls, so the dialog is touched only
 * on the window's thread.
 */
#include "tmainreminders.h"

#include "tclock.h"
#include "tconfiguration.h"
#include "tmain.h"
#include "tsmtpclient.h"

#include <QAction>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>

#include <memory>

TMainReminders::TMainReminders(TMain &window) : QObject(&window), m_window(window) {}

QStringList TMainReminders::connectActions()
{
    connect(m_window.action(QStringLiteral("actLoanSendReminders")), &QAction::triggered, this,
            [this] { run(Scope::AllBorrowers); });
    connect(m_window.action(QStringLiteral("actBorrowerSendReminder")), &QAction::triggered, this,
            [this] { run(Scope::SelectedBorrowers); });
    return {QStringLiteral("actLoanSendReminders"), QStringLiteral("actBorrowerSendReminder")};
}

void TMainReminders::refreshActions()
{
    TCatalogue &c = m_window.catalogue();
    const TConfiguration &s = c.settings();
    // The flag turns true at the first selected borrower with a reminder loan, and the assignment
    // inside the condition ends the loop there; with no selection it stays false.
    bool dueSelected = false;
    for (const TBorrower *borrower : c.selectedBorrowers()) {
        if ((dueSelected = !borrower->ReminderLoans.isEmpty()))
            break;
    }
    // Sending to all needs no selection; both commands stay disabled while a run is under way.
    m_window.action(QStringLiteral("actLoanSendReminders"))->setEnabled(!m_running && s.BorrowerMode && s.ReminderEmails);
    m_window.action(QStringLiteral("actBorrowerSendReminder"))
        ->setEnabled(!m_running && s.BorrowerMode && s.ReminderEmails && dueSelected);
}

void TMainReminders::runAtStartUp()
{
    const TConfiguration &s = m_window.catalogue().settings();
    // Unlike the commands, the automatic run also needs LoanMode and AutomaticReminder.
    if (s.LoanMode && s.BorrowerMode && s.ReminderEmails && s.AutomaticReminder)
        run(Scope::AtStartUp);
}

void TMainReminders::run(Scope scope)
{
    // sendOnWorker runs a nested event loop, so a command or the start-up call could reach here
    // again during a run; this return stops it.
    if (m_running)
        return;
    TCatalogue &c = m_window.catalogue();
    TConfiguration &settings = c.settings();
    const bool automatic = scope == Scope::AtStartUp;
    if (!automatic
        && m_window.prompts().ask(TPromptKind::Confirmation, TPromptButtons::YesNo,
                                  tr("Confirmez-vous l'envoi des courriels de relance ?"))
               != TPromptAnswer::Yes)
        return;
    QList<TBorrower *> borrowers;
    if (scope == Scope::SelectedBorrowers) {
        borrowers = c.selectedBorrowers();
    } else {
        // Both AllBorrowers and AtStartUp pass every borrower; planRun decides which ones are due.
        for (const auto &borrower : c.borrowers)
            borrowers.append(borrower.get());
    }
    // The loans due are taken as they are now, for the selected borrowers too: a loan changed
    // since the selection was shown is judged on its present dates.
    const TReminders::TReminderPlan plan = TReminders::planRun(settings, borrowers, c.loans, TClock::current().now());
    // Read once: a hidden window gets no progress dialog, and the same value goes into the
    // summary's choice.
    const bool visible = m_window.isVisible();
    const QList<TReminders::TSendResult> results =
        sendOnWorker(plan.messages, TSmtpSettings::fromConfiguration(settings), visible);

    // With no messages, sendOnWorker returned an empty list without starting a thread, and the
    // counts come from that empty result.
    const TReminders::TRunCounts counts = TReminders::recordResults(plan, results, TClock::current().today());
    {
        // The panels and the counters follow once, when the lists were shown again.
        const TMain::TRecordsShownOnce once(m_window);
        // The database is marked as modified only when at least one message was counted as sent.
        if (counts.sent > 0)
            settings.databaseModified = true;
        c.refill(c.grdLoans);
        c.refill(c.grdBorrowers);
        c.showBorrowerLoans(c.selectedBorrowers(), true);
    }
    // With ReminderSummary off, every run ends with a beep, whatever the counts.
    if (!settings.ReminderSummary) {
        m_window.prompts().beep();
        return;
    }
    // At start-up nothing is said when nothing was due.
    const QString summary = TReminders::runSummary(counts, visible && !automatic);
    if (!summary.isEmpty())
        m_window.prompts().tell(TPromptKind::Information, summary);
}

QList<TReminders::TSendResult> TMainReminders::sendOnWorker(const QList<TReminders::TOutgoingReminder> &messages,
                                                            const TSmtpSettings &smtp, bool showProgress)
{
    // Returns before m_running is set: no dialog is made, no thread is started and the commands
    // are not touched.
    if (messages.isEmpty())
        return {};
    // m_running is set before refreshActions so both commands grey out; m_cancel is reset so a
    // Cancel from an earlier run does not stop this one.
    m_running = true;
    m_cancel = false;
    refreshActions();
    if (showProgress) {
        // The range is 0 to the number of messages, and the worker reports how many it has done;
        // for example, 2 of 5 sends shows 40%.
        m_progress = new QProgressDialog(tr("Envoi des courriels de relance en cours"), tr("Annuler"), 0,
                                         int(messages.size()), &m_window);
        m_progress->setObjectName(QStringLiteral("dlgReminderProgress"));
        m_progress->setWindowTitle(QStringLiteral("Vido'Rama"));
        // Window-modal: the records the run will date cannot be changed or deleted meanwhile.
        m_progress->setWindowModality(Qt::WindowModal);
        // With autoClose and autoReset off, the dialog does not hide or reset itself at the
        // maximum; it lasts until the delete below.
        m_progress->setAutoClose(false);
        m_progress->setAutoReset(false);
        m_progress->setMinimumDuration(0);
        connect(m_progress, &QProgressDialog::canceled, this, &TMainReminders::cancel);
        m_progress->setValue(0);
        m_progress->show();
    }
    // The worker reads only the texts of the messages and the mail settings; it writes only the
    // results, read here once it has finished.
    QList<TReminders::TSendResult> results;
    // The lambda captures messages, smtp and results by reference; they outlive the thread because
    // this function waits for it before returning.
    std::unique_ptr<QThread> worker(QThread::create([this, &messages, &smtp, &results] {
        // The callback runs on the worker thread. invokeMethod with a queued connection posts the
        // update to this object's thread, and the QPointer check skips it once the dialog is gone.
        results = TSmtpClient::sendPlanned(smtp, messages, &m_cancel, [this](int done) {
            QMetaObject::invokeMethod(
                this,
                [this, done] {
                    if (m_progress)
                        m_progress->setValue(done);
                },
                Qt::QueuedConnection);
        });
    }));
    QEventLoop loop;
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    // The nested loop keeps the window painting until finished quits it; wait then makes sure the
    // thread has ended before the unique_ptr destroys the QThread.
    loop.exec();
    worker->wait();
    // With no dialog, the QPointer is null and the delete does nothing.
    delete m_progress;
    m_running = false;
    return results;
}
