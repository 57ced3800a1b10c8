/*
 * Tests of TRecordImport: XML from TXmlExport read back for each kind, repeated imports, documents
 * refused as a whole, strict yes/no values, rows read into movies and loans, and a delimited
 * export read back through TTextImport. Databases gathers the four collections and scripted
 * prompts and hands them out as a TImportTarget for the chosen kind. contents() flattens a record
 * so that two records compare as one string list.
 */
#include "tartistcollection.h"
#include "tborrowercollection.h"
#include "tcodec.h"
#include "tdelimitedexport.h"
#include "texportfixture.h"
#include "texportfields.h"
#include "tloancollection.h"
#include "tmoviecollection.h"
#include "trecordimport.h"
#include "tscriptedprompts.h"
#include "txmlexport.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

struct Databases
{
    // Keeps only a pointer to the settings, so the configuration must outlive the Databases
    // object.
    explicit Databases(TConfiguration &settings) : settings(&settings) {}
    TImportTarget target(TExchangeKind kind)
    {
        // All four collections are handed over whatever the kind, since a loan import looks up its
        // movie in the movie collection.
        TImportTarget t;
        t.kind = kind;
        t.settings = settings;
        t.movies = &movies;
        t.artists = &artists;
        t.borrowers = &borrowers;
        t.loans = &loans;
        t.prompts = &prompts;
        return t;
    }
    TConfiguration *settings;
    TMovieCollection movies;
    TArtistCollection artists;
    TBorrowerCollection borrowers;
    TLoanCollection loans;
    TScriptedPrompts prompts;
};

QByteArray xmlOf(TExportFixture &f, TExchangeKind kind, bool descriptions)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(TXmlExport::write(buffer, f.source(kind), false, descriptions));
    return bytes;
}

// Every cell and list of a record, as a file would keep them.
QStringList contents(const TGridRow &row, TExchangeKind kind)
{
    // A "[" marker before each list keeps item boundaries apart, so an item moved between
    // neighbouring lists changes the result. The static_casts rely on kind matching the row's real
    // type.
    QStringList all = row.Cells;
    const auto add = [&all](const TBoundStringList &list) { all << QStringLiteral("[") << list.items(); };
    switch (kind) {
    case TExchangeKind::Movies: {
        const auto &m = static_cast<const TMovie &>(row);
        for (const TBoundStringList *l : {&m.Pictures, &m.Links, &m.ArtistLastNames, &m.ArtistFirstNames,
                                          &m.ArtistNickNames, &m.ArtistRoles, &m.ArtistCharacters, &m.Languages,
                                          &m.Formats, &m.Subtitles})
            add(*l);
        all << m.Id;
        break;
    }
    case TExchangeKind::Artists: add(static_cast<const TArtist &>(row).Pictures); add(static_cast<const TArtist &>(row).Links); break;
    case TExchangeKind::Loans: add(static_cast<const TLoan &>(row).Reminders); all << static_cast<const TLoan &>(row).Id; break;
    case TExchangeKind::Borrowers: break;
    }
    return all;
}

