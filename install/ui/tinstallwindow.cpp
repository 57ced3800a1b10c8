/*
 * Drives the installer's wizard over the engine TSetup. The constructor builds all eight pages
 * once; fillPage sets a page's header and refreshes its values, updateButtons enables and shows
 * buttons by page number, and nextPressed and backPressed move along the path Licence, Location,
 * MenuFolder, Options, Summary, Progress, then Finish or Error. acceptLicence sets the engine's
 * mode from the previous installation, and that mode then decides whether MenuFolder and Options
 * are skipped, whether the destination can be edited, and whether the backup box is ticked.
 * choices() gathers the widgets' values into the TSetupChoices read by the summary, the
 * installation and finish().
 */
#include "tinstallwindow.h"

#include "tproductversion.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include <unistd.h>

namespace {

// The news file's name, looked for in the chosen main folder on the finish page and opened from
// there by finish().
const QString newsFile = QStringLiteral("WhatsNew.txt");

} // namespace

TInstallWindow::TInstallWindow(const TProductArchive &archive, const TInstallFolders &folders, const QString &installerPath,
                               QWidget *parent)
    : TWizardWindow(parent), m_setup(archive, folders, installerPath), m_sourceFolder(QFileInfo(archive.path()).absolutePath())
{
    // Both hooks are public fields given their defaults here, so they can be replaced after
    // construction; an effective user id of 0 means the installer runs as root.
    runningAsRoot = [] { return ::geteuid() == 0; };
    // Started detached with no arguments and the main folder as working folder, so the installer
    // neither waits for it nor is tied to it.
    startProgram = [](const QString &program, const QString &folder) { QProcess::startDetached(program, {}, folder); };
    const TProductIdentity &product = m_setup.product();
    setWindowTitle(tr("Installation of %1 version %2").arg(product.productName.toUpper(), product.productVersion));
    setFooter(tr("%1 version %2").arg(product.productName, product.productVersion));
    setCancelQuestion(tr("Are you sure to quit the setup program ?\r\rSetup is not complete. If you quit the setup program now, the program will not be installed.\r\rYou may run the setup program at a later time to complete the installation."));
    // Each page is registered under its Page number; updateButtons and fillPage compare these
    // numbers by order (for example `page < Summary`), so the enum order is the wizard's order.
    addPage(Licence, buildLicencePage());
    addPage(Location, buildLocationPage());
    addPage(MenuFolder, buildMenuPage());
    addPage(Options, buildOptionsPage());
    addPage(Summary, buildSummaryPage());
    addPage(Progress, buildProgressPage(tr("Installation in progress...")));
    addPage(Finish, buildFinishPage());
    addPage(Error, buildErrorPage(tr("One (or several) problems have been detected during installation process")));
}

QString TInstallWindow::productText() const
{
    return m_setup.product().productName;
}

bool TInstallWindow::start()
{
    // An empty question means nothing to ask; answering No returns false so the caller can end
    // without showing the wizard.
    const QString question = TSetup::rightsQuestion(m_setup.folders(), tr("installation"));
    if (!question.isEmpty() && !askYesNo(question))
        return false;
    // An activation problem still returns true: the window opens on the error page instead of the
    // licence page.
    const QString problem = TSetup::activationProblem(m_setup.folders(), tr("installation"));
    if (!problem.isEmpty())
        showErrorPage(Error, {problem});
    else
        showPage(Licence);
    return true;
}

QWidget *TInstallWindow::buildLicencePage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Please read the following License Agreement. You must accept the terms of this agreement before continuing with the installation.")));
    m_licence = new QTextEdit;
    m_licence->setObjectName(QStringLiteral("memLicense"));
    m_licence->setReadOnly(true);
    m_licence->setPlainText(m_setup.archive().licenceText());
    layout->addWidget(m_licence, 1);
    m_accept = new QRadioButton(tr("I accept the agreement"));
    m_accept->setObjectName(QStringLiteral("rbAccept"));
    m_refuse = new QRadioButton(tr("I do not accept the agreement"));
    // The refusal starts checked, so Next stays disabled until the user picks acceptance; only the
    // accept button's toggle is connected because the two exclusive buttons always change
    // together.
    m_refuse->setChecked(true);
    layout->addWidget(m_accept);
    layout->addWidget(m_refuse);
    connect(m_accept, &QRadioButton::toggled, this, &TInstallWindow::updateButtons);
    return page;
}

