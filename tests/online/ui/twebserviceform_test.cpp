/*
 * Drives TWebServiceForm end to end against a local HTTP server started from lookup_server.py. The
 * server answers from files the tests write into a temporary site folder and logs every request to
 * requests.log. Each answer file is named after the search text or item id it serves, with "-2"
 * added for a second page. The fixture points the French site at that server and collects, as
 * TMovie objects, every product the form commits through its add callback. Each test writes its
 * answers, prepares and shows the form, clicks or calls its commands, and then waits in settle()
 * for the lookups to end. Only after that does it check widgets, cached pictures, committed movies
 * and logged requests.
 */
#include "../tlocalhttpserver.h"
#include "tconfiguration.h"
#include "tmovie.h"
#include "tpictureframe.h"
#include "tscriptedprompts.h"
#include "twebserviceform.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// One Item element of an answer; the parts are written as given.
QByteArray item(const QByteArray &asin, const QByteArray &title, const QByteArray &attributes = {},
                const QByteArray &extra = {})
{
    // Nothing is escaped. The detail URL is built from the ASIN, and extra (image sets, reviews)
    // goes after ItemAttributes, so callers must pass bytes that are already valid XML.
    return "<Item><ASIN>" + asin + "</ASIN><DetailPageURL>http://shop.example/dp/" + asin +
           "</DetailPageURL><ItemAttributes><Title>" + title + "</Title>" + attributes + "</ItemAttributes>" + extra +
           "</Item>";
}

// Wraps items in a valid response with its totals. For example, totalResults 4 and totalPages 2
// with three items on page one make the form show "4" and "1/2".
QByteArray answer(const QByteArray &items, int totalResults = 1, int totalPages = 1)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ItemSearchResponse><Items><Request><IsValid>True</IsValid>"
           "</Request><TotalResults>" +
           QByteArray::number(totalResults) + "</TotalResults><TotalPages>" + QByteArray::number(totalPages) +
           "</TotalPages>" + items + "</Items></ItemSearchResponse>";
}

class WebServiceFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // XDG_CACHE_HOME is set to the temporary folder before the form runs, so the cache
        // contents the tests count start out empty.
        qputenv("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache")).toUtf8());
        QDir(dir.path()).mkpath(QStringLiteral("site/images"));
        server = std::make_unique<TLocalHttpServer>(dir.filePath(QStringLiteral("site")),
                                                    QStringLiteral("lookup_server.py"), QStringList{QStringLiteral("secret")});
        ASSERT_TRUE(server->started());
        settings.programFolder = dir.path() + QLatin1Char('/');
        settings.LookupSource = int(TLookupSourceKind::Service);
        settings.WebService = 0; // the French site
        settings.MainCurrency = 0;
        settings.LastRates = false;
        settings.DetailedMode = true;
        settings.AutomaticSearch = false;
        // The committed movies are expected to take this default location ("Salon").
        settings.Header.DefaultLocation = QStringLiteral("Salon");

        TLookupConfiguration configuration;
        configuration.accessKey = QStringLiteral("AKEXAMPLE");
        configuration.secretKey = QStringLiteral("secret");
        const int fr = int(TAmazonWebSite::wsFR);
        configuration.associateTags[fr] = QStringLiteral("tag-21");
        // Only host and port are stored, taken from the server's base URL, so requests for the
        // French site (index 0 in settings.WebService) reach the local server.
        configuration.hosts[fr] = QStringLiteral("127.0.0.1:%1").arg(QUrl(server->url(QString())).port());
        form.setConfiguration(configuration);
        // Each committed product is written into a fresh TMovie with "€" as the currency text.
        // keep is recorded once per commit, not per product, so one OK with two products adds a
        // single entry.
        form.setAddCommit([this](const QList<const TCacheMovie *> &products, bool keep) {
            for (const TCacheMovie *product : products) {
                auto movie = std::make_unique<TMovie>(settings);
                product->writeTo(*movie, settings, QStringLiteral("€"));
                added.push_back(std::move(movie));
            }
            keptSources.append(keep);
        });
    }

    void TearDown() override
    {
        form.hide();
        qunsetenv("XDG_CACHE_HOME");
    }

    void write(const QString &name, const QByteArray &content)
    {
        QFile file(dir.filePath(QStringLiteral("site/") + name));
        // An ASSERT inside this void helper only leaves the helper. The calling test goes on
        // unless it checks for fatal failures.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QString picturesUrl(const QString &name) const { return server->url(QStringLiteral("images/") + name); }

    QByteArray requests() const
    {
        QFile log(dir.filePath(QStringLiteral("site/requests.log")));
        // Returns an empty array when the server has not logged anything yet.
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    // Runs a command of the window and waits until it is no longer busy.
    void settle()
    {
        // The second wait, after a short pause, also covers a request that begins just as the
        // first one ends, while isBusy is briefly false.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !form.isBusy(); }, 20000));
        QTest::qWait(20);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !form.isBusy(); }, 20000));
    }

    void writeDupontAnswers()
    {
        // The first image set points at a file the server does not have and the second at a real
        // 3000-byte file. This tests both the fallback to a working picture and the removal of a
        // failed download.
        const QByteArray images = "<ImageSets><ImageSet Category=\"variant\"><LargeImage><URL>" +
                                  picturesUrl(QStringLiteral("missing.jpg")).toUtf8() +
                                  "</URL></LargeImage></ImageSet><ImageSet Category=\"primary\"><LargeImage><URL>" +
                                  picturesUrl(QStringLiteral("a1.jpg")).toUtf8() +
                                  "</URL></LargeImage></ImageSet></ImageSets>";
        const QByteArray details =
            "<Director>Jean Dupont</Director><Actor>Marie Curie</Actor><Actor>Jean Dupont</Actor>"
            "<Creator Role=\"Komponist\">Paul Martin</Creator><Binding>DVD</Binding><EAN>3333297203432</EAN>"
            "<Format>PAL</Format><Format>Couleur</Format>"
            "<ListPrice><Amount>1499</Amount><CurrencyCode>EUR</CurrencyCode></ListPrice>"
            "<RunningTime Units=\"minutes\">120</RunningTime><RegionCode>2</RegionCode><Studio>Studio Canal</Studio>"
            "<ReleaseDate>2004-05-06</ReleaseDate><TheatricalReleaseDate>1999</TheatricalReleaseDate>"
            "<NumberOfItems>2</NumberOfItems><AspectRatio>16:9</AspectRatio>"
            "<Languages><Language><Name>Français</Name><Type>Original</Type><AudioFormat>Dolby Digital 5.1</AudioFormat>"
            "</Language><Language><Name>Français</Name><Type>Sous-titres pour malentendants</Type></Language>"
            "<Language><Name>Anglais</Name><Type>Doublé</Type><AudioFormat>Unknown</AudioFormat></Language>"
            "</Languages>";
        // The escaped <br> inside the review becomes "\r\n" in the committed comments.
        const QByteArray review = "<EditorialReviews><EditorialReview><Source>Critique</Source><Content>Un &lt;br&gt;"
                                  "beau film</Content></EditorialReview></EditorialReviews>";
        // Four results over two pages: A1 to A3 on page one and A4 on page two. Only A1 carries
        // full details, and A3 has no lookup file at all.
        write(QStringLiteral("Dupont.xml"),
              answer(item("A1", "Premier film") + item("A2", "Second film") + item("A3", "Autre film"), 4, 2));
        write(QStringLiteral("Dupont-2.xml"), answer(item("A4", "Dernier film"), 4, 2));
        write(QStringLiteral("A1.xml"), answer(item("A1", "Premier film", details, images + review)));
        write(QStringLiteral("A2.xml"), answer(item("A2", "Second film", "<Director>Anne Roy</Director>")));
        write(QStringLiteral("A4.xml"), answer(item("A4", "Dernier film", "<Director>Anne Roy</Director>")));
        write(QStringLiteral("images/a1.jpg"), QByteArray(3000, 'x'));
    }

    // Member order matters. settings and prompts are declared before form, which is built from
    // them, and members are initialized in declaration order.
    QTemporaryDir dir;
    std::unique_ptr<TLocalHttpServer> server;
    TConfiguration settings;
    TScriptedPrompts prompts;
    TWebServiceForm form{settings, prompts};
    std::vector<std::unique_ptr<TMovie>> added;
    QList<bool> keptSources;
};

