/*
 * Builds the starting values that an in-class initializer cannot give. These are texts translated
 * through QCoreApplication in the "TConfiguration" context, colours derived from other colours,
 * and loan row styles. TDefaultTexts::current() gathers the translated defaults from the groups'
 * static functions and from a new database header. TBorrowerSettings takes its reminder texts from
 * current(), so a fresh group holds the same texts that current() reports. Each text is translated
 * with the translator installed when the object is built.
 */
#include "tsettingsections.h"

#include "tdatabaseheader.h"

#include <QCoreApplication>

#include <algorithm>

// Each call builds the texts anew, so a call made after a change of language gives that language's
// defaults.
TDefaultTexts TDefaultTexts::current()
{
    const TDatabaseHeader header = TDatabaseHeader::newDatabase();
    TDefaultTexts texts;
    // Only the first of the header's flag labels is a default text.
    texts.flagLabel = header.FlagLabel[0];
    texts.publisherLabel = header.PublisherLabel;
    texts.artistCustomField = TArtistSettings::defaultCustomField();
    // The reminder titles have no static function of their own, so this is the one place they are
    // built; TBorrowerSettings copies them from here.
    texts.reminderSimpleTitle =
        QCoreApplication::translate("TConfiguration", "Restitution d'un film en prêt");
    texts.reminderSimpleBody = TBorrowerSettings::defaultReminderSimpleBody();
    texts.reminderMultipleTitle =
        QCoreApplication::translate("TConfiguration", "Restitution de films en prêt");
    texts.reminderMultipleBody = TBorrowerSettings::defaultReminderMultipleBody();
    texts.noDatabase = TRecentSettings::noDatabaseText();
    return texts;
}

TGradientSettings::TGradientSettings()
{
    // The in-class initializers of the ColorTo fields run before this body, so each ColorTo
    // already holds its default when its tint is taken.
    MovieColor = lightTint(MovieColorTo);
    ArtistColor = lightTint(ArtistColorTo);
    LoanColor = lightTint(LoanColorTo);
    BorrowerColor = lightTint(BorrowerColorTo);
    SearchColor = lightTint(SearchColorTo);
    OtherColor = lightTint(OtherColorTo);
}

TColor TGradientSettings::lightTint(TColor color)
{
    // s is the sum of the smallest and largest channel, twice the HSL lightness, and each channel
    // is moved towards the level t. With t at 480, only the t > 255 half of each formula runs.
    // Example: channels {0, 128, 0} give s = 128, so each channel becomes 30 * v / 128 + 225: 0
    // becomes 225 and 128 becomes 255.
    constexpr int t = 480; // on a scale of 0 to 510
    const int channels[3] = {TColors::red(color), TColors::green(color), TColors::blue(color)};
    const int s = *std::min_element(channels, channels + 3) + *std::max_element(channels, channels + 3);
    int tinted[3];
    for (int i = 0; i < 3; ++i) {
        const int v = channels[i];
        int result;
        // For s from 256 to 509 the result is 255 - 30 * (255 - v) / (510 - s): channels {200,
        // 100, 100} give s = 300, so 200 becomes 248 and 100 becomes 233. An s of 0 (all channels
        // 0) or 510 (all channels 255) gives every channel t / 2 = 240.
        if (s >= 1 && s <= 255)
            result = t <= 255 ? v * t / s : (510 - t) * v / s + t - 255;
        else if (s >= 256 && s <= 509)
            result = t <= 255 ? t - (255 - v) * t / (510 - s) : 255 - (510 - t) * (255 - v) / (510 - s);
        else
            result = t / 2;
        // The mask keeps each result within one byte before fromRgb.
        tinted[i] = result & 0xFF;
    }
    return TColors::fromRgb(tinted[0], tinted[1], tinted[2]);
}

TArtistSettings::TArtistSettings() : ArtistCustomField(defaultCustomField()) {}

QString TArtistSettings::defaultCustomField()
{
    return QCoreApplication::translate("TConfiguration", "Genre");
}

TLoanSettings::TLoanSettings()
{
    // Color and ColorTo are set equal, so these rows get a flat colour with no gradient; the font
    // fields keep the TRowStyle defaults.
    LoanOverdue.Color = LoanOverdue.ColorTo = 8421631;
    OldLoan.Color = OldLoan.ColorTo = 12632256;
    MovieOverdue.Color = MovieOverdue.ColorTo = 8421631;
    MovieLoaned.Color = MovieLoaned.ColorTo = 16763541;
    MovieReserved.Color = MovieReserved.ColorTo = 7841023;
}

TBorrowerSettings::TBorrowerSettings()
{
    // Taken from current(), so a fresh group holds the very texts that a change of language
    // compares against.
    const TDefaultTexts texts = TDefaultTexts::current();
    ReminderSimpleTitle = texts.reminderSimpleTitle;
    ReminderSimpleBody = texts.reminderSimpleBody;
    ReminderMultipleTitle = texts.reminderMultipleTitle;
    ReminderMultipleBody = texts.reminderMultipleBody;
}

QStringList TBorrowerSettings::defaultReminderSimpleBody()
{
    // Each element is one line of the reminder, translated alone; the QString() elements are blank
    // lines.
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

QStringList TBorrowerSettings::defaultReminderMultipleBody()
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

// Five entries, each starting as the empty-entry text.
TRecentSettings::TRecentSettings() : RecentDatabases(5, noDatabaseText()) {}

QString TRecentSettings::noDatabaseText()
{
    return QCoreApplication::translate("TConfiguration", "<Aucune>");
}
