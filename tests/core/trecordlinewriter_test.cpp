/*
 * Checks that the record line writer turns each kind of field into scrambled lines ending in CR
 * LF, by unscrambling what it collected and comparing with the expected plain lines. A table of
 * cases drives a fresh writer for each case through a std::function, then compares its takeLines
 * output. A second test feeds the same calls to a writer bound to a QBuffer and to one kept in
 * memory. After flush, the buffer must hold exactly the bytes the memory writer collected.
 */
#include "tlinescrambler.h"
#include "trecordlinewriter.h"

#include <QBuffer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The plain bytes of each line the writer collected.
QList<QByteArray> plainLines(const QByteArray &lines)
{
    QList<QByteArray> plain;
    // Splitting on LF gives one piece per line plus the piece after the last LF, which is empty
    // when every line ends with a break; "a\r\nb\r\n" splits into "a\r", "b\r", "".
    QList<QByteArray> stored = lines.split('\n');
    EXPECT_TRUE(stored.takeLast().isEmpty()) << "every line ends with CR LF";
    for (const QByteArray &line : stored) {
        EXPECT_TRUE(line.endsWith('\r'));
        // chopped(1) drops the CR so only the scrambled payload reaches UnscrambleLine.
        plain.append(UnscrambleLine(QByteArrayView(line).chopped(1)));
    }
    return plain;
}

TEST(RecordLineWriterTest, EachKindOfFieldGivesItsLines)
{
    const auto q = [](const char *utf8) { return QString::fromUtf8(utf8); };
    const struct
    {
        const char *what;
        std::function<void(TRecordLineWriter &)> write;
        QList<QByteArray> lines;
    } cases[] = {
        {"one line, breaks become spaces", [&](TRecordLineWriter &w) { w.singleLine(q("a\r\nb\rc\nd|\r\r\n|\n\r")); },
         {"a b c d|  |  "}},
        {"a line keeps its breaks", [&](TRecordLineWriter &w) { w.line(q("a\tb")); }, {"a\tb"}},
        {"Windows-1252 bytes, '?' for the rest (a surrogate pair is one character)",
         [&](TRecordLineWriter &w) { w.line(q("€ é ’ 😀 Ā")); }, {"\x80 \xE9 \x92 ? ?"}},
        {"repaired fields write plain look-alikes",
         [&](TRecordLineWriter &w) { w.repairedLine(q("L’Œuvre — 5 € ™ é\r\nž")); },
         {"L'OEuvre - 5 EUR (TM) \xE9 \x9E"}},
        {"multi-line text: count, then the lines; a final break gives an empty last line",
         [&](TRecordLineWriter &w) { w.multiLine(q("un\r\n\r\ndeux\rtrois\n")); },
         {"5", "un", "", "deux", "trois", ""}},
        {"a text that is one line break", [&](TRecordLineWriter &w) { w.multiLine(q("\r\n")); }, {"2", "", ""}},
        {"no final break, no empty line", [&](TRecordLineWriter &w) { w.multiLine(q("un\r\ndeux")); },
         {"2", "un", "deux"}},
        {"empty multi-line text", [&](TRecordLineWriter &w) { w.multiLine(QString()); }, {"0"}},
        {"repaired multi-line text", [&](TRecordLineWriter &w) { w.repairedMultiLine(q("“a”\r\n…")); },
         {"2", "\"a\"", "..."}},
        {"list items are one-line fields", [&](TRecordLineWriter &w) { w.list({q("x\ny"), QString()}); },
         {"2", "x y", ""}},
        {"numbers and flags",
         [&](TRecordLineWriter &w) {
             w.number(-12);
             w.number(0);
             w.boolean(true);
             w.boolean(false);
             w.yesNo(true);
             w.yesNo(false);
         },
         {"-12", "0", "-1", "0", "O", "N"}},
    };
    // Each case gets its own writer, so lines left by one case cannot appear in the next.
    for (const auto &c : cases) {
        TRecordLineWriter writer;
        c.write(writer);
        EXPECT_EQ(plainLines(writer.takeLines()), c.lines) << c.what;
    }
}

TEST(RecordLineWriterTest, BlocksGoToTheFileAsTheyFill)
{
    // Over 4 MB of lines, some long, cross several blocks; the file gets them all, in order.
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    TRecordLineWriter toFile(file);
    TRecordLineWriter inMemory;
    // Each 'é' is one Windows-1252 byte, so the 40 long lines alone give 12,000,000 plain bytes,
    // well past the 8 MiB checked below.
    const QString longText(300000, QChar(u'é'));
    for (int i = 0; i < 40; ++i) {
        for (TRecordLineWriter *w : {&toFile, &inMemory}) {
            w->line(longText);
            w->number(i);
            // Both writers receive the same appended bytes, so the comparison holds whatever the
            // writer does with them; it checks only that their place in the stream is kept.
            w->append("prepared\r\n");
        }
    }
    // Blocks that are not yet full stay in the writer until flush, so the buffer is read only
    // after it succeeds.
    ASSERT_TRUE(toFile.flush());
    const QByteArray expected = inMemory.takeLines();
    EXPECT_GT(expected.size(), 8 << 20);
    EXPECT_EQ(file.data(), expected);
    // takeLines hands over and empties what was collected, so a second call yields nothing.
    EXPECT_TRUE(inMemory.takeLines().isEmpty());
}

} // namespace
