#pragma once
// Every question, message, progress bar and file or folder choice of the logic goes through this
// interface, so that the logic never talks to the screen. The GUI answers with dialogs, tests
// with a script, and the command-line tool with the choice that changes nothing on disk.
#include <QString>
#include <optional>

enum class TPromptKind { Information, Confirmation, Warning, Error };
// YesNoAllNoToAll offers yes, no, no to all and yes to all: All answers yes to all, NoToAll no to all.
// YesNoCancelAll offers yes, no, cancel and all: All answers yes to every further question.
enum class TPromptButtons { Ok, YesNo, YesNoCancel, YesNoAll, YesNoAllNoToAll, YesNoCancelAll };
enum class TPromptAnswer { Ok, Yes, No, Cancel, All, NoToAll };

// Who asks before an existing file is replaced by the one chosen to be written.
enum class TReplaceCheck
{
    Here,
    ByCaller
};

class TUserPrompts
{
public:
    virtual ~TUserPrompts() = default;

    virtual TPromptAnswer ask(TPromptKind kind, TPromptButtons buttons, const QString &text) = 0;
    // Shorthand for a message with only an OK button.
    void tell(TPromptKind kind, const QString &text) { ask(kind, TPromptButtons::Ok, text); }

    virtual void progressStart(const QString &caption, int minimum, int maximum) = 0;
    virtual void progressStep(int position) = 0;
    virtual void progressEnd() = 0;

    virtual std::optional<QString> chooseFolder(const QString &prompt, const QString &startFolder) = 0;
    virtual std::optional<QString> chooseOpenFile(const QString &title, const QString &filter,
                                                  const QString &startFolder) = 0;
    // The file to write. An existing file is confirmed once: here, after the filter's extension is
    // added to a name typed without one, or by the caller when it asks its own question.
    virtual std::optional<QString> chooseSaveFile(const QString &title, const QString &filter,
                                                  const QString &startFolder, TReplaceCheck check) = 0;
    virtual std::optional<QString> inputText(const QString &title, const QString &prompt,
                                             const QString &initial, bool password) = 0;
    virtual void busy(bool on) = 0;
    virtual void beep() = 0;
};

// Shows the busy cursor for its lifetime (nothing without prompts).
class TBusyScope
{
public:
    explicit TBusyScope(TUserPrompts *prompts) : m_prompts(prompts)
    {
        if (m_prompts)
            m_prompts->busy(true);
    }
    explicit TBusyScope(TUserPrompts &prompts) : TBusyScope(&prompts) {}
    ~TBusyScope()
    {
        if (m_prompts)
            m_prompts->busy(false);
    }
    TBusyScope(const TBusyScope &) = delete;
    TBusyScope &operator=(const TBusyScope &) = delete;

private:
    TUserPrompts *m_prompts;
};
