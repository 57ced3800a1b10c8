#pragma once
// Fills the "%s" and "%d" places of a message text in order, as the program's messages are written.
#include <QString>
#include <QStringList>

QString FormatText(const QString &format, const QStringList &values);

// The question asked before records are deleted from the base named by the plural word ("films"):
// the records are counted and named one a line, the first ten of them, then how many more.
QString DeleteQuestion(const QString &pluralWord, const QStringList &recordNames);
