#include "tconfiguration.h"

#include "tclock.h"
#include "tcodec.h"
#include "tformat.h"
#include "tlinescrambler.h"
#include "tpaths.h"
#include "tsecretstore.h"
#include "tuserfolders.h"
#include "tuserprompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>

namespace {

const QString settingsFileName = QStringLiteral("Vidorama.ini");

// The lock password is kept as "pbkdf2-sha256$<iterations>$<salt>$<hash>", salt and hash in
// Base64, so that the iteration count can grow without breaking the passwords already set.
const QString hashScheme = QStringLiteral("pbkdf2-sha256");
constexpr int hashIterations = 600000;
constexpr int saltSize = 16;
constexpr int hashSize = 32;

QByteArray deriveKey(const QString &password, const QByteArray &salt, int iterations)
{
    const QByteArray utf8 = password.toUtf8();
    QByteArray key(hashSize, '\0');
    if (PKCS5_PBKDF2_HMAC(utf8.constData(), int(utf8.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
                          iterations, EVP_sha256(), hashSize,
                          reinterpret_cast<unsigned char *>(key.data())) != 1)
        return {};
    return key;
}

QString hashPassword(const QString &password)
{
    QByteArray salt(saltSize, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), saltSize / 4);
    const QByteArray key = deriveKey(password, salt, hashIterations);
    return hashScheme + QLatin1Char('$') + QString::number(hashIterations) + QLatin1Char('$') +
           QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') + QString::fromLatin1(key.toBase64());
}

bool matchesHash(const QString &stored, const QString &password)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != hashScheme)
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    if (!ok || iterations < 1 || iterations > 100000000)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts.at(3).toLatin1());
    const QByteArray actual = deriveKey(password, salt, iterations);
    return !expected.isEmpty() && actual.size() == expected.size() &&
           CRYPTO_memcmp(actual.constData(), expected.constData(), size_t(actual.size())) == 0;
}

// The program's earlier files keep the password as one scrambled line; an empty line is none.
QString lockPasswordFromFile(const QString &stored)
{
    if (stored.isEmpty() || stored.startsWith(hashScheme + QLatin1Char('$')))
        return stored;
    const QString plain = TCodec::decode(UnscrambleLine(TCodec::encode(stored)));
    return plain.isEmpty() ? QString() : hashPassword(plain);
}

QString sameFolderForm(const QString &folder, const QString &programFolder)
{
    return TPaths::withTrailingSeparator(QDir::cleanPath(TPaths::makeAbsolute(folder, programFolder)));
}

bool isFolder(const QString &path)
{
    return QFileInfo(path).isDir();
}

// Reading and writing share one walk over the keys, so that both follow the same order.
class KeyReader
{
public:
    explicit KeyReader(const TIniFile &ini) : m_ini(ini) {}

    void section(const char *name) { m_section = QLatin1String(name); }
    void boolean(const char *key, bool &value, bool defaultValue)
    {
        value = m_ini.readBool(m_section, QLatin1String(key), defaultValue);
    }
    void integer(const char *key, int &value, int defaultValue)
    {
        value = m_ini.readInteger(m_section, QLatin1String(key), defaultValue);
    }
    void text(const char *key, QString &value, const QString &defaultValue)
    {
        value = m_ini.readString(m_section, QLatin1String(key), defaultValue);
    }
    void style(const char *prefix, TRowStyle &style, const TRowStyle &defaultStyle)
    {
        const QString p = QLatin1String(prefix);
        style.Color = m_ini.readInteger(m_section, p + QLatin1String("Color"), defaultStyle.Color);
        style.ColorTo = m_ini.readInteger(m_section, p + QLatin1String("ColorTo"), defaultStyle.ColorTo);
        style.FontColor =
            m_ini.readInteger(m_section, p + QLatin1String("FontColor"), defaultStyle.FontColor);
        style.FontBold = m_ini.readBool(m_section, p + QLatin1String("FontBold"), defaultStyle.FontBold);
        style.FontItalic =
            m_ini.readBool(m_section, p + QLatin1String("FontItalic"), defaultStyle.FontItalic);
        style.ApplyOnLinks =
            m_ini.readBool(m_section, p + QLatin1String("ApplyOnLinks"), defaultStyle.ApplyOnLinks);
    }
    void bonus(QStringList &names)
    {
        names.clear();
        const int count = m_ini.readInteger(m_section, QStringLiteral("BonusNb"), 0);
        for (const int i : listItems(QStringLiteral("Bonus"), count)) {
            const QString name =
                m_ini.readString(m_section, QStringLiteral("Bonus") + QString::number(i), QString());
            if (!name.isEmpty())
                names.append(name);
        }
    }
    void body(const char *key, QStringList &lines, const QStringList &defaultLines)
    {
        const QString k = QLatin1String(key);
        const int count = m_ini.readInteger(m_section, k + QLatin1String("Nb"), -1);
        if (count < 0) {
            lines = defaultLines;
            return;
        }
        lines.clear();
        // Each line has its key, so no more lines than the section has keys: a missing key
        // within them is an empty line, and a damaged count drives no endless loop.
        const int length = int(std::min<qsizetype>(count, m_ini.keys(m_section).size()));
        for (int i = 1; i <= length; ++i)
            lines.append(m_ini.readString(m_section, k + QString::number(i), QString()));
    }
    // Sizes of the window and the grids: the window's current values stand for missing keys.
    void dimension(const char *key, int &value, int defaultValue) { integer(key, value, defaultValue); }
    void maximized(bool &value) { boolean("Maximized", value, value); }
    void rect(const char *name, TWindowRect &r)
    {
        const QString n = QLatin1String(name);
        r.Top = m_ini.readInteger(m_section, n + QLatin1String("Top"), r.Top);
        r.Left = m_ini.readInteger(m_section, n + QLatin1String("Left"), r.Left);
        r.Right = m_ini.readInteger(m_section, n + QLatin1String("Right"), r.Right);
        r.Bottom = m_ini.readInteger(m_section, n + QLatin1String("Bottom"), r.Bottom);
    }
    void duration(double &value) { value = m_ini.readFloat(m_section, QStringLiteral("UseDuration"), 0); }
    void recent(QStringList &entries)
    {
        entries.clear();
        for (int i = 1; i <= 5; ++i) {
            const QString entry = m_ini.readString(m_section, QStringLiteral("Database") + QString::number(i),
                                                   TConfiguration::noDatabaseText());
            entries.append(entry.isEmpty() ? TConfiguration::noDatabaseText() : entry);
        }
    }
    void lockPassword(QString &value)
    {
        value = lockPasswordFromFile(m_ini.readString(m_section, QStringLiteral("LockPassword"), QString()));
    }
    // Passwords left in the settings file; readFrom() notes which ones the file keeps.
    void secret(const char *key, QString &value) { text(key, value, QString()); }

private:
    // The numbers of the list's items that the file holds, in order, up to the list's count: the
    // count alone drives no loop, so a damaged count cannot make the reading endless.
    QList<int> listItems(const QString &prefix, int count) const
    {
        QList<int> items;
        for (const QString &key : m_ini.keys(m_section)) {
            if (key.size() <= prefix.size() || !key.startsWith(prefix, Qt::CaseInsensitive)
                || !key.at(prefix.size()).isDigit())
                continue;
            bool ok = false;
            const int index = QStringView(key).sliced(prefix.size()).toInt(&ok);
            if (ok && index >= 1 && index <= count)
                items.append(index);
        }
        std::sort(items.begin(), items.end());
        items.erase(std::unique(items.begin(), items.end()), items.end());
        return items;
    }

