#include "tconfiguration.h"
#include "tfixtures.h"
#include "tlinescrambler.h"
#include "trecordlinereader.h"
#include "tscrambledlinereader.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// A file of scrambled lines with the given line breaks; `lineStarts` receives the offset of each.
QByteArray scrambledFile(const QList<QByteArray> &lines, const QList<QByteArray> &breaks,
                         QList<qint64> *lineStarts = nullptr)
{
    QByteArray file;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lineStarts)
            lineStarts->append(file.size());
        file += ScrambleLine(lines[i]);
        file += breaks[i % breaks.size()];
    }
    return file;
}

class ScrambledLineReaderTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString write(const QByteArray &bytes)
    {
        const QString path = dir.filePath(QStringLiteral("lines.fil"));
        TFixtures::writeBytes(path, bytes);
        return path;
    }

    QTemporaryDir dir;
};

// The reader takes the file block by block: lines, CR LF pairs and escape pairs cut by the end of
// a block must read as when the whole file is in one block.
TEST_F(ScrambledLineReaderTest, LinesReadTheSameWhateverTheBlockSize)
{
    const QByteArray longLine(1000, 'x');
    const QList<QByteArray> lines = {"VIDO'RAMA - Format de fichier 7.0", "", "\xE8" "Dupont", "a", longLine,
                                     "", "\x01\x02 \x1F", "fin"};
    const struct
    {
        const char *name;
        QList<QByteArray> breaks;
    } cases[] = {
        {"CR LF", {"\r\n"}},
        {"LF", {"\n"}},
        {"CR", {"\r"}},
        {"mixed", {"\r\n", "\r", "\n", "\r\n"}},
    };
    for (const auto &c : cases) {
        const QString path = write(scrambledFile(lines, c.breaks));
        for (const qsizetype block : {2, 3, 5, 7, 64, 256 * 1024}) {
            SCOPED_TRACE(testing::Message() << c.name << ", block " << block);
            TScrambledLineReader reader(block);
            ASSERT_TRUE(reader.open(path, nullptr));
            for (const QByteArray &expected : lines) {
                ASSERT_FALSE(reader.atEnd());
                ASSERT_EQ(reader.next().toByteArray(), expected);
            }
            EXPECT_TRUE(reader.atEnd());
            EXPECT_FALSE(reader.pastEnd());
            EXPECT_TRUE(reader.next().isEmpty());
            EXPECT_TRUE(reader.pastEnd());
            EXPECT_FALSE(reader.failed());
        }
    }
}

TEST_F(ScrambledLineReaderTest, ALastLineWithoutBreakAndAFinalLoneCrAreLines)
{
    for (const QByteArray &ending : {QByteArray(), QByteArray("\r")}) {
        const QString path = write(ScrambleLine("un") + "\r\n" + ScrambleLine("deux") + ending);
        for (const qsizetype block : {2, 5, 1024}) {
            SCOPED_TRACE(block);
            TScrambledLineReader reader(block);
            ASSERT_TRUE(reader.open(path, nullptr));
            EXPECT_EQ(reader.next().toByteArray(), "un");
            EXPECT_EQ(reader.next().toByteArray(), "deux");
            EXPECT_TRUE(reader.atEnd());
        }
    }
}

// A second reader of a file starts where a line starts: at the offset itself when a line starts
// there, else at the next line (a CR LF pair is one break, never a CR and then an empty line).
TEST_F(ScrambledLineReaderTest, SeekGoesToTheFirstLineStartingAtOrAfterTheOffset)
{
    const QList<QByteArray> lines = {"premier", "", "deuxième", "x", "", "troisième ligne", "fin"};
    QList<qint64> starts;
    const QByteArray bytes = scrambledFile(lines, {"\r\n", "\n", "\r", "\r\n"}, &starts);
    const QString path = write(bytes);
    for (const qsizetype block : {3, 1024}) {
        for (qint64 offset = 0; offset <= bytes.size(); ++offset) {
            SCOPED_TRACE(testing::Message() << "block " << block << ", offset " << offset);
            const auto first = std::lower_bound(starts.begin(), starts.end(), offset);
            TScrambledLineReader reader(block);
            ASSERT_TRUE(reader.open(path, nullptr));
            ASSERT_TRUE(reader.seek(offset));
            if (first == starts.end()) {
                EXPECT_TRUE(reader.atEnd());
                continue;
            }
            EXPECT_EQ(reader.position(), *first);
            for (qsizetype i = first - starts.begin(); i < lines.size(); ++i) {
                EXPECT_EQ(reader.position(), starts[i]);
                ASSERT_EQ(reader.next().toByteArray(), lines[i]);
            }
            EXPECT_TRUE(reader.atEnd());
        }
    }
}

TEST_F(ScrambledLineReaderTest, AFileThatCannotBeOpenedGivesTheSystemsMessage)
{
    TScrambledLineReader reader;
    QString error;
    EXPECT_FALSE(reader.open(dir.filePath(QStringLiteral("none.fil")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(reader.atEnd());
    EXPECT_TRUE(reader.next().isEmpty());
}

// Short texts are shared between the records that hold them; a text read as it is and the same
// bytes read repaired must stay two texts.
TEST_F(ScrambledLineReaderTest, SharedTextsKeepPlainAndRepairedApart)
{
    const QByteArray oem = "Caf\x82";
    QList<QByteArray> lines;
    for (int i = 0; i < 4; ++i)
        lines << oem << oem << "Acteur";
    const QString path = write(scrambledFile(lines, {"\r\n"}));
    TScrambledLineReader reader;
    ASSERT_TRUE(reader.open(path, nullptr));
    TConfiguration settings;
    TRecordLineReader in(reader, settings);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(in.plain(), QStringView(u"Caf\u201A"));
        EXPECT_EQ(in.repaired(), QStringLiteral("Café"));
        EXPECT_EQ(in.plain(), QStringLiteral("Acteur"));
    }
}

TEST_F(ScrambledLineReaderTest, NumberLinesReadLikeTrimmedIntegers)
{
    const struct
    {
        QByteArray line;
        int count;   // a list's count: 0 when unreadable or negative
        int color;   // a colour: the fallback 7 when unreadable
        bool flag;
    } cases[] = {
        {"12", 12, 12, true},       {" 12 ", 12, 12, true},   {"-3", 0, -3, true},
        {"007", 7, 7, true},        {"+5", 5, 5, true},       {"0", 0, 0, false},
        {"123456789", 123456789, 123456789, true},            {"2147483647", 2147483647, 2147483647, true},
        {"9999999999", 0, 7, false}, {"-", 0, 7, false},      {"", 0, 7, false},
        {"1a", 0, 7, false},        {"True", 0, 7, true},     {"-0", 0, 0, false},
    };
    QList<QByteArray> lines;
    for (const auto &c : cases)
        lines << c.line << c.line << c.line;
    const QString path = write(scrambledFile(lines, {"\r\n"}));
    TScrambledLineReader reader;
    ASSERT_TRUE(reader.open(path, nullptr));
    TConfiguration settings;
    TRecordLineReader in(reader, settings);
    for (const auto &c : cases) {
        EXPECT_EQ(in.count(), c.count) << c.line.constData();
        EXPECT_EQ(in.color(7), c.color) << c.line.constData();
        EXPECT_EQ(in.boolean(), c.flag) << c.line.constData();
    }
}

} // namespace
