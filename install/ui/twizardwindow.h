#pragma once
// The frame shared by the installer's and the uninstaller's wizards: a header with its two lines
// and the product's icon, the pages, a footer naming the product, and the buttons Back, Next,
// Install (or Uninstall), Finish and Cancel. Closing before the work is done asks first.
#include "tproductidentity.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

class TWizardWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TWizardWindow(QWidget *parent = nullptr);

    // A warning before any window is shown (the program then ends).
    static void warning(const QString &title, const QString &text);

    int currentPage() const { return m_current; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *nextButton() const { return m_next; }
    QPushButton *actionButton() const { return m_action; }
    QPushButton *finishButton() const { return m_finish; }
    QPushButton *cancelButton() const { return m_cancel; }

protected:
    // Adds a page under its number; the numbers are those the two programs use for their pages.
    void addPage(int number, QWidget *page);
    // Shows a page: its header lines, then the page; the buttons follow the rules of the wizard.
    void showPage(int number);
    void setHeader(const QString &title, const QString &subtitle);
    void setFooter(const QString &text);
    void setActionText(const QString &text, const QString &objectName);
    // The question Cancel asks; the window closes when it is answered Yes.
    void setCancelQuestion(const QString &question) { m_cancelQuestion = question; }
    // Called when the page number is shown, after its header was set.
    virtual void fillPage(int number) = 0;
    virtual void nextPressed() = 0;
    virtual void backPressed() = 0;
    // Whether the work has ended (the window then closes without a question).
    virtual bool mayCloseSilently() const = 0;
    // The rules of the buttons for the shown page.
    virtual void updateButtons() = 0;
    void closeEvent(QCloseEvent *event) override;

    // The progress page (its first line says what is in progress) and the error page (its first
    // line introduces the problems); both programs have them.
    QWidget *buildProgressPage(const QString &inProgress);
    QWidget *buildErrorPage(const QString &introduction);
    using StepReport = std::function<void(int value, const QString &text)>;
    // Runs the work of the progress page with the hourglass, the bar going from 0 to `steps`
    // and the step's text shown; the window keeps painting meanwhile.
    bool runSteps(int steps, const std::function<bool(const StepReport &)> &work);
    // Shows the error page with the problems found.
    void showErrorPage(int number, const QStringList &errors);

    // Asks a question with Yes and No (the window's own texts); true for Yes.
    bool askYesNo(const QString &text, bool warning = false);
    void inform(const QString &text);
    // Tells that the product runs; the scheduling program adds how to stop its module.
    void informRunning(const TProductIdentity &product, const QString &text);

private:
    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
    QLabel *m_footer = nullptr;
    QStackedWidget *m_pages = nullptr;
    QHash<int, QWidget *> m_pageByNumber;
    QPushButton *m_back = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_action = nullptr;
    QPushButton *m_finish = nullptr;
    QPushButton *m_cancel = nullptr;
    QString m_cancelQuestion;
    QLabel *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
    QPlainTextEdit *m_errors = nullptr;
    int m_current = -1;
    bool m_closing = false;
};
