/*
 * Runs the dialog that edits the reminder e-mail templates and the SMTP settings. The constructor
 * builds three tabs, two from templatePage and one from configurationPage, fills every widget from
 * the values given, and connects the change signals only afterwards. values reads the widgets
 * back; refreshDefaultsButton compares them with the defaults after each edit of a title or a
 * body; accept passes them to TEmailTemplateRules::check and, on a failure, shows its message and
 * focuses the field it names on its tab. Each body editor gets a context menu rebuilt on every
 * request, with clipboard commands and a submenu of placeholders.
 */
#include "toptionsemailtemplateform.h"

#include "tokcancelbuttons.h"
#include "treminders.h"
#include "tsmtpclient.h"
#include "tuserprompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using TEmailTemplateRules::Field;

TOptionsEmailTemplateForm::TOptionsEmailTemplateForm(const TEmailTemplateValues &values, TUserPrompts &prompts,
                                                     QWidget *parent)
    : QDialog(parent), tlsAvailable(&TSmtpClient::tlsAvailable), m_prompts(prompts)
{
    setObjectName(QStringLiteral("TOptionsEmailTemplateForm"));
    setWindowTitle(tr("Editer les modèles de courriel"));
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("pcTemplates"));
    // Tabs are added in the order of the Tab enum, which the widget(SimpleTemplate) calls below
    // and fieldWidget's tab search rely on.
    m_tabs->addTab(templatePage(tr("Objet et corps du courriel envoyé si un seul prêt est hors délai"), m_simpleTitle,
                                m_simpleBody, "zdsReminderSimpleTitle", "zdsReminderSimpleBody"),
                   tr("Modèle simple"));
    m_tabs->addTab(templatePage(tr("Objet et corps du courriel envoyé si plusieurs prêts sont hors délai ; la ligne "
                                   "commençant par @ se répète pour chaque prêt"),
                                m_multipleTitle, m_multipleBody, "zdsReminderMultipleTitle", "zdsReminderMultipleBody"),
                   tr("Modèle de type liste"));
    m_tabs->addTab(configurationPage(), tr("Configuration"));
    m_tabs->widget(SimpleTemplate)->setObjectName(QStringLiteral("tsSimpleTemplate"));
    m_tabs->widget(ListTemplate)->setObjectName(QStringLiteral("tsListTemplate"));
    m_tabs->widget(Configuration)->setObjectName(QStringLiteral("tsConfiguration"));

    m_defaults = new QPushButton(tr("Modèles par défaut"));
    m_defaults->setObjectName(QStringLiteral("btnDefaultTemplates"));
    // Without auto-default the button never becomes the default when it has the focus, so Enter
    // keeps going to the dialog's default button.
    m_defaults->setAutoDefault(false);
    connect(m_defaults, &QPushButton::clicked, this, &TOptionsEmailTemplateForm::restoreDefaults);
    auto *foot = new QHBoxLayout;
    foot->addWidget(m_defaults);
    foot->addStretch();
    foot->addWidget(OkCancelButtons(this));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(foot);

    m_simpleTitle->setText(values.simpleTitle);
    // The bodies are kept as lines and shown as one text; values turns the text back into lines
    // with bodyLines.
    m_simpleBody->setPlainText(TEmailTemplateRules::bodyText(values.simpleBody));
    m_multipleTitle->setText(values.multipleTitle);
    m_multipleBody->setPlainText(TEmailTemplateRules::bodyText(values.multipleBody));
    m_server->setText(values.server);
    m_port->setText(values.port);
    m_user->setText(values.user);
    m_password->setText(values.password);
    m_useTls->setChecked(values.useTls);
    m_senderName->setText(values.senderName);
    m_senderEmail->setText(values.senderEmail);
    m_copy->setChecked(values.copyToSender);
    m_certificate->setText(values.certificate);
    // Connected once filled, so that the values loaded are not checked again.
    connect(m_useTls, &QCheckBox::toggled, this, &TOptionsEmailTemplateForm::tlsToggled);
    for (QLineEdit *title : {m_simpleTitle, m_multipleTitle})
        connect(title, &QLineEdit::textChanged, this, &TOptionsEmailTemplateForm::refreshDefaultsButton);
    for (QPlainTextEdit *body : {m_simpleBody, m_multipleBody})
        connect(body, &QPlainTextEdit::textChanged, this, &TOptionsEmailTemplateForm::refreshDefaultsButton);
    // One explicit refresh, since no textChanged reached the slot while the values above were set.
    refreshDefaultsButton();
    resize(560, 440);
}

std::optional<TEmailTemplateValues> TOptionsEmailTemplateForm::edit(const TEmailTemplateValues &values,
                                                                    TUserPrompts &prompts, QWidget *parent)
{
    TOptionsEmailTemplateForm form(values, prompts, parent);
    // Cancel gives no value, so the caller keeps its own values.
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return form.values();
}

