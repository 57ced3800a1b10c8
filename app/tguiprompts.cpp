/*
 * Answers the logic's prompts with Qt widgets, all parented to the widget given at construction.
 * ask builds a message box and maps the clicked button back to an answer. The three progress calls
 * drive an optional status-bar gauge. busy keeps a nesting count so that nested long operations
 * share one wait cursor, and ask swaps that cursor for the arrow while a question is open. The
 * file choosers turn the program's "description|patterns" filters into Qt's form through qtFilter.
 */
#include "tguiprompts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>

namespace {
// A local tr, so the static members and free code translate in the TGuiPrompts context.
QString tr(const char *text)
{
    return QCoreApplication::translate("TGuiPrompts", text);
}
} // namespace

QString TGuiPrompts::title(TPromptKind kind)
{
    switch (kind) {
    case TPromptKind::Information: return tr("Information");
    case TPromptKind::Confirmation: return tr("Confirmation");
    case TPromptKind::Warning: return tr("Avertissement");
    case TPromptKind::Error: return tr("Erreur");
    }
    return QString();
}

TPromptAnswer TGuiPrompts::ask(TPromptKind kind, TPromptButtons buttons, const QString &text)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(title(kind));
    QString shown = text;
    // CRLF is replaced before a lone CR; otherwise "a\r\nb" would end up with two line breaks.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // French puts a space before "?", "!", ":" and ";"; a no-break one keeps the sign on the line
    // of its word when a long path makes the box wrap.
    static const QRegularExpression spaceBeforeSign(QStringLiteral(" (?=[?!:;])"));
    shown.replace(spaceBeforeSign, QString(QChar(0x00A0)));
    box.setText(shown);
    switch (kind) {
    case TPromptKind::Information: box.setIcon(QMessageBox::Information); break;
    case TPromptKind::Confirmation: box.setIcon(QMessageBox::Question); break;
    case TPromptKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case TPromptKind::Error: box.setIcon(QMessageBox::Critical); break;
    }
    QList<std::pair<QAbstractButton *, TPromptAnswer>> answers;
    // Each button is kept with its answer, so the clicked one can be mapped back after exec.
    const auto add = [&](const QString &caption, QMessageBox::ButtonRole role, TPromptAnswer answer) {
        answers.append({box.addButton(caption, role), answer});
    };
    switch (buttons) {
    case TPromptButtons::Ok:
        add(tr("OK"), QMessageBox::AcceptRole, TPromptAnswer::Ok);
        break;
    case TPromptButtons::YesNo:
        add(tr("&Oui"), QMessageBox::YesRole, TPromptAnswer::Yes);
        add(tr("&Non"), QMessageBox::NoRole, TPromptAnswer::No);
        break;
    case TPromptButtons::YesNoCancel:
        add(tr("&Oui"), QMessageBox::YesRole, TPromptAnswer::Yes);
        add(tr("&Non"), QMessageBox::NoRole, TPromptAnswer::No);
        add(tr("Annuler"), QMessageBox::RejectRole, TPromptAnswer::Cancel);
        break;
    case TPromptButtons::YesNoAll:
        add(tr("&Oui"), QMessageBox::YesRole, TPromptAnswer::Yes);
        add(tr("&Non"), QMessageBox::NoRole, TPromptAnswer::No);
        add(tr("&Tous"), QMessageBox::YesRole, TPromptAnswer::All);
        break;
    case TPromptButtons::YesNoAllNoToAll:
        add(tr("&Oui"), QMessageBox::YesRole, TPromptAnswer::Yes);
        add(tr("&Non"), QMessageBox::NoRole, TPromptAnswer::No);
        add(tr("Non pour tous"), QMessageBox::NoRole, TPromptAnswer::NoToAll);
        add(tr("Oui pour tous"), QMessageBox::YesRole, TPromptAnswer::All);
        break;
    case TPromptButtons::YesNoCancelAll:
        add(tr("&Oui"), QMessageBox::YesRole, TPromptAnswer::Yes);
        add(tr("&Non"), QMessageBox::NoRole, TPromptAnswer::No);
        add(tr("Annuler"), QMessageBox::RejectRole, TPromptAnswer::Cancel);
        add(tr("&Tous"), QMessageBox::YesRole, TPromptAnswer::All);
        break;
    }
    // The first button added (OK or Oui) is the default, so Enter gives the positive answer.
    box.setDefaultButton(qobject_cast<QPushButton *>(answers.first().first));
    // In these sets Escape means Non, the second button; the Ok and Cancel sets leave Escape to
    // QMessageBox's own choice among the roles.
    if (buttons == TPromptButtons::YesNo || buttons == TPromptButtons::YesNoAll
        || buttons == TPromptButtons::YesNoAllNoToAll)
        box.setEscapeButton(answers.at(1).first);
    // A question asked in the middle of a long operation is answered with the normal cursor.
    if (m_busyDepth > 0)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    if (m_busyDepth > 0)
        QApplication::restoreOverrideCursor();
    for (const auto &[button, answer] : answers) {
        if (box.clickedButton() == button)
            return answer;
    }
    // The box closed without any recorded button being clicked: Ok gives Ok, a set with a Cancel
    // button gives Cancel, and the others give No.
    return buttons == TPromptButtons::Ok ? TPromptAnswer::Ok
           : buttons == TPromptButtons::YesNoCancel || buttons == TPromptButtons::YesNoCancelAll ? TPromptAnswer::Cancel
                                                    : TPromptAnswer::No;
}