    const TIniFile &m_ini;
    QString m_section;
};

class KeyWriter
{
public:
    KeyWriter(const TConfiguration &c, TIniFile &ini) : m_c(c), m_ini(ini) {}

    void section(const char *name) { m_section = QLatin1String(name); }
    void boolean(const char *key, const bool &value, bool)
    {
        m_ini.writeBool(m_section, QLatin1String(key), value);
    }
    void integer(const char *key, const int &value, int)
    {
        m_ini.writeInteger(m_section, QLatin1String(key), value);
    }
    void text(const char *key, const QString &value, const QString &)
    {
        m_ini.writeString(m_section, QLatin1String(key), value);
    }
    void style(const char *prefix, const TRowStyle &style, const TRowStyle &)
    {
        const QString p = QLatin1String(prefix);
        m_ini.writeInteger(m_section, p + QLatin1String("Color"), style.Color);
        m_ini.writeInteger(m_section, p + QLatin1String("ColorTo"), style.ColorTo);
        m_ini.writeInteger(m_section, p + QLatin1String("FontColor"), style.FontColor);
        m_ini.writeBool(m_section, p + QLatin1String("FontBold"), style.FontBold);
        m_ini.writeBool(m_section, p + QLatin1String("FontItalic"), style.FontItalic);
        m_ini.writeBool(m_section, p + QLatin1String("ApplyOnLinks"), style.ApplyOnLinks);
    }
    void bonus(const QStringList &names)
    {
        QStringList kept = names;
        kept.removeAll(QString());
        m_ini.writeInteger(m_section, QStringLiteral("BonusNb"), int(kept.size()));
        for (int i = 0; i < kept.size(); ++i)
            m_ini.writeString(m_section, QStringLiteral("Bonus") + QString::number(i + 1), kept.at(i));
    }
    void body(const char *key, const QStringList &lines, const QStringList &)
    {
        const QString k = QLatin1String(key);
        m_ini.writeInteger(m_section, k + QLatin1String("Nb"), int(lines.size()));
        for (int i = 0; i < lines.size(); ++i)
            m_ini.writeString(m_section, k + QString::number(i + 1), lines.at(i));
    }
    void dimension(const char *key, const int &value, int)
    {
        if (!m_c.restoreDimensions)
            m_ini.writeInteger(m_section, QLatin1String(key), value);
    }
    void maximized(const bool &value)
    {
        if (!m_c.restoreDimensions)
            m_ini.writeBool(m_section, QStringLiteral("Maximized"), value);
    }
    void rect(const char *name, const TWindowRect &r)
    {
        if (m_c.restoreDimensions)
            return;
        const QString n = QLatin1String(name);
        m_ini.writeInteger(m_section, n + QLatin1String("Top"), r.Top);
        m_ini.writeInteger(m_section, n + QLatin1String("Left"), r.Left);
        m_ini.writeInteger(m_section, n + QLatin1String("Right"), r.Right);
        m_ini.writeInteger(m_section, n + QLatin1String("Bottom"), r.Bottom);
    }
    void duration(const double &)
    {
        m_ini.writeFloat(m_section, QStringLiteral("UseDuration"), m_c.useDuration());
    }
    void recent(const QStringList &entries)
    {
        for (int i = 0; i < 5; ++i)
            m_ini.writeString(m_section, QStringLiteral("Database") + QString::number(i + 1),
                              entries.value(i, TConfiguration::noDatabaseText()));
    }
    void lockPassword(const QString &value)
    {
        m_ini.writeString(m_section, QStringLiteral("LockPassword"), value);
    }
    // A password is written only when the file keeps it already (the secret store refused it).
    void secret(const char *key, const QString &value)
    {
        if (m_c.secretsInSettingsFile().contains(QLatin1String(key)))
            m_ini.writeString(m_section, QLatin1String(key), value);
    }

private:
    const TConfiguration &m_c;
    TIniFile &m_ini;
    QString m_section;
};

// Collects the field behind each plain key, for the editors that bind a control to a key by name.
class KeyCollector
{
public:
    explicit KeyCollector(TSettingFields &fields) : m_fields(fields) {}

    void section(const char *) {}
    void boolean(const char *key, bool &value, bool) { m_fields.booleans.insert(QLatin1String(key), &value); }
    void integer(const char *key, int &value, int) { m_fields.integers.insert(QLatin1String(key), &value); }
    void text(const char *key, QString &value, const QString &) { m_fields.texts.insert(QLatin1String(key), &value); }
    void style(const char *prefix, TRowStyle &style, const TRowStyle &)
    {
        m_fields.styles.insert(QLatin1String(prefix), &style);
    }
    void bonus(QStringList &) {}
    void body(const char *, QStringList &, const QStringList &) {}
    void dimension(const char *key, int &value, int) { integer(key, value, 0); }
    void maximized(bool &) {}
    void rect(const char *, TWindowRect &) {}
    void duration(double &) {}
    void recent(QStringList &) {}
    void lockPassword(QString &) {}
    void secret(const char *key, QString &value) { text(key, value, QString()); }

private:
    TSettingFields &m_fields;
};

#define VR_BOOL(name) v.boolean(#name, c.name, d.name)
#define VR_INT(name) v.integer(#name, c.name, d.name)
#define VR_TEXT(name) v.text(#name, c.name, d.name)
#define VR_STYLE(name) v.style(#name, c.name, d.name)
#define VR_RECT(name) v.rect(#name, c.name)

