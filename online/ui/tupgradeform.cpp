/*
 * Implements the upgrade window that an upgrade drives through the TUpgradeProgress calls. Most
 * calls run pending events at once, so the label and bar repaint and the abort button answers
 * between the upgrade's steps. A click on "Interrompre" only sets a flag that abortRequested
 * returns; showWindow clears it for each new run.
 */
#include "tupgradeform.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

TUpgradeForm::TUpgradeForm(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TUpgradeForm"));
    auto *layout = new QVBoxLayout(this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("pgbUpgrade"));
    m_bar->setTextVisible(false);
    m_abort = new QPushButton(tr("Interrompre"), this);
    m_abort->setObjectName(QStringLiteral("btnAbort"));
    layout->addWidget(m_status);
    layout->addWidget(m_bar);
    layout->addWidget(m_abort, 0, Qt::AlignHCenter);
    setMinimumWidth(400);
    connect(m_abort, &QPushButton::clicked, this, &TUpgradeForm::requestAbort);
}

void TUpgradeForm::showWindow(const QString &caption)
{
    setWindowTitle(caption);
    m_abortRequested = false;
    m_abort->setEnabled(true);
    adjustSize();
    // Centres the window on the primary screen's available area; adjustSize comes first so that
    // rect() is already the final size.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    QApplication::processEvents();
}

void TUpgradeForm::closeWindow()
{
    hide();
}

void TUpgradeForm::setStatus(const QString &text)
{
    m_status->setText(text);
    QApplication::processEvents();
}

void TUpgradeForm::setRange(int minimum, int maximum)
{
    // A maximum below the minimum is raised to it, so (5, 2) gives the range 5..5.
    m_bar->setRange(minimum, std::max(minimum, maximum));
}

void TUpgradeForm::setPosition(int position)
{
    m_bar->setValue(position);
    QApplication::processEvents();
}

bool TUpgradeForm::abortRequested()
{
    QApplication::processEvents();
    return m_abortRequested;
}

void TUpgradeForm::pause(std::chrono::milliseconds duration)
{
    const QDeadlineTimer deadline(duration);
    // Events are handled in slices of at most 20 ms with 10 ms sleeps in between, so the window
    // keeps answering during the wait.
    while (!deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

void TUpgradeForm::requestAbort()
{
    // The transfer under way sees the request at its next progress event and stops.
    m_abortRequested = true;
    m_abort->setEnabled(false);
    QApplication::processEvents();
}
