#pragma once
// The quick filter's controls, which the main window puts in its tool panel: the filter box
// zdsFilter with its word-operator menu and clear button, and per tab its switches (the movies'
// four flag boxes, the artist-role switches, the loan-state switches). It tells when the filter
// must run again; the window runs it and says whether anything is still shown.
#include "tquickfilter.h"

#include <QTimer>
#include <QObject>
#include <QList>

#include <array>

class QAction;
class QCheckBox;
class QLineEdit;
class QToolButton;
class TConfiguration;

class TQuickFilterBar : public QObject
{
    Q_OBJECT
public:
    // The switches of a tab.
    enum class Switches
    {
        Movies,
        Artists,
        Loans
    };

    explicit TQuickFilterBar(TConfiguration &settings, QObject *parent = nullptr);

    TQuickFilterState state() const;
    // The box and its clear button, then the switches of each tab, for the window to place.
    QList<QWidget *> filterControls() const;
    QList<QWidget *> switches(Switches tab) const;
    // The names of the four flags: a flag without a name has no box.
    void setFlagNames(const std::array<QString, 4> &names);
    // Nothing passes a real text: the box turns light red.
    void setNothingShown(bool nothing);
    QLineEdit *filterBox() const { return m_box; }
    // Every caption and hint again, in the language now in use.
    void retranslate();

signals:
    // The filter must run again: on every list, or on the loans only. A text typed quickly runs
    // once for the last keystroke that has arrived.
    void filterChanged(bool loansOnly);
    // The clear button emptied the box: the focus goes back to the tabs.
    void cleared();

private:
    void textEdited();
    void setAllWords(bool all);

    TConfiguration &m_settings;
    QLineEdit *m_box = nullptr;
    QToolButton *m_clear = nullptr;
    QAction *m_and = nullptr;
    QAction *m_or = nullptr;
    std::array<QCheckBox *, 4> m_flags{};
    std::array<QToolButton *, 5> m_roles{};
    QToolButton *m_rolesAnd = nullptr;
    QToolButton *m_oldLoans = nullptr;
    QToolButton *m_currentLoans = nullptr;
    // Keystrokes that arrive before the filter ran are run together.
    QTimer m_textTimer;
};
