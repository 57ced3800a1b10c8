/*
 * Runs the main window's web lookup commands end to end against local HTTP servers.
 * WebLookupCommandsTest copies the database into a temporary folder and points the cache and
 * configuration folders there. startService() writes XML product answers and picture files under
 * site/, then points the lookup environment variables at the server. Each test queues whenOpen
 * handlers that drive TWebServiceForm, wait with waitIdle until its requests finish, and press OK.
 * The movies added or completed are then read back from the catalogue, including pictures moved
 * from the cache into the program folder.
 */
#include "../online/tfilmsourcesserver.h"
#include "../online/tlocalhttpserver.h"
#include "tcatalogue.h"
#include "tconfiguration.h"
#include "teditmovieform.h"
#include "tfixtures.h"
#include "tmain.h"
#include "tmodaldialogs.h"
#include "tmovie.h"
#include "twebserviceform.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Wraps item elements in a search response. TotalResults is always 2 and TotalPages 1, whatever
// items are passed.
QByteArray answer(const QByteArray &items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ItemSearchResponse><Items><TotalResults>2</TotalResults>"
           "<TotalPages>1</TotalPages>" +
           items + "</Items></ItemSearchResponse>";
}

// Builds one Item element with its ASIN, a detail page URL ending in that ASIN, the title and the
// given attribute elements. Any extra element, such as image sets, follows ItemAttributes.
QByteArray item(const QByteArray &asin, const QByteArray &title, const QByteArray &attributes, const QByteArray &extra = {})
{
    return "<Item><ASIN>" + asin + "</ASIN><DetailPageURL>http://shop.example/dp/" + asin +
           "</DetailPageURL><ItemAttributes><Title>" + title + "</Title>" + attributes + "</ItemAttributes>" + extra +
           "</Item>";
}

// The lookup environment variables, set for one test.
class LookupEnvironment
{
public:
    // Sets a variable and remembers its name so the destructor unsets it. Names are kept as
    // pointers, so they must outlive this object, as the string literals used here do.
    void set(const char *name, const QString &value)
    {
        qputenv(name, value.toUtf8());
        m_names.append(name);
    }
    ~LookupEnvironment()
    {
        for (const char *name : m_names)
            qunsetenv(name);
    }

private:
    QList<const char *> m_names;
};

// Waits 20 ms so a started search or download can mark the form busy, then up to 20 s for it to
// become idle. It returns false when that time runs out.
bool waitIdle(TWebServiceForm &form)
{
    QTest::qWait(20);
    return QTest::qWaitFor([&form] { return !form.isBusy(); }, 20000);
}

