#pragma once
// A multi-valued field of a record, mirrored into one cell of the record after every change so
// that the grid sorts and filters on the cell without looking into the list.
#include <QStringList>

class TGridRow;

class TBoundStringList
{
public:
    enum class Mirror { FirstItem, LastItem };

    TBoundStringList(TGridRow *row, int cell, Mirror mirror) : m_row(row), m_cell(cell), m_mirror(mirror) {}
    TBoundStringList(const TBoundStringList &) = delete;
    TBoundStringList &operator=(const TBoundStringList &) = delete;

    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const QString &at(int i) const { return m_items.at(i); }
    const QStringList &items() const { return m_items; }
    // The items joined by CR LF, as a whole-list comparison sees them.
    QString text() const { return m_items.join(QStringLiteral("\r\n")); }

    void add(const QString &item);
    void insert(int i, const QString &item);
    void remove(int i);
    void put(int i, const QString &item);
    void assign(const QStringList &items);
    void clear();

private:
    void mirror();

    QStringList m_items;
    TGridRow *m_row;
    int m_cell;
    Mirror m_mirror;
};

// A movie's list: its first item stands in the cell.
class TMovieStringList : public TBoundStringList
{
public:
    TMovieStringList(TGridRow *row, int cell) : TBoundStringList(row, cell, Mirror::FirstItem) {}
};

// An artist's list: its first item stands in the cell.
class TArtistStringList : public TBoundStringList
{
public:
    TArtistStringList(TGridRow *row, int cell) : TBoundStringList(row, cell, Mirror::FirstItem) {}
};

// A loan's list of reminder dates, oldest first: its latest item stands in the cell.
class TLoanStringList : public TBoundStringList
{
public:
    TLoanStringList(TGridRow *row, int cell) : TBoundStringList(row, cell, Mirror::LastItem) {}
};
