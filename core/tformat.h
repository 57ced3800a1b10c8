#pragma once
// Fills the "%s" and "%d" places of a message text in order, as the program's messages are written.
#include <QString>
#include <QStringList>

QString FormatText(const QString &format, const QStringList &values);