// Every key of the settings file, section by section, in the order the file is written.
template <class Config, class Visitor> void visitKeys(Config &c, Visitor &v, const TConfiguration &d)
{
    v.section("GENERAL");
    VR_BOOL(MovieMode);
    VR_BOOL(ArtistMode);
    VR_BOOL(LoanMode);
    VR_BOOL(BorrowerMode);
    VR_TEXT(ReplacementString);
    VR_BOOL(ReplaceEmptyFields);
    VR_INT(RatingType);
    VR_BOOL(CheckEanCode);
    VR_BOOL(CheckNumber);
    VR_BOOL(DeployKeywords);

    v.section("MISCELLANEOUS");
    VR_BOOL(LastNameFirst);
    VR_INT(LastNameCaseLetter);
    VR_INT(FirstNameCaseLetter);
    VR_INT(NickNameCaseLetter);
    VR_INT(RoleCaseLetter);
    VR_TEXT(Currency);
    VR_BOOL(FullNameFilter);
    VR_BOOL(TitleFilter);
    VR_BOOL(CommentsFilter);
    VR_BOOL(KeywordFilter);
    VR_BOOL(AllFilter);
    VR_BOOL(AllowsDirectUpdate);
    VR_BOOL(CheckUpdates);
    VR_BOOL(DatabaseLauncher);
    VR_BOOL(BackupDatabases);
    v.bonus(c.Bonus);
    VR_BOOL(MainWindowSizeable);
    VR_BOOL(DriveSubstitution);

    v.section("GRAPHICS");
    VR_BOOL(Gradiant);
    VR_BOOL(GraphicalRating);
    VR_BOOL(TabPicture);
    VR_BOOL(GroupCounter);
    VR_BOOL(GroupReduced);
    VR_BOOL(ShowDetails);
    VR_BOOL(AlignUnitFields);
    v.dimension("PictureSize", c.PictureSize, d.PictureSize);
    v.dimension("PictureMargin", c.PictureMargin, d.PictureMargin);
    VR_STYLE(Group);
    VR_TEXT(MoviePictureFolder);
    VR_TEXT(ArtistPictureFolder);

    v.section("GRADIANT");
    VR_INT(MovieColor);
    VR_INT(MovieColorTo);
    VR_INT(ArtistColor);
    VR_INT(ArtistColorTo);
    VR_INT(LoanColor);
    VR_INT(LoanColorTo);
    VR_INT(BorrowerColor);
    VR_INT(BorrowerColorTo);
    VR_INT(SearchColor);
    VR_INT(SearchColorTo);
    VR_INT(OtherColor);
    VR_INT(OtherColorTo);
    VR_INT(SelectionScheme);
    VR_INT(SelectionColor);
    VR_BOOL(TransparentSelect);

    v.section("LINKS");
    VR_TEXT(FixedFolder);
    VR_INT(LinksStorage);
    VR_BOOL(CheckExternalLinks);
    VR_BOOL(NoWarning);

    v.section("PRINTING");
    VR_BOOL(PrintTitle);
    VR_BOOL(PrintColumnHeader);
    VR_BOOL(PrintNb);
    VR_BOOL(PrintFooter);
    VR_BOOL(PrintVerticalLines);
    VR_BOOL(PrintHorizontalLines);
    VR_BOOL(PrintExternalLines);
    VR_BOOL(Portrait);
    VR_BOOL(CustomTitle);
    VR_BOOL(PrintMultiPage);
    VR_BOOL(PrintPreview);
    VR_TEXT(PrintFontName);
    VR_INT(PrintFontSize);
    VR_INT(ColumnSize);

    v.section("ARTIST");
    VR_BOOL(AutomaticDirectorCreation);
    VR_BOOL(AutomaticActorCreation);
    VR_BOOL(AutomaticScreenwriterCreation);
    VR_BOOL(AutomaticComposerCreation);
    VR_BOOL(AutomaticProducerCreation);
    VR_BOOL(AutomaticOtherCreation);
    VR_TEXT(ArtistCustomField);
    VR_BOOL(IgnoreExistingArtists);

    v.section("LOAN");
    VR_INT(DefaultLoanDuration);
    VR_BOOL(ColorLoan);
    VR_BOOL(ColorMovie);
    VR_BOOL(Monday);
    VR_BOOL(Tuesday);
    VR_BOOL(Wednesday);
    VR_BOOL(Thursday);
    VR_BOOL(Friday);
    VR_BOOL(Saturday);
    VR_BOOL(Sunday);
    VR_BOOL(Holiday);
    VR_BOOL(LoanTo);
    VR_BOOL(DeployLoanWindow);
    VR_BOOL(Reservation);
    VR_INT(ExpirationDelay);
    VR_STYLE(LoanOverdue);
    VR_STYLE(OldLoan);
    VR_STYLE(MovieOverdue);
    VR_STYLE(MovieLoaned);
    VR_STYLE(MovieReserved);

    v.section("BORROWER");
    VR_BOOL(AutomaticBorrowerCreation);
    VR_BOOL(BorrowerLoanColor);
    VR_INT(LoanLimit);
    VR_BOOL(ReminderEmails);
    VR_INT(DelayBeforeReminder);
    VR_BOOL(MultipleReminder);
    VR_INT(DelayMultipleReminder);
    VR_BOOL(AutomaticReminder);
    VR_BOOL(ReminderSummary);
    VR_TEXT(ReminderSimpleTitle);
    v.body("ReminderSimpleBody", c.ReminderSimpleBody, d.ReminderSimpleBody);
    VR_TEXT(ReminderMultipleTitle);
    v.body("ReminderMultipleBody", c.ReminderMultipleBody, d.ReminderMultipleBody);
    VR_TEXT(ReminderServer);
    VR_TEXT(ReminderPort);
    VR_TEXT(ReminderUser);
    v.secret("ReminderPassword", c.ReminderPassword);
    VR_BOOL(ReminderUseTLS);
    VR_TEXT(ReminderName);
    VR_TEXT(ReminderEmail);
    VR_BOOL(ReminderCopy);
    VR_TEXT(ReminderCertificate);
    VR_TEXT(SharedDatabase);

    v.section("LANGUAGE");
    VR_TEXT(Language);

    v.section("WEBSERVICES");
    VR_INT(LookupSource);
    VR_INT(WebService);
    VR_INT(MainCurrency);
    VR_BOOL(LastRates);
    VR_BOOL(DetailedMode);
    VR_BOOL(AutomaticSearch);
    VR_BOOL(ReplaceExistingValues);
    VR_BOOL(IncludeAuthor);
    VR_BOOL(DeleteSpaces);
    VR_BOOL(ReplaceExistingFiles);
    VR_TEXT(ProxyServer);
    VR_TEXT(ProxyPort);
    VR_TEXT(ProxyUser);
    v.secret("ProxyPassword", c.ProxyPassword);

    v.section("INTERNAL");
    VR_TEXT(MovieDatabase);
    v.duration(c.UseDuration);
    VR_TEXT(LastFolder);
    VR_BOOL(SearchByCode);
    VR_BOOL(ForceIeHttpMethod);
    VR_BOOL(SignatureAmazon);
    VR_BOOL(FilterLogicalOperator);

    v.section("PICTUREGRID");
    VR_BOOL(MoviesPictureGrid);
    VR_BOOL(ArtistsPictureGrid);
    VR_BOOL(MoviesSearchPictureGrid);

    v.section("RECT");
    v.maximized(c.Maximized);
    VR_RECT(MainRect);
    VR_RECT(MovieSplitRect);
    VR_RECT(ArtistSplitRect);
    VR_RECT(Artist2SplitRect);
    VR_RECT(LoanSplitRect);
    VR_RECT(BorrowerSplitRect);
    VR_RECT(Borrower2SplitRect);
    VR_RECT(MovieSearchSplitRect);

    v.section("RECENT");
    v.recent(c.RecentDatabases);

    v.section("IMPORT");
    VR_BOOL(Format);
    VR_BOOL(Characteristics);
    VR_BOOL(EANCode);
    VR_BOOL(Duration);
    VR_BOOL(RegionCode);
    VR_BOOL(TheatricalYear);
    VR_BOOL(PublisherYear);
    VR_BOOL(Publisher);
    VR_BOOL(Cost);
    VR_BOOL(Comments);
    VR_BOOL(Pictures);
    VR_BOOL(Links);
    VR_BOOL(Dimensions);
    VR_BOOL(Weight);
    VR_BOOL(Artists);
    VR_BOOL(DiscNb);
    VR_BOOL(AspectRatio);
    VR_BOOL(Languages);
    VR_BOOL(Subtitles);

    v.section("LOCK");
    VR_BOOL(LockMovieDatabase);
    VR_BOOL(LockArtistDatabase);
    VR_BOOL(LockLoanDatabase);
    VR_BOOL(LockBorrowerDatabase);
    VR_BOOL(LockPrint);
    VR_BOOL(LockImportExport);
    VR_BOOL(LockOptions);
    v.lockPassword(c.LockPassword);
    VR_BOOL(LockAutomaticLock);
    VR_BOOL(LockActive);
}

