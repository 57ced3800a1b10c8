#pragma once
// The details of one product in the web lookup window, on two tabs: the boxes the user corrects
// before the product is taken, the lists of artists, languages and subtitles with their buttons,
// the pictures, and the labels of the fields' switches (a field whose switch is off shows its
// label greyed, and is not taken). The panel shows a product and writes the boxes back into it;
// what needs the window (switches that fetch pictures, list editors, comments) it signals.
#include "tmovieartistentry.h"
#include "twebservicerules.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TCacheMovie;
class TConfiguration;
class TPictureFrame;
class TUserPrompts;

class TProductDetailsPanel : public QWidget
{
    Q_OBJECT
public:
    enum class List
    {
        Artists,
        Languages,
        Subtitles
    };

    TProductDetailsPanel(TConfiguration &settings, TUserPrompts &prompts, QWidget *parent);

    // The dialogs that edit one entry of the artists, languages and subtitles lists; without one,
    // entries of that list can only be removed, moved and cleared.
    struct ListEditors
    {
        std::function<bool(TMovieArtistEntry &entry, QWidget *parent)> artist;
        std::function<bool(QString &language, QString &format, QWidget *parent)> language;
        std::function<bool(QString &subtitle, QWidget *parent)> subtitle;
    };
    void setListEditors(ListEditors editors) { m_listEditors = std::move(editors); }
    // The list commands on the product shown: a new entry, the entry at row edited, the current
    // one removed or moved.
    void addListEntry(List list);
    void editListEntry(List list, int row);
    void removeListEntry(List list);
    void moveListEntry(List list, bool up);

    // The product the window shows, for the commands of the boxes and lists; nullptr for none.
    void setProductSource(std::function<TCacheMovie *()> product) { m_product = std::move(product); }

    void clear();
    // The product's fields in the boxes, its prices in the currency with that sign.
    void showProduct(const TCacheMovie &product, const QString &currencySign);
    void showLists(const TCacheMovie *product);
    // The boxes back into the product, which counts as visited.
    void saveInto(TCacheMovie &product) const;
    // The enabled state of the buttons for the product shown and the list editors there are.
    void updateButtons(const TCacheMovie *product);
    // Greys the labels of the fields whose switch is off.
    void paintSwitchLabels();

    void switchDirectorNames();
    // The director's name as the source gave it whole, or split again into name and first name.
    void restoreOrSplitDirectorName(const TCacheMovie *product);
    // 0 classic, 1 upper case, 2 lower case, 3 mixed.
    void applyTitleCase(int style);

    QListWidget *listBox(List list) const;
    // The buttons of a list: 0 add, 1 remove, 2 up, 3 down.
    QPushButton *listButton(List list, int index) const { return m_listButtons.value(int(list) * 4 + index); }
    // The entries of the list in the product (0 for none).
    static int entryCount(List list, const TCacheMovie *product);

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

signals:
    void switchToggled(TWebServiceRules::Switch which);
    void allSwitchesSet(bool on);
    void commentStepped(int delta);
    // A change that may enable or disable the window's buttons.
    void controlsChanged();

private:
    void createControls();
    void layOutGeneralPage(QWidget *general);
    void layOutDetailsPage(QWidget *details);
    QLineEdit *detailBox(const char *name, int cell, const QString &hint = QString());
    QLabel *switchLabel(const QString &caption, TWebServiceRules::Switch which, QWidget *buddy);
    void attachSwitchMenu(QWidget *box, TWebServiceRules::Switch which);
    void addSwitchActions(QMenu *menu, TWebServiceRules::Switch which);
    QWidget *listGroup(List list);

    TConfiguration &m_settings;
    TUserPrompts &m_prompts;
    std::function<TCacheMovie *()> m_product;
    ListEditors m_listEditors;
    QHash<int, QPushButton *> m_listButtons;
    QHash<int, QList<QLabel *>> m_switchLabels;
};
