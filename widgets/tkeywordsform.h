#pragma once
// "Sélection des mots clés": the keyword text of a movie and, in a check list that unfolds below
// it, every keyword of the movie database; ticking or unticking a word changes the text.
#include "tgradientdialog.h"
#include "tpanelcontext.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QToolButton;

class TKeywordsForm : public TGradientDialog
{
    Q_OBJECT
public:
    static constexpr int FoldedHeight = 151;
    static constexpr int UnfoldedHeight = 275;

    explicit TKeywordsForm(const TPanelContext &context, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    // The words of the check list (every keyword of the database).
    void setKeywords(const QStringList &keywords);

    bool isUnfolded() const { return m_unfolded; }
    void setUnfolded(bool on);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void itemChanged(QListWidgetItem *item);
    void checkWordsOfText();

    TPanelContext m_context;
    QLineEdit *m_text = nullptr;
    QToolButton *m_unfold = nullptr;
    QListWidget *m_list = nullptr;
    bool m_unfolded = false;
};