#undef VR_BOOL
#undef VR_INT
#undef VR_TEXT
#undef VR_STYLE
#undef VR_RECT

// The passwords that live in the secret store, under their settings keys.
struct TSecretField
{
    const char *key;
    QString TConfiguration::*field;
};
const TSecretField secretFields[] = {{"ReminderPassword", &TConfiguration::ReminderPassword},
                                     {"ProxyPassword", &TConfiguration::ProxyPassword}};

QString secretDescription(const QString &key)
{
    return key == QLatin1String("ReminderPassword")
               ? QCoreApplication::translate("TConfiguration", "du serveur de courriel (SMTP)")
               : QCoreApplication::translate("TConfiguration", "du serveur proxy");
}

const QString gridsSection = QStringLiteral("GRIDS");
const QString sortSection = QStringLiteral("SORT");

} // namespace

TDefaultTexts TDefaultTexts::current()
{
    const TDatabaseHeader header = TDatabaseHeader::newDatabase();
    TDefaultTexts texts;
    texts.flagLabel = header.FlagLabel[0];
    texts.publisherLabel = header.PublisherLabel;
    texts.artistCustomField = QCoreApplication::translate("TConfiguration", "Genre");
    texts.reminderSimpleTitle =
        QCoreApplication::translate("TConfiguration", "Restitution d'un film en prêt");
    texts.reminderSimpleBody = TConfiguration::defaultReminderSimpleBody();
    texts.reminderMultipleTitle =
        QCoreApplication::translate("TConfiguration", "Restitution de films en prêt");
    texts.reminderMultipleBody = TConfiguration::defaultReminderMultipleBody();
    texts.noDatabase = TConfiguration::noDatabaseText();
    return texts;
}

TConfiguration::TConfiguration()
    : Header(TDatabaseHeader::newDatabase()), m_startTime(TClock::current().now())
{
    MovieColor = lightTint(MovieColorTo);
    ArtistColor = lightTint(ArtistColorTo);
    LoanColor = lightTint(LoanColorTo);
    BorrowerColor = lightTint(BorrowerColorTo);
    SearchColor = lightTint(SearchColorTo);
    OtherColor = lightTint(OtherColorTo);

    LoanOverdue.Color = LoanOverdue.ColorTo = 8421631;
    OldLoan.Color = OldLoan.ColorTo = 12632256;
    MovieOverdue.Color = MovieOverdue.ColorTo = 8421631;
    MovieLoaned.Color = MovieLoaned.ColorTo = 16763541;
    MovieReserved.Color = MovieReserved.ColorTo = 7841023;

    const TDefaultTexts texts = TDefaultTexts::current();
    ArtistCustomField = texts.artistCustomField;
    ReminderSimpleTitle = texts.reminderSimpleTitle;
    ReminderSimpleBody = texts.reminderSimpleBody;
    ReminderMultipleTitle = texts.reminderMultipleTitle;
    ReminderMultipleBody = texts.reminderMultipleBody;
    for (int i = 0; i < 5; ++i)
        RecentDatabases.append(texts.noDatabase);
}

QString TConfiguration::noDatabaseText()
{
    return QCoreApplication::translate("TConfiguration", "<Aucune>");
}

QStringList TConfiguration::defaultReminderSimpleBody()
{
    return {
        QCoreApplication::translate("TConfiguration", "Madame, Monsieur {Nom de l'emprunteur},"),
        QString(),
        QCoreApplication::translate("TConfiguration",
                                    "Vous nous avez emprunté le {Date de prêt} le film "
                                    "\"{Titre}\" de {Réalisateur} (échéance : {Date due})."),
        QString(),
        QCoreApplication::translate("TConfiguration",
                                    "A ce jour, sauf erreur de notre part, ce film ne nous a pas encore été "
                                    "restitué."),
        QCoreApplication::translate(
            "TConfiguration", "Je vous saurai donc gré de bien vouloir nous le ramener dès que possible."),
        QString(),
        QCoreApplication::translate("TConfiguration", "Cordialement"),
        QCoreApplication::translate("TConfiguration", "Le responsable de la médiathèque")};
}

