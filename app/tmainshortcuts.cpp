#include "tmainshortcuts.h"

#include "tmain.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

TMainShortcuts::TMainShortcuts(TMain &window) : m_window(window)
{
}

bool TMainShortcuts::keyPressed(QWidget *focus, QKeyEvent *key)
{
    if (key->modifiers() != Qt::ControlModifier || key->key() < Qt::Key_A || key->key() > Qt::Key_Z)
        return false;
    return editsText(focus, key) ? runWindowShortcut(key) : runCtrlLetter(key);
}

bool TMainShortcuts::runCtrlLetter(QKeyEvent *event)
{
    if (event->modifiers() != Qt::ControlModifier)
        return false;
    const QString text = QKeySequence(event->key()).toString();
    if (text.size() == 1 && text.at(0).isLetter()) {
        const TMainTab tab = m_window.currentTab();
        const QString name = TMainRules::ctrlLetterAction(tab, text.at(0));
        const TMainRules::TPermissions allowed = TMainRules::permissions(m_window.settings());
        if (!name.isEmpty() && TMainRules::ctrlLetterAllowed(tab, text.at(0), allowed)) {
            if (QAction *a = m_window.action(name); a && a->isEnabled())
                a->trigger();
        }
    }
    runWindowShortcut(event);
    return true;
}

bool TMainShortcuts::runWindowShortcut(QKeyEvent *event)
{
    // The window's own shortcuts (Ctrl+L, Ctrl+U, Ctrl+W, Ctrl+Q, and the desktop's usual Ctrl+N,
    // Ctrl+O and Ctrl+S) run from anywhere in the window.
    for (const char *name : {"actFileLockDatabases", "actFileUnlockDatabases", "actFileQuitWithoutSaving", "actFileQuit",
                             "actFileNew", "actFileOpen", "actFileSave"}) {
        QAction *a = m_window.action(QString::fromLatin1(name));
        if (a->shortcuts().contains(QKeySequence(event->modifiers() | event->key()))) {
            if (a->isEnabled())
                a->trigger();
            return true;
        }
    }
    return false;
}

bool TMainShortcuts::editsText(QWidget *widget, QKeyEvent *key)
{
    // Copying and selecting are the keys of a read-only text too; the other Ctrl letters belong
    // to a text that can be typed in (Ctrl+Z, Ctrl+V, and the line editor's own Ctrl+E, Ctrl+K...).
    const bool readKey = key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll);
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        return readKey || !line->isReadOnly();
    if (auto *text = qobject_cast<QTextEdit *>(widget))
        return readKey || !text->isReadOnly();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        return readKey || !plain->isReadOnly();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        return readKey || !spin->isReadOnly();
    return false;
}
