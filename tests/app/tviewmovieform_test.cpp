/*
 * Checks the read-only movie sheet TViewMovieForm built over a TMovie and a TCatalogue. The
 * fixture fills one movie with artists, languages, formats, subtitles, links, keywords and two of
 * its four flags. Each test builds a sheet from it and compares widgets with the movie's values,
 * or with the settings that change how the rating and code are shown. Only the flag test shows the
 * sheet and sends real mouse and key events.
 */
#include "tcatalogue.h"
#include "tconfiguration.h"
#include "tkeywordsframe.h"
#include "tlinkframe.h"
#include "tmovie.h"
#include "tpictureframe.h"
#include "tscriptedprompts.h"
#include "tviewmovieform.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Collects the item texts of a list widget in display order.
QStringList texts(const QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

class ViewMovieFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The third label is empty, so flag 3 is expected hidden. Flags are numbered from 1 in
        // SetFlag and flag().
        settings.Header.FlagLabel = {QStringLiteral("Vu"), QStringLiteral("Prêté"), QString(),
                                     QStringLiteral("HD")};
        settings.RoleCaseLetter = 3;
        movie.SetLastName(QStringLiteral("Dupont"));
        movie.SetFirstName(QStringLiteral("Jean"));
        movie.SetTitle(QStringLiteral("Le Film"));
        movie.SetRating(QStringLiteral("Bien"));
        movie.SetCode(QStringLiteral("4006381333932"));
        movie.SetCost(QStringLiteral("12,50"));
        movie.SetCurrency(QStringLiteral("€"));
        movie.SetQuote(QStringLiteral("8"));
        movie.SetQuoteCurrency(QStringLiteral("$"));
        movie.SetBonus(QStringLiteral("Making of\r\nBande annonce"));
        movie.SetKeywords(QStringLiteral("polar nuit"));
        // Flags 1 and 4 are set and flags 2 and 3 are not. The click test expects exactly this
        // pattern to survive.
        movie.SetFlag(1, true);
        movie.SetFlag(4, true);
        // The artist lists run in parallel, one entry per artist. The second artist has only a
        // last name, so its line is just "Durand".
        movie.ArtistLastNames.assign({QStringLiteral("Martin"), QStringLiteral("Durand")});
        movie.ArtistFirstNames.assign({QStringLiteral("Marie"), QString()});
        movie.ArtistNickNames.assign({QString(), QString()});
        movie.ArtistRoles.assign({QStringLiteral("actrice"), QString()});
        movie.ArtistCharacters.assign({QStringLiteral("Lola"), QString()});
        // Languages pair with Formats by index: "français" with "5.1" shows as "Français (5.1)",
        // and "anglais" with an empty format shows as "Anglais".
        movie.Languages.assign({QStringLiteral("français"), QStringLiteral("anglais")});
        movie.Formats.assign({QStringLiteral("5.1"), QString()});
        movie.Subtitles.assign({QStringLiteral("néerlandais")});
        movie.Links.assign({QStringLiteral("https://exemple.fr/film")});
    }

    // settings and prompts are declared before catalogue and movie because those two are built
    // from them in declaration order.
    TConfiguration settings;
    TScriptedPrompts prompts;
    TCatalogue catalogue{settings, prompts};
    TMovie movie{settings};
};

TEST_F(ViewMovieFormTest, TheSheetShowsTheMovieReadOnlyWithTheEditorsDisplayLines)
{
    TViewMovieForm sheet(movie, catalogue, TViewCode::Movies);
    EXPECT_EQ(sheet.pages()->currentIndex(), 0);
    EXPECT_EQ(sheet.pages()->count(), 3);
    EXPECT_EQ(sheet.box(MovieCol::Director)->text(), movie.Director());
    EXPECT_FALSE(movie.Director().isEmpty());
    EXPECT_EQ(sheet.box(MovieCol::Title)->text(), QStringLiteral("Le Film"));
    EXPECT_EQ(sheet.box(MovieCol::Cost)->text(), QStringLiteral("12,50"));
    EXPECT_EQ(sheet.costCurrencyLabel()->text(), QStringLiteral("€"));
    EXPECT_EQ(sheet.quoteCurrencyLabel()->text(), QStringLiteral("$"));
    // As on the artist sheet, "\r\n" is shown as "\n".
    EXPECT_EQ(sheet.memo(MovieCol::Bonus)->toPlainText(), QStringLiteral("Making of\nBande annonce"));
    for (QLineEdit *box : sheet.findChildren<QLineEdit *>())
        EXPECT_TRUE(box->isReadOnly()) << box->objectName().toStdString();
    for (QPlainTextEdit *memo : sheet.findChildren<QPlainTextEdit *>())
        EXPECT_TRUE(memo->isReadOnly()) << memo->objectName().toStdString();

    const QStringList artists = texts(sheet.artistList());
    ASSERT_EQ(artists.size(), 2);
    // The role is shown capitalised in parentheses, then the character follows after " - ".
    EXPECT_TRUE(artists[0].endsWith(QStringLiteral(" (Actrice) - Lola"))) << artists[0].toStdString();
    EXPECT_TRUE(artists[0].contains(QStringLiteral("Marie")));
    EXPECT_EQ(artists[1], QStringLiteral("Durand"));
    EXPECT_EQ(texts(sheet.languageList()),
              QStringList({QStringLiteral("Français (5.1)"), QStringLiteral("Anglais")}));
    EXPECT_EQ(texts(sheet.subtitleList()), QStringList({QStringLiteral("Néerlandais")}));

    // The panels show the movie's values without their edit buttons.
    EXPECT_EQ(sheet.linkFrame()->links(), QStringList({QStringLiteral("https://exemple.fr/film")}));
    EXPECT_EQ(sheet.keywordsFrame()->text(), QStringLiteral("polar nuit"));
    // The add-picture button exists but is hidden, while the link panel keeps its open button.
    auto *addPicture = sheet.pictureFrame()->findChild<QWidget *>(QStringLiteral("btnAddPicture"));
    ASSERT_TRUE(addPicture);
    EXPECT_FALSE(addPicture->isVisibleTo(sheet.pictureFrame()));
    auto *showLink = sheet.linkFrame()->findChild<QWidget *>(QStringLiteral("btnShowLink"));
    ASSERT_TRUE(showLink);
    EXPECT_TRUE(showLink->isVisibleTo(sheet.linkFrame())) << "a link can still be opened";

    // A flag without a label is not shown.
    EXPECT_TRUE(sheet.flag(3)->isHidden());
    EXPECT_EQ(sheet.flag(2)->text(), QStringLiteral("Prêté"));
}

