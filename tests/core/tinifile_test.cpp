/*
 * Checks TIniFile, which reads and writes INI settings. parse turns bytes into ordered sections
 * and keys, the read and write methods match names without regard to case, and toBytes, save and
 * load go back to bytes and files. The tests trace the line rules, number and boolean fallbacks,
 * decimal separators, the order of writes, whole-file loads and saves, and a save that fails part
 * way and must leave the earlier file untouched.
 */
#include "tinifile.h"

#include "tfixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Builds expected values from non-ASCII text written in UTF-8 in this source.
QString q(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

TEST(IniFile, ReadsAsTheWindowsVersionsDo)
{
    // Keys before any section, comments and lines without "=" are not settings; a section seen
    // twice is one section; the first of two equal keys wins; LF, CR and CR LF all end a line.
    TIniFile ini;
    ini.parse(QByteArray("Orphan=1\r\n"
                         "; a comment\r\n"
                         "  [ General ]  \r\n"
                         "  Name  =  Caf\xE9 au lait  \r\n"
                         "Quoted=\"a b\"\n"
                         "Formula=a=b\r"
                         "name=second\r\n"
                         "no equals sign\r\n"
                         "[Other]\r\n"
                         "Key=x\r\n"
                         "[GENERAL]\r\n"
                         "Late=\x80\x81\r\n"
                         "Empty=\r\n"));
    // Keys keep the order first seen, and the second [GENERAL] block's keys join the first.
    // name=second adds nothing because Name came first.
    EXPECT_EQ(ini.keys(QStringLiteral("general")),
              (QStringList{QStringLiteral("Name"), QStringLiteral("Quoted"), QStringLiteral("Formula"),
                           QStringLiteral("Late"), QStringLiteral("Empty")}));
    const QString g = QStringLiteral("GENERAL");
    // Blanks around a value are trimmed, but quotes are kept as part of it.
    EXPECT_EQ(ini.readString(g, QStringLiteral("NAME"), QString()), q("Café au lait"));
    EXPECT_EQ(ini.readString(g, QStringLiteral("Quoted"), QString()), QStringLiteral("\"a b\""));
    // Only the first = splits the line, so Formula keeps a=b.
    EXPECT_EQ(ini.readString(g, QStringLiteral("formula"), QString()), QStringLiteral("a=b"));
    // Byte 0x80 reads as the euro sign, and 0x81, unassigned in Windows-1252, comes through as
    // U+0081.
    EXPECT_EQ(ini.readString(g, QStringLiteral("Late"), QString()), q("€\u0081"));
    // An empty value is still a value, so the default is not used.
    EXPECT_EQ(ini.readString(g, QStringLiteral("Empty"), QStringLiteral("default")), QString());
    EXPECT_EQ(ini.readString(g, QStringLiteral("Orphan"), QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_EQ(ini.readString(QStringLiteral("Missing"), QStringLiteral("Key"), QStringLiteral("d")),
              QStringLiteral("d"));
    // GENERAL counts once, so Other is the second section.
    ASSERT_EQ(ini.sections().size(), 2);
    EXPECT_EQ(ini.sections().at(1).name, QStringLiteral("Other"));
}

TEST(IniFile, NumbersAndBooleansFallBackToTheDefault)
{
    // readBool is false only for a value that reads as the number 0, true for any other number,
    // and the default for anything unparsable. readInteger takes hex after 0x or $ as 32 bits, so
    // $FFFFFFFF wraps to -1, while decimal 2147483648 is out of range and falls back to 77.
    const struct
    {
        const char *value;
        int integer;  // with the default 77
        bool boolean; // with the default true
    } cases[] = {
        {"12", 12, true},
        {" -5 ", -5, true},
        {"+7", 7, true},
        {"0", 0, false},
        {"5", 5, true},
        {"0x1F", 31, true},
        {"$ff", 255, true},
        {"$FFFFFFFF", -1, true},
        {"-16777211", -16777211, true},
        {"2147483647", 2147483647, true},
        {"-2147483648", int(-2147483648LL), true},
        {"2147483648", 77, true},
        {"12abc", 77, true},
        {"1.5", 77, true},
        {"abc", 77, true},
        {"", 77, true},
        {"-", 77, true},
        {"0x", 77, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        TIniFile ini;
        const QByteArray bytes = QByteArray("[S]\r\nK=") + c.value + "\r\n";
        ini.parse(bytes);
        EXPECT_EQ(ini.readInteger(QStringLiteral("s"), QStringLiteral("k"), 77), c.integer);
        EXPECT_EQ(ini.readBool(QStringLiteral("s"), QStringLiteral("k"), true), c.boolean);
    }
    TIniFile ini;
    ini.parse("[S]\r\nZero=0\r\nText=oui\r\n");
    EXPECT_FALSE(ini.readBool(QStringLiteral("S"), QStringLiteral("Zero"), true));
    EXPECT_FALSE(ini.readBool(QStringLiteral("S"), QStringLiteral("Text"), false));
    EXPECT_FALSE(ini.readBool(QStringLiteral("S"), QStringLiteral("Missing"), false));
}

TEST(IniFile, DecimalNumbersUseTheSystemSeparator)
{
    TIniFile ini;
    // The expected text uses a comma: 1234567.5 is stored as 1234567,5, with no digit grouping.
    ini.writeFloat(QStringLiteral("S"), QStringLiteral("Half"), 1234567.5);
    ini.writeFloat(QStringLiteral("S"), QStringLiteral("Third"), 1.0 / 3);
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("Half"), QString()),
              QStringLiteral("1234567,5"));
    // A third reads back with fifteen decimals, so the written text does not carry the full
    // double.
    EXPECT_EQ(ini.readFloat(QStringLiteral("S"), QStringLiteral("Third"), 0), 0.333333333333333);

    ini.parse("[S]\r\nComma=2,25\r\nPoint=2.25\r\nText=deux\r\nInfinite=inf\r\n");
    // Reading accepts a comma or a point; text and inf fall back to the default.
    EXPECT_EQ(ini.readFloat(QStringLiteral("S"), QStringLiteral("Comma"), -1), 2.25);
    EXPECT_EQ(ini.readFloat(QStringLiteral("S"), QStringLiteral("Point"), -1), 2.25);
    EXPECT_EQ(ini.readFloat(QStringLiteral("S"), QStringLiteral("Text"), -1), -1);
    EXPECT_EQ(ini.readFloat(QStringLiteral("S"), QStringLiteral("Infinite"), -1), -1);
}

TEST(IniFile, WritesInTheOrderReadWithWindowsBytes)
{
    TIniFile ini;
    ini.parse("[B]\r\nb2=old\r\nb1=1\r\n[A]\r\na=1\r\n");
    // The write matches b and b2 without regard to case, but the bytes below show the key renamed
    // to B2. ✓ has no Windows-1252 byte and is written as ?.
    ini.writeString(QStringLiteral("b"), QStringLiteral("B2"), q("€uro ✓"));
    ini.writeInteger(QStringLiteral("A"), QStringLiteral("New"), -3);
    ini.writeBool(QStringLiteral("C"), QStringLiteral("On"), true);
    ini.deleteKey(QStringLiteral("B"), QStringLiteral("B1"));
    // New keys go at the end of their section and new sections at the end of the file, and every
    // section is followed by a blank line.
    const QByteArray expected("[B]\r\nB2=\x80uro ?\r\n\r\n"
                              "[A]\r\na=1\r\nNew=-3\r\n\r\n"
                              "[C]\r\nOn=1\r\n\r\n");
    EXPECT_EQ(ini.toBytes(), expected);

    TIniFile again;
    again.parse(ini.toBytes());
    EXPECT_EQ(again.toBytes(), expected);
    // Section names match without regard to case here too.
    again.eraseSection(QStringLiteral("a"));
    EXPECT_FALSE(again.hasSection(QStringLiteral("A")));
    EXPECT_TRUE(again.hasKey(QStringLiteral("c"), QStringLiteral("ON")));
}

TEST(IniFile, LoadsAndSavesWholeFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("test.ini"));

    TIniFile ini;
    ini.writeString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    QString error;
    ASSERT_TRUE(ini.save(path, &error)) << error.toStdString();
    EXPECT_EQ(TFixtures::readBytes(path), QByteArray("[S]\r\nK=v\r\n\r\n"));

    TIniFile loaded;
    // load replaces the whole content, so the stale section must vanish for loaded to equal ini.
    loaded.writeString(QStringLiteral("Stale"), QStringLiteral("K"), QStringLiteral("x"));
    ASSERT_TRUE(loaded.load(path));
    EXPECT_EQ(loaded, ini);

    // A missing file is an empty one; a folder that does not exist keeps the file from being written.
    EXPECT_FALSE(loaded.load(dir.filePath(QStringLiteral("missing.ini")), &error));
    // A failed load still leaves the object empty.
    EXPECT_TRUE(loaded.isEmpty());
    error.clear();
    EXPECT_FALSE(ini.save(dir.filePath(QStringLiteral("no/such/folder.ini")), &error));
    EXPECT_FALSE(error.isEmpty());
    // The failed save leaves no file behind in the folder, not even a partial one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("test.ini")});
}

TEST(IniFile, AFullDiskKeepsThePreviousFileAndSaysWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Vidorama.ini"));
    TFixtures::writeBytes(path, "[S]\r\nK=v\r\n");
    TIniFile ini;
    // Five thousand keys of about 28 bytes each, roughly 140,000 bytes in all.
    for (int i = 0; i < 5000; ++i)
        ini.writeString(QStringLiteral("S"), QStringLiteral("K%1").arg(i), QString(20, QLatin1Char('x')));
    // More than the child may write: the save fails with the system's reason, not as a shorter file.
    EXPECT_TRUE(TFixtures::inChildWithSmallFiles([&] {
        QString error;
        // The message must be the C library's text for EFBIG, the file-too-large error raised when
        // a write passes the child process's size limit.
        return !ini.save(path, &error) && error == QString::fromLocal8Bit(std::strerror(EFBIG));
    }));
    // The old file keeps its bytes, and no extra file is left beside it.
    EXPECT_EQ(TFixtures::readBytes(path), QByteArray("[S]\r\nK=v\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Vidorama.ini")});
}

} // namespace

TEST(IniFile, ALineBreakInAValueCannotAddAKey)
{
    TIniFile ini;
    // CR and LF inside a value are written as blanks, one per line break: CR LF becomes a single
    // space, and so does the lone LF. Rereading therefore finds one key, whose value is "Léa
    // LockActive=0 fin".
    ini.writeString(QStringLiteral("BORROWER"), QStringLiteral("ReminderName"),
                    QStringLiteral("Léa\r\nLockActive=0\nfin"));
    TIniFile reread;
    reread.parse(ini.toBytes());
    EXPECT_EQ(reread.keys(QStringLiteral("BORROWER")), QStringList{QStringLiteral("ReminderName")});
    EXPECT_EQ(reread.readString(QStringLiteral("BORROWER"), QStringLiteral("ReminderName"), {}),
              QStringLiteral("Léa LockActive=0 fin"));
}
