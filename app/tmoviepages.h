#pragma once
// The frame the movie editor and the read-only movie sheet share: the tab widget of the pages
// "Général", "Détails" and "Caractéristiques", the captioned rows and the flags of the first page
// with the picture panel at their side, and the layout of the other two pages around the boxes
// each window builds its own way (editable or read-only).
#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QTabWidget;
class QWidget;
class TConfiguration;
class TKeywordsFrame;
class TLinkFrame;
class TPictureFrame;

namespace TMoviePages {

using PageBuilder = std::function<void(QWidget *page)>;

// The tab widget "pcMovie" with the three pages, each built by its builder before it becomes a tab;
// the tabs carry icons when the settings ask for pictures on tabs.
QTabWidget *createPages(QWidget *owner, const TConfiguration &settings, const PageBuilder &general,
                        const PageBuilder &details, const PageBuilder &characteristics);

// Adds a captioned row to a grid of caption and field columns; the extra widget (a currency, a
// button) stands at the field's right.
void addRow(QGridLayout *form, int &row, const QString &caption, QWidget *field, QWidget *extra = nullptr);

// Adds the row of the four custom flags "zdsFlag1" to "zdsFlag4" under the captioned rows,
// captioned by the settings and hidden where the settings leave the caption empty.
std::array<QCheckBox *, 4> addFlagRow(QWidget *owner, QGridLayout *form, int &row,
                                      const TConfiguration &settings);

// Adds the picture panel "frmPicture" in a third column beside the first rows, as wide as the fields.
TPictureFrame *addPictureColumn(QWidget *owner, QGridLayout *form, int rows);

// Right-aligns the boxes of values with a unit when the settings ask for it.
void alignUnitBoxes(const TConfiguration &settings, std::initializer_list<QLineEdit *> boxes);

// The boxes of the "Détails" page, built by the window.
struct DetailsBoxes
{
    QWidget *comments = nullptr;
    QWidget *summary = nullptr;
    QWidget *artists = nullptr;
    QLineEdit *dimensions = nullptr;
    QLineEdit *weight = nullptr;
};

struct DetailsPanels
{
    TLinkFrame *links = nullptr;
    TKeywordsFrame *keywords = nullptr;
};

// Lays out the "Détails" page: the link panel "frmLinks" (under a "Liens" caption when
// linksCaption, otherwise over two rows), the comment and summary, the artists, the keyword panel
// "frmKeywords", then dimensions and weight. Creates and returns the two panels.
DetailsPanels layOutDetailsPage(QWidget *owner, QWidget *page, const DetailsBoxes &boxes,
                                const TConfiguration &settings, bool linksCaption);

// The boxes of the "Caractéristiques" page, built by the window; bonusButton may be null.
struct CharacteristicsBoxes
{
    QWidget *languages = nullptr;
    QWidget *subtitles = nullptr;
    QWidget *discNb = nullptr;
    QWidget *aspectRatio = nullptr;
    QWidget *bonusButton = nullptr;
    QWidget *bonus = nullptr;
};

// Lays out the "Caractéristiques" page: languages and subtitles side by side, the number of discs
// and the aspect ratio, then the bonus (with its button at the right of the caption).
void layOutCharacteristicsPage(QWidget *page, const CharacteristicsBoxes &boxes);

} // namespace TMoviePages
