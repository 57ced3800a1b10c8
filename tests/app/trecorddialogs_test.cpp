/*
 * Exercises the artist, borrower and transfer dialogs as the catalogue opens them once
 * installRecordDialogs has hooked them in. The fixture builds a catalogue with grids over a
 * temporary settings folder and scripted prompts. Its helpers add records straight to the
 * databases. Each test arms a whenOpen handler for the next modal dialog of a given type, and the
 * handler fills boxes and presses OK. The catalogue call that opens the dialog then runs, and the
 * test checks the records it produced. In multi-record edits, a box whose values differ shows
 * "..." on a yellow background and leaves each record's own value unless it is edited.
 */
#include "tartist.h"
#include "tborrower.h"
#include "tcatalogue.h"
#include "tconfiguration.h"
#include "teditartistform.h"
#include "teditborrowerform.h"
#include "tmodaldialogs.h"
#include "tpictureframe.h"
#include "trecorddialogs.h"
#include "tscriptedprompts.h"
#include "ttransferform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using TModalDialogs::clickOk;
using TModalDialogs::whenOpen;

// The background a box gets when the selected records disagree on its value.
const QColor mixedYellow(255, 255, 170);

class RecordDialogsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings.setUpProgram(dir.path());
        settings.settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
        settings.LockBorrowerDatabase = true;
        catalogue = std::make_unique<TCatalogue>(settings, prompts);
        catalogue->setUpGrids();
        installRecordDialogs(*catalogue, nullptr);
    }

    TArtist *addArtist(const QString &last, const QString &birthPlace, bool actor)
    {
        TArtist artist(settings);
        artist.SetLastName(last);
        artist.SetBirthPlace(birthPlace);
        artist.SetActor(actor);
        // add returns the stored record, so a caller can change it afterwards, as the bold style
        // set on Dupont below shows.
        return catalogue->artistDatabase.add(artist);
    }

    TBorrower *addBorrower(const QString &last, const QString &first, const QString &city,
                           const QString &code)
    {
        TBorrowerForm form;
        form.lastName = last;
        form.firstName = first;
        form.city = city;
        form.code = code;
        return catalogue->borrowerDatabase.add(form);
    }

    QTemporaryDir dir;
    TConfiguration settings;
    TScriptedPrompts prompts;
    std::unique_ptr<TCatalogue> catalogue;
};

TEST_F(RecordDialogsTest, AddingAnArtistStaysOpenOnABadDateThenAddsIt)
{
    whenOpen<TEditArtistForm>([this](TEditArtistForm &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ajout d'un nouvel artiste"));
        dialog.box(ArtistCol::LastName)->setText(QStringLiteral("Dupont"));
        dialog.box(ArtistCol::BirthDate)->setText(QStringLiteral("32/13/1950"));
        // 32/13/1950 has neither a valid day nor a valid month, so OK shows the date prompt and
        // leaves the dialog open.
        clickOk(dialog);
        EXPECT_TRUE(dialog.isVisible()) << "a refused date keeps the dialog open";
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral(
                                       "Le format de la date de naissance est incorrect (32/13/1950).")});

        dialog.box(ArtistCol::BirthDate)->setText(QStringLiteral("12/05/1950"));
        dialog.box(ArtistCol::DeathDate)->setText(QStringLiteral("01/05/2000"));
        // Dates are day/month/year. From 12/05/1950 to 01/05/2000 is eleven days short of 50
        // years, hence an age of 49.
        EXPECT_EQ(dialog.ageLabel()->text(), QStringLiteral("49"));
        dialog.commentsBox()->setPlainText(QStringLiteral("ligne 1\nligne 2"));
        dialog.roleBox(ArtistCol::Director)->setChecked(true);
        clickOk(dialog);
        EXPECT_FALSE(dialog.isVisible());
    });
    catalogue->addArtist();

    ASSERT_EQ(catalogue->artists.count(), 1);
    const TArtist &added = *catalogue->artists.at(0);
    EXPECT_EQ(added.LastName(), QStringLiteral("Dupont"));
    EXPECT_EQ(added.BirthDate(), QStringLiteral("12/05/1950"));
    // A line break typed in the comments box is stored as CR LF.
    EXPECT_EQ(added.Comments(), QStringLiteral("ligne 1\r\nligne 2"));
    EXPECT_TRUE(added.Director());
    EXPECT_FALSE(added.Actor());
}