TEST_F(WebServiceFormTest, AddsTwoMoviesChosenOnTwoPagesWithTheirDetailsAndPictures)
{
    writeDupontAnswers();
    form.prepareForAdd(QStringLiteral("Dupont"));
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return form.zdsMovies->count() == 3; }, 20000));
    settle();

    // A search by artist lists the bare titles; the first result is shown in detail.
    EXPECT_EQ(form.zdsMovies->item(0)->text(), QStringLiteral("Premier film"));
    EXPECT_EQ(form.lblCount->text(), QStringLiteral("Nombre total de films trouvés : 4"));
    EXPECT_EQ(form.lblPage->text(), QStringLiteral("Page de résultat affichée : 1/2"));
    EXPECT_EQ(form.details().zdsLastName->text(), QStringLiteral("Dupont"));
    EXPECT_EQ(form.details().zdsFirstName->text(), QStringLiteral("Jean"));
    EXPECT_EQ(form.details().zdsLastName->toolTip(), QStringLiteral("Nom original : Jean Dupont"));
    EXPECT_EQ(form.details().zdsDuration->text(), QStringLiteral("120"));
    // The list price 1499 in EUR is shown as "14,99", with a decimal comma.
    EXPECT_EQ(form.details().zdsCost->text(), QStringLiteral("14,99"));
    EXPECT_EQ(form.details().lblCurrency->text(), QStringLiteral("€"));
    EXPECT_EQ(form.details().zdsCharacteristics->text(), QStringLiteral("PAL, Couleur"));
    EXPECT_EQ(form.details().lblComments->text(), QStringLiteral("Critique"));
    // The director is no cast member, the actor of the same name is.
    ASSERT_EQ(form.details().zdsArtists->count(), 3);
    EXPECT_TRUE(form.details().zdsArtists->item(0)->text().contains(QStringLiteral("Curie")));
    EXPECT_TRUE(form.details().zdsArtists->item(1)->text().contains(QStringLiteral("Dupont")));
    EXPECT_TRUE(form.details().zdsArtists->item(2)->text().contains(QStringLiteral("Compositeur"), Qt::CaseInsensitive));
    // Français and Anglais are the two audio languages. The hearing-impaired Français entry goes
    // to subtitles only.
    EXPECT_EQ(form.details().zdsLanguages->count(), 2);
    EXPECT_EQ(form.details().zdsSubtitles->item(0)->text(), QStringLiteral("Français (pour les malentendants)"));

    // The picture found is in the cache folder; the one that failed left nothing behind.
    const QString cache = settings.cacheFolder();
    EXPECT_TRUE(QFileInfo::exists(cache + QStringLiteral("a1.jpg")));
    // Only a1.jpg is cached: the download of missing.jpg failed and left no file.
    EXPECT_EQ(QDir(cache).entryList(QDir::Files), QStringList{QStringLiteral("a1.jpg")});
    EXPECT_EQ(form.details().frmPicture->pictures().size(), 1);

    // The user corrects the title, chooses it, and a product of page 2.
    form.details().zdsMovieTitle->setText(QStringLiteral("Premier film (édition spéciale)"));
    form.zdsMovies->item(0)->setSelected(true);
    form.btnNextPage->click();
    settle();
    ASSERT_EQ(form.zdsMovies->count(), 1);
    EXPECT_EQ(form.currentPage(), 2);
    form.zdsMovies->item(0)->setSelected(true);
    // The window title counts selected products across both pages.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Ajout de 2 nouveaux films"));

    form.btnOk->click();
    settle();
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(added.size(), 2u);
    const TMovie &first = *added.at(0);
    EXPECT_EQ(first.Title(), QStringLiteral("Premier film (édition spéciale)"));
    EXPECT_EQ(first.LastName(), QStringLiteral("Dupont"));
    EXPECT_EQ(first.FirstName(), QStringLiteral("Jean"));
    EXPECT_EQ(first.Duration(), QStringLiteral("120"));
    EXPECT_EQ(first.Cost(), QStringLiteral("14,99"));
    EXPECT_EQ(first.Currency(), QStringLiteral("€"));
    EXPECT_EQ(first.QuoteCurrency(), QStringLiteral("€"));
    EXPECT_EQ(first.PublishedYear(), QStringLiteral("2004"));
    EXPECT_EQ(first.TheatricalYear(), QStringLiteral("1999"));
    EXPECT_EQ(first.Comments(), QStringLiteral("Un \r\nbeau film"));
    EXPECT_EQ(first.Location(), QStringLiteral("Salon"));
    EXPECT_EQ(first.Pictures.items(), QStringList{cache + QStringLiteral("a1.jpg")});
    EXPECT_EQ(first.Links.items(), QStringList{QStringLiteral("http://shop.example/dp/A1")});
    EXPECT_EQ(first.ArtistLastNames.count(), 3);
    EXPECT_EQ(first.Subtitles.items(), QStringList{QStringLiteral("Français (pour les malentendants)")});
    EXPECT_EQ(added.at(1)->Title(), QStringLiteral("Dernier film"));
    EXPECT_EQ(added.at(1)->LastName(), QStringLiteral("Roy"));
    // btnOk commits once, with keep false.
    EXPECT_EQ(keptSources, QList<bool>{false});
    // Each product was looked up in detail once, by its ASIN.
    EXPECT_EQ(requests().count("Operation=ItemLookup"), 2);
}

