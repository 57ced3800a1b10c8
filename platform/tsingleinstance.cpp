/*
 * Keeps one running copy of the program per user and graphical session through a local socket
 * named after the user id and the display. acquire first tries to connect; if a server answers,
 * another copy owns the name. Otherwise acquire clears any stale socket and listens on it. A later
 * copy calls sendToRunning, which sends the path as one UTF-8 line; readRequest answers "ok" and
 * emits fileRequested.
 */
#include "tsingleinstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <unistd.h>

TSingleInstance::TSingleInstance(const QString &name, QObject *parent)
    : TSingleInstance(name, QProcessEnvironment::systemEnvironment(), parent)
{
}

TSingleInstance::TSingleInstance(const QString &name, const QProcessEnvironment &environment, QObject *parent)
    : QObject(parent), m_name(socketPath(name, environment))
{
}

QString TSingleInstance::socketPath(const QString &name, const QProcessEnvironment &environment)
{
    // The runtime folder belongs to the user and lives as long as the login; the temporary
    // folder stands in where there is none.
    QString folder = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::tempPath();
    // The graphical session: a Wayland display first (its X server, when any, serves it too).
    QString display = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
    if (display.isEmpty())
        display = environment.value(QStringLiteral("DISPLAY"));
    QString key;
    for (const QChar c : display)
        key += c.isLetterOrNumber() || c == u'.' || c == u'-' ? c : QChar(u'_');
    return QDir(folder).filePath(name + QLatin1Char('-') + QString::number(getuid()) + QLatin1Char('-') + key);
}

TSingleInstance::~TSingleInstance() = default;

bool TSingleInstance::acquire()
{
    {
        QLocalSocket probe;
        probe.connectToServer(m_name);
        // A server that accepts within 500 ms means another copy is running, so this one does not
        // take the name.
        if (probe.waitForConnected(500))
            return false;
    }
    // Nobody answers: a socket left by a program that ended badly is removed.
    QLocalServer::removeServer(m_name);
    m_server = std::make_unique<QLocalServer>();
    // UserAccessOption limits connections to the current user.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name))
        return false;
    connect(m_server.get(), &QLocalServer::newConnection, this, &TSingleInstance::readRequest);
    return true;
}

bool TSingleInstance::sendToRunning(const QString &path)
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(path.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(1000))
        return false;
    socket.waitForReadyRead(2000);
    // Success needs an answer starting with "ok". A copy that accepts the connection but sends no
    // answer within two seconds counts as a failure.
    return socket.readAll().startsWith("ok");
}

void TSingleInstance::readRequest()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A request may arrive in pieces; nothing happens until a whole line is buffered, and
            // each later readyRead tries again.
            if (!socket->canReadLine())
                return;
            const QString path = QString::fromUtf8(socket->readLine()).trimmed();
            // The reply is flushed before the signal is emitted, so the sender's wait does not
            // include the handler's work.
            socket->write("ok\n");
            socket->flush();
            if (!path.isEmpty())
                emit fileRequested(path);
        });
    }
}
