#pragma once
// The read-only panel of the current record of a tab: each page lists captions and values of
// chosen cells. With several records selected it shows their merged record, where the fields
// that differ read "...".
#include "tcolumnspec.h"

#include <QGroupBox>
#include <QList>

class QLabel;
class QTabWidget;
class TGridRow;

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

private:
    QList<QLabel *> m_values; // by cell
    QList<QLabel *> m_captions; // by cell
    QList<bool> m_flags;      // by cell: shown as Oui/Non
    QTabWidget *m_pages = nullptr;
};
