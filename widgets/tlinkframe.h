#pragma once
// The link panel of the movie editor: the movie's links (web addresses, files, folders) one at a
// time in a box, with the buttons that add, remove, step through and open them. A double click on
// the box changes the current link in edit mode.
#include "tlinktype.h"
#include "tpanelcontext.h"
#include "tpanelentries.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QToolButton;

class TLinkFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TLinkFrame(QWidget *parent = nullptr);

    void setContext(const TPanelContext &context);
    void setEditMode(bool on);
    void load(const QStringList &links);  // "..." = undecided
    void reset();
    QStringList links() const;
    bool isMultiple() const;
    int currentIndex() const;
    // The kind of the current link.
    TLinkType linkType() const;

signals:
    void linksChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Every caption and hint, in the language in use.
    void retranslate();
    void showCurrent();
    void updateButtons();
    void addLink();
    void changeLink();
    void removeLink();
    void showLink();
    void step(int delta);
    QString programFolder() const;

    TPanelContext m_context;
    TPanelEntries m_links{-1};
    bool m_editMode = false;
    QLabel *m_label = nullptr;
    QLineEdit *m_box = nullptr;
    QToolButton *m_add = nullptr;
    QToolButton *m_remove = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    QToolButton *m_show = nullptr;
};
