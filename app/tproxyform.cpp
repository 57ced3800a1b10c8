#include "tproxyform.h"

#include "tconfiguration.h"
#include "tokcancelbuttons.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

TProxyForm::TProxyForm(const TConfiguration &settings, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TProxyForm"));
    setWindowTitle(tr("Configuration Proxy"));
    const auto box = [this](const char *name, const QString &value) {
        auto *edit = new QLineEdit(value, this);
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    zdsProxyServer = box("zdsProxyServer", settings.ProxyServer);
    zdsProxyPort = box("zdsProxyPort", settings.ProxyPort);
    zdsProxyUser = box("zdsProxyUser", settings.ProxyUser);
    zdsProxyPassword = box("zdsProxyPassword", settings.ProxyPassword);
    zdsProxyPassword->setEchoMode(QLineEdit::Password);
    auto *layout = new QFormLayout(this);
    layout->addRow(tr("Serveur"), zdsProxyServer);
    layout->addRow(tr("Port"), zdsProxyPort);
    layout->addRow(tr("Utilisateur"), zdsProxyUser);
    layout->addRow(tr("Mot de passe"), zdsProxyPassword);
    layout->addRow(OkCancelButtons(this));
}

bool TProxyForm::edit(TConfiguration &settings, QWidget *parent)
{
    TProxyForm form(settings, parent);
    if (form.exec() != QDialog::Accepted)
        return false;
    form.store(settings);
    return true;
}

void TProxyForm::store(TConfiguration &settings) const
{
    settings.ProxyServer = zdsProxyServer->text().trimmed();
    settings.ProxyPort = zdsProxyPort->text().trimmed();
    settings.ProxyUser = zdsProxyUser->text();
    settings.ProxyPassword = zdsProxyPassword->text();
}