class WebLookupCommandsTest : public testing::Test
{
protected:
    // The default location "Salon" set here is what imported movies are expected to receive.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings.setUpProgram(dir.path());
        settings.settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
        settings.LastRates = false;
        settings.WebService = 0;
        settings.Header.DefaultLocation = QStringLiteral("Salon");
        database = dir.filePath(QStringLiteral("Films.FIL"));
        QFile::copy(TFixtures::path(QStringLiteral("movies-v7.fil")), database);
        // The cache and configuration folders are redirected into the temporary folder, so cached
        // pictures and any lookup configuration stay there. LookupEnvironment unsets both
        // variables afterwards.
        environment.set("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache")));
        environment.set("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")));
    }

    void startService()
    {
        QDir(dir.path()).mkpath(QStringLiteral("site/images"));
        // Serves the site folder through a script started with "secret", the same value as the
        // secret key variable set below.
        server = std::make_unique<TLocalHttpServer>(dir.filePath(QStringLiteral("site")), QStringLiteral("lookup_server.py"),
                                                    QStringList{QStringLiteral("secret")});
        ASSERT_TRUE(server->started());
        environment.set("VIDORAMA_LOOKUP_ACCESS_KEY", QStringLiteral("AKEXAMPLE"));
        environment.set("VIDORAMA_LOOKUP_SECRET_KEY", QStringLiteral("secret"));
        environment.set("VIDORAMA_LOOKUP_TAG_FR", QStringLiteral("tag-21"));
        environment.set("VIDORAMA_LOOKUP_HOST_FR", QStringLiteral("127.0.0.1:%1").arg(QUrl(server->url(QString())).port()));
        // The product service of the French site, chosen in the window's menu.
        settings.LookupSource = int(TLookupSourceKind::Service);
        // Every product carries a picture URL on this server. The placeholder becomes the
        // lowercased ASIN, so B1 points at images/b1.jpg.
        const QByteArray picture = "<ImageSets><ImageSet Category=\"primary\"><LargeImage><URL>" +
                                   server->url(QStringLiteral("images/%1.jpg")).toUtf8() + "</URL></LargeImage></ImageSet></ImageSets>";
        const auto product = [&picture](const QByteArray &asin, const QByteArray &title, const QByteArray &director) {
            return item(asin, title,
                        "<Director>" + director + "</Director><Actor>Marie Curie</Actor><Studio>Studio " + asin +
                            "</Studio><RunningTime Units=\"minutes\">101</RunningTime>",
                        QByteArray(picture).replace("%1", asin.toLower()));
        };
        // Answers are stored by file name. The title "Aventure" returns both products, each ASIN
        // has its own answer, and the EAN 3333297203432 returns product C3.
        write(QStringLiteral("Aventure.xml"), answer(product("B1", "Aventure I", "Jean Dupont") +
                                                     product("B2", "Aventure II", "Anne Roy")));
        write(QStringLiteral("B1.xml"), answer(product("B1", "Aventure I", "Jean Dupont")));
        write(QStringLiteral("B2.xml"), answer(product("B2", "Aventure II", "Anne Roy")));
        write(QStringLiteral("3333297203432.xml"), answer(product("C3", "Complété", "Luc Besson")));
        write(QStringLiteral("C3.xml"), answer(product("C3", "Complété", "Luc Besson")));
        // Each picture is 2000 copies of the character at index 8 of its name. For "images/b1.jpg"
        // that is '1', so the three files differ.
        for (const char *name : {"images/b1.jpg", "images/b2.jpg", "images/c3.jpg"})
            write(QString::fromLatin1(name), QByteArray(2000, char('a' + name[8] - 'a')));
    }

    void write(const QString &name, const QByteArray &content)
    {
        // Creates or overwrites a file under site/. The test stops if the file cannot be opened.
        QFile file(dir.filePath(QStringLiteral("site/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // dir is declared first, so it is destroyed last, after the server and environment that use
    // paths inside it.
    QTemporaryDir dir;
    TConfiguration settings;
    QString database;
    LookupEnvironment environment;
    std::unique_ptr<TLocalHttpServer> server;
};

TEST_F(WebLookupCommandsTest, AnUnconfiguredSourceSaysWhatToConfigureAndTheMenuOffersTheOthers)
{
    // The four service variables are removed even if the surroundings define them, so the form
    // must report what to configure.
    for (const char *name : {"VIDORAMA_LOOKUP_ACCESS_KEY", "VIDORAMA_LOOKUP_SECRET_KEY", "VIDORAMA_LOOKUP_HOST_FR",
                             "VIDORAMA_LOOKUP_TAG_FR"})
        qunsetenv(name);
    settings.LookupSource = int(TLookupSourceKind::Service);
    TMain window(settings);
    window.loadDatabases(database);
    QString text;
    TModalDialogs::whenOpen<TWebServiceForm>([&text](TWebServiceForm &form) {
        text = form.lblPage->text();
        form.reject();
    });
    // actMovieImport opens the lookup form, which here shows the configuration text in lblPage.
    window.action(QStringLiteral("actMovieImport"))->trigger();
    EXPECT_TRUE(text.contains(QStringLiteral("La recherche sur Internet n'est pas configurée"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("VIDORAMA_LOOKUP_ACCESS_KEY"))) << text.toStdString();
    EXPECT_EQ(window.catalogue().movies.count(), 2);

    // Once configured, the next command finds products without a restart.
    startService();
    int found = 0;
    TModalDialogs::whenOpen<TWebServiceForm>([&found](TWebServiceForm &form) {
        EXPECT_TRUE(form.lblPage->text().isEmpty()) << form.lblPage->text().toStdString();
        form.rbArtist->click();
        form.zdsTitle->setText(QStringLiteral("Aventure"));
        form.btnSearch->click();
        EXPECT_TRUE(waitIdle(form));
        // Counts the listed products before the form is rejected.
        found = form.zdsMovies->count();
        form.reject();
    });
    window.action(QStringLiteral("actMovieImport"))->trigger();
    EXPECT_EQ(found, 2);
}

TEST_F(WebLookupCommandsTest, ANewUserFindsAlienOnWikidataAndTheEditorTakesItsFields)
{
    // No lookup.conf and no choice made: Wikidata, here the stand-in named by the environment.
    TFilmSourcesServer films;
    ASSERT_TRUE(films.started());
    // Both Wikidata addresses, one for queries and one for image files, come from these variables.
    environment.set("VIDORAMA_LOOKUP_WIKIDATA", films.address());
    environment.set("VIDORAMA_LOOKUP_WIKIDATA_IMAGES", films.address() + QStringLiteral("/files/"));
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    TCatalogue &catalogue = window.catalogue();

    // The handlers nest: the editor's handler queues the lookup form's handler before clicking
    // btnWeb, which opens the lookup form modally from inside the editor.
    TModalDialogs::whenOpen<TEditMovieForm>([](TEditMovieForm &editor) {
        TModalDialogs::whenOpen<TWebServiceForm>([](TWebServiceForm &form) {
            EXPECT_TRUE(form.rbArtist->isChecked());
            // The lookup form starts with rbArtist checked and the title typed in the editor.
            EXPECT_EQ(form.zdsTitle->text(), QStringLiteral("Alien"));
            form.btnSearch->click();
            ASSERT_TRUE(waitIdle(form));
            ASSERT_EQ(form.zdsMovies->count(), 2);
            // The first result lists director, title and year, and its details already split the
            // director's name.
            EXPECT_EQ(form.zdsMovies->item(0)->text(), QStringLiteral("Ridley Scott - Alien, le huitième passager (1979)"));
            EXPECT_EQ(form.details().zdsLastName->text(), QStringLiteral("Scott"));
            EXPECT_EQ(form.details().zdsFirstName->text(), QStringLiteral("Ridley"));
            // OK fills the editor's boxes, and waitIdle lets any download finish. The editor's OK
            // below then adds the movie.
            form.btnOk->click();
            ASSERT_TRUE(waitIdle(form));
        });
        auto *title = editor.findChild<QLineEdit *>(QStringLiteral("zdsTitle"));
        ASSERT_NE(title, nullptr);
        title->setText(QStringLiteral("Alien"));
        editor.findChild<QPushButton *>(QStringLiteral("btnWeb"))->click();
        TModalDialogs::clickOk(editor);
    });
    window.action(QStringLiteral("actMovieAdd"))->trigger();
    // The two movies of the database plus the new one.
    ASSERT_EQ(catalogue.movies.count(), 3);
    const TMovie *alien = nullptr;
    for (const auto &movie : catalogue.movies)
        if (movie->Title() == QStringLiteral("Alien"))
            alien = movie.get();
    ASSERT_TRUE(alien);
    EXPECT_EQ(alien->OriginalTitle(), QStringLiteral("Alien"));
    EXPECT_EQ(alien->LastName(), QStringLiteral("Scott"));
    EXPECT_EQ(alien->FirstName(), QStringLiteral("Ridley"));
    EXPECT_EQ(alien->TheatricalYear(), QStringLiteral("1979"));
    EXPECT_EQ(alien->Duration(), QStringLiteral("117"));
    EXPECT_EQ(alien->Category(), QStringLiteral("Science-fiction, Horreur"));
    EXPECT_EQ(alien->Nationality(), QStringLiteral("États-Unis, Royaume-Uni"));
    EXPECT_EQ(alien->Summary(), QStringLiteral("film de science-fiction horrifique de Ridley Scott"));
    EXPECT_EQ(alien->Code(), QStringLiteral("tt0078748"));
    ASSERT_EQ(alien->ArtistLastNames.count(), 2);
    EXPECT_EQ(alien->ArtistLastNames.at(0), QStringLiteral("Weaver"));
    EXPECT_EQ(alien->ArtistFirstNames.at(0), QStringLiteral("Sigourney"));
    EXPECT_EQ(alien->ArtistRoles.at(0), QStringLiteral("Acteur"));
    EXPECT_EQ(alien->ArtistCharacters.at(0), QStringLiteral("Ellen Ripley"));
    EXPECT_EQ(alien->ArtistLastNames.at(1), QStringLiteral("Skerritt"));
    ASSERT_EQ(alien->Links.count(), 1);
    EXPECT_EQ(alien->Links.at(0), films.address() + QStringLiteral("/wiki/Q103569"));
    ASSERT_EQ(alien->Pictures.count(), 1);
    // Picture paths are relative to the program folder, where the downloaded file must exist.
    EXPECT_TRUE(QFileInfo::exists(QDir(settings.programFolder).absoluteFilePath(alien->Pictures.at(0))))
        << alien->Pictures.at(0).toStdString();
}

TEST_F(WebLookupCommandsTest, AddsTwoMoviesThenCompletesAThirdWithTheirPictures)
{
    startService();
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    TCatalogue &catalogue = window.catalogue();
    ASSERT_EQ(catalogue.movies.count(), 2);

    // "Importer..." of the movies: two products found by title, both chosen.
    TModalDialogs::whenOpen<TWebServiceForm>([](TWebServiceForm &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Ajout d'un nouveau film"));
        form.rbArtist->click();
        form.zdsTitle->setText(QStringLiteral("Aventure"));
        form.btnSearch->click();
        ASSERT_TRUE(waitIdle(form));
        ASSERT_EQ(form.zdsMovies->count(), 2);
        form.zdsMovies->item(0)->setSelected(true);
        form.zdsMovies->item(1)->setSelected(true);
        // Selecting both items turns the title into the plural form with their count.
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Ajout de 2 nouveaux films"));
        form.btnOk->click();
        ASSERT_TRUE(waitIdle(form));
    });
    window.action(QStringLiteral("actMovieImport"))->trigger();
    // Both products are added and selected, and the database is marked modified.
    ASSERT_EQ(catalogue.movies.count(), 4);
    EXPECT_EQ(catalogue.grdMovies.selection().size(), 2);
    EXPECT_TRUE(settings.databaseModified);
    TMovie *first = nullptr;
    TMovie *second = nullptr;
    for (const auto &movie : catalogue.movies) {
        if (movie->Title() == QStringLiteral("Aventure I"))
            first = movie.get();
        if (movie->Title() == QStringLiteral("Aventure II"))
            second = movie.get();
    }
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->Id, second->Id);
    EXPECT_EQ(first->LastName(), QStringLiteral("Dupont"));
    EXPECT_EQ(first->Publisher(), QStringLiteral("Studio B1"));
    EXPECT_EQ(first->Duration(), QStringLiteral("101"));
    // Location comes from Header.DefaultLocation set in SetUp. Publisher is "Studio " plus the
    // ASIN, as written in the answers.
    EXPECT_EQ(first->Location(), QStringLiteral("Salon"));
    EXPECT_EQ(second->LastName(), QStringLiteral("Roy"));
    // Each movie's picture went from the cache into the pictures folder.
    ASSERT_EQ(first->Pictures.count(), 1);
    ASSERT_EQ(second->Pictures.count(), 1);
    const QString firstPicture = first->Pictures.at(0);
    // Pictures are stored outside the cache, and the cached b1.jpg no longer exists afterwards.
    EXPECT_FALSE(firstPicture.startsWith(settings.cacheFolder()));
    EXPECT_TRUE(QFileInfo::exists(QDir(settings.programFolder).absoluteFilePath(firstPicture))) << firstPicture.toStdString();
    EXPECT_FALSE(QFileInfo::exists(settings.cacheFolder() + QStringLiteral("b1.jpg")));

    // A third movie, completed from the editor by its EAN: the empty boxes take the product's values.
    TMovie *third = nullptr;
    // Keeps the last movie that is neither import, which is one of the database's two movies.
    for (const auto &movie : catalogue.movies) {
        if (movie.get() != first && movie.get() != second)
            third = movie.get();
    }
    ASSERT_TRUE(third);
    // The EAN, the empty publisher and the cleared pictures give completion something to fill.
    // FillGrid and selectRecords make this movie the selection that actMovieUpdate edits.
    third->SetCode(QStringLiteral("3333297203432"));
    third->SetPublisher(QString());
    third->Pictures.clear();
    const QString keptTitle = third->Title();
    catalogue.grdMovies.FillGrid();
    catalogue.grdMovies.selectRecords({third});
    window.refreshStatus();
    TModalDialogs::whenOpen<TEditMovieForm>([](TEditMovieForm &editor) {
        TModalDialogs::whenOpen<TWebServiceForm>([](TWebServiceForm &form) {
            // Because the movie has a code, the form opens on code search with the EAN filled in.
            EXPECT_TRUE(form.rbCode->isChecked());
            EXPECT_EQ(form.zdsCode->text(), QStringLiteral("3333297203432"));
            form.btnSearch->click();
            ASSERT_TRUE(waitIdle(form));
            ASSERT_EQ(form.zdsMovies->count(), 1);
            form.btnOk->click();
            ASSERT_TRUE(waitIdle(form));
        });
        auto *web = editor.findChild<QPushButton *>(QStringLiteral("btnWeb"));
        ASSERT_NE(web, nullptr);
        ASSERT_TRUE(web->isEnabled());
        web->click();
        TModalDialogs::clickOk(editor);
    });
    window.action(QStringLiteral("actMovieUpdate"))->trigger();
    // Completion fills only empty boxes: the publisher takes "Studio C3", while the title keeps
    // its earlier value.
    EXPECT_EQ(third->Publisher(), QStringLiteral("Studio C3"));
    EXPECT_EQ(third->Title(), keptTitle) << "a box that had a value keeps it";
    ASSERT_EQ(third->Pictures.count(), 1);
    // The completed movie's picture is moved into the program folder and removed from the cache.
    EXPECT_TRUE(QFileInfo::exists(QDir(settings.programFolder).absoluteFilePath(third->Pictures.at(0))));
    EXPECT_FALSE(QFileInfo::exists(settings.cacheFolder() + QStringLiteral("c3.jpg")));
}

} // namespace
