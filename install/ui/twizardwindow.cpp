/*
 * Builds the frame shared by both wizards and the page mechanics their subclasses drive. Pages are
 * registered by number with addPage; showPage records the number, lets the subclass fill the page,
 * raises it in the stack and asks the subclass to set the buttons. Next, the action button and
 * Finish all lead to nextPressed, so the subclass tells them apart by currentPage(). The progress
 * and error pages keep their status, bar and error widgets here, and runSteps and showErrorPage
 * use those widgets, so each page must be built before its method is called.
 */
#include "twizardwindow.h"

#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The messages break their lines with "\r"; a message box wants "\n".
QString shown(const QString &text)
{
    QString lines = text;
    // "\r\n" is replaced before the lone "\r", so a Windows line end becomes one line break rather
    // than two.
    return lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

TWizardWindow::TWizardWindow(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *header = new QFrame;
    header->setAutoFillBackground(true);
    header->setBackgroundRole(QPalette::Base);
    auto *headerLayout = new QVBoxLayout(header);
    m_title = new QLabel;
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_subtitle = new QLabel;
    m_subtitle->setIndent(12);
    headerLayout->addWidget(m_title);
    headerLayout->addWidget(m_subtitle);
    layout->addWidget(header);

    m_pages = new QStackedWidget;
    // Stretch factor 1 gives the pages all the height left over by the header and the button row.
    layout->addWidget(m_pages, 1);

    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);
    auto *bottom = new QHBoxLayout;
    m_footer = new QLabel;
    m_footer->setEnabled(false);
    bottom->addWidget(m_footer);
    bottom->addStretch();
    const auto button = [&](const QString &text, const char *name) {
        auto *b = new QPushButton(text);
        b->setObjectName(QLatin1String(name));
        bottom->addWidget(b);
        return b;
    };
    m_back = button(tr("< Back"), "btnBackScreen");
    m_next = button(tr("Next >"), "btnNextScreen");
    m_action = button(tr("Install"), "btnInstall");
    m_finish = button(tr("Finish"), "btnFinish");
    m_cancel = button(tr("Cancel"), "btnCancel");
    layout->addLayout(bottom);
    m_next->setDefault(true);

    connect(m_back, &QPushButton::clicked, this, [this] { backPressed(); });
    // The three forward buttons share one handler, and nextPressed decides what to do from the
    // page shown.
    for (QPushButton *forward : {m_next, m_action, m_finish})
        connect(forward, &QPushButton::clicked, this, [this] { nextPressed(); });
    // Cancel does not quit directly: close() raises closeEvent, where the cancel question is
    // asked.
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
    resize(560, 420);
}

QWidget *TWizardWindow::buildProgressPage(const QString &inProgress)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(inProgress));
    layout->addWidget(new QLabel(tr("Current status :")));
    m_status = new QLabel;
    m_progress = new QProgressBar;
    layout->addWidget(m_status);
    layout->addWidget(m_progress);
    layout->addStretch();
    return page;
}

QWidget *TWizardWindow::buildErrorPage(const QString &introduction)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(introduction));
    m_errors = new QPlainTextEdit;
    m_errors->setObjectName(QStringLiteral("memErrors"));
    m_errors->setReadOnly(true);
    layout->addWidget(m_errors, 1);
    return page;
}

bool TWizardWindow::runSteps(int steps, const std::function<bool(const StepReport &)> &work)
{
    // The bar's maximum is the step count, so a work that reports value == steps shows a full bar.
    m_progress->setRange(0, steps);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = work([this](int value, const QString &text) {
        m_progress->setValue(value);
        m_status->setText(text);
        // Repaints the status and the bar between steps while keyboard and mouse input are held
        // back, so no button reacts during the work.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    QApplication::restoreOverrideCursor();
    return ok;
}

void TWizardWindow::showErrorPage(int number, const QStringList &errors)
{
    m_errors->setPlainText(errors.join(QLatin1Char('\n')));
    showPage(number);
}

void TWizardWindow::warning(const QString &title, const QString &text)
{
    // No parent widget, since this is shown before any window exists.
    QMessageBox::warning(nullptr, title, shown(text));
}

void TWizardWindow::addPage(int number, QWidget *page)
{
    m_pageByNumber.insert(number, page);
    m_pages->addWidget(page);
}

void TWizardWindow::showPage(int number)
{
    // Set before fillPage and updateButtons so that both see the page being shown.
    m_current = number;
    fillPage(number);
    m_pages->setCurrentWidget(m_pageByNumber.value(number));
    updateButtons();
}

void TWizardWindow::setHeader(const QString &title, const QString &subtitle)
{
    m_title->setText(title);
    m_subtitle->setText(subtitle);
}

void TWizardWindow::setFooter(const QString &text)
{
    m_footer->setText(text);
}

void TWizardWindow::setActionText(const QString &text, const QString &objectName)
{
    m_action->setText(text);
    m_action->setObjectName(objectName);
}

void TWizardWindow::closeEvent(QCloseEvent *event)
{
    // m_closing is set only after a Yes, so the close that follows passes without a second
    // question; mayCloseSilently lets a finished wizard close at once.
    if (m_closing || mayCloseSilently()) {
        event->accept();
        return;
    }
    // While Cancel is disabled, every close, including the window's own close button, is refused
    // without a question.
    if (!m_cancel->isEnabled() || !askYesNo(m_cancelQuestion)) {
        event->ignore();
        return;
    }
    m_closing = true;
    event->accept();
}

bool TWizardWindow::askYesNo(const QString &text, bool warning)
{
    // Parented to the window so it stays over it; the Yes and No texts go through tr to follow the
    // program's translation.
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Question, windowTitle(), shown(text),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.button(QMessageBox::Yes)->setText(tr("Yes"));
    box.button(QMessageBox::No)->setText(tr("No"));
    return box.exec() == QMessageBox::Yes;
}

void TWizardWindow::inform(const QString &text)
{
    QMessageBox::information(this, windowTitle(), shown(text));
}

void TWizardWindow::informRunning(const TProductIdentity &product, const QString &text)
{
    QString shownText = text;
    // The caution is appended only for a product whose kind is 3; inform turns its "\r" breaks
    // into newlines.
    if (product.kind == 3)
        shownText += tr("\rCaution : This problem can occurs also if the scheduling module is active (as launcher or service).\rTo stop it, launch the software and disable this module in the options window (scheduling tab) then close the software.");
    inform(shownText);
}