QWidget *TInstallWindow::buildLocationPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Setup will install %1 into the following folder.").arg(productText())));
    auto *row = new QHBoxLayout;
    m_destination = new QLineEdit;
    m_destination->setObjectName(QStringLiteral("zdsDestination"));
    m_browse = new QPushButton(tr("Browse..."));
    row->addWidget(m_destination, 1);
    row->addWidget(m_browse);
    layout->addLayout(row);
    m_previous = new QLabel;
    layout->addWidget(m_previous);
    layout->addStretch();
    m_required = new QLabel;
    m_available = new QLabel;
    layout->addWidget(m_required);
    layout->addWidget(m_available);
    connect(m_destination, &QLineEdit::textChanged, this, &TInstallWindow::updateButtons);
    // When editing ends, trailing slashes are stripped but a lone "/" is kept, e.g. "/opt/App//"
    // becomes "/opt/App"; the text is set only when it changed, avoiding a needless textChanged.
    connect(m_destination, &QLineEdit::editingFinished, this, [this] {
        QString text = m_destination->text();
        while (text.size() > 1 && text.endsWith(QLatin1Char('/')))
            text.chop(1);
        if (text != m_destination->text())
            m_destination->setText(text);
    });
    // The product name is appended to the picked folder, e.g. picking "/opt" gives "/opt/"
    // followed by the product name; a cancelled dialog returns an empty path and changes nothing.
    connect(m_browse, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, QString(), m_destination->text());
        if (!folder.isEmpty())
            m_destination->setText(folder + QLatin1Char('/') + productText());
    });
    return page;
}

QWidget *TInstallWindow::buildMenuPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Setup will create the program's shortcuts in the following Start Menu folder.")));
    m_menuName = new QLineEdit(productText());
    m_menuName->setObjectName(QStringLiteral("zdsMenuFolder"));
    layout->addWidget(m_menuName);
    layout->addWidget(new QLabel(tr("Existing Folders")));
    m_menuFolders = new QListWidget;
    layout->addWidget(m_menuFolders, 1);
    m_noMenu = new QCheckBox(tr("Don't create a Start Menu Folder"));
    m_noMenu->setObjectName(QStringLiteral("zdsNoMenuFolder"));
    layout->addWidget(m_noMenu);
    // Clicking an existing folder copies its name into the edit box, whose textChanged then
    // re-checks Next.
    connect(m_menuFolders, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { m_menuName->setText(item->text()); });
    connect(m_menuName, &QLineEdit::textChanged, this, &TInstallWindow::updateButtons);
    // Ticking the box greys out the name and the list and re-checks Next, since the menu page
    // accepts an empty name only while this box is ticked.
    connect(m_noMenu, &QCheckBox::toggled, this, [this](bool none) {
        m_menuName->setEnabled(!none);
        m_menuFolders->setEnabled(!none);
        updateButtons();
    });
    return page;
}

