// The type list of the picture chooser and the masks of its file-name box.
#include "tpicturefilter.h"

#include <gtest/gtest.h>

namespace {

// Each description is joined to its masks by a pipe, and the entries are joined by pipes too. The
// combined supported-formats entry appears only when some image type is chosen, and choosing
// nothing gives an empty string.
TEST(PictureFilter, BuiltFromTheChosenTypes)
{
    const struct
    {
        TPictureFilter filter;
        const char *expected;
    } cases[] = {
        // The supported formats first (bitmap mask, then both JPEG masks), then each type, lower case.
        {{.bmp = true, .jpeg = true},
         "formats supportés (*.bmp;*.jpg;*.jpeg)|*.bmp;*.jpg;*.jpeg|fichiers bitmaps (*.bmp)|*.bmp|"
         "fichiers jpeg (*.jpg,*.jpeg)|*.jpg;*.jpeg"},
        // "All files" alone gets no supported-formats entry.
        {{.all = true}, "tous les fichiers (*.*)|*.*"},
        {{}, ""},
        {{.all = true, .bmp = true, .gif = true, .jpeg = true, .ico = true, .emf = true, .wmf = true},
         "formats supportés (*.bmp;*.gif;*.jpg;*.jpeg;*.ico;*.emf;*.wmf)|*.bmp;*.gif;*.jpg;*.jpeg;*.ico;*.emf;*.wmf|"
         "tous les fichiers (*.*)|*.*|fichiers bitmaps (*.bmp)|*.bmp|fichiers gif (*.gif)|*.gif|"
         "fichiers jpeg (*.jpg,*.jpeg)|*.jpg;*.jpeg|fichiers icônes (*.ico)|*.ico|"
         "métafichiers améliorés (*.emf)|*.emf|métafichiers (*.wmf)|*.wmf"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPictureFilters::build(c.filter).toStdString(), std::string(c.expected));
}

TEST(PictureFilter, EntriesPairEachTextWithItsMasks)
{
    // Six pipe-separated fields make three entries. The masks are split on semicolons, so the JPEG
    // entry has two.
    const auto entries = TPictureFilters::entries(TPictureFilters::build({.bmp = true, .jpeg = true}));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].description, QStringLiteral("formats supportés (*.bmp;*.jpg;*.jpeg)"));
    EXPECT_EQ(entries[0].masks, (QStringList{QStringLiteral("*.bmp"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")}));
    EXPECT_EQ(entries[2].masks, (QStringList{QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")}));
    // An empty filter string yields no entries at all.
    EXPECT_TRUE(TPictureFilters::entries(QString()).empty());
}

TEST(PictureFilter, FileNameBoxNamesMasksOrOneFile)
{
    // masksOf splits on semicolons, trims each part and drops empty ones. A text with no wildcard,
    // such as affiche.jpg, yields nothing, because it names one file and not masks.
    EXPECT_EQ(TPictureFilters::masksOf(QStringLiteral("*.jpg;*.jpeg;*.gif;*.bmp")),
              (QStringList{QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.gif"),
                           QStringLiteral("*.bmp")}));
    EXPECT_EQ(TPictureFilters::masksOf(QStringLiteral(" photo?.png ; ")), QStringList{QStringLiteral("photo?.png")});
    EXPECT_TRUE(TPictureFilters::masksOf(QStringLiteral("affiche.jpg")).isEmpty());
}

} // namespace
