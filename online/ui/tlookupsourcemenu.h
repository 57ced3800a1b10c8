#pragma once
// The menu of the web lookup's search button: the film sources, then the sites of the product
// service, the one the settings choose checked.
#include "tlookupsource.h"

#include <QList>
#include <QMenu>

class QAction;
class TConfiguration;

class TLookupSourceMenu : public QMenu
{
    Q_OBJECT
public:
    explicit TLookupSourceMenu(QWidget *parent);

    // Checks the source of the LookupSource setting, or the WebService site for the service.
    void check(const TConfiguration &settings);

signals:
    void sourceChosen(TLookupSourceKind kind);
    void siteChosen(int site);

private:
    QList<QAction *> m_sourceActions;
    QList<QAction *> m_siteActions;
};
