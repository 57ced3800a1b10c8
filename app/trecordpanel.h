#pragma once
// The read-only panel of the current record of a tab: each page lists captions and values of
// chosen cells. With several records selected it shows their merged record, where the fields
// that differ read "...".
#include "tcolumnspec.h"
#include "tpanelcontext.h"

#include <QGroupBox>
#include <QList>

class QLabel;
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
    QString valueText(int cell) const;
    // Renames the caption of a cell (the flag and publisher labels belong to each database).
    void setCaption(int cell, const QString &caption);
    // Read-only picture and link panels (and the keyword panel when asked) below the fields,
    // filled from the movie or artist shown; pictureFolder gives the folder of new pictures.
    void addPanels(const TPanelContext &context, bool keywords, std::function<QString()> pictureFolder);
    TPictureFrame *pictureFrame() const { return m_pictures; }
    TLinkFrame *linkFrame() const { return m_links; }
    TKeywordsFrame *keywordsFrame() const { return m_keywords; }

private:
    QList<QLabel *> m_values; // by cell
    QList<QLabel *> m_captions; // by cell
    QList<bool> m_flags;      // by cell: shown as Oui/Non
    QTabWidget *m_pages = nullptr;
    TPictureFrame *m_pictures = nullptr;
    TLinkFrame *m_links = nullptr;
    TKeywordsFrame *m_keywords = nullptr;
    std::function<QString()> m_pictureFolder;
};