TEST_F(RecordDialogsTest, CancellingTheArtistDialogAddsNothing)
{
    whenOpen<TEditArtistForm>([](TEditArtistForm &dialog) {
        dialog.box(ArtistCol::LastName)->setText(QStringLiteral("Dupont"));
        // Rejecting the dialog returns before anything is added, so the typed name is lost.
        dialog.reject();
    });
    catalogue->addArtist();
    EXPECT_EQ(catalogue->artists.count(), 0);
}

TEST_F(RecordDialogsTest, ModifyingSeveralArtistsKeepsWhatStillShowsMixed)
{
    addArtist(QStringLiteral("Dupont"), QStringLiteral("Paris"), true)->UserStyle.FontBold = true;
    addArtist(QStringLiteral("Durand"), QStringLiteral("Lyon"), false);
    catalogue->grdArtists.SelectAll();
    // This answer is for the colour prompt that the style button raises when several artists are
    // selected; saying No opens no style dialog.
    prompts.expect({TPromptAnswer::No});

    whenOpen<TEditArtistForm>([this](TEditArtistForm &dialog) {
        dialog.findChild<QPushButton *>(QStringLiteral("btnArtistStyle"))->click();
        EXPECT_EQ(prompts.texts(),
                  QStringList{QStringLiteral("La modification des couleurs s'appliquera à "
                                             "l'ensemble des artistes sélectionnés. Voulez-vous "
                                             "continuer ?")});
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog) << "declining opens no style dialog";
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Modification des artistes"));
        QLineEdit *place = dialog.box(ArtistCol::BirthPlace);
        // The birth places differ, Paris and Lyon, so the box is marked mixed. Both nationalities
        // are empty, so that box is not.
        EXPECT_EQ(place->text(), QStringLiteral("..."));
        EXPECT_EQ(place->palette().color(QPalette::Base), mixedYellow);
        EXPECT_NE(dialog.box(ArtistCol::Nationality)->palette().color(QPalette::Base), mixedYellow);
        // Only Dupont is an actor, so the role box is partial. Left partial, it keeps each
        // artist's own role, as the check after the dialog shows.
        EXPECT_EQ(dialog.roleBox(ArtistCol::Actor)->checkState(), Qt::PartiallyChecked);
        dialog.box(ArtistCol::Nationality)->setText(QStringLiteral("Française"));
        dialog.roleBox(ArtistCol::Composer)->setChecked(true);
        clickOk(dialog);
    });
    catalogue->modifyArtists();

    ASSERT_EQ(catalogue->artists.count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TArtist &artist = *catalogue->artists.at(i);
        // Edited boxes reach both artists, while the untouched mixed ones keep each their own
        // value. Because the style change was declined, only Dupont stays bold.
        EXPECT_EQ(artist.BirthPlace(), artist.LastName() == QStringLiteral("Dupont")
                                           ? QStringLiteral("Paris")
                                           : QStringLiteral("Lyon"));
        EXPECT_EQ(artist.Nationality(), QStringLiteral("Française"));
        EXPECT_TRUE(artist.Composer());
        EXPECT_EQ(artist.Actor(), artist.LastName() == QStringLiteral("Dupont"));
        EXPECT_EQ(artist.UserStyle.FontBold, artist.LastName() == QStringLiteral("Dupont"));
    }
}

