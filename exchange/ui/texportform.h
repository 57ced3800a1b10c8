#pragma once
// The export dialog: the type (delimited text, XML, HTML), the fields and their order, the
// separators, the HTML presentation and pictures, export profiles, and the export itself into a
// file or onto the clipboard. One dialog serves every export of a run: it keeps the clipboard
// choice and the HTML template, every other setting taking its opening value at each showing.
#include "texportfields.h"
#include "texportsettings.h"
#include "texportsource.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QToolButton;
class QWidget;
class TTemplateForm;
class TUserPrompts;

class TExportForm : public QDialog
{
    Q_OBJECT
public:
    TExportForm(TUserPrompts &prompts, QWidget *parent = nullptr);

    // Shows the dialog for the records; on "Exporter..." runs the export. `filterActive` enables
    // "Tenir compte du filtrage" (the quick filter holds a text).
    void run(const TExportSource &source, bool filterActive);

    // The dialog's settings as they stand (for a profile, or the export).
    TExportSettings currentSettings() const;
    // The checks of "Exporter...": the first failure's message, or an empty text.
    QString check() const;
    // The hint of the size track bar for a position.
    static QString sizeHint(int position);

    // Test hooks: the selected entries, and a change of the type as a click would make it.
    QStringList selectedEntries() const;
    void selectType(TExportType type);
    void addEntries(const QStringList &titles);

protected:
    void accept() override;

private:
    void build();
    void reset();
    void applySettings(const TExportSettings &settings);
    void typeChanged();
    void refreshButtons();
    void fieldsChanged();
    void rebuildTemplate();
    void moveSelected(int direction);
    void addSelected();
    void removeSelected();
    void addAll();
    void removeAll();
    void addCustomSeparator();
    void editTemplate();
    void loadProfile();
    void saveProfile();
    void setProfileMode(bool save);
    std::optional<QString> chooseTarget();
    bool exportTo(const QString &path);

    TUserPrompts &m_prompts;
    TExportSource m_source;
    QStringList m_titles;
    QStringList m_template;
    bool m_templateEdited = false;
    bool m_loadingProfile = false;
    bool m_saveMode = false;
    QString m_profilePath;
    QString m_defaultFolder;
    TTemplateForm *m_templateForm = nullptr;

    QRadioButton *m_csv = nullptr;
    QRadioButton *m_xml = nullptr;
    QRadioButton *m_html = nullptr;
    QRadioButton *m_separators[5] = {};
    QLineEdit *m_otherSeparator = nullptr;
    QLineEdit *m_multiValue = nullptr;
    QLineEdit *m_lineBreak = nullptr;
    QCheckBox *m_header = nullptr;
    QCheckBox *m_clipboard = nullptr;
    QCheckBox *m_descriptions = nullptr;
    QRadioButton *m_columns = nullptr;
    QRadioButton *m_rows = nullptr;
    QCheckBox *m_fieldNames = nullptr;
    QCheckBox *m_copyPictures = nullptr;
    QSlider *m_size = nullptr;
    QComboBox *m_limit = nullptr;
    QCheckBox *m_hyperlink = nullptr;
    QCheckBox *m_filtered = nullptr;
    QWidget *m_pictures = nullptr;
    QWidget *m_csvPanel = nullptr;
    QWidget *m_xmlPanel = nullptr;
    QWidget *m_htmlPanel = nullptr;
    QListWidget *m_available = nullptr;
    QListWidget *m_selected = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_addAll = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_removeAll = nullptr;
    QPushButton *m_up = nullptr;
    QPushButton *m_down = nullptr;
    QPushButton *m_addSpecific = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_copy = nullptr;
    QToolButton *m_profile = nullptr;
};
