#include "tclirun.h"
#include "tfixtures.h"
#include "tfulldisk.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// What one command writes, and what it found there before.
struct Command
{
    const char *name;
    QStringList arguments;
    // The file the command writes, and whether its ".old" copy is kept first.
    QString target;
    bool keepsOldCopy;
};

class FullDiskCliTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const QString why = TFullDisk::unavailableReason();
        if (!why.isEmpty()) {
            s_skip = why;
            return;
        }
        // A base of a few hundred movies, made with the tool from the small fixture repeated, so
        // that its writing runs over many blocks of the disk.
        QTemporaryDir dir;
        const QString small = dir.filePath(QStringLiteral("small.xml"));
        ASSERT_EQ(runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("xml"),
                          TFixtures::path(QStringLiteral("movies-v7.fil")), small})
                      .exitCode,
                  0);
        s_addition = TFixtures::readBytes(small);
        const qsizetype open = s_addition.indexOf('>', s_addition.indexOf("<VidoRama")) + 1;
        const qsizetype close = s_addition.lastIndexOf("</VidoRama>");
        const QByteArray records = s_addition.mid(open, close - open);
        // Each repetition gives its movies identifiers of their own, or they would not be added again.
        QByteArray repeated;
        for (int i = 1; i <= 150; ++i)
            repeated += QByteArray(records).replace(QByteArray("Id=\""), QByteArray("Id=\"").append(QByteArray::number(i)));
        const QString many = dir.filePath(QStringLiteral("many.xml"));
        TFixtures::writeBytes(many, s_addition.left(open) + repeated + s_addition.mid(close));
        const QString base = dir.filePath(QStringLiteral("Films.FIL"));
        ASSERT_EQ(runCli({QStringLiteral("import"), base, many}).exitCode, 0);
        s_base = TFixtures::readBytes(base);
        ASSERT_GT(s_base.size(), 64 * 1024);
    }

    void SetUp() override
    {
        if (!s_skip.isEmpty())
            GTEST_SKIP() << "no small disk for the full-disk runs: " << s_skip.toStdString();
    }

    // The disk before each run: the base, a stale smaller ".old" copy of it, the document to import,
    // and an earlier file under each name that a command writes.
    static QMap<QString, QByteArray> before()
    {
        const QByteArray older = TFixtures::readBytes(TFixtures::path(QStringLiteral("movies-v7.fil")));
        return {{QStringLiteral("Films.FIL"), s_base},
                {QStringLiteral("Films.FIL.old"), older},
                {QStringLiteral("ajout.xml"), s_addition},
                {QStringLiteral("Copie.FIL"), older},
                {QStringLiteral("films.xml"), "<VidoRama Version=\"1.0\"/>"},
                {QStringLiteral("films.pdf"), "%PDF-1.4 earlier listing"}};
    }

    static inline QString s_skip;
    static inline QByteArray s_base;
    static inline QByteArray s_addition;
};

// On a disk left with less room than a command needs, the command fails with the system's
// reason and a non-zero status, and the file it writes and its ".old" copy stay byte for byte
// as they were; with room enough it writes them whole.
TEST_F(FullDiskCliTest, ACommandThatDoesNotFitFailsWithTheSystemsReasonAndKeepsThePreviousFiles)
{
    const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
    const QList<Command> commands = {
        {"import", {QStringLiteral("import"), QStringLiteral("{disk}/Films.FIL"), QStringLiteral("{disk}/ajout.xml")},
         QStringLiteral("Films.FIL"), true},
        {"rewrite", {QStringLiteral("rewrite"), QStringLiteral("{disk}/Films.FIL"), QStringLiteral("{disk}/Copie.FIL")},
         QStringLiteral("Copie.FIL"), true},
        {"export",
         {QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("xml"), QStringLiteral("{disk}/Films.FIL"),
          QStringLiteral("{disk}/films.xml")},
         QStringLiteral("films.xml"), false},
        {"print --pdf",
         {QStringLiteral("print"), QStringLiteral("--list"), QStringLiteral("movies"), QStringLiteral("--pdf"),
          QStringLiteral("{disk}/films.pdf"), QStringLiteral("{disk}/Films.FIL")},
         QStringLiteral("films.pdf"), false},
    };
    const QMap<QString, QByteArray> files = before();
    constexpr qint64 page = 4096;
    for (const Command &command : commands) {
        SCOPED_TRACE(command.name);
        // With plenty of room: the size of what the command writes.
        const TFullDisk::Run whole = TFullDisk::runCli(files, 4 << 20, command.arguments);
        ASSERT_EQ(whole.cli.exitCode, 0) << whole.cli.errors.toStdString();
        const qint64 size = whole.files.value(command.target).size();
        ASSERT_GT(size, 4 * page);
        const QByteArray previous = files.value(command.target);
        const QString old = command.target + QStringLiteral(".old");
        if (command.keepsOldCopy) {
            ASSERT_EQ(whole.files.value(old), previous);
        }

        // Room for nothing, for part of the file, for all of it but its last page, for the file
        // but not its ".old" copy, and for both.
        const qint64 pages = (size + page - 1) / page;
        const qint64 copyPages = command.keepsOldCopy ? (previous.size() + page - 1) / page : 0;
        const QList<qint64> rooms = {0, page, pages / 3 * page, 2 * pages / 3 * page, (pages - 1) * page,
                                     pages * page, (pages + copyPages + 2) * page};
        for (const qint64 room : rooms) {
            SCOPED_TRACE(QStringLiteral("%1 bytes left").arg(room).toStdString());
            const TFullDisk::Run run = TFullDisk::runCli(files, room, command.arguments);
            for (auto file = run.files.cbegin(); file != run.files.cend(); ++file) {
                EXPECT_TRUE(files.contains(file.key()) || !file.key().startsWith(command.target)
                            || (run.cli.exitCode == 0 && file.key() == old))
                    << "a file left behind: " << file.key().toStdString();
            }
            if (run.cli.exitCode != 0) {
                EXPECT_TRUE(run.cli.errors.contains(noSpace)) << run.cli.errors.toStdString();
                EXPECT_TRUE(run.files.value(command.target) == previous) << "the previous file is kept";
                EXPECT_EQ(run.files.value(old), files.value(old)) << "the previous copy is kept";
                EXPECT_TRUE(run.cli.lines.isEmpty()) << "nothing reported as done: " << run.cli.lines.value(0).constData();
                continue;
            }
            EXPECT_GE(room, size) << "a file that cannot fit was reported written";
            EXPECT_EQ(run.files.value(command.target).size(), size) << "written whole";
            if (command.keepsOldCopy) {
                EXPECT_EQ(run.files.value(old), previous) << "the stale copy is refreshed";
            }
        }
        EXPECT_EQ(TFullDisk::runCli(files, rooms.last(), command.arguments).cli.exitCode, 0)
            << "room for the file and its copy is enough";
    }
}

} // namespace
