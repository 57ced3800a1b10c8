#pragma once
// Where the two HTTP transports put an answer: gathered in memory, or written to a file that
// replaces the target only once the whole answer arrived, so that a failed download leaves an
// existing file as it was. The transport itself is the transfer, which hands each piece of the
// body to the sink and stops when the sink refuses one.
#include <QByteArray>
#include <QString>
#include <functional>

namespace THttpTarget {

using Sink = std::function<bool(const char *data, qsizetype size)>;
using Transfer = std::function<bool(const Sink &sink, QString *error)>;

// The body of a successful transfer goes to *body (when given); nothing is changed on failure.
bool intoMemory(const Transfer &transfer, QByteArray *body, QString *error);
// The target is created anew; the transfer does not run when the file cannot be created.
bool intoFile(const Transfer &transfer, const QString &targetFile, QString *error);

} // namespace THttpTarget