TEST_F(WebServiceFormTest, OkAgainWithCtrlKeepsTheResultsAndWithShiftStartsAnew)
{
    writeDupontAnswers();
    form.prepareForAdd(QStringLiteral("Dupont"));
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return form.zdsMovies->count() == 3; }, 20000));
    settle();

    // While Ctrl is held, btnOkAgain replaces btnOk. Releasing the key restores btnOk.
    QTest::keyPress(&form, Qt::Key_Control);
    EXPECT_TRUE(form.btnOkAgain->isVisible());
    EXPECT_FALSE(form.btnOk->isVisible());
    QTest::keyRelease(&form, Qt::Key_Control);
    EXPECT_TRUE(form.btnOk->isVisible());

    form.zdsMovies->item(1)->setSelected(true);
    // With Ctrl, okAgain commits the selection but keeps the window, the three results and the
    // criteria. Only the selection is cleared.
    form.okAgain(Qt::ControlModifier);
    settle();
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added.at(0)->Title(), QStringLiteral("Second film"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.zdsMovies->count(), 3);
    EXPECT_TRUE(form.zdsMovies->selectedItems().isEmpty());

    // A product once added is not added again; Shift empties the criteria.
    form.zdsMovies->item(2)->setSelected(true);
    // With Shift, okAgain commits with keep false, then clears the artist criterion and the result
    // list while leaving the window open.
    form.okAgain(Qt::ShiftModifier);
    settle();
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added.at(1)->Title(), QStringLiteral("Autre film"));
    EXPECT_EQ(keptSources, (QList<bool>{true, false}));
    EXPECT_TRUE(form.zdsArtist->text().isEmpty());
    EXPECT_EQ(form.zdsMovies->count(), 0);
    EXPECT_TRUE(form.isVisible());

    // OK without a chosen product is refused.
    form.accept();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Merci de sélectionner au moins un film avant de valider cette fenêtre"));
}

