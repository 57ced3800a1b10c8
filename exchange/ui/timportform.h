#pragma once
// The import wizard: how the lines of a text file are cut into columns (delimited or fixed width,
// with the ruler), then which column feeds which field, with a preview of the file throughout.
// One wizard serves every import of a run and keeps its settings from one to the next.
#include "ttextimport.h"

#include <QDialog>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class TRulerHeader;
class TUserPrompts;

class TImportForm : public QDialog
{
    Q_OBJECT
public:
    // The preview shows at most this many lines: the rows themselves are made from every line.
    static constexpr int previewLines = 500;

    TImportForm(TUserPrompts &prompts, QWidget *parent = nullptr);

    struct Result
    {
        QList<QStringList> rows;
        QString multiValueSeparator;
    };
    // Loads the file, shows the wizard, and on "Terminer" gives one row per line from the first
    // line to import; nothing on "Annuler".
    std::optional<Result> RunImportWizard(const QString &path, const QStringList &titles);

    int step() const { return m_step; }
    const TImportSettings &settings() const { return m_settings; }
    // The step-3 rows for every line (what "Terminer" hands back).
    QList<QStringList> rows() const;

private:
    void buildPanels();
    void start(const QStringList &lines, const QStringList &titles);
    void showStep(int step);
    void next();
    void previous();
    void readPanels();
    void fillPanels();
    void rebuildPreview();
    void fillColumnList();
    void mapSelectedField(int column);
    void loadProfile();
    void saveProfile();
    void setProfileMode(bool save);
    void splitColumn(int column, int characters);
    void mergeColumn(int column);
    QStringList previewColumns(const QString &line) const;
    // The widths found in the file from the first line to import; remembered for that first line.
    QList<int> detectedWidths();
    // Runs the work on a thread of its own while the window's events go on (the user's input held
    // back, the busy cursor shown) and the gauge follows `done` out of `total`. The work touches
    // nothing of the window.
    void runAside(const QString &caption, qint64 total, const std::function<void(std::atomic<qint64> &done)> &work);

    TUserPrompts &m_prompts;
    TImportSettings m_settings;
    QStringList m_lines;
    QStringList m_titles;
    int m_longest = 0;
    QList<int> m_detected;
    int m_detectedFrom = 0;
    QString m_caption;
    int m_step = 0;
    bool m_filling = false;
    bool m_saveMode = false;

    QStackedWidget *m_panels = nullptr;
    QRadioButton *m_delimited = nullptr;
    QRadioButton *m_fixed = nullptr;
    QSpinBox *m_firstLine = nullptr;
    QCheckBox *m_semicolon = nullptr;
    QCheckBox *m_tab = nullptr;
    QCheckBox *m_comma = nullptr;
    QCheckBox *m_space = nullptr;
    QCheckBox *m_other = nullptr;
    QLineEdit *m_otherCharacter = nullptr;
    QComboBox *m_indicator = nullptr;
    QCheckBox *m_ignore = nullptr;
    QLineEdit *m_multiValue = nullptr;
    QLineEdit *m_fixedMultiValue = nullptr;
    QListWidget *m_fields = nullptr;
    QListWidget *m_columns = nullptr;
    QTableWidget *m_preview = nullptr;
    TRulerHeader *m_ruler = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_finish = nullptr;
    QToolButton *m_profile = nullptr;
};
