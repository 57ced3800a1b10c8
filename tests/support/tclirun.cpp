/*
 * runCli starts the program built at VR_CLI_PATH, waits up to 60 s, and returns its exit code, the
 * non-empty output lines and the error text. json parses one such line, failing the test on a
 * parse error.
 */
#include "tclirun.h"

#include <QJsonDocument>
#include <QProcess>
#include <gtest/gtest.h>

CliRun runCli(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(VR_CLI_PATH), arguments);
    process.waitForFinished(60000);
    CliRun run;
    run.exitCode = process.exitCode();
    // Splitting on '\n' leaves an empty last piece after a final newline, which the check drops.
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty())
            run.lines.append(line);
    }
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QJsonObject json(const QByteArray &line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line.constData();
    return document.object();
}
