#pragma once
// The operator picker of a search criterion ("Choisissez le style de comparaison"): each item
// shows its symbol and, in a second bold column, its wording. The items follow the scheme; the
// search reads the symbol shown.
#include "tsearchfields.h"

#include <QComboBox>

class TComboCol : public QComboBox
{
    Q_OBJECT
public:
    explicit TComboCol(QWidget *parent = nullptr);

    TSearchScheme itemsScheme() const { return m_scheme; }
    // Fills the items of the scheme and shows its default operator (isCustom: no items; the
    // caller adds them with addOperator).
    void setItemsScheme(TSearchScheme scheme);
    void addOperator(const QString &symbol, const QString &wording);
    QString symbol() const { return currentText(); }
    // Shows that symbol; false when the picker does not offer it.
    bool setSymbol(const QString &symbol);

private:
    TSearchScheme m_scheme = TSearchScheme::Custom;
};
