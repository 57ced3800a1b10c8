#pragma once
// Prompts for tests: every text shown is recorded, and questions are answered from a script in
// order. A question with no answer left in the script fails the test.
#include "tuserprompts.h"

#include <QStringList>
#include <deque>

class TScriptedPrompts : public TUserPrompts
{
public:
    struct Shown
    {
        TPromptKind kind;
        TPromptButtons buttons;
        QString text;
    };

    // Answers for the next questions (messages with only OK need no answer).
    void expect(std::initializer_list<TPromptAnswer> answers);
    void expectFolder(std::optional<QString> folder);
    void expectFile(std::optional<QString> file);
    void expectText(std::optional<QString> text);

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
    void busy(bool) override {}
    void beep() override { ++beeps; }

    // Every message text in order.
    QStringList texts() const;
    bool answersLeft() const { return !m_answers.empty() || !m_choices.empty(); }

    std::vector<Shown> shown;
    QStringList progressCaptions;
    int progressSteps = 0;
    int progressOpen = 0;
    int beeps = 0;

private:
    std::optional<QString> nextChoice(const char *what, const QString &prompt);

    std::deque<TPromptAnswer> m_answers;
    std::deque<std::optional<QString>> m_choices;
};
