#pragma once
// The web lookup window: finds films in the lookup source chosen in its search button's menu
// (Wikidata, TMDb or the product service of one of its sites), shows and lets the user correct
// each product, and hands the chosen products over. In add mode every chosen product
// becomes a new movie (through the commit the caller installs, also run by the OK-again button);
// in completion mode the movie editor takes the current product's fields. The window keeps a
// cache of the products shown since the last new search, downloads their pictures into the cache
// folder, and runs every request on a thread of its own while it shows the progress and offers to
// stop.
#include "tamazonwebservice.h"
#include "tcachemovie.h"
#include "tgradientdialog.h"
#include "tlookupcompletion.h"
#include "tlookupsource.h"
#include "twebservicerules.h"

#include <QHash>
#include <QList>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TConfiguration;
class TPictureFrame;
class TUserPrompts;

class TWebServiceForm : public TGradientDialog
{
    Q_OBJECT
public:
    // Commits the chosen products as new movies; keepPictureSources when Ctrl was held (the cached
    // pictures are copied instead of moved).
    using AddCommit = std::function<void(const QList<const TCacheMovie *> &products, bool keepPictureSources)>;

    TWebServiceForm(TConfiguration &settings, TUserPrompts &prompts, QWidget *parent = nullptr);
    ~TWebServiceForm() override;

    // The sources' configuration (the service's hosts, keys and tags, the film sources' addresses
    // and token); read from the usual places by the caller.
    void setConfiguration(const TLookupConfiguration &configuration);
    // What the chosen source lacks before it can be asked; empty when a search can run.
    QString configurationProblem();
    // The source of the settings (LookupSource); the service's site is the WebService setting.
    TLookupSource &source();
    // Asks for the TMDb token and keeps it in the keyring; false when none was given or kept.
    using TokenRequest = std::function<bool(QString *token)>;
    void setTokenRequest(TokenRequest request) { m_tokenRequest = std::move(request); }
    void setArtistFinder(TCacheMovie::ArtistFinder finder) { m_findArtist = std::move(finder); }
    void setAddCommit(AddCommit commit) { m_addCommit = std::move(commit); }
    // The dialogs that edit one entry of the artists, languages and subtitles lists; without one,
    // entries of that list can only be removed, moved and cleared.
    struct ListEditors
    {
        std::function<bool(TMovieArtistEntry &entry, QWidget *parent)> artist;
        std::function<bool(QString &language, QString &format, QWidget *parent)> language;
        std::function<bool(QString &subtitle, QWidget *parent)> subtitle;
    };
    void setListEditors(ListEditors editors) { m_listEditors = std::move(editors); updateControls(); }
    enum class List { Artists, Languages, Subtitles };
    // The list commands: a new entry, the entry at row edited, the current one removed or moved.
    void addListEntry(List list);
    void editListEntry(List list, int row);
    void removeListEntry(List list);
    void moveListEntry(List list, bool up);
    QListWidget *listBox(List list) const;
    QPushButton *listButton(List list, int index) const { return m_listButtons.value(int(list) * 4 + index); }

    // The computer is online (the search button is enabled only then); by default, the computer is
    // on a network or the site's host is this computer.
    void setOnlineCheck(std::function<bool()> online) { m_online = std::move(online); }
    // "/xml": request and answer files for diagnosis.
    void setSaveXml(bool on) { m_saveXml = on; }

    // Add mode: criteria reset, several products may be chosen; with an artist's name, the
    // "Artiste && Titre" criterion searches for it as soon as the window shows.
    void prepareForAdd(const QString &artistName = QString());
    // Completion mode: the criteria of the movie edited, one product chosen.
    void prepareForCompletion(const QString &caption, const QString &code, const QString &artist,
                              const QString &title);
    // Completion mode, after OK: the current product's fields under the switches.
    TLookupCompletion completion() const;
    // The products chosen (add mode), in cache order.
    QList<const TCacheMovie *> chosenProducts() const;

    // The commands of the window, callable as the user triggers them.
    void newSearch();
    void showPage(int page);
    void stop();
    void showDetails(bool shown);
    void okAgain(Qt::KeyboardModifiers modifiers);
    void toggleSwitch(TWebServiceRules::Switch which);
    void setAllSwitches(bool on);
    void switchDirectorNames();
    void restoreOrSplitDirectorName();
    void stepComment(int delta);
    void applyTitleCase(int style);
    void chooseSite(int site);
    void chooseSource(TLookupSourceKind kind);

    bool isBusy() const { return m_busy; }
    bool isAddMode() const { return m_addMode; }
    int currentPage() const { return m_page; }
    int totalPages() const { return m_totalPages; }
    const TCacheMovie *currentProduct() const { return m_current; }
    const std::vector<std::unique_ptr<TCacheMovie>> &cache() const { return m_cache; }
    TAmazonWebService &service() { return *m_service; }