TEST_F(RecordDialogsTest, ArtistPicturesLeftUndecidedStayEachArtistsAndAnAddedOneGoesToAll)
{
    const QString own = dir.filePath(QStringLiteral("dupont.jpg"));
    const QString shared = dir.filePath(QStringLiteral("groupe.jpg"));
    for (const QString &path : {own, shared}) {
        // Real image files are written because the picture frame is given paths to load.
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        ASSERT_TRUE(picture.save(path));
    }
    addArtist(QStringLiteral("Dupont"), QString(), true)->Pictures.add(own);
    addArtist(QStringLiteral("Durand"), QString(), true);
    catalogue->grdArtists.SelectAll();

    // OK with the panel undecided keeps each artist's pictures.
    whenOpen<TEditArtistForm>([](TEditArtistForm &dialog) {
        // The artists' pictures differ, so the frame starts undecided; OK in that state keeps each
        // artist's own list.
        EXPECT_TRUE(dialog.pictureFrame()->isMultiple());
        clickOk(dialog);
    });
    catalogue->modifyArtists();
    const auto picturesOf = [this](const QString &last) {
        for (const auto &artist : catalogue->artists) {
            if (artist->LastName() == last)
                return artist->Pictures.items();
        }
        return QStringList();
    };
    EXPECT_EQ(picturesOf(QStringLiteral("Dupont")), QStringList{own});
    EXPECT_TRUE(picturesOf(QStringLiteral("Durand")).isEmpty());

    // A picture added ends the undecided state: both artists get exactly that one.
    catalogue->grdArtists.SelectAll();
    whenOpen<TEditArtistForm>([&shared](TEditArtistForm &dialog) {
        // Adding a file ends the undecided state, and the whole list, holding just that file,
        // replaces each artist's pictures.
        EXPECT_TRUE(dialog.pictureFrame()->addPictureFile(shared));
        EXPECT_FALSE(dialog.pictureFrame()->isMultiple());
        clickOk(dialog);
    });
    catalogue->modifyArtists();
    EXPECT_EQ(picturesOf(QStringLiteral("Dupont")), QStringList{shared});
    EXPECT_EQ(picturesOf(QStringLiteral("Durand")), QStringList{shared});
}

TEST_F(RecordDialogsTest, AddingABorrowerCompletesTheNamesFromTheCodeTyped)
{
    const TBorrower *existing = addBorrower(QStringLiteral("Martin"), QStringLiteral("Paul"),
                                            QStringLiteral("Nantes"), QStringLiteral("42"));
    whenOpen<TEditBorrowerForm>([](TEditBorrowerForm &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ajout d'un nouvel emprunteur"));
        // Typing the code of an existing borrower fills the last and first names from that
        // borrower. The city is not filled, as the final check shows.
        QTest::keyClicks(dialog.box(BorrowerCol::Code), QStringLiteral("42"));
        EXPECT_EQ(dialog.box(BorrowerCol::LastName)->text(), QStringLiteral("Martin"));
        EXPECT_EQ(dialog.box(BorrowerCol::FirstName)->text(), QStringLiteral("Paul"));
        dialog.box(BorrowerCol::FirstName)->setText(QStringLiteral("Anne"));
        dialog.box(BorrowerCol::Email)->setText(QStringLiteral("anne@example.org"));
        clickOk(dialog);
    });
    // With no argument, add opens the dialog and reports whether a borrower was added.
    EXPECT_TRUE(catalogue->borrowerDatabase.add());

    ASSERT_EQ(catalogue->borrowers.count(), 2);
    // The grid's order settles the place of the two Martins with the same code by their addresses.
    const int addedIndex = catalogue->borrowers.at(0) == existing ? 1 : 0;
    const TBorrower &added = *catalogue->borrowers.at(addedIndex);
    EXPECT_EQ(added.LastName(), QStringLiteral("Martin"));
    EXPECT_EQ(added.FirstName(), QStringLiteral("Anne"));
    EXPECT_EQ(added.Email(), QStringLiteral("anne@example.org"));
    EXPECT_EQ(added.City(), QString());
}

