/*
 * Upgrades the program in place. RunUpgrade empties the upgrade and backup folders and ends the
 * running program, then runs download, unpack, replaceFiles, copyDatabases, writeNote and cleanUp
 * in that order. Each step returns false through fail or stopped, which set m_error, and the &&
 * chain skips the steps after a failure. m_replaced records each file replaced, so a failure can
 * put the previous files back in reverse order. The restore list grows in replaceFiles and
 * copyDatabases and ends up in the note. The members startCleanup and endRunningProgram are set in
 * the constructor, and pauses decides whether wait pauses at all.
 */
#include "tupgrade.h"

#include "tcheckupdates.h"
#include "tclock.h"
#include "tcodec.h"
#include "tdatabasebackup.h"
#include "thttpclient.h"
#include "tprocesslist.h"
#include "treleasesignature.h"
#include "ttexthelpers.h"
#include "ttrash.h"
#include "tupgradeprogress.h"
#include "tuserprompts.h"
#include "tziparchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

// The texts of this file, in the translation context that the translation tool gives them.
struct TUpgradeTexts
{
    Q_DECLARE_TR_FUNCTIONS(TUpgrade)
};

QString cancelError()
{
    // The same text as TDatabaseBackup's, so RunUpgrade can tell a cancel from a failure by
    // comparing m_error with it.
    return TDatabaseBackup::cancelError();
}

QString systemError()
{
    // errno must still hold the failing call's code, so this is called right after that call.
    return QString::fromLocal8Bit(std::strerror(errno));
}

int clampToInt(qint64 value)
{
    // The progress calls take int; a size above the int maximum, such as a 3 GB archive, shows as
    // that maximum.
    return int(std::min<qint64>(value, std::numeric_limits<int>::max()));
}

// Copies source over target through a temporary file beside the target and a rename: a program
// running from the target keeps its file, and the target is never left half written.
bool copyByRename(const QString &source, const QString &target, QString *error)
{
    const QString temporary = target + QStringLiteral(".upgrade-part");
    // A leftover from an earlier attempt is removed first, since QFile::copy refuses an existing
    // destination.
    QFile::remove(temporary);
    if (!QFile::copy(source, temporary)) {
        if (error)
            *error = TUpgradeTexts::tr("CopyFile error (%1)").arg(TUpgradeTexts::tr("impossible de copier %1 vers %2").arg(source, target));
        return false;
    }
    // std::rename replaces an existing target in one step, whereas QFile::rename refuses one; on
    // failure the temporary is removed and the target stays as it was.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        if (error)
            *error = TUpgradeTexts::tr("CopyFile error (%1)").arg(systemError());
        QFile::remove(temporary);
        return false;
    }
    return true;
}

