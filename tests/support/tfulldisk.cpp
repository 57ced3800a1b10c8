/*
 * Lets tests run the command-line program on a nearly full disk without root rights. runCli writes
 * the given files into a work folder's "in" and runs the script under unshare, mapped to root in a
 * new user and mount namespace. The script mounts an 8 MiB memory file system on "disk", copies
 * the files onto it and fills it with .filler, then cuts `room` bytes off the filler. It then runs
 * the command with its output and status in "out", and copies the disk back out before the
 * namespace and its mount end. unavailableReason probes the same mount with a 64 KiB disk.
 */
#include "tfulldisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The disk holds 8 MiB. Its folder is mounted over an empty folder of the test, inside a mount
// namespace that ends with the run: the files are copied out before.
const char *const script = R"(set -e
disk=$1; in=$2; out=$3; room=$4; shift 4
mount -t tmpfs -o size=8m tmpfs "$disk"
cp -a "$in"/. "$disk"/
dd if=/dev/zero of="$disk/.filler" bs=4096 2>/dev/null || true
truncate -s "-$room" "$disk/.filler"
set +e
"$@" >"$out/.stdout" 2>"$out/.stderr"
echo $? >"$out/.status"
rm -f "$disk/.filler"
mkdir "$out/disk"
cp -a "$disk"/. "$out/disk"/
)";

// The arguments of unshare that run the shell script as root of a new user and mount namespace.
QStringList inNamespace(const QString &shellScript, const QStringList &arguments)
{
    // The trailing "sh" becomes the script's $0, so the given arguments start at $1.
    return QStringList{QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount"),
                       QStringLiteral("sh"), QStringLiteral("-c"), shellScript, QStringLiteral("sh")}
           + arguments;
}

} // namespace

namespace TFullDisk {

QString unavailableReason()
{
    QTemporaryDir folder;
    QProcess probe;
    probe.start(QStringLiteral("unshare"),
                inNamespace(QStringLiteral("mount -t tmpfs -o size=64k tmpfs \"$1\""), {folder.path()}));
    // A failed start means unshare itself cannot be launched, while a non-zero exit below means
    // the mount was refused; its error text is added to the reason.
    if (!probe.waitForStarted(10000))
        return QStringLiteral("the unshare tool cannot be run here");
    if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return QStringLiteral("this system refuses a memory file system in a user namespace: ")
               + QString::fromLocal8Bit(probe.readAllStandardError()).trimmed();
    return QString();
}

Run runCli(const QMap<QString, QByteArray> &files, qint64 room, const QStringList &arguments)
{
    Run run;
    QTemporaryDir work;
    const QString disk = work.filePath(QStringLiteral("disk"));
    const QString in = work.filePath(QStringLiteral("in"));
    const QString out = work.filePath(QStringLiteral("out"));
    // The three folders must exist before the mount and the copies in the script.
    for (const QString &folder : {disk, in, out})
        QDir().mkpath(folder);
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        QFile f(in + QLatin1Char('/') + file.key());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(file.value()) == file.value().size()) << f.fileName().toStdString();
    }
    QStringList command{QStringLiteral(VR_CLI_PATH)};
    for (const QString &argument : arguments)
        command.append(QString(argument).replace(QStringLiteral("{disk}/"), disk + QLatin1Char('/')));
    QProcess process;
    process.start(QStringLiteral("unshare"),
                  inNamespace(QString::fromLatin1(script), QStringList{disk, in, out, QString::number(room)} + command));
    // After a timeout the process is killed and an empty Run is returned.
    if (!process.waitForFinished(120000)) {
        ADD_FAILURE() << "the command on the small disk did not end within two minutes";
        process.kill();
        process.waitForFinished(5000);
        return run;
    }
    // The script turns off set -e before the command, so a non-zero exit here can only come from
    // preparing the disk: mount, copy, fill or truncate.
    EXPECT_EQ(process.exitCode(), 0) << "the small disk could not be prepared: "
                                     << process.readAllStandardError().toStdString();
    const auto read = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The command's own exit code comes from the .status file the script wrote.
    run.cli.exitCode = read(out + QStringLiteral("/.status")).trimmed().toInt();
    for (const QByteArray &line : read(out + QStringLiteral("/.stdout")).split('\n')) {
        if (!line.isEmpty())
            run.cli.lines.append(line);
    }
    run.cli.errors = QString::fromUtf8(read(out + QStringLiteral("/.stderr")));
    const QDir left(out + QStringLiteral("/disk"));
    // Hidden files are listed too, so dot-files left by the program come back; the filler was
    // removed before the copy.
    for (const QString &name : left.entryList(QDir::Files | QDir::Hidden))
        run.files.insert(name, read(left.filePath(name)));
    return run;
}

} // namespace TFullDisk
