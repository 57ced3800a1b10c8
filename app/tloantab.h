#pragma once
// The loans' tab: the loan list and its panel, and the loan commands (lending, changing, closing,
// deleting).
#include "tcataloguetab.h"

class TRecordPanel;

class TLoanTab : public TCatalogueTab
{
    Q_OBJECT
public:
    explicit TLoanTab(TMain &window);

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
