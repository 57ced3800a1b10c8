/*
 * Text rules of the web lookup that need no window: they turn a site's director, role, running
 * time, language and code texts into the catalogue's forms and build result lines. Languages
 * gathers tracks one call at a time, and the switch helpers map each Switch value to its bool in
 * TLookupFieldSettings, so callers can loop over allSwitches instead of naming fields.
 */
#include "twebservicerules.h"

#include "tsettingsections.h"
#include "teancheck.h"
#include "ttexthelpers.h"

namespace TWebServiceRules {

namespace {

const QString &several()
{
    static const QString text = QStringLiteral("Several");
    return text;
}

// Case-sensitive substring test that stops at the first part found; callers lower the text first
// so that their lower-case parts match.
bool containsAny(const QString &text, std::initializer_list<const char16_t *> parts)
{
    for (const char16_t *part : parts) {
        if (text.contains(QStringView(part)))
            return true;
    }
    return false;
}

} // namespace

DirectorNames splitDirector(const QString &directorText)
{
    DirectorNames names;
    names.lastName = directorText;
    // Empty text and the "Several" marker stay whole as last name with full left empty, so they
    // are never split.
    if (directorText.isEmpty() || directorText == several())
        return names;
    const QStringList words = SplitWords(directorText, true);
    // Only exactly two words are split: "Ann Lee" gives first name Ann, last name Lee and full
    // "Ann Lee"; one or three words stay whole in lastName.
    if (words.size() == 2) {
        names.firstName = words.at(0);
        names.lastName = words.at(1);
        names.full = directorText;
    }
    return names;
}

DirectorNames resplitFullName(const QString &fullName)
{
    DirectorNames names;
    names.full = fullName;
    const QStringList words = SplitWords(fullName, true);
    // The reverse order of splitDirector: "Lee Ann" gives last name Lee and first name Ann, while
    // full always keeps the text as given.
    if (words.size() == 2) {
        names.lastName = words.at(0);
        names.firstName = words.at(1);
    } else {
        names.lastName = fullName;
    }
    return names;
}

QString normalizedRole(const QString &role)
{
    struct Rename
    {
        std::initializer_list<const char16_t *> roles;
        const char16_t *catalogueRole;
    };
    // Each row lists the spellings the sites use for one role and the catalogue word they map to;
    // matching is exact and case-sensitive, so "director" comes back unchanged.
    static const Rename renames[] = {
        {{u"Réalisateur", u"Director", u"Regisseur"}, u"Réalisateur"},
        {{u"Acteur", u"Actor", u"Darsteller", u"Interprète principal", u"Collaboratore principale",
          u"Colaborador principal"},
         u"Acteur"},
        {{u"Compositeur", u"Composer", u"Komponist", u"Compositor", u"Compositore"}, u"Compositeur"},
    };
    for (const Rename &rename : renames) {
        for (const char16_t *known : rename.roles) {
            if (role == QStringView(known))
                return QString::fromUtf16(rename.catalogueRole);
        }
    }
    return role;
}

QString durationOf(const QString &runningTime)
{
    const QString lower = runningTime.toLower();
    // When a minutes word appears, only the first space-separated word is kept: "136 minuten"
    // gives "136"; a text without one comes back whole, lower-cased.
    if (containsAny(lower, {u" minutes", u" minuten", u" minutos", u" minuti"}))
        return lower.section(QLatin1Char(' '), 0, 0);
    return lower;
}

void Languages::add(const QString &name, const QString &type, const QString &audioFormat)
{
    const QString lowerType = type.toLower();
    // Subtitle types are tested first, so a type naming subtitles never becomes an audio track;
    // the hearing-impaired note is always added in French, whatever the site's language.
    if (containsAny(lowerType, {u"sous-titre", u"subtitle", u"untertitel", u"subtitulado", u"sottotitoli"})) {
        QString line = name;
        if (containsAny(lowerType, {u"malentendant", u"for the hearing impaired", u"für hörgeschädigte",
                                    u"para sordos", u"per non udenti"}))
            line += QStringLiteral(" (pour les malentendants)");
        if (!subtitles.contains(line))
            subtitles.append(line);
        return;
    }
    // "unknown" in any case is stored as an empty format, so it adds no parentheses to the line.
    const QString format =
        audioFormat.compare(QLatin1String("unknown"), Qt::CaseInsensitive) == 0 ? QString() : audioFormat;
    const auto lineOf = [](const QString &language, const QString &trackFormat) {
        return trackFormat.isEmpty() ? language : language + QStringLiteral(" (") + trackFormat + u')';
    };
    const QString line = lineOf(name, format);
    // languages and formats stay parallel, index for index; duplicates are found by the combined
    // line, so "Anglais" with format "DTS" and "Anglais" with no format are both kept.
    for (qsizetype i = 0; i < languages.size(); ++i) {
        if (lineOf(languages.at(i), formats.at(i)) == line)
            return;
    }
    languages.append(name);
    formats.append(format);
}

CodeCriterion codeCriterion(const QString &typed)
{
    CodeCriterion criterion;
    criterion.code = QString(typed).remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    QString checked = criterion.code;
    // PassesEanCheck works on a copy it may rewrite; that form replaces the code only when the
    // check passes, otherwise the text stripped of "-" and "." stays.
    criterion.isEan = PassesEanCheck(checked);
    if (criterion.isEan)
        criterion.code = checked;
    return criterion;
}

QString resultLine(const QString &title, const QString &director, bool withDirector)
{
    if (withDirector && !director.isEmpty() && director != several())
        return director + QStringLiteral(" - ") + title;
    return title;
}

QString classicTitleCase(const QString &title)
{
    QString text = title.toLower();
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    text.replace(QStringLiteral(" i "), QStringLiteral(" I "));
    text.replace(QStringLiteral(" i'"), QStringLiteral(" I'"));
    return text;
}

const QList<Switch> &allSwitches()
{
    static const QList<Switch> switches = {
        Switch::Format, Switch::Characteristics, Switch::EANCode, Switch::Duration, Switch::RegionCode,
        Switch::TheatricalYear, Switch::PublisherYear, Switch::Publisher, Switch::Cost, Switch::Comments,
        Switch::Pictures, Switch::Links, Switch::Dimensions, Switch::Weight, Switch::Artists, Switch::DiscNb,
        Switch::AspectRatio, Switch::Languages, Switch::Subtitles};
    return switches;
}

bool &switchSetting(TLookupFieldSettings &settings, Switch which)
{
    // Each Switch value maps to its own field; Subtitles breaks out so that a reference is
    // returned on every path, an out-of-range value included.
    switch (which) {
    case Switch::Format: return settings.Format;
    case Switch::Characteristics: return settings.Characteristics;
    case Switch::EANCode: return settings.EANCode;
    case Switch::Duration: return settings.Duration;
    case Switch::RegionCode: return settings.RegionCode;
    case Switch::TheatricalYear: return settings.TheatricalYear;
    case Switch::PublisherYear: return settings.PublisherYear;
    case Switch::Publisher: return settings.Publisher;
    case Switch::Cost: return settings.Cost;
    case Switch::Comments: return settings.Comments;
    case Switch::Pictures: return settings.Pictures;
    case Switch::Links: return settings.Links;
    case Switch::Dimensions: return settings.Dimensions;
    case Switch::Weight: return settings.Weight;
    case Switch::Artists: return settings.Artists;
    case Switch::DiscNb: return settings.DiscNb;
    case Switch::AspectRatio: return settings.AspectRatio;
    case Switch::Languages: return settings.Languages;
    case Switch::Subtitles: break;
    }
    return settings.Subtitles;
}

bool switchOn(const TLookupFieldSettings &settings, Switch which)
{
    // The const_cast only reuses switchSetting's mapping; the reference is read here, never
    // written.
    return switchSetting(const_cast<TLookupFieldSettings &>(settings), which);
}

void setAllSwitches(TLookupFieldSettings &settings, bool on)
{
    // Going through allSwitches sets each of the nineteen fields without naming them.
    for (Switch which : allSwitches())
        switchSetting(settings, which) = on;
}

} // namespace TWebServiceRules