QStringList TConfiguration::defaultReminderMultipleBody()
{
    return {
        QCoreApplication::translate("TConfiguration", "Madame, Monsieur {Nom de l'emprunteur},"),
        QString(),
        QCoreApplication::translate("TConfiguration",
                                    "Vous nous avez emprunté le {Date de prêt} les films suivants :"),
        QCoreApplication::translate("TConfiguration", "@ - {Réalisateur} - {Titre} - échéance : {Date due}"),
        QString(),
        QCoreApplication::translate(
            "TConfiguration", "A ce jour, sauf erreur de notre part, ces films ne nous ont pas encore été "
                              "restitués."),
        QCoreApplication::translate(
            "TConfiguration", "Je vous saurai donc gré de bien vouloir nous les ramener dès que possible."),
        QString(),
        QCoreApplication::translate("TConfiguration", "Cordialement"),
        QCoreApplication::translate("TConfiguration", "Le responsable de la médiathèque")};
}

TColor TConfiguration::lightTint(TColor color)
{
    constexpr int t = 480; // on a scale of 0 to 510
    const int channels[3] = {TColors::red(color), TColors::green(color), TColors::blue(color)};
    const int s = *std::min_element(channels, channels + 3) + *std::max_element(channels, channels + 3);
    int tinted[3];
    for (int i = 0; i < 3; ++i) {
        const int v = channels[i];
        int result;
        if (s >= 1 && s <= 255)
            result = t <= 255 ? v * t / s : (510 - t) * v / s + t - 255;
        else if (s >= 256 && s <= 509)
            result = t <= 255 ? t - (255 - v) * t / (510 - s) : 255 - (510 - t) * (255 - v) / (510 - s);
        else
            result = t / 2;
        tinted[i] = result & 0xFF;
    }
    return TColors::fromRgb(tinted[0], tinted[1], tinted[2]);
}

void TConfiguration::setUpProgram(const QString &folder)
{
    programFolder = TPaths::withTrailingSeparator(folder);
    settingsFile = programFolder + settingsFileName;
    MoviePictureFolder = ArtistPictureFolder = FixedFolder = programFolder;
    // Translations sit beside the program as "vidorama_<language>.qm".
    languages.clear();
    const QString prefix = QStringLiteral("vidorama_");
    const QStringList files =
        QDir(programFolder).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages.append(file.mid(prefix.size()).chopped(3));
    m_startTime = TClock::current().now();
}

void TConfiguration::readFrom(const TIniFile &ini)
{
    TConfiguration defaults;
    defaults.MoviePictureFolder = defaults.ArtistPictureFolder = defaults.FixedFolder = programFolder;
    KeyReader reader(ini);
    visitKeys(*this, reader, defaults);
    FixedFolder = FixedFolder.isEmpty() ? programFolder : TPaths::withTrailingSeparator(FixedFolder);
    m_secretsInFile.clear();
    m_storedSecrets.clear();
    for (const TSecretField &secret : secretFields) {
        if (!(this->*secret.field).isEmpty())
            m_secretsInFile.append(QLatin1String(secret.key));
    }

    gridSections.clear();
    for (const QString &name : {gridsSection, sortSection}) {
        if (const TIniFile::Section *section = ini.section(name))
            gridSections.addSection(*section);
    }
}

TSettingFields TConfiguration::fields()
{
    TSettingFields fields;
    KeyCollector collector(fields);
    const TConfiguration defaults;
    visitKeys(*this, collector, defaults);
    return fields;
}

TIniFile TConfiguration::toIniFile() const
{
    TIniFile ini;
    const TConfiguration defaults;
    KeyWriter writer(*this, ini);
    visitKeys(*this, writer, defaults);
    for (const TIniFile::Section &section : gridSections.sections()) {
        if (restoreDimensions && section.name.compare(gridsSection, Qt::CaseInsensitive) == 0)
            continue;
        ini.addSection(section);
    }
    return ini;
}

QString TConfiguration::existingSettingsFile(const QString &programFolder)
{
    const TUserFolders &folders = TUserFolders::current();
    const QString programFile = programFolder + settingsFileName;
    const QString userFile = folders.settingsFolder() + QLatin1Char('/') + settingsFileName;
    if (QFileInfo::exists(programFile))
        return !folders.isWritable(programFolder) && QFileInfo::exists(userFile) ? userFile : programFile;
    if (QFileInfo::exists(userFile))
        return userFile;
    return QString();
}

bool TConfiguration::locateSettingsFile()
{
    settingsFile = existingSettingsFile(programFolder);
    if (!settingsFile.isEmpty())
        return false;
    settingsFile = programFolder + settingsFileName;
    return true;
}

void TConfiguration::chooseLanguage()
{
    Language.clear();
    if (languages.isEmpty() || !m_start.chooseLanguage)
        return;
    const QString system = QLocale::system().name();
    QString selected;
    for (const QString &language : std::as_const(languages)) {
        if (language.compare(system, Qt::CaseInsensitive) == 0) {
            selected = language;
            break;
        }
        if (selected.isEmpty() &&
            language.compare(system.section(QLatin1Char('_'), 0, 0), Qt::CaseInsensitive) == 0)
            selected = language;
    }
    const std::optional<QString> chosen = m_start.chooseLanguage(languages, selected);
    if (!chosen || chosen->isEmpty())
        return;
    const TDefaultTexts before = TDefaultTexts::current();
    Language = *chosen;
    if (m_start.installLanguage)
        m_start.installLanguage(Language);
    retranslateDefaults(before, TDefaultTexts::current());
}

bool TConfiguration::proposePictureFolders(TUserPrompts &prompts, const QString &folder)
{
    const QString movies = QCoreApplication::translate("TConfiguration", "films");
    const QString artists = QCoreApplication::translate("TConfiguration", "artistes");
    const QString movieFolder = folder + QStringLiteral("Film");
    const QString artistFolder = folder + QStringLiteral("Artiste");
    const QString question = FormatText(
        QCoreApplication::translate(
            "TConfiguration",
            "Les bases des %s et des %s permettent d'associer une ou plusieurs images à chacune de leurs "
            "entrées. Il est recommandé de stocker ces images dans un répertoire dédié.\r\nSouhaitez-vous "
            "que Vido'Rama crée deux répertoires dès maintenant ?\r\n  Emplacements proposés :\r\n"
            "      Base des %s : %s\r\n      Base des %s : %s\r\nVous pourrez choisir d'autres emplacements "
            "ultérieurement, via les options du logiciel"),
        {movies, artists, movies, movieFolder, artists, artistFolder});
    if (prompts.ask(TPromptKind::Information, TPromptButtons::YesNo, question) != TPromptAnswer::Yes)
        return false;
    if (QDir().mkpath(movieFolder))
        MoviePictureFolder = movieFolder + QLatin1Char('/');
    if (QDir().mkpath(artistFolder))
        ArtistPictureFolder = artistFolder + QLatin1Char('/');
    return true;
}

