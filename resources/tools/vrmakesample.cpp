// Writes the sample catalogue that a first start opens: a few dozen invented movies with their
// covers and loans, the artists they name and a few borrowers. Usage: vr-make-sample PROGRAM_FOLDER
// The movie database goes to PROGRAM_FOLDER/Exemple/Exemple.FIL with its covers and loan file
// beside it, and the artist and borrower files to PROGRAM_FOLDER; nothing already there is
// written over.
#include "tartistcollection.h"
#include "tartistdatabase.h"
#include "tartistfile.h"
#include "tartistmoviescollection.h"
#include "tartistservices.h"
#include "tborrower.h"
#include "tborrowercollection.h"
#include "tborrowerfile.h"
#include "tloan.h"
#include "tloancollection.h"
#include "tloanfile.h"
#include "tconfiguration.h"
#include "tconsoleprompts.h"
#include "tmoviecollection.h"
#include "tmoviefile.h"
#include "tuserprompts.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <cstdio>

namespace {

// One invented movie: its texts are UTF-8 literals turned into QString when the movie is built,
// and the year and duration become text there too.
struct SampleMovie
{
    const char *title, *lastName, *firstName, *category, *media, *rating, *nationality;
    int year, duration;
    const char *summary;
    // An empty list, as for the documentaries, gives a movie without artists.
    std::initializer_list<const char *> cast; // "Nom|Prénom|Personnage"
};

// Read in order: a movie's position fixes its number, cover name, identifier, location, price and
// flags, and the loans and the reservation in main() pick movies by that position.
const SampleMovie samples[] = {
    {"Le Phare des brumes", "Lestrade", "Jean-Marc", "Drame", "DVD", "Génial", "France", 1962, 104,
     "Un gardien de phare recueille une naufragée.\r\nLa tempête ne cesse pas de trois jours.",
     {"Morel|Hélène|Anna", "Vasseur|Paul|Le gardien", "Delorme|Yves|Le capitaine"}},
    {"Les Oiseaux de papier", "Aubrac", "Sylvie", "Comédie", "Blu-ray", "Très bien", "France", 2004, 96,
     "Trois sœurs rouvrent la papeterie familiale.", {"Garnier|Lucie|Claire", "Roux|Émilie|Jeanne", "Perrin|Marc|Le notaire"}},
    {"Minuit à Carthage", "Benali", "Karim", "Policier", "DVD", "Bien", "Tunisie", 1998, 112,
     "Un commissaire enquête sur la disparition d'un archéologue.", {"Haddad|Sami|Le commissaire", "Lemaire|Inès|Nora"}},
    {"La Route des glaciers", "Lindqvist", "Aino", "Aventure", "Blu-ray", "Très bien", "Finlande", 2011, 128,
     "Une expédition traverse le Groenland en hiver.", {"Niemi|Oskar|Erik", "Berg|Lena|Kaisa", "Lund|Per|Le guide"}},
    {"Chambre 14", "Fournier", "Alain", "Thriller", "DVD", "Moyen", "Belgique", 2008, 91,
     "Un huis clos dans un hôtel de province.", {"Blanc|Julien|Thomas", "Caron|Agnès|La réceptionniste"}},
    {"Le Dernier Tramway", "Vidal", "Marthe", "Drame", "VHS", "Génial", "France", 1957, 99,
     "Lyon, 1956 : la dernière nuit d'une ligne de tramway.", {"Girard|Louis|Le wattman", "Noël|Simone|Marguerite"}},
    {"Orbite basse", "Kowalski", "Adam", "Science-fiction", "Blu-ray", "Bien", "Pologne", 2016, 118,
     "Deux astronautes réparent une station en perdition.", {"Nowak|Ewa|Marta", "Zielinski|Tomasz|Jan"}},
    {"Les Vendanges de Marcel", "Chevalier", "Bruno", "Comédie", "DVD", "Bien", "France", 1993, 88,
     "Un vigneron bourru accueille des citadins pour les vendanges.", {"Lambert|Roger|Marcel", "Petit|Chloé|Sarah"}},
    {"Sous la Canopée", "Da Silva", "Helena", "Documentaire", "DVD", "Très bien", "Brésil", 2013, 82,
     "Une année au sommet des arbres de la forêt amazonienne.", {}},
    {"Le Violon de Prague", "Novak", "Jiri", "Drame", "DVD", "Très bien", "Tchéquie", 1987, 121,
     "Un luthier cache un violon légendaire pendant la guerre.", {"Dvorak|Petr|Anton", "Svoboda|Jana|Milena"}},
    {"Course contre la marée", "Marchal", "Denis", "Action", "Blu-ray", "Bof", "France", 2019, 102,
     "Un sauveteur en mer affronte des trafiquants.", {"Duval|Kevin|Mathis", "Robin|Laure|Capitaine Berthier"}},
    {"L'Atelier du mercredi", "Carpentier", "Anne", "Animation", "DVD", "Génial", "France", 2009, 78,
     "Une grand-mère inventrice et ses petits-enfants.", {"Moulin|Odile|Mamie Jo (voix)"}},
    {"Brume sur Ostende", "Peeters", "Wim", "Policier", "DVD", "Moyen", "Belgique", 2002, 97,
     "Un marin pêcheur témoin d'un meurtre.", {"Claes|Dirk|Jef", "Maes|Sofie|L'inspectrice"}},
    {"Le Cirque immobile", "Fontaine", "Lucien", "Drame", "VHS", "Bien", "France", 1971, 109,
     "Une troupe de cirque bloquée par la neige.", {"André|Michel|Le dompteur", "Bonnet|Gisèle|L'écuyère"}},
    {"Nuit blanche à Montréal", "Tremblay", "Julie", "Comédie", "DVD", "Bien", "Canada", 2015, 94,
     "Deux inconnus traversent la ville en une nuit.", {"Gagnon|Olivier|Max", "Côté|Marie-Ève|Léa"}},
    {"Les Gardiens du col", "Rossi", "Giulia", "Aventure", "Blu-ray", "Très bien", "Italie", 2006, 115,
     "Des contrebandiers alpins pendant l'hiver 1944.", {"Bianchi|Luca|Pietro", "Conti|Sara|Elena"}},
    {"Signal perdu", "Okafor", "Chidi", "Science-fiction", "Blu-ray", "Moyen", "Nigeria", 2021, 99,
     "Une radio amateur capte un message venu d'ailleurs.", {"Eze|Ada|Ngozi", "Bello|Tunde|Femi"}},
    {"La Maison aux volets verts", "Mercier", "Claude", "Drame", "DVD", "Génial", "France", 1979, 117,
     "Trois générations dans une maison du Limousin.", {"Leroy|Jeanne|Alice", "Faure|Henri|Le grand-père"}},
    {"Coup de théâtre", "Guérin", "Pascal", "Comédie", "DVD", "Bof", "France", 1999, 90,
     "Une troupe amateur monte une pièce impossible.", {"Meyer|Patrick|Le metteur en scène", "Simon|Nadia|Rose"}},
    {"Les Phares du Nord", "Larsen", "Mette", "Documentaire", "Blu-ray", "Bien", "Danemark", 2017, 75,
     "Les derniers gardiens de phares de la mer du Nord.", {}},
    {"Le Train de 6 h 12", "Barbier", "Étienne", "Thriller", "DVD", "Très bien", "France", 2012, 101,
     "Un banlieusard découvre une mallette sous son siège.", {"Morin|François|Gilles", "Rey|Camille|L'inconnue"}},
    {"Tango pour deux horloges", "Ferreyra", "Lucía", "Romance", "DVD", "Bien", "Argentine", 2005, 106,
     "Un horloger et une danseuse à Buenos Aires.", {"Paz|Diego|Tomás", "Luna|Valeria|Inés"}},
    {"Le Mystère du moulin", "Hubert", "Gaston", "Policier", "VHS", "Moyen", "France", 1966, 93,
     "Un instituteur mène l'enquête dans un village normand.", {"Lacroix|Jean|L'instituteur", "Marchand|Yvette|La meunière"}},
    {"Ciel de craie", "Dumont", "Isabelle", "Drame", "Blu-ray", "Très bien", "France", 2018, 110,
     "Une professeure de dessin reprend goût à la vie.", {"Arnaud|Sophie|Hélène", "Lucas|Bastien|Malik"}},
    {"Le Tour du lac", "Schmid", "Ursula", "Comédie", "DVD", "Bien", "Suisse", 2010, 87,
     "Une course cycliste amateur autour du Léman.", {"Keller|Beat|Hans", "Weber|Anna|Mireille"}},
    {"La Mélodie des glaces", "Ivanova", "Olga", "Animation", "Blu-ray", "Génial", "Russie", 2014, 84,
     "Un ours polaire apprend la musique.", {"Petrov|Ivan|Mischa (voix)"}},
    {"Les Heures creuses", "Lefebvre", "Thierry", "Drame", "DVD", "Nul", "France", 2001, 98,
     "Un veilleur de nuit dans un supermarché.", {"Bertrand|Alain|Luc", "Colin|Manon|Aurélie"}},
    {"Volcan", "Sigurdsson", "Björk", "Documentaire", "DVD", "Très bien", "Islande", 2011, 70,
     "Un an auprès des volcanologues islandais.", {}},
    {"Le Bal des lucioles", "Mathieu", "Gilberte", "Romance", "VHS", "Bien", "France", 1968, 103,
     "Un été en Provence, deux familles rivales.", {"Renaud|Pierre|Antoine", "Schmitt|Anne|Juliette"}},
    {"Opération Pélican", "Gautier", "Serge", "Action", "DVD", "Moyen", "France", 1985, 95,
     "Des agents secrets maladroits sur la Côte d'Azur.", {"Muller|Gérard|L'agent Pélican", "Henry|Catherine|Olga"}},
    {"L'Île aux sept cloches", "Le Goff", "Yann", "Aventure", "DVD", "Très bien", "France", 1991, 107,
     "Des enfants partent à la recherche d'un trésor breton.", {"Le Bris|Ronan|Loïc", "Kerbrat|Anaïs|Maïwenn"}},
    {"Le Peintre et la Fenêtre", "Van Dijk", "Pieter", "Drame", "Blu-ray", "Génial", "Pays-Bas", 2003, 119,
     "Un peintre vieillissant et sa dernière toile.", {"de Vries|Jan|Le peintre", "Bakker|Saskia|Lotte"}},
    {"Radio Vagabonde", "Lemoine", "Frédéric", "Comédie", "DVD", "Bien", "France", 2007, 92,
     "Une radio pirate émet depuis une péniche.", {"Picard|Hugo|Félix", "Martinez|Lola|Zoé"}},
    {"Les Murmures de Kyoto", "Tanaka", "Haruki", "Drame", "Blu-ray", "Très bien", "Japon", 2016, 124,
     "Un artisan de papier et son apprentie.", {"Sato|Yumi|Aiko", "Suzuki|Kenji|Maître Hiro"}},
    {"Fausse Piste", "Boyer", "Raymond", "Policier", "DVD", "Bof", "France", 1982, 100,
     "Un détective privé pris à son propre piège.", {"Gauthier|Jacques|Max Berger", "Lopez|Carmen|Lisa"}},
    {"Le Verger d'hiver", "Rolland", "Margot", "Drame", "DVD", "Bien", "France", 2020, 105,
     "Deux frères se disputent le verger familial.", {"Marie|Nicolas|Vincent", "Brunet|Élodie|Claire"}},
};

// Draws a 300 by 420 cover: a vertical gradient in a colour chosen by index, the title in bold
// wrapped near the top, then the director's name and the year near the bottom.
QImage cover(const SampleMovie &sample, int index)
{
    QImage image(300, 420, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, 420);
    // Stepping the hue by 37 degrees keeps neighbouring covers apart: index 0 gives hue 0, index 1
    // hue 37, and index 10 wraps to 370 % 360 = 10.
    const QColor base = QColor::fromHsv((index * 37) % 360, 150, 200);
    // Lighter at the top, darker at the bottom, both derived from the same base colour.
    gradient.setColorAt(0, base.lighter(150));
    gradient.setColorAt(1, base.darker(180));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(30);
    font.setBold(true);
    painter.setFont(font);
    // The title box is 260 pixels wide with 20 on each side, and a long title wraps onto further
    // lines within its 200 pixels of height.
    painter.drawText(QRect(20, 60, 260, 200), Qt::AlignHCenter | Qt::TextWordWrap, QString::fromUtf8(sample.title));
    font.setPixelSize(18);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRect(20, 330, 260, 40), Qt::AlignHCenter,
                     QString::fromUtf8(sample.firstName) + QLatin1Char(' ') + QString::fromUtf8(sample.lastName));
    painter.drawText(QRect(20, 365, 260, 30), Qt::AlignHCenter, QString::number(sample.year));
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    // Set before the application starts, so the tool draws covers and text without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A QGuiApplication is needed to draw text on the covers; it also takes its own options out of
    // argc and argv before they are counted.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: vr-make-sample PROGRAM_FOLDER\n");
        return 1;
    }
    // Paths below build on this absolute folder with a trailing slash, so a relative argument such
    // as "." works.
    const QString program = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');
    const QString folder = program + QStringLiteral("Exemple/");
    // A sample that is already there may hold the user's own changes: it is never written over.
    if (QFileInfo::exists(folder + QStringLiteral("Exemple.FIL")))
        return 0;
    // Makes the sample folder and its cover folder in one call.
    QDir().mkpath(folder + QStringLiteral("Jaquettes"));

    // The file classes below ask their questions through these console prompts.
    TConsolePrompts prompts;
    TConfiguration settings;
    settings.setUpProgram(program);
    // These values live only in this process's settings object, which every record and file writer
    // below receives.
    settings.AutomaticDirectorCreation = settings.AutomaticActorCreation = true;
    settings.BackupDatabases = false;
    settings.Header.DatabaseDescription = QStringLiteral("Catalogue d'exemple");
    settings.Header.FlagLabel = {QStringLiteral("Vu"), QStringLiteral("Coffret"), QStringLiteral("Version originale"),
                                 QStringLiteral("À revoir")};
    settings.Header.DefaultLocation = QStringLiteral("Salon");

    TMovieCollection movies;
    // The movie's 0-based position, from which every derived value in the loop is computed.
    int index = 0;
    for (const SampleMovie &sample : samples) {
        auto movie = std::make_unique<TMovie>(settings);
        movie->SetTitle(QString::fromUtf8(sample.title));
        movie->SetLastName(QString::fromUtf8(sample.lastName));
        movie->SetFirstName(QString::fromUtf8(sample.firstName));
        movie->SetCategory(QString::fromUtf8(sample.category));
        movie->SetMediaType(QString::fromUtf8(sample.media));
        movie->SetRating(QString::fromUtf8(sample.rating));
        movie->SetNationality(QString::fromUtf8(sample.nationality));
        movie->SetTheatricalYear(QString::number(sample.year));
        movie->SetDuration(QString::number(sample.duration));
        // Numbers start at 1: the first movie is number 1.
        movie->SetNumber(QString::number(index + 1));
        // Every third movie, from the first, is in the living room; the others get a shelf from
        // index % 5 + 1, so index 4 gives shelf 5 and index 5 gives shelf 1.
        movie->SetLocation(index % 3 == 0 ? QStringLiteral("Salon") : QStringLiteral("Bureau, étagère %1").arg(index % 5 + 1));
        // Acquisitions are 53 days apart from a fixed start day, written day/month/year: index 2
        // lies 106 days after it.
        movie->SetAcquisitionDate(QDate(2015, 1, 1).addDays(index * 53).toString(QStringLiteral("dd/MM/yyyy")));
        // The price is 5 plus index % 20 euros, with 90 cents for odd indexes and 50 for even:
        // index 3 gives "8,90", index 22 gives "7,50".
        movie->SetCost(QStringLiteral("%1,%2").arg(5 + index % 20).arg(index % 2 ? QStringLiteral("90") : QStringLiteral("50")));
        movie->SetCurrency(QStringLiteral("€"));
        movie->SetQuoteCurrency(QStringLiteral("€"));
        movie->SetSummary(QString::fromUtf8(sample.summary));
        // Flag 1 is set on even indexes and flag 3 on every fifth movie (index 0, 5, 10 and so
        // on).
        movie->SetFlag(1, index % 2 == 0);
        movie->SetFlag(3, index % 5 == 0);
        movie->Languages.assign({QStringLiteral("Français")});
        movie->Formats.assign({QStringLiteral("Dolby Digital 5.1")});
        movie->Subtitles.assign({QStringLiteral("Français"), QStringLiteral("Anglais")});
        // Each cast member adds one item to each of the five artist lists, so they keep the same
        // length and item i of each describes the same person; value() gives an empty text for a
        // missing part.
        for (const char *entry : sample.cast) {
            const QStringList parts = QString::fromUtf8(entry).split(QLatin1Char('|'));
            movie->ArtistLastNames.add(parts.value(0));
            movie->ArtistFirstNames.add(parts.value(1));
            movie->ArtistNickNames.add(QString());
            movie->ArtistRoles.add(QStringLiteral("Acteur"));
            movie->ArtistCharacters.add(parts.value(2));
        }
        // Two-digit, zero-padded cover names: index 0 gives "Jaquettes/01.jpg", index 11 gives
        // "Jaquettes/12.jpg".
        const QString picture = QStringLiteral("Jaquettes/%1.jpg").arg(index + 1, 2, 10, QLatin1Char('0'));
        cover(sample, index).save(folder + picture, "JPG", 85);
        // The image is saved in the sample folder, but the movie keeps its path relative to the
        // program folder, through "./Exemple/".
        movie->Pictures.add(QStringLiteral("./Exemple/") + picture);
        // A three-digit, zero-padded number after a fixed prefix: index 0 gives "4500000000001";
        // each loan below copies its movie's Id.
        movie->Id = QStringLiteral("4500000000%1").arg(index + 1, 3, 10, QLatin1Char('0'));
        movies.add(std::move(movie));
        ++index;
    }
    // Created here and used below to write the movie database once the reservation is set on the
    // movies.
    TMovieFile file(settings, prompts);

    // A few borrowers, some of the movies lent (one overdue, one returned), one reserved.
    struct Person
    {
        const char *last, *first, *city, *email, *code;
    };
    // The fourth borrower has no e-mail; each code is copied into the loans made for that
    // borrower.
    const Person people[] = {{"Martin", "Léa", "Lyon", "lea.martin@example.org", "E01"},
                             {"Durand", "Paul", "Nantes", "paul.durand@example.org", "E02"},
                             {"Petitjean", "Inès", "Lille", "ines.p@example.org", "E03"},
                             {"Roussel", "Hugo", "Rennes", "", "E04"}};
    TBorrowerCollection borrowers;
    for (const Person &person : people) {
        auto borrower = std::make_unique<TBorrower>(settings);
        borrower->SetLastName(QString::fromUtf8(person.last));
        borrower->SetFirstName(QString::fromUtf8(person.first));
        borrower->SetCity(QString::fromUtf8(person.city));
        borrower->SetEmail(QString::fromUtf8(person.email));
        borrower->SetCode(QString::fromUtf8(person.code));
        borrowers.add(std::move(borrower));
    }
    TLoanCollection loans;
    // Read once, so that every loan and reservation date counts from the same day.
    const QDate today = QDate::currentDate();
    // Makes a loan for the movie at that position, lent daysAgo days before today and due duration
    // days after that: (30, 14) was due 16 days ago and so is overdue. A returned loan comes back
    // five days after it left.
    const auto lend = [&](int movieIndex, const Person &person, int daysAgo, int duration, bool returned) {
        const TMovie &movie = *movies.at(movieIndex);
        auto loan = std::make_unique<TLoan>(settings);
        loan->SetMovieDirector(movie.Director());
        loan->SetMovieTitle(movie.Title());
        loan->SetBorrowerLastName(QString::fromUtf8(person.last));
        loan->SetBorrowerFirstName(QString::fromUtf8(person.first));
        loan->SetBorrowerCode(QString::fromUtf8(person.code));
        loan->SetLoanDate(today.addDays(-daysAgo).toString(QStringLiteral("dd/MM/yyyy")));
        loan->SetDueDate(today.addDays(duration - daysAgo).toString(QStringLiteral("dd/MM/yyyy")));
        if (returned)
            loan->SetReturnedDate(today.addDays(-daysAgo + 5).toString(QStringLiteral("dd/MM/yyyy")));
        // The loan names its movie by the movie's Id as well as by director and title.
        loan->Id = movie.Id;
        loans.add(std::move(loan));
    };
    // Lent 3 days ago for 14 days: due in 11 days.
    lend(1, people[0], 3, 14, false);
    lend(4, people[1], 30, 14, false);
    // Lent 60 days ago, due 46 days ago, and returned 55 days ago.
    lend(9, people[2], 60, 14, true);
    // The same borrower's second loan, lent 10 days ago for 21 days: due in 11 days.
    lend(17, people[0], 10, 21, false);
    // The reservation goes on the movie object itself, so it is written with the movie database;
    // its name matches the fourth borrower.
    TMovie &reserved = *movies.at(20);
    reserved.SetReserved(true);
    reserved.SetReservationDate(today.addDays(-2).toString(QStringLiteral("dd/MM/yyyy")));
    reserved.SetReservationLastName(QStringLiteral("Roussel"));
    reserved.SetReservationFirstName(QStringLiteral("Hugo"));
    // A failed movie database ends the tool with status 1 and the reason on standard error, before
    // any other file is written.
    const TMovieFile::WriteResult written = file.write(movies, folder + QStringLiteral("Exemple.FIL"), false, true);
    if (written.status != TMovieFile::WriteStatus::Written) {
        std::fprintf(stderr, "%s\n", written.error.toUtf8().constData());
        return 1;
    }
    // The loan file sits beside the database with the same base name.
    TLoanFile(settings, prompts).write(loans, folder + QStringLiteral("Exemple.PRE"));
    // The borrower and artist files live in the program folder and may already hold the user's own
    // records, so each is written only when missing.
    if (!QFileInfo::exists(settings.borrowerDatabase()))
        TBorrowerFile(settings, prompts).write(borrowers, settings.borrowerDatabase());

    const QString artistFile = settings.artistDatabase();
    if (!QFileInfo::exists(artistFile)) {
        TArtistCollection artists;
        TArtistMoviesCollection artistMovies;
        TArtistServices services;
        // An empty artist collection is filled from the movies just built, so the artist file
        // holds the artists these movies name.
        TArtistDatabase database(settings, prompts, artists, artistMovies, movies, services);
        database.fillFromMovies();
        TArtistFile artistWriter(settings, prompts);
        artistWriter.write(artists, artistFile, false);
    }
    return 0;
}
