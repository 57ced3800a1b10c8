/*
 * Builds the small in-memory databases that the exchange tests export and import. The constructor
 * prepares the shared TConfiguration, and each record is then built with a reference to it.
 * Records are owned by the fixture's unique_ptr vectors. source() lends them out as raw pointers
 * inside a TExportSource, so a source is usable only while the fixture and those records live.
 * addMovie adds bare movies with distinct Ids. fillEveryKind adds one richly filled record of each
 * kind for the round-trip and format tests.
 */
#include "texportfixture.h"

TExportFixture::TExportFixture()
{
    // Starts from a new database header. The description shows up as {DatabaseDescription} in the
    // HTML tests and comes back as the imported description after an XML round trip. The custom
    // field name becomes artist title 9.
    settings.Header = TDatabaseHeader::newDatabase();
    settings.Header.DatabaseDescription = QStringLiteral("Ma collection");
    settings.ArtistCustomField = QStringLiteral("Catégorie");
}

TMovie &TExportFixture::addMovie(const QString &title, const QString &rating)
{
    // Each record sits behind a unique_ptr, so growing the vector never moves it. The reference
    // returned here and the pointers handed out by source() stay valid as more movies are added.
    movies.push_back(std::make_unique<TMovie>(settings));
    TMovie &m = *movies.back();
    m.SetTitle(title);
    m.SetRating(rating);
    // Ids follow the count: the first movie gets 40001 and the second 40002, so movies of one
    // fixture never share an Id.
    m.Id = QString::number(40000 + int(movies.size()));
    return m;
}

TExportSource TExportFixture::source(TExchangeKind kind)
{
    TExportSource s;
    s.kind = kind;
    s.settings = &settings;
    // A generic lambda that works for any of the four vectors. It appends non-owning pointers in
    // insertion order, which the round-trip test relies on when it compares records position by
    // position.
    const auto take = [&s](const auto &records) {
        for (const auto &r : records)
            s.records.append(r.get());
    };
    switch (kind) {
    // Only the file name is used by the tests: "Films.FIL" fills {DatabaseName}, and "Films" comes
    // back as the imported database name.
    case TExchangeKind::Movies: take(movies); s.databaseFile = QStringLiteral("/data/Films.FIL"); break;
    case TExchangeKind::Artists: take(artists); s.databaseFile = QStringLiteral("/data/Vidorama.rea"); break;
    case TExchangeKind::Borrowers: take(borrowers); s.databaseFile = QStringLiteral("/data/Vidorama.emp"); break;
    case TExchangeKind::Loans: take(loans); s.databaseFile = QStringLiteral("/data/Films.PRE"); break;
    }
    // Counts every record of the kind, hidden ones included. The HTML test therefore expects "2
    // film(s)" while writing only the visible movie.
    s.databaseCount = int(s.records.size());
    return s;
}

