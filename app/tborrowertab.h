#pragma once
// The borrowers' tab: the borrower list and its panel, the loans of the selected borrowers below
// the panel with their own commands, and the borrower commands (adding, deleting, closing their
// loans).
#include "tcataloguetab.h"

class TRecordPanel;

class TBorrowerTab : public TCatalogueTab
{
    Q_OBJECT
public:
    explicit TBorrowerTab(TMain &window);

    QWidget *build() override;
    TGrid &grid() override;
    QStringList connectActions() override;
    void refreshActions(const TCatalogueCounts &counts, const TMainRules::TPermissions &allowed) override;
    void showRecords() override;
    void retranslate() override;

protected:
    void openRecord(TGrid &grid) override;

private:
    TRecordPanel *m_panel = nullptr;
};
