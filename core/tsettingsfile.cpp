/*
 * Reads, writes and indexes the settings file through one template walk: visitKeys calls one
 * visitSection per settings group, and each visitSection hands every key to a visitor. KeyReader
 * fills a TConfiguration from a TIniFile, taking the defaults object's value for a missing key.
 * KeyWriter emits every key into a fresh TIniFile. KeyCollector maps key names to the settings
 * object's fields. The GRIDS and SORT sections are not walked: they pass whole through the
 * settings object's gridSections. The restoreDimensions flag makes the writer leave out the window
 * sizes and GRIDS.
 */
#include "tsettingsfile.h"

#include "tconfiguration.h"
#include "tlockpassword.h"

#include <algorithm>
#include <type_traits>

namespace {

// Reading and writing share one walk over the keys, so that both follow the same order.
class KeyReader
{
public:
    // Holds the file by reference; read() keeps both on its stack.
    explicit KeyReader(const TIniFile &ini) : m_ini(ini) {}

    // Every later call reads from the section named here, so each visitSection names its section
    // before its keys.
    void section(const char *name) { m_section = QLatin1String(name); }
    // A missing key gives the default, which is the same field of the defaults object.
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
    // Six keys share the prefix: "LoanOverdue" reads LoanOverdueColor, LoanOverdueColorTo,
    // LoanOverdueFontColor, LoanOverdueFontBold, LoanOverdueFontItalic and
    // LoanOverdueApplyOnLinks. Each falls back to the same field of the default style.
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
    // Example: BonusNb=3 with keys Bonus1=A, Bonus3=C and Bonus7=X gives the items [1, 3], and so
    // the names [A, C]. The missing Bonus2 leaves no gap, Bonus7 lies past the count, and an empty
    // name is dropped. A missing BonusNb counts as 0, which gives no names.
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
    // The count defaults to -1, so a missing Nb key and a negative count both give the default
    // lines, while a count of 0 gives an empty body.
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
    // The current value is the default, so a missing key keeps what the window put there before
    // reading.
    void maximized(bool &value) { boolean("Maximized", value, value); }
    // Four keys per rectangle, such as MainRectTop to MainRectBottom, each falling back to the
    // rectangle's current value.
    void rect(const char *name, TWindowRect &r)
    {
        const QString n = QLatin1String(name);
        r.Top = m_ini.readInteger(m_section, n + QLatin1String("Top"), r.Top);
        r.Left = m_ini.readInteger(m_section, n + QLatin1String("Left"), r.Left);
        r.Right = m_ini.readInteger(m_section, n + QLatin1String("Right"), r.Right);
        r.Bottom = m_ini.readInteger(m_section, n + QLatin1String("Bottom"), r.Bottom);
    }
    // The default is 0, not the defaults object's value.
    void duration(double &value) { value = m_ini.readFloat(m_section, QStringLiteral("UseDuration"), 0); }
    // Always gives five entries; a missing entry and an empty one both become the empty-entry
    // text.
    void recent(QStringList &entries)
    {
        entries.clear();
        for (int i = 1; i <= 5; ++i) {
            const QString entry = m_ini.readString(m_section, QStringLiteral("Database") + QString::number(i),
                                                   TRecentSettings::noDatabaseText());
            entries.append(entry.isEmpty() ? TRecentSettings::noDatabaseText() : entry);
        }
    }
    // The stored text goes through TLockPassword::fromFile before it is kept; a missing key gives
    // an empty text.
    void lockPassword(QString &value)
    {
        value =
            TLockPassword::fromFile(m_ini.readString(m_section, QStringLiteral("LockPassword"), QString()));
    }
    // Passwords left in the settings file; readFrom() notes which ones the file keeps.
    void secret(const char *key, QString &value) { text(key, value, QString()); }

private:
    // The numbers of the list's items that the file holds, in order, up to the list's count: the
    // count alone drives no loop, so a damaged count cannot make the reading endless.
    QList<int> listItems(const QString &prefix, int count) const
    {
        // A key counts when it starts with the prefix in any case and the next character is a
        // digit. The rest must then read as a whole number: Bonus1x is skipped.
        QList<int> items;
        for (const QString &key : m_ini.keys(m_section)) {
            if (key.size() <= prefix.size() || !key.startsWith(prefix, Qt::CaseInsensitive) ||
                !key.at(prefix.size()).isDigit())
                continue;
            bool ok = false;
            const int index = QStringView(key).sliced(prefix.size()).toInt(&ok);
            if (ok && index >= 1 && index <= count)
                items.append(index);
        }
        // Sorted so that the order of the keys in the file does not matter. Both Bonus1 and
        // bonus01 give 1, and unique keeps it once; the value is then read from the key Bonus1.
        std::sort(items.begin(), items.end());
        items.erase(std::unique(items.begin(), items.end()), items.end());
        return items;
    }

