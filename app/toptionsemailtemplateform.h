#pragma once
// "Editer les modèles de courriel": the subject and body of the simple template (one loan due) and
// of the list template (several), with a menu that inserts the placeholders, and the mail server
// the reminders go through. It edits a copy of the values and hands them back on OK, once its
// checks passed; the options dialog keeps them until its own OK.
#include "temailtemplaterules.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TUserPrompts;

class TOptionsEmailTemplateForm : public QDialog
{
    Q_OBJECT
public:
    enum Tab
    {
        SimpleTemplate,
        ListTemplate,
        Configuration
    };

    TOptionsEmailTemplateForm(const TEmailTemplateValues &values, TUserPrompts &prompts, QWidget *parent = nullptr);

    // Opens the dialog; the values typed on OK.
    static std::optional<TEmailTemplateValues> edit(const TEmailTemplateValues &values, TUserPrompts &prompts,
                                                    QWidget *parent = nullptr);

    TEmailTemplateValues values() const;
    QTabWidget *tabs() const { return m_tabs; }
    // The popup menu of a body editor, its commands enabled for the editor's state.
    QMenu *bodyMenu(QPlainTextEdit *body);

    // Whether TLS can be offered; the program asks its libcurl (replaceable by tests).
    std::function<bool()> tlsAvailable;

    void accept() override;

private:
    QWidget *templatePage(const QString &usage, QLineEdit *&title, QPlainTextEdit *&body, const char *titleName,
                          const char *bodyName);
    QWidget *configurationPage();
    void refreshDefaultsButton();
    void restoreDefaults();
    void tlsToggled(bool on);
    void chooseCertificate();
    QWidget *fieldWidget(TEmailTemplateRules::Field field) const;

    TUserPrompts &m_prompts;
    QTabWidget *m_tabs = nullptr;
    QLineEdit *m_simpleTitle = nullptr;
    QPlainTextEdit *m_simpleBody = nullptr;
    QLineEdit *m_multipleTitle = nullptr;
    QPlainTextEdit *m_multipleBody = nullptr;
    QLineEdit *m_server = nullptr;
    QLineEdit *m_port = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    QCheckBox *m_useTls = nullptr;
    QLineEdit *m_senderName = nullptr;
    QLineEdit *m_senderEmail = nullptr;
    QCheckBox *m_copy = nullptr;
    QLineEdit *m_certificate = nullptr;
    QPushButton *m_defaults = nullptr;
    QMenu *m_bodyMenu = nullptr;
};