QWidget *TInstallWindow::buildOptionsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Select the additional tasks you would like Setup to perform while installing %1, then click Next.").arg(productText())));
    m_desktopIcon = new QCheckBox(tr("Create a desktop icon"));
    m_desktopIcon->setObjectName(QStringLiteral("zdsDesktopIcon"));
    // The desktop icon is offered, and ticked, only when the desktop folder exists as a directory.
    m_desktopIcon->setChecked(QFileInfo(m_setup.folders().desktop).isDir());
    m_desktopIcon->setEnabled(QFileInfo(m_setup.folders().desktop).isDir());
    // Linux desktops have no quick launch bar: the box stays hidden and unticked.
    m_quickLaunch = new QCheckBox(tr("Create a Quick Launch icon"));
    m_quickLaunch->setVisible(false);
    m_maintenance = new QLabel(tr("Maintenance tasks:"));
    m_backup = new QCheckBox(tr("Backup existing database (recommended)"));
    m_backup->setObjectName(QStringLiteral("zdsBackupDatabase"));
    // Ticked by default; acceptLicence later shows or hides the backup box and resets its tick
    // from the mode.
    m_backup->setChecked(true);
    layout->addWidget(m_desktopIcon);
    layout->addWidget(m_quickLaunch);
    layout->addWidget(m_maintenance);
    layout->addWidget(m_backup);
    layout->addStretch();
    return page;
}

QWidget *TInstallWindow::buildSummaryPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Click Install to continue with the installation, or click Back if you want to review or change any settings.")));
    m_summary = new QPlainTextEdit;
    m_summary->setObjectName(QStringLiteral("memSettings"));
    m_summary->setReadOnly(true);
    // No wrapping, so long summary lines scroll sideways rather than break.
    m_summary->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(m_summary, 1);
    return page;
}

QWidget *TInstallWindow::buildFinishPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    m_finishText = new QLabel(tr("Setup has finished installing %1 on your computer.").arg(productText()));
    m_finishText->setWordWrap(true);
    m_run = new QCheckBox(tr("Run %1").arg(productText()));
    m_run->setObjectName(QStringLiteral("zdsRun"));
    m_run->setChecked(true);
    m_viewNews = new QCheckBox(tr("View %1 file").arg(newsFile));
    m_viewNews->setObjectName(QStringLiteral("zdsViewNews"));
    layout->addWidget(m_finishText);
    layout->addWidget(m_run);
    layout->addWidget(m_viewNews);
    layout->addStretch();
    return page;
}