    const TIniFile &m_ini;
    QString m_section;
};

// Writes every key, including those that hold their default, so the default arguments are ignored;
// the values are const.
class KeyWriter
{
public:
    // The settings object gives the restoreDimensions flag, the use duration and the passwords the
    // file keeps.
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
    // Empty names are dropped and the rest renumbered from 1: [A, "", C] writes BonusNb=2,
    // Bonus1=A and Bonus2=C. This matches what the reader keeps.
    void bonus(const QStringList &names)
    {
        QStringList kept = names;
        kept.removeAll(QString());
        m_ini.writeInteger(m_section, QStringLiteral("BonusNb"), int(kept.size()));
        for (int i = 0; i < kept.size(); ++i)
            m_ini.writeString(m_section, QStringLiteral("Bonus") + QString::number(i + 1), kept.at(i));
    }
    // The count is written even when it is 0, so an emptied body reads back as empty rather than
    // as the default.
    void body(const char *key, const QStringList &lines, const QStringList &)
    {
        const QString k = QLatin1String(key);
        m_ini.writeInteger(m_section, k + QLatin1String("Nb"), int(lines.size()));
        for (int i = 0; i < lines.size(); ++i)
            m_ini.writeString(m_section, k + QString::number(i + 1), lines.at(i));
    }
    void dimension(const char *key, const int &value, int)
    {
        // With restoreDimensions set, the key is left out of the file.
        if (!m_c.restoreDimensions)
            m_ini.writeInteger(m_section, QLatin1String(key), value);
    }
    void maximized(const bool &value)
    {
        // Left out, like the sizes, when restoreDimensions is set.
        if (!m_c.restoreDimensions)
            m_ini.writeBool(m_section, QStringLiteral("Maximized"), value);
    }
    void rect(const char *name, const TWindowRect &r)
    {
        // All four keys are left out together when restoreDimensions is set.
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
        // The field is ignored; the value written comes from useDuration().
        m_ini.writeFloat(m_section, QStringLiteral("UseDuration"), m_c.useDuration());
    }
    void recent(const QStringList &entries)
    {
        // Exactly five keys; a list shorter than five fills the rest with the empty-entry text.
        for (int i = 0; i < 5; ++i)
            m_ini.writeString(m_section, QStringLiteral("Database") + QString::number(i + 1),
                              entries.value(i, TRecentSettings::noDatabaseText()));
    }
    void lockPassword(const QString &value)
    {
        // Written as held, with no conversion on the way out.
        m_ini.writeString(m_section, QStringLiteral("LockPassword"), value);
    }
    // A password is written only when the file keeps it already (the secret store refused it).
    void secret(const char *key, const QString &value)
    {
        // The key name must match exactly, as ReminderPassword or ProxyPassword; otherwise the
        // section gets no key for it.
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
    // Stores pointers into the walked settings object, which must outlive the collected fields.
    explicit KeyCollector(TSettingFields &fields) : m_fields(fields) {}

    // Sections are ignored, so fields are found by key name alone.
    void section(const char *) {}
    // Records the field's address under its key name; the default is not used.
    void boolean(const char *key, bool &value, bool) { m_fields.booleans.insert(QLatin1String(key), &value); }
    void integer(const char *key, int &value, int) { m_fields.integers.insert(QLatin1String(key), &value); }
    void text(const char *key, QString &value, const QString &)
    {
        m_fields.texts.insert(QLatin1String(key), &value);
    }
    // A style is recorded whole under its prefix, not as its six keys.
    void style(const char *prefix, TRowStyle &style, const TRowStyle &)
    {
        m_fields.styles.insert(QLatin1String(prefix), &style);
    }
    // Bonus names, bodies, window state, the use duration, recent entries and the lock password
    // have no field to bind by name.
    void bonus(QStringList &) {}
    void body(const char *, QStringList &, const QStringList &) {}
    // Sizes bind as plain integers.
    void dimension(const char *key, int &value, int) { integer(key, value, 0); }
    void maximized(bool &) {}
    void rect(const char *, TWindowRect &) {}
    void duration(double &) {}
    void recent(QStringList &) {}
    void lockPassword(QString &) {}
    // Passwords bind as texts, like any other text field.
    void secret(const char *key, QString &value) { text(key, value, QString()); }

private:
    TSettingFields &m_fields;
};

// #name makes the key the field's own name, so a renamed field changes its key in the file. Each
// macro needs c, v and d in scope.
#define VR_BOOL(name) v.boolean(#name, c.name, d.name)
#define VR_INT(name) v.integer(#name, c.name, d.name)
#define VR_TEXT(name) v.text(#name, c.name, d.name)
#define VR_STYLE(name) v.style(#name, c.name, d.name)
// Rectangles take no default; the reader falls back to the current values.
#define VR_RECT(name) v.rect(#name, c.name)

// Each section's keys in the order the file has them. The section is the group of the settings
// object that holds them (const for the writer), the default its value for a missing key.
template <class Section, class Visitor> void visitSection(Section &c, Visitor &v, const TGeneralSettings &d)
{
    // The order of the calls below is the order of the keys in a written file.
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
}

template <class Section, class Visitor>
void visitSection(Section &c, Visitor &v, const TMiscellaneousSettings &d)
{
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
    // Bonus sits between two plain keys, so its keys are written at that place in the section.
    v.bonus(c.Bonus);
    VR_BOOL(MainWindowSizeable);
    VR_BOOL(DriveSubstitution);
}

template <class Section, class Visitor> void visitSection(Section &c, Visitor &v, const TGraphicsSettings &d)
{
    v.section("GRAPHICS");
    VR_BOOL(Gradiant);
    VR_BOOL(GraphicalRating);
    VR_BOOL(TabPicture);
    VR_BOOL(GroupCounter);
    VR_BOOL(GroupReduced);
    VR_BOOL(ShowDetails);
    VR_BOOL(AlignUnitFields);
    // Through dimension, so the writer leaves these two out when restoreDimensions is set.
    v.dimension("PictureSize", c.PictureSize, d.PictureSize);
    v.dimension("PictureMargin", c.PictureMargin, d.PictureMargin);
    VR_STYLE(Group);
    VR_TEXT(MoviePictureFolder);
    VR_TEXT(ArtistPictureFolder);
}

template <class Section, class Visitor> void visitSection(Section &c, Visitor &v, const TGradientSettings &d)
{
    v.section("GRADIANT");
    // Colours go through the integer keys.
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
}

template <class Section, class Visitor> void visitSection(Section &c, Visitor &v, const TLinkSettings &d)
{
    v.section("LINKS");
    VR_TEXT(FixedFolder);
    VR_INT(LinksStorage);
    VR_BOOL(CheckExternalLinks);
    VR_BOOL(NoWarning);
}

template <class Section, class Visitor> void visitSection(Section &c, Visitor &v, const TPrintSettings &d)
{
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
}

template <class Section, class Visitor> void visitSection(Section &c, Visitor &v, const TArtistSettings &d)
{
    v.section("ARTIST");
    VR_BOOL(AutomaticDirectorCreation);
    VR_BOOL(AutomaticActorCreation);
    VR_BOOL(AutomaticScreenwriterCreation);
    VR_BOOL(AutomaticComposerCreation);
    VR_BOOL(AutomaticProducerCreation);
    VR_BOOL(AutomaticOtherCreation);
    VR_TEXT(ArtistCustomField);
    VR_BOOL(IgnoreExistingArtists);
}

template <class Section, class Visitor> void visitSection(Section &c, Visitor &v, const TLoanSettings &d)
{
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
}

template <class Section, class Visitor> void visitSection(Section &c, Visitor &v, const TBorrowerSettings &d)
{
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
    // Each body is written as a count key followed by one key per line, right after its title.
    v.body("ReminderSimpleBody", c.ReminderSimpleBody, d.ReminderSimpleBody);
    VR_TEXT(ReminderMultipleTitle);
    v.body("ReminderMultipleBody", c.ReminderMultipleBody, d.ReminderMultipleBody);
    VR_TEXT(ReminderServer);
    VR_TEXT(ReminderPort);
    VR_TEXT(ReminderUser);
    // Passwords go through secret(), which writes them only when the file keeps them.
    v.secret("ReminderPassword", c.ReminderPassword);
    VR_BOOL(ReminderUseTLS);
    VR_TEXT(ReminderName);
    VR_TEXT(ReminderEmail);
    VR_BOOL(ReminderCopy);
    VR_TEXT(ReminderCertificate);
    VR_TEXT(SharedDatabase);
}

template <class Section, class Visitor> void visitSection(Section &c, Visitor &v, const TLanguageSettings &d)
{
    v.section("LANGUAGE");
    VR_TEXT(Language);
}

template <class Section, class Visitor> void visitSection(Section &c, Visitor &v, const TOnlineSettings &d)
{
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
}

template <class Section, class Visitor> void visitSection(Section &c, Visitor &v, const TInternalSettings &d)
{
    v.section("INTERNAL");
    VR_TEXT(MovieDatabase);
    // Read with a default of 0 and written from useDuration(), not from the field.
    v.duration(c.UseDuration);
    VR_TEXT(LastFolder);
    VR_BOOL(SearchByCode);
    VR_BOOL(ForceIeHttpMethod);
    VR_BOOL(SignatureAmazon);
    VR_BOOL(FilterLogicalOperator);
}

template <class Section, class Visitor>
void visitSection(Section &c, Visitor &v, const TPictureGridSettings &d)
{
    v.section("PICTUREGRID");
    VR_BOOL(MoviesPictureGrid);
    VR_BOOL(ArtistsPictureGrid);
    VR_BOOL(MoviesSearchPictureGrid);
}

// No default is used; missing keys keep the values the window filled in.
template <class Section, class Visitor> void visitSection(Section &c, Visitor &v, const TWindowSettings &)
{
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
}

template <class Section, class Visitor> void visitSection(Section &c, Visitor &v, const TRecentSettings &)
{
    v.section("RECENT");
    // The five Database keys are handled together.
    v.recent(c.RecentDatabases);
}

template <class Section, class Visitor>
void visitSection(Section &c, Visitor &v, const TLookupFieldSettings &d)
{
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
}

template <class Section, class Visitor> void visitSection(Section &c, Visitor &v, const TLockSettings &d)
{
    v.section("LOCK");
    VR_BOOL(LockMovieDatabase);
    VR_BOOL(LockArtistDatabase);
    VR_BOOL(LockLoanDatabase);
    VR_BOOL(LockBorrowerDatabase);
    VR_BOOL(LockPrint);
    VR_BOOL(LockImportExport);
    VR_BOOL(LockOptions);
    // Converted with TLockPassword::fromFile on reading and written as held.
    v.lockPassword(c.LockPassword);
    VR_BOOL(LockAutomaticLock);
    VR_BOOL(LockActive);
}

#undef VR_BOOL
#undef VR_INT
#undef VR_TEXT
#undef VR_STYLE
#undef VR_RECT

// The group of the settings object that holds one section, const when the object is.
template <class Section, class Config> auto &part(Config &c)
{
    // A const settings object must yield a const group for the writer; if constexpr picks the cast
    // that compiles for each case.
    if constexpr (std::is_const_v<Config>)
        return static_cast<const Section &>(c);
    else
        return static_cast<Section &>(c);
}

// Every key of the settings file, section by section, in the order the file is written.
template <class Config, class Visitor> void visitKeys(Config &c, Visitor &v, const TConfiguration &d)
{
    // d is the defaults object, and each section receives the same group of it as its defaults.
    visitSection(part<TGeneralSettings>(c), v, part<TGeneralSettings>(d));
    visitSection(part<TMiscellaneousSettings>(c), v, part<TMiscellaneousSettings>(d));
    visitSection(part<TGraphicsSettings>(c), v, part<TGraphicsSettings>(d));
    visitSection(part<TGradientSettings>(c), v, part<TGradientSettings>(d));
    visitSection(part<TLinkSettings>(c), v, part<TLinkSettings>(d));
    visitSection(part<TPrintSettings>(c), v, part<TPrintSettings>(d));
    visitSection(part<TArtistSettings>(c), v, part<TArtistSettings>(d));
    visitSection(part<TLoanSettings>(c), v, part<TLoanSettings>(d));
    visitSection(part<TBorrowerSettings>(c), v, part<TBorrowerSettings>(d));
    visitSection(part<TLanguageSettings>(c), v, part<TLanguageSettings>(d));
    visitSection(part<TOnlineSettings>(c), v, part<TOnlineSettings>(d));
    visitSection(part<TInternalSettings>(c), v, part<TInternalSettings>(d));
    visitSection(part<TPictureGridSettings>(c), v, part<TPictureGridSettings>(d));
    visitSection(part<TWindowSettings>(c), v, part<TWindowSettings>(d));
    visitSection(part<TRecentSettings>(c), v, part<TRecentSettings>(d));
    visitSection(part<TLookupFieldSettings>(c), v, part<TLookupFieldSettings>(d));
    visitSection(part<TLockSettings>(c), v, part<TLockSettings>(d));
}

// Sections copied whole through gridSections, not walked key by key.
const QString gridsSection = QStringLiteral("GRIDS");
const QString sortSection = QStringLiteral("SORT");

} // namespace

void TSettingsFile::read(const TIniFile &ini, TConfiguration &settings, const TConfiguration &defaults)
{
    // Keys are read first, then the copied sections replace whatever gridSections held.
    KeyReader reader(ini);
    visitKeys(settings, reader, defaults);
    settings.gridSections.clear();
    for (const QString &name : {gridsSection, sortSection}) {
        // A section absent from the file adds nothing, so gridSections may end up empty.
        if (const TIniFile::Section *section = ini.section(name))
            settings.gridSections.addSection(*section);
    }
}

TIniFile TSettingsFile::write(const TConfiguration &settings)
{
    // A fresh file, so keys of unknown sections in the old file are not carried over.
    TIniFile ini;
    // The writer ignores defaults; this object only fills the walk's parameter.
    const TConfiguration defaults;
    KeyWriter writer(settings, ini);
    visitKeys(settings, writer, defaults);
    // Copied sections come after all walked ones. GRIDS, matched in any case, is skipped when
    // restoreDimensions is set; SORT is always kept.
    for (const TIniFile::Section &section : settings.gridSections.sections()) {
        if (settings.restoreDimensions && section.name.compare(gridsSection, Qt::CaseInsensitive) == 0)
            continue;
        ini.addSection(section);
    }
    return ini;
}

TSettingFields TSettingsFile::fields(TConfiguration &settings)
{
    // Every pointer collected points into settings; the local defaults object is never recorded.
    TSettingFields fields;
    KeyCollector collector(fields);
    const TConfiguration defaults;
    visitKeys(settings, collector, defaults);
    return fields;
}
