/*
 * A small modal dialog that edits the four proxy settings of a TConfiguration. The constructor
 * fills one line edit per setting from the given settings. The static edit runs the dialog and
 * copies the typed values back through store, and only when the dialog is accepted.
 */
#include "tproxyform.h"

#include "tconfiguration.h"
#include "tokcancelbuttons.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

TProxyForm::TProxyForm(const TConfiguration &settings, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TProxyForm"));
    setWindowTitle(tr("Configuration du proxy"));
    // Each box takes its zds name as object name, so it can be found by that name, and is parented
    // to the dialog, which deletes it.
    const auto box = [this](const char *name, const QString &value, const QString &hint) {
        auto *edit = new QLineEdit(value, this);
        edit->setObjectName(QLatin1String(name));
        edit->setToolTip(hint);
        return edit;
    };
    zdsProxyServer = box("zdsProxyServer", settings.ProxyServer, tr("Nom du serveur proxy"));
    zdsProxyPort = box("zdsProxyPort", settings.ProxyPort, tr("Numéro de port du proxy"));
    zdsProxyUser = box("zdsProxyUser", settings.ProxyUser, tr("Nom d'utilisateur pour accéder au proxy"));
    zdsProxyPassword = box("zdsProxyPassword", settings.ProxyPassword, tr("Mot de passe du compte proxy"));
    // The password is masked while typed, but store still reads the plain text.
    zdsProxyPassword->setEchoMode(QLineEdit::Password);
    auto *layout = new QFormLayout(this);
    layout->addRow(tr("Serveur proxy"), zdsProxyServer);
    layout->addRow(tr("Port"), zdsProxyPort);
    layout->addRow(tr("Nom d'utilisateur"), zdsProxyUser);
    layout->addRow(tr("Mot de passe"), zdsProxyPassword);
    layout->addRow(OkCancelButtons(this));
    zdsProxyServer->setFocus();
}

bool TProxyForm::edit(TConfiguration &settings, QWidget *parent)
{
    // The form lives on the stack, so Cancel or closing the window leaves the caller's settings
    // untouched.
    TProxyForm form(settings, parent);
    if (form.exec() != QDialog::Accepted)
        return false;
    form.store(settings);
    return true;
}

void TProxyForm::store(TConfiguration &settings) const
{
    // Server and port are trimmed. User name and password are kept exactly as typed, spaces
    // included.
    settings.ProxyServer = zdsProxyServer->text().trimmed();
    settings.ProxyPort = zdsProxyPort->text().trimmed();
    settings.ProxyUser = zdsProxyUser->text();
    settings.ProxyPassword = zdsProxyPassword->text();
}
