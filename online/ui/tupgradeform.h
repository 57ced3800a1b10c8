#pragma once
// The window of an upgrade: a tool window centred on the screen without border icons, with the
// status line, the progress bar and the button "Interrompre", which asks the upgrade to stop.
#include "tupgradeprogress.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class TUpgradeForm : public QDialog, public TUpgradeProgress
{
    Q_OBJECT
public:
    explicit TUpgradeForm(QWidget *parent = nullptr);

    void showWindow(const QString &caption) override;
    void closeWindow() override;
    void setStatus(const QString &text) override;
    void setRange(int minimum, int maximum) override;
    void setPosition(int position) override;
    bool abortRequested() override;
    void pause(std::chrono::milliseconds duration) override;

    QPushButton *abortButton() const { return m_abort; }

protected:
    // Escape and the window's close do not end an upgrade: only "Interrompre" asks it to stop.
    void reject() override {}

private:
    void requestAbort();

    QLabel *m_status = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_abort = nullptr;
    bool m_abortRequested = false;
};
