#include "tlinescrambler.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <cstring>
#include <memory>

TEST(LineScrambler, PinnedBytes)
{
    // "Oui": 'O' XOR 0xF0 is 0xBF; the next key gives 'u' XOR 0x77 = 0x02, which is escaped, and the
    // key then moves on with the plain 'u'.
    const struct
    {
        const char *plain;
        QByteArray stored;
    } cases[] = {{"Oui", QByteArray::fromHex("bf2075aa")},
                 {"Film", QByteArray::fromHex("b65ea0d4")},
                 {"Titre", QByteArray::fromHex("a4d052207277")},
                 {"10/20", QByteArray::fromHex("c191a35f32")},
                 {"", QByteArray()}};
    for (const auto &c : cases) {
        EXPECT_EQ(ScrambleLine(c.plain), c.stored) << c.plain;
        EXPECT_EQ(UnscrambleLine(c.stored), QByteArray(c.plain)) << c.plain;
    }
}

TEST(LineScrambler, EveryPrintableByteRoundTripsWithoutLowBytesOutsideEscapes)
{
    QByteArray plain;
    for (int b = 33; b < 256; ++b)
        plain.append(char(b));
    for (int shift = 0; shift < 4; ++shift) {
        const QByteArray line = plain.mid(shift).append(plain.left(shift));
        const QByteArray stored = ScrambleLine(line);
        EXPECT_EQ(UnscrambleLine(stored), line);
        // Outside an escape pair no byte is 32 or less, so no line break can appear.
        for (qsizetype i = 0; i < stored.size(); ++i) {
            if (stored.at(i) == ' ')
                ++i;
            else
                EXPECT_GT(static_cast<unsigned char>(stored.at(i)), 32) << i;
        }
    }
}

TEST(LineScrambler, RandomLinesOfAnyBytesRoundTrip)
{
    QRandomGenerator random(61487);
    for (int round = 0; round < 500; ++round) {
        QByteArray plain(random.bounded(0, 80), Qt::Uninitialized);
        for (char &b : plain)
            b = char(random.bounded(0, 256));
        const QByteArray stored = ScrambleLine(plain);
        ASSERT_EQ(UnscrambleLine(stored), plain) << plain.toHex().constData();

        QByteArray buffer("prefix");
        appendScrambledLine(plain, buffer);
        ASSERT_EQ(buffer, QByteArray("prefix").append(stored));
        ASSERT_EQ(unscrambleInPlace(buffer.data() + 6, stored.size()), plain.size());
        ASSERT_EQ(buffer.mid(6, plain.size()), plain);
    }
}

TEST(LineScrambler, EscapeRule)
{
    // Each byte is chosen so that its scrambled value would be 32 or less: it is stored as a space
    // followed by the plain byte itself.
    const QByteArray plain = QByteArray::fromHex("f0"); // 0xF0 XOR 0xF0 = 0
    EXPECT_EQ(ScrambleLine(plain), QByteArray::fromHex("20f0"));
    EXPECT_EQ(ScrambleLine(QByteArray::fromHex("d0")), QByteArray::fromHex("20d0")); // 0xD0 XOR 0xF0 = 32
    EXPECT_EQ(ScrambleLine(QByteArray::fromHex("cf")), QByteArray::fromHex("3f"));   // 63 is kept
}

TEST(LineScrambler, DamagedLinesNeverReadPastTheEnd)
{
    // A lone escape space at the end (the escaped byte was a line break, or the line was cut) is
    // dropped; the bytes before it still come back.
    const QByteArray stored = ScrambleLine("Oui").append(' ');
    EXPECT_EQ(UnscrambleLine(stored), QByteArray("Oui"));
    EXPECT_EQ(UnscrambleLine(" "), QByteArray());

    QRandomGenerator random(38209);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes(random.bounded(0, 30), Qt::Uninitialized);
        for (char &b : bytes)
            b = random.bounded(0, 3) == 0 ? ' ' : char(random.bounded(0, 256));
        const qsizetype length = bytes.size();
        // A heap copy of the exact size lets the address sanitizer catch a read past the end.
        std::unique_ptr<char[]> copy(new char[length ? length : 1]);
        std::memcpy(copy.get(), bytes.constData(), length);
        const qsizetype plain = unscrambleInPlace(copy.get(), length);
        ASSERT_LE(plain, length);
        ASSERT_EQ(UnscrambleLine(bytes), QByteArray(copy.get(), plain));
    }
}
