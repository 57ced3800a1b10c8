#pragma once
// The base of the small name dialogs of the movie editor (the language of an audio track, a
// subtitle): one or more boxes, each chosen among the values in use or typed, the first one the
// name, with OK and Cancel. The name box has the focus with its text selected when the dialog opens.
#include <QDialog>
#include <QList>

class QComboBox;

class TNameForm : public QDialog
{
    Q_OBJECT
public:
    // One box of the dialog.
    struct Choice
    {
        QString objectName;
        QString caption;
        QStringList items; // the values in use
        QString text;      // the value shown at first
        QString hint;
    };

    QComboBox *nameBox() const { return m_boxes.first(); }
    // OK closed the dialog and the name box is not blank.
    bool hasName() const;

protected:
    // choices: the name first; none may be missing.
    TNameForm(const QList<Choice> &choices, QWidget *parent);
    QComboBox *choiceBox(int index) const { return m_boxes.at(index); }

    void showEvent(QShowEvent *event) override;

private:
    QList<QComboBox *> m_boxes;
};
