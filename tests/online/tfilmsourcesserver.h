#pragma once
// The stand-in for Wikidata and TMDb of the lookup tests (film_sources_server.py): a copy of the
// fixtures' film data served from a temporary folder, which also receives the log of requests.
#include "tfixtures.h"
#include "tlocalhttpserver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

class TFilmSourcesServer
{
public:
    static constexpr const char *Token = "test-token";

    TFilmSourcesServer()
    {
        const QDir fixtures(TFixtures::path(QStringLiteral("films")));
        for (const QString &name : fixtures.entryList(QDir::Files))
            QFile::copy(fixtures.filePath(name), m_folder.filePath(name));
        m_server = std::make_unique<TLocalHttpServer>(m_folder.path(), QStringLiteral("film_sources_server.py"),
                                                      QStringList{QString::fromLatin1(Token)});
    }

    bool started() const { return m_server->started(); }
    QString address() const { return m_server->url(QString()).chopped(1); }
    // The requests so far, one line each: the path and query, " | ", the User-Agent.
    QStringList requests() const
    {
        QFile log(m_folder.filePath(QStringLiteral("requests.log")));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<TLocalHttpServer> m_server;
};
