#pragma once
// "Configuration Proxy": the proxy server, port, user and password used by the web lookup, the
// picture downloads and the update check. The password is typed masked; the settings keep it in
// the desktop keyring, never in the settings file.
#include <QDialog>

class QLineEdit;
class TConfiguration;

class TProxyForm : public QDialog
{
    Q_OBJECT
public:
    explicit TProxyForm(const TConfiguration &settings, QWidget *parent = nullptr);

    // Opens the dialog; on OK the four proxy settings take the typed values.
    static bool edit(TConfiguration &settings, QWidget *parent = nullptr);
    void store(TConfiguration &settings) const;

    QLineEdit *zdsProxyServer = nullptr;
    QLineEdit *zdsProxyPort = nullptr;
    QLineEdit *zdsProxyUser = nullptr;
    QLineEdit *zdsProxyPassword = nullptr;
};