TEST(RecordImportTest, EachKindExportedToXmlAndImportedIntoAnEmptyDatabaseGivesTheSameRecords)
{
    // Both values of the descriptions flag are exported, and both must give identical records,
    // header labels and names.
    for (const bool descriptions : {false, true}) {
        TExportFixture f;
        f.fillEveryKind({QStringLiteral("./Images/alien.jpg"), QStringLiteral("./Images/alien 2.jpg")});
        // Quotes, markup, an entity-like text, a currency sign and an empty line must survive the
        // XML escaping unchanged. The nearly empty "Vide" movie covers a record with few fields.
        f.movies.front()->SetComments(QStringLiteral("Ligne \"1\"\r\n<b>&amp;</b> €\r\n\r\nfin"));
        f.addMovie(QStringLiteral("Vide"));
        for (const TExchangeKind kind :
             {TExchangeKind::Movies, TExchangeKind::Artists, TExchangeKind::Borrowers, TExchangeKind::Loans}) {
            // A fresh configuration for each kind shows that the labels and custom field name
            // checked below come from the document itself.
            TConfiguration settings;
            Databases db(settings);
            const TRecordImport::XmlResult result =
                TRecordImport(db.target(kind)).fromXml(xmlOf(f, kind, descriptions));
            ASSERT_EQ(result.status, TRecordImport::XmlResult::Status::Imported) << result.error.toStdString();
            const TExportSource source = f.source(kind);
            QList<const TGridRow *> imported;
            // Taking records from all four collections means a record stored under the wrong kind
            // would also be counted and fail the size check.
            const auto take = [&imported](const auto &c) {
                for (const auto &r : c)
                    imported.append(r.get());
            };
            take(db.movies);
            take(db.artists);
            take(db.borrowers);
            take(db.loans);
            ASSERT_EQ(imported.size(), source.records.size()) << int(kind);
            for (int i = 0; i < imported.size(); ++i)
                EXPECT_EQ(contents(*imported.at(i), kind), contents(*source.records.at(i), kind)) << int(kind);
            if (kind == TExchangeKind::Movies) {
                EXPECT_EQ(settings.Header.PublisherLabel, QStringLiteral("Éditeur"));
                EXPECT_EQ(settings.Header.FlagLabel[1], QStringLiteral("Prêté"));
                EXPECT_EQ(result.description, QStringLiteral("Ma collection"));
                // The name is the database file name without its extension: "/data/Films.FIL"
                // gives "Films".
                EXPECT_EQ(result.name, QStringLiteral("Films"));
            }
            if (kind == TExchangeKind::Artists)
                EXPECT_EQ(settings.ArtistCustomField, QStringLiteral("Catégorie"));
        }
    }
}

TEST(RecordImportTest, AMovieDocumentImportedTwiceAddsItsMoviesOnce)
{
    TExportFixture f;
    f.addMovie(QStringLiteral("Alien"));
    f.addMovie(QStringLiteral("Brazil"));
    const QByteArray xml = xmlOf(f, TExchangeKind::Movies, false);
    Databases db(f.settings);
    TRecordImport(db.target(TExchangeKind::Movies)).fromXml(xml);
    TRecordImport again(db.target(TExchangeKind::Movies));
    again.fromXml(xml);
    // The second import of the same document adds no movie and reports nothing added.
    EXPECT_EQ(db.movies.count(), 2);
    EXPECT_TRUE(again.added().isEmpty());
}

TEST(RecordImportTest, ADocumentWithAFaultAnywhereImportsNothing)
{
    struct Case
    {
        const char *name;
        QByteArray document;
        TRecordImport::XmlResult::Status status;
        int added;
        const char *message; // part of the error
    };
    const QByteArray head = "<?xml version='1.0' encoding='ISO-8859-1' ?>\r\n";
    const QByteArray good = "<Borrower><LastName>A</LastName></Borrower>";
    const QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\"><!ENTITY lol2 "
                              "\"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">]><VidoRama>"
                              + good + "<Borrower><LastName>&lol2;</LastName></Borrower></VidoRama>";
    const Case cases[] = {
        {"another root", head + "<ExportProfile>" + good + "</ExportProfile>", TRecordImport::XmlResult::Status::WrongRoot, 0, ""},
        {"not well formed", head + "<VidoRama>" + good + "<Borrower><LastName>B</Borrower></VidoRama>",
         TRecordImport::XmlResult::Status::Failed, 0, "ligne 2"},
        {"entity expansion", laughs, TRecordImport::XmlResult::Status::Failed, 0, "type de document"},
        {"huge text", head + "<VidoRama>" + good + "<Borrower><LastName>" + QByteArray(1 << 21, 'x') + "</LastName></Borrower></VidoRama>",
         TRecordImport::XmlResult::Status::Failed, 0, "longueur"},
        {"text after the root", head + "<VidoRama>" + good + "</VidoRama>\r\nx", TRecordImport::XmlResult::Status::Failed,
         0, "du texte suit"},
        {"a second root", head + "<VidoRama>" + good + "</VidoRama><VidoRama/>", TRecordImport::XmlResult::Status::Failed,
         0, "second élément"},
        {"records of another database", head + "<VidoRama>" + good + "\r\n<Artist/></VidoRama>",
         TRecordImport::XmlResult::Status::Failed, 0, "ligne 3, colonne 1"},
        {"unknown elements are skipped",
         head + "<VidoRama><Note/><!-- -->x<Borrower><Hobby>x</Hobby><City>Lyon</City></Borrower></VidoRama>\r\n<!-- fin -->\r\n",
         TRecordImport::XmlResult::Status::Imported, 1, ""},
        {"utf-8 document", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><VidoRama><Borrower><City>S\xC3\xA8te \xE2\x82\xAC</City></Borrower></VidoRama>",
         TRecordImport::XmlResult::Status::Imported, 1, ""},
    };
    for (const Case &c : cases) {
        TConfiguration settings;
        Databases db(settings);
        TRecordImport import(db.target(TExchangeKind::Borrowers));
        const TRecordImport::XmlResult result = import.fromXml(c.document);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(db.borrowers.count(), c.added) << c.name;
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.message))) << c.name << result.error.toStdString();
    }
    // One import object reads two documents in a row, so their borrowers land at positions 0 and
    // 1. The UTF-8 document and the ISO-8859-1 one must give the same city text.
    TConfiguration settings;
    Databases db(settings);
    TRecordImport import(db.target(TExchangeKind::Borrowers));
    import.fromXml("<?xml version=\"1.0\" encoding=\"UTF-8\"?><VidoRama><Borrower><City>S\xC3\xA8te \xE2\x82\xAC</City></Borrower></VidoRama>");
    EXPECT_EQ(db.borrowers.at(0)->City(), QStringLiteral("Sète €"));
    import.fromXml("<?xml version='1.0' encoding='ISO-8859-1' ?><VidoRama><Borrower><City>S\xE8te \x80</City></Borrower></VidoRama>");
    EXPECT_EQ(db.borrowers.at(1)->City(), QStringLiteral("Sète €")) << "the Windows signs of the catalogue's own files";
}

