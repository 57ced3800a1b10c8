#pragma once
// "Ajout d'un lien" / "Modification d'un lien": one link of a movie with its kind (web address,
// file or folder), a button that opens it and one that selects a file or folder. The link is
// checked against its kind when the form closes with OK.
#include "tgradientdialog.h"
#include "tlinktype.h"
#include "tpanelcontext.h"

class QLineEdit;
class QRadioButton;
class QToolButton;

class TLinkForm : public TGradientDialog
{
    Q_OBJECT
public:
    explicit TLinkForm(const TPanelContext &context, QWidget *parent = nullptr);

    void setLink(const QString &link, TLinkType kind);
    QString link() const;
    TLinkType kind() const;

    // The picture of a link kind, shown on the buttons that open links.
    static QIcon kindIcon(TLinkType kind);

    void accept() override;

private:
    void kindChanged();
    void selectTarget();
    void openLink();
    QString programFolder() const;
    bool relativeStorage() const;
    void warn(const QString &text);

    TPanelContext m_context;
    QRadioButton *m_url = nullptr;
    QRadioButton *m_file = nullptr;
    QRadioButton *m_folder = nullptr;
    QLineEdit *m_link = nullptr;
    QToolButton *m_open = nullptr;
    QToolButton *m_select = nullptr;
};
