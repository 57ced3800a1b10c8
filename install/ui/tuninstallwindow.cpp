/*
 * Runs the uninstaller's wizard over the engine TUninstall, with confirmation, progress, finish
 * and error pages. start() reads and checks the log before anything is shown, so a refused log
 * leads straight to the error page with nothing deleted. The keep box's value is passed to the
 * engine just before the run, and finish() writes the removal script and starts it detached as the
 * window closes.
 */
#include "tuninstallwindow.h"

#include "tsetup.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

TUninstallWindow::TUninstallWindow(const TProductIdentity &product, const TInstallFolders &folders, const QString &uninstallerPath,
                                   QWidget *parent)
    : TWizardWindow(parent), m_product(product), m_engine(product, folders, uninstallerPath)
{
    setWindowTitle(tr("Uninstallation of %1 version %2").arg(product.productName.toUpper(), product.productVersion));
    setFooter(tr("%1 version %2").arg(product.productName, product.productVersion));
    setActionText(tr("Uninstall"), QStringLiteral("btnUninstall"));
    setCancelQuestion(tr("Are you sure to quit the setup program ?\r\rSetup is not complete. If you quit the setup program now, the program will not be uninstalled.\r\rYou may run this program at a later time to complete the operation."));

    auto *confirmation = new QWidget;
    auto *layout = new QVBoxLayout(confirmation);
    m_confirmation = new QLabel;
    m_confirmation->setWordWrap(true);
    layout->addWidget(m_confirmation);
    m_keep = new QCheckBox(tr("Keep my databases and settings"));
    m_keep->setObjectName(QStringLiteral("zdsKeepDatabases"));
    m_keep->setChecked(true);
    // The keep box is shown only when the product keeps databases; hidden, it stays ticked, so
    // keeping is what the engine is told.
    m_keep->setVisible(product.keepsDatabases());
    layout->addWidget(m_keep);
    layout->addStretch();
    addPage(Confirmation, confirmation);

    addPage(Progress, buildProgressPage(tr("Uninstall in progress...")));

    auto *finish = new QWidget;
    layout = new QVBoxLayout(finish);
    layout->addWidget(new QLabel(tr("Setup has finished uninstalling the application on your computer.")));
    layout->addWidget(new QLabel(tr("Click Finish to complete Setup")));
    m_warnings = new QLabel;
    m_warnings->setWordWrap(true);
    m_viewReport = new QPushButton(tr("View report"));
    m_viewReport->setObjectName(QStringLiteral("btnViewReport"));
    layout->addWidget(m_warnings);
    layout->addWidget(m_viewReport, 0, Qt::AlignLeft);
    layout->addStretch();
    addPage(Finish, finish);
    // Opens the report file with the desktop's default handler; the button is shown on the finish
    // page only when warnings were seen.
    connect(m_viewReport, &QPushButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(m_engine.reportPath())); });

    addPage(Error, buildErrorPage(tr("One (or several) problems have been detected during uninstallation process")));
}

bool TUninstallWindow::start()
{
    const QString question = TSetup::rightsQuestion(m_engine.folders(), tr("uninstallation"));
    if (!question.isEmpty() && !askYesNo(question))
        return false;
    const QString problem = TSetup::activationProblem(m_engine.folders(), tr("uninstallation"));
    if (!problem.isEmpty())
        showErrorPage(Error, {problem});
    else if (!m_engine.readLog())
        showErrorPage(Error, m_engine.errors());
    else
        showPage(Confirmation);
    return true;
}

void TUninstallWindow::fillPage(int number)
{
    const QString name = m_product.productName;
    switch (number) {
    case Confirmation:
        setHeader(tr("Uninstall"), tr("Remove %1 from your computer").arg(name));
        // The version shown is the one found in the installation log, not the uninstaller's own
        // product version.
        m_confirmation->setText(tr("This module is ready to uninstall %1 version %2 actually located on path %3")
                                    .arg(name, m_engine.installedVersion(), m_engine.mainFolder())
                                + QStringLiteral("\n\n") + tr("Are you sure you want to completely remove this application and all of its components ?")
                                + QStringLiteral("\n\n") + tr("Click Uninstall to start uninstall process")
                                + QLatin1Char('\n') + tr("Click Cancel to exit"));
        break;
    case Progress:
        setHeader(tr("Uninstalling"), tr("Please wait while %1 is removed from your computer").arg(name));
        break;
    case Finish:
        setHeader(tr("Uninstallation complete"), tr("%1 is now removed from your computer").arg(name));
        m_warnings->setVisible(m_engine.hasWarnings());
        m_viewReport->setVisible(m_engine.hasWarnings());
        m_warnings->setText(tr("One or several components could not be uninstalled correctly. See more details on report file %1")
                                .arg(m_engine.reportPath()));
        break;
    case Error:
        setHeader(QString(), QString());
        break;
    }
}

void TUninstallWindow::updateButtons()
{
    const int page = currentPage();
    nextButton()->setEnabled(page < Progress || page > Confirmation);
    backButton()->setEnabled(page < Progress || page > Confirmation);
    cancelButton()->setEnabled(page < Progress || page > Error);
    actionButton()->setVisible(page == Confirmation);
    finishButton()->setVisible(page == Finish || page == Error);
    nextButton()->setVisible(page < Finish || page > Confirmation);
    // On the confirmation page the Uninstall action is the default button; on every other page it
    // is Finish.
    if (page == Confirmation)
        actionButton()->setDefault(true);
    else
        finishButton()->setDefault(true);
}

bool TUninstallWindow::mayCloseSilently() const
{
    return m_done || currentPage() == Finish || currentPage() == Error;
}

void TUninstallWindow::nextPressed()
{
    switch (currentPage()) {
    case Confirmation:
        runUninstallation();
        break;
    case Finish:
        finish();
        break;
    case Error:
        m_done = true;
        close();
        break;
    default:
        break;
    }
}

void TUninstallWindow::runUninstallation()
{
    // A running product keeps the user on the confirmation page to close it and try again.
    if (m_product.isRunning()) {
        informRunning(m_product, tr("%1 is actually opened. Please close it before starting uninstall process.").arg(m_product.productName));
        return;
    }
    // The keep choice is read only now, at the moment the run starts.
    m_engine.setKeepDatabases(m_keep->isChecked());
    showPage(Progress);
    // One step per log entry; on failure the engine's errors fill the error page.
    if (runSteps(m_engine.stepCount(), [this](const StepReport &step) { return m_engine.run(step); }))
        showPage(Finish);
    else
        showErrorPage(Error, m_engine.errors());
}

void TUninstallWindow::finish()
{
    // An empty path means the script could not be written: nothing is started, but the window
    // still closes; the script runs under /bin/sh, detached, with the temporary folder where it
    // was written as working folder.
    const QString script = m_engine.writeRemovalScript();
    if (!script.isEmpty())
        QProcess::startDetached(QStringLiteral("/bin/sh"), {script}, m_engine.folders().temporary);
    m_done = true;
    close();
}
