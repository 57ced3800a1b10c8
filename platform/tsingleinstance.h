#pragma once
// One running program per user: the first instance listens on a local socket named after the
// program and the user; a later start finds it, hands over the database it was asked to open,
// and stops.
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

class TSingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit TSingleInstance(const QString &name, QObject *parent = nullptr);
    ~TSingleInstance() override;

    // True when this is the only instance (it now listens); false when another one runs.
    bool acquire();
    // Asks the running instance to open a file; true when it received the request.
    bool sendToRunning(const QString &path);

signals:
    void fileRequested(const QString &path);

private:
    void readRequest();

    QString m_name;
    std::unique_ptr<QLocalServer> m_server;
};
