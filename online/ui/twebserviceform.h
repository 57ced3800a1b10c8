#pragma once
// The web lookup window: finds films in the lookup source chosen in its search button's menu
// (Wikidata, TMDb or the product service of one of its sites), shows and lets the user correct
// each product, and hands the chosen products over. In add mode every chosen product
// becomes a new movie (through the commit the caller installs, also run by the OK-again button);
// in completion mode the movie editor takes the current product's fields. The sources, the results
// and the products fetched since the last new search are its TLookupSession's; the boxes of the
// product shown are its TProductDetailsPanel's. It downloads the pictures into the cache folder,
// and runs every request on a thread of its own while it shows the progress and offers to stop.
#include "tamazonwebservice.h"
#include "tcachemovie.h"
#include "tgradientdialog.h"
#include "tlookupcompletion.h"
#include "tlookupsession.h"
#include "tlookupsource.h"
#include "tproductdetailspanel.h"
#include "twebservicerules.h"

#include <QHash>
#include <QList>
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
class TLookupCriteriaBox;
class TLookupSourceMenu;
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
    QString configurationProblem() { return m_session.configurationProblem(); }
    // The source of the settings (LookupSource); the service's site is the WebService setting.
    TLookupSource &source() { return m_session.source(); }
    // Asks for the TMDb token and keeps it in the keyring; false when none was given or kept.
    using TokenRequest = std::function<bool(QString *token)>;
    void setTokenRequest(TokenRequest request) { m_tokenRequest = std::move(request); }
    void setArtistFinder(TCacheMovie::ArtistFinder finder) { m_findArtist = std::move(finder); }
    void setAddCommit(AddCommit commit) { m_addCommit = std::move(commit); }
    // The dialogs that edit one entry of the artists, languages and subtitles lists.
    using ListEditors = TProductDetailsPanel::ListEditors;
    void setListEditors(ListEditors editors)
    {
        m_details->setListEditors(std::move(editors));
        updateControls();
    }
    using List = TProductDetailsPanel::List;
    // The list commands: a new entry, the entry at row edited, the current one removed or moved.
    void addListEntry(List list) { m_details->addListEntry(list); }
    void editListEntry(List list, int row) { m_details->editListEntry(list, row); }
    void removeListEntry(List list) { m_details->removeListEntry(list); }
    void moveListEntry(List list, bool up) { m_details->moveListEntry(list, up); }
    QListWidget *listBox(List list) const { return m_details->listBox(list); }
    QPushButton *listButton(List list, int index) const { return m_details->listButton(list, index); }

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
    void switchDirectorNames() { m_details->switchDirectorNames(); }
    void restoreOrSplitDirectorName() { m_details->restoreOrSplitDirectorName(m_current); }
    void stepComment(int delta);
    void applyTitleCase(int style) { m_details->applyTitleCase(style); }
    void chooseSite(int site);
    void chooseSource(TLookupSourceKind kind);

    bool isBusy() const { return m_busy; }
    bool isAddMode() const { return m_addMode; }
    int currentPage() const { return m_session.page(); }
    int totalPages() const { return m_session.totalPages(); }
    const TCacheMovie *currentProduct() const { return m_current; }
    // The boxes, lists and picture of the product shown.
    TProductDetailsPanel &details() const { return *m_details; }
    const std::vector<std::unique_ptr<TCacheMovie>> &cache() const { return m_session.products(); }
    TAmazonWebService &service() { return m_session.service(); }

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

    void resetWindow();
    bool callService(const std::function<bool()> &request);
    void runSearch(int page);
    void recordSelection();
    // The product of the result at the row, fetched with the window's progress when it was not yet.
    TCacheMovie *fetchProduct(int row);
    void selectResult();
    void fillFromProduct();
    void saveIntoProduct();
    void downloadPictures(TCacheMovie &product);
    void clearDetails() { m_details->clear(); }
    void clearResults();
    void showLists() { m_details->showLists(m_current); }
    void updateCaption();
    void updateControls();
    void placeButtons();
    void setCriterion(bool byCode);
    void commitChosen(bool keepPictureSources);
    void showProgress(qint64 received, qint64 total);
    void showOkAgain(bool on);

    TConfiguration &m_settings;
    TUserPrompts &m_prompts;
    TLookupSession m_session;
    TokenRequest m_tokenRequest;
    TCacheMovie::ArtistFinder m_findArtist;
    AddCommit m_addCommit;
    std::function<bool()> m_online;
    bool m_saveXml = false;
    TProductDetailsPanel *m_details = nullptr;

    TCacheMovie *m_current = nullptr;
    bool m_addMode = false;
    bool m_byCode = false;
    bool m_detailsShown = false;
    bool m_searchAtShow = false;
    bool m_busy = false;
    bool m_stopped = false;
    bool m_okAgainShown = false;

    TLookupCriteriaBox *m_criteria = nullptr;
    TLookupSourceMenu *m_siteMenu = nullptr;
};
