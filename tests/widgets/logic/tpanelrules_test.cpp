/*
 * Checks small rule functions used by the panels, each a pure function of its arguments. They fit
 * a picture's size into a panel, sort a link into web address, folder or file, build and edit
 * keyword lists, and derive picture file names and their error messages. Only the link test
 * touches the disk, through a temporary directory that is removed when the directory object goes
 * out of scope.
 */
#include "tkeywordchoice.h"
#include "tlinktype.h"
#include "tpicturefit.h"
#include "tpicturelink.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PictureFitTest, FitsBigPicturesAndKeepsSmallOnes)
{
    struct Case
    {
        QSize picture, panel, shown;
    };
    // 200×200 first becomes 122×122, 8/9 of 137. That is wider than 99, so both sides lose 4 at a
    // time: 122, 118 and on to 98, then 94, the first value at or below 97. 1000×900 becomes
    // 267×240, 8/9 of 300 rounded. Both sides then lose 4, 36 times, until the height of 96 is at
    // most 98, which leaves a width of 267 − 144 = 123.
    const Case cases[] = {
        {{600, 300}, {99, 137}, {88, 44}},   // wider: 8/9 of the width, proportions kept
        {{300, 600}, {99, 137}, {61, 122}},  // taller: 8/9 of the height
        {{200, 200}, {99, 137}, {94, 94}},   // 122 x 122, then 4 pixels off until 2 below the width
        {{1000, 900}, {300, 100}, {123, 96}}, // reduced until 2 below the height; proportions lost
        {{50, 40}, {99, 137}, {50, 40}},     // fits: its own size
        {{99, 137}, {99, 137}, {99, 137}},   // exactly the panel: still fits
    };
    for (const Case &c : cases)
        EXPECT_EQ(FitPicture(c.picture, c.panel), c.shown)
            << c.picture.width() << "x" << c.picture.height() << " in " << c.panel.width() << "x" << c.panel.height();
}

TEST(LinkTypeTest, WebAddressesFoldersAndFiles)
{
    QTemporaryDir program;
    // Films/Bonus exists only under the temporary directory, so the relative ./ links can only
    // resolve against the folder argument, which ends with a slash.
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("Films/Bonus")));
    const QString folder = program.path() + QLatin1Char('/');
    EXPECT_EQ(LinkType(QStringLiteral("  HTTP://exemple.fr"), folder), ltURL);
    EXPECT_EQ(LinkType(QStringLiteral("https://exemple.fr/a"), folder), ltURL);
    EXPECT_EQ(LinkType(QStringLiteral("WWW.exemple.fr"), folder), ltURL);
    EXPECT_EQ(LinkType(QStringLiteral("ftp://exemple.fr"), folder), ltFile);
    EXPECT_EQ(LinkType(program.path() + QStringLiteral("/Films"), folder), ltFolder);
    EXPECT_EQ(LinkType(QStringLiteral("./Films/Bonus"), folder), ltFolder);
    // A relative path that does not exist is classed as a file, not as an error.
    EXPECT_EQ(LinkType(QStringLiteral("./Films/absent.avi"), folder), ltFile);
}

TEST(KeywordChoiceTest, ListOfEveryKeyword)
{
    const QStringList texts = {QStringLiteral(" western  Duel"), QStringLiteral("duel espace"), QString(),
                               QStringLiteral("Espace western")};
    // Keywords are split on whitespace and empty texts add nothing. Words that differ only in case
    // are kept once, in the spelling met first (Duel, espace), and the list comes out sorted.
    EXPECT_EQ(TKeywordChoice::allKeywords(texts),
              (QStringList{QStringLiteral("Duel"), QStringLiteral("espace"), QStringLiteral("western")}));
}

TEST(KeywordChoiceTest, TickingAndUnticking)
{
    // Ticking appends the word after one space, or gives the word alone when the text is empty.
    EXPECT_EQ(TKeywordChoice::checked(QStringLiteral("western"), QStringLiteral("duel")), QStringLiteral("western duel"));
    EXPECT_EQ(TKeywordChoice::checked(QString(), QStringLiteral("duel")), QStringLiteral("duel"));
    // Already part of the text: nothing is added.
    EXPECT_EQ(TKeywordChoice::checked(QStringLiteral("westerns duel"), QStringLiteral("western")),
              QStringLiteral("westerns duel"));
    // Unticking removes the word from inside a longer one too, then the double spaces.
    EXPECT_EQ(TKeywordChoice::unchecked(QStringLiteral("guerre aprèsguerre  duel guerre"), QStringLiteral("guerre")),
              QStringLiteral("après duel"));
}

TEST(PictureLinkTest, FileNameAndExtensionSwap)
{
    // fileNameOf keeps what follows the last slash, returns a bare name whole, and gives an empty
    // string when the link ends with a slash.
    EXPECT_EQ(TPictureLink::fileNameOf(QStringLiteral("http://site.fr/img/cover.JPG")), QStringLiteral("cover.JPG"));
    EXPECT_EQ(TPictureLink::fileNameOf(QStringLiteral("cover.gif")), QStringLiteral("cover.gif"));
    EXPECT_EQ(TPictureLink::fileNameOf(QStringLiteral("http://site.fr/")), QString());

    // followExtension gives the name the link's extension in lower case, whatever the case of the
    // name's own extension. It leaves the name unchanged when either side has no extension.
    struct Case
    {
        const char *name, *link, *result;
    };
    const Case cases[] = {
        {"Alien.jpg", "http://site.fr/a/cover.GIF", "Alien.gif"},
        {"Alien.JPG", "http://site.fr/a/cover.gif", "Alien.gif"},
        {"Alien.jpg", "http://site.fr/a/cover.jpg", "Alien.jpg"},
        {"Alien.jpg", "http://site.fr/a/cover", "Alien.jpg"},
        {"Alien", "http://site.fr/a/cover.gif", "Alien"},
        // The first occurrence of the extension is the one replaced.
        {"Le.jpg.jpg", "http://site.fr/x.bmp", "Le.bmp.jpg"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TPictureLink::followExtension(QString::fromUtf8(c.name), QString::fromUtf8(c.link)),
                  QString::fromUtf8(c.result))
            << c.name << " " << c.link;
}

TEST(PictureLinkTest, NameChecks)
{
    // Only the final extension counts, in any case: a.jpg.txt is refused, and so is a name with no
    // extension.
    EXPECT_FALSE(TPictureLink::emptyNameMessage(QString()).isEmpty());
    for (const char *accepted : {"a.bmp", "a.JPG", "a.jpeg", "a.Gif"})
        EXPECT_TRUE(TPictureLink::extensionMessage(QString::fromUtf8(accepted)).isEmpty()) << accepted;
    for (const char *refused : {"a.png", "a", "a.jpg.txt"})
        EXPECT_EQ(TPictureLink::extensionMessage(QString::fromUtf8(refused)),
                  QStringLiteral("Ce type d'image n'est pas supporté.\r\nMerci de ne sélectionner que des images de "
                                 "type BMP, JPG ou GIF."))
            << refused;
    // A space is allowed in a name, while the question mark of a query string is refused.
    EXPECT_TRUE(TPictureLink::forbiddenCharacterMessage(QStringLiteral("Alien 2.jpg")).isEmpty());
    EXPECT_EQ(TPictureLink::forbiddenCharacterMessage(QStringLiteral("cover.jpg?size=2")),
              QStringLiteral("Ce nom d'image est incorrect, il contient un caractère interdit par le système."));
}

} // namespace