void TExportFixture::fillEveryKind(const QStringList &pictures)
{
    // Replaces the flag labels so the flag fields carry these titles. "Vu" and "Prêté" are
    // exported by name in the delimited test, and "Prêté" is read back after the XML round trip.
    settings.Header.FlagLabel = {QStringLiteral("Vu"), QStringLiteral("Prêté"), QStringLiteral("HD"),
                                 QStringLiteral("Coffret")};
    settings.Header.PublisherLabel = QStringLiteral("Éditeur");
    // The title holds '&', '<' and '>' so the HTML test can check escaping while the delimited
    // test sees them raw.
    TMovie &m = addMovie(QStringLiteral("Alien & co <1>"), QStringLiteral("4"));
    m.SetLastName(QStringLiteral("Scott"));
    m.SetFirstName(QStringLiteral("Ridley"));
    m.SetNickName(QStringLiteral("R."));
    m.SetOriginalTitle(QStringLiteral("Alien"));
    m.SetCategory(QStringLiteral("Science-fiction"));
    m.SetMediaType(QStringLiteral("DVD"));
    m.SetCharacteristics(QStringLiteral("Couleur"));
    m.SetNationality(QStringLiteral("USA"));
    m.SetCode(QStringLiteral("7321950118391"));
    m.SetNumber(QStringLiteral("12"));
    m.SetDuration(QStringLiteral("117"));
    m.SetRegionCode(QStringLiteral("2"));
    m.SetTheatricalYear(QStringLiteral("1979"));
    m.SetPublishedYear(QStringLiteral("2003"));
    m.SetPublisher(QStringLiteral("Fox"));
    m.SetLocation(QStringLiteral("Étagère 3"));
    m.SetAcquisitionDate(QStringLiteral("24/12/2005"));
    m.SetCost(QStringLiteral("15,90"));
    m.SetCurrency(QStringLiteral("€"));
    m.SetQuote(QStringLiteral("20"));
    m.SetQuoteCurrency(QStringLiteral("$"));
    m.SetFlag(1, true);
    m.SetFlag(3, true);
    m.SetReserved(true);
    m.SetReservationDate(QStringLiteral("01/02/2030"));
    m.SetReservationLastName(QStringLiteral("Martin"));
    m.SetReservationFirstName(QStringLiteral("Léa"));
    // Pictures are taken as the caller passes them: none, bare names, or relative paths, depending
    // on the test.
    m.Pictures.assign(pictures);
    m.SetComments(QStringLiteral("Premier visionnage\r\nen 1990"));
    m.Links.assign({QStringLiteral("http://www.example.org/alien"), QStringLiteral("./notes.txt")});
    m.SetDimensions(QStringLiteral("19 x 13,5 cm"));
    m.SetWeight(QStringLiteral("120 g"));
    // The five artist lists stay parallel with two entries each. The nicknames are explicit empty
    // strings so that all five keep the same length.
    m.ArtistLastNames.assign({QStringLiteral("Weaver"), QStringLiteral("Hurt")});
    m.ArtistFirstNames.assign({QStringLiteral("Sigourney"), QStringLiteral("John")});
    m.ArtistNickNames.assign({QString(), QString()});
    m.ArtistRoles.assign({QStringLiteral("Acteur"), QStringLiteral("Acteur")});
    m.ArtistCharacters.assign({QStringLiteral("Ripley"), QStringLiteral("Kane")});
    m.SetSummary(QStringLiteral("Un cargo.\r\nUn signal."));
    m.SetKeywords(QStringLiteral("espace, huis clos"));
    m.SetDiscNb(QStringLiteral("2"));
    m.SetAspectRatio(QStringLiteral("2.35:1"));
    m.Languages.assign({QStringLiteral("Français"), QStringLiteral("Anglais")});
    // The empty second format keeps Formats as long as Languages.
    m.Formats.assign({QStringLiteral("Dolby Digital 5.1"), QString()});
    m.Subtitles.assign({QStringLiteral("Français")});
    m.SetBonus(QStringLiteral("Making of\r\nBande-annonce"));

    artists.push_back(std::make_unique<TArtist>(settings));
    TArtist &a = *artists.back();
    a.SetLastName(QStringLiteral("Weaver"));
    a.SetFirstName(QStringLiteral("Sigourney"));
    a.SetNickName(QStringLiteral("Sig"));
    a.SetBirthDate(QStringLiteral("08/10/1949"));
    a.SetBirthPlace(QStringLiteral("New York"));
    a.SetNationality(QStringLiteral("USA"));
    a.SetCategory(QStringLiteral("Star"));
    a.SetComments(QStringLiteral("Deux\r\nlignes"));
    a.SetActor(true);
    a.SetProducer(true);
    a.Pictures.assign(pictures);
    a.Links.assign({QStringLiteral("http://www.example.org/weaver")});

    borrowers.push_back(std::make_unique<TBorrower>(settings));
    TBorrower &b = *borrowers.back();
    b.SetLastName(QStringLiteral("Martin"));
    b.SetFirstName(QStringLiteral("Léa"));
    b.SetAddress(QStringLiteral("1 rue des Lilas"));
    b.SetPostalCode(QStringLiteral("75001"));
    b.SetCity(QStringLiteral("Paris"));
    b.SetPhone(QStringLiteral("01 02 03 04 05"));
    b.SetEmail(QStringLiteral("lea@example.org"));
    b.SetCode(QStringLiteral("B-7"));
    b.SetComments(QStringLiteral("Voisine"));

    loans.push_back(std::make_unique<TLoan>(settings));
    TLoan &l = *loans.back();
    // The loan copies the movie's director and title and, below, its Id, linking it to this movie.
    l.SetMovieDirector(m.Director());
    l.SetMovieTitle(m.Title());
    l.SetBorrowerLastName(QStringLiteral("Martin"));
    l.SetBorrowerFirstName(QStringLiteral("Léa"));
    l.SetBorrowerCode(QStringLiteral("B-7"));
    l.SetLoanDate(QStringLiteral("01/01/2030"));
    l.SetDueDate(QStringLiteral("15/01/2030"));
    l.SetComments(QStringLiteral("Avec le coffret"));
    l.Reminders.assign({QStringLiteral("16/01/2030"), QStringLiteral("23/01/2030")});
    l.Id = m.Id;
}
