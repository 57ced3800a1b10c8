#pragma once
// The controls of the options dialog, each named "zds" and the key of the setting it edits and
// bound to that setting: it is created in its grid, shown from the settings (load) and written
// back to them (store). Controls of the dialog's own add how they load and store.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QVBoxLayout;
class TColorsPanel;
struct TSettingFields;

class TOptionsControls
{
public:
    // The settings' fields by key, as the controls bind them.
    explicit TOptionsControls(const TSettingFields &fields);

    static QGroupBox *group(QVBoxLayout *layout, const QString &caption, QGridLayout *&grid);
    static QPushButton *button(QGridLayout *grid, int row, int column, const char *name, const QString &caption);
    QCheckBox *check(QGridLayout *grid, int row, int column, const char *key, const QString &caption);
    QSpinBox *spin(QGridLayout *grid, int row, const char *key, const QString &caption, int minimum, int maximum);
    QComboBox *choice(QGridLayout *grid, int row, const char *key, const QString &caption, const QStringList &items);
    QLineEdit *text(QGridLayout *grid, int row, const char *key, const QString &caption);
    QSlider *slider(QGridLayout *grid, int row, const char *key, const QString &caption, int minimum, int maximum,
                    const std::function<QString(int)> &hint);
    TColorsPanel *stylePanel(QGridLayout *grid, int row, int column, const char *key, const QString &caption);

    void onLoad(std::function<void()> loader) { m_loaders.append(std::move(loader)); }
    void onStore(std::function<void()> storer) { m_storers.append(std::move(storer)); }
    // Every control shows its setting.
    void load() const;
    // Every control writes its setting.
    void store() const;

private:
    const TSettingFields &m_fields;
    QList<std::function<void()>> m_loaders;
    QList<std::function<void()>> m_storers;
};
