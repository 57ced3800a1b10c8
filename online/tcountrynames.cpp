/*
 * Maps an ISO country code to a French country name through a fixed table, with a caller-given
 * fallback for codes outside it. The table includes a few former states.
 */
#include "tcountrynames.h"

#include <QHash>

namespace TCountryNames {

QString frenchName(const QString &isoCode, const QString &fallback)
{
    // The table is built on the first call only. C++ runs the initialisation of a function-local
    // static once, even when several threads call at the same time.
    static const QHash<QString, QString> names = [] {
        const char *const pairs[][2] = {
            {"AR", "Argentine"}, {"AT", "Autriche"}, {"AU", "Australie"}, {"BE", "Belgique"},
            {"BR", "Brésil"}, {"BG", "Bulgarie"}, {"CA", "Canada"}, {"CH", "Suisse"},
            {"CL", "Chili"}, {"CN", "Chine"}, {"CO", "Colombie"}, {"CU", "Cuba"},
            {"CZ", "Tchéquie"}, {"DE", "Allemagne"}, {"DK", "Danemark"}, {"DZ", "Algérie"},
            {"EG", "Égypte"}, {"ES", "Espagne"}, {"FI", "Finlande"}, {"FR", "France"},
            {"GB", "Royaume-Uni"}, {"GR", "Grèce"}, {"HK", "Hong Kong"}, {"HR", "Croatie"},
            {"HU", "Hongrie"}, {"ID", "Indonésie"}, {"IE", "Irlande"}, {"IL", "Israël"},
            {"IN", "Inde"}, {"IR", "Iran"}, {"IS", "Islande"}, {"IT", "Italie"},
            {"JP", "Japon"}, {"KR", "Corée du Sud"}, {"LB", "Liban"}, {"LU", "Luxembourg"},
            {"MA", "Maroc"}, {"MX", "Mexique"}, {"NG", "Nigeria"}, {"NL", "Pays-Bas"},
            {"NO", "Norvège"}, {"NZ", "Nouvelle-Zélande"}, {"PE", "Pérou"}, {"PH", "Philippines"},
            {"PL", "Pologne"}, {"PT", "Portugal"}, {"RO", "Roumanie"}, {"RS", "Serbie"},
            {"RU", "Russie"}, {"SE", "Suède"}, {"SN", "Sénégal"}, {"SU", "Union soviétique"},
            {"TH", "Thaïlande"}, {"TN", "Tunisie"}, {"TR", "Turquie"}, {"TW", "Taïwan"},
            {"UA", "Ukraine"}, {"US", "États-Unis"}, {"VN", "Viêt Nam"}, {"XC", "Tchécoslovaquie"},
            {"XG", "Allemagne de l'Est"}, {"YU", "Yougoslavie"}, {"ZA", "Afrique du Sud"},
        };
        QHash<QString, QString> table;
        for (const auto &pair : pairs)
            table.insert(QString::fromLatin1(pair[0]), QString::fromUtf8(pair[1]));
        return table;
    }();
    // The code is trimmed and upper-cased first, so " fr" and "Fr" both find France. A code
    // outside the table gives the fallback, which is an empty string by default.
    return names.value(isoCode.trimmed().toUpper(), fallback);
}

} // namespace TCountryNames
