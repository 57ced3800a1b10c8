#pragma once
// The movie editing dialog: every field of a movie on the pages "Général", "Détails" and
// "Caractéristiques", for a new movie (Add, with OK-again), for the selected movies of a view
// (Update; several at once show "..." and undecided boxes for what differs, and only what the
// user changes is written to all) or for a copy of one movie (Duplicate). The dialog owns no
// movie: it is filled from a TMovieEditValues and hands one back, which TMovieEditor applies.
#include "tartistnamecompletion.h"
#include "tdirectorcompletion.h"
#include "tgradientdialog.h"
#include "tpanelcontext.h"
#include "tmovieeditchoices.h"
#include "tmovieeditor.h"
#include "tmovieeditvalues.h"
#include "tlookupcompletion.h"

#include <QHash>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TCatalogue;
class TGrid;
class TKeywordsFrame;
class TLinkFrame;
class TMovie;
class TMovieListBoxes;
class TMovieRatingBox;
class TPictureFrame;

class TEditMovieForm : public TGradientDialog
{
    Q_OBJECT
public:
    enum class Mode { Add, Update, Duplicate };

    // Add: the empty dialog; OK (and OK-again) append movies. True when at least one movie was added.
    static bool addMovie(TCatalogue &catalogue, QWidget *parent = nullptr);
    // Update: the selected movies of a view (grdMovies, grdArtistMovies or grdMoviesSearch); true on OK.
    static bool updateMovies(TCatalogue &catalogue, TGrid &sourceView, TViewCode view, QWidget *parent = nullptr);
    // Duplicate: the dialog filled with the movie; on OK the new (not yet appended) movie built as Add builds it.
    // The dialog takes the colours of the list the command came from.
    static std::unique_ptr<TMovie> duplicateMovie(TCatalogue &catalogue, const TMovie &source, TGrid &fromList,
                                                  QWidget *parent = nullptr);

    // The dialog of one opening; the static entry points above create it, fill it and run it.
    // sourceView is the grid whose selection is edited (the movie grid for Add and Duplicate).
    TEditMovieForm(TCatalogue &catalogue, Mode mode, bool multiEdit, TGrid &sourceView, TViewCode view,
                   QWidget *parent = nullptr);
    ~TEditMovieForm() override;

    // Shows the values (a movie's, a merged movie's or an empty dialog's).
    void load(const TMovieEditValues &values);
    // The boxes as the commits take them.
    TMovieEditValues values() const;

    Mode mode() const { return m_mode; }
    bool isMultiEdit() const { return m_multiEdit; }
    // The movie shown: the movie or view copy updated alone, the working movie of a joint edit;
    // none for Add and Duplicate.
    TMovie *editedMovie() const { return m_edited; }
    void setEditedMovie(TMovie *movie) { m_edited = movie; }
    // Movies appended by OK-again (and by OK, once the static entry point committed it).
    int addedCount() const { return m_added; }
    // Previous or Next wrote the movie shown before stepping.
    bool hasStepped() const { return m_stepped; }

    // The commands of the buttons and menus, callable as the user would trigger them.
    void okAgain();
    void stepMovie(bool forward);
    void chooseBonus();
    void chooseStyle();
    void addEntry(TMovieEditLists::Group group);
    void editEntry(TMovieEditLists::Group group, int row);
    void removeEntry(TMovieEditLists::Group group);
    void moveEntry(TMovieEditLists::Group group, bool up);
    void deleteAllEntries(TMovieEditLists::Group group);
    void applyTitleCase(int style);
    void searchNextNumber();
    // "Recherche sur Internet": the web lookup the main window installed, in completion mode.
    void searchWeb();
    // The boxes take the looked-up fields: the empty ones, or all of them with replace; the lists
    // and the picture and link frames the same way.
    void completeFrom(const TLookupCompletion &values, bool replace);
    // The main window's web lookup; without one the button stays disabled.
    static void setWebLookup(std::function<void(TEditMovieForm &)> lookup);

    QListWidget *listBox(TMovieEditLists::Group group) const;

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Adds a row to a page: its caption, its box and what stands beside the box (or nothing).
    using TRowAdder = std::function<void(const QString &caption, QWidget *field, QWidget *extra)>;
    void buildGeneralPage(QWidget *page);
    void addDirectorRows(const TRowAdder &addRow);
    void addTitleRows(const TRowAdder &addRow);
    // The button beside a date box that opens a calendar on its date.
    QToolButton *calendarButton(QLineEdit *date);
    void buildDetailsPage(QWidget *page);
    void buildCharacteristicsPage(QWidget *page);
    void buildButtons();
    QLineEdit *lineBox(int cell, const QString &name, const QString &hint, int limit);
    QComboBox *comboBox(int cell, const QString &name, const QString &hint, const QStringList &items, int limit = 0);
    QPlainTextEdit *memoBox(int cell, const QString &name, const QString &hint);

    QString boxText(int cell) const;
    void setBoxText(int cell, const QString &text);
    void paintBox(int cell);
    void paintAll();
    void paintCode();
    void completeDirector(TDirectorCompletion::Field typed);
    void titleChanged();
    void updateStepButtons();
    void showOkAgain(bool on);
    void resetForAdd();
    TGradientColors styleColors() const;

    TCatalogue &m_catalogue;
    const TConfiguration &m_settings;
    TMovieEditor m_editor;
    TMovieEditChoices m_choices;
    TDirectorCompletion m_directorCompletion;
    TArtistNameCompletion m_artistCompletion;
    const Mode m_mode;
    const bool m_multiEdit;
    const bool m_newEntryMode;
    TGrid &m_sourceView;
    TMovie *m_edited = nullptr;
    QString m_originalNumber;
    TMovieEditLists m_lists;
    TRowStyle m_style;
    bool m_styleMixed = false;
    int m_added = 0;
    bool m_stepped = false;
    bool m_completing = false;

    QTabWidget *m_pages = nullptr;
    QHash<int, QWidget *> m_boxes;
    TMovieRatingBox *m_rating = nullptr;
    std::array<QCheckBox *, 4> m_flags{};
    TPictureFrame *m_picture = nullptr;
    TLinkFrame *m_links = nullptr;
    TKeywordsFrame *m_keywords = nullptr;
    // The cast, languages and subtitles with their buttons.
    TMovieListBoxes *m_listBoxes = nullptr;
    QMenu *m_titleMenu = nullptr;
    QToolButton *m_switchNames = nullptr;
    QPushButton *m_bonusButton = nullptr;
    QPushButton *m_colorChoice = nullptr;
    QPushButton *m_web = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_okAgain = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_help = nullptr;
};
