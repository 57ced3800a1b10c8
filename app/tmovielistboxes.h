#pragma once
// The three lists of the movie editor (its cast, its languages, its subtitles), each with its
// Add, Remove, Up and Down buttons, the lists' popup menu ("Effacer tout"), and the small dialogs
// that add and change an entry. They show and change the editor's TMovieEditLists.
#include "tmovieeditlists.h"

#include <QHash>
#include <QObject>
#include <QStringList>

class QAction;
class QListWidget;
class QMenu;
class QPushButton;
class QWidget;
class TArtistNameCompletion;
class TConfiguration;
class TGradientDialog;
struct TMovieEditChoices;

class TMovieListBoxes : public QObject
{
    Q_OBJECT
public:
    using Group = TMovieEditLists::Group;

    TMovieListBoxes(TGradientDialog &dialog, TMovieEditLists &lists, const TConfiguration &settings,
                    const TMovieEditChoices &choices, const TArtistNameCompletion &artistCompletion, bool multiEdit);

    // The list of that group with its buttons (named by buttonNames: add, remove, up, down).
    QWidget *build(Group group, const QString &name, const QString &hint, const QStringList &buttonNames);
    QListWidget *listBox(Group group) const { return m_listBoxes.value(int(group)); }
    // Shows the group's entries again, keeping the current row.
    void rebuild(Group group);
    void add(Group group);
    void edit(Group group, int row);
    void remove(Group group);
    void move(Group group, bool up);
    void deleteAll(Group group);

private:
    void updateButtons(Group group);

    TGradientDialog &m_dialog;
    TMovieEditLists &m_lists;
    const TConfiguration &m_settings;
    const TMovieEditChoices &m_choices;
    const TArtistNameCompletion &m_artistCompletion;
    const bool m_multiEdit;
    QHash<int, QListWidget *> m_listBoxes;
    QHash<QString, QPushButton *> m_buttons;
    QMenu *m_menu = nullptr;
    QAction *m_deleteAll = nullptr;
    Group m_menuGroup = Group::Artists;
};