void TConfiguration::checkWriteAccess(TUserPrompts &prompts)
{
    if (m_accessChecked || m_start.upgradeMode || m_start.backupMode || m_start.screenshotMode)
        return;
    m_accessChecked = true;
    const TUserFolders &folders = TUserFolders::current();
    // A folder that does not exist is not protected: the reading asks for a missing one.
    const QString configFolder = TPaths::withTrailingSeparator(QFileInfo(settingsFile).absolutePath());
    const QString fixedFolder = sameFolderForm(FixedFolder, programFolder);
    const bool configProtected = isFolder(configFolder) && !folders.isWritable(configFolder);
    const bool fixedProtected = isFolder(fixedFolder) && !folders.isWritable(fixedFolder);
    if (!configProtected && !fixedProtected)
        return;

    const QString configText = QCoreApplication::translate("TConfiguration", "la configuration");
    const QString fixedText = QCoreApplication::translate("TConfiguration", "les bases fixes");
    QString what;
    QString where;
    QStringList concerned;
    if (configProtected && fixedProtected) {
        what = configText + QCoreApplication::translate("TConfiguration", " et ") + fixedText;
        where = configFolder;
        if (configFolder != fixedFolder)
            where += QStringLiteral("\r\n   ") + fixedFolder;
        concerned = {configFolder, fixedFolder};
    } else {
        what = configProtected ? configText : fixedText;
        where = configProtected ? configFolder : fixedFolder;
        concerned = {where};
    }
    QString text = FormatText(
        QCoreApplication::translate("TConfiguration", "Le répertoire utilisé pour sauvegarder %s est protégé "
                                                      "en écriture.\r\n   %s\r\nUn accès en écriture "
                                                      "sur ce répertoire est nécessaire pour que Vido'Rama "
                                                      "fonctionne correctement.\r\nIl existe plusieurs "
                                                      "façons de corriger ce problème. Vous pouvez :\r\n"),
        {what, where});
    // Only the owner of a folder, or root, may change its permissions.
    const bool mayGrant =
        std::all_of(concerned.cbegin(), concerned.cend(),
                    [&folders](const QString &folder) { return folders.mayGrantWrite(folder); });
    if (mayGrant)
        text += QCoreApplication::translate(
            "TConfiguration", "  * Autoriser un accès en écriture au répertoire\r\n       (via les "
                              "propriétés du dossier dans le gestionnaire de fichiers ou la commande "
                              "chmod)\r\n");
    else
        text += QCoreApplication::translate(
            "TConfiguration", "  * Utiliser un compte d'administration (root ou sudo) pour autoriser "
                              "un accès en écriture au répertoire\r\n       (via la commande sudo "
                              "chmod depuis un terminal)\r\n");

    // The per-user folder may not exist yet: then the nearest folder above it must take it.
    const QString userFolder = folders.settingsFolder();
    QString probe = userFolder;
    while (!isFolder(probe) && QFileInfo(probe).dir().path() != probe)
        probe = QFileInfo(probe).dir().path();
    if (!folders.isWritable(probe)) {
        prompts.tell(TPromptKind::Warning, text);
        return;
    }
    text += FormatText(QCoreApplication::translate(
                           "TConfiguration", "  * Laisser Vido'Rama choisir un nouvel emplacement pour ces "
                                             "fichiers\r\n       (emplacement proposé : %s)\r\n"),
                       {userFolder});
    text += QCoreApplication::translate(
        "TConfiguration", "Souhaitez vous que Vido'Rama mette en oeuvre la dernière solution ?");
    if (prompts.ask(TPromptKind::Warning, TPromptButtons::YesNo, text) != TPromptAnswer::Yes) {
        m_saveDeclined = true;
        return;
    }

    QDir().mkpath(userFolder);
    const QString newFolder = TPaths::withTrailingSeparator(userFolder);
    bool picturesFollowed = false;
    if (fixedProtected) {
        const QString oldFixed = fixedFolder;
        FixedFolder = newFolder;
        for (QString *pictures : {&MoviePictureFolder, &ArtistPictureFolder}) {
            if (sameFolderForm(*pictures, programFolder) == oldFixed) {
                *pictures = newFolder;
                picturesFollowed = true;
            }
        }
    }
    if (configProtected)
        settingsFile = newFolder + settingsFileName;
    if (picturesFollowed) {
        proposePictureFolders(prompts, newFolder);
        return;
    }
    const QString programMovies = programFolder + QStringLiteral("Film");
    const QString programArtists = programFolder + QStringLiteral("Artiste");
    if (isFolder(programMovies) && isFolder(programArtists) && !folders.isWritable(programMovies) &&
        !folders.isWritable(programArtists)) {
        if (QDir().mkpath(newFolder + QStringLiteral("Film")))
            MoviePictureFolder = newFolder + QStringLiteral("Film/");
        if (QDir().mkpath(newFolder + QStringLiteral("Artiste")))
            ArtistPictureFolder = newFolder + QStringLiteral("Artiste/");
    }
}

bool TConfiguration::askMissingFolder(TUserPrompts &prompts, QString &folder, QString *former,
                                      const std::function<QString(const QString &)> &question,
                                      const QString &chooserPrompt)
{
    bool first = true;
    while (!TPaths::folderExists(folder, programFolder)) {
        if (first && former)
            *former = folder;
        first = false;
        const TPromptAnswer answer =
            prompts.ask(TPromptKind::Error, TPromptButtons::YesNoCancel, question(folder));
        if (answer == TPromptAnswer::Cancel)
            return false;
        if (answer == TPromptAnswer::No) {
            folder = programFolder;
            continue;
        }
        const std::optional<QString> chosen = prompts.chooseFolder(chooserPrompt, programFolder);
        if (!chosen || chosen->isEmpty())
            continue;
        const QString absolute = TPaths::withTrailingSeparator(*chosen);
        if (LinksStorage == 1) {
            const QString relative = TPaths::makeRelative(absolute, programFolder);
            if (relative.isEmpty()) {
                prompts.tell(TPromptKind::Warning,
                             QCoreApplication::translate(
                                 "TConfiguration", "Le répertoire doit être situé sur le même lecteur que le "
                                                   "logiciel pour que lien soit stocké de façon "
                                                   "relative.\r\nMerci de sélectionner un autre répertoire"));
                continue;
            }
            folder = TPaths::withTrailingSeparator(relative);
        } else {
            folder = absolute;
        }
    }
    return true;
}

