#pragma once
// The installer's wizard: licence, destination, menu folder, options, summary, the installation
// with its progress, and the finish or error page. The engine TSetup does the work.
#include "tsetup.h"
#include "twizardwindow.h"

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QTextEdit;

class TInstallWindow : public TWizardWindow
{
    Q_OBJECT
public:
    enum Page { Licence = 0, Location = 1, MenuFolder = 2, Options = 3, Summary = 4, Progress = 5, Finish = 6, Error = 7 };

    // `archive` stays open while the window lives; `installerPath` is the installer's own file.
    TInstallWindow(const TProductArchive &archive, const TInstallFolders &folders, const QString &installerPath,
                   QWidget *parent = nullptr);
    // The checks of the first start, then the licence page or the error page. False when the
    // user chose not to go on.
    bool start();
    const TSetup &setup() const { return m_setup; }

    // Whether the installer runs as root: the program it installed is then never started from it
    // (a desktop program run as root would write root's files into the user's folders).
    std::function<bool()> runningAsRoot;
    // Starts the installed program in its folder ("Run" on the finish page).
    std::function<void(const QString &program, const QString &folder)> startProgram;

protected:
    void fillPage(int number) override;
    void nextPressed() override;
    void backPressed() override;
    bool mayCloseSilently() const override;
    void updateButtons() override;

private:
    QWidget *buildLicencePage();
    QWidget *buildLocationPage();
    QWidget *buildMenuPage();
    QWidget *buildOptionsPage();
    QWidget *buildSummaryPage();
    QWidget *buildFinishPage();
    // The licence page's Next: the running product, then the previous installation; false to stay.
    bool acceptLicence();
    void runInstallation();
    void finish();
    TSetupChoices choices() const;
    QString productText() const;

    TSetup m_setup;
    QString m_sourceFolder;
    QTextEdit *m_licence = nullptr;
    QRadioButton *m_accept = nullptr;
    QRadioButton *m_refuse = nullptr;
    QLineEdit *m_destination = nullptr;
    QPushButton *m_browse = nullptr;
    QLabel *m_previous = nullptr;
    QLabel *m_required = nullptr;
    QLabel *m_available = nullptr;
    QLineEdit *m_menuName = nullptr;
    QListWidget *m_menuFolders = nullptr;
    QCheckBox *m_noMenu = nullptr;
    QCheckBox *m_desktopIcon = nullptr;
    QCheckBox *m_quickLaunch = nullptr;
    QLabel *m_maintenance = nullptr;
    QCheckBox *m_backup = nullptr;
    QPlainTextEdit *m_summary = nullptr;
    QLabel *m_finishText = nullptr;
    QCheckBox *m_run = nullptr;
    QCheckBox *m_viewNews = nullptr;
    bool m_done = false;
};
