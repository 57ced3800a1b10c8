#pragma once
// The program's answers to the logic's questions: message boxes with French buttons, file and
// folder choosers, a text prompt, and the progress gauge of the status bar.
#include "tuserprompts.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>
#include <QWidget>


class TGuiPrompts : public TUserPrompts
{
public:
    explicit TGuiPrompts(QWidget *parent = nullptr) : m_parent(parent) {}

    // The gauge that long operations advance; without one, no progress is shown.
    void setProgressBar(QProgressBar *bar) { m_bar = bar; }

    TPromptAnswer ask(TPromptKind kind, TPromptButtons buttons, const QString &text) override;
    void progressStart(const QString &caption, int minimum, int maximum) override;
    void progressStep(int position) override;
    void progressEnd() override;
    std::optional<QString> chooseFolder(const QString &prompt, const QString &startFolder) override;
    std::optional<QString> chooseOpenFile(const QString &title, const QString &filter,
                                          const QString &startFolder) override;
    std::optional<QString> chooseSaveFile(const QString &title, const QString &filter,
                                          const QString &startFolder, TReplaceCheck check) override;
    std::optional<QString> inputText(const QString &title, const QString &prompt, const QString &initial,
                                     bool password) override;
    void busy(bool on) override;
    void beep() override;

    // A filter written "description|*.EXT|description|*.EXT" in the Qt form, both cases matched.
    static QString qtFilter(const QString &filter);
    // The message box title of each kind.
    static QString title(TPromptKind kind);

private:
    QPointer<QWidget> m_parent;
    QPointer<QProgressBar> m_bar;
    QElapsedTimer m_lastPaint;
    int m_busyDepth = 0;
};