TConfiguration::ReadStatus TConfiguration::read(TUserPrompts &prompts, const TSettingsStart &options)
{
    m_start = options;
    const bool firstStart = locateSettingsFile();
    TIniFile ini;
    ini.load(settingsFile);
    readFrom(ini);

    if (firstStart) {
        chooseLanguage();
        const bool neitherFolder = !isFolder(programFolder + QStringLiteral("Film")) &&
                                   !isFolder(programFolder + QStringLiteral("Artiste"));
        if (!m_start.upgradeMode && !m_start.backupMode && !m_start.screenshotMode && neitherFolder &&
            TUserFolders::current().isWritable(programFolder))
            proposePictureFolders(prompts, programFolder);
    }

    checkWriteAccess(prompts);

    const QString programName = QStringLiteral("Vido'Rama");
    const auto picturesQuestion = [&programName](const QString &kind) {
        return [kind, programName](const QString &folder) {
            return FormatText(QCoreApplication::translate(
                                  "TConfiguration",
                                  "Le répertoire de recherche des images des %s (%s) est "
                                  "introuvable.\r\nVoulez-vous indiquer maintenant son nouvel emplacement "
                                  "?\r\n - Cliquez sur Oui pour choisir un nouveau répertoire.\r\n - Cliquer "
                                  "sur Non pour utiliser celui de %s.\r\n - Cliquez sur Annuler pour sortir"),
                              {kind, folder, programName});
        };
    };
    const auto picturesPrompt = [](const QString &kind) {
        return FormatText(
            QCoreApplication::translate("TConfiguration",
                                        "Indiquez le nouvel emplacement de recherche des images des %s :"),
            {kind});
    };
    const QString movies = QCoreApplication::translate("TConfiguration", "films");
    const QString artists = QCoreApplication::translate("TConfiguration", "artistes");
    if (!askMissingFolder(prompts, MoviePictureFolder, &formerMoviePictureFolder, picturesQuestion(movies),
                          picturesPrompt(movies)))
        return ReadStatus::Cancelled;
    if (!askMissingFolder(prompts, ArtistPictureFolder, &formerArtistPictureFolder, picturesQuestion(artists),
                          picturesPrompt(artists)))
        return ReadStatus::Cancelled;
    const auto fixedQuestion = [&programName](const QString &folder) {
        return FormatText(QCoreApplication::translate(
                              "TConfiguration",
                              "Le répertoire des bases fixes (%s) est introuvable.\r\nVoulez-vous indiquer "
                              "maintenant son nouvel emplacement ?\r\n - Cliquez sur Oui pour choisir un "
                              "nouveau répertoire.\r\n - Cliquer sur Non pour utiliser celui de %s.\r\n - "
                              "Cliquez sur Annuler pour sortir"),
                          {folder, programName});
    };
    if (!askMissingFolder(prompts, FixedFolder, nullptr, fixedQuestion,
                          QCoreApplication::translate("TConfiguration",
                                                      "Indiquez le nouvel emplacement des bases fixes :")))
        return ReadStatus::Cancelled;
    FixedFolder = TPaths::withTrailingSeparator(FixedFolder);

    cleanRecentDatabases();
    if (!m_start.upgradeMode && !m_start.backupMode && !m_start.screenshotMode)
        loadSecrets(prompts);
    return ReadStatus::Read;
}

bool TConfiguration::storeSecret(const QString &key, const QString &value, QString *error)
{
    if (!m_secrets) {
        *error = QCoreApplication::translate("TConfiguration", "aucun trousseau de clés n'est disponible");
        return false;
    }
    const bool stored = value.isEmpty() ? m_secrets->remove(key, error) : m_secrets->write(key, value, error);
    if (stored) {
        m_secretsInFile.removeAll(key);
        m_storedSecrets.insert(key, value);
    } else if (!value.isEmpty()) {
        // Whatever the store answered, the value itself never reaches a message.
        error->replace(value, QStringLiteral("***"));
    }
    return stored;
}

void TConfiguration::loadSecrets(TUserPrompts &prompts)
{
    QStringList keptInFile;
    QString reason;
    for (const TSecretField &secret : secretFields) {
        const QString key = QLatin1String(secret.key);
        QString &value = this->*secret.field;
        QString error;
        if (m_secretsInFile.contains(key)) {
            // A password of an older settings file moves to the store.
            if (!storeSecret(key, value, &error)) {
                keptInFile.append(key);
                reason = error;
            }
            continue;
        }
        if (!m_secrets)
            continue;
        std::optional<QString> stored;
        // A store that cannot be read leaves the password unknown: write() then leaves it alone
        // unless a new one was set.
        if (m_secrets->read(key, &stored, &error)) {
            value = stored.value_or(QString());
            m_storedSecrets.insert(key, value);
        }
    }
    tellSecretsRefused(prompts, keptInFile, {}, reason);
}

void TConfiguration::saveSecrets(TUserPrompts &prompts)
{
    QStringList keptInFile;
    QStringList lost;
    QString reason;
    for (const TSecretField &secret : secretFields) {
        const QString key = QLatin1String(secret.key);
        const QString &value = this->*secret.field;
        const bool inFile = m_secretsInFile.contains(key);
        const auto stored = m_storedSecrets.constFind(key);
        const bool known = stored != m_storedSecrets.cend();
        if (!inFile && ((known && *stored == value) || (!known && value.isEmpty())))
            continue;
        QString error;
        if (storeSecret(key, value, &error))
            continue;
        reason = error;
        if (inFile)
            keptInFile.append(key);
        else if (!value.isEmpty())
            lost.append(key);
    }
    tellSecretsRefused(prompts, keptInFile, lost, reason);
}

