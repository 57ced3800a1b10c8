#include "tcodec.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

TEST(Codec, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // Long enough for the eight-byte path, with the special bytes at every alignment.
    const QByteArray bytes = all + all.mid(1) + all.mid(3);
    const QString text = TCodec::decode(bytes);
    EXPECT_EQ(text.size(), bytes.size());
    EXPECT_EQ(TCodec::encode(text), bytes);
}

TEST(Codec, CodePageCharacters)
{
    const struct
    {
        unsigned char byte;
        char16_t unicode;
    } cases[] = {{0x41, u'A'},   {0x80, 0x20AC}, {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F},
                 {0x90, 0x0090}, {0x92, 0x2019}, {0x9C, 0x0153}, {0x9D, 0x009D}, {0x9F, 0x0178},
                 {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF}};
    for (const auto &c : cases) {
        const QByteArray byte(1, char(c.byte));
        EXPECT_EQ(TCodec::decode(byte), QString(QChar(c.unicode))) << int(c.byte);
        EXPECT_EQ(TCodec::encode(QString(QChar(c.unicode))), byte) << int(c.byte);
    }
}

TEST(Codec, CharactersWithoutAByteBecomeOneQuestionMarkEach)
{
    // U+0080 and U+009F have no byte in this code page (their bytes mean € and Ÿ).
    const QString text = QStringLiteral("Le cœur \u0080\u009F \u4E2D\u6587 \U0001F3AC fin, été 2024 …");
    EXPECT_EQ(TCodec::encode(text), QByteArray("Le c\x9C"
                                               "ur ?? ?? ? fin, \xE9t\xE9 2024 \x85"));
    // A lone surrogate has no byte either, and does not swallow the character after it.
    EXPECT_EQ(TCodec::encode(QString(QString(QChar(0xD83C)) + u"abcdefgh")), QByteArray("?abcdefgh"));
    EXPECT_EQ(TCodec::encode(QString(u"abc" + QString(QChar(0xDFAC)))), QByteArray("abc?"));
}

TEST(Codec, RandomTextsRoundTrip)
{
    QRandomGenerator random(1252);
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes(random.bounded(0, 40), Qt::Uninitialized);
        for (char &b : bytes)
            b = char(random.bounded(0, 4) == 0 ? random.bounded(128, 256) : random.bounded(32, 128));
        const QString text = TCodec::decode(bytes);
        ASSERT_EQ(TCodec::encode(text), bytes) << bytes.toHex().constData();
    }
    EXPECT_TRUE(TCodec::decode(QByteArrayView()).isEmpty());
    EXPECT_TRUE(TCodec::encode(QStringView()).isEmpty());
}
