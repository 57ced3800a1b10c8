/*
 * Builds the options dialog's controls and binds each to a setting field looked up by key in the
 * tables of TSettingFields. Every builder places its control in the given grid, and when the key
 * is found registers a loader that copies the field into the control and a storer that copies the
 * control back into the field. load and store then run all loaders or all storers in the order
 * they were registered. A key with no field still gets its control, only left unbound.
 */
#include "toptionscontrols.h"

#include "tcolorspanel.h"
#include "tconfiguration.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

TOptionsControls::TOptionsControls(const TSettingFields &fields) : m_fields(fields)
{
}

// grid is an out-parameter that receives the group's own layout, so the caller can add controls
// into the box.
QGroupBox *TOptionsControls::group(QVBoxLayout *layout, const QString &caption, QGridLayout *&grid)
{
    auto *box = new QGroupBox(caption);
    grid = new QGridLayout(box);
    layout->addWidget(box);
    return box;
}

QCheckBox *TOptionsControls::check(QGridLayout *grid, int row, int column, const char *key, const QString &caption)
{
    auto *box = new QCheckBox(caption);
    box->setObjectName(QStringLiteral("zds") + QLatin1String(key));
    grid->addWidget(box, row, column);
    // The lambdas hold plain pointers to the widget and to the field, so both must outlive any
    // later call to load or store.
    if (bool *field = m_fields.booleans.value(QLatin1String(key))) {
        onLoad([box, field] { box->setChecked(*field); });
        onStore([box, field] { *field = box->isChecked(); });
    }
    return box;
}

QSpinBox *TOptionsControls::spin(QGridLayout *grid, int row, const char *key, const QString &caption,
                                 int minimum, int maximum)
{
    auto *box = new QSpinBox;
    box->setObjectName(QStringLiteral("zds") + QLatin1String(key));
    box->setRange(minimum, maximum);
    auto *label = new QLabel(caption);
    label->setObjectName(QStringLiteral("lbl") + QLatin1String(key));
    // The buddy lets the label's shortcut move the focus to the spin box.
    label->setBuddy(box);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    if (int *field = m_fields.integers.value(QLatin1String(key))) {
        onLoad([box, field] { box->setValue(*field); });
        onStore([box, field] { *field = box->value(); });
    }
    return box;
}

QComboBox *TOptionsControls::choice(QGridLayout *grid, int row, const char *key, const QString &caption,
                                const QStringList &items)
{
    auto *box = new QComboBox;
    box->setObjectName(QStringLiteral("zds") + QLatin1String(key));
    box->addItems(items);
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(box, row, 1);
    if (int *field = m_fields.integers.value(QLatin1String(key))) {
        // The stored index is clamped into the list: with three items, 5 shows the third item
        // (index 2) and -1 shows the first.
        onLoad([box, field] { box->setCurrentIndex(std::clamp(*field, 0, int(box->count()) - 1)); });
        onStore([box, field] { *field = box->currentIndex(); });
    }
    return box;
}

QLineEdit *TOptionsControls::text(QGridLayout *grid, int row, const char *key, const QString &caption)
{
    auto *box = new QLineEdit;
    box->setObjectName(QStringLiteral("zds") + QLatin1String(key));
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(box, row, 1);
    if (QString *field = m_fields.texts.value(QLatin1String(key))) {
        onLoad([box, field] { box->setText(*field); });
        onStore([box, field] { *field = box->text(); });
    }
    return box;
}

QSlider *TOptionsControls::slider(QGridLayout *grid, int row, const char *key, const QString &caption, int minimum,
                              int maximum, const std::function<QString(int)> &hint)
{
    auto *bar = new QSlider(Qt::Horizontal);
    bar->setObjectName(QStringLiteral("zds") + QLatin1String(key));
    bar->setRange(minimum, maximum);
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(bar, row, 1);
    // The tooltip follows every move of the slider, showing hint of the new value.
    QObject::connect(bar, &QSlider::valueChanged, bar, [bar, hint](int value) { bar->setToolTip(hint(value)); });
    if (int *field = m_fields.integers.value(QLatin1String(key))) {
        onLoad([bar, field, hint] {
            bar->setValue(*field);
            // setValue emits valueChanged only when the value changes, so the tooltip is set here
            // too, from the slider's value, since setValue clamps the field into range: a field of
            // 150 on 0..100 shows hint(100).
            bar->setToolTip(hint(bar->value()));
        });
        onStore([bar, field] { *field = bar->value(); });
    }
    return bar;
}

TColorsPanel *TOptionsControls::stylePanel(QGridLayout *grid, int row, int column, const char *key,
                                       const QString &caption)
{
    auto *panel = new TColorsPanel;
    panel->setObjectName(QStringLiteral("zds") + QLatin1String(key));
    panel->setMode(pmFull);
    panel->setCaption(caption);
    panel->setMinimumSize(140, 24);
    grid->addWidget(panel, row, column);
    if (TRowStyle *field = m_fields.styles.value(QLatin1String(key))) {
        onLoad([panel, field] { panel->showStyle(*field); });
        onStore([panel, field] { *field = panel->readStyle(); });
    }
    return panel;
}

QPushButton *TOptionsControls::button(QGridLayout *grid, int row, int column, const char *name, const QString &caption)
{
    auto *push = new QPushButton(caption);
    // Unlike the bound controls, the name is used as given, with no prefix, and no loader or
    // storer is added.
    push->setObjectName(QLatin1String(name));
    grid->addWidget(push, row, column);
    return push;
}

void TOptionsControls::load() const
{
    // Loaders run in the order they were registered, so one added later through onLoad runs after
    // those of the controls built before it.
    for (const auto &loader : m_loaders)
        loader();
}

void TOptionsControls::store() const
{
    for (const auto &storer : m_storers)
        storer();
}
