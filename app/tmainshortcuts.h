#pragma once
// The main window's keys: Ctrl and a letter runs the command of the current tab that the letter
// stands for (when the lock allows it), the window's own shortcuts (Ctrl+L, Ctrl+U, Ctrl+W,
// Ctrl+Q, Ctrl+N, Ctrl+O, Ctrl+S) run from anywhere in it, and a text box that can be typed in
// keeps its own Ctrl letters.
class QKeyEvent;
class QWidget;
class TMain;

class TMainShortcuts
{
public:
    explicit TMainShortcuts(TMain &window);

    // A key pressed in the window, the focus on that widget; true when it was a Ctrl letter,
    // which goes no further.
    bool keyPressed(QWidget *focus, QKeyEvent *key);

private:
    bool runCtrlLetter(QKeyEvent *event);
    // Runs the window command whose shortcut the key is (Ctrl+S...); false when it is none.
    bool runWindowShortcut(QKeyEvent *event);
    // The key edits the text of that widget (a text box has the focus) rather than running a command.
    static bool editsText(QWidget *widget, QKeyEvent *key);

    TMain &m_window;
};
