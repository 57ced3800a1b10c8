#pragma once
// The uninstaller's wizard: the confirmation, the removal with its progress, and the finish page
// (with "View report" when something could not be removed) or the error page. The engine
// TUninstall does the work; Finish starts the script that removes the uninstaller itself.
#include "tuninstall.h"
#include "twizardwindow.h"

class QCheckBox;
class QLabel;

class TUninstallWindow : public TWizardWindow
{
    Q_OBJECT
public:
    enum Page { Progress = 5, Finish = 6, Error = 7, Confirmation = 8 };

    TUninstallWindow(const TProductIdentity &product, const TInstallFolders &folders, const QString &uninstallerPath,
                     QWidget *parent = nullptr);
    // The checks of the first start and the reading of the log, then the confirmation or the
    // error page. False when the user chose not to go on.
    bool start();
    const TUninstall &engine() const { return m_engine; }

protected:
    void fillPage(int number) override;
    void nextPressed() override;
    void backPressed() override {}
    bool mayCloseSilently() const override;
    void updateButtons() override;

private:
    void runUninstallation();
    void finish();

    TProductIdentity m_product;
    TUninstall m_engine;
    QLabel *m_confirmation = nullptr;
    QCheckBox *m_keep = nullptr;
    QLabel *m_warnings = nullptr;
    QPushButton *m_viewReport = nullptr;
    bool m_done = false;
};
