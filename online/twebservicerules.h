#pragma once
// The web lookup's rules on texts, which need no window: the director text split into names, the
// creators' roles in the catalogue's words, the running time as a duration, the audio tracks and
// subtitles sorted out of the product's languages, the code criterion, the lines of the result
// list, the classic title case and the nineteen field switches of the settings.
#include <QList>
#include <QString>
#include <QStringList>

struct TLookupFieldSettings;

namespace TWebServiceRules {

// The director's names as the window first shows them; full is the director text when it was
// split into two names, empty otherwise.
struct DirectorNames
{
    QString lastName, firstName, full;
};

// A text of two words gives the first word as first name and the second as last name; any other
// text (and "Several") is the last name alone.
DirectorNames splitDirector(const QString &directorText);
// "Restituer/éclater": two words give the first word as last name and the second as first name;
// any other count, the whole name as last name.
DirectorNames resplitFullName(const QString &fullName);

// The role of a creator in the catalogue's words ("Director" and its translations become
// "Réalisateur", the actors "Acteur", the composers "Compositeur"); any other role stays.
QString normalizedRole(const QString &role);
inline const QString &directorRole()
{
    static const QString role = QStringLiteral("Réalisateur");
    return role;
}

// The running time in lower case, the number alone when it is followed by minutes in one of the
// sites' languages.
QString durationOf(const QString &runningTime);

// Audio tracks and subtitles of a product, filled from its languages one by one.
struct Languages
{
    QStringList languages, formats, subtitles;
    // A subtitle type (in any site's language) adds a subtitle line, marked for the hearing
    // impaired when the type says so; any other type adds an audio track, its format empty when
    // unknown. A line already there is not added again.
    void add(const QString &name, const QString &type, const QString &audioFormat);
};

// The code criterion: the text without "-" and "."; isEan when it passes the EAN check, the code
// then being its cleaned (and padded) form.
struct CodeCriterion
{
    QString code;
    bool isEan = false;
};
CodeCriterion codeCriterion(const QString &typed);

// A line of the result list: the title, preceded by the director and " - " when asked and the
// director is known ("Several" is not).
QString resultLine(const QString &title, const QString &director, bool withDirector);

// "C&lassique": lower case, the first character upper case, the pronoun "I" restored.
QString classicTitleCase(const QString &title);

// The settings' IMPORT switches, each tied to one field of the window.
enum class Switch {
    Format, Characteristics, EANCode, Duration, RegionCode, TheatricalYear, PublisherYear, Publisher, Cost,
    Comments, Pictures, Links, Dimensions, Weight, Artists, DiscNb, AspectRatio, Languages, Subtitles
};
const QList<Switch> &allSwitches();
bool &switchSetting(TLookupFieldSettings &settings, Switch which);
bool switchOn(const TLookupFieldSettings &settings, Switch which);
void setAllSwitches(TLookupFieldSettings &settings, bool on);

} // namespace TWebServiceRules
