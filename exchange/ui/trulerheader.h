#pragma once
// The header of the fixed-width preview: a ruler with one tick per character over each column; a
// left click in a column splits it at the character clicked, a right click merges it into the
// column before it.
#include <QHeaderView>

class TRulerHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit TRulerHeader(QWidget *parent = nullptr);
    // The width of one character of the preview's font.
    int pitch() const;
    // Off, the header is an ordinary one (the other steps of the wizard).
    void setRulerShown(bool shown);

signals:
    // Split column c after `characters` characters (1-based count of the click's place).
    void splitRequested(int column, int characters);
    void mergeRequested(int column);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    QSize sizeHint() const override;

private:
    bool m_ruler = false;
};