QWidget *TOptionsEmailTemplateForm::templatePage(const QString &usage, QLineEdit *&title, QPlainTextEdit *&body,
                                                 const char *titleName, const char *bodyName)
{
    auto *page = new QWidget;
    auto *usageLabel = new QLabel(usage);
    usageLabel->setWordWrap(true);
    title = new QLineEdit;
    title->setObjectName(QLatin1String(titleName));
    body = new QPlainTextEdit;
    body->setObjectName(QLatin1String(bodyName));
    body->setLineWrapMode(QPlainTextEdit::NoWrap);
    body->setContextMenuPolicy(Qt::CustomContextMenu);
    QPlainTextEdit *editor = body;
    // Each editor's lambda holds that editor, so the menu acts on the body it was opened over.
    connect(body, &QPlainTextEdit::customContextMenuRequested, this, [this, editor](const QPoint &at) {
        // The request gives the point in viewport coordinates, hence the mapping through the
        // viewport to place the menu on screen.
        bodyMenu(editor)->exec(editor->viewport()->mapToGlobal(at));
    });
    auto *form = new QFormLayout;
    form->addRow(tr("Objet"), title);
    form->addRow(tr("Corps"), body);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(usageLabel);
    layout->addLayout(form);
    return page;
}

QWidget *TOptionsEmailTemplateForm::configurationPage()
{
    auto *page = new QWidget;
    const auto line = [](const char *name) {
        auto *edit = new QLineEdit;
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    m_server = line("zdsReminderServer");
    m_port = line("zdsReminderPort");
    m_user = line("zdsReminderUser");
    m_password = line("zdsReminderPassword");
    // Password echo only hides the characters; values still returns the password as typed.
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setToolTip(tr("Le mot de passe est conservé dans le trousseau du bureau"));
    m_useTls = new QCheckBox(tr("Utiliser le protocole TLS"));
    m_useTls->setObjectName(QStringLiteral("zdsReminderUseTLS"));
    m_senderName = line("zdsReminderName");
    m_senderEmail = line("zdsReminderEmail");
    m_copy = new QCheckBox(tr("Envoyer une copie des courriels à l'expéditeur"));
    m_copy->setObjectName(QStringLiteral("zdsReminderCopy"));
    m_certificate = line("zdsReminderCertificate");
    m_certificate->setToolTip(tr("Certificat (fichier PEM) d'un serveur au certificat auto-signé, seul accepté "
                                 "alors ; vide pour les autorités du système"));
    auto *choose = new QPushButton(QStringLiteral("..."));
    choose->setObjectName(QStringLiteral("btnReminderCertificate"));
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &TOptionsEmailTemplateForm::chooseCertificate);
    auto *certificate = new QHBoxLayout;
    certificate->addWidget(m_certificate);
    certificate->addWidget(choose);

    auto *form = new QFormLayout(page);
    form->addRow(tr("Serveur SMTP"), m_server);
    form->addRow(tr("Port"), m_port);
    form->addRow(tr("Utilisateur"), m_user);
    form->addRow(tr("Mot de passe"), m_password);
    // An empty label puts the check box in the field column, aligned with the edits.
    form->addRow(QString(), m_useTls);
    form->addRow(tr("Certificat du serveur"), certificate);
    form->addRow(tr("Nom de l'expéditeur"), m_senderName);
    form->addRow(tr("Courriel de l'expéditeur"), m_senderEmail);
    form->addRow(QString(), m_copy);
    return page;
}

TEmailTemplateValues TOptionsEmailTemplateForm::values() const
{
    TEmailTemplateValues v;
    v.simpleTitle = m_simpleTitle->text();
    v.simpleBody = TEmailTemplateRules::bodyLines(m_simpleBody->toPlainText());
    v.multipleTitle = m_multipleTitle->text();
    v.multipleBody = TEmailTemplateRules::bodyLines(m_multipleBody->toPlainText());
    // Server, port, sender address and certificate are trimmed, so " 587 " becomes "587", while
    // the user, the password and the sender name are kept as typed.
    v.server = m_server->text().trimmed();
    v.port = m_port->text().trimmed();
    v.user = m_user->text();
    v.password = m_password->text();
    v.useTls = m_useTls->isChecked();
    v.senderName = m_senderName->text();
    v.senderEmail = m_senderEmail->text().trimmed();
    v.copyToSender = m_copy->isChecked();
    v.certificate = m_certificate->text().trimmed();
    return v;
}