TEST_F(RecordDialogsTest, ModifyingSeveralBorrowersChangesOnlyTheBoxesLeftUnmixed)
{
    addBorrower(QStringLiteral("Martin"), QStringLiteral("Paul"), QStringLiteral("Nantes"),
                QStringLiteral("1"));
    addBorrower(QStringLiteral("Durand"), QStringLiteral("Anne"), QStringLiteral("Brest"),
                QStringLiteral("2"));
    catalogue->grdBorrowers.SelectAll();

    whenOpen<TEditBorrowerForm>([](TEditBorrowerForm &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Modification des emprunteurs"));
        // The two cities differ, so the box shows "..." in yellow and OK keeps each borrower's
        // city, while the phone and comments typed here reach both.
        EXPECT_EQ(dialog.box(BorrowerCol::City)->text(), QStringLiteral("..."));
        EXPECT_EQ(dialog.box(BorrowerCol::City)->palette().color(QPalette::Base), mixedYellow);
        dialog.box(BorrowerCol::Phone)->setText(QStringLiteral("0102030405"));
        dialog.commentsBox()->setPlainText(QStringLiteral("a\nb"));
        clickOk(dialog);
    });
    EXPECT_TRUE(catalogue->borrowerDatabase.modify(catalogue->selectedBorrowers()));

    ASSERT_EQ(catalogue->borrowers.count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TBorrower &borrower = *catalogue->borrowers.at(i);
        EXPECT_EQ(borrower.City(), borrower.LastName() == QStringLiteral("Martin") ? QStringLiteral("Nantes")
                                                                                   : QStringLiteral("Brest"));
        EXPECT_EQ(borrower.Phone(), QStringLiteral("0102030405"));
        EXPECT_EQ(borrower.Comments(), QStringLiteral("a\r\nb"));
    }
}

TEST_F(RecordDialogsTest, TransferRefusesTheCurrentDatabaseThenReturnsTheChoices)
{
    const QString current = dir.filePath(QStringLiteral("Films.FIL"));
    const QString other = dir.filePath(QStringLiteral("Autres.FIL"));
    // Only the existence of the files matters here, so empty files are created.
    for (const QString &path : {current, other}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    settings.MovieDatabase = current;
    settings.RecentDatabases = {current, other};
    // With loan mode off, the dialog hides the box for carrying loans along.
    settings.LoanMode = false;

    whenOpen<TTransferForm>([&](TTransferForm &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Transfert des films"));
        // The current database is left out of the targets, so only the other one is offered.
        ASSERT_EQ(dialog.targetBox()->count(), 1);
        EXPECT_EQ(dialog.targetBox()->itemText(0), other);
        EXPECT_TRUE(dialog.loansBox()->isHidden());

        // OK with no target, and then OK with the current database typed in, each show a prompt
        // and keep the dialog open.
        clickOk(dialog);
        EXPECT_TRUE(dialog.isVisible());
        dialog.targetBox()->setEditText(current);
        clickOk(dialog);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(
            prompts.texts(),
            (QStringList{QStringLiteral("Merci de sélectionner la base de destination avant de continuer"),
                         QStringLiteral("Vous ne pouvez effectuer un transfert vers la base courante")}));

        dialog.targetBox()->setCurrentIndex(0);
        // The copy button is a choice between copying and moving, and the result reports it as
        // move false. The target is opened by default, which the result shows as openTarget true.
        dialog.copyButton()->click();
        dialog.picturesBox()->setChecked(false);
        clickOk(dialog);
        EXPECT_FALSE(dialog.isVisible());
    });
    const std::optional<TTransferChoice> choice = catalogue->transferDialog(2);

    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->target, other);
    EXPECT_FALSE(choice->move);
    EXPECT_TRUE(choice->openTarget);
    EXPECT_FALSE(choice->withLoans);
    EXPECT_FALSE(choice->withPictures);
    ASSERT_EQ(prompts.shown.size(), 2u);
    // The first refusal is shown as an information prompt.
    EXPECT_EQ(prompts.shown.at(0).kind, TPromptKind::Information);
}

} // namespace
