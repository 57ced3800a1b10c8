#pragma once
// The keyword box of the movie editor, with the button that opens the keyword chooser.
#include "tpanelcontext.h"

#include <QFrame>

class QLineEdit;
class QToolButton;

class TKeywordsFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TKeywordsFrame(QWidget *parent = nullptr);

    void setContext(const TPanelContext &context);
    void setEditMode(bool on);
    void setText(const QString &text);
    QString text() const;

private:
    void chooseKeywords();

    TPanelContext m_context;
    QLineEdit *m_edit = nullptr;
    QToolButton *m_button = nullptr;
};