TEST(RecordImportTest, AYesNoElementThatIsNeitherStopsTheImportKeepingNothing)
{
    TConfiguration settings;
    Databases db(settings);
    const TRecordImport::XmlResult result = TRecordImport(db.target(TExchangeKind::Movies))
        .fromXml("<VidoRama><Movie Id=\"1\"><Reserved>TRUE</Reserved><Flag2>2</Flag2>"
                 "<Publisher Description=\"Éditeur\">X</Publisher></Movie>\n"
                 "<Movie Id=\"2\">\n  <Flag1>peut-être</Flag1></Movie><Movie Id=\"3\"/></VidoRama>");
    EXPECT_EQ(result.status, TRecordImport::XmlResult::Status::Failed);
    EXPECT_EQ(result.error, QStringLiteral("Le fichier XML ne peut pas être lu (ligne 3, colonne 3) :\r\n"
                                           "La valeur \"peut-être\" de l'élément Flag1 n'est ni vrai ni faux."));
    // Nothing is kept, not even the first movie, nor the Publisher description it carried.
    EXPECT_EQ(db.movies.count(), 0);
    EXPECT_NE(settings.Header.PublisherLabel, QStringLiteral("Éditeur")) << "labels of a refused document are not taken";
}

TEST(RecordImportTest, MoviesFromRowsFollowTheCastRule)
{
    TConfiguration settings;
    settings.Header = TDatabaseHeader::newDatabase();
    Databases db(settings);
    auto known = std::make_unique<TArtist>(settings);
    known->SetLastName(QStringLiteral("Weaver"));
    known->SetFirstName(QStringLiteral("Sigourney"));
    db.artists.add(std::move(known));
    auto directed = std::make_unique<TMovie>(settings);
    directed->SetLastName(QStringLiteral("Scott"));
    directed->SetFirstName(QStringLiteral("Ridley"));
    directed->SetNickName(QStringLiteral("RS"));
    db.movies.add(std::move(directed));

    // 49 empty cells per row. The test fills the title (3), flag (23), last, first and nick names
    // (32 to 34), roles (35), characters (36), and languages, formats and subtitles (41 to 43).
    QStringList cast(49);
    cast[3] = QStringLiteral("Alien");
    // Only the last-name cell holds the cast. Entries are trimmed around commas. "sigourney
    // weaver" matches the known artist and "rs" the director's nickname, both regardless of case.
    // "Holm;Ian" splits at ';', two words give last then first name, and three words stay one last
    // name.
    cast[32] = QStringLiteral("sigourney weaver, rs ,Hurt John,Holm;Ian, Yaphet Kotto Jr");
    cast[35] = QStringLiteral("Second rôle");
    cast[36] = QStringLiteral("Ripley");
    cast[23] = QStringLiteral("oui");
    cast[41] = QStringLiteral("Français, Anglais");
    QStringList single(49);
    single[32] = QStringLiteral("Weaver");
    single[33] = QStringLiteral("Sigourney");
    single[36] = QStringLiteral("Ripley");
    // The five lists side by side, as the export writes them: empty entries keep their places.
    QStringList parallel(49);
    parallel[32] = QStringLiteral(", Gabin, ");
    parallel[33] = QStringLiteral("Jean, , ");
    parallel[35] = QStringLiteral("Acteur, , Réalisateur");
    parallel[41] = QStringLiteral(", Anglais");
    parallel[42] = QStringLiteral("DTS");
    parallel[43] = QStringLiteral(", ");
    TRecordImport import(db.target(TExchangeKind::Movies));
    import.fromRows({cast, single, QStringList(), parallel}, QStringLiteral(", "));
    ASSERT_EQ(db.movies.count(), 5);
    const TMovie &m = *db.movies.at(1);
    EXPECT_EQ(m.ArtistLastNames.items(), QStringList({QStringLiteral("Weaver"), QStringLiteral("Scott"), QStringLiteral("Hurt"),
                                                      QStringLiteral("Holm"), QStringLiteral("Yaphet Kotto Jr")}));
    EXPECT_EQ(m.ArtistFirstNames.items(), QStringList({QStringLiteral("Sigourney"), QStringLiteral("Ridley"),
                                                       QStringLiteral("John"), QStringLiteral("Ian"), QString()}))
        << "two words give the names; three stay the last name";
    EXPECT_EQ(m.ArtistNickNames.items(), QStringList({QString(), QStringLiteral("RS"), QString(), QString(), QString()}));
    // The cast row's role and character cells are not used. Each artist gets "Acteur" and an empty
    // character.
    EXPECT_EQ(m.ArtistRoles.items(), QStringList(5, QStringLiteral("Acteur")));
    EXPECT_EQ(m.ArtistCharacters.items(), QStringList(5, QString()));
    EXPECT_TRUE(m.Flag(1));
    EXPECT_EQ(m.Languages.items(), QStringList({QStringLiteral("Français"), QStringLiteral("Anglais")}));

    const TMovie &one = *db.movies.at(2);
    EXPECT_EQ(one.ArtistLastNames.items(), QStringList({QStringLiteral("Weaver")}));
    // With the first-name cell filled, the single artist keeps its character, and the empty role
    // cell gives "Acteur".
    EXPECT_EQ(one.ArtistRoles.items(), QStringList({QStringLiteral("Acteur")}));
    EXPECT_EQ(one.ArtistCharacters.items(), QStringList({QStringLiteral("Ripley")}));
    const TMovie &empty = *db.movies.at(3);
    for (const TBoundStringList *list : {&empty.ArtistLastNames, &empty.ArtistRoles, &empty.Languages, &empty.Formats,
                                         &empty.Subtitles, &empty.Pictures, &empty.Links})
        EXPECT_TRUE(list->isEmpty()) << "an empty cell is an empty list: " << list->items().join(u'|').toStdString();
    const TMovie &side = *db.movies.at(4);
    EXPECT_EQ(side.ArtistLastNames.items(), QStringList({QString(), QStringLiteral("Gabin"), QString()}));
    EXPECT_EQ(side.ArtistFirstNames.items(), QStringList({QStringLiteral("Jean"), QString(), QString()}));
    EXPECT_EQ(side.ArtistNickNames.items(), QStringList(3, QString()));
    EXPECT_EQ(side.ArtistRoles.items(), QStringList({QStringLiteral("Acteur"), QString(), QStringLiteral("Réalisateur")}));
    EXPECT_EQ(side.ArtistCharacters.items(), QStringList(3, QString()));
    EXPECT_EQ(side.Languages.items(), QStringList({QString(), QStringLiteral("Anglais")}));
    // Formats are padded to the length of Languages, so the single "DTS" becomes "DTS" and an
    // empty entry. Subtitles ", " gives two empty entries.
    EXPECT_EQ(side.Formats.items(), QStringList({QStringLiteral("DTS"), QString()})) << "the pairs keep their length";
    EXPECT_EQ(side.Subtitles.items(), QStringList(2, QString()));
    EXPECT_NE(m.Id, one.Id);
    EXPECT_NE(one.Id, empty.Id);
}