TEST_F(WebServiceFormTest, DirectorNamesAndPictureSwitchWorkOnTheShownProduct)
{
    writeDupontAnswers();
    settings.Pictures = false;
    form.prepareForAdd(QStringLiteral("Dupont"));
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return form.zdsMovies->count() == 3; }, 20000));
    settle();

    // Switched off before the product was first shown: nothing downloaded, the label greyed.
    EXPECT_FALSE(QFileInfo::exists(settings.cacheFolder() + QStringLiteral("a1.jpg")));
    // Turning the switch back on downloads the picture of the product already shown.
    form.toggleSwitch(TWebServiceRules::Switch::Pictures);
    settle();
    EXPECT_TRUE(settings.Pictures);
    EXPECT_TRUE(QFileInfo::exists(settings.cacheFolder() + QStringLiteral("a1.jpg")));
    EXPECT_EQ(form.details().frmPicture->pictures().size(), 1);

    // The first call puts the original "Jean Dupont" whole into the last name. The second splits
    // it the reverse way, as resplitFullName does. switchDirectorNames then swaps the two names
    // back, giving last name "Dupont".
    form.restoreOrSplitDirectorName();
    EXPECT_EQ(form.details().zdsLastName->text(), QStringLiteral("Jean Dupont"));
    EXPECT_TRUE(form.details().zdsFirstName->text().isEmpty());
    form.restoreOrSplitDirectorName();
    EXPECT_EQ(form.details().zdsLastName->text(), QStringLiteral("Jean"));
    EXPECT_EQ(form.details().zdsFirstName->text(), QStringLiteral("Dupont"));
    form.switchDirectorNames();
    EXPECT_EQ(form.details().zdsLastName->text(), QStringLiteral("Dupont"));

    // Going to another product and back shows the corrections kept in the cache.
    form.details().zdsMovieTitle->setText(QStringLiteral("Corrigé"));
    // NoUpdate moves the current row without selecting it, so the shown product changes but
    // nothing is chosen for commit.
    form.zdsMovies->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    settle();
    EXPECT_EQ(form.details().zdsMovieTitle->text(), QStringLiteral("Second film"));
    form.zdsMovies->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    settle();
    EXPECT_EQ(form.details().zdsMovieTitle->text(), QStringLiteral("Corrigé"));
    // A single request for A1 shows that returning to the product reads the cache, not the server,
    // which is why the correction survives.
    EXPECT_EQ(requests().count("ItemId=A1"), 1);

    // Switching everything off clears the settings and disables the field labels, such as
    // "Studio".
    form.setAllSwitches(false);
    EXPECT_FALSE(settings.Languages);
    const QList<QLabel *> labels = form.findChildren<QLabel *>();
    const auto label = std::find_if(labels.begin(), labels.end(),
                                    [](QLabel *l) { return l->text() == QStringLiteral("Studio"); });
    ASSERT_NE(label, labels.end());
    EXPECT_FALSE((*label)->isEnabled());
}

TEST_F(WebServiceFormTest, ListEntriesAreEditedOnTheProductAndAdded)
{
    writeDupontAnswers();
    using List = TWebServiceForm::List;
    // These editors stand in for the dialogs. The artist editor always fills in a fixed actor and
    // the subtitle editor always returns "Italien". Both report acceptance.
    TWebServiceForm::ListEditors editors;
    editors.artist = [](TMovieArtistEntry &entry, QWidget *) {
        entry = {QStringLiteral("Nouveau"), QStringLiteral("Acteur"), QString(), QStringLiteral("Acteur"),
                 QStringLiteral("Le héros")};
        return true;
    };
    editors.subtitle = [](QString &subtitle, QWidget *) {
        subtitle = QStringLiteral("Italien");
        return true;
    };
    form.setListEditors(editors);
    // A creator known to the artist database takes its names from there.
    form.setArtistFinder([](const QString &name) -> std::optional<TMovieArtistEntry> {
        if (name != QStringLiteral("Paul Martin"))
            return std::nullopt;
        return TMovieArtistEntry{QStringLiteral("Martin"), QStringLiteral("Paul"), QStringLiteral("Polo"), {}, {}};
    });
    form.prepareForAdd(QStringLiteral("Dupont"));
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return form.zdsMovies->count() == 3; }, 20000));
    settle();
    ASSERT_EQ(form.details().zdsArtists->count(), 3);

    // The new artist is appended at row 3. Moving it up puts it at row 2, and removing row 0 drops
    // Curie. The result is Dupont, Nouveau, Martin, as checked at commit.
    form.addListEntry(List::Artists);
    ASSERT_EQ(form.details().zdsArtists->count(), 4);
    EXPECT_TRUE(form.details().zdsArtists->item(3)->text().endsWith(QStringLiteral(" - Le héros")));
    form.moveListEntry(List::Artists, true);
    EXPECT_TRUE(form.details().zdsArtists->item(2)->text().endsWith(QStringLiteral(" - Le héros")));
    form.details().zdsArtists->setCurrentRow(0);
    form.removeListEntry(List::Artists);
    EXPECT_EQ(form.details().zdsArtists->count(), 3);
    form.addListEntry(List::Subtitles);
    form.details().zdsLanguages->setCurrentRow(1);
    // Removing row 1 drops Anglais, leaving only Français.
    form.removeListEntry(List::Languages);
    // Without a language dialog no language is added.
    EXPECT_FALSE(form.listButton(List::Languages, 0)->isEnabled());

    form.zdsMovies->item(0)->setSelected(true);
    form.btnOk->click();
    settle();
    ASSERT_EQ(added.size(), 1u);
    const TMovie &movie = *added.at(0);
    EXPECT_EQ(movie.ArtistLastNames.items(),
              (QStringList{QStringLiteral("Dupont"), QStringLiteral("Nouveau"), QStringLiteral("Martin")}));
    EXPECT_EQ(movie.ArtistCharacters.at(1), QStringLiteral("Le héros"));
    EXPECT_EQ(movie.ArtistNickNames.at(2), QStringLiteral("Polo"));
    EXPECT_EQ(movie.ArtistRoles.at(2), QStringLiteral("Compositeur"));
    EXPECT_EQ(movie.Languages.items(), QStringList{QStringLiteral("Français")});
    EXPECT_EQ(movie.Subtitles.items(),
              (QStringList{QStringLiteral("Français (pour les malentendants)"), QStringLiteral("Italien")}));
}