void TConfiguration::tellSecretsRefused(TUserPrompts &prompts, const QStringList &keptInFile,
                                        const QStringList &lost, const QString &reason)
{
    if (m_secretsRefusalTold || (keptInFile.isEmpty() && lost.isEmpty()))
        return;
    m_secretsRefusalTold = true;
    QStringList lines;
    for (const QString &key : keptInFile)
        lines.append(FormatText(
            QCoreApplication::translate("TConfiguration", "Le mot de passe %s n'a pas pu être rangé dans le "
                                                          "trousseau de clés du bureau : il reste dans le "
                                                          "fichier de configuration (%s)."),
            {secretDescription(key), settingsFile}));
    for (const QString &key : lost)
        lines.append(FormatText(QCoreApplication::translate(
                                    "TConfiguration", "Le mot de passe %s n'a pas pu être rangé dans le "
                                                      "trousseau de clés du bureau ; il n'est pas écrit en "
                                                      "clair dans le fichier de configuration et devra être "
                                                      "saisi de nouveau."),
                                {secretDescription(key)}));
    lines.append(FormatText(QCoreApplication::translate("TConfiguration", "Motif : %s"), {reason}));
    prompts.tell(TPromptKind::Warning, lines.join(QStringLiteral("\r\n")));
}

bool TConfiguration::write(TUserPrompts &prompts)
{
    if (m_start.upgradeMode || m_start.backupMode || m_start.screenshotMode)
        return false;
    checkWriteAccess(prompts);
    if (m_saveDeclined)
        return false;
    if (LockAutomaticLock && !LockActive && anyLock())
        LockActive = true;
    saveSecrets(prompts);
    if (settingsFile.isEmpty())
        return false;
    // A settings file that cannot be written whole (a full disk) stays as it was, and the user is told why.
    QString error;
    if (toIniFile().save(settingsFile, &error))
        return true;
    prompts.tell(TPromptKind::Error, QDir::toNativeSeparators(settingsFile) + QStringLiteral("\r\n") + error);
    return false;
}

QString TConfiguration::moviePictureFolder() const
{
    return Header.DatabasePictureFolder.isEmpty() ? MoviePictureFolder : Header.DatabasePictureFolder;
}

QString TConfiguration::artistDatabase() const
{
    return sameFolderForm(FixedFolder, programFolder) + QStringLiteral("Vidorama.rea");
}

QString TConfiguration::borrowerDatabase() const
{
    if (!SharedDatabase.isEmpty())
        return SharedDatabase;
    return sameFolderForm(FixedFolder, programFolder) + QStringLiteral("Vidorama.emp");
}

QString TConfiguration::cacheFolder() const
{
    // The downloaded covers wait in the user's own cache folder: a fixed name in the shared
    // temporary folder could be created beforehand by another account of the machine.
    const QString userCache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    for (const QString &base : {userCache, programFolder}) {
        if (base.isEmpty())
            continue;
        const QString folder = QDir(base).filePath(QStringLiteral("VidoRamaCache"));
        if (QDir().mkpath(folder))
            return folder + QLatin1Char('/');
    }
    return programFolder;
}

void TConfiguration::setMovieDatabase(const QString &path)
{
    MovieDatabase = path;
    loanDatabase = path.isEmpty() ? QString() : TPaths::changeExtension(path, QStringLiteral(".PRE"));
}

QString TConfiguration::recentDatabaseKey(const QString &path) const
{
    if (path == noDatabaseText())
        return path;
    return TPaths::makeAbsolute(path, programFolder);
}

void TConfiguration::addRecentDatabase(const QString &path)
{
    const QString key = recentDatabaseKey(path);
    QStringList entries{path};
    for (const QString &entry : std::as_const(RecentDatabases)) {
        if (entry == noDatabaseText() || entry.isEmpty())
            continue;
        if (recentDatabaseKey(entry).compare(key, Qt::CaseInsensitive) == 0)
            continue;
        entries.append(entry);
    }
    while (entries.size() > 5)
        entries.removeLast();
    while (entries.size() < 5)
        entries.append(noDatabaseText());
    RecentDatabases = entries;
}

void TConfiguration::cleanRecentDatabases()
{
    QStringList entries;
    QStringList keys;
    for (const QString &stored : std::as_const(RecentDatabases)) {
        const QString entry = stored.isEmpty() ? noDatabaseText() : stored;
        const QString key = recentDatabaseKey(entry);
        if (keys.contains(key, Qt::CaseInsensitive))
            continue;
        keys.append(key);
        entries.append(entry);
    }
    while (entries.size() > 5)
        entries.removeLast();
    while (entries.size() < 5)
        entries.append(noDatabaseText());
    RecentDatabases = entries;
}

double TConfiguration::useDuration() const
{
    const qint64 elapsed = std::max<qint64>(0, m_startTime.msecsTo(TClock::current().now()));
    return UseDuration + double(elapsed) / 86400000.0;
}

void TConfiguration::setLockPassword(const QString &password)
{
    LockPassword = password.isEmpty() ? QString() : hashPassword(password);
}

bool TConfiguration::checkLockPassword(const QString &password) const
{
    return hasLockPassword() && matchesHash(LockPassword, password);
}

bool TConfiguration::anyLock() const
{
    return LockMovieDatabase || LockArtistDatabase || LockLoanDatabase || LockBorrowerDatabase || LockPrint ||
           LockImportExport || LockOptions;
}

bool TConfiguration::unlock(TUserPrompts &prompts)
{
    if (hasLockPassword()) {
        const std::optional<QString> typed =
            prompts.inputText(QCoreApplication::translate("TConfiguration", "Déverrouillage"),
                              QCoreApplication::translate("TConfiguration", "Mot de passe"), QString(), true);
        if (!typed)
            return false;
        if (!checkLockPassword(*typed)) {
            prompts.tell(TPromptKind::Warning,
                         QCoreApplication::translate("TConfiguration", "Le mot de passe est incorrect"));
            return false;
        }
    }
    LockActive = false;
    return true;
}

void TConfiguration::retranslateDefaults(const TDefaultTexts &before, const TDefaultTexts &after)
{
    const auto follow = [](auto &value, const auto &oldDefault, const auto &newDefault) {
        if (value == oldDefault)
            value = newDefault;
    };
    for (QString &label : Header.FlagLabel)
        follow(label, before.flagLabel, after.flagLabel);
    follow(Header.PublisherLabel, before.publisherLabel, after.publisherLabel);
    follow(ArtistCustomField, before.artistCustomField, after.artistCustomField);
    follow(ReminderSimpleTitle, before.reminderSimpleTitle, after.reminderSimpleTitle);
    follow(ReminderSimpleBody, before.reminderSimpleBody, after.reminderSimpleBody);
    follow(ReminderMultipleTitle, before.reminderMultipleTitle, after.reminderMultipleTitle);
    follow(ReminderMultipleBody, before.reminderMultipleBody, after.reminderMultipleBody);
    for (QString &entry : RecentDatabases)
        follow(entry, before.noDatabase, after.noDatabase);
}
