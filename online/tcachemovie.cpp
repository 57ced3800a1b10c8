/*
 * Turns a looked-up DVD item into the values of a movie record. workOut() fills the director,
 * cast, language and dimension fields from the item's creators, languages and sizes, and
 * downloadPictures() fills localPictures. completion() then reads those fields, picking cells by
 * the settings' switches, and writeTo() stores what completion() picked into a TMovie. So
 * workOut() and downloadPictures() must run before completion() or writeTo() for the results to
 * show. Assign() copies the derived fields only between two TCacheMovie objects.
 */
#include "tcachemovie.h"

#include "tconfiguration.h"
#include "tmovie.h"
#include "ttexthelpers.h"
#include "twebservicerules.h"

#include <QDir>
#include <QFileInfo>

using TWebServiceRules::Switch;

namespace {

// The values joined by ", ", as many as fit in the length (0: no limit).
QString joinedWithin(const QStringList &values, int length)
{
    // Stops at the first value that does not fit rather than skipping it. For example, {"Drama",
    // "Comedy", "War"} with length 14 gives "Drama, Comedy" (13), because adding ", War" would
    // make 18. A first value longer than the limit gives an empty text.
    QString joined;
    for (const QString &value : values) {
        const QString longer = joined.isEmpty() ? value : joined + QStringLiteral(", ") + value;
        if (length > 0 && longer.size() > length)
            break;
        joined = longer;
    }
    return joined;
}

} // namespace

TCacheMovie::TCacheMovie(TAmazonWebService *service) : TAmazonDVD(service)
{
}

void TCacheMovie::Assign(const TAmazonItem &other)
{
    TAmazonDVD::Assign(other);
    // From a plain item only the base fields come over, and the derived fields below keep the
    // values they had.
    const auto *cached = dynamic_cast<const TCacheMovie *>(&other);
    if (!cached)
        return;
    directorLastName = cached->directorLastName;
    directorFirstName = cached->directorFirstName;
    directorNickName = cached->directorNickName;
    dimensionsText = cached->dimensionsText;
    castLastNames = cached->castLastNames;
    castFirstNames = cached->castFirstNames;
    castNickNames = cached->castNickNames;
    castRoles = cached->castRoles;
    castCharacters = cached->castCharacters;
    audioLanguages = cached->audioLanguages;
    audioFormats = cached->audioFormats;
    subtitles = cached->subtitles;
    localPictures = cached->localPictures;
    fullDirectorName = cached->fullDirectorName;
    reviewIndex = cached->reviewIndex;
    selected = cached->selected;
    visited = cached->visited;
}

void TCacheMovie::workOut(const ArtistFinder &findArtist)
{
    // The director fields are set before the creators are walked, because addCreator() checks
    // directorLastName to decide whether a director creator fills them or joins the cast.
    const TWebServiceRules::DirectorNames names = TWebServiceRules::splitDirector(director);
    directorLastName = names.lastName;
    directorFirstName = names.firstName;
    directorNickName.clear();
    fullDirectorName = names.full;

    // The five cast lists are cleared and appended together, so one index gives the same artist in
    // each.
    for (QStringList *list : {&castLastNames, &castFirstNames, &castNickNames, &castRoles, &castCharacters})
        list->clear();
    for (const TAmazonCreator &creator : creators)
        addCreator(creator, findArtist);

    TWebServiceRules::Languages sorted;
    for (const TAmazonLanguage &language : languages)
        sorted.add(language.name, language.type, language.audioFormat);
    audioLanguages = sorted.languages;
    audioFormats = sorted.formats;
    subtitles = sorted.subtitles;
    dimensionsText = packageDimensions();
}

