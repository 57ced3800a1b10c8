/*
 * Builds an operator picker whose popup is a two-column tree with no header: column 0 holds the
 * symbol, column 1 its bold wording. Because the model column is 0, the shown text, currentText()
 * and findText() all work on symbols. setItemsScheme fills the rows from the scheme's operator
 * list, then selects the default symbol through setSymbol.
 */
#include "tcombocol.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>

TComboCol::TComboCol(QWidget *parent) : QComboBox(parent)
{
    auto *model = new QStandardItemModel(0, 2, this);
    setModel(model);
    auto *view = new QTreeView;
    view->setHeaderHidden(true);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setAllColumnsShowFocus(true);
    setView(view);
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->setMinimumWidth(220);
    setModelColumn(0);
    setToolTip(tr("Choisissez le style de comparaison"));
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void TComboCol::setItemsScheme(TSearchScheme scheme)
{
    m_scheme = scheme;
    // Old items are removed first, so a change of scheme never keeps the previous scheme's
    // operators.
    clear();
    for (const TSearchFields::TOperator &op : TSearchFields::operators(scheme))
        addOperator(QString::fromLatin1(op.symbol), QCoreApplication::translate("TComboCol", op.wording));
    setSymbol(TSearchFields::defaultOperator(scheme));
}

void TComboCol::addOperator(const QString &symbol, const QString &wording)
{
    auto *items = static_cast<QStandardItemModel *>(model());
    auto *wordingItem = new QStandardItem(wording);
    QFont bold = font();
    bold.setBold(true);
    wordingItem->setFont(bold);
    items->appendRow({new QStandardItem(symbol), wordingItem});
}

bool TComboCol::setSymbol(const QString &symbol)
{
    const int index = findText(symbol);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}