void TInstallWindow::fillPage(int number)
{
    const QString name = productText();
    switch (number) {
    case Licence:
        setHeader(tr("License Agreement"), tr("Please review the license terms before installing %1").arg(name));
        break;
    case Location: {
        setHeader(tr("Select Install Location"), tr("Enter the folder in which to install %1").arg(name));
        // On an upgrade the destination is forced to the previous main folder and locked, with no
        // Browse; otherwise the default is filled in only when the box is empty, so a typed folder
        // survives Back and Next.
        const bool upgrade = m_setup.mode() == TSetup::Mode::Upgrade;
        if (upgrade)
            m_destination->setText(m_setup.previousMainFolder());
        else if (m_destination->text().isEmpty())
            m_destination->setText(m_setup.defaultMainFolder());
        m_destination->setReadOnly(upgrade);
        m_browse->setVisible(!upgrade);
        m_previous->setVisible(upgrade);
        m_previous->setText(tr("Previous installation detected : ") + m_setup.previousVersion());
        m_required->setText(tr("Space required:") + QLatin1Char(' ') + TProductVersion::sizeText(m_setup.product().totalSize));
        // A negative free space hides the "available" label; clamping to 0 before the unsigned
        // cast keeps a negative value from turning into a huge size.
        const qint64 free = m_setup.freeSpace(m_destination->text());
        m_available->setVisible(free >= 0);
        m_available->setText(tr("Space available:") + QLatin1Char(' ') + TProductVersion::sizeText(quint64(qMax<qint64>(free, 0))));
        break;
    }
    case MenuFolder:
        setHeader(tr("Select Start Menu Folder"), tr("Enter the name of the folder to add %1 shortcuts").arg(name));
        m_menuFolders->clear();
        m_menuFolders->addItems(m_setup.existingMenuFolders());
        break;
    case Options:
        setHeader(tr("Select Additional Tasks"), tr("Enter the additional tasks to perform"));
        break;
    case Summary:
        setHeader(tr("Ready to install"), tr("Setup is now ready to begin installing %1 on your computer").arg(name));
        m_summary->setPlainText(m_setup.summaryLines(choices(), m_sourceFolder).join(QLatin1Char('\n')));
        // With more than 10 lines in the summary both scroll bars are always shown, otherwise only
        // as needed.
        m_summary->setHorizontalScrollBarPolicy(m_summary->document()->blockCount() > 10 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        m_summary->setVerticalScrollBarPolicy(m_summary->document()->blockCount() > 10 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        break;
    case Progress:
        setHeader(tr("Installing"), tr("Please wait while %1 is being installed").arg(name));
        break;
    case Finish:
        setHeader(tr("Installation complete"), tr("%1 is now installed on your computer").arg(name));
        // As root the Run box is unticked, disabled and explained, so finish() starts nothing;
        // finish() also checks runningAsRoot itself.
        if (runningAsRoot()) {
            m_run->setChecked(false);
            m_run->setEnabled(false);
            m_finishText->setText(tr("Setup has finished installing %1 on your computer.").arg(productText()) +
                                  QStringLiteral("\n\n") +
                                  tr("%1 is not started from here because the setup program runs as root (administrator): "
                                     "start it from your own user account.")
                                      .arg(productText()));
        }
        // The news box is shown only when the news file exists in the chosen main folder, and is
        // ticked whenever it is shown.
        m_viewNews->setVisible(QFileInfo::exists(choices().mainFolder + QLatin1Char('/') + newsFile));
        m_viewNews->setChecked(m_viewNews->isVisible());
        break;
    case Error:
        setHeader(tr("Installation not complete"), tr("An error has occurred during %1 installation").arg(name));
        break;
    }
}

void TInstallWindow::updateButtons()
{
    const int page = currentPage();
    // Next starts enabled before Summary and disabled from Summary to Error, where the action or
    // Finish button takes its place; the first three pages then override it, e.g. a destination of
    // "/a" (2 characters) keeps Next disabled and "/ab" enables it.
    bool nextEnabled = page < Summary || page > Error;
    if (page == Licence)
        nextEnabled = m_accept->isChecked();
    else if (page == Location)
        nextEnabled = m_destination->text().size() > 2;
    else if (page == MenuFolder)
        nextEnabled = m_noMenu->isChecked() || !m_menuName->text().trimmed().isEmpty();
    nextButton()->setEnabled(nextEnabled);
    // Back is off on the licence page and from Progress on; Cancel is off from Progress to Error
    // so a running installation cannot be interrupted.
    backButton()->setEnabled(page != Licence && (page < Progress || page > Error));
    cancelButton()->setEnabled(page < Progress || page > Error);
    actionButton()->setVisible(page == Summary);
    finishButton()->setVisible(page == Finish || page == Error);
    nextButton()->setVisible(page != Summary && page != Finish && page != Error);
    if (page == Summary)
        actionButton()->setDefault(true);
    if (page == Finish || page == Error)
        finishButton()->setDefault(true);
}

bool TInstallWindow::mayCloseSilently() const
{
    // After finishing, after an error, or once m_done is set, the window closes without the cancel
    // question.
    return m_done || currentPage() == Finish || currentPage() == Error;
}

TSetupChoices TInstallWindow::choices() const
{
    TSetupChoices choices;
    choices.mainFolder = m_destination->text();
    // An empty menu folder stands for "no Start Menu folder" when the box is ticked.
    choices.menuFolder = m_noMenu->isChecked() ? QString() : m_menuName->text().trimmed();
    choices.desktopIcon = m_desktopIcon->isChecked();
    // Backup is requested only when the engine offers it, so a box ticked while hidden has no
    // effect.
    choices.backupDatabases = m_setup.offersBackup() && m_backup->isChecked();
    return choices;
}

bool TInstallWindow::acceptLicence()
{
    const TProductIdentity &product = m_setup.product();
    // A running product blocks leaving the licence page; the user can close it and press Next
    // again.
    if (product.isRunning()) {
        informRunning(product, tr("%1 is actually opened. Please close it before starting installation process.").arg(product.productName));
        return false;
    }
    const TSetup::Previous previous = m_setup.readPreviousInstallation();
    // Built after readPreviousInstallation so the message carries the version that call found.
    const QString detected = tr("A previous installation of the version %1 of %2 have been detected on this computer.").arg(m_setup.previousVersion(), product.productName);
    switch (previous) {
    case TSetup::Previous::None:
        m_setup.setMode(TSetup::Mode::First);
        break;
    case TSetup::Previous::Same:
        // Reinstalling the same version needs two confirmations; declining either ends the wizard,
        // with m_done set so no cancel question follows.
        if (!askYesNo(detected + tr("\rDo you want to continue (some data could be erased) ?"), true) || !askYesNo(tr("Are you sure ?"))) {
            m_done = true;
            close();
            return false;
        }
        m_setup.setMode(TSetup::Mode::Repair);
        break;
    case TSetup::Previous::Newer:
        // A newer installed version is never downgraded: the user is told and the wizard closes.
        inform(detected + tr("\rIt's impossible to install an older version to the product (%1)").arg(product.productVersion));
        m_done = true;
        close();
        return false;
    case TSetup::Previous::Older:
        m_setup.setMode(TSetup::Mode::Upgrade);
        break;
    }
    const bool offersBackup = m_setup.offersBackup();
    m_maintenance->setVisible(offersBackup);
    m_backup->setVisible(offersBackup);
    // The backup box is ticked for first installs and upgrades and unticked for a repair.
    m_backup->setChecked(m_setup.mode() != TSetup::Mode::Repair);
    return true;
}

void TInstallWindow::nextPressed()
{
    const bool upgrade = m_setup.mode() == TSetup::Mode::Upgrade;
    switch (currentPage()) {
    case Licence:
        if (acceptLicence())
            showPage(Location);
        break;
    case Location: {
        // A non-empty problem keeps the user on the location page after showing it.
        const QString problem = m_setup.destinationProblem(m_destination->text());
        if (!problem.isEmpty()) {
            inform(problem);
            break;
        }
        // Upgrades skip the menu and options pages and go straight to the summary.
        showPage(upgrade ? Summary : MenuFolder);
        break;
    }
    case MenuFolder:
        showPage(Options);
        break;
    case Options:
        showPage(Summary);
        break;
    case Summary:
        runInstallation();
        break;
    case Finish:
        finish();
        break;
    // From the error page the window just closes; m_done avoids the cancel question.
    case Error:
        m_done = true;
        close();
        break;
    default:
        break;
    }
}

void TInstallWindow::backPressed()
{
    switch (currentPage()) {
    case Location:
        showPage(Licence);
        break;
    case MenuFolder:
        showPage(Location);
        break;
    case Options:
        showPage(MenuFolder);
        break;
    case Summary:
        // Back mirrors the forward path, so an upgrade returns from the summary to the location
        // page.
        showPage(m_setup.mode() == TSetup::Mode::Upgrade ? Location : Options);
        break;
    default:
        break;
    }
}

void TInstallWindow::runInstallation()
{
    showPage(Progress);
    // The choices are read once so the step count and the installation use the same values; a
    // false result from runSteps shows the engine's errors.
    const TSetupChoices chosen = choices();
    if (runSteps(m_setup.stepCount(chosen), [&](const StepReport &step) { return m_setup.install(chosen, step); }))
        showPage(Finish);
    else
        showErrorPage(Error, m_setup.errors());
}

void TInstallWindow::finish()
{
    const QString main = choices().mainFolder;
    // The program is started with the main folder as working folder, and never when running as
    // root.
    if (m_run->isChecked() && !runningAsRoot())
        startProgram(main + QLatin1Char('/') + m_setup.product().executableName, main);
    // The news file opens with the desktop's default handler, only if its box is both shown and
    // ticked.
    if (m_viewNews->isVisible() && m_viewNews->isChecked())
        QDesktopServices::openUrl(QUrl::fromLocalFile(main + QLatin1Char('/') + newsFile));
    m_done = true;
    close();
}
