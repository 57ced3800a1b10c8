/*
 * Implements the prompt interface for tests with two queues: answers to questions, taken by ask(),
 * and optional strings, taken in order by every folder, file and text chooser through
 * nextChoice(). The choosers share one queue, so a script must list its choices in the order the
 * code under test asks for them. Shown texts, progress calls and beeps are recorded in public
 * fields for the test to check.
 */
#include "tscriptedprompts.h"

#include <gtest/gtest.h>

void TScriptedPrompts::expect(std::initializer_list<TPromptAnswer> answers)
{
    // Appends to the answers already scripted, so several calls queue up in order.
    m_answers.insert(m_answers.end(), answers);
}

void TScriptedPrompts::expectFolder(std::optional<QString> folder)
{
    m_choices.push_back(std::move(folder));
}

void TScriptedPrompts::expectFile(std::optional<QString> file)
{
    m_choices.push_back(std::move(file));
}

void TScriptedPrompts::expectText(std::optional<QString> text)
{
    m_choices.push_back(std::move(text));
}

TPromptAnswer TScriptedPrompts::ask(TPromptKind kind, TPromptButtons buttons, const QString &text)
{
    shown.push_back({kind, buttons, text});
    // A message with only OK is recorded but takes no answer from the script.
    if (buttons == TPromptButtons::Ok)
        return TPromptAnswer::Ok;
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        // An unscripted question fails the test and gets the refusing answer: No for yes/no
        // buttons, Cancel for any other set.
        return buttons == TPromptButtons::YesNo ? TPromptAnswer::No : TPromptAnswer::Cancel;
    }
    const TPromptAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void TScriptedPrompts::progressStart(const QString &caption, int, int)
{
    progressCaptions.append(caption);
    ++progressOpen;
}

void TScriptedPrompts::progressStep(int)
{
    ++progressSteps;
}

void TScriptedPrompts::progressEnd()
{
    // Clamped at zero, so an extra end never makes the open count negative.
    if (progressOpen > 0)
        --progressOpen;
}

std::optional<QString> TScriptedPrompts::nextChoice(const char *what, const QString &prompt)
{
    // An empty queue fails the test, naming the kind of choice and its prompt, and answers with no
    // value.
    if (m_choices.empty()) {
        ADD_FAILURE() << "unexpected " << what << ": " << prompt.toStdString();
        return std::nullopt;
    }
    auto choice = m_choices.front();
    m_choices.pop_front();
    return choice;
}

std::optional<QString> TScriptedPrompts::chooseFolder(const QString &prompt, const QString &)
{
    return nextChoice("folder choice", prompt);
}

std::optional<QString> TScriptedPrompts::chooseOpenFile(const QString &title, const QString &, const QString &)
{
    return nextChoice("open-file choice", title);
}

std::optional<QString> TScriptedPrompts::chooseSaveFile(const QString &title, const QString &, const QString &,
                                                       TReplaceCheck)
{
    return nextChoice("save-file choice", title);
}

std::optional<QString> TScriptedPrompts::inputText(const QString &title, const QString &, const QString &, bool)
{
    return nextChoice("text input", title);
}

QStringList TScriptedPrompts::texts() const
{
    QStringList result;
    for (const Shown &s : shown)
        result.append(s.text);
    return result;
}