QMenu *TOptionsEmailTemplateForm::bodyMenu(QPlainTextEdit *body)
{
    // The previous menu is deleted first, so at most one body menu exists; it is rebuilt each time
    // so its commands match the current selection and clipboard.
    delete m_bodyMenu;
    m_bodyMenu = new QMenu(this);
    m_bodyMenu->setObjectName(QStringLiteral("mnpBody"));
    const bool selection = body->textCursor().hasSelection();
    // mimeData may be null, hence the check before hasText when Paste is enabled.
    const QMimeData *clipboard = QApplication::clipboard()->mimeData();
    QAction *cut = m_bodyMenu->addAction(tr("Couper"), body, &QPlainTextEdit::cut);
    cut->setEnabled(selection);
    m_bodyMenu->addAction(tr("Copier"), body, &QPlainTextEdit::copy)->setEnabled(selection);
    m_bodyMenu->addAction(tr("Coller"), body, &QPlainTextEdit::paste)->setEnabled(clipboard && clipboard->hasText());
    m_bodyMenu->addSeparator();
    m_bodyMenu->addAction(tr("Tout sélectionner"), body, &QPlainTextEdit::selectAll);
    m_bodyMenu->addSeparator();
    QMenu *fields = m_bodyMenu->addMenu(tr("Insérer un champ"));
    fields->setObjectName(QStringLiteral("mnpInsertField"));
    for (const QString &title : TReminders::fieldTitles()) {
        fields->addAction(title, body, [body, title] {
            // A title T is inserted at the cursor as {T}, and the focus returns to the editor once
            // the menu closes.
            body->insertPlainText(u'{' + title + u'}');
            body->setFocus();
        });
    }
    return m_bodyMenu;
}

void TOptionsEmailTemplateForm::refreshDefaultsButton()
{
    // Runs on every change to a title or a body, so the button is enabled as soon as
    // differsFromDefaults finds a difference.
    m_defaults->setEnabled(TEmailTemplateRules::differsFromDefaults(values()));
}

void TOptionsEmailTemplateForm::restoreDefaults()
{
    // withDefaultTemplates starts from the current values and only the four template widgets are
    // refilled, so the server settings typed so far stay as they are.
    const TEmailTemplateValues defaults = TEmailTemplateRules::withDefaultTemplates(values());
    m_simpleTitle->setText(defaults.simpleTitle);
    m_simpleBody->setPlainText(TEmailTemplateRules::bodyText(defaults.simpleBody));
    m_multipleTitle->setText(defaults.multipleTitle);
    m_multipleBody->setPlainText(TEmailTemplateRules::bodyText(defaults.multipleBody));
    // The setters already fire the refresh slot, but this last call makes the button reflect the
    // state once all four are filled.
    refreshDefaultsButton();
}

void TOptionsEmailTemplateForm::tlsToggled(bool on)
{
    // Unticking, or ticking while TLS is available, needs nothing; an empty tlsAvailable counts as
    // unavailable.
    if (!on || (tlsAvailable && tlsAvailable()))
        return;
    m_prompts.tell(TPromptKind::Warning,
                   tr("Cette option nécessite l'installation préalable de librairies complémentaires. Pour plus de "
                      "précisions, consultez l'aide en ligne du logiciel à la page \"Les fichiers\"."));
    // toggled is silenced while the box is turned back off, so no slot sees the reverted state.
    const QSignalBlocker quiet(m_useTls);
    m_useTls->setChecked(false);
}

void TOptionsEmailTemplateForm::chooseCertificate()
{
    const QString current = m_certificate->text().trimmed();
    // The file dialog starts in the folder of the certificate already entered, or at its default
    // when the field is empty; a cancelled choice leaves the field as it is.
    if (const std::optional<QString> file =
            m_prompts.chooseOpenFile(tr("Certificat du serveur SMTP"), tr("Certificat PEM (*.pem *.crt)|*.pem;*.crt"),
                                     current.isEmpty() ? QString() : QFileInfo(current).absolutePath()))
        m_certificate->setText(*file);
}

// Maps each field that check can name to its widget, so accept can focus it.
QWidget *TOptionsEmailTemplateForm::fieldWidget(Field field) const
{
    switch (field) {
    case Field::SimpleTitle: return m_simpleTitle;
    case Field::SimpleBody: return m_simpleBody;
    case Field::MultipleTitle: return m_multipleTitle;
    case Field::MultipleBody: return m_multipleBody;
    case Field::Server: return m_server;
    case Field::Port: return m_port;
    case Field::SenderName: return m_senderName;
    case Field::SenderEmail: return m_senderEmail;
    case Field::Certificate: return m_certificate;
    }
    return nullptr;
}

void TOptionsEmailTemplateForm::accept()
{
    if (const std::optional<TEmailTemplateRules::TTemplateFailure> failure = TEmailTemplateRules::check(values())) {
        m_prompts.tell(TPromptKind::Information, failure->message);
        QWidget *field = fieldWidget(failure->field);
        // Every tab is tested, so the one holding the field becomes current before the focus moves
        // there.
        for (int tab = 0; tab < m_tabs->count(); ++tab) {
            if (m_tabs->widget(tab)->isAncestorOf(field))
                m_tabs->setCurrentIndex(tab);
        }
        field->setFocus();
        // Returning without QDialog::accept keeps the dialog open, with the values as typed.
        return;
    }
    QDialog::accept();
}