TEST(RecordImportTest, LoansWithoutTitleAreDroppedAndOthersFindTheirMovie)
{
    TExportFixture f;
    TMovie &alien = f.addMovie(QStringLiteral("Alien"));
    alien.SetLastName(QStringLiteral("Scott"));
    Databases db(f.settings);
    // The movie is moved into the database. The fixture keeps an empty pointer, so f.source() is
    // not used after this.
    db.movies.add(std::move(f.movies.front()));
    QStringList open(10);
    open[0] = QStringLiteral("Scott");
    open[1] = QStringLiteral("alien");
    open[5] = QStringLiteral("pas une date");
    QStringList untitled(10);
    untitled[0] = QStringLiteral("Scott");
    // Column 1 is matched to "Alien" regardless of case. The text in column 5 is not kept as the
    // loan date. The row without a title is dropped.
    TRecordImport(db.target(TExchangeKind::Loans)).fromRows({open, untitled}, QStringLiteral(","));
    ASSERT_EQ(db.loans.count(), 1);
    EXPECT_EQ(db.loans.at(0)->Id, db.movies.at(0)->Id);
    // A loan that finds its movie takes that movie's Id and marks it as loaned.
    EXPECT_TRUE(db.movies.at(0)->Loaned);
    EXPECT_NE(db.loans.at(0)->LoanDate(), QStringLiteral("pas une date"));
}

