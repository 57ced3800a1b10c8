#pragma once
// The HTML template editor: the template with its HTML coloured, the default template put back on
// demand, the result shown in the default browser, and wrapping commands for the selected text.
#include "texportsettings.h"

#include <QDialog>
#include <QStringList>

#include <optional>

class QPlainTextEdit;
class QPushButton;

class TTemplateForm : public QDialog
{
    Q_OBJECT
public:
    explicit TTemplateForm(QWidget *parent = nullptr);
    ~TTemplateForm() override;

    // The edited lines on OK, nothing on Cancel.
    std::optional<QStringList> edit(const QStringList &entries, bool fieldNames,
                                    TExportSettings::Presentation presentation, const QStringList &lines);

    QPlainTextEdit *editor() const { return m_editor; }
    // Wraps the selection in the two texts (nothing without a selection).
    void wrapSelection(const QString &before, const QString &after);
    // "#RRGGBB" in place of the selection.
    void insertColour(const QColor &colour);
    void showResult();

private:
    void refreshButtons();

    QPlainTextEdit *m_editor = nullptr;
    QPushButton *m_default = nullptr;
    QStringList m_defaultTemplate;
    QString m_preview;
};
