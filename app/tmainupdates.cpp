/*
 * Owns the update checker, the online detector and a single-shot timer. windowActivated starts the
 * timer once, and its timeout runs at most one silent check. The checker's checked signal comes to
 * present, which shows the result and may open the site or call startUpgrade. startUpgrade copies
 * the program and asks the window to close through the callback; only then does it start the copy.
 * A package-manager installation is told where its updates come from instead.
 */
#include "tmainupdates.h"

#include "tconfiguration.h"
#include "tinstallationkind.h"
#include "tprogramfolder.h"
#include "tshellopen.h"
#include "tupdatedialog.h"
#include "tupgrade.h"
#include "tuserprompts.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace {
const QString Software = QStringLiteral("Vido'Rama");
}

TMainUpdates::TMainUpdates(TConfiguration &settings, TUserPrompts &prompts, QWidget &window,
                           std::function<bool()> closeWindow)
    : QObject(&window), m_settings(settings), m_prompts(prompts), m_window(window), m_closeWindow(std::move(closeWindow))
{
    utlCheckUpdates = new TCheckUpdates(this);
    utlCheckUpdates->setObjectName(QStringLiteral("utlCheckUpdates"));
    utlCheckUpdates->Software = Software;
    utlCheckUpdates->WebSite = TCheckUpdates::configuredWebSite();
    utlCheckUpdates->Threaded = true;
    // A program installed by the system's package manager is updated by it: the check still says
    // which version is out, but never offers to replace the package's files.
    m_fromSystemPackage = TInstallationKind::fromSystemPackage(settings.programFolder);
    utlCheckUpdates->Upgrade = !m_fromSystemPackage;
    connect(utlCheckUpdates, &TCheckUpdates::checked, this, &TMainUpdates::present);

    utlOnLineDetector = new TOnlineIP(this);
    utlOnLineDetector->setObjectName(QStringLiteral("utlOnLineDetector"));
    // The online state is tested every 5000 ms.
    utlOnLineDetector->setDispatchInterval(5000);

    utlCheck.setObjectName(QStringLiteral("utlCheck"));
    utlCheck.setSingleShot(true);
    // The silent check waits 3000 ms after the first activation.
    utlCheck.setInterval(3000);
    connect(&utlCheck, &QTimer::timeout, this, [this] {
        // m_silentCheckRun is set before the check, so even a timer started again through
        // checkTimer gives at most one silent check per run.
        if (!automaticCheck || !m_settings.CheckUpdates || m_silentCheckRun)
            return;
        m_silentCheckRun = true;
        checkNow(true);
    });
}

void TMainUpdates::windowActivated()
{
    // Only the first activation starts the timer.
    if (m_timerStarted)
        return;
    m_timerStarted = true;
    utlCheck.start();
}

void TMainUpdates::checkNow(bool silent)
{
    // The proxy is read from the settings at each check, so a change made since the last check is
    // used.
    utlCheckUpdates->proxy = TProxySettings::fromConfiguration(m_settings);
    utlCheckUpdates->CheckForUpdates(silent);
}

void TMainUpdates::present(const TUpdateCheckResult &result, bool)
{
    switch (result.kind) {
    case TUpdateCheckResult::Kind::Nothing:
        return;
    case TUpdateCheckResult::Kind::Newer:
        // For a package-manager installation, the notice text is added after a '\r'; Upgrade was
        // set false for it in the constructor.
        switch (TUpdateDialog::askNewer(m_fromSystemPackage ? result.text + QLatin1Char('\r') + packageManagerText()
                                                            : result.text,
                                        utlCheckUpdates->Upgrade, &m_window)) {
        case TUpdateChoice::Upgrade:
            startUpgrade();
            break;
        case TUpdateChoice::VisitSite:
            showPage(TCheckUpdates::Page::Software);
            break;
        case TUpdateChoice::Close:
            break;
        }
        return;
    case TUpdateCheckResult::Kind::NotPublished:
    case TUpdateCheckResult::Kind::UpToDate:
    case TUpdateCheckResult::Kind::NoWebSite:
        m_prompts.tell(TPromptKind::Information, result.text);
        return;
    }
}

void TMainUpdates::showPage(TCheckUpdates::Page page)
{
    // Without a configured site, the user is told so and nothing is opened.
    if (utlCheckUpdates->WebSite.isEmpty()) {
        m_prompts.tell(TPromptKind::Information, TCheckUpdates::noWebSiteText());
        return;
    }
    m_window.repaint();
    TShellOpen::open(utlCheckUpdates->pageUrl(page), TProgramFolder::path());
}

QString TMainUpdates::packageManagerText()
{
    return tr("Vido'Rama a été installé par le gestionnaire de paquets du système : ses mises à jour "
              "s'installent par ce gestionnaire.");
}

void TMainUpdates::startUpgrade()
{
    if (m_fromSystemPackage) {
        m_prompts.tell(TPromptKind::Information, packageManagerText());
        return;
    }
    QString error;
    m_window.repaint();
    const QString program = TProgramFolder::programPath();
    // The busy state covers only the copy and is cleared before its result is checked.
    m_prompts.busy(true);
    const bool copied = TUpgrade::copyProgram(program, &error);
    m_prompts.busy(false);
    if (!copied) {
        m_prompts.tell(TPromptKind::Error, TUpgrade::failureText(Software, error));
        return;
    }
    // The window closes before the copy starts, with its saves and questions: the copy never has
    // to end a program still waiting for an answer. Kept open, the upgrade does not start.
    if (!m_closeWindow()) {
        // The window stayed open, so the file named by upgradeProgramName is removed from the
        // program's folder and the upgrade does not start.
        QFile::remove(QFileInfo(program).absolutePath() + QLatin1Char('/') + TUpgrade::upgradeProgramName());
        return;
    }
    // This is reached only after the window agreed to close.
    if (!TUpgrade::startCopy(program, &error))
        m_prompts.tell(TPromptKind::Error, TUpgrade::failureText(Software, error));
}