TEST(RecordImportTest, ADelimitedExportImportedWithAMatchingProfileGivesTheSameTexts)
{
    TExportFixture f;
    f.fillEveryKind({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    TExportSettings out;
    out.header = true;
    out.separator = TExportSettings::Separator::Tab;
    out.multiValueSeparator = QStringLiteral("|");
    out.lineBreakReplacement = QStringLiteral("\\n");
    const QStringList importTitles = TRecordImport::titles(TExchangeKind::Artists, f.settings);
    // Eight artist fields, with lists joined by "|" and line breaks replaced by "\n".
    out.fields = {QStringLiteral("Nom de l'artiste"), QStringLiteral("Prénom de l'artiste"), QStringLiteral("Pseudo de l'artiste"),
                  QStringLiteral("Lieu de naissance"),
                  QStringLiteral("Image (nom fichier)"), QStringLiteral("Acteur"), QStringLiteral("Producteur"),
                  QStringLiteral("Liens")};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(TDelimitedExport::write(buffer, f.source(TExchangeKind::Artists), out));

    TImportSettings in;
    in.tab = true;
    // Reading starts at the second line, which skips the header the export wrote.
    in.firstLine = 2;
    in.multiValueSeparator = QStringLiteral("|");
    // One entry per import title. Each entry set here points to a column of the file from 1 to 8,
    // in the order of out.fields, and the rest stay 0.
    in.mapping = QList<int>(importTitles.size(), 0);
    in.mapping[0] = 1;
    in.mapping[1] = 2;
    in.mapping[2] = 3;
    in.mapping[4] = 4;
    in.mapping[10] = 5;
    in.mapping[12] = 6;
    in.mapping[15] = 7;
    in.mapping[16] = 8;
    Databases db(f.settings);
    TRecordImport(db.target(TExchangeKind::Artists))
        .fromRows(TTextImport::rows(TCodec::decode(bytes).split(QStringLiteral("\r\n")).mid(0, 2), in),
                  in.activeMultiValueSeparator());
    ASSERT_EQ(db.artists.count(), 1);
    const TArtist &a = *db.artists.at(0);
    const TArtist &original = *f.artists.front();
    // Cells that were not in the file, like Director, are compared too and must come out as in the
    // original.
    for (const int c : {ArtistCol::Artist, ArtistCol::LastName, ArtistCol::FirstName, ArtistCol::NickName, ArtistCol::BirthPlace,
                        ArtistCol::Actor, ArtistCol::Producer, ArtistCol::Director})
        EXPECT_EQ(a.cell(c), original.cell(c)) << c;
    EXPECT_EQ(a.Pictures.items(), original.Pictures.items());
    EXPECT_EQ(a.Links.items(), original.Links.items());
}

} // namespace
