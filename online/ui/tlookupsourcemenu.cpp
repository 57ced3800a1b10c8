/*
 * Builds the drop-down of the search button: one checkable entry per film source, a separator,
 * then one entry per site of the lookup session. All entries share one exclusive action group, so
 * checking one unchecks the rest. Triggering an entry emits sourceChosen with its kind or
 * siteChosen with its site index, and check puts the settings' choice back into the menu.
 */
#include "tlookupsourcemenu.h"

#include "tconfiguration.h"
#include "tlookupsession.h"
#include "tlookupsources.h"

#include <QAction>
#include <QActionGroup>

#include <algorithm>

TLookupSourceMenu::TLookupSourceMenu(QWidget *parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("mnpSites"));
    auto *choices = new QActionGroup(this);
    for (const TLookupSourceKind kind : {TLookupSourceKind::Wikidata, TLookupSourceKind::Tmdb}) {
        QAction *action = addAction(TLookupSources::name(kind));
        action->setCheckable(true);
        choices->addAction(action);
        // kind and i are captured by value, so each action emits the value of its own loop pass.
        connect(action, &QAction::triggered, this, [this, kind] { emit sourceChosen(kind); });
        m_sourceActions.append(action);
    }
    addSeparator();
    for (int i = 0; i < TLookupSession::siteCount(); ++i) {
        QAction *action = addAction(TLookupSession::siteCaption(i));
        action->setCheckable(true);
        choices->addAction(action);
        connect(action, &QAction::triggered, this, [this, i] { emit siteChosen(i); });
        m_siteActions.append(action);
    }
}

void TLookupSourceMenu::check(const TConfiguration &settings)
{
    const TLookupSourceKind kind = TLookupSources::fromSetting(settings.LookupSource);
    // For the service source the WebService index is clamped into the site range: with 3 sites, a
    // stored 7 checks the last site and a stored -1 checks the first.
    if (kind == TLookupSourceKind::Service)
        m_siteActions.at(std::clamp(settings.WebService, 0, TLookupSession::siteCount() - 1))
            ->setChecked(true);
    else
        m_sourceActions.at(int(kind))->setChecked(true);
}
