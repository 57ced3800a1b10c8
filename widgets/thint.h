#pragma once
// A hint holds a short part and a long part separated by "|": the tooltip shows the short part, the
// status bar the long part. A hint without "|" is both.
#include <QString>

QString shortHint(const QString &hint);
QString longHint(const QString &hint);
