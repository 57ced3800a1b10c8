#pragma once
// One running program per user and graphical session: the first instance listens on a local
// socket in the user's runtime folder, named after the program, the user and the display; a later
// start in the same session finds it, hands over the database it was asked to open, and stops. A
// start on another display is a program of its own.
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <memory>

class QLocalServer;

class TSingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit TSingleInstance(const QString &name, QObject *parent = nullptr);
    // The session is read from that environment (XDG_RUNTIME_DIR, WAYLAND_DISPLAY, DISPLAY).
    TSingleInstance(const QString &name, const QProcessEnvironment &environment, QObject *parent = nullptr);
    ~TSingleInstance() override;

    // True when this is the only instance (it now listens); false when another one runs.
    bool acquire();
    // Asks the running instance to open a file; true when it received the request.
    bool sendToRunning(const QString &path);

    // The path of the socket of that program in the session the environment describes.
    static QString socketPath(const QString &name, const QProcessEnvironment &environment);

signals:
    void fileRequested(const QString &path);

private:
    void readRequest();

    QString m_name;
    std::unique_ptr<QLocalServer> m_server;
};