void TCacheMovie::addCreator(const TAmazonCreator &creator, const ArtistFinder &findArtist)
{
    const QString role = TWebServiceRules::normalizedRole(creator.role);
    const bool isDirector = role == TWebServiceRules::directorRole();
    // This director is already in the director fields, so adding it again would list it twice in
    // the cast.
    if (isDirector && creator.name.compare(director, Qt::CaseInsensitive) == 0)
        return;
    TMovieArtistEntry entry{creator.name, QString(), QString(), role, creator.character};
    // A known artist gives all three name parts. Otherwise only a name of exactly two words is
    // split, as first then last, and any other word count leaves both empty.
    if (const std::optional<TMovieArtistEntry> known = findArtist ? findArtist(creator.name) : std::nullopt) {
        entry.lastName = known->lastName;
        entry.firstName = known->firstName;
        entry.nickName = known->nickName;
    } else {
        const QStringList words = SplitWords(creator.name, true);
        if (words.size() == 2) {
            entry.firstName = words.at(0);
            entry.lastName = words.at(1);
            if (isDirector && directorLastName.isEmpty())
                fullDirectorName = creator.name;
        }
    }
    // Only when the director text gave no last name does the first director creator take the
    // director fields. Later directors join the cast like any other role.
    if (isDirector && directorLastName.isEmpty()) {
        directorLastName = entry.lastName;
        directorFirstName = entry.firstName;
        directorNickName = entry.nickName;
        return;
    }
    castLastNames.append(entry.lastName);
    castFirstNames.append(entry.firstName);
    castNickNames.append(entry.nickName);
    castRoles.append(entry.role);
    castCharacters.append(entry.character);
}

QString TCacheMovie::packageDimensions() const
{
    // The text is length then width, such as "190x135", and it is empty when either side is
    // missing.
    if (mainDimensions.length.isEmpty() || mainDimensions.width.isEmpty())
        return QString();
    return mainDimensions.length + u'x' + mainDimensions.width;
}

const TAmazonReview *TCacheMovie::currentReview() const
{
    // The index may be -1 or may point past the reviews when none was chosen or the list changed,
    // so both cases return nullptr.
    if (reviewIndex < 0 || reviewIndex >= int(reviews.size()))
        return nullptr;
    return &reviews.at(size_t(reviewIndex));
}

bool TCacheMovie::hasPictureSets() const
{
    for (const TAmazonPicture &picture : pictures) {
        if (!picture.largeUrl.isEmpty() || !picture.mediumUrl.isEmpty() || !picture.smallUrl.isEmpty() ||
            !picture.swatchUrl.isEmpty())
            return true;
    }
    return false;
}

void TCacheMovie::downloadPictures(const QString &cacheFolder, const Download &download)
{
    localPictures.clear();
    QDir().mkpath(cacheFolder);
    // Pictures are walked from last to first, so localPictures holds them in reverse order.
    for (auto it = pictures.crbegin(); it != pictures.crend(); ++it) {
        QString url = it->largeUrl;
        // Only an empty address takes the next size, so the largest address given wins.
        for (const QString *smaller : {&it->mediumUrl, &it->smallUrl, &it->swatchUrl}) {
            if (url.isEmpty())
                url = *smaller;
        }
        if (url.isEmpty())
            continue;
        // The file takes the last part of the address, made safe: an answer never chooses a
        // folder of its own.
        const QString name = SafeFileName(url.section(QLatin1Char('/'), -1).section(QLatin1Char('?'), 0, 0));
        // An address ending in "/cover.jpg?size=2" gives "cover.jpg". A name that is empty or
        // names a folder itself is skipped.
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        const QString path = QDir(cacheFolder).filePath(name);
        // A file already in the cache is reused without downloading. A failed download, or no
        // download function, leaves the picture out.
        if (!QFileInfo::exists(path) && !(download && download(url, path, nullptr)))
            continue;
        localPictures.append(path);
    }
}

