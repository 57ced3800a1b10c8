#pragma once
// "Attention": a search result exists already; the user chooses a new search, to complete the
// result or to refine it, or cancels.
#include "tsearchevaluator.h"

#include <QDialog>

#include <optional>

class QRadioButton;

class TSearchExistsForm : public QDialog
{
    Q_OBJECT
public:
    explicit TSearchExistsForm(QWidget *parent = nullptr);

    TSearchType choice() const;
    void setChoice(TSearchType type);

    // Asks the question: the operation chosen, or nothing on Cancel.
    static std::optional<TSearchType> ask(QWidget *parent);

private:
    QRadioButton *m_new = nullptr;
    QRadioButton *m_complete = nullptr;
    QRadioButton *m_refine = nullptr;
};
