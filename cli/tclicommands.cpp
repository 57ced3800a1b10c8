/*
 * Dispatches the vidorama-cli command line and holds the output helpers the commands share. run
 * sets up the program settings, reads an optional --settings file over them, then picks a command
 * by its first word and, for some, the exact word count. dump, rewrite and search go through a
 * TCliKind chosen by the file's extension, and the other commands go to their own modules. Records
 * go to standard output, one per line, and messages go to standard error. Each command returns a
 * TCliCommands status, and lookup and remind run under a SIGINT handler that turns Ctrl+C into
 * Interrupted.
 */
#include "tclicommands.h"

#include "tcliexchange.h"
#include "tclikind.h"
#include "tconfiguration.h"
#include "tconsoleprompts.h"
#include "tdatabasebackup.h"
#include "tinifile.h"
#include "tjsonline.h"
#include "tlookupcli.h"
#include "tprintcli.h"
#include "tremindcli.h"
#include "tprogramfolder.h"
#include "trowstyle.h"
#include "ttransferinterrupt.h"

#include <QFileInfo>
#include <csignal>
#include <cstdio>
#include <functional>

namespace TCliOutput {

// Writes the raw bytes with fwrite, so UTF-8 passes through unchanged; there is no flush, so
// output follows stdout's buffering (dump sets a 1 MiB buffer and flushes at its end).
void printLine(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
}

// Converts to UTF-8 first, so a message with accents reaches stderr as UTF-8, one message per
// line.
void printError(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fputc('\n', stderr);
}

// Writes the three colours as 64-bit JSON integers and the three flags as JSON booleans; callers
// insert the result raw so that it nests as an object.
QByteArray styleObject(const TRowStyle &style)
{
    TJsonLine line;
    line.beginObject()
        .value("Color", qint64(style.Color))
        .value("ColorTo", qint64(style.ColorTo))
        .value("FontColor", qint64(style.FontColor))
        .value("FontBold", style.FontBold)
        .value("FontItalic", style.FontItalic)
        .value("ApplyOnLinks", style.ApplyOnLinks)
        .endObject();
    return line.bytes();
}

// Resolves a relative path against the current directory, so messages and file operations name the
// same full path; the file need not exist.
QString commandLinePath(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace TCliOutput

// The default for kinds that do not override search: it prints a message and returns Usage (1).
int TCliKind::search(const QString &path, const QString &, TConfiguration &)
{
    TCliOutput::printError(QStringLiteral("vidorama-cli: only movie files are searched: ") + path);
    return TCliCommands::Usage;
}

// The call is qualified, so it always reaches this base version and its message, even in a kind
// that overrides search; the selection stays untouched.
int TCliKind::select(const QString &path, const QString &criteriaFile, TConfiguration &settings,
                     QList<const TGridRow *> &)
{
    return TCliKind::search(path, criteriaFile, settings);
}

// Matches the suffix case-insensitively, so "DB.FIL" and "db.fil" both give movies; any other
// suffix, or none, gives null, which each caller reports.
std::unique_ptr<TCliKind> cliKindFor(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("fil"))
        return makeMoviesKind();
    if (suffix == QLatin1String("rea"))
        return makeArtistsKind();
    if (suffix == QLatin1String("emp"))
        return makeBorrowersKind();
    if (suffix == QLatin1String("pre"))
        return makeLoansKind();
    return nullptr;
}

namespace TCliCommands {

namespace {

QString usageText()
{
    return QStringLiteral("usage: vidorama-cli [--settings FILE.ini] dump PATH\n"
                                          "       vidorama-cli [--settings FILE.ini] rewrite IN OUT\n"
                                          "       vidorama-cli [--settings FILE.ini] search DB.FIL --criteria FILE.json\n"
                                          "       vidorama-cli backup FOLDER [--config] [--pictures]\n"
                                          "       vidorama-cli [--settings FILE.ini] export --format csv|xml|html "
                                          "[--profile P.EXC] [--template T.html] DB OUT\n"
                                          "       vidorama-cli [--settings FILE.ini] import [--profile P.IMC] DB IN\n"
                                          "       vidorama-cli [--settings FILE.ini] print --list KIND|--sheets ... --pdf OUT.pdf DB\n"
                                          "       vidorama-cli [--settings FILE.ini] lookup [--source wikidata|tmdb|service] [--site US|FR|...] "
                                          "[--currency CODE] "
                                          "[--page N] [--xml FOLDER] [--timeout SECONDS] (--code EAN|ASIN | --search TEXT [--title TEXT])\n"
                                          "       vidorama-cli [--settings FILE.ini] remind [--dry-run] DB.FIL");
}

// The text of --help: the usage, then what each command does (also the tool's manual page).
QString helpText()
{
    return usageText() +
           QStringLiteral("\n\n"
                          "Reads and writes the catalogue files of Vido'Rama without a window and never asks a\n"
                          "question: messages go to the error stream.\n"
                          "\n"
                          "Commands:\n"
                          "  dump PATH      print a database file as JSON lines (kind by extension: .fil movies,\n"
                          "                 .rea artists, .emp borrowers, .pre loans)\n"
                          "  rewrite IN OUT write IN again as OUT in the current file version\n"
                          "  search         print the movies of DB.FIL that the JSON criteria select\n"
                          "  export         write a database as delimited text, an XML document or an HTML page\n"
                          "  import         add the records of an XML document or a text file to a database\n"
                          "  print          print a list or movie sheets to a PDF file\n"
                          "  backup FOLDER  back up every database the settings know of into a new or empty folder\n"
                          "  lookup         ask a lookup source (Wikidata, TMDb, the service) and print the films found\n"
                          "  remind DB.FIL  send the reminder e-mails of the overdue loans of DB.FIL\n"
                          "\n"
                          "Options:\n"
                          "  --settings FILE.ini  read the program's settings from that file (never written)\n"
                          "  -h, --help           print this help\n"
                          "\n"
                          "Exit status:\n"
                          "  0              the whole file was read (and written)\n"
                          "  1              wrong command line\n"
                          "  2              the file was refused, or nothing to write\n"
                          "  3              reading stopped at a damaged record\n"
                          "  4              writing failed");
}

// Prints the full usage on stderr and gives the status to return, so a caller can write "return
// usage();".
int usage()
{
    TCliOutput::printError(usageText());
    return Usage;
}

// The kind of the command, with the records it read. It lives until the process ends: the tool
// leaves through std::_Exit, so that the system takes the memory back at once instead of the
// records being freed one by one (a large part of a run on 100 000 movies).
std::unique_ptr<TCliKind> &runningKind()
{
    // The unique_ptr itself is allocated on the heap and never deleted, so no static destructor
    // frees the kind at exit either.
    static auto *kind = new std::unique_ptr<TCliKind>;
    return *kind;
}

// Replaces the kind of any earlier call; returns null, after the message, for an extension
// cliKindFor does not know.
TCliKind *kindOrComplain(const QString &path)
{
    runningKind() = cliKindFor(path);
    if (!runningKind())
        TCliOutput::printError(QStringLiteral("vidorama-cli: unknown kind of database file: ") + path);
    return runningKind().get();
}

// The backup of every database the program's settings file knows of. The folder must be empty or
// new: the tool never deletes anything.
int backup(QStringList words, const QString &programFolder)
{
    // removeAll strips the flags wherever they stand, so afterwards the words must be exactly
    // "backup FOLDER".
    const bool config = words.removeAll(QStringLiteral("--config")) > 0;
    const bool pictures = words.removeAll(QStringLiteral("--pictures")) > 0;
    if (words.size() != 2)
        return usage();
    const QString folder = words.at(1);
    // An existing folder with content is refused; a path that does not exist passes on to
    // prepareFolder.
    if (QFileInfo(folder).isDir() && !TDatabaseBackup::isEmptyFolder(folder)) {
        TCliOutput::printError(QStringLiteral("vidorama-cli: the backup folder is not empty: ") + folder);
        return Refused;
    }
    if (TDatabaseBackup::prepareFolder(folder) != TBackupFolderResult::Ready) {
        TCliOutput::printError(QStringLiteral("vidorama-cli: cannot create the backup folder: ") + folder);
        return WriteFailed;
    }
    TConsolePrompts prompts;
    TDatabaseBackup backup(programFolder, prompts);
    // A failed backup returns WriteFailed without printing a message here.
    if (!backup.RunBackup({folder, pictures, config, true}))
        return WriteFailed;
    TCliOutput::printLine(QByteArray::number(backup.copiedCount()) + " database files copied");
    return Done;
}

// Ctrl+C during a command that talks to a server stops its transfer under way: the command ends
// with its own message, then the process with the status Interrupted. A second Ctrl+C ends the
// process at once.
extern "C" void requestTransferStop(int)
{
    TTransferInterrupt::request();
}

int interruptible(const std::function<int()> &command)
{
    struct sigaction action = {};
    action.sa_handler = &requestTransferStop;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND puts back the default action after the first delivery, which is why a second
    // Ctrl+C ends the process at once.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    const int status = command();
    // Checked after the command returns, so a request overrides its status: a lookup that returns
    // Done after its transfer was stopped still exits with 130.
    if (!TTransferInterrupt::requested())
        return status;
    TCliOutput::printError(QStringLiteral("vidorama-cli: interrupted"));
    return Interrupted;
}

} // namespace

int run(const QStringList &arguments)
{
    // The settings of the program folder come first; a --settings file is read over them below.
    TConfiguration settings;
    settings.setUpProgram(TProgramFolder::path());

    QStringList words = arguments;
    // Help is given only when it is the sole word: "dump --help" falls through to usage.
    if (words == QStringList{QStringLiteral("--help")} || words == QStringList{QStringLiteral("-h")}) {
        TCliOutput::printLine(helpText().toUtf8());
        return Done;
    }
    // The settings file also gives the layout of the grids, which a print follows.
    std::optional<TIniFile> layout;
    // Only the first --settings is taken; it may stand anywhere, and it and its value are removed
    // before the command is matched.
    const qsizetype option = words.indexOf(QStringLiteral("--settings"));
    if (option >= 0) {
        if (option + 1 >= words.size())
            return usage();
        // The settings are read, never written: the tool changes no preference of the program.
        TIniFile ini;
        QString error;
        const QString file = words.at(option + 1);
        if (!ini.load(file, &error)) {
            TCliOutput::printError(QStringLiteral("vidorama-cli: cannot read the settings file %1%2")
                                       .arg(file, error.isEmpty() ? QString() : QStringLiteral(": ") + error));
            return Usage;
        }
        settings.readFrom(ini);
        // Kept only after a successful load, so print gets a null layout when no settings file was
        // given.
        layout = std::move(ini);
        words.remove(option, 2);
    }

    // Commands are tried in order; dump, rewrite and search also need an exact word count, so
    // "rewrite IN" with two words ends in usage.
    if (words.size() == 2 && words.at(0) == QLatin1String("dump")) {
        TCliKind *kind = kindOrComplain(words.at(1));
        return kind ? kind->dump(words.at(1), settings) : int(Usage);
    }
    if (!words.isEmpty() && words.at(0) == QLatin1String("print"))
        return TPrintCli::run(words, settings, layout ? &*layout : nullptr);
    if (!words.isEmpty() && words.at(0) == QLatin1String("backup"))
        return backup(words, settings.programFolder);
    if (words.size() == 3 && words.at(0) == QLatin1String("rewrite")) {
        TCliKind *kind = kindOrComplain(words.at(1));
        return kind ? kind->rewrite(words.at(1), words.at(2), settings) : int(Usage);
    }
    // search accepts only the fixed order "search DB --criteria FILE".
    if (words.size() == 4 && words.at(0) == QLatin1String("search") && words.at(2) == QLatin1String("--criteria")) {
        TCliKind *kind = kindOrComplain(words.at(1));
        return kind ? kind->search(words.at(1), words.at(3), settings) : int(Usage);
    }
    if (!words.isEmpty() && words.at(0) == QLatin1String("export"))
        return TCliExchange::exportDatabase(words, settings);
    if (!words.isEmpty() && words.at(0) == QLatin1String("import"))
        return TCliExchange::importDatabase(words, settings, option >= 0);
    if (!words.isEmpty() && words.at(0) == QLatin1String("remind"))
        return interruptible([&] { return TRemindCli::run(words, settings, option >= 0); });
    if (!words.isEmpty() && words.at(0) == QLatin1String("lookup"))
        return interruptible([&] { return TLookupCli::run(words, settings); });
    return usage();
}

} // namespace TCliCommands
