/*
 * Registers completeMovie as the movie editor's web lookup for the life of this object and clears
 * it in the destructor. form() builds the lookup window once and binds it to the catalogue: it
 * finds artists by name, turns chosen products into new movies, edits list entries and asks for
 * the TMDb token. addMovies and completeMovie each reload the configuration when the chosen source
 * lacks some of it, pass the XML flag and the gradient, prepare their mode and run the window
 * modally.
 */
#include "tmainweblookup.h"

#include "tartistform.h"
#include "tartistnamecompletion.h"
#include "tcatalogue.h"
#include "tconfiguration.h"
#include "teditmovieform.h"
#include "tmain.h"
#include "tlanguageform.h"
#include "tmovieeditchoices.h"
#include "tmovieeditor.h"
#include "tsecretstore.h"
#include "tsubtitleform.h"
#include "ttexthelpers.h"
#include "twebserviceform.h"

#include <QAction>

TMainWebLookup::TMainWebLookup(TMain &window) : QObject(&window), m_window(window)
{
    // The hook is static; the destructor clears it so an editor can no longer call into a
    // destroyed object.
    TEditMovieForm::setWebLookup([this](TEditMovieForm &editor) { completeMovie(editor); });
}

TMainWebLookup::~TMainWebLookup()
{
    TEditMovieForm::setWebLookup(nullptr);
}

TWebServiceForm &TMainWebLookup::form()
{
    // Built once; later calls return the same window, still bound to the catalogue the window had
    // at its first use.
    if (m_form)
        return *m_form;
    TCatalogue &catalogue = m_window.catalogue();
    m_form = new TWebServiceForm(catalogue.settings(), m_window.prompts(), &m_window);
    m_form->setConfiguration(TLookupConfiguration::load(catalogue.settings().secretStore()));
    m_form->setArtistFinder([&catalogue](const QString &name) -> std::optional<TMovieArtistEntry> {
        // An artist is found by display name; if none matches, there is no entry. The last two
        // fields of an entry are left empty.
        const TArtist *artist = catalogue.artists.findByDisplayName(name);
        if (!artist)
            return std::nullopt;
        return TMovieArtistEntry{artist->LastName(), artist->FirstName(), artist->NickName(), QString(), QString()};
    });
    m_form->setAddCommit([&catalogue](const QList<const TCacheMovie *> &products, bool keepPictureSources) {
        const TConfiguration &settings = catalogue.settings();
        std::vector<std::unique_ptr<TMovie>> movies;
        for (const TCacheMovie *product : products) {
            auto movie = std::make_unique<TMovie>(settings);
            // The currency sign comes from the product's service, or the euro when the product has
            // none.
            product->writeTo(*movie, settings, TAmazonCurrency::sign(product->service()
                                                                         ? product->service()->MainCurrency
                                                                         : TAmazonMainCurrency::mcEUR));
            movies.push_back(std::move(movie));
        }
        // All chosen products are committed in one call, with the keepPictureSources choice.
        TMovieEditor(catalogue).commitAddMovies(std::move(movies), keepPictureSources);
    });
    // The artist, language and subtitle dialogs of the movie editor edit the entries of the lists.
    TWebServiceForm::ListEditors editors;
    editors.artist = [&catalogue, this](TMovieArtistEntry &entry, QWidget *parent) {
        // The completion and the choices are built again at each edit, so they reflect the
        // catalogue's current artists and movies.
        const TArtistNameCompletion completion(catalogue.artists, catalogue.movies);
        return TArtistForm::edit(entry, &completion, catalogue.settings(), m_form->gradient(), parent);
    };
    editors.language = [&catalogue](QString &language, QString &format, QWidget *parent) {
        const TMovieEditChoices choices = TMovieEditChoices::build(catalogue.movies, catalogue.artists);
        return TLanguageForm::edit(language, format, choices.languages, choices.formats, parent);
    };
    editors.subtitle = [&catalogue](QString &subtitle, QWidget *parent) {
        const TMovieEditChoices choices = TMovieEditChoices::build(catalogue.movies, catalogue.artists);
        return TSubtitleForm::edit(subtitle, choices.subtitles, parent);
    };
    m_form->setListEditors(std::move(editors));
    // The TMDb token the user types goes to the desktop keyring.
    m_form->setTokenRequest([this, &catalogue](QString *token) {
        const std::optional<QString> typed = m_window.prompts().inputText(
            QStringLiteral("TMDb"),
            tr("Jeton d'accès en lecture à l'API de TMDb (gratuit, dans les paramètres de votre compte "
               "themoviedb.org, rubrique « API ») :"),
            QString(), true);
        // Cancelling or typing only spaces gives no token; otherwise the trimmed text is used.
        if (!typed || typed->trimmed().isEmpty())
            return false;
        *token = typed->trimmed();
        QString error;
        // The token is kept only when a secret store exists. A failed write only warns, and the
        // token is still returned for use.
        if (catalogue.settings().secretStore() &&
            !catalogue.settings().secretStore()->write(TLookupConfiguration::tmdbTokenName(), *token, &error))
            m_window.prompts().tell(TPromptKind::Warning, tr("Le jeton n'a pas pu être gardé dans le trousseau de clés : %1").arg(error));
        return true;
    });
    return *m_form;
}