void TGuiPrompts::progressStart(const QString &caption, int minimum, int maximum)
{
    // Without a gauge, all three progress calls do nothing.
    if (!m_bar)
        return;
    // Qt replaces %p with the percentage, so "Export" at 30 in a range of 0..60 shows "Export
    // 50%".
    m_bar->setFormat(caption + QStringLiteral(" %p%"));
    m_bar->setRange(minimum, maximum);
    m_bar->setValue(minimum);
    m_bar->show();
    m_lastPaint.start();
}

void TGuiPrompts::progressStep(int position)
{
    if (!m_bar)
        return;
    // Painting every step would cost more than the work on large databases.
    if (m_lastPaint.isValid() && m_lastPaint.elapsed() < 50 && position < m_bar->maximum())
        return;
    // A position is painted when 50 ms have passed since the last paint or when it reaches the
    // maximum, so the last step always shows; with a step every 10 ms, about one in five is
    // painted.
    m_bar->setValue(position);
    m_lastPaint.restart();
    // Events are processed so the gauge repaints, but user input is excluded, so clicks and keys
    // are not handled in the middle of the work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TGuiPrompts::progressEnd()
{
    if (m_bar)
        m_bar->hide();
}

std::optional<QString> TGuiPrompts::chooseFolder(const QString &prompt, const QString &startFolder)
{
    QString caption = prompt;
    // The prompt may carry line breaks meant for a message box, but the folder dialog's title is a
    // single line.
    caption.replace(QLatin1String("\r\n"), QLatin1String(" "));
    const QString folder = QFileDialog::getExistingDirectory(m_parent, caption, startFolder);
    // An empty result means the user cancelled.
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

// Entries are read in pairs, and an odd trailing description is dropped. For example, "Images
// (*.jpg)|*.JPG;*.png" gives "Images (*.JPG *.jpg *.png)": the upper-case pattern gains a
// lower-case copy, "*.png" is already lower case, and the description loses its own bracketed list
// so the patterns are not shown twice.
QString TGuiPrompts::qtFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
        QStringList patterns;
        for (const QString &pattern : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            patterns.append(pattern.trimmed());
            if (pattern.trimmed().toLower() != pattern.trimmed())
                patterns.append(pattern.trimmed().toLower());
        }
        const qsizetype paren = description.indexOf(QLatin1Char('('));
        if (paren >= 0)
            description = description.left(paren).trimmed();
        filters.append(description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<QString> TGuiPrompts::chooseOpenFile(const QString &title, const QString &filter,
                                                   const QString &startFolder)
{
    const QString file = QFileDialog::getOpenFileName(m_parent, title, startFolder, qtFilter(filter));
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

std::optional<QString> TGuiPrompts::chooseSaveFile(const QString &title, const QString &filter,
                                                   const QString &startFolder, TReplaceCheck check)
{
    // The dialog asks nothing about an existing file: the name it gives may still take an
    // extension, and the question is asked once, about the file that will be written.
    QString file = QFileDialog::getSaveFileName(m_parent, title, startFolder, qtFilter(filter), nullptr,
                                                QFileDialog::DontConfirmOverwrite);
    if (file.isEmpty())
        return std::nullopt;
    // The default extension of the filter is added to a name typed without one.
    const QStringList parts = filter.split(QLatin1Char('|'));
    if (parts.size() >= 2 && QFileInfo(file).suffix().isEmpty()) {
        // Only the first pattern of the first filter counts, whichever filter was picked: with
        // "*.csv;*.txt", the name "liste" becomes "liste.csv".
        const QString pattern = parts.at(1).section(QLatin1Char(';'), 0, 0).trimmed();
        if (pattern.startsWith(QLatin1String("*.")))
            file += pattern.mid(1);
    }
    // With any other TReplaceCheck, no question is asked here; answering Non returns nullopt, just
    // as a cancel does.
    if (check == TReplaceCheck::Here && QFileInfo::exists(file)
        && ask(TPromptKind::Confirmation, TPromptButtons::YesNo,
               tr("Le fichier %1 existe déjà, souhaitez-vous le remplacer ?")
                   .arg(QDir::toNativeSeparators(file)))
               != TPromptAnswer::Yes)
        return std::nullopt;
    return file;
}

std::optional<QString> TGuiPrompts::inputText(const QString &title, const QString &prompt, const QString &initial,
                                              bool password)
{
    bool ok = false;
    const QString text = QInputDialog::getText(m_parent, title, prompt,
                                               password ? QLineEdit::Password : QLineEdit::Normal, initial, &ok);
    // ok is false on cancel; an accepted empty text comes back as an empty string, not nullopt.
    if (!ok)
        return std::nullopt;
    return text;
}

void TGuiPrompts::busy(bool on)
{
    if (on) {
        // Only the first call sets the wait cursor, and only the call that brings the count back
        // to zero restores it; an extra "off" at zero is ignored.
        if (m_busyDepth++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (m_busyDepth > 0 && --m_busyDepth == 0) {
        QApplication::restoreOverrideCursor();
    }
}

void TGuiPrompts::beep()
{
    QApplication::beep();
}
