#pragma once
// Prompts of the programs without a window (the command-line tool, the generators): every text goes to the error stream, and every question gets
// the answer that changes nothing on disk. It never waits for the user.
#include "tuserprompts.h"

class TConsolePrompts : public TUserPrompts
{
public:
    TPromptAnswer ask(TPromptKind kind, TPromptButtons buttons, const QString &text) override;
    void progressStart(const QString &, int, int) override {}
    void progressStep(int) override {}
    void progressEnd() override {}
    std::optional<QString> chooseFolder(const QString &, const QString &) override { return std::nullopt; }
    std::optional<QString> chooseOpenFile(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    std::optional<QString> chooseSaveFile(const QString &, const QString &, const QString &, TReplaceCheck) override
    {
        return std::nullopt;
    }
    std::optional<QString> inputText(const QString &, const QString &, const QString &, bool) override
    {
        return std::nullopt;
    }
    void busy(bool) override {}
    void beep() override {}

    // How many texts were shown (a timed run that shows one did not do what it measures).
    int messages() const { return m_messages; }

private:
    int m_messages = 0;
};
