/*
 * Keeps one set of installed translators in a function-local static state. install first removes
 * whatever the previous call installed. It then loads Qt's own translation for the chosen locale,
 * and then either the program's file or, for French, a small translator of file kinds. current
 * reports the language recorded by a successful install. displayName and choose build the language
 * list around these codes, and apply ties installation to the settings and carries default texts
 * across.
 */
#include "tlanguage.h"

#include "tconfiguration.h"

#include <QApplication>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// The kinds of files that the file dialogs show, which Qt's own French leaves in English.
class TFileKindsInFrench : public QTranslator
{
public:
    // Any other context or text returns a null string, which leaves the lookup to other
    // translators or to the source text.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return QString();
        static const std::pair<const char *, const char *> kinds[] = {
            {"Folder", "Dossier"}, {"File Folder", "Dossier"}, {"Drive", "Lecteur"},
            {"Alias", "Alias"},    {"Shortcut", "Raccourci"}};
        for (const auto &[english, french] : kinds) {
            if (qstrcmp(sourceText, english) == 0)
                return QString::fromUtf8(french);
        }
        return QString();
    }
    bool isEmpty() const override { return false; }
};

struct TInstalled
{
    QString language;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    std::unique_ptr<QTranslator> fileKinds;
};

TInstalled &installed()
{
    // The static lives until the program ends; each unique_ptr owns the translator it holds.
    static TInstalled state;
    return state;
}

void remove(std::unique_ptr<QTranslator> &translator)
{
    if (translator) {
        // The translator is taken out of the application before it is deleted, so the application
        // never keeps a pointer to a freed translator.
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

} // namespace

namespace TLanguage {

bool install(const QString &programFolder, const QString &language)
{
    TInstalled &state = installed();
    remove(state.program);
    remove(state.qt);
    remove(state.fileKinds);
    // The language is cleared before anything loads, so a failed install leaves current() empty,
    // the code for French.
    state.language.clear();
    // Qt's own buttons and dialogs speak the language of the interface, French by default.
    const QLocale locale = language.isEmpty() ? QLocale(QLocale::French) : QLocale(language);
    auto qt = std::make_unique<QTranslator>();
    // The file name is built from "qtbase", "_" and the locale's names in Qt's translations
    // folder. When nothing loads, the temporary translator is dropped and Qt's texts stay
    // untranslated.
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        state.qt = std::move(qt);
    }
    // French needs no program file: Qt's French and the file kinds are enough, and the call always
    // succeeds.
    if (language.isEmpty()) {
        state.fileKinds = std::make_unique<TFileKindsInFrench>();
        QCoreApplication::installTranslator(state.fileKinds.get());
        return true;
    }
    auto program = std::make_unique<QTranslator>();
    // On failure, Qt's translation of the requested locale stays installed while the program's own
    // texts stay in French.
    if (!program->load(QStringLiteral("vidorama_") + language, programFolder))
        return false;
    QCoreApplication::installTranslator(program.get());
    state.program = std::move(program);
    state.language = language;
    return true;
}

QString current()
{
    return installed().language;
}

QString displayName(const QString &language)
{
    if (language.isEmpty())
        return QStringLiteral("Français");
    const QString name = QLocale(language).nativeLanguageName();
    // Qt may give the native name in lower case; for example, "español" becomes "Español". An
    // unknown code shows as it is.
    return name.isEmpty() ? language : name.left(1).toUpper() + name.mid(1);
}

std::optional<QString> choose(const QStringList &languages, const QString &selected, QWidget *parent)
{
    // French comes first, so language i sits at index i + 1. A selected code not in the list gives
    // indexOf -1, a start of 0, and French preselected.
    QStringList names{displayName(QString())};
    for (const QString &language : languages)
        names.append(displayName(language));
    bool ok = false;
    const qsizetype start = languages.indexOf(selected);
    const QString chosen = QInputDialog::getItem(parent, QStringLiteral("Langue"), QStringLiteral("Langue"), names,
                                                 int(start + 1), false, &ok);
    if (!ok)
        return std::nullopt;
    const qsizetype index = names.indexOf(chosen);
    // The chosen name is mapped back by position: index 0, French, gives the empty code. Two
    // languages with the same shown name map to the first.
    return index <= 0 ? QString() : languages.at(index - 1);
}

void apply(TConfiguration &settings)
{
    // The snapshot is taken before installing, so retranslateDefaults can compare the former
    // defaults with the new ones.
    const TDefaultTexts before = TDefaultTexts::current();
    if (!install(settings.programFolder, settings.Language))
        settings.Language = current();
    settings.retranslateDefaults(before, TDefaultTexts::current());
}

} // namespace TLanguage
