#pragma once
// The "Options" dialog: eleven pages of settings, each control named "zds" and the key it edits.
// It works on a copy of the settings; OK runs the checks (the dialog stays open on the page of
// the field that failed), offers the picture moves, then hands the copy to the catalogue, which
// takes it and brings the open databases in line (TOptionsRules).
#include "tconfiguration.h"
#include "toptionscontrols.h"
#include "toptionsrules.h"

#include <QDialog>
#include <QFont>
#include <functional>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;
class TCatalogue;
class TColorsPanel;

class TOptionsForm : public QDialog
{
    Q_OBJECT
public:
    enum Page
    {
        General,
        Miscellaneous,
        Display,
        ExternalLinks,
        Printing,
        WebServices,
        Movies,
        Artists,
        Loans,
        Borrowers,
        Language
    };

    explicit TOptionsForm(TCatalogue &catalogue, QWidget *parent = nullptr);

    // Opens the dialog on the page; on OK the catalogue took the new settings.
    static std::optional<TOptionsOutcome> edit(TCatalogue &catalogue, Page page, QWidget *parent = nullptr);

    QTabWidget *pages() const { return m_pages; }
    // The settings as the controls show them.
    TConfiguration editedSettings();
    // What OK led to (after exec() returned Accepted).
    const TOptionsOutcome &outcome() const { return m_outcome; }

    // The font dialog of "Choix de la fonte" (a Qt font dialog unless replaced).
    std::function<std::optional<QFont>(const QFont &current, QWidget *parent)> fontChooser;

    void accept() override;
    void reject() override;
    // Keeps the size the user gave the dialog for its next opening.
    void done(int result) override;

    // Opens as large as its largest page (within the screen), or at the size it was last given.
    QSize openingSize() const;

private:
    QWidget *addPage(const QString &caption, QVBoxLayout *&layout);
    QLineEdit *folder(QGridLayout *grid, int row, const char *name, QString *field, const QString &caption);
    template <typename Widget> Widget *named(const char *name) const;

    void buildGeneral();
    void buildMiscellaneous();
    void buildDisplay();
    void buildExternalLinks();
    void buildPrinting();
    void buildWebServices();
    void buildMovies();
    void buildArtists();
    void buildLoans();
    void buildBorrowers();
    void buildLanguage();

    void load();
    void store();
    void refreshDependencies();
    void linksStorageChanged();
    void sharedDatabaseToggled(bool checked);
    void chooseFlagPicture(int flag);
    void showFlagPicture(int flag);
    void chooseFont();
    void editGradients();
    void editProxy();
    void editEmailTemplates();
    void repairLinks();
    void fail(const TOptionsFailure &failure);

    TCatalogue &m_catalogue;
    TConfiguration m_edited;
    // The settings as they were when the dialog opened, for the picture moves.
    TConfiguration m_opened;
    TSettingFields m_fields;
    // The controls bound to the fields.
    TOptionsControls m_controls{m_fields};
    TOptionsOutcome m_outcome;
    QTabWidget *m_pages = nullptr;
    QLabel *m_fontName = nullptr;
    QLabel *m_fontSize = nullptr;
    QLabel *m_sharedDatabaseOwner = nullptr;
    QString m_sharedDatabase;
    QList<QLabel *> m_flagPictures;
    int m_linksStorage = 0;
    bool m_loading = false;
};