    QRadioButton *rbCode = nullptr;
    QRadioButton *rbArtist = nullptr;
    QLineEdit *zdsCode = nullptr;
    QLineEdit *zdsArtist = nullptr;
    QLineEdit *zdsTitle = nullptr;
    QToolButton *btnSearch = nullptr;
    QListWidget *zdsMovies = nullptr;
    QLabel *lblCount = nullptr;
    QLabel *lblPage = nullptr;
    QProgressBar *pgbProgress = nullptr;
    QPushButton *btnStop = nullptr;
    QPushButton *btnShowDetails = nullptr;
    QPushButton *btnHideDetails = nullptr;
    QPushButton *btnFirstPage = nullptr;
    QPushButton *btnPreviousPage = nullptr;
    QPushButton *btnNextPage = nullptr;
    QPushButton *btnLastPage = nullptr;
    QWidget *pnlDetails = nullptr;
    QTabWidget *pcDetails = nullptr;
    QLineEdit *zdsMovieTitle = nullptr;
    QLineEdit *zdsLastName = nullptr;
    QLineEdit *zdsFirstName = nullptr;
    QLineEdit *zdsNickName = nullptr;
    QToolButton *btnSwitchNames = nullptr;
    QToolButton *btnRestoreNames = nullptr;
    QLineEdit *zdsMediaType = nullptr;
    QLineEdit *zdsCharacteristics = nullptr;
    QLineEdit *zdsMovieCode = nullptr;
    QLineEdit *zdsDuration = nullptr;
    QLineEdit *zdsRegionCode = nullptr;
    QLineEdit *zdsTheatricalYear = nullptr;
    QLineEdit *zdsPublishedYear = nullptr;
    QLineEdit *zdsPublisher = nullptr;
    QLineEdit *zdsCost = nullptr;
    QLabel *lblCurrency = nullptr;
    QLabel *lblComments = nullptr;
    QPlainTextEdit *zdsComments = nullptr;
    QToolButton *btnPreviousComment = nullptr;
    QToolButton *btnNextComment = nullptr;
    QListWidget *zdsArtists = nullptr;
    QLineEdit *zdsAspectRatio = nullptr;
    QLineEdit *zdsDimensions = nullptr;
    QLabel *lblDimensionsUnit = nullptr;
    QLineEdit *zdsWeight = nullptr;
    QLabel *lblWeightUnit = nullptr;
    QLineEdit *zdsLink = nullptr;
    QPushButton *btnLink = nullptr;
    QListWidget *zdsLanguages = nullptr;
    QListWidget *zdsSubtitles = nullptr;
    QLineEdit *zdsDiscNb = nullptr;
    TPictureFrame *frmPicture = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnOkAgain = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnHelp = nullptr;

    static constexpr int DetailsWidth = 800;
    static constexpr int CompactWidth = 297;

public slots:
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    class TBusy;
    void buildCriteria(QWidget *left);
    void buildResults(QWidget *left);
    void buildDetails();
    void buildButtons();
    QLineEdit *detailBox(const char *name, int cell, const QString &hint = QString());
    QLabel *switchLabel(const QString &caption, TWebServiceRules::Switch which, QWidget *buddy);
    void attachSwitchMenu(QWidget *box, TWebServiceRules::Switch which);
    void addSwitchActions(QMenu *menu, TWebServiceRules::Switch which);

    void resetWindow();
    void applySettings();
    TAmazonWebSite site() const;
    TLookupSource &sourceOf(TLookupSourceKind kind);
    // The source a search goes to: the chosen one, or for a code one that answers codes; nullptr
    // with the reason when there is none.
    TLookupSource *searchSource(QString *problem);
    void checkSiteMenu();
    TAmazonMainCurrency mainCurrency() const;
    QString currencySign() const;
    bool callService(const std::function<bool()> &request);
    void runSearch(int page);
    void recordSelection();
    TCacheMovie *cachedProduct(int row);
    void selectResult();
    void fillFromProduct();
    void saveIntoProduct();
    void downloadPictures(TCacheMovie &product);
    void clearDetails();
    void clearResults();
    void showLists();
    void updateCaption();
    void updateControls();
    void paintSwitchLabels();
    void placeButtons();
    void setCriterion(bool byCode);
    void commitChosen(bool keepPictureSources);
    void showProgress(qint64 received, qint64 total);
    void showOkAgain(bool on);
    QWidget *listGroup(List list);
    int entryCount(List list) const;

    TConfiguration &m_settings;
    TUserPrompts &m_prompts;
    std::unique_ptr<TAmazonWebService> m_service;
    TLookupConfiguration m_configuration;
    // By kind; the source of the results shown.
    std::array<std::unique_ptr<TLookupSource>, 3> m_sources;
    TLookupSource *m_resultSource = nullptr;
    TokenRequest m_tokenRequest;
    THttpClient m_http;
    std::atomic_bool m_abort{false};
    TCacheMovie::ArtistFinder m_findArtist;
    AddCommit m_addCommit;
    std::function<bool()> m_online;
    bool m_saveXml = false;
    ListEditors m_listEditors;
    QHash<int, QPushButton *> m_listButtons;

    std::vector<std::unique_ptr<TAmazonDVD>> m_results;
    std::vector<std::unique_ptr<TCacheMovie>> m_cache;
    TCacheMovie *m_current = nullptr;
    int m_page = 0;
    int m_totalPages = 0;
    bool m_addMode = false;
    bool m_byCode = false;
    bool m_detailsShown = false;
    bool m_searchAtShow = false;
    bool m_busy = false;
    bool m_stopped = false;
    bool m_okAgainShown = false;

    QHash<int, QList<QLabel *>> m_switchLabels;
    QList<QAction *> m_siteActions;
    QList<QAction *> m_sourceActions;
    QMenu *m_siteMenu = nullptr;
    QLabel *m_codeLabel = nullptr;
    QLabel *m_codeInfo = nullptr;
    QLabel *m_artistLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
};