void TMainWebLookup::reloadConfiguration()
{
    // The configuration may have been completed since the window was made; the window shows what
    // the chosen source still lacks, and its menu offers the other sources.
    if (!form().configurationProblem().isEmpty())
        form().setConfiguration(TLookupConfiguration::load(m_window.catalogue().settings().secretStore()));
}

QStringList TMainWebLookup::connectActions()
{
    connect(m_window.action(QStringLiteral("actMovieImport")), &QAction::triggered, this,
            [this] { addMovies(QString()); });
    connect(m_window.action(QStringLiteral("actArtistImport")), &QAction::triggered, this, [this] {
        const QList<TArtist *> artists = m_window.catalogue().selectedArtists();
        // Only the first selected artist is used; with none, the lookup opens in plain add mode.
        addMovies(artists.isEmpty() ? QString() : artists.first()->DisplayName());
    });
    return {QStringLiteral("actMovieImport"), QStringLiteral("actArtistImport")};
}

void TMainWebLookup::addMovies(const QString &artistName)
{
    reloadConfiguration();
    TWebServiceForm &lookup = form();
    lookup.setSaveXml(m_saveXml);
    lookup.setGradient(TGradientDialog::colorsOf(m_window.catalogue().settings(), TViewCode::Movies));
    lookup.prepareForAdd(artistName);
    // The movie count before and after decides the tab; for example, 120 then 123 switches to the
    // movies tab, while 120 then 120 leaves the tab as it is.
    const int before = m_window.catalogue().movies.count();
    lookup.exec();
    if (m_window.catalogue().movies.count() != before)
        m_window.setCurrentTab(TMainTab::Movies);
    m_window.refreshStatus();
}

void TMainWebLookup::completeMovie(TEditMovieForm &editor)
{
    reloadConfiguration();
    const TConfiguration &settings = m_window.catalogue().settings();
    const TMovieEditValues values = editor.values();
    TWebServiceForm &lookup = form();
    lookup.setSaveXml(m_saveXml);
    lookup.setGradient(editor.gradient());
    // The lookup gets the editor's title, code and title, plus a full name built from the last and
    // first names in the editor's boxes.
    lookup.prepareForCompletion(editor.windowTitle(), values.text(MovieCol::Code),
                                BuildFullName(values.text(MovieCol::LastName), values.text(MovieCol::FirstName),
                                              QString(), false, settings),
                                values.text(MovieCol::Title));
    // The editor changes only when the dialog is accepted, and the ReplaceExistingValues setting
    // is passed along.
    if (lookup.exec() == QDialog::Accepted)
        editor.completeFrom(lookup.completion(), settings.ReplaceExistingValues);
}