TLookupCompletion TCacheMovie::completion(const TConfiguration &settings, const QString &currencySign,
                                          bool withQuoteCurrency) const
{
    using namespace MovieCol;
    TLookupCompletion result;
    const auto on = [&settings](Switch which) { return TWebServiceRules::switchOn(settings, which); };
    // Each plain text cell is flattened to one line. The comments and summary below bypass this so
    // that their line breaks survive.
    const auto text = [&result](int cell, const QString &value) { result.texts.insert(cell, SingleLine(value)); };
    // The director and title cells are always written, even when empty.
    text(LastName, directorLastName);
    text(FirstName, directorFirstName);
    text(NickName, directorNickName);
    text(Title, title);
    // The film sources' own fields, taken when the source gave them.
    if (!originalTitle.isEmpty())
        text(OriginalTitle, originalTitle);
    if (!genres.isEmpty())
        text(Category, joinedWithin(genres, TMovie::maxLength(Category)));
    if (!countries.isEmpty())
        text(Nationality, countries.join(QStringLiteral(", ")));
    if (on(Switch::Format))
        text(MediaType, binding);
    if (on(Switch::Characteristics))
        text(Characteristics, formats.join(QStringLiteral(", ")));
    // The EAN is used when present, and the IMDb id otherwise.
    if (on(Switch::EANCode))
        text(Code, ean.isEmpty() ? imdbId : ean);
    if (on(Switch::Duration))
        text(Duration, TWebServiceRules::durationOf(runningTime));
    if (on(Switch::RegionCode))
        text(RegionCode, regionCode);
    if (on(Switch::TheatricalYear))
        text(TheatricalYear, theatricalReleaseYear);
    if (on(Switch::PublisherYear))
        text(PublishedYear, releaseYear);
    if (on(Switch::Publisher))
        text(Publisher, studio);
    if (on(Switch::Cost)) {
        text(Cost, price.amount);
        text(Currency, currencySign);
        if (withQuoteCurrency)
            text(QuoteCurrency, currencySign);
    }
    if (on(Switch::Comments)) {
        const TAmazonReview *review = currentReview();
        // With the switch on, a missing review writes an empty comment and so clears the cell.
        result.texts.insert(Comments, review ? StripControlChars(NormalizeLineBreaks(review->content)) : QString());
    }
    if (on(Switch::Comments) && !summary.isEmpty())
        result.texts.insert(Summary, StripControlChars(NormalizeLineBreaks(summary)));
    if (on(Switch::Dimensions))
        text(Dimensions, dimensionsText);
    if (on(Switch::Weight))
        text(Weight, mainDimensions.weight);
    if (on(Switch::DiscNb))
        text(DiscNb, numberOfItems);
    if (on(Switch::AspectRatio))
        text(AspectRatio, aspectRatio);
    // The optional parts are set only when their switch is on, so the caller can tell a part that
    // was not asked for from an empty one.
    if (on(Switch::Pictures))
        result.pictures = localPictures;
    if (on(Switch::Links))
        result.link = SingleLine(detailPageUrl);
    if (on(Switch::Artists)) {
        QList<TMovieArtistEntry> artists;
        // The count follows castLastNames, and value() gives an empty text where another list is
        // shorter.
        for (qsizetype i = 0; i < castLastNames.size(); ++i)
            artists.append({SingleLine(castLastNames.at(i)), SingleLine(castFirstNames.value(i)),
                            SingleLine(castNickNames.value(i)), SingleLine(castRoles.value(i)),
                            SingleLine(castCharacters.value(i))});
        result.artists = artists;
    }
    if (on(Switch::Languages)) {
        QList<QPair<QString, QString>> tracks;
        for (qsizetype i = 0; i < audioLanguages.size(); ++i)
            tracks.append({SingleLine(audioLanguages.at(i)), SingleLine(audioFormats.value(i))});
        result.languages = tracks;
    }
    if (on(Switch::Subtitles)) {
        QStringList lines;
        for (const QString &subtitle : subtitles)
            lines.append(SingleLine(subtitle));
        result.subtitles = lines;
    }
    return result;
}

void TCacheMovie::writeTo(TMovie &movie, const TConfiguration &settings, const QString &currencySign) const
{
    // The quote currency is included here, unlike a preview that passes false.
    const TLookupCompletion values = completion(settings, currencySign, true);
    for (auto it = values.texts.cbegin(); it != values.texts.cend(); ++it)
        movie.setField(it.key(), it.value());
    if (values.pictures)
        movie.Pictures.assign(*values.pictures);
    // An empty link leaves the movie's links untouched.
    if (values.link && !values.link->isEmpty())
        movie.Links.assign({*values.link});
    if (values.artists)
        movie.setArtists(*values.artists);
    if (values.languages) {
        QStringList languages, formats;
        // The track pairs are split back into the two parallel lists that the movie keeps.
        for (const auto &[language, format] : *values.languages) {
            languages.append(language);
            formats.append(format);
        }
        movie.Languages.assign(languages);
        movie.Formats.assign(formats);
    }
    if (values.subtitles)
        movie.Subtitles.assign(*values.subtitles);
    // The default location is set on every write, whatever the switches say.
    movie.SetLocation(settings.Header.DefaultLocation);
}
