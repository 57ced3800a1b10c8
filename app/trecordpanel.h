#pragma once
// The read-only panel of the current record of a tab: each page lists captions and values of
// chosen cells. With several records selected it shows their merged record, where the fields
// that differ read "...".
#include "tcolumnspec.h"
#include "tpanelcontext.h"

#include <QColor>
#include <QGroupBox>
#include <QList>
#include <QPixmap>
#include <functional>
#include <optional>

class QCheckBox;
class QFormLayout;
class QIcon;
class QLabel;
class QPushButton;
class QTabWidget;
class TGridRow;
class TKeywordsFrame;
class TLinkFrame;
class TPictureFrame;

class TRecordPanel : public QGroupBox
{
    Q_OBJECT
public:
    struct Page
    {
        QString caption;
        QList<int> cells;
    };
    TRecordPanel(const QString &title, const TColumnSpecs &columns, const QList<Page> &pages,
                 QWidget *parent = nullptr);

    // Shows the record (nullptr: an empty panel).
    void showRecord(const TGridRow *record);
    // The text shown for a cell; a flag reads "Oui" or "Non".
    QString valueText(int cell) const;

    // A cell shown through a text of its own (the cast with full names, say).
    void setCellText(int cell, std::function<QString(const TGridRow &)> text);
    // A cell shown as a picture made from its text (the rating); a null picture shows the text.
    void setCellPicture(int cell, std::function<QPixmap(const QString &)> picture);
    // A cell's value on a colour of its own, chosen for the record shown (nothing: the normal face).
    void setCellColour(int cell, std::function<std::optional<QColor>(const TGridRow &)> colour);
    // Shows or hides a cell's row.
    void setCellShown(int cell, bool shown);
    bool isCellShown(int cell) const;
    // A button below the fields of the first page, enabled when the record shown allows it.
    QPushButton *addButton(const QString &name, const QString &caption, std::function<bool(const TGridRow &)> enabled,
                           std::function<void()> clicked);
    // A small picture before the buttons, shown while hint answers a text for the record shown
    // (none, or several merged), that text being its tooltip.
    QLabel *addIcon(const QString &name, const QIcon &icon, std::function<QString(const TGridRow *)> hint);
    // Renames the caption of a cell (the flag and publisher labels belong to each database).
    void setCaption(int cell, const QString &caption);
    // The title, the cells' captions and the pages' captions again, in the language now in use.
    void retranslate(const QString &title, const TColumnSpecs &columns, const QStringList &pageCaptions);
    // Read-only picture and link panels (and the keyword panel when asked) below the fields,
    // filled from the movie or artist shown; pictureFolder gives the folder of new pictures.
    void addPanels(const TPanelContext &context, bool keywords, std::function<QString()> pictureFolder);
    TPictureFrame *pictureFrame() const { return m_pictures; }
    TLinkFrame *linkFrame() const { return m_links; }
    TKeywordsFrame *keywordsFrame() const { return m_keywords; }

private:
    struct Button
    {
        QPushButton *button;
        std::function<bool(const TGridRow &)> enabled;
    };
    struct Cell
    {
        QLabel *caption = nullptr;
        QLabel *value = nullptr;     // text and pictures
        QCheckBox *flag = nullptr;   // flags
        QFormLayout *form = nullptr; // the page's form, to show or hide the row
        std::function<QString(const TGridRow &)> text;
        std::function<QPixmap(const QString &)> picture;
        std::function<std::optional<QColor>(const TGridRow &)> colour;
    };
    struct Icon
    {
        QLabel *label;
        std::function<QString(const TGridRow *)> hint;
    };
    void showCell(Cell &cell, int index, const TGridRow *record);
    // The row below the fields of the first page that holds the icons and the buttons.
    QWidget *buttonRow();

    QList<Cell> m_cells; // by cell
    QList<Button> m_buttons;
    QList<Icon> m_icons;
    QWidget *m_buttonRow = nullptr;
    QWidget *m_firstPage = nullptr;
    QTabWidget *m_pages = nullptr;
    TPictureFrame *m_pictures = nullptr;
    TLinkFrame *m_links = nullptr;
    TKeywordsFrame *m_keywords = nullptr;
    std::function<QString()> m_pictureFolder;
};
