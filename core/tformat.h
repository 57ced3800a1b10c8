#pragma once
// Fills the "%s" and "%d" places of a message text in order, as the program's messages are written.
#include <QString>
#include <QStringList>

QString FormatText(const QString &format, const QStringList &values);

// The question asked before records are deleted from the base named by the plural word ("films"):
// one record is named on a line of its own, several are counted.
QString DeleteQuestion(qsizetype count, const QString &pluralWord, const QString &recordName);