// A path inside single quotes for sh, whatever characters it holds.
QString shellQuoted(const QString &text)
{
    QString quoted = text;
    // Each quote closes the quoting, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

TUpgrade::TUpgrade(const TCheckUpdates &site, const QString &programFolder, TUserPrompts &prompts,
                   TUpgradeProgress &progress)
    : m_site(site), m_programFolder(programFolder), m_prompts(prompts), m_progress(progress)
{
    releaseKey = TReleaseSignature::builtInPublicKey();
    m_upgradeFolder = m_programFolder + upgradeFolderName();
    m_backupFolder = m_programFolder + backupFolderName();
    runningFile = QCoreApplication::applicationFilePath();
    // The script runs detached under /bin/sh with the program folder as its working directory.
    startCleanup = [folder = m_programFolder](const QString &script) {
        return QProcess::startDetached(QStringLiteral("/bin/sh"), {script}, folder);
    };
    endRunningProgram = [](const QString &programFile) { TProcessList::endProcessesOf(programFile, 10000); };
}

QString TUpgrade::failureText(const QString &software, const QString &error)
{
    return TUpgradeTexts::tr("La mise à jour de %1 a été interrompue suite à l'erreur suivante :\r\n%2").arg(software, error);
}

bool TUpgrade::copyProgram(const QString &programFile, QString *error)
{
    // The copy sits beside the program under the upgrade name and gets the same permissions, so it
    // can still be executed.
    const QString copy = QFileInfo(programFile).absolutePath() + QLatin1Char('/') + upgradeProgramName();
    if (!TDatabaseBackup::copyReplacing(programFile, copy, error))
        return false;
    QFile::setPermissions(copy, QFile::permissions(programFile));
    return true;
}

bool TUpgrade::startCopy(const QString &programFile, QString *error)
{
    const QString copy = QFileInfo(programFile).absolutePath() + QLatin1Char('/') + upgradeProgramName();
    // The copy finds the translations by their own names beside it: they need no copies.
    QProcess starter;
    starter.setProgram(copy);
    starter.setArguments({QStringLiteral("/UPGRADE")});
    starter.setWorkingDirectory(QFileInfo(programFile).absolutePath());
    // Standard input is the null device, so the detached copy never reads from the terminal.
    starter.setStandardInputFile(QProcess::nullDevice());
    if (!starter.startDetached()) {
        if (error)
            *error = TUpgradeTexts::tr("ShellExecute error no%1").arg(int(starter.error()));
        return false;
    }
    return true;
}

void TUpgrade::wait(int milliseconds)
{
    // With pauses off, every wait returns at once.
    if (pauses)
        m_progress.pause(std::chrono::milliseconds(milliseconds));
}

bool TUpgrade::stopped()
{
    // Sets m_error to the cancel text, which RunUpgrade then reports as an interruption rather
    // than an error.
    if (!m_progress.abortRequested())
        return false;
    m_error = cancelError();
    return true;
}

bool TUpgrade::fail(const QString &error)
{
    m_error = error;
    return false;
}

bool TUpgrade::prepareFolders()
{
    // Both folders are first moved to the trash and only then created, so each step starts from
    // empty folders.
    for (const QString &folder : {m_upgradeFolder, m_backupFolder}) {
        if (QFileInfo::exists(folder) && !TTrash::moveToTrash(folder))
            return fail(TUpgradeTexts::tr("Deltree error (%1)").arg(QDir::toNativeSeparators(folder)));
    }
    for (const QString &folder : {m_upgradeFolder, m_backupFolder}) {
        if (!QDir().mkpath(folder))
            return fail(TUpgradeTexts::tr("ForceDirectories error (%1)").arg(QDir::toNativeSeparators(folder)));
    }
    return true;
}

bool TUpgrade::download()
{
    if (stopped())
        return false;
    m_progress.setStatus(TUpgradeTexts::tr("Téléchargement en cours..."));
    // Only what the site itself sends, over an encrypted connection, may be installed.
    if (!m_site.WebSite.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return fail(TUpgradeTexts::tr("L'adresse du site (%1) n'est pas chiffrée : la mise à jour ne se fait que depuis une adresse "
                       "https://.")
                        .arg(m_site.WebSite));
    // Refused above before any request when the site address is not https.
    THttpClient client;
    client.setTrustedCertificate(trustedCertificate);
    client.setProxy(m_site.proxy);
    // A large archive on a slow line may take long; Interrompre ends it sooner.
    client.setTimeoutSeconds(DownloadTimeoutSeconds);
    client.setProgress([this](qint64 received, qint64 total) {
        // With no known total, the range becomes twice what has been received, so the bar shows
        // half: 5 MB received gives a range of 10 MB.
        m_progress.setRange(0, clampToInt(total > 0 ? total : 2 * received));
        m_progress.setPosition(clampToInt(received));
    });
    client.setCancelCheck([this] { return m_progress.abortRequested(); });

    const QString archive = m_upgradeFolder + QLatin1Char('/') + m_site.stem() + QStringLiteral(".zip");
    QByteArray signature;
    QString error;
    m_progress.setRange(0, 0);
    m_progress.setPosition(0);
    // The signature comes first, under its small size limit, and the limit is raised only for the
    // archive.
    client.setMaxAnswerBytes(MaxSignatureBytes);
    if (!client.get(m_site.signatureUrl(), &signature, &error)) {
        if (client.wasCancelled())
            return fail(cancelError());
        // A 404 on the signature gets its own message: an unsigned archive is not installed.
        return fail(client.lastStatus() == 404 ? TUpgradeTexts::tr("L'archive publiée n'est pas signée (%1 introuvable) : elle n'est "
                                                    "pas installée.")
                                                     .arg(m_site.signatureUrl())
                                               : error);
    }
    client.setMaxAnswerBytes(MaxArchiveBytes);
    if (!client.download(m_site.archiveUrl(), archive, &error))
        return fail(client.wasCancelled() ? cancelError() : error);
    m_progress.setPosition(clampToInt(QFileInfo(archive).size()));
    // Nothing of the archive is read before its signature is found good.
    if (!TReleaseSignature::verify(releaseKey, archive, signature, &error)) {
        // An archive that fails verification is deleted before unpack could read it.
        QFile::remove(archive);
        return fail(error);
    }
    return true;
}

bool TUpgrade::unpack(const QString &archive)
{
    if (stopped())
        return false;
    m_progress.setStatus(TUpgradeTexts::tr("Décompression en cours..."));
    TZipArchive zip;
    QString error;
    if (!zip.open(archive, &error))
        return fail(error);
    // Every entry is checked before anything is extracted; a null string means none was refused.
    const QString refused = zip.firstUnsafeEntry();
    if (!refused.isNull())
        return fail(TUpgradeTexts::tr("L'archive contient une entrée refusée : %1").arg(refused));
    m_progress.setRange(0, int(zip.entries().size()) - 1);
    bool cancelled = false;
    const bool unpacked = zip.extractAll(
        m_upgradeFolder,
        [this](int index) {
            // Entry 0 goes on at once; each later entry pauses for 100 ms and may be cancelled,
            // and returning false stops the extraction with cancelled set.
            if (index > 0) {
                wait(100);
                if (m_progress.abortRequested())
                    return false;
            }
            m_progress.setPosition(index);
            return true;
        },
        &error, &cancelled);
    if (!unpacked)
        return fail(cancelled ? cancelError() : error);
    wait(100);
    if (stopped())
        return false;
    zip.close();
    // The zip is closed before the delete, so afterwards the folder holds only extracted files for
    // replaceFiles.
    if (!QFile::remove(archive))
        return fail(TUpgradeTexts::tr("DeleteFile error (%1)").arg(QDir::toNativeSeparators(archive)));
    return true;
}

bool TUpgrade::replaceFiles(QString &restoreList)
{
    m_progress.setStatus(TUpgradeTexts::tr("Mise à jour en cours..."));
    const QFileInfoList files =
        QDir(m_upgradeFolder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    m_progress.setRange(1, int(files.size()));
    const QString program = m_site.stem();
    int position = 0;
    for (const QFileInfo &file : files) {
        m_progress.setPosition(++position);
        const QString name = file.fileName();
        const QString target = m_programFolder + name;
        // Both versions are read before the copy, so the former version is that of the file still
        // in place.
        if (name.toLower() == program) {
            m_formerVersion = TCheckUpdates::InstalledVersion(target);
            m_newVersion = TCheckUpdates::InstalledVersion(file.absoluteFilePath());
        }
        const bool hadPrevious = QFileInfo::exists(target);
        // An existing file is backed up and given a restore line before it is overwritten.
        if (hadPrevious) {
            if (!TDatabaseBackup::copyReplacing(target, m_backupFolder + QLatin1Char('/') + name, &m_error))
                return false;
            restoreList += TDatabaseBackup::restoreLine(name, m_programFolder);
        }
        if (!copyByRename(file.absoluteFilePath(), target, &m_error))
            return false;
        // Recorded only after the copy succeeds; a failed copyByRename leaves its target
        // untouched, so that file has nothing to undo.
        m_replaced.append({name, hadPrevious});
        wait(100);
        if (stopped())
            return false;
    }
    return true;
}

bool TUpgrade::copyDatabases(QString &restoreList)
{
    m_progress.setStatus(TUpgradeTexts::tr("Copie des bases de données..."));
    TDatabaseBackup backup(m_programFolder, m_prompts);
    // Without pauses, the backup's pause between entries is set to zero as well.
    if (!pauses)
        backup.entryPause = std::chrono::milliseconds(0);
    backup.progress = TBackupProgressHooks{[this](int minimum, int maximum) { m_progress.setRange(minimum, maximum); },
                                           [this](int position) { m_progress.setPosition(position); },
                                           [this] { return m_progress.abortRequested(); }};
    int count = 0;
    bool found = false;
    if (!backup.CopyDatabaseFiles(m_backupFolder, count, restoreList, found, &m_error))
        return false;
    // Set only after the database copy succeeds, and only when a database was found.
    m_databasesCopied = found;
    return backup.CopySettingsFiles(m_backupFolder, restoreList, &m_error);
}

bool TUpgrade::writeNote(const QString &restoreList)
{
    QString text = TUpgradeTexts::tr("Ce répertoire contient une copie de %1 version %2\r\nIl a été créé le %3 pendant la mise à "
                      "jour du logiciel en version %4")
                       .arg(m_site.Software, m_formerVersion, formatDate(TClock::current().today()), m_newVersion) +
                   QStringLiteral("\r\n");
    if (m_databasesCopied)
        text += TUpgradeTexts::tr("Il contient également une copie des bases de données qui ont pu être localisées.\r\nATTENTION : Si "
                   "vous utilisez plusieurs bases distinctes dans des répertoires\r\ndifférents, il est possible que "
                   "certaines d'entre elles n'aient pas été copiées.\r\nSi tel est le cas, il est fortement recommandé "
                   "d'en faire une copie de sauvegarde.") +
                QStringLiteral("\r\n");
    text += TDatabaseBackup::restoreParagraph(restoreList);
    QSaveFile note(m_backupFolder + QLatin1Char('/') + noteFileName());
    // QSaveFile writes the note completely or not at all; the error text covers a failed open,
    // write or commit.
    if (note.open(QIODevice::WriteOnly) && note.write(TCodec::encode(text)) >= 0 && note.commit())
        return true;
    return fail(note.errorString());
}

bool TUpgrade::cleanUp()
{
    m_progress.setStatus(TUpgradeTexts::tr("Nettoyage en cours..."));
    m_progress.setRange(1, 2);
    m_progress.setPosition(1);
    if (!TTrash::moveToTrash(m_upgradeFolder))
        return fail(TUpgradeTexts::tr("Deltree error (%1)").arg(QDir::toNativeSeparators(m_upgradeFolder)));
    wait(400);
    m_progress.setPosition(2);

    // The script waits for this copy to end, removes it with its other "Upgrade.*" files, then
    // itself. Only the upgrade copy cleans up after itself: a program started in upgrade mode
    // under its own name leaves its folder as it is.
    const QFileInfo running(runningFile);
    // Only the upgrade copy cleans up: a run under any other base name returns here and leaves no
    // script.
    if (running.completeBaseName() != QFileInfo(upgradeProgramName()).completeBaseName())
        return true;
    const QString traces = m_programFolder + running.completeBaseName();
    const QString script = m_programFolder + cleanScriptName();
    // The script loops while this process's pid is alive, deletes the files named after the copy
    // with any extension, then deletes itself.
    const QString text = QStringLiteral("#!/bin/sh\n"
                                        "while kill -0 %1 2>/dev/null; do sleep 1; done\n"
                                        "rm -f %2.*\n"
                                        "rm -f \"$0\"\n")
                             .arg(QCoreApplication::applicationPid())
                             .arg(shellQuoted(traces));
    QSaveFile file(script);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        return fail(file.errorString());
    // The start result is not checked, so a script that did not start does not fail the upgrade.
    startCleanup(script);
    wait(400);
    return true;
}

void TUpgrade::putPreviousFilesBack()
{
    // Undone in reverse order: restored files come back from the backup folder, and new files are
    // removed. Errors are ignored here.
    for (auto replaced = m_replaced.crbegin(); replaced != m_replaced.crend(); ++replaced) {
        const QString target = m_programFolder + replaced->name;
        if (replaced->hadPrevious)
            copyByRename(m_backupFolder + QLatin1Char('/') + replaced->name, target, nullptr);
        else
            QFile::remove(target);
    }
}

bool TUpgrade::RunUpgrade()
{
    const QString software = m_site.Software;
    QCoreApplication::setApplicationName(software + QStringLiteral(" Upgrade Module"));
    m_progress.showWindow(TUpgradeTexts::tr("Mise à jour de %1").arg(software));
    m_error.clear();
    m_replaced.clear();
    m_databasesCopied = false;
    m_formerVersion.clear();
    m_newVersion.clear();

    const QString archive = m_upgradeFolder + QLatin1Char('/') + m_site.stem() + QStringLiteral(".zip");
    QString restoreList;
    bool ok = prepareFolders();
    // The program is ended before the download, so none of its files are in use when they are
    // replaced.
    if (ok) {
        // The program still running from the folder must end before its files change.
        endRunningProgram(m_programFolder + m_site.stem());
        ok = download() && unpack(archive) && replaceFiles(restoreList) && copyDatabases(restoreList) &&
             writeNote(restoreList) && cleanUp();
    }
    m_progress.closeWindow();
    if (ok) {
        QString text = TUpgradeTexts::tr("La mise à jour de %1 en version %2 est maintenant terminée.\r\nUne copie de la version "
                          "précédente (%3) a été conservée dans le répertoire suivant :\r\n%4")
                           .arg(software, m_newVersion, m_formerVersion, QDir::toNativeSeparators(m_backupFolder));
        if (m_databasesCopied)
            text += QStringLiteral("\r\n") + TUpgradeTexts::tr("Les bases de données qui ont pu être localisées y ont été également copiées.");
        m_prompts.tell(TPromptKind::Information, text);
        return true;
    }

    // With nothing replaced, the backup folder holds no needed copy and goes to the trash;
    // otherwise it is kept and named in the message.
    const bool replacedAny = !m_replaced.isEmpty();
    if (replacedAny)
        putPreviousFilesBack();
    else if (QFileInfo::exists(m_backupFolder))
        TTrash::moveToTrash(m_backupFolder);
    // A cancel is recognised only by its text, so any step reporting that text counts as an
    // interruption.
    const bool cancelled = m_error == cancelError();
    QString text = cancelled ? TUpgradeTexts::tr("La mise à jour de %1 a été interrompue avant son terme.").arg(software)
                             : failureText(software, m_error);
    if (replacedAny)
        text += QStringLiteral("\r\n") +
                TUpgradeTexts::tr("Une copie des éléments de la version précédente qui ont déjà été\r\nremplacés a été conservée dans "
                   "le répertoire suivant :\r\n%1")
                    .arg(QDir::toNativeSeparators(m_backupFolder));
    m_prompts.tell(cancelled ? TPromptKind::Information : TPromptKind::Error, text);
    return false;
}
