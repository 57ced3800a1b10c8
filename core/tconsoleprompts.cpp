/*
 * Writes each text to the error stream as UTF-8 and counts it, then picks the non-committal answer
 * for the offered buttons without waiting.
 */
#include "tconsoleprompts.h"

#include <cstdio>

TPromptAnswer TConsolePrompts::ask(TPromptKind, TPromptButtons buttons, const QString &text)
{
    ++m_messages;
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fputc('\n', stderr);
    // Ok alone offers nothing to refuse; every other set gets No, Cancel or NoToAll.
    switch (buttons) {
    case TPromptButtons::Ok:
        return TPromptAnswer::Ok;
    case TPromptButtons::YesNo:
    case TPromptButtons::YesNoAll:
        return TPromptAnswer::No;
    case TPromptButtons::YesNoCancel:
    case TPromptButtons::YesNoCancelAll:
        return TPromptAnswer::Cancel;
    case TPromptButtons::YesNoAllNoToAll:
        return TPromptAnswer::NoToAll;
    }
    return TPromptAnswer::Cancel;
}
