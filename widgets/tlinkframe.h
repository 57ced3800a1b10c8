#pragma once
// The link panel of the movie editor: the movie's links (web addresses, files, folders) in a list
// with the buttons that add, change, remove and open them.
#include "tpanelcontext.h"

#include <QFrame>

class QListWidget;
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

signals:
    void linksChanged();

private:
    void fillList();
    void updateButtons();
    void addLink();
    void changeLink();
    void removeLink();
    void showLink();
    void setMultiple(bool on);

    TPanelContext m_context;
    QStringList m_links;
    bool m_editMode = false;
    bool m_multiple = false;
    QListWidget *m_list = nullptr;
    QToolButton *m_add = nullptr;
    QToolButton *m_change = nullptr;
    QToolButton *m_remove = nullptr;
    QToolButton *m_show = nullptr;
};