TEST_F(WebServiceFormTest, CompletionByEanFollowsTheFieldSwitches)
{
    write(QStringLiteral("3333297203432.xml"),
          answer(item("C1", "Film complété",
                      "<Director>Luc Besson</Director><RunningTime Units=\"minutes\">95</RunningTime>"
                      "<Studio>Gaumont</Studio>")));
    write(QStringLiteral("C1.xml"),
          answer(item("C1", "Film complété",
                      "<Director>Luc Besson</Director><RunningTime Units=\"minutes\">95</RunningTime>"
                      "<Studio>Gaumont</Studio>")));
    settings.Duration = false;
    // The typed code still has its hyphens. The form cleans it before sending, and the code
    // criterion is preselected.
    form.prepareForCompletion(QStringLiteral("Modification du film"), QStringLiteral("3-333297-203432"), QString(),
                              QString());
    form.show();
    EXPECT_TRUE(form.rbCode->isChecked());
    EXPECT_FALSE(form.btnHelp->isVisible());
    form.btnSearch->click();
    settle();

    // The EAN is sent without its hyphens, as an EAN, and the box shows the cleaned code.
    EXPECT_EQ(form.zdsCode->text(), QStringLiteral("3333297203432"));
    EXPECT_TRUE(requests().contains("IdType=EAN"));
    EXPECT_TRUE(requests().contains("ItemId=3333297203432"));
    ASSERT_EQ(form.zdsMovies->count(), 1);
    // The result line here puts the director in front of the title, unlike the bare titles of the
    // artist search.
    EXPECT_EQ(form.zdsMovies->item(0)->text(), QStringLiteral("Luc Besson - Film complété"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Modification du film"));

    form.btnOk->click();
    settle();
    EXPECT_FALSE(form.isVisible());
    // Confirming a completion saves the code-search choice in the settings.
    EXPECT_TRUE(settings.SearchByCode);
    const TLookupCompletion values = form.completion();
    EXPECT_EQ(values.texts.value(MovieCol::Title), QStringLiteral("Film complété"));
    EXPECT_EQ(values.texts.value(MovieCol::LastName), QStringLiteral("Besson"));
    EXPECT_EQ(values.texts.value(MovieCol::Publisher), QStringLiteral("Gaumont"));
    // Duration is absent because its switch is off. There is no quote currency because this answer
    // carries no price.
    EXPECT_FALSE(values.texts.contains(MovieCol::Duration));
    EXPECT_FALSE(values.texts.contains(MovieCol::QuoteCurrency));
}

TEST_F(WebServiceFormTest, FailuresShowTheServiceErrorAndNothingIsFound)
{
    form.prepareForAdd();
    form.show();
    write(QStringLiteral("Introuvable.xml"), "<html><body>Pas de XML</body></html>");
    form.zdsTitle->setText(QStringLiteral("Introuvable"));
    form.btnSearch->click();
    settle();
    EXPECT_EQ(form.zdsMovies->count(), 0);
    EXPECT_EQ(form.lblCount->text(), QStringLiteral("Aucun film n'a été trouvé"));
    // A body that is not XML ends with no results and OK disabled. The page label shows the parse
    // error in italics.
    EXPECT_EQ(form.lblPage->text(), QStringLiteral("<i>Incorrect XML file received</i>"));
    EXPECT_FALSE(form.btnOk->isEnabled());

    write(QStringLiteral("Erreur.xml"),
          "<?xml version=\"1.0\"?><ItemSearchResponse><Items><Request><Errors><Error><Code>AWS.ECommerceService."
          "NoExactMatches</Code><Message>Aucune correspondance</Message></Error></Errors></Request></Items>"
          "</ItemSearchResponse>");
    form.zdsTitle->setText(QStringLiteral("Erreur"));
    form.btnSearch->click();
    settle();
    // An error answer shows the service's own Message text in place of the page number.
    EXPECT_EQ(form.lblPage->text(), QStringLiteral("<i>Aucune correspondance</i>"));
}

TEST_F(WebServiceFormTest, HostileFieldsNeverExceedTheMovieFieldLengths)
{
    const QByteArray huge(5000, 'Z');
    const QByteArray attributes = "<Director>" + huge + "</Director><RegionCode>" + huge + "</RegionCode><Studio>" +
                                  huge + "</Studio><RunningTime>" + huge + "</RunningTime><ReleaseDate>" + huge +
                                  "</ReleaseDate><Binding>line\nbreak" + huge + "</Binding>";
    write(QStringLiteral("Long.xml"), answer(item("H1", huge, attributes)));
    write(QStringLiteral("H1.xml"), answer(item("H1", huge, attributes)));
    form.prepareForAdd();
    form.show();
    form.zdsTitle->setText(QStringLiteral("Long"));
    form.btnSearch->click();
    settle();
    ASSERT_EQ(form.zdsMovies->count(), 1);
    form.btnOk->click();
    settle();
    ASSERT_EQ(added.size(), 1u);
    const TMovie &movie = *added.at(0);
    // A limit of zero means the field has no maximum, so those cells are skipped.
    for (int cell = 0; cell < MovieCol::Count; ++cell) {
        if (const int limit = TMovie::maxLength(cell)) {
            EXPECT_LE(movie.field(cell).size(), limit) << cell;
        }
    }
    // The line break inside Binding is removed from the media type, not just cut off by the length
    // limit.
    EXPECT_FALSE(movie.MediaType().contains(QLatin1Char('\n')));
}

TEST_F(WebServiceFormTest, ASlowAnswerLeavesTheWindowLiveAndCanBeStopped)
{
    // The service answers "slow" three seconds late.
    write(QStringLiteral("slow.xml"), answer(item("S1", "Lent")));
    form.prepareForAdd();
    form.show();
    form.zdsTitle->setText(QStringLiteral("slow"));
    bool wasBusy = false;
    // Events still run while the request waits: the stop button is pressed from a timer.
    QTimer::singleShot(500, &form, [this, &wasBusy] {
        wasBusy = form.isBusy() && form.btnStop->isEnabled();
        form.btnStop->click();
    });
    form.btnSearch->click();
    settle();
    EXPECT_TRUE(wasBusy);
    EXPECT_EQ(form.zdsMovies->count(), 0);
    // A stopped search lists nothing, reports the interruption and disables the stop button again.
    EXPECT_EQ(form.lblPage->text(), QStringLiteral("<i>Recherche interrompue</i>"));
    EXPECT_FALSE(form.btnStop->isEnabled());
}

} // namespace

namespace {

TEST_F(WebServiceFormTest, TheDetailsPanelWidensTheWindowKeepingItsRightEdge)
{
    settings.DetailedMode = false;
    form.prepareForAdd();
    form.show();
    // Without detailed mode the window opens compact, with hide-details disabled. Search stays
    // disabled until a criterion is typed.
    EXPECT_EQ(form.width(), TWebServiceForm::CompactWidth);
    EXPECT_FALSE(form.btnHideDetails->isEnabled());
    EXPECT_FALSE(form.btnSearch->isEnabled()) << "no criterion typed";
    const int left = form.x();
    form.btnShowDetails->click();
    EXPECT_EQ(form.width(), TWebServiceForm::DetailsWidth);
    // The window grows to the left so its right edge stays in place. The 252 therefore equals
    // DetailsWidth minus CompactWidth, and hiding the details moves the window back to its old x.
    EXPECT_EQ(form.x(), left - 252);
    EXPECT_FALSE(form.btnShowDetails->isEnabled());
    form.btnHideDetails->click();
    EXPECT_EQ(form.width(), TWebServiceForm::CompactWidth);
    EXPECT_EQ(form.x(), left);
    form.zdsTitle->setText(QStringLiteral("x"));
    EXPECT_TRUE(form.btnSearch->isEnabled());
}

} // namespace