TEST_F(ViewMovieFormTest, AClickOnAFlagPutsTheFourFlagsBack)
{
    TViewMovieForm sheet(movie, catalogue, TViewCode::Movies);
    // The sheet is shown through QWidget::show and waited on until exposed, so mouse and key
    // events reach laid-out widgets.
    sheet.QWidget::show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    sheet.pages()->setCurrentIndex(0);
    for (int n : {1, 2, 4}) {
        SCOPED_TRACE(n);
        const auto expectMovieFlags = [&sheet] {
            EXPECT_TRUE(sheet.flag(1)->isChecked());
            EXPECT_FALSE(sheet.flag(2)->isChecked());
            EXPECT_FALSE(sheet.flag(3)->isChecked());
            EXPECT_TRUE(sheet.flag(4)->isChecked());
        };
        // Clicks 5 pixels from the left at mid-height to land on the box of the check box. Neither
        // the click nor Space may change any flag, so all four keep the movie's pattern.
        QTest::mouseClick(sheet.flag(n), Qt::LeftButton, {}, QPoint(5, sheet.flag(n)->height() / 2));
        expectMovieFlags();
        QTest::keyClick(sheet.flag(n), Qt::Key_Space);
        expectMovieFlags();
    }
    // Escape closes the sheet.
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible());
}

TEST_F(ViewMovieFormTest, TheRatingIsAPictureOnlyForGraphicalWords)
{
    const struct
    {
        int type;
        bool graphical;
        QString rating;
        bool picture;
    } cases[] = {
        {0, true, QStringLiteral("Bien"), true},
        {0, false, QStringLiteral("Bien"), false},
        {1, true, QStringLiteral("15/20"), false},
        {2, true, QStringLiteral("Culte"), false},
    };
    // Only the word scale (type 0) with GraphicalRating on shows a picture, with empty text. Other
    // scales, or the switch off, show the rating as text.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rating.toStdString());
        settings.RatingType = c.type;
        settings.GraphicalRating = c.graphical;
        movie.SetRating(c.rating);
        // A new sheet is built for each case, so it reads the settings changed just above.
        TViewMovieForm sheet(movie, catalogue, TViewCode::Movies);
        EXPECT_EQ(!sheet.ratingLabel()->pixmap().isNull(), c.picture);
        EXPECT_EQ(sheet.ratingLabel()->text(), c.picture ? QString() : c.rating);
    }
}

TEST_F(ViewMovieFormTest, TheCodeIsLightRedWhenItFailsTheEanCheck)
{
    const QColor red(255, 128, 128);
    // In this table, only the first code with the check on is expected red. The same code with
    // CheckEanCode off, the 12-digit code, an empty code and "..." stay normal.
    const struct
    {
        bool check;
        QString code;
        bool red;
    } cases[] = {
        {true, QStringLiteral("4006381333932"), true},
        {true, QStringLiteral("4006381333931"), false},
        {true, QStringLiteral("036000291452"), false}, // 12 digits padded to a valid 13
        {true, QString(), false},
        {true, QStringLiteral("..."), false},
        {false, QStringLiteral("4006381333932"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        settings.CheckEanCode = c.check;
        movie.SetCode(c.code);
        TViewMovieForm sheet(movie, catalogue, TViewCode::Movies);
        EXPECT_EQ(sheet.box(MovieCol::Code)->palette().color(QPalette::Base) == red, c.red);
        // Whatever the colour, the box shows the code unchanged.
        EXPECT_EQ(sheet.box(MovieCol::Code)->text(), c.code) << "the sheet shows the code as stored";
    }
}

} // namespace
