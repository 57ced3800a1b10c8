#include "tsingleinstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <unistd.h>

namespace {
QString socketName(const QString &name)
{
    return name + QStringLiteral("-") + QString::number(getuid());
}
} // namespace

TSingleInstance::TSingleInstance(const QString &name, QObject *parent) : QObject(parent), m_name(socketName(name)) {}

TSingleInstance::~TSingleInstance() = default;

bool TSingleInstance::acquire()
{
    {
        QLocalSocket probe;
        probe.connectToServer(m_name);
        if (probe.waitForConnected(500))
            return false;
    }
    // Nobody answers: a socket left by a program that ended badly is removed.
    QLocalServer::removeServer(m_name);
    m_server = std::make_unique<QLocalServer>();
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
    return socket.readAll().startsWith("ok");
}

void TSingleInstance::readRequest()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            const QString path = QString::fromUtf8(socket->readLine()).trimmed();
            socket->write("ok\n");
            socket->flush();
            if (!path.isEmpty())
                emit fileRequested(path);
        });
    }
}
